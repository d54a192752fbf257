#include "io/text/number_form.h"

#include "core/params/model_error.h"
#include "core/params/number_form.h"

#include <QLocale>

namespace mirelto::numberform {

namespace {
std::optional<QChar> g_separatorOverride;

// Stands for a separator outside ASCII in the plain text, which only ever holds ASCII.
constexpr char ForeignSeparator = '\x01';

// The trimmed text as the plain reader takes it; std::nullopt when it holds a character
// no number may hold (outside ASCII and not the separator), so it cannot be a number.
std::optional<std::string> plainText(const QString& text, QChar separator, char* plainSeparator)
{
    const QString t = text.trimmed();
    const bool foreign = separator.unicode() >= 128;
    *plainSeparator = foreign ? ForeignSeparator : static_cast<char>(separator.unicode());
    std::string out;
    out.reserve(static_cast<std::size_t>(t.size()));
    for (const QChar c : t) {
        if (foreign && c == separator)
            out.push_back(ForeignSeparator);
        else if (c.unicode() < 128 && !(foreign && c.unicode() == ForeignSeparator))
            out.push_back(static_cast<char>(c.unicode()));
        else
            return std::nullopt;
    }
    return out;
}

QString shownText(const QString& text)
{
    QString shown = text.left(40);
    if (text.size() > 40)
        shown += QStringLiteral("...");
    return shown;
}
} // namespace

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
    // The plain text holds no full stop but the separator.
    QString out = QString::fromLatin1(numbers::formatReal(value, '.', significantDigits));
    if (separator != QChar('.'))
        out.replace(QChar('.'), separator);
    return out;
}

QString shortestReal(double value) { return QString::fromLatin1(numbers::shortestReal(value)); }

std::optional<double> parseReal(const QString& text, QChar separator)
{
    char plainSeparator = '.';
    const auto plain = plainText(text, separator, &plainSeparator);
    if (!plain)
        return std::nullopt;
    return numbers::parseReal(*plain, plainSeparator);
}

std::optional<std::int32_t> parseInt(const QString& text)
{
    char unused = '.';
    const auto plain = plainText(text, QChar('.'), &unused);
    if (!plain)
        return std::nullopt;
    return numbers::parseInt(*plain);
}

double toReal(const QString& text)
{
    if (auto v = parseReal(text))
        return *v;
    throw ModelError(ErrorCode::TextNotANumber, {shownText(text).toStdString()});
}

std::int32_t toInt(const QString& text)
{
    if (auto v = parseInt(text))
        return *v;
    throw ModelError(ErrorCode::TextNotAnInteger, {shownText(text).toStdString()});
}

} // namespace mirelto::numberform
