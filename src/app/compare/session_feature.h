#pragma once
// A session of kept results: saved to and opened from one file (io/session/session_file.h),
// asked about before unsaved results would be dropped (Exit, New session, Clear kept
// results, opening another session), a clear that can be undone, and the lab report.
#include "app/shared/dialogs.h"
#include "ui/kept_results_store.h"

#include <QImage>
#include <QObject>
#include <functional>
#include <vector>

class QAbstractItemModel;
class QAction;
class QMenu;

namespace mirelto {

class WindowServices;

class SessionFeature : public QObject {
    Q_OBJECT
public:
    // The File menu gains New session, Open session... and Save session...; compareMenu
    // gains "Undo clear kept results" and "Lab report...". The stores must outlive this.
    SessionFeature(WindowServices& window, std::vector<KeptResults*> stores, QMenu* compareMenu, QObject* parent);

    // What the lab report shows of a tab: its plot as drawn, and its summary table (none
    // for tabs without one).
    using PlotSource = std::function<QImage(const KeptResults&)>;
    using SummarySource = std::function<const QAbstractItemModel*(const KeptResults&)>;
    void setReportSources(PlotSource plot, SummarySource summary);

    // Kept results that no session file holds as they stand.
    bool unsaved() const;

    // Each asks for a file (or about unsaved results first) through the window's dialogs;
    // a failure is shown, and false returned when nothing was done.
    bool saveSession();
    bool openSession();
    bool openSessionFile(const QString& path); // replaces every tab's results
    bool newSession();
    bool clearKept();
    void undoClear();
    bool labReport();

    // Whether unsaved results may go: Save (and saved), Discard, or not when cancelled.
    bool mayDropUnsaved();

private:
    bool writeSession(const QString& path);
    void storesChanged();
    void setCleared(std::vector<std::vector<KeptResult>> cleared);

    WindowServices& window_;
    std::vector<KeptResults*> stores_;
    PlotSource plot_;
    SummarySource summary_;
    QAction* undoClear_ = nullptr;
    bool dirty_ = false;
    bool loading_ = false;
    // What the last clear took, tab by tab, until it is undone or results come in again.
    std::vector<std::vector<KeptResult>> cleared_;
    DialogService::FileChoice lastSession_, lastReport_;
};

} // namespace mirelto
