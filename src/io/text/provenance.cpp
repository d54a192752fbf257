#include "io/text/provenance.h"

#include "core/params/parameters.h"
#include "core/time/time_stimulus.h"
#include "io/text/number_form.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace mirelto {

namespace nf = numberform;

namespace {

class Text {
    Q_DECLARE_TR_FUNCTIONS(Provenance)
};

} // namespace

QString windowDescription(const ResolvedWindow& w, bool fieldHidden)
{
    QString name;
    switch (w.choice) {
    case WindowChoice::Steady: name = Text::tr("steady response"); break;
    case WindowChoice::SignalOn: name = Text::tr("whole signal-ON period"); break;
    case WindowChoice::Psth: name = Text::tr("the PSTH page's window"); break;
    case WindowChoice::Custom: name = Text::tr("custom"); break;
    }
    const bool revealing = w.choice == WindowChoice::Steady || w.choice == WindowChoice::SignalOn;
    if (fieldHidden && revealing)
        return name;
    const QChar sep = nf::decimalSeparator();
    return Text::tr("%1, %2 to %3 ms").arg(name, nf::formatReal(w.fromMs, sep, 4), nf::formatReal(w.toMs, sep, 4));
}

QString sourceDescription(const KeptResult& r, ResultKind kind)
{
    // Sources are kept and saved in English: "File <name>" for a loaded file, the
    // recording's own name, or a text from elsewhere; the first two are said here in the
    // user's language, any other is shown as it was kept.
    if (!r.source.empty()) {
        const QString source = QString::fromStdString(r.source);
        const QLatin1String file("File ");
        if (source.startsWith(file) && source.size() > file.size())
            return Text::tr("File %1").arg(source.mid(file.size()));
        if (r.source == RecordingSource)
            return Text::tr("Recording window");
        return source;
    }
    if (r.run)
        return Text::tr("Tuning curves window");
    if (kind.isResponse())
        return Text::tr("Stimuli in time window");
    return kind.isPsth() ? Text::tr("PSTH page") : Text::tr("Experiment page");
}

std::string spikePsthMeasure(int trials, std::uint64_t seed)
{
    return "spike PSTH: " + std::to_string(trials) + " trials, seed " + std::to_string(seed);
}

QString measureDescription(const KeptResult& r, ResultKind kind)
{
    if (!r.measure.empty()) {
        // The recording's words, kept in English (spikePsthMeasure), are said in the
        // user's language; any other kept text is shown as it was saved.
        static const QRegularExpression spikes(QStringLiteral("^spike PSTH: (\\d+) trials, seed (\\d+)$"));
        const QString measure = QString::fromStdString(r.measure);
        if (const QRegularExpressionMatch m = spikes.match(measure); m.hasMatch())
            return Text::tr("spike PSTH: %1 trials, seed %2").arg(m.captured(1), m.captured(2));
        return measure;
    }
    if (r.run) {
        // The window and the centre's sign belong to what the figures mean; a curve on a
        // stimulus in time names it, and F1 where that is what it shows (over whole cycles,
        // not the window).
        const QString window = windowDescription(r.run->window, r.run->result.params.FieldHidden);
        const int sign = r.run->centreSign;
        const QString centre = sign > 0 ? Text::tr("; centre ON") : sign < 0 ? Text::tr("; centre OFF") : QString();
        QString text;
        if (const auto& spikes = r.run->spikes)
            text = Text::tr("spikes: %1 trials, seed %2").arg(QString::number(spikes->trials), QString::number(spikes->seed));
        else
            text = r.run->measurement.measure == RateMeasure::FiringRate && !r.run->harmonic ? Text::tr("firing rate")
                                                                                             : Text::tr("rate");
        if (r.run->harmonic)
            text = Text::tr("%1, measured by F1").arg(text);
        if (r.run->settings.stimulus)
            text = Text::tr("%1; stimulus %2").arg(text, QString::fromStdString(timeStimulusText(*r.run->settings.stimulus)));
        if (r.run->harmonic)
            return text + centre;
        return Text::tr("%1; window: %2%3").arg(text, window, centre);
    }
    if (kind.isPsth())
        return Text::tr("rate");
    if (kind.isResponse())
        return Text::tr("response to the stimulus in time %1").arg(QString::fromStdString(r.stimulus));
    return Text::tr("rate; window: the PSTH page's window, points %1 to %2").arg(r.params.PSTHBegin).arg(r.params.PSTHEnd);
}

QString stimulusDescription(const ModelParameters& p)
{
    const QChar sep = nf::decimalSeparator();
    auto n = [sep](double v) { return nf::formatReal(v, sep, 4); };
    const QString x = n(p.StimulusXOffset), y = n(p.StimulusYOffset);
    QString s = p.StimulusType == stimulus_type::Grating
                    ? Text::tr("grating of bar width %1 px, rotation %2°, at offsets %3, %4 px")
                          .arg(n(p.RadiusOfStimulus), n(p.StimulusRotationAngle), x, y)
                    : Text::tr("spot of radius %1 px at offsets %2, %3 px").arg(n(p.RadiusOfStimulus), x, y);
    if (p.InvertedStimulus != 0)
        s += Text::tr(", inverted");
    return s;
}

QString provenanceDifferences(const KeptResult& first, const KeptResult& r, ResultKind kind)
{
    QStringList parts;
    const QString measureA = measureDescription(first, kind), measureB = measureDescription(r, kind);
    if (measureA != measureB)
        parts << Text::tr("measured: %1 → %2").arg(measureA, measureB);
    const QString sourceA = sourceDescription(first, kind), sourceB = sourceDescription(r, kind);
    if (sourceA != sourceB)
        parts << Text::tr("source: %1 → %2").arg(sourceA, sourceB);
    return parts.join(QStringLiteral("; "));
}

} // namespace mirelto
