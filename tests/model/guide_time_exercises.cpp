/*
 * Runs the model on spots, an annulus and gratings in time and hands the results, as text, to the
 * caller's set function. Each exercise is a block with its own models; small builders make the
 * stimulus, respond() runs it and reduces the trace to a few numbers, and harmonics() takes F1 and
 * F2 from the grating traces. Many results are also checked against linearity or against
 * fieldF1(), which works from weights and delays without any time course. NeuronChain::field() has
 * to run on a model before its maps are read.
 */
#include "guide_time_exercises.h"

#include "model_test_support.h"

#include "core/chain/neuron_chain.h"
#include "core/params/parameters.h"
#include "core/spikes/spike_train.h"
#include "core/time/response_trace.h"
#include "io/run/run_input.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

namespace mirelto::testing {

namespace {

// As the guide writes a result (a fixed number of decimals) and an input (the shortest form).
std::string fixed(double v, int decimals) { return QString::number(v, 'f', decimals).toStdString(); }
// Fifteen significant digits hide the binary tail of a decimal such as 0.1, and 'g' drops trailing
// zeros, so 40.0 reads "40".
std::string plain(double v) { return QString::number(v, 'g', 15).toStdString(); }

// The peak and the lowest rate are taken over the whole trace, before and after the stimulus too;
// meanOn covers only the samples from the onset up to, but not including, the stimulus end.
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

// The spatial frequency must stay 1, since fieldF1() assumes a cycle of 100 pixels. The temporal
// frequencies used below are whole numbers, so 1000 ms hold whole cycles.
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
            // The maps are stored column by column, so the integer division gives the column and
            // the row drops out. The centre, 250 * PictureHeight + 250, gets u = 0; a pixel 25
            // columns away is a quarter cycle off.
            const double u = 250.0 - p / NeuronModel::PictureHeight;
            z += std::polar(m.ResponseMap[p], 2 * Pi * u / 100 + 2 * Pi * tf * m.DelayMap[p] / 1000);
        }
    return std::abs(z);
}

// The frequency above `from` where fieldF1 first falls to half its value at 2 Hz.
double cutOff(const NeuronModel& m, double from, double to)
{
    // The reference is taken at 2 Hz for a fast model as well, so doubling the speed need not
    // exactly double the cut-off.
    const double half = fieldF1(m, 2) / 2;
    EXPECT_GT(fieldF1(m, from), half);
    EXPECT_LT(fieldF1(m, to), half);
    // Bisection: `from` stays above half and `to` at or below it. Sixty halvings shrink a width of
    // 64 to less than the spacing of doubles at these frequencies, so more rounds would change
    // nothing.
    for (int i = 0; i < 60; ++i) {
        const double mid = (from + to) / 2;
        (fieldF1(m, mid) > half ? from : to) = mid;
    }
    return from;
}

} // namespace

void timeExercises(const std::function<void(const std::string&, const std::string&)>& set,
                   const std::function<int(const NeuronModel&)>& centreRadius)
{

    const double spontaneous = ModelDefaults.SpontaneousActivity;
    {
        ModelParameters off = ModelDefaults;
        off.DistanceToSoma = 40;
        set("ex18-distance", plain(off.DistanceToSoma));
        auto m = newModel();
        m->P = off;
        NeuronChain(*m).field();
        EXPECT_LT(m->ResponseMap[250 * NeuronModel::PictureHeight + 250], 0) << "an OFF centre";
        set("ex18-radius", plain(36));
        set("ex18-dark", plain(-1));
        const TimeReading bright = respond(off, timeSpot(36, 1)), dark = respond(off, timeSpot(36, -1));
        EXPECT_LT(bright.lowest, spontaneous);
        set("ex18-bright-lowest", fixed(bright.lowest, 1));
        set("ex18-dark-peak", fixed(dark.peak, 1));
        // In a linear cell the dark spot mirrors the bright one about the spontaneous activity:
        // with 30 spontaneous and a lowest rate of 10, the peak must be 50. This holds only while
        // rates are not cut off at 0.
        EXPECT_NEAR(dark.peak, 2 * spontaneous - bright.lowest, 1e-9 * dark.peak);
    }
    {
        auto m = newModel();
        NeuronChain(*m).field();
        const int centre = centreRadius(*m);
        const double field = m->P.RadiusOfReceptiveField;
        set("ex19-inner", plain(centre));
        set("ex19-outer", plain(field));
        TimeStimulus annulus = parseTimeStimulus("annulus");
        annulus.inner = centre;
        annulus.radius = field;
        set("ex19-annulus-lowest", fixed(respond(ModelDefaults, annulus).lowest, 1));
        set("ex19-spot-peak", fixed(respond(ModelDefaults, timeSpot(centre, 1)).peak, 1));
        // Only the contrast changes and the edges are kept, so this has to come after the run with
        // the bright annulus.
        annulus.contrast = -1;
        set("ex19-dark-annulus-peak", fixed(respond(ModelDefaults, annulus).peak, 1));
    }
    {
        const std::pair<const char*, double> contrasts[] = {
            {"1", 1}, {"half", 0.5}, {"0", 0}, {"minus-half", -0.5}, {"minus-1", -1}};
        // Contrast 1 fixes the slope of the line. With 30 spontaneous and a full mean of 90,
        // contrast -0.5 gives 30 - 0.5 * 60 = 0, and ex20-zero solves the same line for its zero:
        // -30 / 60 = -0.5.
        const double full = respond(ModelDefaults, timeSpot(31, 1)).meanOn;
        for (const auto& [tag, c] : contrasts) {
            const TimeReading r = respond(ModelDefaults, timeSpot(31, c));
            // The sum is linear in the contrast: a straight line through the spontaneous activity.
            EXPECT_NEAR(r.meanOn, spontaneous + c * (full - spontaneous), 1e-9 * full);
            set(std::string("ex20-mean-") + tag, fixed(r.meanOn, 1));
            const double spikes = expectedSpikesPerTrial(r.trace.rate, r.trace.stepMs, SpikeSettings{});
            set(std::string("ex20-spikes-") + tag, fixed(spikes, 1));
            if (c < 0) { // no spikes once every signal of the dark spot has arrived, until it goes off
                for (std::size_t j = 0; j < r.trace.rate.size(); ++j)
                    if (r.trace.timeMs[j] >= r.trace.transientEndMs && r.trace.timeMs[j] < r.trace.stimulusEndMs) {
                        EXPECT_LE(r.trace.rate[j], 0) << "t = " << r.trace.timeMs[j];
                    }
            }
        }
        set("ex20-zero", fixed(-spontaneous / (full - spontaneous), 2));
    }
    {
        auto m = newModel();
        NeuronChain(*m).field();
        const std::pair<const char*, double> rows[] = {{"a", 2}, {"b", 32}, {"c", 64}, {"d", 96}, {"e", 128}};
        for (const auto& [tag, tf] : rows) {
            set(std::string("ex21-tf-") + tag, plain(tf));
            // A step of 1 ms still leaves almost 8 samples per cycle at 128 Hz, the fastest row.
            const Harmonics h = harmonics(respond(ModelDefaults, grating(GratingMotion::Drift, tf), 1200, 1).trace);
            EXPECT_NEAR(h.F1, fieldF1(*m, tf), 1e-9 * h.F1) << tf << " Hz";
            set(std::string("ex21-f1-") + tag, fixed(h.F1, 1));
        }
        set("ex21-cutoff", plain(std::round(cutOff(*m, 64, 128))));
        double shortest = INFINITY, longest = 0;
        for (double d : m->DelayMap)
            if (d > 0) {
                shortest = std::min(shortest, d);
                longest = std::max(longest, d);
            }
        set("ex21-delay-min", fixed(shortest, 1));
        set("ex21-delay-max", fixed(longest, 1));

        ModelParameters fast = ModelDefaults;
        fast.Speed = 22;
        fast.Period = 6.5;
        set("ex21-speed", plain(fast.Speed));
        set("ex21-period", plain(fast.Period));
        // Doubling the speed and halving the period keeps their product: 22 * 6.5 = 11 * 13 = 143.
        // These numbers are exact in binary, so plain equality holds, and the weights must come
        // out identical too.
        EXPECT_EQ(fast.Speed * fast.Period, ModelDefaults.Speed * ModelDefaults.Period);
        EXPECT_EQ(fast.Speed * fast.Period, 143);
        auto quick = newModel();
        quick->P = fast;
        NeuronChain(*quick).field();
        EXPECT_EQ(quick->ResponseMap, m->ResponseMap) << "the same field";
        const double f1 = harmonics(respond(fast, grating(GratingMotion::Drift, 128), 1200, 1).trace).F1;
        // The comparison uses the default model `m` on purpose: half the delay at 128 Hz turns the
        // phase as far as the full delay at 64 Hz.
        EXPECT_NEAR(f1, fieldF1(*m, 64), 1e-9 * f1) << "twice as fast: 128 Hz answers as 64 Hz did";
        set("ex21-f1-fast", fixed(f1, 1));
        set("ex21-cutoff-fast", plain(std::round(cutOff(*quick, 128, 256))));
    }
    {
        const std::pair<const char*, double> phases[] = {{"a", 0}, {"b", 45}, {"c", 90}};
        // Filled by the first row, so phase 0 must stay first. It scales the tolerances of the
        // later rows because F1 itself vanishes at 90 degrees.
        double atZero = 0;
        for (const auto& [tag, phase] : phases) {
            set(std::string("ex22-phase-") + tag, plain(phase));
            const Harmonics h =
                harmonics(respond(ModelDefaults, grating(GratingMotion::Counterphase, 4, phase), 1200, 1).trace);
            if (phase == 0)
                atZero = h.F1;
            EXPECT_LT(h.F2, 1e-9 * atZero) << "a linear cell has no F2 at " << phase;
            if (phase == 90) {
                EXPECT_LT(h.F1, 1e-9 * atZero) << "the null position";
            } else {
                set(std::string("ex22-f1-") + tag, fixed(h.F1, 1));
            }
            if (phase == 45) {
                // F1 falls with the cosine of the phase: 100 at phase 0 would give 70.7 at 45
                // degrees.
                EXPECT_NEAR(h.F1, atZero * std::cos(Pi / 4), 1e-9 * atZero);
            }
        }
    }
}

} // namespace mirelto::testing
