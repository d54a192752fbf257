// Mystery cells in the window: made by a teacher, opened by a student with nothing of the
// field on screen or in any file, revealed by the password only, kept across a restart.
#include "app_fixture.h"

#include "app/window/command_line.h"
#include "app/classroom/mystery_cell.h"
#include "app/classroom/mystery_dialogs.h"
#include "app/classroom/password_check.h"
#include "app/window_extras/parameter_history.h"
#include "io/lab_settings.h"
#include "io/settings.h"
#include "io/text/number_form.h"
#include "core/params/parameter_keys.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Drives application windows through their menu actions, with queued answers standing in for
// password questions and file dialogs. A test typically has one window save a neuron under a
// password and a second window open that file, then compares controls, pictures, written files and
// settings with the parameters the second window computes with. Answers are queued before the menu
// item is triggered, because the question comes up while the action runs. The windows of one test
// share an isolated settings folder, which is how a restart is played: one window goes out of
// scope and the next reads what it left behind.
const QString Password = QStringLiteral("frog-eye 7");

// Answers the feature's questions from two queues, front first, so a test decides each reply in
// advance. An empty queue gives nullopt, meaning no answer, instead of blocking the test on a
// dialog.
struct ScriptedPrompts : MysteryPrompts {
    std::deque<MakeAnswers> makes;
    std::deque<QString> passwords;
    int passwordQuestions = 0;
    std::optional<MakeAnswers> askMake(QWidget*) override
    {
        if (makes.empty())
            return std::nullopt;
        MakeAnswers a = makes.front();
        makes.pop_front();
        return a;
    }
    std::optional<QString> askPassword(QWidget*) override
    {
        // Counted before the queue is looked at, so a question that gets no answer still counts.
        // That lets a test tell "was not asked" from "was asked and got nothing".
        ++passwordQuestions;
        if (passwords.empty())
            return std::nullopt;
        QString p = passwords.front();
        passwords.pop_front();
        return p;
    }
};

struct Mystery {
    // Both pointers are borrowed: the feature is found among the window's services and the prompts
    // belong to the feature, so neither may be used once the window is gone.
    MysteryCellFeature* feature = nullptr;
    ScriptedPrompts* prompts = nullptr;
    qint64 now = 0; // the throttle's clock, in milliseconds
};

// Finds the window's mystery cell feature and replaces its dialogs with scripted ones. It must run
// before the first make or reveal in that window, or the test would meet the feature's own
// prompts.
Mystery mysteryOf(const Window& w)
{
    Mystery m;
    m.feature = w->services().findChild<MysteryCellFeature*>(QStringLiteral("MysteryCell"));
    if (!m.feature)
        qFatal("no mystery cell feature");
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards and the
    // tests still need to fill the queues.
    m.prompts = prompts.get();
    m.feature->setPrompts(std::move(prompts));
    // The lowest iteration count keeps password hashing quick in tests that aren't about its
    // duration.
    m.feature->setIterations(MysteryCell::MinIterations);
    return m;
}

// A password is checked off the window's thread: its answer is awaited, as a student would.
void awaitPasswordCheck(const Window& w)
{
    const auto* f = w->services().findChild<MysteryCellFeature*>(QStringLiteral("MysteryCell"));
    // qWaitFor keeps processing events, so the answer can reach the window while the test waits.
    // If no check was started, for example because the throttle refused the try, the condition
    // holds at once and nothing is waited for.
    if (f && !QTest::qWaitFor([f] { return !f->passwordCheck().running(); }, 60000))
        qFatal("the password check never ended");
}

// Tries the password at the front of the prompts' queue, which the caller must have filled
// beforehand. A password that was not asked for stays queued and serves the next call.
void reveal(const Window& w)
{
    trigger(w, "MenuRevealMysteryCell");
    awaitPasswordCheck(w);
}

// A neuron whose field values are unlike any number the PSTH or the defaults hold.
ModelParameters teacherNeuron()
{
    ModelParameters p;
    p.ExponentialDecay = 0.0731;
    p.DistanceToSoma = 23.37;
    p.Speed = 9.13;
    p.Period = 17.29;
    p.RadiusOfStimulus = 41;
    return p;
}

// Saves the window's neuron as a mystery cell at path.
void saveMystery(const Window& w, Mystery& m, const QString& path, bool hideStimulus = false)
{
    // The password goes in twice, followed by the hint and the choice to hide the stimulus. This
    // answer serves the mystery prompts, while the path below serves the file question of the same
    // menu action.
    m.prompts->makes.push_back({Password, Password, QStringLiteral("Is it ON or OFF centre?"), hideStimulus});
    w.log->answers.push_back({path, 1});
    trigger(w, "MenuSaveMysteryCell");
}

// Uses the ordinary menu item for loading parameters, so mystery cells and plain parameter files
// take the same way in.
void open(const Window& w, const QString& path)
{
    w.log->answers.push_back({path, 1});
    trigger(w, "menuLoadNeuronParameters");
}

// Every number form the program writes of v, as a whole number in the text.
bool holdsValue(const QString& text, double v)
{
    for (const QString& form : {numberform::shortestReal(v), numberform::formatReal(v, QChar('.')),
                                numberform::formatReal(v, QChar(','))}) {
        // The look-arounds stop a match inside a longer number: 23.37 is not found in 123.37 or in
        // 23.371. The form is escaped because its decimal point would otherwise match any
        // character.
        const QRegularExpression whole(QStringLiteral("(?<![0-9.,])%1(?![0-9])").arg(QRegularExpression::escape(form)));
        if (whole.match(text).hasMatch())
            return true;
    }
    return false;
}

bool onlyGray(const QImage& image)
{
    // A pixel is gray when its three channels are equal, so the first coloured pixel ends the
    // search. An image without pixels counts as gray.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return false;
        }
    return true;
}

} // namespace

class MysteryTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and cleanup() after it, so files and settings left by one
    // test can't reach the next.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void teacherMakesStudentOpensAndReveals()
    {
        // The teacher below answers the file question with cell.dat, yet the file is expected as
        // cell.txt: saving has to settle the extension itself.
        const QString path = dir() + QStringLiteral("/cell.txt");
        ModelParameters teacher;
        {
            Window t = makeWindow();
            Mystery m = mysteryOf(t);
            t->services().applyParameters(teacherNeuron());
            // Read back after applying instead of reusing teacherNeuron(), because the controls
            // may round a value. DistanceToSoma goes in as 23.37 and comes out as 23, and it is
            // this corrected neuron that the cell holds.
            teacher = t.m().P;
            saveMystery(t, m, dir() + QStringLiteral("/cell.dat"));
            QVERIFY2(t.log->errors.isEmpty(), qPrintable(t.log->errors.join('\n')));
            QVERIFY(QFile::exists(path));
            QVERIFY(!t->services().fieldHidden()); // the teacher's window shows everything still
        }
        Window w = makeWindow();
        Mystery m = mysteryOf(w);
        open(w, path);
        QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
        QVERIFY(w->services().fieldHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Mystery cell - Mirelto"));
        // It computes with the teacher's field, and shows none of it.
        for (double ModelParameters::*f : FieldMembers)
            QCOMPARE(w.m().P.*f, teacher.*f);
        for (const char* name : {"DistanceToSomaEdit", "ExponentialDecayEdit", "SpeedEdit", "PeriodEdit",
                                 "RadiusOfReceptiveFieldEdit"}) {
            QLineEdit* standIn = w.edit((QByteArray(name) + "Hidden").constData());
            QCOMPARE(standIn->text(), QStringLiteral("?"));
            // isHidden() tells whether the widget itself was hidden, whatever tab page is in
            // front. isVisible() would also be false for a shown field on a page that isn't
            // current.
            QVERIFY(!standIn->isHidden() && !standIn->isEnabled());
            QVERIFY(w.edit(name)->isHidden());
        }
        // The position of a track bar would give the value away as surely as the text, so it has
        // to go too.
        QVERIFY(w.track("DistanceToSomaTrackBar")->isHidden());
        QVERIFY(!w.child<QPushButton>("ResetNeuronButton")->isEnabled());
        QCOMPARE(w.child<QLabel>("FieldHintLabel")->text(), QStringLiteral("Hint: Is it ON or OFF centre?"));
        QVERIFY(w.child<QLabel>("FieldHintLabel")->isVisible());
        // A screen reader reads the hint itself.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.child<QLabel>("FieldHintLabel"))->text(QAccessible::Name),
                 QStringLiteral("Hint: Is it ON or OFF centre?"));
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("ReceptiveFieldTabSheet"));
        QCOMPARE(w.child<PictureView>("OutputImage")->accessibleName(), QStringLiteral("Hidden receptive field"));
        QVERIFY(onlyGray(w.child<PictureView>("OutputImage")->picture()));
        // The output picture follows the current tab, so it is checked again here: the stimulus
        // page must not draw the field in colour either.
        w.child<QTabWidget>("NeuronPageControl")->setCurrentWidget(w.child<QWidget>("StimulusTabSheet"));
        QVERIFY(onlyGray(w.child<PictureView>("OutputImage")->picture()));
        QVERIFY(!w.child<QAction>("MenuSaveMysteryCell")->isEnabled());
        QVERIFY(w.child<QAction>("MenuRevealMysteryCell")->isEnabled());
        // Nothing to undo across the opening of the cell.
        QVERIFY(!w.child<QAction>("MenuUndo")->isEnabled());

        // The wrong guess is the beginning of the real password, so a comparison that stopped at
        // the shorter text would let it through.
        m.prompts->passwords.push_back(QStringLiteral("frog-eye"));
        reveal(w);
        QCOMPARE(w.log->errors.size(), 1);
        QVERIFY(w->services().fieldHidden());
        m.prompts->passwords.push_back(Password);
        reveal(w);
        QVERIFY(!w->services().fieldHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Mirelto"));
        QCOMPARE(w.edit("DistanceToSomaEdit")->text(), QStringLiteral("23")); // as its track bar took it
        QVERIFY(!w.edit("DistanceToSomaEdit")->isHidden());
        QVERIFY(w.edit("DistanceToSomaEditHidden")->isHidden());
        QVERIFY(w.child<QPushButton>("ResetNeuronButton")->isEnabled());
        QVERIFY(!w.child<QLabel>("FieldHintLabel")->isVisible());
    }

    // A slow cell (the hash of many iterations) is checked while the window goes on
    // answering, under a busy note; an answer for a cell the window no longer shows is dropped.
    void theWindowAnswersWhileAPasswordIsChecked()
    {
        const QString path = dir() + QStringLiteral("/slow.txt");
        {
            Window t = makeWindow();
            Mystery m = mysteryOf(t);
            // Raised only for the window that makes the cell. The opening window is set back to
            // the minimum by mysteryOf(), so the long check it goes through comes from the count
            // kept with the cell.
            m.feature->setIterations(600000);
            t->services().applyParameters(teacherNeuron());
            saveMystery(t, m, path);
        }
        Window w = makeWindow();
        Mystery m = mysteryOf(w);
        open(w, path);
        // Round one stays on the cell and expects it to be revealed. Round two starts from the
        // cell opened again and moves to another neuron while the check is still running.
        for (const bool leaveFirst : {false, true}) {
            int ticks = 0;
            QTimer tick;
            connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
            tick.start(10);
            // The spy is connected before the check starts, so that its finished signal can't slip
            // by unrecorded.
            QSignalSpy answered(&m.feature->passwordCheck(), &PasswordCheck::finished);
            m.prompts->passwords.push_back(Password);
            w.child<QAction>("MenuRevealMysteryCell")->trigger(); // returns at once
            QVERIFY(m.feature->passwordCheck().running());
            QVERIFY(!w.child<QAction>("MenuRevealMysteryCell")->isEnabled()); // one try at a time
            if (leaveFirst) {
                w->services().applyParameters(ModelParameters{}); // a plain neuron meanwhile
                QVERIFY(!w->services().fieldHidden());
            } else {
                QTRY_VERIFY(w->findChild<QProgressDialog*>(QStringLiteral("PasswordCheckBusy")) &&
                            w->findChild<QProgressDialog*>(QStringLiteral("PasswordCheckBusy"))->isVisible());
            }
            QVERIFY(answered.wait(60000));
            // True in both rounds: the password is right even when the window has left the cell.
            // What differs is whether the answer may still touch the window, which the
            // DistanceToSoma check below settles.
            QCOMPARE(answered.constFirst().constFirst().toBool(), true);
            // Ten ticks of a 10 ms timer need about 100 ms of running event loop. A check done on
            // the window's own thread would hold the timer back and leave the count near zero.
            QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks))); // the event loop ran all along
            QCOMPARE(w.log->errors.size(), 0);
            QVERIFY(!w->services().fieldHidden());
            QTRY_VERIFY(!w->findChild<QProgressDialog*>(QStringLiteral("PasswordCheckBusy")));
            if (leaveFirst)
                QCOMPARE(w.m().P.DistanceToSoma, ModelDefaults.DistanceToSoma); // not the cell's field
            else
                open(w, path); // hidden again for the second round
        }
    }

    // With the stimulus hidden as well, the student starts from the default radius, and the
    // teacher's 41 appears after the right password.
    void hiddenStimulusOpensAsDefaultAndComesBackOnReveal()
    {
        const QString path = dir() + QStringLiteral("/cell.txt");
        {
            Window t = makeWindow();
            Mystery m = mysteryOf(t);
            t->services().applyParameters(teacherNeuron());
            saveMystery(t, m, path, true);
        }
        Window w = makeWindow();
        Mystery m = mysteryOf(w);
        open(w, path);
        QCOMPARE(w.m().P.RadiusOfStimulus, ModelDefaults.RadiusOfStimulus);
        m.prompts->passwords.push_back(Password);
        reveal(w);
        QCOMPARE(w.m().P.RadiusOfStimulus, 41.0);
    }

    void wrongPasswordsWaitOutTheMinute()
    {
        const QString path = makeCell();
        Window w = makeWindow();
        Mystery m = mysteryOf(w);
        m.feature->setClock([&m] { return m.now; });
        open(w, path);
        for (int i = 0; i < PasswordThrottle::FreeTries; ++i) {
            // The wrong tries fall at 1000, 2000 and 3000 ms. The throttle looks at the age of the
            // earliest one, so these times decide the waits expected below.
            m.now += 1000;
            m.prompts->passwords.push_back(QStringLiteral("guess %1").arg(i));
            reveal(w);
        }
        QCOMPARE(m.prompts->passwordQuestions, 3);
        // The next try, 40 s after the first wrong one, is not even asked for.
        m.now = 41000;
        // This password stays in the queue, because the refused try does not ask for it. The
        // reveal at 61000 ms then takes it, so no second push is needed.
        m.prompts->passwords.push_back(Password);
        reveal(w);
        QCOMPARE(m.prompts->passwordQuestions, 3);
        // The first wrong try was at 1000 ms and the clock stands at 41000, so 40 of its 60
        // seconds have passed and 20 remain.
        QVERIFY(w.log->messages.constLast().contains(QStringLiteral("wait 20 seconds")));
        QVERIFY(w->services().fieldHidden());
        m.now = 61000; // a minute after the first
        reveal(w);
        QCOMPARE(m.prompts->passwordQuestions, 4);
        QVERIFY(!w->services().fieldHidden());
    }

    void theWaitOutlastsARestart()
    {
        const QString path = makeCell();
        // Declared outside both windows, so time runs on across the restart instead of starting
        // over with the second window.
        qint64 now = 1'700'000'000'000; // the wall clock's milliseconds
        const auto clock = [&now] { return now; };
        {
            Window w = makeWindow();
            Mystery m = mysteryOf(w);
            m.feature->setClock(clock);
            open(w, path);
            for (int i = 0; i < PasswordThrottle::FreeTries; ++i) {
                now += 1000;
                m.prompts->passwords.push_back(QStringLiteral("guess %1").arg(i));
                reveal(w);
            }
            // Gone without closing, as a program that is killed.
        }
        // The last wrong try was 2 s after the first, so the first is now 22 s old and 60 - 22 =
        // 38 seconds are left to wait.
        now += 20000;
        {
            Window w = makeWindow();
            Mystery m = mysteryOf(w);
            m.feature->setClock(clock);
            // No file is opened in this window: the hidden cell comes back from what the first one
            // stored. Since that window was not closed, the cell and the wrong tries must have
            // been written as they happened.
            QVERIFY(w->services().fieldHidden());
            m.prompts->passwords.push_back(Password);
            reveal(w);
            QCOMPARE(m.prompts->passwordQuestions, 0);
            QVERIFY(w.log->messages.constLast().contains(QStringLiteral("wait 38 seconds")));
            now += 38000; // a minute after the first wrong one
            reveal(w);
            QCOMPARE(m.prompts->passwordQuestions, 1);
            QVERIFY(!w->services().fieldHidden());
            w->close();
        }
        // Two of the wrong tries are 59 and 58 seconds old when the cell is revealed, still inside
        // their minute. The empty list therefore can't come from ageing alone: the right password
        // has to clear it.
        QVERIFY(readLabSettings(isolation_->config.dir.path() + QStringLiteral("/Pelmorin/Mirelto/mirelto.ini"))
                    .wrongPasswordTimes.empty());

        // Times ahead of a clock that was put back make no one wait longer than the minute.
        PasswordThrottle throttle(clock);
        // Three times an hour ahead of the clock fill up the free tries. Taken as they stand they
        // would block for an hour and a minute, so the wait must be cut to one window length and
        // must run out after it.
        throttle.restore({now + 3600000, now + 3600001, now + 3600002});
        QCOMPARE(throttle.waitMs(), PasswordThrottle::WindowMs);
        now += PasswordThrottle::WindowMs;
        QCOMPARE(throttle.waitMs(), qint64(0));
    }

    // Collects the texts the window can save or copy while a cell is hidden, then searches each
    // one for the names and values of the field. A new export should be added to the list here, or
    // its contents go unchecked.
    void noOutputHoldsAHiddenValue()
    {
        const QString path = makeCell();
        const QString out = dir() + QStringLiteral("/out");
        QDir().mkpath(out);
        ModelParameters hidden;
        QString storedBefore;
        QClipboard* clipboard = QGuiApplication::clipboard();
        struct Output {
            QString name, text;
        };
        std::vector<Output> outputs;
        {
            Window w = makeWindow();
            mysteryOf(w);
            open(w, path);
            // The values to search for are those the window computes with, after the controls have
            // corrected them, and not the ones in teacherNeuron().
            hidden = w.m().P;
            QVERIFY(hidden.FieldHidden);
            auto saved = [&](const char* item, const char* file) {
                w.log->answers.push_back({out + QLatin1Char('/') + QLatin1String(file), 1});
                trigger(w, item);
            };
            auto copied = [&](const char* item) {
                // Emptied first, so that text from an earlier copy can't pass for the output of
                // this one.
                clipboard->clear();
                trigger(w, item);
                outputs.push_back({QString::fromLatin1(item), clipboard->text()});
            };
            saved("menuSaveNeuronParameters", "again.txt");
            saved("MenuSavePSTHdata", "psth.txt");
            copied("MenuCopyPSTHData");
            w->CircularStimulusOfVariableRadiusExperimentButtonClick();
            saved("MenuSaveExperimentData", "experiment.csv");
            copied("MenuCopyExperimentData");
            w->CalculatePeriStimulusTimeHistogramButtonClick(); // the experiment left its last step's
            trigger(w, "MenuKeepPSTH");
            trigger(w, "MenuShowComparison");
            // Every tab of the comparison; those without a result ask for no file.
            int page = 0;
            for (QPushButton* b : w->findChildren<QPushButton*>(QStringLiteral("Export data..."))) {
                w.log->answers.push_back({out + QStringLiteral("/compare%1.csv").arg(page++), 1});
                b->click();
            }
            // A tab without a result leaves its queued path unused. The leftovers are dropped so
            // that the spikes and picture saves below take their own paths.
            w.log->answers.clear();
            int copies = 0;
            for (QPushButton* b : w->findChildren<QPushButton*>(QStringLiteral("Copy data"))) {
                clipboard->clear();
                b->click();
                if (!clipboard->text().isEmpty())
                    ++copies, outputs.push_back({QStringLiteral("comparison clipboard"), clipboard->text()});
            }
            QCOMPARE(copies, 2);
            trigger(w, "MenuRecordSpikes");
            w.log->answers.push_back({out + QStringLiteral("/spikes.csv"), 1});
            w->findChild<QPushButton*>(QStringLiteral("SaveSpikesButton"))->click();
            w.log->answers.push_back({out + QStringLiteral("/field.png"), 1});
            trigger(w, "MenuSaveNeuronReceptiveFieldImage");
            QVERIFY2(w.log->errors.isEmpty(), qPrintable(w.log->errors.join('\n')));
            w->close();
        }
        // Every save above wrote its file; the comparison's two tabs with a result theirs.
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 QStringList({"again.txt", "compare0.csv", "compare1.csv", "experiment.csv", "field.png", "psth.txt",
                              "spikes.csv"}));
        for (const QString& f : QDir(out).entryList(QDir::Files))
            if (!f.endsWith(QLatin1String(".png")))
                outputs.push_back({f, QString::fromLatin1(readAll(out + QLatin1Char('/') + f))});
        outputs.push_back({QStringLiteral("neuron.ini"), QString::fromLatin1(readAll(isolation_->config.iniPath()))});
        outputs.push_back({QStringLiteral("mirelto.ini"), QString::fromLatin1(readAll(labSettingsFilePath()))});
        for (const Output& o : outputs) {
            // An empty output would pass every search below without proving anything.
            QVERIFY2(!o.text.isEmpty(), qPrintable(o.name));
            for (const ParameterKey& k : runParameterKeys()) {
                if (!isFieldKey(k))
                    continue;
                // neuron.ini keeps these keys, with what it held before: read below.
                if (o.name != QLatin1String("neuron.ini"))
                    QVERIFY2(!o.text.contains(QLatin1String(k.name)),
                             qPrintable(o.name + QStringLiteral(" names ") + k.name));
                // A whole number (the field's radius may be one) is in every PSTH table.
                const double v = parameterValue(hidden, k);
                // DistanceToSoma, which is 23 after its track bar, is skipped here and covered by
                // the search for its name. A value with a fraction is searched for in neuron.ini
                // as well.
                if (v != std::floor(v))
                    QVERIFY2(!holdsValue(o.text, v),
                             qPrintable(QStringLiteral("%1 holds %2").arg(o.name, numberform::shortestReal(v))));
            }
        }
        // The experiment grows its spot to half the picture whatever the field: its last row
        // is no clue to the field's radius.
        const QByteArray experiment = readAll(out + QStringLiteral("/experiment.csv"));
        // The ending is built from the file's own last value, so the check is on the radius in
        // front of it: the last row must belong to half the picture width less one.
        QVERIFY(experiment.endsWith(QByteArray::number(NeuronModel::PictureWidth / 2 - 1) + ',' +
                                    experiment.mid(experiment.lastIndexOf(',') + 1)));
        // Makes the check above mean something: if the field's radius reached that far, a run that
        // stopped at the edge of the field would end on the same row.
        QVERIFY(hidden.RadiusOfReceptiveField < NeuronModel::PictureWidth / 2 - 1);
        StoredState stored;
        readSettings(isolation_->config.iniPath(), stored);
        // makeCell() removed neuron.ini, so there was no earlier neuron to keep and the stored
        // field must be the defaults, not the cell's.
        for (double ModelParameters::*f : FieldMembers)
            QCOMPARE(stored.params.*f, ModelDefaults.*f);
        QVERIFY(onlyGray(QImage(out + QStringLiteral("/field.png"))));
        // Saved again, it is the same cell: the same password opens it.
        QString error;
        bool isMystery = false;
        const auto again = loadMysteryFile(out + QStringLiteral("/again.txt"), &isMystery, &error);
        QVERIFY2(again, qPrintable(error));
        QVERIFY(mysteryPasswordMatches(again->cell, Password));
        for (double ModelParameters::*f : FieldMembers)
            QCOMPARE(mysteryParameters(again->cell, {}).*f, hidden.*f);
    }

    void restartStaysInMysteryModeAndNeuronIniKeepsItsField()
    {
        const QString path = makeCell();
        {
            Window w = makeWindow();
            w->services().applyParameters(teacherNeuron()); // the student's own neuron before
            w->close();
        }
        const QByteArray before = readAll(isolation_->config.iniPath());
        ModelParameters hidden;
        {
            Window w = makeWindow();
            mysteryOf(w);
            open(w, path);
            hidden = w.m().P;
            w.track("SpontaneousActivityTrackBar")->setValue(44);
            w->close();
        }
        const QByteArray after = readAll(isolation_->config.iniPath());
        // Everything ahead of [Stimulus] must be the same byte for byte, so the student's own
        // field survives. The SpontaneousActivity change comes after that point and is stored as
        // usual.
        QCOMPARE(after.left(after.indexOf("[Stimulus]")), before.left(before.indexOf("[Stimulus]")));
        QVERIFY(after.contains("SpontaneousActivity=44"));

        Window w = makeWindow();
        QVERIFY(w->services().fieldHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Mystery cell - Mirelto"));
        QCOMPARE(w.m().P.DistanceToSoma, hidden.DistanceToSoma);
        QCOMPARE(w.m().P.SpontaneousActivity, 44.0);
        QVERIFY(w.child<QLabel>("FieldHintLabel")->isVisible());
        // New neuron leaves it without revealing; the next start shows an ordinary neuron.
        trigger(w, "menuNewNeuron");
        QVERIFY(!w->services().fieldHidden());
        QCOMPARE(w.m().P.DistanceToSoma, ModelDefaults.DistanceToSoma);
        QCOMPARE(w.m().P.SpontaneousActivity, ModelDefaults.SpontaneousActivity);
        // Closing stores the ordinary neuron, so the next window has no cell to come back to.
        w->close();
        Window next = makeWindow();
        QVERIFY(!next->services().fieldHidden());
    }

    void commandLineOpensACellAndAPlainFileLeavesIt()
    {
        const QString path = makeCell();
        Window w = makeWindow(false);
        // Registered while the window is still unshown, because the load is tied to start-up. The
        // wait for startupDone() is needed before looking at the result.
        loadParametersWhenStarted(*w.form, path);
        w->show();
        QVERIFY(QTest::qWaitFor([&] { return w->startupDone(); }, 10000));
        QVERIFY(w->services().fieldHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Mystery cell - Mirelto"));

        const QString plain = dir() + QStringLiteral("/plain.txt");
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file names no field value at all, so DistanceToSoma has to fall back to its default
        // instead of staying at the hidden cell's value.
        f.write("[PSTH]\nSpontaneousActivity=20\n");
        f.close();
        open(w, plain);
        QVERIFY(!w->services().fieldHidden());
        QCOMPARE(w.m().P.DistanceToSoma, ModelDefaults.DistanceToSoma);
        QVERIFY(!w.child<QAction>("MenuRevealMysteryCell")->isEnabled());
    }

    void damagedCellsAreRefusedAndChangeNothing()
    {
        const QString path = makeCell();
        const QByteArray good = readAll(path);
        struct Case {
            const char* name;
            QByteArray bytes;
            const char* problem;
        };
        // One case cuts the file in half. The other leaves it well formed and alters a single
        // stimulus-time value, so it is caught only if the contents are checked as a whole. Each
        // must be reported with its own wording.
        const Case cases[] = {
            {"truncated", good.left(good.size() / 2), "incomplete"},
            {"edited", QByteArray(good).replace("TimeScale=0.3", "TimeScale=0.5"), "changed"},
        };
        Window w = makeWindow();
        mysteryOf(w);
        // The window gets a neuron unlike the defaults, so a refused load that reset the
        // parameters would show up as a difference from the copy taken below.
        w->services().applyParameters(teacherNeuron());
        const ModelParameters shown = w.m().P;
        for (const Case& c : cases) {
            QFile f(dir() + QStringLiteral("/bad.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
            f.close();
            // Cleared for each case, so that exactly one error can be expected and belongs to this
            // file.
            w.log->errors.clear();
            open(w, f.fileName());
            QCOMPARE(w.log->errors.size(), 1);
            QVERIFY2(w.log->errors.constFirst().contains(QLatin1String(c.problem)), c.name);
            QVERIFY2(w.log->errors.constFirst().contains(QStringLiteral("bad.txt")), c.name);
            QCOMPARE(w.m().P, shown);
            QVERIFY(!w->services().fieldHidden());
        }
    }

private:
    QString dir() const { return isolation_->config.dir.path(); }
    // A cell of teacherNeuron() made by a window of its own.
    QString makeCell()
    {
        const QString path = dir() + QStringLiteral("/cell.txt");
        Window t = makeWindow();
        Mystery m = mysteryOf(t);
        t->services().applyParameters(teacherNeuron());
        saveMystery(t, m, path);
        if (!QFile::exists(path))
            qFatal("the cell was not saved");
        // The teacher's window uses the same settings folder as the windows that follow. Removing
        // neuron.ini keeps the teacher's neuron from turning up as the student's previous one.
        QFile::remove(isolation_->config.iniPath());
        return path;
    }

    std::unique_ptr<TestIsolation> isolation_;
};

QTEST_MAIN(MysteryTest)
#include "tst_mystery.moc"
