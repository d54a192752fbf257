#pragma once
// What a screen reader needs of the program's own windows and controls, beyond what Qt
// gives them by itself.
#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace mirelto {

// A tip broken into lines of a readable length, since Qt shows a plain tooltip as one line
// however long it is.
QString wrappedTip(const QString& text);

// The control's tooltip and its accessible description, from the same text, so that a
// screen reader says what the tooltip shows.
void setTip(QWidget* control, const QString& text);

// setTip for each control of window named in tips (by object name); a name the window
// does not hold is skipped.
void setTips(QWidget* window, const std::vector<std::pair<const char*, QString>>& tips);

// A window built on a plain QWidget reports the role "filler", which tells a screen reader
// nothing: this one reports itself as a window.
void reportAsWindow(QWidget* window);

} // namespace mirelto
