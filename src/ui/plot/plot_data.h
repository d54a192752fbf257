#pragma once
// A plot's data as a table beside it, for those who cannot read the picture: a checkable
// "Show data" action shows or hides a table of the plotted points, which a screen reader
// reads cell by cell. The table is made only while it is shown, since a long recording
// has many thousands of points.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QSplitter;
class QTableView;

namespace mirelto {

struct KeptResult;
struct SpikePlotData;

// The cells are made as they are read.
struct PlotTable {
    QStringList headers;
    int rows = 0;
    std::function<QString(int row, int column)> cell;
};

// Every point of every shown result: its label, x, y and, where the results have them, the
// standard error. The headers name the plot's axes.
PlotTable keptResultsTable(const std::vector<KeptResult>& results, const QString& xTitle, const QString& yTitle);
// The spike PSTH's bars, the exact rate's points, then every trial's spikes.
PlotTable spikePlotTable(const SpikePlotData& data);

class PlotTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setTable(PlotTable table);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    PlotTable table_;
};

// A plot with its table beside it. The owner calls refresh() whenever the plot's data
// changes; the table follows only while it is shown.
class PlotWithData : public QWidget {
    Q_OBJECT
public:
    // name is what the plot is called ("Tuning plot"): the table is its data.
    PlotWithData(const QString& name, QWidget* parent = nullptr);
    // Puts plot (now a child of this) in place of the one before, which is deleted.
    void setPlot(QWidget* plot, std::function<PlotTable()> table);
    void refresh();
    QAction* showDataAction() const { return action_; }
    // A button for the window's row of buttons that checks the action.
    QToolButton* showDataButton() const { return button_; }
    QTableView* tableView() const { return view_; }

private:
    QSplitter* split_ = nullptr;
    QAction* action_ = nullptr;
    QToolButton* button_ = nullptr;
    QTableView* view_ = nullptr;
    PlotTableModel* model_ = nullptr;
    QPointer<QWidget> plot_;
    std::function<PlotTable()> table_;
};

} // namespace mirelto
