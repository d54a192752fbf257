#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace mirelto {

// Every modal box and file dialog of the window goes through this, so that tests can
// answer them with a script instead of a person.
class DialogService {
public:
    virtual ~DialogService() = default;

    struct FileChoice {
        QString fileName;
        int filterIndex = 1; // 1-based entry of the filter string
        // The name askSaveFile offered for this save ("psth.txt"): a later save offering
        // the same name offers this choice again.
        QString suggestedName;
    };

    // A modal information box with an OK button.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // A modal error box with an OK button.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // filter: "desc|pattern|desc|pattern|". Empty optional when the user cancels.
    virtual std::optional<FileChoice> saveFile(QWidget* parent, const QString& filter, const FileChoice& last) = 0;
    virtual std::optional<FileChoice> openFile(QWidget* parent, const QString& filter, const FileChoice& last) = 0;
    // Whether the existing file at path may be replaced. Scripted dialogs that leave it
    // unanswered replace it.
    virtual bool confirmReplace(QWidget* parent, const QString& path);
    // Asked before results that were never saved would be dropped: Save, Discard or
    // Cancel. Scripted dialogs that leave it unanswered discard.
    enum class Unsaved { Save, Discard, Cancel };
    virtual Unsaved askUnsaved(QWidget* parent, const QString& text);
    // A few lines typed by the user, starting from text; none when cancelled (and from
    // scripted dialogs that leave it unanswered).
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& text);
};

// The real dialogs.
class QtDialogService : public DialogService {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    std::optional<FileChoice> saveFile(QWidget* parent, const QString& filter, const FileChoice& last) override;
    std::optional<FileChoice> openFile(QWidget* parent, const QString& filter, const FileChoice& last) override;
    bool confirmReplace(QWidget* parent, const QString& path) override;
    Unsaved askUnsaved(QWidget* parent, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& text) override;
};

// Every save goes through these two. askSaveFile shows the save dialog offering
// suggestedName ("field.png"): the last choice again when the last save offered the
// same name, else that name in the last save's folder, with the filter entry of its
// extension. The choice comes back as the user left it, with suggestedName set.
std::optional<DialogService::FileChoice> askSaveFile(DialogService& dialogs, QWidget* parent, const QString& filter,
                                                     const DialogService::FileChoice& last, const QString& suggestedName);
// mayReplace is asked with the file that will actually be written (its extension put
// right): true when there is none of that name or the user agrees to replace it.
bool mayReplace(DialogService& dialogs, QWidget* parent, const QString& path);

// The file name with the extension of the filter's entry (1-based) added when its own
// name has none ("notes" with "*.csv" gives "notes.csv"); a name with an extension, or an
// entry without a single extension, leaves it as it is.
QString withFilterExtension(const QString& fileName, const QString& filter, int filterIndex);

// "desc|pattern|desc|pattern|" -> Qt's "desc (pattern);;desc (pattern)" entries.
QStringList qtNameFilters(const QString& filter);

} // namespace mirelto
