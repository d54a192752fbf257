// What the window offers its features, checked on a window with no feature attached: this
// test links the window library alone.
#include "app_fixture.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <cmath>
#include <limits>

using namespace mirelto;
using namespace mirelto::testing;

class WindowServicesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void menusGoWhereTheFeaturesExpectThem()
    {
        Window w = makeWindow(false);
        WindowServices& s = w->services();
        auto* first = new QMenu(QStringLiteral("First"), w.form.get());
        auto* second = new QMenu(QStringLiteral("Second"), w.form.get());
        s.addMenu(first);
        s.addMenu(second);
        QStringList bar;
        for (QAction* a : w->menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, QStringList({"File", "Edit", "First", "Second", "Help"}));
        QCOMPARE(s.fileMenuEnd()->objectName(), QStringLiteral("menuExit"));
        QCOMPARE(s.fileMenu()->actions().constLast(), s.fileMenuEnd());
        QCOMPARE(s.editMenu()->objectName(), QStringLiteral("MenuEdit"));
        QCOMPARE(s.helpMenu()->objectName(), QStringLiteral("MenuHelp"));
        QCOMPARE(s.mainWindow(), w.form.get());
    }

    void editorsDescribeTheControlsAndTheValues()
    {
        Window w = makeWindow();
        const std::vector<EditorDescriptor>& editors = w->services().editors();
        QCOMPARE(editors.size(), std::size_t(13));
        const ModelParameters& p = w.m().P;
        for (const EditorDescriptor& e : editors) {
            const QByteArray name = e.edit->objectName().toLatin1();
            QVERIFY2(e.label->buddy() == e.edit, name);
            QVERIFY2(e.edit->parentWidget() == e.track->parentWidget(), name);
            // After start-up every box shows its value, and its track bar the value scaled.
            QVERIFY2(e.edit->text() == e.text(e.value(p)), name + ": " + e.edit->text().toLatin1());
            QVERIFY2(e.track->position() == std::clamp(int(std::floor(e.value(p) * e.scale)), e.track->minimum(),
                                                       e.track->maximum()),
                     name);
            QCOMPARE(e.userSet, e.edit->isEnabled());
        }
        const EditorDescriptor& speed = editors[3];
        QCOMPARE(speed.caption(), QStringLiteral("Parameter #1"));
        ModelParameters q;
        speed.setValue(q, 7.5);
        QCOMPARE(q.Speed, 7.5);
        // An integer value is clamped into its type, also from a huge or negative double.
        const EditorDescriptor& begin = editors[9];
        begin.setValue(q, 1e300);
        QCOMPARE(q.PSTHBegin, std::numeric_limits<std::int32_t>::max());
        begin.setValue(q, -1e300);
        QCOMPARE(q.PSTHBegin, std::numeric_limits<std::int32_t>::min());
        QCOMPARE(begin.text(42), QStringLiteral("42"));
    }

    void actionsComputationsAndExperimentsAreSignalled()
    {
        Window w = makeWindow();
        WindowServices& s = w->services();
        QSignalSpy started(&s, &WindowServices::userActionStarted), finished(&s, &WindowServices::userActionFinished),
            computed(&s, &WindowServices::computationEnded), experiments(&s, &WindowServices::experimentEnded);
        auto* pages = w.child<QTabWidget>("NeuronPageControl");
        // A page whose picture is current recomputes nothing.
        pages->setCurrentWidget(w.child<QWidget>("AboutTabSheet"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.constFirst().constFirst().value<QObject*>(), pages);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(computed.size(), 0);
        // Resetting the PSTH settings runs the chain: one computation, however many links.
        w.child<QPushButton>("ResetPSTHButton")->click();
        QCOMPARE(finished.size(), 2);
        QCOMPARE(computed.size(), 1);
        pages->setCurrentWidget(w.child<QWidget>("CircularStimulusOfVariableRadiusExperimentTabSheet"));
        w.child<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton")->click();
        QCOMPARE(experiments.size(), 1);
        QVERIFY(s.lastExperiment() && s.lastExperiment()->completed);
        QCOMPARE(experiments.constFirst().constFirst().value<ExperimentResult>().averages, s.lastExperiment()->averages);
        QVERIFY(!s.experimentRunning());
    }

    void parametersApplyAsALoadedFileDoes()
    {
        Window w = makeWindow();
        WindowServices& s = w->services();
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        ModelParameters p = w.m().P;
        p.Speed = 12;
        p.RadiusOfStimulus = 80;
        p.StimulusType = 7; // corrected to the circular stimulus, as in a file
        p.GraphicsEngine = 5; // the drawing mode is the window's own
        s.applyParameters(p);
        QVERIFY(w.log->errors.isEmpty());
        QCOMPARE(w.edit("SpeedEdit")->text(), QStringLiteral("12"));
        QCOMPARE(w.track("RadiusOfStimulusTrackBar")->value(), 80);
        QCOMPARE(w.m().P.StimulusType, 1);
        QCOMPARE(w.m().P.GraphicsEngine, 1);
        QCOMPARE(w.s().ActivePageNumber, 2);
        QVERIFY(!w.s().PSTHOutdated);
        QCOMPARE(w->windowTitle(), QStringLiteral("Mirelto"));
        // A value that is not a number is refused before anything changes.
        const ModelParameters before = w.m().P;
        for (double bad : {std::nan(""), HUGE_VAL}) {
            ModelParameters q = p;
            q.TimeScale = bad;
            s.applyParameters(q);
            QVERIFY(w.log->errors.constLast().contains(QStringLiteral("TimeScale")));
            QCOMPARE(w.m().P, before);
            QCOMPARE(w.edit("TimeScaleEdit")->text(), QStringLiteral("0.3"));
        }
        QCOMPARE(w.log->errors.size(), 2);
        // A set the model refuses is reported in a box; the window stays usable.
        p.Speed = 0;
        s.applyParameters(p);
        QCOMPARE(w.log->errors.size(), 3);
        QCOMPARE(w->windowTitle(), QStringLiteral("Mirelto"));
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(WindowServicesTest)
#include "tst_window_services.moc"
