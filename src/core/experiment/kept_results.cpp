#include "core/experiment/kept_results.h"

#include "core/params/number_form.h"
#include "core/params/parameter_keys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mirelto {

KeptResult keptFromExperiment(const ExperimentResult& r)
{
    KeptResult k;
    k.params = r.params;
    k.x.reserve(r.averages.size());
    for (std::size_t i = 0; i < r.averages.size(); ++i)
        k.x.push_back(static_cast<double>(r.firstRadius) + static_cast<double>(i));
    k.y = r.averages;
    return k;
}

KeptResult keptFromTuning(const TuningRun& run)
{
    const ExperimentResult& r = run.result;
    KeptResult k;
    k.run = std::make_shared<const TuningRun>(run);
    k.params = r.params;
    for (std::size_t i = 0; i < r.pointCount(); ++i) {
        const ExperimentPoint p = r.point(i);
        k.x.push_back(p.x);
        k.y.push_back(p.value);
    }
    if (r.standardErrors.size() == r.pointCount())
        k.standardErrors = r.standardErrors;
    return k;
}

namespace {

// The tabs that hold tuning curves and the curve each holds.
constexpr std::pair<ResultKind, TuningVariable> TuningKinds[] = {
    {ResultKind::SizeTuning, TuningVariable::Size},
    {ResultKind::SpatialFrequency, TuningVariable::SpatialFrequency},
    {ResultKind::Position, TuningVariable::Position},
    {ResultKind::Orientation, TuningVariable::Orientation},
};

} // namespace

std::optional<TuningVariable> tuningVariableOf(ResultKind kind)
{
    for (const auto& [k, v] : TuningKinds)
        if (k == kind)
            return v;
    return std::nullopt;
}

ResultKind resultKindOf(TuningVariable v)
{
    for (const auto& [k, variable] : TuningKinds)
        if (variable == v)
            return k;
    return ResultKind::SizeTuning;
}

QString resultKindCaption(ResultKind kind)
{
    if (const auto v = tuningVariableOf(kind))
        return tuningCaption(*v);
    return QStringLiteral("PSTH");
}

KeptResult keptFromPsth(const NeuronModel& m)
{
    KeptResult k;
    k.params = m.P;
    k.signalOnDuration = m.Timing.SignalOnDuration;
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(m.Timing.ComputedPointCount, 0)), m.PSTHSeries.size());
    k.x.reserve(n);
    for (std::size_t j = 0; j < n; ++j)
        k.x.push_back(static_cast<double>(j) * m.P.TimeScale);
    k.y.assign(m.PSTHSeries.begin(), m.PSTHSeries.begin() + static_cast<std::ptrdiff_t>(n));
    return k;
}

QString keptResultProblem(const KeptResult& r, ResultKind kind)
{
    if (r.x.empty() || r.x.size() != r.y.size())
        return QStringLiteral("The result has no measured points.");
    const std::size_t limit = kind == ResultKind::SizeTuning ? NeuronModel::ExperimentPointCount
                              : kind == ResultKind::Psth     ? NeuronModel::PSTHPointCount
                                                             : std::size_t(TuningLimits::MaxPoints);
    if (r.x.size() > limit)
        return QStringLiteral("The result has more than %1 points.").arg(limit);
    auto plottable = [](double v) { return std::isfinite(v) && std::fabs(v) <= MaxPlottedMagnitude; };
    for (std::size_t i = 0; i < r.x.size(); ++i) {
        if (!plottable(r.x[i]) || !plottable(r.y[i]))
            return QStringLiteral("The result holds a value that is not a number or too large to plot (beyond %1).")
                .arg(QStringLiteral("1e12"));
        if (i > 0 && !(r.x[i] > r.x[i - 1]))
            return QStringLiteral("The result's points are not in ascending order.");
        if (kind == ResultKind::SizeTuning && r.x[i] != r.x[0] + static_cast<double>(i))
            return QStringLiteral("The result's radii are not consecutive whole numbers.");
    }
    if (kind == ResultKind::SpatialFrequency && !(r.x[0] > 0))
        return QStringLiteral("The result's spatial frequencies are not all above 0.");
    if (!r.standardErrors.empty()) {
        if (r.standardErrors.size() != r.x.size() || kind == ResultKind::Psth)
            return QStringLiteral("The result's standard errors do not match its points.");
        for (double e : r.standardErrors)
            if (!std::isnan(e) && !(e >= 0 && e <= MaxPlottedMagnitude))
                return QStringLiteral("The result holds a standard error that is negative or too large to plot.");
    }
    if (kind == ResultKind::SizeTuning && (r.x[0] != std::floor(r.x[0]) || r.x[0] < 0))
        return QStringLiteral("The result's radii are not consecutive whole numbers.");
    // An experiment measures the radii of its series and no others; an edited file could
    // otherwise name radii no radius counter holds.
    if (kind == ResultKind::SizeTuning &&
        r.x[0] + static_cast<double>(r.x.size()) > static_cast<double>(NeuronModel::ExperimentPointCount))
        return QStringLiteral("The result's radii go beyond %1, the largest radius of an experiment.")
            .arg(NeuronModel::ExperimentPointCount - 1);
    if (!plottable(r.params.SpontaneousActivity) || !plottable(r.signalOnDuration) || r.signalOnDuration < 0)
        return QStringLiteral("The result's spontaneous activity or signal period is not a number or too large to plot.");
    return {};
}

std::optional<SizeTuningSummary> summaryOf(const KeptResult& r)
{
    if (r.x.empty() || r.x.size() != r.y.size() || !(r.x[0] >= 0 && r.x[0] < NeuronModel::ExperimentPointCount))
        return std::nullopt;
    return summarizeSizeTuning(r.y, static_cast<std::int32_t>(r.x[0]), r.params.SpontaneousActivity);
}

namespace {

// What a run of the kind sets at every point, whatever it began with: no difference there
// says anything about the curves.
bool setByTheRun(ResultKind kind, const ParameterKey& k)
{
    using P = ModelParameters;
    const bool offsets = k.real == &P::StimulusXOffset || k.real == &P::StimulusYOffset;
    switch (kind) {
    case ResultKind::SizeTuning:
        return offsets || k.real == &P::RadiusOfStimulus;
    case ResultKind::SpatialFrequency:
        return offsets || k.real == &P::RadiusOfStimulus || k.integer == &P::StimulusType;
    case ResultKind::Position:
        return offsets || k.integer == &P::StimulusType || k.integer == &P::InvertedStimulus ||
               k.real == &P::StimulusRotationAngle;
    case ResultKind::Orientation:
        return offsets || k.real == &P::StimulusRotationAngle || k.integer == &P::StimulusType;
    case ResultKind::Psth:
        break;
    }
    return false;
}

} // namespace

QString parameterDifferences(const ModelParameters& a, const ModelParameters& b, ResultKind kind)
{
    QStringList parts;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list) {
            if (setByTheRun(kind, k))
                continue;
            if (!keyShown(a, k) || !keyShown(b, k))
                continue;
            const double va = parameterValue(a, k), vb = parameterValue(b, k);
            if (va != vb && !(std::isnan(va) && std::isnan(vb)))
                parts << QStringLiteral("%1 %2 \u2192 %3")
                             .arg(QLatin1String(k.name), QString::fromStdString(numbers::shortestReal(va)),
                                  QString::fromStdString(numbers::shortestReal(vb)));
        }
    return parts.join(QStringLiteral(", "));
}

QString cleanLabel(const QString& label)
{
    QString out = label;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    out = out.trimmed();
    if (out.size() > MaxLabelLength) {
        out.truncate(MaxLabelLength);
        // Never leave half of a surrogate pair at the end.
        if (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
        out = out.trimmed();
    }
    return out;
}

bool KeptResults::labelTaken(const QString& label, int except) const
{
    for (std::size_t i = 0; i < results_.size(); ++i)
        if (static_cast<int>(i) != except && results_[i].label == label)
            return true;
    return false;
}

QString KeptResults::uniqueLabel(const QString& wanted) const
{
    if (!labelTaken(wanted))
        return wanted;
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(wanted).arg(n);
        if (!labelTaken(candidate))
            return candidate;
    }
}

QString KeptResults::keep(KeptResult r)
{
    if (size() >= MaxKeptResults)
        return QStringLiteral("At most %1 results are kept for comparison; remove some to keep another.")
            .arg(MaxKeptResults);
    if (QString problem = keptResultProblem(r, kind_); !problem.isEmpty())
        return problem;
    const QString stem = kind_ == ResultKind::Psth ? QStringLiteral("PSTH %1") : QStringLiteral("Run %1");
    while (labelTaken(stem.arg(nextNumber_)))
        ++nextNumber_;
    r.label = stem.arg(nextNumber_++);
    r.visible = true;
    const int index = size();
    emit aboutToAdd(index, index);
    results_.push_back(std::move(r));
    emit added(index, index);
    emit changed();
    return {};
}

QString KeptResults::keepAll(std::vector<KeptResult> rs)
{
    if (results_.size() + rs.size() > static_cast<std::size_t>(MaxKeptResults))
        return QStringLiteral("At most %1 results are kept for comparison: %2 are kept and %3 more would not fit. "
                              "Nothing was added.")
            .arg(MaxKeptResults)
            .arg(results_.size())
            .arg(rs.size());
    for (const KeptResult& r : rs)
        if (QString problem = keptResultProblem(r, kind_); !problem.isEmpty())
            return problem;
    if (rs.empty())
        return {};
    const int first = size(), last = first + static_cast<int>(rs.size()) - 1;
    emit aboutToAdd(first, last);
    results_.reserve(results_.size() + rs.size());
    for (KeptResult& r : rs) {
        QString label = cleanLabel(r.label);
        if (label.isEmpty())
            label = QStringLiteral("Result");
        r.label = uniqueLabel(label);
        results_.push_back(std::move(r));
    }
    emit added(first, last);
    emit changed();
    return {};
}

QString KeptResults::rename(int i, const QString& label)
{
    if (i < 0 || i >= size())
        return QStringLiteral("There is no such result.");
    const QString clean = cleanLabel(label);
    if (clean.isEmpty())
        return QStringLiteral("A label cannot be empty.");
    if (labelTaken(clean, i))
        return QStringLiteral("Another result is already labelled \"%1\".").arg(clean);
    KeptResult& r = results_[static_cast<std::size_t>(i)];
    if (r.label == clean)
        return {};
    r.label = clean;
    emit renamed(i);
    emit changed();
    return {};
}

void KeptResults::setVisible(int i, bool visible)
{
    if (i < 0 || i >= size() || results_[static_cast<std::size_t>(i)].visible == visible)
        return;
    results_[static_cast<std::size_t>(i)].visible = visible;
    emit visibilityChanged(i);
    emit changed();
}

void KeptResults::remove(std::vector<int> indices)
{
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    bool any = false;
    // From the last, so that the indices still to go keep their meaning.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it >= 0 && *it < size()) {
            emit aboutToRemove(*it);
            results_.erase(results_.begin() + *it);
            emit removed(*it);
            any = true;
        }
    if (any)
        emit changed();
}

void KeptResults::clear()
{
    if (results_.empty())
        return;
    emit aboutToClear();
    results_.clear();
    emit cleared();
    emit changed();
}

} // namespace mirelto
