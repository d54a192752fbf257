#pragma once
// The questions a mystery cell asks: the teacher's password (twice), hint and whether to
// hide the stimulus too; the student's password to reveal it. Tests answer them with a
// script instead of a person.
#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class QCheckBox;
class QInputDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mirelto {

class MysteryPrompts {
public:
    struct MakeAnswers {
        QString password, confirmation, hint;
        bool hideStimulus = false;
    };
    virtual ~MysteryPrompts() = default;
    // none when the user cancels
    virtual std::optional<MakeAnswers> askMake(QWidget* parent) = 0;
    virtual std::optional<QString> askPassword(QWidget* parent) = 0;
};

// The real dialogs.
class QtMysteryPrompts : public MysteryPrompts {
public:
    std::optional<MakeAnswers> askMake(QWidget* parent) override;
    std::optional<QString> askPassword(QWidget* parent) override;
};

// The student's question for the password, with its tips.
std::unique_ptr<QInputDialog> makePasswordDialog(QWidget* parent);

// "Save as mystery cell": OK only once the password is given and typed the same twice.
class MysteryMakeDialog : public QDialog {
    Q_OBJECT
public:
    explicit MysteryMakeDialog(QWidget* parent = nullptr);
    MysteryPrompts::MakeAnswers answers() const;

private:
    void check();

    QLineEdit *password_ = nullptr, *confirmation_ = nullptr, *hint_ = nullptr;
    QCheckBox* hideStimulus_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace mirelto
