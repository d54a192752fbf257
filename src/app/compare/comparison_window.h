#pragma once
// Kept results side by side: a tab per kind (the tuning curves, then the PSTHs), each with
// a plot, the list of results (and for a tuning curve their summary) and the buttons that
// take the plot and its data out of the program. The plot and the tables follow the
// stores by themselves. Size tuning and PSTHs export every shown result into one
// comparison CSV; the other tuning curves export one run into a tuning CSV, the file the
// batch runner writes, and "Load data..." reads either kind of file.
#include "app/shared/dialogs.h"
#include "ui/kept_results_store.h"
#include "ui/plot/kept_results_plot.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QTableView;
class QTabWidget;

namespace mirelto {

class KeptResultsModel;

using DialogsSource = std::function<DialogService&()>;

class ComparisonPage : public QWidget {
    Q_OBJECT
public:
    ComparisonPage(KeptResults& store, DialogsSource dialogs, QWidget* parent = nullptr);

    KeptResults& store() { return store_; }

    // The plot as shown, into a picture scale times its size on the screen.
    QImage plotImage(int scale) const;

    void exportPlot();
    void copyPlot();
    void exportData();
    void copyData();
    void removeSelected();
    void clearAll();
    // Asks for the notes of the selected result (or the only one).
    void editNotes();
    // The plot for the lab report, at twice its size on the screen (a tab never shown: 900 x 500).
    QImage reportImage() const;

    KeptResultsPlot* chartView() const { return plot_; }
    KeptResultsModel* model() const { return model_; }
    QListView* list() const { return list_; }
    QTableView* summaryTable() const { return summary_; } // tuning curves only, else nullptr
    QPushButton* button(const QString& caption) const;
    // "Show fits", on the tabs of kinds that are fitted; nullptr on the others.
    QCheckBox* showFitsCheck() const { return showFits_; }

signals:
    void loadRequested();

private:
    std::vector<const KeptResult*> visibleResults() const;
    // The one result a tuning file takes: the selected one, or the only one shown.
    const KeptResult* resultToExport();
    // Asks for a file name and writes the CSV there; a failure is shown.
    void saveCsv(const QByteArray& csv);

    KeptResults& store_;
    DialogsSource dialogs_;
    KeptResultsPlot* plot_ = nullptr;
    KeptResultsModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QTableView* summary_ = nullptr;
    QCheckBox* showFits_ = nullptr;
    std::vector<QPushButton*> buttons_;
    DialogService::FileChoice lastPlotSave_{QString(), 4}, lastDataSave_;
};

class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    // A tab per store, in this order; the stores must outlive the window.
    ComparisonWindow(const std::vector<KeptResults*>& stores, DialogsSource dialogs, QWidget* parent = nullptr);

    ComparisonPage* sizeTuningPage() const { return pageFor(ResultKind::sizeTuning()); }
    ComparisonPage* psthPage() const { return pageFor(ResultKind::psth()); }
    QTabWidget* tabs() const { return tabs_; }
    // Null when no tab holds the kind.
    ComparisonPage* pageFor(ResultKind kind) const;

    // "Load data...": asks for a file and adds its results to the tab of their kind.
    void loadData();
    // Adds the results of the file at path; a refusal is shown and changes nothing.
    bool loadFile(const QString& path);
    // A button above the tabs (the session's Save, Open, Lab report), after those added.
    void addSessionButton(const QString& caption, const QString& tip, std::function<void()> action);

private:
    DialogsSource dialogs_;
    QTabWidget* tabs_ = nullptr;
    QHBoxLayout* sessionRow_ = nullptr;
    std::vector<ComparisonPage*> pages_;
    DialogService::FileChoice lastOpen_;
};

} // namespace mirelto
