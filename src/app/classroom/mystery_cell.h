#pragma once
// Mystery cells in the window: File > "Save as mystery cell..." (the teacher), opening
// one through "Load neuron parameters" or the command line (the window then hides the
// field), "Save neuron parameters" writing the same cell again, "Reveal mystery cell..."
// (the password), and the cell kept in mirelto.ini so that a restart stays in mystery
// mode. "New neuron", or opening another file, leaves the cell unrevealed.
#include "io/mystery_file.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace mirelto {

class Laboratory;
class MysteryPrompts;
class PasswordCheck;
class WindowServices;

// At most FreeTries wrong passwords within a minute: after that the next try waits until
// a minute has passed since the first of them. The clock is in milliseconds, by default
// the wall clock, so that the times can be kept in the settings across a restart; a time
// ahead of the clock (the clock was put back) counts as now, and no wait is longer than
// the minute.
class PasswordThrottle {
public:
    using Clock = std::function<qint64()>;
    static constexpr int FreeTries = 3;
    static constexpr qint64 WindowMs = 60000;

    explicit PasswordThrottle(Clock clock = {});
    void setClock(Clock clock);
    // 0 when a try may be made now, else how long to wait.
    qint64 waitMs() const;
    void failed();
    void succeeded() { failures_.clear(); }
    // The times of the wrong tries that still count, oldest first, and the same given back.
    const std::vector<qint64>& failures() const;
    void restore(std::vector<qint64> times);

private:
    void forget() const;

    Clock clock_;
    mutable std::vector<qint64> failures_; // times of the wrong tries of the last minute
};

class MysteryCellFeature : public QObject {
    Q_OBJECT
public:
    MysteryCellFeature(WindowServices& window, Laboratory& lab);
    ~MysteryCellFeature() override;

    // Tests answer the questions with a script and turn the clock.
    void setPrompts(std::unique_ptr<MysteryPrompts> prompts);
    void setClock(PasswordThrottle::Clock clock) { throttle_.setClock(std::move(clock)); }
    // The iteration count of new cells (tests make them faster).
    void setIterations(int iterations) { iterations_ = iterations; }

    const std::optional<MysteryCell>& cell() const { return cell_; }
    void saveAsMysteryCell();
    // Asks for the password and checks it off the window's thread; the cell is revealed
    // (or the try counted wrong) when passwordCheck() has finished.
    void reveal();
    const PasswordCheck& passwordCheck() const { return *check_; }

private:
    std::optional<bool> load(const QString& path);
    std::optional<bool> save(const QString& path);
    void enter(const MysteryCell& cell, const ModelParameters& params);
    void restoreKept();
    void hiddenChanged(bool hidden);
    void updateActions();
    void keepWrongPasswords();
    void passwordChecked(bool right);

    WindowServices& window_;
    Laboratory& lab_;
    std::unique_ptr<MysteryPrompts> prompts_;
    PasswordThrottle throttle_;
    std::optional<MysteryCell> cell_;
    int iterations_ = MysteryCell::DefaultIterations;
    QAction* save_ = nullptr;
    QAction* reveal_ = nullptr;
    PasswordCheck* check_ = nullptr;
    QByteArray checkedHash_; // of the cell the running check is about
};

} // namespace mirelto
