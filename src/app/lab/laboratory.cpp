/*
 * Holds the laboratory's settings from start-up to closing: read once in the constructor, changed
 * in place by whoever takes settings(), written when the window signals closing. A non-empty
 * refusal_ marks a file that could not be read, and it both triggers the message and blocks the
 * write.
 */
#include "app/lab/laboratory.h"

#include "app/window/window_services.h"

#include "ui/menu_item.h"

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace mirelto {

// readLabSettings fills refusal_ while settings_ is being initialised, so refusal_ has to stay
// declared before settings_ in the class.
Laboratory::Laboratory(WindowServices& window)
    : QObject(&window), window_(window), path_(labSettingsFilePath()), settings_(readLabSettings(path_, &refusal_))
{
    // Said once the window shows; the file is then left as it is at closing.
    if (!refusal_.isEmpty())
        connect(&window, &WindowServices::startupFinished, this, [this] {
            window_.dialogs().showError(window_.mainWindow(), refusal_);
        }, Qt::SingleShotConnection);
    experiments_ = new QMenu(tr("Experiments"), window.mainWindow());
    experiments_->setObjectName(QStringLiteral("MenuExperiments"));
    window.addMenu(experiments_);
    // The window's own experiment is a page, not a window: the item shows it, ready to run.
    addMenuItem(experiments_, "MenuVariableRadiusExperiment",
                tr("Circular stimulus of variable radius experiment"), this, [&window] {
                    // The widgets are looked up by object name at each click, so renaming one
                    // there makes this item do nothing, or lose only the focus step if it is the
                    // button.
                    QWidget* main = window.mainWindow();
                    auto* pages = main->findChild<QTabWidget*>(QStringLiteral("NeuronPageControl"));
                    auto* page = main->findChild<QWidget*>(QStringLiteral("CircularStimulusOfVariableRadiusExperimentTabSheet"));
                    auto* run = main->findChild<QPushButton*>(QStringLiteral("CircularStimulusOfVariableRadiusExperimentButton"));
                    if (!pages || !page)
                        return;
                    pages->setCurrentWidget(page);
                    if (run)
                        run->setFocus(Qt::OtherFocusReason);
                });
    connect(&window, &WindowServices::closing, this, &Laboratory::writeSettings);
}

bool Laboratory::writeSettings()
{
    // True here means that no write failed, not that the file was written.
    if (!refusal_.isEmpty())
        return true;
    QString error;
    if (writeLabSettings(path_, settings_, &error))
        return true;
    window_.dialogs().showError(window_.mainWindow(), tr("The settings could not be saved.\n%1").arg(error));
    return false;
}

} // namespace mirelto
