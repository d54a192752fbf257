/*
 * Names the application, gives it its icon and wraps event delivery, so that an exception escaping
 * a handler ends in an error box.
 */
#include "app/window/application.h"

#include "io/text/messages.h"
#include <QIcon>
#include <QMessageBox>
#include <exception>

namespace mirelto {

// The icon gets one resource file per size, which lets Qt pick the closest match.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/org.pelmorin.Mirelto-%1.png").arg(size), QSize(size, size));
    return icon;
}

MireltoApplication::MireltoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("neuron"));
    setApplicationDisplayName(QString());
    // The desktop entry's name: the desktop matches windows and the entry by it.
    setDesktopFileName(QStringLiteral("org.pelmorin.Mirelto"));
    setWindowIcon(applicationIcon());
}

bool MireltoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // With no active window the box has no parent.
        QMessageBox::critical(activeWindow(), translate("MireltoApplication", "Error"), errorText(e));
    } catch (...) {
        QMessageBox::critical(activeWindow(), translate("MireltoApplication", "Error"),
                              translate("MireltoApplication", "An unknown error occurred."));
    }
    // Reached only after an exception: false tells Qt the event was not handled.
    return false;
}

} // namespace mirelto
