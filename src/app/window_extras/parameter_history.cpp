#include "app/window_extras/parameter_history.h"

#include "app/window/window_services.h"
#include "core/chain/neuron_model.h"
#include "core/params/parameter_keys.h"
#include "ui/track_bar.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>

namespace mirelto {

namespace {

// Menu texts take '&' as the mark of a shortcut letter.
QString menuText(const QString& text) { return QString(text).replace(QChar('&'), QStringLiteral("&&")); }

} // namespace

// One step: the whole parameter set before and after one user action.
class ParameterHistory::Step : public QUndoCommand {
public:
    Step(ParameterHistory& history, ParameterSnapshot before, ParameterSnapshot after, const QString& name,
         const QObject* mergeKey, quint64 epoch)
        : QUndoCommand(name), history_(history), before_(std::move(before)), after_(std::move(after)),
          mergeKey_(mergeKey), epoch_(epoch)
    {
    }

    void undo() override { history_.apply(before_); }
    void redo() override
    {
        // Pushing a step only records it: the window already shows its result.
        if (recorded_)
            history_.apply(after_);
        recorded_ = true;
    }
    int id() const override { return mergeKey_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = dynamic_cast<const Step*>(other);
        if (!next || next->mergeKey_ != mergeKey_ || next->epoch_ != epoch_)
            return false;
        after_ = next->after_;
        setText(history_.stepName(nullptr, before_, after_));
        // Moved and moved back: no step at all.
        setObsolete(sameUserParameters(before_.params, after_.params));
        return true;
    }

private:
    ParameterHistory& history_;
    ParameterSnapshot before_, after_;
    const QObject* mergeKey_;
    quint64 epoch_;
    bool recorded_ = false;
};

ParameterHistory::ParameterHistory(WindowServices& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("ParameterHistory"));
    stack_.setUndoLimit(StepLimit);

    undo_ = new QAction(tr("Undo"), this);
    undo_->setObjectName(QStringLiteral("MenuUndo"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = new QAction(tr("Redo"), this);
    redo_->setObjectName(QStringLiteral("MenuRedo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    if (QMenu* edit = window.editMenu()) {
        QAction* first = edit->actions().value(0);
        edit->insertAction(first, undo_);
        edit->insertAction(first, redo_);
        if (first)
            edit->insertSeparator(first);
    }
    connect(undo_, &QAction::triggered, this, &ParameterHistory::undo);
    connect(redo_, &QAction::triggered, this, &ParameterHistory::redo);
    connect(&stack_, &QUndoStack::indexChanged, this, &ParameterHistory::updateActions);
    connect(&stack_, &QUndoStack::undoTextChanged, this, &ParameterHistory::updateActions);
    connect(&stack_, &QUndoStack::redoTextChanged, this, &ParameterHistory::updateActions);
    connect(&window, &WindowServices::userActionStarted, this, &ParameterHistory::actionStarted);
    connect(&window, &WindowServices::userActionFinished, this, &ParameterHistory::actionFinished);
    // A track bar moves while its button is held and key by key; its handlers cannot
    // tell, its events can. (The shortcuts need no guard for the text boxes: a focused
    // box claims its own undo and redo keys.)
    for (const EditorDescriptor& editor : window.editors())
        editor.track->installEventFilter(this);
    updateActions();
}

ParameterHistory::~ParameterHistory()
{
    // The window is being taken apart around us: no more updates of its actions.
    stack_.disconnect(this);
    stack_.clear();
}

bool ParameterHistory::available() const { return started_ && !inAction_ && !window_.experimentRunning(); }

void ParameterHistory::undo() { move(true); }
void ParameterHistory::redo() { move(false); }

void ParameterHistory::move(bool back)
{
    if (!available())
        return;
    commit(); // a gesture still held
    if (back ? !stack_.canUndo() : !stack_.canRedo())
        return;
    ++mergeEpoch_;
    if (back)
        stack_.undo();
    else
        stack_.redo();
    settled_ = snapshot();
    updateActions();
}

void ParameterHistory::apply(const ParameterSnapshot& snapshot)
{
    const QScopedValueRollback applying(applying_, true);
    window_.restoreParameters(snapshot);
}

bool ParameterHistory::eventFilter(QObject* watched, QEvent* event)
{
    // Only the track bars are watched: theirs are the changes made while a button is
    // held, or key by key.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!inAction_) {
            commit(); // a gesture whose release never came
            pressed_ = watched;
            lastKeyTarget_ = nullptr;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The gesture ends. The release's own handler (a track bar recomputes) still
        // belongs to it and records the step when it finishes; without one, the step is
        // recorded right after.
        if (!inAction_ && pressed_ == watched) {
            pressed_ = nullptr;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!pressed_ && !inAction_)
                        commit();
                },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (!inAction_)
            lastKeyTarget_ = watched;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ParameterHistory::actionStarted(QObject* source)
{
    inAction_ = true;
    hiddenAtStart_ = window_.fieldHidden();
    updateActions();
    if (!started_ || applying_)
        return;
    if (pending_) {
        // A gesture carrying on, or the handler of its release.
        if (source == pending_->source)
            return;
        commit();
    }
    Pending p;
    ParameterSnapshot live = snapshot();
    // The controls as the last action left them: the box being typed into, or the track
    // bar whose move starts this action, already shows a value the model does not hold yet.
    p.before = settled_ && sameUserParameters(settled_->params, live.params) ? *settled_ : std::move(live);
    p.source = source;
    if (source && source != pressed_ && source == lastKeyTarget_)
        p.mergeKey = source;
    pending_ = std::move(p);
}

void ParameterHistory::actionFinished()
{
    inAction_ = false;
    if (!started_) {
        // The history begins with the parameters the window starts with.
        if (window_.startupDone()) {
            started_ = true;
            stack_.clear();
            settled_ = snapshot();
        }
    } else if (window_.fieldHidden() != hiddenAtStart_ || (hiddenAtStart_ && !applying_ && fieldChanged())) {
        // A mystery cell was opened, revealed or left: no step may lead back across that
        // line, where undo would put the cell's values beside a window that shows them,
        // or the cell beside one that no longer hides it.
        pending_.reset();
        stack_.clear();
        settled_ = snapshot();
    } else if (!applying_ && !(pending_ && pressed_ && pending_->source == pressed_)) {
        commit(); // unless it is a gesture still held
    }
    updateActions();
}

bool ParameterHistory::fieldChanged() const
{
    // Only opening another mystery cell changes a hidden field.
    if (!pending_)
        return false;
    ModelParameters before = pending_->before.params, now = window_.model().P;
    before.RadiusOfReceptiveField = now.RadiusOfReceptiveField = 0; // computed
    for (double ModelParameters::*m : FieldMembers)
        if (before.*m != now.*m)
            return true;
    return false;
}

void ParameterHistory::commit()
{
    if (!pending_)
        return;
    Pending p = std::move(*pending_);
    pending_.reset();
    ParameterSnapshot after = snapshot();
    if (sameUserParameters(p.before.params, after.params)) {
        // No step; but results and ranges may have moved on (a page visit computes). The
        // texts stay those of the last step: a box may hold typing not taken over yet.
        if (settled_)
            after.texts = settled_->texts;
        settled_ = std::move(after);
        return;
    }
    if (!p.mergeKey)
        ++mergeEpoch_;
    const QString name = stepName(p.source, p.before, after);
    settled_ = after;
    stack_.push(new Step(*this, std::move(p.before), std::move(after), name, p.mergeKey, mergeEpoch_));
}

QString ParameterHistory::stepName(QObject* source, const ParameterSnapshot& before, const ParameterSnapshot& after) const
{
    if (const QString name = window_.actionName(source); !name.isEmpty())
        return name;
    const QStringList changes = this->changes(before.params, after.params);
    if (changes.isEmpty())
        return tr("Parameter change");
    if (changes.size() > 3)
        return tr("Change of %1 parameters").arg(changes.size());
    return changes.join(QStringLiteral(", "));
}

ParameterSnapshot ParameterHistory::snapshot() const
{
    ParameterSnapshot s;
    const NeuronModel& m = window_.model();
    s.params = m.P;
    for (const EditorDescriptor& e : window_.editors()) {
        s.texts.push_back(e.edit->text());
        s.bars.push_back({e.track->minimum(), e.track->maximum(), e.track->position()});
    }
    const WindowState& pages = window_.state();
    s.fieldComputed = !pages.ReceptiveFieldOutdated;
    s.stimulusComputed = !pages.StimulusOutdated;
    s.psthComputed = !pages.PSTHOutdated;
    return s;
}

QStringList ParameterHistory::changes(const ModelParameters& from, const ModelParameters& to) const
{
    QStringList changes;
    for (const EditorDescriptor& e : window_.editors()) {
        if (!e.userSet)
            continue; // computed, never set
        const double a = e.value(from), b = e.value(to);
        if (a != b)
            changes << tr("%1 %2 \u2192 %3").arg(e.caption(), e.text(a), e.text(b));
    }
    return changes;
}

void ParameterHistory::updateActions()
{
    const bool on = available();
    undo_->setEnabled(on && stack_.canUndo());
    redo_->setEnabled(on && stack_.canRedo());
    undo_->setText(stack_.canUndo() ? menuText(tr("Undo %1").arg(stack_.undoText())) : tr("Undo"));
    redo_->setText(stack_.canRedo() ? menuText(tr("Redo %1").arg(stack_.redoText())) : tr("Redo"));
}

} // namespace mirelto
