// The window's side of WindowServices: what the features may reach of the main window.
#include "app/window/neuron_unit_p.h"

#include "core/params/parameter_keys.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <cmath>

namespace mirelto {

namespace {

// Doubled ampersands wait as character 1 while the single mnemonic marks are removed: "R&&D
// &field" becomes "R&D field". simplified() then trims and collapses white space.
QString plainCaption(const QString& caption)
{
    QString t = caption;
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QChar('&'));
    t.replace(QChar(1), QChar('&'));
    return t.simplified();
}

} // namespace

WindowServices& TMireltoMainForm::services() const { return *services_; }

TMireltoMainForm::Services::Services(TMireltoMainForm& window) : WindowServices(&window), w_(window)
{
    setObjectName(QStringLiteral("WindowServices"));
}

void TMireltoMainForm::Services::describeEditors()
{
    // Emptied first, so describing again does not double the entries. Entry i matches kEditors[i]
    // and the window's editors_[i].
    editors_.clear();
    for (int i = 0; i < editors::kEditorCount; ++i) {
        const EditorDef& d = kEditors[i];
        const Editor& e = w_.editors_[i];
        editors_.push_back({e.label, e.edit, e.track, d.scale, d.real, d.integer, d.form != ReturnForm::None});
    }
}

void TMireltoMainForm::Services::addMenu(QMenu* menu)
{
    w_.menuBar()->insertMenu(w_.helpMenu_->menuAction(), menu);
}

void TMireltoMainForm::Services::insertMenu(QMenu* before, QMenu* menu)
{
    // A null menu, or one that is not on the menu bar, falls back to the place in front of Help.
    if (before && w_.menuBar()->actions().contains(before->menuAction()))
        w_.menuBar()->insertMenu(before->menuAction(), menu);
    else
        addMenu(menu);
}

void TMireltoMainForm::Services::applyParameters(const ModelParameters& params)
{
    // A parameter file cannot carry such a value; a set from elsewhere is refused whole
    // rather than half applied.
    for (const ParameterKey& k : runParameterKeys()) {
        // Keys without a real member are skipped. The check runs over all keys before anything is
        // assigned, so a refusal leaves the model untouched.
        if (k.real && !std::isfinite(params.*k.real)) {
            w_.dialogs_->showError(&w_, tr("The parameters were not applied: %1 is not a finite number.")
                                            .arg(QLatin1String(k.name)));
            return;
        }
    }
    // Passing the present page number keeps the page while the parameters change.
    w_.guarded([&] { w_.applyLoadedParameters(params, w_.state_.ActivePageNumber); });
}

QString TMireltoMainForm::Services::actionName(const QObject* source) const
{
    if (const auto* a = qobject_cast<const QAction*>(source))
        return plainCaption(a->text());
    // Radio buttons and check boxes are QAbstractButtons too, so they must be tested before the
    // general button case, or the group title and the on/off state would be lost.
    if (const auto* r = qobject_cast<const QRadioButton*>(source)) {
        if (const auto* group = qobject_cast<const QGroupBox*>(r->parentWidget()))
            return tr("%1: %2").arg(plainCaption(group->title()), plainCaption(r->text()));
        return plainCaption(r->text());
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(source))
        return (c->isChecked() ? tr("%1 on") : tr("%1 off")).arg(plainCaption(c->text()));
    if (const auto* b = qobject_cast<const QAbstractButton*>(source))
        return plainCaption(b->text());
    // Also the answer for a null source, since qobject_cast passes null through.
    return {};
}

} // namespace mirelto
