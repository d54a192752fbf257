#pragma once
// A user's keyboard and pointer, as the window tests drive it: real focus changes, key
// clicks and mouse events with the held buttons stated.
#include "app_fixture.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace mirelto::testing {

inline void focus(QWidget* w)
{
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Replaces the text as a user would: select all, then type.
inline void typeInto(QLineEdit* e, const QString& text)
{
    focus(e);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// Moving the focus to another control is what "leaving" a text box means.
inline void leave(const Window& w) { focus(w.child<QTabWidget>("NeuronPageControl")); }

inline QPoint handleCentre(TrackBar* t)
{
    QStyleOptionSlider opt;
    opt.initFrom(t);
    opt.orientation = t->orientation();
    opt.minimum = t->minimum();
    opt.maximum = t->maximum();
    opt.sliderPosition = t->value();
    opt.sliderValue = t->value();
    return t->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, t).center();
}

// A pointer event sent straight to w; while a button is held the events keep coming
// (Qt's implicit grab), so the held buttons are stated explicitly.
inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace mirelto::testing
