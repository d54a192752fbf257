// The laboratory windows' number form: four significant digits, units, residues as 0.
#include "io/text/people_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace mirelto;

namespace {

struct Case {
    double value, scale;
    const char* unit;
    const char* shown;
};

TEST(PeopleNumber, FourSignificantDigitsUnitsAndResidues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1.011143, 0, "", "1.011"},            // a suppression index as a ratio
        {12.5, 0, "px", "12.5 px"},            // trailing zeros dropped
        {0.1 + 0.2, 0, "", "0.3"},
        {9.9996, 0, "", "10"},                 // rounding carries into the next digit
        {99995.0, 0, "spikes/s", "1E5 spikes/s"},
        {12346.0, 0, "Hz", "1.235E4 Hz"},      // digits beyond four go to the exponent
        {12345.0, 0, "", "1.234E4"},           // an exact tie goes to the even digit, as %.4g
        {-3.14159, 0, "\u00b0", "-3.142\u00b0"}, // the degree sign follows the digits
        {50.0, 0, "%", "50%"},
        {0.000123456, 0, "ms", "0.0001235 ms"},
        {-0.0, 0, "px", "0 px"},               // negative zero
        {6.7e-17, 48.2, "spikes/s", "0 spikes/s"}, // a counter-phase null
        {-6.7e-17, 48.2, "", "0"},
        {6.7e-17, 0, "", "6.7E-17"},           // with no scale nothing is a residue
        {4.9e-8, 48.2, "", "4.9E-8"},          // just above 1e-9 of the scale
        {1e300, 1e300, "", "1E300"},
        {-1.7976931348623157e308, 0, "", "-1.798E308"},
        {std::nan(""), 10, "px", "\u2014"},
        {inf, 0, "ms", "\u221e ms"},
        {-inf, 0, "", "-\u221e"},
        {1.0, inf, "", "1"},                   // a scale that is not finite forgets nothing
        {1.0, std::nan(""), "", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatForPeople(c.value, c.scale, QString::fromUtf8(c.unit), QChar('.')).toStdString(), c.shown)
            << c.value << " at scale " << c.scale;
}

TEST(PeopleNumber, DecimalCommaAndScale)
{
    EXPECT_EQ(formatForPeople(2.71828, 0, QStringLiteral("c/deg"), QChar(',')), QStringLiteral("2,718 c/deg"));
    const std::vector<double> curve{-3, std::nan(""), 48.25, -std::numeric_limits<double>::infinity(), 2};
    EXPECT_EQ(peopleScale(curve), 48.25);
    EXPECT_EQ(peopleScale({}), 0);
}

} // namespace
