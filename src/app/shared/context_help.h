#pragma once
// The guide at a window's section, for the Help buttons of the laboratory's windows: the
// guide's feature says how to open it when it attaches, so that a window needs to know no
// more than its own Help button.
#include <functional>

class QPushButton;
class QWidget;

namespace mirelto {

void setContextHelp(std::function<void(QWidget* window)> open);
// Opens the guide at window's section; nothing before the guide has attached.
void showContextHelp(QWidget* window);
// A "Help" button (object name "HelpButton") that opens the guide at its window's section.
QPushButton* newHelpButton(QWidget* parent);

} // namespace mirelto
