#pragma once
#include <QAction>
#include <QMenu>
#include <utility>

namespace mirelto {

// Adds an item named objectName (tests and tips find it by that name) to menu, before
// `before` or at the end, and calls handler in context when it is chosen.
template <class Context, class Handler>
QAction* addMenuItem(QMenu* menu, const char* objectName, const QString& caption, const Context* context,
                     Handler&& handler, QAction* before = nullptr)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QString::fromLatin1(objectName));
    menu->insertAction(before, item);
    QObject::connect(item, &QAction::triggered, context, std::forward<Handler>(handler));
    return item;
}

} // namespace mirelto
