#include "results_csv.h"

#include "model/parameter_keys.h"
#include "model/size_tuning.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace mirelto {

namespace {

const QByteArray Eol = QByteArrayLiteral("\r\n");

QByteArray comment(const QString& prefix, const QString& key, const QString& value)
{
    QString line = QStringLiteral("# ");
    if (!prefix.isEmpty())
        line += prefix + QLatin1Char(' ');
    line += key + QLatin1Char('=') + value;
    return line.toUtf8() + Eol;
}

QByteArray header(const QString& programAndVersion, const QDateTime& when)
{
    return QByteArrayLiteral("# ") + programAndVersion.toUtf8() + Eol + QByteArrayLiteral("# ") +
           when.toString(Qt::ISODate).toUtf8() + Eol;
}

QString optionalReal(const std::optional<double>& v) { return v ? shortestReal(*v) : QString(); }

} // namespace

QString shortestReal(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return {};
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

std::optional<double> parseCsvReal(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty() || bytes.size() > 64)
        return std::nullopt;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (*begin == '+') // from_chars takes no plus sign; other writers may put one
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QByteArray parameterCommentLines(const ModelParameters& p, const QString& prefix)
{
    QByteArray out;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            out += comment(prefix, QLatin1String(k.name), shortestReal(parameterValue(p, k)));
    return out;
}

QByteArray summaryCommentLines(const ExperimentResult& r, const QString& prefix)
{
    const auto s = summarizeSizeTuning(r.averages, r.firstRadius, r.params.SpontaneousActivity);
    auto field = [&](double SizeTuningSummary::*member) -> std::optional<double> {
        if (!s)
            return std::nullopt;
        return (*s).*member;
    };
    QByteArray out;
    out += comment(prefix, QStringLiteral("optimal_radius"), optionalReal(field(&SizeTuningSummary::optimalRadius)));
    out += comment(prefix, QStringLiteral("peak_average_spike_frequency"), optionalReal(field(&SizeTuningSummary::peak)));
    out += comment(prefix, QStringLiteral("final_average_spike_frequency"), optionalReal(field(&SizeTuningSummary::final)));
    out += comment(prefix, QStringLiteral("trough_radius"), optionalReal(field(&SizeTuningSummary::troughRadius)));
    out += comment(prefix, QStringLiteral("trough_average_spike_frequency"), optionalReal(field(&SizeTuningSummary::trough)));
    out += comment(prefix, QStringLiteral("suppression_index"), optionalReal(s ? s->suppressionIndex : std::nullopt));
    return out;
}

QByteArray experimentCsv(const ExperimentResult& r, const QString& programAndVersion, const QDateTime& when)
{
    QByteArray out = header(programAndVersion, when);
    out += parameterCommentLines(r.params);
    out += summaryCommentLines(r);
    out += QByteArrayLiteral("radius,average_spike_frequency") + Eol;
    for (std::size_t i = 0; i < r.averages.size(); ++i)
        out += QByteArray::number(static_cast<qlonglong>(r.firstRadius) + static_cast<qlonglong>(i)) + ',' +
               shortestReal(r.averages[i]).toLatin1() + Eol;
    return out;
}

QString experimentClipboardText(const ExperimentResult& r, QChar separator)
{
    QString out = QStringLiteral("radius\taverage_spike_frequency\r\n");
    for (std::size_t i = 0; i < r.averages.size(); ++i) {
        QString value = shortestReal(r.averages[i]);
        value.replace(QLatin1Char('.'), separator);
        out += QString::number(static_cast<qlonglong>(r.firstRadius) + static_cast<qlonglong>(i)) + QLatin1Char('\t') +
               value + QLatin1String("\r\n");
    }
    return out;
}

QByteArray psthCsv(const ModelParameters& p, const std::vector<double>& series, const QString& programAndVersion,
                   const QDateTime& when)
{
    QByteArray out = header(programAndVersion, when);
    out += parameterCommentLines(p);
    out += QByteArrayLiteral("time,spike_frequency") + Eol;
    for (std::size_t j = 0; j < series.size(); ++j)
        out += shortestReal(static_cast<double>(j) * p.TimeScale).toLatin1() + ',' + shortestReal(series[j]).toLatin1() + Eol;
    return out;
}

const QString SweepSummaryColumns = QStringLiteral(
    "optimal_radius,peak_average_spike_frequency,final_radius,final_average_spike_frequency,trough_radius,"
    "trough_average_spike_frequency,suppression_index");

namespace {

QByteArray runPrefix(std::int64_t run, const std::vector<double>& values)
{
    QByteArray out = QByteArray::number(static_cast<qlonglong>(run));
    for (double v : values)
        out += ',' + shortestReal(v).toLatin1();
    return out + ',';
}

} // namespace

QByteArray sweepHeader(const ModelParameters& base, const QStringList& variedKeys, const QString& programAndVersion,
                       const QString& columns)
{
    QByteArray out = QByteArrayLiteral("# ") + programAndVersion.toUtf8() + Eol;
    for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
        for (const ParameterKey& k : *list)
            // The field's radius is computed anew by every run, so no one value describes it.
            if (!variedKeys.contains(QLatin1String(k.name), Qt::CaseInsensitive) && k.real != &ModelParameters::RadiusOfReceptiveField)
                out += comment({}, QLatin1String(k.name), shortestReal(parameterValue(base, k)));
    QString line = QStringLiteral("run");
    for (const QString& key : variedKeys)
        line += QLatin1Char(',') + key;
    return out + (line + QLatin1Char(',') + columns).toUtf8() + Eol;
}

QByteArray sweepExperimentRows(std::int64_t run, const std::vector<double>& values, const ExperimentResult& r)
{
    const QByteArray prefix = runPrefix(run, values);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(r.averages.size()) * (prefix.size() + 28));
    for (std::size_t i = 0; i < r.averages.size(); ++i)
        out += prefix + QByteArray::number(static_cast<qlonglong>(r.firstRadius) + static_cast<qlonglong>(i)) + ',' +
               shortestReal(r.averages[i]).toLatin1() + Eol;
    return out;
}

QByteArray sweepPsthRows(std::int64_t run, const std::vector<double>& values, const ModelParameters& p,
                         const std::vector<double>& series)
{
    const QByteArray prefix = runPrefix(run, values);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(series.size()) * (prefix.size() + 32));
    for (std::size_t j = 0; j < series.size(); ++j)
        out += prefix + shortestReal(static_cast<double>(j) * p.TimeScale).toLatin1() + ',' +
               shortestReal(series[j]).toLatin1() + Eol;
    return out;
}

QByteArray sweepSummaryRow(std::int64_t run, const std::vector<double>& values, const ExperimentResult& r)
{
    QByteArray out = runPrefix(run, values);
    const auto s = summarizeSizeTuning(r.averages, r.firstRadius, r.params.SpontaneousActivity);
    if (!s)
        return out + QByteArrayLiteral(",,,,,,") + Eol;
    for (double v : {s->optimalRadius, s->peak, s->finalRadius, s->final, s->troughRadius, s->trough})
        out += shortestReal(v).toLatin1() + ',';
    return out + optionalReal(s->suppressionIndex).toLatin1() + Eol;
}

} // namespace mirelto
