// Feeds arbitrary bytes to the reader of tuning curves and checks what must hold for any
// input: no crash; whatever it accepts has 2 to 1000 finite, strictly ascending points,
// a standard error (or none) for each when the file has them, finite parameters and a
// summary with its kind's keys; and it writes back to a file that reads back to exactly
// the same points.
#include "fuzz_support.h"
#include "io/tuning_csv.h"

#include <QByteArray>
#include <QDateTime>
#include <cmath>
#include <cstdint>

using namespace mirelto;
using namespace mirelto::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto run = parseTuningCsv(bytes, &error);
    if (!run) {
        require(!error.isEmpty(), "a refusal without a message");
        return 0;
    }
    const ExperimentResult& r = run->result;
    require(r.pointCount() >= 2 && r.pointCount() <= 1000, "point count");
    require(r.xs.size() == r.pointCount(), "an x for every point");
    require(r.standardErrors.empty() || r.standardErrors.size() == r.pointCount(), "errors for every point");
    require(r.standardErrors.empty() == !run->spikes.has_value(), "errors without trials");
    for (std::size_t i = 0; i < r.pointCount(); ++i) {
        require(std::isfinite(r.xs[i]) && std::isfinite(r.averages[i]), "finite points");
        require(i == 0 || r.xs[i] > r.xs[i - 1], "ascending x");
    }
    require(finite(r.params), "finite parameters");
    require(run->summary.size() == tuningSummaryKeys(*run->sweep.variable).size(), "summary keys");

    const QByteArray again = tuningCsv(*run, QStringLiteral("Mirelto"), QDateTime());
    const auto back = parseTuningCsv(again, &error);
    require(back.has_value(), "written back, not read back");
    require(back->sweep.variable == run->sweep.variable, "round trip kind");
    require(sameBits(back->result.xs, r.xs) && sameBits(back->result.averages, r.averages), "round trip values");
    require(back->result.params == r.params, "round trip parameters");
    return 0;
}
