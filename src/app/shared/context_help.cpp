#include "app/shared/context_help.h"

#include "ui/accessible.h"

#include <QPushButton>

namespace mirelto {

namespace {
std::function<void(QWidget*)>& opener()
{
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
    auto* b = new QPushButton(QStringLiteral("Help"), parent);
    b->setObjectName(QStringLiteral("HelpButton"));
    b->setAccessibleName(QStringLiteral("Help"));
    setTip(b, QStringLiteral("Help: opens the user guide at the section on this window (as F1 does)."));
    QObject::connect(b, &QPushButton::clicked, b, [b] { showContextHelp(b->window()); });
    return b;
}

} // namespace mirelto
