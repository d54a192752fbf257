/*
 * Checks the running experiment first, so its message wins whatever the state flags say. After
 * that, one flag or an empty series is enough to refuse.
 */
#include "app/shared/psth_currency.h"

#include "app/window/window_state.h"

#include <QCoreApplication>

namespace mirelto {

QString psthNotCurrent(const WindowState& state, bool experimentRunning, int computedPoints, const QString& action)
{
    if (experimentRunning) {
        // One whole sentence for each action, so that a translator sees it whole.
        if (action == QLatin1String("saved"))
            return QCoreApplication::translate("PsthCurrency", "The PSTH can be saved once the experiment has ended.");
        if (action == QLatin1String("copied"))
            return QCoreApplication::translate("PsthCurrency", "The PSTH can be copied once the experiment has ended.");
        if (action == QLatin1String("kept"))
            return QCoreApplication::translate("PsthCurrency", "The PSTH can be kept once the experiment has ended.");
        // An action not listed above still gets a sentence, but an untranslated one: "printed"
        // gives "The PSTH can be printed once the experiment has ended."
        return QStringLiteral("The PSTH can be %1 once the experiment has ended.").arg(action);
    }
    // The empty text is reached only when all three flags are clear and at least one point was
    // computed.
    if (state.PSTHOutdated || state.PSTHInProgress || state.PSTHOfExperimentStep || computedPoints <= 0)
        return QCoreApplication::translate("PsthCurrency", "The PSTH has not been computed for the current parameters; "
                                                           "compute it on the PSTH page first.");
    return {};
}

} // namespace mirelto
