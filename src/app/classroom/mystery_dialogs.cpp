/*
 * Asks a mystery cell's questions with Qt dialogs. QtMysteryPrompts builds a new dialog for each
 * question, waits in exec() and returns nullopt unless it was accepted. MysteryMakeDialog keeps
 * itself consistent through check(), which runs on every change of text and allows OK only when no
 * problem is left; answers() is then read from the accepted dialog. The password question is a
 * QInputDialog set up by makePasswordDialog().
 */
#include "app/classroom/mystery_dialogs.h"

#include "io/mystery_file.h"
#include "ui/accessible.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelto {

MysteryMakeDialog::MysteryMakeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MysteryMakeDialog"));
    setWindowTitle(tr("Save as mystery cell"));
    auto* intro = new QLabel(tr("Students who open the file see neither the receptive field nor its four values; "
                                "the password reveals them."),
                             this);
    intro->setWordWrap(true);
    // Each field made here reports its changes to check(), which uses both password fields,
    // problem_ and ok_. No field may therefore be given a text before all of these exist.
    auto field = [this](const char* name, bool secret) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (secret)
            e->setEchoMode(QLineEdit::Password);
        connect(e, &QLineEdit::textChanged, this, &MysteryMakeDialog::check);
        return e;
    };
    password_ = field("MysteryPassword", true);
    confirmation_ = field("MysteryPasswordAgain", true);
    hint_ = field("MysteryHint", false);
    // The line edit takes no more characters than this, so a hint from this dialog fits the cell's
    // limit.
    hint_->setMaxLength(MysteryCell::MaxHintLength);
    hint_->setPlaceholderText(tr("shown to the students under the picture"));
    hideStimulus_ = new QCheckBox(tr("Hide the stimulus settings too"), this);
    hideStimulus_->setObjectName(QStringLiteral("MysteryHideStimulus"));
    hideStimulus_->setToolTip(tr("The cell then opens with the default stimulus; revealing it brings back yours."));
    hideStimulus_->setAccessibleDescription(hideStimulus_->toolTip());
    setTip(password_, tr("Password: what a student must type to reveal the receptive field. It is not kept "
                         "in the file, only what checks it."));
    setTip(confirmation_, tr("Again: the same password once more, so that a typing slip cannot lock the cell."));
    setTip(hint_, tr("Hint: an optional line shown to the students under the picture, at most %1 characters.")
                      .arg(MysteryCell::MaxHintLength));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("MysteryProblem"));

    auto* form = new QFormLayout;
    // The & marks a shortcut letter: the form layout makes the label the field's buddy, so the
    // shortcut moves the focus there.
    form->addRow(tr("&Password:"), password_);
    form->addRow(tr("&Again:"), confirmation_);
    form->addRow(tr("&Hint:"), hint_);
    form->addRow(QString(), hideStimulus_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept because check() switches this button on and off.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    setTip(ok_, tr("OK: saves the mystery cell; possible once the password is typed the same twice."));
    setTip(buttons->button(QDialogButtonBox::Cancel), tr("Cancel: saves nothing."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    // No text has changed yet, so the first check is made by hand: the dialog opens with OK off
    // and the request for a password showing.
    check();
}

void MysteryMakeDialog::check()
{
    QString problem;
    // Emptiness comes first because two empty fields are equal and would otherwise pass. "abc"
    // against "ab" or "Abc" counts as different, since the comparison is exact.
    if (password_->text().isEmpty())
        problem = tr("Choose a password.");
    else if (password_->text() != confirmation_->text())
        problem = tr("The two passwords differ.");
    problem_->setText(problem);
    ok_->setEnabled(problem.isEmpty());
}

MysteryPrompts::MakeAnswers MysteryMakeDialog::answers() const
{
    // The values are matched by position, so their order must stay that of MakeAnswers; swapped
    // strings would still compile.
    return {password_->text(), confirmation_->text(), hint_->text(), hideStimulus_->isChecked()};
}

std::optional<MysteryPrompts::MakeAnswers> QtMysteryPrompts::askMake(QWidget* parent)
{
    MysteryMakeDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The answers are copied out before the dialog is destroyed at the end of the function.
    return dialog.answers();
}

// The caller owns the dialog although it also has a parent. Deleting it takes it off the parent's
// list of children, so it must be let go before the parent is destroyed.
std::unique_ptr<QInputDialog> makePasswordDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setObjectName(QStringLiteral("MysteryPasswordDialog"));
    // A free function has no tr() of its own; borrowing MysteryMakeDialog's files these texts
    // under that class for the translators.
    dialog->setWindowTitle(MysteryMakeDialog::tr("Reveal mystery cell"));
    dialog->setLabelText(MysteryMakeDialog::tr("The mystery cell's password:"));
    dialog->setTextEchoMode(QLineEdit::Password);
    dialog->setTextValue(QString());
    // Asking for a button's caption makes the dialog build its buttons and its line edit
    // now rather than when it is first shown, so that they can be given their tips.
    dialog->setOkButtonText(dialog->okButtonText());
    // The line edit and the button box are the input dialog's own children and are searched for by
    // type. If one is not found, only its tip is missing and the dialog still works.
    if (auto* edit = dialog->findChild<QLineEdit*>())
        setTip(edit, MysteryMakeDialog::tr("The password the teacher gave the mystery cell; the right one reveals its "
                                           "receptive field."));
    if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            setTip(ok, MysteryMakeDialog::tr("OK: tries the password."));
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
            setTip(cancel, MysteryMakeDialog::tr("Cancel: leaves the cell hidden."));
    }
    return dialog;
}

std::optional<QString> QtMysteryPrompts::askPassword(QWidget* parent)
{
    const std::unique_ptr<QInputDialog> dialog = makePasswordDialog(parent);
    // Only cancelling gives nullopt. OK on an empty line returns an empty string, which goes on to
    // the check as a try.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

} // namespace mirelto
