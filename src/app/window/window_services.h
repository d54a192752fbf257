#pragma once
// What the main window offers the features beside its own pages. A feature gets this
// object, never the window class: it adds its menu items and windows, reads the current
// parameters and results, and listens for the ends of computations and experiments.
#include "app/shared/dialogs.h"
#include "app/window/parameter_file_handler.h"
#include "app/window/parameter_snapshot.h"
#include "app/window/window_state.h"
#include "core/params/parameters.h"
#include "core/picture/field_pixels.h"
#include "core/chain/simulation.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace mirelto {

struct Pictures;

struct NeuronModel;
class TrackBar;

// One parameter editor of the window: the value it edits in a parameter set, and its
// controls. The window's editors are listed in a fixed order; a snapshot keeps its texts
// and track bars in that order.
struct EditorDescriptor {
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    TrackBar* track = nullptr;
    int scale = 1; // the track bar's position is the value times this
    double ModelParameters::*real = nullptr;         // one of real and integer is set
    std::int32_t ModelParameters::*integer = nullptr;
    bool userSet = true; // false: the window computes the value; nobody types it

    double value(const ModelParameters& p) const;
    // An integer value is clamped into the int32 range.
    void setValue(ModelParameters& p, double v) const;
    // The value as the editor's box shows it.
    QString text(double v) const;
    // The caption of the editor's label as it reads now.
    QString caption() const;
};

class WindowServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The parent of new windows and of the dialogs a feature opens.
    virtual QWidget* mainWindow() const = 0;
    // Message boxes and file dialogs (tests answer them with a script); asked for at every
    // use, since it can be replaced after the features have attached.
    virtual DialogService& dialogs() const = 0;

    // Menus. File items go before fileMenuEnd() (Exit, which stays last); a top-level
    // menu goes after Edit and the menus added before it, and before Help.
    virtual QMenu* fileMenu() const = 0;
    virtual QAction* fileMenuEnd() const = 0;
    virtual QMenu* editMenu() const = 0;
    virtual QMenu* helpMenu() const = 0;
    virtual void addMenu(QMenu* menu) = 0;
    // A top-level menu right before another one already in the bar.
    virtual void insertMenu(QMenu* before, QMenu* menu) = 0;

    // The model with the current parameters and results; read only.
    virtual const NeuronModel& model() const = 0;
    // The pages' state: which one is shown, which pictures are out of date.
    virtual const WindowState& state() const = 0;
    // Its pictures as drawn for the pages; read only.
    virtual const Pictures& pictures() const = 0;
    virtual bool startupDone() const = 0;
    virtual bool experimentRunning() const = 0;
    // The last experiment that ran to its end or was stopped; none before the first.
    virtual const std::optional<ExperimentResult>& lastExperiment() const = 0;
    // Puts a whole parameter set into the window as loading a parameter file does (the
    // drawing mode and the page stay); an error is shown in a box. A set holding a value
    // that is not a finite number is refused in a box and changes nothing.
    virtual void applyParameters(const ModelParameters& params) = 0;

    // Saves a picture as the picture items of the File menu do (file dialog, format by the
    // chosen filter, busy pointer, error box), offering suggestedName ("field.png");
    // copies one to the clipboard.
    virtual void savePicture(const QImage& image, const QString& suggestedName) = 0;
    virtual void copyPicture(const QImage& image) = 0;
    // Shows a picture on the output picture in place of what it shows, until the next
    // computation, preview or page switch replaces it; the model and its pictures stay as
    // they are.
    virtual void showPicture(const QImage& image) = 0;
    // The file choice the window's save dialogs start from and remember; features that
    // save from the window's menus share it.
    virtual DialogService::FileChoice& lastSaveChoice() = 0;

    // The parameter editors, in the window's fixed order.
    virtual const std::vector<EditorDescriptor>& editors() const = 0;
    // Puts a snapshot back into the model and every control without running the controls'
    // handlers, recomputes what had been computed from it and shows the current page.
    virtual void restoreParameters(const ParameterSnapshot& snapshot) = 0;
    // The name of the user action a control or menu item starts ("Stimulus type: Grating
    // stimulus", "Inverted stimulus on"); empty for an editor, whose change names itself.
    virtual QString actionName(const QObject* source) const = 0;

    // Mystery cells. While the current parameters hide their field (FieldHidden), the
    // window shows a gray picture with a question mark for the field, the stimulus on the
    // same gray, "?" in the field's editors and no reset for them, the hint line under the
    // picture, and "Mystery cell - Mirelto" as its caption; the field's radius nowhere.
    bool fieldHidden() const;
    // The hint line's text, shown while the field is hidden.
    virtual void setFieldHint(const QString& hint) = 0;
    // Parameter files of another kind (app/window/parameter_file_handler.h).
    using FileHandler = ParameterFileHandler;
    virtual void setParameterFileHandlers(FileHandler load, FileHandler save) = 0;
    // Asked, in the order added, before the window closes (File > Exit, the window's close
    // button): the first that answers false keeps the window open (the user cancelled).
    virtual void addCloseGuard(std::function<bool()> mayClose) = 0;
    // Draws the field and the stimulus over it in these colours from now on (and again at
    // once, as last computed), with the legend under the picture saying so.
    virtual void setFieldPalette(const pixels::FieldPalette& palette) = 0;

signals:
    // Once, when the first timer tick has applied the stored settings.
    void startupFinished();
    // After a user action that recomputed the field, the stimulus or the PSTH.
    void computationEnded();
    // After an experiment has drawn its result; lastExperiment() holds it as well.
    void experimentEnded(const mirelto::ExperimentResult& result);
    // Around every outermost handler, that is one user action; source is the control or
    // menu item whose signal started it (null for the text boxes' keys and focus).
    void userActionStarted(QObject* source);
    void userActionFinished();
    // The window is closing for good, after it has written its own settings: features
    // write theirs now.
    void closing();
    // The field became hidden or shown again, after the window has changed what it shows.
    void fieldHiddenChanged(bool hidden);
};

} // namespace mirelto
