#include "app/shared/psth_currency.h"

#include "app/window/window_state.h"

namespace mirelto {

QString psthNotCurrent(const WindowState& state, bool experimentRunning, int computedPoints, const QString& action)
{
    if (experimentRunning)
        return QStringLiteral("The PSTH can be %1 once the experiment has ended.").arg(action);
    if (state.PSTHOutdated || state.PSTHInProgress || state.PSTHOfExperimentStep || computedPoints <= 0)
        return QStringLiteral("The PSTH has not been computed for the current parameters; "
                              "compute it on the PSTH page first.");
    return {};
}

} // namespace mirelto
