#pragma once
// A page control whose tabs all stay in sight, however narrow it is: no scroll arrows.
#include <QTabBar>
#include <QTabWidget>

namespace mirelto {

// Tabs share the bar's width fairly: a caption that fits its share is shown whole, and
// only the captions longer than what is left share the rest, elided at the right. The
// tab's text stays the full caption (so do its accessible name and what code reads);
// hovering an elided tab shows the full caption above the tab's own tooltip.
class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabBar(QWidget* parent = nullptr);

    // Whether the tab at index shows less than its full caption now.
    bool isTabElided(int index) const;
    // What hovering the tab at index shows: the tab's tooltip, under the full caption
    // when the caption is elided; empty for an index out of range.
    QString shownToolTip(int index) const;

protected:
    QSize minimumTabSizeHint(int index) const override;
    void tabInserted(int index) override;
    bool event(QEvent* event) override;
};

// A QTabWidget with a PageTabBar.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    PageTabBar* pageTabBar() const;
};

} // namespace mirelto
