/*
 * Keeps one difference-of-Gaussians fit and its text in step with the data of the last run. The
 * window hands over a function that yields the data, not the data itself, and it is kept so that
 * ticking the box later can fit without a new hand-over. Both setData and the tick end in refit,
 * which drops the old result before trying a new one. The panel's toggled signal goes out after
 * the refit, so a listener reading fit() gets the new state.
 */
#include "app/lab/fit_panel.h"

#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "io/text/people_number.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace mirelto {

FitPanel::FitPanel(QWidget* parent) : QWidget(parent)
{
    check_ = new QCheckBox(tr("Fit difference of Gaussians"), this);
    check_->setObjectName(QStringLiteral("FitCheck"));
    check_->setToolTip(tr("Fit a centre and a surround, each a Gaussian, to the last run: their gains kc, ks "
                          "and radii rc, rs with 95 % intervals"));
    check_->setAccessibleDescription(check_->toolTip());
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("FitText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(check_);
    layout->addWidget(text_);
    connect(check_, &QCheckBox::toggled, this, [this] {
        refit();
        emit toggled();
    });
}

bool FitPanel::wanted() const { return check_->isChecked(); }

void FitPanel::setData(const std::function<FitData()>& data)
{
    data_ = data;
    refit();
}

// An empty function sends refit down its early return: fit and text go, the tick stays for the
// next run.
void FitPanel::clear() { setData({}); }

// Visibility counts the parents too, so this is empty while the window itself is not shown, even
// with a fit held.
QString FitPanel::text() const { return text_->isVisible() ? text_->text() : QString(); }

void FitPanel::refit()
{
    // Dropped first: if the fit below throws, fit() is empty and no earlier run's curve stands
    // beside the "No fit" text.
    fit_.reset();
    text_->clear();
    text_->setVisible(wanted() && data_);
    if (!wanted() || !data_)
        return;
    try {
        // The data is built only here, so an unticked panel costs nothing; whatever the function
        // refers to has to live until it is replaced or cleared.
        fit_ = fitDog(data_());
        text_->setText(describe(*fit_));
    } catch (const ModelError& e) {
        text_->setText(tr("No fit: %1").arg(errorText(e)));
    }
}

QString FitPanel::describe(const DogFit& fit)
{
    // A key the fit lacks gives an empty string, which the list below keeps as a blank line; x0
    // and y0 are looked up first for that reason.
    auto value = [&](const char* key, const QString& caption, const QString& unit) {
        const FitValue* v = fit.find(key);
        if (!v)
            return QString();
        const bool finite = std::isfinite(v->low) && std::isfinite(v->high);
        // A centre found at 1e-17 px is at 0 within anything the interval can tell.
        const double scale = finite ? v->high - v->low : 0;
        return tr("%1: %2 (95 % interval %3)")
            .arg(caption, formatForPeople(v->value, scale, unit),
                 finite ? tr("%1 to %2").arg(formatForPeople(v->low, scale), formatForPeople(v->high, scale))
                        : tr("undefined"));
    };
    const bool degrees = fit.model == FitModel::SpatialFrequency;
    const QString px = tr("px"), deg = tr("deg");
    QStringList lines;
    // The gains are responses: R's unit.
    const QString rate = tr("spikes/s");
    lines << value("kc", tr("Centre gain kc"), rate)
          << value(degrees ? "rc_deg" : "rc_px", tr("Centre radius rc"), degrees ? deg : px)
          << value("ks", tr("Surround gain ks"), rate)
          << value(degrees ? "rs_deg" : "rs_px", tr("Surround radius rs"), degrees ? deg : px);
    if (fit.find("x0_px"))
        lines << value("x0_px", tr("Centre x0"), px);
    if (fit.find("y0_px"))
        lines << value("y0_px", tr("Centre y0"), px);
    lines << tr("R²: %1 (%2 points, t on %3 degrees of freedom%4)")
                 .arg(formatForPeople(fit.r2))
                 .arg(fit.pointCount)
                 .arg(fit.degreesOfFreedom)
                 .arg(fit.weighted ? tr(", weighted by 1/SE²") : QString());
    if (fit.silentLeftOut > 0)
        lines << tr("%1 points at which no trial fired are left out: they say only that the rate is at or below 0.")
                     .arg(fit.silentLeftOut);
    // The fit has already given the verdict; the loop only picks the words. A gain of 10 with
    // interval 4 to 18 has width 14, not below 10, so the gains are blamed; with 8 to 12 the width
    // is 4 and it passes. The negated comparison also catches NaN and infinite ends.
    if (!fit.identifiable) {
        // Which parameter the curve cannot pin down: the gains (their usual failure) or a radius.
        bool gains = false;
        for (const char* key : {"kc", "ks"})
            if (const FitValue* v = fit.find(key); v && !(v->high - v->low < v->value))
                gains = true;
        lines << (gains ? tr("Not identifiable: the centre and surround gains trade off: this curve cannot separate "
                             "them; measure a wider range or use another curve.")
                        : tr("Not identifiable: a radius's 95 % interval is wider than the radius itself: this curve "
                             "cannot pin it down; measure a wider range or use another curve."));
    }
    return lines.join(u'\n');
}

} // namespace mirelto
