#include "core/params/number_form.h"

#include "core/params/shortest_real.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace mirelto::numbers {

namespace {

// Decimal order of magnitude of a validated "[sign]digits[.digits][e[sign]digits]" text
// with a non-zero mantissa: 0 for 1..9.99, -1 for 0.1..0.999, 308 for 1e308.
long long decimalOrder(std::string_view ascii)
{
    std::size_t i = (!ascii.empty() && (ascii[0] == '+' || ascii[0] == '-')) ? 1 : 0;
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

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

} // namespace

std::string formatInt(std::int64_t value) { return std::to_string(value); }

std::string formatReal(double value, char separator, int significantDigits)
{
    significantDigits = std::clamp(significantDigits, 1, 15);
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Inf" : "-Inf";
    if (value == 0)
        return "0";

    // Round to the significant digits first; the exponent of the rounded value decides
    // the notation (9.999999999999999E-6 rounds up into fixed notation, for example).
    // to_chars, unlike printf, ignores LC_NUMERIC, which QCoreApplication sets from the
    // environment: under a comma locale printf would write "1,5e+00".
    char buf[64];
#if defined(__cpp_lib_to_chars)
    const char* const end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significantDigits - 1).ptr;
#else
    // A library without floating-point to_chars (the browser build's) runs in the C
    // locale, where printf writes the same text.
    const int length = std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, value);
    const char* const end = buf + std::clamp(length, 0, static_cast<int>(sizeof buf) - 1);
#endif
    // buf: [-]d[.ddd]e[+-]xx
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string digits;
    digits.reserve(static_cast<std::size_t>(significantDigits));
    for (; p != end && *p != 'e'; ++p)
        if (isDigit(*p))
            digits.push_back(*p);
    int exponent = 0;
    if (p != end)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    out.reserve(24);
    if (negative)
        out.push_back('-');
    // The rounded mantissa lies in [1, 10), so its exponent alone places the magnitude.
    if (exponent < -5 || exponent >= significantDigits) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(separator);
            out.append(digits, 1);
        }
        out.push_back('E');
        out.append(std::to_string(exponent));
        return out;
    }
    if (exponent >= 0) {
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out.append(digits);
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out.push_back(separator);
            out.append(digits, intDigits);
        }
    } else {
        out.push_back('0');
        out.push_back(separator);
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    }
    return out;
}

std::string shortestReal(double value) { return shortestRealText(value); }

std::optional<double> parseReal(std::string_view text, char separator)
{
    const std::string_view t = trimmed(text);
    if (t.empty() || t.size() > 4096)
        return std::nullopt;
    // Validate the shape ourselves: strtod alone would take "nan", "inf", hex numbers
    // and the C locale's separator.
    std::string ascii;
    ascii.reserve(t.size());
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (t[i] == '+' || t[i] == '-')
        ascii.push_back(t[i++]);
    int mantissaDigits = 0;
    while (i < n && isDigit(t[i])) {
        ascii.push_back(t[i++]);
        ++mantissaDigits;
    }
    if (i < n && t[i] == separator) {
        ascii.push_back('.');
        ++i;
        while (i < n && isDigit(t[i])) {
            ascii.push_back(t[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ascii.push_back(t[i++]);
        int expDigits = 0;
        while (i < n && isDigit(t[i])) {
            ascii.push_back(t[i++]);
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
    const char* const first = ascii.data() + (ascii[0] == '+' ? 1 : 0);
    const char* const last = ascii.data() + ascii.size();
#if defined(__cpp_lib_to_chars)
    const auto [ptr, ec] = std::from_chars(first, last, v);
#else
    // Without floating-point from_chars (the browser build's library, always in the C
    // locale) strtod reads the text, which was checked above, to the same double.
    const std::string copy(first, last);
    char* stop = nullptr;
    errno = 0;
    v = std::strtod(copy.c_str(), &stop);
    const char* const ptr = first + (stop - copy.c_str());
    const std::errc ec = errno == ERANGE && (std::isinf(v) || v == 0) ? std::errc::result_out_of_range : std::errc();
#endif
    if (ptr != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small in magnitude is an underflow, which passes silently as zero; too
        // large is not a number this program can hold.
        if (decimalOrder(ascii) >= 0)
            return std::nullopt;
        return ascii[0] == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int32_t> parseInt(std::string_view text)
{
    const std::string_view t = trimmed(text);
    if (t.empty() || t.size() > 64)
        return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i]))
            return std::nullopt;
        v = v * 10 + (t[i] - '0');
        if (v > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace mirelto::numbers
