// The store of kept results tells every change, before and after, so that views can follow it.
#include "ui/kept_results_store.h"
#include "core/experiment/kept_results.h"

#include <gtest/gtest.h>
#include <functional>

using namespace mirelto;

namespace {

// The x values are the indices of y, so curve({3, 4}) has x = {0, 1}. An empty y gives an empty
// result, which the steps below use as one the store must refuse.
KeptResult curve(std::vector<double> y)
{
    KeptResult r;
    for (std::size_t i = 0; i < y.size(); ++i)
        r.x.push_back(static_cast<double>(i));
    // Moved only after the loop, which still reads the size of y.
    r.y = std::move(y);
    return r;
}

// Each signal with its arguments and the store's size when it came.
struct Recorder {
    QStringList log;
    // The connected lambdas hold this recorder's address and a reference to the store, so the
    // recorder must stay where it is, uncopied, for as long as the store may signal.
    explicit Recorder(KeptResults& s)
    {
        // The size is read while the signal is being delivered, which tells before from after:
        // keeping two results in a store of one logs "aboutToAdd 1 2 /1", then "added 1 2 /3".
        auto note = [this, &s](const char* what, std::initializer_list<int> args) {
            QString line = QString::fromLatin1(what);
            for (int a : args)
                line += QStringLiteral(" %1").arg(a);
            log << line + QStringLiteral(" /%1").arg(s.size());
        };
        QObject::connect(&s, &KeptResults::aboutToAdd, [=](int a, int b) { note("aboutToAdd", {a, b}); });
        QObject::connect(&s, &KeptResults::added, [=](int a, int b) { note("added", {a, b}); });
        QObject::connect(&s, &KeptResults::aboutToRemove, [=](int i) { note("aboutToRemove", {i}); });
        QObject::connect(&s, &KeptResults::removed, [=](int i) { note("removed", {i}); });
        QObject::connect(&s, &KeptResults::aboutToClear, [=] { note("aboutToClear", {}); });
        QObject::connect(&s, &KeptResults::cleared, [=] { note("cleared", {}); });
        QObject::connect(&s, &KeptResults::renamed, [=](int i) { note("renamed", {i}); });
        QObject::connect(&s, &KeptResults::visibilityChanged, [=](int i) { note("visibilityChanged", {i}); });
        QObject::connect(&s, &KeptResults::changed, [=] { note("changed", {}); });
    }
};

TEST(KeptResults, EveryChangeIsToldBeforeAndAfterAndARefusalNotAtAll)
{
    KeptResults store(ResultKind::sizeTuning());
    Recorder r(store);
    // The steps share one store and build on each other: the sizes run 1, 3, then 1 after the
    // removal and 0 after the clear, so moving or adding a step changes what later ones expect. An
    // empty list means that nothing may be signalled, as when one bad curve refuses a whole batch.
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList expected; // "signal arguments /size of the store then"
    } steps[] = {
        {"keep", [&] { store.keep(curve({1, 2})); }, {"aboutToAdd 0 0 /0", "added 0 0 /1", "changed /1"}},
        {"keep all", [&] { store.keepAll({curve({3}), curve({4})}); }, {"aboutToAdd 1 2 /1", "added 1 2 /3", "changed /3"}},
        {"keep all of none", [&] { store.keepAll({}); }, {}},
        {"keep refused", [&] { store.keep(curve({})); }, {}},
        {"keep all refused", [&] { store.keepAll({curve({5}), curve({std::nan("")})}); }, {}},
        {"rename", [&] { store.rename(1, QStringLiteral("wide")); }, {"renamed 1 /3", "changed /3"}},
        {"rename to the same", [&] { store.rename(1, QStringLiteral(" wide ")); }, {}},
        {"rename refused", [&] { store.rename(1, QStringLiteral("Run 1")); }, {}},
        {"hide", [&] { store.setVisible(0, false); }, {"visibilityChanged 0 /3", "changed /3"}},
        {"hide again", [&] { store.setVisible(0, false); }, {}},
        {"show out of range", [&] { store.setVisible(7, true); }, {}},
        // From the last, so that each index still names the result it named.
        {"remove several",
         [&] { store.remove({0, 2, 2, 99}); },
         {"aboutToRemove 2 /3", "removed 2 /2", "aboutToRemove 0 /2", "removed 0 /1", "changed /1"}},
        {"remove none", [&] { store.remove({5, -1}); }, {}},
        {"clear", [&] { store.clear(); }, {"aboutToClear /1", "cleared /0", "changed /0"}},
        {"clear the empty", [&] { store.clear(); }, {}},
    };
    for (const Step& step : steps) {
        // Each step is compared with its own signals only.
        r.log.clear();
        step.act();
        // The lists must match in order and count, so an extra "changed" fails as surely as a lost
        // one.
        EXPECT_EQ(r.log, step.expected) << step.what << ": " << r.log.join(", ").toStdString();
    }
}

} // namespace
