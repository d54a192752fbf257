// What the window shows of a mystery cell: nothing of its receptive field. The model
// computes with the real values; only what reaches the screen or a picture file changes.
#include "app/window/neuron_unit_p.h"

#include "render/hidden_field.h"
#include "ui/picture_view.h"
#include "ui/track_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace mirelto {

using namespace editors;

namespace {

constexpr int FieldEditors[] = {kRadiusOfReceptiveField, kExponentialDecay, kDistanceToSoma, kSpeed, kPeriod};

} // namespace

QString TMireltoMainForm::caption() const { return m_.P.FieldHidden ? mysteryCaption() : windowCaption(); }

QImage TMireltoMainForm::shownPicture(const QImage& image) const
{
    if (!m_.P.FieldHidden)
        return image;
    if (&image == &pictures_.ReceptiveFieldImage) {
        auto& cached = const_cast<QImage&>(hiddenField_);
        if (cached.isNull())
            cached = hiddenFieldPicture();
        return cached;
    }
    if (&image == &pictures_.StimulusImage)
        return hiddenStimulusPicture(m_);
    return image;
}

void TMireltoMainForm::setFieldHint(const QString& hint)
{
    fieldHint_ = hint;
    showHintLine();
}

void TMireltoMainForm::showHintLine()
{
    const bool shown = m_.P.FieldHidden && !fieldHint_.isEmpty();
    FieldHintLabel->setText(shown ? tr("Hint: %1").arg(fieldHint_) : QString());
    FieldHintLabel->setToolTip(FieldHintLabel->text());
    FieldHintLabel->setAccessibleName(FieldHintLabel->text());
    FieldHintLabel->setVisible(shown);
}

void TMireltoMainForm::updateFieldHiding()
{
    const bool hidden = m_.P.FieldHidden;
    if (hidden == fieldHiddenShown_ || !FieldHintLabel)
        return;
    fieldHiddenShown_ = hidden;
    // The real editors keep computing with their texts, out of sight; a disabled "?" box
    // stands in each one's place. Their track bars would show the values as positions.
    for (int n = 0; n < int(std::size(FieldEditors)); ++n) {
        const Editor& e = editors_[FieldEditors[n]];
        QLineEdit*& standIn = hiddenEdits_[n];
        if (!standIn) {
            standIn = new QLineEdit(QStringLiteral("?"), e.edit->parentWidget());
            standIn->setObjectName(e.edit->objectName() + QStringLiteral("Hidden"));
            standIn->setAccessibleName(tr("%1 (hidden)").arg(e.edit->accessibleName()));
            standIn->setToolTip(tr("This value is hidden: the cell is a mystery cell. Find it out by experiment."));
            standIn->setEnabled(false);
        }
        standIn->setGeometry(e.edit->geometry());
        standIn->setVisible(hidden);
        e.edit->setVisible(!hidden);
        e.track->setVisible(!hidden);
    }
    ResetNeuronButton->setEnabled(!hidden);
    showHintLine();
    OutputImage->setAccessibleName(hidden ? tr("Hidden receptive field") : tr("Output picture"));
    if (startupDone_)
        setWindowTitle(caption());
    switch (pageNumberOfCurrentTab()) {
    case 1:
        showPicture(pictures_.ReceptiveFieldImage);
        break;
    case 2:
        showPicture(pictures_.StimulusImage);
        break;
    default:
        break;
    }
    emit services_->fieldHiddenChanged(hidden);
}

} // namespace mirelto
