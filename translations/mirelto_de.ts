<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BatchHelp</name>
    <message>
        <source>Mystery cells, for teachers (the password is the first line of FILE, - for standard input):
</source>
        <translation>Rätselzellen, für Lehrkräfte (das Passwort ist die erste Zeile von FILE, - für die Standardeingabe):
</translation>
    </message>
    <message>
        <source>  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE
      the neuron of PARAMS as a mystery cell in OUT
</source>
        <translation>  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE
      das Neuron aus PARAMS als Rätselzelle in OUT
</translation>
    </message>
    <message>
        <source>  mirelto-batch mystery-set --count N --seed S --out DIR --answers KEY.csv --password-file FILE
                            [--hint TEXT] [--hide-stimulus]
      N different cells (ON and OFF centres of many sizes) in DIR, all under one password,
      and their answer key: cell,polarity,centre_radius,field_radius,optimal_radius
</source>
        <translation>  mirelto-batch mystery-set --count N --seed S --out DIR --answers KEY.csv --password-file FILE
                            [--hint TEXT] [--hide-stimulus]
      N verschiedene Zellen (ON- und OFF-Zentren vieler Größen) in DIR, alle unter einem Passwort,
      und ihr Lösungsschlüssel: cell,polarity,centre_radius,field_radius,optimal_radius
</translation>
    </message>
    <message>
        <source>  --iterations N   the password hash&apos;s PBKDF2 iterations (%1 to %2, default %3)
</source>
        <translation>  --iterations N   die PBKDF2-Iterationen des Passwort-Hashes (%1 bis %2, Standard %3)
</translation>
    </message>
    <message>
        <source>Try &apos;mirelto-batch --help&apos;.</source>
        <translation>Siehe &apos;mirelto-batch --help&apos;.</translation>
    </message>
    <message>
        <source>a tuning curve as CSV &lt;x&gt;,average_spike_frequency[,standard_error]: KIND is</source>
        <translation>eine Tuningkurve als CSV &lt;x&gt;,average_spike_frequency[,standard_error]: KIND ist</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>; POINTS %1 to %2, evenly spaced, or evenly in log x with :log</source>
        <translation>; POINTS %1 bis %2, gleichmäßig verteilt oder mit :log gleichmäßig in log x</translation>
    </message>
    <message>
        <source>Computes the neuron of a parameter file (as the window saves it, or its settings file)
without a window, and writes the results as files.
</source>
        <translation>Berechnet das Neuron einer Parameterdatei (wie das Fenster sie speichert, oder seiner Einstellungsdatei)
ohne Fenster und schreibt die Ergebnisse als Dateien.
</translation>
    </message>
    <message>
        <source>  --set Key=value      override a parameter (checked like the window&apos;s text boxes)
</source>
        <translation>  --set Key=value      einen Parameter überschreiben (geprüft wie in den Textfeldern des Fensters)
</translation>
    </message>
    <message>
        <source>  --psth FILE          CSV time,spike_frequency (all 1024 points)
</source>
        <translation>  --psth FILE          CSV time,spike_frequency (alle 1024 Punkte)
</translation>
    </message>
    <message>
        <source>  --experiment FILE    the variable-radius experiment as CSV radius,average_spike_frequency
</source>
        <translation>  --experiment FILE    das Experiment mit variablem Radius als CSV radius,average_spike_frequency
</translation>
    </message>
    <message>
        <source>  --picture KIND=FILE  field, stimulus, psth or experiment picture; FILE ends in .png, .jpg or .bmp
</source>
        <translation>  --picture KIND=FILE  Bild field, stimulus, psth oder experiment; FILE endet auf .png, .jpg, .bmp
</translation>
    </message>
    <message>
        <source>  --vary Key=a:b:n     n values evenly spaced from a to b, both included; the runs are every
                       combination, the first --vary varying slowest (at most 10000000 runs)
</source>
        <translation>  --vary Key=a:b:n     n Werte gleichmäßig von a bis b, beide eingeschlossen; die Läufe sind alle
                       Kombinationen, das erste --vary variiert am langsamsten (max. 10000000 Läufe)
</translation>
    </message>
    <message>
        <source>  --summary FILE       one row per run: its varied values and the size-tuning summary
</source>
        <translation>  --summary FILE       eine Zeile pro Lauf: seine variierten Werte und die Größentuning-Zusammenfassung
</translation>
    </message>
    <message>
        <source>  --spikes FILE        spike trains drawn from the PSTH as CSV trial,time_ms (sweep: run,&lt;keys&gt;,trial,time_ms)
</source>
        <translation>  --spikes FILE        Spiketrains aus dem PSTH als CSV trial,time_ms (sweep: run,&lt;keys&gt;,trial,time_ms)
</translation>
    </message>
    <message>
        <source>  --sound FILE         the trials&apos; clicks back to back as a WAV file (16-bit mono, 44.1 kHz)
</source>
        <translation>  --sound FILE         die Klicks der Durchgänge nacheinander als WAV-Datei (16 Bit mono, 44,1 kHz)
</translation>
    </message>
    <message>
        <source>  --response FILE      the response to --stimulus as CSV time_ms,rate (a stimulus that repeats adds
                       its harmonics F0, F1, F2 and F1/F0 as comments)
</source>
        <translation>  --response FILE      die Antwort auf --stimulus als CSV time_ms,rate (ein periodischer Reiz fügt
                       seine Harmonischen F0, F1, F2 und F1/F0 als Kommentare hinzu)
</translation>
    </message>
    <message>
        <source>  --duration-ms D      the response&apos;s length, up to 60000 (default: until it is back at rest)
                       (white noise: the recording&apos;s length, one frame to 3600000)
</source>
        <translation>  --duration-ms D      die Länge der Antwort, bis 60000 (Standard: bis sie wieder in Ruhe ist)
                       (weißes Rauschen: die Ableitungsdauer, ein Bild bis 3600000)
</translation>
    </message>
    <message>
        <source>  --step-ms S          its time step (default: the PSTH&apos;s time scale)
</source>
        <translation>  --step-ms S          ihr Zeitschritt (Standard: die Zeitskala des PSTH)
</translation>
    </message>
    <message>
        <source>  --stimulus noise:... white noise for --sta: block (pixels, 1 to 250), frame_ms (1 to 1000),
                       contrast (0.01 to 1), distribution (binary or gaussian), seed, e.g.
                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1
</source>
        <translation>  --stimulus noise:... weißes Rauschen für --sta: block (Pixel, 1 bis 250), frame_ms (1 bis 1000),
                       contrast (0.01 bis 1), distribution (binary oder gaussian), seed, z. B.
                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1
</translation>
    </message>
    <message>
        <source>  --sta FILE           the spike-triggered average beside the true kernel as CSV lag_ms,x,y,sta,kernel
</source>
        <translation>  --sta FILE           der spike-getriggerte Mittelwert neben dem wahren Kern als CSV lag_ms,x,y,sta,kernel
</translation>
    </message>
    <message>
        <source>  --lags L             the STA&apos;s lags, 0 to L frames, L up to 100 (default 2)
</source>
        <translation>  --lags L             die Verzögerungen des STA, 0 bis L Bilder, L bis 100 (Standard 2)
</translation>
    </message>
    <message>
        <source>  --noise-frames FILE  the white noise&apos;s frames over the field&apos;s blocks as CSV frame,x,y,contrast
</source>
        <translation>  --noise-frames FILE  die Rauschbilder über den Blöcken des Felds als CSV frame,x,y,contrast
</translation>
    </message>
    <message>
        <source>  --trials N           trials to record, 1 to 1000 (default 20; white noise: 1)
</source>
        <translation>  --trials N           abzuleitende Durchgänge, 1 bis 1000 (Standard 20; weißes Rauschen: 1)
</translation>
    </message>
    <message>
        <source>  --seed S             the generator&apos;s seed, 0 to 9223372036854775807 (default 1)
</source>
        <translation>  --seed S             der Startwert des Generators, 0 bis 9223372036854775807 (Standard 1)
</translation>
    </message>
    <message>
        <source>  --time-unit-ms U     milliseconds per model time unit, 0.1 to 1000 (default 1)
</source>
        <translation>  --time-unit-ms U     Millisekunden pro Zeiteinheit des Modells, 0.1 bis 1000 (Standard 1)
</translation>
    </message>
    <message>
        <source>  --refractory-ms R    absolute refractory period, 0 to 5 ms (default 0)
</source>
        <translation>  --refractory-ms R    absolute Refraktärzeit, 0 bis 5 ms (Standard 0)
</translation>
    </message>
    <message>
        <source>  --pixels-per-degree P  pixels of the picture per degree of visual angle, 1 to 10000 (default 100)
</source>
        <translation>  --pixels-per-degree P  Pixel des Bilds pro Grad Sehwinkel, 1 bis 10000 (Standard 100)
</translation>
    </message>
    <message>
        <source>  --position-angle A   the position curve&apos;s line, -360 to 360 degrees (default 0: along X; 90: up)
</source>
        <translation>  --position-angle A   die Linie der Positionskurve, -360 bis 360 Grad (Standard 0: entlang X; 90: oben)
</translation>
    </message>
    <message>
        <source>  --map FILE           the receptive-field map as CSV x,y,response (R = rate - spontaneous activity)
                       (in a sweep each --tuning and --map FILE is one table of every run,
                       run,&lt;keys&gt;,&lt;the lone file&apos;s columns&gt;, each run&apos;s rows those of its lone run)
</source>
        <translation>  --map FILE           die Karte des rezeptiven Felds als CSV x,y,response (R = Rate - Spontanaktivität)
                       (in einem sweep ist jede --tuning- und --map-Datei eine Tabelle aller Läufe,
                       run,&lt;keys&gt;,&lt;Spalten der Einzeldatei&gt;, die Zeilen jedes Laufs wie bei einem Lauf)
</translation>
    </message>
    <message>
        <source>  --map-spot R         the map&apos;s spot radius, 0 to 100 pixels (default 5)
</source>
        <translation>  --map-spot R         der Punktradius der Karte, 0 bis 100 Pixel (Standard 5)
</translation>
    </message>
    <message>
        <source>  --map-spacing G      the map&apos;s grid spacing, 1 to 250 pixels (default 10)
</source>
        <translation>  --map-spacing G      der Rasterabstand der Karte, 1 bis 250 Pixel (Standard 10)
</translation>
    </message>
    <message>
        <source>  --with-spikes N      measure tuning curves and maps with N trials of spikes (1 to 1000), with
                       --seed, --time-unit-ms and --refractory-ms, instead of the exact rate
</source>
        <translation>  --with-spikes N      Tuningkurven und Karten mit N Durchgängen von Spikes (1 bis 1000) messen, mit
                       --seed, --time-unit-ms und --refractory-ms, statt mit der exakten Rate
</translation>
    </message>
    <message>
        <source>  --window W           what tuning curves and maps average: steady (default: from the field&apos;s
                       maximal delay, when every point&apos;s signal has arrived, to the switch-off),
                       on (the whole signal-ON period), psth (PSTHBegin to PSTHEnd) or FROM:TO in
                       milliseconds of model time (--time-unit-ms)
</source>
        <translation>  --window W           worüber Tuningkurven und Karten mitteln: steady (Standard: von der maximalen
                       Verzögerung des Felds, wenn das Signal jedes Punkts angekommen ist, bis zum Aus),
                       on (die ganze Signal-ON-Phase), psth (PSTHBegin bis PSTHEnd) oder FROM:TO in
                       Millisekunden Modellzeit (--time-unit-ms)
</translation>
    </message>
    <message>
        <source>  --measure M          rate (default: the signed linear response) or firing-rate (max(rate, 0),
                       what the spikes of --with-spikes fire at)
</source>
        <translation>  --measure M          rate (Standard: die vorzeichenbehaftete lineare Antwort) oder firing-rate
                       (max(rate, 0), die Rate, mit der die Spikes von --with-spikes feuern)
</translation>
    </message>
    <message>
        <source>  --fit                add to each tuning curve and the map its difference-of-Gaussians fit as
                       # fit_... lines (values, 95 % intervals, R^2, identifiable), or # fit=none:why
</source>
        <translation>  --fit                jeder Tuningkurve und der Karte ihre DoG-Anpassung als Zeilen # fit_... beifügen
                       (Werte, 95-%-Intervalle, R^2, identifizierbar) oder # fit=none:Grund
</translation>
    </message>
    <message>
        <source>  --shard K/N          compute only runs K, K+N, K+2N, ... (1 &lt;= K &lt;= N)
</source>
        <translation>  --shard K/N          nur die Läufe K, K+N, K+2N, ... berechnen (1 &lt;= K &lt;= N)
</translation>
    </message>
    <message>
        <source>  --no-header          leave out the comment lines and the column line
</source>
        <translation>  --no-header          die Kommentarzeilen und die Spaltenzeile weglassen
</translation>
    </message>
    <message>
        <source>  --jobs N             threads to use (default: one per core)
</source>
        <translation>  --jobs N             Anzahl der Threads (Standard: einer pro Kern)
</translation>
    </message>
    <message>
        <source>A FILE of - is standard output; a device or a named pipe is written in place. After --
every argument is a file name, even one that begins with -.
</source>
        <translation>Eine FILE von - ist die Standardausgabe; ein Gerät oder eine benannte Pipe wird direkt beschrieben.
Nach -- ist jedes Argument ein Dateiname, auch eines, das mit - beginnt.
</translation>
    </message>
    <message>
        <source>Numbers are written with a full stop. Parameters: %1.
</source>
        <translation>Zahlen werden mit Punkt geschrieben. Parameter: %1.
</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 2 usage error, 3 a file cannot be read or written,
4 a run failed (the other runs are still written).
</source>
        <translation>Exit-Codes: 0 fertig, 2 Aufruffehler, 3 eine Datei kann nicht gelesen oder geschrieben werden,
4 ein Lauf ist fehlgeschlagen (die übrigen Läufe werden trotzdem geschrieben).
</translation>
    </message>
    <message>
        <source>  --stimulus FORM      a stimulus in time for --response: spot, annulus, grating or bar and its values,
                       e.g. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift;
                       --spikes and --sound are then drawn from its response, --tuning varies its value
</source>
        <translation>  --stimulus FORM      ein Reiz im Zeitverlauf für --response: spot, annulus, grating oder bar mit Werten,
                       z. B. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift;
                       --spikes und --sound werden dann aus seiner Antwort erzeugt, --tuning variiert seinen Wert
</translation>
    </message>
    <message>
        <source>. A curve on a stimulus in time that repeats is &lt;x&gt;,f1,f0,f2: its harmonics over whole cycles of the steady state</source>
        <translation>. Eine Kurve an einem sich wiederholenden Reiz im Zeitverlauf ist &lt;x&gt;,f1,f0,f2: ihre Harmonischen über ganze Zyklen des eingeschwungenen Zustands</translation>
    </message>
    <message>
        <source>Usage:
  mirelto-batch run PARAMS [--set Key=value]... [--psth FILE] [--experiment FILE]
                [--picture field|stimulus|psth|experiment=FILE]... [--spikes FILE] [--sound FILE.wav]
                [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]
                [--tuning KIND:FROM:TO:POINTS[:log]=FILE]... [--pixels-per-degree P] [--position-angle A]
                [--map FILE [--map-spot R] [--map-spacing G]] [--with-spikes N] [--fit]
                [--window steady|on|psth|FROM:TO] [--measure rate|firing-rate]
                [--stimulus FORM:key=value:... [--response FILE] [--duration-ms D] [--step-ms S]]
  mirelto-batch run PARAMS --stimulus noise:key=value:... --duration-ms D --sta FILE [--lags L]
                [--spikes FILE] [--noise-frames FILE] [--nonlinearity FILE] [--trials N] [--seed S]
                [--time-unit-ms U]
  mirelto-batch sweep PARAMS --vary Key=start:stop:count [--vary ...] [--set Key=value]...
                (--experiment FILE | --psth FILE | --summary FILE | --spikes FILE |
                 --tuning KIND:FROM:TO:POINTS[:log]=FILE | --map FILE)... [--shard K/N]
                [--no-header] [--jobs N] [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]
                [the options of --tuning and --map as for run]
  mirelto-batch --help | --version
</source>
        <translation>Aufruf:
  mirelto-batch run PARAMS [--set Key=value]... [--psth FILE] [--experiment FILE]
                [--picture field|stimulus|psth|experiment=FILE]... [--spikes FILE] [--sound FILE.wav]
                [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]
                [--tuning KIND:FROM:TO:POINTS[:log]=FILE]... [--pixels-per-degree P] [--position-angle A]
                [--map FILE [--map-spot R] [--map-spacing G]] [--with-spikes N] [--fit]
                [--window steady|on|psth|FROM:TO] [--measure rate|firing-rate]
                [--stimulus FORM:key=value:... [--response FILE] [--duration-ms D] [--step-ms S]]
  mirelto-batch run PARAMS --stimulus noise:key=value:... --duration-ms D --sta FILE [--lags L]
                [--spikes FILE] [--noise-frames FILE] [--nonlinearity FILE] [--trials N] [--seed S]
                [--time-unit-ms U]
  mirelto-batch sweep PARAMS --vary Key=start:stop:count [--vary ...] [--set Key=value]...
                (--experiment FILE | --psth FILE | --summary FILE | --spikes FILE |
                 --tuning KIND:FROM:TO:POINTS[:log]=FILE | --map FILE)... [--shard K/N]
                [--no-header] [--jobs N] [--trials N] [--seed S] [--time-unit-ms U] [--refractory-ms R]
                [die Optionen von --tuning und --map wie bei run]
  mirelto-batch --help | --version
</translation>
    </message>
    <message>
        <source>  --nonlinearity FILE  the spike rate against the STA&apos;s linear prediction, the frames in 20 equal
                       bins of it, as CSV prediction,spike_rate,model_rate,frames (a bin&apos;s mean
                       prediction, spikes/s per trial, the mean rectified rate, its frames)
</source>
        <translation>  --nonlinearity FILE  die Spikerate gegen die lineare Vorhersage des STA, die Bilder in 20 gleichen
                       Klassen davon, als CSV prediction,spike_rate,model_rate,frames (mittlere
                       Vorhersage einer Klasse, Spikes/s pro Durchgang, mittlere gleichgerichtete Rate, ihre Bilder)
</translation>
    </message>
</context>
<context>
    <name>BatchMystery</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 verlangt eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation>--seed verlangt eine ganze Zahl von 0 bis 18446744073709551615, nicht „%1“</translation>
    </message>
    <message>
        <source>a password on the command line can be read by every user of the computer; use --password-file FILE (- for standard input)</source>
        <translation>ein Passwort auf der Kommandozeile kann jeder Benutzer des Computers lesen; verwenden Sie --password-file FILE (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>%1 does not take the option %2</source>
        <translation>%1 kennt die Option %2 nicht</translation>
    </message>
    <message>
        <source>%1 needs --password-file FILE (- for standard input)</source>
        <translation>%1 braucht --password-file FILE (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>the hint may hold at most %1 characters</source>
        <translation>der Hinweis darf höchstens %1 Zeichen enthalten</translation>
    </message>
    <message>
        <source>mystery takes a parameter file and the cell&apos;s file name</source>
        <translation>mystery erwartet eine Parameterdatei und den Dateinamen der Zelle</translation>
    </message>
    <message>
        <source>mystery needs --hint TEXT (the line the students read under the picture)</source>
        <translation>mystery braucht --hint TEXT (die Zeile, die die Studierenden unter dem Bild lesen)</translation>
    </message>
    <message>
        <source>mystery-set takes no file name but its options: %1</source>
        <translation>mystery-set erwartet keinen Dateinamen, nur seine Optionen: %1</translation>
    </message>
    <message>
        <source>mystery-set needs --count N, --seed S, --out DIR and --answers KEY.csv</source>
        <translation>mystery-set braucht --count N, --seed S, --out DIR und --answers KEY.csv</translation>
    </message>
    <message>
        <source>the answer key must not go into the cells&apos; folder %1, which the students get</source>
        <translation>der Lösungsschlüssel darf nicht in den Ordner der Zellen %1, den die Studierenden erhalten</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>das Passwort kann nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>der Standardeingabe</translation>
    </message>
    <message>
        <source>the password&apos;s line is longer than %1 bytes</source>
        <translation>die Zeile des Passworts ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the password is not UTF-8 text</source>
        <translation>das Passwort ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the password file&apos;s first line is empty; a mystery cell needs a password</source>
        <translation>die erste Zeile der Passwortdatei ist leer; eine Rätselzelle braucht ein Passwort</translation>
    </message>
    <message>
        <source>%1 is a mystery cell already; make the new cell from the teacher&apos;s own parameter file</source>
        <translation>%1 ist bereits eine Rätselzelle; erzeugen Sie die neue Zelle aus der eigenen Parameterdatei der Lehrkraft</translation>
    </message>
    <message>
        <source>the neuron cannot be computed: %1</source>
        <translation>das Neuron kann nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>the cells cannot be computed: %1</source>
        <translation>die Zellen können nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the number of cells must be from 1 to %1</source>
        <translation>die Anzahl der Zellen muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>no more different cells can be drawn in the teaching ranges</source>
        <translation>in den für den Unterricht vorgesehenen Wertebereichen lassen sich keine weiteren verschiedenen Zellen ziehen</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.05)</source>
        <translation>%1: „%2“ ist keine endliche Zahl (mit Punkt als Dezimaltrennzeichen schreiben, z. B. 0.05)</translation>
    </message>
    <message>
        <source>%1 expects %2, not &quot;%3&quot;</source>
        <translation>%1 verlangt %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--vary expects %1, not &quot;%2&quot;</source>
        <translation>--vary verlangt %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--vary %1 start</source>
        <translation>--vary %1 start</translation>
    </message>
    <message>
        <source>--vary %1 stop</source>
        <translation>--vary %1 stop</translation>
    </message>
    <message>
        <source>--vary %1: the count &quot;%2&quot; must be a whole number from 1 to %3</source>
        <translation>--vary %1: die Anzahl „%2“ muss eine ganze Zahl von 1 bis %3 sein</translation>
    </message>
    <message>
        <source>--vary %1: a count of 1 needs start equal to stop</source>
        <translation>--vary %1: eine Anzahl von 1 verlangt, dass start gleich stop ist</translation>
    </message>
    <message>
        <source>--picture: unknown picture &quot;%1&quot;; choose field, stimulus, psth or experiment</source>
        <translation>--picture: unbekanntes Bild „%1“; wählen Sie field, stimulus, psth oder experiment</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; must end in .png, .jpg or .bmp</source>
        <translation>--picture: „%1“ muss auf .png, .jpg oder .bmp enden</translation>
    </message>
    <message>
        <source>--shard expects K/N with whole numbers 1 &lt;= K &lt;= N &lt;= %1, not &quot;%2&quot;</source>
        <translation>--shard verlangt K/N mit ganzen Zahlen 1 &lt;= K &lt;= N &lt;= %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--trials expects a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--trials verlangt eine ganze Zahl von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--seed expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed verlangt eine ganze Zahl von 0 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 expects a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 verlangt eine Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>a count must be at least 1</source>
        <translation>eine Anzahl muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>%1 needs --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S</source>
        <translation>%1 braucht --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S</translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --sta FILE</source>
        <translation>--stimulus noise:... braucht --sta FILE</translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --duration-ms D</source>
        <translation>--stimulus noise:... braucht --duration-ms D</translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range %2 (one frame) to %3</source>
        <translation>--duration-ms %1 liegt außerhalb seines Bereichs %2 (ein Bild) bis %3</translation>
    </message>
    <message>
        <source>--no-header takes no value</source>
        <translation>--no-header nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>--fit takes no value</source>
        <translation>--fit nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>--fit is given twice</source>
        <translation>--fit ist doppelt angegeben</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>--vary: the sweep would have more than %1 runs</source>
        <translation>--vary: der sweep hätte mehr als %1 Läufe</translation>
    </message>
    <message>
        <source>--stimulus is given twice</source>
        <translation>--stimulus ist doppelt angegeben</translation>
    </message>
    <message>
        <source>--stimulus: %1</source>
        <translation>--stimulus: %1</translation>
    </message>
    <message>
        <source>%1 %2 lies outside its range %3 to %4</source>
        <translation>%1 %2 liegt außerhalb seines Bereichs %3 bis %4</translation>
    </message>
    <message>
        <source>--lags is given twice</source>
        <translation>--lags ist doppelt angegeben</translation>
    </message>
    <message>
        <source>--lags expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--lags verlangt eine ganze Zahl von 0 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--jobs expects a whole number from 1 to 1024, not &quot;%1&quot;</source>
        <translation>--jobs verlangt eine ganze Zahl von 1 bis 1024, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>no command given; use run or sweep</source>
        <translation>kein Befehl angegeben; verwenden Sie run oder sweep</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use run or sweep</source>
        <translation>unbekannter Befehl „%1“; verwenden Sie run oder sweep</translation>
    </message>
    <message>
        <source>%1 needs a parameter file</source>
        <translation>%1 braucht eine Parameterdatei</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 is for %2 only</source>
        <translation>%1 gilt nur für %2</translation>
    </message>
    <message>
        <source>--response needs --stimulus FORM:key=value:...</source>
        <translation>--response braucht --stimulus FORM:key=value:...</translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range 0 to %2</source>
        <translation>--duration-ms %1 liegt außerhalb seines Bereichs 0 bis %2</translation>
    </message>
    <message>
        <source>--trials is for --spikes or --sound only; --with-spikes N gives the trials of tuning curves and maps</source>
        <translation>--trials gilt nur für --spikes oder --sound; --with-spikes N gibt die Durchgänge von Tuningkurven und Karten an</translation>
    </message>
    <message>
        <source>%1 is for --spikes or --sound only (or --with-spikes)</source>
        <translation>%1 gilt nur für --spikes oder --sound (oder --with-spikes)</translation>
    </message>
    <message>
        <source>sweep needs at least one --vary Key=start:stop:count</source>
        <translation>sweep braucht mindestens ein --vary Key=start:stop:count</translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --sound, --picture, --tuning or --map</source>
        <translation>nichts zu schreiben; geben Sie --psth, --experiment, --spikes, --sound, --picture, --tuning oder --map an</translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --summary, --tuning or --map</source>
        <translation>nichts zu schreiben; geben Sie --psth, --experiment, --spikes, --summary, --tuning oder --map an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named twice (as an output, or as the parameter file and an output)</source>
        <translation>„%1“ ist doppelt genannt (als Ausgabe oder als Parameterdatei und Ausgabe)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.5)</source>
        <translation>%1: „%2“ ist keine endliche Zahl (mit Punkt als Dezimaltrennzeichen schreiben, z. B. 0.5)</translation>
    </message>
    <message>
        <source>%1 expects a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 verlangt eine ganze Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>--tuning expects %1, not &quot;%2&quot;</source>
        <translation>--tuning verlangt %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--tuning needs a file name after =</source>
        <translation>--tuning braucht nach = einen Dateinamen</translation>
    </message>
    <message>
        <source>--tuning: &quot;%1&quot; should be log (or left out)</source>
        <translation>--tuning: „%1“ sollte log sein (oder weggelassen werden)</translation>
    </message>
    <message>
        <source>--tuning: unknown kind &quot;%1&quot;; choose %2</source>
        <translation>--tuning: unbekannte Art „%1“; wählen Sie %2</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 from</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 to</translation>
    </message>
    <message>
        <source>%1: the number of points</source>
        <translation>%1: die Anzahl der Punkte</translation>
    </message>
    <message>
        <source>--window expects steady, on, psth or FROM:TO (milliseconds), not &quot;%1&quot;</source>
        <translation>--window verlangt steady, on, psth oder FROM:TO (Millisekunden), nicht „%1“</translation>
    </message>
    <message>
        <source>--window from</source>
        <translation>--window from</translation>
    </message>
    <message>
        <source>--window to</source>
        <translation>--window to</translation>
    </message>
    <message>
        <source>--window: %1</source>
        <translation>--window: %1</translation>
    </message>
    <message>
        <source>--map needs a file name</source>
        <translation>--map braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--measure expects rate or firing-rate, not &quot;%1&quot;</source>
        <translation>--measure verlangt rate oder firing-rate, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 is for --tuning only</source>
        <translation>%1 gilt nur für --tuning</translation>
    </message>
    <message>
        <source>%1 is for --map only</source>
        <translation>%1 gilt nur für --map</translation>
    </message>
    <message>
        <source>%1 is for --tuning or --map only</source>
        <translation>%1 gilt nur für --tuning oder --map</translation>
    </message>
    <message>
        <source>--measure is for curves without spikes: --with-spikes measures the spikes</source>
        <translation>--measure gilt für Kurven ohne Spikes: --with-spikes misst die Spikes</translation>
    </message>
    <message>
        <source>--tuning %1: %2</source>
        <translation>--tuning %1: %2</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <translation>--map: %1</translation>
    </message>
    <message>
        <source>--stimulus is for --response, --spikes, --sound or --tuning</source>
        <translation>--stimulus gilt nur für --response, --spikes, --sound oder --tuning</translation>
    </message>
    <message>
        <source>--stimulus in a sweep is for --tuning only; its --spikes are drawn from each run&apos;s PSTH</source>
        <translation>--stimulus gilt in einem sweep nur für --tuning; seine --spikes werden aus dem PSTH jedes Laufs erzeugt</translation>
    </message>
    <message>
        <source>%1 is for --response (or --spikes and --sound with --stimulus) only</source>
        <translation>%1 gilt nur für --response (oder für --spikes und --sound mit --stimulus)</translation>
    </message>
    <message>
        <source>--stimulus noise:... writes --sta, --spikes, --noise-frames and --nonlinearity only</source>
        <translation>--stimulus noise:... schreibt nur --sta, --spikes, --noise-frames und --nonlinearity</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>the run failed: %1</source>
        <translation>der Lauf ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>note: the stimulus lights no point of the receptive field</source>
        <translation>Hinweis: Der Reiz beleuchtet keinen Punkt des rezeptiven Felds</translation>
    </message>
    <message>
        <source>run %1 (%2): %3</source>
        <translation>Lauf %1 (%2): %3</translation>
    </message>
    <message>
        <source>the sweep stopped: %1</source>
        <translation>der sweep wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>note: in %1 run(s) the stimulus lights no point of the receptive field</source>
        <translation>Hinweis: In %1 Lauf/Läufen beleuchtet der Reiz keinen Punkt des rezeptiven Felds</translation>
    </message>
    <message>
        <source>%1 run(s) failed and are left out of the files:</source>
        <translation>%1 Lauf/Läufe sind fehlgeschlagen und fehlen in den Dateien:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mirelto: a teaching simulator of one visual neuron.</source>
        <translation>Mirelto: ein Lehrsimulator eines einzelnen visuellen Neurons.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>A neuron parameter file to load once the window has started.</source>
        <translation>Eine Neuron-Parameterdatei, die nach dem Start des Fensters geladen wird.</translation>
    </message>
    <message>
        <source>Only one parameter file can be opened.</source>
        <translation>Es kann nur eine Parameterdatei geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ContextHelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on this window (as F1 does).</source>
        <translation>Hilfe: öffnet das Benutzerhandbuch beim Abschnitt über dieses Fenster (wie F1).</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The picture: the receptive field, the stimulus over it, the PSTH chart or the experiment&apos;s curve, as the page asks. On the Stimulus page, drag inside the stimulus to move it and drag its rim to resize it.</source>
        <translation>Das Bild: das rezeptive Feld, der Reiz darüber, das PSTH-Diagramm oder die Kurve des Experiments, je nach Seite. Auf der Seite „Reiz“ verschieben Sie den Reiz durch Ziehen in seinem Inneren und ändern seine Größe durch Ziehen am Rand.</translation>
    </message>
    <message>
        <source>Receptive field: set the four dendritic parameters and see the field they give (green ON zone, red OFF zone, blue edge).</source>
        <translation>Rezeptives Feld: Stellen Sie die vier dendritischen Parameter ein und sehen Sie das Feld, das sich daraus ergibt (grüne ON-Zone, rote OFF-Zone, blauer Rand).</translation>
    </message>
    <message>
        <source>Stimulus: choose a spot or a grating, its size, position, rotation and inversion. You can also drag the stimulus on the picture.</source>
        <translation>Reiz: Wählen Sie einen Lichtpunkt oder ein Gitter, seine Größe, Position, Drehung und Invertierung. Sie können den Reiz auch auf dem Bild verschieben.</translation>
    </message>
    <message>
        <source>Experiment: grow a centred stimulus one pixel at a time and measure the average response for each radius.</source>
        <translation>Experiment: Ein zentrierter Reiz wird pixelweise vergrößert, und für jeden Radius wird die mittlere Antwort gemessen.</translation>
    </message>
    <message>
        <source>PSTH: the neuron&apos;s spike frequency over time while the stimulus is switched on (yellow) and after it is switched off (gray).</source>
        <translation>PSTH: die Spikefrequenz des Neurons im Zeitverlauf, während der Reiz eingeschaltet ist (gelb) und nachdem er ausgeschaltet wurde (grau).</translation>
    </message>
    <message>
        <source>About: the program&apos;s version and where to learn more.</source>
        <translation>Über: die Version des Programms und wo Sie mehr erfahren.</translation>
    </message>
    <message>
        <source>Radius of receptive field, in pixels: computed from the four parameters below, so you cannot type it. It is where the field&apos;s second zone ends.</source>
        <translation>Radius des rezeptiven Felds in Pixeln: aus den vier Parametern darunter berechnet, daher nicht eingebbar. Dort endet die zweite Zone des Felds.</translation>
    </message>
    <message>
        <source>Radius of receptive field: shows the computed radius, from 0 to the radius itself. Change the parameters below to change it.</source>
        <translation>Radius des rezeptiven Felds: zeigt den berechneten Radius, von 0 bis zum Radius selbst. Ändern Sie die Parameter darunter, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way along the dendrite, 0 to 1. Larger values weaken the far parts of the field; the radius stays the same. Press Return to apply.</source>
        <translation>Dendritische Dämpfung: wie schnell ein Signal auf seinem Weg entlang des Dendriten abklingt, 0 bis 1. Größere Werte schwächen die äußeren Teile des Felds; der Radius bleibt gleich. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Dendritic attenuation, 0 to 1 in steps of 0.001. Larger values make the field&apos;s colours fade faster from the centre. Release the slider to apply.</source>
        <translation>Dendritische Dämpfung, 0 bis 1 in Schritten von 0.001. Größere Werte lassen die Farben des Felds vom Zentrum aus schneller verblassen. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Distance to soma: how far the dendrite&apos;s input travels to the cell body, 0 to 50. Larger values delay every signal and can turn an ON centre into an OFF centre. Press Return to apply.</source>
        <translation>Abstand zum Soma: wie weit das Eingangssignal des Dendriten bis zum Zellkörper läuft, 0 bis 50. Größere Werte verzögern jedes Signal und können ein ON-Zentrum in ein OFF-Zentrum verwandeln. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Distance to soma, 0 to 50. Larger values make every signal arrive later and change the field&apos;s zones. Release the slider to apply.</source>
        <translation>Abstand zum Soma, 0 bis 50. Größere Werte lassen jedes Signal später ankommen und verändern die Zonen des Felds. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Parameter #1, the signal&apos;s speed along the dendrite, 0 to 26. With Parameter #2 it sets the wavelength of the field&apos;s rings: faster signals give wider zones. 0 is refused when the field is computed.</source>
        <translation>Parameter #1, die Geschwindigkeit des Signals entlang des Dendriten, 0 bis 26. Zusammen mit Parameter #2 bestimmt er die Wellenlänge der Ringe des Felds: schnellere Signale ergeben breitere Zonen. 0 wird bei der Berechnung des Felds abgelehnt.</translation>
    </message>
    <message>
        <source>Parameter #1 (speed), 0 to 26. Larger values give a larger receptive field, until the field no longer fits and vanishes. Release the slider to apply.</source>
        <translation>Parameter #1 (Geschwindigkeit), 0 bis 26. Größere Werte ergeben ein größeres rezeptives Feld, bis das Feld nicht mehr hineinpasst und verschwindet. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Parameter #2, the period of the signal&apos;s wave, 0 to 15. Speed times period is the wavelength of the field&apos;s rings. 0 is refused when the field is computed.</source>
        <translation>Parameter #2, die Periode der Signalwelle, 0 bis 15. Geschwindigkeit mal Periode ist die Wellenlänge der Ringe des Felds. 0 wird bei der Berechnung des Felds abgelehnt.</translation>
    </message>
    <message>
        <source>Parameter #2 (period), 0 to 15. Larger values widen the ON and OFF zones. Release the slider to apply.</source>
        <translation>Parameter #2 (Periode), 0 bis 15. Größere Werte verbreitern die ON- und OFF-Zonen. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Reset neuron settings: puts the four receptive-field parameters back to their defaults and recomputes everything.</source>
        <translation>Neuron zurücksetzen: setzt die vier Parameter des rezeptiven Felds auf ihre Standardwerte zurück und berechnet alles neu.</translation>
    </message>
    <message>
        <source>Create neuron: computes the receptive field from the parameters.</source>
        <translation>Neuron erzeugen: berechnet das rezeptive Feld aus den Parametern.</translation>
    </message>
    <message>
        <source>Circular stimulus: a round spot of light. Its size is the spot&apos;s radius.</source>
        <translation>Kreisförmiger Reiz: ein runder Lichtpunkt. Seine Größe ist der Radius des Lichtpunkts.</translation>
    </message>
    <message>
        <source>Grating stimulus: parallel bars of light. Its size is half the width of one bar; the bars can be rotated.</source>
        <translation>Gitterreiz: parallele Lichtstreifen. Seine Größe ist die halbe Breite eines Streifens; die Streifen lassen sich drehen.</translation>
    </message>
    <message>
        <source>Size of stimulus, in pixels, 0 to 600: the spot&apos;s radius, or half the width of a grating bar. A grating needs at least 1. Press Return to apply.</source>
        <translation>Reizgröße in Pixeln, 0 bis 600: der Radius des Lichtpunkts oder die halbe Breite eines Gitterstreifens. Ein Gitter braucht mindestens 1. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Size of stimulus, 0 to 600 pixels. A white disc previews the size while you drag; release the slider to apply.</source>
        <translation>Reizgröße, 0 bis 600 Pixel. Eine weiße Scheibe zeigt die Größe beim Ziehen an; zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Stimulus X offset, in pixels, -250 to 250: moves the stimulus right (positive) or left (negative) of the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation>X-Versatz des Reizes in Pixeln, -250 bis 250: verschiebt den Reiz nach rechts (positiv) oder links (negativ) vom Zentrum des Felds. Der Reiz liegt auf ganzen Pixeln: Nachkommastellen werden abgerundet, sodass -0.3 und -0.7 beide -1 ergeben. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Stimulus X offset, -250 to 250 whole pixels; positive is to the right. Release the slider to apply.</source>
        <translation>X-Versatz des Reizes, -250 bis 250 ganze Pixel; positiv ist nach rechts. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Stimulus Y offset, in pixels, -250 to 250: moves the stimulus up (positive) or down (negative) from the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation>Y-Versatz des Reizes in Pixeln, -250 bis 250: verschiebt den Reiz nach oben (positiv) oder unten (negativ) vom Zentrum des Felds. Der Reiz liegt auf ganzen Pixeln: Nachkommastellen werden abgerundet, sodass -0.3 und -0.7 beide -1 ergeben. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Stimulus Y offset, -250 to 250 whole pixels; positive is up. Release the slider to apply.</source>
        <translation>Y-Versatz des Reizes, -250 bis 250 ganze Pixel; positiv ist nach oben. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Rotation of stimulus, in degrees, 0 to 180: turns the grating&apos;s bars. At 0 the bars are vertical, at 90 horizontal. Press Return to apply.</source>
        <translation>Drehung des Reizes in Grad, 0 bis 180: dreht die Streifen des Gitters. Bei 0 stehen die Streifen senkrecht, bei 90 waagerecht. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Rotation of the grating, 0 to 180 degrees. Release the slider to apply.</source>
        <translation>Drehung des Gitters, 0 bis 180 Grad. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Inverted stimulus: swaps light and dark, so the spot becomes a dark hole in a lit field and the grating&apos;s dark bars become lit.</source>
        <translation>Invertierter Reiz: vertauscht Hell und Dunkel, sodass der Lichtpunkt zu einem dunklen Loch in einem beleuchteten Feld wird und die dunklen Streifen des Gitters hell werden.</translation>
    </message>
    <message>
        <source>Reset stimulus settings: puts the stimulus back to its defaults and recomputes everything.</source>
        <translation>Reiz zurücksetzen: setzt den Reiz auf seine Standardwerte zurück und berechnet alles neu.</translation>
    </message>
    <message>
        <source>Create stimulus: lays the stimulus over the receptive field.</source>
        <translation>Reiz erzeugen: legt den Reiz über das rezeptive Feld.</translation>
    </message>
    <message>
        <source>Results of the experiment: the average spike frequency for each stimulus radius, from radius 1 to one less than the field&apos;s radius.</source>
        <translation>Ergebnisse des Experiments: die mittlere Spikefrequenz für jeden Reizradius, von Radius 1 bis zum Feldradius minus eins.</translation>
    </message>
    <message>
        <source>Begin of the averaging window: the first PSTH point that is averaged, 0 up to the last point of the signal-ON period (the upper end follows each PSTH run).</source>
        <translation>Beginn des Mittelungsfensters: der erste PSTH-Punkt, der gemittelt wird, von 0 bis zum letzten Punkt der Signal-ON-Phase (die Obergrenze folgt jedem PSTH-Lauf).</translation>
    </message>
    <message>
        <source>Begin of the averaging window, from 0 to the last point of the signal-ON period; while you drag, two black lines on the PSTH chart show the window.</source>
        <translation>Beginn des Mittelungsfensters, von 0 bis zum letzten Punkt der Signal-ON-Phase; beim Ziehen zeigen zwei schwarze Linien im PSTH-Diagramm das Fenster.</translation>
    </message>
    <message>
        <source>End of the averaging window: the first PSTH point after the window, 0 up to the last point of the signal-ON period. Begin and end must differ; the experiment swaps them when end is the smaller.</source>
        <translation>Ende des Mittelungsfensters: der erste PSTH-Punkt nach dem Fenster, von 0 bis zum letzten Punkt der Signal-ON-Phase. Beginn und Ende müssen sich unterscheiden; ist das Ende kleiner, vertauscht das Experiment beide.</translation>
    </message>
    <message>
        <source>End of the averaging window, from 0 to the last point of the signal-ON period; the window averages the points from begin up to, not including, end.</source>
        <translation>Ende des Mittelungsfensters, von 0 bis zum letzten Punkt der Signal-ON-Phase; das Fenster mittelt die Punkte vom Beginn bis ausschließlich zum Ende.</translation>
    </message>
    <message>
        <source>Run experiment: centres the stimulus and grows its radius from 0, one pixel a step, up to one less than the field&apos;s radius, averaging the PSTH window at each step.</source>
        <translation>Experiment starten: zentriert den Reiz und vergrößert seinen Radius ab 0 um ein Pixel pro Schritt bis zum Feldradius minus eins; bei jedem Schritt wird das PSTH-Fenster gemittelt.</translation>
    </message>
    <message>
        <source>Stop experiment: ends the experiment after the current step; the radii not reached show 0.</source>
        <translation>Experiment stoppen: beendet das Experiment nach dem aktuellen Schritt; nicht erreichte Radien zeigen 0.</translation>
    </message>
    <message>
        <source>Experiment progress, 0 to 100 percent of the radii measured.</source>
        <translation>Fortschritt des Experiments, 0 bis 100 Prozent der gemessenen Radien.</translation>
    </message>
    <message>
        <source>Reset circular experiment settings: puts the averaging window back to its defaults. Nothing is recomputed.</source>
        <translation>Kreisexperiment zurücksetzen: setzt das Mittelungsfenster auf seine Standardwerte zurück. Es wird nichts neu berechnet.</translation>
    </message>
    <message>
        <source>The PSTH as numbers: the spike frequency at each point. Point number times the time scale is the time since the stimulus was switched on.</source>
        <translation>Das PSTH als Zahlen: die Spikefrequenz an jedem Punkt. Punktnummer mal Zeitskala ist die Zeit seit dem Einschalten des Reizes.</translation>
    </message>
    <message>
        <source>Spontaneous activity: the spike frequency of the neuron with no stimulus, 0 to 100. It is added to every PSTH point. Press Return to apply.</source>
        <translation>Spontanaktivität: die Spikefrequenz des Neurons ohne Reiz, 0 bis 100. Sie wird zu jedem PSTH-Punkt addiert. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Spontaneous activity, 0 to 100. Raising it lifts the whole PSTH by the same amount. Release the slider to apply.</source>
        <translation>Spontanaktivität, 0 bis 100. Eine Erhöhung hebt das ganze PSTH um denselben Betrag an. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Time scale: the time one PSTH point stands for, 0.001 to 1. Smaller values stretch the PSTH over more points. Press Return to apply.</source>
        <translation>Zeitskala: die Zeit, für die ein PSTH-Punkt steht, 0.001 bis 1. Kleinere Werte dehnen das PSTH über mehr Punkte. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Time scale, 0.001 to 1 in steps of 0.001. Smaller values show the response in finer time steps. Release the slider to apply.</source>
        <translation>Zeitskala, 0.001 bis 1 in Schritten von 0.001. Kleinere Werte zeigen die Antwort in feineren Zeitschritten. Zum Übernehmen den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>Reset PSTH settings: puts spontaneous activity and time scale back to their defaults and recomputes the PSTH.</source>
        <translation>PSTH zurücksetzen: setzt Spontanaktivität und Zeitskala auf ihre Standardwerte zurück und berechnet das PSTH neu.</translation>
    </message>
    <message>
        <source>Calculate the PSTH: the neuron&apos;s response over time to the current stimulus.</source>
        <translation>PSTH berechnen: die Antwort des Neurons im Zeitverlauf auf den aktuellen Reiz.</translation>
    </message>
    <message>
        <source>About Mirelto: the version, what it simulates, where to read more and where the settings file is kept.</source>
        <translation>Über Mirelto: die Version, was das Programm simuliert, wo Sie mehr lesen können und wo die Einstellungsdatei liegt.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>FileEncoding</name>
    <message>
        <source>it is in UTF-32, which the program does not read; save it as UTF-8</source>
        <translation>sie ist in UTF-32 gespeichert, das das Programm nicht liest; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>it reads as %1 but ends in half a character</source>
        <translation>sie liest sich als %1, endet aber mit einem halben Zeichen</translation>
    </message>
    <message>
        <source>it reads as %1 but holds a broken character</source>
        <translation>sie liest sich als %1, enthält aber ein beschädigtes Zeichen</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation>TXT-Datei (*.txt)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation>JPG-Bild (*.jpg)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>PNG-Bild, doppelte Größe (*.png)</translation>
    </message>
    <message>
        <source>PNG image, four times the size (*.png)</source>
        <translation>PNG-Bild, vierfache Größe (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder.</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than %2 MB.</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>KeptFit</name>
    <message>
        <source>No fit: %1</source>
        <translation>Keine Anpassung: %1</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>Spikes/s</translation>
    </message>
    <message>
        <source>Fit kc (95 % interval)</source>
        <translation>Anpassung kc (95-%-Intervall)</translation>
    </message>
    <message>
        <source>Fit rc (95 % interval)</source>
        <translation>Anpassung rc (95-%-Intervall)</translation>
    </message>
    <message>
        <source>Fit ks (95 % interval)</source>
        <translation>Anpassung ks (95-%-Intervall)</translation>
    </message>
    <message>
        <source>Fit rs (95 % interval)</source>
        <translation>Anpassung rs (95-%-Intervall)</translation>
    </message>
    <message>
        <source>Fit x0 (95 % interval)</source>
        <translation>Anpassung x0 (95-%-Intervall)</translation>
    </message>
    <message>
        <source>Fit R²</source>
        <translation>Anpassung R²</translation>
    </message>
    <message>
        <source>Fit identifiable</source>
        <translation>Anpassung identifizierbar</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>No fit: a curve of the experiment page has no tuning run to fit (measure it in the Tuning curves window).</source>
        <translation>Keine Anpassung: Eine Kurve der Seite „Experiment“ hat keinen Tuning-Lauf zum Anpassen (messen Sie sie im Fenster „Tuningkurven“).</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Lab report</source>
        <translation>Laborbericht</translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation>%1 – Diagramm</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Measured:</source>
        <translation>Gemessen:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
</context>
<context>
    <name>LabSettings</name>
    <message>
        <source>&quot;%1&quot; holds none of the laboratory settings&apos; sections: it is left as it is.</source>
        <translation>„%1“ enthält keinen der Abschnitte der Laboreinstellungen: Die Datei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes the next time Mirelto starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Mirelto.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>Mirelto</name>
    <message>
        <source>from %1 to %2 %3</source>
        <translation>von %1 bis %2 %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>A value is not a finite number and cannot be used as a position or a pixel.</source>
        <translation>Ein Wert ist keine endliche Zahl und kann nicht als Position oder Pixel verwendet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>„%1“ ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer.</source>
        <translation>„%1“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>The model&apos;s arrays do not have their fixed lengths; the model was damaged.</source>
        <translation>Die Arrays des Modells haben nicht ihre festen Längen; das Modell wurde beschädigt.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the distance to soma is not a finite number.</source>
        <translation>Das rezeptive Feld kann nicht berechnet werden: Der Abstand zum Soma ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #1 (speed) is not a finite number.</source>
        <translation>Das rezeptive Feld kann nicht berechnet werden: Parameter #1 (Geschwindigkeit) ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #2 (period) is not a finite number.</source>
        <translation>Das rezeptive Feld kann nicht berechnet werden: Parameter #2 (Periode) ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the dendritic attenuation is not a finite number.</source>
        <translation>Das rezeptive Feld kann nicht berechnet werden: Die dendritische Dämpfung ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: a value overflows. Choose a smaller distance to soma or dendritic attenuation, or a larger Parameter #1 (speed) or Parameter #2 (period).</source>
        <translation>Das rezeptive Feld kann nicht berechnet werden: Ein Wert läuft über. Wählen Sie einen kleineren Abstand zum Soma oder eine kleinere dendritische Dämpfung oder einen größeren Parameter #1 (Geschwindigkeit) oder Parameter #2 (Periode).</translation>
    </message>
    <message>
        <source>Parameter #1 (speed) and Parameter #2 (period) must not be 0.</source>
        <translation>Parameter #1 (Geschwindigkeit) und Parameter #2 (Periode) dürfen nicht 0 sein.</translation>
    </message>
    <message>
        <source>The product of Parameter #1 (speed) and Parameter #2 (period) is too close to 0.</source>
        <translation>Das Produkt aus Parameter #1 (Geschwindigkeit) und Parameter #2 (Periode) liegt zu nahe bei 0.</translation>
    </message>
    <message>
        <source>The grating&apos;s bars are too narrow to be drawn; choose a larger stimulus size.</source>
        <translation>Die Streifen des Gitters sind zu schmal, um gezeichnet zu werden; wählen Sie eine größere Reizgröße.</translation>
    </message>
    <message>
        <source>The spot&apos;s size and offsets must be finite numbers.</source>
        <translation>Größe und Versatz des Lichtpunkts müssen endliche Zahlen sein.</translation>
    </message>
    <message>
        <source>There is no stimulus to lay over the field.</source>
        <translation>Es gibt keinen Reiz, der über das Feld gelegt werden kann.</translation>
    </message>
    <message>
        <source>The stimulus size is not a finite number.</source>
        <translation>Die Reizgröße ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The stimulus offsets must be finite numbers.</source>
        <translation>Der Versatz des Reizes muss aus endlichen Zahlen bestehen.</translation>
    </message>
    <message>
        <source>The receptive field picture is missing; compute the receptive field first.</source>
        <translation>Das Bild des rezeptiven Felds fehlt; berechnen Sie zuerst das rezeptive Feld.</translation>
    </message>
    <message>
        <source>The grating needs a stimulus size above 0.</source>
        <translation>Das Gitter braucht eine Reizgröße über 0.</translation>
    </message>
    <message>
        <source>The stimulus size is too large for a grating.</source>
        <translation>Die Reizgröße ist für ein Gitter zu groß.</translation>
    </message>
    <message>
        <source>The rotation of the stimulus is not a finite number.</source>
        <translation>Die Drehung des Reizes ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The delay map holds a value that is not a finite number; compute the receptive field again.</source>
        <translation>Die Verzögerungskarte enthält einen Wert, der keine endliche Zahl ist; berechnen Sie das rezeptive Feld erneut.</translation>
    </message>
    <message>
        <source>The PSTH overflows: the summed response or the spontaneous activity is too large to be represented.</source>
        <translation>Das PSTH läuft über: Die summierte Antwort oder die Spontanaktivität ist zu groß, um dargestellt zu werden.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation>Die Zeitskala muss eine positive Zahl sein.</translation>
    </message>
    <message>
        <source>The maximal delay is not a finite number; compute the receptive field again.</source>
        <translation>Die maximale Verzögerung ist keine endliche Zahl; berechnen Sie das rezeptive Feld erneut.</translation>
    </message>
    <message>
        <source>The PSTH&apos;s time span is too long for its time scale.</source>
        <translation>Die Zeitspanne des PSTH ist für seine Zeitskala zu lang.</translation>
    </message>
    <message>
        <source>The spontaneous activity is not a finite number.</source>
        <translation>Die Spontanaktivität ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>A PSTH has at most %1 points.</source>
        <translation>Ein PSTH hat höchstens %1 Punkte.</translation>
    </message>
    <message>
        <source>The first field point lies outside the picture; order the field again.</source>
        <translation>Der erste Feldpunkt liegt außerhalb des Bilds; ordnen Sie das Feld erneut.</translation>
    </message>
    <message>
        <source>The delay order names a point outside the picture; order the field again.</source>
        <translation>Die Verzögerungsreihenfolge nennt einen Punkt außerhalb des Bilds; ordnen Sie das Feld erneut.</translation>
    </message>
    <message>
        <source>The averaging window %1 to %2 reaches outside the PSTH points 0 to %3.</source>
        <translation>Das Mittelungsfenster %1 bis %2 reicht über die PSTH-Punkte 0 bis %3 hinaus.</translation>
    </message>
    <message>
        <source>The averaging window is empty: it begins and ends at point %1.</source>
        <translation>Das Mittelungsfenster ist leer: Es beginnt und endet bei Punkt %1.</translation>
    </message>
    <message>
        <source>The averaging window ends (%1) before it begins (%2).</source>
        <translation>Das Mittelungsfenster endet (%1), bevor es beginnt (%2).</translation>
    </message>
    <message>
        <source>The PSTH does not have its fixed length; the model was damaged.</source>
        <translation>Das PSTH hat nicht seine feste Länge; das Modell wurde beschädigt.</translation>
    </message>
    <message>
        <source>The average of the PSTH window overflows.</source>
        <translation>Der Mittelwert des PSTH-Fensters läuft über.</translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms must begin at 0 ms or later and end after it begins.</source>
        <translation>Das Messfenster von %1 bis %2 ms muss bei 0 ms oder später beginnen und nach seinem Beginn enden.</translation>
    </message>
    <message>
        <source>The %1 holds no point of this cell&apos;s PSTH at this time scale; choose another time scale or window.</source>
        <translation>Das Fenster „%1“ enthält bei dieser Zeitskala keinen Punkt des PSTH dieser Zelle; wählen Sie eine andere Zeitskala oder ein anderes Fenster.</translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms holds no point of the PSTH, which runs from 0 to %3 ms.</source>
        <translation>Das Messfenster von %1 bis %2 ms enthält keinen Punkt des PSTH, das von 0 bis %3 ms reicht.</translation>
    </message>
    <message>
        <source>The PSTH holds a value that is not a finite number.</source>
        <translation>Das PSTH enthält einen Wert, der keine endliche Zahl ist.</translation>
    </message>
    <message>
        <source>The experiment&apos;s series holds a value that is not a finite number.</source>
        <translation>Die Messreihe des Experiments enthält einen Wert, der keine endliche Zahl ist.</translation>
    </message>
    <message>
        <source>The radius of the receptive field is not a finite number.</source>
        <translation>Der Radius des rezeptiven Felds ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>An experiment needs a kind.</source>
        <translation>Ein Experiment braucht eine Art.</translation>
    </message>
    <message>
        <source>The spot radius must lie from %1 to %2 pixels.</source>
        <translation>Der Punktradius muss zwischen %1 und %2 Pixeln liegen.</translation>
    </message>
    <message>
        <source>The spacing must lie from %1 to %2 pixels.</source>
        <translation>Der Rasterabstand muss zwischen %1 und %2 Pixeln liegen.</translation>
    </message>
    <message>
        <source>The field&apos;s radius is not a finite number; compute the receptive field again.</source>
        <translation>Der Radius des Felds ist keine endliche Zahl; berechnen Sie das rezeptive Feld erneut.</translation>
    </message>
    <message>
        <source>A spacing of %1 pixels puts more than %2 points on a side of the mapped square (half-side %3 pixels); choose a spacing from %4 to %5 pixels.</source>
        <translation>Ein Rasterabstand von %1 Pixeln legt mehr als %2 Punkte auf eine Seite des kartierten Quadrats (halbe Seitenlänge %3 Pixel); wählen Sie einen Rasterabstand von %4 bis %5 Pixeln.</translation>
    </message>
    <message>
        <source>The number of trials must lie from %1 to %2.</source>
        <translation>Die Anzahl der Durchgänge muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The number of trials must lie from 0 (the exact rate) to %1.</source>
        <translation>Die Anzahl der Durchgänge muss zwischen 0 (exakte Rate) und %1 liegen.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number to record spikes.</source>
        <translation>Zum Ableiten von Spikes muss die Zeitskala eine positive Zahl sein.</translation>
    </message>
    <message>
        <source>The time unit must lie from 0.1 to 1000 ms.</source>
        <translation>Die Zeiteinheit muss zwischen 0.1 und 1000 ms liegen.</translation>
    </message>
    <message>
        <source>The refractory period must lie from 0 to 5 ms.</source>
        <translation>Die Refraktärzeit muss zwischen 0 und 5 ms liegen.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 9223372036854775807.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 9223372036854775807 sein.</translation>
    </message>
    <message>
        <source>The response is too strong to record: more than a million spikes per trial are expected.</source>
        <translation>Die Antwort ist zu stark zum Ableiten: Es werden mehr als eine Million Spikes pro Durchgang erwartet.</translation>
    </message>
    <message>
        <source>The bin width must lie from %1 to %2 points.</source>
        <translation>Die Klassenbreite muss zwischen %1 und %2 Punkten liegen.</translation>
    </message>
    <message>
        <source>The averaging window reaches past the PSTH.</source>
        <translation>Das Mittelungsfenster reicht über das PSTH hinaus.</translation>
    </message>
    <message>
        <source>The averaging window has no length in time.</source>
        <translation>Das Mittelungsfenster hat keine zeitliche Länge.</translation>
    </message>
    <message>
        <source>A trial must last a positive time to be heard.</source>
        <translation>Ein Durchgang muss eine positive Zeit dauern, um hörbar zu sein.</translation>
    </message>
    <message>
        <source>The slow-down must lie from 1 to 20.</source>
        <translation>Die Verlangsamung muss zwischen 1 und 20 liegen.</translation>
    </message>
    <message>
        <source>The volume must lie from 0 to 1.</source>
        <translation>Die Lautstärke muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <source>The sound would last more than an hour; record fewer trials or a shorter time unit.</source>
        <translation>Der Ton würde länger als eine Stunde dauern; leiten Sie weniger Durchgänge ab oder wählen Sie eine kürzere Zeiteinheit.</translation>
    </message>
    <message>
        <source>Pixels per degree must lie from %1 to %2.</source>
        <translation>Pixel pro Grad muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The angle must lie from %1 to %2 degrees.</source>
        <translation>Der Winkel muss zwischen %1 und %2 Grad liegen.</translation>
    </message>
    <message>
        <source>The number of points must lie from %1 to %2.</source>
        <translation>Die Anzahl der Punkte muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The tuning kind is missing.</source>
        <translation>Die Art der Tuningkurve fehlt.</translation>
    </message>
    <message>
        <source>%1: From and To must be finite numbers %2.</source>
        <translation>%1: Von und Bis müssen endliche Zahlen %2 sein.</translation>
    </message>
    <message>
        <source>Spatial frequency %1 is too high: at %2 pixels per degree the picture shows at most %3 cycles per degree (bars of half a pixel). Choose frequencies from %4 to %3 cycles per degree.</source>
        <translation>Die Ortsfrequenz %1 ist zu hoch: Bei %2 Pixeln pro Grad zeigt das Bild höchstens %3 Zyklen pro Grad (Streifen von einem halben Pixel). Wählen Sie Frequenzen von %4 bis %3 Zyklen pro Grad.</translation>
    </message>
    <message>
        <source>%1: a grating needs bars of at least half a pixel; choose radii %2.</source>
        <translation>%1: Ein Gitter braucht Streifen von mindestens einem halben Pixel; wählen Sie Radien %2.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside the range %3.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs %3.</translation>
    </message>
    <message>
        <source>%1: From (%2) must be smaller than To (%3).</source>
        <translation>%1: Von (%2) muss kleiner sein als Bis (%3).</translation>
    </message>
    <message>
        <source>%1: a logarithmic sweep needs From and To above 0.</source>
        <translation>%1: Eine logarithmische Messreihe braucht Von und Bis über 0.</translation>
    </message>
    <message>
        <source>A tuning kind to register is missing.</source>
        <translation>Eine zu registrierende Art von Tuningkurve fehlt.</translation>
    </message>
    <message>
        <source>A tuning kind&apos;s name and column are lower-case letters and digits, joined by - and _.</source>
        <translation>Name und Spalte einer Art von Tuningkurve bestehen aus Kleinbuchstaben und Ziffern, verbunden durch - und _.</translation>
    </message>
    <message>
        <source>The tuning kind &quot;%1&quot; lacks a caption, an axis title, a vary label, a unit or a help text.</source>
        <translation>Der Art von Tuningkurve „%1“ fehlt eine Beschriftung, ein Achsentitel, eine Variationsbezeichnung, eine Einheit oder ein Hilfetext.</translation>
    </message>
    <message>
        <source>The summary key of the tuning kind &quot;%1&quot; is not lower-case letters and digits joined by _, or has no title.</source>
        <translation>Der Zusammenfassungsschlüssel der Art von Tuningkurve „%1“ besteht nicht aus Kleinbuchstaben und Ziffern, verbunden durch _, oder hat keinen Titel.</translation>
    </message>
    <message>
        <source>A tuning kind named &quot;%1&quot; is registered already.</source>
        <translation>Eine Art von Tuningkurve namens „%1“ ist bereits registriert.</translation>
    </message>
    <message>
        <source>No tuning kind is named &quot;%1&quot;.</source>
        <translation>Es gibt keine Art von Tuningkurve namens „%1“.</translation>
    </message>
    <message>
        <source>The result has no measured points.</source>
        <translation>Das Ergebnis hat keine gemessenen Punkte.</translation>
    </message>
    <message>
        <source>The result has more than %1 points.</source>
        <translation>Das Ergebnis hat mehr als %1 Punkte.</translation>
    </message>
    <message>
        <source>The result holds a value that is not a number or too large to plot (beyond 1e12).</source>
        <translation>Das Ergebnis enthält einen Wert, der keine Zahl ist oder zu groß zum Darstellen (über 1e12).</translation>
    </message>
    <message>
        <source>The result&apos;s points are not in ascending order.</source>
        <translation>Die Punkte des Ergebnisses sind nicht aufsteigend geordnet.</translation>
    </message>
    <message>
        <source>The result&apos;s radii are not consecutive whole numbers.</source>
        <translation>Die Radien des Ergebnisses sind keine aufeinanderfolgenden ganzen Zahlen.</translation>
    </message>
    <message>
        <source>The result&apos;s %1 are not all above 0.</source>
        <translation>Die %1 des Ergebnisses liegen nicht alle über 0.</translation>
    </message>
    <message>
        <source>The result&apos;s standard errors do not match its points.</source>
        <translation>Die Standardfehler des Ergebnisses passen nicht zu seinen Punkten.</translation>
    </message>
    <message>
        <source>The result holds a standard error that is negative or too large to plot.</source>
        <translation>Das Ergebnis enthält einen Standardfehler, der negativ oder zu groß zum Darstellen ist.</translation>
    </message>
    <message>
        <source>The result&apos;s radii go beyond %1, the largest radius of an experiment.</source>
        <translation>Die Radien des Ergebnisses gehen über %1 hinaus, den größten Radius eines Experiments.</translation>
    </message>
    <message>
        <source>The result&apos;s spontaneous activity or signal period is not a number or too large to plot.</source>
        <translation>Die Spontanaktivität oder die Signalperiode des Ergebnisses ist keine Zahl oder zu groß zum Darstellen.</translation>
    </message>
    <message>
        <source>%1 is outside its range %2</source>
        <translation>%1 liegt außerhalb seines Bereichs %2</translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH; please enter a value from 0 to %3</source>
        <translation>%1=%2 liegt außerhalb des PSTH; bitte geben Sie einen Wert von 0 bis %3 ein</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 is not a finite number.</source>
        <translation>Der Wert „%1“ des Reizes ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation>Der Wert „%1“ des Reizes, %2, liegt außerhalb seines Bereichs %3 bis %4.</translation>
    </message>
    <message>
        <source>A response of %1 ms at steps of %2 ms would hold more than %3 points.</source>
        <translation>Eine Antwort von %1 ms in Schritten von %2 ms hätte mehr als %3 Punkte.</translation>
    </message>
    <message>
        <source>The time step %1 ms gives fewer than 4 samples a cycle of %2 Hz; its range is 0.000001 to %3 ms.</source>
        <translation>Der Zeitschritt %1 ms ergibt weniger als 4 Abtastwerte pro Zyklus von %2 Hz; sein Bereich ist 0.000001 bis %3 ms.</translation>
    </message>
    <message>
        <source>The response holds no whole cycle of its steady state; keep the stimulus on and the response running until at least %1 ms.</source>
        <translation>Die Antwort enthält keinen ganzen Zyklus ihres eingeschwungenen Zustands; lassen Sie den Reiz eingeschaltet und die Antwort laufen bis mindestens %1 ms.</translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time, so its response has no harmonics.</source>
        <translation>Der Reiz wiederholt sich zeitlich nicht, daher hat seine Antwort keine Harmonischen.</translation>
    </message>
    <message>
        <source>The response overflows: the spontaneous activity or the field&apos;s weights are too large to be represented.</source>
        <translation>Die Antwort läuft über: Die Spontanaktivität oder die Gewichte des Felds sind zu groß, um dargestellt zu werden.</translation>
    </message>
    <message>
        <source>Unknown stimulus form &quot;%1&quot;; use spot, annulus, grating or bar.</source>
        <translation>Unbekannte Reizform „%1“; verwenden Sie spot, annulus, grating oder bar.</translation>
    </message>
    <message>
        <source>The stimulus part &quot;%1&quot; is not key=value.</source>
        <translation>Der Reizteil „%1“ hat nicht die Form key=value.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not one of %3.</source>
        <translation>Der Wert „%1“ des Reizes, „%2“, ist keiner von %3.</translation>
    </message>
    <message>
        <source>The %1 has no value &quot;%2&quot;.</source>
        <translation>„%1“ hat keinen Wert „%2“.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not a finite number.</source>
        <translation>Der Wert „%1“ des Reizes, „%2“, ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points; this curve has %2.</source>
        <translation>Eine Anpassung mit %1 Parametern braucht mehr als %1 Punkte; diese Kurve hat %2.</translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points at which the cell fired; at %2 points no trial gave a spike (which says only that the rate is at or below 0), and %3 are left.</source>
        <translation>Eine Anpassung mit %1 Parametern braucht mehr als %1 Punkte, an denen die Zelle feuerte; an %2 Punkten erzeugte kein Durchgang einen Spike (was nur besagt, dass die Rate bei oder unter 0 liegt), und %3 bleiben übrig.</translation>
    </message>
    <message>
        <source>The curve holds a value that is not a finite number: it cannot be fitted.</source>
        <translation>Die Kurve enthält einen Wert, der keine endliche Zahl ist: Sie kann nicht angepasst werden.</translation>
    </message>
    <message>
        <source>The standard error at %1 is not a number of 0 or more (or every standard error is 0): the fit cannot weight the points.</source>
        <translation>Der Standardfehler bei %1 ist keine Zahl von 0 oder mehr (oder jeder Standardfehler ist 0): Die Anpassung kann die Punkte nicht gewichten.</translation>
    </message>
    <message>
        <source>The curve is flat: there is no centre or surround to fit.</source>
        <translation>Die Kurve ist flach: Es gibt kein Zentrum und kein Umfeld anzupassen.</translation>
    </message>
    <message>
        <source>The fit needs a positive number of pixels per degree, not %1.</source>
        <translation>Die Anpassung braucht eine positive Anzahl Pixel pro Grad, nicht %1.</translation>
    </message>
    <message>
        <source>The fit did not converge from any of its starts: no parameters can be given for this curve.</source>
        <translation>Die Anpassung ist von keinem ihrer Startpunkte aus konvergiert: Für diese Kurve lassen sich keine Parameter angeben.</translation>
    </message>
    <message>
        <source>The %1 curve has no difference-of-Gaussians fit.</source>
        <translation>Die %1-Kurve hat keine DoG-Anpassung (Differenz zweier Gauß-Funktionen).</translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation>Der Wert „%1“ des weißen Rauschens, %2, liegt außerhalb seines Bereichs %3 bis %4.</translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 &quot;%2&quot; is not a whole number from %3 to %4.</source>
        <translation>Der Wert „%1“ des weißen Rauschens, „%2“, ist keine ganze Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>%1 frames of %2 blocks would not fit in memory; ask for at most %3 block contrasts at once.</source>
        <translation>%1 Bilder mit %2 Blöcken passen nicht in den Speicher; fordern Sie höchstens %3 Blockkontraste auf einmal an.</translation>
    </message>
    <message>
        <source>The receptive field holds no point, so white noise has nothing to map.</source>
        <translation>Das rezeptive Feld enthält keinen Punkt, daher kann weißes Rauschen nichts kartieren.</translation>
    </message>
    <message>
        <source>No spike fell in the recording, so the spike-triggered average is undefined; record for longer or choose a cell that fires.</source>
        <translation>In der Ableitung fiel kein Spike, daher ist der spike-getriggerte Mittelwert undefiniert; leiten Sie länger ab oder wählen Sie eine Zelle, die feuert.</translation>
    </message>
    <message>
        <source>The reverse correlation was stopped.</source>
        <translation>Die Rückwärtskorrelation wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; cannot vary a stimulus of the form %2.</source>
        <translation>Die Kurve „%1“ kann keinen Reiz der Form %2 variieren.</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; is measured by the harmonics of the response at every point: it needs a stimulus that repeats in time (a drifting or counter-phase grating, or a flickering spot or annulus).</source>
        <translation>Die Kurve „%1“ wird über die Harmonischen der Antwort an jedem Punkt gemessen: Sie braucht einen Reiz, der sich zeitlich wiederholt (ein driftendes oder gegenphasiges Gitter oder einen flackernden Lichtpunkt oder Ring).</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; is measured by the rate over the averaging window: it needs a stimulus that does not repeat in time (a flash, or a static grating).</source>
        <translation>Die Kurve „%1“ wird über die Rate im Mittelungsfenster gemessen: Sie braucht einen Reiz, der sich zeitlich nicht wiederholt (einen Blitz oder ein statisches Gitter).</translation>
    </message>
    <message>
        <source>The %1 curve was measured on a stimulus in time (%2): the difference-of-Gaussians fit models the responses to the parameters&apos; own stimulus, not these.</source>
        <translation>Die %1-Kurve wurde an einem Reiz im Zeitverlauf gemessen (%2): Die DoG-Anpassung (Differenz zweier Gauß-Funktionen) modelliert die Antworten auf den eigenen Reiz der Parameter, nicht auf diesen.</translation>
    </message>
</context>
<context>
    <name>MireltoApplication</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ModelValue</name>
    <message>
        <source>steady response</source>
        <translation>stationäre Antwort</translation>
    </message>
    <message>
        <source>signal-ON period</source>
        <translation>Signal-ON-Phase</translation>
    </message>
    <message>
        <source>recording length (ms)</source>
        <translation>Ableitungsdauer (ms)</translation>
    </message>
    <message>
        <source>lag count</source>
        <translation>Anzahl der Verzögerungen</translation>
    </message>
    <message>
        <source>block size (pixels)</source>
        <translation>Blockgröße (Pixel)</translation>
    </message>
    <message>
        <source>frame duration (ms)</source>
        <translation>Bilddauer (ms)</translation>
    </message>
    <message>
        <source>contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>first frame</source>
        <translation>erstes Bild</translation>
    </message>
    <message>
        <source>frame count</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source>pixels per degree</source>
        <translation>Pixel pro Grad</translation>
    </message>
    <message>
        <source>x offset</source>
        <translation>X-Versatz</translation>
    </message>
    <message>
        <source>y offset</source>
        <translation>Y-Versatz</translation>
    </message>
    <message>
        <source>onset (ms)</source>
        <translation>Beginn (ms)</translation>
    </message>
    <message>
        <source>duration (ms)</source>
        <translation>Dauer (ms)</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>flicker frequency (Hz)</source>
        <translation>Flackerfrequenz (Hz)</translation>
    </message>
    <message>
        <source>outer radius</source>
        <translation>Außenradius</translation>
    </message>
    <message>
        <source>inner radius</source>
        <translation>Innenradius</translation>
    </message>
    <message>
        <source>spatial frequency (cycles/degree)</source>
        <translation>Ortsfrequenz (Zyklen/Grad)</translation>
    </message>
    <message>
        <source>temporal frequency (Hz)</source>
        <translation>Zeitfrequenz (Hz)</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>Phase (Grad)</translation>
    </message>
    <message>
        <source>orientation (degrees)</source>
        <translation>Orientierung (Grad)</translation>
    </message>
    <message>
        <source>aperture</source>
        <translation>Apertur</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>speed (degrees/s)</source>
        <translation>Geschwindigkeit (Grad/s)</translation>
    </message>
    <message>
        <source>time unit (ms)</source>
        <translation>Zeiteinheit (ms)</translation>
    </message>
    <message>
        <source>response duration (ms)</source>
        <translation>Antwortdauer (ms)</translation>
    </message>
    <message>
        <source>time step (ms)</source>
        <translation>Zeitschritt (ms)</translation>
    </message>
</context>
<context>
    <name>MysteryFile</name>
    <message>
        <source>its hidden values are not what this program writes</source>
        <translation>ihre verborgenen Werte sind nicht die, die dieses Programm schreibt</translation>
    </message>
    <message>
        <source>one of its hidden values is not a valid number</source>
        <translation>einer ihrer verborgenen Werte ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>some of its hidden values are missing</source>
        <translation>einige ihrer verborgenen Werte fehlen</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The value of %1 is not a finite number.</source>
        <translation>Der Wert von %1 ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>it is far larger than a mystery cell can be</source>
        <translation>sie ist viel größer, als eine Rätselzelle sein kann</translation>
    </message>
    <message>
        <source>its check line is missing: the file is incomplete or was changed</source>
        <translation>ihre Prüfzeile fehlt: Die Datei ist unvollständig oder wurde verändert</translation>
    </message>
    <message>
        <source>its check sum does not match: the file is incomplete or was changed</source>
        <translation>ihre Prüfsumme stimmt nicht: Die Datei ist unvollständig oder wurde verändert</translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation>ihre Formatversion fehlt</translation>
    </message>
    <message>
        <source>it is of format version %1, which this version of the program does not read</source>
        <translation>sie hat die Formatversion %1, die diese Version des Programms nicht liest</translation>
    </message>
    <message>
        <source>its hint is missing or damaged</source>
        <translation>ihr Hinweis fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>whether it hides the stimulus is missing or not 0 or 1</source>
        <translation>die Angabe, ob sie den Reiz verbirgt, fehlt oder ist nicht 0 oder 1</translation>
    </message>
    <message>
        <source>a salt or its password hash is missing or damaged</source>
        <translation>ein Salt oder ihr Passwort-Hash fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>its iteration count is missing or outside %1 to %2</source>
        <translation>ihre Iterationszahl fehlt oder liegt außerhalb von %1 bis %2</translation>
    </message>
    <message>
        <source>its hidden values are missing or damaged</source>
        <translation>ihre verborgenen Werte fehlen oder sind beschädigt</translation>
    </message>
    <message>
        <source>one of its hidden values is not a finite number</source>
        <translation>einer ihrer verborgenen Werte ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mystery cell this program can open: %2.</source>
        <translation>„%1“ ist keine Rätselzelle, die dieses Programm öffnen kann: %2.</translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <source>Radius of receptive field</source>
        <translation>Radius des rezeptiven Felds</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Dendritische Dämpfung (exponentielle Abklingkonstante)</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Abstand zum Soma</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Reizgröße</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>X-Versatz des Reizes</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Y-Versatz des Reizes</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Drehung des Reizes (Grad)</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>Beginn bei (Startpunkt der PSTH-Ausgabe)</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>Ende bei (Endpunkt der PSTH-Ausgabe)</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Spontanaktivität</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Zeitskala</translation>
    </message>
</context>
<context>
    <name>ParameterText</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Bitte geben Sie einen Wert von %1 bis %2 ein</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>there is no picture to save.</source>
        <translation>es gibt kein Bild zum Speichern.</translation>
    </message>
</context>
<context>
    <name>PlotData</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Datenreihe</translation>
    </message>
    <message>
        <source>From (ms)</source>
        <translation>Von (ms)</translation>
    </message>
    <message>
        <source>To (ms)</source>
        <translation>Bis (ms)</translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation>Rate (Spikes/s)</translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation>Spike-PSTH</translation>
    </message>
    <message>
        <source>Exact rate</source>
        <translation>Exakte Rate</translation>
    </message>
    <message>
        <source>Spike of trial %1</source>
        <translation>Spike von Durchgang %1</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>there is not enough memory to draw the plot</source>
        <translation>es ist nicht genug Speicher vorhanden, um das Diagramm zu zeichnen</translation>
    </message>
    <message>
        <source>the plot could not be drawn</source>
        <translation>das Diagramm konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>Provenance</name>
    <message>
        <source>steady response</source>
        <translation>stationäre Antwort</translation>
    </message>
    <message>
        <source>whole signal-ON period</source>
        <translation>ganze Signal-ON-Phase</translation>
    </message>
    <message>
        <source>the PSTH page&apos;s window</source>
        <translation>Mittelungsfenster der PSTH-Seite</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>%1, %2 to %3 ms</source>
        <translation>%1, %2 bis %3 ms</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Datei %1</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Ableitungsfenster</translation>
    </message>
    <message>
        <source>Tuning curves window</source>
        <translation>Fenster „Tuningkurven“</translation>
    </message>
    <message>
        <source>Stimuli in time window</source>
        <translation>Fenster „Reize im Zeitverlauf“</translation>
    </message>
    <message>
        <source>PSTH page</source>
        <translation>Seite „PSTH“</translation>
    </message>
    <message>
        <source>Experiment page</source>
        <translation>Seite „Experiment“</translation>
    </message>
    <message>
        <source>spike PSTH: %1 trials, seed %2</source>
        <translation>Spike-PSTH: %1 Durchgänge, Startwert %2</translation>
    </message>
    <message>
        <source>; centre ON</source>
        <translation>; Zentrum ON</translation>
    </message>
    <message>
        <source>; centre OFF</source>
        <translation>; Zentrum OFF</translation>
    </message>
    <message>
        <source>%1; window: %2%3</source>
        <translation>%1; Messfenster: %2%3</translation>
    </message>
    <message>
        <source>firing rate</source>
        <translation>Feuerrate</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>response to the stimulus in time %1</source>
        <translation>Antwort auf den Reiz im Zeitverlauf %1</translation>
    </message>
    <message>
        <source>rate; window: the PSTH page&apos;s window, points %1 to %2</source>
        <translation>Rate; Messfenster: Mittelungsfenster der PSTH-Seite, Punkte %1 bis %2</translation>
    </message>
    <message>
        <source>grating of bar width %1 px, rotation %2°, at offsets %3, %4 px</source>
        <translation>Gitter mit Streifenbreite %1 px, Drehung %2°, bei Versatz %3, %4 px</translation>
    </message>
    <message>
        <source>spot of radius %1 px at offsets %2, %3 px</source>
        <translation>Lichtpunkt mit Radius %1 px bei Versatz %2, %3 px</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertiert</translation>
    </message>
    <message>
        <source>measured: %1 → %2</source>
        <translation>gemessen: %1 → %2</translation>
    </message>
    <message>
        <source>source: %1 → %2</source>
        <translation>Quelle: %1 → %2</translation>
    </message>
    <message>
        <source>spikes: %1 trials, seed %2</source>
        <translation>Spikes: %1 Durchgänge, Startwert %2</translation>
    </message>
    <message>
        <source>%1, measured by F1</source>
        <translation>%1, gemessen über F1</translation>
    </message>
    <message>
        <source>%1; stimulus %2</source>
        <translation>%1; Reiz %2</translation>
    </message>
</context>
<context>
    <name>PsthCurrency</name>
    <message>
        <source>The PSTH can be saved once the experiment has ended.</source>
        <translation>Das PSTH kann gespeichert werden, sobald das Experiment beendet ist.</translation>
    </message>
    <message>
        <source>The PSTH can be copied once the experiment has ended.</source>
        <translation>Das PSTH kann kopiert werden, sobald das Experiment beendet ist.</translation>
    </message>
    <message>
        <source>The PSTH can be kept once the experiment has ended.</source>
        <translation>Das PSTH kann behalten werden, sobald das Experiment beendet ist.</translation>
    </message>
    <message>
        <source>The PSTH has not been computed for the current parameters; compute it on the PSTH page first.</source>
        <translation>Das PSTH wurde für die aktuellen Parameter noch nicht berechnet; berechnen Sie es zuerst auf der Seite „PSTH“.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>mehr als %1 Spalten</translation>
    </message>
    <message>
        <source>a quote opened on line %1 is never closed</source>
        <translation>ein in Zeile %1 geöffnetes Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>a field is longer than %1 characters</source>
        <translation>ein Feld ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>auf ein schließendes Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>the file ends in the middle of a line (it may be truncated)</source>
        <translation>die Datei endet mitten in einer Zeile (sie ist möglicherweise abgeschnitten)</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file is not text: it holds a zero character.</source>
        <translation>Die Datei ist kein Text: Sie enthält ein Nullzeichen.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB; it is not a comparison this program wrote.</source>
        <translation>Die Datei ist größer als %1 MiB; sie ist kein Vergleich, den dieses Programm geschrieben hat.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>The file has no header line &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; it is not a comparison this program wrote.</source>
        <translation>Die Datei hat keine Kopfzeile „label,radius,average_spike_frequency“ oder „label,time,spike_frequency“; sie ist kein Vergleich, den dieses Programm geschrieben hat.</translation>
    </message>
    <message>
        <source>a comment line names no result&apos;s label</source>
        <translation>eine Kommentarzeile nennt keine Bezeichnung eines Ergebnisses</translation>
    </message>
    <message>
        <source>a comment line holds no &quot;Key=value&quot;</source>
        <translation>eine Kommentarzeile enthält kein „Key=value“</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; is empty, too long or holds control characters</source>
        <translation>die Bezeichnung „%1“ ist leer, zu lang oder enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>the file holds more than %1 results</source>
        <translation>die Datei enthält mehr als %1 Ergebnisse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice for &quot;%2&quot;</source>
        <translation>„%1“ ist für „%2“ doppelt angegeben</translation>
    </message>
    <message>
        <source>the header is not &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; the file is not a comparison this program wrote</source>
        <translation>die Kopfzeile ist nicht „label,radius,average_spike_frequency“ oder „label,time,spike_frequency“; die Datei ist kein Vergleich, den dieses Programm geschrieben hat</translation>
    </message>
    <message>
        <source>%1 columns where 3 are expected</source>
        <translation>%1 Spalten, wo 3 erwartet werden</translation>
    </message>
    <message>
        <source>the file holds more than %1 rows</source>
        <translation>die Datei enthält mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; has no parameter lines</source>
        <translation>das Ergebnis „%1“ hat keine Parameterzeilen</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; appears twice: its rows are not together</source>
        <translation>die Bezeichnung „%1“ kommt zweimal vor: Ihre Zeilen stehen nicht zusammen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than %2 points</source>
        <translation>„%1“ hat mehr als %2 Punkte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation>„%1“ oder „%2“ ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>The file holds no results.</source>
        <translation>Die Datei enthält keine Ergebnisse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (from line %2): %3.</source>
        <translation>„%1“ (ab Zeile %2): %3.</translation>
    </message>
    <message>
        <source>there are no rows for it (the file may be truncated)</source>
        <translation>es gibt keine Zeilen dazu (die Datei ist möglicherweise abgeschnitten)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation>%1 „%2“ ist kein gültiger Wert</translation>
    </message>
    <message>
        <source>the number of points &quot;%1&quot; is not a number</source>
        <translation>die Anzahl der Punkte „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry this program writes</source>
        <translation>„%1“ ist kein Eintrag, den dieses Programm schreibt</translation>
    </message>
    <message>
        <source>its parameter %1 is missing</source>
        <translation>sein Parameter %1 fehlt</translation>
    </message>
    <message>
        <source>its number of points is missing</source>
        <translation>seine Anzahl der Punkte fehlt</translation>
    </message>
    <message>
        <source>%1 points are announced but %2 are there (the file may be truncated)</source>
        <translation>%1 Punkte sind angekündigt, aber %2 sind vorhanden (die Datei ist möglicherweise abgeschnitten)</translation>
    </message>
    <message>
        <source>its %1 is missing</source>
        <translation>sein Wert %1 fehlt</translation>
    </message>
    <message>
        <source>time %1 is not point %2 x TimeScale</source>
        <translation>Zeit %1 ist nicht Punkt %2 x TimeScale</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>RunInput</name>
    <message>
        <source>unknown parameter &quot;%1&quot;; the parameters are %2</source>
        <translation>unbekannter Parameter „%1“; die Parameter sind %2</translation>
    </message>
    <message>
        <source>RadiusOfReceptiveField is computed from the other receptive field parameters and cannot be set</source>
        <translation>RadiusOfReceptiveField wird aus den anderen Parametern des rezeptiven Felds berechnet und kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number</source>
        <translation>%1=%2 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number; please enter a value from %3 to %4</source>
        <translation>%1=%2 ist keine endliche Zahl; bitte geben Sie einen Wert von %3 bis %4 ein</translation>
    </message>
    <message>
        <source>%1=%2 is not a whole number</source>
        <translation>%1=%2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH</source>
        <translation>%1=%2 liegt außerhalb des PSTH</translation>
    </message>
    <message>
        <source>%1=%2 is outside its range; please enter a value from %3 to %4</source>
        <translation>%1=%2 liegt außerhalb seines Bereichs; bitte geben Sie einen Wert von %3 bis %4 ein</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a session this program wrote.</source>
        <translation>Die Datei ist größer als %1 MiB; sie ist keine Sitzung, die dieses Programm geschrieben hat.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text; a session is UTF-8.</source>
        <translation>Die Datei ist UTF-16-Text; eine Sitzung ist UTF-8.</translation>
    </message>
    <message>
        <source>The file&apos;s lines end with CR alone; a session&apos;s lines end with LF (or CR LF).</source>
        <translation>Die Zeilen der Datei enden nur mit CR; die Zeilen einer Sitzung enden mit LF (oder CR LF).</translation>
    </message>
    <message>
        <source>The file is not a session of this program: its first line is not &quot;Mirelto session&quot;.</source>
        <translation>Die Datei ist keine Sitzung dieses Programms: Ihre erste Zeile ist nicht „Mirelto session“.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>&quot;format=&quot; is missing</source>
        <translation>„format=“ fehlt</translation>
    </message>
    <message>
        <source>the session is of format %1, which this program does not read (it reads format %2)</source>
        <translation>die Sitzung hat das Format %1, das dieses Programm nicht liest (es liest Format %2)</translation>
    </message>
    <message>
        <source>&quot;program=&quot; is missing</source>
        <translation>„program=“ fehlt</translation>
    </message>
    <message>
        <source>&quot;saved=&quot; is missing</source>
        <translation>„saved=“ fehlt</translation>
    </message>
    <message>
        <source>&quot;result&quot; was expected</source>
        <translation>„result“ wurde erwartet</translation>
    </message>
    <message>
        <source>result %1: &quot;tab=&quot; does not name a tab of the comparison window</source>
        <translation>Ergebnis %1: „tab=“ nennt keine Registerkarte des Vergleichsfensters</translation>
    </message>
    <message>
        <source>result %1: &quot;label=&quot; is missing, empty or not UTF-8</source>
        <translation>Ergebnis %1: „label=“ fehlt, ist leer oder nicht UTF-8</translation>
    </message>
    <message>
        <source>result %1: &quot;notes=&quot; is missing, not UTF-8 or longer than %2 characters</source>
        <translation>Ergebnis %1: „notes=“ fehlt, ist nicht UTF-8 oder länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>result %1: &quot;%2=&quot; is missing, not UTF-8 or not one short line</source>
        <translation>Ergebnis %1: „%2=“ fehlt, ist nicht UTF-8 oder keine einzelne kurze Zeile</translation>
    </message>
    <message>
        <source>result %1: &quot;visible=&quot; must be 0 or 1</source>
        <translation>Ergebnis %1: „visible=“ muss 0 oder 1 sein</translation>
    </message>
    <message>
        <source>result %1: &quot;form=&quot; must be comparison or tuning</source>
        <translation>Ergebnis %1: „form=“ muss comparison oder tuning sein</translation>
    </message>
    <message>
        <source>result %1: &quot;bytes=&quot; is missing or reaches beyond the end of the file</source>
        <translation>Ergebnis %1: „bytes=“ fehlt oder reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>result %1: the embedded file is longer than its byte count</source>
        <translation>Ergebnis %1: Die eingebettete Datei ist länger als ihre Byteanzahl</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): %3</source>
        <translation>Ergebnis %1 („%2“): %3</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): its tuning curve is not of its tab</source>
        <translation>Ergebnis %1 („%2“): Seine Tuningkurve gehört nicht zu seiner Registerkarte</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): it is not one result of its tab</source>
        <translation>Ergebnis %1 („%2“): Es ist nicht genau ein Ergebnis seiner Registerkarte</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;) cannot be kept: %3</source>
        <translation>Ergebnis %1 („%2“) kann nicht behalten werden: %3</translation>
    </message>
    <message>
        <source>result %1: the results of one tab must stand together</source>
        <translation>Ergebnis %1: Die Ergebnisse einer Registerkarte müssen zusammenstehen</translation>
    </message>
    <message>
        <source>result %1: a tab holds at most %2 results</source>
        <translation>Ergebnis %1: Eine Registerkarte enthält höchstens %2 Ergebnisse</translation>
    </message>
    <message>
        <source>The session %1 could not be opened.
%2</source>
        <translation>Die Sitzung %1 konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&quot;%1&quot; holds none of the settings&apos; sections: it is left as it is.</source>
        <translation>„%1“ enthält keinen der Abschnitte der Einstellungen: Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the value of %2 is not a finite number.</source>
        <translation>„%1“ kann nicht gespeichert werden: Der Wert von %2 ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file.</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a parameter file (it holds none of the sections %2).</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist keine Parameterdatei (sie enthält keinen der Abschnitte %2).</translation>
    </message>
</context>
<context>
    <name>SpikePlot</name>
    <message>
        <source>Raster plot</source>
        <translation>Rasterplot</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation>Spike-PSTH</translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation>Rate (Spikes/s)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
</context>
<context>
    <name>TuningCsv</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a tuning curve this program wrote.</source>
        <translation>Die Datei ist größer als %1 MiB; sie ist keine Tuningkurve, die dieses Programm geschrieben hat.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Line 1: the file does not begin with &quot;# Mirelto&quot;; it is not a tuning curve this program wrote.</source>
        <translation>Zeile 1: Die Datei beginnt nicht mit „# Mirelto“; sie ist keine Tuningkurve, die dieses Programm geschrieben hat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1“ ist doppelt angegeben</translation>
    </message>
    <message>
        <source>The file has no &quot;# kind=&quot; line; it is not a tuning curve this program wrote.</source>
        <translation>Die Datei hat keine Zeile „# kind=“; sie ist keine Tuningkurve, die dieses Programm geschrieben hat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of tuning curve (%2)</source>
        <translation>„%1“ ist keine Art von Tuningkurve (%2)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation>%1 „%2“ ist kein gültiger Wert</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry of a %2 curve</source>
        <translation>„%1“ ist kein Eintrag einer %2-Kurve</translation>
    </message>
    <message>
        <source>The parameter %1 is missing.</source>
        <translation>Der Parameter %1 fehlt.</translation>
    </message>
    <message>
        <source>The summary value %1 is missing.</source>
        <translation>Der Wert %1 der Zusammenfassung fehlt.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation>Die Zeitskala muss eine positive Zahl sein.</translation>
    </message>
    <message>
        <source>The measurement window&apos;s ends in ms are too large to be represented.</source>
        <translation>Die Enden des Messfensters in ms sind zu groß, um dargestellt zu werden.</translation>
    </message>
    <message>
        <source>A custom window needs window_begin_ms below window_end_ms.</source>
        <translation>Ein benutzerdefiniertes Fenster braucht window_begin_ms unter window_end_ms.</translation>
    </message>
    <message>
        <source>The file has no header line; it may be truncated.</source>
        <translation>Die Datei hat keine Kopfzeile; sie ist möglicherweise abgeschnitten.</translation>
    </message>
    <message>
        <source>the header should be &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>die Kopfzeile sollte „%1“, „%2“ oder „%3“ lauten</translation>
    </message>
    <message>
        <source>standard errors without the trials that gave them</source>
        <translation>Standardfehler ohne die Durchgänge, aus denen sie stammen</translation>
    </message>
    <message>
        <source>trials are given but no standard errors</source>
        <translation>Durchgänge sind angegeben, aber keine Standardfehler</translation>
    </message>
    <message>
        <source>%1 fields where %2 belong</source>
        <translation>%1 Felder, wo %2 hingehören</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation>„%1“ oder „%2“ ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation>„%1“ ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>the %1 %2 is not above 0</source>
        <translation>%1 %2 liegt nicht über 0</translation>
    </message>
    <message>
        <source>%1 does not follow %2: the points must ascend</source>
        <translation>%1 folgt nicht auf %2: Die Punkte müssen aufsteigen</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>mehr als %1 Punkte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a standard error</source>
        <translation>„%1“ ist kein Standardfehler</translation>
    </message>
    <message>
        <source>The file holds %1 points; a tuning curve has at least 2.</source>
        <translation>Die Datei enthält %1 Punkte; eine Tuningkurve hat mindestens 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: it is not a regular file</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>the stimulus &quot;%1&quot; cannot be read: %2</source>
        <translation>der Reiz „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>harmonics without the stimulus in time that gave them</source>
        <translation>Harmonische ohne den Reiz im Zeitverlauf, aus dem sie stammen</translation>
    </message>
</context>
<context>
    <name>TuningKind</name>
    <message>
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation>PSTH</translation>
    </message>
    <message>
        <source>Preferred orientation (degrees)</source>
        <translation>Bevorzugte Orientierung (Grad)</translation>
    </message>
    <message>
        <source>Orientation selectivity index</source>
        <translation>Orientierungsselektivitätsindex</translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation>Orientierung (Grad)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientierung</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Peak position (pixels)</source>
        <translation>Position des Maximums (Pixel)</translation>
    </message>
    <message>
        <source>Centre width (pixels)</source>
        <translation>Zentrumsbreite (Pixel)</translation>
    </message>
    <message>
        <source>Surround minimum R (spikes/s)</source>
        <translation>Umfeldminimum R (Spikes/s)</translation>
    </message>
    <message>
        <source>Surround minimum position (pixels)</source>
        <translation>Position des Umfeldminimums (Pixel)</translation>
    </message>
    <message>
        <source>y_px</source>
        <translation>y_px</translation>
    </message>
    <message>
        <source>Position (pixels)</source>
        <translation>Position (Pixel)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>pixels along the line at --position-angle</source>
        <translation>Pixel entlang der Linie bei --position-angle</translation>
    </message>
    <message>
        <source>Optimal radius (pixels)</source>
        <translation>Optimaler Radius (Pixel)</translation>
    </message>
    <message>
        <source>Peak (spikes/s)</source>
        <translation>Maximum (Spikes/s)</translation>
    </message>
    <message>
        <source>Final (spikes/s)</source>
        <translation>Endwert (Spikes/s)</translation>
    </message>
    <message>
        <source>Trough radius (pixels)</source>
        <translation>Radius des Minimums (Pixel)</translation>
    </message>
    <message>
        <source>Trough (spikes/s)</source>
        <translation>Minimum (Spikes/s)</translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation>Suppressionsindex</translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation>Radius (Pixel)</translation>
    </message>
    <message>
        <source>Size tuning</source>
        <translation>Größentuning</translation>
    </message>
    <message>
        <source>Stimulus size</source>
        <translation>Reizgröße</translation>
    </message>
    <message>
        <source>radius, pixels</source>
        <translation>Radius, Pixel</translation>
    </message>
    <message>
        <source>Preferred frequency (cycles per degree)</source>
        <translation>Bevorzugte Frequenz (Zyklen pro Grad)</translation>
    </message>
    <message>
        <source>Peak R (spikes/s)</source>
        <translation>Maximum R (Spikes/s)</translation>
    </message>
    <message>
        <source>L50 (cycles per degree)</source>
        <translation>L50 (Zyklen pro Grad)</translation>
    </message>
    <message>
        <source>H50 (cycles per degree)</source>
        <translation>H50 (Zyklen pro Grad)</translation>
    </message>
    <message>
        <source>Bandwidth (octaves)</source>
        <translation>Bandbreite (Oktaven)</translation>
    </message>
    <message>
        <source>Low-frequency attenuation</source>
        <translation>Niederfrequenzdämpfung</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles per degree)</source>
        <translation>Ortsfrequenz (Zyklen pro Grad)</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Ortsfrequenz</translation>
    </message>
    <message>
        <source>cycles per degree</source>
        <translation>Zyklen pro Grad</translation>
    </message>
    <message>
        <source>spatial frequencies</source>
        <translation>Ortsfrequenzen</translation>
    </message>
    <message>
        <source>R of the widest annulus (spikes/s)</source>
        <translation>R des breitesten Rings (Spikes/s)</translation>
    </message>
    <message>
        <source>Strongest R (spikes/s)</source>
        <translation>Stärkstes R (Spikes/s)</translation>
    </message>
    <message>
        <source>Inner radius of the strongest R (pixels)</source>
        <translation>Innenradius beim stärksten R (Pixel)</translation>
    </message>
    <message>
        <source>Inner radius (pixels)</source>
        <translation>Innenradius (Pixel)</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Annulus inner radius</source>
        <translation>Innenradius des Rings</translation>
    </message>
    <message>
        <source>inner radius, pixels, the outer at the field&apos;s edge</source>
        <translation>Innenradius, Pixel, der äußere am Rand des Felds</translation>
    </message>
    <message>
        <source>R at the lowest contrast (spikes/s)</source>
        <translation>R beim niedrigsten Kontrast (Spikes/s)</translation>
    </message>
    <message>
        <source>R at the highest contrast (spikes/s)</source>
        <translation>R beim höchsten Kontrast (Spikes/s)</translation>
    </message>
    <message>
        <source>Asymmetry (R high + R low) / (|R high| + |R low|)</source>
        <translation>Asymmetrie (R hoch + R niedrig) / (|R hoch| + |R niedrig|)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>(the background is 0)</source>
        <translation>(der Hintergrund ist 0)</translation>
    </message>
    <message>
        <source>-1 dark to 1 bright; the rate of a flashed spot</source>
        <translation>-1 dunkel bis 1 hell; die Rate eines geblitzten Lichtpunkts</translation>
    </message>
    <message>
        <source>Null phase (degrees)</source>
        <translation>Nullphase (Grad)</translation>
    </message>
    <message>
        <source>F1 at the null / largest F1</source>
        <translation>F1 bei der Nullphase / größtes F1</translation>
    </message>
    <message>
        <source>Spatial phase (degrees)</source>
        <translation>Räumliche Phase (Grad)</translation>
    </message>
    <message>
        <source>Spatial phase</source>
        <translation>Räumliche Phase</translation>
    </message>
    <message>
        <source>degrees; F1 and F2 of a counter-phase grating</source>
        <translation>Grad; F1 und F2 eines gegenphasigen Gitters</translation>
    </message>
    <message>
        <source>Preferred temporal frequency (Hz)</source>
        <translation>Bevorzugte Zeitfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Peak F1 (spikes/s)</source>
        <translation>Maximales F1 (Spikes/s)</translation>
    </message>
    <message>
        <source>High cut-off at half height (Hz)</source>
        <translation>Obere Grenzfrequenz bei halber Höhe (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency (Hz)</source>
        <translation>Zeitfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency</source>
        <translation>Zeitfrequenz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Hz; F1 of a drifting grating or a flicker</source>
        <translation>Hz; F1 eines driftenden Gitters oder eines Flackerns</translation>
    </message>
    <message>
        <source>temporal frequencies</source>
        <translation>Zeitfrequenzen</translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not rise above the spontaneous activity</source>
        <translation>die Antwort mit dem Vorzeichen des Zentrums steigt nicht über die Spontanaktivität</translation>
    </message>
    <message>
        <source>the response does not fall to half its peak below the preferred frequency within the sweep</source>
        <translation>die Antwort fällt innerhalb der Messreihe unterhalb der bevorzugten Frequenz nicht auf die Hälfte ihres Maximums</translation>
    </message>
    <message>
        <source>the response does not fall to half its peak above the preferred frequency within the sweep</source>
        <translation>die Antwort fällt innerhalb der Messreihe oberhalb der bevorzugten Frequenz nicht auf die Hälfte ihres Maximums</translation>
    </message>
    <message>
        <source>it needs both L50 and H50</source>
        <translation>dafür werden L50 und H50 benötigt</translation>
    </message>
    <message>
        <source>the peak of the centre&apos;s sign is not above the spontaneous activity</source>
        <translation>das Maximum mit dem Vorzeichen des Zentrums liegt nicht über der Spontanaktivität</translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not cross zero on both sides of its peak within the sweep</source>
        <translation>die Antwort mit dem Vorzeichen des Zentrums kreuzt innerhalb der Messreihe nicht auf beiden Seiten ihres Maximums die Null</translation>
    </message>
    <message>
        <source>the response equals the spontaneous activity at every orientation</source>
        <translation>die Antwort ist bei jeder Orientierung gleich der Spontanaktivität</translation>
    </message>
    <message>
        <source>the curve does not define it</source>
        <translation>die Kurve definiert diesen Wert nicht</translation>
    </message>
</context>
<context>
    <name>mirelto::BackgroundRun</name>
    <message>
        <source>The computation failed.</source>
        <translation>Die Berechnung ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>mirelto::ClickPlayer</name>
    <message>
        <source>No sound output was found on this computer.</source>
        <translation>Auf diesem Computer wurde keine Tonausgabe gefunden.</translation>
    </message>
    <message>
        <source>The sound output cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation>Die Tonausgabe kann keinen 16-Bit-Monoton mit 44,1 kHz wiedergeben.</translation>
    </message>
    <message>
        <source>The sound output stopped (error %1).</source>
        <translation>Die Tonausgabe wurde beendet (Fehler %1).</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>Die Tonausgabe konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonFeature</name>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation>PSTH zum Vergleich behalten</translation>
    </message>
    <message>
        <source>Show comparison window</source>
        <translation>Vergleichsfenster anzeigen</translation>
    </message>
    <message>
        <source>Clear kept results</source>
        <translation>Behaltene Ergebnisse löschen</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Sitzung speichern...</translation>
    </message>
    <message>
        <source>Save session: writes every kept result of every tab, with its label and notes, into one session file.</source>
        <translation>Sitzung speichern: schreibt jedes behaltene Ergebnis jeder Registerkarte mit Bezeichnung und Notizen in eine Sitzungsdatei.</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Sitzung öffnen...</translation>
    </message>
    <message>
        <source>Open session: replaces the kept results by those of a session file.</source>
        <translation>Sitzung öffnen: ersetzt die behaltenen Ergebnisse durch die einer Sitzungsdatei.</translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation>Laborbericht...</translation>
    </message>
    <message>
        <source>Lab report: writes a PDF or HTML report of every tab&apos;s plot, summary, notes and parameters.</source>
        <translation>Laborbericht: schreibt einen PDF- oder HTML-Bericht mit Diagramm, Zusammenfassung, Notizen und Parametern jeder Registerkarte.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on comparing results.</source>
        <translation>Hilfe: öffnet das Benutzerhandbuch beim Abschnitt über das Vergleichen von Ergebnissen.</translation>
    </message>
    <message>
        <source>The experiment was not kept for comparison: %1</source>
        <translation>Das Experiment wurde nicht zum Vergleich behalten: %1</translation>
    </message>
    <message>
        <source>The PSTH was not kept: %1</source>
        <translation>Das PSTH wurde nicht behalten: %1</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonPage</name>
    <message>
        <source>The plot of the ticked results. Point at a curve for its values; drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Das Diagramm der angehakten Ergebnisse. Zeigen Sie auf eine Kurve, um ihre Werte zu sehen; zum Zoomen ein Rechteck aufziehen oder das Mausrad drehen; Rechtsklick zoomt heraus.</translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation>Punkt unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Point at a curve for its values. Wheel or drag a rectangle to zoom; right-click zooms out.</source>
        <translation>Zeigen Sie auf eine Kurve, um ihre Werte zu sehen. Zum Zoomen Mausrad drehen oder ein Rechteck aufziehen; Rechtsklick zoomt heraus.</translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation>Diagramm exportieren...</translation>
    </message>
    <message>
        <source>Export plot: writes the plot as an SVG, a PDF or a PNG picture.</source>
        <translation>Diagramm exportieren: schreibt das Diagramm als SVG-, PDF- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Copy plot: puts the plot on the clipboard as a picture.</source>
        <translation>Diagramm kopieren: legt das Diagramm als Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Daten exportieren...</translation>
    </message>
    <message>
        <source>Export data: writes results of this tab to a CSV file.</source>
        <translation>Daten exportieren: schreibt Ergebnisse dieser Registerkarte in eine CSV-Datei.</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <source>Copy data: puts the ticked results of this tab on the clipboard as text.</source>
        <translation>Daten kopieren: legt die angehakten Ergebnisse dieser Registerkarte als Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Load data...</source>
        <translation>Daten laden...</translation>
    </message>
    <message>
        <source>Load data: adds the results of a CSV file to the kept results.</source>
        <translation>Daten laden: fügt die Ergebnisse einer CSV-Datei den behaltenen Ergebnissen hinzu.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove: takes the selected results out of the list.</source>
        <translation>Entfernen: nimmt die ausgewählten Ergebnisse aus der Liste.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear: takes every result of this tab out of the list.</source>
        <translation>Leeren: nimmt jedes Ergebnis dieser Registerkarte aus der Liste.</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notizen...</translation>
    </message>
    <message>
        <source>Notes: your notes on the selected result, which the lab report prints with it.</source>
        <translation>Notizen: Ihre Notizen zum ausgewählten Ergebnis, die der Laborbericht mit ihm druckt.</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Reset zoom: shows the whole of every curve again.</source>
        <translation>Zoom zurücksetzen: zeigt wieder jede Kurve vollständig.</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Behaltene Ergebnisse</translation>
    </message>
    <message>
        <source>Tick a result to plot it; double-click its label to rename it.</source>
        <translation>Haken Sie ein Ergebnis an, um es darzustellen; doppelklicken Sie auf seine Bezeichnung, um es umzubenennen.</translation>
    </message>
    <message>
        <source>Size-tuning summary</source>
        <translation>Zusammenfassung Größentuning</translation>
    </message>
    <message>
        <source>%1 summary</source>
        <translation>%1 – Zusammenfassung</translation>
    </message>
    <message>
        <source>The summary of each kept result, one row a result: its label and what its curve shows, and how its parameters differ from the first result&apos;s.</source>
        <translation>Die Zusammenfassung jedes behaltenen Ergebnisses, eine Zeile pro Ergebnis: seine Bezeichnung, was seine Kurve zeigt und wie sich seine Parameter von denen des ersten Ergebnisses unterscheiden.</translation>
    </message>
    <message>
        <source>The plot could not be drawn.</source>
        <translation>Das Diagramm konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>No result is kept on this tab.</source>
        <translation>Auf dieser Registerkarte ist kein Ergebnis behalten.</translation>
    </message>
    <message>
        <source>A tuning file holds one run: select the result to export in the list.</source>
        <translation>Eine Tuning-Datei enthält einen Lauf: Wählen Sie das zu exportierende Ergebnis in der Liste aus.</translation>
    </message>
    <message>
        <source>Select the result whose notes to write in the list.</source>
        <translation>Wählen Sie in der Liste das Ergebnis aus, zu dem Sie Notizen schreiben möchten.</translation>
    </message>
    <message>
        <source>Notes - Mirelto</source>
        <translation>Notizen – Mirelto</translation>
    </message>
    <message>
        <source>Notes on &quot;%1&quot;:</source>
        <translation>Notizen zu „%1“:</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; has no run to write.</source>
        <translation>Das Ergebnis „%1“ hat keinen Lauf, der geschrieben werden kann.</translation>
    </message>
    <message>
        <source>No result is shown: tick the results to export in the list.</source>
        <translation>Es wird kein Ergebnis angezeigt: Haken Sie die zu exportierenden Ergebnisse in der Liste an.</translation>
    </message>
    <message>
        <source>No result is shown: tick the results to copy in the list.</source>
        <translation>Es wird kein Ergebnis angezeigt: Haken Sie die zu kopierenden Ergebnisse in der Liste an.</translation>
    </message>
    <message>
        <source>Select the results to remove in the list.</source>
        <translation>Wählen Sie die zu entfernenden Ergebnisse in der Liste aus.</translation>
    </message>
    <message>
        <source>Show fits</source>
        <translation>Anpassungen zeigen</translation>
    </message>
    <message>
        <source>Show fits: draws each curve&apos;s difference-of-Gaussians fit over its points, dashed in its colour, and adds the fit&apos;s parameters with their 95 % intervals, R² and whether the curve pins them down to the summary.</source>
        <translation>Anpassungen zeigen: zeichnet die DoG-Anpassung (Differenz zweier Gauß-Funktionen) jeder Kurve gestrichelt in ihrer Farbe über ihre Punkte und fügt der Zusammenfassung die Parameter der Anpassung mit ihren 95-%-Intervallen, R² und der Angabe hinzu, ob die Kurve sie festlegt.</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonWindow</name>
    <message>
        <source>Compare results - Mirelto</source>
        <translation>Ergebnisse vergleichen – Mirelto</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: no tab holds its results.</source>
        <translation>„%1“ kann nicht geladen werden: Keine Registerkarte nimmt seine Ergebnisse auf.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>mirelto::ExperimentExport</name>
    <message>
        <source>Save experiment image</source>
        <translation>Bild des Experiments speichern</translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation>Daten des Experiments speichern</translation>
    </message>
    <message>
        <source>Copy experiment image to clipboard</source>
        <translation>Bild des Experiments in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation>Daten des Experiments in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>No experiment has completed yet.</source>
        <translation>Es wurde noch kein Experiment abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>mirelto::FieldMapWindow</name>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>Receptive field map - Mirelto</source>
        <translation>Karte des rezeptiven Felds – Mirelto</translation>
    </message>
    <message>
        <source>Spot radius</source>
        <translation>Punktradius</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>Spot radius (pixels)</source>
        <translation>Punktradius (Pixel)</translation>
    </message>
    <message>
        <source>Spacing (pixels)</source>
        <translation>Rasterabstand (Pixel)</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Messfenster</translation>
    </message>
    <message>
        <source>Measured map</source>
        <translation>Gemessene Karte</translation>
    </message>
    <message>
        <source>True field</source>
        <translation>Wahres Feld</translation>
    </message>
    <message>
        <source>Save map...</source>
        <translation>Karte speichern...</translation>
    </message>
    <message>
        <source>Spot radius: the radius of the small spot flashed at each place of the grid, in pixels, %1 to %2.</source>
        <translation>Punktradius: der Radius des kleinen Lichtpunkts, der an jeder Stelle des Rasters geblitzt wird, in Pixeln, %1 bis %2.</translation>
    </message>
    <message>
        <source>Spacing: the distance between two places of the grid, in pixels, %1 to %2. A finer grid takes longer.</source>
        <translation>Rasterabstand: der Abstand zwischen zwei Stellen des Rasters, in Pixeln, %1 bis %2. Ein feineres Raster dauert länger.</translation>
    </message>
    <message>
        <source>Measured map: the response to the spot at each place of the grid, above or below the spontaneous activity.</source>
        <translation>Gemessene Karte: die Antwort auf den Lichtpunkt an jeder Stelle des Rasters, über oder unter der Spontanaktivität.</translation>
    </message>
    <message>
        <source>True field: the receptive field the map is measured from, to compare with.</source>
        <translation>Wahres Feld: das rezeptive Feld, an dem die Karte gemessen wird, zum Vergleich.</translation>
    </message>
    <message>
        <source>Spot radius: &quot;%1&quot; is not a number.</source>
        <translation>Punktradius: „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Spacing: %1</source>
        <translation>Rasterabstand: %1</translation>
    </message>
    <message>
        <source>Measuring %1 x %1 points...</source>
        <translation>%1 x %1 Punkte werden gemessen...</translation>
    </message>
    <message>
        <source>The map did not complete: %1</source>
        <translation>Die Karte wurde nicht fertiggestellt: %1</translation>
    </message>
    <message>
        <source>The map did not complete.</source>
        <translation>Die Karte wurde nicht fertiggestellt.</translation>
    </message>
    <message>
        <source>Completed: %1 points. Window: %2.</source>
        <translation>Fertig: %1 Punkte. Messfenster: %2.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points.</source>
        <translation>Angehalten nach %1 von %2 Punkten.</translation>
    </message>
    <message>
        <source>Correlation with the true field: hidden.</source>
        <translation>Korrelation mit dem wahren Feld: verborgen.</translation>
    </message>
    <message>
        <source>Correlation with the field&apos;s response at the same points: %1</source>
        <translation>Korrelation mit der Antwort des Felds an denselben Punkten: %1</translation>
    </message>
    <message>
        <source>Nothing has been mapped yet: run a map first.</source>
        <translation>Es wurde noch nichts kartiert: Erstellen Sie zuerst eine Karte.</translation>
    </message>
    <message>
        <source>The map can be saved once its run has ended.</source>
        <translation>Die Karte kann gespeichert werden, sobald ihr Lauf beendet ist.</translation>
    </message>
    <message>
        <source>Fitted map</source>
        <translation>Angepasste Karte</translation>
    </message>
    <message>
        <source>Fitted map: the difference-of-Gaussians fit of the measured map at the same places, in the same colours, each scaled to its own largest response.</source>
        <translation>Angepasste Karte: die DoG-Anpassung (Differenz zweier Gauß-Funktionen) der gemessenen Karte an denselben Stellen, in denselben Farben, jede auf ihre eigene größte Antwort skaliert.</translation>
    </message>
    <message>
        <source>Save map: writes the measured map as a CSV table, a PNG or an SVG picture.</source>
        <translation>Karte speichern: schreibt die gemessene Karte als CSV-Tabelle, als PNG- oder als SVG-Bild.</translation>
    </message>
</context>
<context>
    <name>mirelto::FitPanel</name>
    <message>
        <source>Fit difference of Gaussians</source>
        <translation>Differenz zweier Gauß-Funktionen anpassen</translation>
    </message>
    <message>
        <source>Fit a centre and a surround, each a Gaussian, to the last run: their gains kc, ks and radii rc, rs with 95 % intervals</source>
        <translation>Ein Zentrum und ein Umfeld, jeweils eine Gauß-Funktion, an den letzten Lauf anpassen: ihre Verstärkungen kc, ks und Radien rc, rs mit 95-%-Intervallen</translation>
    </message>
    <message>
        <source>No fit: %1</source>
        <translation>Keine Anpassung: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>Centre gain kc</source>
        <translation>Zentrumsverstärkung kc</translation>
    </message>
    <message>
        <source>Centre radius rc</source>
        <translation>Zentrumsradius rc</translation>
    </message>
    <message>
        <source>Surround gain ks</source>
        <translation>Umfeldverstärkung ks</translation>
    </message>
    <message>
        <source>Surround radius rs</source>
        <translation>Umfeldradius rs</translation>
    </message>
    <message>
        <source>Centre x0</source>
        <translation>Zentrum x0</translation>
    </message>
    <message>
        <source>Centre y0</source>
        <translation>Zentrum y0</translation>
    </message>
    <message>
        <source>R²: %1 (%2 points, t on %3 degrees of freedom%4)</source>
        <translation>R²: %1 (%2 Punkte, t mit %3 Freiheitsgraden%4)</translation>
    </message>
    <message>
        <source>, weighted by 1/SE²</source>
        <translation>, gewichtet mit 1/SE²</translation>
    </message>
    <message>
        <source>%1 points at which no trial fired are left out: they say only that the rate is at or below 0.</source>
        <translation>%1 Punkte, an denen kein Durchgang Spikes erzeugte, bleiben unberücksichtigt: Sie besagen nur, dass die Rate bei oder unter 0 liegt.</translation>
    </message>
    <message>
        <source>Not identifiable: the centre and surround gains trade off: this curve cannot separate them; measure a wider range or use another curve.</source>
        <translation>Nicht identifizierbar: Die Verstärkungen von Zentrum und Umfeld kompensieren sich gegenseitig: Diese Kurve kann sie nicht trennen; messen Sie einen größeren Bereich oder verwenden Sie eine andere Kurve.</translation>
    </message>
    <message>
        <source>Not identifiable: a radius&apos;s 95 % interval is wider than the radius itself: this curve cannot pin it down; measure a wider range or use another curve.</source>
        <translation>Nicht identifizierbar: Das 95-%-Intervall eines Radius ist breiter als der Radius selbst: Diese Kurve kann ihn nicht festlegen; messen Sie einen größeren Bereich oder verwenden Sie eine andere Kurve.</translation>
    </message>
    <message>
        <source>%1: %2 (95 % interval %3)</source>
        <translation>%1: %2 (95-%-Intervall %3)</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>Spikes/s</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResults</name>
    <message>
        <source>At most %1 results are kept for comparison; remove some to keep another.</source>
        <translation>Es werden höchstens %1 Ergebnisse zum Vergleich behalten; entfernen Sie welche, um ein weiteres zu behalten.</translation>
    </message>
    <message>
        <source>At most %1 results are kept for comparison: %2 are kept and %3 more would not fit. Nothing was added.</source>
        <translation>Es werden höchstens %1 Ergebnisse zum Vergleich behalten: %2 sind behalten, und %3 weitere hätten keinen Platz. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>There is no such result.</source>
        <translation>Dieses Ergebnis gibt es nicht.</translation>
    </message>
    <message>
        <source>A label cannot be empty.</source>
        <translation>Eine Bezeichnung darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Another result is already labelled &quot;%1&quot;.</source>
        <translation>Ein anderes Ergebnis heißt bereits „%1“.</translation>
    </message>
    <message>
        <source>PSTH %1</source>
        <translation>PSTH %1</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Lauf %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsModel</name>
    <message>
        <source>%1
From: %2
Measured: %3</source>
        <translation>%1
Von: %2
Gemessen: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Differs from the first run</source>
        <translation>Unterschiede zum ersten Lauf</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsPlot</name>
    <message>
        <source>Stimulus radius (pixels)</source>
        <translation>Reizradius (Pixel)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Spikefrequenz</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Mittlere Spikefrequenz</translation>
    </message>
    <message>
        <source>Signal ON</source>
        <translation>Signal ON</translation>
    </message>
    <message>
        <source>Size tuning plot</source>
        <translation>Größentuning-Diagramm</translation>
    </message>
    <message>
        <source>Response plot</source>
        <translation>Antwort-Diagramm</translation>
    </message>
    <message>
        <source>PSTH plot</source>
        <translation>PSTH-Diagramm</translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation>%1 – Diagramm</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Spontanaktivität</translation>
    </message>
    <message>
        <source>%1: radius %2, average spike frequency %3</source>
        <translation>%1: Radius %2, mittlere Spikefrequenz %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, average spike frequency %4</source>
        <translation>%1: %2 %3, mittlere Spikefrequenz %4</translation>
    </message>
    <message>
        <source>%1: time %2, spike frequency %3</source>
        <translation>%1: Zeit %2, Spikefrequenz %3</translation>
    </message>
    <message>
        <source>F1 (spikes/s)</source>
        <translation>F1 (Spikes/s)</translation>
    </message>
    <message>
        <source>Average spike frequency or F1 (spikes/s)</source>
        <translation>Mittlere Spikefrequenz oder F1 (Spikes/s)</translation>
    </message>
    <message>
        <source>Spike frequency (spikes/s)</source>
        <translation>Spikefrequenz (Spikes/s)</translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s)</source>
        <translation>Mittlere Spikefrequenz (Spikes/s)</translation>
    </message>
    <message>
        <source>%1: %2 %3, F1 %4</source>
        <translation>%1: %2 %3, F1 %4</translation>
    </message>
</context>
<context>
    <name>mirelto::Laboratory</name>
    <message>
        <source>Experiments</source>
        <translation>Experimente</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experiment mit kreisförmigem Reiz variablen Radius</translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>mirelto::MeasureChoice</name>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>The exact average of the signed linear response over the measurement window: it falls below zero where the surround outweighs the centre, which no spikes can</source>
        <translation>Der exakte Mittelwert der vorzeichenbehafteten linearen Antwort über das Messfenster: Er fällt unter null, wo das Umfeld das Zentrum überwiegt, was Spikes nicht können</translation>
    </message>
    <message>
        <source>Firing rate</source>
        <translation>Feuerrate</translation>
    </message>
    <message>
        <source>The exact average of max(rate, 0) over the measurement window: the rate the spikes are drawn at, which &quot;With spikes&quot; scatters around</source>
        <translation>Der exakte Mittelwert von max(Rate, 0) über das Messfenster: die Rate, mit der die Spikes erzeugt werden und um die „Mit Spikes“ streut</translation>
    </message>
    <message>
        <source>With spikes</source>
        <translation>Mit Spikes</translation>
    </message>
    <message>
        <source>The mean rate of spike trains drawn from the rate, with its standard error</source>
        <translation>Die mittlere Rate der aus der Rate erzeugten Spiketrains, mit ihrem Standardfehler</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Trials: how many spike trains are drawn at each point, %1 to %2.</source>
        <translation>Durchgänge: wie viele Spiketrains an jedem Punkt erzeugt werden, %1 bis %2.</translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same result again.</source>
        <translation>Startwert: die Zahl, aus der die zufälligen Spiketrains erzeugt werden, 0 bis %1. Derselbe Startwert ergibt wieder dasselbe Ergebnis.</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Startwert: %1</translation>
    </message>
</context>
<context>
    <name>mirelto::MeasuringWindow</name>
    <message>
        <source>Stopped when the window was closed.</source>
        <translation>Beim Schließen des Fensters angehalten.</translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryCellFeature</name>
    <message>
        <source>Save as mystery cell...</source>
        <translation>Als Rätselzelle speichern...</translation>
    </message>
    <message>
        <source>Reveal mystery cell...</source>
        <translation>Rätselzelle aufdecken...</translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the password must not be empty.</source>
        <translation>Die Rätselzelle wurde nicht gespeichert: Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the two passwords differ.</source>
        <translation>Die Rätselzelle wurde nicht gespeichert: Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The mystery cell was not saved.
%1</source>
        <translation>Die Rätselzelle wurde nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>The mystery cell of the last session could not be read again: %1.
The window shows the neuron of the settings file.</source>
        <translation>Die Rätselzelle der letzten Sitzung konnte nicht erneut gelesen werden: %1.
Das Fenster zeigt das Neuron aus der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Please wait %1 seconds before the next try.</source>
        <translation>Zu viele falsche Passwörter. Bitte warten Sie %1 Sekunden bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <source>That is not the password of this mystery cell.</source>
        <translation>Das ist nicht das Passwort dieser Rätselzelle.</translation>
    </message>
    <message>
        <source>TXT file</source>
        <translation>TXT-Datei</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>%1
Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryMakeDialog</name>
    <message>
        <source>Save as mystery cell</source>
        <translation>Als Rätselzelle speichern</translation>
    </message>
    <message>
        <source>Students who open the file see neither the receptive field nor its four values; the password reveals them.</source>
        <translation>Studierende, die die Datei öffnen, sehen weder das rezeptive Feld noch seine vier Werte; das Passwort deckt sie auf.</translation>
    </message>
    <message>
        <source>shown to the students under the picture</source>
        <translation>wird den Studierenden unter dem Bild angezeigt</translation>
    </message>
    <message>
        <source>Hide the stimulus settings too</source>
        <translation>Auch die Reiz-Einstellungen verbergen</translation>
    </message>
    <message>
        <source>The cell then opens with the default stimulus; revealing it brings back yours.</source>
        <translation>Die Zelle öffnet sich dann mit dem Standardreiz; beim Aufdecken wird Ihr Reiz wiederhergestellt.</translation>
    </message>
    <message>
        <source>Password: what a student must type to reveal the receptive field. It is not kept in the file, only what checks it.</source>
        <translation>Passwort: was Studierende eingeben müssen, um das rezeptive Feld aufzudecken. Es wird nicht in der Datei gespeichert, nur die Daten, mit denen es geprüft wird.</translation>
    </message>
    <message>
        <source>Again: the same password once more, so that a typing slip cannot lock the cell.</source>
        <translation>Wiederholen: dasselbe Passwort noch einmal, damit ein Tippfehler die Zelle nicht sperren kann.</translation>
    </message>
    <message>
        <source>Hint: an optional line shown to the students under the picture, at most %1 characters.</source>
        <translation>Hinweis: eine optionale Zeile, die den Studierenden unter dem Bild angezeigt wird, höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>&amp;Hint:</source>
        <translation>&amp;Hinweis:</translation>
    </message>
    <message>
        <source>OK: saves the mystery cell; possible once the password is typed the same twice.</source>
        <translation>OK: speichert die Rätselzelle; möglich, sobald das Passwort zweimal gleich eingegeben ist.</translation>
    </message>
    <message>
        <source>Cancel: saves nothing.</source>
        <translation>Abbrechen: speichert nichts.</translation>
    </message>
    <message>
        <source>Choose a password.</source>
        <translation>Wählen Sie ein Passwort.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Reveal mystery cell</source>
        <translation>Rätselzelle aufdecken</translation>
    </message>
    <message>
        <source>The mystery cell&apos;s password:</source>
        <translation>Das Passwort der Rätselzelle:</translation>
    </message>
    <message>
        <source>The password the teacher gave the mystery cell; the right one reveals its receptive field.</source>
        <translation>Das Passwort, das die Lehrkraft der Rätselzelle gegeben hat; das richtige deckt ihr rezeptives Feld auf.</translation>
    </message>
    <message>
        <source>OK: tries the password.</source>
        <translation>OK: probiert das Passwort aus.</translation>
    </message>
    <message>
        <source>Cancel: leaves the cell hidden.</source>
        <translation>Abbrechen: lässt die Zelle verborgen.</translation>
    </message>
</context>
<context>
    <name>mirelto::ParameterHistory</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Parameter change</source>
        <translation>Parameteränderung</translation>
    </message>
    <message>
        <source>Change of %1 parameters</source>
        <translation>Änderung von %1 Parametern</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
</context>
<context>
    <name>mirelto::PasswordCheck</name>
    <message>
        <source>Checking the password...</source>
        <translation>Passwort wird geprüft...</translation>
    </message>
    <message>
        <source>Reveal mystery cell</source>
        <translation>Rätselzelle aufdecken</translation>
    </message>
</context>
<context>
    <name>mirelto::PlotWithData</name>
    <message>
        <source>Data of the %1</source>
        <translation>Daten: %1</translation>
    </message>
    <message>
        <source>The %1&apos;s points as numbers, one row a point.</source>
        <translation>Die Punkte von „%1“ als Zahlen, eine Zeile pro Punkt.</translation>
    </message>
    <message>
        <source>Show data: shows the %1&apos;s points as a table beside it, which a screen reader can read.</source>
        <translation>Daten anzeigen: zeigt die Punkte von „%1“ als Tabelle daneben, die ein Bildschirmleser lesen kann.</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Daten anzeigen</translation>
    </message>
</context>
<context>
    <name>mirelto::RecordingFeature</name>
    <message>
        <source>Record spikes</source>
        <translation>Spikes ableiten</translation>
    </message>
</context>
<context>
    <name>mirelto::RecordingWindow</name>
    <message>
        <source>WAV sound</source>
        <translation>WAV-Ton</translation>
    </message>
    <message>
        <source>mean %1, variance %2, Fano factor %3</source>
        <translation>Mittelwert %1, Varianz %2, Fano-Faktor %3</translation>
    </message>
    <message>
        <source>Recording - Mirelto</source>
        <translation>Ableitung – Mirelto</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Time unit (ms)</source>
        <translation>Zeiteinheit (ms)</translation>
    </message>
    <message>
        <source>Bin width (points)</source>
        <translation>Klassenbreite (Punkte)</translation>
    </message>
    <message>
        <source>Refractory period (ms)</source>
        <translation>Refraktärzeit (ms)</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Neuer Startwert</translation>
    </message>
    <message>
        <source>Raster plot and spike PSTH</source>
        <translation>Rasterplot und Spike-PSTH</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Slow down</source>
        <translation>Verlangsamen</translation>
    </message>
    <message>
        <source>Save spikes...</source>
        <translation>Spikes speichern...</translation>
    </message>
    <message>
        <source>Save sound...</source>
        <translation>Ton speichern...</translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation>Diagramm exportieren...</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation>PSTH zum Vergleich behalten</translation>
    </message>
    <message>
        <source>Record the flash</source>
        <translation>Blitzreiz ableiten</translation>
    </message>
    <message>
        <source>Recording the main window&apos;s stimulus.</source>
        <translation>Der Reiz des Hauptfensters wird abgeleitet.</translation>
    </message>
    <message>
        <source>Trials: how many times the stimulus is shown, %1 to %2. Each trial draws its own spike train from the same rate. Press Return to apply.</source>
        <translation>Durchgänge: wie oft der Reiz gezeigt wird, %1 bis %2. Jeder Durchgang erzeugt seinen eigenen Spiketrain aus derselben Rate. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Time unit: how many milliseconds one time unit of the model lasts, %1 to %2. It sets the time axis and how many spikes a rate gives. Press Return to apply.</source>
        <translation>Zeiteinheit: wie viele Millisekunden eine Zeiteinheit des Modells dauert, %1 bis %2. Sie bestimmt die Zeitachse und wie viele Spikes eine Rate ergibt. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Bin width: how many PSTH points one bar of the spike PSTH spans, %1 to %2. Press Return to apply.</source>
        <translation>Klassenbreite: wie viele PSTH-Punkte ein Balken des Spike-PSTH umfasst, %1 bis %2. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Refractory period: the time after a spike in which no other can follow, in milliseconds, %1 to %2. Press Return to apply.</source>
        <translation>Refraktärzeit: die Zeit nach einem Spike, in der kein weiterer folgen kann, in Millisekunden, %1 bis %2. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same spikes again. Press Return to apply.</source>
        <translation>Startwert: die Zahl, aus der die zufälligen Spiketrains erzeugt werden, 0 bis %1. Derselbe Startwert ergibt wieder dieselben Spikes. Mit der Eingabetaste übernehmen.</translation>
    </message>
    <message>
        <source>New seed: draws a new seed and records the spikes again.</source>
        <translation>Neuer Startwert: zieht einen neuen Startwert und leitet die Spikes erneut ab.</translation>
    </message>
    <message>
        <source>Raster plot: a row per trial, a tick per spike. Spike PSTH: the spikes of all trials counted in bins, with the exact rate drawn over it. The signal-ON period is shaded.</source>
        <translation>Rasterplot: eine Zeile pro Durchgang, ein Strich pro Spike. Spike-PSTH: die Spikes aller Durchgänge in Klassen gezählt, mit der exakten Rate darüber gezeichnet. Die Signal-ON-Phase ist schattiert.</translation>
    </message>
    <message>
        <source>Stop: ends the clicks.</source>
        <translation>Anhalten: beendet die Klicks.</translation>
    </message>
    <message>
        <source>Volume of the clicks, 0 to 100 percent.</source>
        <translation>Lautstärke der Klicks, 0 bis 100 Prozent.</translation>
    </message>
    <message>
        <source>Slow down: plays the spikes this many times slower, 1 to 20, so that the clicks of a strong response can be told apart.</source>
        <translation>Verlangsamen: spielt die Spikes so viele Male langsamer ab, 1 bis 20, damit sich die Klicks einer starken Antwort unterscheiden lassen.</translation>
    </message>
    <message>
        <source>Save spikes: writes every trial&apos;s spike times to a CSV file.</source>
        <translation>Spikes speichern: schreibt die Spikezeiten jedes Durchgangs in eine CSV-Datei.</translation>
    </message>
    <message>
        <source>Save sound: writes the spikes of every trial as clicks to a WAV file.</source>
        <translation>Ton speichern: schreibt die Spikes jedes Durchgangs als Klicks in eine WAV-Datei.</translation>
    </message>
    <message>
        <source>Export plot: writes both plots as an SVG, a PDF or a PNG picture.</source>
        <translation>Diagramm exportieren: schreibt beide Diagramme als SVG-, PDF- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison: adds the spike PSTH to the PSTH tab of the Compare window.</source>
        <translation>PSTH zum Vergleich behalten: fügt das Spike-PSTH der Registerkarte „PSTH“ im Vergleichsfenster hinzu.</translation>
    </message>
    <message>
        <source>Record the flash: records the main window&apos;s stimulus again, in place of the stimulus in time sent from the Stimuli in time window.</source>
        <translation>Blitzreiz ableiten: leitet erneut den Reiz des Hauptfensters ab, anstelle des Reizes im Zeitverlauf aus dem Fenster „Reize im Zeitverlauf“.</translation>
    </message>
    <message>
        <source>Recording the stimulus in time %1.</source>
        <translation>Der Reiz im Zeitverlauf %1 wird abgeleitet.</translation>
    </message>
    <message>
        <source>The response is zero everywhere: no spikes were recorded.</source>
        <translation>Die Antwort ist überall null: Es wurden keine Spikes abgeleitet.</translation>
    </message>
    <message>
        <source>Spikes per trial, whole trial: %1.</source>
        <translation>Spikes pro Durchgang, ganzer Durchgang: %1.</translation>
    </message>
    <message>
        <source>Spikes per trial, averaging window (points %1 to %2): %3.
Whole trial: %4.</source>
        <translation>Spikes pro Durchgang, Mittelungsfenster (Punkte %1 bis %2): %3.
Ganzer Durchgang: %4.</translation>
    </message>
    <message>
        <source>Play the spikes as clicks, trial after trial, until Stop</source>
        <translation>Die Spikes als Klicks abspielen, Durchgang für Durchgang, bis „Anhalten“</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet.</source>
        <translation>Es wurde noch nichts abgeleitet.</translation>
    </message>
    <message>
        <source>The PSTH tab keeps the flash&apos;s PSTH; keep a response to a stimulus in time from the Stimuli in time window.</source>
        <translation>Die Registerkarte „PSTH“ behält das PSTH des Blitzreizes; eine Antwort auf einen Reiz im Zeitverlauf behalten Sie im Fenster „Reize im Zeitverlauf“.</translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationFeature</name>
    <message>
        <source>Reverse correlation...</source>
        <translation>Rückwärtskorrelation...</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Warten Sie, bis das Experiment im Hauptfenster beendet ist.</translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationWindow</name>
    <message>
        <source>Reverse correlation - Mirelto</source>
        <translation>Rückwärtskorrelation – Mirelto</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Blockgröße</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bilddauer</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Noise seed</source>
        <translation>Rausch-Startwert</translation>
    </message>
    <message>
        <source>Recording length</source>
        <translation>Ableitungsdauer</translation>
    </message>
    <message>
        <source>Lags</source>
        <translation>Verzögerungen</translation>
    </message>
    <message>
        <source>Spike seed</source>
        <translation>Spike-Startwert</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gauß</translation>
    </message>
    <message>
        <source>Block size (pixels)</source>
        <translation>Blockgröße (Pixel)</translation>
    </message>
    <message>
        <source>Frame (ms)</source>
        <translation>Bilddauer (ms)</translation>
    </message>
    <message>
        <source>Recording length (s)</source>
        <translation>Ableitungsdauer (s)</translation>
    </message>
    <message>
        <source>Lags (frames)</source>
        <translation>Verzögerungen (Bilder)</translation>
    </message>
    <message>
        <source>Spike-triggered average by lag</source>
        <translation>Spike-getriggerter Mittelwert nach Verzögerung</translation>
    </message>
    <message>
        <source>True kernel by lag</source>
        <translation>Wahrer Kern nach Verzögerung</translation>
    </message>
    <message>
        <source>Correlation against minutes recorded</source>
        <translation>Korrelation über die abgeleiteten Minuten</translation>
    </message>
    <message>
        <source>Nonlinearity</source>
        <translation>Nichtlinearität</translation>
    </message>
    <message>
        <source>Spike-triggered average, lag 0 on the left</source>
        <translation>Spike-getriggerter Mittelwert, Verzögerung 0 links</translation>
    </message>
    <message>
        <source>True kernel at the same lags</source>
        <translation>Wahrer Kern bei denselben Verzögerungen</translation>
    </message>
    <message>
        <source>Correlation as the recording grew</source>
        <translation>Korrelation mit wachsender Ableitungsdauer</translation>
    </message>
    <message>
        <source>Spike rate against the STA&apos;s prediction</source>
        <translation>Spikerate gegen die Vorhersage des STA</translation>
    </message>
    <message>
        <source>Space-time slice through the centre</source>
        <translation>Raum-Zeit-Schnitt durch das Zentrum</translation>
    </message>
    <message>
        <source>Time courses of centre and surround</source>
        <translation>Zeitverläufe von Zentrum und Umfeld</translation>
    </message>
    <message>
        <source>STA through the centre row, lag 0 at the top</source>
        <translation>STA entlang der Zentrumszeile, Verzögerung 0 oben</translation>
    </message>
    <message>
        <source>STA of the centre and of the surround by lag</source>
        <translation>STA von Zentrum und Umfeld nach Verzögerung</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Block size: %1</source>
        <translation>Blockgröße: %1</translation>
    </message>
    <message>
        <source>Frame: &quot;%1&quot; is not a number.</source>
        <translation>Bilddauer: „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Contrast: &quot;%1&quot; is not a number.</source>
        <translation>Kontrast: „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Recording length: &quot;%1&quot; is not a number.</source>
        <translation>Ableitungsdauer: „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Lags: %1</source>
        <translation>Verzögerungen: %1</translation>
    </message>
    <message>
        <source>Noise seed: %1</source>
        <translation>Rausch-Startwert: %1</translation>
    </message>
    <message>
        <source>Spike seed: %1</source>
        <translation>Spike-Startwert: %1</translation>
    </message>
    <message>
        <source>Recording %1 s of white noise...</source>
        <translation>%1 s weißes Rauschen werden abgeleitet...</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>%1 spikes in %2 frames.</source>
        <translation>%1 Spikes in %2 Bildern.</translation>
    </message>
    <message>
        <source>The true kernel of a mystery cell stays hidden: read its polarity and centre from the STA.</source>
        <translation>Der wahre Kern einer Rätselzelle bleibt verborgen: Lesen Sie ihre Polarität und ihr Zentrum am STA ab.</translation>
    </message>
    <message>
        <source>minutes recorded</source>
        <translation>abgeleitete Minuten</translation>
    </message>
    <message>
        <source>correlation</source>
        <translation>Korrelation</translation>
    </message>
    <message>
        <source>STA prediction</source>
        <translation>STA-Vorhersage</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>Spikes/s</translation>
    </message>
    <message>
        <source>centre (ON blocks)</source>
        <translation>Zentrum (ON-Blöcke)</translation>
    </message>
    <message>
        <source>surround (ON blocks)</source>
        <translation>Umfeld (ON-Blöcke)</translation>
    </message>
    <message>
        <source>surround (OFF blocks)</source>
        <translation>Umfeld (OFF-Blöcke)</translation>
    </message>
    <message>
        <source>centre (OFF blocks)</source>
        <translation>Zentrum (OFF-Blöcke)</translation>
    </message>
    <message>
        <source>lag (ms)</source>
        <translation>Verzögerung (ms)</translation>
    </message>
    <message>
        <source>mean STA</source>
        <translation>mittlerer STA</translation>
    </message>
    <message>
        <source>STA and kernel, CSV</source>
        <translation>STA und Kern, CSV</translation>
    </message>
    <message>
        <source>Spikes, CSV</source>
        <translation>Spikes, CSV</translation>
    </message>
    <message>
        <source>Noise frames, CSV</source>
        <translation>Rauschbilder, CSV</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: run a recording first.</source>
        <translation>Es wurde noch nichts abgeleitet: Führen Sie zuerst eine Ableitung durch.</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>Correlation of STA and kernel over every lag and block: %1. Of the STA summed over lags with the field&apos;s weights per block: %2.</source>
        <translation>Korrelation von STA und Kern über alle Verzögerungen und Blöcke: %1. Des über die Verzögerungen summierten STA mit den Feldgewichten je Block: %2.</translation>
    </message>
</context>
<context>
    <name>mirelto::RunBar</name>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Run: measures every point with the main window&apos;s neuron as it is now.</source>
        <translation>Starten: misst jeden Punkt mit dem Neuron des Hauptfensters, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>Stop: ends the run after the point being measured.</source>
        <translation>Anhalten: beendet den Lauf nach dem gerade gemessenen Punkt.</translation>
    </message>
    <message>
        <source>Progress of the run, 0 to 100 percent of the points measured.</source>
        <translation>Fortschritt des Laufs, 0 bis 100 Prozent der gemessenen Punkte.</translation>
    </message>
</context>
<context>
    <name>mirelto::SessionFeature</name>
    <message>
        <source>Mirelto session</source>
        <translation>Mirelto-Sitzung</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Sitzung öffnen...</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Sitzung speichern...</translation>
    </message>
    <message>
        <source>Undo clear kept results</source>
        <translation>Löschen der behaltenen Ergebnisse rückgängig machen</translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation>Laborbericht...</translation>
    </message>
    <message>
        <source>The kept results have not been saved in a session.
Do you want to save them before they are closed?</source>
        <translation>Die behaltenen Ergebnisse wurden nicht in einer Sitzung gespeichert.
Möchten Sie sie speichern, bevor sie geschlossen werden?</translation>
    </message>
    <message>
        <source>No result is kept: keep some results for the report first.</source>
        <translation>Es ist kein Ergebnis behalten: Behalten Sie zuerst einige Ergebnisse für den Bericht.</translation>
    </message>
</context>
<context>
    <name>mirelto::TMireltoMainForm</name>
    <message>
        <source>The parameters were not applied: %1 is not a finite number.</source>
        <translation>Die Parameter wurden nicht übernommen: %1 ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>This value is hidden: the cell is a mystery cell. Find it out by experiment.</source>
        <translation>Dieser Wert ist verborgen: Die Zelle ist eine Rätselzelle. Finden Sie ihn durch Experimente heraus.</translation>
    </message>
    <message>
        <source>Output picture</source>
        <translation>Ausgabebild</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Rezeptives Feld</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experiment mit kreisförmigem Reiz variablen Radius</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Peristimulus-Zeithistogramm (PSTH)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Neuron erzeugen</translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation>Neuron zurücksetzen</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Reiztyp</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Kreisförmiger Reiz</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Gitterreiz</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Reiz erzeugen</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Invertierter Reiz</translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation>Reiz zurücksetzen</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Reizradius</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Mittlere Spikefrequenz</translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>PSTH-Bereich für die Berechnung der mittleren Spikefrequenz</translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation>Experiment starten</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Experiment stoppen</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Experimentfortschritt</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Kreisexperiment zurücksetzen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Spikefrequenz</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Peristimulus-Zeithistogramm (PSTH) berechnen</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>PSTH zurücksetzen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Farbmarkierungen und ihre Bedeutung</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Reizsignalfeld (weiß)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Peristimulus-Zeithistogramm (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>Signal ON (gelb)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>Signal OFF (grau)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Rezeptives Feld des Neurons:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>ON-Feld (grün)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>OFF-Feld (rot)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>Feldrand (blau)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New neuron</source>
        <translation>Neues Neuron</translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation>Neuron-Parameter laden</translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation>Neuron-Parameter speichern</translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation>Bild des rezeptiven Felds speichern</translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation>Reizbild speichern</translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation>PSTH-Bild speichern</translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation>PSTH-Daten speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation>Bild des rezeptiven Felds in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation>Reizbild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation>PSTH-Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation>PSTH-Daten in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Mirelto v. %1</source>
        <translation>Mirelto v. %1</translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Ein Lehrwerkzeug für Studierende, Lehrende und Forschende der Neurowissenschaften, Biophysik, Biomedizintechnik und künstlichen Intelligenz.</translation>
    </message>
    <message>
        <source>Mirelto simulates the following features of real biological neuron:</source>
        <translation>Mirelto simuliert die folgenden Eigenschaften eines echten biologischen Neurons:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) antagonistische rezeptive Felder (RF)</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) Peristimulus-Zeithistogramm (PSTH-Ausgangssignal).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>Eine vollständige Beschreibung finden Sie unter der Adresse:</translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation>Zuletzt aktualisiert: 2021-06-27</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Speicherort der INI-Datei:</translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation>Fehler: Der Reiz deckt das rezeptive Feld des Neurons nicht ab.
Bitte erzeugen Sie einen neuen Reiz, der das rezeptive Feld des Neurons abdeckt.</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parameter #1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parameter #2</translation>
    </message>
    <message>
        <source>The settings could not be read.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Mystery cell - Mirelto</source>
        <translation>Rätselzelle – Mirelto</translation>
    </message>
    <message>
        <source>Loading... Mirelto</source>
        <translation>Wird geladen... Mirelto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. Nothing was changed.</source>
        <translation>„%1“ ist keine ganze Zahl. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Nothing was changed.</source>
        <translation>„%1“ ist keine Zahl. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (verborgen)</translation>
    </message>
    <message>
        <source>Hidden receptive field</source>
        <translation>Verborgenes rezeptives Feld</translation>
    </message>
    <message>
        <source>ON field (orange)</source>
        <translation>ON-Feld (orange)</translation>
    </message>
    <message>
        <source>OFF field (blue)</source>
        <translation>OFF-Feld (blau)</translation>
    </message>
    <message>
        <source>end of field (gray)</source>
        <translation>Feldrand (grau)</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeLabFeature</name>
    <message>
        <source>Gratings and flicker...</source>
        <translation>Gitter und Flackern...</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Warten Sie, bis das Experiment im Hauptfenster beendet ist.</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeResponseChart</name>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Stimulus on</source>
        <translation>Reiz an</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Spontanaktivität</translation>
    </message>
    <message>
        <source>End of the transient</source>
        <translation>Ende des Transienten</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Spike frequency (spikes/s)</source>
        <translation>Spikefrequenz (Spikes/s)</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Form: a spot or an annulus, flashed or flickering; a grating, static, drifting or in counter-phase; a bar, flashed or moving.</source>
        <translation>Form: ein Lichtpunkt oder ein Ring, geblitzt oder flackernd; ein Gitter, statisch, driftend oder in Gegenphase; ein Balken, geblitzt oder bewegt.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Contrast: from -1 (black, darker than the gray background) to 1 (white). 0 is the background itself.</source>
        <translation>Kontrast: von -1 (schwarz, dunkler als der graue Hintergrund) bis 1 (weiß). 0 ist der Hintergrund selbst.</translation>
    </message>
    <message>
        <source>X offset (pixels)</source>
        <translation>X-Versatz (Pixel)</translation>
    </message>
    <message>
        <source>X offset: how far the stimulus&apos;s centre lies right of the field&apos;s centre, in pixels.</source>
        <translation>X-Versatz: wie weit das Zentrum des Reizes rechts vom Zentrum des Felds liegt, in Pixeln.</translation>
    </message>
    <message>
        <source>Y offset (pixels)</source>
        <translation>Y-Versatz (Pixel)</translation>
    </message>
    <message>
        <source>Y offset: how far the stimulus&apos;s centre lies above the field&apos;s centre, in pixels.</source>
        <translation>Y-Versatz: wie weit das Zentrum des Reizes über dem Zentrum des Felds liegt, in Pixeln.</translation>
    </message>
    <message>
        <source>Onset (ms)</source>
        <translation>Beginn (ms)</translation>
    </message>
    <message>
        <source>Onset: when the stimulus comes on, in ms from the start of the response (0 to 60000).</source>
        <translation>Beginn: wann der Reiz einsetzt, in ms ab dem Start der Antwort (0 bis 60000).</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Dauer (ms)</translation>
    </message>
    <message>
        <source>Duration: how long the stimulus stays on, in ms (0 to 60000). Empty: the field&apos;s signal-ON period; for a moving bar, the time it takes to cross the field.</source>
        <translation>Dauer: wie lange der Reiz eingeschaltet bleibt, in ms (0 bis 60000). Leer: die Signal-ON-Phase des Felds; bei einem bewegten Balken die Zeit, die er zum Durchqueren des Felds braucht.</translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation>Radius (Pixel)</translation>
    </message>
    <message>
        <source>Radius: the spot&apos;s radius, in pixels.</source>
        <translation>Radius: der Radius des Lichtpunkts in Pixeln.</translation>
    </message>
    <message>
        <source>Inner radius (pixels)</source>
        <translation>Innenradius (Pixel)</translation>
    </message>
    <message>
        <source>Inner radius: the annulus lights the points farther than this from its centre, in pixels (0 up to the outer radius).</source>
        <translation>Innenradius: Der Ring beleuchtet die Punkte, die weiter als dieser Wert von seinem Zentrum entfernt sind, in Pixeln (0 bis zum Außenradius).</translation>
    </message>
    <message>
        <source>Outer radius (pixels)</source>
        <translation>Außenradius (Pixel)</translation>
    </message>
    <message>
        <source>Outer radius: the annulus lights the points up to this far from its centre, in pixels.</source>
        <translation>Außenradius: Der Ring beleuchtet die Punkte bis zu diesem Abstand von seinem Zentrum, in Pixeln.</translation>
    </message>
    <message>
        <source>Flicker (Hz)</source>
        <translation>Flackern (Hz)</translation>
    </message>
    <message>
        <source>Flicker: how many times a second the contrast turns from bright to dark and back. 0: flashed once.</source>
        <translation>Flackern: wie oft pro Sekunde der Kontrast von hell nach dunkel und zurück wechselt. 0: einmal geblitzt.</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Wave: a sine wave changes smoothly; a square wave jumps between +contrast and -contrast.</source>
        <translation>Welle: Eine Sinuswelle ändert sich stetig; eine Rechteckwelle springt zwischen +Kontrast und -Kontrast.</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles/degree)</source>
        <translation>Ortsfrequenz (Zyklen/Grad)</translation>
    </message>
    <message>
        <source>Spatial frequency: the grating&apos;s cycles per degree, from 0 up to half the pixels per degree (half a cycle on one pixel).</source>
        <translation>Ortsfrequenz: die Zyklen des Gitters pro Grad, von 0 bis zur Hälfte der Pixel pro Grad (ein halber Zyklus auf einem Pixel).</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Motion: static (flashed), drifting across the field, or in counter-phase (standing still while its contrast reverses).</source>
        <translation>Bewegung: statisch (geblitzt), driftend über das Feld oder in Gegenphase (ortsfest, während sich sein Kontrast umkehrt).</translation>
    </message>
    <message>
        <source>Temporal frequency (Hz)</source>
        <translation>Zeitfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency: cycles a second of the drift or of the contrast reversal.</source>
        <translation>Zeitfrequenz: Zyklen pro Sekunde der Drift oder der Kontrastumkehr.</translation>
    </message>
    <message>
        <source>Spatial phase (degrees)</source>
        <translation>Räumliche Phase (Grad)</translation>
    </message>
    <message>
        <source>Spatial phase: shifts the grating&apos;s bars across the field; 0 puts a bright bar on the stimulus&apos;s centre, 90 puts the centre between a bright and a dark bar.</source>
        <translation>Räumliche Phase: verschiebt die Streifen des Gitters über das Feld; 0 legt einen hellen Streifen auf das Zentrum des Reizes, 90 legt das Zentrum zwischen einen hellen und einen dunklen Streifen.</translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation>Orientierung (Grad)</translation>
    </message>
    <message>
        <source>Orientation: 0 gives vertical bars; positive turns them.</source>
        <translation>Orientierung: 0 ergibt senkrechte Streifen; positive Werte drehen sie.</translation>
    </message>
    <message>
        <source>Aperture radius (pixels)</source>
        <translation>Aperturradius (Pixel)</translation>
    </message>
    <message>
        <source>Aperture radius: only the points this close to the stimulus&apos;s centre see the grating. 0: no aperture.</source>
        <translation>Aperturradius: Nur die Punkte, die so nah am Zentrum des Reizes liegen, sehen das Gitter. 0: keine Apertur.</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <source>Width: the bar&apos;s width across, in pixels.</source>
        <translation>Breite: die Breite des Balkens quer, in Pixeln.</translation>
    </message>
    <message>
        <source>Length (pixels)</source>
        <translation>Länge (Pixel)</translation>
    </message>
    <message>
        <source>Length: the bar&apos;s length along, in pixels.</source>
        <translation>Länge: die Länge des Balkens längs, in Pixeln.</translation>
    </message>
    <message>
        <source>Speed (degrees/s)</source>
        <translation>Geschwindigkeit (Grad/s)</translation>
    </message>
    <message>
        <source>Speed: how fast the bar moves across the field, in degrees a second; 0 flashes it in place. A moving bar starts just outside the field.</source>
        <translation>Geschwindigkeit: wie schnell sich der Balken über das Feld bewegt, in Grad pro Sekunde; 0 blitzt ihn an Ort und Stelle. Ein bewegter Balken startet knapp außerhalb des Felds.</translation>
    </message>
    <message>
        <source>Response (ms)</source>
        <translation>Antwort (ms)</translation>
    </message>
    <message>
        <source>Response: how long the response is computed, in ms (at most 60000). Empty: until it is back at rest.</source>
        <translation>Antwort: wie lange die Antwort berechnet wird, in ms (höchstens 60000). Leer: bis sie wieder in Ruhe ist.</translation>
    </message>
    <message>
        <source>Time step (ms)</source>
        <translation>Zeitschritt (ms)</translation>
    </message>
    <message>
        <source>Time step: how often the response is sampled, in ms; at least 4 samples a cycle of the temporal frequency. Empty: the PSTH&apos;s time scale.</source>
        <translation>Zeitschritt: wie oft die Antwort abgetastet wird, in ms; mindestens 4 Abtastwerte pro Zyklus der Zeitfrequenz. Leer: die Zeitskala des PSTH.</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Grating</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Drifting</source>
        <translation>Driftend</translation>
    </message>
    <message>
        <source>Counter-phase</source>
        <translation>Gegenphasig</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: „%2“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusWindow</name>
    <message>
        <source>Stimuli in time - Mirelto</source>
        <translation>Reize im Zeitverlauf – Mirelto</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>Stimulus: the contrast on every point of the picture as it plays, over the gray background (white is contrast 1, black -1); the dashed circle is the receptive field&apos;s edge.</source>
        <translation>Reiz: der Kontrast an jedem Punkt des Bilds während der Wiedergabe, über dem grauen Hintergrund (Weiß ist Kontrast 1, Schwarz -1); der gestrichelte Kreis ist der Rand des rezeptiven Felds.</translation>
    </message>
    <message>
        <source>Response over time</source>
        <translation>Antwort im Zeitverlauf</translation>
    </message>
    <message>
        <source>Response over time: the spike frequency grows as the stimulus plays. The shading is the stimulus&apos;s time on; the dashed red line ends the transient, when the signals of every field point have arrived. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Antwort im Zeitverlauf: Die Spikefrequenz wird gezeichnet, während der Reiz abläuft. Die Schattierung ist die Einschaltzeit des Reizes; die gestrichelte rote Linie beendet den Transienten, wenn die Signale aller Feldpunkte angekommen sind. Zum Zoomen ein Rechteck aufziehen oder das Mausrad drehen; Rechtsklick zoomt heraus.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play: plays the stimulus and the response from where they stand, or pauses.</source>
        <translation>Abspielen: spielt den Reiz und die Antwort ab der aktuellen Stelle ab oder pausiert.</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>From the start: plays the stimulus and the response again from time 0.</source>
        <translation>Von vorn: spielt den Reiz und die Antwort erneut ab Zeit 0 ab.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Speed: how many times faster than real time the stimulus plays; below 1 it plays slower, so that a fast flicker or drift can be followed by eye.</source>
        <translation>Tempo: wie viel schneller als in Echtzeit der Reiz abläuft; unter 1 läuft er langsamer, sodass man schnelles Flackern oder eine schnelle Drift mit dem Auge verfolgen kann.</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Zum Vergleich behalten</translation>
    </message>
    <message>
        <source>Keep for comparison: adds the response to the Response tab of the Compare window.</source>
        <translation>Zum Vergleich behalten: fügt die Antwort der Registerkarte „Antwort“ im Vergleichsfenster hinzu.</translation>
    </message>
    <message>
        <source>Record spikes</source>
        <translation>Spikes ableiten</translation>
    </message>
    <message>
        <source>Record spikes: the recording window draws spike trains from this response and plays them as clicks, locked to the stimulus.</source>
        <translation>Spikes ableiten: Das Ableitungsfenster erzeugt aus dieser Antwort Spiketrains und spielt sie als Klicks ab, an den Reiz gekoppelt.</translation>
    </message>
    <message>
        <source>Computing the response...</source>
        <translation>Antwort wird berechnet...</translation>
    </message>
    <message>
        <source>The response was not computed: %1</source>
        <translation>Die Antwort wurde nicht berechnet: %1</translation>
    </message>
    <message>
        <source>The response was not computed.</source>
        <translation>Die Antwort wurde nicht berechnet.</translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time: no harmonics.</source>
        <translation>Der Reiz wiederholt sich zeitlich nicht: keine Harmonischen.</translation>
    </message>
    <message>
        <source>- (F0 is 0)</source>
        <translation>– (F0 ist 0)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kept for comparison on the &quot;%1&quot; tab.</source>
        <translation>Zum Vergleich auf der Registerkarte „%1“ behalten.</translation>
    </message>
    <message>
        <source>Not kept for comparison: %1</source>
        <translation>Nicht zum Vergleich behalten: %1</translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 apart.</source>
        <translation>Berechnet: %1 Abtastwerte im Abstand von %2.</translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 apart; the transient lasts until %3.</source>
        <translation>Berechnet: %1 Abtastwerte im Abstand von %2; der Transient dauert bis %3.</translation>
    </message>
    <message>
        <source>Peak %1 at %2, lowest %3 at %4, mean while the stimulus is on %5.</source>
        <translation>Maximum %1 bei %2, Minimum %3 bei %4, Mittelwert bei eingeschaltetem Reiz %5.</translation>
    </message>
    <message>
        <source>Peak %1 at %2, lowest %3 at %4.</source>
        <translation>Maximum %1 bei %2, Minimum %3 bei %4.</translation>
    </message>
    <message>
        <source>Harmonics at %1 over %2 whole cycles of the steady state: F0 (mean) %3    F1 %4 at phase %5    F2 %6 at phase %7    F1/F0 %8</source>
        <translation>Harmonische bei %1 über %2 ganze Zyklen des eingeschwungenen Zustands: F0 (Mittelwert) %3    F1 %4 bei Phase %5    F2 %6 bei Phase %7    F1/F0 %8</translation>
    </message>
</context>
<context>
    <name>mirelto::TuningFeature</name>
    <message>
        <source>Tuning curves</source>
        <translation>Tuningkurven</translation>
    </message>
    <message>
        <source>Map receptive field</source>
        <translation>Rezeptives Feld kartieren</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Warten Sie, bis das Experiment im Hauptfenster beendet ist.</translation>
    </message>
</context>
<context>
    <name>mirelto::TuningWindow</name>
    <message>
        <source>Tuning curves - Mirelto</source>
        <translation>Tuningkurven – Mirelto</translation>
    </message>
    <message>
        <source>Vary</source>
        <translation>Variieren</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>From %1 to %2, both ends included</source>
        <translation>Von %1 bis %2, beide Enden eingeschlossen</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Points evenly spaced in the logarithm (both ends above 0)</source>
        <translation>Punkte gleichmäßig im Logarithmus verteilt (beide Enden über 0)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>The line the spot moves along: 0 along X, 90 along Y (upward)</source>
        <translation>Die Linie, entlang der sich der Lichtpunkt bewegt: 0 entlang X, 90 entlang Y (nach oben)</translation>
    </message>
    <message>
        <source>Pixels per degree</source>
        <translation>Pixel pro Grad</translation>
    </message>
    <message>
        <source>How many pixels of the picture make one degree of visual angle</source>
        <translation>Wie viele Pixel des Bilds einem Grad Sehwinkel entsprechen</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Messfenster</translation>
    </message>
    <message>
        <source>Tuning plot</source>
        <translation>Tuning-Diagramm</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Daten exportieren...</translation>
    </message>
    <message>
        <source>Export data: writes the last curve, its summary and its fit when one is shown, to a CSV file as the batch runner writes it.</source>
        <translation>Daten exportieren: schreibt die letzte Kurve, ihre Zusammenfassung und, falls angezeigt, ihre Anpassung in eine CSV-Datei, so wie das Kommandozeilenprogramm sie schreibt.</translation>
    </message>
    <message>
        <source>Vary: what the run changes from point to point, while everything else stays as the main window has it.</source>
        <translation>Variieren: was der Lauf von Punkt zu Punkt ändert, während alles andere so bleibt, wie es im Hauptfenster eingestellt ist.</translation>
    </message>
    <message>
        <source>From: the first value of the sweep. Choosing what to vary puts its usual range here.</source>
        <translation>Von: der erste Wert der Messreihe. Die Wahl der variierten Größe setzt hier ihren üblichen Bereich ein.</translation>
    </message>
    <message>
        <source>To: the last value of the sweep.</source>
        <translation>Bis: der letzte Wert der Messreihe.</translation>
    </message>
    <message>
        <source>No curve has been measured yet: Run first.</source>
        <translation>Es wurde noch keine Kurve gemessen: Zuerst „Starten“.</translation>
    </message>
    <message>
        <source>the main window&apos;s %1; each point sets its %2</source>
        <translation>Hauptfenster: %1; jeder Punkt setzt „%2“</translation>
    </message>
    <message>
        <source>Tuning plot: the response at each point of the sweep, with its standard error when measured with spikes. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Tuning-Diagramm: die Antwort an jedem Punkt der Messreihe, mit ihrem Standardfehler, wenn mit Spikes gemessen. Zum Zoomen ein Rechteck aufziehen oder das Mausrad drehen; Rechtsklick zoomt heraus.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: „%2“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <source>Measuring %1 points...</source>
        <translation>%1 Punkte werden gemessen...</translation>
    </message>
    <message>
        <source>The run did not complete: %1</source>
        <translation>Der Lauf wurde nicht abgeschlossen: %1</translation>
    </message>
    <message>
        <source>The run did not complete.</source>
        <translation>Der Lauf wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points. A stopped run is not kept for comparison.</source>
        <translation>Angehalten nach %1 von %2 Punkten. Ein angehaltener Lauf wird nicht zum Vergleich behalten.</translation>
    </message>
    <message>
        <source>Completed: %1 points.</source>
        <translation>Fertig: %1 Punkte.</translation>
    </message>
    <message>
        <source>%1 Kept for comparison on the &quot;%2&quot; tab.</source>
        <translation>%1 Zum Vergleich auf der Registerkarte „%2“ behalten.</translation>
    </message>
    <message>
        <source>%1 Not kept for comparison: %2</source>
        <translation>%1 Nicht zum Vergleich behalten: %2</translation>
    </message>
    <message>
        <source>Centre: %1 (a centred spot of %2 pixels)</source>
        <translation>Zentrum: %1 (ein zentrierter Lichtpunkt von %2 Pixeln)</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>no sign</source>
        <translation>kein Vorzeichen</translation>
    </message>
    <message>
        <source>Window: %1</source>
        <translation>Messfenster: %1</translation>
    </message>
    <message>
        <source>Whole field lit R (spikes/s): %1; the figures are those of the pattern, R - R_field / 2</source>
        <translation>R bei vollständig beleuchtetem Feld (Spikes/s): %1; die Werte sind die des Musters, R - R_field / 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>- (%1)</source>
        <translation>– (%1)</translation>
    </message>
    <message>
        <source>Stopped when the window was closed. A stopped run is not kept for comparison.</source>
        <translation>Beim Schließen des Fensters angehalten. Ein angehaltener Lauf wird nicht zum Vergleich behalten.</translation>
    </message>
    <message>
        <source>a stimulus in time of its own, %1; each point sets its %2</source>
        <translation>ein eigener Reiz im Zeitverlauf, %1; jeder Punkt setzt „%2“</translation>
    </message>
</context>
<context>
    <name>mirelto::UserGuideWindow</name>
    <message>
        <source>User guide - Mirelto</source>
        <translation>Benutzerhandbuch – Mirelto</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find a word in the guide (Ctrl+F). Return or F3 goes to the next match, Shift+Return or Shift+F3 to the previous one.</source>
        <translation>Ein Wort im Handbuch suchen (Strg+F). Eingabetaste oder F3 springt zum nächsten Treffer, Umschalt+Eingabetaste oder Umschalt+F3 zum vorherigen.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go to the previous match (Shift+F3).</source>
        <translation>Zum vorherigen Treffer springen (Umschalt+F3).</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Go to the next match (F3).</source>
        <translation>Zum nächsten Treffer springen (F3).</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Save the whole guide as a PDF file, to print or read elsewhere.</source>
        <translation>Das ganze Handbuch als PDF-Datei speichern, um es zu drucken oder anderswo zu lesen.</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The user guide: what the program simulates, how to read its pictures and exercises to try. Links lead to other parts of the guide.</source>
        <translation>Das Benutzerhandbuch: was das Programm simuliert, wie seine Bilder zu lesen sind, und Übungen zum Ausprobieren. Links führen zu anderen Teilen des Handbuchs.</translation>
    </message>
    <message>
        <source>the guide could not be typeset as PDF.</source>
        <translation>das Handbuch konnte nicht als PDF gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>mirelto::ViewMenu</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Live response while dragging</source>
        <translation>Live-Antwort beim Ziehen</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Farben für Farbfehlsichtige</translation>
    </message>
    <message>
        <source>Projector mode</source>
        <translation>Projektormodus</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>mirelto::WindowChoiceBox</name>
    <message>
        <source>Window</source>
        <translation>Messfenster</translation>
    </message>
    <message>
        <source>Steady response</source>
        <translation>Stationäre Antwort</translation>
    </message>
    <message>
        <source>Whole signal-ON period</source>
        <translation>Ganze Signal-ON-Phase</translation>
    </message>
    <message>
        <source>The PSTH page&apos;s window</source>
        <translation>Mittelungsfenster der PSTH-Seite</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Window from (ms)</source>
        <translation>Messfenster von (ms)</translation>
    </message>
    <message>
        <source>Window to (ms)</source>
        <translation>Messfenster bis (ms)</translation>
    </message>
    <message>
        <source>Window: the part of each point&apos;s response that is averaged. Steady response: from the moment the signal of the field&apos;s farthest point has arrived to the switch-off, where every lit point adds its weight. Whole signal-ON period: from the onset. The PSTH page&apos;s window: its points, early in the response, which only the inner field reaches. Custom: from-to in milliseconds of model time (the recording&apos;s time unit).</source>
        <translation>Messfenster: der Teil der Antwort jedes Punkts, der gemittelt wird. Stationäre Antwort: vom Moment, in dem das Signal des entferntesten Feldpunkts angekommen ist, bis zum Ausschalten, wobei jeder beleuchtete Punkt sein Gewicht beiträgt. Ganze Signal-ON-Phase: ab dem Einschalten. Mittelungsfenster der PSTH-Seite: dessen Punkte, früh in der Antwort, die nur das innere Feld erreicht. Benutzerdefiniert: von–bis in Millisekunden Modellzeit (der Zeiteinheit der Ableitung).</translation>
    </message>
    <message>
        <source>Window from: where a custom window begins, in milliseconds, 0 or more.</source>
        <translation>Messfenster von: wo ein benutzerdefiniertes Messfenster beginnt, in Millisekunden, 0 oder mehr.</translation>
    </message>
    <message>
        <source>Window to: where a custom window ends, in milliseconds, after it begins; the points whose time lies in [from, to) are averaged.</source>
        <translation>Messfenster bis: wo ein benutzerdefiniertes Messfenster endet, in Millisekunden, nach seinem Beginn; gemittelt werden die Punkte, deren Zeit in [von, bis) liegt.</translation>
    </message>
    <message>
        <source>From (ms)</source>
        <translation>Von (ms)</translation>
    </message>
    <message>
        <source>To (ms)</source>
        <translation>Bis (ms)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: „%2“ ist keine Zahl.</translation>
    </message>
</context>
</TS>
