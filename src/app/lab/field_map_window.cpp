/*
 * Measures a neuron's receptive field with a small spot on a grid and shows the map beside the
 * true field and, when there is one, a fitted map. A run checks its inputs, prepares the true
 * field, sets up an empty live map and starts a worker. Responses reach the live map in batches,
 * and the finished map waits in pendingMap_ until runEnded() puts it in place. The pictures, the
 * correlation line, the fit and the saved files are all made from the current map.
 */
#include "app/lab/field_map_window.h"

#include "io/lab_settings.h"
#include "app/shared/screen_fit.h"

#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "app/shared/background_run.h"
#include "app/lab/fit_panel.h"
#include "core/fit/curve_fit.h"
#include "io/lab_settings.h"
#include "app/lab/lab_run_controls.h"
#include "app/lab/window_choice.h"
#include "io/export.h"
#include "io/results_csv.h"
#include "io/save_file.h"
#include "io/tuning_csv.h"
#include "core/chain/neuron_chain.h"
#include "render/field_map_picture.h"
#include "render/hidden_field.h"
#include "core/params/model_error.h"
#include "io/text/number_form.h"
#include "io/text/people_number.h"
#include "core/params/parameter_ranges.h"
#include "core/experiment/tuning_summary.h"
#include "core/experiment/field_map.h"
#include "ui/accessible.h"
#include "ui/plot/plot_export.h"
#include "ui/scaled_picture.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace nf = numberform;

namespace {

// The field's picture is cropped around its middle, which is taken as the grid's point (0, 0).
constexpr int PictureCentre = NeuronModel::PictureWidth / 2;

// The map's grid cells as square blocks of this many pixels (fieldMapPicture's limit).
int cellFor(int spacing) { return std::clamp(spacing, 1, 64); }

} // namespace

// saveMap() goes by a filter's place in this list: 2 is PNG, 3 is SVG and anything else CSV. The
// order here and the numbers there have to change together.
QString FieldMapWindow::saveFilter()
{
    return csvFileFilter() + tr("PNG picture") + QStringLiteral(" (*.png)|*.png|") + tr("SVG picture")
           + QStringLiteral(" (*.svg)|*.svg|");
}

FieldMapWindow::FieldMapWindow(Context context, QWidget* parent) : MeasuringWindow(std::move(context), parent)
{
    setObjectName(QStringLiteral("FieldMapWindow"));
    setWindowTitle(tr("Receptive field map - Mirelto"));

    // The edits start from the same defaults that showEvent() falls back on.
    const MapSettings defaults;
    spot_ = named(new QLineEdit(nf::formatReal(defaults.spotRadius), this), "SpotRadiusEdit", tr("Spot radius"));
    spacing_ = named(new QLineEdit(QString::number(defaults.spacing), this), "SpacingEdit", tr("Spacing"));
    for (QLineEdit* e : {spot_, spacing_})
        e->setMaximumWidth(120);
    auto* form = new QFormLayout;
    form->addRow(tr("Spot radius (pixels)"), spot_);
    form->addRow(tr("Spacing (pixels)"), spacing_);
    // The measure and window choices, like the run bar below, are only laid out here, so they must
    // exist before this constructor's body runs.
    form->addRow(tr("Measure"), measure_);
    form->addRow(tr("Window"), window_);

    measured_ = named(new ScaledPicture(this), "MeasuredMap", tr("Measured map"));
    field_ = named(new ScaledPicture(this), "TrueField", tr("True field"));
    fitted_ = named(new ScaledPicture(this), "FittedMap", tr("Fitted map"));
    fittedCaption_ = new QLabel(tr("Fitted map"), this);
    auto* pictures = new QGridLayout;
    pictures->addWidget(new QLabel(tr("Measured map"), this), 0, 0, Qt::AlignHCenter);
    pictures->addWidget(new QLabel(tr("True field"), this), 0, 1, Qt::AlignHCenter);
    pictures->addWidget(fittedCaption_, 0, 2, Qt::AlignHCenter);
    pictures->addWidget(measured_, 1, 0);
    pictures->addWidget(field_, 1, 1);
    pictures->addWidget(fitted_, 1, 2);
    pictures->setRowStretch(1, 1);
    // Only a fit that holds is drawn: until then the two pictures keep the room.
    fitted_->hide();
    fittedCaption_->hide();

    correlation_ = new QLabel(this);
    correlation_->setObjectName(QStringLiteral("CorrelationLabel"));
    correlation_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* save = new QPushButton(tr("Save map..."), this);
    save->setObjectName(QStringLiteral("SaveMapButton"));
    connect(save, &QPushButton::clicked, this, &FieldMapWindow::saveMap);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(correlation_, 1);
    bottom->addWidget(save);

    // Its words under the pictures, the fitted map beside them.
    fit_ = new FitPanel(this);
    // The fitted picture depends on whether the panel holds a fit, so a toggle there redraws the
    // pictures.
    connect(fit_, &FitPanel::toggled, this, &FieldMapWindow::showPictures);

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(bar_);
    top->addLayout(pictures, 1);
    top->addLayout(bottom);
    top->addWidget(fit_);
    // The tips are matched to their widgets by the object names given above, so a renamed widget
    // needs its entry here renamed too.
    setTips(this, {
        {"SpotRadiusEdit", tr("Spot radius: the radius of the small spot flashed at each place of "
                                          "the grid, in pixels, %1 to %2.")
                               .arg(nf::formatReal(MapLimits::MinSpotRadius), nf::formatReal(MapLimits::MaxSpotRadius))},
        {"SpacingEdit", tr("Spacing: the distance between two places of the grid, in pixels, %1 to %2. "
                                       "A finer grid takes longer.").arg(MapLimits::MinSpacing).arg(MapLimits::MaxSpacing)},
        {"MeasuredMap", tr("Measured map: the response to the spot at each place of the grid, above "
                                       "or below the spontaneous activity.")},
        {"TrueField", tr("True field: the receptive field the map is measured from, to compare "
                                     "with.")},
        {"FittedMap", tr("Fitted map: the difference-of-Gaussians fit of the measured map at the same "
                         "places, in the same colours, each scaled to its own largest response.")},
        {"SaveMapButton", tr("Save map: writes the measured map as a CSV table, a PNG or an SVG "
                                         "picture.")},
    });
    openWithinScreen(this, QSize(900, 640));
}

// Every refusal comes before map_ is replaced, so a run that cannot start leaves the last map and
// its fit in place. False means that nothing was started.
bool FieldMapWindow::run()
{
    if (!mayStart())
        return false;
    const auto spot = nf::parseReal(spot_->text().trimmed());
    const auto spacing = nf::parseReal(spacing_->text().trimmed());
    // Only a finite number is asked for here. The range of the radius is checked when
    // prepareField() makes the grid, and its refusal comes back through error.
    if (!spot || !std::isfinite(*spot))
        return refuse(tr("Spot radius: \"%1\" is not a number.").arg(spot_->text().trimmed()));
    // Read as a real number and then held to whole ones, so "2.5" is refused by the comparison
    // with its floor. NaN fails the same comparison, and infinity fails the upper limit.
    if (!spacing || *spacing != std::floor(*spacing) || *spacing < MapLimits::MinSpacing || *spacing > MapLimits::MaxSpacing)
        return refuse(tr("Spacing: %1").arg(rangeMessage(QString::number(MapLimits::MinSpacing),
                                                         QString::number(MapLimits::MaxSpacing))));
    MapSettings settings;
    settings.spotRadius = *spot;
    settings.spacing = static_cast<int>(*spacing);
    QString error;
    const auto spikes = measure_->spikes(context_.lab, &error);
    if (!error.isEmpty())
        return refuse(error);
    const auto measured = labMeasurement();
    if (!measured)
        return false;
    const LabMeasurement measurement = *measured;

    const ModelParameters params = parameters();
    std::vector<int> axis;
    if (!prepareField(params, settings, axis, &error))
        return refuse(error);

    // The grid as the run measures it, filled point by point as the points arrive.
    FieldMap live;
    live.params = fieldModel_.P;
    live.settings = settings;
    live.spikes = spikes;
    live.columns = live.rows = static_cast<int>(axis.size());
    // The axis runs upwards, so walking it backwards puts the highest row first, as in a picture.
    // An axis of -4, 0, 4 gives (-4, 4), (0, 4), (4, 4), then the row at 0. Responses are only
    // appended, so this order must be the one in which runFieldMap() reports its points.
    for (auto y = axis.rbegin(); y != axis.rend(); ++y)
        for (int x : axis) {
            live.xs.push_back(x);
            live.ys.push_back(*y);
        }
    map_ = std::move(live);
    // A result left from an earlier run would otherwise be taken by runEnded() for this one's.
    pendingMap_.reset();
    fit_->clear();
    showPictures();

    bar_->setProgress(0);
    bar_->setStatus(tr("Measuring %1 x %1 points...").arg(map_->columns));
    bar_->setRunning(true);
    // The worker gets copies of the parameters and settings, so later edits do not reach a run in
    // progress. It touches map_, pendingMap_ and the bar only inside the callbacks it hands over
    // for delivery.
    worker_->start([this, params, settings, spikes, measurement, &m = workModel()](BackgroundRun& w) {
        BatchedDelivery<std::pair<double, int>> points(w, [this](const std::vector<std::pair<double, int>>& batch) {
            for (const auto& [response, percent] : batch)
                if (map_)
                    map_->response.push_back(response);
            if (!batch.empty())
                bar_->setProgress(batch.back().second);
            redrawSoon();
        });
        // The callback's answer says whether to go on: false, once a stop is asked for, ends the
        // run with the points measured so far.
        FieldMap result = runFieldMap(m, params, settings, spikes, [&](std::size_t, double response, int percent) {
            points.add({response, percent});
            return !w.stopRequested();
        }, measurement);
        // Sends the last partial batch before the result, so the live map has all its points
        // first.
        points.flush();
        w.deliver([this, result = std::move(result)]() mutable { pendingMap_ = std::move(result); });
    });
    return true;
}

// Computes and draws the true field and gives the grid's axis. The result is kept for the same
// parameters, palette, spacing and spot radius, so a repeated run or a second showing of the
// window does not compute it again. On a refusal it returns false with the reason in error.
bool FieldMapWindow::prepareField(const ModelParameters& params, const MapSettings& settings, std::vector<int>& axis,
                                  QString* error)
{
    if (preparedParams_ && *preparedParams_ == params && fieldPictures_.palette == palette()
        && preparedSettings_.spacing == settings.spacing
        && preparedSettings_.spotRadius == settings.spotRadius) {
        axis = preparedAxis_;
        return true;
    }
    // The model and the pictures are overwritten step by step below. Forgetting the old key first
    // means that a failure halfway cannot leave them passing for a prepared field.
    preparedParams_.reset();
    try {
        fieldModel_.P = params;
        fieldPictures_.palette = palette();
        NeuronChain(fieldModel_).field();
        drawReceptiveField(fieldModel_, fieldPictures_);
        axis = mapAxis(mapHalfSide(fieldModel_.P), settings); // its refusals name the range
    } catch (const ModelError& e) {
        *error = errorText(e);
        return false;
    }
    // Each grid cell is a square of the spacing around its point: the map's square.
    const int half = -axis.front() + settings.spacing / 2;
    // With spacing 4 and an axis from -8 to 8, half is 8 + 2 = 10 and the side 5 * 4 = 20 pixels.
    // With spacing 5 and an axis from -10 to 10, half is 12 and the side 25, which puts the centre
    // pixel exactly in the middle.
    const int side = static_cast<int>(axis.size()) * settings.spacing;
    // In the screen's own format: a 24-bit picture would be converted again at every paint.
    // A mystery cell's true field is its gray stand-in, here as on the main window.
    const QImage field = params.FieldHidden ? hiddenFieldPicture() : fieldPictures_.ReceptiveFieldImage;
    fieldCrop_ = field.copy(PictureCentre - half, PictureCentre - half, side, side).convertToFormat(QImage::Format_RGB32);
    field_->setPicture(trueFieldPicture());
    // The key is stored last, when everything it stands for is in place.
    preparedParams_ = params;
    preparedSettings_ = settings;
    preparedAxis_ = axis;
    return true;
}

void FieldMapWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Before the first map, the field the map will be compared with.
    if (map_ || running())
        return;
    // An unusable spacing is passed over without a word, and the default takes its place for this
    // preview.
    const auto spacing = nf::parseReal(spacing_->text().trimmed());
    MapSettings settings;
    if (spacing && *spacing == std::floor(*spacing) && *spacing >= MapLimits::MinSpacing && *spacing <= MapLimits::MaxSpacing)
        settings.spacing = static_cast<int>(*spacing);
    std::vector<int> axis;
    QString ignored; // a refusal is told when Run is clicked
    if (prepareField(parameters(), settings, axis, &ignored))
        showPictures();
}

void FieldMapWindow::runEnded(const QString& error)
{
    // After a failure the live map stays, so the points that did arrive remain on show.
    if (!error.isEmpty() || !pendingMap_) {
        bar_->setStatus(tr("The map did not complete: %1").arg(error));
        showPictures();
        refuse(error.isEmpty() ? tr("The map did not complete.") : error);
        return;
    }
    // The finished map replaces the live one and brings what the live one lacks: the correlation,
    // the window used and whether the run was completed.
    map_ = std::move(pendingMap_);
    pendingMap_.reset();
    showPictures();
    const double pixelsPerDegree = context_.lab ? context_.lab->pixelsPerDegree : TuningSettings{}.pixelsPerDegree;
    // The map is copied into the function, so a later run that replaces map_ does not change the
    // data under the fit. The pictures are drawn again afterwards because the fitted one depends
    // on the panel.
    fit_->setData([map = *map_, pixelsPerDegree] { return fitDataOf(map, pixelsPerDegree); });
    showPictures();
    const std::size_t measured = map_->response.size();
    if (map_->completed) {
        bar_->setProgress(100);
        bar_->setStatus(tr("Completed: %1 points. Window: %2.")
                            .arg(measured)
                            .arg(WindowChoiceBox::describe(map_->window, map_->params.FieldHidden)));
    } else {
        // The responses count the points measured and pointCount() the whole grid, so the two
        // differ after a stop.
        bar_->setStatus(tr("Stopped after %1 of %2 points.").arg(measured).arg(map_->pointCount()));
    }
}

QImage FieldMapWindow::measuredPicture() const
{
    return map_ ? fieldMapPicture(*map_, cellFor(map_->settings.spacing), palette()) : QImage();
}

// Gives a plain grey picture of the same size while the field is hidden. The crop itself is kept,
// so showing the field again needs no new computation.
QImage FieldMapWindow::trueFieldPicture() const
{
    if (fieldCrop_.isNull() || !fieldHidden_)
        return fieldCrop_;
    QImage grey(fieldCrop_.size(), QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    return grey;
}

void FieldMapWindow::setTrueFieldHidden(bool hidden)
{
    fieldHidden_ = hidden;
    field_->setPicture(trueFieldPicture());
    showPictures();
}

// Empty before the first response arrives. While the field is hidden the number is withheld as
// well, and during a run a dash stands for it.
QString FieldMapWindow::correlationText() const
{
    if (!map_ || map_->response.empty())
        return {};
    // The run computes it at its end; while it goes on there is none yet.
    const std::optional<double> c = map_->correlation;
    if (fieldHidden_)
        return tr("Correlation with the true field: hidden.");
    return tr("Correlation with the field's response at the same points: %1")
        .arg(c ? formatForPeople(*c, 1) : QStringLiteral("-")); // a correlation's scale is 1
}

const pixels::FieldPalette& FieldMapWindow::palette() const
{
    return context_.lab ? fieldPaletteOf(*context_.lab) : pixels::StandardPalette;
}

void FieldMapWindow::paletteChanged()
{
    if (preparedParams_) {
        // A copy, because prepareField() takes the parameters by reference and resets
        // preparedParams_ before it reads them. The new palette no longer matches the kept one, so
        // the field is drawn again with the same settings.
        const ModelParameters params = *preparedParams_;
        std::vector<int> axis;
        QString error;
        prepareField(params, preparedSettings_, axis, &error);
    }
    showPictures();
}

// A null picture stands for "no fit to show": without a map, without a fit or during a run.
// showPictures() then hides the picture and its caption, and drawing() leaves the panel out.
QImage FieldMapWindow::fittedPicture() const
{
    if (!map_ || !fit_->fit() || running())
        return {};
    return fieldMapPicture(fittedMap(*fit_->fit(), *map_), cellFor(map_->settings.spacing), palette());
}

void FieldMapWindow::showPictures()
{
    measured_->setPicture(measuredPicture());
    const QImage fitted = fittedPicture();
    fitted_->setPicture(fitted);
    fitted_->setVisible(!fitted.isNull());
    fittedCaption_->setVisible(!fitted.isNull());
    correlation_->setText(correlationText());
}

PlotDrawing FieldMapWindow::drawing() const
{
    // The fitted map, when one is shown, as a third picture.
    std::vector<std::pair<QImage, QString>> panels{{measuredPicture(), tr("Measured map")},
                                                   {trueFieldPicture(), tr("True field")}};
    if (QImage fitted = fittedPicture(); !fitted.isNull())
        panels.emplace_back(std::move(fitted), tr("Fitted map"));
    const QString line = correlationText();
    const int count = static_cast<int>(panels.size());
    // Each panel takes 400 pixels and a gap of 10, with 60 more in height for the captions and the
    // correlation line. Two panels make 830 x 460, three make 1240 x 460.
    const QSize size(count * 410 + 10, 400 + 60);
    // The function holds its own images and text, so what it paints does not change with the
    // window.
    return {size, windowTitle(), [panels, line, size](QPainter& p, const QRectF& target) {
                p.save();
                p.translate(target.topLeft());
                // Everything below is placed in the drawing's own units and stretched to the
                // target: a target of 1660 x 920 doubles a drawing of two panels.
                p.scale(target.width() / size.width(), target.height() / size.height());
                p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
                p.setPen(Qt::black);
                for (std::size_t i = 0; i < panels.size(); ++i)
                    p.drawText(QRectF(10 + 410 * double(i), 0, 400, 22), Qt::AlignCenter, panels[i].second);
                // Without smoothing the grid's cells keep sharp edges when enlarged.
                p.setRenderHint(QPainter::SmoothPixmapTransform, false);
                for (std::size_t i = 0; i < panels.size(); ++i) {
                    const QImage& image = panels[i].first;
                    if (!image.isNull())
                        p.drawImage(ScaledPicture::fitted(image.size(), QRectF(10 + 410 * double(i), 24, 400, 400)), image);
                }
                p.drawText(QRectF(10, 430, size.width() - 20, 26), Qt::AlignLeft | Qt::AlignVCenter, line);
                p.restore();
            }};
}

void FieldMapWindow::saveMap()
{
    if (!map_ || map_->response.empty()) {
        context_.dialogs().showMessage(this, tr("Nothing has been mapped yet: run a map first."));
        return;
    }
    // During a run map_ is the live map, which is still being filled.
    if (running()) {
        context_.dialogs().showMessage(this, tr("The map can be saved once its run has ended."));
        return;
    }
    const auto answer = askSaveFile(context_.dialogs(), this, saveFilter(), lastSave_, QStringLiteral("map.csv"));
    if (!answer)
        return;
    lastSave_ = *answer;
    // The format follows a typed extension, else the chosen filter's.
    const QString suffix = QFileInfo(answer->fileName).suffix().toLower();
    // "map.png" is saved as PNG whatever the filter. "map" or "map.v2" with the third filter
    // becomes SVG, as neither has an extension known here.
    const QString format = suffix == QLatin1String("csv") || suffix == QLatin1String("png") || suffix == QLatin1String("svg")
                               ? suffix
                           : answer->filterIndex == 2 ? QStringLiteral("png")
                           : answer->filterIndex == 3 ? QStringLiteral("svg")
                                                      : QStringLiteral("csv");
    const QString path = replaceExtension(answer->fileName, QLatin1Char('.') + format);
    // Asked about the final path, whose extension may differ from the one in the answer.
    if (!mayReplace(context_.dialogs(), this, path))
        return;
    QString error;
    if (format == QLatin1String("csv")) {
        if (!writeFileAtomically(path, fieldMapCsv(*map_, programAndVersion(), resultsTimestamp()), &error))
            context_.dialogs().showError(this, error);
        return;
    }
    PlotFileChoice choice;
    choice.format = format == QLatin1String("png") ? PlotFormat::Png : PlotFormat::Svg;
    choice.path = path;
    // An empty result means that nothing was written, and error then holds the reason.
    if (writePlot(drawing(), choice, &error).isEmpty())
        context_.dialogs().showError(this, error);
}

} // namespace mirelto
