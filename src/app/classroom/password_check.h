#pragma once
// A mystery cell's password checked on a thread of its own. The check is slow on purpose
// (the cell's own iteration count, up to seconds), so the window keeps painting and
// answering meanwhile, under a wait cursor and, when the check lasts, a busy note that
// holds the window's input until the answer is there.
#include "io/mystery_file.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QProgressDialog;
class QWidget;

namespace mirelto {

class BackgroundRun;
class BusyCursor;

class PasswordCheck : public QObject {
    Q_OBJECT
public:
    explicit PasswordCheck(QObject* parent = nullptr);
    ~PasswordCheck() override;

    // Starts checking password against cell; false while a check is under way. The busy
    // note is shown over parent once the check has lasted BusyNoteDelayMs.
    bool start(const MysteryCell& cell, const QString& password, QWidget* parent);
    bool running() const;

    static constexpr int BusyNoteDelayMs = 300;

signals:
    // On this object's thread. right is false for an empty password, which is never a
    // cell's, and when the check failed.
    void finished(bool right);

private:
    void done(const QString& error);

    BackgroundRun* run_ = nullptr;
    QPointer<QProgressDialog> note_;
    std::unique_ptr<BusyCursor> cursor_;
    bool right_ = false;
};

} // namespace mirelto
