#pragma once
// The kept results of one comparison tab, as a store whose every change is announced.
#include "core/experiment/kept_results.h"
#include "io/results_csv.h" // the labels and differences in words

#include <QObject>
#include <QString>
#include <vector>

namespace mirelto {

// The results of one kind. Every change is announced, so that views follow the store
// instead of being refreshed by hand:
// - a change of the list's rows comes as a pair, before and after (aboutToAdd/added,
//   aboutToRemove/removed, aboutToClear/cleared), as item models need it;
// - a change inside one result comes once it is done (renamed, visibilityChanged);
// - changed() closes every call that changed anything, once, so that a removal of
//   several results or a load of many redraws once.
// A call that changes nothing (a refusal, hiding a hidden result) emits nothing.
class KeptResults : public QObject {
    Q_OBJECT
public:
    explicit KeptResults(ResultKind kind, QObject* parent = nullptr) : QObject(parent), kind_(kind) {}

    ResultKind kind() const { return kind_; }
    const std::vector<KeptResult>& results() const { return results_; }
    int size() const { return static_cast<int>(results_.size()); }
    bool empty() const { return results_.empty(); }
    const KeptResult& at(int i) const { return results_.at(static_cast<std::size_t>(i)); }

    // Keeps r under the next automatic label ("Run 3", "PSTH 3"); on a refusal returns
    // the message and keeps nothing.
    QString keep(KeptResult r);
    // Keeps all of them or none; a label already taken gets " (2)", " (3)"... appended.
    QString keepAll(std::vector<KeptResult> rs);

    // Refuses (message, nothing changed) an empty label or one another result has.
    QString rename(int i, const QString& label);
    void setVisible(int i, bool visible);
    // The student's notes on a result (at most MaxNotesLength characters are kept).
    void setNotes(int i, const QString& notes);
    // Indices out of range and repeated ones are ignored; the rest go from the last.
    void remove(std::vector<int> indices);
    void clear();

    bool labelTaken(const QString& label, int except = -1) const;

signals:
    void aboutToAdd(int first, int last);
    void added(int first, int last);
    // The results after index move up by one.
    void aboutToRemove(int index);
    void removed(int index);
    void aboutToClear();
    void cleared();
    void renamed(int index);
    void visibilityChanged(int index);
    void notesChanged(int index);
    void changed();

private:
    QString uniqueLabel(const QString& wanted) const;

    ResultKind kind_;
    std::vector<KeptResult> results_;
    int nextNumber_ = 1;
};

} // namespace mirelto
