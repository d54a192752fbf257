#include "core/params/number_form.h"

#include "core/params/model_error.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace mirelto::numberform {

namespace {
std::optional<QChar> g_separatorOverride;

// Decimal order of magnitude of a validated "[sign]digits[.digits][e[sign]digits]" text
// with a non-zero mantissa: 0 for 1..9.99, -1 for 0.1..0.999, 308 for 1e308.
long long decimalOrder(const QByteArray& ascii)
{
    qsizetype i = (ascii.startsWith('+') || ascii.startsWith('-')) ? 1 : 0;
    long long order = 0;
    bool found = false;
    long long intDigits = 0;
    for (; i < ascii.size() && ascii[i] >= '0' && ascii[i] <= '9'; ++i) {
        if (found)
            ++intDigits;
        else if (ascii[i] != '0')
            found = true;
    }
    if (found) {
        order = intDigits;
    } else if (i < ascii.size() && ascii[i] == '.') {
        long long position = 0;
        for (++i; i < ascii.size() && ascii[i] >= '0' && ascii[i] <= '9'; ++i) {
            --position;
            if (ascii[i] != '0') {
                found = true;
                order = position;
                break;
            }
        }
    }
    while (i < ascii.size() && ascii[i] != 'e')
        ++i;
    if (i < ascii.size()) {
        ++i;
        bool negative = false;
        if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-'))
            negative = ascii[i++] == '-';
        long long exponent = 0;
        for (; i < ascii.size(); ++i)
            exponent = std::min(exponent * 10 + (ascii[i] - '0'), 1000000000LL);
        order += negative ? -exponent : exponent;
    }
    return order;
}
}

QChar decimalSeparator()
{
    if (g_separatorOverride)
        return *g_separatorOverride;
    const QString point = QLocale::system().decimalPoint();
    // Only a full stop or a comma is a separator this program can read back.
    return point == QStringLiteral(",") ? QChar(',') : QChar('.');
}

void setDecimalSeparatorOverride(std::optional<QChar> separator) { g_separatorOverride = separator; }

QString formatInt(std::int64_t value) { return QString::number(value); }

QString formatReal(double value, QChar separator, int significantDigits)
{
    significantDigits = std::clamp(significantDigits, 1, 15);
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (value == 0)
        return QStringLiteral("0");

    // Round to the significant digits first; the exponent of the rounded value decides
    // the notation (9.999999999999999E-6 rounds up into fixed notation, for example).
    // to_chars, unlike printf, ignores LC_NUMERIC, which QCoreApplication sets from the
    // environment: under a comma locale printf would write "1,5e+00".
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significantDigits - 1);
    // buf: [-]d[.ddd]e[+-]xx
    const char* p = buf;
    const char* const end = written.ptr;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    QString digits;
    digits.reserve(significantDigits);
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.append(QChar(*p));
    int exponent = 0;
    if (p != end)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    while (digits.size() > 1 && digits.endsWith(QChar('0')))
        digits.chop(1);

    QString out;
    if (negative)
        out.append(QChar('-'));
    // The rounded mantissa lies in [1, 10), so its exponent alone places the magnitude.
    if (exponent < -5 || exponent >= significantDigits) {
        out.append(digits.at(0));
        if (digits.size() > 1) {
            out.append(separator);
            out.append(digits.mid(1));
        }
        out.append(QChar('E'));
        out.append(QString::number(exponent));
        return out;
    }
    if (exponent >= 0) {
        const int intDigits = exponent + 1;
        if (digits.size() <= intDigits) {
            out.append(digits);
            out.append(QString(intDigits - digits.size(), QChar('0')));
        } else {
            out.append(digits.left(intDigits));
            out.append(separator);
            out.append(digits.mid(intDigits));
        }
    } else {
        out.append(QChar('0'));
        out.append(separator);
        out.append(QString(-exponent - 1, QChar('0')));
        out.append(digits);
    }
    return out;
}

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

std::optional<double> parseReal(const QString& text, QChar separator)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4096)
        return std::nullopt;
    // Validate the shape ourselves: strtod alone would take "nan", "inf", hex numbers
    // and the C locale's separator.
    QByteArray ascii;
    ascii.reserve(t.size());
    int i = 0;
    const int n = t.size();
    if (t[i] == QChar('+') || t[i] == QChar('-'))
        ascii.append(static_cast<char>(t[i++].unicode()));
    int mantissaDigits = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ascii.append(static_cast<char>(t[i++].unicode()));
        ++mantissaDigits;
    }
    if (i < n && t[i] == separator) {
        ascii.append('.');
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ascii.append(static_cast<char>(t[i++].unicode()));
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (t[i] == QChar('e') || t[i] == QChar('E'))) {
        ascii.append('e');
        ++i;
        if (i < n && (t[i] == QChar('+') || t[i] == QChar('-')))
            ascii.append(static_cast<char>(t[i++].unicode()));
        int expDigits = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ascii.append(static_cast<char>(t[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // from_chars always reads '.', whatever LC_NUMERIC says (QCoreApplication sets it
    // from the environment, so strtod would want a comma under a German locale).
    double v = 0;
    const char* const first = ascii.constData() + (ascii.startsWith('+') ? 1 : 0);
    const char* const last = ascii.constData() + ascii.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ptr != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small in magnitude is an underflow, which passes silently as zero; too
        // large is not a number this program can hold.
        if (decimalOrder(ascii) >= 0)
            return std::nullopt;
        return ascii.startsWith('-') ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int32_t> parseInt(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 64)
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[0] == QChar('+') || t[0] == QChar('-')) {
        negative = t[0] == QChar('-');
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        if (v > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

double toReal(const QString& text)
{
    if (auto v = parseReal(text))
        return *v;
    QString shown = text.left(40);
    if (text.size() > 40)
        shown += QStringLiteral("...");
    throw ModelError(QStringLiteral("\"%1\" is not a valid number.").arg(shown).toStdString());
}

std::int32_t toInt(const QString& text)
{
    if (auto v = parseInt(text))
        return *v;
    QString shown = text.left(40);
    if (text.size() > 40)
        shown += QStringLiteral("...");
    throw ModelError(QStringLiteral("\"%1\" is not a valid integer.").arg(shown).toStdString());
}

} // namespace mirelto::numberform
