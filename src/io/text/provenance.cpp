#include "io/text/provenance.h"

#include "core/params/parameters.h"
#include "core/time/time_stimulus.h"
#include "io/text/number_form.h"

#include <QStringList>

namespace mirelto {

namespace nf = numberform;

QString windowDescription(const ResolvedWindow& w, bool fieldHidden)
{
    QString name;
    switch (w.choice) {
    case WindowChoice::Steady: name = QStringLiteral("steady response"); break;
    case WindowChoice::SignalOn: name = QStringLiteral("whole signal-ON period"); break;
    case WindowChoice::Psth: name = QStringLiteral("the PSTH page's window"); break;
    case WindowChoice::Custom: name = QStringLiteral("custom"); break;
    }
    const bool revealing = w.choice == WindowChoice::Steady || w.choice == WindowChoice::SignalOn;
    if (fieldHidden && revealing)
        return name;
    const QChar sep = nf::decimalSeparator();
    return QStringLiteral("%1, %2 to %3 ms").arg(name, nf::formatReal(w.fromMs, sep, 4), nf::formatReal(w.toMs, sep, 4));
}

QString sourceDescription(const KeptResult& r, ResultKind kind)
{
    if (!r.source.empty())
        return QString::fromStdString(r.source);
    if (r.run)
        return QStringLiteral("Tuning curves window");
    if (kind.isResponse())
        return QStringLiteral("Stimuli in time window");
    return kind.isPsth() ? QStringLiteral("PSTH page") : QStringLiteral("Experiment page");
}

QString measureDescription(const KeptResult& r, ResultKind kind)
{
    if (!r.measure.empty())
        return QString::fromStdString(r.measure);
    if (r.run) {
        // The window and the centre's sign belong to what the figures mean; a curve on a
        // stimulus in time names it, and F1 where that is what it shows (over whole cycles,
        // not the window).
        const QString window = windowDescription(r.run->window, r.run->result.params.FieldHidden);
        const int sign = r.run->centreSign;
        const QString centre = sign > 0 ? QStringLiteral("; centre ON") : sign < 0 ? QStringLiteral("; centre OFF") : QString();
        QString text;
        if (const auto& spikes = r.run->spikes)
            text = QStringLiteral("spikes: %1 trials, seed %2").arg(spikes->trials).arg(spikes->seed);
        else
            text = r.run->measurement.measure == RateMeasure::FiringRate && !r.run->harmonic ? QStringLiteral("firing rate")
                                                                                             : QStringLiteral("rate");
        if (r.run->harmonic)
            text += QStringLiteral(", measured by F1");
        if (r.run->settings.stimulus)
            text += QStringLiteral("; stimulus %1").arg(QString::fromStdString(timeStimulusText(*r.run->settings.stimulus)));
        if (r.run->harmonic)
            return text + centre;
        return QStringLiteral("%1; window: %2%3").arg(text, window, centre);
    }
    if (kind.isPsth())
        return QStringLiteral("rate");
    if (kind.isResponse())
        return QStringLiteral("response to the stimulus in time %1").arg(QString::fromStdString(r.stimulus));
    return QStringLiteral("rate; window: the PSTH page's window, points %1 to %2").arg(r.params.PSTHBegin).arg(r.params.PSTHEnd);
}

QString stimulusDescription(const ModelParameters& p)
{
    const QChar sep = nf::decimalSeparator();
    auto n = [sep](double v) { return nf::formatReal(v, sep, 4); };
    const QString at = QStringLiteral("at offsets %1, %2 px").arg(n(p.StimulusXOffset), n(p.StimulusYOffset));
    QString s = p.StimulusType == stimulus_type::Grating
                    ? QStringLiteral("grating of bar width %1 px, rotation %2°, %3")
                          .arg(n(p.RadiusOfStimulus), n(p.StimulusRotationAngle), at)
                    : QStringLiteral("spot of radius %1 px %2").arg(n(p.RadiusOfStimulus), at);
    if (p.InvertedStimulus != 0)
        s += QStringLiteral(", inverted");
    return s;
}

QString provenanceDifferences(const KeptResult& first, const KeptResult& r, ResultKind kind)
{
    QStringList parts;
    const QString measureA = measureDescription(first, kind), measureB = measureDescription(r, kind);
    if (measureA != measureB)
        parts << QStringLiteral("measured: %1 → %2").arg(measureA, measureB);
    const QString sourceA = sourceDescription(first, kind), sourceB = sourceDescription(r, kind);
    if (sourceA != sourceB)
        parts << QStringLiteral("source: %1 → %2").arg(sourceA, sourceB);
    return parts.join(QStringLiteral("; "));
}

} // namespace mirelto
