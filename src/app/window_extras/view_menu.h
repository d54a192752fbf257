#pragma once
// The "View" menu, between Edit and the laboratory's Experiments menu: live response while
// dragging (kept in mirelto.ini), the five pages on Ctrl+1 ... Ctrl+5, and full screen
// (F11; Esc leaves it too). It also restores the window's place from mirelto.ini and keeps
// it there.
#include <QObject>

class QAction;
class QEvent;
class QMenu;
class QShortcut;

namespace mirelto {

class Laboratory;
class LiveResponse;
class WindowServices;

class ViewMenu : public QObject {
    Q_OBJECT
public:
    // Owned by the services; lab must outlive it (the services own both).
    ViewMenu(WindowServices& window, Laboratory& lab);

    QMenu* menu() const { return menu_; }
    LiveResponse& liveResponse() const { return *live_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFullScreen(bool on);

    WindowServices& window_;
    Laboratory& lab_;
    QMenu* menu_ = nullptr;
    LiveResponse* live_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QShortcut* leaveFullScreen_ = nullptr;
};

} // namespace mirelto
