<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Mirelto</name>
    <message>
        <source>from %1 to %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value is not a finite number and cannot be used as a position or a pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s arrays do not have their fixed lengths; the model was damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the distance to soma is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #1 (speed) is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #2 (period) is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the dendritic attenuation is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: a value overflows. Choose a smaller distance to soma or dendritic attenuation, or a larger Parameter #1 (speed) or Parameter #2 (period).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1 (speed) and Parameter #2 (period) must not be 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product of Parameter #1 (speed) and Parameter #2 (period) is too close to 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grating&apos;s bars are too narrow to be drawn; choose a larger stimulus size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spot&apos;s size and offsets must be finite numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no stimulus to lay over the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus size is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus offsets must be finite numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field picture is missing; compute the receptive field first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grating needs a stimulus size above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus size is too large for a grating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rotation of the stimulus is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delay map holds a value that is not a finite number; compute the receptive field again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH overflows: the summed response or the spontaneous activity is too large to be represented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximal delay is not a finite number; compute the receptive field again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH&apos;s time span is too long for its time scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spontaneous activity is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PSTH has at most %1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first field point lies outside the picture; order the field again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delay order names a point outside the picture; order the field again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The averaging window %1 to %2 reaches outside the PSTH points 0 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The averaging window is empty: it begins and ends at point %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The averaging window ends (%1) before it begins (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH does not have its fixed length; the model was damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average of the PSTH window overflows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms must begin at 0 ms or later and end after it begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 holds no point of this cell&apos;s PSTH at this time scale; choose another time scale or window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms holds no point of the PSTH, which runs from 0 to %3 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH holds a value that is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiment&apos;s series holds a value that is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radius of the receptive field is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An experiment needs a kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spot radius must lie from %1 to %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spacing must lie from %1 to %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field&apos;s radius is not a finite number; compute the receptive field again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spacing of %1 pixels puts more than %2 points on a side of the mapped square (half-side %3 pixels); choose a spacing from %4 to %5 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of trials must lie from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of trials must lie from 0 (the exact rate) to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time scale must be a positive number to record spikes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time unit must lie from 0.1 to 1000 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The refractory period must lie from 0 to 5 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 9223372036854775807.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response is too strong to record: more than a million spikes per trial are expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bin width must lie from %1 to %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The averaging window reaches past the PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The averaging window has no length in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A trial must last a positive time to be heard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slow-down must lie from 1 to 20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume must lie from 0 to 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound would last more than an hour; record fewer trials or a shorter time unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels per degree must lie from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle must lie from %1 to %2 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of points must lie from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tuning kind is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: From and To must be finite numbers %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial frequency %1 is too high: at %2 pixels per degree the picture shows at most %3 cycles per degree (bars of half a pixel). Choose frequencies from %4 to %3 cycles per degree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a grating needs bars of at least half a pixel; choose radii %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 lies outside the range %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: From (%2) must be smaller than To (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a logarithmic sweep needs From and To above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tuning kind to register is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tuning kind&apos;s name and column are lower-case letters and digits, joined by - and _.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tuning kind &quot;%1&quot; lacks a caption, an axis title, a vary label, a unit or a help text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary key of the tuning kind &quot;%1&quot; is not lower-case letters and digits joined by _, or has no title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tuning kind named &quot;%1&quot; is registered already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tuning kind is named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result has no measured points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result has more than %1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result holds a value that is not a number or too large to plot (beyond 1e12).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s points are not in ascending order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s radii are not consecutive whole numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s %1 are not all above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s standard errors do not match its points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result holds a standard error that is negative or too large to plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s radii go beyond %1, the largest radius of an experiment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s spontaneous activity or signal period is not a number or too large to plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside its range %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH; please enter a value from 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A response of %1 ms at steps of %2 ms would hold more than %3 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time step %1 ms gives fewer than 4 samples a cycle of %2 Hz; its range is 0.000001 to %3 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response holds no whole cycle of its steady state; keep the stimulus on and the response running until at least %1 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time, so its response has no harmonics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response overflows: the spontaneous activity or the field&apos;s weights are too large to be represented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown stimulus form &quot;%1&quot;; use spot, annulus, grating or bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus part &quot;%1&quot; is not key=value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not one of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 has no value &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points; this curve has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points at which the cell fired; at %2 points no trial gave a spike (which says only that the rate is at or below 0), and %3 are left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve holds a value that is not a finite number: it cannot be fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard error at %1 is not a number of 0 or more (or every standard error is 0): the fit cannot weight the points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve is flat: there is no centre or surround to fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit needs a positive number of pixels per degree, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit did not converge from any of its starts: no parameters can be given for this curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 curve has no difference-of-Gaussians fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 &quot;%2&quot; is not a whole number from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames of %2 blocks would not fit in memory; ask for at most %3 block contrasts at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receptive field holds no point, so white noise has nothing to map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spike fell in the recording, so the spike-triggered average is undefined; record for longer or choose a cell that fires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reverse correlation was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reveal mystery cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mystery cell&apos;s password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password the teacher gave the mystery cell; the right one reveals its receptive field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK: tries the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: leaves the cell hidden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::FitPanel</name>
    <message>
        <source>Fit difference of Gaussians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit a centre and a surround, each a Gaussian, to the last run: their gains kc, ks and radii rc, rs with 95 % intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2%3 (95 % interval %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre gain kc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre radius rc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround gain ks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround radius rs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre x0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre y0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R²: %1 (%2 points, t on %3 degrees of freedom%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, weighted by 1/SE²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points at which no trial fired are left out: they say only that the rate is at or below 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not identifiable: the centre and surround gains trade off: this curve cannot separate them; measure a wider range or use another curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not identifiable: a radius&apos;s 95 % interval is wider than the radius itself: this curve cannot pin it down; measure a wider range or use another curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResults</name>
    <message>
        <source>At most %1 results are kept for comparison; remove some to keep another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 results are kept for comparison: %2 are kept and %3 more would not fit. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A label cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another result is already labelled &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryCellFeature</name>
    <message>
        <source>Save as mystery cell...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal mystery cell...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the password must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the two passwords differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mystery cell was not saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mystery cell of the last session could not be read again: %1.
The window shows the neuron of the settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many wrong passwords. Please wait %1 seconds before the next try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the password of this mystery cell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryMakeDialog</name>
    <message>
        <source>Save as mystery cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students who open the file see neither the receptive field nor its four values; the password reveals them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown to the students under the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the stimulus settings too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cell then opens with the default stimulus; revealing it brings back yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password: what a student must type to reveal the receptive field. It is not kept in the file, only what checks it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Again: the same password once more, so that a typing slip cannot lock the cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: an optional line shown to the students under the picture, at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK: saves the mystery cell; possible once the password is typed the same twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel: saves nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ParameterHistory</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of %1 parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::PasswordCheck</name>
    <message>
        <source>Checking the password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal mystery cell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::TMireltoMainForm</name>
    <message>
        <source>The parameters were not applied: %1 is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This value is hidden: the cell is a mystery cell. Find it out by experiment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
