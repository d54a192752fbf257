// The page's typed interface to the neuron (mirelto.d.ts declares it): arrays leave as
// copies, so that a later run cannot change what the page holds.
#include "web_neuron.h"
#include "web_map.h"
#include "web_recording.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <limits>

using mirelto::web::WebNeuron;
using mirelto::web::WebMap;
using mirelto::web::WebRecording;
using emscripten::val;

namespace {

// Only double maps to a Float64Array; any other element type becomes a Uint8Array. A wider integer
// type would compile but keep just the low eight bits of each element, which is why the 16-bit
// samples below build their own array.
template <class T>
val copyOf(const std::vector<T>& v)
{
    // typed_memory_view is a window onto the module's own memory, good only while v lives and that
    // memory does not grow. The array's constructor copies the elements at once, so the view never
    // leaves this expression.
    return val::global(std::is_same_v<T, double> ? "Float64Array" : "Uint8Array")
        .new_(emscripten::typed_memory_view(v.size(), v.data()))
        ;
}

val psth(const WebNeuron& n) { return copyOf(n.psth()); }
val fieldPicture(const WebNeuron& n) { return copyOf(n.fieldPicture()); }
val stimulusPicture(const WebNeuron& n) { return copyOf(n.stimulusPicture()); }
val experimentSeries(const WebNeuron& n) { return copyOf(n.experimentResult().averages); }
int experimentFirstRadius(const WebNeuron& n) { return n.experimentResult().firstRadius; }
val tuningX(const WebNeuron& n) { return copyOf(n.tuningX()); }
val tuningY(const WebNeuron& n) { return copyOf(n.tuningY()); }
val tuningErrors(const WebNeuron& n) { return copyOf(n.tuningErrors()); }
// embind hands text over as UTF-8 and size() counts bytes: "," gives a comma, while an empty text,
// a longer one or a single character beyond ASCII gives the full stop.
char separatorOf(const std::string& separator) { return separator.size() == 1 ? separator[0] : '.'; }
std::string tuningSummary(const WebNeuron& n, const std::string& separator) { return n.tuningSummary(separatorOf(separator)); }
// The file's bytes arrive as a Uint8Array, so that none is changed on the way in.
std::string openFile(WebNeuron& n, const val& bytes, const std::string& name, const std::string& separator)
{
    // embind would encode a JavaScript string as UTF-8 and turn a byte such as 0xE9 into two. The
    // vector carries the numbers over unchanged, and building the string from both its ends keeps
    // zero bytes too.
    const auto data = emscripten::convertJSArrayToNumberVector<unsigned char>(val::global("Uint8Array").new_(bytes));
    return n.open(std::string(data.begin(), data.end()), name, separator.size() == 1 ? separator[0] : '.');
}
// The hint leaves as bytes because embind decodes a returned std::string as UTF-8, which would
// alter a hint that is not valid UTF-8.
val mysteryHint(const WebNeuron& n)
{
    const std::string hint = n.mysteryHint();
    return copyOf(std::vector<unsigned char>(hint.begin(), hint.end()));
}
// The separator arrives as the page's one-character text; anything else writes a full stop.
std::string psthData(const WebNeuron& n, const std::string& separator)
{
    return n.psthDataText(separator.size() == 1 ? separator[0] : '.');
}

val trial(const WebRecording& r, int k) { return copyOf(r.trial(k)); }
val histogramStarts(const WebRecording& r) { return copyOf(r.lastHistogram().binStartMs); }
val histogramEnds(const WebRecording& r) { return copyOf(r.lastHistogram().binEndMs); }
val histogramRates(const WebRecording& r) { return copyOf(r.lastHistogram().rate); }
// The sound as { samples: Int16Array, refusal: string }.
val clicks(const WebRecording& r, double slowDown, double volume)
{
    // Both fields are set on a refusal as on success, so the page can read either without first
    // testing that it exists.
    std::string refusal;
    const std::vector<std::int16_t> samples = r.clicks(slowDown, volume, &refusal);
    val out = val::object();
    out.set("samples", val::global("Int16Array").new_(emscripten::typed_memory_view(samples.size(), samples.data())));
    out.set("refusal", refusal);
    return out;
}
// The trial comes as a double because a JavaScript number is one; a 64-bit integer parameter would
// ask the page for a BigInt.
val listenClicks(const WebRecording& r, double trial, double slowDown)
{
    std::string refusal;
    // The range is tested before the cast, since converting a double outside the target's range is
    // undefined; NaN fails both comparisons. 9e15 lies just under 2^53 (9007199254740992), up to
    // which a double holds whole numbers exactly. A fraction is cut off, so 2.7 asks for trial 2.
    // Outside the range the samples and the refusal are both empty.
    const std::vector<std::int16_t> samples =
        trial >= 1 && trial <= 9e15 ? r.listenClicks(static_cast<std::uint64_t>(trial), slowDown, &refusal)
                                   : std::vector<std::int16_t>{};
    val out = val::object();
    out.set("samples", val::global("Int16Array").new_(emscripten::typed_memory_view(samples.size(), samples.data())));
    out.set("refusal", refusal);
    return out;
}
val wav(const WebRecording& r, double slowDown, double volume)
{
    std::string refusal;
    const std::vector<unsigned char> bytes = r.wav(slowDown, volume, &refusal);
    val out = val::object();
    out.set("bytes", copyOf(bytes));
    out.set("refusal", refusal);
    return out;
}

// A run that reports each point to `onPoint(step, x, value, standardError, percentDone)`,
// undefined for none; the callback's false stops the run after that point. The page's
// worker streams the points out this way, and stops a run at a given point.
std::string tuningWatched(WebNeuron& n, const std::string& kind, double from, double to, int points, bool logarithmic,
                          double pixelsPerDegree, double positionAngle, const mirelto::web::LabRequest& lab,
                          const val& onPoint)
{
    // Stays empty when the page gives no callback. The lambda holds onPoint by reference, so
    // progress must not be called after this function has returned.
    mirelto::TuningProgress progress;
    if (!onPoint.isUndefined() && !onPoint.isNull())
        progress = [&onPoint](std::int32_t step, const mirelto::ExperimentPoint& point, int percent) {
            // A point without a standard error sends NaN, so the callback gets a number in either
            // case and can test it with Number.isNaN.
            const double error = point.standardError.value_or(std::numeric_limits<double>::quiet_NaN());
            // as<bool> follows JavaScript truthiness, so a callback that returns nothing counts as
            // false; to carry on it must return something truthy.
            return onPoint(step, point.x, point.value, error, percent).as<bool>();
        };
    return n.tuning(kind, from, to, points, logarithmic, pixelsPerDegree, positionAngle, lab, progress);
}
std::string mapWatched(WebMap& m, const WebNeuron& n, double spotRadius, int spacing, const mirelto::web::LabRequest& lab,
                       const val& onPoint)
{
    mirelto::MapProgress progress;
    if (!onPoint.isUndefined() && !onPoint.isNull())
        progress = [&onPoint](std::size_t index, double response, int percent) {
            return onPoint(static_cast<double>(index), response, percent).as<bool>();
        };
    return m.measure(n, spotRadius, spacing, lab, progress);
}

val mapResponses(const WebMap& m) { return copyOf(m.responses()); }
val mapPicture(const WebMap& m) { return copyOf(m.picture()); } // the standard colours
val mapErrors(const WebMap& m) { return copyOf(m.standardErrors()); }
std::string mapSummary(const WebMap& m, const std::string& separator) { return m.summary(separatorOf(separator)); }
std::string mapCorrelationText(const WebMap& m, const std::string& separator)
{
    return m.correlationText(separatorOf(separator));
}

} // namespace

// This block runs while the module starts and registers the names the page calls. A free function
// whose first parameter is the class becomes a method of it. The quoted names are the page's
// interface and need not match the C++ ones: seed calls seedText.
EMSCRIPTEN_BINDINGS(mirelto)
{
    // A LabRequest crosses by value as a plain object. embind throws a TypeError when a field
    // listed here is absent from it, so the page must supply any field added here.
    emscripten::value_object<mirelto::web::LabRequest>("LabRequest")
        .field("window", &mirelto::web::LabRequest::window)
        .field("fromMs", &mirelto::web::LabRequest::fromMs)
        .field("toMs", &mirelto::web::LabRequest::toMs)
        .field("measure", &mirelto::web::LabRequest::measure)
        .field("withSpikes", &mirelto::web::LabRequest::withSpikes)
        .field("trials", &mirelto::web::LabRequest::trials)
        .field("seed", &mirelto::web::LabRequest::seed)
        .field("timeUnitMs", &mirelto::web::LabRequest::timeUnitMs)
        .field("refractoryMs", &mirelto::web::LabRequest::refractoryMs);
    // class_function makes keys a static method, called on Neuron itself. The objects live in the
    // module's memory, so the page frees one with delete(). tuning takes nine arguments, with
    // undefined as the last when no reports are wanted.
    emscripten::class_<WebNeuron>("Neuron")
        .constructor<>()
        .class_function("keys", &WebNeuron::keys)
        .function("set", &WebNeuron::set)
        .function("get", &WebNeuron::get)
        .function("run", &WebNeuron::run)
        .function("covered", &WebNeuron::covered)
        .function("pointCount", &WebNeuron::pointCount)
        .function("turnOffPoint", &WebNeuron::turnOffPoint)
        .function("fieldRadius", &WebNeuron::fieldRadius)
        .function("psth", &psth)
        .function("fieldPicture", &fieldPicture)
        .function("stimulusPicture", &stimulusPicture)
        .function("open", &openFile)
        .function("hidden", &WebNeuron::hidden)
        .function("mysteryHint", &mysteryHint)
        .function("passwordSalt", &WebNeuron::passwordSaltHex)
        .function("passwordIterations", &WebNeuron::passwordIterations)
        .function("reveal", &WebNeuron::reveal)
        .function("experiment", &WebNeuron::experiment)
        .function("experimentSeries", &experimentSeries)
        .function("experimentFirstRadius", &experimentFirstRadius)
        .function("tuning", &tuningWatched)
        .function("tuningX", &tuningX)
        .function("tuningY", &tuningY)
        .function("tuningErrors", &tuningErrors)
        .function("tuningSummary", &tuningSummary)
        .function("tuningKinds", &WebNeuron::tuningKinds)
        .function("psthCsv", &WebNeuron::psthCsv)
        .function("psthData", &psthData)
        .function("experimentCsv", &WebNeuron::experimentCsv)
        .function("tuningCsv", &WebNeuron::tuningCsvText);
    emscripten::class_<WebRecording>("Recording")
        .constructor<>()
        .function("record", &WebRecording::record)
        .function("trialCount", &WebRecording::trialCount)
        .function("trial", &trial)
        .function("trialMs", &WebRecording::trialMs)
        .function("signalOnMs", &WebRecording::signalOnMs)
        .function("seed", &WebRecording::seedText)
        .function("histogram", &WebRecording::histogram)
        .function("histogramStarts", &histogramStarts)
        .function("histogramEnds", &histogramEnds)
        .function("histogramRates", &histogramRates)
        .function("clicks", &clicks)
        .function("listenClicks", &listenClicks)
        .function("wav", &wav)
        .function("spikesCsv", &WebRecording::spikesCsv);
    // measure takes a Neuron object as its first argument, which embind passes by reference, so it
    // must not have been deleted.
    emscripten::class_<WebMap>("FieldMap")
        .constructor<>()
        .function("measure", &mapWatched)
        .function("columns", &WebMap::columns)
        .function("responses", &mapResponses)
        .function("standardErrors", &mapErrors)
        .function("summary", &mapSummary)
        .function("correlation", &WebMap::correlation)
        .function("correlationText", &mapCorrelationText)
        .function("cell", &WebMap::cell)
        .function("picture", &mapPicture)
        .function("csv", &WebMap::csv);
}
