#include "app/window_extras/control_tips.h"

#include "app/window/window_services.h"
#include "ui/accessible.h"

#include <QTabWidget>
#include <QWidget>

namespace mirelto {

const std::vector<ControlTip>& controlTips()
{
    // Ranges are those the editors accept; the begin and end of the averaging window reach
    // as far as the signal-ON period of the last PSTH run, so their upper end moves.
    static const std::vector<ControlTip> tips = {
        // The picture and the pages
        {"OutputImage",
         QStringLiteral("The picture: the receptive field, the stimulus over it, the PSTH chart or the "
                        "experiment's curve, as the page asks. On the Stimulus page, drag inside the stimulus "
                        "to move it and drag its rim to resize it.")},
        {"ReceptiveFieldTabSheet",
         QStringLiteral("Receptive field: set the four dendritic parameters and see the field they give "
                        "(green ON zone, red OFF zone, blue edge).")},
        {"StimulusTabSheet",
         QStringLiteral("Stimulus: choose a spot or a grating, its size, position, rotation and inversion. "
                        "You can also drag the stimulus on the picture.")},
        {"CircularStimulusOfVariableRadiusExperimentTabSheet",
         QStringLiteral("Experiment: grow a centred stimulus one pixel at a time and measure the average "
                        "response for each radius.")},
        {"PSTHTabSheet",
         QStringLiteral("PSTH: the neuron's spike frequency over time while the stimulus is switched on "
                        "(yellow) and after it is switched off (gray).")},
        {"AboutTabSheet", QStringLiteral("About: the program's version and where to learn more.")},

        // Receptive field page
        {"RadiusOfReceptiveFieldEdit",
         QStringLiteral("Radius of receptive field, in pixels: computed from the four parameters below, so "
                        "you cannot type it. It is where the field's second zone ends.")},
        {"RadiusOfReceptiveFieldTrackBar",
         QStringLiteral("Radius of receptive field: shows the computed radius, from 0 to the radius itself. "
                        "Change the parameters below to change it.")},
        {"ExponentialDecayEdit",
         QStringLiteral("Dendritic attenuation: how fast a signal fades on its way along the dendrite, 0 to 1. "
                        "Larger values weaken the far parts of the field; the radius stays the same. "
                        "Press Return to apply.")},
        {"ExponentialDecayTrackBar",
         QStringLiteral("Dendritic attenuation, 0 to 1 in steps of 0.001. Larger values make the field's "
                        "colours fade faster from the centre. Release the slider to apply.")},
        {"DistanceToSomaEdit",
         QStringLiteral("Distance to soma: how far the dendrite's input travels to the cell body, 0 to 50. "
                        "Larger values delay every signal and can turn an ON centre into an OFF centre. "
                        "Press Return to apply.")},
        {"DistanceToSomaTrackBar",
         QStringLiteral("Distance to soma, 0 to 50. Larger values make every signal arrive later and change "
                        "the field's zones. Release the slider to apply.")},
        {"SpeedEdit",
         QStringLiteral("Parameter #1, the signal's speed along the dendrite, 0 to 26. With Parameter #2 it "
                        "sets the wavelength of the field's rings: faster signals give wider zones. "
                        "0 is refused when the field is computed.")},
        {"SpeedTrackBar",
         QStringLiteral("Parameter #1 (speed), 0 to 26. Larger values give a larger receptive field, until "
                        "the field no longer fits and vanishes. Release the slider to apply.")},
        {"PeriodEdit",
         QStringLiteral("Parameter #2, the period of the signal's wave, 0 to 15. Speed times period is the "
                        "wavelength of the field's rings. 0 is refused when the field is computed.")},
        {"PeriodTrackBar",
         QStringLiteral("Parameter #2 (period), 0 to 15. Larger values widen the ON and OFF zones. "
                        "Release the slider to apply.")},
        {"ResetNeuronButton",
         QStringLiteral("Reset neuron settings: puts the four receptive-field parameters back to their "
                        "defaults and recomputes everything.")},
        {"CreateNeuronButton", QStringLiteral("Create neuron: computes the receptive field from the parameters.")},

        // Stimulus page
        {"CircularStimulusRadioButton",
         QStringLiteral("Circular stimulus: a round spot of light. Its size is the spot's radius.")},
        {"GratingStimulusRadioButton",
         QStringLiteral("Grating stimulus: parallel bars of light. Its size is half the width of one bar; "
                        "the bars can be rotated.")},
        {"RadiusOfStimulusEdit",
         QStringLiteral("Size of stimulus, in pixels, 0 to 600: the spot's radius, or half the width of a "
                        "grating bar. A grating needs at least 1. Press Return to apply.")},
        {"RadiusOfStimulusTrackBar",
         QStringLiteral("Size of stimulus, 0 to 600 pixels. A white disc previews the size while you drag; "
                        "release the slider to apply.")},
        {"StimulusXOffsetEdit",
         QStringLiteral("Stimulus X offset, in pixels, -250 to 250: moves the stimulus right (positive) or "
                        "left (negative) of the field's centre. The stimulus sits on whole pixels: a "
                        "fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.")},
        {"StimulusXOffsetTrackBar",
         QStringLiteral("Stimulus X offset, -250 to 250 whole pixels; positive is to the right. Release the "
                        "slider to apply.")},
        {"StimulusYOffsetEdit",
         QStringLiteral("Stimulus Y offset, in pixels, -250 to 250: moves the stimulus up (positive) or down "
                        "(negative) from the field's centre. The stimulus sits on whole pixels: a fraction "
                        "is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.")},
        {"StimulusYOffsetTrackBar",
         QStringLiteral("Stimulus Y offset, -250 to 250 whole pixels; positive is up. Release the slider to "
                        "apply.")},
        {"RotationOfStimulusEdit",
         QStringLiteral("Rotation of stimulus, in degrees, 0 to 180: turns the grating's bars. At 0 the bars "
                        "are vertical, at 90 horizontal. Press Return to apply.")},
        {"RotationOfStimulusTrackBar",
         QStringLiteral("Rotation of the grating, 0 to 180 degrees. Release the slider to apply.")},
        {"InvertedStimulusCheckBox",
         QStringLiteral("Inverted stimulus: swaps light and dark, so the spot becomes a dark hole in a lit "
                        "field and the grating's dark bars become lit.")},
        {"ResetStimulusButton",
         QStringLiteral("Reset stimulus settings: puts the stimulus back to its defaults and recomputes "
                        "everything.")},
        {"CreateStimulusButton", QStringLiteral("Create stimulus: lays the stimulus over the receptive field.")},

        // Experiment page
        {"CircularStimulusOfVariableRadiusExperimentStringGrid",
         QStringLiteral("Results of the experiment: the average spike frequency for each stimulus radius, "
                        "from radius 1 to one less than the field's radius.")},
        {"PSTHbeginLabeledEdit",
         QStringLiteral("Begin of the averaging window: the first PSTH point that is averaged, 0 up to the "
                        "last point of the signal-ON period (the upper end follows each PSTH run).")},
        {"PSTHbeginTrackBar",
         QStringLiteral("Begin of the averaging window, from 0 to the last point of the signal-ON period; "
                        "while you drag, two black lines on the PSTH chart show the window.")},
        {"PSTHendLabeledEdit",
         QStringLiteral("End of the averaging window: the first PSTH point after the window, 0 up to the "
                        "last point of the signal-ON period. Begin and end must differ; the experiment swaps them "
                        "when end is the smaller.")},
        {"PSTHendTrackBar",
         QStringLiteral("End of the averaging window, from 0 to the last point of the signal-ON period; the "
                        "window averages the points from begin up to, not including, end.")},
        {"CircularStimulusOfVariableRadiusExperimentButton",
         QStringLiteral("Run experiment: centres the stimulus and grows its radius from 0, one pixel a step, "
                        "up to one less than the field's radius, averaging the PSTH window at each step.")},
        {"StopCircularStimulusOfVariableRadiusExperimentButton",
         QStringLiteral("Stop experiment: ends the experiment after the current step; the radii not reached "
                        "show 0.")},
        {"ExperimentProgressBar", QStringLiteral("Experiment progress, 0 to 100 percent of the radii measured.")},
        {"ResetCircularExperimentButton",
         QStringLiteral("Reset circular experiment settings: puts the averaging window back to its defaults. "
                        "Nothing is recomputed.")},

        // PSTH page
        {"PSTHStringGrid",
         QStringLiteral("The PSTH as numbers: the spike frequency at each point. Point number times the time "
                        "scale is the time since the stimulus was switched on.")},
        {"SpontaneousActivityEdit",
         QStringLiteral("Spontaneous activity: the spike frequency of the neuron with no stimulus, 0 to 100. "
                        "It is added to every PSTH point. Press Return to apply.")},
        {"SpontaneousActivityTrackBar",
         QStringLiteral("Spontaneous activity, 0 to 100. Raising it lifts the whole PSTH by the same amount. "
                        "Release the slider to apply.")},
        {"TimeScaleEdit",
         QStringLiteral("Time scale: the time one PSTH point stands for, 0.001 to 1. Smaller values stretch "
                        "the PSTH over more points. Press Return to apply.")},
        {"TimeScaleTrackBar",
         QStringLiteral("Time scale, 0.001 to 1 in steps of 0.001. Smaller values show the response in finer "
                        "time steps. Release the slider to apply.")},
        {"ResetPSTHButton",
         QStringLiteral("Reset PSTH settings: puts spontaneous activity and time scale back to their "
                        "defaults and recomputes the PSTH.")},
        {"CalculatePeriStimulusTimeHistogramButton",
         QStringLiteral("Calculate the PSTH: the neuron's response over time to the current stimulus.")},

        // About page
        {"AboutMemo",
         QStringLiteral("About Mirelto: the version, what it simulates, where to read more and where the "
                        "settings file is kept.")},
    };
    return tips;
}

QString tooltipText(const QString& text) { return wrappedTip(text); }

void applyControlTips(WindowServices& services)
{
    const QWidget* window = services.mainWindow();
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("NeuronPageControl"));
    for (const ControlTip& tip : controlTips()) {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(tip.objectName));
        if (!widget)
            continue;
        const QString shown = tooltipText(tip.text);
        const int tab = pages ? pages->indexOf(widget) : -1;
        if (tab >= 0)
            pages->setTabToolTip(tab, shown);
        else
            widget->setToolTip(shown);
        widget->setAccessibleDescription(tip.text);
    }
}

} // namespace mirelto
