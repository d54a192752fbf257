/*
 * Reads the system's and the control group's memory figures and turns bytes into a thread count.
 * numberIn fetches one figure, availableMemoryBytes keeps the smaller of the two amounts, and
 * affordableJobs divides whatever amount its caller passes in.
 */
#include "io/run/sweep_memory.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mirelto {

namespace {

// The first whole number of a small file of the system (a control group's limit is
// "max" when there is none: nullopt).
std::optional<std::int64_t> numberIn(const char* path, const char* after = nullptr)
{
    std::FILE* f = std::fopen(path, "re");
    if (!f)
        return std::nullopt;
    char line[256];
    std::optional<std::int64_t> found;
    while (!found && std::fgets(line, sizeof line, f)) {
        const char* p = line;
        if (after) {
            if (std::strncmp(line, after, std::strlen(after)) != 0)
                continue;
            p += std::strlen(after);
        }
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(p, &end, 10);
        if (end != p && errno == 0 && v >= 0)
            found = v;
        if (!after)
            break;
    }
    std::fclose(f);
    return found;
}

} // namespace

std::optional<std::int64_t> availableMemoryBytes()
{
    std::optional<std::int64_t> available;
    // Below 2^52 kB the product stays under 2^62, so it fits the 64-bit result.
    if (const auto kb = numberIn("/proc/meminfo", "MemAvailable:"); kb && *kb < (std::int64_t(1) << 52))
        available = *kb * 1024;
    const auto limit = numberIn("/sys/fs/cgroup/memory.max");
    const auto used = numberIn("/sys/fs/cgroup/memory.current");
    if (limit && used) {
        // Usage standing above the limit counts as nothing left, not as a negative amount.
        const std::int64_t left = *limit > *used ? *limit - *used : 0;
        available = available ? std::min(*available, left) : left;
    }
    return available;
}

int affordableJobs(std::int64_t available, std::int64_t threadBytes)
{
    // 8 GiB at 40 MiB a thread: 4096 / 40 gives 102 threads. The inner max keeps a threadBytes of
    // 0 from dividing by zero.
    return static_cast<int>(std::clamp<std::int64_t>(available / 2 / std::max<std::int64_t>(threadBytes, 1), 1, 1024));
}

} // namespace mirelto
