/*
 * Lets the user take the last experiment out of the window, as a picture or as numbers, to a file
 * or to the clipboard. The constructor ties four menu items to the four public methods, and each
 * of these passes through haveExperiment() before it touches a result. Pictures are handed to the
 * window to save or copy, while the data is turned into text here from lastExperiment(). No result
 * is kept in this object, so an item works on what the window holds when it is chosen.
 */
#include "app/window_extras/experiment_export.h"

#include "app/window/window_services.h"
#include "render/picture_file.h"
#include "render/pictures.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "core/chain/neuron_model.h"
#include "io/text/number_form.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QMenu>

namespace mirelto {

ExperimentExport::ExperimentExport(WindowServices& window) : QObject(&window), window_(window)
{
    QMenu* file = window.fileMenu();
    addMenuItem(file, "MenuSaveExperimentImage", tr("Save experiment image"), this, &ExperimentExport::saveImage,
                window.fileMenuEnd());
    addMenuItem(file, "MenuSaveExperimentData", tr("Save experiment data"), this, &ExperimentExport::saveData,
                window.fileMenuEnd());
    QMenu* edit = window.editMenu();
    addMenuItem(edit, "MenuCopyExperimentImage", tr("Copy experiment image to clipboard"), this,
                &ExperimentExport::copyImage);
    addMenuItem(edit, "MenuCopyExperimentData", tr("Copy experiment data to clipboard"), this,
                &ExperimentExport::copyData);
}

bool ExperimentExport::haveExperiment()
{
    // This check is what allows saveData() and copyData() to dereference lastExperiment() without
    // testing it again.
    if (window_.lastExperiment())
        return true;
    window_.dialogs().showMessage(window_.mainWindow(), tr("No experiment has completed yet."));
    return false;
}

void ExperimentExport::saveImage()
{
    if (haveExperiment())
        window_.savePicture(window_.pictures().ExperimentImage, QStringLiteral("experiment.png"));
}

void ExperimentExport::saveData()
{
    if (!haveExperiment())
        return;
    const auto choice = askSaveFile(window_.dialogs(), window_.mainWindow(), csvFileFilter(), window_.lastSaveChoice(),
                                    QStringLiteral("experiment.csv"));
    if (!choice)
        return;
    // Remembered before the replace question and the write, so the choice is kept even if the user
    // then declines or the write fails.
    window_.lastSaveChoice() = *choice;
    // The final path can differ from the name picked in the dialog, so mayReplace() has to be
    // asked about this one.
    const QString path = replaceExtension(choice->fileName, QStringLiteral(".csv"));
    if (!mayReplace(window_.dialogs(), window_.mainWindow(), path))
        return;
    const QByteArray csv = experimentCsv(*window_.lastExperiment(), programAndVersion(), resultsTimestamp());
    QString error;
    if (!writeFileAtomically(path, csv, &error))
        window_.dialogs().showError(window_.mainWindow(), error);
}

void ExperimentExport::copyImage()
{
    if (haveExperiment())
        window_.copyPicture(window_.pictures().ExperimentImage);
}

void ExperimentExport::copyData()
{
    // The clipboard text is given the decimal separator explicitly, which the CSV call in
    // saveData() is not.
    if (haveExperiment())
        QGuiApplication::clipboard()->setText(
            experimentClipboardText(*window_.lastExperiment(), numberform::decimalSeparator()));
}

} // namespace mirelto
