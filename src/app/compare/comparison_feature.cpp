/*
 * Holds one store of kept results per result kind and connects the stores to the menu, the session
 * commands and the comparison window. Results come in when a finished experiment is announced or
 * when the user keeps the PSTH; each is converted to a kept result and offered to its store, which
 * answers with an empty text or the reason for refusing. The stores are made first because the
 * session object and the window are handed raw pointers to them. The window is made on first need,
 * either to be shown or to supply pictures for a report.
 */
#include "app/compare/comparison_feature.h"

#include "app/shared/psth_currency.h"

#include "app/compare/comparison_window.h"
#include "app/compare/session_feature.h"
#include "app/shared/context_help.h"
#include "app/window/window_services.h"
#include "core/chain/neuron_model.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

namespace mirelto {

ComparisonFeature::ComparisonFeature(WindowServices& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("ComparisonFeature"));
    // The order of resultKinds() becomes the order of the stores, and through them the order of
    // the window's tabs.
    for (const ResultKind kind : resultKinds())
        stores_.push_back(std::make_unique<KeptResults>(kind));
    menu_ = new QMenu(tr("Compare"), window.mainWindow());
    menu_->setObjectName(QStringLiteral("MenuCompare"));
    window.addMenu(menu_);
    auto item = [this](const char* name, const QString& caption, void (ComparisonFeature::*handler)()) {
        addMenuItem(menu_, name, caption, this, handler);
    };
    item("MenuKeepPSTH", tr("Keep PSTH for comparison"), &ComparisonFeature::keepPsth);
    item("MenuShowComparison", tr("Show comparison window"), &ComparisonFeature::showWindow);
    item("MenuClearKept", tr("Clear kept results"), &ComparisonFeature::clearKept);
    connect(&window, &WindowServices::experimentEnded, this, &ComparisonFeature::experimentEnded);
    std::vector<KeptResults*> stores;
    // These raw pointers stay valid when store() later appends a store: growing the vector moves
    // the unique_ptrs, not the KeptResults they point to.
    for (const auto& s : stores_)
        stores.push_back(s.get());
    session_ = new SessionFeature(window, stores, menu_, this);
    // Both sources go through comparisonWindow(), so a report asked for before the window was ever
    // opened makes it, hidden, to get its plots and tables. A kind without a page gives a null
    // picture and a null model; a time series such as the PSTH gives a picture but no model.
    session_->setReportSources(
        [this](const KeptResults& s) {
            ComparisonPage* page = comparisonWindow()->pageFor(s.kind());
            return page ? page->reportImage() : QImage();
        },
        [this](const KeptResults& s) -> const QAbstractItemModel* {
            ComparisonPage* page = comparisonWindow()->pageFor(s.kind());
            return page && page->summaryTable() ? page->summaryTable()->model() : nullptr;
        });
}

// The window is a child of the main window, not of this object. If the main window has already
// destroyed it, the QPointer is null and the delete does nothing.
ComparisonFeature::~ComparisonFeature() { delete comparison_.data(); }

ComparisonWindow* ComparisonFeature::comparisonWindow()
{
    if (!comparison_) {
        std::vector<KeptResults*> stores;
        for (const auto& s : stores_)
            stores.push_back(s.get());
        // The dialog service is looked up at each use through window_, not bound once when the
        // window is made.
        comparison_ = new ComparisonWindow(stores, [this]() -> DialogService& { return window_.dialogs(); },
                                           window_.mainWindow());
        comparison_->addSessionButton(tr("Save session..."),
                                      tr("Save session: writes every kept result of every tab, with its "
                                                     "label and notes, into one session file."),
                                      [this] { session_->saveSession(); });
        comparison_->addSessionButton(tr("Open session..."),
                                      tr("Open session: replaces the kept results by those of a session file."),
                                      [this] { session_->openSession(); });
        comparison_->addSessionButton(tr("Lab report..."),
                                      tr("Lab report: writes a PDF or HTML report of every tab's plot, "
                                                     "summary, notes and parameters."),
                                      [this] { session_->labReport(); });
        comparison_->addSessionButton(tr("Help"),
                                      tr("Help: opens the user guide at the section on comparing results."),
                                      [this] { showContextHelp(comparison_); });
    }
    return comparison_;
}

// Never fails: a kind without a store gets an empty one, so callers can use the reference without
// a check.
KeptResults& ComparisonFeature::store(ResultKind kind)
{
    for (const auto& s : stores_)
        if (s->kind() == kind)
            return *s;
    // A kind registered after the menu was made keeps its results apart all the same; its
    // tab appears once the window is made after it.
    stores_.push_back(std::make_unique<KeptResults>(kind));
    return *stores_.back();
}

void ComparisonFeature::experimentEnded()
{
    const auto& last = window_.lastExperiment();
    if (!last || !last->completed || last->averages.empty())
        return; // a stopped run is partial, and a field too small for any step measured nothing
    // An empty text means the result was kept; anything else is the reason it was not, shown to
    // the user.
    if (const QString refused = sizeTuning().keep(keptFromExperiment(*last)); !refused.isEmpty()) {
        window_.dialogs().showMessage(window_.mainWindow(),
                                      tr("The experiment was not kept for comparison: %1").arg(refused));
        return;
    }
}

void ComparisonFeature::keepPsth()
{
    const NeuronModel& m = window_.model();
    // The same convention as keep(): a non-empty text says why the PSTH cannot be kept now, and
    // nothing is stored.
    if (const QString why = psthNotCurrent(window_.state(), window_.experimentRunning(), m.Timing.ComputedPointCount,
                                           QStringLiteral("kept"));
        !why.isEmpty()) {
        window_.dialogs().showMessage(window_.mainWindow(), why);
        return;
    }
    if (const QString refused = psth().keep(keptFromPsth(m)); !refused.isEmpty()) {
        window_.dialogs().showMessage(window_.mainWindow(), tr("The PSTH was not kept: %1").arg(refused));
        return;
    }
}

void ComparisonFeature::showWindow()
{
    ComparisonWindow* w = comparisonWindow();
    // show() alone would leave a window that is already open behind the others, so it is also
    // raised and activated.
    w->show();
    w->raise();
    w->activateWindow();
}

void ComparisonFeature::clearKept() { session_->clearKept(); }

} // namespace mirelto
