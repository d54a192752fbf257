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
#include "core/spikes/spike_train.h"
#include "core/chain/neuron_chain.h"
#include "core/time/response_trace.h"
#include "io/run/run_input.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

std::string readText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string readGuide() { return readText(MIRELTO_GUIDE_FILE); }
std::string readTeachersNote() { return readText(MIRELTO_CELLS_DIR "/teachers-note.html"); }

// Every marked value of the guide, by name, in the order they stand.
std::multimap<std::string, std::string> guideFacts(const std::string& guide)
{
    static const std::regex mark(R"re(<span class="fact ([a-z0-9-]+)">([^<]*)</span>)re");
    std::multimap<std::string, std::string> facts;
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), mark); it != std::sregex_iterator(); ++it)
        facts.emplace((*it)[1].str(), (*it)[2].str());
    return facts;
}

// A value as the guide writes a result: a fixed number of decimals.
std::string fixed(double v, int decimals) { return QString::number(v, 'f', decimals).toStdString(); }
// A value as the guide writes an input: the shortest form ("0.05", "18").
std::string plain(double v) { return QString::number(v, 'g', 15).toStdString(); }

bool nearlyLessEqual(double a, double b) { return a <= b + 1e-9 * std::max(1.0, std::fabs(b)); }

bool nonDecreasing(const std::vector<double>& s, int from, int to)
{
    for (int r = from + 1; r <= to; ++r)
        if (!nearlyLessEqual(s[r - 1], s[r]))
            return false;
    return true;
}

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
    int first = 0, last = -1;
    double spontaneous = 0;
    int optimal() const
    {
        int best = first;
        for (int r = first; r <= last; ++r)
            if (average[r] > average[best])
                best = r;
        return best;
    }
    int trough() const
    {
        int worst = first;
        for (int r = first; r <= last; ++r)
            if (average[r] < average[worst])
                worst = r;
        return worst;
    }
};

Experiment runExperiment(PicturedModel& m)
{
    fieldAndPicture(m);
    const ExperimentResult r = ExperimentEngine(variableRadiusExperiment()).run(m);
    Experiment e;
    e.first = r.firstRadius;
    e.last = r.firstRadius + static_cast<int>(r.averages.size()) - 1;
    e.spontaneous = m.P.SpontaneousActivity;
    e.average.assign(static_cast<std::size_t>(std::max(e.last + 1, 1)), std::numeric_limits<double>::quiet_NaN());
    std::copy(r.averages.begin(), r.averages.end(), e.average.begin() + e.first);
    return e;
}

// The colour of a picture pixel in words.
std::string colourName(const QImage& image, int x, int y)
{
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
    int previous = 0, changes = 0;
    for (int i = NeuronModel::PictureWidth / 2; i < NeuronModel::PictureWidth; ++i) {
        const int sign = m.RadialProfile[i] < 0 ? -1 : 1;
        if (sign != previous && ++changes == 2)
            return i - NeuronModel::PictureWidth / 2;
        previous = sign;
    }
    return -1;
}

class Facts {
public:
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
        f.set("ex1-shape-up", best > 1 && nonDecreasing(e.average, 1, best) ? "rises" : "does not rise");
        f.set("ex1-shape-down", best < e.last && nonIncreasing(e.average, best, e.last) ? "falls" : "does not fall");
        f.set("ex1-final", fixed(final, 1));
        f.set("ex1-last-radius", plain(e.last));
        f.set("ex1-final-vs-spontaneous", final < e.spontaneous ? "below" : "not below");
        f.set("ex1-spontaneous", plain(e.spontaneous));
        f.set("ex1-centre-radius", plain(centreZoneRadius(*m)));
        f.set("ex1-suppression-index", fixed((peak - final) / (peak - e.spontaneous), 2));
    }
    {
        auto m = newModel();
        m->P.InvertedStimulus = 1;
        const Experiment e = runExperiment(*m);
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
        if (distance >= 30)
            f.set(std::string("ex4-centre-") + tag, colourName(m->ReceptiveFieldImage, 250, 250));
    }

    struct Wave {
        const char* tag;
        double speed, period;
    };
    for (const Wave& w : {Wave{"default", ModelDefaults.Speed, ModelDefaults.Period}, Wave{"a", 5, ModelDefaults.Period},
                          Wave{"b", 20, 15}, Wave{"c", 26, 15}}) {
        auto m = newModel();
        m->P.Speed = w.speed;
        m->P.Period = w.period;
        computeReceptiveField(*m);
        f.set(std::string("ex5-radius-") + w.tag, plain(m->P.RadiusOfReceptiveField));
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
    b->P.SpontaneousActivity = 0;
    const Plateau pb = plateauOf(*b);
    f.set("ex7-spontaneous-a", plain(a->P.SpontaneousActivity));
    f.set("ex7-spontaneous-b", plain(b->P.SpontaneousActivity));
    f.set("ex7-last-on-point", plain(pa.point));
    f.set("ex7-plateau-a", fixed(pa.value, 1));
    f.set("ex7-plateau-a-vs-zero", pa.value < 0 ? "below" : "not below");
    f.set("ex7-plateau-b", fixed(pb.value, 1));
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
    f.set("ex9-mean-b", plain(twenty.mean));
    const auto all = countStatistics(drawTrials(m->PSTHSeries, m->P.TimeScale, {}, seed, trials[2]), 0, trialMs);
    f.set("ex9-mean-c", plain(all.mean));
    f.set("ex9-fano-c", fixed(all.fano.value_or(NAN), 2));
    const double refractory = 5;
    f.set("ex9-refractory", plain(refractory));
    const auto dead =
        countStatistics(drawTrials(m->PSTHSeries, m->P.TimeScale, {1, refractory}, seed, trials[2]), 0, trialMs);
    f.set("ex9-mean-refractory", plain(dead.mean));
    f.set("ex9-fano-refractory", fixed(dead.fano.value_or(NAN), 2));
}

// Exercises 15 and 16: the shipped mystery cells, computed as a student's window computes
// them, and the passwords the teachers' note gives for them.
void mysteryExercises(Facts& f, const std::multimap<std::string, std::string>& stated)
{
    auto load = [](const char* name) {
        const QString path = QStringLiteral(MIRELTO_CELLS_DIR "/") + QLatin1String(name);
        bool isMystery = false;
        QString error;
        auto loaded = loadMysteryFile(path, &isMystery, &error);
        EXPECT_TRUE(loaded) << error.toStdString();
        return loaded ? std::optional(*loaded) : std::nullopt;
    };
    auto password = [&](const char* fact, const MysteryCell& cell) {
        const auto it = stated.find(fact);
        const bool opens = it != stated.end() && mysteryPasswordMatches(cell, QString::fromStdString(it->second));
        f.set(fact, opens ? it->second : "(a password that does not open the cell)");
    };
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
        f.set("mystery-a-centre", centre(*m));
        f.set("mystery-a-colour", colourName(m->ReceptiveFieldImage, 250, 250));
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
    }
}

std::optional<double> summaryValue(const TuningRun& run, const char* key)
{
    for (const TuningSummaryField& f : run.summary)
        if (std::string(f.key) == key)
            return f.value;
    ADD_FAILURE() << "no summary value " << key;
    return std::nullopt;
}

double valueOf(const TuningRun& run, const char* key) { return summaryValue(run, key).value_or(NAN); }

TuningRun tuning(const ModelParameters& p, const TuningSweep& sweep, const std::optional<RecordingSettings>& spikes = {})
{
    auto m = newModel();
    return runTuning(*m, p, sweep, {}, spikes);
}

// Rises to its peak and falls after it, the peak well inside the sweep.
bool bandPass(const TuningRun& run)
{
    const auto& a = run.result.averages;
    const auto peak = static_cast<std::size_t>(std::max_element(a.begin(), a.end()) - a.begin());
    return peak > 0 && peak + 1 < a.size() && a.front() < a[peak] && a.back() < a[peak];
}

// Exercises 10 to 14: tuning curves of each kind and the map.
void tuningExercises(Facts& f)
{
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
        f.set("ex10-highest", fixed(on.result.averages.back() - spontaneous, 1));
        f.set("ex10-attenuation", fixed(valueOf(on, "low_frequency_attenuation"), 2));
        // Band-pass: coarse gratings clearly attenuated, and R far below its peak at the
        // finest ones.
        EXPECT_GT(valueOf(on, "low_frequency_attenuation"), 0.3);
        EXPECT_LT(on.result.averages.back() - spontaneous, 0.1 * valueOf(on, "peak_response"));

        ModelParameters off = ModelDefaults;
        off.Period = 6;
        off.InvertedStimulus = 1;
        f.set("ex10-off-period", plain(off.Period));
        const TuningRun offRun = tuning(off, sweep);
        f.set("ex10-off-preferred", fixed(valueOf(offRun, "preferred_spatial_frequency_cpd"), 2));
        f.set("ex10-off-attenuation", fixed(valueOf(offRun, "low_frequency_attenuation"), 2));
        EXPECT_TRUE(bandPass(offRun));
        EXPECT_GT(valueOf(offRun, "low_frequency_attenuation"), 0.3);
    }
    {
        const TuningSweep sweep{&tuningVariable("orientation"), 0, 165, 12, false};
        f.set("ex11-from", plain(sweep.from));
        f.set("ex11-to", plain(sweep.to));
        f.set("ex11-points", plain(sweep.points));
        ModelParameters grating = ModelDefaults;
        grating.StimulusType = 2;
        const TuningRun on = tuning(grating, sweep);
        const auto [lo, hi] = std::minmax_element(on.result.averages.begin(), on.result.averages.end());
        const double index = valueOf(on, "orientation_selectivity_index");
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
        const auto at = std::find(run.result.xs.begin(), run.result.xs.end(), optimal + 0.5);
        f.set("ex13-after", at == run.result.xs.end() ? "none" : fixed(run.result.averages[at - run.result.xs.begin()], 1));
    }
    {
        const MapSettings settings{5, 10};
        f.set("ex14-spot", plain(settings.spotRadius));
        f.set("ex14-spacing", plain(settings.spacing));
        auto m = newModel();
        const FieldMap exact = runFieldMap(*m, ModelDefaults, settings);
        f.set("ex14-side", plain(exact.columns));
        f.set("ex14-correlation", fixed(exact.correlation.value_or(NAN), 2));
        RecordingSettings spikes;
        spikes.seed = 1;
        f.set("ex14-seed", plain(spikes.seed));
        for (const auto& [tag, trials] : {std::pair{"a", 20}, std::pair{"b", 200}}) {
            spikes.trials = trials;
            f.set(std::string("ex14-trials-") + tag, plain(trials));
            const FieldMap noisy = runFieldMap(*m, ModelDefaults, settings, spikes);
            f.set(std::string("ex14-correlation-") + tag, fixed(noisy.correlation.value_or(NAN), 2));
        }
    }
}

// Exercises 17 to 21: stimuli in time, as the window computes them (the same run as the
// batch runner's) and, where a claim is about the field, from its weights and delays.
struct TimeReading {
    ResponseTrace trace;
    double peak = 0, lowest = 0, meanOn = 0;
};

TimeReading respond(const ModelParameters& p, const TimeStimulus& s, double durationMs = TimeStimulus::Unset,
                    double stepMs = TimeStimulus::Unset)
{
    NeuronModel m;
    ResponseSampling r;
    r.durationMs = durationMs;
    r.stepMs = stepMs;
    TimeReading out;
    out.trace = computeRunResponse(m, RunInput{p}, s, r);
    const ResponseTrace& t = out.trace;
    out.peak = *std::max_element(t.rate.begin(), t.rate.end());
    out.lowest = *std::min_element(t.rate.begin(), t.rate.end());
    double sum = 0;
    int on = 0;
    for (std::size_t j = 0; j < t.rate.size(); ++j)
        if (t.timeMs[j] >= t.onsetMs && t.timeMs[j] < t.stimulusEndMs) {
            sum += t.rate[j];
            ++on;
        }
    out.meanOn = sum / on;
    return out;
}

TimeStimulus timeSpot(double radius, double contrast)
{
    TimeStimulus s = parseTimeStimulus("spot");
    s.radius = radius;
    s.contrast = contrast;
    return s;
}

TimeStimulus grating(GratingMotion motion, double tf, double phase = 0)
{
    TimeStimulus s = parseTimeStimulus("grating");
    s.motion = motion;
    s.sf = 1;
    s.tf = tf;
    s.phaseDeg = phase;
    s.durationMs = 1000;
    return s;
}

// F1 of a drifting sine grating of 1 cycle/degree at 100 pixels per degree, from the
// field alone: |sum of w(p) exp(i (2 pi u(p) / 100 + 2 pi tf d(p) / 1000))|.
double fieldF1(const NeuronModel& m, double tf)
{
    std::complex<double> z = 0;
    for (int p = 0; p < NeuronModel::PixelCount; ++p)
        if (m.DelayMap[p] > 0) {
            const double u = 250.0 - p / NeuronModel::PictureHeight;
            z += std::polar(m.ResponseMap[p], 2 * Pi * u / 100 + 2 * Pi * tf * m.DelayMap[p] / 1000);
        }
    return std::abs(z);
}

// The frequency above `from` where fieldF1 first falls to half its value at 2 Hz.
double cutOff(const NeuronModel& m, double from, double to)
{
    const double half = fieldF1(m, 2) / 2;
    EXPECT_GT(fieldF1(m, from), half);
    EXPECT_LT(fieldF1(m, to), half);
    for (int i = 0; i < 60; ++i) {
        const double mid = (from + to) / 2;
        (fieldF1(m, mid) > half ? from : to) = mid;
    }
    return from;
}

void timeExercises(Facts& f)
{
    const double spontaneous = ModelDefaults.SpontaneousActivity;
    {
        ModelParameters off = ModelDefaults;
        off.DistanceToSoma = 40;
        f.set("ex17-distance", plain(off.DistanceToSoma));
        auto m = newModel();
        m->P = off;
        NeuronChain(*m).field();
        EXPECT_LT(m->ResponseMap[250 * NeuronModel::PictureHeight + 250], 0) << "an OFF centre";
        f.set("ex17-radius", plain(36));
        f.set("ex17-dark", plain(-1));
        const TimeReading bright = respond(off, timeSpot(36, 1)), dark = respond(off, timeSpot(36, -1));
        EXPECT_LT(bright.lowest, spontaneous);
        f.set("ex17-bright-lowest", fixed(bright.lowest, 1));
        f.set("ex17-dark-peak", fixed(dark.peak, 1));
        EXPECT_NEAR(dark.peak, 2 * spontaneous - bright.lowest, 1e-9 * dark.peak);
    }
    {
        auto m = newModel();
        NeuronChain(*m).field();
        const int centre = centreZoneRadius(*m);
        const double field = m->P.RadiusOfReceptiveField;
        f.set("ex18-inner", plain(centre));
        f.set("ex18-outer", plain(field));
        TimeStimulus annulus = parseTimeStimulus("annulus");
        annulus.inner = centre;
        annulus.radius = field;
        f.set("ex18-annulus-lowest", fixed(respond(ModelDefaults, annulus).lowest, 1));
        f.set("ex18-spot-peak", fixed(respond(ModelDefaults, timeSpot(centre, 1)).peak, 1));
        annulus.contrast = -1;
        f.set("ex18-dark-annulus-peak", fixed(respond(ModelDefaults, annulus).peak, 1));
    }
    {
        const std::pair<const char*, double> contrasts[] = {
            {"1", 1}, {"half", 0.5}, {"0", 0}, {"minus-half", -0.5}, {"minus-1", -1}};
        const double full = respond(ModelDefaults, timeSpot(31, 1)).meanOn;
        for (const auto& [tag, c] : contrasts) {
            const TimeReading r = respond(ModelDefaults, timeSpot(31, c));
            // The sum is linear in the contrast: a straight line through the spontaneous activity.
            EXPECT_NEAR(r.meanOn, spontaneous + c * (full - spontaneous), 1e-9 * full);
            f.set(std::string("ex19-mean-") + tag, fixed(r.meanOn, 1));
            const double spikes = expectedSpikesPerTrial(r.trace.rate, r.trace.stepMs, SpikeSettings{});
            f.set(std::string("ex19-spikes-") + tag, fixed(spikes, 1));
            if (c < 0) { // no spikes once every signal of the dark spot has arrived, until it goes off
                for (std::size_t j = 0; j < r.trace.rate.size(); ++j)
                    if (r.trace.timeMs[j] >= r.trace.transientEndMs && r.trace.timeMs[j] < r.trace.stimulusEndMs) {
                        EXPECT_LE(r.trace.rate[j], 0) << "t = " << r.trace.timeMs[j];
                    }
            }
        }
        f.set("ex19-zero", fixed(-spontaneous / (full - spontaneous), 2));
    }
    {
        auto m = newModel();
        NeuronChain(*m).field();
        const std::pair<const char*, double> rows[] = {{"a", 2}, {"b", 32}, {"c", 64}, {"d", 96}, {"e", 128}};
        for (const auto& [tag, tf] : rows) {
            f.set(std::string("ex20-tf-") + tag, plain(tf));
            const Harmonics h = harmonics(respond(ModelDefaults, grating(GratingMotion::Drift, tf), 1200, 1).trace);
            EXPECT_NEAR(h.F1, fieldF1(*m, tf), 1e-9 * h.F1) << tf << " Hz";
            f.set(std::string("ex20-f1-") + tag, fixed(h.F1, 1));
        }
        f.set("ex20-cutoff", plain(std::round(cutOff(*m, 64, 128))));
        double shortest = INFINITY, longest = 0;
        for (double d : m->DelayMap)
            if (d > 0) {
                shortest = std::min(shortest, d);
                longest = std::max(longest, d);
            }
        f.set("ex20-delay-min", fixed(shortest, 1));
        f.set("ex20-delay-max", fixed(longest, 1));

        ModelParameters fast = ModelDefaults;
        fast.Speed = 22;
        fast.Period = 6.5;
        f.set("ex20-speed", plain(fast.Speed));
        f.set("ex20-period", plain(fast.Period));
        EXPECT_EQ(fast.Speed * fast.Period, ModelDefaults.Speed * ModelDefaults.Period);
        EXPECT_EQ(fast.Speed * fast.Period, 143);
        auto quick = newModel();
        quick->P = fast;
        NeuronChain(*quick).field();
        EXPECT_EQ(quick->ResponseMap, m->ResponseMap) << "the same field";
        const double f1 = harmonics(respond(fast, grating(GratingMotion::Drift, 128), 1200, 1).trace).F1;
        EXPECT_NEAR(f1, fieldF1(*m, 64), 1e-9 * f1) << "twice as fast: 128 Hz answers as 64 Hz did";
        f.set("ex20-f1-fast", fixed(f1, 1));
        f.set("ex20-cutoff-fast", plain(std::round(cutOff(*quick, 128, 256))));
    }
    {
        const std::pair<const char*, double> phases[] = {{"a", 0}, {"b", 45}, {"c", 90}};
        double atZero = 0;
        for (const auto& [tag, phase] : phases) {
            f.set(std::string("ex21-phase-") + tag, plain(phase));
            const Harmonics h =
                harmonics(respond(ModelDefaults, grating(GratingMotion::Counterphase, 4, phase), 1200, 1).trace);
            if (phase == 0)
                atZero = h.F1;
            EXPECT_LT(h.F2, 1e-9 * atZero) << "a linear cell has no F2 at " << phase;
            if (phase == 90) {
                EXPECT_LT(h.F1, 1e-9 * atZero) << "the null position";
            } else {
                f.set(std::string("ex21-f1-") + tag, fixed(h.F1, 1));
            }
            if (phase == 45) {
                EXPECT_NEAR(h.F1, atZero * std::cos(Pi / 4), 1e-9 * atZero);
            }
        }
    }
}

TEST(GuideExercises, EveryMarkedValueIsWhatTheModelComputes)
{
    const std::string guide = readGuide();
    ASSERT_FALSE(guide.empty()) << "cannot read " << MIRELTO_GUIDE_FILE;
    const std::string note = readTeachersNote();
    ASSERT_FALSE(note.empty()) << "cannot read the teachers' note";
    auto stated = guideFacts(guide);
    stated.merge(guideFacts(note));

    Facts computed;
    experimentExercises(computed);
    fieldExercises(computed);
    psthExercises(computed);
    recordingExercises(computed);
    mysteryExercises(computed, stated);
    tuningExercises(computed);
    timeExercises(computed);

    for (const auto& [name, text] : stated) {
        const auto it = computed.all().find(name);
        if (it == computed.all().end()) {
            ADD_FAILURE() << "the guide states " << name << " = " << text << " but nothing checks it";
            continue;
        }
        EXPECT_EQ(text, it->second) << "the guide's " << name << " is not what the model computes";
    }
    for (const auto& [name, value] : computed.all())
        EXPECT_TRUE(stated.count(name)) << "the guide no longer states " << name << " (" << value << ")";
}

// Students open the guide with F1: the mystery exercises' answers and the cells' passwords
// stand only in the teachers' note.
TEST(GuideExercises, TheGuideGivesNoMysteryAnswerAway)
{
    const std::string guide = readGuide();
    const auto noteFacts = guideFacts(readTeachersNote());
    for (const char* secret : {"password-a", "password-b", "mystery-a-centre", "mystery-b-optimal"})
        EXPECT_TRUE(noteFacts.count(secret)) << "the teachers' note does not state " << secret;
    for (const auto& [name, text] : guideFacts(guide))
        EXPECT_TRUE(name.rfind("mystery-", 0) != 0 && name.rfind("password-", 0) != 0) << "the guide states " << name;
    for (const auto& [name, text] : noteFacts)
        if (name.rfind("password-", 0) == 0)
            EXPECT_EQ(guide.find(text), std::string::npos) << "the guide prints the password " << text;
    EXPECT_EQ(guide.find("teachers-note.html"), guide.rfind("teachers-note.html")) << "named once, for teachers";
}

// Every mark must be one the comparison above reads: a mark whose value holds markup, or
// one written slightly differently, would slip past it.
TEST(GuideExercises, MarksAreWellFormed)
{
    for (const std::string& text : {readGuide(), readTeachersNote()}) {
        std::size_t marks = 0;
        for (std::size_t at = text.find("class=\"fact"); at != std::string::npos; at = text.find("class=\"fact", at + 1))
            ++marks;
        EXPECT_EQ(marks, guideFacts(text).size());
        EXPECT_GT(marks, 0u);
    }
}

} // namespace
