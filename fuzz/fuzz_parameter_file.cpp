// Feeds arbitrary bytes to the reader of neuron parameter files ("Load neuron
// parameters...", and the batch runner's PARAMS), through a file as they read it, and
// checks what must hold for any input: no crash, a file that exists reads unless it is
// refused by name and changes nothing (no section of its own, an encoding it does not
// take), every value read is finite, and the corrections made when the values reach the editors leave
// lengths, activity and time scale where the model takes them.
#include "fuzz_support.h"
#include "io/settings.h"
#include "core/params/parameter_ranges.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

using namespace mirelto;
using namespace mirelto::fuzz;

namespace {

// One file in memory for the whole run, read under its /proc name like any file.
int memoryFile()
{
    static const int fd = memfd_create("parameters", 0);
    require(fd >= 0, "no memory file");
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = memoryFile();
    require(ftruncate(fd, 0) == 0 && pwrite(fd, data, size, 0) == static_cast<ssize_t>(size), "cannot write the file");
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    StoredState s;
    s.params.Speed = 7.5; // a refusal must leave it
    QString error;
    if (!readParameterFile(path, s, &error)) {
        require(error.contains(path), "a refusal does not name the file");
        require(s.params.Speed == 7.5, "a refusal changed the state");
        return 0;
    }
    require(finite(s.params), "a value read is NaN or infinite");

    ModelParameters p = s.params;
    correctAppliedParameters(p);
    require(finite(p), "a corrected value is NaN or infinite");
    require(p.RadiusOfReceptiveField >= 0 && p.DistanceToSoma >= 0 && p.Speed >= 0 && p.Period >= 0 &&
                p.RadiusOfStimulus >= 0 && p.SpontaneousActivity >= 0 && p.TimeScale > 0,
            "a corrected value is still out of the model's reach");
    return 0;
}
