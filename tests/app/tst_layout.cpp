// The window's layout as specified: every control's place and size in its page, group or
// the client area, its caption, and the pages with their captions and numbers.
#include "app_fixture.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

// Compares the running window with a table of expected rectangles, parents and captions, and then
// with its page list, start-up state and legend colours. kLayout is plain data: one loop looks up
// each row's control by object name, checks its direct parent first, and lets the row's Fit choose
// how strictly the rectangle is compared. Measurements are taken on a window from makeWindow(),
// while the tab test passes false to catch the window before start-up has changed its page and
// title. Each test function runs between init and cleanup, which give it a TestIsolation of its
// own, so no test relies on another having run.
enum class Fit {
    // The default for a row: x, y, width and height must all match, so a shift of one pixel fails.
    Exact,
    // A caption is never clipped: the size may grow to the caption's, the place is exact.
    Grows,
    // The group box draws its title inside its frame; a button in it is pushed down by the
    // title, keeps its left edge and width, and stays inside the group.
    BelowTitle,
};

// One row of the table. The rectangle is relative to the widget named in inside, because
// QWidget::geometry() is relative to the parent; a control moved to another parent needs new
// numbers as well as a new name here.
struct Placement {
    // The objectName used for the lookup; it is also the failure message, so a failing row can be
    // told from the others.
    const char* name;
    const char* inside; // the objectName of the page, group or client area
    // Given as x, y, width, height, not as two corners: {8, 8, 500, 500} ends at pixel column 507.
    QRect geometry;
    const char* caption; // null: no caption to check
    Fit fit = Fit::Exact;
};

// These names are compared as text with the parent's objectName, so they must follow a rename of
// the page or client area in the window.
constexpr const char* kClient = "ClientArea";
constexpr const char* kField = "ReceptiveFieldTabSheet";
constexpr const char* kStimulus = "StimulusTabSheet";
constexpr const char* kExperiment = "CircularStimulusOfVariableRadiusExperimentTabSheet";
constexpr const char* kPsth = "PSTHTabSheet";

// Each row is checked by itself, so the order is free. Rows that leave out the last member get
// Fit::Exact. Captions are compared character for character, including the two spaces in "Reset
// neuron  settings".
const Placement kLayout[] = {
    // The output picture is 505 wide in the layout and sized to the picture at start-up.
    {"OutputImage", kClient, {8, 8, 500, 500}, nullptr},
    {"NeuronPageControl", kClient, {521, 8, 506, 615}, nullptr},
    // Receptive field page
    {"RadiusOfReceptiveFieldEdit", kField, {3, 16, 121, 27}, nullptr},
    {"ExponentialDecayEdit", kField, {3, 112, 121, 27}, nullptr},
    {"DistanceToSomaEdit", kField, {3, 200, 121, 27}, nullptr},
    {"SpeedEdit", kField, {3, 296, 121, 27}, nullptr},
    {"PeriodEdit", kField, {3, 392, 121, 27}, nullptr},
    {"RadiusOfReceptiveFieldEdit_Label", kField, {3, 0, 158, 17}, "Radius of receptive field", Fit::Grows},
    {"ExponentialDecayEdit_Label", kField, {3, 96, 332, 17}, "Dendritic attenuation (exponential decay constant)", Fit::Grows},
    {"DistanceToSomaEdit_Label", kField, {3, 184, 114, 17}, "Distance to soma", Fit::Grows},
    {"SpeedEdit_Label", kField, {3, 280, 40, 17}, "Parameter #1", Fit::Grows},
    {"PeriodEdit_Label", kField, {3, 376, 41, 17}, "Parameter #2", Fit::Grows},
    {"RadiusOfReceptiveFieldTrackBar", kField, {3, 40, 489, 46}, nullptr},
    {"ExponentialDecayTrackBar", kField, {3, 136, 489, 46}, nullptr},
    {"DistanceToSomaTrackBar", kField, {3, 224, 488, 46}, nullptr},
    {"SpeedTrackBar", kField, {3, 320, 488, 46}, nullptr},
    {"PeriodTrackBar", kField, {3, 416, 492, 46}, nullptr},
    {"CreateNeuronButton", kField, {184, 375, 162, 32}, "Create neuron"},
    {"ResetNeuronButton", kField, {3, 552, 280, 32}, "Reset neuron  settings"},
    // Stimulus page
    {"StimulusTypeRadioGroup", kStimulus, {4, 0, 208, 105}, "Stimulus type"},
    {"CircularStimulusRadioButton", "StimulusTypeRadioGroup", {6, 0, 192, 43}, "Circular stimulus", Fit::BelowTitle},
    {"GratingStimulusRadioButton", "StimulusTypeRadioGroup", {6, 43, 192, 43}, "Grating stimulus", Fit::BelowTitle},
    {"RadiusOfStimulusEdit", kStimulus, {3, 128, 93, 27}, nullptr},
    {"RadiusOfStimulusEdit_Label", kStimulus, {3, 112, 104, 17}, "Size of stimulus", Fit::Grows},
    {"RadiusOfStimulusTrackBar", kStimulus, {3, 152, 484, 46}, nullptr},
    {"StimulusXOffsetEdit", kStimulus, {3, 216, 86, 27}, nullptr},
    {"StimulusXOffsetEdit_Label", kStimulus, {3, 200, 111, 17}, "Stimulus X offset", Fit::Grows},
    {"StimulusXOffsetTrackBar", kStimulus, {3, 240, 486, 46}, nullptr},
    {"StimulusYOffsetEdit", kStimulus, {3, 304, 74, 27}, nullptr},
    {"StimulusYOffsetEdit_Label", kStimulus, {3, 288, 110, 17}, "Stimulus Y offset", Fit::Grows},
    {"StimulusYOffsetTrackBar", kStimulus, {3, 328, 484, 46}, nullptr},
    {"RotationOfStimulusEdit", kStimulus, {3, 399, 94, 27}, nullptr},
    {"RotationOfStimulusEdit_Label", kStimulus, {3, 376, 197, 17}, "Rotation of stimulus (degrees)", Fit::Grows},
    {"RotationOfStimulusTrackBar", kStimulus, {3, 424, 484, 46}, nullptr},
    {"CreateStimulusButton", kStimulus, {256, 288, 169, 37}, "Create stimulus"},
    {"InvertedStimulusCheckBox", kStimulus, {24, 496, 134, 19}, "Inverted stimulus", Fit::Grows},
    {"ResetStimulusButton", kStimulus, {3, 552, 280, 32}, "Reset stimulus  settings"},
    // Experiment page
    {"CircularStimulusOfVariableRadiusExperimentStringGrid", kExperiment, {8, 8, 488, 224}, nullptr},
    {"Label1", kExperiment, {32, 232, 421, 17}, "Range of PSTH output for calculation of average spike frequency", Fit::Grows},
    {"PSTHbeginLabeledEdit_Label", kExperiment, {-1, 264, 256, 17}, "begin from (PSTH output starting point)", Fit::Grows},
    {"PSTHbeginLabeledEdit", kExperiment, {8, 280, 80, 27}, nullptr},
    {"PSTHendLabeledEdit_Label", kExperiment, {11, 360, 220, 17}, "end at (PSTH output ending point)", Fit::Grows},
    {"PSTHendLabeledEdit", kExperiment, {11, 381, 80, 27}, nullptr},
    {"PSTHendTrackBar", kExperiment, {3, 416, 501, 46}, nullptr},
    {"PSTHbeginTrackBar", kExperiment, {3, 304, 505, 46}, nullptr},
    {"CircularStimulusOfVariableRadiusExperimentButton", kExperiment, {200, 472, 136, 36}, "Run experiment"},
    {"StopCircularStimulusOfVariableRadiusExperimentButton", kExperiment, {352, 472, 136, 36}, "Stop experiment"},
    {"ExperimentProgressBar", kExperiment, {0, 512, 496, 20}, nullptr},
    {"ExperimentProgressLabel", kExperiment, {9, 491, 135, 17}, "Experiment progress", Fit::Grows},
    {"ResetCircularExperimentButton", kExperiment, {3, 552, 280, 32}, "Reset circular experiment settings"},
    // PSTH page
    {"PSTHStringGrid", kPsth, {8, 8, 480, 288}, nullptr},
    {"SpontaneousActivityEdit_Label", kPsth, {8, 304, 137, 17}, "Spontaneous activity", Fit::Grows},
    {"SpontaneousActivityEdit", kPsth, {3, 328, 80, 27}, nullptr},
    {"SpontaneousActivityTrackBar", kPsth, {3, 362, 484, 46}, nullptr},
    {"TimeScaleEdit_Label", kPsth, {8, 424, 71, 17}, "Time scale", Fit::Grows},
    {"TimeScaleEdit", kPsth, {3, 449, 101, 27}, nullptr},
    {"TimeScaleTrackBar", kPsth, {3, 488, 484, 46}, nullptr},
    {"CalculatePeriStimulusTimeHistogramButton", kPsth, {136, 434, 352, 42}, "Calculate peri-stimulus-time-histogram (PSTH)"},
    {"ResetPSTHButton", kPsth, {3, 552, 280, 29}, "Reset PSTH settings"},
    // About page: the text fills the page control less 20 pixels each way once the window
    // has its size.
    {"AboutMemo", "AboutTabSheet", {0, 0, 486, 595}, nullptr},
    // Colour legend
    {"Label2", kClient, {8, 525, 229, 17}, "Color markings and their meanings", Fit::Grows},
    {"Label3", kClient, {304, 520, 182, 17}, "Stimulus signal field (white)", Fit::Grows},
    {"Label4", kClient, {10, 560, 245, 17}, "Peri-stimulus-time-histogram (PSTH):", Fit::Grows},
    {"Label5", kClient, {32, 584, 121, 17}, "signal ON (yellow)", Fit::Grows},
    {"Label6", kClient, {32, 608, 113, 17}, "signal OFF (gray)", Fit::Grows},
    {"Label7", kClient, {280, 544, 192, 17}, "Receptive field of the neuron:", Fit::Grows},
    {"Label8", kClient, {304, 569, 104, 17}, "ON field (green)", Fit::Grows},
    {"Label9", kClient, {304, 594, 94, 17}, "OFF field (red)", Fit::Grows},
    {"Label10", kClient, {304, 616, 115, 17}, "end of field (blue)", Fit::Grows},
    {"Shape1", kClient, {280, 520, 18, 18}, nullptr},
    {"Shape2", kClient, {280, 568, 18, 18}, nullptr},
    {"Shape3", kClient, {280, 593, 18, 18}, nullptr},
    {"Shape4", kClient, {280, 616, 18, 18}, nullptr},
    {"Shape5", kClient, {8, 584, 18, 18}, nullptr},
    {"Shape6", kClient, {8, 608, 18, 18}, nullptr},
};

// Asks the widget for its text through the first base class that fits. Push buttons, radio buttons
// and check boxes all answer as QAbstractButton. The three classes do not derive from each other,
// so the order of the casts does not change the result.
QString captionOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // An edit, track bar or grid has no caption here. The null string differs from any non-empty
    // caption, so a row that gives such a control a caption fails instead of being skipped.
    return {};
}

} // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup, which it calls around each
// of them.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Made before the test function builds its window, so the window already starts inside the
    // isolation.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    // Runs after the test function has returned, when its local Window is already destroyed, so
    // the isolation outlasts the window that used it.
    void cleanup() { isolation_.reset(); }

    void everyControlSitsWhereTheLayoutPutsIt()
    {
        Window w = makeWindow();
        // Checked before the table, because a wrong client size would make the rows that depend on
        // it fail one by one with less telling messages.
        QCOMPARE(w->centralWidget()->size(), QSize(1035, 644));
        for (const Placement& p : kLayout) {
            // A QByteArray serves both uses below: it converts to the const char* that QVERIFY2
            // takes, and it can be joined with the caption found.
            const QByteArray name(p.name);
            const auto* c = w.child<QWidget>(p.name);
            // Only the direct parent counts. This comes before the rectangle because the same
            // numbers inside another parent would be another place on screen.
            QVERIFY2(c->parentWidget() && c->parentWidget()->objectName() == QLatin1String(p.inside), name);
            const QRect g = c->geometry();
            switch (p.fit) {
            case Fit::Exact:
                QVERIFY2(g == p.geometry, name);
                break;
            case Fit::Grows:
                QVERIFY2(g.topLeft() == p.geometry.topLeft(), name);
                // The wider of the two widths is required, not just allowed. For a laid-out width
                // of 40, a size hint of 75 demands 75 and a hint of 30 demands 40.
                QVERIFY2(g.width() == std::max(p.geometry.width(), c->sizeHint().width()), name);
                // The height may be the laid-out one or the hint's, and the next check rules out a
                // smaller one: with 17 laid out, a hint of 20 permits 17 or 20, but a hint of 15
                // permits 17 alone.
                QVERIFY2(g.height() == p.geometry.height() || g.height() == c->sizeHint().height(), name);
                QVERIFY2(g.height() >= p.geometry.height(), name);
                break;
            case Fit::BelowTitle:
                QVERIFY2(g.x() == p.geometry.x() && g.width() == p.geometry.width(), name);
                // QRect::bottom() is the last row inside the rectangle, hence the strict
                // comparison. In a group 105 high, a button 43 high laid out at y = 43 may move
                // down to y = 62, where its bottom is 62 + 43 - 1 = 104.
                QVERIFY2(g.y() >= p.geometry.y() && g.bottom() < c->parentWidget()->height(), name);
                break;
            }
            // Null skips the check, while an empty string would demand an empty caption.
            if (p.caption)
                QVERIFY2(captionOf(c) == QString::fromUtf8(p.caption), name + ": " + captionOf(c).toUtf8());
        }
        // The group's two choices keep their order, one below the other.
        const QRect circular = w.child<QWidget>("CircularStimulusRadioButton")->geometry();
        // BelowTitle looks at each button alone and lets both move down, so their order needs this
        // comparison of the pair.
        const QRect grating = w.child<QWidget>("GratingStimulusRadioButton")->geometry();
        // Strictly less means no shared pixel row: as laid out, the first ends at row 42 and the
        // second begins at 43.
        QVERIFY(circular.bottom() < grating.top());
    }

    void pagesInTabOrderWithTheirCaptions()
    {
        // With false the window is handed over before start-up has run, which the page and title
        // checks at the end need.
        Window w = makeWindow(false);
        auto* pages = w.child<QTabWidget>("NeuronPageControl");
        // The array order is the expected tab order, as entry i is compared with tab i.
        const struct {
            const char* name;
            const char* caption;
        } tabs[] = {
            {"ReceptiveFieldTabSheet", "Receptive field"},
            {"StimulusTabSheet", "Stimulus"},
            {"CircularStimulusOfVariableRadiusExperimentTabSheet", "Circular stimulus of variable radius experiment"},
            {"PSTHTabSheet", "Peri-stimulus-time-histogram (PSTH)"},
            {"AboutTabSheet", "About"},
        };
        // QCOMPARE leaves the function on failure, so the loop below cannot index past the end of
        // tabs.
        QCOMPARE(pages->count(), int(std::size(tabs)));
        for (int i = 0; i < pages->count(); ++i) {
            QCOMPARE(pages->widget(i)->objectName(), QLatin1String(tabs[i].name));
            QCOMPARE(pages->tabText(i), QString::fromUtf8(tabs[i].caption));
        }
        // Before start-up the layout's page is active and the caption says it is loading.
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("PSTHTabSheet"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Loading... Mirelto"));
        QCOMPARE(w.child<QTimer>("Timer1")->interval(), 100);
    }

    // isHidden() reports whether the widget itself was hidden. isVisible() would be false for any
    // control on a page that is not current, so it would prove nothing about these buttons.
    void hiddenButtonsStayHidden()
    {
        Window w = makeWindow();
        for (const char* name : {"CreateNeuronButton", "CreateStimulusButton", "CalculatePeriStimulusTimeHistogramButton"})
            QVERIFY2(w.child<QWidget>(name)->isHidden(), name);
        // The edit and its track bar are two ways to change the same value, so both must be
        // disabled.
        QVERIFY(!w.edit("RadiusOfReceptiveFieldEdit")->isEnabled());
        QVERIFY(!w.track("RadiusOfReceptiveFieldTrackBar")->isEnabled());
    }

    void legendSquaresCarryTheirColours()
    {
        Window w = makeWindow();
        const struct {
            const char* name;
            QColor colour;
        } squares[] = {
            {"Shape1", QColor(255, 255, 255)}, {"Shape2", QColor(0, 128, 0)},   {"Shape3", QColor(255, 0, 0)},
            {"Shape4", QColor(0, 0, 255)},     {"Shape5", QColor(255, 255, 0)}, {"Shape6", QColor(192, 192, 192)},
        };
        for (const auto& s : squares) {
            // Renders the square as it is painted, so the test sees the resulting colour and not a
            // palette or style setting.
            const QImage shot = w.child<QFrame>(s.name)->grab().toImage();
            // The centre keeps clear of a border: in an 18 pixel square it is (9, 9). Taking it
            // from the image's own size also holds when the grab is scaled for a high-resolution
            // screen.
            QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), s.colour);
        }
    }

private:
    std::unique_ptr<TestIsolation> isolation_;
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
