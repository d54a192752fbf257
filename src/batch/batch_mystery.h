#pragma once
// mirelto-batch's commands for teachers: one mystery cell from a parameter file, or a
// whole class's set of different cells drawn from a seed, with their answer key.
#include "core/params/parameters.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace mirelto::batch {

// Whether args (after the program name) start with one of these commands.
bool isMysteryCommand(const QStringList& args);
// Runs it; returns the exit code (0 done, 2 usage, 3 a file, 4 a computation).
int runMysteryCommand(const QStringList& args);
// The lines the usage text gives these commands.
QString mysteryUsageText();

// What a student would find out about a cell by experiment, computed with the model: the
// centre's sign, the radius where the field's weight first changes sign, the field's
// radius, and the optimal spot radius of the size curve measured as the laboratory's
// tuning window measures it by default (whole radii from 0 to the field's radius, the
// default stimulus otherwise). Throws what the model throws.
struct CellAnswer {
    bool onCentre = true;
    int centreRadius = 0;
    double fieldRadius = 0;
    double optimalRadius = 0;
};
CellAnswer answerOf(const ModelParameters& p);

// count different cells for a class: the field values drawn from seed within ranges
// that make good exercises (ON and OFF centres in turn, centre radii spread over
// MinCentre..maxCentre, the surround well inside the picture), every value one the
// editors hold exactly; the rest of the parameters the defaults. The same seed and count
// give the same cells. Throws std::invalid_argument for a count out of 1..MaxCount.
struct ClassCell {
    ModelParameters params;
    CellAnswer answer;
};
struct ClassSetLimits {
    static constexpr int MaxCount = 500;
    // An ON centre's surround ends at about three times its radius, an OFF centre's at
    // less than twice: the largest centres whose whole field fits MaxField.
    static constexpr int MinCentre = 12, MaxOnCentre = 45, MaxOffCentre = 80;
    static constexpr int maxCentre(bool on) { return on ? MaxOnCentre : MaxOffCentre; }
    static constexpr double MaxField = 145;
};
std::vector<ClassCell> drawClassCells(int count, std::uint64_t seed);

} // namespace mirelto::batch
