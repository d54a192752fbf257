/*
 * Keeps one function that opens the guide and calls it for a given window. A button from
 * newHelpButton() goes through showContextHelp(), which does nothing while no function is set.
 */
#include "app/shared/context_help.h"

#include "ui/accessible.h"

#include <QCoreApplication>
#include <QPushButton>

namespace mirelto {

namespace {
std::function<void(QWidget*)>& opener()
{
    // Made at the first call, so its use does not depend on the order in which statics are
    // initialised.
    static std::function<void(QWidget*)> open;
    return open;
}
} // namespace

void setContextHelp(std::function<void(QWidget* window)> open) { opener() = std::move(open); }

void showContextHelp(QWidget* window)
{
    if (opener() && window)
        opener()(window);
}

QPushButton* newHelpButton(QWidget* parent)
{
    auto* b = new QPushButton(QCoreApplication::translate("ContextHelp", "Help"), parent);
    b->setObjectName(QStringLiteral("HelpButton"));
    b->setAccessibleName(QCoreApplication::translate("ContextHelp", "Help"));
    setTip(b, QCoreApplication::translate("ContextHelp", "Help: opens the user guide at the section on this window (as F1 does)."));
    // The window is looked up at the click, so the button may be moved to another window after it
    // is made.
    QObject::connect(b, &QPushButton::clicked, b, [b] { showContextHelp(b->window()); });
    return b;
}

} // namespace mirelto
