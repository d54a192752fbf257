/*
 * Prepares the parameters of a run and computes it. A name is looked up and its value checked, a
 * parameter file supplies the base, and runInput lays the settings over that base; the compute
 * functions then copy the outcome into the model and start the calculation. Input that is refused
 * leaves by an exception. The ends of the averaging window are checked in two stages, because
 * their upper limit is read from the model only after the response has been computed.
 */
#include "io/run/run_input.h"

#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/params/model_error.h"
#include "core/params/parameter_ranges.h"
#include "io/mystery_file.h"
#include "io/results_csv.h"
#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "io/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace mirelto {

namespace {

// The context the translation tools file this file's texts under.
class Text {
    Q_DECLARE_TR_FUNCTIONS(RunInput)
};

} // namespace

// A cut text is again 60 long: 57 characters and three dots. One of exactly 60 stays whole.
QString shownArgument(const QString& text) { return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text; }

namespace {

QString shown(const QString& text) { return shownArgument(text); }

// "option: message", or the message alone for a caller that has no option.
[[noreturn]] void refuse(const QString& option, const QString& message)
{
    // Callers count on this not returning: settableKey uses the key right after refusing a null
    // one.
    throw ParameterInputError((option.isEmpty() ? message : option + QStringLiteral(": ") + message).toStdString());
}

// Tells the window's ends by the member the key points to, not by its name.
bool isAveragingWindow(const ParameterKey* key) { return key->integer == &ModelParameters::PSTHBegin || key->integer == &ModelParameters::PSTHEnd; }

// Both limits are allowed: with top 400, 0 and 400 pass while -1 and 401 throw.
void checkWindowEnd(const char* name, std::int32_t value, std::int32_t top)
{
    if (value < 0 || value > top)
        throw ModelError(ErrorCode::ParameterOutsidePsth, {std::string(name), std::int64_t{value}, std::int64_t{top}});
}

} // namespace

QString keyList()
{
    // RadiusOfReceptiveField is left out because settableKey refuses it.
    QStringList names;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            if (std::string_view(k.name) != "RadiusOfReceptiveField")
                names << QLatin1String(k.name);
    return names.join(QStringLiteral(", "));
}

const ParameterKey* settableKey(const QString& name, const QString& option)
{
    const ParameterKey* key = findParameterKey(name);
    if (!key)
        refuse(option, Text::tr("unknown parameter \"%1\"; the parameters are %2").arg(shown(name), keyList()));
    if (std::string_view(key->name) == "RadiusOfReceptiveField")
        refuse(option, Text::tr("RadiusOfReceptiveField is computed from the other receptive field parameters "
                                      "and cannot be set"));
    return key;
}

void checkValue(const ParameterKey* key, double value, const QString& option)
{
    const QString name = QLatin1String(key->name);
    const ParameterRange* range = parameterRange(name);
    // The limits are stored multiplied by the scale: a min of 5 with scale 100 is shown as 0.05.
    // Call it only where range is not null.
    const auto bound = [&](int b) { return shortestReal(b / double(range->scale)); };
    // Comes first because NaN differs from its own floor and would otherwise be reported as not a
    // whole number, while an infinity would pass that test.
    if (!std::isfinite(value)) {
        const QString text = std::isnan(value) ? QStringLiteral("nan") : value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
        if (isAveragingWindow(key) || !range)
            refuse(option, Text::tr("%1=%2 is not a finite number").arg(name, text));
        refuse(option, Text::tr("%1=%2 is not a finite number; please enter a value from %3 to %4")
                           .arg(name, text, bound(range->min), bound(range->max)));
    }
    if (key->integer && value != std::floor(value))
        refuse(option, Text::tr("%1=%2 is not a whole number").arg(name, shortestReal(value)));
    if (isAveragingWindow(key)) {
        // Only what fits a 32-bit integer is asked for here; computeRun compares a typed end with
        // the real length of the PSTH.
        if (value < 0 || value > 2147483647.0)
            refuse(option, Text::tr("%1=%2 is outside the PSTH").arg(name, shortestReal(value)));
        return;
    }
    if (range && !inRange(*range, value))
        refuse(option, Text::tr("%1=%2 is outside its range; please enter a value from %3 to %4")
                           .arg(name, shortestReal(value), bound(range->min), bound(range->max)));
}

ModelParameters loadParameterFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError(Text::tr("Cannot read \"%1\": no such file").arg(path).toStdString());
    if (info.isDir())
        throw FileError(Text::tr("Cannot read \"%1\": it is a folder").arg(path).toStdString());
    StoredState s;
    QString error;
    bool isMystery = false;
    // Three outcomes: a mystery file that loads gives its parameters, one that fails is reported
    // as such, and anything else is read as a plain parameter file. Testing isMystery keeps a bad
    // mystery file from being tried as a plain one.
    if (const auto cell = loadMysteryFile(path, &isMystery, &error))
        s.params = mysteryParameters(cell->cell, cell->state.params);
    else if (isMystery)
        throw FileError(error.toStdString());
    else if (bool foreign = false; !readParameterFile(path, s, &error, &foreign)) {
        // The exception type lets a caller tell foreign content from other read failures.
        if (foreign)
            throw FileContentError(error.toStdString());
        throw FileError(error.toStdString());
    }
    try {
        // Applies to both kinds of file; whatever it throws is wrapped so that the message carries
        // the path.
        applyLoadRules(s.params);
    } catch (const std::exception& e) {
        throw ModelError(ErrorCode::ParameterFileRefused, {path.toStdString(), errorText(e).toStdString()});
    }
    return s.params;
}

RunInput runInput(const ModelParameters& loaded, const std::vector<Setting>& settings,
                  const std::vector<const ParameterKey*>& variedKeys, const std::vector<double>& variedValues)
{
    RunInput in;
    in.params = loaded;
    const auto set = [&](const ParameterKey* key, double value) {
        if (!setParameterValue(in.params, *key, value))
            throw ModelError(ErrorCode::ParameterNotWhole, {std::string(key->name)});
        // Once set, a flag stays set. It records that the end was given by a setting or a varied
        // value, not taken over from the loaded parameters, which computeRun treats differently.
        in.beginTyped |= key->integer == &ModelParameters::PSTHBegin;
        in.endTyped |= key->integer == &ModelParameters::PSTHEnd;
    };
    for (const Setting& s : settings)
        set(s.key, s.value);
    // Set after the settings, so a varied value wins: a setting of 1 and a varied value of 2 for
    // one key leave 2. Keys and values pair up by position, and the surplus of the longer list is
    // ignored.
    for (std::size_t i = 0; i < variedKeys.size() && i < variedValues.size(); ++i)
        set(variedKeys[i], variedValues[i]);
    return in;
}

bool computeRun(NeuronModel& m, const RunInput& in)
{
    // What a run computes must not depend on the runs a model did before: the held
    // response and the ordering are those of a fresh model.
    m.P = in.params;
    // Changes the model's copy only; in.params keeps its own value.
    m.P.GraphicsEngine = 1;
    m.HeldResponse = 0;
    m.PSTHPrepared = false;
    roundFieldInputsAsShown(m.P);
    const bool covered = NeuronChain(m).response();
    // Read after the response has run, so the window is held against the parameters as the
    // response leaves them.
    const std::int32_t top = m.P.TurnOffSignalPSTHResponse;
    // A typed end outside the PSTH is refused, a loaded one is moved inside: with top 400, a
    // PSTHEnd of 500 throws if typed and becomes 400 if loaded. The inner max keeps the upper
    // limit of clamp from falling below 0, which clamp does not allow.
    if (in.beginTyped)
        checkWindowEnd("PSTHBegin", m.P.PSTHBegin, top);
    else
        m.P.PSTHBegin = std::clamp<std::int32_t>(m.P.PSTHBegin, 0, std::max<std::int32_t>(top, 0));
    if (in.endTyped)
        checkWindowEnd("PSTHEnd", m.P.PSTHEnd, top);
    else
        m.P.PSTHEnd = std::clamp<std::int32_t>(m.P.PSTHEnd, 0, std::max<std::int32_t>(top, 0));
    return covered;
}

// Prepares the parameters as computeRun does, but neither checks nor clamps the averaging window.
ResponseTrace computeRunResponse(NeuronModel& m, const RunInput& in, const TimeStimulus& s, const ResponseSampling& r)
{
    m.P = in.params;
    m.P.GraphicsEngine = 1;
    roundFieldInputsAsShown(m.P);
    return computeResponse(m, s, r);
}

ReverseCorrelation computeRunReverseCorrelation(NeuronModel& m, const RunInput& in, const NoiseStimulus& s,
                                                const ReverseCorrelationSettings& r, const NoiseProgress& progress)
{
    checkReverseCorrelation(s, r); // before the field: a refusal of the values comes first
    // Reached only when the check has passed, so after a refusal the model still holds its earlier
    // parameters.
    m.P = in.params;
    m.P.GraphicsEngine = 1;
    roundFieldInputsAsShown(m.P);
    return reverseCorrelation(m, s, r, progress);
}

} // namespace mirelto
