/*
 * Turns plotted data into tables whose cells are worked out when asked for, and shows such a table
 * beside its plot. A table builder copies the data once into shared storage and returns a function
 * from row and column to text, which the model calls for the view. The widget keeps a maker of
 * tables instead of a table: refresh calls it while the action is checked, and unchecking the
 * action empties the model. Rows of different sources lie end to end, so each lookup first finds
 * the source a row belongs to.
 */
#include "ui/plot/plot_data.h"
#include "io/language/catalogues.h"

#include "core/experiment/kept_results.h"
#include "io/text/number_form.h"
#include "io/text/people_number.h"
#include "ui/accessible.h"
#include "ui/plot/spike_plot.h"

#include <QCoreApplication>
#include <QAction>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace mirelto {

namespace nf = numberform;

namespace {

// Four digits, as every laboratory window shows its results (the files keep every bit);
// nothing where a point has no value.
QString number(double v, double scale = 0) { return std::isfinite(v) ? formatForPeople(v, scale) : QString(); }

} // namespace

PlotTable keptResultsTable(const std::vector<KeptResult>& results, const QString& xTitle, const QString& yTitle)
{
    // Copied: the plot's results change while the table is open.
    auto shown = std::make_shared<std::vector<KeptResult>>();
    auto starts = std::make_shared<std::vector<int>>(); // the first row of each shown result
    auto scales = std::make_shared<std::vector<std::pair<double, double>>>(); // of each one's x and y
    bool errors = false;
    int rows = 0;
    for (const KeptResult& r : results) {
        // A result left out here adds neither a start nor rows, so the three lists stay parallel.
        if (!r.visible || r.x.empty())
            continue;
        shown->push_back(r);
        // One scale per column of a result, taken from all its values and not cell by cell.
        scales->push_back({peopleScale(r.x), peopleScale(r.y)});
        starts->push_back(rows);
        // The shorter of x and y sets the row count, so a point's index is valid in both.
        rows += int(std::min(r.x.size(), r.y.size()));
        // One result with errors is enough to add the fourth column; the others leave it blank.
        errors = errors || !r.standardErrors.empty();
    }
    PlotTable t;
    t.headers = QStringList{QCoreApplication::translate("PlotData", "Result"), xTitle, yTitle};
    if (errors)
        t.headers << QCoreApplication::translate("PlotData", "Standard error");
    t.rows = rows;
    // The shared pointers are captured by value: copies of the table share one set of data, which
    // lives until the last copy goes.
    t.cell = [shown, starts, scales](int row, int column) {
        // The last start not above the row marks its result. With results of 3 and 4 points the
        // starts are 0 and 3; row 5 finds start 3, so it is point 2 of the second result. The row
        // must lie in 0 to rows - 1.
        const auto at = std::upper_bound(starts->begin(), starts->end(), row) - 1;
        const KeptResult& r = (*shown)[std::size_t(at - starts->begin())];
        const auto [xScale, yScale] = (*scales)[std::size_t(at - starts->begin())];
        const auto point = std::size_t(row - *at);
        switch (column) {
        case 0: return QString::fromStdString(r.label);
        case 1: return number(r.x[point], xScale);
        case 2: return number(r.y[point], yScale);
        // The error takes the y's scale, and is blank where the list of errors is shorter than the
        // points.
        default: return point < r.standardErrors.size() ? number(r.standardErrors[point], yScale) : QString();
        }
    };
    return t;
}

PlotTable spikePlotTable(const SpikePlotData& data)
{
    auto d = std::make_shared<SpikePlotData>(data);
    const int bins = int(std::min({d->binStartMs.size(), d->binEndMs.size(), d->binRate.size()}));
    const int exact = int(d->exactRate.size());
    auto trialStarts = std::make_shared<std::vector<int>>();
    int spikes = 0;
    for (const auto& trial : d->trials) {
        trialStarts->push_back(spikes);
        spikes += int(trial.size());
    }
    // Both rate series share the larger scale, so their numbers can be compared down the column.
    const double rateScale = std::max(peopleScale(d->binRate), peopleScale(d->exactRate));
    PlotTable t;
    t.headers = QStringList{QCoreApplication::translate("PlotData", "Series"), QCoreApplication::translate("PlotData", "From (ms)"),
                            QCoreApplication::translate("PlotData", "To (ms)"), QCoreApplication::translate("PlotData", "Rate (spikes/s)")};
    t.rows = bins + exact + spikes;
    t.cell = [d, bins, exact, trialStarts, rateScale](int row, int column) -> QString {
        // Rows fall into three runs: bins, exact points, spikes. With 10 bins and 100 exact
        // points, row 112 is spike 2, counted from 0 over all trials.
        if (row < bins) {
            const auto b = std::size_t(row);
            const double values[] = {d->binStartMs[b], d->binEndMs[b], d->binRate[b]};
            return column == 0 ? QCoreApplication::translate("PlotData", "Spike PSTH") : number(values[column - 1], column == 3 ? rateScale : 0);
        }
        if (row < bins + exact) {
            const int j = row - bins;
            // Point j spans one step of time: with pointMs 0.5, point 4 runs from 2 to 2.5.
            const double values[] = {j * d->pointMs, (j + 1) * d->pointMs, d->exactRate[std::size_t(j)]};
            return column == 0 ? QCoreApplication::translate("PlotData", "Exact rate") : number(values[column - 1], column == 3 ? rateScale : 0);
        }
        // A spike is an instant: its time, and no rate.
        const int spike = row - bins - exact;
        // Trials without spikes repeat a start, and stepping back from the upper bound passes over
        // them. Trials of 2, 0 and 3 spikes start at 0, 2 and 2; spike 2 lands on the third trial,
        // as its first spike.
        const auto at = std::upper_bound(trialStarts->begin(), trialStarts->end(), spike) - 1;
        const auto trial = std::size_t(at - trialStarts->begin());
        if (column == 0)
            return QCoreApplication::translate("PlotData", "Spike of trial %1").arg(trial + 1);
        return column == 1 ? number(d->trials[trial][std::size_t(spike - *at)]) : QString();
    };
    return t;
}

void PlotTableModel::setTable(PlotTable table)
{
    // Headers, row count and cells change together, so the swap sits inside a reset, which makes
    // views drop the indexes they hold.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

// A flat table: only the invalid root index has rows, and a cell has no children.
int PlotTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.rows; }

int PlotTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(table_.headers.size());
}

QVariant PlotTableModel::data(const QModelIndex& index, int role) const
{
    // An emptied table has no cell function, and calling an empty std::function would throw.
    if (role != Qt::DisplayRole || !index.isValid() || !table_.cell || index.row() >= table_.rows
        || index.column() >= table_.headers.size())
        return {};
    return table_.cell(index.row(), index.column());
}

QVariant PlotTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < table_.headers.size() ? QVariant(table_.headers[section]) : QVariant();
    return section + 1;
}

PlotWithData::PlotWithData(const QString& name, QWidget* parent) : QWidget(parent)
{
    model_ = new PlotTableModel(this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("PlotDataTable"));
    view_->setModel(model_);
    view_->setAccessibleName(tr("Data of the %1").arg(nameInSentence(name)));
    setTip(view_, tr("The %1's points as numbers, one row a point.").arg(nameInSentence(name)));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    view_->hide();

    const QString tip = tr("Show data: shows the %1's points as a table beside it, which a screen "
                           "reader can read.").arg(nameInSentence(name));
    action_ = new QAction(tr("Show data"), this);
    action_->setObjectName(QStringLiteral("ShowDataAction"));
    action_->setCheckable(true);
    action_->setToolTip(wrappedTip(tip));
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("ShowDataButton"));
    // The button takes its text, tip and checked state from the action, so the two act as one
    // switch.
    button_->setDefaultAction(action_);
    button_->setAccessibleDescription(tip);
    button_->setFocusPolicy(Qt::StrongFocus);
    // The action is already checked when this runs, so refresh() fills the model; only then can
    // the columns be measured against their contents.
    connect(action_, &QAction::toggled, this, [this](bool on) {
        view_->setVisible(on);
        if (on) {
            refresh();
            // The table as wide as its numbers, the plot keeping the rest.
            view_->resizeColumnsToContents();
            // The table gets at most half the width. In a splitter 1000 wide, a table needing 300
            // leaves the plot 700, and one needing 800 is held to 500.
            const int table = std::min(split_->width() / 2,
                                       view_->verticalHeader()->width() + view_->horizontalHeader()->length() + 24);
            split_->setSizes({split_->width() - table, table});
        } else
            model_->setTable({}); // nothing kept of a long recording while nobody reads it
    });

    // The toggle handler above reads split_ only when it runs, so creating it after the connection
    // is enough.
    split_ = new QSplitter(Qt::Horizontal, this);
    split_->setChildrenCollapsible(false);
    split_->addWidget(view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);
}

void PlotWithData::setPlot(QWidget* plot, std::function<PlotTable()> table)
{
    // The same plot may be handed in again with a new table maker and must then survive. The
    // guarded pointer is null if the old plot was already destroyed elsewhere, and deleting null
    // does nothing.
    if (plot_ != plot)
        delete plot_;
    plot_ = plot;
    table_ = std::move(table);
    // Inserting at 0 makes the splitter the plot's parent and moves the table to index 1. The
    // stretch factors go by index, so they are set afterwards.
    split_->insertWidget(0, plot);
    split_->setStretchFactor(0, 3);
    split_->setStretchFactor(1, 2);
    refresh();
}

void PlotWithData::refresh()
{
    // While the action is unchecked this does nothing, so frequent calls cost little; checking the
    // action calls it again and catches up.
    if (action_->isChecked() && table_)
        model_->setTable(table_());
}

} // namespace mirelto
