/*
 * Builds the language submenu and stores the picked code in the laboratory's settings. An empty
 * code stands for the system's language, both in the settings and in the message function. A new
 * choice changes no text of the running window: choose() writes the setting and then shows
 * languageChangeMessage().
 */
#include "app/window_extras/language_menu.h"

#include "app/lab/laboratory.h"
#include "app/window/window_services.h"
#include "io/language/catalogues.h"
#include "ui/menu_item.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QLocale>
#include <QTranslator>

namespace mirelto {

namespace {

const char* const kContext = "LanguageMenu";
// The macro only marks the literal for extraction; the lookup happens at run time, so its context
// must stay equal to kContext.
const char* const kChanged = QT_TRANSLATE_NOOP("LanguageMenu", "The language changes the next time Mirelto starts.");

} // namespace

QString languageChangeMessage(const QString& chosen)
{
    QString text = QCoreApplication::translate(kContext, kChanged);
    // The system choice is resolved to a real code first, so it can be compared with the language
    // in use and name a catalogue.
    const QString code = chosen.isEmpty() ? chooseUiLanguage(QString(), QLocale::system().uiLanguages()) : chosen;
    if (code == uiLanguageInUse())
        return text;
    QTranslator other;
    QString said;
    // English is the source text, so it needs no catalogue; a code such as "de" would load
    // :/i18n/mirelto_de.qm into a local translator that is never installed.
    if (code == QLatin1String("en"))
        said = QString::fromLatin1(kChanged);
    else if (other.load(QStringLiteral(":/i18n/mirelto_%1.qm").arg(code)))
        said = other.translate(kContext, kChanged);
    // Nothing is added when the catalogue failed to load, lacks the sentence or gives the same
    // one.
    if (!said.isEmpty() && said != text)
        text += QStringLiteral("\n\n") + said;
    return text;
}

LanguageMenu::LanguageMenu(WindowServices& window, Laboratory& lab, QMenu* view)
    : QObject(view), window_(window), lab_(lab)
{
    menu_ = view->addMenu(QCoreApplication::translate("LanguageMenu", "Language"));
    menu_->setObjectName(QStringLiteral("MenuLanguage"));
    menu_->menuAction()->setObjectName(QStringLiteral("MenuLanguage"));
    choices_ = new QActionGroup(this);
    choices_->setExclusive(true);
    auto add = [this](const char* objectName, const QString& caption, const QString& code) {
        QAction* item = addMenuItem(menu_, objectName, caption, this, [this, code] { choose(code); });
        item->setCheckable(true);
        item->setData(code);
        item->setChecked(code == lab_.settings().language);
        choices_->addAction(item);
    };
    add("MenuLanguageSystem", QCoreApplication::translate("LanguageMenu", "System default"), QString());
    menu_->addSeparator();
    // The string behind qPrintable() lives only until this call to add() ends.
    for (const UiLanguage& l : uiLanguages())
        add(qPrintable(QStringLiteral("MenuLanguage_%1").arg(QLatin1String(l.code))), QString::fromUtf8(l.ownName),
            QString::fromLatin1(l.code));
}

void LanguageMenu::choose(const QString& code)
{
    // Picking the current entry again changes nothing and shows no message.
    if (code == lab_.settings().language)
        return;
    lab_.settings().language = code;
    window_.dialogs().showMessage(window_.mainWindow(), languageChangeMessage(code));
}

} // namespace mirelto
