#include "app/time_lab/time_response_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace mirelto {

TimeResponseChart::TimeResponseChart(QWidget* parent) : ZoomableChartView(parent)
{
    // The view's own chart: a chart set in its place would leave this one to nobody.
    QChart* c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(6, 6, 6, 6));
    c->setLocalizeNumbers(true);
    setRenderHint(QPainter::Antialiasing);
    x_ = new QValueAxis(c);
    y_ = new QValueAxis(c);
    x_->setTitleText(tr("Time (ms)"));
    y_->setTitleText(tr("Spike frequency (spikes/s)"));
    for (QValueAxis* a : {x_, y_}) {
        keepRoundTicks(a);
        a->setLabelFormat(QStringLiteral("%.6g"));
    }
    c->addAxis(x_, Qt::AlignBottom);
    c->addAxis(y_, Qt::AlignLeft);

    onTop_ = new QLineSeries(c);
    onBottom_ = new QLineSeries(c);
    on_ = new QAreaSeries(onTop_, onBottom_);
    on_->setName(tr("Stimulus on"));
    on_->setColor(QColor(255, 200, 0, 60));
    on_->setBorderColor(Qt::transparent);
    spontaneous_ = new QLineSeries(c);
    spontaneous_->setName(tr("Spontaneous activity"));
    spontaneous_->setPen(QPen(Qt::gray, 1, Qt::DotLine));
    transient_ = new QLineSeries(c);
    transient_->setName(tr("End of the transient"));
    transient_->setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    rate_ = new QLineSeries(c);
    rate_->setName(tr("Response"));
    rate_->setPen(QPen(QColor(0, 70, 200), 1.5));
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(on_), static_cast<QAbstractSeries*>(spontaneous_),
                               static_cast<QAbstractSeries*>(transient_), static_cast<QAbstractSeries*>(rate_)}) {
        c->addSeries(s);
        s->attachAxis(x_);
        s->attachAxis(y_);
    }
    clear();
}

void TimeResponseChart::clearSeries()
{
    trace_ = ResponseTrace{};
    shown_ = 0;
    drawn_.clear();
    for (QLineSeries* s : {rate_, spontaneous_, transient_, onTop_, onBottom_})
        s->clear();
}

void TimeResponseChart::clear()
{
    clearSeries();
    setRoundRange(x_, 0, 1);
    setRoundRange(y_, 0, 1);
}

void TimeResponseChart::setTrace(const ResponseTrace& trace, double spontaneous, bool markTransient)
{
    // The axes are set once, to their new range: each change lays the chart out again.
    clearSeries();
    trace_ = trace;
    if (trace_.rate.empty())
        return;
    const double end = trace_.timeMs.back() + trace_.stepMs;
    const auto [low, high] = std::minmax_element(trace_.rate.begin(), trace_.rate.end());
    double bottom = std::min({*low, spontaneous, 0.0}), top = std::max({*high, spontaneous});
    if (!(top > bottom))
        top = bottom + 1;
    const double margin = (top - bottom) * 0.05;
    bottom -= margin;
    top += margin;
    setRoundRange(x_, 0, end);
    setRoundRange(y_, bottom, top);
    spontaneous_->replace(QList<QPointF>{{0, spontaneous}, {end, spontaneous}});
    const double onFrom = std::min(trace_.onsetMs, end), onTo = std::min(trace_.stimulusEndMs, end);
    onTop_->replace(QList<QPointF>{{onFrom, top}, {onTo, top}});
    onBottom_->replace(QList<QPointF>{{onFrom, bottom}, {onTo, bottom}});
    if (markTransient && trace_.transientEndMs <= end)
        transient_->replace(QList<QPointF>{{trace_.transientEndMs, bottom}, {trace_.transientEndMs, top}});
}

void TimeResponseChart::showUpTo(double timeMs)
{
    const std::size_t n = trace_.rate.size();
    if (shown_ > 0 && trace_.timeMs[shown_ - 1] > timeMs) { // played again from earlier
        rate_->clear();
        drawn_.clear();
        shown_ = 0;
    }
    std::size_t upTo = shown_;
    while (upTo < n && trace_.timeMs[upTo] <= timeMs)
        ++upTo;
    if (upTo == shown_)
        return;
    // A long trace is drawn as the lowest and highest sample of each bucket of samples, in
    // their order: the curve looks the same at the plot's resolution, and a repaint does
    // not go through millions of points. The samples themselves are what is kept.
    const std::size_t bucket = bucketSize();
    if (bucket == 1) {
        for (std::size_t j = shown_; j < upTo; ++j)
            drawn_.append(QPointF(trace_.timeMs[j], trace_.rate[j]));
    } else {
        // Whole buckets only, but the trace's last one as it is.
        const std::size_t end = upTo == n ? n : upTo / bucket * bucket;
        if (end <= shown_)
            return;
        for (std::size_t from = shown_; from < end; from += bucket) {
            const std::size_t to = std::min(from + bucket, end);
            std::size_t lo = from, hi = from;
            for (std::size_t j = from; j < to; ++j) {
                if (trace_.rate[j] < trace_.rate[lo])
                    lo = j;
                if (trace_.rate[j] > trace_.rate[hi])
                    hi = j;
            }
            for (std::size_t j : {std::min(lo, hi), std::max(lo, hi)})
                drawn_.append(QPointF(trace_.timeMs[j], trace_.rate[j]));
        }
        upTo = end;
    }
    // One replacement: a series told of each added point lays its whole curve out again
    // for every one of them.
    rate_->replace(drawn_);
    shown_ = upTo;
}

QList<QPointF> TimeResponseChart::drawnPoints() const { return rate_->points(); }

std::size_t TimeResponseChart::bucketSize() const
{
    return std::max<std::size_t>(1, (trace_.rate.size() + MaxDrawnSamples - 1) / MaxDrawnSamples);
}

} // namespace mirelto
