#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirelto {

// The one way numbers are written and read in this program: text boxes, tables, chart
// labels, the settings file, parameter files and exported text. io/text/number_form.h gives
// the same forms as QString, with the user's decimal separator.
//
// Writing: at most 15 significant digits, trailing zeros and a trailing separator
// dropped, no thousands separators, fixed notation for magnitudes from 0.00001 up to
// below 1e15, otherwise mantissa, 'E', exponent ("1E-6", "1.5E20", "-2E15").
// Reading: optional blanks around, optional sign, digits with at most one decimal
// separator (the given one only), optional exponent; the result must be finite.
namespace numbers {

// significantDigits (1 to 15) also sets where exponent notation begins: from
// 10^significantDigits up, so that no digit is shown that was rounded away
// ("1E6" and "1.23457E6" with 6 digits).
std::string formatReal(double value, char separator, int significantDigits = 15);
// The shortest text that reads back (with a full stop) to exactly this double, in C++'s
// own form ("0.1", "1e+20"); an empty text for a value that is not finite. For files
// read by other programs and for telling apart values that differ in their last bit.
std::string shortestReal(double value);
std::string formatInt(std::int64_t value);

// Strict reading: std::nullopt when the text is not a finite number. Blanks are the
// ASCII ones.
std::optional<double> parseReal(std::string_view text, char separator);
// Integer reading: optional blanks, optional sign, decimal digits, within int32.
std::optional<std::int32_t> parseInt(std::string_view text);

} // namespace numbers
} // namespace mirelto
