// The window of stimuli in time and the batch runner give the same numbers: a stimulus run
// in the window, then written as the batch runner's text and run on the same neuron from a
// parameter file, comes back bit for bit, its harmonics with it.
#include "app/app_fixture.h"
#include "batch/batch_process.h"

#include "app/time_lab/time_stimulus_form.h"
#include "app/time_lab/time_stimulus_window.h"
#include "io/results_csv.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <cstring>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Bitwise, so a difference in the last digit or in the sign of zero counts as a disagreement
// between window and batch runner.
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Returns the number after "# key=", or -1e300 when the line is missing or does not parse. Because
// '=' belongs to the match, asking for F1 passes over the F1_phase_deg line.
double comment(const QByteArray& csv, const char* key)
{
    for (const QByteArray& line : csv.split('\n'))
        if (line.startsWith(QByteArray("# ") + key + '='))
            return parseCsvReal(QString::fromLatin1(line.mid(3 + std::strlen(key)).trimmed())).value_or(-1e300);
    return -1e300;
}

} // namespace

class TimeWindowBatchTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndBatchAgree_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("motion");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("step");
        QTest::newRow("drifting grating") << "Grating" << "Drifting" << "PhaseEdit" << "30" << "1200" << "1";
        // At 7.5 Hz a cycle lasts about 133.3 ms, so 900 ms are 6.75 cycles: the harmonics are
        // compared on a trace that does not end with a whole cycle.
        QTest::newRow("counter-phase") << "Grating" << "Counter-phase" << "TemporalFrequencyEdit" << "7.5" << "900" << "0.25";
        // An empty duration or step stands for a box left blank in the window and for an option
        // left out of the command line.
        QTest::newRow("dark spot") << "Spot" << "Static" << "ContrastEdit" << "-0.6" << "" << "";
        QTest::newRow("moving bar") << "Bar" << "Static" << "SpeedEdit" << "-25" << "" << "0.5";
    }
    void windowAndBatchAgree()
    {
        QFETCH(QString, form);
        QFETCH(QString, motion);
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, duration);
        QFETCH(QString, step);
        // Declared before the window so that it is destroyed after it.
        TestIsolation iso;
        QTemporaryDir folder;
        const QString params = folder.filePath(QStringLiteral("neuron.txt"));
        // The same two values are applied to the window's model below. Both sides have to change
        // together, since the comparison assumes one neuron.
        writeText(params, "[ReceptiveField]\nDistanceToSoma=40\nExponentialDecay=0.03\n");

        Window w = makeWindow();
        // Starts from a copy of the window's current parameters, so applying the set changes these
        // two values and keeps the rest.
        ModelParameters p = w.m().P;
        p.DistanceToSoma = 40;
        p.ExponentialDecay = 0.03;
        w->services().applyParameters(p);
        w.child<QAction>("MenuGratingsAndFlicker")->trigger();
        auto* t = w->findChild<TimeStimulusWindow*>();
        QVERIFY(t);
        auto* f = t->form();
        // findText gives -1 for a text that is not in the list, and setting that index leaves
        // nothing selected, so the row's names must match the entries exactly.
        f->formBox()->setCurrentIndex(f->formBox()->findText(form));
        auto* motionBox = t->findChild<QComboBox*>(QStringLiteral("MotionCombo"));
        motionBox->setCurrentIndex(motionBox->findText(motion));
        f->box(box.toLatin1().constData())->setText(value);
        // The spot and the bar run with this box blank, while the grating keeps what the form put
        // there. It is a separate setting from the sampled duration passed to setSampling().
        if (form != QLatin1String("Grating"))
            f->box("DurationEdit")->clear();
        f->setSampling(duration, step);
        QVERIFY(t->run());
        // run() can return while the computation is still going. The wait keeps the event loop
        // turning for up to 60 seconds, and the result is read after running() has turned false.
        QVERIFY(QTest::qWaitFor([&] { return !t->running(); }, 60000));
        QVERIFY2(w.log->messages.isEmpty(), qPrintable(w.log->messages.join('\n')));
        const auto& result = *t->result();

        const QString out = folder.filePath(QStringLiteral("r.csv"));
        // The stimulus text is made from the result of the window's run, not from the row's
        // strings, so the comparison also covers writing the stimulus as text and parsing it
        // again.
        QStringList args{QStringLiteral("run"), params, QStringLiteral("--stimulus"),
                         QString::fromStdString(timeStimulusText(result.stimulus)), QStringLiteral("--response"), out};
        // With a blank box the option is left out altogether, so these rows also require the batch
        // runner's default to be the one the window used.
        if (!duration.isEmpty())
            args << QStringLiteral("--duration-ms") << duration;
        if (!step.isEmpty())
            args << QStringLiteral("--step-ms") << step;
        const Result r = batch(args);
        QCOMPARE(r.code, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        const auto lines = rows(csv);
        // Equal lengths come first, since the loop indexes the window's trace by the row number of
        // the file.
        QCOMPARE(lines.size(), qsizetype(result.trace.rate.size()));
        for (qsizetype j = 0; j < lines.size(); ++j) {
            QVERIFY(same(*parseCsvReal(QString::fromLatin1(lines[j][0])), result.trace.timeMs[std::size_t(j)]));
            QVERIFY2(same(*parseCsvReal(QString::fromLatin1(lines[j][1])), result.trace.rate[std::size_t(j)]),
                     lines[j][1].constData());
        }
        // Both sides must agree on whether the stimulus has harmonics at all, before any values
        // are compared.
        QCOMPARE(csv.contains("# F1="), result.harmonics.has_value());
        if (result.harmonics) {
            QVERIFY(same(comment(csv, "F1"), result.harmonics->F1));
            QVERIFY(same(comment(csv, "F1_phase_deg"), result.harmonics->F1PhaseDeg));
        }
    }
};

QTEST_MAIN(TimeWindowBatchTest)
#include "tst_time_window.moc"
