// Which guide a language reads, and the About text's address to it.
#include "io/language/guide_file.h"

#include <gtest/gtest.h>

using namespace mirelto;

namespace {

TEST(GuideFile, GermanReadsItsOwnGuideEveryOtherLanguageTheEnglish)
{
    EXPECT_EQ(guideFileName(QStringLiteral("de")), QStringLiteral("guide_de.html"));
    for (const char* other : {"en", "fr", "es", "", "de-DE", "DE", "xx"})
        EXPECT_EQ(guideFileName(QString::fromLatin1(other)), QStringLiteral("guide.html")) << other;
}

TEST(GuideFile, AnAddressToTheEnglishGuidePointsAtTheLanguagesGuide)
{
    const struct {
        const char* address;
        const char* language;
        const char* expected;
    } cases[] = {
        {"file:///usr/share/mirelto/guide/guide.html", "de", "file:///usr/share/mirelto/guide/guide_de.html"},
        {"file:///usr/share/mirelto/guide/guide.html", "fr", "file:///usr/share/mirelto/guide/guide.html"},
        {"guide.html", "de", "guide_de.html"},
        // A packager's own page, or no address at all (a build without one), stays as it is.
        {"https://example.org/myguide.html", "de", "https://example.org/myguide.html"},
        {"https://example.org/guide.html/", "de", "https://example.org/guide.html/"},
        {"", "de", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(guideAddressFor(QString::fromLatin1(c.address), QString::fromLatin1(c.language)),
                  QString::fromLatin1(c.expected))
            << c.address << " in " << c.language;
}

} // namespace
