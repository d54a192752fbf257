/*
 * Keeps one neuron's parameters, runs the model on them and turns the outcome into RGBA pictures
 * and text. Edits go into params_ alone; run() computes a new model from them and, on success,
 * swaps it into m_ and copies its parameters to computed_. The size experiment then works on m_
 * and the tuning curves on computed_, so neither sees an edit until the next run. open() and
 * reveal() replace params_ and run at once, putting the old parameters back when the run is
 * refused. Exceptions from the core become sentences on the way out, where an empty string means
 * success.
 */
#include "web_neuron.h"

#include "web_messages.h"

#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"
#include "core/experiment/size_tuning.h"
#include "core/experiment/tuning_run.h"
#include "core/params/number_form.h"
#include "core/params/parameter_keys.h"
#include "core/params/shortest_real.h"
#include "core/picture/field_pixels.h"
#include "core/picture/hidden_field_pixels.h"
#include "core/time/time_tuning.h"
#include "core/tuning/tuning_registry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

namespace mirelto::web {
namespace {

// Spelled out in the string itself, so the native build and the WebAssembly one give the same line
// ends.
const char* const Eol = "\r\n";
// A number of pixels in spite of the name: the buffers below hold three or four times as many
// bytes.
constexpr std::size_t PixelBytes = std::size_t(NeuronModel::PixelCount);

// Exact, case-sensitive search through both key lists, the run's keys first. The pointer refers
// into those lists, and null means no key has the name.
const ParameterKey* keyNamed(const std::string& name)
{
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            if (name == k.name)
                return &k;
    return nullptr;
}

std::string real(double v) { return shortestRealText(v); }
// A missing value becomes empty text, so its key or column still appears in the file with nothing
// in it.
std::string optionalReal(const std::optional<double>& v) { return v ? real(*v) : std::string(); }

} // namespace

// Keys that keyShown() refuses for p are left out altogether, the same test by which get() answers
// NaN.
std::string resultsHeader(const std::string& stamp, const ModelParameters& p)
{
    std::string out = std::string("# Mirelto ") + MIRELTO_VERSION + Eol + "# " + stamp + Eol;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            if (keyShown(p, k))
                out += std::string("# ") + k.name + "=" + real(parameterValue(p, k)) + Eol;
    return out;
}

namespace {

std::string comment(const std::string& key, const std::string& value) { return "# " + key + "=" + value + Eol; }

// Both buffers must already have their full size, since nothing is resized here. The source holds
// blue first: bytes 0, 1, 2 of a pixel go to places 2, 1, 0, and the fourth byte is full opacity.
void toRGBA(const std::vector<unsigned char>& bgr, std::vector<unsigned char>& rgba)
{
    for (std::size_t i = 0; i < PixelBytes; ++i) {
        rgba[i * 4] = bgr[i * 3 + 2];
        rgba[i * 4 + 1] = bgr[i * 3 + 1];
        rgba[i * 4 + 2] = bgr[i * 3];
        rgba[i * 4 + 3] = 255;
    }
}

// Runs f and turns a std::exception into its sentence, so callers build their result in a local
// inside f and store it only when the text comes back empty.
template <class F>
std::string refusalOf(F&& f)
{
    try {
        f();
        return {};
    } catch (const std::exception& e) {
        const std::string text = errorText(e);
        // An exception without text would otherwise read as success, because the empty string is
        // the sign for that.
        return text.empty() ? "The computation was refused." : text;
    }
}

} // namespace

// A default model stands in m_ from the start, so the accessors never meet a null pointer before
// the first run. The pictures begin white, at the sizes toRGBA() counts on.
WebNeuron::WebNeuron()
    : m_(std::make_unique<NeuronModel>())
    , colourN_(pixels::colourTable())
    , fieldBGR_(PixelBytes * 3, 255)
    , fieldRGBA_(PixelBytes * 4, 255)
    , stimulusRGBA_(PixelBytes * 4, 255)
{
}

std::string WebNeuron::keys()
{
    std::string out;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
        {
            if (!out.empty())
                out += ',';
            out += k.name;
        }
    return out;
}

std::string WebNeuron::set(const std::string& key, double value)
{
    const ParameterKey* k = keyNamed(key);
    if (!k)
        return "There is no parameter named \"" + key + "\".";
    if (!std::isfinite(value))
        return key + " must be a finite number.";
    // The three checks from here on look at the key found, not the text: the radius is recognised
    // by the member it points to, so renaming its key would not open it to edits.
    if (params_.FieldHidden && isFieldKey(*k))
        return key + " belongs to the hidden field and cannot be changed.";
    if (k->real == &ModelParameters::RadiusOfReceptiveField)
        return key + " is computed from the field's other parameters.";
    // The value is tried on a copy, so a refused one cannot leave params_ half changed.
    ModelParameters p = params_;
    if (!setParameterValue(p, *k, value))
        return key + " must be a whole number.";
    params_ = p;
    return {};
}

double WebNeuron::get(const std::string& key) const
{
    const ParameterKey* k = keyNamed(key);
    if (!k || !keyShown(params_, *k))
        return std::numeric_limits<double>::quiet_NaN();
    // The computed radius is the last run's; every other value is the one set.
    if (k->real == &ModelParameters::RadiusOfReceptiveField)
        return m_->P.RadiusOfReceptiveField;
    return parameterValue(params_, *k);
}

std::string WebNeuron::run()
{
    // Computed aside from m_: an exception at any step drops this model, and the last good run,
    // its pictures and params_ stay as they were.
    auto fresh = std::make_unique<NeuronModel>();
    bool covered = false;
    const std::string refusal = refusalOf([&] {
        // As the batch runner computes a run: from a fresh model, the field's inputs as the
        // text boxes show them, the averaging window moved into the PSTH as the bars move it.
        NeuronModel& m = *fresh;
        m.P = params_;
        m.P.GraphicsEngine = 1;
        roundFieldInputsAsShown(m.P);
        covered = NeuronChain(m).response();
        // std::clamp needs its low bound not above its high one, hence the floor at 0. With a
        // turn-off point of 200, a begin of 250 becomes 200 and one of -5 becomes 0; with a
        // turn-off point of -3 both ends become 0.
        const std::int32_t top = std::max<std::int32_t>(m.P.TurnOffSignalPSTHResponse, 0);
        m.P.PSTHBegin = std::clamp<std::int32_t>(m.P.PSTHBegin, 0, top);
        m.P.PSTHEnd = std::clamp<std::int32_t>(m.P.PSTHEnd, 0, top);
    });
    if (!refusal.empty())
        return refusal;
    m_ = std::move(fresh);
    covered_ = covered;
    // Only the moved window and the turn-off point go back to the user's parameters, so get()
    // shows what the run used. The rounding of the field's inputs stays in the model and in
    // computed_.
    params_.PSTHBegin = m_->P.PSTHBegin;
    params_.PSTHEnd = m_->P.PSTHEnd;
    params_.TurnOffSignalPSTHResponse = m_->P.TurnOffSignalPSTHResponse;
    computed_ = m_->P;

    std::vector<unsigned char> lit;
    if (params_.FieldHidden) {
        // Neither the field's colours nor its edge may be read off a picture: its question
        // mark, and the stimulus lit on the plain gray, as the desktop draws them.
        pixels::drawHiddenField(fieldBGR_.data(), pixels::RowBytes);
        // The stimulus starts from gray rather than from fieldBGR_, which now has the question
        // mark on it. One value fills all three channels, so the byte order does not matter.
        lit.assign(fieldBGR_.size(), static_cast<unsigned char>(pixels::HiddenFieldGray));
    } else {
        const FieldByDistance f = fieldByDistance(*m_);
        pixels::fieldColours(f, colourN_);
        pixels::drawField(colourN_, pixels::fieldLimit(f), fieldBGR_.data(), pixels::RowBytes);
        lit = fieldBGR_;
    }
    // The field is converted from its own buffer, and the brightening below touches only lit, so
    // the field picture never shows the stimulus.
    toRGBA(fieldBGR_, fieldRGBA_);
    pixels::brightenWhereLit(m_->StimulusMap, lit.data(), pixels::RowBytes);
    toRGBA(lit, stimulusRGBA_);
    return {};
}

double WebNeuron::fieldRadius() const
{
    // Hiddenness is read from the parameters as they stand, the radius from the last run.
    return params_.FieldHidden ? std::numeric_limits<double>::quiet_NaN() : m_->P.RadiusOfReceptiveField;
}

std::string WebNeuron::open(const std::string& bytes, const std::string& name, char separator)
{
    LoadedParameters loaded;
    // Read into a local first, so a file that cannot be read leaves the neuron untouched.
    if (std::string refusal = refusalOf([&] { loaded = readParameterBytes(bytes, name, separator); }); !refusal.empty())
        return refusal;
    ModelParameters before = params_;
    std::optional<MysteryCellData> cellBefore = std::move(mystery_);
    params_ = loaded.params;
    mystery_ = std::move(loaded.mystery);
    // A refused run() changes nothing itself, so the parameters and the mystery cell replaced
    // above are all that has to be put back.
    if (std::string refusal = run(); !refusal.empty()) {
        params_ = before;
        mystery_ = std::move(cellBefore);
        return refusal;
    }
    return {};
}

std::string WebNeuron::mysteryHint() const { return mystery_ ? mystery_->hint : std::string(); }

// Two lower-case digits a byte, high half first: 0x9c gives 9 and 12, written "9c". The cast
// matters where char is signed, since a negative value shifted right would index before the table.
std::string WebNeuron::passwordSaltHex() const
{
    static const char Digits[] = "0123456789abcdef";
    std::string out;
    if (mystery_)
        for (const char c : mystery_->passwordSalt) {
            out += Digits[static_cast<unsigned char>(c) >> 4];
            out += Digits[static_cast<unsigned char>(c) & 15];
        }
    return out;
}

int WebNeuron::passwordIterations() const { return mystery_ ? mystery_->iterations : 0; }

bool WebNeuron::reveal(const std::string& derivedHex)
{
    if (!mystery_ || !params_.FieldHidden)
        return false;
    const std::string& hash = mystery_->passwordHash;
    // Two digits stand for each byte of the hash; this check also keeps the indexing in the loop
    // within derivedHex.
    if (derivedHex.size() != hash.size() * 2)
        return false;
    unsigned diff = 0; // every byte compared, whatever the first difference
    const auto digit = [](char c) -> unsigned {
        // 256 marks a character that is no lower-case hex digit. It sets a bit above the low
        // eight, which the XOR with a hash byte cannot clear, so diff ends nonzero. The valid pair
        // "41" gives 4 * 16 + 1 = 65 and cancels only against a byte of 65.
        return c >= '0' && c <= '9' ? unsigned(c - '0') : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10) : 256u;
    };
    for (std::size_t i = 0; i < hash.size(); ++i)
        diff |= ((digit(derivedHex[2 * i]) << 4) | digit(derivedHex[2 * i + 1])) ^ static_cast<unsigned char>(hash[i]);
    if (diff != 0)
        return false;
    const ModelParameters before = params_;
    params_ = revealedParameters(*mystery_, params_);
    // The right password is not enough: if the revealed parameters cannot be computed, the earlier
    // ones return and the cell stays open for another try.
    if (!run().empty()) {
        params_ = before;
        return false;
    }
    // Dropped only after the run succeeded. From here the hint and salt read as empty, the
    // iterations as 0, and a second reveal() returns false.
    mystery_.reset();
    return true;
}

// Works on the model of the last run, so edits since then do not count. The result is gathered in
// a local, and a refusal keeps the previous experiment.
std::string WebNeuron::experiment()
{
    ExperimentResult r;
    const std::string refusal = refusalOf([&] { r = runExperiment(*m_); });
    if (refusal.empty())
        experiment_ = std::move(r);
    return refusal;
}

std::string WebNeuron::tuning(const std::string& kind, double from, double to, int points, bool logarithmic,
                              double pixelsPerDegree, double positionAngle, const LabRequest& lab,
                              const TuningProgress& progress)
{
    const TuningVariable* v = findTuningVariable(kind);
    if (!v)
        return "There is no tuning kind named \"" + kind + "\".";
    TuningSweep sweep;
    sweep.variable = v;
    sweep.from = from;
    sweep.to = to;
    sweep.points = points;
    sweep.logarithmic = logarithmic;
    TuningSettings settings;
    settings.pixelsPerDegree = pixelsPerDegree;
    settings.positionAngleDegrees = positionAngle;
    // A kind measured on a stimulus in time counts its delays in the recording's time unit.
    settings.timeUnitMs = lab.timeUnitMs;
    std::string labRefusal;
    // An empty choice means the request was turned down, with the reason in labRefusal; nothing
    // has been computed or replaced by then.
    const std::optional<LabChoice> choice = labChoiceOf(lab, &labRefusal);
    if (!choice)
        return labRefusal;
    // The header only declares TuningRun. A shared_ptr member allows that, because its deleter is
    // fixed here, where the type is complete.
    std::shared_ptr<TuningRun> run;
    const std::string refusal = refusalOf([&] {
        // The sweep gets its own model and a copy of the parameters, so m_ and computed_ keep the
        // last run whatever the sweep does to them.
        auto m = std::make_unique<NeuronModel>();
        // The parameters as the last run computed them, as the desktop's curves start.
        ModelParameters p = computed_;
        run = std::make_shared<TuningRun>(runTuning(*m, p, sweep, settings, choice->spikes, progress, choice->measurement));
    });
    if (!refusal.empty())
        return refusal;
    // The old curve is cleared only now that the new one exists, so the three lists and tuning_
    // always change together.
    tuningX_.clear();
    tuningY_.clear();
    tuningErrors_.clear();
    // Counts the points measured rather than those asked for, as progress may have stopped the run
    // early.
    for (std::size_t i = 0; i < run->result.pointCount(); ++i) {
        const ExperimentPoint point = run->result.point(i);
        tuningX_.push_back(point.x);
        tuningY_.push_back(point.value);
        // Without spikes the list stays empty; with them it matches tuningX_ index by index, NaN
        // filling the place of a missing error.
        if (run->spikes)
            tuningErrors_.push_back(point.standardError.value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    tuning_ = std::move(run);
    return {};
}

std::string WebNeuron::tuningSummary(char separator) const
{
    return tuning_ ? tuningSummaryText(*tuning_, separator) : std::string();
}

// Entries are parted by ';' and hold ten fields parted by '|': four names, the default from, to
// and number of points, then 1 or 0 for pixels per degree, position angle and logarithmic spacing.
// A new field belongs at the end, or a reader that goes by position goes astray.
std::string WebNeuron::tuningKinds() const
{
    std::string out;
    for (const TuningVariable* v : tuningVariables()) {
        // The range comes from the parameters as edited, not as last computed, so the defaults
        // offered can change before a run.
        const TuningRange r = v->range(TuningSettings{}, params_);
        const TuningSweep s = v->defaultSweep(r, 150);
        if (!out.empty())
            out += ';';
        out += std::string(v->batchName()) + '|' + v->csvColumn() + '|' + v->axisTitle() + '|' + v->varyLabel() + '|' +
               real(s.from) + '|' + real(s.to) + '|' + std::to_string(s.points) + '|' +
               (v->usesPixelsPerDegree() ? "1" : "0") + '|' + (v->usesPositionAngle() ? "1" : "0") + '|' +
               (s.logarithmic ? "1" : "0");
    }
    return out;
}

std::string WebNeuron::psthCsv(const std::string& stamp) const
{
    std::string out = resultsHeader(stamp, m_->P) + "time,spike_frequency" + Eol;
    // A point's time is its index times the time scale: point 3 at a scale of 0.5 is written as
    // 1.5.
    for (std::size_t j = 0; j < m_->PSTHSeries.size(); ++j)
        out += real(static_cast<double>(j) * m_->P.TimeScale) + ',' + real(m_->PSTHSeries[j]) + Eol;
    return out;
}

std::string WebNeuron::psthDataText(char separator) const
{
    std::string out;
    // A guess at the length of a line that saves reallocations; longer lines still fit, as the
    // string grows.
    out.reserve(m_->PSTHSeries.size() * 24);
    for (std::size_t j = 0; j < m_->PSTHSeries.size(); ++j)
        out += numbers::formatInt(static_cast<std::int64_t>(j)) + ", " + numbers::formatReal(m_->PSTHSeries[j], separator) +
               Eol;
    return out;
}

// The header takes the parameters stored with the experiment, so they match its numbers even after
// later edits or runs.
std::string WebNeuron::experimentCsv(const std::string& stamp) const
{
    const ExperimentResult& r = experiment_;
    std::string out = resultsHeader(stamp, r.params);
    const auto s = summarizeSizeTuning(r.averages, r.firstRadius, r.params.SpontaneousActivity);
    // All six keys are written even when there is no summary, with empty values. The suppression
    // index is optional in its own right and can be missing while the others are there.
    const std::pair<const char*, std::optional<double>> summary[] = {
        {"optimal_radius", s ? std::optional(s->optimalRadius) : std::nullopt},
        {"peak_average_spike_frequency", s ? std::optional(s->peak) : std::nullopt},
        {"final_average_spike_frequency", s ? std::optional(s->final) : std::nullopt},
        {"trough_radius", s ? std::optional(s->troughRadius) : std::nullopt},
        {"trough_average_spike_frequency", s ? std::optional(s->trough) : std::nullopt},
        {"suppression_index", s ? s->suppressionIndex : std::nullopt}};
    for (const auto& [key, value] : summary)
        out += comment(key, optionalReal(value));
    out += std::string("radius,average_spike_frequency") + Eol;
    for (std::size_t i = 0; i < r.averages.size(); ++i)
        out += std::to_string(static_cast<long long>(r.firstRadius) + static_cast<long long>(i)) + ',' +
               real(r.averages[i]) + Eol;
    return out;
}

std::string WebNeuron::tuningCsvText(const std::string& stamp) const
{
    if (!tuning_)
        return {};
    const TuningRun& run = *tuning_;
    const TuningVariable& v = *run.sweep.variable;
    std::string out = resultsHeader(stamp, run.result.params);
    out += comment("kind", v.batchName());
    if (v.usesPixelsPerDegree())
        out += comment("pixels_per_degree", real(run.settings.pixelsPerDegree));
    if (v.usesPositionAngle())
        out += comment("position_angle_deg", real(run.settings.positionAngleDegrees));
    if (run.settings.stimulus) {
        out += comment("stimulus", timeStimulusText(*run.settings.stimulus));
        out += comment("stimulus_time_unit_ms", real(run.settings.timeUnitMs));
    }
    if (run.harmonic)
        out += "# " + harmonicSamplingNote() + Eol;
    // The spikes, the laboratory's window and measure, the centre's sign and the grating's
    // mean light, as the desktop's tuning file writes them.
    out += recordingLines(run.spikes);
    out += windowLines(run.measurement, run.window, run.spikes, run.result.params);
    // A sign of 0 still writes the key, with an empty value.
    out += comment("centre", run.centreSign > 0 ? "ON" : run.centreSign < 0 ? "OFF" : "");
    // A run on a stimulus in time measures no pattern: its contrasts average to the background.
    const bool patternKind = v.measuresPattern() && !run.settings.stimulus;
    if (patternKind)
        out += comment("field_response", optionalReal(run.fieldResponse));
    for (const TuningSummaryField& f : run.summary)
        out += comment(f.key, optionalReal(f.value));
    // Extra columns appear only when there is one entry for each point. The heading and the rows
    // test the same flags in the same order, which keeps them aligned; a new column has to be
    // added to both.
    const bool columns = !v.pointColumns().empty() && run.pointColumns.size() == run.result.pointCount();
    const bool pattern = patternKind && run.patternResponse.size() == run.result.pointCount();
    out += v.csvColumn();
    if (columns)
        for (const char* c : v.pointColumns())
            out += std::string(",") + c;
    // In a harmonic run the point's main value is headed f1, and f0 and f2 follow it.
    out += std::string(run.harmonic ? ",f1,f0,f2" : ",average_spike_frequency") + (run.spikes ? ",standard_error" : "") +
           (pattern ? ",pattern_response" : "") + Eol;
    for (std::size_t i = 0; i < run.result.pointCount(); ++i) {
        const ExperimentPoint p = run.result.point(i);
        out += real(p.x);
        if (columns)
            for (const double c : run.pointColumns[i])
                out += ',' + real(c);
        out += ',' + real(p.value);
        // The commas are written even where f0 or f2 has no value for this point, so later cells
        // stay under their headings.
        if (run.harmonic)
            out += ',' + (i < run.f0.size() ? real(run.f0[i]) : std::string()) + ','
                   + (i < run.f2.size() ? real(run.f2[i]) : std::string());
        if (run.spikes)
            out += ',' + optionalReal(p.standardError);
        // Indexing is in range because pattern required as many responses as points.
        if (pattern)
            out += ',' + real(run.patternResponse[i]);
        out += Eol;
    }
    return out;
}

} // namespace mirelto::web
