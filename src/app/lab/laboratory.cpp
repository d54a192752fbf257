#include "app/lab/laboratory.h"

#include "app/window/window_services.h"

#include <QMenu>

namespace mirelto {

Laboratory::Laboratory(WindowServices& window)
    : QObject(&window), window_(window), path_(labSettingsFilePath()), settings_(readLabSettings(path_, &refusal_))
{
    // Said once the window shows; the file is then left as it is at closing.
    if (!refusal_.isEmpty())
        connect(&window, &WindowServices::startupFinished, this, [this] {
            window_.dialogs().showError(window_.mainWindow(), refusal_);
        }, Qt::SingleShotConnection);
    experiments_ = new QMenu(QStringLiteral("Experiments"), window.mainWindow());
    experiments_->setObjectName(QStringLiteral("MenuExperiments"));
    window.addMenu(experiments_);
    connect(&window, &WindowServices::closing, this, &Laboratory::writeSettings);
}

bool Laboratory::writeSettings()
{
    if (!refusal_.isEmpty())
        return true;
    QString error;
    if (writeLabSettings(path_, settings_, &error))
        return true;
    window_.dialogs().showError(window_.mainWindow(), QStringLiteral("The settings could not be saved.\n%1").arg(error));
    return false;
}

} // namespace mirelto
