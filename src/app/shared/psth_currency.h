#pragma once
// Whether the PSTH that the window holds belongs to the parameters it shows. A field or
// stimulus run clears the series and marks it out of date, and the experiment leaves the
// series of its last step behind: handed on as it stands, either would be a result of
// parameters that the user no longer sees.
#include <QString>

namespace mirelto {

struct WindowState;

// The reason why the PSTH cannot be handed on now, or an empty text when it can. `action`
// completes "The PSTH can be ... once the experiment has ended." ("kept", "saved", ...).
QString psthNotCurrent(const WindowState& state, bool experimentRunning, int computedPoints, const QString& action);

} // namespace mirelto
