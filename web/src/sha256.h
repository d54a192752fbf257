#pragma once
// SHA-256, for the mystery cell's check line and its scrambled values: the browser's own
// digest is asynchronous and would split the file's one reading into pieces.
#include <array>
#include <cstdint>
#include <string_view>

namespace mirelto::web {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Sha256 {
public:
    Sha256();
    void add(std::string_view bytes);
    Sha256Digest finish();

private:
    void block(const std::uint8_t* p);
    std::array<std::uint32_t, 8> h_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

Sha256Digest sha256(std::string_view bytes);

} // namespace mirelto::web
