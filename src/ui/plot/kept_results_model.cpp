/*
 * Presents a store of kept results as a table with a row for each result. A time series has one
 * column; a tuning kind has the label, its summary values, the fit columns when they are switched
 * on, and last the differences from the first row. The store stays the owner of the data: its
 * paired signals drive the model's begin and end calls, and edits go to the store, whose signals
 * then refresh the views. Column positions are computed from the store's kind on each call, so the
 * count, cell and header code must agree on one layout. A proxy at the end offers the same table
 * without check boxes, swatches or editing.
 */
#include "ui/plot/kept_results_model.h"

#include "io/text/provenance.h"

#include <QStringList>

#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "io/text/people_number.h"
#include "ui/plot/kept_fit.h"
#include "core/experiment/tuning_run.h"
#include "ui/plot/plot_items.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace mirelto {

namespace {

QIcon swatch(int index)
{
    QPixmap pixmap(28, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(curvePen(index));
    p.drawLine(QPointF(1, 6), QPointF(27, 6));
    return QIcon(pixmap);
}

// Rejects an index of another model, such as a proxy's, and one whose row or column has gone since
// it was made, before the row is used to reach into the store.
bool inside(const QModelIndex& index, const QAbstractItemModel* model)
{
    return index.isValid() && index.model() == model && index.row() < model->rowCount() &&
           index.column() < model->columnCount();
}

// Four digits read at a glance; the exported data keeps every bit. What is left where a
// curve's terms cancel (a null of 6.7E-17 beside responses of 50, an index of 8.8E-17)
// reads as the 0 it is: the scale is the curve's largest radius or rate, and 1 for its
// indices.
double summaryScale(const KeptResult& r)
{
    return std::max({1.0, peopleScale(r.x), peopleScale(r.y)});
}
QString summaryNumber(double v, double scale) { return formatForPeople(v, scale); }

} // namespace

KeptResultsModel::KeptResultsModel(KeptResults& store, QObject* parent) : QAbstractTableModel(parent), store_(store)
{
    // Qt needs the begin call before the rows change and the end call after, so each pair of store
    // signals must enclose exactly one change.
    connect(&store_, &KeptResults::aboutToAdd, this, [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&store_, &KeptResults::added, this, [this] { endInsertRows(); });
    connect(&store_, &KeptResults::aboutToRemove, this, [this](int i) { beginRemoveRows({}, i, i); });
    connect(&store_, &KeptResults::removed, this, [this](int i) {
        // Removing row 2 of 5 leaves 4 rows, and rows 2 to 3 are announced as changed; removing
        // the last, row 4, announces nothing since 4 < 4 fails.
        endRemoveRows();
        // The results after it take new colours; without the first, every row differs
        // from another one.
        if (i < rowCount())
            emit dataChanged(index(i, 0), index(rowCount() - 1, columnCount() - 1));
    });
    connect(&store_, &KeptResults::aboutToClear, this, [this] { beginResetModel(); });
    connect(&store_, &KeptResults::cleared, this, [this] { endResetModel(); });
    // No role list here, because a new name alters the display, edit and tooltip texts together.
    connect(&store_, &KeptResults::renamed, this, [this](int i) { emit dataChanged(index(i, Label), index(i, Label)); });
    connect(&store_, &KeptResults::visibilityChanged, this,
            [this](int i) { emit dataChanged(index(i, Label), index(i, Label), {Qt::CheckStateRole}); });
}

int KeptResultsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : store_.size(); }

int KeptResultsModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const ResultKind kind = store_.kind();
    if (kind.isTimeSeries())
        return 1;
    // Label and summary, then fits, then the differences. With 4 summary values and 6 fit columns
    // that is 5 + 6 + 1 = 12: fits in columns 5 to 10, differences in 11.
    return summaryColumnCount() + fitColumnCount() + 1;
}

int KeptResultsModel::summaryColumnCount() const
{
    const ResultKind kind = store_.kind();
    if (kind.isTimeSeries())
        return 1;
    // The enumerator doubles as the count of columns before it. It is the real position only while
    // no fits are shown; use differsColumn() to find the column.
    if (kind.isSizeTuning())
        return Differs;
    // The kind is not a time series here, so tuning() may be dereferenced; the 1 is for the label.
    return static_cast<int>(kind.tuning()->summaryKeys().size()) + 1;
}

int KeptResultsModel::firstFitColumn() const { return summaryColumnCount(); }

int KeptResultsModel::fitColumnCount() const
{
    return showFits_ ? static_cast<int>(keptFitColumns(store_.kind()).size()) : 0;
}

void KeptResultsModel::setShowFits(bool show)
{
    if (show == showFits_)
        return;
    // The fit columns go in before the last column and shift it, so the whole model is reset. The
    // early return above spares views a reset, which would drop their selection, when nothing
    // changes.
    beginResetModel();
    showFits_ = show;
    endResetModel();
}

// A time series has just the label, and columnCount() - 1 would name that column; -1 matches none.
int KeptResultsModel::differsColumn() const { return store_.kind().isTimeSeries() ? -1 : columnCount() - 1; }

QVariant KeptResultsModel::data(const QModelIndex& index, int role) const
{
    if (!inside(index, this))
        return {};
    const int row = index.row();
    const KeptResult& r = store_.at(row);
    const int column = index.column();
    if (column == Label) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return labelOf(r);
        case Qt::CheckStateRole:
            return r.visible ? Qt::Checked : Qt::Unchecked;
        case Qt::ToolTipRole:
            return tr("%1\nFrom: %2\nMeasured: %3")
                .arg(labelOf(r), sourceDescription(r, store_.kind()), measureDescription(r, store_.kind()));
        case Qt::DecorationRole: {
            // Icons are kept by row, not by result, so a result that moves up after a removal
            // takes its new row's icon and the cache needs no clearing. Rows a multiple of the
            // cache's size apart share one icon.
            QIcon& icon = swatches_[static_cast<std::size_t>(row) % swatches_.size()];
            if (icon.isNull())
                icon = swatch(row);
            return icon;
        }
        default:
            return {};
        }
    }
    const int differs = differsColumn();
    const int fitColumn = column - firstFitColumn();
    const bool inFit = fitColumn >= 0 && fitColumn < fitColumnCount();
    if (role == Qt::TextAlignmentRole)
        return column == differs ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (inFit && role == Qt::ToolTipRole) {
        // Why a curve has no fit; a fit's own cells say what they hold.
        const QString why = keptFitOf(r, store_.kind()).why;
        return why.isEmpty() ? QVariant() : QVariant(why);
    }
    if (role != Qt::DisplayRole)
        return {};
    if (inFit)
        return fitText(r, fitColumn);
    if (column == differs) {
        // The first row is the reference and stays blank, while a later row measured alike says
        // "none".
        if (row == 0)
            return QString();
        // How it was measured first: a spike curve beside an exact one differs though every
        // parameter is the same.
        QStringList parts;
        for (const QString& part : {provenanceDifferences(store_.at(0), r, store_.kind()),
                                    parameterDifferences(store_.at(0).params, r.params, store_.kind())})
            if (!part.isEmpty())
                parts << part;
        return parts.isEmpty() ? tr("none") : parts.join(QStringLiteral("; "));
    }
    return summaryText(r, column);
}

QString KeptResultsModel::summaryText(const KeptResult& r, int column) const
{
    // A run's own summary knows its centre's sign and, for gratings, the pattern's response,
    // which the curve alone does not.
    if (!store_.kind().isSizeTuning()) {
        // Without a run the summary is worked out again from the stored points. Column 0 is the
        // label, so column 3 reads fields[2]; a missing field or value leaves the cell blank.
        const auto fields =
            r.run ? r.run->summary : tuningSummary(*store_.kind().tuning(), r.x, r.y, r.params.SpontaneousActivity);
        const auto i = static_cast<std::size_t>(column - 1);
        return i < fields.size() && fields[i].value ? summaryNumber(*fields[i].value, summaryScale(r)) : QString();
    }
    const auto s = summaryOf(r);
    if (!s)
        return QString();
    const double scale = summaryScale(r);
    switch (column) {
    case OptimalRadius:
        return summaryNumber(s->optimalRadius, scale);
    case Peak:
        return summaryNumber(s->peak, scale);
    case Final:
        return summaryNumber(s->final, scale);
    case TroughRadius:
        return summaryNumber(s->troughRadius, scale);
    case Trough:
        return summaryNumber(s->trough, scale);
    case SuppressionIndex:
        // A ratio, as the tuning window and the files give it.
        return s->suppressionIndex ? summaryNumber(*s->suppressionIndex, scale) : QString();
    default:
        return {};
    }
}

QString KeptResultsModel::fitText(const KeptResult& r, int fitColumn) const
{
    const auto columns = keptFitColumns(store_.kind());
    // at() throws when out of range; data() calls this only after checking fitColumn against
    // fitColumnCount().
    return keptFitText(keptFitOf(r, store_.kind()), columns.at(static_cast<std::size_t>(fitColumn)));
}

QVariant KeptResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section < 0 || section >= columnCount())
        return {};
    // The order of these tests matters: what passes them all must be a summary column. For a time
    // series, section 0 gives fit = 0 - 1 = -1 and ends at the label, so tuning() is not
    // dereferenced for it.
    if (section == differsColumn())
        return tr("Differs from the first run");
    if (const int fit = section - firstFitColumn(); fit >= 0 && fit < fitColumnCount())
        return keptFitColumns(store_.kind()).at(static_cast<std::size_t>(fit)).caption;
    if (section == 0)
        return tr("Label");
    // The size tab's six columns are its kind's six summary values, in their order: the
    // same titles, with their units.
    return translatedText(store_.kind().tuning()->summaryKeys()[static_cast<std::size_t>(section - 1)].title);
}

Qt::ItemFlags KeptResultsModel::flags(const QModelIndex& index) const
{
    if (!inside(index, this))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == Label)
        f |= Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
    return f;
}

bool KeptResultsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!inside(index, this) || index.column() != Label)
        return false;
    const int row = index.row();
    if (role == Qt::CheckStateRole) {
        // Any state but Checked hides the curve. dataChanged is left to the store's signal,
        // connected in the constructor.
        store_.setVisible(row, value.toInt() == Qt::Checked);
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // An editor closed without a change ends here, so text that was merely shown is not passed to
    // rename().
    if (text == labelOf(store_.at(row)))
        return true;
    // A non-empty string is the store's reason for refusing; it is passed on by signal because
    // setData() can only return false.
    if (const QString error = store_.rename(row, text); !error.isEmpty()) {
        emit refused(error);
        return false;
    }
    return true;
}

QVariant PlainLabels::data(const QModelIndex& index, int role) const
{
    if (index.column() == KeptResultsModel::Label && (role == Qt::CheckStateRole || role == Qt::DecorationRole))
        return {};
    return QIdentityProxyModel::data(index, role);
}

// Goes with the roles withheld above: a view draws a check box from the role's data but lets it be
// toggled by the flag, so both are taken away.
Qt::ItemFlags PlainLabels::flags(const QModelIndex& index) const
{
    return QIdentityProxyModel::flags(index) & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
}

} // namespace mirelto
