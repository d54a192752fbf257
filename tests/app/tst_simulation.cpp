// The chain without a window computes what the window computes, bit for bit.
#include "app_fixture.h"
#include "parameter_sets.h"

#include "model/model_test_support.h"
#include "core/chain/neuron_chain.h"
#include "core/chain/simulation.h"

using namespace mirelto;
using namespace mirelto::testing;

// Takes the same parameters through two routes, the window's controls and handlers on one side and
// NeuronChain, the chart functions and runExperiment on a bare NeuronModel on the other, then
// compares series, pictures and final parameters with no tolerance. The steps follow one order on
// both sides: response, PSTH chart, experiment, experiment chart. A second test stops an
// experiment from its callback and checks what is left in the model.
class SimulationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { config_ = std::make_unique<IsolatedConfig>(); }
    void cleanup() { config_.reset(); }

    void windowAndModelAgree_data() { addNeuronRows(); }

    void windowAndModelAgree()
    {
        QFETCH(ModelParameters, params);
        const SeparatorOverride separator(QChar(','));
        Window w = makeWindow();
        w.m().P = params;
        w->ApplyParametersToControls();
        QVERIFY(w.log->errors.isEmpty());

        auto model = std::make_unique<NeuronModel>();
        model->P = params;
        // The window's parameters have been through its controls, so the bare model's inputs are
        // rounded to match before the chain runs. A difference in the last digit would already
        // fail sameBits.
        roundFieldInputsAsShown(model->P);
        Pictures pictures;
        NeuronChain(*model).response();
        drawPSTHChart(*model, model->Timing, QChar(','), pictures);
        QVERIFY(sameBits(model->PSTHSeries, w.m().PSTHSeries));
        QVERIFY(sameBytes(pictures.PSTHImage, w.pics().PSTHImage));

        w->CircularStimulusOfVariableRadiusExperimentButtonClick();
        QVERIFY(w.log->errors.isEmpty());
        const ExperimentResult result = runExperiment(*model);
        drawExperimentChart(*model, QChar(','), pictures);
        QVERIFY(w->lastExperiment().has_value());
        const ExperimentResult& shown = *w->lastExperiment();
        QVERIFY(result.completed && shown.completed);
        QCOMPARE(result.firstRadius, shown.firstRadius);
        // One average for each radius from firstRadius up to, but not including, fieldRadius: 0
        // and 106 would give 106.
        QCOMPARE(result.averages.size(), std::size_t(result.fieldRadius) - std::size_t(result.firstRadius));
        QVERIFY(sameBits(result.averages, shown.averages));
        QVERIFY(sameBits(model->ExperimentSeries, w.m().ExperimentSeries));
        QVERIFY(sameBytes(pictures.ExperimentImage, w.pics().ExperimentImage));
        QCOMPARE(model->P.RadiusOfStimulus, w.m().P.RadiusOfStimulus);
        QCOMPARE(result.params.PSTHBegin, shown.params.PSTHBegin);
        QCOMPARE(result.params.PSTHEnd, shown.params.PSTHEnd);
    }

    void stoppedRunKeepsWhatItMeasured()
    {
        auto model = std::make_unique<NeuronModel>();
        NeuronChain(*model).response();
        // The callback is asked after a radius is measured: 0 to 3 answer true, 4 answers false,
        // and the average of 4 is still kept.
        const ExperimentResult r = runExperiment(*model, [](std::int32_t radius) { return radius < 4; });
        QVERIFY(!r.completed);
        QCOMPARE(r.averages.size(), std::size_t(5)); // radii 0..4
        QCOMPARE(model->P.RadiusOfStimulus, 5.0);     // advanced once more, as the track bar is
        QCOMPARE(model->ExperimentSeries[5], 0.0);
    }

private:
    std::unique_ptr<IsolatedConfig> config_;
};

QTEST_MAIN(SimulationTest)
#include "tst_simulation.moc"
