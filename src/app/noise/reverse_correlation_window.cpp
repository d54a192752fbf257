/*
 * Records white noise on a model neuron in the background and shows what comes back. run() reads
 * and checks the fields, then hands copies of the inputs to the worker, whose progress, growth
 * points and result return to the window's thread through deliver(). The result waits in pending_
 * until runEnded() moves it to result_, and shown_ takes the inputs from started_ in the same
 * step, so a result and its inputs stay matched. A run that stops or fails is dropped and the
 * previous result is drawn again.
 */
#include "app/noise/reverse_correlation_window.h"

#include "app/lab/lab_run_controls.h"
#include "app/lab/window_choice.h"
#include "app/shared/background_run.h"
#include "io/export.h"
#include "io/lab_settings.h"
#include "io/results_csv.h"
#include "io/run/noise_csv.h"
#include "io/save_file.h"
#include "io/text/messages.h"
#include "io/text/parameter_text.h"
#include "io/text/number_form.h"
#include "io/text/people_number.h"
#include "render/noise_pictures.h"
#include "ui/plot/plot_export.h"
#include "ui/scaled_picture.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace nf = numberform;

namespace {

// Blocks drawn this many pixels wide in the strips.
int cellPixelsFor(int columns) { return std::clamp(240 / std::max(columns, 1), 1, 24); }

// Gives the scale handed to the strips. An empty vector gives 0, and {-3, 2} gives 3. A NaN entry
// is passed over, because std::max keeps m when the comparison with NaN is false.
double largestMagnitude(const std::vector<double>& v)
{
    double m = 0;
    for (double x : v)
        m = std::max(m, std::fabs(x));
    return m;
}

} // namespace

// The text fields start with the defaults of a fresh NoiseStimulus and ReverseCorrelationSettings,
// apart from the recording length, which starts at 60 seconds. measure_, window_ and bar_ are
// inherited and already exist when this body runs.
ReverseCorrelationWindow::ReverseCorrelationWindow(Context context, QWidget* parent)
    : MeasuringWindow(std::move(context), parent)
{
    setObjectName(QStringLiteral("ReverseCorrelationWindow"));
    setWindowTitle(tr("Reverse correlation - Mirelto"));
    setProperty("mireltoHelpSection", QStringLiteral("reverse-correlation")); // F1 opens the guide there
    measure_->hide(); // white noise is always measured with spikes, from its own seeds
    // Its frames set their own times: the averaging window is not offered, and a box in no
    // layout would sit over the window's corner and take the keyboard focus.
    window_->hide();

    const NoiseStimulus noise;
    const ReverseCorrelationSettings settings;
    const auto edit = [this](const QString& text, const char* name, const QString& label) {
        auto* e = named(new QLineEdit(text, this), name, label);
        e->setMaximumWidth(120);
        return e;
    };
    block_ = edit(QString::number(noise.block), "BlockEdit", tr("Block size"));
    frame_ = edit(nf::formatReal(noise.frameMs), "FrameEdit", tr("Frame"));
    contrast_ = edit(nf::formatReal(noise.contrast), "ContrastEdit", tr("Contrast"));
    noiseSeed_ = edit(QString::number(noise.seed), "NoiseSeedEdit", tr("Noise seed"));
    seconds_ = edit(QStringLiteral("60"), "LengthEdit", tr("Recording length"));
    lags_ = edit(QString::number(settings.lags), "LagsEdit", tr("Lags"));
    spikeSeed_ = edit(QString::number(settings.seed), "SpikeSeedEdit", tr("Spike seed"));
    distribution_ = named(new QComboBox(this), "DistributionCombo", tr("Distribution"));
    // The order matters: run() takes index 1 as Gaussian and every other index as binary.
    distribution_->addItem(tr("Binary"));
    distribution_->addItem(tr("Gaussian"));

    auto* left = new QFormLayout;
    left->addRow(tr("Block size (pixels)"), block_);
    left->addRow(tr("Frame (ms)"), frame_);
    left->addRow(tr("Contrast"), contrast_);
    left->addRow(tr("Distribution"), distribution_);
    auto* right = new QFormLayout;
    right->addRow(tr("Noise seed"), noiseSeed_);
    right->addRow(tr("Recording length (s)"), seconds_);
    right->addRow(tr("Lags (frames)"), lags_);
    right->addRow(tr("Spike seed"), spikeSeed_);
    auto* form = new QHBoxLayout;
    form->addLayout(left);
    form->addLayout(right);
    form->addStretch(1);

    sta_ = named(new ScaledPicture(this), "StaStrip", tr("Spike-triggered average by lag"));
    kernel_ = named(new ScaledPicture(this), "KernelStrip", tr("True kernel by lag"));
    growth_ = named(new ScaledPicture(this), "GrowthChart", tr("Correlation against minutes recorded"));
    nonlinearity_ = named(new ScaledPicture(this), "NonlinearityChart", tr("Nonlinearity"));
    auto* pictures = new QGridLayout;
    pictures->addWidget(new QLabel(tr("Spike-triggered average, lag 0 on the left"), this), 0, 0);
    pictures->addWidget(new QLabel(tr("True kernel at the same lags"), this), 0, 1);
    pictures->addWidget(sta_, 1, 0);
    pictures->addWidget(kernel_, 1, 1);
    pictures->addWidget(new QLabel(tr("Correlation as the recording grew"), this), 2, 0);
    pictures->addWidget(new QLabel(tr("Spike rate against the STA's prediction"), this), 2, 1);
    pictures->addWidget(growth_, 3, 0);
    pictures->addWidget(nonlinearity_, 3, 1);
    slice_ = named(new ScaledPicture(this), "XtSlice", tr("Space-time slice through the centre"));
    courses_ = named(new ScaledPicture(this), "TimeCourses", tr("Time courses of centre and surround"));
    pictures->addWidget(new QLabel(tr("STA through the centre row, lag 0 at the top"), this), 4, 0);
    pictures->addWidget(new QLabel(tr("STA of the centre and of the surround by lag"), this), 4, 1);
    pictures->addWidget(slice_, 5, 0);
    pictures->addWidget(courses_, 5, 1);
    // Rows 1, 3 and 5 hold the pictures. The caption rows keep a stretch of 0, so extra height
    // goes to the pictures.
    for (int row : {1, 3, 5})
        pictures->setRowStretch(row, 1);

    correlation_ = new QLabel(this);
    correlation_->setObjectName(QStringLiteral("CorrelationLabel"));
    correlation_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    correlation_->setWordWrap(true);

    auto* saveButton = new QPushButton(tr("Save..."), this);
    saveButton->setObjectName(QStringLiteral("SaveButton"));
    connect(saveButton, &QPushButton::clicked, this, &ReverseCorrelationWindow::save);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(correlation_, 1);
    bottom->addWidget(saveButton);

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(bar_);
    top->addLayout(pictures, 1);
    top->addLayout(bottom);
    resize(1000, 900);
}

// Leaves through refuse() at the first bad field, before anything of the last run is touched. When
// all is well it returns as soon as the worker has been started; the recording goes on in the
// background.
bool ReverseCorrelationWindow::run()
{
    if (!mayStart())
        return false;
    const auto number = [](QLineEdit* e) { return nf::parseReal(e->text().trimmed()); };
    // A leading sign is refused even where the conversion would take it, so "+5" is not accepted.
    // A failed conversion sets out to 0, which can be a valid entry, so callers must test the
    // return value first.
    const auto whole = [](QLineEdit* e, std::uint64_t& out) {
        bool ok = false;
        const QString t = e->text().trimmed();
        out = t.toULongLong(&ok);
        return ok && !t.startsWith(u'+') && !t.startsWith(u'-');
    };
    NoiseStimulus s;
    ReverseCorrelationSettings r;
    std::uint64_t block = 0, lags = 0, noiseSeed = 0, spikeSeed = 0;
    const auto frame = number(frame_), contrast = number(contrast_), seconds = number(seconds_);
    // whole() has to come first in the condition because it fills block. The range is tested in 64
    // bits, before the cast to int below, so 4294967297 is refused here and cannot wrap to 1.
    if (!whole(block_, block) || block > static_cast<std::uint64_t>(NoiseLimits::MaxBlock) || block < 1)
        return refuse(tr("Block size: %1").arg(rangeMessage(QString::number(NoiseLimits::MinBlock),
                                                                    QString::number(NoiseLimits::MaxBlock))));
    // Frame, contrast and length are tested here just for being numbers. Any further check of
    // their values is left to checkReverseCorrelation() below.
    if (!frame)
        return refuse(tr("Frame: \"%1\" is not a number.").arg(frame_->text().trimmed()));
    if (!contrast)
        return refuse(tr("Contrast: \"%1\" is not a number.").arg(contrast_->text().trimmed()));
    if (!seconds)
        return refuse(tr("Recording length: \"%1\" is not a number.").arg(seconds_->text().trimmed()));
    // Unlike the block size, 0 is a valid entry here: it leaves lag 0 alone.
    if (!whole(lags_, lags) || lags > static_cast<std::uint64_t>(ReverseCorrelationLimits::MaxLags))
        return refuse(tr("Lags: %1").arg(rangeMessage(QStringLiteral("0"),
                                                              QString::number(ReverseCorrelationLimits::MaxLags))));
    if (!whole(noiseSeed_, noiseSeed) || noiseSeed > NoiseLimits::MaxSeed)
        return refuse(tr("Noise seed: %1").arg(rangeMessage(QStringLiteral("0"), QString::number(NoiseLimits::MaxSeed))));
    if (!whole(spikeSeed_, spikeSeed) || spikeSeed > SpikeLimits::MaxSeed)
        return refuse(tr("Spike seed: %1").arg(rangeMessage(QStringLiteral("0"), QString::number(SpikeLimits::MaxSeed))));
    s.block = static_cast<int>(block);
    s.frameMs = *frame;
    s.contrast = *contrast;
    s.distribution = distribution_->currentIndex() == 1 ? NoiseDistribution::Gaussian : NoiseDistribution::Binary;
    s.seed = noiseSeed;
    // The field is in seconds and the settings in milliseconds: 60 becomes 60000.
    r.durationMs = *seconds * 1000;
    r.lags = static_cast<int>(lags);
    r.seed = spikeSeed;
    r.trials = 1;
    // Without laboratory settings the defaults of ReverseCorrelationSettings stay in force.
    if (context_.lab) { // the recording's time unit and refractory period
        r.timeUnitMs = context_.lab->timeUnitMs;
        r.refractoryMs = context_.lab->refractoryMs;
    }
    try {
        // Called before any state changes and before the thread starts, so an exception becomes a
        // refusal at once and the last result stays as it was.
        checkReverseCorrelation(s, r);
    } catch (const std::exception& e) {
        return refuse(errorText(e));
    }

    // This one copy goes both to the worker and to started_, so the parameters kept for the files
    // are the ones that were run.
    const ModelParameters params = parameters();
    // runEnded() takes a filled pending_ without an error as a completed run, so nothing from an
    // earlier run may be left in it.
    pending_.reset();
    started_ = {params, s, r};
    bar_->setProgress(0);
    bar_->setStatus(tr("Recording %1 s of white noise...").arg(nf::formatReal(*seconds)));
    bar_->setRunning(true);
    growing_.clear();
    // The worker has its own copies of params, s and r. The model is held by reference:
    // workModel() is called here on the window's thread, and from then on nothing else may change
    // that model until the run ends. Members of the window are touched just inside delivered
    // functions, which run on the window's thread.
    worker_->start([this, params, s, r, &m = workModel()](BackgroundRun& w) {
        // No percentage equals -1, so the first call delivers even 0 percent.
        int shown = -1;
        m.P = params;
        const auto progress = [&](double done) {
            // Cut to a whole percent so that frequent calls do not each post an event: 0.121 and
            // 0.129 both give 12, and the second posts nothing.
            const int percent = static_cast<int>(done * 100);
            if (percent != shown) {
                shown = percent;
                w.deliver([this, percent] { bar_->setProgress(percent); });
            }
            // The answer carries the stop request back to the computation: it turns false once
            // requestStop() has been called.
            return !w.stopRequested();
        };
        // Twenty points a run, drawn as they come, at most five times a second: a short
        // recording makes them faster than a chart is drawn.
        const auto grown = [&](const CorrelationPoint& p) {
            // The point is captured by value because the reference may no longer hold when the
            // event is handled. growing_ needs no lock, since it is changed on the window's
            // thread.
            w.deliver([this, p] {
                growing_.push_back(p);
                redrawSoon();
            });
        };
        ReverseCorrelation rc = reverseCorrelation(m, s, r, progress, grown);
        // This is the work's last delivery, so pending_ is filled before finished() arrives. The
        // lambda is mutable so that the result can be moved out of it instead of copied.
        w.deliver([this, rc = std::move(rc)]() mutable { pending_ = std::move(rc); });
    });
    return true;
}

void ReverseCorrelationWindow::runEnded(const QString& error)
{
    // An empty pending_ means that the work ended without handing over a result, even if there is
    // no error text to show.
    if (!error.isEmpty() || !pending_) {
        bar_->setStatus(error.isEmpty() ? tr("Stopped.") : error);
        forgetUnfinishedRun();
        return;
    }
    result_ = std::move(pending_);
    // Moving from an optional leaves it engaged with a moved-from value, so it has to be emptied
    // explicitly.
    pending_.reset();
    // Until this point started_ described the new run while the pictures still showed the old one.
    // shown_ must change together with result_, or the files would carry the wrong inputs.
    shown_ = started_;
    // Taken from the parameters that were run, not from the main window's present ones, which may
    // have changed meanwhile.
    kernelHidden_ = shown_.params.FieldHidden;
    bar_->setProgress(100);
    bar_->setStatus(tr("%1 spikes in %2 frames.").arg(result_->spikeCount).arg(result_->frames));
    showResult();
}

// BackgroundRun::cancel() emits no finished() for the run it ends, so the clean-up that runEnded()
// does for a stopped run is done here as well.
void ReverseCorrelationWindow::cancelled()
{
    MeasuringWindow::cancelled();
    forgetUnfinishedRun();
}

void ReverseCorrelationWindow::forgetUnfinishedRun()
{
    // The curve of a run that did not end goes with it: the chart shows the last completed
    // run, as the other pictures do.
    pending_.reset();
    // growingCurve() returns the last result's curve again from here on. kernelHidden_ still
    // belongs to that result, because it is set just when a run completes.
    if (result_) {
        growing_ = result_->growth;
        showResult();
    } else {
        growing_.clear();
        growth_->setPicture(QImage());
    }
}

// Draws nothing when no run is under way, so the chart made by showResult() stays. started_ is
// asked about the hidden field because kernelHidden_ still describes the last completed run.
void ReverseCorrelationWindow::redraw()
{
    // The curve so far of the run under way; a mystery cell's stays hidden.
    if (running() && !started_.params.FieldHidden && !growing_.empty())
        drawGrowth(growing_);
}

void ReverseCorrelationWindow::paletteChanged()
{
    // The strips are finished images with their colours in them, so a new palette shows only after
    // they are made again from the stored result.
    if (result_)
        showResult();
}

// Gives an empty text before the first result, a hint for a hidden kernel, and otherwise the two
// correlations, with NaN written as "undefined". The label and the saved picture share this text.
QString ReverseCorrelationWindow::correlationText() const
{
    if (!result_)
        return {};
    // Tested before the numbers are written, since both compare the STA with what is to stay
    // hidden.
    if (kernelHidden_)
        return tr("The true kernel of a mystery cell stays hidden: read its polarity and centre "
                              "from the STA.");
    // A correlation's scale is 1: what is left below 1e-9 of it is 0.
    const auto r = [](double v) { return std::isnan(v) ? tr("undefined") : formatForPeople(v, 1); };
    return tr("Correlation of STA and kernel over every lag and block: %1. "
                          "Of the STA summed over lags with the field's weights per block: %2.")
        .arg(r(result_->correlation), r(result_->spatialCorrelation));
}

// Needs a result: result_ is dereferenced without a test, so callers check it or have just filled
// it. Every picture is made anew or cleared, so nothing of an earlier run stays on screen.
void ReverseCorrelationWindow::showResult()
{
    const ReverseCorrelation& rc = *result_;
    // lagsMs has an entry for lag 0 as well, so 11 entries give lags = 10.
    const int lags = static_cast<int>(rc.lagsMs.size()) - 1;
    // Blocks shrink as the grid widens: 16 columns give 240 / 16 = 15 pixels, 5 columns give 48,
    // cut to 24, and 300 columns give 0, raised to 1.
    const int cell = cellPixelsFor(rc.grid.columns);
    const pixels::FieldPalette& palette = context_.lab ? fieldPaletteOf(*context_.lab) : pixels::StandardPalette;
    // The STA and the kernel are each passed with their own largest magnitude, so the two strips
    // compare in shape and not in absolute size.
    sta_->setPicture(lagStrip(rc.sta, lags, rc.grid.columns, rc.grid.rows, largestMagnitude(rc.sta), cell, palette));
    // The null image also clears a kernel that an earlier run with a visible field left here.
    kernel_->setPicture(kernelHidden_ ? QImage()
                                      : lagStrip(rc.kernel, lags, rc.grid.columns, rc.grid.rows,
                                                 largestMagnitude(rc.kernel), cell, palette));
    std::vector<double> prediction, rate;
    for (const NonlinearityBin& b : rc.nonlinearity) {
        prediction.push_back(b.prediction);
        rate.push_back(b.spikeRate);
    }
    if (kernelHidden_)
        growth_->setPicture(QImage());
    else
        drawGrowth(rc.growth);
    nonlinearity_->setPicture(lineChart(prediction, rate, {360, 220}, tr("STA prediction"), tr("spikes/s")));
    // The row of blocks through the picture's centre pixel (block row 0).
    const int centreRow = rc.grid.topRow;
    // The slice gets the same scale and palette as the STA strip, so a colour stands for the same
    // value in both.
    slice_->setPicture(
        xtSlice(rc.sta, lags, rc.grid.columns, rc.grid.rows, centreRow, largestMagnitude(rc.sta), cell, palette));
    // The centre and the surround as the field's weights have them: which a mystery cell hides.
    if (kernelHidden_) {
        courses_->setPicture(QImage());
    } else {
        const std::size_t cells = rc.grid.cells();
        // Despite their names, these hold the blocks with a positive sum and those with a negative
        // sum, whatever the cell's polarity. For a cell with an OFF centre the vector called
        // centre therefore holds the surround, and the captions below put that right.
        std::vector<double> centre(rc.lagsMs.size(), 0.0), surround(rc.lagsMs.size(), 0.0);
        std::size_t inCentre = 0, inSurround = 0;
        for (std::size_t c = 0; c < cells; ++c) {
            const double w = rc.blockSum[c];
            // A block with sum 0 has no sign to sort it by, so it enters neither the totals nor
            // the counts that divide them.
            if (w == 0)
                continue;
            (w > 0 ? inCentre : inSurround) += 1;
            std::vector<double>& course = w > 0 ? centre : surround;
            // The STA is stored lag after lag, with all blocks of one lag together: with 25
            // blocks, block 3 at lag 2 is at 2 * 25 + 3 = 53.
            for (std::size_t l = 0; l < rc.lagsMs.size(); ++l)
                course[l] += rc.sta[l * cells + c];
        }
        for (std::size_t l = 0; l < rc.lagsMs.size(); ++l) {
            // A group without blocks has totals of 0. Dividing by 1 then gives a flat line at 0,
            // where 0 / 0 would give NaN.
            centre[l] /= static_cast<double>(std::max<std::size_t>(inCentre, 1));
            surround[l] /= static_cast<double>(std::max<std::size_t>(inSurround, 1));
        }
        // Looks up the sign of the centre block. firstColumn is the number of the leftmost column,
        // so column 0 lies -firstColumn places into the row: with 5 columns, firstColumn -2 and
        // centreRow 2 the index is 2 * 5 + 2 = 12, the middle of a 5 by 5 grid. A sum of 0 counts
        // as ON.
        const bool on = rc.blockSum[static_cast<std::size_t>(centreRow * rc.grid.columns - rc.grid.firstColumn)] >= 0;
        courses_->setPicture(lineChart(rc.lagsMs,
                                       {{on ? tr("centre (ON blocks)") : tr("surround (ON blocks)"), centre},
                                        {on ? tr("surround (OFF blocks)") : tr("centre (OFF blocks)"), surround}},
                                       {360, 220}, tr("lag (ms)"), tr("mean STA")));
    }
    correlation_->setText(correlationText());
}

// Serves both the curve of a run under way and that of a finished one. It does not test for a
// hidden kernel: redraw() and showResult() do so before they call it.
void ReverseCorrelationWindow::drawGrowth(const std::vector<CorrelationPoint>& points)
{
    std::vector<double> minutes, growth;
    for (const CorrelationPoint& p : points) {
        minutes.push_back(p.minutes);
        growth.push_back(p.correlation);
    }
    growth_->setPicture(lineChart(minutes, growth, {360, 220}, tr("minutes recorded"), tr("correlation")));
}

// save() knows these entries by their position, counted from 1: STA and kernel, spikes, noise
// frames, PNG, SVG. Moving or inserting an entry means changing the numbers there too.
QString ReverseCorrelationWindow::saveFilter()
{
    // Only the descriptions are the translators': the patterns are the dialog's.
    const QString csv = QStringLiteral(" (*.csv)|*.csv|");
    return tr("STA and kernel, CSV") + csv + tr("Spikes, CSV") + csv + tr("Noise frames, CSV") + csv
           + tr("PNG picture") + QStringLiteral(" (*.png)|*.png|") + tr("SVG picture") + QStringLiteral(" (*.svg)|*.svg|");
}

// Settles the entry first, then the path that follows from it, then whether an existing file may
// be replaced, and writes after that. The data come from result_ and shown_, so the fields may
// have been edited since the run.
void ReverseCorrelationWindow::save()
{
    if (!result_) {
        context_.dialogs().showMessage(this, tr("Nothing has been recorded yet: run a recording first."));
        return;
    }
    const auto answer = askSaveFile(context_.dialogs(), this, saveFilter(), lastSave_, QStringLiteral("sta.csv"));
    if (!answer)
        return;
    // Kept as soon as a name is chosen, so the next dialog is given it even if the file is not
    // written after all.
    lastSave_ = *answer;
    // A typed picture extension decides; else the chosen entry.
    const QString suffix = QFileInfo(answer->fileName).suffix().toLower();
    // With entry 1 chosen, "plot.svg" gives 5. A typed .csv does not override a picture entry:
    // "data.csv" with entry 4 stays 4 and becomes "data.png" below.
    const int entry = suffix == QLatin1String("png") ? 4 : suffix == QLatin1String("svg") ? 5 : answer->filterIndex;
    const QString path = replaceExtension(answer->fileName, entry == 4 ? QStringLiteral(".png")
                                                            : entry == 5 ? QStringLiteral(".svg")
                                                                         : QStringLiteral(".csv"));
    // Asked about the final path, because the new extension may lead to a different file from the
    // one named in the dialog.
    if (!mayReplace(context_.dialogs(), this, path))
        return;
    QString error;
    const QDateTime now = resultsTimestamp();
    const ReverseCorrelation& rc = *result_;
    if (entry == 4 || entry == 5) {
        PlotFileChoice choice;
        choice.format = entry == 4 ? PlotFormat::Png : PlotFormat::Svg;
        choice.path = path;
        if (writePlot(drawing(), choice, &error).isEmpty())
            context_.dialogs().showError(this, error);
        return;
    }
    if (entry == 3) {
        // Gigabytes for a long recording: written as the frames are made.
        OutputFile file(path);
        // The chain stops at the first failure, so commit() is reached only after every frame has
        // been written. The frames are made again from the noise settings; the result supplies
        // just the grid and the number of frames.
        const bool ok = file.open()
                        && writeNoiseFrames(shown_.noise, rc.grid, rc.frames, programAndVersion(), now,
                                            [&](const QByteArray& bytes) { return file.write(bytes); })
                        && file.commit();
        if (!ok)
            context_.dialogs().showError(this, file.error());
        return;
    }
    // Entries 3 to 5 have returned by now. Entry 2 gives the spikes and whatever else is left
    // gives the STA and the kernel.
    const QByteArray bytes = entry == 2 ? noiseSpikesCsv(shown_.params, shown_.noise, shown_.settings, rc,
                                                         programAndVersion(), now)
                                        : staCsv(shown_.params, shown_.noise, shown_.settings, rc, programAndVersion(), now);
    if (!writeFileAtomically(path, bytes, &error))
        context_.dialogs().showError(this, error);
}

// Gathers the images and texts at the time of the call. The returned function captures them by
// value and uses no member of the window, so it can paint later and at any size.
PlotDrawing ReverseCorrelationWindow::drawing() const
{
    const QImage pictures[] = {sta_->picture(), kernel_->picture(), growth_->picture(), nonlinearity_->picture()};
    const QString captions[] = {tr("Spike-triggered average, lag 0 on the left"),
                                tr("True kernel at the same lags"),
                                tr("Correlation as the recording grew"),
                                tr("Spike rate against the STA's prediction")};
    const QString line = correlationText();
    // The layout is worked out in units of 990 by 680 and scaled to the target when painted.
    const QSize size(2 * 480 + 30, 2 * 300 + 80);
    return {size, windowTitle(), [=](QPainter& p, const QRectF& target) {
                p.save();
                // The move has to come before the scaling, or the target's corner would be scaled
                // too.
                p.translate(target.topLeft());
                p.scale(target.width() / size.width(), target.height() / size.height());
                p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
                p.setPen(Qt::black);
                // Without smoothing, the enlarged blocks keep their sharp edges.
                p.setRenderHint(QPainter::SmoothPixmapTransform, false);
                for (int i = 0; i < 4; ++i) {
                    // Boxes fill two columns and two rows: i = 3 gives left 10 + 490 = 500 and top
                    // 24 + 324 = 348, so the box ends at 980 and 624, above the text that starts
                    // at 680 - 34 = 646.
                    const QRectF box(10 + (i % 2) * 490, 24 + (i / 2) * 324, 480, 276);
                    p.drawText(QRectF(box.left(), box.top() - 22, box.width(), 20), Qt::AlignCenter, captions[i]);
                    // A missing picture, such as a hidden kernel's, leaves its box empty under the
                    // caption.
                    if (!pictures[i].isNull())
                        p.drawImage(ScaledPicture::fitted(pictures[i].size(), box), pictures[i]);
                }
                p.drawText(QRectF(10, size.height() - 34, size.width() - 20, 30), Qt::AlignLeft | Qt::TextWordWrap, line);
                p.restore();
            }};
}

} // namespace mirelto
