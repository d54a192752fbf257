#pragma once
// Where the main window opens and what is kept of it: its normal geometry and whether it
// was maximised, in mirelto.ini (LabSettings), restored when the features attach and
// taken as the window closes, right before the laboratory writes its settings.
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace mirelto {

struct LabSettings;

// saved put onto one of the screens' available areas: the area holding its centre (else
// the one it overlaps most, else the first), its size within the area but never below
// minimum, and moved, not shrunk, until it lies inside. Without areas, saved itself.
QRect placeOnScreens(const QRect& saved, const QList<QRect>& availableAreas, QSize minimum);

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // Restores the kept geometry and maximised state onto window (before it is shown) and
    // puts the window's place into settings when it closes. settings must outlive this
    // object, which window owns.
    WindowPlacement(QWidget* window, LabSettings& settings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void record();

    QWidget* window_;
    LabSettings& settings_;
};

} // namespace mirelto
