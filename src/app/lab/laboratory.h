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

    // Writes mirelto.ini; a failure is shown in an error box (false).
    bool writeSettings();

signals:
    // The choice of the field's colours changed: the laboratory's pictures follow it.
    void fieldPaletteChanged();

private:
    WindowServices& window_;
    QString path_;
    LabSettings settings_;
    QMenu* experiments_ = nullptr;
};

} // namespace mirelto
