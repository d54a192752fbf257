#include "app/classroom/password_check.h"

#include "app/shared/background_run.h"
#include "ui/busy_cursor.h"

#include <QProgressDialog>

namespace mirelto {

PasswordCheck::PasswordCheck(QObject* parent) : QObject(parent), run_(new BackgroundRun(this))
{
    connect(run_, &BackgroundRun::finished, this, &PasswordCheck::done);
}

PasswordCheck::~PasswordCheck()
{
    // The hash cannot be stopped half way: the thread is waited for, its answer dropped.
    run_->cancel();
    if (note_)
        delete note_;
}

bool PasswordCheck::running() const { return run_->running(); }

bool PasswordCheck::start(const MysteryCell& cell, const QString& password, QWidget* parent)
{
    if (run_->running())
        return false;
    right_ = false;
    const bool started = run_->start([this, cell, password](BackgroundRun& run) {
        const bool right = !password.isEmpty() && mysteryPasswordMatches(cell, password);
        run.deliver([this, right] { right_ = right; });
    });
    if (!started)
        return false;
    cursor_ = std::make_unique<BusyCursor>();
    // No cancel button: the answer cannot come sooner, and a try given up is no try.
    note_ = new QProgressDialog(tr("Checking the password..."), QString(), 0, 0, parent);
    note_->setObjectName(QStringLiteral("PasswordCheckBusy"));
    note_->setWindowTitle(tr("Reveal mystery cell"));
    note_->setWindowModality(Qt::WindowModal);
    note_->setMinimumDuration(BusyNoteDelayMs);
    note_->setAutoClose(false);
    note_->setAutoReset(false);
    note_->setValue(0); // starts the delay after which the note shows
    return true;
}

void PasswordCheck::done(const QString& error)
{
    cursor_.reset();
    if (note_)
        note_->deleteLater();
    note_ = nullptr;
    emit finished(error.isEmpty() && right_);
}

} // namespace mirelto
