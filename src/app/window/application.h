#pragma once
#include <QApplication>

class QIcon;

namespace mirelto {

// The program's icon at every size drawn for it (from its resources).
QIcon applicationIcon();

// The application object: title "neuron", and the last line of defence for errors that
// escape a handler (shown in an error box; the program carries on).
class MireltoApplication : public QApplication {
public:
    MireltoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace mirelto
