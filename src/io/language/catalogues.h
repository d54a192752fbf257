#pragma once
// The languages the program speaks and the catalogues that make it speak them. English is
// the source text itself: it needs no catalogue, and with English in use none is loaded,
// so that every text stays exactly as written. Qt Core only, so that the batch runner,
// which has no widgets, loads its catalogue the same way as the desktop.
#include <QString>
#include <QStringList>
#include <span>

namespace mirelto {

struct UiLanguage {
    const char* code;     // "en", "de", ...: the catalogue's suffix and the settings' value
    const char* ownName;  // the language named in itself, as a menu offers it
};

// English first, then every language a catalogue is built for.
std::span<const UiLanguage> uiLanguages();
bool isUiLanguage(const QString& code);

// The language to use: `choice` when it is one of uiLanguages(), otherwise (empty, or a
// value nobody knows) the first of the system's preferred languages (as
// QLocale::uiLanguages() lists them: "de-CH", "fr", ...) whose language has a catalogue,
// and English when none has.
QString chooseUiLanguage(const QString& choice, const QStringList& systemLanguages);

// Chooses the language for `choice` and the system's locale and installs into the running
// application the program's catalogue and Qt's own (the standard buttons, the file dialog)
// for it. Returns the language in use: English when a catalogue cannot be loaded, in
// which case nothing is installed. Call once, after the application object exists.
QString installUiLanguage(const QString& choice);

// What installUiLanguage chose; "en" before it was called.
QString uiLanguageInUse();

// A name ("Size tuning plot", "Orientation") as it reads inside a sentence of the language
// in use: English, French and Spanish write it in small letters there, German keeps the
// capitals of its nouns.
QString nameInSentence(const QString& name);

} // namespace mirelto
