// The portable way to the shortest text, apart from shortestRealText so that a program whose
// library has floating-point to_chars links none of it (nor the printf it calls).
#include "core/params/shortest_real.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mirelto {

std::string shortestRealPortable(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits whose correctly rounded decimal reads back to the
    // value: the nearest decimal of that length, which is the one to_chars chooses.
    char sci[40];
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
        if (std::strtod(sci, nullptr) == value)
            break;
    }
    const std::string_view text(sci);
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string mantissa;
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            mantissa += c;
    const int exponent = std::atoi(sci + e + 1);

    // Scientific as printf's %e writes it, at least two exponent digits.
    std::string scientific(negative ? "-" : "");
    scientific += mantissa.substr(0, 1);
    if (mantissa.size() > 1)
        scientific += "." + mantissa.substr(1);
    char exponentText[8];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exponentText;

    std::string fixed(negative ? "-" : "");
    const int count = static_cast<int>(mantissa.size());
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else if (count <= exponent + 1) {
        // A whole number in fixed form is written with every digit of its exact value, as
        // to_chars writes it, not padded with zeros.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        fixed = whole;
    } else {
        fixed += mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                 mantissa.substr(static_cast<std::size_t>(exponent + 1));
    }
    // The shorter of the two; fixed on a tie.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

} // namespace mirelto
