// The page's English sentences against the desktop's, for every failure the core names:
// a code added to the core without its sentence in the page, or a sentence changed on
// one side only, fails here.
#include "web_messages.h"

#include "io/text/messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using mirelto::ErrorArgument;
using mirelto::ErrorCode;
using mirelto::ModelError;

const ErrorCode Codes[] = {
#define MIRELTO_WEB_CODE(name) ErrorCode::name,
    MIRELTO_ERROR_CODES(MIRELTO_WEB_CODE)
#undef MIRELTO_WEB_CODE
};

// Each argument list fills every kind of place a sentence has (texts, whole numbers,
// reals of six digits, ranges with and without a scale) in one code or another; a
// mistyped or missing argument must read as empty on both sides alike.
const std::vector<std::vector<ErrorArgument>> ArgumentLists = {
    {},
    {std::string("Radius"), std::string("%2 stays"), std::string("cycles/deg"), std::string("d"), std::string("e")},
    {std::int64_t{3}, std::int64_t{-40}, std::int64_t{1000}, std::int64_t{7}, std::int64_t{2147483647}},
    {0.1, 123456.789, 1e-7, 2.5e20, -0.0, 1.0 / 3.0},
    {std::string("TimeScale=0.3"), std::int64_t{1}, std::int64_t{1000}, std::int64_t{1000}},
    {std::string("Parameter1"), std::int64_t{0}, std::int64_t{2600}, std::int64_t{100}},
    {std::string("Spatial frequency"), 0.05, 12.5, std::string("cycles/deg")},
    {std::string("x"), 1.5, std::int64_t{2}},
};

TEST(WebMessages, EveryCodeReadsAsTheDesktopWritesIt)
{
    ASSERT_EQ(std::size(Codes), std::size_t(mirelto::ErrorCodeCount));
    for (const ErrorCode code : Codes)
        for (const auto& arguments : ArgumentLists) {
            const ModelError e(code, arguments);
            const std::string desktop = mirelto::errorMessage(e).toStdString();
            EXPECT_EQ(mirelto::web::errorMessage(e), desktop) << mirelto::errorCodeName(code);
            EXPECT_NE(desktop, mirelto::errorCodeName(code)) << "a sentence, not the code's name";
        }
}

TEST(WebMessages, OtherFailuresKeepTheirText)
{
    EXPECT_EQ(mirelto::web::errorText(std::runtime_error("Cannot read \"x\"")), "Cannot read \"x\"");
    EXPECT_EQ(mirelto::web::errorText(ModelError(ErrorCode::TimeScaleNotPositive)),
              "The time scale must be a positive number.");
}

} // namespace
