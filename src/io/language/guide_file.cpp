#include "io/language/guide_file.h"

namespace mirelto {

namespace {

const QString kEnglishGuide = QStringLiteral("guide.html");

} // namespace

QString guideFileName(const QString& language)
{
    if (language == QLatin1String("de"))
        return QStringLiteral("guide_de.html");
    return kEnglishGuide;
}

QString guideAddressFor(const QString& address, const QString& language)
{
    // Only a whole last part counts: "myguide.html" is somebody else's page.
    const bool namesGuide = address == kEnglishGuide || address.endsWith(QLatin1Char('/') + kEnglishGuide);
    if (!namesGuide)
        return address;
    return address.left(address.size() - kEnglishGuide.size()) + guideFileName(language);
}

} // namespace mirelto
