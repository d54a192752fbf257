/*
 * Gives the Qt application its name and catches an exception that escapes an event handler: the
 * user sees its text in an error box, the event is reported as not handled, and the program runs
 * on.
 */
#include "application.h"

#include <QMessageBox>
#include <exception>

namespace mirelto {

MireltoApplication::MireltoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("neuron"));
    setApplicationDisplayName(QString());
}

bool MireltoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Error"), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Error"), QStringLiteral("An unknown error occurred."));
    }
    return false;
}

} // namespace mirelto
