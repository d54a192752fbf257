// Parameters into the controls: corrections, track bar clamping and the reset buttons.
#include "app_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace mirelto;
using namespace mirelto::testing;

// Checks how model parameters and the window's controls keep each other in step. Tests write
// straight into the window's parameters and call ApplyParametersToControls(), or work the track
// bars, edits and buttons and read the parameters back. Data flows both ways: applying moves a
// track bar, and a bar that moves writes its own whole position back into the parameter. Much of
// what is expected here follows from that, including when a fraction is lost and when it is kept.
class ParametersTest : public QObject {
    Q_OBJECT
private slots:
    void init() { config_ = std::make_unique<IsolatedConfig>(); }
    void cleanup() { config_.reset(); }

    // One row per correction. The control column is the stem to which "Edit" and "TrackBar" are
    // added, and position is in the bar's own units: thousandths for TimeScale and
    // ExponentialDecay, so 0.3 stands at 300.
    void applyCorrectsAndClamps_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("TimeScale -0.5 becomes 1") << "TimeScale" << -0.5 << 1.0 << "TimeScale" << "1" << 1000;
        QTest::newRow("SpontaneousActivity 0 stays") << "SpontaneousActivity" << 0.0 << 0.0 << "SpontaneousActivity" << "0" << 0;
        QTest::newRow("SpontaneousActivity -5 becomes 0") << "SpontaneousActivity" << -5.0 << 0.0 << "SpontaneousActivity" << "0" << 0;
        QTest::newRow("RadiusOfStimulus -10 becomes 0") << "RadiusOfStimulus" << -10.0 << 0.0 << "RadiusOfStimulus" << "0" << 0;
        // The bar is moved away beforehand, so applying 11.5 moves it to 11 and the bar's whole
        // number replaces the fraction. untouchedTrackBarKeepsExactValue() shows the opposite
        // case.
        QTest::newRow("Speed 11.5 takes the track bar's 11") << "Speed" << 11.5 << 11.0 << "Speed" << "11" << 11;
        QTest::newRow("Speed -3 becomes 1") << "Speed" << -3.0 << 1.0 << "Speed" << "1" << 1;
        QTest::newRow("ExponentialDecay 0.05 sets 50") << "ExponentialDecay" << 0.05 << 0.05 << "ExponentialDecay" << "0.05" << 50;
        QTest::newRow("TimeScale 0.3 sets 300") << "TimeScale" << 0.3 << 0.3 << "TimeScale" << "0.3" << 300;
        QTest::newRow("X offset beyond the range is clamped") << "StimulusXOffset" << 400.0 << 250.0 << "StimulusXOffset" << "250" << 250;
    }
    void applyCorrectsAndClamps()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(double, expected);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, position);
        Window w = makeWindow();
        ModelParameters& p = w.m().P;
        // Any name not listed falls through to StimulusXOffset, so a row for another field needs
        // its own branch here.
        double* target = field == "TimeScale" ? &p.TimeScale
                         : field == "SpontaneousActivity" ? &p.SpontaneousActivity
                         : field == "RadiusOfStimulus" ? &p.RadiusOfStimulus
                         : field == "Speed" ? &p.Speed
                         : field == "ExponentialDecay" ? &p.ExponentialDecay
                                                       : &p.StimulusXOffset;
        // Move the track bar away first so that applying moves it (as at start-up).
        w.track(qPrintable(control + "TrackBar"))->setValue(w.track(qPrintable(control + "TrackBar"))->minimum() + 1);
        *target = value;
        // The value was written after the bar was moved, because a moving bar overwrites its
        // parameter. Since target points into the window's own parameters, the correction can be
        // read back through it.
        w->ApplyParametersToControls();
        QCOMPARE(*target, expected);
        QCOMPARE(w.edit(qPrintable(control + "Edit"))->text(), text);
        QCOMPARE(w.track(qPrintable(control + "TrackBar"))->value(), position);
    }

    void stimulusTypeOutsideRangeSelectsCircular()
    {
        Window w = makeWindow();
        // The valid types are 1 and 2, so 0 and 3 lie just outside on either side. Each round
        // first selects the grating, so that falling back to circular is a visible change.
        for (int type : {0, 3}) {
            w.m().P.StimulusType = 2;
            w->ApplyParametersToControls();
            QVERIFY(w.child<QRadioButton>("GratingStimulusRadioButton")->isChecked());
            QVERIFY(!w.child<QLabel>("RotationOfStimulusEdit_Label")->isHidden());
            w.m().P.StimulusType = type;
            w->ApplyParametersToControls();
            QCOMPARE(w.m().P.StimulusType, 1);
            QVERIFY(w.child<QRadioButton>("CircularStimulusRadioButton")->isChecked());
            QVERIFY(w.child<QLabel>("RotationOfStimulusEdit_Label")->isHidden());
            QVERIFY(w.edit("RotationOfStimulusEdit")->isHidden());
        }
    }

    void untouchedTrackBarKeepsExactValue()
    {
        Window w = makeWindow();
        // The Speed track bar already stands at 11: 11.5 does not move it and stays exact.
        w.m().P.Speed = 11.5;
        w->ApplyParametersToControls();
        QCOMPARE(w.m().P.Speed, 11.5);
        QCOMPARE(w.edit("SpeedEdit")->text(), QStringLiteral("11.5"));
    }

    void resetButtons()
    {
        Window w = makeWindow();
        ModelParameters& p = w.m().P;
        // Receptive field
        w.track("SpeedTrackBar")->setValue(20);
        w.track("ExponentialDecayTrackBar")->setValue(80);
        w.track("SpeedTrackBar")->setValue(20);
        QTest::mouseClick(w.child<QPushButton>("ResetNeuronButton"), Qt::LeftButton);
        QCOMPARE(p.Speed, 11.0);
        QCOMPARE(p.ExponentialDecay, 0.05);
        QCOMPARE(w.track("ExponentialDecayTrackBar")->value(), 50);
        QCOMPARE(w.edit("SpeedEdit")->text(), QStringLiteral("11"));
        QCOMPARE(p.RadiusOfReceptiveField, 106.0);
        // Resetting the neuron also brings the PSTH up to date, unlike the experiment's reset at
        // the end of this test.
        QVERIFY(!w.s().PSTHOutdated);
        // Stimulus: the grating's rotation controls hide, the angle is 0.
        w.child<QRadioButton>("GratingStimulusRadioButton")->setChecked(true);
        w.track("RotationOfStimulusTrackBar")->setValue(90);
        w.child<QCheckBox>("InvertedStimulusCheckBox")->setChecked(true);
        QTest::mouseClick(w.child<QPushButton>("ResetStimulusButton"), Qt::LeftButton);
        QCOMPARE(p.StimulusType, 1);
        QCOMPARE(p.InvertedStimulus, 0);
        QCOMPARE(p.StimulusRotationAngle, 0.0);
        QVERIFY(w.child<QLabel>("RotationOfStimulusEdit_Label")->isHidden());
        QVERIFY(!w.child<QCheckBox>("InvertedStimulusCheckBox")->isChecked());
        // PSTH
        w.track("TimeScaleTrackBar")->setValue(700);
        QTest::mouseClick(w.child<QPushButton>("ResetPSTHButton"), Qt::LeftButton);
        QCOMPARE(p.TimeScale, 0.3);
        QCOMPARE(p.TurnOffSignalPSTHResponse, 195);
        // Experiment: clamped by a small TurnOff, nothing recomputed.
        w.edit("TimeScaleEdit")->setText(QStringLiteral("1"));
        // setText() alone does not commit an edit; the Return key does. TimeScale 1 then brings
        // TurnOffSignalPSTHResponse down from 195 to 58.
        QTest::keyClick(w.edit("TimeScaleEdit"), Qt::Key_Return);
        QCOMPARE(p.TurnOffSignalPSTHResponse, 58);
        // Set by hand so that the check below can tell whether the reset recomputed: a new PSTH
        // would have cleared the flag.
        w.s().PSTHOutdated = true;
        QTest::mouseClick(w.child<QPushButton>("ResetCircularExperimentButton"), Qt::LeftButton);
        QCOMPARE(p.PSTHBegin, 0);
        QCOMPARE(p.PSTHEnd, 30);
        // The range ends at TurnOffSignalPSTHResponse, now 58, so the default end of 30 still
        // fits.
        QCOMPARE(w.track("PSTHendTrackBar")->maximum(), 58);
        QCOMPARE(w.track("PSTHendTrackBar")->value(), 30);
        QCOMPARE(w.edit("PSTHendLabeledEdit")->text(), QStringLiteral("30"));
        QVERIFY(w.s().PSTHOutdated);
        QVERIFY(w.log->errors.isEmpty());
    }

    // Lowering a track bar's maximum makes Qt pull its position down as well, here from 150 to 58.
    // That move is not the user's, so PSTHEnd must stay at 150.
    void pulledDownRangeTrackBarsKeepTheirValues()
    {
        Window w = makeWindow();
        w.track("PSTHendTrackBar")->setValue(150);
        QCOMPARE(w.m().P.PSTHEnd, 150);
        w.edit("TimeScaleEdit")->setText(QStringLiteral("1"));
        QTest::keyClick(w.edit("TimeScaleEdit"), Qt::Key_Return);
        QCOMPARE(w.track("PSTHendTrackBar")->maximum(), 58);
        QCOMPARE(w.track("PSTHendTrackBar")->value(), 58);
        QCOMPARE(w.m().P.PSTHEnd, 150);
    }

    void stimulusMissingTheFieldIsReportedOncePerRun()
    {
        Window w = makeWindow();
        // Both offsets at 250 with a radius of 10 put a small spot far from the centre, clear of
        // the receptive field.
        w.track("StimulusXOffsetTrackBar")->setValue(250);
        w.track("StimulusYOffsetTrackBar")->setValue(250);
        w.track("RadiusOfStimulusTrackBar")->setValue(10);
        w->CalculatePeriStimulusTimeHistogramButtonClick();
        // Comparing the whole list also proves that the message came once, not once for each step
        // of the series.
        QCOMPARE(w.log->messages,
                 QStringList{"Error: stimulus does not cover the receptive field of neuron.\r\n"
                             "Please create new stimulus which covers the receptive field of neuron."});
        // The run went on: a flat series at the spontaneous activity, drawn and listed.
        for (double v : w.m().PSTHSeries)
            QCOMPARE(v, 30.0);
        QCOMPARE(w.child<StringGrid>("PSTHStringGrid")->cell(1, 100), QStringLiteral("30"));
        QVERIFY(!w.s().PSTHOutdated);
        QVERIFY(w.log->errors.isEmpty());
    }

private:
    std::unique_ptr<IsolatedConfig> config_;
};

QTEST_MAIN(ParametersTest)
#include "tst_parameters.moc"
