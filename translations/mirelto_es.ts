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
    <name>LanguageMenu</name>
    <message>
        <source>The language changes the next time Mirelto starts.</source>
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
    <name>mirelto::BackgroundRun</name>
    <message>
        <source>The computation failed.</source>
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
</TS>
