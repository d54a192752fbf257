// The sentences of the model's failures, and the number form's two faces.
#include "core/params/model_error.h"
#include "core/params/number_form.h"
#include "io/text/messages.h"
#include "io/text/number_form.h"
#include "io/text/parameter_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

using namespace mirelto;

namespace {

using Args = std::vector<ErrorArgument>;

// Sample arguments for every code that takes any; a code missing here has none.
const std::map<ErrorCode, Args>& sampleArguments()
{
    // Built once and kept until the program ends, so the returned reference and iterators into the
    // map stay valid. The type of each argument matters as much as its value, since a mistyped one
    // leaves its place in the sentence empty. The word-for-word test below uses these same
    // entries, so a number changed here must be changed in its expected sentence too.
    static const std::map<ErrorCode, Args> samples{
        {ErrorCode::TextNotANumber, {std::string("abc")}},
        {ErrorCode::TextNotAnInteger, {std::string("1.5")}},
        {ErrorCode::ValueNotValid, {std::string("1.79769313486232E308")}},
        {ErrorCode::PsthTooManyPoints, {std::int64_t{1024}}},
        {ErrorCode::WindowOutsidePsth, {std::int64_t{-1}, std::int64_t{5}, std::int64_t{1024}}},
        {ErrorCode::WindowEmpty, {std::int64_t{7}}},
        {ErrorCode::WindowReversed, {std::int64_t{3}, std::int64_t{9}}},
        {ErrorCode::MapSpotRadiusRange, {0.0, 100.0}},
        {ErrorCode::MapSpacingRange, {std::int64_t{1}, std::int64_t{250}}},
        {ErrorCode::MapSpacingTooFine,
         {std::int64_t{1}, std::int64_t{201}, 106.5, std::int64_t{2}, std::int64_t{250}}},
        {ErrorCode::TrialsRange, {std::int64_t{1}, std::int64_t{1000}}},
        {ErrorCode::TrialsRangeOrExact, {std::int64_t{1000}}},
        {ErrorCode::BinWidthRange, {std::int64_t{1}, std::int64_t{64}}},
        {ErrorCode::PixelsPerDegreeRange, {1.0, 10000.0}},
        {ErrorCode::AngleRange, {-360.0, 360.0}},
        {ErrorCode::TuningPointsRange, {std::int64_t{2}, std::int64_t{1000}}},
        {ErrorCode::SweepNotFinite, {std::string("Radius"), 0.0, 180.0, std::string("pixels")}},
        {ErrorCode::SpatialFrequencyTooHigh, {40.0, 20.0, 0.05, 10.0}},
        {ErrorCode::SweepBarsTooNarrow, {std::string("Radius"), 0.5, 180.0, std::string("pixels")}},
        {ErrorCode::SweepOutsideRange, {std::string("Radius"), 200.0, 0.0, 180.0, std::string("pixels")}},
        {ErrorCode::SweepFromNotBelowTo, {std::string("Radius"), 5.0, 2.0}},
        {ErrorCode::SweepLogNeedsPositive, {std::string("Radius")}},
        {ErrorCode::ParameterOutsideRange, {std::string("TimeScale=2"), std::int64_t{1}, std::int64_t{1000}, std::int64_t{1000}}},
        {ErrorCode::ParameterOutsidePsth, {std::string("PSTHEnd"), std::int64_t{900}, std::int64_t{400}}},
        {ErrorCode::ParameterNotWhole, {std::string("StimulusType")}},
        {ErrorCode::ParameterFileRefused, {std::string("cell.ini"), std::string("TimeScale is outside its range")}},
        {ErrorCode::KindTextMissing, {std::string("spot-height")}},
        {ErrorCode::KindSummaryKeyNotPlain, {std::string("spot-height")}},
        {ErrorCode::KindNameTaken, {std::string("size")}},
        {ErrorCode::KindUnknown, {std::string("colour")}},
        {ErrorCode::KeptTooManyPoints, {std::int64_t{1000}}},
        {ErrorCode::KeptXNotPositive, {std::string("spatial frequencies")}},
        {ErrorCode::KeptRadiiBeyondExperiment, {std::int64_t{1023}}},
    };
    return samples;
}

} // namespace

// Every code has a sentence of its own, with each of its arguments in place.
TEST(ErrorMessages, EveryCodeHasASentence)
{
    // QString's place markers are a percent sign and a digit. One still standing in the finished
    // text means that the sentence expects more arguments than the sample gave.
    const QRegularExpression unreplaced(QStringLiteral("%\\d"));
    // The cast relies on the codes running from 0 to ErrorCodeCount - 1 without gaps. A new code
    // is therefore tested at once, and needs a sample entry if its sentence takes arguments.
    for (int i = 0; i < ErrorCodeCount; ++i) {
        const auto code = static_cast<ErrorCode>(i);
        const auto sample = sampleArguments().find(code);
        const ModelError e(code, sample == sampleArguments().end() ? Args{} : sample->second);
        const QString text = errorMessage(e);
        SCOPED_TRACE(errorCodeName(code));
        EXPECT_FALSE(text.isEmpty());
        // A text equal to the code's name counts as no sentence, so a fallback to that name cannot
        // pass unnoticed.
        EXPECT_NE(text, QString::fromLatin1(errorCodeName(code))) << "no sentence of its own";
        EXPECT_FALSE(text.contains(unreplaced)) << text.toStdString();
        // what() carries only the code's name; the readable sentence comes from errorMessage.
        EXPECT_STREQ(e.what(), errorCodeName(code));
    }
}

// The sentences put together from several numbers, word for word as the program has
// always written them.
TEST(ErrorMessages, SentencesWithArgumentsReadAsBefore)
{
    // The order of the arguments shows in these texts: WindowReversed takes the end (3) before the
    // beginning (9). ParameterOutsideRange takes its limits as whole numbers with a divisor last,
    // so 1, 1000 and 1000 read as 1/1000 = 0.001 and 1000/1000 = 1.
    const struct {
        ErrorCode code;
        const char* text;
    } cases[] = {
        {ErrorCode::WindowOutsidePsth, "The averaging window -1 to 5 reaches outside the PSTH points 0 to 1024."},
        {ErrorCode::WindowReversed, "The averaging window ends (3) before it begins (9)."},
        {ErrorCode::MapSpacingTooFine,
         "A spacing of 1 pixels puts more than 201 points on a side of the mapped square (half-side 106.5 pixels); "
         "choose a spacing from 2 to 250 pixels."},
        {ErrorCode::SpatialFrequencyTooHigh,
         "Spatial frequency 40 is too high: at 20 pixels per degree the picture shows at most 10 cycles per degree "
         "(bars of half a pixel). Choose frequencies from 0.05 to 10 cycles per degree."},
        {ErrorCode::SweepBarsTooNarrow,
         "Radius: a grating needs bars of at least half a pixel; choose radii from 0.5 to 180 pixels."},
        {ErrorCode::SweepOutsideRange, "Radius 200 lies outside the range from 0 to 180 pixels."},
        {ErrorCode::SweepFromNotBelowTo, "Radius: From (5) must be smaller than To (2)."},
        {ErrorCode::ParameterOutsideRange, "TimeScale=2 is outside its range 0.001 to 1"},
        {ErrorCode::ParameterOutsidePsth, "PSTHEnd=900 is outside the PSTH; please enter a value from 0 to 400"},
        {ErrorCode::ParameterFileRefused, "Cannot read \"cell.ini\": TimeScale is outside its range"},
        {ErrorCode::KindNameTaken, "A tuning kind named \"size\" is registered already."},
        {ErrorCode::KindUnknown, "No tuning kind is named \"colour\"."},
        {ErrorCode::KeptTooManyPoints, "The result has more than 1000 points."},
    };
    // at() throws when a code listed here has no sample, so every code in this table needs an
    // entry in sampleArguments().
    for (const auto& c : cases)
        EXPECT_EQ(errorMessage(ModelError(c.code, sampleArguments().at(c.code))).toStdString(), c.text);
}

// Real arguments keep six significant digits and a full stop whatever the locale's
// separator; a missing or mistyped argument leaves its place empty instead of failing.
TEST(ErrorMessages, ArgumentsAreWrittenInTheNumberForm)
{
    // The override is shared by the whole program and must be taken back before other tests format
    // numbers. The check that follows is an EXPECT, which carries on after a failure, so the reset
    // is still reached. With a comma set, -1/3 must nevertheless come out as -0.333333.
    numberform::setDecimalSeparatorOverride(QChar(','));
    EXPECT_EQ(errorMessage(ModelError(ErrorCode::AngleRange, {-1.0 / 3.0, 1e7})).toStdString(),
              "The angle must lie from -0.333333 to 1E7 degrees.");
    numberform::setDecimalSeparatorOverride(std::nullopt);
    EXPECT_EQ(errorMessage(ModelError(ErrorCode::WindowEmpty)).toStdString(),
              "The averaging window is empty: it begins and ends at point .");
    EXPECT_EQ(errorMessage(ModelError(ErrorCode::WindowEmpty, {std::string("x")})).toStdString(),
              "The averaging window is empty: it begins and ends at point .");
    // An exception that is not a ModelError passes its own what() through unchanged. For a
    // ModelError the sentence is looked up, because its what() would show just the code's name.
    EXPECT_EQ(errorText(std::runtime_error("Cannot write \"a.csv\"")).toStdString(), "Cannot write \"a.csv\"");
    EXPECT_EQ(errorText(ModelError(ErrorCode::VolumeRange)).toStdString(), "The volume must lie from 0 to 1.");
}

// The QString form is the plain one with the locale's separator: the same text, and the
// same values read back, for every shape of number.
TEST(NumberFormLayers, QStringFormIsThePlainForm)
{
    // The values sit at the edges of the number form. 9.999999999999999e-6 has sixteen digits, so
    // rounding to fifteen or fewer carries it up to 1e-5; 123456789012345 fills fifteen digits
    // exactly, and 1e15 needs one more place.
    for (const double v : {0.0, -0.0, 1.0, -2.5, 0.1, 1e-6, 9.999999999999999e-6, 123456789012345.0, 1e15, 1.5e20,
                           -2e15, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                           std::nan(""), std::numeric_limits<double>::infinity()}) {
        for (const int digits : {1, 6, 15}) {
            const std::string plain = numbers::formatReal(v, ',', digits);
            EXPECT_EQ(numberform::formatReal(v, QChar(','), digits).toStdString(), plain) << v;
            const auto back = numbers::parseReal(plain, ',');
            const auto qback = numberform::parseReal(QString::fromStdString(plain), QChar(','));
            // Both sides may refuse a text, but they must do so together. The largest double
            // rounded to one digit is 2E308, which no finite double can hold. The check is an
            // ASSERT because the lines below read both values once the first is known to exist.
            ASSERT_EQ(back.has_value(), qback.has_value()) << plain;
            if (back) {
                // 0.0 and -0.0 compare equal, so the sign bit is compared separately; otherwise a
                // lost minus sign on zero would go unseen.
                EXPECT_EQ(std::signbit(*back), std::signbit(*qback)) << plain;
                EXPECT_EQ(*back, *qback) << plain;
            }
        }
        // The shortest form takes no digit count, so once for each value is enough.
        EXPECT_EQ(numberform::shortestReal(v).toStdString(), numbers::shortestReal(v));
    }
}

// What only the QString side reads: Unicode blanks around a number, and a separator
// outside ASCII; neither lets a character in that is not part of a number.
TEST(NumberFormLayers, QStringSideReadsUnicodeBlanksAndSeparators)
{
    EXPECT_EQ(numberform::parseReal(QStringLiteral("\u00a0 2.5\u2003"), QChar('.')), 2.5);
    // The bytes c2 a0 are the same no-break space in UTF-8. The plain parser does not take them
    // for a blank and refuses the whole text.
    EXPECT_EQ(numbers::parseReal("\xc2\xa0 2.5", '.'), std::nullopt);
    EXPECT_EQ(numberform::parseInt(QStringLiteral("\u00a0-42 ")), -42);
    // This separator takes two bytes in UTF-8, so it cannot be handed to the plain form as a
    // single char; the QString side has to deal with it.
    const QChar arabic(0x066B);
    EXPECT_EQ(numberform::formatReal(1.25, arabic), QStringLiteral("1\u066B25"));
    EXPECT_EQ(numberform::parseReal(QStringLiteral("1\u066B25"), arabic), 1.25);
    // The escape takes exactly four hex digits, so the text is 1, the control character U+0001,
    // then 25. Such a character must not pass for the separator.
    EXPECT_EQ(numberform::parseReal(QStringLiteral("1\u000125"), arabic), std::nullopt);
    // Only the separator passed in is accepted: the full stop is refused once another one is
    // chosen.
    EXPECT_EQ(numberform::parseReal(QStringLiteral("1.25"), arabic), std::nullopt);
    EXPECT_EQ(numberform::parseReal(QStringLiteral("\u0661"), QChar('.')), std::nullopt); // an Arabic-Indic one
}

// A name typed or read from a file matches its key in any letter case, exactly as Qt's
// case-insensitive comparison matches (which folds the long s into "s"); the plain core
// compares ASCII letters only.
TEST(ParameterText, NamesMatchAsQtComparesThem)
{
    // The expected answer comes from Qt's own comparison, run over the run keys first and the
    // averaging window's keys second. It returns the address of the key in its list, so equal
    // pointers mean that the very same entry was found.
    const auto qtMatch = [](const QString& name) -> const ParameterKey* {
        for (const auto* list : {&runParameterKeys(), &averagingWindowKeys()})
            for (const ParameterKey& k : *list)
                if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
                    return &k;
        return nullptr;
    };
    // The long s in the third name folds to s and matches. The accented e makes the fourth a
    // different name. The length of 10 keeps the zero character after the nine letters of
    // TimeScale, so that name is one character too long to match. The last is a null string.
    const QString names[] = {QStringLiteral("timescale"), QStringLiteral("TIMESCALE"), QStringLiteral("Di\u017FtanceToSoma"),
                             QStringLiteral("TimeScal\u00e9"), QStringLiteral("\u0130nvertedStimulus"),
                             QString::fromUtf16(u"TimeScale\0", 10), QString()};
    for (const QString& n : names)
        EXPECT_EQ(findParameterKey(QStringView(n)), qtMatch(n)) << n.toStdString();
    // Without this line the loop would also pass if both sides found nothing for the long s.
    EXPECT_NE(findParameterKey(QStringView(names[2])), nullptr);
    EXPECT_EQ(findParameterKey(QStringView(u"end_psth_circular_stimulus_of_variable_radius_experiment")),
              &averagingWindowKeys()[1]);
    // c5 bf is the long s in UTF-8; the plain overload folds ASCII letters only and finds no key.
    EXPECT_EQ(findParameterKey(std::string_view("Di\xc5\xbftanceToSoma")), nullptr);
    ASSERT_NE(parameterRange(QStringView(u"timescale")), nullptr);
    // The scale is the divisor seen in the ParameterOutsideRange sample, where limits of 1 and
    // 1000 over 1000 read as 0.001 to 1.
    EXPECT_EQ(parameterRange(QStringView(u"timescale"))->scale, 1000);
}
