/*
 * Runs the receptive-field computation and the variable-radius experiment directly on a
 * NeuronModel, which carries all state between the steps. runExperiment puts the averaging window
 * in order, then repeats computePSTHChain and storeExperimentAverage with a stimulus one pixel
 * larger each time, and finally draws the chart and packs the measured radii into a result. The
 * chain has to run before the average is stored, because the average is taken from the PSTH series
 * it has just filled.
 */
#include "simulation.h"

#include "model_error.h"
#include "number_form.h"
#include "numeric.h"

#include <algorithm>

namespace mirelto {

namespace {

// Formats the value and parses the text again with the same separator, so digits that the text
// drops are lost from the number too.
double asShown(double value)
{
    const QChar sep(u'.');
    const auto back = numberform::parseReal(numberform::formatReal(value, sep), sep);
    if (!back)
        throw ModelError("'" + numberform::formatReal(value, sep).toStdString() + "' is not a valid number");
    return *back;
}

// Raises the stop flag for the life of a run's loop and always lowers it at the end,
// as every finished run leaves it.
struct StopFlagReset {
    bool& flag;
    ~StopFlagReset() { flag = false; }
};

} // namespace

void roundFieldInputsAsShown(ModelParameters& p)
{
    p.RadiusOfReceptiveField = asShown(p.RadiusOfReceptiveField);
    p.DistanceToSoma = asShown(p.DistanceToSoma);
    p.Speed = asShown(p.Speed);
    p.Period = asShown(p.Period);
}

bool computePSTHChain(NeuronModel& m)
{
    computeReceptiveField(m);
    m.StimulusRotationRadians = rotationRadians(m.P.StimulusRotationAngle);
    computeStimulus(m);
    const bool covered = coverageTest(m);
    // preparePSTH sets this flag, so the ordered arrays are reused for as long as it stays set.
    if (!m.PSTHPrepared)
        preparePSTH(m);
    computePSTHSeries(m, psthTiming(m));
    return covered;
}

std::int32_t experimentFirstRadius(const ModelParameters& p) { return p.StimulusType == 2 ? 1 : 0; }

bool experimentStepRuns(const NeuronModel& m, std::int32_t radius)
{
    // The comparison is strict: a field radius of 5 ends the run after radius 4, one of 5.5 after
    // radius 5.
    return radius < m.P.RadiusOfReceptiveField && !m.ExperimentStopRequested && m.ExperimentIndex >= 0 &&
           m.ExperimentIndex < NeuronModel::ExperimentPointCount;
}

void storeExperimentAverage(NeuronModel& m)
{
    const double average = psthWindowAverage(m);
    if (m.ExperimentIndex >= 0 && m.ExperimentIndex < NeuronModel::ExperimentPointCount)
        m.ExperimentSeries[static_cast<std::size_t>(m.ExperimentIndex)] = average;
}

void orderAveragingWindow(ModelParameters& p)
{
    // The clamped copies decide whether to swap. With top 50, begin 80 and end 30 become 50 and
    // 30, and are stored as 30 to 50; a window already in order keeps its values.
    const std::int32_t top = std::max<std::int32_t>(0, p.TurnOffSignalPSTHResponse);
    const std::int32_t begin = std::clamp<std::int32_t>(p.PSTHBegin, 0, top);
    const std::int32_t end = std::clamp<std::int32_t>(p.PSTHEnd, 0, top);
    if (end < begin) {
        p.PSTHBegin = end;
        p.PSTHEnd = begin;
    }
    checkAveragingWindow(p.PSTHBegin, p.PSTHEnd);
}

ExperimentResult experimentResult(const NeuronModel& m, const ModelParameters& atStart, std::int32_t firstRadius,
                                  std::int32_t lastRadius, bool completed)
{
    ExperimentResult r;
    r.params = atStart;
    r.firstRadius = firstRadius;
    r.fieldRadius = m.P.RadiusOfReceptiveField;
    r.completed = completed;
    const std::int32_t first = std::max<std::int32_t>(firstRadius, 0);
    const std::int32_t last = std::min<std::int32_t>(lastRadius, NeuronModel::ExperimentPointCount - 1);
    r.firstRadius = first;
    // A run without a step passes lastRadius = firstRadius - 1, which leaves averages empty.
    if (last >= first)
        r.averages.assign(m.ExperimentSeries.begin() + first, m.ExperimentSeries.begin() + last + 1);
    return r;
}

ExperimentResult runExperiment(NeuronModel& m, QChar decimalSeparator,
                               const std::function<bool(std::int32_t radius)>& afterStep,
                               const std::function<void(std::int32_t radius)>& onUncovered)
{
    orderAveragingWindow(m.P);
    // Copied after the window is ordered but before the offsets and radius are overwritten, so the
    // result keeps the caller's stimulus settings.
    const ModelParameters atStart = m.P;

    m.PSTHDisplayEnabled = false;
    m.ExperimentIndex = 0;
    m.P.StimulusXOffset = 0;
    m.P.StimulusYOffset = 0;
    std::fill(m.ExperimentSeries.begin(), m.ExperimentSeries.end(), 0.0);
    const std::int32_t first = experimentFirstRadius(m.P);
    std::int32_t radius = first;
    m.P.RadiusOfStimulus = radius;
    m.ExperimentIndex = radius;

    std::int32_t last = first - 1;
    bool stopped = false;
    {
        const StopFlagReset reset{m.ExperimentStopRequested};
        try {
            while (experimentStepRuns(m, radius)) {
                if (!computePSTHChain(m) && onUncovered)
                    onUncovered(radius);
                storeExperimentAverage(m);
                last = radius;
                // The flag ends the loop through experimentStepRuns, after this step's average has
                // been stored.
                if (afterStep && !afterStep(radius))
                    m.ExperimentStopRequested = true;
                if (radius == StimulusRadiusTrackMaximum)
                    break;
                ++radius;
                m.P.RadiusOfStimulus = radius;
                ++m.ExperimentIndex;
            }
        } catch (...) {
            m.PSTHDisplayEnabled = true;
            throw;
        }
        // Must be read inside the block, since reset lowers the flag on leaving it.
        stopped = m.ExperimentStopRequested;
    }
    drawExperimentChart(m, decimalSeparator);
    m.PSTHDisplayEnabled = true;
    return experimentResult(m, atStart, first, last, !stopped);
}

} // namespace mirelto
