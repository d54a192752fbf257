#pragma once
// Experiments > "Reverse correlation...": white noise shown to the main window's neuron as
// it is when Run is clicked.
#include <QObject>
#include <QPointer>

namespace mirelto {

class Laboratory;
class ReverseCorrelationWindow;
class WindowServices;

class ReverseCorrelationFeature : public QObject {
    Q_OBJECT
public:
    ReverseCorrelationFeature(WindowServices& window, Laboratory& lab);

    // Made on first use; it stays (hidden when closed) with the main window.
    ReverseCorrelationWindow* window();
    void showWindow();

private:
    WindowServices& services_;
    Laboratory& lab_;
    QPointer<ReverseCorrelationWindow> window_;
};

} // namespace mirelto
