#pragma once
// View > Language: the system's language or one of the languages the program speaks, each
// named in itself so that a reader of none of the others still finds their own. The choice
// is kept in mirelto.ini and applies at the next start: the windows are built with their
// texts once, and a half-translated window would be worse than one in the old language.
#include <QObject>

class QActionGroup;
class QMenu;

namespace mirelto {

class Laboratory;
class WindowServices;

class LanguageMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu to `view`; lab must outlive it.
    LanguageMenu(WindowServices& window, Laboratory& lab, QMenu* view);

    QMenu* menu() const { return menu_; }

private:
    void choose(const QString& code);

    WindowServices& window_;
    Laboratory& lab_;
    QMenu* menu_ = nullptr;
    QActionGroup* choices_ = nullptr;
};

// What is said when another language is chosen: in the language in use, and below it in
// the chosen one when its catalogue says it, so that whoever chose it can read it.
QString languageChangeMessage(const QString& chosen);

} // namespace mirelto
