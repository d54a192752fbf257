// Feeds arbitrary bytes to the session reader and checks what must hold for any input: no
// crash, a refusal always says why, and whatever it accepts the comparison window can keep
// and writes back to a session that reads back to exactly the same results.
#include "fuzz_support.h"
#include "core/experiment/kept_results.h"
#include "io/results_csv.h"
#include "io/session/session_file.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdint>

using namespace mirelto;
using namespace mirelto::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto tabs = parseSession(bytes, &error);
    if (!tabs) {
        require(!error.isEmpty(), "a refusal without a message");
        return 0;
    }
    for (const SessionTab& tab : *tabs) {
        require(!tab.results.empty() && tab.results.size() <= std::size_t(MaxKeptResults), "result count");
        for (const KeptResult& r : tab.results) {
            require(!keptResultProblem(r, tab.kind), "an accepted result the store would refuse");
            require(!cleanLabel(labelOf(r)).isEmpty() && cleanLabel(labelOf(r)) == labelOf(r), "label");
            require(QString::fromStdString(r.notes).size() <= MaxNotesLength, "notes");
        }
    }
    const auto back = parseSession(sessionText(*tabs, QStringLiteral("Mirelto"), QDateTime()), &error);
    require(back.has_value() && back->size() == tabs->size(), "written back, not read back");
    for (std::size_t t = 0; t < tabs->size(); ++t) {
        require((*back)[t].kind == (*tabs)[t].kind && (*back)[t].results.size() == (*tabs)[t].results.size(), "shape");
        for (std::size_t i = 0; i < (*tabs)[t].results.size(); ++i) {
            const KeptResult &a = (*tabs)[t].results[i], &b = (*back)[t].results[i];
            require(a.label == b.label && a.notes == b.notes && a.visible == b.visible, "round trip header");
            require(sameBits(a.x, b.x) && sameBits(a.y, b.y), "round trip values");
        }
    }
    return 0;
}
