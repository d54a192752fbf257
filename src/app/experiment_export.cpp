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

#ifndef MIRELTO_VERSION
#define MIRELTO_VERSION ""
#endif

namespace mirelto {

namespace {

const QString PictureFilter = QStringLiteral("PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|");
const QString CsvFilter = QStringLiteral("CSV file (*.csv)|*.csv|");

QAction* menuItem(QObject* owner, const char* name, const QString& caption, void (ExperimentExport::*handler)(),
                  ExperimentExport* target)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, target, handler);
    return a;
}

struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The local time with its offset, so that the file says when it was written wherever it is read.
QDateTime nowWithOffset()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc());
}

} // namespace

QString programAndVersion() { return QStringLiteral("Mirelto ") + QStringLiteral(MIRELTO_VERSION); }

ExperimentExport::ExperimentExport(TMireltoMainForm& window) : QObject(&window), window_(window)
{
    QMenu* file = window.fileMenu();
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

bool ExperimentExport::haveExperiment()
{
    if (window_.lastExperiment())
        return true;
    window_.dialogs().showMessage(&window_, QStringLiteral("No experiment has completed yet."));
    return false;
}

void ExperimentExport::saveImage()
{
    if (!haveExperiment())
        return;
    const auto choice = window_.dialogs().saveFile(&window_, PictureFilter, window_.lastSaveChoice());
    if (!choice)
        return;
    window_.lastSaveChoice() = *choice;
    QString error, written;
    {
        const BusyCursor busy;
        written = savePicture(window_.model().ExperimentImage, choice->fileName,
                              pictureFormatForFilterIndex(choice->filterIndex), &error);
    }
    if (written.isEmpty())
        window_.dialogs().showError(&window_, error);
}

void ExperimentExport::saveData()
{
    if (!haveExperiment())
        return;
    const auto choice = window_.dialogs().saveFile(&window_, CsvFilter, window_.lastSaveChoice());
    if (!choice)
        return;
    window_.lastSaveChoice() = *choice;
    const QByteArray csv = experimentCsv(*window_.lastExperiment(), programAndVersion(), nowWithOffset());
    QString error;
    if (!writeFileAtomically(replaceExtension(choice->fileName, QStringLiteral(".csv")), csv, &error))
        window_.dialogs().showError(&window_, error);
}

void ExperimentExport::copyImage()
{
    if (haveExperiment())
        QGuiApplication::clipboard()->setImage(window_.model().ExperimentImage.copy());
}

void ExperimentExport::copyData()
{
    if (haveExperiment())
        QGuiApplication::clipboard()->setText(
            experimentClipboardText(*window_.lastExperiment(), numberform::decimalSeparator()));
}

} // namespace mirelto
