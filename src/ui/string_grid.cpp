/*
 * Keeps a two-column text table in which callers count the title as row 0, while Qt's model counts
 * data rows from 0, so cell() and setRows() subtract one to reach the stored vectors. Views read
 * through data() and headerData(). Writes change the cells first and then emit dataChanged, so
 * attached views repaint with the new text. StringGrid owns the model as a child and shows it
 * read-only.
 */
#include "string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>

namespace mirelto {

StringGridModel::StringGridModel(int dataRows, QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles))
{
    for (auto& c : cells_)
        c.resize(static_cast<size_t>(dataRows));
}

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell is asked for children, and a flat table has none.
    return parent.isValid() ? 0 : static_cast<int>(cells_[0].size());
}

int StringGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() > 1 || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return cells_[index.column()][static_cast<size_t>(index.row())];
    // The button colour marks column 0 as a title column, like the header.
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QApplication::palette().button();
    return {};
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < titles_.size())
        return titles_.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString StringGridModel::cell(int column, int row) const
{
    if (column < 0 || column > 1)
        return {};
    if (row == 0)
        return column < titles_.size() ? titles_.at(column) : QString();
    if (row < 1 || row > rowCount())
        return {};
    return cells_[column][static_cast<size_t>(row - 1)];
}

void StringGridModel::clearDataRows()
{
    for (auto& c : cells_)
        for (auto& s : c)
            s.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 1));
}

void StringGridModel::setRows(int firstRow, const QStringList& column0, const QStringList& column1)
{
    const int n = std::min<int>(column0.size(), column1.size());
    // Stays at firstRow - 1 when no row is written, which suppresses the signal below.
    int last = firstRow - 1;
    for (int i = 0; i < n; ++i) {
        const int row = firstRow + i;
        // Rows outside 1..rowCount() are skipped one by one, so the rest still land.
        if (row < 1 || row > rowCount())
            continue;
        cells_[0][static_cast<size_t>(row - 1)] = column0.at(i);
        cells_[1][static_cast<size_t>(row - 1)] = column1.at(i);
        last = row;
    }
    // Writing rows 3 and 4 leaves last at 4 and announces model rows 2 to 3.
    if (last >= firstRow && firstRow >= 1)
        emit dataChanged(index(firstRow - 1, 0), index(last - 1, 1));
}

StringGrid::StringGrid(int dataRows, QStringList titles, QWidget* parent)
    : QTableView(parent), model_(new StringGridModel(dataRows, std::move(titles), this))
{
    setModel(model_);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
}

} // namespace mirelto
