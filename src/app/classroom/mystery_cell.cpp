/*
 * Hides a neuron's field values behind a password and brings them back. A cell comes in through
 * load() or restoreKept(), and both end in enter(), which sets cell_, the window's hint and the
 * bytes kept in the settings; hiddenChanged(false) clears all three together. reveal() asks the
 * throttle, then the prompts, and starts the check on its own thread. passwordChecked() later
 * takes the answer and either counts a wrong try or applies the revealed values. The times of
 * wrong tries go to the settings as soon as they change, so the throttle goes on after a restart.
 */
#include "app/classroom/mystery_cell.h"

#include "app/lab/laboratory.h"
#include "app/classroom/mystery_dialogs.h"
#include "app/classroom/password_check.h"
#include "app/window/window_services.h"
#include "io/export.h"
#include "core/chain/neuron_model.h"
#include "core/params/parameter_keys.h"
#include "ui/busy_cursor.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

// Only the description is the translators': the pattern is the dialog's.
QString txtFilter() { return MysteryCellFeature::tr("TXT file") + QStringLiteral(" (*.txt)|*.txt|"); }

} // namespace

// ---- Throttle -------------------------------------------------------------------------------

PasswordThrottle::PasswordThrottle(Clock clock) { setClock(std::move(clock)); }

void PasswordThrottle::setClock(Clock clock)
{
    // An empty function would throw when called, so clock_ is never left empty and the other
    // methods call it without a test.
    clock_ = clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); });
}

// Const because waitMs() and failures() prune before they answer; failures_ is mutable for this.
void PasswordThrottle::forget() const
{
    // Capping at now keeps the list ascending, which the trimming below and waitMs() rely on. With
    // now at 100000, a time of 130000 becomes 100000.
    const qint64 now = clock_();
    for (qint64& t : failures_)
        t = std::min(t, now);
    // A try exactly WindowMs old no longer counts, which is also the moment its wait reaches 0.
    std::erase_if(failures_, [&](qint64 t) { return now - t >= WindowMs; });
    // Only the latest tries can make anyone wait.
    if (failures_.size() > std::size_t(FreeTries))
        failures_.erase(failures_.begin(), failures_.end() - FreeTries);
}

qint64 PasswordThrottle::waitMs() const
{
    forget();
    if (static_cast<int>(failures_.size()) < FreeTries)
        return 0;
    // After pruning, the front is the oldest of exactly FreeTries times. Tries at 10000, 20000 and
    // 30000 with the clock at 45000 give 10000 + 60000 - 45000 = 25000 ms. The clock is read again
    // after forget(), so the clamp catches a time that has moved in between.
    return std::clamp(failures_.front() + WindowMs - clock_(), qint64(0), WindowMs);
}

const std::vector<qint64>& PasswordThrottle::failures() const
{
    // The reference is to the live list: a later failed(), succeeded() or pruning changes what the
    // caller sees.
    forget();
    return failures_;
}

// The times may come in any order; sorting puts the oldest at the front, where waitMs() looks for
// it.
void PasswordThrottle::restore(std::vector<qint64> times)
{
    // Forgotten only when asked about, by the clock of that time.
    std::sort(times.begin(), times.end());
    failures_ = std::move(times);
}

void PasswordThrottle::failed()
{
    // Earlier times are capped at the clock first, so the new one belongs at the end. The list may
    // hold FreeTries + 1 times until the next pruning drops the oldest.
    forget();
    failures_.push_back(clock_());
}

// ---- The feature ----------------------------------------------------------------------------

MysteryCellFeature::MysteryCellFeature(WindowServices& window, Laboratory& lab)
    : QObject(&window), window_(window), lab_(lab), prompts_(std::make_unique<QtMysteryPrompts>()),
      check_(new PasswordCheck(this))
{
    connect(check_, &PasswordCheck::finished, this, &MysteryCellFeature::passwordChecked);
    setObjectName(QStringLiteral("MysteryCell"));
    // Without a file menu both actions stay null, which is why updateActions() tests them.
    if (QMenu* file = window.fileMenu()) {
        // Beside the parameter files, before the pictures.
        QAction* before = file->findChild<QAction*>(QStringLiteral("MenuSaveNeuronReceptiveFieldImage"));
        save_ = addMenuItem(file, "MenuSaveMysteryCell", tr("Save as mystery cell..."), this,
                            [this] { saveAsMysteryCell(); }, before);
        reveal_ = addMenuItem(file, "MenuRevealMysteryCell", tr("Reveal mystery cell..."), this, [this] { reveal(); },
                              before);
    }
    // The window keeps the handlers; they outlive this feature only while the window is
    // taken apart, and then do nothing.
    window.setParameterFileHandlers(
        [self = QPointer(this)](const QString& path) { return self ? self->load(path) : std::nullopt; },
        [self = QPointer(this)](const QString& path) { return self ? self->save(path) : std::nullopt; });
    connect(&window, &WindowServices::fieldHiddenChanged, this, &MysteryCellFeature::hiddenChanged);
    connect(&window, &WindowServices::startupFinished, this, &MysteryCellFeature::restoreKept);
    // Times from the last session still count, so a restart gives no fresh tries.
    throttle_.restore(lab.settings().wrongPasswordTimes);
    updateActions();
}

void MysteryCellFeature::keepWrongPasswords()
{
    // Expired times are pruned before the comparison. A right password with no wrong tries before
    // it leaves both lists empty, and nothing is written.
    const std::vector<qint64>& times = throttle_.failures();
    if (times == lab_.settings().wrongPasswordTimes)
        return;
    lab_.settings().wrongPasswordTimes = times;
    // At once: a program killed after a wrong password is started again, not closed.
    lab_.writeSettings();
}

// Defined here because deleting prompts_ needs the complete MysteryPrompts, which the header only
// declares.
MysteryCellFeature::~MysteryCellFeature() = default;

// Must not be null: saveAsMysteryCell() and reveal() call through the pointer untested.
void MysteryCellFeature::setPrompts(std::unique_ptr<MysteryPrompts> prompts) { prompts_ = std::move(prompts); }

void MysteryCellFeature::hiddenChanged(bool hidden)
{
    // Once the field shows, the kept bytes must go too, or restoreKept() would hide it again from
    // them.
    if (!hidden) {
        cell_.reset();
        lab_.settings().mysteryCell.clear();
        window_.setFieldHint(QString());
    }
    updateActions();
}

void MysteryCellFeature::updateActions()
{
    const bool hidden = window_.fieldHidden();
    // A cell saved from a mystery cell would carry its values under a new password.
    if (save_)
        save_->setEnabled(!hidden);
    // This depends on the running check as well, so reveal() calls here after starting one and
    // passwordChecked() when the answer comes.
    if (reveal_)
        reveal_->setEnabled(hidden && cell_.has_value() && !check_->running());
}

void MysteryCellFeature::saveAsMysteryCell()
{
    QWidget* parent = window_.mainWindow();
    // Tested here too, since the method is public and updateActions() does not look at a running
    // experiment.
    if (window_.fieldHidden() || window_.experimentRunning())
        return;
    const auto answers = prompts_->askMake(parent);
    if (!answers)
        return;
    // The Qt dialog already refuses this and differing passwords, but prompts_ can be replaced by
    // one that does not.
    if (answers->password.isEmpty()) {
        window_.dialogs().showError(parent, tr("The mystery cell was not saved: the password must not be empty."));
        return;
    }
    if (answers->password != answers->confirmation) {
        window_.dialogs().showError(parent, tr("The mystery cell was not saved: the two passwords differ."));
        return;
    }
    const auto choice = askSaveFile(window_.dialogs(), parent, txtFilter(), window_.lastSaveChoice(),
                                    QStringLiteral("mystery-cell.txt"));
    if (!choice)
        return;
    window_.lastSaveChoice() = *choice;
    // The extension can change the name picked, so mayReplace() is asked about the final path.
    const QString path = replaceExtension(choice->fileName, QStringLiteral(".txt"));
    if (!mayReplace(window_.dialogs(), parent, path))
        return;
    QString error;
    // Stays false whether making the cell or writing it fails; either one puts its reason in
    // error. The inner block ends the busy cursor before the error box opens.
    bool written = false;
    {
        const BusyCursor busy; // the password's hash is slow on purpose
        const ModelParameters& p = window_.model().P;
        if (const auto cell = makeMysteryCell(p, answers->password, answers->hint, answers->hideStimulus, &error,
                                              iterations_))
            written = writeMysteryFile(path, *cell, p, &error);
    }
    if (!written)
        window_.dialogs().showError(parent, tr("The mystery cell was not saved.\n%1").arg(error));
}

// The result has three cases: nullopt for a file that is no mystery cell, left to the caller;
// false when nothing could be loaded, already reported; otherwise whether the field is now hidden.
std::optional<bool> MysteryCellFeature::load(const QString& path)
{
    bool isMystery = false;
    QString error;
    const auto loaded = loadMysteryFile(path, &isMystery, &error);
    // Asked before loaded is tested, so that a damaged mystery file is reported here and not
    // passed on as an ordinary one.
    if (!isMystery)
        return std::nullopt;
    if (!loaded) {
        window_.dialogs().showError(window_.mainWindow(), tr("%1\nNothing was changed.").arg(error));
        return false;
    }
    enter(loaded->cell, mysteryParameters(loaded->cell, loaded->state.params));
    return window_.fieldHidden();
}

void MysteryCellFeature::enter(const MysteryCell& cell, const ModelParameters& params)
{
    // Set before the parameters are applied, because a hidden-state signal sent meanwhile runs
    // updateActions(), which reads cell_.
    cell_ = cell;
    window_.setFieldHint(cell.hint);
    window_.applyParameters(params);
    if (!window_.fieldHidden()) { // refused
        cell_.reset();
        return;
    }
    lab_.settings().mysteryCell = mysteryFileBytes(cell, window_.model().P);
    // Called directly, so the actions are updated without relying on the window's signal.
    hiddenChanged(true);
}

std::optional<bool> MysteryCellFeature::save(const QString& path)
{
    // With no cell open, nullopt leaves the saving to the caller.
    if (!window_.fieldHidden() || !cell_)
        return std::nullopt;
    QString error;
    if (writeMysteryFile(path, *cell_, window_.model().P, &error))
        return true;
    window_.dialogs().showError(window_.mainWindow(), error);
    return false;
}

void MysteryCellFeature::restoreKept()
{
    const QByteArray kept = lab_.settings().mysteryCell;
    if (kept.isEmpty())
        return;
    QString error;
    const auto loaded = parseMysteryFile(kept, &error);
    if (!loaded) {
        lab_.settings().mysteryCell.clear();
        window_.dialogs().showError(window_.mainWindow(),
                                    tr("The mystery cell of the last session could not be read again: %1.\n"
                                       "The window shows the neuron of the settings file.")
                                        .arg(error));
        return;
    }
    // The rest as the settings file left it: the student's stimulus and PSTH settings.
    ModelParameters p = window_.model().P;
    // Only the field values come from the cell. FieldHidden must then be set by hand, as enter()
    // takes a field left visible for a refusal.
    copyFieldValues(p, loaded->cell.teacher);
    p.FieldHidden = true;
    enter(loaded->cell, p);
}

void MysteryCellFeature::reveal()
{
    QWidget* parent = window_.mainWindow();
    if (!window_.fieldHidden() || !cell_ || window_.experimentRunning())
        return;
    // Asked before the password dialog opens, so nobody types in vain. The seconds are rounded up:
    // 25001 ms shows 26, and 1 ms shows 1 rather than 0.
    if (const qint64 wait = throttle_.waitMs(); wait > 0) {
        window_.dialogs().showMessage(parent, tr("Too many wrong passwords. Please wait %1 seconds before the next try.")
                                                  .arg((wait + 999) / 1000));
        return;
    }
    if (check_->running())
        return;
    const auto password = prompts_->askPassword(parent);
    if (!password)
        return;
    if (check_->start(*cell_, *password, parent)) {
        // Remembered because another cell may be opened before the answer arrives.
        checkedHash_ = cell_->passwordHash;
        updateActions();
    }
}

void MysteryCellFeature::passwordChecked(bool right)
{
    updateActions();
    // The answer is for the cell it was asked about, if the window still shows it.
    if (!window_.fieldHidden() || !cell_ || cell_->passwordHash != checkedHash_)
        return;
    QWidget* parent = window_.mainWindow();
    if (!right) {
        // An empty password or a check that ended in an error also arrives as false and counts as
        // a wrong try.
        throttle_.failed();
        keepWrongPasswords();
        window_.dialogs().showError(parent, tr("That is not the password of this mystery cell."));
        return;
    }
    throttle_.succeeded();
    keepWrongPasswords();
    window_.applyParameters(revealedParameters(*cell_, window_.model().P));
}

} // namespace mirelto
