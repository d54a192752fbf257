/*
 * Passes on the language that the catalogue code reports as in use.
 */
#include "app/shared/ui_language.h"

#include "io/language/catalogues.h"

namespace mirelto {

QString uiLanguage()
{
    return uiLanguageInUse();
}

} // namespace mirelto
