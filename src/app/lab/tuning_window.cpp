#include "app/lab/tuning_window.h"

#include "io/text/provenance.h"
#include "app/shared/screen_fit.h"

#include "io/export.h"
#include "io/fit/fit_lines.h"
#include "io/text/people_number.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "io/tuning_csv.h"
#include "io/language/catalogues.h"
#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "app/shared/background_run.h"
#include "app/lab/fit_panel.h"
#include "app/lab/lab_run_controls.h"
#include "core/fit/curve_fit.h"
#include "app/lab/window_choice.h"
#include "io/lab_settings.h"
#include "core/params/model_error.h"
#include "io/text/number_form.h"
#include "core/params/parameter_ranges.h"
#include "core/time/time_stimulus.h"
#include "core/tuning/tuning_registry.h"
#include "ui/accessible.h"
#include "ui/plot/kept_results_plot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace nf = numberform;

namespace {

QLineEdit* numberBox(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QLineEdit(parent), name, caption);
}

} // namespace

TuningWindow::TuningWindow(Context context, QWidget* parent)
    : MeasuringWindow(context, parent), keep_(std::move(context.keep))
{
    setObjectName(QStringLiteral("TuningWindow"));
    setWindowTitle(tr("Tuning curves - Mirelto"));

    vary_ = named(new QComboBox(this), "VaryCombo", tr("Vary"));
    // Each kind's batch name is its item's data, so that a kind is found by its name.
    for (const TuningVariable* v : tuningVariables())
        vary_->addItem(translatedText(v->varyLabel()), QString::fromUtf8(v->batchName()));
    from_ = numberBox(this, "FromEdit", tr("From"));
    to_ = numberBox(this, "ToEdit", tr("To"));
    points_ = numberBox(this, "PointsEdit", tr("Points"));
    points_->setToolTip(tr("From %1 to %2, both ends included").arg(TuningLimits::MinPoints).arg(TuningLimits::MaxPoints));
    logarithmic_ = new QCheckBox(tr("Logarithmic"), this);
    logarithmic_->setObjectName(QStringLiteral("LogarithmicCheck"));
    logarithmic_->setToolTip(tr("Points evenly spaced in the logarithm (both ends above 0)"));
    angle_ = numberBox(this, "AngleEdit", tr("Angle"));
    angle_->setText(nf::formatReal(TuningSettings{}.positionAngleDegrees));
    angle_->setToolTip(tr("The line the spot moves along: 0 along X, 90 along Y (upward)"));
    pixelsPerDegree_ = named(new QDoubleSpinBox(this), "PixelsPerDegreeBox", tr("Pixels per degree"));
    pixelsPerDegree_->setDecimals(2);
    pixelsPerDegree_->setRange(LabSettings::MinPixelsPerDegree, LabSettings::MaxPixelsPerDegree);
    pixelsPerDegree_->setValue(context_.lab ? context_.lab->pixelsPerDegree : TuningSettings{}.pixelsPerDegree);
    pixelsPerDegree_->setToolTip(tr("How many pixels of the picture make one degree of visual angle"));
    connect(pixelsPerDegree_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (context_.lab)
            context_.lab->pixelsPerDegree = v;
    });

    auto* form = new QFormLayout;
    form->addRow(tr("Vary"), vary_);
    auto* range = new QHBoxLayout;
    range->addWidget(from_);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(to_);
    // The unit of From and To: the kind's (pixels, cycles per degree, degrees).
    rangeUnit_ = new QLabel(translatedText(variable().unit()), this);
    rangeUnit_->setObjectName(QStringLiteral("RangeUnitLabel"));
    range->addWidget(rangeUnit_);
    range->addWidget(new QLabel(tr("Points"), this));
    range->addWidget(points_);
    range->addWidget(logarithmic_);
    form->addRow(tr("From"), range);
    auto* rig = new QHBoxLayout;
    rig->addWidget(angle_);
    rig->addWidget(new QLabel(tr("Pixels per degree"), this));
    rig->addWidget(pixelsPerDegree_);
    rig->addStretch(1);
    form->addRow(tr("Angle (degrees)"), rig);
    // What every point starts from; the kind then sets what it varies (a grating's kinds
    // centre their gratings, the position kind moves the spot).
    stimulus_ = new QLabel(this);
    stimulus_->setObjectName(QStringLiteral("TuningStimulusLabel"));
    stimulus_->setWordWrap(true);
    stimulus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Stimulus"), stimulus_);
    form->addRow(tr("Measure"), measure_);
    form->addRow(tr("Window"), window_);

    plotArea_ = new PlotWithData(tr("Tuning plot"), this);
    // No name of its own: a screen reader reads the summary itself.
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("TuningSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fit_ = new FitPanel(this);
    connect(fit_, &FitPanel::toggled, this, &TuningWindow::plotCurve);
    // Beside the summary, so that the plot keeps its height.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(fit_, 2, Qt::AlignTop);
    bottom->addWidget(plotArea_->showDataButton(), 0, Qt::AlignTop);
    auto* exportData = new QPushButton(tr("Export data..."), this);
    exportData->setObjectName(QStringLiteral("ExportTuningDataButton"));
    exportData->setAccessibleName(exportData->text());
    setTip(exportData, tr("Export data: writes the last curve, its summary and its fit when one is "
                                      "shown, to a CSV file as the batch runner writes it."));
    connect(exportData, &QPushButton::clicked, this, &TuningWindow::exportData);
    bottom->addWidget(exportData, 0, Qt::AlignTop);

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(bar_);
    top->addWidget(plotArea_, 1);
    top->addLayout(bottom);
    for (QWidget* described : {static_cast<QWidget*>(points_), static_cast<QWidget*>(logarithmic_),
                               static_cast<QWidget*>(angle_), static_cast<QWidget*>(pixelsPerDegree_)})
        described->setAccessibleDescription(described->toolTip());
    setTip(vary_, tr("Vary: what the run changes from point to point, while everything else stays "
                                 "as the main window has it."));
    setTip(from_, tr("From: the first value of the sweep. Choosing what to vary puts its usual "
                                 "range here."));
    setTip(to_, tr("To: the last value of the sweep."));

    connect(vary_, &QComboBox::currentIndexChanged, this, &TuningWindow::varyChanged);
    // Another kind is handled by varyChanged; the same kind chosen again asks for its defaults.
    connect(vary_, &QComboBox::activated, this, &TuningWindow::refreshDefaultRange);
    for (QLineEdit* e : {from_, to_, points_})
        connect(e, &QLineEdit::textEdited, this, [this] { ownRange_ = true; });
    connect(logarithmic_, &QCheckBox::clicked, this, [this] { ownRange_ = true; });
    varyChanged();
    openWithinScreen(this, QSize(820, 760));
}

const TuningVariable& TuningWindow::variable() const
{
    const TuningVariable* v = findTuningVariable(vary_->currentData().toString().toStdString());
    return v ? *v : defaultTuningVariable();
}

void TuningWindow::varyChanged()
{
    const TuningVariable& v = variable();
    showStimulus();
    angle_->setEnabled(v.usesPositionAngle());
    pixelsPerDegree_->setEnabled(v.usesPixelsPerDegree());
    rangeUnit_->setText(translatedText(v.unit()));
    setDefaultRange(v);
    if (!running()) {
        makePlot(ResultKind::of(v));
        // The last run's figures belong to its own kind, not to the one chosen now.
        summary_->clear();
        fit_->clear();
    }
}

void TuningWindow::exportData()
{
    if (!last_) {
        context_.dialogs().showMessage(this, tr("No curve has been measured yet: Run first."));
        return;
    }
    const QString suggested = QString::fromLatin1(last_->sweep.variable->batchName()) + QStringLiteral(".csv");
    const auto choice = askSaveFile(context_.dialogs(), this, csvFileFilter(), lastExport_, suggested);
    if (!choice)
        return;
    lastExport_ = *choice;
    const QString path = replaceExtension(choice->fileName, QStringLiteral(".csv"));
    if (!mayReplace(context_.dialogs(), this, path))
        return;
    const QByteArray fit = fit_->fit() ? fitCommentLines(*fit_->fit()) : QByteArray();
    QString error;
    if (!writeFileAtomically(path, tuningCsv(*last_, programAndVersion(), resultsTimestamp(), fit), &error))
        context_.dialogs().showError(this, error);
}

void TuningWindow::showStimulus()
{
    const QString sets = nameInSentence(translatedText(variable().varyLabel()));
    // A kind measured only in time brings its own stimulus, whatever the main window shows.
    if (const auto own = variable().ownTimeStimulus(parameters()))
        stimulus_->setText(tr("a stimulus in time of its own, %1; each point sets its %2")
                               .arg(QString::fromStdString(timeStimulusText(*own)), sets));
    else
        stimulus_->setText(tr("the main window's %1; each point sets its %2").arg(stimulusDescription(parameters()), sets));
}

void TuningWindow::setDefaultRange(const TuningVariable& v)
{
    const ModelParameters p = parameters();
    TuningSettings settings;
    settings.pixelsPerDegree = pixelsPerDegree_->value();
    const TuningRange allowed = v.range(settings, p);
    // A mystery cell's range may not give its radius away: the largest a field can have.
    const double fieldRadius = p.FieldHidden ? ranges::RadiusOfReceptiveField.max
                               : std::isfinite(p.RadiusOfReceptiveField) ? std::max(1.0, p.RadiusOfReceptiveField)
                                                                         : 1.0;
    const TuningSweep s = v.defaultSweep(allowed, fieldRadius);
    from_->setText(nf::formatReal(s.from));
    to_->setText(nf::formatReal(s.to));
    points_->setText(QString::number(std::clamp(s.points, TuningLimits::MinPoints, TuningLimits::MaxPoints)));
    logarithmic_->setChecked(s.logarithmic);
    ownRange_ = false;
}

void TuningWindow::refreshDefaultRange()
{
    if (!ownRange_ && !running())
        setDefaultRange(variable());
}

void TuningWindow::showEvent(QShowEvent* event)
{
    MeasuringWindow::showEvent(event);
    refreshDefaultRange();
    showStimulus();
}

void TuningWindow::makePlot(ResultKind kind)
{
    // A chart is costly to build: one per kind shown, kept while the kind stays.
    if (!plot_ || plotKind_ != kind) {
        delete plot_;
        plot_ = new KeptResultsPlot(kind, this);
        plot_->setObjectName(QStringLiteral("TuningPlot"));
        plot_->setAccessibleName(tr("Tuning plot"));
        setTip(plot_, tr("Tuning plot: the response at each point of the sweep, with its standard "
                                     "error when measured with spikes. Drag a rectangle or turn the wheel to "
                                     "zoom; right-click zooms out."));
        plotArea_->setPlot(plot_, [this] { return plot_->table(); });
        connect(plot_, &KeptResultsPlot::refreshed, plotArea_, &PlotWithData::refresh);
        plotKind_ = kind;
    }
    std::vector<KeptResult> shown;
    if (!curve_.x.empty() && curveKind_ == kind)
        shown.push_back(curve_);
    plot_->setResults(std::move(shown));
}

std::optional<TuningWindow::Request> TuningWindow::readRequest()
{
    auto refuse = [this](const QString& message) -> std::optional<Request> {
        MeasuringWindow::refuse(message);
        return std::nullopt;
    };
    auto number = [](const QLineEdit* e) { return nf::parseReal(e->text().trimmed()); };
    Request r;
    r.params = parameters();
    r.sweep.variable = &variable();
    // The angle matters to positions only; its box is disabled for the other kinds.
    const bool position = r.sweep.variable->usesPositionAngle();
    const auto from = number(from_), to = number(to_), points = number(points_);
    const auto angle = position ? number(angle_) : std::optional<double>(TuningSettings{}.positionAngleDegrees);
    for (const auto& [value, box] : {std::pair{from, from_}, {to, to_}, {points, points_}, {angle, angle_}})
        if (!value || !std::isfinite(*value))
            return refuse(tr("%1: \"%2\" is not a number.").arg(box->accessibleName(), box->text().trimmed()));
    if (*points != std::floor(*points) || *points < TuningLimits::MinPoints || *points > TuningLimits::MaxPoints)
        return refuse(tr("Points: %1").arg(rangeMessage(QString::number(TuningLimits::MinPoints),
                                                        QString::number(TuningLimits::MaxPoints))));
    r.sweep.from = *from;
    r.sweep.to = *to;
    r.sweep.points = static_cast<int>(*points);
    r.sweep.logarithmic = logarithmic_->isChecked();
    r.settings.pixelsPerDegree = context_.lab ? context_.lab->pixelsPerDegree : pixelsPerDegree_->value();
    r.settings.positionAngleDegrees = *angle;
    // Curves on stimuli in time count the delays in the recording's time unit.
    r.settings.timeUnitMs = context_.lab ? context_.lab->timeUnitMs : LabSettings{}.timeUnitMs;
    QString error;
    r.spikes = measure_->spikes(context_.lab, &error);
    if (!error.isEmpty())
        return refuse(error);
    const auto measurement = labMeasurement();
    if (!measurement)
        return std::nullopt;
    r.measurement = *measurement;
    try {
        makeTuningKind(r.sweep, r.settings, r.params); // its refusals name the range
    } catch (const ModelError& e) {
        return refuse(errorText(e));
    }
    return r;
}

bool TuningWindow::run()
{
    if (!mayStart())
        return false;
    const auto request = readRequest();
    if (!request)
        return false;
    curve_ = KeptResult{};
    curveKind_ = ResultKind::of(*request->sweep.variable);
    curve_.label = tr("This run").toStdString();
    curve_.params = request->params;
    expectedPoints_ = request->sweep.points;
    pendingRun_.reset();
    makePlot(ResultKind::of(*request->sweep.variable));
    summary_->clear();
    fit_->clear();
    bar_->setProgress(0);
    bar_->setStatus(tr("Measuring %1 points...").arg(expectedPoints_));
    bar_->setRunning(true);
    vary_->setEnabled(false);
    worker_->start([this, r = *request, &m = workModel()](BackgroundRun& w) {
        BatchedDelivery<std::pair<ExperimentPoint, int>> points(
            w, [this](const std::vector<std::pair<ExperimentPoint, int>>& batch) { pointsMeasured(batch); });
        TuningRun result =
            runTuning(m, r.params, r.sweep, r.settings, r.spikes, [&](std::int32_t, const ExperimentPoint& p, int percent) {
                points.add({p, percent});
                return !w.stopRequested();
            }, r.measurement);
        points.flush();
        w.deliver([this, result = std::move(result)]() mutable { pendingRun_ = std::move(result); });
    });
    return true;
}

void TuningWindow::pointsMeasured(const std::vector<std::pair<ExperimentPoint, int>>& points)
{
    for (const auto& [p, ignored] : points) {
        curve_.x.push_back(p.x);
        curve_.y.push_back(p.value);
        if (p.standardError || !curve_.standardErrors.empty()) {
            curve_.standardErrors.resize(curve_.x.size() - 1, std::nan(""));
            curve_.standardErrors.push_back(p.standardError.value_or(std::nan("")));
        }
    }
    if (!points.empty())
        bar_->setProgress(points.back().second);
    redrawSoon();
}

void TuningWindow::redraw() { plot_->setResults({curve_}); }

void TuningWindow::runEnded(const QString& error)
{
    std::optional<TuningRun> run;
    run.swap(pendingRun_);
    vary_->setEnabled(true);
    if (!error.isEmpty() || !run) {
        bar_->setStatus(tr("The run did not complete: %1").arg(error));
        plot_->setResults({curve_});
        refuse(error.isEmpty() ? tr("The run did not complete.") : error);
        return;
    }
    // The curve as the run returned it: the very numbers that are kept and written.
    curve_ = keptFromTuning(*run);
    curve_.label = tr("This run").toStdString();
    const auto measured = run->result.pointCount();
    last_ = std::move(run);
    summary_->setText(summaryText());
    fit_->setData([run = *last_] { return fitDataOf(run); });
    plotCurve();
    if (!last_->result.completed) {
        bar_->setStatus(tr("Stopped after %1 of %2 points. A stopped run is not kept for comparison.")
                            .arg(measured)
                            .arg(expectedPoints_));
        return;
    }
    bar_->setProgress(100);
    const ResultKind kind = ResultKind::of(*last_->sweep.variable);
    QString status = tr("Completed: %1 points.").arg(measured);
    if (keep_) {
        const QString refused = keep_(keptFromTuning(*last_), kind);
        status = refused.isEmpty()
                     ? tr("%1 Kept for comparison on the \"%2\" tab.").arg(status, translatedText(kind.caption()))
                     : tr("%1 Not kept for comparison: %2").arg(status, refused);
    }
    bar_->setStatus(status);
}

void TuningWindow::plotCurve()
{
    std::vector<KeptResult> shown{curve_};
    if (fit_->fit() && last_ && !running()) {
        KeptResult fitted;
        fitted.label = tr("Fit").toStdString();
        fitted.params = curve_.params;
        fittedCurve(*fit_->fit(), *last_, 200, fitted.x, fitted.y);
        shown.push_back(std::move(fitted));
    }
    plot_->setResults(std::move(shown));
}

QString TuningWindow::summaryText() const
{
    if (!last_)
        return {};
    const QChar sep = nf::decimalSeparator();
    QStringList parts;
    // The centre's sign, which the figures follow, and the window they were measured over.
    const int sign = last_->centreSign;
    parts << tr("Centre: %1 (a centred spot of %2 pixels)")
                 .arg(sign > 0 ? tr("ON") : sign < 0 ? tr("OFF") : tr("no sign"),
                      nf::formatReal(CentreSpotRadius, sep));
    parts << tr("Window: %1").arg(WindowChoiceBox::describe(last_->window, last_->result.params.FieldHidden));
    // Four digits, and what is left where the curve's terms cancel (a counter-phase null, an
    // index of a flat curve) as 0: the scale is the curve's largest x or response, and 1
    // for its indices.
    const double scale = std::max({1.0, peopleScale(last_->result.xs), peopleScale(last_->result.averages)});
    if (last_->fieldResponse)
        parts << tr("Whole field lit R (spikes/s): %1; the figures are those of the pattern, R - R_field / 2")
                     .arg(formatForPeople(*last_->fieldResponse, scale));
    for (const TuningSummaryField& f : last_->summary)
        parts << tr("%1: %2").arg(translatedText(f.title),
                                  f.value ? formatForPeople(*f.value, scale) : tr("- (%1)").arg(undefinedSummaryReason(f.key)));
    return parts.join(QStringLiteral("\n"));
}

void TuningWindow::cancelled()
{
    vary_->setEnabled(true);
    bar_->setStatus(tr("Stopped when the window was closed. A stopped run is not kept for comparison."));
}

} // namespace mirelto
