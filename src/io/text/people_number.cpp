/*
 * Turns a value into display text in steps: non-finite values leave early, then a residue is
 * zeroed against the scale, then digits and unit are joined. peopleScale yields that scale from a
 * whole curve.
 */
#include "io/text/people_number.h"

#include "io/text/number_form.h"

#include <cmath>

namespace mirelto {

namespace {

// A rounding residue: what is left where terms of the scale's size cancelled.
constexpr double ResidueOfScale = 1e-9;

QString withUnit(const QString& digits, const QString& unit)
{
    if (unit.isEmpty())
        return digits;
    const bool attached = unit.startsWith(QChar(0x00B0)) || unit == QStringLiteral("%");
    return attached ? digits + unit : digits + QLatin1Char(' ') + unit;
}

} // namespace

QString formatForPeople(double value, double scale, const QString& unit, QChar separator)
{
    if (std::isnan(value))
        return withUnit(QStringLiteral("\u2014"), QString());
    if (std::isinf(value))
        return withUnit(value > 0 ? QStringLiteral("\u221e") : QStringLiteral("-\u221e"), unit);
    // With scale 50 the limit is 5e-8, so 6.7e-17 becomes 0. Scale 0 zeroes nothing, as the
    // comparison is strict; an infinite scale would zero every finite value, hence the check.
    if (std::isfinite(scale) && std::abs(value) < ResidueOfScale * std::abs(scale))
        value = 0;
    // The number form writes negative zero as 0.
    return withUnit(numberform::formatReal(value, separator, PeopleDigits), unit);
}

QString formatForPeople(double value, double scale, const QString& unit)
{
    return formatForPeople(value, scale, unit, numberform::decimalSeparator());
}

double peopleScale(std::span<const double> values)
{
    double scale = 0;
    // Skipping infinities keeps the scale finite, so one such point does not switch off the
    // residue test.
    for (double v : values)
        if (std::isfinite(v))
            scale = std::max(scale, std::abs(v));
    return scale;
}

} // namespace mirelto
