#include "app/lab/window_choice.h"

#include "io/text/provenance.h"

#include "app/lab/lab_run_controls.h"
#include "core/experiment/tuning_summary.h"
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "ui/accessible.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace mirelto {

namespace nf = numberform;

WindowChoiceBox::WindowChoiceBox(QWidget* parent) : QWidget(parent)
{
    choice_ = named(new QComboBox(this), "WindowCombo", tr("Window"));
    choice_->addItem(tr("Steady response"), QString::fromLatin1(windowChoiceName(WindowChoice::Steady)));
    choice_->addItem(tr("Whole signal-ON period"), QString::fromLatin1(windowChoiceName(WindowChoice::SignalOn)));
    choice_->addItem(tr("The PSTH page's window"), QString::fromLatin1(windowChoiceName(WindowChoice::Psth)));
    choice_->addItem(tr("Custom"), QString::fromLatin1(windowChoiceName(WindowChoice::Custom)));
    from_ = named(new QLineEdit(this), "WindowFromEdit", tr("Window from (ms)"));
    to_ = named(new QLineEdit(this), "WindowToEdit", tr("Window to (ms)"));
    from_->setText(QStringLiteral("0"));
    to_->setText(QStringLiteral("10"));
    setTip(choice_, tr("Window: the part of each point's response that is averaged. Steady response: "
                                   "from the moment the signal of the field's farthest point has arrived to the "
                                   "switch-off, where every lit point adds its weight. Whole signal-ON period: "
                                   "from the onset. The PSTH page's window: its points, early in the response, "
                                   "which only the inner field reaches. Custom: from-to in milliseconds of model "
                                   "time (the recording's time unit)."));
    setTip(from_, tr("Window from: where a custom window begins, in milliseconds, 0 or more."));
    setTip(to_, tr("Window to: where a custom window ends, in milliseconds, after it begins; the "
                               "points whose time lies in [from, to) are averaged."));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(choice_);
    row->addWidget(new QLabel(tr("From (ms)"), this));
    row->addWidget(from_);
    row->addWidget(new QLabel(tr("To (ms)"), this));
    row->addWidget(to_);
    row->addStretch(1);
    connect(choice_, &QComboBox::currentIndexChanged, this, &WindowChoiceBox::updateEnabled);
    updateEnabled();
}

void WindowChoiceBox::updateEnabled()
{
    const bool custom = choice_->currentData().toString() == QLatin1String(windowChoiceName(WindowChoice::Custom));
    from_->setEnabled(custom);
    to_->setEnabled(custom);
}

std::optional<MeasurementWindow> WindowChoiceBox::window(QString* error) const
{
    MeasurementWindow w;
    w.choice = windowChoiceNamed(choice_->currentData().toString().toStdString()).value_or(WindowChoice::Steady);
    if (w.choice != WindowChoice::Custom)
        return w;
    for (const QLineEdit* e : {from_, to_}) {
        const auto v = nf::parseReal(e->text().trimmed());
        if (!v || !std::isfinite(*v)) {
            if (error)
                *error = tr("%1: \"%2\" is not a number.").arg(e->accessibleName(), e->text().trimmed());
            return std::nullopt;
        }
        (e == from_ ? w.fromMs : w.toMs) = *v;
    }
    try {
        checkMeasurement(LabMeasurement{w, RateMeasure::Rate, 1});
    } catch (const ModelError& e) {
        if (error)
            *error = errorText(e);
        return std::nullopt;
    }
    return w;
}

QString WindowChoiceBox::describe(const ResolvedWindow& w, bool fieldHidden) { return windowDescription(w, fieldHidden); }

QString undefinedSummaryReason(const char* key) { return translatedText(undefinedSummaryReasonText(key)); }

} // namespace mirelto
