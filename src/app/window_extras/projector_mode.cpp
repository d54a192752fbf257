/*
 * Switches the application between its own look and one for a beamer. setOn swaps the application
 * palette, maximises the main window, sets the curves' line scale and passes the open laboratory
 * windows to apply, which enlarges a window's font and the fonts and pens of its charts. While the
 * mode is on, an application-wide event filter hands windows shown later to the same apply. A
 * dynamic property on the window holds its former font and also marks it as enlarged, so a second
 * show does not scale it again.
 */
#include "app/window_extras/projector_mode.h"

#include "ui/plot/plot_items.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLegend>
#include <QXYSeries>

namespace mirelto {

namespace {

// Where a window's own font and a chart's own fonts and pens are kept while the mode is on.
constexpr const char* OwnFont = "mireltoFontBeforeProjector";

// A QFont is sized in points or in pixels, and the getter of the unit not in use returns -1, so
// the unit in force is the one scaled. Pixel sizes are rounded to whole numbers: 13 by 1.5 becomes
// 20, and 20 by 1 / 1.5 becomes 13 again.
QFont scaled(QFont f, double by)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * by);
    else if (f.pixelSize() > 0)
        f.setPixelSize(int(f.pixelSize() * by + 0.5));
    return f;
}

// Nothing is stored for a chart: the mode is undone by a second call with the reciprocal factor,
// so the two calls must stay paired.
void scaleChart(QChart* chart, double by)
{
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(scaled(axis->labelsFont(), by));
        axis->setTitleFont(scaled(axis->titleFont(), by));
    }
    chart->legend()->setFont(scaled(chart->legend()->font(), by));
    chart->setTitleFont(scaled(chart->titleFont(), by));
    for (QAbstractSeries* s : chart->series())
        if (auto* xy = qobject_cast<QXYSeries*>(s)) {
            QPen pen = xy->pen();
            // Only the direction of by counts here: 1.5 turns a pen of width 2 into 4, and 1 / 1.5
            // turns it back into 2.
            pen.setWidthF(pen.widthF() * (by > 1 ? ProjectorMode::LineScale : 1 / ProjectorMode::LineScale));
            xy->setPen(pen);
        }
}

} // namespace

ProjectorMode::ProjectorMode(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow)
{
    setObjectName(QStringLiteral("ProjectorMode"));
}

QPalette ProjectorMode::palette()
{
    // Black on white, a dark blue for selections and links; disabled text a dark gray
    // that still reads at 5 : 1 and more on every background here.
    const QColor white(255, 255, 255), black(0, 0, 0), button(232, 232, 232), dim(89, 89, 89), blue(11, 61, 145);
    QPalette p(button, white);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? dim : black;
        p.setColor(group, QPalette::Window, white);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, white);
        p.setColor(group, QPalette::AlternateBase, QColor(242, 242, 242));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Highlight, disabled ? dim : blue);
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::ToolTipBase, white);
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::PlaceholderText, dim);
        p.setColor(group, QPalette::Link, blue);
        p.setColor(group, QPalette::LinkVisited, blue);
    }
    return p;
}

void ProjectorMode::setOn(bool on)
{
    // A second switch-on would save the projector palette as the one to return to.
    if (on == on_)
        return;
    on_ = on;
    if (on) {
        before_ = QApplication::palette();
        QApplication::setPalette(palette());
        qApp->installEventFilter(this);
        wasMaximized_ = main_->isMaximized();
        main_->showMaximized();
    } else {
        qApp->removeEventFilter(this);
        QApplication::setPalette(before_);
        // A window that was maximised before, or that the user has restored meanwhile, is left as
        // it is.
        if (!wasMaximized_ && main_->isMaximized())
            main_->showNormal();
    }
    setCurvesLineScale(on ? LineScale : 1);
    // The list includes hidden windows, so a closed dialog that still exists gets its fonts back
    // too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isLabWindow(w))
            apply(w, on);
}

bool ProjectorMode::isLabWindow(const QWidget* w) const
{
    // Windows and dialogs beside the main window; its menus and tooltips keep their fonts.
    return w != main_ && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

void ProjectorMode::apply(QWidget* window, bool on)
{
    const QVariant own = window->property(OwnFont);
    if (on == own.isValid())
        return; // already as asked
    if (on) {
        window->setProperty(OwnFont, window->font());
        window->setFont(scaled(window->font(), FontScale));
    } else {
        window->setFont(own.value<QFont>());
        // Setting an invalid value removes the dynamic property, and with it the mark that the
        // window is enlarged.
        window->setProperty(OwnFont, QVariant());
    }
    for (QChartView* view : window->findChildren<QChartView*>())
        if (view->chart())
            scaleChart(view->chart(), on ? FontScale : 1 / FontScale);
    window->update();
}

bool ProjectorMode::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (isLabWindow(w))
            apply(w, true);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mirelto
