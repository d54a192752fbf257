#include "page_tabs.h"

#include <QHelpEvent>
#include <QStyleOptionTab>
#include <QToolTip>
#include <algorithm>
#include <numeric>
#include <vector>

namespace mirelto {

PageTabBar::PageTabBar(QWidget* parent) : QTabBar(parent)
{
    setElideMode(Qt::ElideRight);
    setUsesScrollButtons(false);
    setExpanding(false);
}

QSize PageTabBar::minimumTabSizeHint(int index) const
{
    // Qt shrinks every tab alike, which cuts even "About" down to a letter. Instead each
    // tab is offered an equal share of the width; a tab needing less keeps its whole
    // caption and leaves the rest to the others (max-min fairness).
    const int n = count();
    const QSize own = QTabBar::tabSizeHint(index);
    if (n == 0 || index < 0 || index >= n)
        return own;
    std::vector<int> wanted(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        wanted[static_cast<size_t>(i)] = isTabVisible(i) ? QTabBar::tabSizeHint(i).width() : 0;
    std::vector<int> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return wanted[size_t(a)] < wanted[size_t(b)]; });
    int left = std::max(0, width());
    int sharing = int(std::count_if(wanted.begin(), wanted.end(), [](int w) { return w > 0; }));
    for (int i : order) {
        const int w = wanted[size_t(i)];
        if (w == 0)
            continue;
        const int share = left / std::max(1, sharing);
        if (w > share) {
            // Every tab from here on wants more than an equal share of what is left.
            if (i == index)
                return QSize(std::max(share, QTabBar::minimumTabSizeHint(index).width()), own.height());
            continue;
        }
        if (i == index)
            return own;
        left -= w;
        --sharing;
    }
    return QTabBar::minimumTabSizeHint(index);
}

void PageTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
#if QT_CONFIG(accessibility)
    setAccessibleTabName(index, tabText(index));
#endif
}

bool PageTabBar::isTabElided(int index) const
{
    if (index < 0 || index >= count())
        return false;
    QStyleOptionTab option;
    initStyleOption(&option, index);
    return option.text != tabText(index);
}

QString PageTabBar::shownToolTip(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const QString tip = tabToolTip(index);
    if (!isTabElided(index))
        return tip;
    return tip.isEmpty() ? tabText(index) : tabText(index) + QStringLiteral("\n\n") + tip;
}

bool PageTabBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = tabAt(help->pos());
        if (isTabElided(index)) {
            QToolTip::showText(help->globalPos(), shownToolTip(index), this, tabRect(index));
            return true;
        }
    }
    return QTabBar::event(event);
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new PageTabBar(this));
    setElideMode(Qt::ElideRight);
    setUsesScrollButtons(false);
}

PageTabBar* PageControl::pageTabBar() const { return static_cast<PageTabBar*>(tabBar()); }

} // namespace mirelto
