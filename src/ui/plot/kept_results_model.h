#pragma once
// The kept results of one tab as a table: the label (ticked = plotted, edited = renamed,
// with the curve's colour beside it) and, for a tuning curve, the summary of each curve,
// its difference-of-Gaussians fit when fits are shown (kept_fit.h) and how its
// parameters differ from the first result's. It follows the store's changes with
// the matching row signals, so views keep their selection and editors.
#include "ui/kept_results_store.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QIdentityProxyModel>
#include <array>

namespace mirelto {

class KeptResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Size tuning has them all; a PSTH only the label. The other tuning curves have the
    // label, their own summary (tuningSummary's fields) and the differences last. With
    // fits shown, a kind that is fitted has the fit's columns before the differences.
    enum Column { Label, OptimalRadius, Peak, Final, TroughRadius, Trough, SuppressionIndex, Differs, SizeTuningColumns };

    // The store must outlive the model.
    explicit KeptResultsModel(KeptResults& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The label's check state shows or hides the result; its text renames it. A refused
    // name (empty, or another result's) changes nothing and is told through refused().
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The column of the parameters' differences; none for a PSTH.
    int differsColumn() const;

    // Adds or takes away the fit's columns (a kind without fits has none either way).
    void setShowFits(bool show);
    bool showsFits() const { return showFits_; }
    // The first of the fit's columns and how many there are (0 when not shown).
    int firstFitColumn() const;
    int fitColumnCount() const;

signals:
    void refused(const QString& message);

private:
    QString summaryText(const KeptResult& r, int column) const;
    QString fitText(const KeptResult& r, int fitColumn) const;
    int summaryColumnCount() const;

    KeptResults& store_;
    bool showFits_ = false;
    mutable std::array<QIcon, 32> swatches_; // by colour and dash, made on first use
};

// The summary table beside the list: the same rows, their labels as plain text, nothing
// to tick or edit (the list is where that happens).
class PlainLabels : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

} // namespace mirelto
