// Feeds arbitrary bytes to the mystery cell reader, and checks what must hold for any
// input: no crash, and a cell it accepts has finite hidden values, a sane iteration count
// and writes back to a file it reads back as the same cell.
#include "fuzz_support.h"
#include "io/mystery_file.h"
#include "core/params/parameter_keys.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>

using namespace mirelto;
using namespace mirelto::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto loaded = parseMysteryFile(bytes, &error);
    if (!loaded) {
        require(!error.isEmpty(), "a refusal without a reason");
        return 0;
    }
    const MysteryCell& cell = loaded->cell;
    for (double ModelParameters::*m : FieldMembers)
        require(std::isfinite(cell.teacher.*m), "a hidden value that is not finite");
    require(cell.iterations >= MysteryCell::MinIterations && cell.iterations <= MysteryCell::MaxIterations,
            "an iteration count outside its range");
    const auto again = parseMysteryFile(mysteryFileBytes(cell, loaded->state.params), &error);
    require(again && again->cell == cell, "a written cell reads back differently");
    return 0;
}
