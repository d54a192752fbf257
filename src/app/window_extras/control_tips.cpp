/*
 * Gives the window's controls their help texts. A fixed table pairs object names with English
 * texts; applyControlTips finds each named control, translates its text and sets it as tooltip and
 * as accessible description. The table is built once and not changed afterwards, so the texts stay
 * English and can be translated afresh at each call. A page of the tab control gets its tooltip on
 * its tab, another control on itself. The object name is the one link between table and window, so
 * the controls must exist and carry their names before applyControlTips runs.
 */
#include "app/window_extras/control_tips.h"

#include "app/window/window_services.h"
#include "ui/accessible.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QWidget>

namespace mirelto {

// The table is a function static, built at the first call, so the returned reference stays valid
// afterwards. The macro leaves a text unchanged and marks it for the translation tools under the
// context "ControlTips", the same one applyControlTips asks for; the two must agree. It needs
// string literals, and neighbouring literals join into one text, so the space that ends a source
// line belongs to the sentence. The numbers in the texts are typed by hand: when an editor's range
// changes, its text here has to be changed as well.
const std::vector<ControlTip>& controlTips()
{
    // In English: applyControlTips shows them in the language in use. Ranges are those the
    // editors accept; the begin and end of the averaging window reach as far as the
    // signal-ON period of the last PSTH run, so their upper end moves.
    static const std::vector<ControlTip> tips = {
        // The picture and the pages
        {"OutputImage",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "The picture: the receptive field, the stimulus over it, the PSTH chart or the "
                        "experiment's curve, as the page asks. On the Stimulus page, drag inside the stimulus "
                        "to move it and drag its rim to resize it."))},
        {"ReceptiveFieldTabSheet",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Receptive field: set the four dendritic parameters and see the field they give "
                        "(green ON zone, red OFF zone, blue edge)."))},
        {"StimulusTabSheet",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Stimulus: choose a spot or a grating, its size, position, rotation and inversion. "
                        "You can also drag the stimulus on the picture."))},
        {"CircularStimulusOfVariableRadiusExperimentTabSheet",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Experiment: grow a centred stimulus one pixel at a time and measure the average "
                        "response for each radius."))},
        {"PSTHTabSheet",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "PSTH: the neuron's spike frequency over time while the stimulus is switched on "
                        "(yellow) and after it is switched off (gray)."))},
        {"AboutTabSheet", QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "About: the program's version and where to learn more."))},

        // Receptive field page
        {"RadiusOfReceptiveFieldEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Radius of receptive field, in pixels: computed from the four parameters below, so "
                        "you cannot type it. It is where the field's second zone ends."))},
        {"RadiusOfReceptiveFieldTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Radius of receptive field: shows the computed radius, from 0 to the radius itself. "
                        "Change the parameters below to change it."))},
        {"ExponentialDecayEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Dendritic attenuation: how fast a signal fades on its way along the dendrite, 0 to 1. "
                        "Larger values weaken the far parts of the field; the radius stays the same. "
                        "Press Return to apply."))},
        {"ExponentialDecayTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Dendritic attenuation, 0 to 1 in steps of 0.001. Larger values make the field's "
                        "colours fade faster from the centre. Release the slider to apply."))},
        {"DistanceToSomaEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Distance to soma: how far the dendrite's input travels to the cell body, 0 to 50. "
                        "Larger values delay every signal and can turn an ON centre into an OFF centre. "
                        "Press Return to apply."))},
        {"DistanceToSomaTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Distance to soma, 0 to 50. Larger values make every signal arrive later and change "
                        "the field's zones. Release the slider to apply."))},
        {"SpeedEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Parameter #1, the signal's speed along the dendrite, 0 to 26. With Parameter #2 it "
                        "sets the wavelength of the field's rings: faster signals give wider zones. "
                        "0 is refused when the field is computed."))},
        {"SpeedTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Parameter #1 (speed), 0 to 26. Larger values give a larger receptive field, until "
                        "the field no longer fits and vanishes. Release the slider to apply."))},
        {"PeriodEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Parameter #2, the period of the signal's wave, 0 to 15. Speed times period is the "
                        "wavelength of the field's rings. 0 is refused when the field is computed."))},
        {"PeriodTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Parameter #2 (period), 0 to 15. Larger values widen the ON and OFF zones. "
                        "Release the slider to apply."))},
        {"ResetNeuronButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Reset neuron settings: puts the four receptive-field parameters back to their "
                        "defaults and recomputes everything."))},
        {"CreateNeuronButton", QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Create neuron: computes the receptive field from the parameters."))},

        // Stimulus page
        {"CircularStimulusRadioButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Circular stimulus: a round spot of light. Its size is the spot's radius."))},
        {"GratingStimulusRadioButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Grating stimulus: parallel bars of light. Its size is half the width of one bar; "
                        "the bars can be rotated."))},
        {"RadiusOfStimulusEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Size of stimulus, in pixels, 0 to 600: the spot's radius, or half the width of a "
                        "grating bar. A grating needs at least 1. Press Return to apply."))},
        {"RadiusOfStimulusTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Size of stimulus, 0 to 600 pixels. A white disc previews the size while you drag; "
                        "release the slider to apply."))},
        {"StimulusXOffsetEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Stimulus X offset, in pixels, -250 to 250: moves the stimulus right (positive) or "
                        "left (negative) of the field's centre. The stimulus sits on whole pixels: a "
                        "fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply."))},
        {"StimulusXOffsetTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Stimulus X offset, -250 to 250 whole pixels; positive is to the right. Release the "
                        "slider to apply."))},
        {"StimulusYOffsetEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Stimulus Y offset, in pixels, -250 to 250: moves the stimulus up (positive) or down "
                        "(negative) from the field's centre. The stimulus sits on whole pixels: a fraction "
                        "is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply."))},
        {"StimulusYOffsetTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Stimulus Y offset, -250 to 250 whole pixels; positive is up. Release the slider to "
                        "apply."))},
        {"RotationOfStimulusEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Rotation of stimulus, in degrees, 0 to 180: turns the grating's bars. At 0 the bars "
                        "are vertical, at 90 horizontal. Press Return to apply."))},
        {"RotationOfStimulusTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Rotation of the grating, 0 to 180 degrees. Release the slider to apply."))},
        {"InvertedStimulusCheckBox",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Inverted stimulus: swaps light and dark, so the spot becomes a dark hole in a lit "
                        "field and the grating's dark bars become lit."))},
        {"ResetStimulusButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Reset stimulus settings: puts the stimulus back to its defaults and recomputes "
                        "everything."))},
        {"CreateStimulusButton", QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Create stimulus: lays the stimulus over the receptive field."))},

        // Experiment page
        {"CircularStimulusOfVariableRadiusExperimentStringGrid",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Results of the experiment: the average spike frequency for each stimulus radius, "
                        "from radius 1 to one less than the field's radius."))},
        {"PSTHbeginLabeledEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Begin of the averaging window: the first PSTH point that is averaged, 0 up to the "
                        "last point of the signal-ON period (the upper end follows each PSTH run)."))},
        {"PSTHbeginTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Begin of the averaging window, from 0 to the last point of the signal-ON period; "
                        "while you drag, two black lines on the PSTH chart show the window."))},
        {"PSTHendLabeledEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "End of the averaging window: the first PSTH point after the window, 0 up to the "
                        "last point of the signal-ON period. Begin and end must differ; the experiment swaps them "
                        "when end is the smaller."))},
        {"PSTHendTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "End of the averaging window, from 0 to the last point of the signal-ON period; the "
                        "window averages the points from begin up to, not including, end."))},
        {"CircularStimulusOfVariableRadiusExperimentButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Run experiment: centres the stimulus and grows its radius from 0, one pixel a step, "
                        "up to one less than the field's radius, averaging the PSTH window at each step."))},
        {"StopCircularStimulusOfVariableRadiusExperimentButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Stop experiment: ends the experiment after the current step; the radii not reached "
                        "show 0."))},
        {"ExperimentProgressBar", QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Experiment progress, 0 to 100 percent of the radii measured."))},
        {"ResetCircularExperimentButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Reset circular experiment settings: puts the averaging window back to its defaults. "
                        "Nothing is recomputed."))},

        // PSTH page
        {"PSTHStringGrid",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "The PSTH as numbers: the spike frequency at each point. Point number times the time "
                        "scale is the time since the stimulus was switched on."))},
        {"SpontaneousActivityEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Spontaneous activity: the spike frequency of the neuron with no stimulus, 0 to 100. "
                        "It is added to every PSTH point. Press Return to apply."))},
        {"SpontaneousActivityTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Spontaneous activity, 0 to 100. Raising it lifts the whole PSTH by the same amount. "
                        "Release the slider to apply."))},
        {"TimeScaleEdit",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Time scale: the time one PSTH point stands for, 0.001 to 1. Smaller values stretch "
                        "the PSTH over more points. Press Return to apply."))},
        {"TimeScaleTrackBar",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Time scale, 0.001 to 1 in steps of 0.001. Smaller values show the response in finer "
                        "time steps. Release the slider to apply."))},
        {"ResetPSTHButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Reset PSTH settings: puts spontaneous activity and time scale back to their "
                        "defaults and recomputes the PSTH."))},
        {"CalculatePeriStimulusTimeHistogramButton",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "Calculate the PSTH: the neuron's response over time to the current stimulus."))},

        // About page
        {"AboutMemo",
         QStringLiteral(QT_TRANSLATE_NOOP("ControlTips", "About Mirelto: the version, what it simulates, where to read more and where the "
                        "settings file is kept."))},
    };
    // Hands out the table itself, not a copy. The order of the entries makes no difference as long
    // as a name is listed once; with a second entry of the same name, the later text would replace
    // the earlier one.
    return tips;
}

// Gives a text the form that applyControlTips uses for its tooltips, so a tooltip set elsewhere
// can match them. Pass the text after translation: the lookup needs the English sentence exactly
// as it stands in the table.
QString tooltipText(const QString& text) { return wrappedTip(text); }

// May be called again, for instance after a change of language: each run starts from the English
// table and replaces what the run before it set. The translation happens during the call, so tips
// already shown on controls keep their old language until the next one. A tooltip set elsewhere on
// a listed control is replaced too. The "?" boxes of a mystery cell keep theirs, since their
// object names end in "Hidden" and the table has no such name.
void applyControlTips(WindowServices& services)
{
    const QWidget* window = services.mainWindow();
    // Looked up once, before the loop. If there is no such tab control the pointer is null, no
    // entry counts as a page, and each tooltip goes onto the widget itself.
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("NeuronPageControl"));
    for (const ControlTip& tip : controlTips()) {
        // Searches the whole tree below the window, so a control deep inside a page is found by
        // its name alone. Asking for a plain QWidget accepts every kind of control. The name must
        // match in full, upper and lower case included, so renaming a control means renaming its
        // entry in the table.
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(tip.objectName));
        // An entry without a control in this window is passed over silently and the remaining ones
        // still get their tips. A misspelled name therefore shows itself as a missing tooltip, not
        // as an error.
        if (!widget)
            continue;
        // The English text is the key of the lookup. After a change to its wording the old
        // translation no longer matches, and translate returns the English text until a new one is
        // supplied. The temporary made by toUtf8 lives to the end of this statement, which is long
        // enough because the result is a QString of its own.
        const QString text = QCoreApplication::translate("ControlTips", tip.text.toUtf8().constData());
        // Kept beside text, not in place of it: the tooltip takes this form, while the accessible
        // description below takes the sentence as translated.
        const QString shown = tooltipText(text);
        // indexOf gives the position of a page and -1 for a widget that is not one, the same value
        // as when there is no tab control. The first page has position 0, so the test below has to
        // include 0, or that page would be handled as an ordinary control.
        const int tab = pages ? pages->indexOf(widget) : -1;
        // On the page widget itself the tooltip would also pop up over empty areas and over
        // children without one of their own, because Qt passes an unanswered tooltip event on to
        // the parent. On the tab it appears where the user chooses the page.
        if (tab >= 0)
            pages->setTabToolTip(tab, shown);
        else
            widget->setToolTip(shown);
        // Set for pages and ordinary controls alike, and for a page on the widget, not on its tab.
        // Assistive tools can read the help from here without any hovering.
        widget->setAccessibleDescription(text);
    }
}

} // namespace mirelto
