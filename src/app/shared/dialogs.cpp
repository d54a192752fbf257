/*
 * Puts the program's questions to the user through Qt and turns the answers back into plain
 * values. A save takes several steps: askSaveFile works out what to offer and calls the service's
 * saveFile, withFilterExtension can complete the chosen name, and mayReplace then asks about the
 * resulting path. The last step matters because the file dialog is told not to confirm overwriting
 * itself. The free functions reach the user only through DialogService, so a scripted service
 * receives the same offers as the real one.
 */
#include "app/shared/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace mirelto {

// The string is read in pairs, and whatever is left without a partner is dropped. "CSV|*.csv|"
// splits into "CSV", "*.csv" and an empty third part, which gives the one entry "CSV (*.csv)".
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
    QMessageBox::critical(parent, QCoreApplication::translate("Dialogs", "Error"), text, QMessageBox::Ok);
}

// Serves both saveFile and openFile; last only presets the dialog. suggestedName stays empty in
// the result, since askSaveFile is what fills it in.
static std::optional<DialogService::FileChoice> runDialog(QWidget* parent, const QString& filter,
                                                          const DialogService::FileChoice& last, bool save)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which a save needs.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program puts the extension right itself and asks about the file it will write
    // (mayReplace), not about the name as typed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = qtNameFilters(filter);
    dialog.setNameFilters(filters);
    // An index outside the list, such as 0 or one remembered from a longer filter, leaves Qt's own
    // first selection in place.
    if (last.filterIndex >= 1 && last.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(last.filterIndex - 1));
    if (!last.fileName.isEmpty()) {
        const QFileInfo info(last.fileName);
        // A bare name without a folder resolves against the current working directory.
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    DialogService::FileChoice choice;
    choice.fileName = dialog.selectedFiles().constFirst();
    // indexOf counts from 0 and gives -1 when the selected filter is not in the list. The third
    // entry becomes 2 + 1 = 3; an unknown one becomes 0 and is lifted to 1, so the index stays
    // 1-based.
    choice.filterIndex = std::max<qsizetype>(1, filters.indexOf(dialog.selectedNameFilter()) + 1);
    return choice;
}

std::optional<DialogService::FileChoice> QtDialogService::saveFile(QWidget* parent, const QString& filter, const FileChoice& last)
{
    return runDialog(parent, filter, last, true);
}

bool DialogService::confirmReplace(QWidget*, const QString&) { return true; }
DialogService::Unsaved DialogService::askUnsaved(QWidget*, const QString&) { return Unsaved::Discard; }
std::optional<QString> DialogService::askText(QWidget*, const QString&, const QString&, const QString&) { return {}; }

DialogService::Unsaved QtDialogService::askUnsaved(QWidget* parent, const QString& text)
{
    switch (QMessageBox::warning(parent, QStringLiteral("Mirelto"), text,
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
        return Unsaved::Save;
    case QMessageBox::Discard:
        return Unsaved::Discard;
    // Escape and the close button of the box end up here too, because Qt takes Cancel as the
    // escape button: dismissing the box never counts as Discard.
    default:
        return Unsaved::Cancel;
    }
}

std::optional<QString> QtDialogService::askText(QWidget* parent, const QString& title, const QString& label,
                                                const QString& text)
{
    bool ok = false;
    const QString typed = QInputDialog::getMultiLineText(parent, title, label, text, &ok);
    // Only ok tells a cancelled box from an empty text confirmed with OK, which is returned as an
    // empty string.
    if (!ok)
        return std::nullopt;
    return typed;
}

bool QtDialogService::confirmReplace(QWidget* parent, const QString& path)
{
    // No is the default button, so pressing Enter by reflex keeps the existing file.
    const auto answer = QMessageBox::question(
        parent, QStringLiteral("Mirelto"),
        QCoreApplication::translate("Dialogs", "%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

namespace {

// The patterns of each entry of "desc|pattern|desc|pattern|".
QStringList filterPatterns(const QString& filter)
{
    const QStringList parts = filter.split(QChar('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts.at(i + 1).trimmed();
    return out;
}

// ".csv" of an entry "*.csv"; empty for "*.*", "*" or several patterns.
QString entryExtension(const QString& pattern)
{
    // The anchors and the narrow character class admit exactly one plain extension: "*.png *.jpg"
    // fails on the space and "*.tar.gz" on the second dot.
    static const QRegularExpression single(QStringLiteral("^\\*(\\.[A-Za-z0-9]+)$"));
    const auto match = single.match(pattern);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString withFilterExtension(const QString& fileName, const QString& filter, int filterIndex)
{
    const QStringList patterns = filterPatterns(filter);
    // This range check has to come before patterns.at(), which must not be given an index outside
    // the list.
    if (fileName.isEmpty() || filterIndex < 1 || filterIndex > patterns.size())
        return fileName;
    const QString ext = entryExtension(patterns.at(filterIndex - 1));
    // The suffix is whatever follows the last dot, so "run.v2" counts as having an extension and
    // stays as it is even under "*.csv".
    if (ext.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + ext;
}

std::optional<DialogService::FileChoice> askSaveFile(DialogService& dialogs, QWidget* parent, const QString& filter,
                                                     const DialogService::FileChoice& last, const QString& suggestedName)
{
    DialogService::FileChoice offer = last;
    // Example: after a save to "/data/a.txt" offered as "psth.txt", a call with "field.png" offers
    // "/data/field.png". With the filter "Text|*.txt|PNG|*.png|" the search finds entry 1, so
    // filterIndex becomes 2.
    if (last.fileName.isEmpty() || last.suggestedName != suggestedName) {
        const QString folder = last.fileName.isEmpty() ? QString() : QFileInfo(last.fileName).absolutePath();
        offer.fileName = folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
        const QStringList patterns = filterPatterns(filter);
        // The dot is always put in front, so a name without an extension gives "." and cannot
        // match the empty text that entryExtension returns for "*.*".
        const QString ext = QLatin1Char('.') + QFileInfo(suggestedName).suffix().toLower();
        const qsizetype entry = std::find_if(patterns.begin(), patterns.end(),
                                             [&](const QString& p) { return entryExtension(p).toLower() == ext; }) -
                                patterns.begin();
        // find_if returns the end when nothing matches, which makes entry equal to the size and
        // selects the first filter.
        offer.filterIndex = entry < patterns.size() ? int(entry) + 1 : 1;
    }
    offer.suggestedName = suggestedName;
    auto choice = dialogs.saveFile(parent, filter, offer);
    // A caller that passes this choice back as last gets it offered again only if the name
    // matches, so it has to be recorded here.
    if (choice)
        choice->suggestedName = suggestedName;
    return choice;
}

bool mayReplace(DialogService& dialogs, QWidget* parent, const QString& path)
{
    // The user is asked only when something exists at path; a new name goes through without a box.
    return !QFileInfo::exists(path) || dialogs.confirmReplace(parent, path);
}

std::optional<DialogService::FileChoice> QtDialogService::openFile(QWidget* parent, const QString& filter, const FileChoice& last)
{
    return runDialog(parent, filter, last, false);
}

} // namespace mirelto
