#pragma once
// Experiments > "Tuning curves" and "Map receptive field": the laboratory's measuring
// windows, each measuring the main window's neuron as it is when Run is clicked.
#include "app/shared/measuring_window.h"

#include <QObject>
#include <QPointer>

namespace mirelto {

class ComparisonFeature;
class FieldMapWindow;
class Laboratory;
class TuningWindow;
class WindowServices;

class TuningFeature : public QObject {
    Q_OBJECT
public:
    TuningFeature(WindowServices& window, Laboratory& lab, ComparisonFeature* comparison);

    // The windows, made on first use; they stay (hidden when closed) with the main window.
    TuningWindow* tuningWindow();
    FieldMapWindow* mapWindow();
    void showTuningWindow();
    void showMapWindow();

private:
    QString busy() const;
    // What both windows are given: the main window's dialogs, neuron and lab settings.
    LabWindowContext context();

    WindowServices& window_;
    Laboratory& lab_;
    ComparisonFeature* comparison_;
    QPointer<TuningWindow> tuning_;
    QPointer<FieldMapWindow> map_;
};

} // namespace mirelto
