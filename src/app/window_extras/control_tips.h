#pragma once
// Tooltips of the main window's controls: what each value means for the neuron and its
// range. The same text becomes the control's accessible description, so a screen reader
// says what the tooltip shows.
#include <QString>
#include <vector>

namespace mirelto {

class WindowServices;

struct ControlTip {
    const char* objectName; // a control of the window, or a page of its page control
    QString text;
};

// Every tip, by the object name of its control, in English (the catalogues' source text).
const std::vector<ControlTip>& controlTips();

// The tooltip form of a tip: broken into lines of a readable length, since Qt shows a plain
// tooltip as one line however long it is.
QString tooltipText(const QString& text);

// Sets the tooltip and the accessible description of every control named in the table, and
// the tab tooltip of every page. A name the window no longer has is skipped.
void applyControlTips(WindowServices& window);

} // namespace mirelto
