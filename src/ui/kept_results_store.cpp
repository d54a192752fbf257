/*
 * Holds the list of kept results and guards its rules: a limited size, checked results and labels
 * that differ from each other. Each changing call does its checks first and returns a message or
 * does nothing if they fail; only then does it emit the signals around the change. Views connected
 * to these signals rely on that order, so no check that can refuse may come after the first
 * signal.
 */
#include "ui/kept_results_store.h"

#include "io/text/messages.h"

#include <algorithm>
#include <utility>

namespace mirelto {

bool KeptResults::labelTaken(const QString& label, int except) const
{
    for (std::size_t i = 0; i < results_.size(); ++i)
        if (static_cast<int>(i) != except && labelOf(results_[i]) == label)
            return true;
    return false;
}

QString KeptResults::uniqueLabel(const QString& wanted) const
{
    if (!labelTaken(wanted))
        return wanted;
    // With "Run" and "Run (2)" taken, this gives "Run (3)". It ends because the list is finite.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(wanted).arg(n);
        if (!labelTaken(candidate))
            return candidate;
    }
}

QString KeptResults::keep(KeptResult r)
{
    if (size() >= MaxKeptResults)
        return tr("At most %1 results are kept for comparison; remove some to keep another.").arg(MaxKeptResults);
    // Checked before a number is chosen, so a refused result uses none up.
    if (const auto problem = keptResultProblem(r, kind_))
        return errorMessage(*problem);
    const QString stem = kind_.isPsth()       ? tr("PSTH %1")
                         : kind_.isResponse() ? tr("Response %1")
                                              : tr("Run %1");
    // Loaded or renamed results may already hold a coming label: with nextNumber_ at 3 and "Run 3"
    // taken, the result becomes "Run 4". The number never goes back, not even after a removal or
    // clear.
    while (labelTaken(stem.arg(nextNumber_)))
        ++nextNumber_;
    r.label = stem.arg(nextNumber_++).toStdString();
    r.visible = true;
    const int index = size();
    emit aboutToAdd(index, index);
    results_.push_back(std::move(r));
    emit added(index, index);
    emit changed();
    return {};
}

QString KeptResults::keepAll(std::vector<KeptResult> rs)
{
    if (results_.size() + rs.size() > static_cast<std::size_t>(MaxKeptResults))
        return tr("At most %1 results are kept for comparison: %2 are kept and %3 more would not fit. "
                  "Nothing was added.")
            .arg(MaxKeptResults)
            .arg(results_.size())
            .arg(rs.size());
    // The whole batch is checked before anything is added, which makes the call all or nothing.
    for (const KeptResult& r : rs)
        if (const auto problem = keptResultProblem(r, kind_))
            return errorMessage(*problem);
    if (rs.empty())
        return {};
    // Both ends count: 3 results added to 4 kept ones take rows 4 to 6.
    const int first = size(), last = first + static_cast<int>(rs.size()) - 1;
    emit aboutToAdd(first, last);
    results_.reserve(results_.size() + rs.size());
    for (KeptResult& r : rs) {
        QString label = cleanLabel(labelOf(r));
        if (label.isEmpty())
            label = tr("Result");
        // Compared with the results already added from this batch too, so two that arrive as "A"
        // end up as "A" and "A (2)".
        r.label = uniqueLabel(label).toStdString();
        results_.push_back(std::move(r));
    }
    emit added(first, last);
    emit changed();
    return {};
}

QString KeptResults::rename(int i, const QString& label)
{
    if (i < 0 || i >= size())
        return tr("There is no such result.");
    const QString clean = cleanLabel(label);
    if (clean.isEmpty())
        return tr("A label cannot be empty.");
    // The result itself is left out of the search, so its own label is not refused but ends in the
    // quiet return below.
    if (labelTaken(clean, i))
        return tr("Another result is already labelled \"%1\".").arg(clean);
    KeptResult& r = results_[static_cast<std::size_t>(i)];
    if (labelOf(r) == clean)
        return {};
    r.label = clean.toStdString();
    emit renamed(i);
    emit changed();
    return {};
}

void KeptResults::setVisible(int i, bool visible)
{
    if (i < 0 || i >= size() || results_[static_cast<std::size_t>(i)].visible == visible)
        return;
    results_[static_cast<std::size_t>(i)].visible = visible;
    emit visibilityChanged(i);
    emit changed();
}

void KeptResults::setNotes(int i, const QString& notes)
{
    if (i < 0 || i >= size())
        return;
    // Shortened before the comparison, so that a text differing only beyond the limit counts as no
    // change.
    const std::string text = notes.left(MaxNotesLength).toStdString();
    KeptResult& r = results_[static_cast<std::size_t>(i)];
    if (r.notes == text)
        return;
    r.notes = text;
    emit notesChanged(i);
    emit changed();
}

void KeptResults::remove(std::vector<int> indices)
{
    // A repeated index must go: after the first removal it would stand for the next result and
    // remove that as well.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    bool any = false;
    // From the last, so that the indices still to go keep their meaning.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it >= 0 && *it < size()) {
            emit aboutToRemove(*it);
            results_.erase(results_.begin() + *it);
            emit removed(*it);
            any = true;
        }
    if (any)
        emit changed();
}

void KeptResults::clear()
{
    if (results_.empty())
        return;
    emit aboutToClear();
    results_.clear();
    emit cleared();
    emit changed();
}

} // namespace mirelto
