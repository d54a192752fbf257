/*
 * Saves the results of several stores together in one session file, reads such a file back into
 * them, clears them with one level of undo, and writes the lab report. Three members carry the
 * state: dirty_ says that a store changed since the last save or load, loading_ mutes
 * storesChanged while this class changes the stores itself, and cleared_ holds the copies for
 * undo. Opening through the dialog, starting anew, clearing and closing first go through
 * mayDropUnsaved, which may itself run a save. openSessionFile does not ask, so its caller must
 * have done so.
 */
#include "app/compare/session_feature.h"

#include "app/compare/lab_report.h"
#include "app/window/window_services.h"
#include "io/export.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "io/session/session_file.h"
#include "io/text/messages.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QMenu>

namespace mirelto {

namespace {

const QString SessionExtension = QStringLiteral(".mirelto-session");

// Only the descriptions are the translators': the patterns are the dialog's.
QString sessionFilter()
{
    return SessionFeature::tr("Mirelto session") + QStringLiteral(" (*.mirelto-session)|*.mirelto-session|");
}

QString reportFilter()
{
    // The order matters: labReport takes filter entry 2 as HTML and anything else as PDF.
    return SessionFeature::tr("PDF file") + QStringLiteral(" (*.pdf)|*.pdf|") + SessionFeature::tr("HTML file")
           + QStringLiteral(" (*.html)|*.html|");
}

} // namespace

SessionFeature::SessionFeature(WindowServices& window, std::vector<KeptResults*> stores, QMenu* compareMenu,
                               QObject* parent)
    : QObject(parent), window_(window), stores_(std::move(stores))
{
    setObjectName(QStringLiteral("SessionFeature"));
    if (QMenu* file = window.fileMenu()) {
        QAction* end = window.fileMenuEnd();
        addMenuItem(file, "MenuNewSession", tr("New session"), this, [this] { newSession(); }, end);
        addMenuItem(file, "MenuOpenSession", tr("Open session..."), this, [this] { openSession(); }, end);
        addMenuItem(file, "MenuSaveSession", tr("Save session..."), this, [this] { saveSession(); }, end);
    }
    if (compareMenu) {
        undoClear_ = addMenuItem(compareMenu, "MenuUndoClearKept", tr("Undo clear kept results"), this,
                                 [this] { undoClear(); });
        undoClear_->setEnabled(false);
        addMenuItem(compareMenu, "MenuLabReport", tr("Lab report..."), this, [this] { labReport(); });
    }
    for (KeptResults* s : stores_)
        connect(s, &KeptResults::changed, this, &SessionFeature::storesChanged);
    // The guard holds a bare this, so this object has to live as long as the window may call it.
    window.addCloseGuard([this] { return mayDropUnsaved(); });
}

void SessionFeature::setReportSources(PlotSource plot, SummarySource summary)
{
    plot_ = std::move(plot);
    summary_ = std::move(summary);
}

bool SessionFeature::unsaved() const
{
    // dirty_ alone is not enough: after the stores are emptied there is nothing left to lose,
    // whatever changed before.
    if (!dirty_)
        return false;
    for (const KeptResults* s : stores_)
        if (!s->empty())
            return true;
    return false;
}

void SessionFeature::storesChanged()
{
    // Changes made by loading, clearing or undoing are not the student's edits; those methods set
    // dirty_ and cleared_ themselves.
    if (loading_)
        return;
    dirty_ = true;
    // New results make the old ones' return a mix nobody asked for.
    for (const KeptResults* s : stores_)
        if (!s->empty()) {
            setCleared({});
            break;
        }
}

void SessionFeature::setCleared(std::vector<std::vector<KeptResult>> cleared)
{
    cleared_ = std::move(cleared);
    // Without a compare menu there is no undo action, but cleared_ is still kept.
    if (undoClear_)
        undoClear_->setEnabled(!cleared_.empty());
}

bool SessionFeature::mayDropUnsaved()
{
    if (!unsaved())
        return true;
    switch (window_.dialogs().askUnsaved(
        window_.mainWindow(), tr("The kept results have not been saved in a session.\n"
                                             "Do you want to save them before they are closed?"))) {
    case DialogService::Unsaved::Save:
        // A cancelled file dialog or a failed write returns false here, so the results stay and
        // the caller stops.
        return saveSession();
    case DialogService::Unsaved::Discard:
        return true;
    case DialogService::Unsaved::Cancel:
        break;
    }
    return false;
}

bool SessionFeature::writeSession(const QString& path)
{
    std::vector<SessionTab> tabs;
    for (const KeptResults* s : stores_)
        if (!s->empty())
            tabs.push_back({s->kind(), s->results()});
    QString error;
    if (!writeFileAtomically(path, sessionText(tabs, programAndVersion(), resultsTimestamp()), &error)) {
        window_.dialogs().showError(window_.mainWindow(), error);
        return false;
    }
    // Reset only after the write succeeded, so a failed save still counts as unsaved.
    dirty_ = false;
    return true;
}

bool SessionFeature::saveSession()
{
    const auto choice =
        askSaveFile(window_.dialogs(), window_.mainWindow(), sessionFilter(), lastSession_, QStringLiteral("session.mirelto-session"));
    if (!choice)
        return false;
    lastSession_ = *choice;
    const QString path = replaceExtension(choice->fileName, SessionExtension);
    // Asked about the path with its final extension, since that is the file that will be written.
    if (!mayReplace(window_.dialogs(), window_.mainWindow(), path))
        return false;
    return writeSession(path);
}

bool SessionFeature::openSession()
{
    if (!mayDropUnsaved())
        return false;
    const auto choice = window_.dialogs().openFile(window_.mainWindow(), sessionFilter(), lastSession_);
    if (!choice)
        return false;
    lastSession_ = *choice;
    return openSessionFile(choice->fileName);
}

bool SessionFeature::openSessionFile(const QString& path)
{
    QString error;
    // The file is read completely before a store is touched, so one that cannot be loaded leaves
    // the present results as they were.
    std::optional<std::vector<SessionTab>> tabs = loadSession(path, &error);
    if (!tabs) {
        window_.dialogs().showError(window_.mainWindow(), error);
        return false;
    }
    loading_ = true;
    for (KeptResults* s : stores_)
        s->clear();
    QString refused;
    // Tabs find their store by kind. After the first refusal no further tab is handed over, but
    // what earlier tabs brought in stays.
    for (SessionTab& tab : *tabs)
        for (KeptResults* s : stores_)
            if (s->kind() == tab.kind && refused.isEmpty())
                refused = s->keepAll(std::move(tab.results));
    loading_ = false;
    setCleared({});
    dirty_ = false;
    if (!refused.isEmpty()) {
        window_.dialogs().showError(window_.mainWindow(), refused);
        // After a refusal the stores no longer match the file, so what they hold counts as
        // unsaved.
        dirty_ = true;
    }
    return refused.isEmpty();
}

bool SessionFeature::newSession()
{
    if (!mayDropUnsaved())
        return false;
    loading_ = true;
    for (KeptResults* s : stores_)
        s->clear();
    loading_ = false;
    dirty_ = false;
    setCleared({});
    // Forgets the last file, so that the next dialog does not start from the previous session's.
    lastSession_ = {};
    return true;
}

bool SessionFeature::clearKept()
{
    if (!mayDropUnsaved())
        return false;
    std::vector<std::vector<KeptResult>> taken;
    bool any = false;
    for (const KeptResults* s : stores_) {
        // One entry per store, empty ones included, so that entry i belongs to store i when
        // undoClear puts it back.
        taken.push_back(s->results());
        any = any || !s->empty();
    }
    // Returning here leaves cleared_ alone: clearing twice in a row does not lose what the first
    // clear took.
    if (!any)
        return true;
    // After Discard dirty_ stays true while the stores are empty; once undone, the same results
    // are asked about again.
    const bool wasDirty = dirty_;
    loading_ = true;
    for (KeptResults* s : stores_)
        s->clear();
    loading_ = false;
    dirty_ = wasDirty;
    setCleared(std::move(taken));
    return true;
}

void SessionFeature::undoClear()
{
    if (cleared_.empty())
        return;
    std::vector<std::vector<KeptResult>> back = std::move(cleared_);
    const bool wasDirty = dirty_;
    loading_ = true;
    // A store that already holds results is passed over, so nothing is mixed into it.
    for (std::size_t i = 0; i < stores_.size() && i < back.size(); ++i)
        if (stores_[i]->empty())
            stores_[i]->keepAll(std::move(back[i]));
    loading_ = false;
    dirty_ = wasDirty;
    setCleared({});
}

bool SessionFeature::labReport()
{
    std::vector<ReportTab> tabs;
    for (const KeptResults* s : stores_) {
        if (s->empty())
            continue;
        ReportTab tab;
        tab.kind = s->kind();
        tab.caption = translatedText(s->kind().caption());
        if (plot_)
            tab.plot = plot_(*s);
        if (summary_)
            tab.summary = summary_(*s);
        // The report borrows the results by address, so the stores must not change until
        // writeLabReport has returned.
        for (const KeptResult& r : s->results())
            tab.results.push_back(&r);
        tabs.push_back(std::move(tab));
    }
    if (tabs.empty()) {
        window_.dialogs().showMessage(window_.mainWindow(),
                                      tr("No result is kept: keep some results for the report first."));
        return false;
    }
    const auto choice =
        askSaveFile(window_.dialogs(), window_.mainWindow(), reportFilter(), lastReport_, QStringLiteral("lab-report.pdf"));
    if (!choice)
        return false;
    lastReport_ = *choice;
    const bool pdf = choice->filterIndex != 2;
    const QString path = replaceExtension(choice->fileName, pdf ? QStringLiteral(".pdf") : QStringLiteral(".html"));
    if (!mayReplace(window_.dialogs(), window_.mainWindow(), path))
        return false;
    QString error;
    if (!writeLabReport(path, pdf, tabs, programAndVersion(), resultsTimestamp(), &error)) {
        window_.dialogs().showError(window_.mainWindow(), error);
        return false;
    }
    return true;
}

} // namespace mirelto
