#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <vector>

namespace mirelto {

// Two-column text table whose row 0 is the title row (shown as the header) and whose
// column 0 is a fixed title column. Rows are numbered as the user sees them: row 0 is
// the title, rows 1..dataRows hold data.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    StringGridModel(int dataRows, QStringList titles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString cell(int column, int row) const;
    // Empties both cells of every data row (one change notification).
    void clearDataRows();
    // Sets rows firstRow.. from the two columns (one change notification).
    void setRows(int firstRow, const QStringList& column0, const QStringList& column1);

private:
    QStringList titles_;
    std::vector<QString> cells_[2];
};

class StringGrid : public QTableView {
    Q_OBJECT
public:
    StringGrid(int dataRows, QStringList titles, QWidget* parent = nullptr);
    StringGridModel* grid() const { return model_; }
    QString cell(int column, int row) const { return model_->cell(column, row); }

private:
    StringGridModel* model_;
};

} // namespace mirelto
