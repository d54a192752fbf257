// Feeds arbitrary bytes to the reader of kept results and checks what must hold for any
// input: no crash, and whatever it accepts is within the limits the comparison window
// relies on (finite values, at most 32 results of at most 1024 points, ascending x) and
// writes back to a file that reads back to exactly the same results.
#include "ui/kept_results_store.h"
#include "fuzz_support.h"
#include "core/experiment/kept_results.h"
#include "io/results_csv.h"

#include <QByteArray>
#include <QDateTime>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace mirelto;
using namespace mirelto::fuzz;

namespace {

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto loaded = parseComparisonCsv(bytes, &error);
    if (!loaded) {
        require(!error.isEmpty(), "a refusal without a message");
        return 0;
    }
    require(!loaded->results.empty() && loaded->results.size() <= std::size_t(MaxKeptResults), "result count");
    std::vector<const KeptResult*> all;
    for (const KeptResult& r : loaded->results) {
        require(!keptResultProblem(r, loaded->kind), "an accepted result the store would refuse");
        require(!cleanLabel(labelOf(r)).isEmpty() && cleanLabel(labelOf(r)) == labelOf(r), "label");
        all.push_back(&r);
    }
    const QByteArray again = comparisonCsv(loaded->kind, all, QStringLiteral("Mirelto"), QDateTime());
    const auto back = parseComparisonCsv(again, &error);
    require(back.has_value(), "written back, not read back");
    require(back->kind == loaded->kind && back->results.size() == loaded->results.size(), "round trip shape");
    for (std::size_t i = 0; i < all.size(); ++i) {
        require(back->results[i].label == all[i]->label, "round trip label");
        require(sameBits(back->results[i].x, all[i]->x) && sameBits(back->results[i].y, all[i]->y), "round trip values");
    }
    return 0;
}
