#pragma once
// One neuron for the browser's page: the parameters by their settings-file names, the
// chain run as the batch runner runs it, the pictures as the desktop draws their pixels,
// and the results as text in the forms the desktop's files take. Plain C++ over the core,
// so that the same class is tested natively and compiled to WebAssembly.
#include "core/chain/neuron_model.h"
#include "core/experiment/experiment_engine.h"
#include "parameter_file.h"
#include "web_lab.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirelto {
struct TuningRun;
}

namespace mirelto::web {

// The first lines of every results file: the program, `stamp`, the parameters p shows.
std::string resultsHeader(const std::string& stamp, const ModelParameters& p);

class WebNeuron {
public:
    WebNeuron();

    // "RadiusOfReceptiveField,DistanceToSoma,...": every key set() takes, in the settings
    // file's order (the averaging window's two last).
    static std::string keys();
    // Empty when the value was taken; otherwise why not (unknown key, not a finite number,
    // outside its range, not a whole number), and nothing changed.
    std::string set(const std::string& key, double value);
    // NaN for an unknown key. A hidden field's keys read as NaN too.
    double get(const std::string& key) const;

    // Field, stimulus and PSTH from the parameters as they stand, each run as a fresh
    // model would run it. Empty on success, else the refusal (nothing of the last good run
    // is lost then).
    std::string run();
    bool covered() const { return covered_; }
    // The model of the last good run.
    const NeuronModel& model() const { return *m_; }
    // Its parameters as computed: what tuning curves and maps start from.
    const ModelParameters& computedParameters() const { return computed_; }
    std::int32_t pointCount() const { return m_->Timing.ComputedPointCount; }
    std::int32_t turnOffPoint() const { return m_->P.TurnOffSignalPSTHResponse; }
    // NaN while the field is hidden.
    double fieldRadius() const;
    const std::vector<double>& psth() const { return m_->PSTHSeries; }
    // 500 x 500 x 4 bytes (red, green, blue, 255), top row first: a canvas's image data.
    // A hidden field is plain gray, the stimulus lit on that gray, as the desktop draws them.
    const std::vector<unsigned char>& fieldPicture() const { return fieldRGBA_; }
    const std::vector<unsigned char>& stimulusPicture() const { return stimulusRGBA_; }

    // A parameter file or mystery cell from its bytes, numbers with `separator`; the
    // neuron is then computed. Empty, or the refusal, and nothing changed.
    std::string open(const std::string& bytes, const std::string& name, char separator);
    bool hidden() const { return params_.FieldHidden; }
    // The open mystery cell's hint (UTF-8 as the file holds it), its password's salt in
    // hex and PBKDF2 iterations: what the page needs to derive the hash it hands back.
    std::string mysteryHint() const;
    std::string passwordSaltHex() const;
    int passwordIterations() const;
    // Reveals the cell when `derivedHex` is its password's hash (compared in constant
    // time), and computes the teacher's neuron; false and nothing changed otherwise.
    bool reveal(const std::string& derivedHex);

    // The variable-radius experiment on the last run's neuron; empty or the refusal.
    std::string experiment();
    const ExperimentResult& experimentResult() const { return experiment_; }

    // A tuning curve of the last run's neuron: kind by its batch name, `points` values from
    // `from` to `to`, measured as `lab` asks. `progress` hears of each point as it is
    // measured; its false stops the run there, which keeps the points so far.
    std::string tuning(const std::string& kind, double from, double to, int points, bool logarithmic,
                       double pixelsPerDegree, double positionAngle, const LabRequest& lab = {},
                       const TuningProgress& progress = {});
    const std::vector<double>& tuningX() const { return tuningX_; }
    const std::vector<double>& tuningY() const { return tuningY_; }
    // With spikes, each point's standard error (NaN where it has none); empty otherwise.
    const std::vector<double>& tuningErrors() const { return tuningErrors_; }
    // The desktop's summary of the last curve, one line each; empty before the first.
    std::string tuningSummary(char separator) const;
    // "size|radius|Radius (pixels)|Stimulus size|from|to|ppd|angle;..." for the page's list.
    std::string tuningKinds() const;

    // Texts as the desktop writes them; `stamp` is the second header line's time.
    std::string psthCsv(const std::string& stamp) const; // mirelto-batch --psth
    std::string experimentCsv(const std::string& stamp) const;
    std::string tuningCsvText(const std::string& stamp) const;
    // File > "Save PSTH data": "i, value" a line, values in the program's number form with
    // the given decimal separator (the user's, as the desktop takes its locale's).
    std::string psthDataText(char separator) const;

private:
    std::unique_ptr<NeuronModel> m_;
    ModelParameters params_;
    ModelParameters computed_; // of the last run
    bool covered_ = false;
    std::vector<unsigned char> colourN_, fieldBGR_, fieldRGBA_, stimulusRGBA_;
    ExperimentResult experiment_;
    std::vector<double> tuningX_, tuningY_, tuningErrors_;
    std::shared_ptr<const TuningRun> tuning_;
    std::optional<MysteryCellData> mystery_;
};

} // namespace mirelto::web
