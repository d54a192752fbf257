#include "io/language/catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace mirelto {

namespace {

const UiLanguage kLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\xc3\xa7" "ais"},
    {"es", "Espa\xc3\xb1ol"},
};

QString inUse = QStringLiteral("en");

} // namespace

std::span<const UiLanguage> uiLanguages()
{
    return kLanguages;
}

bool isUiLanguage(const QString& code)
{
    return std::any_of(std::begin(kLanguages), std::end(kLanguages),
                       [&code](const UiLanguage& l) { return code == QLatin1String(l.code); });
}

QString chooseUiLanguage(const QString& choice, const QStringList& systemLanguages)
{
    if (isUiLanguage(choice))
        return choice;
    for (const QString& name : systemLanguages) {
        // "de-CH", "de_DE", "de": the language is what comes before the region.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (isUiLanguage(language))
            return language;
    }
    return QStringLiteral("en");
}

QString installUiLanguage(const QString& choice)
{
    const QString language = chooseUiLanguage(choice, QLocale::system().uiLanguages());
    if (language == QLatin1String("en") || !QCoreApplication::instance()) {
        inUse = QStringLiteral("en");
        return inUse;
    }
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(QStringLiteral(":/i18n/mirelto_%1.qm").arg(language))) {
        delete program;
        inUse = QStringLiteral("en");
        return inUse;
    }
    // Qt's own words (OK, Cancel, the file dialog): without them a German window would
    // ask "Abbrechen" next to "Cancel". A missing catalogue of Qt's leaves Qt in English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(program);
    inUse = language;
    return inUse;
}

QString uiLanguageInUse()
{
    return inUse;
}

QString nameInSentence(const QString& name)
{
    return inUse == QLatin1String("de") ? name : name.toLower();
}

} // namespace mirelto
