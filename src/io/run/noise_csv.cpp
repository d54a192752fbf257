/*
 * Turns the results of a white-noise run into CSV text. The STA, nonlinearity and spike writers
 * each build their whole file in memory from a finished ReverseCorrelation, starting from the same
 * comment lines, and only read what they are given. The frame writer needs no such result: it
 * makes the stimulus again frame by frame and hands the text on in parts, so that a long run need
 * not fit in memory. In each of them the comments come first, then the column line, then the rows.
 */
#include "io/run/noise_csv.h"

#include "core/params/number_form.h"
#include "io/results_csv.h"
#include "io/spikes_csv.h"

#include <cmath>

namespace mirelto {
namespace {

// The same line end as commentLine writes, so comments and rows of one file end alike.
const QByteArray Eol = QByteArrayLiteral("\r\n");

// NaN is caught here and written as a word; other values, infinities included, go to shortestReal.
QString real(double v)
{
    return std::isnan(v) ? QStringLiteral("nan") : shortestReal(v);
}

// The start shared by the three writers that take a ReverseCorrelation; the spike file uses it
// without the STA figures that recordingComments adds.
QByteArray runComments(const ModelParameters& p, const NoiseStimulus& s, const QString& programAndVersion,
                       const QDateTime& when)
{
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += parameterCommentLines(p);
    out += commentLine(QStringLiteral("stimulus"), QString::fromStdString(noiseText(s)));
    return out;
}

// The run's comments: what was shown, how it was recorded and what the STA came to.
QByteArray recordingComments(const ModelParameters& p, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                             const ReverseCorrelation& rc, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = runComments(p, s, programAndVersion, when);
    // Worked out from the frames in the result, so it is a whole number of frames: 1500 frames of
    // 20 ms give 30000.
    out += commentLine(QStringLiteral("duration_ms"), real(static_cast<double>(rc.frames) * s.frameMs));
    out += commentLine(QStringLiteral("frames"), QString::number(rc.frames));
    out += commentLine(QStringLiteral("step_ms"), real(rc.stepMs));
    out += recordingCommentLines(RecordingSettings{{r.timeUnitMs, r.refractoryMs}, r.seed, r.trials});
    out += commentLine(QStringLiteral("spikes"), QString::number(rc.spikeCount));
    out += commentLine(QStringLiteral("lags"), QString::number(r.lags));
    out += commentLine(QStringLiteral("correlation"), real(rc.correlation));
    out += commentLine(QStringLiteral("spatial_correlation"), real(rc.spatialCorrelation));
    return out;
}

} // namespace

QByteArray staCsv(const ModelParameters& p, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                  const ReverseCorrelation& rc, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = recordingComments(p, s, r, rc, programAndVersion, when);
    out += QByteArrayLiteral("lag_ms,x,y,sta,kernel") + Eol;
    // A mystery cell's kernel is its hidden answer: the column stays empty.
    const bool hidden = p.FieldHidden;
    // The values lie lag by lag, then row by row, then column by column. With 12 cells and 4
    // columns, lag 2, row 1, column 3 is at 2 * 12 + 1 * 4 + 3 = 31. sta, and kernel unless it is
    // hidden, must hold an entry for each such index.
    const std::size_t cells = rc.grid.cells();
    for (std::size_t l = 0; l < rc.lagsMs.size(); ++l) {
        const QByteArray lag = real(rc.lagsMs[l]).toLatin1() + ',';
        for (int row = 0; row < rc.grid.rows; ++row) {
            const QByteArray y = ',' + real(rc.y[static_cast<std::size_t>(row)]).toLatin1() + ',';
            for (int c = 0; c < rc.grid.columns; ++c) {
                const std::size_t i = l * cells + static_cast<std::size_t>(row * rc.grid.columns + c);
                // The comma after the STA is written even for a hidden kernel, so the row keeps
                // its five fields; the kernel is not read then.
                out += lag + real(rc.x[static_cast<std::size_t>(c)]).toLatin1() + y + real(rc.sta[i]).toLatin1() + ','
                       + (hidden ? QByteArray() : real(rc.kernel[i]).toLatin1()) + Eol;
            }
        }
    }
    return out;
}

QByteArray nonlinearityCsv(const ModelParameters& p, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                           const ReverseCorrelation& rc, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = recordingComments(p, s, r, rc, programAndVersion, when);
    out += QByteArrayLiteral("prediction,spike_rate,model_rate,frames") + Eol;
    // The bins are written in the order the result holds them; nothing is sorted or dropped here.
    for (const NonlinearityBin& b : rc.nonlinearity)
        out += real(b.prediction).toLatin1() + ',' + real(b.spikeRate).toLatin1() + ',' + real(b.modelRate).toLatin1()
               + ',' + QByteArray::number(static_cast<qlonglong>(b.frames)) + Eol;
    return out;
}

QByteArray noiseSpikesCsv(const ModelParameters& p, const NoiseStimulus& s, const ReverseCorrelationSettings& r,
                          const ReverseCorrelation& rc, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = runComments(p, s, programAndVersion, when);
    out += recordingCommentLines(RecordingSettings{{r.timeUnitMs, r.refractoryMs}, r.seed, r.trials});
    out += SweepSpikeColumns.toLatin1() + Eol;
    // Trials count from 1 in the file: rc.spikes[0] is trial 1.
    for (std::size_t k = 0; k < rc.spikes.size(); ++k)
        out += spikeTrialRows({}, k + 1, rc.spikes[k]);
    return out;
}

bool writeNoiseFrames(const NoiseStimulus& s, const NoiseGrid& g, std::int64_t frames, const QString& programAndVersion,
                      const QDateTime& when, const std::function<bool(const QByteArray&)>& write)
{
    QByteArray out = resultsHeaderLines(programAndVersion, when);
    out += commentLine(QStringLiteral("stimulus"), QString::fromStdString(noiseText(s)));
    out += QByteArrayLiteral("frame,x,y,contrast") + Eol;
    // Each block's ",x,y," once; a binary frame's two contrasts once.
    std::vector<QByteArray> places;
    // Filled row by row so that places[i] belongs to frame[i] below; with 3 columns, entry 4 is
    // row 1, column 1. Another order here would put contrasts at the wrong positions.
    for (int row = 0; row < g.rows; ++row)
        for (int c = 0; c < g.columns; ++c)
            places.push_back(',' + QByteArray::fromStdString(numbers::shortestReal(g.xOf(c))) + ','
                             + QByteArray::fromStdString(numbers::shortestReal(g.yOf(row))) + ',');
    const QByteArray plus = QByteArray::fromStdString(numbers::shortestReal(s.contrast)) + Eol;
    const QByteArray minus = QByteArray::fromStdString(numbers::shortestReal(-s.contrast)) + Eol;
    const NoiseFrameMaker maker(s, g);
    std::vector<double> frame(g.cells());
    for (std::int64_t n = 0; n < frames; ++n) {
        maker.fill(n, frame.data());
        const QByteArray number = QByteArray::number(static_cast<qlonglong>(n));
        for (std::size_t i = 0; i < frame.size(); ++i) {
            out += number;
            out += places[i];
            const double c = frame[i];
            // The comparison is exact: with a contrast of 0.5, a cell of 0.5 takes the ready text
            // plus, -0.5 takes minus, and 0.2 is formatted by itself. Both ready texts already
            // include the line end.
            out += c == s.contrast ? plus : c == -s.contrast ? minus : QByteArray::fromStdString(numbers::shortestReal(c)) + Eol;
        }
        // Looked at only after a whole frame, so a part ends at the end of a row and may exceed
        // 1048576 bytes by up to one frame's text.
        if (out.size() >= (1 << 20)) {
            if (!write(out))
                return false;
            out.clear();
        }
    }
    // Hands over what is left. With no frames that is the header and column line alone; when the
    // last frame has just filled a part it is empty, so write must accept an empty array.
    return write(out);
}

} // namespace mirelto
