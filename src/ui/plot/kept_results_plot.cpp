#include "ui/plot/kept_results_plot.h"
#include "io/language/catalogues.h"

#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "io/text/people_number.h"
#include "ui/plot/kept_fit.h"
#include "ui/plot/plot_items.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace mirelto {

namespace {

void showMarkers(QChart* chart, QAbstractSeries* series, bool visible)
{
    for (QLegendMarker* m : chart->legend()->markers(series))
        m->setVisible(visible);
}

// The short form of a kind's unit for a line of numbers ("12.5 px", "45°").
QString shortUnit(const char* unit)
{
    const QString u = QString::fromUtf8(unit);
    if (u == QLatin1String("pixels"))
        return QStringLiteral("px");
    if (u == QLatin1String("cycles per degree"))
        return QStringLiteral("c/deg");
    if (u == QLatin1String("degrees"))
        return QStringLiteral("\u00b0");
    // A remark in brackets ("(the background is 0)") is the axis's to make, not a number's.
    if (u.startsWith(QLatin1Char('(')))
        return QString();
    return translatedText(unit);
}

struct Ranges {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
};

} // namespace

KeptResultsPlot::KeptResultsPlot(const KeptResults& store, QWidget* parent)
    : ZoomableChartView(new QChart, parent), kind_(store.kind()), store_(&store)
{
    build();
    connect(store_, &KeptResults::changed, this, &KeptResultsPlot::refresh);
    refresh();
}

KeptResultsPlot::KeptResultsPlot(ResultKind kind, QWidget* parent) : ZoomableChartView(new QChart, parent), kind_(kind)
{
    build();
    refresh();
}

void KeptResultsPlot::setResults(std::vector<KeptResult> results)
{
    if (store_)
        return;
    own_ = std::move(results);
    refresh();
}

namespace {

// The plot's object name: the kind's caption run together ("SpatialFrequencyPlot"), as
// the two first kinds have always been named.
QString plotName(ResultKind kind)
{
    if (kind.isSizeTuning())
        return QStringLiteral("SizeTuning");
    if (kind.isPsth())
        return QStringLiteral("Psth");
    if (kind.isResponse())
        return QStringLiteral("Response");
    return QString::fromUtf8(kind.caption()).remove(QLatin1Char(' '));
}

// Harmonic runs measure F1, the others the average spike frequency; a tab may hold both.
bool measuresF1(const KeptResult& r) { return r.run && r.run->harmonic; }

QString yTitleOf(const std::vector<KeptResult>& results, bool psth)
{
    if (psth)
        return KeptResultsPlot::tr("Spike frequency");
    const auto f1 = std::count_if(results.begin(), results.end(), measuresF1);
    if (f1 == 0)
        return KeptResultsPlot::tr("Average spike frequency");
    return f1 == static_cast<std::ptrdiff_t>(results.size()) ? KeptResultsPlot::tr("F1 (spikes/s)")
                                                              : KeptResultsPlot::tr("Average spike frequency or F1 (spikes/s)");
}

} // namespace

void KeptResultsPlot::build()
{
    const bool sizeTuning = kind_.isSizeTuning();
    const bool psth = kind_.isTimeSeries();
    QChart* c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries); // dash patterns tell results past eight apart
    c->setMargins(QMargins(6, 6, 6, 6));
    axisY_ = new QValueAxis(c);
    if (kind_.tuning() && kind_.tuning()->logarithmicAxis()) {
        auto* log = new QLogValueAxis(c);
        log->setBase(10);
        log->setMinorTickCount(8);
        log->setLabelFormat(QStringLiteral("%.6g"));
        axisX_ = log;
    } else {
        auto* linear = new QValueAxis(c);
        keepRoundTicks(linear);
        linear->setLabelFormat(QStringLiteral("%.6g")); // localised labels need the precision spelled out
        axisX_ = linear;
    }
    axisX_->setTitleText(sizeTuning ? tr("Stimulus radius (pixels)")
                         : psth     ? (kind_.isResponse() ? tr("Time (ms)") : tr("Time"))
                                    : translatedText(kind_.tuning()->axisTitle()));
    axisY_->setTitleText(psth ? tr("Spike frequency (spikes/s)") : tr("Average spike frequency (spikes/s)"));
    keepRoundTicks(axisY_);
    axisY_->setLabelFormat(QStringLiteral("%.6g"));
    c->setLocalizeNumbers(true);
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);

    auto add = [&](QAbstractSeries* s) {
        c->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
        s->setVisible(false);
        showMarkers(c, s, false);
    };
    // Created once, in drawing order: shading under the lines, the spontaneous level
    // under the curves. Refreshing only fills them.
    if (psth) {
        // The shading itself is periodsItem_'s; this series only names it in the legend.
        auto* area = new QAreaSeries(new QLineSeries(c), new QLineSeries(c));
        area->setPen(Qt::NoPen);
        area->setBrush(QColor(0, 0, 0, 24));
        area->setName(tr("Signal ON"));
        add(area);
        onLegend_ = area;
        periodsItem_ = new PeriodsItem(c, static_cast<QValueAxis*>(axisX_));
    }
    for (int i = 0; i < MaxKeptResults; ++i) {
        auto* line = new QLineSeries;
        QPen pen(QColor(90, 90, 90), 1.5, Qt::DashLine);
        line->setPen(pen);
        add(line);
        spontaneous_.push_back(line);
    }
    for (int i = 0; i < MaxKeptResults; ++i) {
        auto* entry = new QLineSeries;
        add(entry);
        legend_.push_back(entry);
    }
    if (keptKindFits(kind_)) {
        // Names the dashed lines once, after the curves: each is drawn in its curve's colour.
        fitLegend_ = new QLineSeries;
        fitLegend_->setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DashLine));
        fitLegend_->setName(QStringLiteral("Difference-of-Gaussians fit"));
        add(fitLegend_);
    }
    curvesItem_ = new CurvesItem(c, axisX_, axisY_, [this](int curve, double x, const QPoint& screenPos) {
        if (curve < 0 || curve >= static_cast<int>(curveResult_.size()))
            return;
        const QString text = hoverText(curveResult_[static_cast<std::size_t>(curve)], x);
        emit hovered(text);
        QToolTip::showText(screenPos, text, this);
    });

    setObjectName(plotName(kind_) + QStringLiteral("Plot"));
    setAccessibleName(sizeTuning ? tr("Size tuning plot")
                      : psth     ? (kind_.isResponse() ? tr("Response plot") : tr("PSTH plot"))
                                 : tr("%1 plot").arg(translatedText(kind_.caption())));
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMinimumSize(400, 260);
}

void KeptResultsPlot::refresh()
{
    if (const QString y = yTitleOf(results(), kind_.isTimeSeries()); axisY_->titleText() != y)
        axisY_->setTitleText(y);
    if (!store_ && own_.empty() && curvesItem_->count() > 0) {
        // A curve about to grow again: the axes and the legend stay as they were, since
        // laying out a chart's labels anew costs more than a short run.
        curveResult_.clear();
        drawnFits_.clear();
        curvesItem_->setCurves({});
        emit refreshed();
        return;
    }
    QChart* c = chart();
    Ranges range;
    bool any = false;
    std::vector<double> levels, periods;
    std::vector<std::pair<double, double>> onPeriods; // a response's: from its onset
    std::vector<CurvesItem::Curve> curves;
    curveResult_.clear();
    drawnFits_.clear();
    std::size_t entries = 0; // the legend's, one per shown result
    const std::vector<KeptResult>& shown = results();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        const KeptResult& r = shown[static_cast<std::size_t>(i)];
        if (!r.visible || r.x.empty() || entries >= legend_.size())
            continue;
        std::vector<QPointF> points(r.x.size());
        for (std::size_t j = 0; j < r.x.size(); ++j)
            points[j] = QPointF(r.x[j], r.y[j]);
        const auto [yLow, yHigh] = std::minmax_element(r.y.begin(), r.y.end());
        // An amplitude's rest is 0, not the spontaneous rate.
        const double rest = measuresF1(r) ? 0.0 : r.params.SpontaneousActivity;
        double lo = std::min(*yLow, rest);
        double hi = std::max(*yHigh, rest);
        const bool bars = r.standardErrors.size() == r.y.size();
        if (bars)
            for (std::size_t j = 0; j < r.y.size(); ++j)
                if (r.standardErrors[j] > 0) {
                    lo = std::min(lo, r.y[j] - r.standardErrors[j]);
                    hi = std::max(hi, r.y[j] + r.standardErrors[j]);
                }
        if (!any) {
            range = {r.x.front(), r.x.back(), lo, hi};
            any = true;
        } else {
            range = {std::min(range.xMin, r.x.front()), std::max(range.xMax, r.x.back()), std::min(range.yMin, lo),
                     std::max(range.yMax, hi)};
        }
        if (!measuresF1(r)) // an amplitude has no spontaneous activity to be drawn against
            levels.push_back(rest);
        if (r.signalOnDuration > 0) {
            periods.push_back(r.signalOnDuration);
            onPeriods.push_back({r.signalOnset, r.signalOnset + r.signalOnDuration});
        }

        CurvesItem::Curve curve;
        curve.points = std::move(points);
        curve.pen = curvePen(i);
        if (bars)
            curve.errors = r.standardErrors;
        // The legend's entry changes only when its result does: each change lays the legend out again.
        QLineSeries* entry = legend_[entries++];
        if (const QString label = labelOf(r); entry->name() != label)
            entry->setName(label);
        if (entry->pen() != curve.pen)
            entry->setPen(curve.pen);
        if (!entry->isVisible()) {
            entry->setVisible(true);
            showMarkers(c, entry, true);
        }
        curveResult_.push_back(i);
        const QPen pen = curve.pen;
        curves.push_back(std::move(curve));
        if (showFits_) {
            const KeptFit kept = keptFitOf(r, kind_);
            std::vector<QPointF> fittedPoints = kept.fit ? keptFittedCurve(r, *kept.fit) : std::vector<QPointF>{};
            if (fittedPoints.size() >= 2) {
                CurvesItem::Curve fitted;
                fitted.points = std::move(fittedPoints);
                // The curve's own colour, its line broken so the points stay in front.
                fitted.pen = pen;
                fitted.pen.setStyle(pen.style() == Qt::SolidLine ? Qt::DashLine : Qt::DotLine);
                for (const QPointF& p : fitted.points) {
                    range.yMin = std::min(range.yMin, p.y());
                    range.yMax = std::max(range.yMax, p.y());
                }
                drawnFits_.push_back({i, fitted.points});
                curveResult_.push_back(i); // pointing at the fit names its curve's nearest point
                curves.push_back(std::move(fitted));
            }
        }
    }
    for (std::size_t k = entries; k < legend_.size(); ++k)
        if (legend_[k]->isVisible()) {
            legend_[k]->setVisible(false);
            showMarkers(c, legend_[k], false);
        }
    curvesItem_->setCurves(std::move(curves));
    if (fitLegend_ && fitLegend_->isVisible() != !drawnFits_.empty()) {
        fitLegend_->setVisible(!drawnFits_.empty());
        showMarkers(c, fitLegend_, !drawnFits_.empty());
    }

    const bool logX = kind_.tuning() && kind_.tuning()->logarithmicAxis();
    if (!any && logX)
        range = {0.1, 10, 0, 1};
    if (any) {
        if (range.xMax <= range.xMin) {
            if (logX) {
                range.xMin /= 2;
                range.xMax *= 2;
            } else {
                range.xMin -= 1;
                range.xMax += 1;
            }
        }
        const double pad = range.yMax > range.yMin ? (range.yMax - range.yMin) * 0.05 : std::max(1.0, std::fabs(range.yMax) * 0.05);
        range.yMin -= pad;
        range.yMax += pad;
    }

    auto distinct = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    distinct(levels);
    distinct(periods);
    for (std::size_t k = 0; k < spontaneous_.size(); ++k) {
        QLineSeries* line = spontaneous_[k];
        const bool shown = k < levels.size();
        if (shown) {
            const QList<QPointF> ends{QPointF(range.xMin, levels[k]), QPointF(range.xMax, levels[k])};
            if (line->points() != ends)
                line->replace(ends);
            if (line->name().isEmpty())
                line->setName(tr("Spontaneous activity"));
        } else if (line->count() > 0) {
            line->clear();
        }
        if (line->isVisible() != shown) {
            line->setVisible(shown);
            showMarkers(c, line, shown && k == 0);
        }
    }
    // Where the ON periods differ, disjoint bands darker the more periods cover them.
    if (periodsItem_) {
        std::vector<PeriodsItem::Band> bands;
        // A response's stimulus may come on after 0: each distinct period is a band of its own.
        std::sort(onPeriods.begin(), onPeriods.end());
        onPeriods.erase(std::unique(onPeriods.begin(), onPeriods.end()), onPeriods.end());
        if (kind_.isResponse())
            for (const auto& [begin, end] : onPeriods)
                bands.push_back({begin, end, QColor(0, 0, 0, 24)});
        for (std::size_t k = 0; k < periods.size() && !kind_.isResponse(); ++k) {
            const int covering = static_cast<int>(periods.size() - k);
            bands.push_back({k == 0 ? 0 : periods[k - 1], periods[k], QColor(0, 0, 0, std::min(24 + 8 * (covering - 1), 72))});
        }
        periodsItem_->setBands(std::move(bands));
        if (onLegend_->isVisible() != !periods.empty()) {
            onLegend_->setVisible(!periods.empty());
            showMarkers(c, onLegend_, !periods.empty());
        }
    }

    if (logX && any) {
        // A decade's label that falls on an end of the sweep is drawn only when the axis
        // reaches a little past it.
        range.xMin /= 1.01;
        range.xMax *= 1.01;
    }
    if (auto* linear = qobject_cast<QValueAxis*>(axisX_))
        setRoundRange(linear, range.xMin, range.xMax);
    else
        axisX_->setRange(range.xMin, range.xMax);
    setRoundRange(axisY_, range.yMin, range.yMax);
    if (auto* log = qobject_cast<QLogValueAxis*>(axisX_)) {
        // A label a decade reads well over a wide sweep; a narrow one would show one
        // label or none, and gets one at every power of two.
        const double base = std::log10(range.xMax / range.xMin) >= 1.5 ? 10 : 2;
        if (log->base() != base)
            log->setBase(base);
    }
    emit refreshed();
}

PlotTable KeptResultsPlot::table() const
{
    return keptResultsTable(results(), axisX_->titleText(), axisY_->titleText());
}

int KeptResultsPlot::drawnCurveCount() const { return curvesItem_->count(); }

void KeptResultsPlot::setShowFits(bool show)
{
    if (show == showFits_)
        return;
    showFits_ = show;
    refresh();
}

std::vector<QPointF> KeptResultsPlot::drawnFit(int index) const
{
    for (const auto& [result, points] : drawnFits_)
        if (result == index)
            return points;
    return {};
}

void KeptResultsPlot::resetZoom()
{
    chart()->zoomReset();
    refresh();
}

QString KeptResultsPlot::hoverText(int index, double x) const
{
    const std::vector<KeptResult>& all = results();
    if (index < 0 || index >= static_cast<int>(all.size()))
        return {};
    const KeptResult& r = all[static_cast<std::size_t>(index)];
    if (r.x.empty())
        return {};
    auto it = std::lower_bound(r.x.begin(), r.x.end(), x);
    if (it == r.x.end() || (it != r.x.begin() && x - *(it - 1) < *it - x))
        --it;
    const std::size_t j = static_cast<std::size_t>(it - r.x.begin());
    // Four digits beside the curve's own scale, with the units the axes name.
    const double yScale = peopleScale(r.y);
    const QString rate = formatForPeople(r.y[j], yScale, QStringLiteral("spikes/s"));
    if (kind_.isSizeTuning())
        return tr("%1: radius %2, average spike frequency %3")
            .arg(labelOf(r), formatForPeople(r.x[j], 0, QStringLiteral("px")), rate);
    if (!kind_.isTimeSeries()) {
        QString text = (measuresF1(r) ? tr("%1: %2 %3, F1 %4") : tr("%1: %2 %3, average spike frequency %4"))
                           .arg(labelOf(r), nameInSentence(translatedText(kind_.tuning()->varyLabel())),
                                formatForPeople(r.x[j], peopleScale(r.x), shortUnit(kind_.tuning()->unit())), rate);
        if (j < r.standardErrors.size() && std::isfinite(r.standardErrors[j]))
            text += QStringLiteral(" \u00b1 %1").arg(formatForPeople(r.standardErrors[j], yScale));
        return text;
    }
    return tr("%1: time %2, spike frequency %3")
        .arg(labelOf(r), formatForPeople(r.x[j], 0, kind_.isResponse() ? QStringLiteral("ms") : QString()), rate);
}

} // namespace mirelto
