/*
 * Adds four commands to the main window's File and Edit menus that save or copy the last completed
 * experiment, as a picture or as data. Each handler first calls haveExperiment(), which guards the
 * later use of lastExperiment(). Pictures are handed to the window's own save and copy routines,
 * while the data text is built from the experiment on each call.
 */
#include "experiment_export.h"

#include "app/neuron_unit.h"
#include "io/export.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "model/number_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QMenu>

namespace mirelto {

namespace {

// The menu owns the action, but the connection's receiver is target, so Qt drops the connection if
// target is destroyed first.
QAction* menuItem(QObject* owner, const char* name, const QString& caption, void (ExperimentExport::*handler)(),
                  ExperimentExport* target)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, target, handler);
    return a;
}

} // namespace

ExperimentExport::ExperimentExport(TMireltoMainForm& window) : QObject(&window), window_(window)
{
    QMenu* file = window.fileMenu();
    // Both items go in just before Exit, so the image item, inserted first, ends up above the data
    // item.
    file->insertAction(window.exitAction(), menuItem(file, "MenuSaveExperimentImage", QStringLiteral("Save experiment image"),
                                                     &ExperimentExport::saveImage, this));
    file->insertAction(window.exitAction(), menuItem(file, "MenuSaveExperimentData", QStringLiteral("Save experiment data"),
                                                     &ExperimentExport::saveData, this));
    QMenu* edit = window.editMenu();
    edit->addAction(menuItem(edit, "MenuCopyExperimentImage", QStringLiteral("Copy experiment image to clipboard"),
                             &ExperimentExport::copyImage, this));
    edit->addAction(menuItem(edit, "MenuCopyExperimentData", QStringLiteral("Copy experiment data to clipboard"),
                             &ExperimentExport::copyData, this));
}

// Tells the user itself when there is nothing to export, so callers just return on false.
bool ExperimentExport::haveExperiment()
{
    if (window_.lastExperiment())
        return true;
    window_.dialogs().showMessage(&window_, QStringLiteral("No experiment has completed yet."));
    return false;
}

void ExperimentExport::saveImage()
{
    if (haveExperiment())
        window_.savePicture(window_.model().ExperimentImage);
}

void ExperimentExport::saveData()
{
    if (!haveExperiment())
        return;
    const auto choice = window_.dialogs().saveFile(&window_, CsvFileFilter, window_.lastSaveChoice());
    if (!choice)
        return;
    // Stored before writing, so a failed write still keeps the choice for the next dialog; a
    // cancelled dialog leaves the old one.
    window_.lastSaveChoice() = *choice;
    const QByteArray csv = experimentCsv(*window_.lastExperiment(), programAndVersion(), resultsTimestamp());
    QString error;
    if (!writeFileAtomically(replaceExtension(choice->fileName, QStringLiteral(".csv")), csv, &error))
        window_.dialogs().showError(&window_, error);
}

void ExperimentExport::copyImage()
{
    if (haveExperiment())
        window_.copyPicture(window_.model().ExperimentImage);
}

void ExperimentExport::copyData()
{
    if (haveExperiment())
        QGuiApplication::clipboard()->setText(
            experimentClipboardText(*window_.lastExperiment(), numberform::decimalSeparator()));
}

} // namespace mirelto
