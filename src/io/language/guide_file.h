#pragma once
// Which file of the user guide a language reads. The guide is a long document rather than
// a set of captions, so it is translated as a whole file beside the English one instead of
// through the catalogues; a language without its own file reads the English guide.
#include <QString>

namespace mirelto {

// "guide_de.html" for German, "guide.html" for every other language (and for an unknown code).
QString guideFileName(const QString& language);

// `address` (a path or URL whose last part names the English guide, "guide.html") with
// that file name replaced by the language's; unchanged when it names another file, so a
// packager's address to a page of their own is left alone.
QString guideAddressFor(const QString& address, const QString& language);

} // namespace mirelto
