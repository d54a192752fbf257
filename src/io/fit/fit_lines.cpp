/*
 * Turns a fit, or the reason there is none, into CSV comment lines, and recognises their keys
 * again. Every key written here is "fit" or starts with "fit_", which is what isFitCommentKey
 * relies on.
 */
#include "io/fit/fit_lines.h"

#include "io/results_csv.h"

namespace mirelto {

namespace {

QString key(const std::string& k) { return QStringLiteral("fit_") + QString::fromStdString(k); }

} // namespace

QByteArray fitCommentLines(const DogFit& fit)
{
    QByteArray out = commentLine(QStringLiteral("fit_model"), QLatin1String(fitModelName(fit.model)));
    for (const FitValue& v : fit.reported) {
        out += commentLine(key(v.key), shortestReal(v.value));
        out += commentLine(key(v.key + "_se"), shortestReal(v.standardError));
        // An interval needs both ends: if either is empty the whole value is left empty, never a
        // half such as "2:".
        const QString lo = shortestReal(v.low), hi = shortestReal(v.high);
        out += commentLine(key(v.key + "_ci95"), lo.isEmpty() || hi.isEmpty() ? QString() : lo + u':' + hi);
    }
    out += commentLine(QStringLiteral("fit_r2"), shortestReal(fit.r2));
    out += commentLine(QStringLiteral("fit_dof"), QString::number(fit.degreesOfFreedom));
    out += commentLine(QStringLiteral("fit_weighted"), fit.weighted ? QStringLiteral("yes") : QStringLiteral("no"));
    out += commentLine(QStringLiteral("fit_silent_points"), QString::number(fit.silentLeftOut));
    // The correlations are a p by p matrix stored row by row, of which only the pairs above the
    // diagonal are written. With p = 3 these are elements 1, 2 and 5.
    const std::size_t p = fit.names.size();
    for (std::size_t a = 0; a < p; ++a)
        for (std::size_t b = a + 1; b < p; ++b)
            out += commentLine(key("corr_" + fit.names[a] + "_" + fit.names[b]), shortestReal(fit.correlation[a * p + b]));
    out += commentLine(QStringLiteral("fit_identifiable"), fit.identifiable ? QStringLiteral("yes") : QStringLiteral("no"));
    return out;
}

QByteArray noFitCommentLine(const QString& reason)
{
    // A line break in the reason would end the comment early and leave the rest as a line of its
    // own in the CSV.
    QString oneLine = reason;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    return commentLine(QStringLiteral("fit"), QStringLiteral("none:") + oneLine);
}

bool isFitCommentKey(const QString& key)
{
    return key == QLatin1String("fit") || key.startsWith(QLatin1String("fit_"));
}

} // namespace mirelto
