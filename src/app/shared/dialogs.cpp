#include "app/shared/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace mirelto {

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QChar('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts.at(i).trimmed();
        const QString pattern = parts.at(i + 1).trimmed();
        if (desc.isEmpty() && pattern.isEmpty())
            continue;
        // Qt reads the patterns from the parentheses of the description.
        out << (desc.contains(QChar('(')) ? desc : QStringLiteral("%1 (%2)").arg(desc, pattern));
    }
    return out;
}

void QtDialogService::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QStringLiteral("Mirelto"), text, QMessageBox::Ok);
}

void QtDialogService::showError(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QStringLiteral("Error"), text, QMessageBox::Ok);
}

static std::optional<DialogService::FileChoice> runDialog(QWidget* parent, const QString& filter,
                                                          const DialogService::FileChoice& last, bool save)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program replaces the extension itself; no question before overwriting, as the
    // file commands promise.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = qtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (last.filterIndex >= 1 && last.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(last.filterIndex - 1));
    if (!last.fileName.isEmpty()) {
        const QFileInfo info(last.fileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    DialogService::FileChoice choice;
    choice.fileName = dialog.selectedFiles().constFirst();
    choice.filterIndex = std::max<qsizetype>(1, filters.indexOf(dialog.selectedNameFilter()) + 1);
    return choice;
}

std::optional<DialogService::FileChoice> QtDialogService::saveFile(QWidget* parent, const QString& filter, const FileChoice& last)
{
    return runDialog(parent, filter, last, true);
}

std::optional<DialogService::FileChoice> QtDialogService::openFile(QWidget* parent, const QString& filter, const FileChoice& last)
{
    return runDialog(parent, filter, last, false);
}

} // namespace mirelto
