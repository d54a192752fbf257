// The number form: every real the program shows, stores or exports, and every real it
// reads back. Each table runs once with a full stop and once with a comma.
#include "core/params/model_error.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace mirelto;
using namespace mirelto::numberform;

namespace {

// Texts in the tables are written with a full stop; this puts the tested separator in.
QString withSeparator(const char* text, QChar separator)
{
    QString s = QString::fromUtf8(text);
    s.replace(QChar('.'), separator);
    return s;
}

class NumberForm : public ::testing::TestWithParam<QChar> {
protected:
    QChar sep() const { return GetParam(); }
    QChar otherSep() const { return GetParam() == QChar('.') ? QChar(',') : QChar('.'); }
};

INSTANTIATE_TEST_SUITE_P(Separators, NumberForm, ::testing::Values(QChar('.'), QChar(',')),
                         [](const auto& info) { return info.param == QChar('.') ? "FullStop" : "Comma"; });

struct Formatted {
    double value;
    const char* text;
};

TEST_P(NumberForm, FormatsFifteenSignificantDigitsWithoutTrailingZeros)
{
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const Formatted table[] = {
        {0, "0"},
        {-0.0, "0"},
        {106, "106"},
        {100, "100"},
        {-7, "-7"},
        {0.05, "0.05"},
        {0.3, "0.3"},
        {0.1 + 0.2, "0.3"},                   // 0.30000000000000004 rounded to 15 digits
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.5, "-2.5"},
        {12345.678, "12345.678"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E15"},
        {999999999999999, "999999999999999"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.5, "1E15"},          // rounds up into exponent notation
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {-2e15, "-2E15"},
        {1.5e20, "1.5E20"},
        {0.00001, "0.00001"},                 // the smallest magnitude in fixed notation
        {9.999999999999999e-6, "0.00001"},    // rounds up into fixed notation
        {9.9999999999999e-6, "9.9999999999999E-6"},
        {0.0000123456, "0.0000123456"},
        {9.99e-6, "9.99E-6"},
        {1e-6, "1E-6"},
        {-1.5e-7, "-1.5E-7"},
        {1e-300, "1E-300"},
        {max, "1.79769313486232E308"},
        {tiny, "4.94065645841247E-324"},
        {0.1, "0.1"},
        {123.456, "123.456"},
        {30, "30"},
    };
    for (const Formatted& row : table)
        EXPECT_EQ(formatReal(row.value, sep()), withSeparator(row.text, sep())) << row.text;
}

TEST_P(NumberForm, FewerDigitsMoveTheExponentNotationDown)
{
    // With six digits no rounded-away digit is shown as a zero: 1234567 is 1.23457E6.
    const Formatted table[] = {
        {999999.4, "999999"},
        {999999.5, "1E6"}, // rounds up into exponent notation
        {1234567, "1.23457E6"},
        {-0.0000123456789, "-0.0000123457"},
        {0.00001, "0.00001"}, // the lower bound stays where it is
        {1.0 / 3, "0.333333"},
    };
    for (const Formatted& row : table)
        EXPECT_EQ(formatReal(row.value, sep(), 6), withSeparator(row.text, sep())) << row.text;
    EXPECT_EQ(formatReal(123.45, sep(), 1), "1E2");
}

TEST_P(NumberForm, NonFiniteValuesAreNamedNotPrintedAsNumbers)
{
    // Never readable as numbers, so a stray one can never come back as a value.
    for (const double v : {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        const QString text = formatReal(v, sep());
        EXPECT_FALSE(parseReal(text, sep()).has_value()) << text.toStdString();
    }
    EXPECT_EQ(formatReal(std::nan(""), sep()), "NaN");
    EXPECT_EQ(formatReal(std::numeric_limits<double>::infinity(), sep()), "Inf");
    EXPECT_EQ(formatReal(-std::numeric_limits<double>::infinity(), sep()), "-Inf");
}

struct Parsed {
    const char* text;
    std::optional<double> value;
};

TEST_P(NumberForm, ReadsOnlyFiniteNumbersWithTheGivenSeparator)
{
    const Parsed table[] = {
        {"0.5", 0.5},
        {"0", 0},
        {"-0", -0.0},
        {" 12 ", 12},
        {"\t-0.25\n", -0.25},
        {"+3", 3},
        {"036", 36},
        {".5", 0.5},
        {"5.", 5},
        {"1E-6", 1e-6},
        {"1e5", 1e5},
        {"1.5E+20", 1.5e20},
        {"-2E15", -2e15},
        {"1.79769313486231E308", 1.79769313486231e308},
        {"4E-320", 4e-320},               // subnormal, still a number
        {"1e-999", 0},                    // underflow passes silently as zero
        {"-1e-999", -0.0},
        {"0.000000001e-99999999999999999999", 0},
        {"0e99999", 0},
        {"1e999", std::nullopt},          // overflow is not a number
        {"-1e999", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1.79769313486232E308", std::nullopt}, // just above the largest double
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"-Inf", std::nullopt},
        {"infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"1e+", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
        {"1_000", std::nullopt},
        {"12abc", std::nullopt},
        {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt}, // full-width digits
        {"\xD9\xA3", std::nullopt},                 // an Arabic-Indic digit
    };
    for (const Parsed& row : table) {
        const auto v = parseReal(withSeparator(row.text, sep()), sep());
        ASSERT_EQ(v.has_value(), row.value.has_value()) << row.text;
        if (v) {
            EXPECT_EQ(*v, *row.value) << row.text;
            EXPECT_EQ(std::signbit(*v), std::signbit(*row.value)) << row.text;
        }
    }
}

TEST_P(NumberForm, TheOtherSeparatorIsNotANumber)
{
    for (const char* text : {"0.5", "1.5E3", ".5", "5."})
        EXPECT_EQ(parseReal(withSeparator(text, otherSep()), sep()), std::nullopt) << text;
    // Without a fraction the separator does not matter.
    EXPECT_EQ(parseReal("15", sep()), 15.0);
    EXPECT_EQ(parseReal("1E3", sep()), 1000.0);
}

TEST_P(NumberForm, LongTextsAreReadOrRefusedWithoutHarm)
{
    // 300 digits: a large but finite number.
    const QString big = "1" + QString(300, QChar('0'));
    const auto v = parseReal(big, sep());
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(*v, 1e300);
    // 400 digits overflow; a text of a megabyte is no number at all.
    EXPECT_EQ(parseReal("1" + QString(400, QChar('0')), sep()), std::nullopt);
    EXPECT_EQ(parseReal(QString(1 << 20, QChar('7')), sep()), std::nullopt);
    // Many leading zeros still read.
    EXPECT_EQ(parseReal("0" + QString(sep()) + QString(1000, QChar('0')) + "1E1001", sep()), 1.0);
}

TEST_P(NumberForm, WrittenNumbersReadBackToTheSameText)
{
    // Fifteen digits are kept: a value with at most fifteen comes back exactly, any
    // other comes back as the value whose text is the same.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::uint64_t> bits;
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        double v;
        const std::uint64_t b = bits(random);
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v))
            continue;
        const QString text = formatReal(v, sep());
        const auto back = parseReal(text, sep());
        if (std::fabs(v) > 1.79769313486231e308) {
            // Rounded up past the largest double: not readable, never a wrong value.
            EXPECT_FALSE(back.has_value() && !std::isfinite(*back));
            continue;
        }
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        EXPECT_EQ(formatReal(*back, sep()), text);
        ++checked;
    }
    EXPECT_GT(checked, 10000);
    for (const double v : {0.05, 0.3, 106.0, 1e-6, 123456789012345.0, -37.5, 1e15, 0.00001})
        EXPECT_EQ(parseReal(formatReal(v, sep()), sep()), v);
}

struct ParsedInt {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(NumberFormInt, ReadsDecimalInt32)
{
    const ParsedInt table[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {" 12 ", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"1,0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1F", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"1 2", std::nullopt},
        {"nan", std::nullopt},
        {"\xD9\xA3", std::nullopt},
    };
    for (const ParsedInt& row : table)
        EXPECT_EQ(parseInt(QString::fromUtf8(row.text)), row.value) << row.text;
    EXPECT_EQ(formatInt(-2147483648LL), "-2147483648");
    EXPECT_EQ(formatInt(1023), "1023");
}

TEST(NumberFormStrict, ErrorsNameTheText)
{
    setDecimalSeparatorOverride(QChar('.'));
    EXPECT_EQ(toReal(" 2.5 "), 2.5);
    EXPECT_EQ(toInt("-3"), -3);
    try {
        toReal("abc");
        ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
        EXPECT_NE(errorText(e).toStdString().find("abc"), std::string::npos) << errorText(e).toStdString();
    }
    try {
        toInt(QString(100, QChar('9')));
        ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
        EXPECT_LT(errorText(e).toStdString().size(), 100u) << "a long text is shortened";
    }
    setDecimalSeparatorOverride(std::nullopt);
}

TEST(NumberFormSeparator, OverrideAndLocale)
{
    setDecimalSeparatorOverride(QChar(','));
    EXPECT_EQ(decimalSeparator(), QChar(','));
    EXPECT_EQ(formatReal(0.5), "0,5");
    EXPECT_EQ(parseReal("0,5"), 0.5);
    setDecimalSeparatorOverride(std::nullopt);
    const QChar system = decimalSeparator();
    EXPECT_TRUE(system == QChar('.') || system == QChar(','));
}

// The C library's number conversions follow LC_NUMERIC, which a Qt application takes
// from the environment; the number form must not.
class CommaCLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name))
                return;
        // None installed: build one into a temporary folder when the tools are there
        // (localedef's exit status also counts warnings, so only setlocale decides).
        if (localeFolder_.isValid()) {
            const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                        localeFolder_.filePath("de_DE.UTF-8").toStdString() + "' >/dev/null 2>&1";
            [[maybe_unused]] const int status = std::system(command.c_str());
            qputenv("LOCPATH", localeFolder_.path().toLocal8Bit());
            if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
                return;
        }
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, previous_.c_str());
        qunsetenv("LOCPATH");
    }

private:
    std::string previous_;
    QTemporaryDir localeFolder_;
};

TEST_F(CommaCLocale, ConversionsIgnoreTheCLibraryLocale)
{
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale is active";

    EXPECT_EQ(parseReal("0.5", QChar('.')), 0.5);
    EXPECT_EQ(parseReal("0,5", QChar(',')), 0.5);
    EXPECT_EQ(parseReal("1.5E-7", QChar('.')), 1.5e-7);
    EXPECT_EQ(formatReal(1.5, QChar('.')), "1.5");
    EXPECT_EQ(formatReal(5e-6, QChar('.')), "5E-6");
    EXPECT_EQ(formatReal(1e15, QChar(',')), "1E15");
    EXPECT_EQ(formatReal(0.1 + 0.2, QChar(',')), "0,3");
}

} // namespace
