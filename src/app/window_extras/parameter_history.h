#pragma once
#include "app/window/parameter_snapshot.h"

#include <QObject>
#include <QPointer>
#include <QUndoStack>
#include <optional>

class QAction;

namespace mirelto {

class WindowServices;

// Undo and redo of the window's parameters. Every user action passes through the
// window's outermost handler, which tells this class where the action begins and ends
// (WindowServices::userActionStarted / userActionFinished); an action that leaves the
// parameters changed becomes one step holding the whole parameter set before and after
// it. So a new control gets undo by being wired like the others, with nothing added here.
//
// What makes one step:
// - a track bar's changes while a mouse button is held on it are one step, recorded at
//   the release (dragged through many values, it is still one step);
// - consecutive keyboard or wheel changes of one track bar merge into one step;
// - an action that changes nothing records nothing.
// Undo and redo put a whole set back through WindowServices::restoreParameters;
// they are refused while an action (the experiment, say) is running.
class ParameterHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int StepLimit = 200;

    explicit ParameterHistory(WindowServices& window);
    ~ParameterHistory() override;

    const QUndoStack& stack() const { return stack_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    bool available() const; // false before start-up has finished and while an action runs
    void undo();
    void redo();

    // The window's parameters as the editors show them.
    ParameterSnapshot snapshot() const;
    // One "Distance to soma 18 → 25" for each editor whose value differs.
    QStringList changes(const ModelParameters& from, const ModelParameters& to) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Step;
    struct Pending {
        ParameterSnapshot before;
        QPointer<QObject> source;
        const QObject* mergeKey = nullptr; // the track bar of a keyboard or wheel change
    };

    void actionStarted(QObject* source);
    void actionFinished();
    void commit();
    bool fieldChanged() const; // within the pending action
    void apply(const ParameterSnapshot& snapshot);
    void move(bool back);
    QString stepName(QObject* source, const ParameterSnapshot& before, const ParameterSnapshot& after) const;
    void updateActions();

    WindowServices& window_;
    QUndoStack stack_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    bool started_ = false;
    bool inAction_ = false;
    bool applying_ = false;
    std::optional<Pending> pending_;
    std::optional<ParameterSnapshot> settled_; // after the last action, texts of the last step
    QPointer<QObject> pressed_;                // the track bar under a held mouse button
    QPointer<QObject> lastKeyTarget_;          // track bar of the last key press or wheel turn
    quint64 mergeEpoch_ = 0;                   // steps merge only within one epoch
    bool hiddenAtStart_ = false;               // whether the action began on a mystery cell
};

} // namespace mirelto
