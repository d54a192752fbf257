#pragma once
// What the laboratory's windows share and remember: the second settings file, read when
// the features attach and written when the main window closes, and the "Experiments" menu
// they add their items to.
#include "io/lab_settings.h"

#include <QObject>
#include <QString>

class QMenu;

namespace mirelto {

class WindowServices;

class Laboratory : public QObject {
    Q_OBJECT
public:
    // Reads mirelto.ini and puts the "Experiments" menu after the menus added so far.
    explicit Laboratory(WindowServices& window);

    LabSettings& settings() { return settings_; }
    QMenu* experimentsMenu() const { return experiments_; }
    const QString& settingsPath() const { return path_; }

    // Writes mirelto.ini; a failure is shown in an error box (false). A file that was
    // refused at start-up (shown once the window has started) is not written.
    bool writeSettings();

signals:
    // The choice of the field's colours changed: the laboratory's pictures follow it.
    void fieldPaletteChanged();

private:
    WindowServices& window_;
    QString path_;
    QString refusal_; // why mirelto.ini was not read, empty when it was
    LabSettings settings_;
    QMenu* experiments_ = nullptr;
};

} // namespace mirelto
