#pragma once
// The language the program speaks, for what chooses among translated files (the user
// guide) rather than through the catalogues.
#include <QString>

namespace mirelto {

// "en", "de", "fr" or "es": the language whose catalogue was installed at start-up.
QString uiLanguage();

} // namespace mirelto
