#pragma once
// Numbers as the laboratory windows show them to people: four significant digits in the
// program's number form, a unit after them, and what is left of a cancellation (a
// counter-phase null of 6.7E-17 spikes/s beside responses of 50) shown as the 0 it is.
// Files, sessions, the batch runner and Python keep every digit; the main window's
// pages keep their own forms.
#include <QChar>
#include <QString>
#include <span>

namespace mirelto {

inline constexpr int PeopleDigits = 4;

// value to PeopleDigits significant digits with the user's decimal separator, then unit
// (after a space; a unit that begins with a degree sign or is "%" follows the digits
// directly). A value whose magnitude is below 1e-9 of scale (the largest magnitude of
// the curve or figure it belongs to; 0 for none) is 0, and so is negative zero. NaN reads
// as a dash, the infinities as "∞" and "-∞", with the unit.
QString formatForPeople(double value, double scale = 0, const QString& unit = {});
QString formatForPeople(double value, double scale, const QString& unit, QChar separator);

// The scale of a curve for formatForPeople: the largest finite magnitude among values (0
// when there is none).
double peopleScale(std::span<const double> values);

} // namespace mirelto
