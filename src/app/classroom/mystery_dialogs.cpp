#include "app/classroom/mystery_dialogs.h"

#include "io/mystery_file.h"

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
    hint_->setMaxLength(MysteryCell::MaxHintLength);
    hint_->setPlaceholderText(tr("shown to the students under the picture"));
    hideStimulus_ = new QCheckBox(tr("Hide the stimulus settings too"), this);
    hideStimulus_->setObjectName(QStringLiteral("MysteryHideStimulus"));
    hideStimulus_->setToolTip(tr("The cell then opens with the default stimulus; revealing it brings back yours."));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("MysteryProblem"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Password:"), password_);
    form->addRow(tr("&Again:"), confirmation_);
    form->addRow(tr("&Hint:"), hint_);
    form->addRow(QString(), hideStimulus_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    check();
}

void MysteryMakeDialog::check()
{
    QString problem;
    if (password_->text().isEmpty())
        problem = tr("Choose a password.");
    else if (password_->text() != confirmation_->text())
        problem = tr("The two passwords differ.");
    problem_->setText(problem);
    ok_->setEnabled(problem.isEmpty());
}

MysteryPrompts::MakeAnswers MysteryMakeDialog::answers() const
{
    return {password_->text(), confirmation_->text(), hint_->text(), hideStimulus_->isChecked()};
}

std::optional<MysteryPrompts::MakeAnswers> QtMysteryPrompts::askMake(QWidget* parent)
{
    MysteryMakeDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answers();
}

std::optional<QString> QtMysteryPrompts::askPassword(QWidget* parent)
{
    bool ok = false;
    const QString password = QInputDialog::getText(parent, QObject::tr("Reveal mystery cell"),
                                                   QObject::tr("The mystery cell's password:"), QLineEdit::Password,
                                                   QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

} // namespace mirelto
