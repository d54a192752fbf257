#pragma once
// The program's number form (core/params/number_form.h) as QString, with the decimal
// separator of the user's locale.
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace mirelto {
namespace numberform {

// The decimal separator of the user's locale; tests may override it.
QChar decimalSeparator();
void setDecimalSeparatorOverride(std::optional<QChar> separator);

// significantDigits (1 to 15) also sets where exponent notation begins: from
// 10^significantDigits up, so that no digit is shown that was rounded away
// ("1E6" and "1.23457E6" with 6 digits).
QString formatReal(double value, QChar separator, int significantDigits = 15);
inline QString formatReal(double value) { return formatReal(value, decimalSeparator()); }
// The shortest text that reads back (with a full stop) to exactly this double, in C++'s
// own form ("0.1", "1e+20"); an empty text for a value that is not finite. For files
// read by other programs and for telling apart values that differ in their last bit.
QString shortestReal(double value);
QString formatInt(std::int64_t value);

// Strict reading: std::nullopt when the text is not a finite number. Blanks are every
// Unicode blank QString::trimmed removes.
std::optional<double> parseReal(const QString& text, QChar separator);
inline std::optional<double> parseReal(const QString& text) { return parseReal(text, decimalSeparator()); }
// Integer reading: optional blanks, optional sign, decimal digits, within int32.
std::optional<std::int32_t> parseInt(const QString& text);

// Strict reading that throws ModelError naming the text ("'abc' is not a valid number").
double toReal(const QString& text);
std::int32_t toInt(const QString& text);

} // namespace numberform
} // namespace mirelto
