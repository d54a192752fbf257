#pragma once
#include <QCursor>
#include <QGuiApplication>

namespace mirelto {

// The wait cursor for as long as this lives: set on construction, restored on
// destruction, so that an exception on the way out (a failed allocation of a large
// picture) cannot leave it on. Nested ones stack, as Qt's override cursors do.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace mirelto
