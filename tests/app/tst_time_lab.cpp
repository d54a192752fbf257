// The window of stimuli in time as a student uses it: the boxes make the stimulus the
// batch runner's text names, Run computes what the model computes, a bad value is refused
// with its range and changes nothing shown, the picture plays the contrast the response
// sums, the response is kept for comparison and the recording's spikes follow it (F1 is
// the guide's test's, with every window's).
#include "app_fixture.h"
#include "io/text/provenance.h"

#include "app/compare/comparison_feature.h"
#include "app/compare/comparison_window.h"
#include "app/compare/lab_report.h"
#include "app/lab/lab_run_controls.h"
#include "app/lab/recording_window.h"
#include "app/time_lab/time_response_chart.h"
#include "app/time_lab/time_stimulus_form.h"
#include "app/time_lab/time_stimulus_window.h"
#include "core/chain/neuron_chain.h"
#include "core/spikes/recording.h"
#include "io/run/run_input.h"
#include "io/text/messages.h"
#include "render/time_stimulus_picture.h"
#include "ui/scaled_picture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

TimeStimulusWindow* openTime(const Window& w)
{
    w.child<QAction>("MenuGratingsAndFlicker")->trigger();
    auto* t = w->findChild<TimeStimulusWindow*>();
    if (!t || !t->isVisible())
        qFatal("the window of stimuli in time did not open");
    return t;
}

template <class T> T* in(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control named %s", name);
    return c;
}

void choose(QWidget* window, const char* combo, const QString& text)
{
    auto* c = in<QComboBox>(window, combo);
    const int i = c->findText(text);
    if (i < 0)
        qFatal("%s has no item %s", combo, qPrintable(text));
    c->setCurrentIndex(i);
}

bool runToEnd(TimeStimulusWindow* t)
{
    in<QPushButton>(t, "RunButton")->click();
    return QTest::qWaitFor([&] { return !t->running(); }, 60000);
}

// The boxes a row types, as "Name=text;Name=text".
void type(QWidget* window, const QString& boxes)
{
    for (const QString& part : boxes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList kv = part.split(QLatin1Char('='));
        in<QLineEdit>(window, kv[0].toLatin1().constData())->setText(kv.value(1));
    }
}

} // namespace

class TestTimeLab : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    // Each form's boxes, run, against the model given the batch runner's text for the same
    // stimulus: the same samples bit for bit, and the harmonics shown as computed.
    void runComputesWhatTheModelComputes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("wave");
        QTest::addColumn<QString>("motion");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("step");
        QTest::newRow("drifting grating") << "Grating" << "Sine" << "Drifting" << ""
                                          << "grating:sf=1:tf=4:motion=drift:duration_ms=1000" << "1200" << "1";
        QTest::newRow("counter-phase, turned, in an aperture")
            << "Grating" << "Square" << "Counter-phase" << "PhaseEdit=90;OrientationEdit=30;ApertureEdit=80;TemporalFrequencyEdit=8"
            << "grating:sf=1:tf=8:phase=90:orientation=30:aperture=80:wave=square:motion=counterphase:duration_ms=1000"
            << "1100" << "0.5";
        QTest::newRow("dark spot flickering") << "Spot" << "Square" << "Static"
                                              << "ContrastEdit=-1;RadiusEdit=20;FlickerEdit=10;DurationEdit=300"
                                              << "spot:radius=20:contrast=-1:flicker_hz=10:duration_ms=300" << "400" << "";
        QTest::newRow("annulus flashed") << "Annulus" << "Square" << "Static"
                                         << "InnerRadiusEdit=40;OuterRadiusEdit=106;DurationEdit="
                                         << "annulus:inner=40:outer=106" << "" << "";
        QTest::newRow("moving bar") << "Bar" << "Square" << "Static" << "SpeedEdit=30;WidthEdit=12;DurationEdit="
                                    << "bar:width=12:speed=30" << "" << "0.5";
    }
    void runComputesWhatTheModelComputes()
    {
        QFETCH(QString, form);
        QFETCH(QString, wave);
        QFETCH(QString, motion);
        QFETCH(QString, boxes);
        QFETCH(QString, text);
        QFETCH(QString, duration);
        QFETCH(QString, step);
        Window w = makeWindow();
        TimeStimulusWindow* t = openTime(w);
        QCOMPARE(t->windowTitle(), QStringLiteral("Stimuli in time - Mirelto"));
        choose(t, "FormCombo", form);
        choose(t, "WaveCombo", wave);
        choose(t, "MotionCombo", motion);
        type(t, boxes);
        t->form()->setSampling(duration, step);
        QVERIFY(runToEnd(t));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        QVERIFY(t->result());

        const TimeStimulus s = parseTimeStimulus(text.toStdString());
        ResponseSampling r;
        r.durationMs = duration.isEmpty() ? TimeStimulus::Unset : duration.toDouble();
        r.stepMs = step.isEmpty() ? TimeStimulus::Unset : step.toDouble();
        NeuronModel m;
        const ResponseTrace expected = computeRunResponse(m, RunInput{w.m().P}, s, r);
        QCOMPARE(timeStimulusText(t->result()->stimulus), timeStimulusText(s));
        QVERIFY(t->result()->trace.rate == expected.rate);
        QVERIFY(t->result()->trace.timeMs == expected.timeMs);
        if (expected.frequencyHz > 0) {
            const Harmonics h = harmonics(expected);
            QVERIFY2(t->harmonicsText().contains(QStringLiteral("F1 %1 spikes/s at phase %2\u00b0")
                                                     .arg(numberform::formatReal(h.F1, QChar('.'), 4),
                                                          numberform::formatReal(h.F1PhaseDeg, QChar('.'), 4))),
                     qPrintable(t->harmonicsText()));
        } else {
            QVERIFY(t->harmonicsText().contains(QStringLiteral("no harmonics")));
        }
    }

    // A refused value is said with its range in a box, and what the window showed stays.
    void refusesBadValuesNamingTheirRange_data()
    {
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("message");
        QTest::newRow("contrast") << "ContrastEdit=1.5" << "The stimulus's contrast 1.5 lies outside its range -1 to 1.";
        QTest::newRow("spatial frequency above P/2")
            << "SpatialFrequencyEdit=60" << "The stimulus's spatial frequency (cycles/degree) 60 lies outside its range 0 to 50.";
        QTest::newRow("step under 4 samples a cycle")
            << "TemporalFrequencyEdit=100;StepEdit=5"
            << "The time step 5 ms gives fewer than 4 samples a cycle of 100 Hz; its range is 0.000001 to 2.5 ms.";
        QTest::newRow("longer than 60 s") << "ResponseDurationEdit=70000"
                                          << "The stimulus's response duration (ms) 70000 lies outside its range 0 to 60000.";
        QTest::newRow("not a number") << "ContrastEdit=abc" << "Contrast: \"abc\" is not a number.";
        QTest::newRow("infinite") << "TemporalFrequencyEdit=1e999" << "Temporal frequency (Hz): \"1e999\" is not a number.";
    }
    void refusesBadValuesNamingTheirRange()
    {
        QFETCH(QString, boxes);
        QFETCH(QString, message);
        Window w = makeWindow();
        TimeStimulusWindow* t = openTime(w);
        QVERIFY(runToEnd(t));
        const std::vector<double> before = t->result()->trace.rate;
        const QString harmonicsBefore = t->harmonicsText();
        type(t, boxes);
        QVERIFY(!t->run());
        QVERIFY(!t->running());
        QCOMPARE(w.log->messages, QStringList{message});
        QVERIFY(t->result()->trace.rate == before);
        QCOMPARE(t->harmonicsText(), harmonicsBefore);
    }

    // The picture at a moment is the contrast the response sums then: a drifting sine
    // grating's centre, c = cos(2 pi (0 - tf t / 1000)), white at 0, background gray a
    // quarter period on, black half a period on; the curve shows the samples up to then.
    void picturePlaysTheContrastInTime()
    {
        Window w = makeWindow();
        TimeStimulusWindow* t = openTime(w);
        QVERIFY(runToEnd(t));
        auto* picture = in<ScaledPicture>(t, "TimeStimulusPicture");
        const ResponseTrace& trace = t->result()->trace;
        for (double ms : {0.0, 62.5, 125.0, 187.5, 1000.0}) {
            t->showAt(ms);
            QVERIFY(!t->playing());
            const double c = ms < 1000 ? std::cos(-2 * Pi * 4 * ms / 1000) : 0.0; // off at its end
            const int expected = TimeStimulusPicture::luminance(c);
            QCOMPARE(qGray(picture->picture().pixel(250, 250)), expected);
            std::size_t upTo = 0;
            while (upTo < trace.timeMs.size() && trace.timeMs[upTo] <= ms)
                ++upTo;
            QCOMPARE(in<TimeResponseChart>(t, "TimeResponsePlot")->shownSamples(), upTo);
        }
        // Played again from its end, it starts over and moves forward.
        t->showAt(1e9);
        QCOMPARE(t->playTime(), trace.timeMs.back());
        t->play();
        QVERIFY(QTest::qWaitFor([&] { return t->playTime() > 0 && t->playTime() < trace.timeMs.back(); }, 5000));
        t->pause();
    }

    // The longest response the window takes: its curve drawn through the extremes of
    // buckets of samples, the trace's own peak and trough among them, and kept whole.
    void theLongestResponseIsDrawnThroughItsExtremes()
    {
        Window w = makeWindow();
        TimeStimulusWindow* t = openTime(w);
        type(t, "DurationEdit=60000;TemporalFrequencyEdit=3");
        t->form()->setSampling(QStringLiteral("60000"), QStringLiteral("0.5"));
        QVERIFY(runToEnd(t));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        const ResponseTrace& trace = t->result()->trace;
        QCOMPARE(trace.rate.size(), std::size_t(120000));
        t->showAt(1e9);
        auto* chart = in<TimeResponseChart>(t, "TimeResponsePlot");
        QCOMPARE(chart->shownSamples(), trace.rate.size());
        const QList<QPointF> drawn = chart->drawnPoints();
        QVERIFY(drawn.size() <= qsizetype(2 * TimeResponseChart::MaxDrawnSamples));
        QVERIFY(drawn.size() >= qsizetype(TimeResponseChart::MaxDrawnSamples));
        const auto [low, high] = std::minmax_element(trace.rate.begin(), trace.rate.end());
        auto has = [&](double v) {
            return std::any_of(drawn.begin(), drawn.end(), [v](const QPointF& p) { return p.y() == v; });
        };
        QVERIFY(has(*low) && has(*high));
        for (qsizetype i = 1; i < drawn.size(); ++i)
            QVERIFY(drawn[i].x() >= drawn[i - 1].x());
    }

    // Starting a run changes the status line to one shorter than the last run's: the line
    // keeps its height while the run computes, so that the window is not laid out again (its
    // plot and all, which on a small screen cost a short run more than its computation, and
    // back at the end), and it is its own height again once the run has ended.
    void theStatusLineKeepsItsHeightWhileARunComputes()
    {
        QWidget host; // room below the bar, as in a window, for its status to take what it needs
        host.resize(260, 300);
        auto* layout = new QVBoxLayout(&host);
        auto& bar = *new RunBar(&host);
        layout->addWidget(&bar);
        layout->addStretch(1);
        host.show();
        auto* status = in<QLabel>(&host, "RunStatus");
        const auto settled = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            return status->height();
        };
        bar.setStatus(QStringLiteral("Computed: 1200 samples, 1 ms apart; the transient lasts until 9.77431 ms."));
        const int twoLines = settled();
        bar.setStatus(QStringLiteral("Computing the response..."));
        const int oneLine = settled();
        QVERIFY(oneLine < twoLines);
        bar.setStatus(QStringLiteral("Computed: 1200 samples, 1 ms apart; the transient lasts until 9.77431 ms."));
        QCOMPARE(settled(), twoLines);
        bar.setStatus(QStringLiteral("Computing the response..."));
        bar.setRunning(true);
        QCOMPARE(settled(), twoLines);
        bar.setRunning(false);
        QCOMPARE(settled(), oneLine);
    }

    void keepsTheResponseOnItsOwnTab()
    {
        Window w = makeWindow();
        auto* f = w->findChild<ComparisonFeature*>(QStringLiteral("ComparisonFeature"));
        TimeStimulusWindow* t = openTime(w);
        QVERIFY(runToEnd(t));
        in<QPushButton>(t, "KeepResponseButton")->click();
        const KeptResults& kept = f->store(ResultKind::response());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(QString::fromStdString(kept.at(0).label), QStringLiteral("Response 1"));
        QVERIFY(kept.at(0).x == t->result()->trace.timeMs);
        QVERIFY(kept.at(0).y == t->result()->trace.rate);
        QCOMPARE(kept.at(0).stimulus, timeStimulusText(t->result()->stimulus));
        QCOMPARE(kept.at(0).signalOnDuration, 1000.0);
        // The lab report says what was measured.
        QCOMPARE(measureDescription(kept.at(0), ResultKind::response()),
                 QStringLiteral("response to the stimulus in time grating:duration_ms=1000:tf=4:motion=drift"));
        // The other tabs are as they were; the responses have a tab after them.
        w.child<QAction>("MenuShowComparison")->trigger();
        ComparisonWindow* cw = f->comparisonWindow();
        QTabWidget* tabs = cw->tabs();
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Response"));
        QCOMPARE(tabs->tabText(tabs->count() - 2), QStringLiteral("PSTH"));
        QCOMPARE(cw->pageFor(ResultKind::response())->store().size(), 1);
        QVERIFY(f->psth().empty());
    }

    // The recording draws its spikes from the response in time: a drifting grating's fall
    // in the half cycles where the rate is above its mean, none where it is below zero.
    void recordsSpikesLockedToTheGratingsPhase()
    {
        Window w = makeWindow();
        TimeStimulusWindow* t = openTime(w);
        QVERIFY(runToEnd(t));
        in<QPushButton>(t, "RecordTimeSpikesButton")->click();
        auto* rec = w->findChild<RecordingWindow*>();
        QVERIFY(rec && rec->isVisible());
        QVERIFY(rec->timeStimulus());
        QVERIFY(rec->recording().rate == t->result()->trace.rate);
        QCOMPARE(rec->recording().pointMs, 1.0);
        const Harmonics& h = *t->result()->harmonics;
        int above = 0, below = 0;
        for (const auto& trial : rec->recording().trials)
            for (double ms : trial) {
                if (ms < t->result()->trace.transientEndMs || ms >= 1000)
                    continue;
                const double rate = h.F0 + h.F1 * std::cos(2 * Pi * 4 * ms / 1000 + h.F1PhaseDeg * Pi / 180);
                (rate > h.F0 ? above : below) += 1;
            }
        QVERIFY2(above > 200 && above > 10 * below, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
        // Its spike file names the stimulus the spikes answered, as the batch runner reads it.
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("spikes.csv"));
        w.log->answers.push_back({csv, 1});
        rec->saveSpikes();
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        const QByteArray line = "# Stimulus=" + QByteArray::fromStdString(timeStimulusText(t->result()->stimulus)) + "\r\ntrial,time_ms\r\n";
        QVERIFY2(bytes.contains(line), bytes.left(2000).constData());
        // Back to the flash: the main window's PSTH again.
        in<QPushButton>(rec, "RecordFlashButton")->click();
        QVERIFY(!rec->timeStimulus());
        QVERIFY(rec->recording().rate == w.m().PSTHSeries);
        w.log->answers.push_back({csv, 1});
        rec->saveSpikes();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("# Stimulus="));
    }

    // A mystery cell's largest delay would give its field's size away: not named, not marked.
    void aHiddenFieldsTransientGoesUnnamed()
    {
        ScriptedDialogs dialogs;
        TimeStimulusWindow::Context c;
        c.dialogs = [&dialogs]() -> DialogService& { return dialogs; };
        bool hidden = false;
        c.parameters = [&hidden] {
            ModelParameters p;
            p.FieldHidden = hidden;
            return p;
        };
        TimeStimulusWindow t(std::move(c));
        t.show();
        QVERIFY(runToEnd(&t));
        QVERIFY(t.status().contains(QStringLiteral("the transient lasts until 9.774 ms")));
        hidden = true;
        QVERIFY(runToEnd(&t));
        QVERIFY(dialogs.log->messages.isEmpty());
        QVERIFY2(!t.status().contains(QStringLiteral("transient")), qPrintable(t.status()));
        QVERIFY(!t.status().contains(QStringLiteral("9.77")));
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(TestTimeLab)
#include "tst_time_lab.moc"
