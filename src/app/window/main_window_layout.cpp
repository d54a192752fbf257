/*
 * Builds the main window's widgets from fixed designed coordinates: the picture and colour legend
 * on the left, the tabbed pages on the right, the menus above. buildWindow drives it and calls
 * buildEditors once the pages exist and buildMenus before the window size is worked out. Signals
 * reach the window's handlers through guarded, and some are also held back until handlersAttached_
 * is set. Captions may be wider than designed in other languages, so labels grow and the legend's
 * right column shifts. After that, a WindowReflow callback refits the About text and the track
 * bars.
 */
#include "app/window/neuron_unit_p.h"

#include "ui/menu_item.h"
#include "ui/page_tabs.h"
#include "ui/picture_view.h"
#include "ui/string_grid.h"
#include "ui/track_bar.h"
#include "app/shared/screen_fit.h"
#include "app/window/window_reflow.h"
#include "io/language/catalogues.h"
#include "io/language/guide_file.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#ifndef MIRELTO_VERSION
// Lets the file compile when the build defines no version. A definition must be a string literal,
// because fillAboutText passes it to QStringLiteral.
#define MIRELTO_VERSION ""
#endif
#ifndef MIRELTO_GUIDE_ADDRESS
#define MIRELTO_GUIDE_ADDRESS ""
#endif

namespace mirelto {

using namespace editors;

namespace {

// Returns the widget it was given, with its own type, so that creating, naming and placing fit in
// one assignment to a member. Coordinates are relative to the widget's parent.
template <class W>
W* place(W* w, const char* name, int x, int y, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}

// The width given is a minimum: a longer caption widens the label to the right, so it can end
// beyond its designed place. fitLegendColumns makes up for that in the legend.
QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y, int width, int height)
{
    auto* l = place(new QLabel(caption, parent), name, x, y, width, height);
    // The layout's widths were made for another font; never clip a caption.
    l->resize(std::max(width, l->sizeHint().width()), height);
    return l;
}

// The legend's right column (swatches from x = 280 on) in a language whose captions are
// longer than English ones would run into the page control: it moves left as far as it
// must, and as far as the left column's captions leave room. In English nothing moves.
void fitLegendColumns(const QList<QWidget*>& legend, int right)
{
    constexpr int RightColumn = 280, Gap = 8;
    // Both ends are exclusive edges: QRect::right() is x + width - 1, hence the + 1. A widget
    // counts as right column by its x alone, so a new legend item must start at 280 or beyond to
    // move with that column.
    int overflow = 0, leftEnd = 0;
    for (const QWidget* w : legend) {
        if (w->x() >= RightColumn)
            overflow = std::max(overflow, w->geometry().right() + 1 - right);
        else
            leftEnd = std::max(leftEnd, w->geometry().right() + 1);
    }
    // Example with right = 513: a caption at x = 304 that grew to 230 wide ends at 534, an
    // overflow of 21. If the left column ends at 255, the room is 280 - 8 - 255 = 17, so the
    // column moves 17 and the last 4 pixels stay over.
    const int shift = std::min(overflow, RightColumn - Gap - leftEnd);
    // Zero when every caption fits; negative when the left column already reaches past 272, where
    // moving would push the right column the wrong way.
    if (shift <= 0)
        return;
    // Swatches and captions move by the same amount, which keeps each pair together.
    for (QWidget* w : legend)
        if (w->x() >= RightColumn)
            w->move(w->x() - shift, w->y());
}

} // namespace

// The order matters: pages come before the editors placed on them, the whole legend before it is
// fitted and handed to the reflow, and the menus before the window's height is computed.
void TMireltoMainForm::buildWindow()
{
    setWindowTitle(loadingCaption());
    // Below its designed size (a small screen, a large scale factor) the client area keeps
    // its layout and scrolls, so that every control stays reachable; at the designed size
    // and above, the scroll area is the client area's exact frame and shows no bars.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ClientScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area resizes the client area with its viewport, but not below the client area's
    // minimum size; from there on it scrolls.
    scroll->setWidgetResizable(true);
    auto* central = new QWidget(scroll);
    central->setObjectName(QStringLiteral("ClientArea"));

    OutputImage = place(new PictureView(central), "OutputImage", 8, 8, 505, 500);
    OutputImage->setAccessibleName(tr("Output picture"));
    connect(OutputImage, &PictureView::pointerMoved, this,
            [this](Qt::MouseButtons b, int x, int y) { guarded([&] { OutputImageMouseMove(b, x, y); }); });
    connect(OutputImage, &PictureView::pointerReleased, this, [this](Qt::MouseButton b, Qt::MouseButtons bs, int x, int y) {
        guarded([&] { OutputImageMouseUp(b, bs, x, y); });
    });

    NeuronPageControl = place(new PageControl(central), "NeuronPageControl", 521, 8, 506, 615);
    // The page starts without a parent; addTab takes ownership of it. Tabs appear in the order of
    // these calls.
    auto page = [this](const char* name, const QString& caption) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        NeuronPageControl->addTab(w, caption);
        return w;
    };
    ReceptiveFieldTabSheet = page("ReceptiveFieldTabSheet", tr("Receptive field"));
    StimulusTabSheet = page("StimulusTabSheet", tr("Stimulus"));
    CircularStimulusOfVariableRadiusExperimentTabSheet = page(
        "CircularStimulusOfVariableRadiusExperimentTabSheet", tr("Circular stimulus of variable radius experiment"));
    PSTHTabSheet = page("PSTHTabSheet", tr("Peri-stimulus-time-histogram (PSTH)"));
    AboutTabSheet = page("AboutTabSheet", tr("About"));
    // Chosen before the signal is connected, so neither adding the tabs nor this selection calls
    // NeuronPageControlChange.
    NeuronPageControl->setCurrentWidget(PSTHTabSheet);
    connect(NeuronPageControl, &QTabWidget::currentChanged, this, [this](int) {
        if (handlersAttached_)
            guarded([&] { NeuronPageControlChange(); });
    });

    // Needs the four pages above as parents, and must run before editors_ is read for the speed
    // and period labels below.
    buildEditors();

    // Receptive field page
    CreateNeuronButton = place(new QPushButton(tr("Create neuron"), ReceptiveFieldTabSheet), "CreateNeuronButton",
                               184, 375, 162, 32);
    CreateNeuronButton->setVisible(false);
    ResetNeuronButton = place(new QPushButton(tr("Reset neuron  settings"), ReceptiveFieldTabSheet),
                              "ResetNeuronButton", 3, 552, 280, 32);
    connect(ResetNeuronButton, &QPushButton::clicked, this, [this] { guarded([&] { ResetNeuronButtonClick(); }); });
    // These are second pointers to labels that buildEditors made, not new widgets.
    SpeedEdit_Label = editors_[kSpeed].label;
    PeriodEdit_Label = editors_[kPeriod].label;

    // Stimulus page
    StimulusTypeRadioGroup = place(new QGroupBox(tr("Stimulus type"), StimulusTabSheet), "StimulusTypeRadioGroup",
                                   4, 0, 208, 105);
    CircularStimulusRadioButton = place(new QRadioButton(tr("Circular stimulus"), StimulusTypeRadioGroup),
                                        "CircularStimulusRadioButton", 6, 18, 192, 40);
    GratingStimulusRadioButton = place(new QRadioButton(tr("Grating stimulus"), StimulusTypeRadioGroup),
                                       "GratingStimulusRadioButton", 6, 58, 192, 40);
    // Set before the connections below, so the initial choice calls no handler.
    CircularStimulusRadioButton->setChecked(true);
    // toggled covers both a click and a change made from code.
    connect(CircularStimulusRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        // The two buttons share a parent and so exclude each other: one choice toggles both.
        // Testing on lets only the newly checked one call its handler. Changes made before
        // handlersAttached_ is set are ignored.
        if (on && handlersAttached_)
            guarded([&] { CircularStimulusRadioButtonClick(); });
    });
    connect(GratingStimulusRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on && handlersAttached_)
            guarded([&] { GratingStimulusRadioButtonClick(); });
    });
    CreateStimulusButton = place(new QPushButton(tr("Create stimulus"), StimulusTabSheet), "CreateStimulusButton",
                                 256, 288, 169, 37);
    CreateStimulusButton->setVisible(false);
    InvertedStimulusCheckBox = place(new QCheckBox(tr("Inverted stimulus"), StimulusTabSheet),
                                     "InvertedStimulusCheckBox", 24, 496, 134, 19);
    // expandedTo takes the larger value in each dimension, so a long translation widens the box
    // and a short one leaves it at 134 by 19.
    InvertedStimulusCheckBox->resize(InvertedStimulusCheckBox->sizeHint().expandedTo(QSize(134, 19)));
    // Unlike the radio buttons, this connection does not look at handlersAttached_: a change made
    // from code during start-up is passed to guarded too.
    connect(InvertedStimulusCheckBox, &QCheckBox::toggled, this,
            [this](bool) { guarded([&] { InvertedStimulusCheckBoxClick(); }); });
    ResetStimulusButton = place(new QPushButton(tr("Reset stimulus  settings"), StimulusTabSheet),
                                "ResetStimulusButton", 3, 552, 280, 32);
    connect(ResetStimulusButton, &QPushButton::clicked, this, [this] { guarded([&] { ResetStimulusButtonClick(); }); });

    // Experiment page
    auto* ex = CircularStimulusOfVariableRadiusExperimentTabSheet;
    // The count comes from the model's constant, so the grid follows a change made there.
    CircularStimulusOfVariableRadiusExperimentStringGrid = place(
        new StringGrid(NeuronModel::ExperimentPointCount,
                       {tr("Radius of stimulus"), tr("Average spike frequency")}, ex),
        "CircularStimulusOfVariableRadiusExperimentStringGrid", 8, 8, 488, 224);
    CircularStimulusOfVariableRadiusExperimentStringGrid->setAccessibleName(
        tr("Circular stimulus of variable radius experiment"));
    label(ex, "Label1", tr("Range of PSTH output for calculation of average spike frequency"), 32, 232, 421, 17);
    CircularStimulusOfVariableRadiusExperimentButton = place(new QPushButton(tr("Run experiment"), ex),
                                                             "CircularStimulusOfVariableRadiusExperimentButton", 200, 472, 136, 36);
    connect(CircularStimulusOfVariableRadiusExperimentButton, &QPushButton::clicked, this,
            [this] { guarded([&] { CircularStimulusOfVariableRadiusExperimentButtonClick(); }); });
    StopCircularStimulusOfVariableRadiusExperimentButton = place(
        new QPushButton(tr("Stop experiment"), ex), "StopCircularStimulusOfVariableRadiusExperimentButton", 352, 472, 136, 36);
    // Nothing is running yet, so there is nothing to stop.
    StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(false);
    connect(StopCircularStimulusOfVariableRadiusExperimentButton, &QPushButton::clicked, this,
            [this] { guarded([&] { StopCircularStimulusOfVariableRadiusExperimentButtonClick(); }); });
    ExperimentProgressBar = place(new QProgressBar(ex), "ExperimentProgressBar", 0, 512, 496, 20);
    ExperimentProgressBar->setRange(0, 100);
    // A new progress bar is in its reset state, below its minimum; setting 0 puts it at the start
    // of the range.
    ExperimentProgressBar->setValue(0);
    ExperimentProgressBar->setAccessibleName(tr("Experiment progress"));
    ExperimentProgressLabel = label(ex, "ExperimentProgressLabel", tr("Experiment progress"), 9, 491, 135, 17);
    ResetCircularExperimentButton = place(new QPushButton(tr("Reset circular experiment settings"), ex),
                                          "ResetCircularExperimentButton", 3, 552, 280, 32);
    connect(ResetCircularExperimentButton, &QPushButton::clicked, this,
            [this] { guarded([&] { ResetCircularExperimentButtonClick(); }); });

    // PSTH page
    PSTHStringGrid = place(new StringGrid(NeuronModel::PSTHPointCount,
                                          {tr("Time"), tr("Spike frequency")}, PSTHTabSheet),
                           "PSTHStringGrid", 8, 8, 480, 288);
    PSTHStringGrid->setAccessibleName(tr("Peri-stimulus-time-histogram (PSTH)"));
    CalculatePeriStimulusTimeHistogramButton = place(
        new QPushButton(tr("Calculate peri-stimulus-time-histogram (PSTH)"), PSTHTabSheet),
        "CalculatePeriStimulusTimeHistogramButton", 136, 434, 352, 42);
    CalculatePeriStimulusTimeHistogramButton->setVisible(false);
    ResetPSTHButton = place(new QPushButton(tr("Reset PSTH settings"), PSTHTabSheet), "ResetPSTHButton", 3, 552, 280, 29);
    connect(ResetPSTHButton, &QPushButton::clicked, this, [this] { guarded([&] { ResetPSTHButtonClick(); }); });

    // About page
    AboutMemo = place(new QPlainTextEdit(AboutTabSheet), "AboutMemo", 30, 40, 150, 90);
    AboutMemo->setReadOnly(true);
    AboutMemo->setAccessibleName(tr("About"));

    // A mystery cell's hint, in the gap between the picture and the legend; plain text,
    // whatever the file said.
    FieldHintLabel = place(new QLabel(central), "FieldHintLabel", 8, 506, 505, 18);
    // By default a QLabel guesses the format and would render text that looks like markup.
    FieldHintLabel->setTextFormat(Qt::PlainText);
    QFont hintFont = FieldHintLabel->font();
    hintFont.setItalic(true); // set apart from the legend's caption just below
    FieldHintLabel->setFont(hintFont);
    // Named by its own text, which window_hiding keeps: a fixed name would hide the hint.
    FieldHintLabel->setAccessibleDescription(tr("Hint"));
    FieldHintLabel->setVisible(false);

    // Colour legend
    QList<QWidget*> legend;
    // Adds each caption to the legend list, which both the fitting and the reflow work through. A
    // label made without it would stay behind when the others move.
    auto legendLabel = [&](const char* name, const QString& caption, int x, int y, int width, int height) {
        legend << label(central, name, caption, x, y, width, height);
    };
    legendLabel("Label2", tr("Color markings and their meanings"), 8, 525, 229, 17);
    legendLabel("Label3", tr("Stimulus signal field (white)"), 304, 520, 182, 17);
    legendLabel("Label4", tr("Peri-stimulus-time-histogram (PSTH):"), 10, 560, 245, 17);
    legendLabel("Label5", tr("signal ON (yellow)"), 32, 584, 121, 17);
    legendLabel("Label6", tr("signal OFF (gray)"), 32, 608, 113, 17);
    legendLabel("Label7", tr("Receptive field of the neuron:"), 280, 544, 192, 17);
    legendLabel("Label8", tr("ON field (green)"), 304, 569, 104, 17);
    legendLabel("Label9", tr("OFF field (red)"), 304, 594, 94, 17);
    legendLabel("Label10", tr("end of field (blue)"), 304, 616, 115, 17);
    auto shape = [central, &legend](const char* name, int x, int y, QColor c) {
        auto* f = place(new QFrame(central), name, x, y, 18, 18);
        legend << f;
        f->setFrameShape(QFrame::Box);
        // Without this the frame would not paint its Window colour and the swatch would show only
        // its outline. WindowText is the colour of that outline.
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        f->setPalette(pal);
    };
    shape("Shape1", 280, 520, QColor(255, 255, 255));
    shape("Shape2", 280, 568, QColor(0, 128, 0));
    shape("Shape3", 280, 593, QColor(255, 0, 0));
    shape("Shape4", 280, 616, QColor(0, 0, 255));
    shape("Shape5", 8, 584, QColor(255, 255, 0));
    shape("Shape6", 8, 608, QColor(192, 192, 192));
    // Runs after the last legend item because it measures them all. The limit is the picture's
    // right edge, 8 + 505 = 513, which leaves 8 pixels before the page control at 521.
    fitLegendColumns(legend, OutputImage->geometry().right() + 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    // Each start gives one timeout, 100 ms later; the timer is only prepared here, not started.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([&] { Timer1Timer(); }); });

    // The window grows from its designed size; the About text follows the page control,
    // and the track bars take a wider page's extra width (finer steps under the hand).
    new WindowReflow(central, OutputImage, NeuronPageControl, legend, [this] {
        FormResize();
        // Never negative, so pages narrower than designed keep the designed track bars. With pages
        // 40 pixels wider than designed, each bar becomes 40 wider.
        const int extra = std::max(0, NeuronPageControl->width() - WindowReflow::DesignedPagesWidth);
        // Widths are taken from the kEditors table, not from the bars' present size, so repeated
        // resizing does not add up.
        for (int i = 0; i < kEditorCount; ++i)
            editors_[i].track->resize(kEditors[i].trackGeometry.width() + extra, kEditors[i].trackGeometry.height());
    });

    // The scroll area takes ownership of the client area here, and the window takes the scroll
    // area in the next call.
    scroll->setWidget(central);
    setCentralWidget(scroll);
    // Has to come before the size below, which includes the height of the filled menu bar.
    buildMenus();
    NeuronPageControl->setFocus();
    // The width is the page control's right edge, 521 + 506 = 1027, plus the same 8 pixel margin
    // as on the left. With no primary screen to ask, the size stays as it is here.
    QSize designed(1035, 644 + menuBar()->sizeHint().height());
    // Narrower than designed, the horizontal scroll bar would take height from the pages
    // and bring a vertical one: the window grows by its height where the screen allows.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && sizeWithinScreen(designed, screen->availableGeometry()).width() < designed.width())
        designed.rheight() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    openWithinScreen(this, designed);
}

// Entries appear in the order of the calls. The menus and the Exit action are also kept in
// members, which gives the window's other methods access to them.
void TMireltoMainForm::buildMenus()
{
    // The handler is captured by value because the connection outlives this function; a reference
    // would dangle at the first click. The returned action lets a caller chain a shortcut.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TMireltoMainForm::*handler)()) {
        return addMenuItem(menu, name, caption, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    QMenu* file = fileMenu_ = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    item(file, "menuNewNeuron", tr("New neuron"), &TMireltoMainForm::menuNewNeuronClick);
    // The desktop's usual keys for open, save and quit; the parameter file is what the
    // window opens and saves.
    item(file, "menuLoadNeuronParameters", tr("Load neuron parameters"),
         &TMireltoMainForm::menuLoadNeuronParametersClick)
        ->setShortcut(QKeySequence::Open);
    item(file, "menuSaveNeuronParameters", tr("Save neuron parameters"),
         &TMireltoMainForm::menuSaveNeuronParametersClick)
        ->setShortcut(QKeySequence::Save);
    item(file, "MenuSaveNeuronReceptiveFieldImage", tr("Save neuron receptive field image"),
         &TMireltoMainForm::MenuSaveNeuronReceptiveFieldImageClick);
    item(file, "MenuSaveStimulusImage", tr("Save stimulus image"), &TMireltoMainForm::MenuSaveStimulusImageClick);
    item(file, "MenuSavePSTHimage", tr("Save PSTH image"), &TMireltoMainForm::MenuSavePSTHimageClick);
    item(file, "MenuSavePSTHdata", tr("Save PSTH data"), &TMireltoMainForm::MenuSavePSTHdataClick);
    exitAction_ = item(file, "menuExit", tr("Exit"), &TMireltoMainForm::menuExitClick);
    // Standard keys depend on the platform; where it defines none for quitting, the entry has no
    // shortcut.
    exitAction_->setShortcut(QKeySequence::Quit);
    QMenu* edit = editMenu_ = menuBar()->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("MenuEdit"));
    item(edit, "MenuCopyNeuronFieldImage", tr("Copy neuron receptive field image to clipboard"),
         &TMireltoMainForm::MenuCopyNeuronFieldImageClick);
    item(edit, "MenuCopyStimulusImage", tr("Copy stimulus image to clipboard"),
         &TMireltoMainForm::MenuCopyStimulusImageClick);
    item(edit, "MenuCopyPSTHImage", tr("Copy PSTH image to clipboard"), &TMireltoMainForm::MenuCopyPSTHImageClick);
    item(edit, "MenuCopyPSTHData", tr("Copy PSTH data to clipboard"), &TMireltoMainForm::MenuCopyPSTHDataClick);
    QMenu* help = helpMenu_ = menuBar()->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    item(help, "MenuAbout", tr("About"), &TMireltoMainForm::MenuAboutClick);
}

// Creates a caption, text field and track bar for each row of kEditors. The row's index ties the
// three together: editors_[i] holds them and the handlers receive i.
void TMireltoMainForm::buildEditors()
{
    // EditorDef::page indexes this array, so its order must match the table's page numbers. The
    // About page has no editors and is left out.
    QWidget* pages[] = {ReceptiveFieldTabSheet, StimulusTabSheet, CircularStimulusOfVariableRadiusExperimentTabSheet, PSTHTabSheet};
    for (int i = 0; i < kEditorCount; ++i) {
        const EditorDef& d = kEditors[i];
        Editor& e = editors_[i];
        QWidget* p = pages[d.page];
        // Captions come from a table, so they are looked up under the context "ParameterEditor"
        // instead of the window's own; the catalogues must list them there.
        e.label = label(p, d.labelName, QCoreApplication::translate("ParameterEditor", d.caption), d.labelGeometry.x(), d.labelGeometry.y(),
                        d.labelGeometry.width(), d.labelGeometry.height());
        e.edit = place(new QLineEdit(p), d.edit, d.editGeometry.x(), d.editGeometry.y(), d.editGeometry.width(),
                       d.editGeometry.height());
        e.track = place(new TrackBar(p), d.track, d.trackGeometry.x(), d.trackGeometry.y(), d.trackGeometry.width(),
                        d.trackGeometry.height());
        e.label->setBuddy(e.edit);
        e.edit->setAccessibleName(QCoreApplication::translate("ParameterEditor", d.caption));
        e.track->setAccessibleName(QCoreApplication::translate("ParameterEditor", d.caption));
        // The layout's range; creation sets the working ranges below.
        e.track->setRangeSilently(0, d.max);
        // Set before valueChanged is connected, so building the editors does not call
        // trackBarChange.
        e.track->setValue(0);
        // No text signal of the field is connected here; the window sees the field's events first,
        // through its event filter.
        e.edit->installEventFilter(this);
        // The index is captured by value, since the loop variable is gone when the signal arrives.
        connect(e.track, &QSlider::valueChanged, this, [this, i](int) { guarded([&] { trackBarChange(i); }); });
        // A drag sends many value changes but a single release. Only editors tied to a computation
        // listen for the release.
        if (d.runs != Computation::None)
            connect(e.track, &TrackBar::mouseReleased, this, [this, i] { guarded([&] { trackBarMouseUp(i); }); });
    }
    // Field and bar are both disabled, so the user cannot change this radius by hand; code still
    // can.
    editors_[kRadiusOfReceptiveField].edit->setEnabled(false);
    editors_[kRadiusOfReceptiveField].track->setEnabled(false);
}

// Uses the interface language and settingsFilePath_ as they are at the call, so the path must be
// set beforehand. Each empty QString becomes a blank line.
void TMireltoMainForm::fillAboutText()
{
    QStringList lines;
    lines << tr("Mirelto v. %1").arg(QStringLiteral(MIRELTO_VERSION)) << QString()
          << tr("A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical "
                "engineering and artificial intelligence.")
          << QString() << tr("Mirelto simulates the following features of real biological neuron:")
          << tr("1) antagonistic Receptive Fields (RF)")
          << tr("2) Peristimulus Time Histogram (PSTH output signal).") << QString() << QString() << QString()
          << tr("Full description is available at the address:")
          << guideAddressFor(QStringLiteral(MIRELTO_GUIDE_ADDRESS), uiLanguageInUse())
          << QString() << tr("Last updated: 2021-06-27") << QString() << tr("INI file location:")
          << settingsFilePath_;
    // Replaces the whole text, so a repeated call does not duplicate it.
    AboutMemo->setPlainText(lines.join(QChar('\n')));
}

// Called from the reflow's callback. It replaces the memo's small initial geometry with the page
// control's size less 20 pixels each way: 506 by 615 gives 486 by 595.
void TMireltoMainForm::FormResize()
{
    AboutMemo->setGeometry(0, 0, NeuronPageControl->width() - 20, NeuronPageControl->height() - 20);
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

} // namespace mirelto
