#pragma once
// The experiment's chart and curve out of the main window: saved to a file or copied to
// the clipboard from the File and Edit menus.
#include <QObject>
#include <QString>

namespace mirelto {

class WindowServices;

class ExperimentExport : public QObject {
    Q_OBJECT
public:
    // Adds "Save experiment image" and "Save experiment data" before Exit, and the two
    // copy items at the end of the Edit menu.
    explicit ExperimentExport(WindowServices& window);

    void saveImage();
    void saveData();
    void copyImage();
    void copyData();

private:
    // Says so and returns false before any experiment has ended.
    bool haveExperiment();

    WindowServices& window_;
};

} // namespace mirelto
