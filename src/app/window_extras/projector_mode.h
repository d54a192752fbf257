#pragma once
// Projector mode (View > "Projector mode", kept in mirelto.ini): what a beamer in a lit room
// can show. A light palette of high contrast for every window (every text at least 4.5 : 1
// on its background), fonts half as large again and plot lines twice as thick in the
// laboratory's windows, and the main window maximised so that its picture, which keeps
// its pixels, is drawn as large as the screen allows. Off, everything is as it was.
#include <QObject>
#include <QPalette>

class QWidget;

namespace mirelto {

class ProjectorMode : public QObject {
    Q_OBJECT
public:
    // mainWindow keeps its fonts: its layout is made for them.
    explicit ProjectorMode(QWidget* mainWindow);

    static QPalette palette();
    static constexpr double FontScale = 1.5;
    static constexpr double LineScale = 2;

    bool isOn() const { return on_; }
    void setOn(bool on);

protected:
    // Windows opened while it is on take it up as they are first shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(QWidget* window, bool on);
    bool isLabWindow(const QWidget* w) const;

    QWidget* main_;
    bool on_ = false;
    QPalette before_;
    bool wasMaximized_ = false;
};

} // namespace mirelto
