#pragma once
// The "Compare" menu: keeps every completed experiment, the completed tuning curves of
// the laboratory's windows and, on request, the current PSTH, and opens the comparison
// window that shows them, a tab per kind.
#include "ui/kept_results_store.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace mirelto {

class ComparisonWindow;
class SessionFeature;
class WindowServices;

class ComparisonFeature : public QObject {
    Q_OBJECT
public:
    // Puts the "Compare" menu between Edit and Help.
    explicit ComparisonFeature(WindowServices& window);
    // The window shows the stores held here: it goes first.
    ~ComparisonFeature() override;

    KeptResults& sizeTuning() { return store(ResultKind::sizeTuning()); }
    KeptResults& psth() { return store(ResultKind::psth()); }
    // The store of every tab (resultKinds()).
    KeptResults& store(ResultKind kind);
    QMenu* menu() const { return menu_; }
    SessionFeature& session() const { return *session_; }
    // The window, made on first use; it stays (hidden when closed) with the main window.
    ComparisonWindow* comparisonWindow();

    void keepPsth();
    void showWindow();
    void clearKept();

private:
    void experimentEnded();

    WindowServices& window_;
    // One per tab, in the tabs' order.
    std::vector<std::unique_ptr<KeptResults>> stores_;
    QMenu* menu_ = nullptr;
    SessionFeature* session_ = nullptr;
    QPointer<ComparisonWindow> comparison_;
};

} // namespace mirelto
