/*
 * Shows the stores of kept results as tabs and moves results between them and files or the
 * clipboard. A page builds its plot, its list model and, for tuning curves, a summary table on one
 * store; its buttons change that store or read from it, never from copies of their own. Ticked
 * results (visible) feed the copies and the comparison CSV, while the list's selection decides
 * what is removed, annotated or written as a single run. Loading belongs to the window, because
 * the file's kind, not the tab whose button was pressed, decides which page receives the results.
 */
#include "app/compare/comparison_window.h"
#include "app/shared/screen_fit.h"

#include "io/text/messages.h"
#include "io/export.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "io/tuning_csv.h"
#include "io/text/number_form.h"
#include "ui/plot/kept_fit.h"
#include "ui/plot/kept_results_model.h"
#include "ui/accessible.h"
#include "ui/plot/plot_data.h"
#include "ui/plot/plot_export.h"

#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mirelto {

// ---- One tab ---------------------------------------------------------------------------------

ComparisonPage::ComparisonPage(KeptResults& store, DialogsSource dialogs, QWidget* parent)
    : QWidget(parent), store_(store), dialogs_(std::move(dialogs))
{
    const ResultKind kind = store_.kind();
    plot_ = new KeptResultsPlot(store_, this);
    setTip(plot_, tr("The plot of the ticked results. Point at a curve for its values; drag a "
                                 "rectangle or turn the wheel to zoom; right-click zooms out."));
    auto* plotArea = new PlotWithData(plot_->accessibleName(), this);
    // The plot's data in table form is asked for through this callback, and the refreshed signal
    // below makes the plot area renew it whenever the plot is redrawn.
    plotArea->setPlot(plot_, [this] { return plot_->table(); });
    connect(plot_, &KeptResultsPlot::refreshed, plotArea, &PlotWithData::refresh);
    model_ = new KeptResultsModel(store_, this);
    // The model has no dialogs of its own: an edit it refuses is reported by signal and shown
    // here.
    connect(model_, &KeptResultsModel::refused, this, [this](const QString& message) { dialogs_().showMessage(this, message); });

    auto* hover = new QLabel(this);
    hover->setObjectName(QStringLiteral("HoverLabel"));
    // No name of its own: a screen reader reads the point's values themselves.
    hover->setAccessibleDescription(tr("Point under the pointer"));
    hover->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hover->setText(tr("Point at a curve for its values. Wheel or drag a rectangle to zoom; right-click zooms out."));
    connect(plot_, &KeptResultsPlot::hovered, hover, &QLabel::setText);

    auto* buttonRow = new QHBoxLayout;
    // The handler may be a member function or a lambda; connect() takes both with this as the
    // receiver. The button is also recorded in buttons_, where button() finds it by its caption.
    auto addButton = [&](const QString& caption, const QString& tip, auto handler) {
        auto* b = new QPushButton(caption, this);
        b->setAccessibleName(caption);
        b->setObjectName(caption);
        setTip(b, tip);
        connect(b, &QPushButton::clicked, this, handler);
        buttonRow->addWidget(b);
        buttons_.push_back(b);
    };
    addButton(tr("Export plot..."),
              tr("Export plot: writes the plot as an SVG, a PDF or a PNG picture."), &ComparisonPage::exportPlot);
    addButton(tr("Copy plot"), tr("Copy plot: puts the plot on the clipboard as a picture."),
              &ComparisonPage::copyPlot);
    addButton(tr("Export data..."),
              tr("Export data: writes results of this tab to a CSV file."), &ComparisonPage::exportData);
    addButton(tr("Copy data"),
              tr("Copy data: puts the ticked results of this tab on the clipboard as text."),
              &ComparisonPage::copyData);
    addButton(tr("Load data..."),
              tr("Load data: adds the results of a CSV file to the kept results."),
              &ComparisonPage::loadRequested);
    addButton(tr("Remove"), tr("Remove: takes the selected results out of the list."),
              &ComparisonPage::removeSelected);
    addButton(tr("Clear"), tr("Clear: takes every result of this tab out of the list."),
              &ComparisonPage::clearAll);
    addButton(tr("Notes..."),
              tr("Notes: your notes on the selected result, which the lab report prints with it."),
              &ComparisonPage::editNotes);
    addButton(tr("Reset zoom"), tr("Reset zoom: shows the whole of every curve again."),
              [this] { plot_->resetZoom(); });
    buttonRow->addWidget(plotArea->showDataButton());
    // For kinds that are not fitted no box is made and showFits_ stays null, so users of
    // showFitsCheck() must test it.
    if (keptKindFits(kind)) {
        // Fitted when first shown (a fit is the run's alone) and remembered while it is kept.
        showFits_ = new QCheckBox(tr("Show fits"), this);
        showFits_->setObjectName(QStringLiteral("ShowFitsCheck"));
        setTip(showFits_, tr("Show fits: draws each curve's difference-of-Gaussians fit over its points, "
                             "dashed in its colour, and adds the fit's parameters with their 95 % "
                             "intervals, R² and whether the curve pins them down to the summary."));
        connect(showFits_, &QCheckBox::toggled, this, [this](bool on) {
            // Model and plot are switched together, so the fit parameters in the summary and the
            // dashed curves in the plot appear and vanish at the same time.
            model_->setShowFits(on);
            plot_->setShowFits(on);
        });
        buttonRow->addWidget(showFits_);
    }
    buttonRow->addStretch();

    list_ = new QListView(this);
    list_->setModel(model_);
    list_->setObjectName(QStringLiteral("KeptResultsList"));
    list_->setAccessibleName(tr("Kept results"));
    // Several rows can be selected for Remove. The notes and the single-run export need exactly
    // one row and check for that themselves.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    list_->setToolTip(tr("Tick a result to plot it; double-click its label to rename it."));
    list_->setAccessibleDescription(list_->toolTip());

    auto* top = new QWidget(this);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(plotArea, 1);
    topLayout->addWidget(hover);
    topLayout->addLayout(buttonRow);

    auto* bottom = new QSplitter(Qt::Horizontal, this);
    bottom->addWidget(list_);
    // A time series has no summary: its page shows only the list under the plot, and summary_
    // stays null.
    if (!kind.isTimeSeries()) {
        auto* plain = new PlainLabels(this);
        // The table reads the list's own model through a proxy, so both show the same results and
        // a rename in the list reaches the table.
        plain->setSourceModel(model_);
        summary_ = new QTableView(this);
        summary_->setModel(plain);
        if (kind.isSizeTuning()) {
            summary_->setObjectName(QStringLiteral("SizeTuningSummary"));
            summary_->setAccessibleName(tr("Size-tuning summary"));
        } else {
            // The object name is built from the untranslated caption and so is the same in every
            // language: a caption "Spot size" would give "SpotsizeSummary". The accessible name
            // below is translated, since users hear it.
            summary_->setObjectName(QString::fromUtf8(kind.caption()).remove(QLatin1Char(' ')) + QStringLiteral("Summary"));
            summary_->setAccessibleName(tr("%1 summary").arg(translatedText(kind.caption())));
        }
        setTip(summary_, tr("The summary of each kept result, one row a result: its label and what "
                                        "its curve shows, and how its parameters differ from the first result's."));
        summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        summary_->verticalHeader()->hide();
        summary_->setWordWrap(false);
        summary_->horizontalHeader()->setStretchLastSection(true);
        // The columns fit what they hold whenever that changes.
        auto fit = [this] { summary_->resizeColumnsToContents(); };
        connect(model_, &QAbstractItemModel::rowsInserted, summary_, fit);
        connect(model_, &QAbstractItemModel::rowsRemoved, summary_, fit);
        connect(model_, &QAbstractItemModel::modelReset, summary_, fit);
        connect(model_, &QAbstractItemModel::dataChanged, summary_, fit);
        fit();
        bottom->addWidget(summary_);
        bottom->setStretchFactor(0, 1);
        bottom->setStretchFactor(1, 4);
        // The starting widths have the same 1 to 4 proportion as the stretch factors, so the list
        // keeps a fifth of the width when the window is resized.
        bottom->setSizes({200, 800});
    }

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // Neither the plot nor the list can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
}

// Compares with the text on the button, so the caption must be given as translated. Only buttons
// made by addButton are found; the show-data button and the fits box are not in buttons_. Returns
// null when nothing matches.
QPushButton* ComparisonPage::button(const QString& caption) const
{
    for (QPushButton* b : buttons_)
        if (b->text() == caption)
            return b;
    return nullptr;
}

// The pointers lead into the store itself and hold only until its results change, so they must be
// used at once and not stored.
std::vector<const KeptResult*> ComparisonPage::visibleResults() const
{
    std::vector<const KeptResult*> out;
    for (const KeptResult& r : store_.results())
        if (r.visible)
            out.push_back(&r);
    return out;
}

// The qualified name is needed: inside the class, plotImage alone would find this one-argument
// member and not the free function.
QImage ComparisonPage::plotImage(int scale) const { return mirelto::plotImage(plot_->drawing(), scale); }

void ComparisonPage::exportPlot()
{
    const auto answer = askSaveFile(dialogs_(), this, plotFileFilter(), lastPlotSave_, QStringLiteral("comparison.svg"));
    if (!answer)
        return;
    // Remembered before the question about replacing, so the choice is kept for the next export
    // even if the user then declines to overwrite.
    lastPlotSave_ = *answer;
    // The format follows from the typed name together with the chosen filter. The resulting path
    // can differ from what was typed, so the question about replacing is asked about file.path.
    const PlotFileChoice file = plotFileChoice(answer->fileName, answer->filterIndex);
    if (!mayReplace(dialogs_(), this, file.path))
        return;
    QString error;
    // writePlot() reports failure by returning an empty text; the reason is then in error.
    if (writePlot(plot_->drawing(), file, &error).isEmpty())
        dialogs_().showError(this, error);
}

void ComparisonPage::copyPlot()
{
    const QImage image = plotImage(1);
    if (image.isNull()) {
        dialogs_().showError(this, tr("The plot could not be drawn."));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

// A single selected row wins, even if it is not ticked. With nothing selected, the only ticked
// result is taken. Everything else ends in a message and null: two selected rows do so even when
// just one result is ticked, and so do three ticked results with no selection.
const KeptResult* ComparisonPage::resultToExport()
{
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    if (selected.size() == 1)
        return &store_.at(selected.front().row());
    const auto shown = visibleResults();
    if (selected.isEmpty() && shown.size() == 1)
        return shown.front();
    dialogs_().showMessage(this, store_.empty() ? tr("No result is kept on this tab.")
                                                : tr("A tuning file holds one run: select the result to "
                                                                 "export in the list."));
    return nullptr;
}

void ComparisonPage::editNotes()
{
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    // -1 stands for no clear choice. Unlike resultToExport(), the fallback without a selection is
    // the only result kept on the tab, ticked or not.
    int row = -1;
    if (selected.size() == 1)
        row = selected.front().row();
    else if (selected.isEmpty() && store_.size() == 1)
        row = 0;
    if (row < 0) {
        dialogs_().showMessage(this, store_.empty() ? tr("No result is kept on this tab.")
                                                    : tr("Select the result whose notes to write in the list."));
        return;
    }
    const KeptResult& r = store_.at(row);
    // Without an answer the notes stay as they are. An emptied text is still an answer and is
    // stored, which is how notes are erased.
    if (const auto typed = dialogs_().askText(this, tr("Notes - Mirelto"),
                                              tr("Notes on \"%1\":").arg(labelOf(r)),
                                              QString::fromStdString(r.notes)))
        store_.setNotes(row, *typed);
}

QImage ComparisonPage::reportImage() const
{
    // A tab that was never shown has not laid its chart out: the report lays it out at a
    // plot's usual size (showing the tab lays it out again for the screen).
    if (!plot_->isVisible()) {
        // isVisible() is also false for a page behind another tab or in a closed window, so those
        // are laid out at this size too. Chart, scene and drawing must all get the same size; at
        // scale 2 the picture is then twice 900 x 500, that is 1800 x 1000.
        const QSizeF size(900, 500);
        plot_->chart()->resize(size);
        plot_->setSceneRect(QRectF(QPointF(0, 0), size));
        PlotDrawing drawing = plot_->drawing();
        drawing.size = size.toSize();
        return mirelto::plotImage(drawing, 2);
    }
    return plotImage(2);
}

void ComparisonPage::exportData()
{
    // Size tuning and time series write all ticked results into one comparison file. The other
    // kinds write a single run in the tuning format, so they need one result and its run.
    if (!store_.kind().isSizeTuning() && !store_.kind().isTimeSeries()) {
        const KeptResult* r = resultToExport();
        if (!r)
            return;
        if (!r->run) { // every tuning result is kept with its run; nothing else reaches this tab
            dialogs_().showError(this, tr("The result \"%1\" has no run to write.").arg(labelOf(*r)));
            return;
        }
        saveCsv(tuningCsv(*r->run, programAndVersion(), resultsTimestamp()));
        return;
    }
    const auto results = visibleResults();
    if (results.empty()) {
        dialogs_().showMessage(this, tr("No result is shown: tick the results to export in the list."));
        return;
    }
    // The text is complete before saveCsv() opens its dialog, so the pointers in results are not
    // needed while the user chooses a name.
    saveCsv(comparisonCsv(store_.kind(), results, programAndVersion(), resultsTimestamp()));
}

void ComparisonPage::saveCsv(const QByteArray& csv)
{
    const auto answer = askSaveFile(dialogs_(), this, csvFileFilter(), lastDataSave_, QStringLiteral("comparison.csv"));
    if (!answer)
        return;
    lastDataSave_ = *answer;
    // The file written always ends in .csv, so the question about replacing concerns this path and
    // not the name as typed.
    const QString path = replaceExtension(answer->fileName, QStringLiteral(".csv"));
    if (!mayReplace(dialogs_(), this, path))
        return;
    QString error;
    if (!writeFileAtomically(path, csv, &error))
        dialogs_().showError(this, error);
}

void ComparisonPage::copyData()
{
    // Unlike exportData(), copying has no single-run case: on every tab, three ticked results are
    // copied as three.
    const auto results = visibleResults();
    if (results.empty()) {
        dialogs_().showMessage(this, tr("No result is shown: tick the results to copy in the list."));
        return;
    }
    QGuiApplication::clipboard()->setText(comparisonClipboardText(store_.kind(), results, numberform::decimalSeparator()));
}

void ComparisonPage::removeSelected()
{
    // The rows are collected first and removed in one call. Removing them one at a time would
    // shift the rest: with rows 1 and 3 selected, taking out row 1 turns row 3 into row 2.
    std::vector<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    if (rows.empty()) {
        dialogs_().showMessage(this, tr("Select the results to remove in the list."));
        return;
    }
    store_.remove(std::move(rows));
}

void ComparisonPage::clearAll() { store_.clear(); }

// ---- The window -------------------------------------------------------------------------------

ComparisonWindow::ComparisonWindow(const std::vector<KeptResults*>& stores, DialogsSource dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(std::move(dialogs))
{
    // First: the interface a screen reader gets is made once, at the first change it hears of.
    reportAsWindow(this);
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(tr("Compare results - Mirelto"));
    setAccessibleName(windowTitle());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ComparisonTabs"));
    for (KeptResults* store : stores) {
        auto* page = new ComparisonPage(*store, dialogs_, tabs_);
        tabs_->addTab(page, translatedText(store->kind().caption()));
        // The page only asks for a load. The window does it, since the results may belong on
        // another tab.
        connect(page, &ComparisonPage::loadRequested, this, &ComparisonWindow::loadData);
        pages_.push_back(page);
    }
    // A screen too small for the tabs' buttons and plots scrolls them rather than pushing
    // the window past its edge; with room enough the scroll area shows no bars.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ComparisonScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the tabs grow with the window; otherwise the scroll area would keep them at their
    // preferred size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(tabs_);
    // The session's buttons sit beside the tabs, taking no height from the plots.
    auto* corner = new QWidget(tabs_);
    // The row starts empty; addSessionButton() fills it from left to right after construction.
    sessionRow_ = new QHBoxLayout(corner);
    sessionRow_->setContentsMargins(4, 0, 0, 2);
    tabs_->setCornerWidget(corner, Qt::TopRightCorner);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    openWithinScreen(this, QSize(1100, 780));
}

void ComparisonWindow::addSessionButton(const QString& caption, const QString& tip, std::function<void()> action)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(caption);
    b->setAccessibleName(caption);
    setTip(b, tip);
    // With this as the context, the connection ends with the window, so the action cannot run
    // after the window is gone.
    connect(b, &QPushButton::clicked, this, std::move(action));
    sessionRow_->addWidget(b);
}

// The pages are fixed when the window is made, so a kind whose store was added later gives null
// here and callers must check.
ComparisonPage* ComparisonWindow::pageFor(ResultKind kind) const
{
    for (ComparisonPage* page : pages_)
        if (page->store().kind() == kind)
            return page;
    return nullptr;
}

void ComparisonWindow::loadData()
{
    const auto answer = dialogs_().openFile(this, csvFileFilter(), lastOpen_);
    if (!answer)
        return;
    // Set before the load, so a file that turns out to be unreadable is still the remembered
    // choice.
    lastOpen_ = *answer;
    loadFile(answer->fileName);
}

namespace {

// A tuning file names its kind in a comment line before its header; a comparison never does.
bool isTuningFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as a comparison; loadFile() then passes it to that
    // reader and shows the error it gives.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64 * 1024);
    // The mark counts only at the start of a line, either the first or one after a line break. A
    // label containing "# kind=" in the middle of a line does not make a file a tuning file. Only
    // the first 64 KiB are searched.
    return head.startsWith("# kind=") || head.contains("\n# kind=");
}

} // namespace

// Both formats are brought to one form, a kind with a list of results, and then share the
// remaining steps. The store is touched only by keepAll(), after the file has been read and its
// tab found, so an earlier failure leaves everything as it was.
bool ComparisonWindow::loadFile(const QString& path)
{
    QString error;
    std::optional<LoadedComparison> loaded;
    if (isTuningFile(path)) {
        if (auto run = loadTuningCsv(path, &error)) {
            KeptResult k = keptFromTuning(*run);
            // A tuning file's result is labelled with the file name less its last suffix:
            // "cell.a.csv" becomes "cell.a". The kind of the result comes from the variable that
            // was swept.
            k.label = QFileInfo(path).completeBaseName().toStdString();
            loaded = LoadedComparison{ResultKind::of(*run->sweep.variable), {}};
            loaded->results.push_back(std::move(k));
        }
    } else {
        loaded = loadComparisonCsv(path, &error);
    }
    if (!loaded) {
        dialogs_().showError(this, error);
        return false;
    }
    ComparisonPage* page = pageFor(loaded->kind);
    if (!page) {
        dialogs_().showError(this, tr("Cannot load \"%1\": no tab holds its results.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // In English, as sessions keep it; the list says it in the user's language.
    const std::string from = "File " + QFileInfo(path).fileName().toStdString();
    // A source that came with the file is left alone; only results without one are marked with the
    // file's name.
    for (KeptResult& k : loaded->results)
        if (k.source.empty())
            k.source = from;
    if (const QString refused = page->store().keepAll(std::move(loaded->results)); !refused.isEmpty()) {
        dialogs_().showError(this, tr("Cannot load \"%1\": %2").arg(QDir::toNativeSeparators(path), refused));
        return false;
    }
    // Brings the receiving tab forward, which may not be the one whose button was pressed.
    tabs_->setCurrentWidget(page);
    return true;
}

} // namespace mirelto
