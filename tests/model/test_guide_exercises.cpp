// The user guide's exercises state numbers and directions ("the average rises to 248.8 at
// radius 31"), and the teachers' note beside the cells shipped in resources/cells those of
// the mystery cells. Each stands in the text in a span of the class "fact" with a name;
// this test runs the model with the exercise's values, works out what the guide should say,
// and compares. A change to the model or to the guide that makes an exercise false fails
// here.
#include "core/tuning/tuning_registry.h"
#include "io/mystery_file.h"
#include "core/experiment/experiment_engine.h"
#include "core/experiment/field_map.h"
#include "core/experiment/tuning_run.h"
#include "core/fit/curve_fit.h"
#include "core/chain/neuron_chain.h"
#include "core/experiment/measurement_window.h"
#include "core/noise/reverse_correlation.h"
#include "core/spikes/spike_train.h"
#include "guide_facts.h"
#include "guide_time_exercises.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace mirelto;
using namespace mirelto::testing;

// Reads the bytes as they are, without newline translation. A file that cannot be opened gives an
// empty string rather than an error, so the tests check for empty text or for a count of marks
// above zero before they rely on the result.
std::string mirelto::testing::readText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the marks as name and value, the value exactly as it stands between the tags. It is a
// multimap because a text may state the same fact in several places, and each statement is then
// compared on its own. Names and values are copies, so the result does not depend on the guide's
// text staying alive.
std::multimap<std::string, std::string> mirelto::testing::guideFacts(const std::string& guide)
{
    // Static, so the pattern is compiled once. The raw string needs its own delimiter because the
    // pattern itself holds a closing bracket followed by a quote, which would end a plain raw
    // string. A name may hold lower-case letters, digits and hyphens, and a value ends at the
    // first opening angle bracket.
    static const std::regex mark(R"re(<span class="fact ([a-z0-9-]+)">([^<]*)</span>)re");
    std::multimap<std::string, std::string> facts;
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), mark); it != std::sregex_iterator(); ++it)
        facts.emplace((*it)[1].str(), (*it)[2].str());
    return facts;
}

namespace {

std::string readGuide() { return readText(MIRELTO_GUIDE_FILE); }
// The path is joined from adjacent string literals by the compiler, so MIRELTO_CELLS_DIR must be
// defined as a quoted literal.
std::string readTeachersNote() { return readText(MIRELTO_CELLS_DIR "/teachers-note.html"); }

// A value as the guide writes a result: a fixed number of decimals.
std::string fixed(double v, int decimals) { return QString::number(v, 'f', decimals).toStdString(); }
// A value as the guide writes an input: the shortest form ("0.05", "18").
std::string plain(double v) { return QString::number(v, 'g', 15).toStdString(); }

// The slack is relative above 1 and absolute below it: for b = 250 it is 2.5e-7, for b = 0.2 it is
// 1e-9. It keeps rounding noise on a flat stretch from counting as a change of direction. With a
// NaN on either side the result is false.
bool nearlyLessEqual(double a, double b) { return a <= b + 1e-9 * std::max(1.0, std::fabs(b)); }

// Compares neighbours from index from to index to, both included, so both must lie inside s. A
// range of one entry has no neighbours and gives true, which is why callers also ask that the
// extreme lies away from the end of the range. An unmeasured NaN entry in the range gives false.
bool nonDecreasing(const std::vector<double>& s, int from, int to)
{
    for (int r = from + 1; r <= to; ++r)
        if (!nearlyLessEqual(s[r - 1], s[r]))
            return false;
    return true;
}

// The same walk with the two arguments of the comparison swapped, so the slack works in the other
// direction and a flat stretch passes both tests.
bool nonIncreasing(const std::vector<double>& s, int from, int to)
{
    for (int r = from + 1; r <= to; ++r)
        if (!nearlyLessEqual(s[r], s[r - 1]))
            return false;
    return true;
}

// The variable-radius experiment as the window runs it: centred stimulus, radius 0 (a
// grating: 1) up to one less than the field's radius, the average of the PSTH window at
// each. Entry r is the average at radius r; entries not measured are NaN.
struct Experiment {
    std::vector<double> average;
    // A last below first marks an empty range: the loops of optimal() and trough() then do not
    // run, and both return first without reading average.
    int first = 0, last = -1;
    double spontaneous = 0;
    // The strict comparison keeps the smallest radius on a tie: averages 5, 9, 9 at radii 1, 2, 3
    // give 2.
    int optimal() const
    {
        int best = first;
        for (int r = first; r <= last; ++r)
            if (average[r] > average[best])
                best = r;
        return best;
    }
    // The mirror of optimal(), again with the smallest radius on a tie.
    int trough() const
    {
        int worst = first;
        for (int r = first; r <= last; ++r)
            if (average[r] < average[worst])
                worst = r;
        return worst;
    }
};

// Works on the caller's model and leaves its results there: after the call the exercises still
// read the radial profile, the drawn field and the parameters from m. Whatever the run should use,
// such as an inverted stimulus, must therefore be set in m.P beforehand.
Experiment runExperiment(PicturedModel& m)
{
    fieldAndPicture(m);
    const ExperimentResult r = ExperimentEngine(variableRadiusExperiment()).run(m);
    Experiment e;
    e.first = r.firstRadius;
    // The engine lists its averages from firstRadius on, so 106 averages from radius 0 end at
    // radius 105. The size is cast before the subtraction to keep the arithmetic signed; with no
    // averages, last becomes first - 1, the empty range.
    e.last = r.firstRadius + static_cast<int>(r.averages.size()) - 1;
    e.spontaneous = m.P.SpontaneousActivity;
    // One entry more than the last radius, so that a radius can be used directly as the index, and
    // at least one entry so that the copy below has a valid start even when nothing was measured.
    // Filling with NaN makes a radius that was not measured fail comparisons instead of passing as
    // a response of 0.
    e.average.assign(static_cast<std::size_t>(std::max(e.last + 1, 1)), std::numeric_limits<double>::quiet_NaN());
    std::copy(r.averages.begin(), r.averages.end(), e.average.begin() + e.first);
    return e;
}

// The colour of a picture pixel in words.
std::string colourName(const QImage& image, int x, int y)
{
    // The strength does not matter, only which channels are lit: a faint (1, 0, 0) is already red.
    // A pixel lit in blue, alone or with others, is mixed.
    const Rgb c = rgbAt(image, x, y);
    if (c[0] > 0 && c[1] == 0 && c[2] == 0)
        return "red";
    if (c[1] > 0 && c[0] == 0 && c[2] == 0)
        return "green";
    if (c == Rgb{0, 0, 0})
        return "black";
    return "mixed";
}

// Whether every pixel well inside the field (off the ring) is black.
bool fieldInsideBlack(const PicturedModel& m)
{
    // The bound is strict and one pixel inside the radius: for a radius of 106, pixels at a
    // distance below 105 are looked at. Squares are compared, so no root is needed per pixel.
    const double inner = m.P.RadiusOfReceptiveField - 1;
    for (int y = 0; y < NeuronModel::PictureHeight; ++y)
        for (int x = 0; x < NeuronModel::PictureWidth; ++x) {
            const int dx = 250 - x, dy = 250 - y;
            if (dx * dx + dy * dy < inner * inner && rgbAt(m.ReceptiveFieldImage, x, y) != Rgb{0, 0, 0})
                return false;
        }
    return true;
}

// Radius at which the field's wave changes sign for the second time (the first sample counts
// as a change): where the centre zone ends.
int centreZoneRadius(const NeuronModel& m)
{
    // 0 is neither of the two signs, so the sample at the centre always raises changes to 1 and
    // the first true change of sign raises it to 2. With signs +, +, +, - at radii 0 to 3 the
    // result is 3. A weight of exactly 0 counts as positive.
    int previous = 0, changes = 0;
    for (int i = NeuronModel::PictureWidth / 2; i < NeuronModel::PictureWidth; ++i) {
        const int sign = m.RadialProfile[i] < 0 ? -1 : 1;
        if (sign != previous && ++changes == 2)
            return i - NeuronModel::PictureWidth / 2;
        previous = sign;
    }
    // The wave keeps one sign out to the picture's edge. -1 cannot be mistaken for a radius, and
    // it is what the fact then shows.
    return -1;
}

// Where the field's weight first changes sign going out from the centre, from the field's
// own weights, interpolated between the two whole radii around the change.
double signChangeRadius(const NeuronModel& m)
{
    // The loop stops at the first change, so w[i - 1] still has the centre's sign and w[i] the
    // other one. Their difference therefore cannot be 0 in the division below. With weights 3 at
    // radius 30 and -1 at radius 31 the result is 30 + 3 / 4 = 30.75, where centreZoneRadius gives
    // the whole radius 31.
    constexpr int c = NeuronModel::PictureWidth / 2;
    const auto& w = m.RadialProfile;
    for (int i = c + 1; i < NeuronModel::PictureWidth; ++i)
        if ((w[i] >= 0) != (w[c] >= 0))
            return (i - 1 - c) + w[i - 1] / (w[i - 1] - w[i]);
    // Without a change the result is NaN, which fails the near and less-than checks made with it.
    return NAN;
}

// The polarity of the field's centre from its own weight there.
std::string polarityOf(const NeuronModel& m)
{
    // A weight of 0 counts as ON here, in line with the sign test in signChangeRadius.
    return m.RadialProfile[NeuronModel::PictureWidth / 2] >= 0 ? "ON" : "OFF";
}

// Turns the sign reported by a tuning run into the words of polarityOf. "no sign" equals neither
// of its answers, so an undecided run fails the comparisons between the two.
std::string centreOf(int sign) { return sign > 0 ? "ON" : sign < 0 ? "OFF" : "no sign"; }

// Gathers what the guide should say, one value per name, from all the exercises. The names share
// one space, so two exercises must not use the same name for different things.
class Facts {
public:
    // Stating a name again with the same value is allowed and works as a check: ex6-last-on-point
    // is set by four runs, which must therefore agree on the point. With a different value the
    // test fails and the first value stays.
    void set(const std::string& name, const std::string& value)
    {
        const auto [it, inserted] = expected_.emplace(name, value);
        if (!inserted && it->second != value)
            ADD_FAILURE() << "the test states " << name << " twice: " << it->second << " and " << value;
    }
    const std::map<std::string, std::string>& all() const { return expected_; }

private:
    std::map<std::string, std::string> expected_;
};

// Exercise 1 and 2: the experiment with the default neuron, plain and inverted.
void experimentExercises(Facts& f)
{
    f.set("first-listed-radius", "1"); // the table starts at radius 1
    {
        auto m = newModel();
        const Experiment e = runExperiment(*m);
        const int best = e.optimal();
        const double peak = e.average[best], final = e.average[e.last];
        f.set("ex1-radius1", fixed(e.average[1], 1));
        f.set("ex1-peak", fixed(peak, 1));
        f.set("ex1-optimal", plain(best));
        // The peak must lie beyond radius 1, because a range of one entry would pass as rising.
        // The shape starts at radius 1, the first row of the table the student reads, not at
        // radius 0.
        f.set("ex1-shape-up", best > 1 && nonDecreasing(e.average, 1, best) ? "rises" : "does not rise");
        f.set("ex1-shape-down", best < e.last && nonIncreasing(e.average, best, e.last) ? "falls" : "does not fall");
        f.set("ex1-final", fixed(final, 1));
        f.set("ex1-last-radius", plain(e.last));
        f.set("ex1-final-vs-spontaneous", final < e.spontaneous ? "below" : "not below");
        f.set("ex1-spontaneous", plain(e.spontaneous));
        f.set("ex1-centre-radius", plain(centreZoneRadius(*m)));
        // The fall from the peak to the last radius as a share of the peak's height above the
        // spontaneous activity. With a peak of 200, a final value of 80 and a spontaneous activity
        // of 100 it is 120 / 100 = 1.20: above 1 exactly when the final average is below the
        // spontaneous one. It is worked out from the unrounded averages, not from the printed
        // figures.
        f.set("ex1-suppression-index", fixed((peak - final) / (peak - e.spontaneous), 2));
    }
    {
        auto m = newModel();
        m->P.InvertedStimulus = 1;
        const Experiment e = runExperiment(*m);
        // With the inverted stimulus the curve is read by its lowest point, so the shape checks
        // below change places: falling up to the trough, rising after it.
        const int worst = e.trough();
        f.set("ex2-radius1", fixed(e.average[1], 1));
        f.set("ex2-trough", fixed(e.average[worst], 1));
        f.set("ex2-trough-radius", plain(worst));
        f.set("ex2-shape-down", worst > 1 && nonIncreasing(e.average, 1, worst) ? "falls" : "does not fall");
        f.set("ex2-shape-up", worst < e.last && nonDecreasing(e.average, worst, e.last) ? "rises" : "does not rise");
        f.set("ex2-final", fixed(e.average[e.last], 1));
        f.set("ex2-last-radius", plain(e.last));
    }
}

// Exercises 3, 4 and 5: the field's radius and colours against its four parameters.
void fieldExercises(Facts& f)
{
    const std::pair<const char*, double> decays[] = {{"a", 0}, {"b", 0.05}, {"c", 0.5}};
    for (const auto& [tag, decay] : decays) {
        auto m = newModel();
        m->P.ExponentialDecay = decay;
        fieldAndPicture(*m);
        // Inputs are facts too. An exercise whose parameter is changed in the guide alone then
        // fails here, even if its results happen to agree.
        f.set(std::string("ex3-decay-") + tag, plain(decay));
        f.set(std::string("ex3-radius-") + tag, plain(m->P.RadiusOfReceptiveField));
        if (decay == 0.5)
            f.set("ex3-picture-c", fieldInsideBlack(*m) ? "black" : "coloured");
    }

    const std::pair<const char*, double> distances[] = {{"a", 0}, {"b", 18}, {"c", 30}, {"d", 40}};
    for (const auto& [tag, distance] : distances) {
        auto m = newModel();
        m->P.DistanceToSoma = distance;
        fieldAndPicture(*m);
        f.set(std::string("ex4-distance-") + tag, plain(distance));
        f.set(std::string("ex4-radius-") + tag, plain(m->P.RadiusOfReceptiveField));
        // Only distances c and d have a centre colour among the facts. Setting one for a or b
        // would fail the final comparison unless the guide stated it as well.
        if (distance >= 30)
            f.set(std::string("ex4-centre-") + tag, colourName(m->ReceptiveFieldImage, 250, 250));
    }

    struct Wave {
        const char* tag;
        double speed, period;
    };
    // The default wave gives a radius only, as the point of comparison; a, b and c also state
    // their speed. Only computeReceptiveField is run, since no colours are needed.
    for (const Wave& w : {Wave{"default", ModelDefaults.Speed, ModelDefaults.Period}, Wave{"a", 5, ModelDefaults.Period},
                          Wave{"b", 20, 15}, Wave{"c", 26, 15}}) {
        auto m = newModel();
        m->P.Speed = w.speed;
        m->P.Period = w.period;
        computeReceptiveField(*m);
        f.set(std::string("ex5-radius-") + w.tag, plain(m->P.RadiusOfReceptiveField));
        // The tag is made a string first, because comparing two character pointers would compare
        // addresses and not the text.
        if (std::string(w.tag) != "default") {
            f.set(std::string("ex5-speed-") + w.tag, plain(w.speed));
            if (w.period != ModelDefaults.Period)
                f.set("ex5-period-b", plain(w.period)); // b and c share the period
        }
    }
}

// The PSTH value at the last signal-ON point, which the table shows at that point's row.
struct Plateau {
    double value;
    int point;
    double peak;
};

// Runs the PSTH on m and reads the value at the turn-off index the run reports. The peak is the
// largest value of the whole series, also outside the signal-ON period. The series stays in m, so
// a caller can read further points, as exercise 7 does with the last one.
Plateau plateauOf(PicturedModel& m)
{
    const PSTHTiming t = psthRun(m);
    return {m.PSTHSeries[static_cast<std::size_t>(t.TurnOffSignalPSTHResponse)], t.TurnOffSignalPSTHResponse,
            *std::max_element(m.PSTHSeries.begin(), m.PSTHSeries.end())};
}

// Exercises 6, 7 and 8: the PSTH.
void psthExercises(Facts& f)
{
    const double size = 20;
    f.set("ex6-size", plain(size));
    f.set("ex6-y-a", plain(0));
    f.set("ex6-y-b", plain(ModelDefaults.StimulusYOffset));
    f.set("ex6-rotation-a", plain(ModelDefaults.StimulusRotationAngle));
    f.set("ex6-rotation", plain(90));
    // Two rotations by two offsets, four runs in all, each on a new model. The names are built
    // from the inputs, as in ex6-rot90-y0, so a change of the default rotation or offset also
    // changes the names the guide has to use.
    for (double rotation : {ModelDefaults.StimulusRotationAngle, 90.0})
        for (double y : {0.0, ModelDefaults.StimulusYOffset}) {
            auto m = newModel();
            setStimulus(*m, StimulusParams{2, size, 0, y, rotation, 0});
            const Plateau p = plateauOf(*m);
            f.set("ex6-rot" + plain(rotation) + "-y" + plain(y), fixed(p.value, 1));
            f.set("ex6-last-on-point", plain(p.point));
        }

    const StimulusParams offZone{1, 20, 70, 0, 0, 0};
    f.set("ex7-size", plain(offZone.radius));
    f.set("ex7-x", plain(offZone.xOffset));
    f.set("ex7-y", plain(offZone.yOffset));
    auto a = newModel();
    setStimulus(*a, offZone);
    const Plateau pa = plateauOf(*a);
    auto b = newModel();
    setStimulus(*b, offZone);
    // Must be set before plateauOf, which runs the model. The stimulus is the same as for a, so
    // the two plateaus differ through the spontaneous activity alone.
    b->P.SpontaneousActivity = 0;
    const Plateau pb = plateauOf(*b);
    f.set("ex7-spontaneous-a", plain(a->P.SpontaneousActivity));
    f.set("ex7-spontaneous-b", plain(b->P.SpontaneousActivity));
    f.set("ex7-last-on-point", plain(pa.point));
    f.set("ex7-plateau-a", fixed(pa.value, 1));
    f.set("ex7-plateau-a-vs-zero", pa.value < 0 ? "below" : "not below");
    f.set("ex7-plateau-b", fixed(pb.value, 1));
    // Rounded after the subtraction, so it can differ in the last digit from the difference of the
    // two printed plateaus: 10.04 and 5.06 print as 10.0 and 5.1, yet their shift prints as 5.0.
    f.set("ex7-shift", fixed(pa.value - pb.value, 1));
    f.set("ex7-end-a", fixed(a->PSTHSeries.back(), 1));

    const std::pair<const char*, double> scales[] = {{"a", ModelDefaults.TimeScale}, {"b", 0.1}, {"c", 1}};
    for (const auto& [tag, scale] : scales) {
        auto m = newModel();
        m->P.TimeScale = scale;
        const Plateau p = plateauOf(*m);
        f.set(std::string("ex8-scale-") + tag, plain(scale));
        f.set(std::string("ex8-turnoff-") + tag, plain(p.point));
        f.set(std::string("ex8-plateau-") + tag, fixed(p.value, 1));
        // The peak of scale b is not a fact of the guide, and a computed value that the guide does
        // not state fails the comparison.
        if (std::string(tag) != "b")
            f.set(std::string("ex8-peak-") + tag, fixed(p.peak, 1));
    }
}

// Exercise 9: the default neuron recorded with seed 1.
void recordingExercises(Facts& f)
{
    auto m = newModel();
    psthRun(*m);
    const std::uint64_t seed = 1;
    f.set("ex9-seed", plain(seed));
    // The length of one trial follows from the number of PSTH points and the time scale. It is the
    // end of the counting interval that starts at 0, so the statistics below cover whole trials.
    const double trialMs = trialDurationMs(m->PSTHSeries.size(), m->P.TimeScale, {});
    f.set("ex9-expected", fixed(expectedSpikesPerTrial(m->PSTHSeries, m->P.TimeScale, {}), 2));
    const int trials[] = {1, 20, 1000};
    f.set("ex9-trials-a", plain(trials[0]));
    f.set("ex9-trials-b", plain(trials[1]));
    f.set("ex9-trials-c", plain(trials[2]));
    const auto first = drawTrials(m->PSTHSeries, m->P.TimeScale, {}, seed, 4);
    for (int k = 0; k < 4; ++k)
        f.set("ex9-count-" + std::to_string(k + 1), plain(static_cast<double>(first[k].size())));
    const auto twenty = countStatistics(drawTrials(m->PSTHSeries, m->P.TimeScale, {}, seed, trials[1]), 0, trialMs);
    // Printed in the shortest form, because a mean over 20 trials is a whole number of spikes
    // divided by 20 and so has at most two decimals: 253 spikes give 12.65. Over 1000 trials there
    // are at most three.
    f.set("ex9-mean-b", plain(twenty.mean));
    const auto all = countStatistics(drawTrials(m->PSTHSeries, m->P.TimeScale, {}, seed, trials[2]), 0, trialMs);
    f.set("ex9-mean-c", plain(all.mean));
    // The Fano factor is optional. Without one the fact reads as NaN and does not match a number
    // in the guide.
    f.set("ex9-fano-c", fixed(all.fano.value_or(NAN), 2));
    const double refractory = 5;
    f.set("ex9-refractory", plain(refractory));
    // Same seed, series and number of trials as the run before, so the differences in mean and
    // Fano factor come from the spike settings passed here.
    const auto dead =
        countStatistics(drawTrials(m->PSTHSeries, m->P.TimeScale, {1, refractory}, seed, trials[2]), 0, trialMs);
    f.set("ex9-mean-refractory", plain(dead.mean));
    f.set("ex9-fano-refractory", fixed(dead.fano.value_or(NAN), 2));
}

// Declared ahead because the mystery exercises below use it before its definition.
std::optional<double> summaryValue(const TuningRun& run, const char* key);

// Exercises 15 and 16: the shipped mystery cells, computed as a student's window computes
// them, and the passwords the teachers' note gives for them.
void mysteryExercises(Facts& f, const std::multimap<std::string, std::string>& stated)
{
    // A cell that cannot be loaded fails the test with the loader's message and gives an empty
    // optional. The cell's block is then skipped, and its facts are also reported as unchecked by
    // the final comparison.
    auto load = [](const char* name) {
        const QString path = QStringLiteral(MIRELTO_CELLS_DIR "/") + QLatin1String(name);
        bool isMystery = false;
        QString error;
        auto loaded = loadMysteryFile(path, &isMystery, &error);
        EXPECT_TRUE(loaded) << error.toStdString();
        return loaded ? std::optional(*loaded) : std::nullopt;
    };
    // The test does not know the passwords. It takes the one the note states and tries it on the
    // cell: if it opens the cell, the stated text becomes the expected value and the comparison
    // passes. A missing or wrong password leaves the bracketed message as the expected value,
    // which shows up in the failure.
    auto password = [&](const char* fact, const MysteryCell& cell) {
        const auto it = stated.find(fact);
        const bool opens = it != stated.end() && mysteryPasswordMatches(cell, QString::fromStdString(it->second));
        f.set(fact, opens ? it->second : "(a password that does not open the cell)");
    };
    // Reads the polarity from the drawn picture, green for ON and red for OFF. Any other colour is
    // returned as it is, so that a failed comparison shows what was seen.
    auto centre = [](const PicturedModel& m) {
        const std::string colour = colourName(m.ReceptiveFieldImage, 250, 250);
        return colour == "green" ? "ON" : colour == "red" ? "OFF" : colour;
    };
    if (const auto a = load("mystery-cell-a.txt")) {
        password("password-a", a->cell);
        auto m = newModel();
        m->P = mysteryParameters(a->cell, a->state.params);
        const Experiment e = runExperiment(*m);
        const int worst = e.trough();
        f.set("mystery-a-shape", worst > e.first && nonIncreasing(e.average, e.first, worst) ? "falls" : "does not fall");
        f.set("mystery-a-trough", fixed(e.average[worst], 1));
        f.set("mystery-a-trough-radius", plain(worst));
        f.set("mystery-a-colour", colourName(m->ReceptiveFieldImage, 250, 250));
        // The tuning window at its defaults: size over the steady response. Its centre's sign
        // and optimal radius are checked against the revealed field's own weights.
        const double extent = NeuronModel::PictureWidth / 2;
        // A second model, so that the tuning run leaves m as the experiment left it; the field's
        // weights and picture in m are still compared with the tuning results below. The sweep has
        // one point more than its extent, which makes the step 1 pixel: 0 to 250 in 251 points.
        auto t = newModel();
        const TuningRun size =
            runTuning(*t, m->P, {&tuningVariable("size"), 0, extent, int(extent) + 1, false}, TuningSettings{});
        const double optimal = summaryValue(size, "optimal_radius").value_or(NAN);
        f.set("mystery-a-centre", centreOf(size.centreSign));
        f.set("mystery-a-optimal", plain(optimal));
        f.set("mystery-a-sign-change", fixed(signChangeRadius(*m), 1));
        // The sign of the centre is found in three ways that must agree: from the tuning run, from
        // the weight at the centre and, on the next line, from the colour of the picture.
        EXPECT_EQ(centreOf(size.centreSign), polarityOf(*m));
        EXPECT_EQ(centreOf(size.centreSign), centre(*m));
        EXPECT_NEAR(optimal, signChangeRadius(*m), 1.0);
        // The experiment page's trough lies inside the centre: its early window reaches no further.
        EXPECT_LT(worst, signChangeRadius(*m) - 5);
    }
    if (const auto b = load("mystery-cell-b.txt")) {
        password("password-b", b->cell);
        auto m = newModel();
        m->P = mysteryParameters(b->cell, b->state.params);
        const Experiment e = runExperiment(*m);
        const int best = e.optimal();
        f.set("mystery-b-shape", best > e.first && nonDecreasing(e.average, e.first, best) ? "rises" : "does not rise");
        f.set("mystery-b-peak", fixed(e.average[best], 1));
        f.set("mystery-b-optimal", plain(best));
        f.set("mystery-b-centre", centre(*m));
        EXPECT_EQ(centre(*m), polarityOf(*m));
        // For this cell the experiment's own optimum already lies within one pixel of the sign
        // change, unlike the trough of cell A.
        EXPECT_NEAR(best, signChangeRadius(*m), 1.0);
        const double extent = NeuronModel::PictureWidth / 2;
        auto t = newModel();
        const TuningRun size =
            runTuning(*t, m->P, {&tuningVariable("size"), 0, extent, int(extent) + 1, false}, TuningSettings{});
        f.set("mystery-b-tuning-optimal", plain(summaryValue(size, "optimal_radius").value_or(NAN)));
        f.set("mystery-b-tuning-peak", fixed(summaryValue(size, "peak_average_spike_frequency").value_or(NAN), 1));
        EXPECT_EQ(centreOf(size.centreSign), polarityOf(*m));
    }
}

// Looks a figure up by its key, compared as text. An unknown key fails the test here by name, so
// that a renamed figure is not taken for one without a value.
std::optional<double> summaryValue(const TuningRun& run, const char* key)
{
    for (const TuningSummaryField& f : run.summary)
        if (std::string(f.key) == key)
            return f.value;
    ADD_FAILURE() << "no summary value " << key;
    return std::nullopt;
}

// NaN stands for a missing figure: it fails each greater, less and near check made on it, so an
// absent value cannot pass.
double valueOf(const TuningRun& run, const char* key) { return summaryValue(run, key).value_or(NAN); }

// Each call uses a new model that is discarded afterwards, so nothing carries over from one curve
// to the next. Exercises that also need the field's weights compute them on a model of their own.
TuningRun tuning(const ModelParameters& p, const TuningSweep& sweep, const std::optional<RecordingSettings>& spikes = {})
{
    auto m = newModel();
    return runTuning(*m, p, sweep, {}, spikes);
}

// Rises to its peak and falls after it, the peak well inside the sweep.
bool bandPass(const TuningRun& run)
{
    // Takes the first of equal peaks and compares it with the two end points only; ripples in
    // between do not matter. For an empty curve the peak index is 0, and the first condition ends
    // the test before front() or back() is read.
    const auto& a = run.result.averages;
    const auto peak = static_cast<std::size_t>(std::max_element(a.begin(), a.end()) - a.begin());
    return peak > 0 && peak + 1 < a.size() && a.front() < a[peak] && a.back() < a[peak];
}

// Exercises 10 to 14: tuning curves of each kind and the map.
void tuningExercises(Facts& f)
{
    {
        // The transient and the steady response: how far into the field the PSTH page's
        // window reaches, from the field's own delays, and where the steady window begins.
        auto m = newModel();
        // Has to come first: the delays, the largest delay and the field's radius read below are
        // results of this run.
        NeuronChain(*m).response();
        const std::int32_t end = ModelDefaults.PSTHEnd;
        // The window's end is exclusive, so its last point is end - 1. With an end of 100 and a
        // time scale of 0.3 that point lies at 29.7, while the end itself, stated as
        // transient-end-time, is at 30.
        const double last = (end - 1) * ModelDefaults.TimeScale;
        double reach = 0;
        for (int x = 0; x < NeuronModel::PictureWidth; ++x)
            for (int y = 0; y < NeuronModel::PictureHeight; ++y) {
                // The map is stored column by column: with 500 rows, the point x = 3, y = 10 is at
                // 3 * 500 + 10 = 1510.
                const std::size_t k = std::size_t(x) * NeuronModel::PictureHeight + y;
                const double r = std::hypot(x - NeuronModel::PictureWidth / 2, y - NeuronModel::PictureHeight / 2);
                if (r <= m->P.RadiusOfReceptiveField && m->DelayMap[k] <= last)
                    reach = std::max(reach, r);
            }
        f.set("transient-end", plain(end));
        f.set("transient-end-time", plain(end * ModelDefaults.TimeScale));
        // Rounded down before formatting, because formatting alone would round 83.7 to 84, a
        // radius the window has not reached.
        f.set("transient-reach", fixed(std::floor(reach), 0));
        f.set("steady-begin", fixed(m->MaximalDelay, 2));
        EXPECT_LT(reach, m->P.RadiusOfReceptiveField);
        const ResolvedWindow steady = resolveWindow(LabMeasurement{}, *m);
        // The steady window must not begin before the largest delay, so that the responses of all
        // field points have arrived by its first point.
        EXPECT_GE(steady.begin * ModelDefaults.TimeScale, m->MaximalDelay);
    }
    {
        const TuningSweep sweep{&tuningVariable("spatial-frequency"), 0.3, 30, 50, true};
        f.set("ex10-from", plain(sweep.from));
        f.set("ex10-to", plain(sweep.to));
        f.set("ex10-points", plain(sweep.points));
        const TuningRun on = tuning(ModelDefaults, sweep);
        const double spontaneous = ModelDefaults.SpontaneousActivity;
        f.set("ex10-shape", bandPass(on) ? "rises and falls" : "is not band-pass");
        f.set("ex10-preferred", fixed(valueOf(on, "preferred_spatial_frequency_cpd"), 2));
        f.set("ex10-peak", fixed(valueOf(on, "peak_response"), 1));
        f.set("ex10-l50", fixed(valueOf(on, "l50_cpd"), 2));
        f.set("ex10-h50", fixed(valueOf(on, "h50_cpd"), 2));
        f.set("ex10-bandwidth", fixed(valueOf(on, "bandwidth_octaves"), 2));
        // The averages include the spontaneous activity, which is taken off here to make the last
        // point comparable with fieldResponse.
        const double highest = on.result.averages.back() - spontaneous;
        f.set("ex10-highest", fixed(highest, 1));
        f.set("ex10-field", fixed(on.fieldResponse.value_or(NAN), 1));
        f.set("ex10-highest-pattern", fixed(on.patternResponse.back(), 1));
        f.set("ex10-attenuation", fixed(valueOf(on, "low_frequency_attenuation"), 2));
        f.set("ex10-centre", centreOf(on.centreSign));
        // The finest bars light half the field: R tends to half the whole field's, and the
        // pattern's own response to nothing. Coarse gratings are clearly attenuated.
        EXPECT_NEAR(highest, on.fieldResponse.value_or(NAN) / 2, 0.02 * std::fabs(on.fieldResponse.value_or(NAN)));
        EXPECT_LT(std::fabs(on.patternResponse.back()), 0.1 * valueOf(on, "peak_response"));
        EXPECT_GT(valueOf(on, "low_frequency_attenuation"), 0.3);

        // An OFF centre with bright bars: the summary is that of -R. Dark bars (Inverted) are
        // the same pattern of the other sign and give the same figures.
        ModelParameters off = ModelDefaults;
        off.Period = 6;
        f.set("ex10-off-period", plain(off.Period));
        const TuningRun offRun = tuning(off, sweep);
        f.set("ex10-off-centre", centreOf(offRun.centreSign));
        f.set("ex10-off-preferred", fixed(valueOf(offRun, "preferred_spatial_frequency_cpd"), 2));
        f.set("ex10-off-attenuation", fixed(valueOf(offRun, "low_frequency_attenuation"), 2));
        auto field = newModel();
        field->P = off;
        computeReceptiveField(*field);
        EXPECT_EQ(centreOf(offRun.centreSign), polarityOf(*field));
        EXPECT_GT(valueOf(offRun, "low_frequency_attenuation"), 0.3);
        off.InvertedStimulus = 1;
        const TuningRun dark = tuning(off, sweep);
        // Compared as printed text, that is to the two decimals the guide gives, and not bit for
        // bit.
        EXPECT_EQ(fixed(valueOf(dark, "preferred_spatial_frequency_cpd"), 2), fixed(valueOf(offRun, "preferred_spatial_frequency_cpd"), 2));
        EXPECT_EQ(fixed(valueOf(dark, "low_frequency_attenuation"), 2), fixed(valueOf(offRun, "low_frequency_attenuation"), 2));
    }
    {
        // 0 to 165 in 12 points is a step of 15 degrees. 180 is left out because a grating turned
        // by 180 degrees has the same orientation as at 0, which would count that orientation
        // twice.
        const TuningSweep sweep{&tuningVariable("orientation"), 0, 165, 12, false};
        f.set("ex11-from", plain(sweep.from));
        f.set("ex11-to", plain(sweep.to));
        f.set("ex11-points", plain(sweep.points));
        ModelParameters grating = ModelDefaults;
        grating.StimulusType = 2;
        const TuningRun on = tuning(grating, sweep);
        const auto [lo, hi] = std::minmax_element(on.patternResponse.begin(), on.patternResponse.end());
        const double index = valueOf(on, "orientation_selectivity_index");
        // A missing index is NaN, which is not below 0.01 and so reads as not flat.
        f.set("ex11-shape", index < 0.01 ? "flat" : "not flat");
        f.set("ex11-lowest", fixed(*lo, 1));
        f.set("ex11-highest", fixed(*hi, 1));
        f.set("ex11-index", fixed(index, 3));
        ModelParameters off = grating;
        off.Period = 6;
        f.set("ex11-off-period", plain(off.Period));
        const double offIndex = valueOf(tuning(off, sweep), "orientation_selectivity_index");
        f.set("ex11-off-index", fixed(offIndex, 3));
        EXPECT_LT(index, 0.01);
        EXPECT_LT(offIndex, 0.01);
    }
    {
        ModelParameters small = ModelDefaults;
        small.RadiusOfStimulus = 5;
        const TuningSweep sweep{&tuningVariable("position"), -100, 100, 41, false};
        f.set("ex12-spot", plain(small.RadiusOfStimulus));
        f.set("ex12-from", plain(sweep.from));
        f.set("ex12-to", plain(sweep.to));
        f.set("ex12-points", plain(sweep.points));
        const TuningRun run = tuning(small, sweep);
        f.set("ex12-peak", plain(valueOf(run, "peak_position_px")));
        f.set("ex12-width", fixed(valueOf(run, "centre_width_px"), 1));
        f.set("ex12-minimum", fixed(valueOf(run, "surround_minimum_response"), 1));
        f.set("ex12-minimum-position", plain(valueOf(run, "surround_minimum_position_px")));
        auto m = newModel();
        computeReceptiveField(*m);
        f.set("ex12-centre-radius", plain(centreZoneRadius(*m)));
        // The spot has a size of its own and can shift each edge of the measured centre by up to
        // its radius. With two edges and a radius of 5 the tolerance is 10 pixels.
        EXPECT_NEAR(valueOf(run, "centre_width_px"), 2 * signChangeRadius(*m), 2 * small.RadiusOfStimulus);
    }
    {
        const TuningSweep sweep{&tuningVariable("size"), 20, 40, 41, false};
        f.set("ex13-from", plain(sweep.from));
        f.set("ex13-to", plain(sweep.to));
        f.set("ex13-points", plain(sweep.points));
        const TuningRun run = tuning(ModelDefaults, sweep);
        const double optimal = valueOf(run, "optimal_radius");
        f.set("ex13-optimal", plain(optimal));
        f.set("ex13-peak", fixed(valueOf(run, "peak_average_spike_frequency"), 1));
        // The sweep from 20 to 40 in 41 points has a step of 0.5, so this is the point right after
        // the optimum. Exact comparison works since halves are exact in binary. If the optimum is
        // the last point, nothing is found and the fact says none.
        const auto at = std::find(run.result.xs.begin(), run.result.xs.end(), optimal + 0.5);
        f.set("ex13-after", at == run.result.xs.end() ? "none" : fixed(run.result.averages[at - run.result.xs.begin()], 1));
        auto m = newModel();
        computeReceptiveField(*m);
        f.set("ex13-sign-change", fixed(signChangeRadius(*m), 1));
        EXPECT_NEAR(optimal, signChangeRadius(*m), 1.0);
        // Over the steady response a point is the spontaneous activity plus the weights of
        // the lit field points.
        m->P.RadiusOfStimulus = optimal;
        m->P.StimulusXOffset = m->P.StimulusYOffset = 0;
        NeuronChain(*m).response();
        double lit = 0;
        for (std::size_t k = 0; k < m->ResponseMap.size(); ++k)
            lit += m->ResponseMap[k] * m->StimulusMap[k];
        EXPECT_NEAR(valueOf(run, "peak_average_spike_frequency"), ModelDefaults.SpontaneousActivity + lit, 1e-6);
    }
    {
        // The tuning section's kinds on stimuli in time, at their default sweeps.
        const TuningVariable& tf = tuningVariable("temporal-frequency");
        // 106 is the radius of the default field, which the default sweep takes along with the
        // variable's range.
        const TuningSweep sweep = tf.defaultSweep(tf.range({}, ModelDefaults), 106);
        auto m = newModel();
        const TuningRun fast = runTuning(*m, ModelDefaults, sweep, {});
        f.set("tf-preferred", fixed(valueOf(fast, "preferred_temporal_frequency_hz"), 2));
        f.set("tf-cutoff", fixed(valueOf(fast, "high_cutoff_hz"), 1));
        TuningSettings slow;
        slow.timeUnitMs = 2;
        f.set("tf-slow-unit", plain(slow.timeUnitMs));
        // The same sweep and neuron as the run before; only the time unit differs, so the change
        // of the cutoff comes from it.
        f.set("tf-slow-cutoff", fixed(valueOf(runTuning(*m, ModelDefaults, sweep, slow), "high_cutoff_hz"), 1));
        const TuningVariable& phase = tuningVariable("spatial-phase");
        ModelParameters centred = ModelDefaults;
        centred.StimulusXOffset = centred.StimulusYOffset = 0;
        const TuningRun null = runTuning(*m, centred, phase.defaultSweep(phase.range({}, centred), 106), {});
        f.set("phase-null", plain(valueOf(null, "null_phase_deg")));
        f.set("phase-ratio", fixed(valueOf(null, "null_f1_ratio"), 3));
    }
    {
        const MapSettings settings{5, 10};
        f.set("ex14-spot", plain(settings.spotRadius));
        f.set("ex14-spacing", plain(settings.spacing));
        auto m = newModel();
        const FieldMap exact = runFieldMap(*m, ModelDefaults, settings);
        // Along a side the offsets are multiples of the spacing inside the field's radius: for 106
        // and a spacing of 10 they run from -100 to 100, which is 21 points.
        f.set("ex14-side", plain(exact.columns));
        f.set("ex14-correlation", fixed(exact.correlation.value_or(NAN), 2));
        RecordingSettings spikes;
        spikes.seed = 1;
        f.set("ex14-seed", plain(spikes.seed));
        // Both recordings use the same seed and differ in the number of trials alone, so the guide
        // can show how the correlation depends on the length of the recording.
        for (const auto& [tag, trials] : {std::pair{"a", 20}, std::pair{"b", 200}}) {
            spikes.trials = trials;
            f.set(std::string("ex14-trials-") + tag, plain(trials));
            const FieldMap noisy = runFieldMap(*m, ModelDefaults, settings, spikes);
            f.set(std::string("ex14-correlation-") + tag, fixed(noisy.correlation.value_or(NAN), 2));
        }
    }
}

// Exercise 17: ten minutes of white noise on the default cell.
void noiseExercises(Facts& f)
{
    const NoiseStimulus s; // blocks of 10 px, frames of 10 ms, binary
    ReverseCorrelationSettings r;
    r.durationMs = 600000;
    f.set("ex17-block", plain(s.block));
    f.set("ex17-frame", plain(s.frameMs));
    f.set("ex17-length", plain(r.durationMs / 1000));
    f.set("ex17-lags", plain(r.lags));
    auto m = newModel();
    const ReverseCorrelation rc = reverseCorrelation(*m, s, r);
    f.set("ex17-correlation", fixed(rc.correlation, 2));
    // Where each zone's weight lies in time, from the kernel: the centre block's largest lag,
    // and the lag at which the surround's blocks (negative in sum) are most negative.
    const std::size_t cells = rc.grid.cells();
    // Rows count down from topRow and columns up from firstColumn, so the block at row 0, column 0
    // has this index. With topRow 10, firstColumn -10 and 21 columns it is 210 + 10 = 220, the
    // middle of 441 blocks.
    const std::size_t centre = static_cast<std::size_t>(rc.grid.topRow * rc.grid.columns - rc.grid.firstColumn);
    int centreLag = 0, surroundLag = 0;
    // Starting from the infinities lets lag 0 win the first comparison for any finite kernel,
    // whatever its sign. The comparisons are strict, so the shorter lag is kept on a tie.
    double best = -INFINITY, worst = INFINITY;
    // Lag r.lags is included: the kernel holds r.lags + 1 layers of one value per block, one after
    // the other. The surround is chosen by each block's sum over time, so the same blocks are
    // added up at every lag.
    for (int l = 0; l <= r.lags; ++l) {
        double surround = 0;
        for (std::size_t c = 0; c < cells; ++c)
            if (rc.blockSum[c] < 0)
                surround += rc.kernel[l * cells + c];
        if (rc.kernel[l * cells + centre] > best) {
            best = rc.kernel[l * cells + centre];
            centreLag = l;
        }
        if (surround < worst) {
            worst = surround;
            surroundLag = l;
        }
    }
    f.set("ex17-centre-lag", plain(centreLag));
    f.set("ex17-surround-lag", plain(surroundLag));
}

// Exercise 23: the fits of the default cell's size and spatial-frequency curves, held
// against each other and against where the field's own weights change sign.
void fitExercises(Facts& f)
{
    // 1 to 106 in 106 points gives one point per whole radius, out to the edge of the default
    // field.
    const TuningSweep size{&tuningVariable("size"), 1, 106, 106, false};
    const TuningSweep sf{&tuningVariable("spatial-frequency"), 0.1, 10, 50, true};
    f.set("ex23-size-from", plain(size.from));
    f.set("ex23-size-to", plain(size.to));
    f.set("ex23-size-points", plain(size.points));
    f.set("ex23-sf-from", plain(sf.from));
    f.set("ex23-sf-to", plain(sf.to));
    f.set("ex23-sf-points", plain(sf.points));
    const DogFit bySize = fitDog(fitDataOf(tuning(ModelDefaults, size)));
    const DogFit byFrequency = fitDog(fitDataOf(tuning(ModelDefaults, sf)));
    EXPECT_TRUE(bySize.identifiable && byFrequency.identifiable);
    const double rc = bySize.find("rc_px")->value, rs = bySize.find("rs_px")->value;
    f.set("ex23-size-rc", fixed(rc, 1));
    f.set("ex23-size-rs", fixed(rs, 1));
    f.set("ex23-sf-rc", fixed(byFrequency.find("rc_px")->value, 1));
    f.set("ex23-sf-rs", fixed(byFrequency.find("rs_px")->value, 1));
    // Two curves measured with different stimuli must lead to the same centre radius within a
    // tenth: for rc = 20 they may differ by less than 2 pixels.
    EXPECT_LT(std::abs(byFrequency.find("rc_px")->value - rc), 0.1 * rc);
    // The fitted field's sign change: kc / (pi rc^2) e^-(r/rc)^2 = ks / (pi rs^2) e^-(r/rs)^2.
    const double kc = bySize.find("kc")->value, ks = bySize.find("ks")->value;
    // Pi cancels, and the logarithm of both sides gives r^2 (1/rc^2 - 1/rs^2) = ln((kc/rc^2) /
    // (ks/rs^2)). For kc = ks, rc = 1 and rs = 2 this is ln 4 / 0.75 = 1.848, so r0 = 1.36. With
    // rc below rs a root exists only if the centre is also the taller one at radius 0; otherwise
    // the result is NaN and the check below fails.
    const double r0 = std::sqrt(std::log((kc / (rc * rc)) / (ks / (rs * rs))) / (1 / (rc * rc) - 1 / (rs * rs)));
    f.set("ex23-r0", fixed(r0, 1));
    auto m = newModel();
    computeReceptiveField(*m);
    f.set("ex23-sign-change", fixed(signChangeRadius(*m), 1));
    EXPECT_NEAR(r0, signChangeRadius(*m), 1.0);
    ModelParameters decay = ModelDefaults;
    decay.ExponentialDecay = 0.03;
    f.set("ex23-decay", plain(decay.ExponentialDecay));
    // A curve that is fitted closely and still does not fix the constants: r2 stays above 0.99
    // while kc grows to more than ten times that of the default cell. This is why the exercise
    // looks at identifiable and not at r2 alone.
    const DogFit degenerate = fitDog(fitDataOf(tuning(decay, size)));
    EXPECT_FALSE(degenerate.identifiable);
    EXPECT_GT(degenerate.find("kc")->value, 10 * kc);
    EXPECT_GT(degenerate.r2, 0.99);
}

} // namespace

// Runs all the exercises into one Facts. The stated facts are needed for the passwords alone,
// which can be tried but not computed, so the teachers' note must already be among them.
std::map<std::string, std::string> mirelto::testing::computedGuideFacts(const std::multimap<std::string, std::string>& stated)
{
    Facts computed;
    experimentExercises(computed);
    fieldExercises(computed);
    psthExercises(computed);
    recordingExercises(computed);
    mysteryExercises(computed, stated);
    tuningExercises(computed);
    noiseExercises(computed);
    fitExercises(computed);
    // Facts and centreZoneRadius live in this file's unnamed namespace and cannot be named
    // elsewhere, so the exercises in time receive them as functions.
    timeExercises([&computed](const std::string& name, const std::string& value) { computed.set(name, value); },
                  [](const NeuronModel& m) { return centreZoneRadius(m); });
    return computed.all();
}

namespace {

TEST(GuideExercises, EveryMarkedValueIsWhatTheModelComputes)
{
    const std::string guide = readGuide();
    ASSERT_FALSE(guide.empty()) << "cannot read " << MIRELTO_GUIDE_FILE;
    const std::string note = readTeachersNote();
    ASSERT_FALSE(note.empty()) << "cannot read the teachers' note";
    auto stated = guideFacts(guide);
    // Merged before anything is computed, since the passwords come from the note. A name that
    // stands in both texts is kept twice, and both statements are compared.
    stated.merge(guideFacts(note));
    const auto computed = computedGuideFacts(stated);

    // First direction: each stated value must be computed and equal. The loop after it goes the
    // other way and finds computed facts that neither text states any more, so an exercise cannot
    // drop out unnoticed.
    for (const auto& [name, text] : stated) {
        const auto it = computed.find(name);
        if (it == computed.end()) {
            ADD_FAILURE() << "the guide states " << name << " = " << text << " but nothing checks it";
            continue;
        }
        EXPECT_EQ(text, it->second) << "the guide's " << name << " is not what the model computes";
    }
    for (const auto& [name, value] : computed)
        EXPECT_TRUE(stated.count(name)) << "the guide no longer states " << name << " (" << value << ")";
}

// Students open the guide with F1: the mystery exercises' answers and the cells' passwords
// stand only in the teachers' note.
TEST(GuideExercises, TheGuideGivesNoMysteryAnswerAway)
{
    const auto noteFacts = guideFacts(readTeachersNote());
    // Checked first because the loops below take the passwords from the note; without them there
    // would be nothing to search for and the test would pass emptily.
    for (const char* secret : {"password-a", "password-b", "mystery-a-centre", "mystery-b-optimal"})
        EXPECT_TRUE(noteFacts.count(secret)) << "the teachers' note does not state " << secret;
    for (const char* file : {MIRELTO_GUIDE_FILE, MIRELTO_GUIDE_DE_FILE}) {
        const std::string guide = readText(file);
        ASSERT_FALSE(guide.empty()) << file;
        // rfind with position 0 matches at the start of the name alone, so this is a prefix test.
        for (const auto& [name, text] : guideFacts(guide))
            EXPECT_TRUE(name.rfind("mystery-", 0) != 0 && name.rfind("password-", 0) != 0) << file << " states " << name;
        // Searches the whole text and not just the marks, since a password could also stand in
        // plain prose.
        for (const auto& [name, text] : noteFacts)
            if (name.rfind("password-", 0) == 0)
                EXPECT_EQ(guide.find(text), std::string::npos) << file << " prints the password " << text;
        EXPECT_EQ(guide.find("teachers-note.html"), guide.rfind("teachers-note.html")) << file << ": named once, for teachers";
    }
}

// Every mark must be one the comparison above reads: a mark whose value holds markup, or
// one written slightly differently, would slip past it.
TEST(GuideExercises, MarksAreWellFormed)
{
    for (const std::string& text : {readGuide(), readText(MIRELTO_GUIDE_DE_FILE), readTeachersNote(),
                                    readText(MIRELTO_CELLS_DIR "/teachers-note_de.html")}) {
        std::size_t marks = 0;
        // Counts loosely, by the start of the class attribute, while guideFacts needs the full
        // form. A mark with a capital in its name or bold text in its value is counted here and
        // missed there, so the two numbers differ.
        for (std::size_t at = text.find("class=\"fact"); at != std::string::npos; at = text.find("class=\"fact", at + 1))
            ++marks;
        EXPECT_EQ(marks, guideFacts(text).size());
        // A file that could not be read gives 0 marks on both sides, which the comparison above
        // would accept.
        EXPECT_GT(marks, 0u);
    }
}

} // namespace
