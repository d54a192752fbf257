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
    };

    // A modal information box with an OK button.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // A modal error box with an OK button.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // filter: "desc|pattern|desc|pattern|". Empty optional when the user cancels.
    virtual std::optional<FileChoice> saveFile(QWidget* parent, const QString& filter, const FileChoice& last) = 0;
    virtual std::optional<FileChoice> openFile(QWidget* parent, const QString& filter, const FileChoice& last) = 0;
};

// The real dialogs.
class QtDialogService : public DialogService {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    std::optional<FileChoice> saveFile(QWidget* parent, const QString& filter, const FileChoice& last) override;
    std::optional<FileChoice> openFile(QWidget* parent, const QString& filter, const FileChoice& last) override;
};

// "desc|pattern|desc|pattern|" -> Qt's "desc (pattern);;desc (pattern)" entries.
QStringList qtNameFilters(const QString& filter);

} // namespace mirelto
