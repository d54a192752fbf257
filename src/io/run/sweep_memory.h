#pragma once
// How many runs of a sweep the machine holds at once: the batch runner's --jobs and the
// Python module's threads ask the same.
#include <cstdint>
#include <optional>

namespace mirelto {

// What one thread of a sweep holds at most: its model's maps and caches (about 30 MB)
// and the outcomes it runs ahead of the writer.
constexpr std::int64_t SweepThreadBytes = std::int64_t(40) << 20;
// A thread that also computes tuning curves or a map holds a second model while it does.
constexpr std::int64_t SweepTuningThreadBytes = 2 * SweepThreadBytes;
// The memory this process may still take: the system's available memory, less where a
// control group's limit is nearer; nullopt when neither can be read.
std::optional<std::int64_t> availableMemoryBytes();
// The most threads a sweep may run with `available` bytes, each holding threadBytes: half
// of them, so that the rest of the machine keeps room; at least one.
int affordableJobs(std::int64_t available, std::int64_t threadBytes = SweepThreadBytes);

} // namespace mirelto
