<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BatchHelp</name>
    <message>
        <source>Mystery cells, for teachers (the password is the first line of FILE, - for standard input):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE
      the neuron of PARAMS as a mystery cell in OUT
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  mirelto-batch mystery-set --count N --seed S --out DIR --answers KEY.csv --password-file FILE
                            [--hint TEXT] [--hide-stimulus]
      N different cells (ON and OFF centres of many sizes) in DIR, all under one password,
      and their answer key: cell,polarity,centre_radius,field_radius,optimal_radius
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --iterations N   the password hash&apos;s PBKDF2 iterations (%1 to %2, default %3)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;mirelto-batch --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tuning curve as CSV &lt;x&gt;,average_spike_frequency[,standard_error]: KIND is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; POINTS %1 to %2, evenly spaced, or evenly in log x with :log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:
  mirelto-batch run PARAMS [--set Key=value]... [--psth FILE] [--experiment FILE]
                [--picture field|stimulus|psth|experiment=FILE]... [--spikes FILE] [--sound FILE.wav]
                [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]
                [--tuning KIND:FROM:TO:POINTS[:log]=FILE]... [--pixels-per-degree P] [--position-angle A]
                [--map FILE [--map-spot R] [--map-spacing G]] [--with-spikes N] [--fit]
                [--window steady|on|psth|FROM:TO] [--measure rate|firing-rate]
                [--stimulus FORM:key=value:... --response FILE [--duration-ms D] [--step-ms S]]
  mirelto-batch run PARAMS --stimulus noise:key=value:... --duration-ms D --sta FILE [--lags L]
                [--spikes FILE] [--noise-frames FILE] [--trials N] [--seed S] [--time-unit-ms U]
  mirelto-batch sweep PARAMS --vary Key=start:stop:count [--vary ...] [--set Key=value]...
                (--experiment FILE | --psth FILE | --summary FILE | --spikes FILE |
                 --tuning KIND:FROM:TO:POINTS[:log]=FILE | --map FILE)... [--shard K/N]
                [--no-header] [--jobs N] [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]
                [the options of --tuning and --map as for run]
  mirelto-batch --help | --version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the neuron of a parameter file (as the window saves it, or its settings file)
without a window, and writes the results as files.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --set Key=value      override a parameter (checked like the window&apos;s text boxes)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --psth FILE          CSV time,spike_frequency (all 1024 points)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --experiment FILE    the variable-radius experiment as CSV radius,average_spike_frequency
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --picture KIND=FILE  field, stimulus, psth or experiment picture; FILE ends in .png, .jpg or .bmp
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --vary Key=a:b:n     n values evenly spaced from a to b, both included; the runs are every
                       combination, the first --vary varying slowest (at most 10000000 runs)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --summary FILE       one row per run: its varied values and the size-tuning summary
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --spikes FILE        spike trains drawn from the PSTH as CSV trial,time_ms (sweep: run,&lt;keys&gt;,trial,time_ms)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --sound FILE         the trials&apos; clicks back to back as a WAV file (16-bit mono, 44.1 kHz)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --stimulus FORM      a stimulus in time for --response: spot, annulus, grating or bar and its values,
                       e.g. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --response FILE      the response to --stimulus as CSV time_ms,rate (a stimulus that repeats adds
                       its harmonics F0, F1, F2 and F1/F0 as comments)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --duration-ms D      the response&apos;s length, up to 60000 (default: until it is back at rest)
                       (white noise: the recording&apos;s length, one frame to 3600000)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --step-ms S          its time step (default: the PSTH&apos;s time scale)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --stimulus noise:... white noise for --sta: block (pixels, 1 to 250), frame_ms (1 to 1000),
                       contrast (0.01 to 1), distribution (binary or gaussian), seed, e.g.
                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --sta FILE           the spike-triggered average beside the true kernel as CSV lag_ms,x,y,sta,kernel
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --lags L             the STA&apos;s lags, 0 to L frames, L up to 100 (default 2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --noise-frames FILE  the white noise&apos;s frames over the field&apos;s blocks as CSV frame,x,y,contrast
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --trials N           trials to record, 1 to 1000 (default 20; white noise: 1)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --seed S             the generator&apos;s seed, 0 to 9223372036854775807 (default 1)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --time-unit-ms U     milliseconds per model time unit, 0.1 to 1000 (default 1)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --refractory-ms R    absolute refractory period, 0 to 5 ms (default 0)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --pixels-per-degree P  pixels of the picture per degree of visual angle, 1 to 10000 (default 100)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --position-angle A   the position curve&apos;s line, -360 to 360 degrees (default 0: along X; 90: up)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --map FILE           the receptive-field map as CSV x,y,response (R = rate - spontaneous activity)
                       (in a sweep each --tuning and --map FILE is one table of every run,
                       run,&lt;keys&gt;,&lt;the lone file&apos;s columns&gt;, each run&apos;s rows those of its lone run)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --map-spot R         the map&apos;s spot radius, 0 to 100 pixels (default 5)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --map-spacing G      the map&apos;s grid spacing, 1 to 250 pixels (default 10)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --with-spikes N      measure tuning curves and maps with N trials of spikes (1 to 1000), with
                       --seed, --time-unit-ms and --refractory-ms, instead of the exact rate
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --window W           what tuning curves and maps average: steady (default: from the field&apos;s
                       maximal delay, when every point&apos;s signal has arrived, to the switch-off),
                       on (the whole signal-ON period), psth (PSTHBegin to PSTHEnd) or FROM:TO in
                       milliseconds of model time (--time-unit-ms)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --measure M          rate (default: the signed linear response) or firing-rate (max(rate, 0),
                       what the spikes of --with-spikes fire at)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --fit                add to each tuning curve and the map its difference-of-Gaussians fit as
                       # fit_... lines (values, 95 % intervals, R^2, identifiable), or # fit=none:why
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --shard K/N          compute only runs K, K+N, K+2N, ... (1 &lt;= K &lt;= N)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --no-header          leave out the comment lines and the column line
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --jobs N             threads to use (default: one per core)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A FILE of - is standard output; a device or a named pipe is written in place. After --
every argument is a file name, even one that begins with -.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers are written with a full stop. Parameters: %1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 2 usage error, 3 a file cannot be read or written,
4 a run failed (the other runs are still written).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchMystery</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a password on the command line can be read by every user of the computer; use --password-file FILE (- for standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not take the option %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --password-file FILE (- for standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hint may hold at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mystery takes a parameter file and the cell&apos;s file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mystery needs --hint TEXT (the line the students read under the picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mystery-set takes no file name but its options: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mystery-set needs --count N, --seed S, --out DIR and --answers KEY.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer key must not go into the cells&apos; folder %1, which the students get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password&apos;s line is longer than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password file&apos;s first line is empty; a mystery cell needs a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a mystery cell already; make the new cell from the teacher&apos;s own parameter file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the neuron cannot be computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cells cannot be computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.05)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expects %2, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vary expects %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vary %1 start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vary %1 stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vary %1: the count &quot;%2&quot; must be a whole number from 1 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vary %1: a count of 1 needs start equal to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--picture: unknown picture &quot;%1&quot;; choose field, stimulus, psth or experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; must end in .png, .jpg or .bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard expects K/N with whole numbers 1 &lt;= K &lt;= N &lt;= %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trials expects a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expects a number from %2 to %3, not &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a count must be at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --sta FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stimulus noise:... writes --sta, --spikes and --noise-frames only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --duration-ms D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range %2 (one frame) to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--no-header takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fit takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fit is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--vary: the sweep would have more than %1 runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stimulus is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stimulus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 lies outside its range %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lags is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lags expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs expects a whole number from 1 to 1024, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given; use run or sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use run or sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a parameter file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for %2 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--response needs --stimulus FORM:key=value:...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stimulus is for --response only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stimulus is for --response only; --spikes, --sound and --tuning take the parameter file&apos;s stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for --response only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trials is for --spikes or --sound only; --with-spikes N gives the trials of tuning curves and maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for --spikes or --sound only (or --with-spikes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sweep needs at least one --vary Key=start:stop:count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --sound, --picture, --tuning or --map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --summary, --tuning or --map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named twice (as an output, or as the parameter file and an output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expects a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tuning expects %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tuning needs a file name after =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tuning: &quot;%1&quot; should be log (or left out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tuning: unknown kind &quot;%1&quot;; choose %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the number of points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--window expects steady, on, psth or FROM:TO (milliseconds), not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--window from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--window to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--window: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--map needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--measure expects rate or firing-rate, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for --tuning only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for --map only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for --tuning or --map only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--measure is for curves without spikes: --with-spikes measures the spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tuning %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--map: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>the run failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: the stimulus lights no point of the receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sweep stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: in %1 run(s) the stimulus lights no point of the receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 run(s) failed and are left out of the files:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mirelto: a teaching simulator of one visual neuron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A neuron parameter file to load once the window has started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one parameter file can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextHelp</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on this window (as F1 does).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The picture: the receptive field, the stimulus over it, the PSTH chart or the experiment&apos;s curve, as the page asks. On the Stimulus page, drag inside the stimulus to move it and drag its rim to resize it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field: set the four dendritic parameters and see the field they give (green ON zone, red OFF zone, blue edge).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus: choose a spot or a grating, its size, position, rotation and inversion. You can also drag the stimulus on the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment: grow a centred stimulus one pixel at a time and measure the average response for each radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH: the neuron&apos;s spike frequency over time while the stimulus is switched on (yellow) and after it is switched off (gray).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About: the program&apos;s version and where to learn more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of receptive field, in pixels: computed from the four parameters below, so you cannot type it. It is where the field&apos;s second zone ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of receptive field: shows the computed radius, from 0 to the radius itself. Change the parameters below to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way along the dendrite, 0 to 1. Larger values weaken the far parts of the field; the radius stays the same. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dendritic attenuation, 0 to 1 in steps of 0.001. Larger values make the field&apos;s colours fade faster from the centre. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to soma: how far the dendrite&apos;s input travels to the cell body, 0 to 50. Larger values delay every signal and can turn an ON centre into an OFF centre. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to soma, 0 to 50. Larger values make every signal arrive later and change the field&apos;s zones. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1, the signal&apos;s speed along the dendrite, 0 to 26. With Parameter #2 it sets the wavelength of the field&apos;s rings: faster signals give wider zones. 0 is refused when the field is computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1 (speed), 0 to 26. Larger values give a larger receptive field, until the field no longer fits and vanishes. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #2, the period of the signal&apos;s wave, 0 to 15. Speed times period is the wavelength of the field&apos;s rings. 0 is refused when the field is computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #2 (period), 0 to 15. Larger values widen the ON and OFF zones. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset neuron settings: puts the four receptive-field parameters back to their defaults and recomputes everything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create neuron: computes the receptive field from the parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular stimulus: a round spot of light. Its size is the spot&apos;s radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating stimulus: parallel bars of light. Its size is half the width of one bar; the bars can be rotated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of stimulus, in pixels, 0 to 600: the spot&apos;s radius, or half the width of a grating bar. A grating needs at least 1. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of stimulus, 0 to 600 pixels. A white disc previews the size while you drag; release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus X offset, in pixels, -250 to 250: moves the stimulus right (positive) or left (negative) of the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus X offset, -250 to 250 whole pixels; positive is to the right. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus Y offset, in pixels, -250 to 250: moves the stimulus up (positive) or down (negative) from the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus Y offset, -250 to 250 whole pixels; positive is up. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation of stimulus, in degrees, 0 to 180: turns the grating&apos;s bars. At 0 the bars are vertical, at 90 horizontal. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation of the grating, 0 to 180 degrees. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted stimulus: swaps light and dark, so the spot becomes a dark hole in a lit field and the grating&apos;s dark bars become lit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset stimulus settings: puts the stimulus back to its defaults and recomputes everything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create stimulus: lays the stimulus over the receptive field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results of the experiment: the average spike frequency for each stimulus radius, from radius 1 to one less than the field&apos;s radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin of the averaging window: the first PSTH point that is averaged, 0 up to the last point of the signal-ON period (the upper end follows each PSTH run).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin of the averaging window, from 0 to the last point of the signal-ON period; while you drag, two black lines on the PSTH chart show the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the averaging window: the first PSTH point after the window, 0 up to the last point of the signal-ON period. Begin and end must differ; the experiment swaps them when end is the smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the averaging window, from 0 to the last point of the signal-ON period; the window averages the points from begin up to, not including, end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run experiment: centres the stimulus and grows its radius from 0, one pixel a step, up to one less than the field&apos;s radius, averaging the PSTH window at each step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop experiment: ends the experiment after the current step; the radii not reached show 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment progress, 0 to 100 percent of the radii measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset circular experiment settings: puts the averaging window back to its defaults. Nothing is recomputed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH as numbers: the spike frequency at each point. Point number times the time scale is the time since the stimulus was switched on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity: the spike frequency of the neuron with no stimulus, 0 to 100. It is added to every PSTH point. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity, 0 to 100. Raising it lifts the whole PSTH by the same amount. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale: the time one PSTH point stands for, 0.001 to 1. Smaller values stretch the PSTH over more points. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale, 0.001 to 1 in steps of 0.001. Smaller values show the response in finer time steps. Release the slider to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset PSTH settings: puts spontaneous activity and time scale back to their defaults and recomputes the PSTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the PSTH: the neuron&apos;s response over time to the current stimulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Mirelto: the version, what it simulates, where to read more and where the settings file is kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileEncoding</name>
    <message>
        <source>it is in UTF-32, which the program does not read; save it as UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it reads as %1 but ends in half a character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it reads as %1 but holds a broken character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image, four times the size (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than %2 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Lab report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabSettings</name>
    <message>
        <source>&quot;%1&quot; holds none of the laboratory settings&apos; sections: it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes the next time Mirelto starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MireltoApplication</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelValue</name>
    <message>
        <source>steady response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal-ON period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recording length (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lag count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block size (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels per degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onset (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flicker frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outer radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inner radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spatial frequency (cycles/degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temporal frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orientation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed (degrees/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time unit (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>response duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time step (ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MysteryFile</name>
    <message>
        <source>its hidden values are not what this program writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of its hidden values is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some of its hidden values are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of %1 is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far larger than a mystery cell can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its check line is missing: the file is incomplete or was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its check sum does not match: the file is incomplete or was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is of format version %1, which this version of the program does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its hint is missing or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whether it hides the stimulus is missing or not 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a salt or its password hash is missing or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its iteration count is missing or outside %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its hidden values are missing or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of its hidden values is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mystery cell this program can open: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <source>Radius of receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterText</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>there is no picture to save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotData</name>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike of trial %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>there is not enough memory to draw the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plot could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Provenance</name>
    <message>
        <source>steady response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole signal-ON period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PSTH page&apos;s window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 to %3 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning curves window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimuli in time window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spike PSTH: %1 trials, seed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; centre ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; centre OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spikes: %1 trials, seed %2; window: %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; window: %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firing rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>response to the stimulus in time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rate; window: the PSTH page&apos;s window, points %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grating of bar width %1 px, rotation %2°, at offsets %3, %4 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spot of radius %1 px at offsets %2, %3 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PsthCurrency</name>
    <message>
        <source>The PSTH can be saved once the experiment has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH can be copied once the experiment has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH can be kept once the experiment has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH has not been computed for the current parameters; compute it on the PSTH page first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote opened on line %1 is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a field is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends in the middle of a line (it may be truncated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not text: it holds a zero character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB; it is not a comparison this program wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no header line &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; it is not a comparison this program wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment line names no result&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment line holds no &quot;Key=value&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; is empty, too long or holds control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds more than %1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice for &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header is not &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; the file is not a comparison this program wrote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 columns where 3 are expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds more than %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; has no parameter lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; appears twice: its rows are not together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; (from line %2): %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no rows for it (the file may be truncated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of points &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry this program writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its parameter %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its number of points is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points are announced but %2 are there (the file may be truncated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time %1 is not point %2 x TimeScale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunInput</name>
    <message>
        <source>unknown parameter &quot;%1&quot;; the parameters are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RadiusOfReceptiveField is computed from the other receptive field parameters and cannot be set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number; please enter a value from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 is outside its range; please enter a value from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a session this program wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is UTF-16 text; a session is UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s lines end with CR alone; a session&apos;s lines end with LF (or CR LF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a session of this program: its first line is not &quot;Mirelto session&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;format=&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session is of format %1, which this program does not read (it reads format %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;program=&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;saved=&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;result&quot; was expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: &quot;tab=&quot; does not name a tab of the comparison window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: &quot;label=&quot; is missing, empty or not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: &quot;notes=&quot; is missing, not UTF-8 or longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: &quot;%2=&quot; is missing, not UTF-8 or not one short line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: &quot;visible=&quot; must be 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: &quot;form=&quot; must be comparison or tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: &quot;bytes=&quot; is missing or reaches beyond the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: the embedded file is longer than its byte count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): its tuning curve is not of its tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): it is not one result of its tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;) cannot be kept: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: the results of one tab must stand together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result %1: a tab holds at most %2 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session %1 could not be opened.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&quot;%1&quot; holds none of the settings&apos; sections: it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the value of %2 is not a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a parameter file (it holds none of the sections %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpikePlot</name>
    <message>
        <source>Raster plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TuningCsv</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a tuning curve this program wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1: the file does not begin with &quot;# Mirelto&quot;; it is not a tuning curve this program wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no &quot;# kind=&quot; line; it is not a tuning curve this program wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of tuning curve (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry of a %2 curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameter %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary value %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement window&apos;s ends in ms are too large to be represented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A custom window needs window_begin_ms below window_end_ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no header line; it may be truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header should be &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard errors without the trials that gave them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trials are given but no standard errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields where %2 belong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 %2 is not above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not follow %2: the points must ascend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds %1 points; a tuning curve has at least 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TuningKind</name>
    <message>
        <source>Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred orientation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation selectivity index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak position (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre width (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround minimum R (spikes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround minimum position (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y_px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels along the line at --position-angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak (spikes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final (spikes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trough radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trough (spikes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radius, pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred frequency (cycles per degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak R (spikes/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L50 (cycles per degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H50 (cycles per degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth (octaves)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-frequency attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial frequency (cycles per degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cycles per degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spatial frequencies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::BackgroundRun</name>
    <message>
        <source>The computation failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ClickPlayer</name>
    <message>
        <source>No sound output was found on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound output cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound output stopped (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonFeature</name>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show comparison window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear kept results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save session: writes every kept result of every tab, with its label and notes, into one session file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open session: replaces the kept results by those of a session file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab report: writes a PDF or HTML report of every tab&apos;s plot, summary, notes and parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on comparing results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiment was not kept for comparison: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH was not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonPage</name>
    <message>
        <source>The plot of the ticked results. Point at a curve for its values; drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at a curve for its values. Wheel or drag a rectangle to zoom; right-click zooms out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export plot: writes the plot as an SVG, a PDF or a PNG picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy plot: puts the plot on the clipboard as a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data: writes results of this tab to a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy data: puts the ticked results of this tab on the clipboard as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data: adds the results of a CSV file to the kept results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove: takes the selected results out of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear: takes every result of this tab out of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes: your notes on the selected result, which the lab report prints with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset zoom: shows the whole of every curve again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick a result to plot it; double-click its label to rename it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size-tuning summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary of each kept result, one row a result: its label and what its curve shows, and how its parameters differ from the first result&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result is kept on this tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tuning file holds one run: select the result to export in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the result whose notes to write in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; has no run to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result is shown: tick the results to export in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result is shown: tick the results to copy in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the results to remove in the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonWindow</name>
    <message>
        <source>Compare results - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: no tab holds its results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ExperimentExport</name>
    <message>
        <source>Save experiment image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy experiment image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No experiment has completed yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::FieldMapWindow</name>
    <message>
        <source>PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field map - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot radius: the radius of the small spot flashed at each place of the grid, in pixels, %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing: the distance between two places of the grid, in pixels, %1 to %2. A finer grid takes longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured map: the response to the spot at each place of the grid, above or below the spontaneous activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True field: the receptive field the map is measured from, to compare with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save map: writes the measured map as a CSV table, a PNG or an SVG picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot radius: &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring %1 x %1 points...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map did not complete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed: %1 points. Window: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation with the true field: hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation with the field&apos;s response at the same points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been mapped yet: run a map first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map can be saved once its run has ended.</source>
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
    <message>
        <source>PSTH %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsModel</name>
    <message>
        <source>%1
From: %2
Measured: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trough radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs from the first run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsPlot</name>
    <message>
        <source>Stimulus radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size tuning plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTH plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: radius %2, average spike frequency %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3, average spike frequency %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: time %2, spike frequency %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::Laboratory</name>
    <message>
        <source>Experiments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::MeasureChoice</name>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact average of the signed linear response over the measurement window: it falls below zero where the surround outweighs the centre, which no spikes can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firing rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact average of max(rate, 0) over the measurement window: the rate the spikes are drawn at, which &quot;With spikes&quot; scatters around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mean rate of spike trains drawn from the rate, with its standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials: how many spike trains are drawn at each point, %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same result again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::MeasuringWindow</name>
    <message>
        <source>Stopped when the window was closed.</source>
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
    <message>
        <source>TXT file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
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
    <message>
        <source>%1 %2 → %3</source>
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
    <name>mirelto::PlotWithData</name>
    <message>
        <source>Data of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1&apos;s points as numbers, one row a point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show data: shows the %1&apos;s points as a table beside it, which a screen reader can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::RecordingFeature</name>
    <message>
        <source>Record spikes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::RecordingWindow</name>
    <message>
        <source>WAV sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean %1, variance %2, Fano factor %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time unit (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin width (points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refractory period (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster plot and spike PSTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save spikes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sound...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording the main window&apos;s stimulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials: how many times the stimulus is shown, %1 to %2. Each trial draws its own spike train from the same rate. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time unit: how many milliseconds one time unit of the model lasts, %1 to %2. It sets the time axis and how many spikes a rate gives. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin width: how many PSTH points one bar of the spike PSTH spans, %1 to %2. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refractory period: the time after a spike in which no other can follow, in milliseconds, %1 to %2. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same spikes again. Press Return to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New seed: draws a new seed and records the spikes again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster plot: a row per trial, a tick per spike. Spike PSTH: the spikes of all trials counted in bins, with the exact rate drawn over it. The signal-ON period is shaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop: ends the clicks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume of the clicks, 0 to 100 percent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow down: plays the spikes this many times slower, 1 to 20, so that the clicks of a strong response can be told apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save spikes: writes every trial&apos;s spike times to a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sound: writes the spikes of every trial as clicks to a WAV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export plot: writes both plots as an SVG, a PDF or a PNG picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep PSTH for comparison: adds the spike PSTH to the PSTH tab of the Compare window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the flash: records the main window&apos;s stimulus again, in place of the stimulus in time sent from the Stimuli in time window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording the stimulus in time %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response is zero everywhere: no spikes were recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes per trial, whole trial: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes per trial, averaging window (points %1 to %2): %3.
Whole trial: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the spikes as clicks, trial after trial, until Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH tab keeps the flash&apos;s PSTH; keep a response to a stimulus in time from the Stimuli in time window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationFeature</name>
    <message>
        <source>Reverse correlation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationWindow</name>
    <message>
        <source>Reverse correlation - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block size (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording length (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lags (frames)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike-triggered average by lag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True kernel by lag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation against minutes recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonlinearity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike-triggered average, lag 0 on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True kernel at the same lags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation as the recording grew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike rate against the STA&apos;s prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space-time slice through the centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time courses of centre and surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA through the centre row, lag 0 at the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA of the centre and of the surround by lag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame: &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast: &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording length: &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lags: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise seed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike seed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording %1 s of white noise...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spikes in %2 frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true kernel of a mystery cell stays hidden: read its polarity and centre from the STA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation of STA and kernel over every lag and block: %1. Of the STA summed over lags with the field&apos;s weights per block: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centre (ON blocks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surround (ON blocks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surround (OFF blocks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centre (OFF blocks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lag (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean STA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STA and kernel, CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes, CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise frames, CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: run a recording first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::RunBar</name>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run: measures every point with the main window&apos;s neuron as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop: ends the run after the point being measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of the run, 0 to 100 percent of the points measured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::SessionFeature</name>
    <message>
        <source>Mirelto session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo clear kept results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept results have not been saved in a session.
Do you want to save them before they are closed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result is kept: keep some results for the report first.</source>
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
    <message>
        <source>Output picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color markings and their meanings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New neuron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirelto v. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirelto simulates the following features of real biological neuron:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mystery cell - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading... Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON field (orange)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF field (blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of field (gray)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::TimeLabFeature</name>
    <message>
        <source>Gratings and flicker...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::TimeResponseChart</name>
    <message>
        <source>Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the transient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form: a spot or an annulus, flashed or flickering; a grating, static, drifting or in counter-phase; a bar, flashed or moving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast: from -1 (black, darker than the gray background) to 1 (white). 0 is the background itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X offset (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X offset: how far the stimulus&apos;s centre lies right of the field&apos;s centre, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y offset (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y offset: how far the stimulus&apos;s centre lies above the field&apos;s centre, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onset (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onset: when the stimulus comes on, in ms from the start of the response (0 to 60000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: how long the stimulus stays on, in ms (0 to 60000). Empty: the field&apos;s signal-ON period; for a moving bar, the time it takes to cross the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius: the spot&apos;s radius, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner radius: the annulus lights the points farther than this from its centre, in pixels (0 up to the outer radius).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer radius: the annulus lights the points up to this far from its centre, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker: how many times a second the contrast turns from bright to dark and back. 0: flashed once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave: a sine wave changes smoothly; a square wave jumps between +contrast and -contrast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial frequency (cycles/degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial frequency: the grating&apos;s cycles per degree, from 0 up to half the pixels per degree (half a cycle on one pixel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion: static (flashed), drifting across the field, or in counter-phase (standing still while its contrast reverses).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporal frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporal frequency: cycles a second of the drift or of the contrast reversal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial phase (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spatial phase: shifts the grating&apos;s bars across the field; 0 puts a bright bar on the stimulus&apos;s centre, 90 puts the centre between a bright and a dark bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation: 0 gives vertical bars; positive turns them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture radius (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture radius: only the points this close to the stimulus&apos;s centre see the grating. 0: no aperture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width: the bar&apos;s width across, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length: the bar&apos;s length along, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (degrees/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: how fast the bar moves across the field, in degrees a second; 0 flashes it in place. A moving bar starts just outside the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response: how long the response is computed, in ms (at most 60000). Empty: until it is back at rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time step (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time step: how often the response is sampled, in ms; at least 4 samples a cycle of the temporal frequency. Empty: the PSTH&apos;s time scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drifting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter-phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusWindow</name>
    <message>
        <source>Stimuli in time - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus: the contrast on every point of the picture as it plays, over the gray background (white is contrast 1, black -1); the dashed circle is the receptive field&apos;s edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response over time: the spike frequency grows as the stimulus plays. The shading is the stimulus&apos;s time on; the dashed red line ends the transient, when the signals of every field point have arrived. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play: plays the stimulus and the response from where they stand, or pauses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the start: plays the stimulus and the response again from time 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: how many times faster than real time the stimulus plays; below 1 it plays slower, so that a fast flicker or drift can be followed by eye.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep for comparison: adds the response to the Response tab of the Compare window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record spikes: the recording window draws spike trains from this response and plays them as clicks, locked to the stimulus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing the response...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response was not computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response was not computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 ms apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 ms apart; the transient lasts until %3 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak %1 at %2 ms, lowest %3 at %4 ms, mean while the stimulus is on %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak %1 at %2 ms, lowest %3 at %4 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time: no harmonics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonics at %1 Hz over %2 whole cycles of the steady state: F0 (mean) %3    F1 %4 at phase %5 degrees    F2 %6 at phase %7 degrees    F1/F0 %8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- (F0 is 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept for comparison on the &quot;%1&quot; tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not kept for comparison: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::TuningFeature</name>
    <message>
        <source>Tuning curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map receptive field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::TuningWindow</name>
    <message>
        <source>Tuning curves - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2, both ends included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points evenly spaced in the logarithm (both ends above 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line the spot moves along: 0 along X, 90 along Y (upward)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels per degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pixels of the picture make one degree of visual angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data: writes the last curve, its summary and its fit when one is shown, to a CSV file as the batch runner writes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vary: what the run changes from point to point, while everything else stays as the main window has it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: the first value of the sweep. Choosing what to vary puts its usual range here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To: the last value of the sweep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No curve has been measured yet: Run first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the main window&apos;s %1; each point sets its %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning plot: the response at each point of the sweep, with its standard error when measured with spikes. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring %1 points...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run did not complete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points. A stopped run is not kept for comparison.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed: %1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Kept for comparison on the &quot;%2&quot; tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Not kept for comparison: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre: %1 (a centred spot of %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole field lit R (spikes/s): %1; the figures are those of the pattern, R - R_field / 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped when the window was closed. A stopped run is not kept for comparison.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::UserGuideWindow</name>
    <message>
        <source>User guide - Mirelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a word in the guide (Ctrl+F). Return or F3 goes to the next match, Shift+Return or Shift+F3 to the previous one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the previous match (Shift+F3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next match (F3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the whole guide as a PDF file, to print or read elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide: what the program simulates, how to read its pictures and exercises to try. Links lead to other parts of the guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the guide could not be typeset as PDF.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::ViewMenu</name>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live response while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mirelto::WindowChoiceBox</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole signal-ON period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PSTH page&apos;s window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window from (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window to (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window: the part of each point&apos;s response that is averaged. Steady response: from the moment the signal of the field&apos;s farthest point has arrived to the switch-off, where every lit point adds its weight. Whole signal-ON period: from the onset. The PSTH page&apos;s window: its points, early in the response, which only the inner field reaches. Custom: from-to in milliseconds of model time (the recording&apos;s time unit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window from: where a custom window begins, in milliseconds, 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window to: where a custom window ends, in milliseconds, after it begins; the points whose time lies in [from, to) are averaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not rise above the spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the response does not fall to half its peak below the preferred frequency within the sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the response does not fall to half its peak above the preferred frequency within the sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it needs both L50 and H50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the peak of the centre&apos;s sign is not above the spontaneous activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not cross zero on both sides of its peak within the sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the response equals the spontaneous activity at every orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curve does not define it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
