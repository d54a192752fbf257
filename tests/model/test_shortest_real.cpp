// The portable shortest form against the standard library's to_chars: the browser's
// files must carry the same text as the desktop's.
#include "core/params/shortest_real.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

std::string toChars(double v)
{
    // to_chars writes no terminating zero, so the string is built from the range up to r.ptr. The
    // longest shortest form of a double has 24 characters, so 64 bytes are enough.
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

TEST(ShortestReal, PortableMatchesToCharsOnEdgesAndRandomBits)
{
    const double edges[] = {0.1, 0.3 * 3, 1e15, 1e16, 1e20, 1e21, 1e22, 123456789012345678.0, 3256937983961036488704.0,
                            1e-5, 1e-7, 2.5e-7, 0.001, 100, 12345.678, 5e-324, 2.2250738585072014e-308,
                            std::numeric_limits<double>::max(), 0.8999999999999999, 81.77805643882694};
    for (const double v : edges)
        for (const double s : {v, -v})
            EXPECT_EQ(mirelto::shortestRealPortable(s), toChars(s)) << toChars(s);
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> plain(-1000, 1000);
    for (int i = 0; i < 50000; ++i) {
        // Raw bits reach subnormals and extreme exponents that uniform draws from -1000 to 1000
        // hardly touch; rounding to thousandths adds values with short texts. NaN and infinite
        // patterns are skipped because the portable form gives an empty text for them and to_chars
        // does not.
        std::uint64_t u = g();
        double bits;
        std::memcpy(&bits, &u, sizeof bits);
        for (const double v : {bits, plain(g), std::round(plain(g) * 1000) / 1000})
            if (std::isfinite(v))
                ASSERT_EQ(mirelto::shortestRealPortable(v), toChars(v)) << toChars(v);
    }
}

TEST(ShortestReal, ZeroAndNotFinite)
{
    EXPECT_EQ(mirelto::shortestRealPortable(0.0), "0");
    // The sign of zero is kept: to_chars writes -0.
    EXPECT_EQ(mirelto::shortestRealPortable(-0.0), toChars(-0.0));
    EXPECT_EQ(mirelto::shortestRealText(0.5), "0.5");
    for (const double v : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(mirelto::shortestRealPortable(v), "");
        EXPECT_EQ(mirelto::shortestRealText(-v), "");
    }
}

} // namespace
