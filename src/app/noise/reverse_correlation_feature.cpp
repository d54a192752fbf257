/*
 * Puts the reverse correlation entry in the experiments menu and opens its window on demand. The
 * window gets its surroundings as callbacks, so dialogs, parameters and the busy state are looked
 * up when they are asked for, not fixed at creation. Later calls reuse the window as long as it
 * exists.
 */
#include "app/noise/reverse_correlation_feature.h"

#include "app/lab/laboratory.h"
#include "app/noise/reverse_correlation_window.h"
#include "app/window/window_services.h"
#include "core/chain/neuron_model.h"
#include "ui/menu_item.h"

namespace mirelto {

ReverseCorrelationFeature::ReverseCorrelationFeature(WindowServices& window, Laboratory& lab)
    : QObject(&window), services_(window), lab_(lab)
{
    setObjectName(QStringLiteral("ReverseCorrelationFeature"));
    addMenuItem(lab.experimentsMenu(), "MenuReverseCorrelation", tr("Reverse correlation..."), this,
                &ReverseCorrelationFeature::showWindow);
}

ReverseCorrelationWindow* ReverseCorrelationFeature::window()
{
    // The QPointer turns null if the window is destroyed, so a new one is built then and no
    // dangling pointer is returned.
    if (!window_) {
        LabWindowContext c;
        c.dialogs = [this]() -> DialogService& { return services_.dialogs(); };
        c.parameters = [this] { return services_.model().P; };
        // The main window's experiment changes the radius at every step.
        c.busy = [this] {
            return services_.experimentRunning() ? tr("Wait for the experiment in the main window to end.")
                                                 : QString();
        };
        c.lab = &lab_.settings();
        window_ = new ReverseCorrelationWindow(std::move(c), services_.mainWindow());
        connect(&lab_, &Laboratory::fieldPaletteChanged, window_, &ReverseCorrelationWindow::paletteChanged);
    }
    return window_;
}

void ReverseCorrelationFeature::showWindow()
{
    ReverseCorrelationWindow* w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace mirelto
