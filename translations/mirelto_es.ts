<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BatchHelp</name>
    <message>
        <source>Mystery cells, for teachers (the password is the first line of FILE, - for standard input):
</source>
        <translation>Células misteriosas, para docentes (la contraseña es la primera línea de FILE, - para la entrada estándar):
</translation>
    </message>
    <message>
        <source>  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE
      the neuron of PARAMS as a mystery cell in OUT
</source>
        <translation>  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE
      la neurona de PARAMS como célula misteriosa en OUT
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
      N células distintas (centros ON y OFF de muchos tamaños) en DIR, todas con una misma contraseña,
      y su clave de respuestas: cell,polarity,centre_radius,field_radius,optimal_radius
</translation>
    </message>
    <message>
        <source>  --iterations N   the password hash&apos;s PBKDF2 iterations (%1 to %2, default %3)
</source>
        <translation>  --iterations N   iteraciones PBKDF2 del hash de la contraseña (%1 a %2, por omisión %3)
</translation>
    </message>
    <message>
        <source>Try &apos;mirelto-batch --help&apos;.</source>
        <translation>Pruebe &apos;mirelto-batch --help&apos;.</translation>
    </message>
    <message>
        <source>a tuning curve as CSV &lt;x&gt;,average_spike_frequency[,standard_error]: KIND is</source>
        <translation>una curva de sintonía como CSV &lt;x&gt;,average_spike_frequency[,standard_error]: KIND es</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>; POINTS %1 to %2, evenly spaced, or evenly in log x with :log</source>
        <translation>; POINTS de %1 a %2, equiespaciados, o equiespaciados en log x con :log</translation>
    </message>
    <message>
        <source>Computes the neuron of a parameter file (as the window saves it, or its settings file)
without a window, and writes the results as files.
</source>
        <translation>Calcula la neurona de un archivo de parámetros (tal como lo guarda la ventana, o su archivo de configuración)
sin ventana, y escribe los resultados en archivos.
</translation>
    </message>
    <message>
        <source>  --set Key=value      override a parameter (checked like the window&apos;s text boxes)
</source>
        <translation>  --set Key=value      sustituye un parámetro (comprobado como en los campos de texto de la ventana)
</translation>
    </message>
    <message>
        <source>  --psth FILE          CSV time,spike_frequency (all 1024 points)
</source>
        <translation>  --psth FILE          CSV time,spike_frequency (los 1024 puntos)
</translation>
    </message>
    <message>
        <source>  --experiment FILE    the variable-radius experiment as CSV radius,average_spike_frequency
</source>
        <translation>  --experiment FILE    el experimento de radio variable como CSV radius,average_spike_frequency
</translation>
    </message>
    <message>
        <source>  --picture KIND=FILE  field, stimulus, psth or experiment picture; FILE ends in .png, .jpg or .bmp
</source>
        <translation>  --picture KIND=FILE  imagen field, stimulus, psth o experiment; FILE termina en .png, .jpg o .bmp
</translation>
    </message>
    <message>
        <source>  --vary Key=a:b:n     n values evenly spaced from a to b, both included; the runs are every
                       combination, the first --vary varying slowest (at most 10000000 runs)
</source>
        <translation>  --vary Key=a:b:n     n valores equiespaciados de a a b, ambos incluidos; las ejecuciones son todas
                       las combinaciones, y el primer --vary varía más despacio (como máximo 10000000 ejecuciones)
</translation>
    </message>
    <message>
        <source>  --summary FILE       one row per run: its varied values and the size-tuning summary
</source>
        <translation>  --summary FILE       una fila por ejecución: sus valores variados y el resumen de la sintonía de tamaño
</translation>
    </message>
    <message>
        <source>  --spikes FILE        spike trains drawn from the PSTH as CSV trial,time_ms (sweep: run,&lt;keys&gt;,trial,time_ms)
</source>
        <translation>  --spikes FILE        trenes de espigas extraídos del PSTH como CSV trial,time_ms (sweep: run,&lt;keys&gt;,trial,time_ms)
</translation>
    </message>
    <message>
        <source>  --sound FILE         the trials&apos; clicks back to back as a WAV file (16-bit mono, 44.1 kHz)
</source>
        <translation>  --sound FILE         los clics de los ensayos uno tras otro como archivo WAV (16 bits mono, 44,1 kHz)
</translation>
    </message>
    <message>
        <source>  --response FILE      the response to --stimulus as CSV time_ms,rate (a stimulus that repeats adds
                       its harmonics F0, F1, F2 and F1/F0 as comments)
</source>
        <translation>  --response FILE      la respuesta a --stimulus como CSV time_ms,rate (un estímulo que se repite añade
                       sus armónicos F0, F1, F2 y F1/F0 como comentarios)
</translation>
    </message>
    <message>
        <source>  --duration-ms D      the response&apos;s length, up to 60000 (default: until it is back at rest)
                       (white noise: the recording&apos;s length, one frame to 3600000)
</source>
        <translation>  --duration-ms D      la duración de la respuesta, hasta 60000 (por omisión: hasta que vuelve al reposo)
                       (ruido blanco: la duración del registro, de un fotograma a 3600000)
</translation>
    </message>
    <message>
        <source>  --step-ms S          its time step (default: the PSTH&apos;s time scale)
</source>
        <translation>  --step-ms S          su paso temporal (por omisión: la escala de tiempo del PSTH)
</translation>
    </message>
    <message>
        <source>  --stimulus noise:... white noise for --sta: block (pixels, 1 to 250), frame_ms (1 to 1000),
                       contrast (0.01 to 1), distribution (binary or gaussian), seed, e.g.
                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1
</source>
        <translation>  --stimulus noise:... ruido blanco para --sta: block (píxeles, 1 a 250), frame_ms (1 a 1000),
                       contrast (0.01 a 1), distribution (binary o gaussian), seed, p. ej.
                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1
</translation>
    </message>
    <message>
        <source>  --sta FILE           the spike-triggered average beside the true kernel as CSV lag_ms,x,y,sta,kernel
</source>
        <translation>  --sta FILE           el promedio disparado por espigas junto al núcleo verdadero como CSV lag_ms,x,y,sta,kernel
</translation>
    </message>
    <message>
        <source>  --lags L             the STA&apos;s lags, 0 to L frames, L up to 100 (default 2)
</source>
        <translation>  --lags L             los retardos del STA, de 0 a L fotogramas, L hasta 100 (por omisión 2)
</translation>
    </message>
    <message>
        <source>  --noise-frames FILE  the white noise&apos;s frames over the field&apos;s blocks as CSV frame,x,y,contrast
</source>
        <translation>  --noise-frames FILE  los fotogramas del ruido blanco sobre los bloques del campo como CSV frame,x,y,contrast
</translation>
    </message>
    <message>
        <source>  --trials N           trials to record, 1 to 1000 (default 20; white noise: 1)
</source>
        <translation>  --trials N           ensayos que registrar, 1 a 1000 (por omisión 20; ruido blanco: 1)
</translation>
    </message>
    <message>
        <source>  --seed S             the generator&apos;s seed, 0 to 9223372036854775807 (default 1)
</source>
        <translation>  --seed S             la semilla del generador, 0 a 9223372036854775807 (por omisión 1)
</translation>
    </message>
    <message>
        <source>  --time-unit-ms U     milliseconds per model time unit, 0.1 to 1000 (default 1)
</source>
        <translation>  --time-unit-ms U     milisegundos por unidad de tiempo del modelo, 0.1 a 1000 (por omisión 1)
</translation>
    </message>
    <message>
        <source>  --refractory-ms R    absolute refractory period, 0 to 5 ms (default 0)
</source>
        <translation>  --refractory-ms R    período refractario absoluto, 0 a 5 ms (por omisión 0)
</translation>
    </message>
    <message>
        <source>  --pixels-per-degree P  pixels of the picture per degree of visual angle, 1 to 10000 (default 100)
</source>
        <translation>  --pixels-per-degree P  píxeles de la imagen por grado de ángulo visual, 1 a 10000 (por omisión 100)
</translation>
    </message>
    <message>
        <source>  --position-angle A   the position curve&apos;s line, -360 to 360 degrees (default 0: along X; 90: up)
</source>
        <translation>  --position-angle A   la línea de la curva de posición, -360 a 360 grados (por omisión 0: a lo largo de X; 90: hacia arriba)
</translation>
    </message>
    <message>
        <source>  --map FILE           the receptive-field map as CSV x,y,response (R = rate - spontaneous activity)
                       (in a sweep each --tuning and --map FILE is one table of every run,
                       run,&lt;keys&gt;,&lt;the lone file&apos;s columns&gt;, each run&apos;s rows those of its lone run)
</source>
        <translation>  --map FILE           el mapa del campo receptivo como CSV x,y,response (R = tasa - actividad espontánea)
                       (en un barrido cada archivo de --tuning y --map es una tabla de todas las ejecuciones,
                       run,&lt;keys&gt;,&lt;las columnas del archivo individual&gt;, y las filas de cada ejecución, las de su ejecución individual)
</translation>
    </message>
    <message>
        <source>  --map-spot R         the map&apos;s spot radius, 0 to 100 pixels (default 5)
</source>
        <translation>  --map-spot R         el radio del punto del mapa, 0 a 100 píxeles (por omisión 5)
</translation>
    </message>
    <message>
        <source>  --map-spacing G      the map&apos;s grid spacing, 1 to 250 pixels (default 10)
</source>
        <translation>  --map-spacing G      la separación de la cuadrícula del mapa, 1 a 250 píxeles (por omisión 10)
</translation>
    </message>
    <message>
        <source>  --with-spikes N      measure tuning curves and maps with N trials of spikes (1 to 1000), with
                       --seed, --time-unit-ms and --refractory-ms, instead of the exact rate
</source>
        <translation>  --with-spikes N      mide curvas de sintonía y mapas con N ensayos de espigas (1 a 1000), con
                       --seed, --time-unit-ms y --refractory-ms, en lugar de la tasa exacta
</translation>
    </message>
    <message>
        <source>  --window W           what tuning curves and maps average: steady (default: from the field&apos;s
                       maximal delay, when every point&apos;s signal has arrived, to the switch-off),
                       on (the whole signal-ON period), psth (PSTHBegin to PSTHEnd) or FROM:TO in
                       milliseconds of model time (--time-unit-ms)
</source>
        <translation>  --window W           lo que promedian las curvas de sintonía y los mapas: steady (por omisión: desde el
                       retardo máximo del campo, cuando ha llegado la señal de todos los puntos, hasta el apagado),
                       on (todo el período de señal ON), psth (de PSTHBegin a PSTHEnd) o FROM:TO en
                       milisegundos de tiempo del modelo (--time-unit-ms)
</translation>
    </message>
    <message>
        <source>  --measure M          rate (default: the signed linear response) or firing-rate (max(rate, 0),
                       what the spikes of --with-spikes fire at)
</source>
        <translation>  --measure M          rate (por omisión: la respuesta lineal con signo) o firing-rate (max(rate, 0),
                       la tasa a la que disparan las espigas de --with-spikes)
</translation>
    </message>
    <message>
        <source>  --fit                add to each tuning curve and the map its difference-of-Gaussians fit as
                       # fit_... lines (values, 95 % intervals, R^2, identifiable), or # fit=none:why
</source>
        <translation>  --fit                añade a cada curva de sintonía y al mapa su ajuste de diferencia de gaussianas como
                       líneas # fit_... (valores, intervalos al 95 %, R^2, identificable), o # fit=none:motivo
</translation>
    </message>
    <message>
        <source>  --shard K/N          compute only runs K, K+N, K+2N, ... (1 &lt;= K &lt;= N)
</source>
        <translation>  --shard K/N          calcula solo las ejecuciones K, K+N, K+2N, ... (1 &lt;= K &lt;= N)
</translation>
    </message>
    <message>
        <source>  --no-header          leave out the comment lines and the column line
</source>
        <translation>  --no-header          omite las líneas de comentario y la línea de columnas
</translation>
    </message>
    <message>
        <source>  --jobs N             threads to use (default: one per core)
</source>
        <translation>  --jobs N             hilos que usar (por omisión: uno por núcleo)
</translation>
    </message>
    <message>
        <source>A FILE of - is standard output; a device or a named pipe is written in place. After --
every argument is a file name, even one that begins with -.
</source>
        <translation>Un FILE igual a - es la salida estándar; un dispositivo o una tubería con nombre se escribe en su sitio. Tras --
todo argumento es un nombre de archivo, aunque empiece por -.
</translation>
    </message>
    <message>
        <source>Numbers are written with a full stop. Parameters: %1.
</source>
        <translation>Los números se escriben con punto decimal. Parámetros: %1.
</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 2 usage error, 3 a file cannot be read or written,
4 a run failed (the other runs are still written).
</source>
        <translation>Códigos de salida: 0 terminado, 2 error de uso, 3 un archivo no se puede leer o escribir,
4 una ejecución falló (las demás ejecuciones se escriben igualmente).
</translation>
    </message>
    <message>
        <source>  --stimulus FORM      a stimulus in time for --response: spot, annulus, grating or bar and its values,
                       e.g. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift;
                       --spikes and --sound are then drawn from its response, --tuning varies its value
</source>
        <translation>  --stimulus FORM      un estímulo en el tiempo para --response: spot, annulus, grating o bar y sus valores,
                       p. ej. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift;
                       --spikes y --sound se extraen entonces de su respuesta, --tuning varía su valor
</translation>
    </message>
    <message>
        <source>. A curve on a stimulus in time that repeats is &lt;x&gt;,f1,f0,f2: its harmonics over whole cycles of the steady state</source>
        <translation>. Una curva con un estímulo en el tiempo que se repite es &lt;x&gt;,f1,f0,f2: sus armónicos en ciclos completos del estado estacionario</translation>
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
        <translation>Uso:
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
                [las opciones de --tuning y --map, como en run]
  mirelto-batch --help | --version
</translation>
    </message>
    <message>
        <source>  --nonlinearity FILE  the spike rate against the STA&apos;s linear prediction, the frames in 20 equal
                       bins of it, as CSV prediction,spike_rate,model_rate,frames (a bin&apos;s mean
                       prediction, spikes/s per trial, the mean rectified rate, its frames)
</source>
        <translation>  --nonlinearity FILE  la tasa de espigas frente a la predicción lineal del STA, con los fotogramas en 20
                       intervalos iguales de esta, como CSV prediction,spike_rate,model_rate,frames (la predicción
                       media de un intervalo, espigas/s por ensayo, la tasa rectificada media, sus fotogramas)
</translation>
    </message>
</context>
<context>
    <name>BatchMystery</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 admite un número entero de %2 a %3, no &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation>--seed admite un número entero de 0 a 18446744073709551615, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a password on the command line can be read by every user of the computer; use --password-file FILE (- for standard input)</source>
        <translation>cualquier usuario del ordenador puede leer una contraseña escrita en la línea de órdenes; use --password-file FILE (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>%1 does not take the option %2</source>
        <translation>%1 no admite la opción %2</translation>
    </message>
    <message>
        <source>%1 needs --password-file FILE (- for standard input)</source>
        <translation>%1 necesita --password-file FILE (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>the hint may hold at most %1 characters</source>
        <translation>la pista puede tener como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>mystery takes a parameter file and the cell&apos;s file name</source>
        <translation>mystery admite un archivo de parámetros y el nombre de archivo de la célula</translation>
    </message>
    <message>
        <source>mystery needs --hint TEXT (the line the students read under the picture)</source>
        <translation>mystery necesita --hint TEXT (la línea que leen los estudiantes bajo la imagen)</translation>
    </message>
    <message>
        <source>mystery-set takes no file name but its options: %1</source>
        <translation>mystery-set no admite nombres de archivo, solo sus opciones: %1</translation>
    </message>
    <message>
        <source>mystery-set needs --count N, --seed S, --out DIR and --answers KEY.csv</source>
        <translation>mystery-set necesita --count N, --seed S, --out DIR y --answers KEY.csv</translation>
    </message>
    <message>
        <source>the answer key must not go into the cells&apos; folder %1, which the students get</source>
        <translation>la clave de respuestas no debe ir en la carpeta de las células %1, que reciben los estudiantes</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>no se puede leer la contraseña de %1: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>the password&apos;s line is longer than %1 bytes</source>
        <translation>la línea de la contraseña tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>the password is not UTF-8 text</source>
        <translation>la contraseña no es texto UTF-8</translation>
    </message>
    <message>
        <source>the password file&apos;s first line is empty; a mystery cell needs a password</source>
        <translation>la primera línea del archivo de contraseña está vacía; una célula misteriosa necesita contraseña</translation>
    </message>
    <message>
        <source>%1 is a mystery cell already; make the new cell from the teacher&apos;s own parameter file</source>
        <translation>%1 ya es una célula misteriosa; cree la nueva célula a partir del archivo de parámetros del propio docente</translation>
    </message>
    <message>
        <source>the neuron cannot be computed: %1</source>
        <translation>no se puede calcular la neurona: %1</translation>
    </message>
    <message>
        <source>the cells cannot be computed: %1</source>
        <translation>no se pueden calcular las células: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the number of cells must be from 1 to %1</source>
        <translation>el número de células debe ir de 1 a %1</translation>
    </message>
    <message>
        <source>no more different cells can be drawn in the teaching ranges</source>
        <translation>no se pueden extraer más células distintas dentro de los rangos docentes</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.05)</source>
        <translation>%1: &quot;%2&quot; no es un número finito (escríbalo con punto decimal, p. ej. 0.05)</translation>
    </message>
    <message>
        <source>%1 expects %2, not &quot;%3&quot;</source>
        <translation>%1 espera %2, no &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--vary expects %1, not &quot;%2&quot;</source>
        <translation>--vary espera %1, no &quot;%2&quot;</translation>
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
        <translation>--vary %1: el recuento &quot;%2&quot; debe ser un número entero de 1 a %3</translation>
    </message>
    <message>
        <source>--vary %1: a count of 1 needs start equal to stop</source>
        <translation>--vary %1: un recuento de 1 exige que start sea igual a stop</translation>
    </message>
    <message>
        <source>--picture: unknown picture &quot;%1&quot;; choose field, stimulus, psth or experiment</source>
        <translation>--picture: imagen desconocida &quot;%1&quot;; elija field, stimulus, psth o experiment</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; must end in .png, .jpg or .bmp</source>
        <translation>--picture: &quot;%1&quot; debe terminar en .png, .jpg o .bmp</translation>
    </message>
    <message>
        <source>--shard expects K/N with whole numbers 1 &lt;= K &lt;= N &lt;= %1, not &quot;%2&quot;</source>
        <translation>--shard espera K/N con números enteros 1 &lt;= K &lt;= N &lt;= %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--trials expects a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--trials espera un número entero de %1 a %2, no &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--seed expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed espera un número entero de 0 a %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 expects a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 espera un número de %2 a %3, no &quot;%4&quot;</translation>
    </message>
    <message>
        <source>a count must be at least 1</source>
        <translation>un recuento debe ser al menos 1</translation>
    </message>
    <message>
        <source>%1 needs --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S</source>
        <translation>%1 necesita --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S</translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --sta FILE</source>
        <translation>--stimulus noise:... necesita --sta FILE</translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --duration-ms D</source>
        <translation>--stimulus noise:... necesita --duration-ms D</translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range %2 (one frame) to %3</source>
        <translation>--duration-ms %1 está fuera de su intervalo de %2 (un fotograma) a %3</translation>
    </message>
    <message>
        <source>--no-header takes no value</source>
        <translation>--no-header no admite valor</translation>
    </message>
    <message>
        <source>--fit takes no value</source>
        <translation>--fit no admite valor</translation>
    </message>
    <message>
        <source>--fit is given twice</source>
        <translation>--fit aparece dos veces</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>--vary: the sweep would have more than %1 runs</source>
        <translation>--vary: el barrido tendría más de %1 ejecuciones</translation>
    </message>
    <message>
        <source>--stimulus is given twice</source>
        <translation>--stimulus aparece dos veces</translation>
    </message>
    <message>
        <source>--stimulus: %1</source>
        <translation>--stimulus: %1</translation>
    </message>
    <message>
        <source>%1 %2 lies outside its range %3 to %4</source>
        <translation>%1 %2 está fuera de su intervalo de %3 a %4</translation>
    </message>
    <message>
        <source>--lags is given twice</source>
        <translation>--lags aparece dos veces</translation>
    </message>
    <message>
        <source>--lags expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--lags espera un número entero de 0 a %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--jobs expects a whole number from 1 to 1024, not &quot;%1&quot;</source>
        <translation>--jobs espera un número entero de 1 a 1024, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>no command given; use run or sweep</source>
        <translation>no se ha indicado ninguna orden; use run o sweep</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use run or sweep</source>
        <translation>orden desconocida &quot;%1&quot;; use run o sweep</translation>
    </message>
    <message>
        <source>%1 needs a parameter file</source>
        <translation>%1 necesita un archivo de parámetros</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is for %2 only</source>
        <translation>%1 es solo para %2</translation>
    </message>
    <message>
        <source>--response needs --stimulus FORM:key=value:...</source>
        <translation>--response necesita --stimulus FORM:key=value:...</translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range 0 to %2</source>
        <translation>--duration-ms %1 está fuera de su intervalo de 0 a %2</translation>
    </message>
    <message>
        <source>--trials is for --spikes or --sound only; --with-spikes N gives the trials of tuning curves and maps</source>
        <translation>--trials es solo para --spikes o --sound; --with-spikes N da los ensayos de las curvas de sintonía y los mapas</translation>
    </message>
    <message>
        <source>%1 is for --spikes or --sound only (or --with-spikes)</source>
        <translation>%1 es solo para --spikes o --sound (o --with-spikes)</translation>
    </message>
    <message>
        <source>sweep needs at least one --vary Key=start:stop:count</source>
        <translation>sweep necesita al menos un --vary Key=start:stop:count</translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --sound, --picture, --tuning or --map</source>
        <translation>nada que escribir; indique --psth, --experiment, --spikes, --sound, --picture, --tuning o --map</translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --summary, --tuning or --map</source>
        <translation>nada que escribir; indique --psth, --experiment, --spikes, --summary, --tuning o --map</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named twice (as an output, or as the parameter file and an output)</source>
        <translation>&quot;%1&quot; aparece dos veces (como salida, o como archivo de parámetros y como salida)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.5)</source>
        <translation>%1: &quot;%2&quot; no es un número finito (escríbalo con punto decimal, p. ej. 0.5)</translation>
    </message>
    <message>
        <source>%1 expects a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 espera un número entero de %2 a %3, no &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--tuning expects %1, not &quot;%2&quot;</source>
        <translation>--tuning espera %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--tuning needs a file name after =</source>
        <translation>--tuning necesita un nombre de archivo después de =</translation>
    </message>
    <message>
        <source>--tuning: &quot;%1&quot; should be log (or left out)</source>
        <translation>--tuning: &quot;%1&quot; debería ser log (u omitirse)</translation>
    </message>
    <message>
        <source>--tuning: unknown kind &quot;%1&quot;; choose %2</source>
        <translation>--tuning: tipo desconocido &quot;%1&quot;; elija %2</translation>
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
        <translation>%1: el número de puntos</translation>
    </message>
    <message>
        <source>--window expects steady, on, psth or FROM:TO (milliseconds), not &quot;%1&quot;</source>
        <translation>--window espera steady, on, psth o FROM:TO (milisegundos), no &quot;%1&quot;</translation>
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
        <translation>--map necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--measure expects rate or firing-rate, not &quot;%1&quot;</source>
        <translation>--measure espera rate o firing-rate, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is for --tuning only</source>
        <translation>%1 es solo para --tuning</translation>
    </message>
    <message>
        <source>%1 is for --map only</source>
        <translation>%1 es solo para --map</translation>
    </message>
    <message>
        <source>%1 is for --tuning or --map only</source>
        <translation>%1 es solo para --tuning o --map</translation>
    </message>
    <message>
        <source>--measure is for curves without spikes: --with-spikes measures the spikes</source>
        <translation>--measure es para curvas sin espigas: --with-spikes mide las espigas</translation>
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
        <translation>--stimulus es para --response, --spikes, --sound o --tuning</translation>
    </message>
    <message>
        <source>--stimulus in a sweep is for --tuning only; its --spikes are drawn from each run&apos;s PSTH</source>
        <translation>--stimulus en un barrido es solo para --tuning; sus --spikes se extraen del PSTH de cada ejecución</translation>
    </message>
    <message>
        <source>%1 is for --response (or --spikes and --sound with --stimulus) only</source>
        <translation>%1 es solo para --response (o --spikes y --sound con --stimulus)</translation>
    </message>
    <message>
        <source>--stimulus noise:... writes --sta, --spikes, --noise-frames and --nonlinearity only</source>
        <translation>--stimulus noise:... solo escribe --sta, --spikes, --noise-frames y --nonlinearity</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>the run failed: %1</source>
        <translation>la ejecución falló: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>note: the stimulus lights no point of the receptive field</source>
        <translation>nota: el estímulo no ilumina ningún punto del campo receptivo</translation>
    </message>
    <message>
        <source>run %1 (%2): %3</source>
        <translation>ejecución %1 (%2): %3</translation>
    </message>
    <message>
        <source>the sweep stopped: %1</source>
        <translation>el barrido se detuvo: %1</translation>
    </message>
    <message>
        <source>note: in %1 run(s) the stimulus lights no point of the receptive field</source>
        <translation>nota: en %1 ejecución(es) el estímulo no ilumina ningún punto del campo receptivo</translation>
    </message>
    <message>
        <source>%1 run(s) failed and are left out of the files:</source>
        <translation>%1 ejecución(es) fallaron y se omiten de los archivos:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mirelto: a teaching simulator of one visual neuron.</source>
        <translation>Mirelto: un simulador didáctico de una neurona visual.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>A neuron parameter file to load once the window has started.</source>
        <translation>Un archivo de parámetros de neurona que se cargará una vez iniciada la ventana.</translation>
    </message>
    <message>
        <source>Only one parameter file can be opened.</source>
        <translation>Solo se puede abrir un archivo de parámetros.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ContextHelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on this window (as F1 does).</source>
        <translation>Ayuda: abre la guía del usuario en la sección sobre esta ventana (como F1).</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The picture: the receptive field, the stimulus over it, the PSTH chart or the experiment&apos;s curve, as the page asks. On the Stimulus page, drag inside the stimulus to move it and drag its rim to resize it.</source>
        <translation>La imagen: el campo receptivo, el estímulo sobre él, el gráfico del PSTH o la curva del experimento, según la página. En la página Estímulo, arrastre dentro del estímulo para moverlo y arrastre su borde para cambiar su tamaño.</translation>
    </message>
    <message>
        <source>Receptive field: set the four dendritic parameters and see the field they give (green ON zone, red OFF zone, blue edge).</source>
        <translation>Campo receptivo: ajuste los cuatro parámetros dendríticos y vea el campo que generan (zona ON verde, zona OFF roja, borde azul).</translation>
    </message>
    <message>
        <source>Stimulus: choose a spot or a grating, its size, position, rotation and inversion. You can also drag the stimulus on the picture.</source>
        <translation>Estímulo: elija un punto o un enrejado, su tamaño, posición, rotación e inversión. También puede arrastrar el estímulo sobre la imagen.</translation>
    </message>
    <message>
        <source>Experiment: grow a centred stimulus one pixel at a time and measure the average response for each radius.</source>
        <translation>Experimento: agranda un estímulo centrado píxel a píxel y mide la respuesta media para cada radio.</translation>
    </message>
    <message>
        <source>PSTH: the neuron&apos;s spike frequency over time while the stimulus is switched on (yellow) and after it is switched off (gray).</source>
        <translation>PSTH: la frecuencia de espigas de la neurona a lo largo del tiempo mientras el estímulo está encendido (amarillo) y después de apagarlo (gris).</translation>
    </message>
    <message>
        <source>About: the program&apos;s version and where to learn more.</source>
        <translation>Acerca de: la versión del programa y dónde saber más.</translation>
    </message>
    <message>
        <source>Radius of receptive field, in pixels: computed from the four parameters below, so you cannot type it. It is where the field&apos;s second zone ends.</source>
        <translation>Radio del campo receptivo, en píxeles: se calcula a partir de los cuatro parámetros siguientes, por lo que no se puede escribir. Es donde termina la segunda zona del campo.</translation>
    </message>
    <message>
        <source>Radius of receptive field: shows the computed radius, from 0 to the radius itself. Change the parameters below to change it.</source>
        <translation>Radio del campo receptivo: muestra el radio calculado, de 0 al propio radio. Cambie los parámetros siguientes para modificarlo.</translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way along the dendrite, 0 to 1. Larger values weaken the far parts of the field; the radius stays the same. Press Return to apply.</source>
        <translation>Atenuación dendrítica: la rapidez con que una señal se desvanece a lo largo de la dendrita, de 0 a 1. Los valores mayores debilitan las partes lejanas del campo; el radio no cambia. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Dendritic attenuation, 0 to 1 in steps of 0.001. Larger values make the field&apos;s colours fade faster from the centre. Release the slider to apply.</source>
        <translation>Atenuación dendrítica, de 0 a 1 en pasos de 0.001. Los valores mayores hacen que los colores del campo se desvanezcan más rápido desde el centro. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Distance to soma: how far the dendrite&apos;s input travels to the cell body, 0 to 50. Larger values delay every signal and can turn an ON centre into an OFF centre. Press Return to apply.</source>
        <translation>Distancia al soma: lo que recorre la entrada de la dendrita hasta el cuerpo celular, de 0 a 50. Los valores mayores retrasan todas las señales y pueden convertir un centro ON en un centro OFF. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Distance to soma, 0 to 50. Larger values make every signal arrive later and change the field&apos;s zones. Release the slider to apply.</source>
        <translation>Distancia al soma, de 0 a 50. Los valores mayores hacen que todas las señales lleguen más tarde y cambian las zonas del campo. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Parameter #1, the signal&apos;s speed along the dendrite, 0 to 26. With Parameter #2 it sets the wavelength of the field&apos;s rings: faster signals give wider zones. 0 is refused when the field is computed.</source>
        <translation>Parámetro n.º 1, la velocidad de la señal a lo largo de la dendrita, de 0 a 26. Junto con el Parámetro n.º 2 fija la longitud de onda de los anillos del campo: las señales más rápidas dan zonas más anchas. El 0 se rechaza al calcular el campo.</translation>
    </message>
    <message>
        <source>Parameter #1 (speed), 0 to 26. Larger values give a larger receptive field, until the field no longer fits and vanishes. Release the slider to apply.</source>
        <translation>Parámetro n.º 1 (velocidad), de 0 a 26. Los valores mayores dan un campo receptivo mayor, hasta que el campo ya no cabe y desaparece. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Parameter #2, the period of the signal&apos;s wave, 0 to 15. Speed times period is the wavelength of the field&apos;s rings. 0 is refused when the field is computed.</source>
        <translation>Parámetro n.º 2, el período de la onda de la señal, de 0 a 15. La velocidad por el período es la longitud de onda de los anillos del campo. El 0 se rechaza al calcular el campo.</translation>
    </message>
    <message>
        <source>Parameter #2 (period), 0 to 15. Larger values widen the ON and OFF zones. Release the slider to apply.</source>
        <translation>Parámetro n.º 2 (período), de 0 a 15. Los valores mayores ensanchan las zonas ON y OFF. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Reset neuron settings: puts the four receptive-field parameters back to their defaults and recomputes everything.</source>
        <translation>Restablecer neurona: devuelve los cuatro parámetros del campo receptivo a sus valores por omisión y lo recalcula todo.</translation>
    </message>
    <message>
        <source>Create neuron: computes the receptive field from the parameters.</source>
        <translation>Crear neurona: calcula el campo receptivo a partir de los parámetros.</translation>
    </message>
    <message>
        <source>Circular stimulus: a round spot of light. Its size is the spot&apos;s radius.</source>
        <translation>Estímulo circular: un punto redondo de luz. Su tamaño es el radio del punto.</translation>
    </message>
    <message>
        <source>Grating stimulus: parallel bars of light. Its size is half the width of one bar; the bars can be rotated.</source>
        <translation>Estímulo de enrejado: barras paralelas de luz. Su tamaño es la mitad del ancho de una barra; las barras se pueden girar.</translation>
    </message>
    <message>
        <source>Size of stimulus, in pixels, 0 to 600: the spot&apos;s radius, or half the width of a grating bar. A grating needs at least 1. Press Return to apply.</source>
        <translation>Tamaño del estímulo, en píxeles, de 0 a 600: el radio del punto, o la mitad del ancho de una barra del enrejado. Un enrejado necesita al menos 1. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Size of stimulus, 0 to 600 pixels. A white disc previews the size while you drag; release the slider to apply.</source>
        <translation>Tamaño del estímulo, de 0 a 600 píxeles. Un disco blanco muestra el tamaño mientras arrastra; suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Stimulus X offset, in pixels, -250 to 250: moves the stimulus right (positive) or left (negative) of the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation>Desplazamiento X del estímulo, en píxeles, de -250 a 250: mueve el estímulo a la derecha (positivo) o a la izquierda (negativo) del centro del campo. El estímulo se sitúa en píxeles enteros: una fracción se redondea hacia abajo, de modo que -0.3 y -0.7 dan ambos -1. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Stimulus X offset, -250 to 250 whole pixels; positive is to the right. Release the slider to apply.</source>
        <translation>Desplazamiento X del estímulo, de -250 a 250 píxeles enteros; positivo es a la derecha. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Stimulus Y offset, in pixels, -250 to 250: moves the stimulus up (positive) or down (negative) from the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation>Desplazamiento Y del estímulo, en píxeles, de -250 a 250: mueve el estímulo hacia arriba (positivo) o hacia abajo (negativo) desde el centro del campo. El estímulo se sitúa en píxeles enteros: una fracción se redondea hacia abajo, de modo que -0.3 y -0.7 dan ambos -1. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Stimulus Y offset, -250 to 250 whole pixels; positive is up. Release the slider to apply.</source>
        <translation>Desplazamiento Y del estímulo, de -250 a 250 píxeles enteros; positivo es hacia arriba. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Rotation of stimulus, in degrees, 0 to 180: turns the grating&apos;s bars. At 0 the bars are vertical, at 90 horizontal. Press Return to apply.</source>
        <translation>Rotación del estímulo, en grados, de 0 a 180: gira las barras del enrejado. A 0 las barras son verticales, a 90 horizontales. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Rotation of the grating, 0 to 180 degrees. Release the slider to apply.</source>
        <translation>Rotación del enrejado, de 0 a 180 grados. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Inverted stimulus: swaps light and dark, so the spot becomes a dark hole in a lit field and the grating&apos;s dark bars become lit.</source>
        <translation>Estímulo invertido: intercambia luz y oscuridad, de modo que el punto se convierte en un agujero oscuro en un campo iluminado y las barras oscuras del enrejado pasan a estar iluminadas.</translation>
    </message>
    <message>
        <source>Reset stimulus settings: puts the stimulus back to its defaults and recomputes everything.</source>
        <translation>Restablecer estímulo: devuelve el estímulo a sus valores por omisión y lo recalcula todo.</translation>
    </message>
    <message>
        <source>Create stimulus: lays the stimulus over the receptive field.</source>
        <translation>Crear estímulo: coloca el estímulo sobre el campo receptivo.</translation>
    </message>
    <message>
        <source>Results of the experiment: the average spike frequency for each stimulus radius, from radius 1 to one less than the field&apos;s radius.</source>
        <translation>Resultados del experimento: la frecuencia media de espigas para cada radio del estímulo, desde el radio 1 hasta uno menos que el radio del campo.</translation>
    </message>
    <message>
        <source>Begin of the averaging window: the first PSTH point that is averaged, 0 up to the last point of the signal-ON period (the upper end follows each PSTH run).</source>
        <translation>Inicio de la ventana de promediado: el primer punto del PSTH que se promedia, desde 0 hasta el último punto del período de señal ON (el límite superior sigue a cada cálculo del PSTH).</translation>
    </message>
    <message>
        <source>Begin of the averaging window, from 0 to the last point of the signal-ON period; while you drag, two black lines on the PSTH chart show the window.</source>
        <translation>Inicio de la ventana de promediado, desde 0 hasta el último punto del período de señal ON; mientras arrastra, dos líneas negras en el gráfico del PSTH muestran la ventana.</translation>
    </message>
    <message>
        <source>End of the averaging window: the first PSTH point after the window, 0 up to the last point of the signal-ON period. Begin and end must differ; the experiment swaps them when end is the smaller.</source>
        <translation>Fin de la ventana de promediado: el primer punto del PSTH después de la ventana, desde 0 hasta el último punto del período de señal ON. El inicio y el fin deben ser distintos; el experimento los intercambia cuando el fin es el menor.</translation>
    </message>
    <message>
        <source>End of the averaging window, from 0 to the last point of the signal-ON period; the window averages the points from begin up to, not including, end.</source>
        <translation>Fin de la ventana de promediado, desde 0 hasta el último punto del período de señal ON; la ventana promedia los puntos desde el inicio hasta el fin, sin incluirlo.</translation>
    </message>
    <message>
        <source>Run experiment: centres the stimulus and grows its radius from 0, one pixel a step, up to one less than the field&apos;s radius, averaging the PSTH window at each step.</source>
        <translation>Ejecutar experimento: centra el estímulo y agranda su radio desde 0, un píxel por paso, hasta uno menos que el radio del campo, promediando la ventana del PSTH en cada paso.</translation>
    </message>
    <message>
        <source>Stop experiment: ends the experiment after the current step; the radii not reached show 0.</source>
        <translation>Detener experimento: termina el experimento tras el paso actual; los radios no alcanzados muestran 0.</translation>
    </message>
    <message>
        <source>Experiment progress, 0 to 100 percent of the radii measured.</source>
        <translation>Progreso del experimento, de 0 a 100 por ciento de los radios medidos.</translation>
    </message>
    <message>
        <source>Reset circular experiment settings: puts the averaging window back to its defaults. Nothing is recomputed.</source>
        <translation>Restablecer experimento circular: devuelve la ventana de promediado a sus valores por omisión. No se recalcula nada.</translation>
    </message>
    <message>
        <source>The PSTH as numbers: the spike frequency at each point. Point number times the time scale is the time since the stimulus was switched on.</source>
        <translation>El PSTH en números: la frecuencia de espigas en cada punto. El número de punto por la escala de tiempo es el tiempo transcurrido desde que se encendió el estímulo.</translation>
    </message>
    <message>
        <source>Spontaneous activity: the spike frequency of the neuron with no stimulus, 0 to 100. It is added to every PSTH point. Press Return to apply.</source>
        <translation>Actividad espontánea: la frecuencia de espigas de la neurona sin estímulo, de 0 a 100. Se suma a cada punto del PSTH. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Spontaneous activity, 0 to 100. Raising it lifts the whole PSTH by the same amount. Release the slider to apply.</source>
        <translation>Actividad espontánea, de 0 a 100. Aumentarla eleva todo el PSTH en la misma cantidad. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Time scale: the time one PSTH point stands for, 0.001 to 1. Smaller values stretch the PSTH over more points. Press Return to apply.</source>
        <translation>Escala de tiempo: el tiempo que representa un punto del PSTH, de 0.001 a 1. Los valores menores extienden el PSTH sobre más puntos. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Time scale, 0.001 to 1 in steps of 0.001. Smaller values show the response in finer time steps. Release the slider to apply.</source>
        <translation>Escala de tiempo, de 0.001 a 1 en pasos de 0.001. Los valores menores muestran la respuesta en pasos de tiempo más finos. Suelte el control deslizante para aplicar.</translation>
    </message>
    <message>
        <source>Reset PSTH settings: puts spontaneous activity and time scale back to their defaults and recomputes the PSTH.</source>
        <translation>Restablecer PSTH: devuelve la actividad espontánea y la escala de tiempo a sus valores por omisión y recalcula el PSTH.</translation>
    </message>
    <message>
        <source>Calculate the PSTH: the neuron&apos;s response over time to the current stimulus.</source>
        <translation>Calcular el PSTH: la respuesta de la neurona a lo largo del tiempo al estímulo actual.</translation>
    </message>
    <message>
        <source>About Mirelto: the version, what it simulates, where to read more and where the settings file is kept.</source>
        <translation>Acerca de Mirelto: la versión, qué simula, dónde leer más y dónde se guarda el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>FileEncoding</name>
    <message>
        <source>it is in UTF-32, which the program does not read; save it as UTF-8</source>
        <translation>está en UTF-32, que el programa no lee; guárdelo como UTF-8</translation>
    </message>
    <message>
        <source>it reads as %1 but ends in half a character</source>
        <translation>se lee como %1 pero termina en medio carácter</translation>
    </message>
    <message>
        <source>it reads as %1 but holds a broken character</source>
        <translation>se lee como %1 pero contiene un carácter dañado</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation>Archivo TXT (*.txt)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation>Imagen JPG (*.jpg)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Imagen PNG, al doble de tamaño (*.png)</translation>
    </message>
    <message>
        <source>PNG image, four times the size (*.png)</source>
        <translation>Imagen PNG, al cuádruple de tamaño (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder.</source>
        <translation>No se puede leer &quot;%1&quot;: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>No se puede leer &quot;%1&quot;: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than %2 MB.</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo ocupa más de %2 MB.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>KeptFit</name>
    <message>
        <source>No fit: %1</source>
        <translation>Sin ajuste: %1</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>espigas/s</translation>
    </message>
    <message>
        <source>Fit kc (95 % interval)</source>
        <translation>Ajuste kc (intervalo al 95 %)</translation>
    </message>
    <message>
        <source>Fit rc (95 % interval)</source>
        <translation>Ajuste rc (intervalo al 95 %)</translation>
    </message>
    <message>
        <source>Fit ks (95 % interval)</source>
        <translation>Ajuste ks (intervalo al 95 %)</translation>
    </message>
    <message>
        <source>Fit rs (95 % interval)</source>
        <translation>Ajuste rs (intervalo al 95 %)</translation>
    </message>
    <message>
        <source>Fit x0 (95 % interval)</source>
        <translation>Ajuste x0 (intervalo al 95 %)</translation>
    </message>
    <message>
        <source>Fit R²</source>
        <translation>R² del ajuste</translation>
    </message>
    <message>
        <source>Fit identifiable</source>
        <translation>Ajuste identificable</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 a %3)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>No fit: a curve of the experiment page has no tuning run to fit (measure it in the Tuning curves window).</source>
        <translation>Sin ajuste: una curva de la página Experimento no tiene ninguna ejecución de sintonía que ajustar (mídala en la ventana Curvas de sintonía).</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Lab report</source>
        <translation>Informe de laboratorio</translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation>Gráfico de %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Measured:</source>
        <translation>Medido:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parámetros:</translation>
    </message>
</context>
<context>
    <name>LabSettings</name>
    <message>
        <source>&quot;%1&quot; holds none of the laboratory settings&apos; sections: it is left as it is.</source>
        <translation>&quot;%1&quot; no contiene ninguna de las secciones de la configuración del laboratorio: se deja como está.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes the next time Mirelto starts.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Mirelto.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>Mirelto</name>
    <message>
        <source>from %1 to %2 %3</source>
        <translation>de %1 a %2 %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>A value is not a finite number and cannot be used as a position or a pixel.</source>
        <translation>Un valor no es un número finito y no se puede usar como posición ni como píxel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; no es un número válido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer.</source>
        <translation>&quot;%1&quot; no es un número entero válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number</source>
        <translation>&apos;%1&apos; no es un número válido</translation>
    </message>
    <message>
        <source>The model&apos;s arrays do not have their fixed lengths; the model was damaged.</source>
        <translation>Las matrices del modelo no tienen sus longitudes fijas; el modelo se ha dañado.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the distance to soma is not a finite number.</source>
        <translation>No se puede calcular el campo receptivo: la distancia al soma no es un número finito.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #1 (speed) is not a finite number.</source>
        <translation>No se puede calcular el campo receptivo: el Parámetro n.º 1 (velocidad) no es un número finito.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #2 (period) is not a finite number.</source>
        <translation>No se puede calcular el campo receptivo: el Parámetro n.º 2 (período) no es un número finito.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the dendritic attenuation is not a finite number.</source>
        <translation>No se puede calcular el campo receptivo: la atenuación dendrítica no es un número finito.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: a value overflows. Choose a smaller distance to soma or dendritic attenuation, or a larger Parameter #1 (speed) or Parameter #2 (period).</source>
        <translation>No se puede calcular el campo receptivo: un valor se desborda. Elija una distancia al soma o una atenuación dendrítica menor, o un Parámetro n.º 1 (velocidad) o un Parámetro n.º 2 (período) mayor.</translation>
    </message>
    <message>
        <source>Parameter #1 (speed) and Parameter #2 (period) must not be 0.</source>
        <translation>El Parámetro n.º 1 (velocidad) y el Parámetro n.º 2 (período) no deben ser 0.</translation>
    </message>
    <message>
        <source>The product of Parameter #1 (speed) and Parameter #2 (period) is too close to 0.</source>
        <translation>El producto del Parámetro n.º 1 (velocidad) y el Parámetro n.º 2 (período) está demasiado cerca de 0.</translation>
    </message>
    <message>
        <source>The grating&apos;s bars are too narrow to be drawn; choose a larger stimulus size.</source>
        <translation>Las barras del enrejado son demasiado estrechas para dibujarlas; elija un tamaño de estímulo mayor.</translation>
    </message>
    <message>
        <source>The spot&apos;s size and offsets must be finite numbers.</source>
        <translation>El tamaño y los desplazamientos del punto deben ser números finitos.</translation>
    </message>
    <message>
        <source>There is no stimulus to lay over the field.</source>
        <translation>No hay ningún estímulo que colocar sobre el campo.</translation>
    </message>
    <message>
        <source>The stimulus size is not a finite number.</source>
        <translation>El tamaño del estímulo no es un número finito.</translation>
    </message>
    <message>
        <source>The stimulus offsets must be finite numbers.</source>
        <translation>Los desplazamientos del estímulo deben ser números finitos.</translation>
    </message>
    <message>
        <source>The receptive field picture is missing; compute the receptive field first.</source>
        <translation>Falta la imagen del campo receptivo; calcule primero el campo receptivo.</translation>
    </message>
    <message>
        <source>The grating needs a stimulus size above 0.</source>
        <translation>El enrejado necesita un tamaño de estímulo mayor que 0.</translation>
    </message>
    <message>
        <source>The stimulus size is too large for a grating.</source>
        <translation>El tamaño del estímulo es demasiado grande para un enrejado.</translation>
    </message>
    <message>
        <source>The rotation of the stimulus is not a finite number.</source>
        <translation>La rotación del estímulo no es un número finito.</translation>
    </message>
    <message>
        <source>The delay map holds a value that is not a finite number; compute the receptive field again.</source>
        <translation>El mapa de retardos contiene un valor que no es un número finito; vuelva a calcular el campo receptivo.</translation>
    </message>
    <message>
        <source>The PSTH overflows: the summed response or the spontaneous activity is too large to be represented.</source>
        <translation>El PSTH se desborda: la respuesta sumada o la actividad espontánea es demasiado grande para representarse.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation>La escala de tiempo debe ser un número positivo.</translation>
    </message>
    <message>
        <source>The maximal delay is not a finite number; compute the receptive field again.</source>
        <translation>El retardo máximo no es un número finito; vuelva a calcular el campo receptivo.</translation>
    </message>
    <message>
        <source>The PSTH&apos;s time span is too long for its time scale.</source>
        <translation>El intervalo temporal del PSTH es demasiado largo para su escala de tiempo.</translation>
    </message>
    <message>
        <source>The spontaneous activity is not a finite number.</source>
        <translation>La actividad espontánea no es un número finito.</translation>
    </message>
    <message>
        <source>A PSTH has at most %1 points.</source>
        <translation>Un PSTH tiene como máximo %1 puntos.</translation>
    </message>
    <message>
        <source>The first field point lies outside the picture; order the field again.</source>
        <translation>El primer punto del campo está fuera de la imagen; vuelva a ordenar el campo.</translation>
    </message>
    <message>
        <source>The delay order names a point outside the picture; order the field again.</source>
        <translation>El orden de retardos nombra un punto fuera de la imagen; vuelva a ordenar el campo.</translation>
    </message>
    <message>
        <source>The averaging window %1 to %2 reaches outside the PSTH points 0 to %3.</source>
        <translation>La ventana de promediado de %1 a %2 sale de los puntos del PSTH de 0 a %3.</translation>
    </message>
    <message>
        <source>The averaging window is empty: it begins and ends at point %1.</source>
        <translation>La ventana de promediado está vacía: empieza y termina en el punto %1.</translation>
    </message>
    <message>
        <source>The averaging window ends (%1) before it begins (%2).</source>
        <translation>La ventana de promediado termina (%1) antes de empezar (%2).</translation>
    </message>
    <message>
        <source>The PSTH does not have its fixed length; the model was damaged.</source>
        <translation>El PSTH no tiene su longitud fija; el modelo se ha dañado.</translation>
    </message>
    <message>
        <source>The average of the PSTH window overflows.</source>
        <translation>El promedio de la ventana del PSTH se desborda.</translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms must begin at 0 ms or later and end after it begins.</source>
        <translation>La ventana de medida de %1 a %2 ms debe empezar en 0 ms o después y terminar después de empezar.</translation>
    </message>
    <message>
        <source>The %1 holds no point of this cell&apos;s PSTH at this time scale; choose another time scale or window.</source>
        <translation>La ventana «%1» no contiene ningún punto del PSTH de esta célula con esta escala de tiempo; elija otra escala de tiempo u otra ventana.</translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms holds no point of the PSTH, which runs from 0 to %3 ms.</source>
        <translation>La ventana de medida de %1 a %2 ms no contiene ningún punto del PSTH, que va de 0 a %3 ms.</translation>
    </message>
    <message>
        <source>The PSTH holds a value that is not a finite number.</source>
        <translation>El PSTH contiene un valor que no es un número finito.</translation>
    </message>
    <message>
        <source>The experiment&apos;s series holds a value that is not a finite number.</source>
        <translation>La serie del experimento contiene un valor que no es un número finito.</translation>
    </message>
    <message>
        <source>The radius of the receptive field is not a finite number.</source>
        <translation>El radio del campo receptivo no es un número finito.</translation>
    </message>
    <message>
        <source>An experiment needs a kind.</source>
        <translation>Un experimento necesita un tipo.</translation>
    </message>
    <message>
        <source>The spot radius must lie from %1 to %2 pixels.</source>
        <translation>El radio del punto debe estar entre %1 y %2 píxeles.</translation>
    </message>
    <message>
        <source>The spacing must lie from %1 to %2 pixels.</source>
        <translation>La separación debe estar entre %1 y %2 píxeles.</translation>
    </message>
    <message>
        <source>The field&apos;s radius is not a finite number; compute the receptive field again.</source>
        <translation>El radio del campo no es un número finito; vuelva a calcular el campo receptivo.</translation>
    </message>
    <message>
        <source>A spacing of %1 pixels puts more than %2 points on a side of the mapped square (half-side %3 pixels); choose a spacing from %4 to %5 pixels.</source>
        <translation>Una separación de %1 píxeles pone más de %2 puntos en un lado del cuadrado mapeado (semilado de %3 píxeles); elija una separación de %4 a %5 píxeles.</translation>
    </message>
    <message>
        <source>The number of trials must lie from %1 to %2.</source>
        <translation>El número de ensayos debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The number of trials must lie from 0 (the exact rate) to %1.</source>
        <translation>El número de ensayos debe estar entre 0 (la tasa exacta) y %1.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number to record spikes.</source>
        <translation>La escala de tiempo debe ser un número positivo para registrar espigas.</translation>
    </message>
    <message>
        <source>The time unit must lie from 0.1 to 1000 ms.</source>
        <translation>La unidad de tiempo debe estar entre 0.1 y 1000 ms.</translation>
    </message>
    <message>
        <source>The refractory period must lie from 0 to 5 ms.</source>
        <translation>El período refractario debe estar entre 0 y 5 ms.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 9223372036854775807.</source>
        <translation>La semilla debe ser un número entero de 0 a 9223372036854775807.</translation>
    </message>
    <message>
        <source>The response is too strong to record: more than a million spikes per trial are expected.</source>
        <translation>La respuesta es demasiado intensa para registrarla: se esperan más de un millón de espigas por ensayo.</translation>
    </message>
    <message>
        <source>The bin width must lie from %1 to %2 points.</source>
        <translation>El ancho del intervalo debe estar entre %1 y %2 puntos.</translation>
    </message>
    <message>
        <source>The averaging window reaches past the PSTH.</source>
        <translation>La ventana de promediado sobrepasa el PSTH.</translation>
    </message>
    <message>
        <source>The averaging window has no length in time.</source>
        <translation>La ventana de promediado no tiene duración.</translation>
    </message>
    <message>
        <source>A trial must last a positive time to be heard.</source>
        <translation>Un ensayo debe durar un tiempo positivo para poder oírse.</translation>
    </message>
    <message>
        <source>The slow-down must lie from 1 to 20.</source>
        <translation>La ralentización debe estar entre 1 y 20.</translation>
    </message>
    <message>
        <source>The volume must lie from 0 to 1.</source>
        <translation>El volumen debe estar entre 0 y 1.</translation>
    </message>
    <message>
        <source>The sound would last more than an hour; record fewer trials or a shorter time unit.</source>
        <translation>El sonido duraría más de una hora; registre menos ensayos o use una unidad de tiempo más corta.</translation>
    </message>
    <message>
        <source>Pixels per degree must lie from %1 to %2.</source>
        <translation>Los píxeles por grado deben estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The angle must lie from %1 to %2 degrees.</source>
        <translation>El ángulo debe estar entre %1 y %2 grados.</translation>
    </message>
    <message>
        <source>The number of points must lie from %1 to %2.</source>
        <translation>El número de puntos debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The tuning kind is missing.</source>
        <translation>Falta el tipo de sintonía.</translation>
    </message>
    <message>
        <source>%1: From and To must be finite numbers %2.</source>
        <translation>%1: Desde y Hasta deben ser números finitos %2.</translation>
    </message>
    <message>
        <source>Spatial frequency %1 is too high: at %2 pixels per degree the picture shows at most %3 cycles per degree (bars of half a pixel). Choose frequencies from %4 to %3 cycles per degree.</source>
        <translation>La frecuencia espacial %1 es demasiado alta: a %2 píxeles por grado la imagen muestra como máximo %3 ciclos por grado (barras de medio píxel). Elija frecuencias de %4 a %3 ciclos por grado.</translation>
    </message>
    <message>
        <source>%1: a grating needs bars of at least half a pixel; choose radii %2.</source>
        <translation>%1: un enrejado necesita barras de al menos medio píxel; elija radios %2.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside the range %3.</source>
        <translation>%1 %2 está fuera del intervalo %3.</translation>
    </message>
    <message>
        <source>%1: From (%2) must be smaller than To (%3).</source>
        <translation>%1: Desde (%2) debe ser menor que Hasta (%3).</translation>
    </message>
    <message>
        <source>%1: a logarithmic sweep needs From and To above 0.</source>
        <translation>%1: un barrido logarítmico necesita Desde y Hasta mayores que 0.</translation>
    </message>
    <message>
        <source>A tuning kind to register is missing.</source>
        <translation>Falta un tipo de sintonía que registrar.</translation>
    </message>
    <message>
        <source>A tuning kind&apos;s name and column are lower-case letters and digits, joined by - and _.</source>
        <translation>El nombre y la columna de un tipo de sintonía son letras minúsculas y dígitos, unidos por - y _.</translation>
    </message>
    <message>
        <source>The tuning kind &quot;%1&quot; lacks a caption, an axis title, a vary label, a unit or a help text.</source>
        <translation>Al tipo de sintonía &quot;%1&quot; le falta un rótulo, un título de eje, una etiqueta de variación, una unidad o un texto de ayuda.</translation>
    </message>
    <message>
        <source>The summary key of the tuning kind &quot;%1&quot; is not lower-case letters and digits joined by _, or has no title.</source>
        <translation>La clave de resumen del tipo de sintonía &quot;%1&quot; no está formada por letras minúsculas y dígitos unidos por _, o no tiene título.</translation>
    </message>
    <message>
        <source>A tuning kind named &quot;%1&quot; is registered already.</source>
        <translation>Ya hay registrado un tipo de sintonía llamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No tuning kind is named &quot;%1&quot;.</source>
        <translation>Ningún tipo de sintonía se llama &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The result has no measured points.</source>
        <translation>El resultado no tiene puntos medidos.</translation>
    </message>
    <message>
        <source>The result has more than %1 points.</source>
        <translation>El resultado tiene más de %1 puntos.</translation>
    </message>
    <message>
        <source>The result holds a value that is not a number or too large to plot (beyond 1e12).</source>
        <translation>El resultado contiene un valor que no es un número o es demasiado grande para representarlo (más allá de 1e12).</translation>
    </message>
    <message>
        <source>The result&apos;s points are not in ascending order.</source>
        <translation>Los puntos del resultado no están en orden ascendente.</translation>
    </message>
    <message>
        <source>The result&apos;s radii are not consecutive whole numbers.</source>
        <translation>Los radios del resultado no son números enteros consecutivos.</translation>
    </message>
    <message>
        <source>The result&apos;s %1 are not all above 0.</source>
        <translation>Las %1 del resultado no son todas mayores que 0.</translation>
    </message>
    <message>
        <source>The result&apos;s standard errors do not match its points.</source>
        <translation>Los errores estándar del resultado no corresponden a sus puntos.</translation>
    </message>
    <message>
        <source>The result holds a standard error that is negative or too large to plot.</source>
        <translation>El resultado contiene un error estándar negativo o demasiado grande para representarlo.</translation>
    </message>
    <message>
        <source>The result&apos;s radii go beyond %1, the largest radius of an experiment.</source>
        <translation>Los radios del resultado pasan de %1, el mayor radio de un experimento.</translation>
    </message>
    <message>
        <source>The result&apos;s spontaneous activity or signal period is not a number or too large to plot.</source>
        <translation>La actividad espontánea o el período de señal del resultado no es un número o es demasiado grande para representarlo.</translation>
    </message>
    <message>
        <source>%1 is outside its range %2</source>
        <translation>%1 está fuera de su intervalo %2</translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH; please enter a value from 0 to %3</source>
        <translation>%1=%2 está fuera del PSTH; introduzca un valor de 0 a %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 debe ser un número entero</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 is not a finite number.</source>
        <translation>El valor %1 del estímulo no es un número finito.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation>El valor %1 del estímulo, %2, está fuera de su intervalo de %3 a %4.</translation>
    </message>
    <message>
        <source>A response of %1 ms at steps of %2 ms would hold more than %3 points.</source>
        <translation>Una respuesta de %1 ms con pasos de %2 ms tendría más de %3 puntos.</translation>
    </message>
    <message>
        <source>The time step %1 ms gives fewer than 4 samples a cycle of %2 Hz; its range is 0.000001 to %3 ms.</source>
        <translation>El paso temporal de %1 ms da menos de 4 muestras por ciclo de %2 Hz; su intervalo es de 0.000001 a %3 ms.</translation>
    </message>
    <message>
        <source>The response holds no whole cycle of its steady state; keep the stimulus on and the response running until at least %1 ms.</source>
        <translation>La respuesta no contiene ningún ciclo completo de su estado estacionario; mantenga el estímulo encendido y la respuesta en curso hasta al menos %1 ms.</translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time, so its response has no harmonics.</source>
        <translation>El estímulo no se repite en el tiempo, por lo que su respuesta no tiene armónicos.</translation>
    </message>
    <message>
        <source>The response overflows: the spontaneous activity or the field&apos;s weights are too large to be represented.</source>
        <translation>La respuesta se desborda: la actividad espontánea o los pesos del campo son demasiado grandes para representarse.</translation>
    </message>
    <message>
        <source>Unknown stimulus form &quot;%1&quot;; use spot, annulus, grating or bar.</source>
        <translation>Forma de estímulo desconocida &quot;%1&quot;; use spot, annulus, grating o bar.</translation>
    </message>
    <message>
        <source>The stimulus part &quot;%1&quot; is not key=value.</source>
        <translation>La parte del estímulo &quot;%1&quot; no es key=value.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not one of %3.</source>
        <translation>El valor %1 del estímulo, &quot;%2&quot;, no es uno de %3.</translation>
    </message>
    <message>
        <source>The %1 has no value &quot;%2&quot;.</source>
        <translation>%1 no tiene ningún valor llamado &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not a finite number.</source>
        <translation>El valor %1 del estímulo, &quot;%2&quot;, no es un número finito.</translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points; this curve has %2.</source>
        <translation>Un ajuste de %1 parámetros necesita más de %1 puntos; esta curva tiene %2.</translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points at which the cell fired; at %2 points no trial gave a spike (which says only that the rate is at or below 0), and %3 are left.</source>
        <translation>Un ajuste de %1 parámetros necesita más de %1 puntos en los que la célula haya disparado; en %2 puntos ningún ensayo dio una espiga (lo que solo indica que la tasa es 0 o menor), y quedan %3.</translation>
    </message>
    <message>
        <source>The curve holds a value that is not a finite number: it cannot be fitted.</source>
        <translation>La curva contiene un valor que no es un número finito: no se puede ajustar.</translation>
    </message>
    <message>
        <source>The standard error at %1 is not a number of 0 or more (or every standard error is 0): the fit cannot weight the points.</source>
        <translation>El error estándar en %1 no es un número igual o mayor que 0 (o todos los errores estándar son 0): el ajuste no puede ponderar los puntos.</translation>
    </message>
    <message>
        <source>The curve is flat: there is no centre or surround to fit.</source>
        <translation>La curva es plana: no hay centro ni periferia que ajustar.</translation>
    </message>
    <message>
        <source>The fit needs a positive number of pixels per degree, not %1.</source>
        <translation>El ajuste necesita un número positivo de píxeles por grado, no %1.</translation>
    </message>
    <message>
        <source>The fit did not converge from any of its starts: no parameters can be given for this curve.</source>
        <translation>El ajuste no convergió desde ninguno de sus puntos de partida: no se pueden dar parámetros para esta curva.</translation>
    </message>
    <message>
        <source>The %1 curve has no difference-of-Gaussians fit.</source>
        <translation>La curva de %1 no tiene ajuste de diferencia de gaussianas.</translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation>El valor %1 del ruido blanco, %2, está fuera de su intervalo de %3 a %4.</translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 &quot;%2&quot; is not a whole number from %3 to %4.</source>
        <translation>El valor %1 del ruido blanco, &quot;%2&quot;, no es un número entero de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 frames of %2 blocks would not fit in memory; ask for at most %3 block contrasts at once.</source>
        <translation>%1 fotogramas de %2 bloques no cabrían en memoria; pida como máximo %3 contrastes de bloque a la vez.</translation>
    </message>
    <message>
        <source>The receptive field holds no point, so white noise has nothing to map.</source>
        <translation>El campo receptivo no contiene ningún punto, así que el ruido blanco no tiene nada que mapear.</translation>
    </message>
    <message>
        <source>No spike fell in the recording, so the spike-triggered average is undefined; record for longer or choose a cell that fires.</source>
        <translation>No cayó ninguna espiga en el registro, así que el promedio disparado por espigas no está definido; registre durante más tiempo o elija una célula que dispare.</translation>
    </message>
    <message>
        <source>The reverse correlation was stopped.</source>
        <translation>Se detuvo la correlación inversa.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; cannot vary a stimulus of the form %2.</source>
        <translation>La curva de &quot;%1&quot; no puede variar un estímulo de la forma %2.</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; is measured by the harmonics of the response at every point: it needs a stimulus that repeats in time (a drifting or counter-phase grating, or a flickering spot or annulus).</source>
        <translation>La curva de &quot;%1&quot; se mide por los armónicos de la respuesta en cada punto: necesita un estímulo que se repita en el tiempo (un enrejado en deriva o en contrafase, o un punto o un anillo con parpadeo).</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; is measured by the rate over the averaging window: it needs a stimulus that does not repeat in time (a flash, or a static grating).</source>
        <translation>La curva de &quot;%1&quot; se mide por la tasa en la ventana de promediado: necesita un estímulo que no se repita en el tiempo (un destello o un enrejado estático).</translation>
    </message>
    <message>
        <source>The %1 curve was measured on a stimulus in time (%2): the difference-of-Gaussians fit models the responses to the parameters&apos; own stimulus, not these.</source>
        <translation>La curva de %1 se midió con un estímulo en el tiempo (%2): el ajuste de diferencia de gaussianas modela las respuestas al estímulo propio de los parámetros, no a estas.</translation>
    </message>
</context>
<context>
    <name>MireltoApplication</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>ModelValue</name>
    <message>
        <source>steady response</source>
        <translation>respuesta estacionaria</translation>
    </message>
    <message>
        <source>signal-ON period</source>
        <translation>período de señal ON</translation>
    </message>
    <message>
        <source>recording length (ms)</source>
        <translation>duración del registro (ms)</translation>
    </message>
    <message>
        <source>lag count</source>
        <translation>número de retardos</translation>
    </message>
    <message>
        <source>block size (pixels)</source>
        <translation>tamaño de bloque (píxeles)</translation>
    </message>
    <message>
        <source>frame duration (ms)</source>
        <translation>duración del fotograma (ms)</translation>
    </message>
    <message>
        <source>contrast</source>
        <translation>contraste</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>semilla</translation>
    </message>
    <message>
        <source>first frame</source>
        <translation>primer fotograma</translation>
    </message>
    <message>
        <source>frame count</source>
        <translation>número de fotogramas</translation>
    </message>
    <message>
        <source>pixels per degree</source>
        <translation>píxeles por grado</translation>
    </message>
    <message>
        <source>x offset</source>
        <translation>desplazamiento x</translation>
    </message>
    <message>
        <source>y offset</source>
        <translation>desplazamiento y</translation>
    </message>
    <message>
        <source>onset (ms)</source>
        <translation>inicio (ms)</translation>
    </message>
    <message>
        <source>duration (ms)</source>
        <translation>duración (ms)</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>flicker frequency (Hz)</source>
        <translation>frecuencia de parpadeo (Hz)</translation>
    </message>
    <message>
        <source>outer radius</source>
        <translation>radio exterior</translation>
    </message>
    <message>
        <source>inner radius</source>
        <translation>radio interior</translation>
    </message>
    <message>
        <source>spatial frequency (cycles/degree)</source>
        <translation>frecuencia espacial (ciclos/grado)</translation>
    </message>
    <message>
        <source>temporal frequency (Hz)</source>
        <translation>frecuencia temporal (Hz)</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>fase (grados)</translation>
    </message>
    <message>
        <source>orientation (degrees)</source>
        <translation>orientación (grados)</translation>
    </message>
    <message>
        <source>aperture</source>
        <translation>apertura</translation>
    </message>
    <message>
        <source>width</source>
        <translation>anchura</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>speed (degrees/s)</source>
        <translation>velocidad (grados/s)</translation>
    </message>
    <message>
        <source>time unit (ms)</source>
        <translation>unidad de tiempo (ms)</translation>
    </message>
    <message>
        <source>response duration (ms)</source>
        <translation>duración de la respuesta (ms)</translation>
    </message>
    <message>
        <source>time step (ms)</source>
        <translation>paso temporal (ms)</translation>
    </message>
</context>
<context>
    <name>MysteryFile</name>
    <message>
        <source>its hidden values are not what this program writes</source>
        <translation>sus valores ocultos no son los que escribe este programa</translation>
    </message>
    <message>
        <source>one of its hidden values is not a valid number</source>
        <translation>uno de sus valores ocultos no es un número válido</translation>
    </message>
    <message>
        <source>some of its hidden values are missing</source>
        <translation>faltan algunos de sus valores ocultos</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The value of %1 is not a finite number.</source>
        <translation>El valor de %1 no es un número finito.</translation>
    </message>
    <message>
        <source>it is far larger than a mystery cell can be</source>
        <translation>es mucho más grande de lo que puede ser una célula misteriosa</translation>
    </message>
    <message>
        <source>its check line is missing: the file is incomplete or was changed</source>
        <translation>falta su línea de comprobación: el archivo está incompleto o ha sido modificado</translation>
    </message>
    <message>
        <source>its check sum does not match: the file is incomplete or was changed</source>
        <translation>su suma de comprobación no coincide: el archivo está incompleto o ha sido modificado</translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation>falta su versión de formato</translation>
    </message>
    <message>
        <source>it is of format version %1, which this version of the program does not read</source>
        <translation>tiene la versión de formato %1, que esta versión del programa no lee</translation>
    </message>
    <message>
        <source>its hint is missing or damaged</source>
        <translation>su pista falta o está dañada</translation>
    </message>
    <message>
        <source>whether it hides the stimulus is missing or not 0 or 1</source>
        <translation>el indicador de si oculta el estímulo falta o no es 0 ni 1</translation>
    </message>
    <message>
        <source>a salt or its password hash is missing or damaged</source>
        <translation>falta o está dañada una sal o el hash de su contraseña</translation>
    </message>
    <message>
        <source>its iteration count is missing or outside %1 to %2</source>
        <translation>su número de iteraciones falta o está fuera de %1 a %2</translation>
    </message>
    <message>
        <source>its hidden values are missing or damaged</source>
        <translation>sus valores ocultos faltan o están dañados</translation>
    </message>
    <message>
        <source>one of its hidden values is not a finite number</source>
        <translation>uno de sus valores ocultos no es un número finito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mystery cell this program can open: %2.</source>
        <translation>&quot;%1&quot; no es una célula misteriosa que este programa pueda abrir: %2.</translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <source>Radius of receptive field</source>
        <translation>Radio del campo receptivo</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atenuación dendrítica (constante de decaimiento exponencial)</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distancia al soma</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Tamaño del estímulo</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Desplazamiento X del estímulo</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Desplazamiento Y del estímulo</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotación del estímulo (grados)</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>empezar en (punto inicial de la salida del PSTH)</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>terminar en (punto final de la salida del PSTH)</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Actividad espontánea</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Escala de tiempo</translation>
    </message>
</context>
<context>
    <name>ParameterText</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Introduzca un valor de %1 a %2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>there is no picture to save.</source>
        <translation>no hay ninguna imagen que guardar.</translation>
    </message>
</context>
<context>
    <name>PlotData</name>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error estándar</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>From (ms)</source>
        <translation>Desde (ms)</translation>
    </message>
    <message>
        <source>To (ms)</source>
        <translation>Hasta (ms)</translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation>Tasa (espigas/s)</translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation>PSTH de espigas</translation>
    </message>
    <message>
        <source>Exact rate</source>
        <translation>Tasa exacta</translation>
    </message>
    <message>
        <source>Spike of trial %1</source>
        <translation>Espiga del ensayo %1</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>there is not enough memory to draw the plot</source>
        <translation>no hay memoria suficiente para dibujar el gráfico</translation>
    </message>
    <message>
        <source>the plot could not be drawn</source>
        <translation>no se pudo dibujar el gráfico</translation>
    </message>
</context>
<context>
    <name>Provenance</name>
    <message>
        <source>steady response</source>
        <translation>respuesta estacionaria</translation>
    </message>
    <message>
        <source>whole signal-ON period</source>
        <translation>todo el período de señal ON</translation>
    </message>
    <message>
        <source>the PSTH page&apos;s window</source>
        <translation>la ventana de la página PSTH</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizada</translation>
    </message>
    <message>
        <source>%1, %2 to %3 ms</source>
        <translation>%1, de %2 a %3 ms</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Ventana Registro</translation>
    </message>
    <message>
        <source>Tuning curves window</source>
        <translation>Ventana Curvas de sintonía</translation>
    </message>
    <message>
        <source>Stimuli in time window</source>
        <translation>Ventana Estímulos en el tiempo</translation>
    </message>
    <message>
        <source>PSTH page</source>
        <translation>Página PSTH</translation>
    </message>
    <message>
        <source>Experiment page</source>
        <translation>Página Experimento</translation>
    </message>
    <message>
        <source>spike PSTH: %1 trials, seed %2</source>
        <translation>PSTH de espigas: %1 ensayos, semilla %2</translation>
    </message>
    <message>
        <source>; centre ON</source>
        <translation>; centro ON</translation>
    </message>
    <message>
        <source>; centre OFF</source>
        <translation>; centro OFF</translation>
    </message>
    <message>
        <source>%1; window: %2%3</source>
        <translation>%1; ventana: %2%3</translation>
    </message>
    <message>
        <source>firing rate</source>
        <translation>tasa de disparo</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>tasa</translation>
    </message>
    <message>
        <source>response to the stimulus in time %1</source>
        <translation>respuesta al estímulo en el tiempo %1</translation>
    </message>
    <message>
        <source>rate; window: the PSTH page&apos;s window, points %1 to %2</source>
        <translation>tasa; ventana: la ventana de la página PSTH, puntos %1 a %2</translation>
    </message>
    <message>
        <source>grating of bar width %1 px, rotation %2°, at offsets %3, %4 px</source>
        <translation>enrejado de ancho de barra %1 px, rotación %2°, con desplazamientos %3, %4 px</translation>
    </message>
    <message>
        <source>spot of radius %1 px at offsets %2, %3 px</source>
        <translation>punto de radio %1 px con desplazamientos %2, %3 px</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, invertido</translation>
    </message>
    <message>
        <source>measured: %1 → %2</source>
        <translation>medido: %1 → %2</translation>
    </message>
    <message>
        <source>source: %1 → %2</source>
        <translation>origen: %1 → %2</translation>
    </message>
    <message>
        <source>spikes: %1 trials, seed %2</source>
        <translation>espigas: %1 ensayos, semilla %2</translation>
    </message>
    <message>
        <source>%1, measured by F1</source>
        <translation>%1, medido por F1</translation>
    </message>
    <message>
        <source>%1; stimulus %2</source>
        <translation>%1; estímulo %2</translation>
    </message>
</context>
<context>
    <name>PsthCurrency</name>
    <message>
        <source>The PSTH can be saved once the experiment has ended.</source>
        <translation>El PSTH se podrá guardar cuando termine el experimento.</translation>
    </message>
    <message>
        <source>The PSTH can be copied once the experiment has ended.</source>
        <translation>El PSTH se podrá copiar cuando termine el experimento.</translation>
    </message>
    <message>
        <source>The PSTH can be kept once the experiment has ended.</source>
        <translation>El PSTH se podrá conservar cuando termine el experimento.</translation>
    </message>
    <message>
        <source>The PSTH has not been computed for the current parameters; compute it on the PSTH page first.</source>
        <translation>El PSTH no se ha calculado para los parámetros actuales; calcúlelo primero en la página PSTH.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>CSV file</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>más de %1 columnas</translation>
    </message>
    <message>
        <source>a quote opened on line %1 is never closed</source>
        <translation>una comilla abierta en la línea %1 nunca se cierra</translation>
    </message>
    <message>
        <source>a field is longer than %1 characters</source>
        <translation>un campo tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>hay texto tras una comilla de cierre</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>una comilla dentro de un campo que no empieza con comilla</translation>
    </message>
    <message>
        <source>the file ends in the middle of a line (it may be truncated)</source>
        <translation>el archivo termina en medio de una línea (puede estar truncado)</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>El archivo no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The file is not text: it holds a zero character.</source>
        <translation>El archivo no es texto: contiene un carácter nulo.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB; it is not a comparison this program wrote.</source>
        <translation>El archivo ocupa más de %1 MiB; no es una comparación escrita por este programa.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>The file has no header line &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; it is not a comparison this program wrote.</source>
        <translation>El archivo no tiene la línea de encabezado &quot;label,radius,average_spike_frequency&quot; ni &quot;label,time,spike_frequency&quot;; no es una comparación escrita por este programa.</translation>
    </message>
    <message>
        <source>a comment line names no result&apos;s label</source>
        <translation>una línea de comentario no nombra la etiqueta de ningún resultado</translation>
    </message>
    <message>
        <source>a comment line holds no &quot;Key=value&quot;</source>
        <translation>una línea de comentario no contiene ningún &quot;Key=value&quot;</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; is empty, too long or holds control characters</source>
        <translation>la etiqueta &quot;%1&quot; está vacía, es demasiado larga o contiene caracteres de control</translation>
    </message>
    <message>
        <source>the file holds more than %1 results</source>
        <translation>el archivo contiene más de %1 resultados</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice for &quot;%2&quot;</source>
        <translation>&quot;%1&quot; aparece dos veces para &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the header is not &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; the file is not a comparison this program wrote</source>
        <translation>el encabezado no es &quot;label,radius,average_spike_frequency&quot; ni &quot;label,time,spike_frequency&quot;; el archivo no es una comparación escrita por este programa</translation>
    </message>
    <message>
        <source>%1 columns where 3 are expected</source>
        <translation>%1 columnas donde se esperan 3</translation>
    </message>
    <message>
        <source>the file holds more than %1 rows</source>
        <translation>el archivo contiene más de %1 filas</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; has no parameter lines</source>
        <translation>el resultado &quot;%1&quot; no tiene líneas de parámetros</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; appears twice: its rows are not together</source>
        <translation>la etiqueta &quot;%1&quot; aparece dos veces: sus filas no están juntas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than %2 points</source>
        <translation>&quot;%1&quot; tiene más de %2 puntos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation>&quot;%1&quot; o &quot;%2&quot; no es un número finito</translation>
    </message>
    <message>
        <source>The file holds no results.</source>
        <translation>El archivo no contiene resultados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (from line %2): %3.</source>
        <translation>&quot;%1&quot; (desde la línea %2): %3.</translation>
    </message>
    <message>
        <source>there are no rows for it (the file may be truncated)</source>
        <translation>no hay filas para él (el archivo puede estar truncado)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation>%1 &quot;%2&quot; no es un valor válido</translation>
    </message>
    <message>
        <source>the number of points &quot;%1&quot; is not a number</source>
        <translation>el número de puntos &quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry this program writes</source>
        <translation>&quot;%1&quot; no es ninguna entrada que escriba este programa</translation>
    </message>
    <message>
        <source>its parameter %1 is missing</source>
        <translation>falta su parámetro %1</translation>
    </message>
    <message>
        <source>its number of points is missing</source>
        <translation>falta su número de puntos</translation>
    </message>
    <message>
        <source>%1 points are announced but %2 are there (the file may be truncated)</source>
        <translation>se anuncian %1 puntos pero hay %2 (el archivo puede estar truncado)</translation>
    </message>
    <message>
        <source>its %1 is missing</source>
        <translation>falta su %1</translation>
    </message>
    <message>
        <source>time %1 is not point %2 x TimeScale</source>
        <translation>el tiempo %1 no es el punto %2 x TimeScale</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>No se puede leer &quot;%1&quot;: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>No se puede cargar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RunInput</name>
    <message>
        <source>unknown parameter &quot;%1&quot;; the parameters are %2</source>
        <translation>parámetro desconocido &quot;%1&quot;; los parámetros son %2</translation>
    </message>
    <message>
        <source>RadiusOfReceptiveField is computed from the other receptive field parameters and cannot be set</source>
        <translation>RadiusOfReceptiveField se calcula a partir de los demás parámetros del campo receptivo y no se puede fijar</translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number</source>
        <translation>%1=%2 no es un número finito</translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number; please enter a value from %3 to %4</source>
        <translation>%1=%2 no es un número finito; introduzca un valor de %3 a %4</translation>
    </message>
    <message>
        <source>%1=%2 is not a whole number</source>
        <translation>%1=%2 no es un número entero</translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH</source>
        <translation>%1=%2 está fuera del PSTH</translation>
    </message>
    <message>
        <source>%1=%2 is outside its range; please enter a value from %3 to %4</source>
        <translation>%1=%2 está fuera de su intervalo; introduzca un valor de %3 a %4</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo no existe</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder</source>
        <translation>No se puede leer &quot;%1&quot;: es una carpeta</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a session this program wrote.</source>
        <translation>El archivo ocupa más de %1 MiB; no es una sesión escrita por este programa.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text; a session is UTF-8.</source>
        <translation>El archivo es texto UTF-16; una sesión es UTF-8.</translation>
    </message>
    <message>
        <source>The file&apos;s lines end with CR alone; a session&apos;s lines end with LF (or CR LF).</source>
        <translation>Las líneas del archivo terminan solo con CR; las líneas de una sesión terminan con LF (o CR LF).</translation>
    </message>
    <message>
        <source>The file is not a session of this program: its first line is not &quot;Mirelto session&quot;.</source>
        <translation>El archivo no es una sesión de este programa: su primera línea no es &quot;Mirelto session&quot;.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>&quot;format=&quot; is missing</source>
        <translation>falta &quot;format=&quot;</translation>
    </message>
    <message>
        <source>the session is of format %1, which this program does not read (it reads format %2)</source>
        <translation>la sesión tiene el formato %1, que este programa no lee (lee el formato %2)</translation>
    </message>
    <message>
        <source>&quot;program=&quot; is missing</source>
        <translation>falta &quot;program=&quot;</translation>
    </message>
    <message>
        <source>&quot;saved=&quot; is missing</source>
        <translation>falta &quot;saved=&quot;</translation>
    </message>
    <message>
        <source>&quot;result&quot; was expected</source>
        <translation>se esperaba &quot;result&quot;</translation>
    </message>
    <message>
        <source>result %1: &quot;tab=&quot; does not name a tab of the comparison window</source>
        <translation>resultado %1: &quot;tab=&quot; no nombra ninguna pestaña de la ventana de comparación</translation>
    </message>
    <message>
        <source>result %1: &quot;label=&quot; is missing, empty or not UTF-8</source>
        <translation>resultado %1: &quot;label=&quot; falta, está vacío o no es UTF-8</translation>
    </message>
    <message>
        <source>result %1: &quot;notes=&quot; is missing, not UTF-8 or longer than %2 characters</source>
        <translation>resultado %1: &quot;notes=&quot; falta, no es UTF-8 o tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>result %1: &quot;%2=&quot; is missing, not UTF-8 or not one short line</source>
        <translation>resultado %1: &quot;%2=&quot; falta, no es UTF-8 o no es una sola línea corta</translation>
    </message>
    <message>
        <source>result %1: &quot;visible=&quot; must be 0 or 1</source>
        <translation>resultado %1: &quot;visible=&quot; debe ser 0 o 1</translation>
    </message>
    <message>
        <source>result %1: &quot;form=&quot; must be comparison or tuning</source>
        <translation>resultado %1: &quot;form=&quot; debe ser comparison o tuning</translation>
    </message>
    <message>
        <source>result %1: &quot;bytes=&quot; is missing or reaches beyond the end of the file</source>
        <translation>resultado %1: &quot;bytes=&quot; falta o llega más allá del final del archivo</translation>
    </message>
    <message>
        <source>result %1: the embedded file is longer than its byte count</source>
        <translation>resultado %1: el archivo incrustado es más largo que su número de bytes</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): %3</source>
        <translation>resultado %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): its tuning curve is not of its tab</source>
        <translation>resultado %1 (&quot;%2&quot;): su curva de sintonía no es de su pestaña</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): it is not one result of its tab</source>
        <translation>resultado %1 (&quot;%2&quot;): no es un resultado de su pestaña</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;) cannot be kept: %3</source>
        <translation>el resultado %1 (&quot;%2&quot;) no se puede conservar: %3</translation>
    </message>
    <message>
        <source>result %1: the results of one tab must stand together</source>
        <translation>resultado %1: los resultados de una pestaña deben ir juntos</translation>
    </message>
    <message>
        <source>result %1: a tab holds at most %2 results</source>
        <translation>resultado %1: una pestaña contiene como máximo %2 resultados</translation>
    </message>
    <message>
        <source>The session %1 could not be opened.
%2</source>
        <translation>No se pudo abrir la sesión %1.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>El archivo no existe.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&quot;%1&quot; holds none of the settings&apos; sections: it is left as it is.</source>
        <translation>&quot;%1&quot; no contiene ninguna de las secciones de la configuración: se deja como está.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the value of %2 is not a finite number.</source>
        <translation>No se puede guardar &quot;%1&quot;: el valor de %2 no es un número finito.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file.</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a parameter file (it holds none of the sections %2).</source>
        <translation>No se puede leer &quot;%1&quot;: no es un archivo de parámetros (no contiene ninguna de las secciones %2).</translation>
    </message>
</context>
<context>
    <name>SpikePlot</name>
    <message>
        <source>Raster plot</source>
        <translation>Gráfico de trama</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation>PSTH de espigas</translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation>Tasa (espigas/s)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
</context>
<context>
    <name>TuningCsv</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a tuning curve this program wrote.</source>
        <translation>El archivo ocupa más de %1 MiB; no es una curva de sintonía escrita por este programa.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>Line 1: the file does not begin with &quot;# Mirelto&quot;; it is not a tuning curve this program wrote.</source>
        <translation>Línea 1: el archivo no empieza por &quot;# Mirelto&quot;; no es una curva de sintonía escrita por este programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>The file has no &quot;# kind=&quot; line; it is not a tuning curve this program wrote.</source>
        <translation>El archivo no tiene la línea &quot;# kind=&quot;; no es una curva de sintonía escrita por este programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of tuning curve (%2)</source>
        <translation>&quot;%1&quot; no es ningún tipo de curva de sintonía (%2)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation>%1 &quot;%2&quot; no es un valor válido</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry of a %2 curve</source>
        <translation>&quot;%1&quot; no es ninguna entrada de una curva de %2</translation>
    </message>
    <message>
        <source>The parameter %1 is missing.</source>
        <translation>Falta el parámetro %1.</translation>
    </message>
    <message>
        <source>The summary value %1 is missing.</source>
        <translation>Falta el valor de resumen %1.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation>La escala de tiempo debe ser un número positivo.</translation>
    </message>
    <message>
        <source>The measurement window&apos;s ends in ms are too large to be represented.</source>
        <translation>Los extremos en ms de la ventana de medida son demasiado grandes para representarse.</translation>
    </message>
    <message>
        <source>A custom window needs window_begin_ms below window_end_ms.</source>
        <translation>Una ventana personalizada necesita window_begin_ms menor que window_end_ms.</translation>
    </message>
    <message>
        <source>The file has no header line; it may be truncated.</source>
        <translation>El archivo no tiene línea de encabezado; puede estar truncado.</translation>
    </message>
    <message>
        <source>the header should be &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>el encabezado debería ser &quot;%1&quot;, &quot;%2&quot; o &quot;%3&quot;</translation>
    </message>
    <message>
        <source>standard errors without the trials that gave them</source>
        <translation>errores estándar sin los ensayos que los dieron</translation>
    </message>
    <message>
        <source>trials are given but no standard errors</source>
        <translation>se dan ensayos pero no errores estándar</translation>
    </message>
    <message>
        <source>%1 fields where %2 belong</source>
        <translation>%1 campos donde corresponden %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation>&quot;%1&quot; o &quot;%2&quot; no es un número finito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation>&quot;%1&quot; no es un número finito</translation>
    </message>
    <message>
        <source>the %1 %2 is not above 0</source>
        <translation>el valor %1 %2 no es mayor que 0</translation>
    </message>
    <message>
        <source>%1 does not follow %2: the points must ascend</source>
        <translation>%1 no sigue a %2: los puntos deben ir en orden ascendente</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>más de %1 puntos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a standard error</source>
        <translation>&quot;%1&quot; no es un error estándar</translation>
    </message>
    <message>
        <source>The file holds %1 points; a tuning curve has at least 2.</source>
        <translation>El archivo contiene %1 puntos; una curva de sintonía tiene al menos 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: it is not a regular file</source>
        <translation>No se puede leer &quot;%1&quot;: no es un archivo normal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the stimulus &quot;%1&quot; cannot be read: %2</source>
        <translation>no se puede leer el estímulo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>harmonics without the stimulus in time that gave them</source>
        <translation>armónicos sin el estímulo en el tiempo que los produjo</translation>
    </message>
</context>
<context>
    <name>TuningKind</name>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation>PSTH</translation>
    </message>
    <message>
        <source>Preferred orientation (degrees)</source>
        <translation>Orientación preferida (grados)</translation>
    </message>
    <message>
        <source>Orientation selectivity index</source>
        <translation>Índice de selectividad a la orientación</translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation>Orientación (grados)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Peak position (pixels)</source>
        <translation>Posición del pico (píxeles)</translation>
    </message>
    <message>
        <source>Centre width (pixels)</source>
        <translation>Anchura del centro (píxeles)</translation>
    </message>
    <message>
        <source>Surround minimum R (spikes/s)</source>
        <translation>Mínimo R de la periferia (espigas/s)</translation>
    </message>
    <message>
        <source>Surround minimum position (pixels)</source>
        <translation>Posición del mínimo de la periferia (píxeles)</translation>
    </message>
    <message>
        <source>y_px</source>
        <translation>y_px</translation>
    </message>
    <message>
        <source>Position (pixels)</source>
        <translation>Posición (píxeles)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>pixels along the line at --position-angle</source>
        <translation>píxeles a lo largo de la línea de --position-angle</translation>
    </message>
    <message>
        <source>Optimal radius (pixels)</source>
        <translation>Radio óptimo (píxeles)</translation>
    </message>
    <message>
        <source>Peak (spikes/s)</source>
        <translation>Pico (espigas/s)</translation>
    </message>
    <message>
        <source>Final (spikes/s)</source>
        <translation>Final (espigas/s)</translation>
    </message>
    <message>
        <source>Trough radius (pixels)</source>
        <translation>Radio del valle (píxeles)</translation>
    </message>
    <message>
        <source>Trough (spikes/s)</source>
        <translation>Valle (espigas/s)</translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation>Índice de supresión</translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation>Radio (píxeles)</translation>
    </message>
    <message>
        <source>Size tuning</source>
        <translation>Sintonía de tamaño</translation>
    </message>
    <message>
        <source>Stimulus size</source>
        <translation>Tamaño del estímulo</translation>
    </message>
    <message>
        <source>radius, pixels</source>
        <translation>radio, píxeles</translation>
    </message>
    <message>
        <source>Preferred frequency (cycles per degree)</source>
        <translation>Frecuencia preferida (ciclos por grado)</translation>
    </message>
    <message>
        <source>Peak R (spikes/s)</source>
        <translation>R de pico (espigas/s)</translation>
    </message>
    <message>
        <source>L50 (cycles per degree)</source>
        <translation>L50 (ciclos por grado)</translation>
    </message>
    <message>
        <source>H50 (cycles per degree)</source>
        <translation>H50 (ciclos por grado)</translation>
    </message>
    <message>
        <source>Bandwidth (octaves)</source>
        <translation>Ancho de banda (octavas)</translation>
    </message>
    <message>
        <source>Low-frequency attenuation</source>
        <translation>Atenuación de bajas frecuencias</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles per degree)</source>
        <translation>Frecuencia espacial (ciclos por grado)</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Frecuencia espacial</translation>
    </message>
    <message>
        <source>cycles per degree</source>
        <translation>ciclos por grado</translation>
    </message>
    <message>
        <source>spatial frequencies</source>
        <translation>frecuencias espaciales</translation>
    </message>
    <message>
        <source>R of the widest annulus (spikes/s)</source>
        <translation>R del anillo más ancho (espigas/s)</translation>
    </message>
    <message>
        <source>Strongest R (spikes/s)</source>
        <translation>R más intensa (espigas/s)</translation>
    </message>
    <message>
        <source>Inner radius of the strongest R (pixels)</source>
        <translation>Radio interior de la R más intensa (píxeles)</translation>
    </message>
    <message>
        <source>Inner radius (pixels)</source>
        <translation>Radio interior (píxeles)</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Annulus inner radius</source>
        <translation>Radio interior del anillo</translation>
    </message>
    <message>
        <source>inner radius, pixels, the outer at the field&apos;s edge</source>
        <translation>radio interior, píxeles, el exterior en el borde del campo</translation>
    </message>
    <message>
        <source>R at the lowest contrast (spikes/s)</source>
        <translation>R con el contraste más bajo (espigas/s)</translation>
    </message>
    <message>
        <source>R at the highest contrast (spikes/s)</source>
        <translation>R con el contraste más alto (espigas/s)</translation>
    </message>
    <message>
        <source>Asymmetry (R high + R low) / (|R high| + |R low|)</source>
        <translation>Asimetría (R alta + R baja) / (|R alta| + |R baja|)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>(the background is 0)</source>
        <translation>(el fondo es 0)</translation>
    </message>
    <message>
        <source>-1 dark to 1 bright; the rate of a flashed spot</source>
        <translation>de -1 oscuro a 1 claro; la tasa de un punto destellante</translation>
    </message>
    <message>
        <source>Null phase (degrees)</source>
        <translation>Fase nula (grados)</translation>
    </message>
    <message>
        <source>F1 at the null / largest F1</source>
        <translation>F1 en la fase nula / F1 máxima</translation>
    </message>
    <message>
        <source>Spatial phase (degrees)</source>
        <translation>Fase espacial (grados)</translation>
    </message>
    <message>
        <source>Spatial phase</source>
        <translation>Fase espacial</translation>
    </message>
    <message>
        <source>degrees; F1 and F2 of a counter-phase grating</source>
        <translation>grados; F1 y F2 de un enrejado en contrafase</translation>
    </message>
    <message>
        <source>Preferred temporal frequency (Hz)</source>
        <translation>Frecuencia temporal preferida (Hz)</translation>
    </message>
    <message>
        <source>Peak F1 (spikes/s)</source>
        <translation>F1 de pico (espigas/s)</translation>
    </message>
    <message>
        <source>High cut-off at half height (Hz)</source>
        <translation>Corte superior a media altura (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency (Hz)</source>
        <translation>Frecuencia temporal (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency</source>
        <translation>Frecuencia temporal</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Hz; F1 of a drifting grating or a flicker</source>
        <translation>Hz; F1 de un enrejado en deriva o de un parpadeo</translation>
    </message>
    <message>
        <source>temporal frequencies</source>
        <translation>frecuencias temporales</translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not rise above the spontaneous activity</source>
        <translation>la respuesta del signo del centro no supera la actividad espontánea</translation>
    </message>
    <message>
        <source>the response does not fall to half its peak below the preferred frequency within the sweep</source>
        <translation>la respuesta no cae a la mitad de su pico por debajo de la frecuencia preferida dentro del barrido</translation>
    </message>
    <message>
        <source>the response does not fall to half its peak above the preferred frequency within the sweep</source>
        <translation>la respuesta no cae a la mitad de su pico por encima de la frecuencia preferida dentro del barrido</translation>
    </message>
    <message>
        <source>it needs both L50 and H50</source>
        <translation>necesita tanto L50 como H50</translation>
    </message>
    <message>
        <source>the peak of the centre&apos;s sign is not above the spontaneous activity</source>
        <translation>el pico del signo del centro no supera la actividad espontánea</translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not cross zero on both sides of its peak within the sweep</source>
        <translation>la respuesta del signo del centro no cruza el cero a ambos lados de su pico dentro del barrido</translation>
    </message>
    <message>
        <source>the response equals the spontaneous activity at every orientation</source>
        <translation>la respuesta es igual a la actividad espontánea en todas las orientaciones</translation>
    </message>
    <message>
        <source>the curve does not define it</source>
        <translation>la curva no lo define</translation>
    </message>
</context>
<context>
    <name>mirelto::BackgroundRun</name>
    <message>
        <source>The computation failed.</source>
        <translation>El cálculo falló.</translation>
    </message>
</context>
<context>
    <name>mirelto::ClickPlayer</name>
    <message>
        <source>No sound output was found on this computer.</source>
        <translation>No se ha encontrado ninguna salida de sonido en este ordenador.</translation>
    </message>
    <message>
        <source>The sound output cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation>La salida de sonido no puede reproducir sonido mono de 16 bits a 44,1 kHz.</translation>
    </message>
    <message>
        <source>The sound output stopped (error %1).</source>
        <translation>La salida de sonido se detuvo (error %1).</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>No se pudo abrir la salida de sonido.</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonFeature</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation>Conservar PSTH para comparar</translation>
    </message>
    <message>
        <source>Show comparison window</source>
        <translation>Mostrar ventana de comparación</translation>
    </message>
    <message>
        <source>Clear kept results</source>
        <translation>Borrar resultados conservados</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Guardar sesión...</translation>
    </message>
    <message>
        <source>Save session: writes every kept result of every tab, with its label and notes, into one session file.</source>
        <translation>Guardar sesión: escribe todos los resultados conservados de todas las pestañas, con su etiqueta y sus notas, en un archivo de sesión.</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Abrir sesión...</translation>
    </message>
    <message>
        <source>Open session: replaces the kept results by those of a session file.</source>
        <translation>Abrir sesión: sustituye los resultados conservados por los de un archivo de sesión.</translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation>Informe de laboratorio...</translation>
    </message>
    <message>
        <source>Lab report: writes a PDF or HTML report of every tab&apos;s plot, summary, notes and parameters.</source>
        <translation>Informe de laboratorio: escribe un informe PDF o HTML con el gráfico, el resumen, las notas y los parámetros de cada pestaña.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on comparing results.</source>
        <translation>Ayuda: abre la guía del usuario en la sección sobre la comparación de resultados.</translation>
    </message>
    <message>
        <source>The experiment was not kept for comparison: %1</source>
        <translation>El experimento no se conservó para comparar: %1</translation>
    </message>
    <message>
        <source>The PSTH was not kept: %1</source>
        <translation>El PSTH no se conservó: %1</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonPage</name>
    <message>
        <source>The plot of the ticked results. Point at a curve for its values; drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>El gráfico de los resultados marcados. Señale una curva para ver sus valores; arrastre un rectángulo o gire la rueda para acercar; el clic derecho aleja.</translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation>Punto bajo el puntero</translation>
    </message>
    <message>
        <source>Point at a curve for its values. Wheel or drag a rectangle to zoom; right-click zooms out.</source>
        <translation>Señale una curva para ver sus valores. Use la rueda o arrastre un rectángulo para acercar; el clic derecho aleja.</translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation>Exportar gráfico...</translation>
    </message>
    <message>
        <source>Export plot: writes the plot as an SVG, a PDF or a PNG picture.</source>
        <translation>Exportar gráfico: escribe el gráfico como imagen SVG, PDF o PNG.</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Copy plot: puts the plot on the clipboard as a picture.</source>
        <translation>Copiar gráfico: pone el gráfico en el portapapeles como imagen.</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exportar datos...</translation>
    </message>
    <message>
        <source>Export data: writes results of this tab to a CSV file.</source>
        <translation>Exportar datos: escribe los resultados de esta pestaña en un archivo CSV.</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>Copy data: puts the ticked results of this tab on the clipboard as text.</source>
        <translation>Copiar datos: pone los resultados marcados de esta pestaña en el portapapeles como texto.</translation>
    </message>
    <message>
        <source>Load data...</source>
        <translation>Cargar datos...</translation>
    </message>
    <message>
        <source>Load data: adds the results of a CSV file to the kept results.</source>
        <translation>Cargar datos: añade los resultados de un archivo CSV a los resultados conservados.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove: takes the selected results out of the list.</source>
        <translation>Quitar: saca de la lista los resultados seleccionados.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clear: takes every result of this tab out of the list.</source>
        <translation>Vaciar: saca de la lista todos los resultados de esta pestaña.</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notas...</translation>
    </message>
    <message>
        <source>Notes: your notes on the selected result, which the lab report prints with it.</source>
        <translation>Notas: sus notas sobre el resultado seleccionado, que el informe de laboratorio imprime con él.</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Reset zoom: shows the whole of every curve again.</source>
        <translation>Restablecer zoom: vuelve a mostrar entera cada curva.</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Resultados conservados</translation>
    </message>
    <message>
        <source>Tick a result to plot it; double-click its label to rename it.</source>
        <translation>Marque un resultado para representarlo; haga doble clic en su etiqueta para cambiarle el nombre.</translation>
    </message>
    <message>
        <source>Size-tuning summary</source>
        <translation>Resumen de la sintonía de tamaño</translation>
    </message>
    <message>
        <source>%1 summary</source>
        <translation>Resumen de %1</translation>
    </message>
    <message>
        <source>The summary of each kept result, one row a result: its label and what its curve shows, and how its parameters differ from the first result&apos;s.</source>
        <translation>El resumen de cada resultado conservado, una fila por resultado: su etiqueta, lo que muestra su curva y en qué difieren sus parámetros de los del primer resultado.</translation>
    </message>
    <message>
        <source>The plot could not be drawn.</source>
        <translation>No se pudo dibujar el gráfico.</translation>
    </message>
    <message>
        <source>No result is kept on this tab.</source>
        <translation>No hay ningún resultado conservado en esta pestaña.</translation>
    </message>
    <message>
        <source>A tuning file holds one run: select the result to export in the list.</source>
        <translation>Un archivo de sintonía contiene una sola ejecución: seleccione en la lista el resultado que exportar.</translation>
    </message>
    <message>
        <source>Select the result whose notes to write in the list.</source>
        <translation>Seleccione en la lista el resultado cuyas notas desea escribir.</translation>
    </message>
    <message>
        <source>Notes - Mirelto</source>
        <translation>Notas - Mirelto</translation>
    </message>
    <message>
        <source>Notes on &quot;%1&quot;:</source>
        <translation>Notas sobre &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; has no run to write.</source>
        <translation>El resultado &quot;%1&quot; no tiene ninguna ejecución que escribir.</translation>
    </message>
    <message>
        <source>No result is shown: tick the results to export in the list.</source>
        <translation>No se muestra ningún resultado: marque en la lista los resultados que exportar.</translation>
    </message>
    <message>
        <source>No result is shown: tick the results to copy in the list.</source>
        <translation>No se muestra ningún resultado: marque en la lista los resultados que copiar.</translation>
    </message>
    <message>
        <source>Select the results to remove in the list.</source>
        <translation>Seleccione en la lista los resultados que quitar.</translation>
    </message>
    <message>
        <source>Show fits</source>
        <translation>Mostrar ajustes</translation>
    </message>
    <message>
        <source>Show fits: draws each curve&apos;s difference-of-Gaussians fit over its points, dashed in its colour, and adds the fit&apos;s parameters with their 95 % intervals, R² and whether the curve pins them down to the summary.</source>
        <translation>Mostrar ajustes: dibuja sobre los puntos de cada curva su ajuste de diferencia de gaussianas, discontinuo y en su color, y añade al resumen los parámetros del ajuste con sus intervalos al 95 %, el R² y si la curva permite determinarlos.</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonWindow</name>
    <message>
        <source>Compare results - Mirelto</source>
        <translation>Comparar resultados - Mirelto</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: no tab holds its results.</source>
        <translation>No se puede cargar &quot;%1&quot;: ninguna pestaña admite sus resultados.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>No se puede cargar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>mirelto::ExperimentExport</name>
    <message>
        <source>Save experiment image</source>
        <translation>Guardar imagen del experimento</translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation>Guardar datos del experimento</translation>
    </message>
    <message>
        <source>Copy experiment image to clipboard</source>
        <translation>Copiar imagen del experimento al portapapeles</translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation>Copiar datos del experimento al portapapeles</translation>
    </message>
    <message>
        <source>No experiment has completed yet.</source>
        <translation>Todavía no ha terminado ningún experimento.</translation>
    </message>
</context>
<context>
    <name>mirelto::FieldMapWindow</name>
    <message>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>Receptive field map - Mirelto</source>
        <translation>Mapa del campo receptivo - Mirelto</translation>
    </message>
    <message>
        <source>Spot radius</source>
        <translation>Radio del punto</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Spot radius (pixels)</source>
        <translation>Radio del punto (píxeles)</translation>
    </message>
    <message>
        <source>Spacing (pixels)</source>
        <translation>Separación (píxeles)</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Measured map</source>
        <translation>Mapa medido</translation>
    </message>
    <message>
        <source>True field</source>
        <translation>Campo verdadero</translation>
    </message>
    <message>
        <source>Save map...</source>
        <translation>Guardar mapa...</translation>
    </message>
    <message>
        <source>Spot radius: the radius of the small spot flashed at each place of the grid, in pixels, %1 to %2.</source>
        <translation>Radio del punto: el radio del pequeño punto que destella en cada lugar de la cuadrícula, en píxeles, de %1 a %2.</translation>
    </message>
    <message>
        <source>Spacing: the distance between two places of the grid, in pixels, %1 to %2. A finer grid takes longer.</source>
        <translation>Separación: la distancia entre dos lugares de la cuadrícula, en píxeles, de %1 a %2. Una cuadrícula más fina tarda más.</translation>
    </message>
    <message>
        <source>Measured map: the response to the spot at each place of the grid, above or below the spontaneous activity.</source>
        <translation>Mapa medido: la respuesta al punto en cada lugar de la cuadrícula, por encima o por debajo de la actividad espontánea.</translation>
    </message>
    <message>
        <source>True field: the receptive field the map is measured from, to compare with.</source>
        <translation>Campo verdadero: el campo receptivo a partir del cual se mide el mapa, para compararlos.</translation>
    </message>
    <message>
        <source>Spot radius: &quot;%1&quot; is not a number.</source>
        <translation>Radio del punto: &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>Spacing: %1</source>
        <translation>Separación: %1</translation>
    </message>
    <message>
        <source>Measuring %1 x %1 points...</source>
        <translation>Midiendo %1 x %1 puntos...</translation>
    </message>
    <message>
        <source>The map did not complete: %1</source>
        <translation>El mapa no se completó: %1</translation>
    </message>
    <message>
        <source>The map did not complete.</source>
        <translation>El mapa no se completó.</translation>
    </message>
    <message>
        <source>Completed: %1 points. Window: %2.</source>
        <translation>Completado: %1 puntos. Ventana: %2.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points.</source>
        <translation>Detenido tras %1 de %2 puntos.</translation>
    </message>
    <message>
        <source>Correlation with the true field: hidden.</source>
        <translation>Correlación con el campo verdadero: oculta.</translation>
    </message>
    <message>
        <source>Correlation with the field&apos;s response at the same points: %1</source>
        <translation>Correlación con la respuesta del campo en los mismos puntos: %1</translation>
    </message>
    <message>
        <source>Nothing has been mapped yet: run a map first.</source>
        <translation>Todavía no se ha mapeado nada: ejecute primero un mapa.</translation>
    </message>
    <message>
        <source>The map can be saved once its run has ended.</source>
        <translation>El mapa se podrá guardar cuando termine su ejecución.</translation>
    </message>
    <message>
        <source>Fitted map</source>
        <translation>Mapa ajustado</translation>
    </message>
    <message>
        <source>Fitted map: the difference-of-Gaussians fit of the measured map at the same places, in the same colours, each scaled to its own largest response.</source>
        <translation>Mapa ajustado: el ajuste de diferencia de gaussianas del mapa medido en los mismos lugares, con los mismos colores, cada uno escalado a su propia respuesta máxima.</translation>
    </message>
    <message>
        <source>Save map: writes the measured map as a CSV table, a PNG or an SVG picture.</source>
        <translation>Guardar mapa: escribe el mapa medido como tabla CSV o como imagen PNG o SVG.</translation>
    </message>
</context>
<context>
    <name>mirelto::FitPanel</name>
    <message>
        <source>Fit difference of Gaussians</source>
        <translation>Ajustar diferencia de gaussianas</translation>
    </message>
    <message>
        <source>Fit a centre and a surround, each a Gaussian, to the last run: their gains kc, ks and radii rc, rs with 95 % intervals</source>
        <translation>Ajusta a la última ejecución un centro y una periferia, cada uno una gaussiana: sus ganancias kc, ks y radios rc, rs con intervalos al 95 %</translation>
    </message>
    <message>
        <source>No fit: %1</source>
        <translation>Sin ajuste: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>Centre gain kc</source>
        <translation>Ganancia del centro kc</translation>
    </message>
    <message>
        <source>Centre radius rc</source>
        <translation>Radio del centro rc</translation>
    </message>
    <message>
        <source>Surround gain ks</source>
        <translation>Ganancia de la periferia ks</translation>
    </message>
    <message>
        <source>Surround radius rs</source>
        <translation>Radio de la periferia rs</translation>
    </message>
    <message>
        <source>Centre x0</source>
        <translation>Centro x0</translation>
    </message>
    <message>
        <source>Centre y0</source>
        <translation>Centro y0</translation>
    </message>
    <message>
        <source>R²: %1 (%2 points, t on %3 degrees of freedom%4)</source>
        <translation>R²: %1 (%2 puntos, t con %3 grados de libertad%4)</translation>
    </message>
    <message>
        <source>, weighted by 1/SE²</source>
        <translation>, ponderado por 1/SE²</translation>
    </message>
    <message>
        <source>%1 points at which no trial fired are left out: they say only that the rate is at or below 0.</source>
        <translation>Se omiten %1 puntos en los que ningún ensayo disparó: solo indican que la tasa es 0 o menor.</translation>
    </message>
    <message>
        <source>Not identifiable: the centre and surround gains trade off: this curve cannot separate them; measure a wider range or use another curve.</source>
        <translation>No identificable: las ganancias del centro y de la periferia se compensan: esta curva no puede separarlas; mida un intervalo más amplio o use otra curva.</translation>
    </message>
    <message>
        <source>Not identifiable: a radius&apos;s 95 % interval is wider than the radius itself: this curve cannot pin it down; measure a wider range or use another curve.</source>
        <translation>No identificable: el intervalo al 95 % de un radio es más ancho que el propio radio: esta curva no puede precisarlo; mida un intervalo más amplio o use otra curva.</translation>
    </message>
    <message>
        <source>%1: %2 (95 % interval %3)</source>
        <translation>%1: %2 (intervalo al 95 % %3)</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>espigas/s</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResults</name>
    <message>
        <source>At most %1 results are kept for comparison; remove some to keep another.</source>
        <translation>Se conservan como máximo %1 resultados para comparar; quite alguno para conservar otro.</translation>
    </message>
    <message>
        <source>At most %1 results are kept for comparison: %2 are kept and %3 more would not fit. Nothing was added.</source>
        <translation>Se conservan como máximo %1 resultados para comparar: hay %2 conservados y %3 más no cabrían. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>There is no such result.</source>
        <translation>Ese resultado no existe.</translation>
    </message>
    <message>
        <source>A label cannot be empty.</source>
        <translation>Una etiqueta no puede estar vacía.</translation>
    </message>
    <message>
        <source>Another result is already labelled &quot;%1&quot;.</source>
        <translation>Ya hay otro resultado con la etiqueta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>PSTH %1</source>
        <translation>PSTH %1</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Ejecución %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsModel</name>
    <message>
        <source>%1
From: %2
Measured: %3</source>
        <translation>%1
De: %2
Medido: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Differs from the first run</source>
        <translation>Diferencias con la primera ejecución</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsPlot</name>
    <message>
        <source>Stimulus radius (pixels)</source>
        <translation>Radio del estímulo (píxeles)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Frecuencia de espigas</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Frecuencia media de espigas</translation>
    </message>
    <message>
        <source>Signal ON</source>
        <translation>Señal ON</translation>
    </message>
    <message>
        <source>Size tuning plot</source>
        <translation>Gráfico de sintonía de tamaño</translation>
    </message>
    <message>
        <source>Response plot</source>
        <translation>Gráfico de respuesta</translation>
    </message>
    <message>
        <source>PSTH plot</source>
        <translation>Gráfico del PSTH</translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation>Gráfico de %1</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Actividad espontánea</translation>
    </message>
    <message>
        <source>%1: radius %2, average spike frequency %3</source>
        <translation>%1: radio %2, frecuencia media de espigas %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, average spike frequency %4</source>
        <translation>%1: %2 %3, frecuencia media de espigas %4</translation>
    </message>
    <message>
        <source>%1: time %2, spike frequency %3</source>
        <translation>%1: tiempo %2, frecuencia de espigas %3</translation>
    </message>
    <message>
        <source>F1 (spikes/s)</source>
        <translation>F1 (espigas/s)</translation>
    </message>
    <message>
        <source>Average spike frequency or F1 (spikes/s)</source>
        <translation>Frecuencia media de espigas o F1 (espigas/s)</translation>
    </message>
    <message>
        <source>Spike frequency (spikes/s)</source>
        <translation>Frecuencia de espigas (espigas/s)</translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s)</source>
        <translation>Frecuencia media de espigas (espigas/s)</translation>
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
        <translation>Experimentos</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experimento de estímulo circular de radio variable</translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation>No se pudo guardar la configuración.
%1</translation>
    </message>
</context>
<context>
    <name>mirelto::MeasureChoice</name>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>The exact average of the signed linear response over the measurement window: it falls below zero where the surround outweighs the centre, which no spikes can</source>
        <translation>El promedio exacto de la respuesta lineal con signo en la ventana de medida: baja de cero donde la periferia pesa más que el centro, algo que las espigas no pueden hacer</translation>
    </message>
    <message>
        <source>Firing rate</source>
        <translation>Tasa de disparo</translation>
    </message>
    <message>
        <source>The exact average of max(rate, 0) over the measurement window: the rate the spikes are drawn at, which &quot;With spikes&quot; scatters around</source>
        <translation>El promedio exacto de max(rate, 0) en la ventana de medida: la tasa con la que se generan las espigas, en torno a la cual se dispersa &quot;Con espigas&quot;</translation>
    </message>
    <message>
        <source>With spikes</source>
        <translation>Con espigas</translation>
    </message>
    <message>
        <source>The mean rate of spike trains drawn from the rate, with its standard error</source>
        <translation>La tasa media de los trenes de espigas generados a partir de la tasa, con su error estándar</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Trials: how many spike trains are drawn at each point, %1 to %2.</source>
        <translation>Ensayos: cuántos trenes de espigas se generan en cada punto, de %1 a %2.</translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same result again.</source>
        <translation>Semilla: el número a partir del cual se generan los trenes de espigas aleatorios, de 0 a %1. La misma semilla vuelve a dar el mismo resultado.</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Semilla: %1</translation>
    </message>
</context>
<context>
    <name>mirelto::MeasuringWindow</name>
    <message>
        <source>Stopped when the window was closed.</source>
        <translation>Detenido al cerrar la ventana.</translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryCellFeature</name>
    <message>
        <source>Save as mystery cell...</source>
        <translation>Guardar como célula misteriosa...</translation>
    </message>
    <message>
        <source>Reveal mystery cell...</source>
        <translation>Revelar célula misteriosa...</translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the password must not be empty.</source>
        <translation>La célula misteriosa no se guardó: la contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the two passwords differ.</source>
        <translation>La célula misteriosa no se guardó: las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>The mystery cell was not saved.
%1</source>
        <translation>La célula misteriosa no se guardó.
%1</translation>
    </message>
    <message>
        <source>The mystery cell of the last session could not be read again: %1.
The window shows the neuron of the settings file.</source>
        <translation>No se pudo volver a leer la célula misteriosa de la última sesión: %1.
La ventana muestra la neurona del archivo de configuración.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Please wait %1 seconds before the next try.</source>
        <translation>Demasiadas contraseñas erróneas. Espere %1 segundos antes del siguiente intento.</translation>
    </message>
    <message>
        <source>That is not the password of this mystery cell.</source>
        <translation>Esa no es la contraseña de esta célula misteriosa.</translation>
    </message>
    <message>
        <source>TXT file</source>
        <translation>Archivo TXT</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>%1
No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryMakeDialog</name>
    <message>
        <source>Save as mystery cell</source>
        <translation>Guardar como célula misteriosa</translation>
    </message>
    <message>
        <source>Students who open the file see neither the receptive field nor its four values; the password reveals them.</source>
        <translation>Los estudiantes que abran el archivo no verán ni el campo receptivo ni sus cuatro valores; la contraseña los revela.</translation>
    </message>
    <message>
        <source>shown to the students under the picture</source>
        <translation>se muestra a los estudiantes bajo la imagen</translation>
    </message>
    <message>
        <source>Hide the stimulus settings too</source>
        <translation>Ocultar también la configuración del estímulo</translation>
    </message>
    <message>
        <source>The cell then opens with the default stimulus; revealing it brings back yours.</source>
        <translation>La célula se abrirá entonces con el estímulo por omisión; al revelarla se recupera el suyo.</translation>
    </message>
    <message>
        <source>Password: what a student must type to reveal the receptive field. It is not kept in the file, only what checks it.</source>
        <translation>Contraseña: lo que un estudiante debe escribir para revelar el campo receptivo. No se guarda en el archivo, solo lo que sirve para comprobarla.</translation>
    </message>
    <message>
        <source>Again: the same password once more, so that a typing slip cannot lock the cell.</source>
        <translation>Repetir: la misma contraseña otra vez, para que un error de tecleo no bloquee la célula.</translation>
    </message>
    <message>
        <source>Hint: an optional line shown to the students under the picture, at most %1 characters.</source>
        <translation>Pista: una línea opcional que se muestra a los estudiantes bajo la imagen, de %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Repetir:</translation>
    </message>
    <message>
        <source>&amp;Hint:</source>
        <translation>&amp;Pista:</translation>
    </message>
    <message>
        <source>OK: saves the mystery cell; possible once the password is typed the same twice.</source>
        <translation>Aceptar: guarda la célula misteriosa; es posible una vez escrita la misma contraseña dos veces.</translation>
    </message>
    <message>
        <source>Cancel: saves nothing.</source>
        <translation>Cancelar: no guarda nada.</translation>
    </message>
    <message>
        <source>Choose a password.</source>
        <translation>Elija una contraseña.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Reveal mystery cell</source>
        <translation>Revelar célula misteriosa</translation>
    </message>
    <message>
        <source>The mystery cell&apos;s password:</source>
        <translation>Contraseña de la célula misteriosa:</translation>
    </message>
    <message>
        <source>The password the teacher gave the mystery cell; the right one reveals its receptive field.</source>
        <translation>La contraseña que el docente dio a la célula misteriosa; la correcta revela su campo receptivo.</translation>
    </message>
    <message>
        <source>OK: tries the password.</source>
        <translation>Aceptar: prueba la contraseña.</translation>
    </message>
    <message>
        <source>Cancel: leaves the cell hidden.</source>
        <translation>Cancelar: deja la célula oculta.</translation>
    </message>
</context>
<context>
    <name>mirelto::ParameterHistory</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Parameter change</source>
        <translation>Cambio de parámetro</translation>
    </message>
    <message>
        <source>Change of %1 parameters</source>
        <translation>Cambio de %1 parámetros</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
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
        <translation>Comprobando la contraseña...</translation>
    </message>
    <message>
        <source>Reveal mystery cell</source>
        <translation>Revelar célula misteriosa</translation>
    </message>
</context>
<context>
    <name>mirelto::PlotWithData</name>
    <message>
        <source>Data of the %1</source>
        <translation>Datos del %1</translation>
    </message>
    <message>
        <source>The %1&apos;s points as numbers, one row a point.</source>
        <translation>Los puntos del %1 en números, una fila por punto.</translation>
    </message>
    <message>
        <source>Show data: shows the %1&apos;s points as a table beside it, which a screen reader can read.</source>
        <translation>Mostrar datos: muestra los puntos del %1 como una tabla a su lado, que un lector de pantalla puede leer.</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Mostrar datos</translation>
    </message>
</context>
<context>
    <name>mirelto::RecordingFeature</name>
    <message>
        <source>Record spikes</source>
        <translation>Registrar espigas</translation>
    </message>
</context>
<context>
    <name>mirelto::RecordingWindow</name>
    <message>
        <source>WAV sound</source>
        <translation>Sonido WAV</translation>
    </message>
    <message>
        <source>mean %1, variance %2, Fano factor %3</source>
        <translation>media %1, varianza %2, factor de Fano %3</translation>
    </message>
    <message>
        <source>Recording - Mirelto</source>
        <translation>Registro - Mirelto</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Time unit (ms)</source>
        <translation>Unidad de tiempo (ms)</translation>
    </message>
    <message>
        <source>Bin width (points)</source>
        <translation>Ancho del intervalo (puntos)</translation>
    </message>
    <message>
        <source>Refractory period (ms)</source>
        <translation>Período refractario (ms)</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nueva semilla</translation>
    </message>
    <message>
        <source>Raster plot and spike PSTH</source>
        <translation>Gráfico de trama y PSTH de espigas</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Slow down</source>
        <translation>Ralentizar</translation>
    </message>
    <message>
        <source>Save spikes...</source>
        <translation>Guardar espigas...</translation>
    </message>
    <message>
        <source>Save sound...</source>
        <translation>Guardar sonido...</translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation>Exportar gráfico...</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation>Conservar PSTH para comparar</translation>
    </message>
    <message>
        <source>Record the flash</source>
        <translation>Registrar el destello</translation>
    </message>
    <message>
        <source>Recording the main window&apos;s stimulus.</source>
        <translation>Registrando el estímulo de la ventana principal.</translation>
    </message>
    <message>
        <source>Trials: how many times the stimulus is shown, %1 to %2. Each trial draws its own spike train from the same rate. Press Return to apply.</source>
        <translation>Ensayos: cuántas veces se muestra el estímulo, de %1 a %2. Cada ensayo genera su propio tren de espigas a partir de la misma tasa. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Time unit: how many milliseconds one time unit of the model lasts, %1 to %2. It sets the time axis and how many spikes a rate gives. Press Return to apply.</source>
        <translation>Unidad de tiempo: cuántos milisegundos dura una unidad de tiempo del modelo, de %1 a %2. Fija el eje de tiempo y cuántas espigas da una tasa. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Bin width: how many PSTH points one bar of the spike PSTH spans, %1 to %2. Press Return to apply.</source>
        <translation>Ancho del intervalo: cuántos puntos del PSTH abarca una barra del PSTH de espigas, de %1 a %2. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Refractory period: the time after a spike in which no other can follow, in milliseconds, %1 to %2. Press Return to apply.</source>
        <translation>Período refractario: el tiempo tras una espiga durante el cual no puede seguir otra, en milisegundos, de %1 a %2. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same spikes again. Press Return to apply.</source>
        <translation>Semilla: el número a partir del cual se generan los trenes de espigas aleatorios, de 0 a %1. La misma semilla vuelve a dar las mismas espigas. Pulse Intro para aplicar.</translation>
    </message>
    <message>
        <source>New seed: draws a new seed and records the spikes again.</source>
        <translation>Nueva semilla: genera una semilla nueva y vuelve a registrar las espigas.</translation>
    </message>
    <message>
        <source>Raster plot: a row per trial, a tick per spike. Spike PSTH: the spikes of all trials counted in bins, with the exact rate drawn over it. The signal-ON period is shaded.</source>
        <translation>Gráfico de trama: una fila por ensayo, una marca por espiga. PSTH de espigas: las espigas de todos los ensayos contadas por intervalos, con la tasa exacta dibujada encima. El período de señal ON aparece sombreado.</translation>
    </message>
    <message>
        <source>Stop: ends the clicks.</source>
        <translation>Detener: termina los clics.</translation>
    </message>
    <message>
        <source>Volume of the clicks, 0 to 100 percent.</source>
        <translation>Volumen de los clics, de 0 a 100 por ciento.</translation>
    </message>
    <message>
        <source>Slow down: plays the spikes this many times slower, 1 to 20, so that the clicks of a strong response can be told apart.</source>
        <translation>Ralentizar: reproduce las espigas este número de veces más despacio, de 1 a 20, para poder distinguir los clics de una respuesta intensa.</translation>
    </message>
    <message>
        <source>Save spikes: writes every trial&apos;s spike times to a CSV file.</source>
        <translation>Guardar espigas: escribe los tiempos de las espigas de cada ensayo en un archivo CSV.</translation>
    </message>
    <message>
        <source>Save sound: writes the spikes of every trial as clicks to a WAV file.</source>
        <translation>Guardar sonido: escribe las espigas de cada ensayo como clics en un archivo WAV.</translation>
    </message>
    <message>
        <source>Export plot: writes both plots as an SVG, a PDF or a PNG picture.</source>
        <translation>Exportar gráfico: escribe ambos gráficos como imagen SVG, PDF o PNG.</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison: adds the spike PSTH to the PSTH tab of the Compare window.</source>
        <translation>Conservar PSTH para comparar: añade el PSTH de espigas a la pestaña PSTH de la ventana Comparar.</translation>
    </message>
    <message>
        <source>Record the flash: records the main window&apos;s stimulus again, in place of the stimulus in time sent from the Stimuli in time window.</source>
        <translation>Registrar el destello: vuelve a registrar el estímulo de la ventana principal, en lugar del estímulo en el tiempo enviado desde la ventana Estímulos en el tiempo.</translation>
    </message>
    <message>
        <source>Recording the stimulus in time %1.</source>
        <translation>Registrando el estímulo en el tiempo %1.</translation>
    </message>
    <message>
        <source>The response is zero everywhere: no spikes were recorded.</source>
        <translation>La respuesta es cero en todas partes: no se registró ninguna espiga.</translation>
    </message>
    <message>
        <source>Spikes per trial, whole trial: %1.</source>
        <translation>Espigas por ensayo, ensayo completo: %1.</translation>
    </message>
    <message>
        <source>Spikes per trial, averaging window (points %1 to %2): %3.
Whole trial: %4.</source>
        <translation>Espigas por ensayo, ventana de promediado (puntos %1 a %2): %3.
Ensayo completo: %4.</translation>
    </message>
    <message>
        <source>Play the spikes as clicks, trial after trial, until Stop</source>
        <translation>Reproduce las espigas como clics, ensayo tras ensayo, hasta pulsar Detener</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet.</source>
        <translation>Todavía no se ha registrado nada.</translation>
    </message>
    <message>
        <source>The PSTH tab keeps the flash&apos;s PSTH; keep a response to a stimulus in time from the Stimuli in time window.</source>
        <translation>La pestaña PSTH conserva el PSTH del destello; conserve una respuesta a un estímulo en el tiempo desde la ventana Estímulos en el tiempo.</translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationFeature</name>
    <message>
        <source>Reverse correlation...</source>
        <translation>Correlación inversa...</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Espere a que termine el experimento de la ventana principal.</translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationWindow</name>
    <message>
        <source>Reverse correlation - Mirelto</source>
        <translation>Correlación inversa - Mirelto</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Tamaño de bloque</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotograma</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Noise seed</source>
        <translation>Semilla del ruido</translation>
    </message>
    <message>
        <source>Recording length</source>
        <translation>Duración del registro</translation>
    </message>
    <message>
        <source>Lags</source>
        <translation>Retardos</translation>
    </message>
    <message>
        <source>Spike seed</source>
        <translation>Semilla de espigas</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaria</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gaussiana</translation>
    </message>
    <message>
        <source>Block size (pixels)</source>
        <translation>Tamaño de bloque (píxeles)</translation>
    </message>
    <message>
        <source>Frame (ms)</source>
        <translation>Fotograma (ms)</translation>
    </message>
    <message>
        <source>Recording length (s)</source>
        <translation>Duración del registro (s)</translation>
    </message>
    <message>
        <source>Lags (frames)</source>
        <translation>Retardos (fotogramas)</translation>
    </message>
    <message>
        <source>Spike-triggered average by lag</source>
        <translation>Promedio disparado por espigas por retardo</translation>
    </message>
    <message>
        <source>True kernel by lag</source>
        <translation>Núcleo verdadero por retardo</translation>
    </message>
    <message>
        <source>Correlation against minutes recorded</source>
        <translation>Correlación frente a minutos registrados</translation>
    </message>
    <message>
        <source>Nonlinearity</source>
        <translation>No linealidad</translation>
    </message>
    <message>
        <source>Spike-triggered average, lag 0 on the left</source>
        <translation>Promedio disparado por espigas, retardo 0 a la izquierda</translation>
    </message>
    <message>
        <source>True kernel at the same lags</source>
        <translation>Núcleo verdadero en los mismos retardos</translation>
    </message>
    <message>
        <source>Correlation as the recording grew</source>
        <translation>Correlación a medida que crecía el registro</translation>
    </message>
    <message>
        <source>Spike rate against the STA&apos;s prediction</source>
        <translation>Tasa de espigas frente a la predicción del STA</translation>
    </message>
    <message>
        <source>Space-time slice through the centre</source>
        <translation>Corte espacio-temporal por el centro</translation>
    </message>
    <message>
        <source>Time courses of centre and surround</source>
        <translation>Curso temporal del centro y de la periferia</translation>
    </message>
    <message>
        <source>STA through the centre row, lag 0 at the top</source>
        <translation>STA a lo largo de la fila central, retardo 0 arriba</translation>
    </message>
    <message>
        <source>STA of the centre and of the surround by lag</source>
        <translation>STA del centro y de la periferia por retardo</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Block size: %1</source>
        <translation>Tamaño de bloque: %1</translation>
    </message>
    <message>
        <source>Frame: &quot;%1&quot; is not a number.</source>
        <translation>Fotograma: &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>Contrast: &quot;%1&quot; is not a number.</source>
        <translation>Contraste: &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>Recording length: &quot;%1&quot; is not a number.</source>
        <translation>Duración del registro: &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>Lags: %1</source>
        <translation>Retardos: %1</translation>
    </message>
    <message>
        <source>Noise seed: %1</source>
        <translation>Semilla del ruido: %1</translation>
    </message>
    <message>
        <source>Spike seed: %1</source>
        <translation>Semilla de espigas: %1</translation>
    </message>
    <message>
        <source>Recording %1 s of white noise...</source>
        <translation>Registrando %1 s de ruido blanco...</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>%1 spikes in %2 frames.</source>
        <translation>%1 espigas en %2 fotogramas.</translation>
    </message>
    <message>
        <source>The true kernel of a mystery cell stays hidden: read its polarity and centre from the STA.</source>
        <translation>El núcleo verdadero de una célula misteriosa permanece oculto: deduzca su polaridad y su centro a partir del STA.</translation>
    </message>
    <message>
        <source>minutes recorded</source>
        <translation>minutos registrados</translation>
    </message>
    <message>
        <source>correlation</source>
        <translation>correlación</translation>
    </message>
    <message>
        <source>STA prediction</source>
        <translation>predicción del STA</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>espigas/s</translation>
    </message>
    <message>
        <source>centre (ON blocks)</source>
        <translation>centro (bloques ON)</translation>
    </message>
    <message>
        <source>surround (ON blocks)</source>
        <translation>periferia (bloques ON)</translation>
    </message>
    <message>
        <source>surround (OFF blocks)</source>
        <translation>periferia (bloques OFF)</translation>
    </message>
    <message>
        <source>centre (OFF blocks)</source>
        <translation>centro (bloques OFF)</translation>
    </message>
    <message>
        <source>lag (ms)</source>
        <translation>retardo (ms)</translation>
    </message>
    <message>
        <source>mean STA</source>
        <translation>STA medio</translation>
    </message>
    <message>
        <source>STA and kernel, CSV</source>
        <translation>STA y núcleo, CSV</translation>
    </message>
    <message>
        <source>Spikes, CSV</source>
        <translation>Espigas, CSV</translation>
    </message>
    <message>
        <source>Noise frames, CSV</source>
        <translation>Fotogramas de ruido, CSV</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: run a recording first.</source>
        <translation>Todavía no se ha registrado nada: haga primero un registro.</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>Correlation of STA and kernel over every lag and block: %1. Of the STA summed over lags with the field&apos;s weights per block: %2.</source>
        <translation>Correlación del STA con el núcleo en todos los retardos y bloques: %1. Del STA sumado sobre los retardos con los pesos del campo por bloque: %2.</translation>
    </message>
</context>
<context>
    <name>mirelto::RunBar</name>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Run: measures every point with the main window&apos;s neuron as it is now.</source>
        <translation>Ejecutar: mide cada punto con la neurona de la ventana principal tal como está ahora.</translation>
    </message>
    <message>
        <source>Stop: ends the run after the point being measured.</source>
        <translation>Detener: termina la ejecución tras el punto que se está midiendo.</translation>
    </message>
    <message>
        <source>Progress of the run, 0 to 100 percent of the points measured.</source>
        <translation>Progreso de la ejecución, de 0 a 100 por ciento de los puntos medidos.</translation>
    </message>
</context>
<context>
    <name>mirelto::SessionFeature</name>
    <message>
        <source>Mirelto session</source>
        <translation>Sesión de Mirelto</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Archivo HTML</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Abrir sesión...</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Guardar sesión...</translation>
    </message>
    <message>
        <source>Undo clear kept results</source>
        <translation>Deshacer el borrado de resultados</translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation>Informe de laboratorio...</translation>
    </message>
    <message>
        <source>The kept results have not been saved in a session.
Do you want to save them before they are closed?</source>
        <translation>Los resultados conservados no se han guardado en una sesión.
¿Desea guardarlos antes de cerrarlos?</translation>
    </message>
    <message>
        <source>No result is kept: keep some results for the report first.</source>
        <translation>No hay ningún resultado conservado: conserve primero algunos resultados para el informe.</translation>
    </message>
</context>
<context>
    <name>mirelto::TMireltoMainForm</name>
    <message>
        <source>The parameters were not applied: %1 is not a finite number.</source>
        <translation>No se aplicaron los parámetros: %1 no es un número finito.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1: desactivado</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>This value is hidden: the cell is a mystery cell. Find it out by experiment.</source>
        <translation>Este valor está oculto: la célula es una célula misteriosa. Descúbralo experimentando.</translation>
    </message>
    <message>
        <source>Output picture</source>
        <translation>Imagen de salida</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Campo receptivo</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Experimento de estímulo circular de radio variable</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Crear neurona</translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation>Restablecer neurona</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Estímulo circular</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Estímulo de enrejado</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Crear estímulo</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Estímulo invertido</translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation>Restablecer estímulo</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Radio del estímulo</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Frecuencia media de espigas</translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>Intervalo de la salida del PSTH para calcular la frecuencia media de espigas</translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation>Ejecutar experimento</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Detener experimento</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progreso del experimento</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Restablecer experimento circular</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Frecuencia de espigas</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calcular el histograma peri-estímulo (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Restablecer PSTH</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Marcas de color y su significado</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Campo de señal del estímulo (blanco)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histograma peri-estímulo (PSTH):</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>señal ON (amarillo)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>señal OFF (gris)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Campo receptivo de la neurona:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>campo ON (verde)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>campo OFF (rojo)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>fin del campo (azul)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New neuron</source>
        <translation>Nueva neurona</translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation>Cargar parámetros de la neurona</translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation>Guardar parámetros de la neurona</translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation>Guardar imagen del campo receptivo</translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation>Guardar imagen del estímulo</translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation>Guardar imagen del PSTH</translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation>Guardar datos del PSTH</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation>Copiar imagen del campo receptivo al portapapeles</translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation>Copiar imagen del estímulo al portapapeles</translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation>Copiar imagen del PSTH al portapapeles</translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation>Copiar datos del PSTH al portapapeles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Mirelto v. %1</source>
        <translation>Mirelto v. %1</translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Una herramienta didáctica para estudiantes, docentes y científicos de neurociencia, biofísica, ingeniería biomédica e inteligencia artificial.</translation>
    </message>
    <message>
        <source>Mirelto simulates the following features of real biological neuron:</source>
        <translation>Mirelto simula las siguientes propiedades de una neurona biológica real:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) campos receptivos (CR) antagónicos</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) histograma peri-estímulo (señal de salida PSTH).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>La descripción completa está disponible en la dirección:</translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation>Última actualización: 2021-06-27</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Ubicación del archivo INI:</translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation>Error: el estímulo no cubre el campo receptivo de la neurona.
Cree un estímulo nuevo que cubra el campo receptivo de la neurona.</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Parámetro n.º 1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Parámetro n.º 2</translation>
    </message>
    <message>
        <source>The settings could not be read.</source>
        <translation>No se pudo leer la configuración.</translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation>No se pudo guardar la configuración.
%1</translation>
    </message>
    <message>
        <source>Mystery cell - Mirelto</source>
        <translation>Célula misteriosa - Mirelto</translation>
    </message>
    <message>
        <source>Loading... Mirelto</source>
        <translation>Cargando... Mirelto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. Nothing was changed.</source>
        <translation>&quot;%1&quot; no es un número entero. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Nothing was changed.</source>
        <translation>&quot;%1&quot; no es un número. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (oculto)</translation>
    </message>
    <message>
        <source>Hidden receptive field</source>
        <translation>Campo receptivo oculto</translation>
    </message>
    <message>
        <source>ON field (orange)</source>
        <translation>campo ON (naranja)</translation>
    </message>
    <message>
        <source>OFF field (blue)</source>
        <translation>campo OFF (azul)</translation>
    </message>
    <message>
        <source>end of field (gray)</source>
        <translation>fin del campo (gris)</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeLabFeature</name>
    <message>
        <source>Gratings and flicker...</source>
        <translation>Enrejados y parpadeo...</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Espere a que termine el experimento de la ventana principal.</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeResponseChart</name>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>Stimulus on</source>
        <translation>Estímulo encendido</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Actividad espontánea</translation>
    </message>
    <message>
        <source>End of the transient</source>
        <translation>Fin del transitorio</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Spike frequency (spikes/s)</source>
        <translation>Frecuencia de espigas (espigas/s)</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusForm</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Form: a spot or an annulus, flashed or flickering; a grating, static, drifting or in counter-phase; a bar, flashed or moving.</source>
        <translation>Forma: un punto o un anillo, destellante o con parpadeo; un enrejado, estático, en deriva o en contrafase; una barra, destellante o en movimiento.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Contrast: from -1 (black, darker than the gray background) to 1 (white). 0 is the background itself.</source>
        <translation>Contraste: de -1 (negro, más oscuro que el fondo gris) a 1 (blanco). 0 es el propio fondo.</translation>
    </message>
    <message>
        <source>X offset (pixels)</source>
        <translation>Desplazamiento X (píxeles)</translation>
    </message>
    <message>
        <source>X offset: how far the stimulus&apos;s centre lies right of the field&apos;s centre, in pixels.</source>
        <translation>Desplazamiento X: cuánto se aleja el centro del estímulo a la derecha del centro del campo, en píxeles.</translation>
    </message>
    <message>
        <source>Y offset (pixels)</source>
        <translation>Desplazamiento Y (píxeles)</translation>
    </message>
    <message>
        <source>Y offset: how far the stimulus&apos;s centre lies above the field&apos;s centre, in pixels.</source>
        <translation>Desplazamiento Y: cuánto está el centro del estímulo por encima del centro del campo, en píxeles.</translation>
    </message>
    <message>
        <source>Onset (ms)</source>
        <translation>Inicio (ms)</translation>
    </message>
    <message>
        <source>Onset: when the stimulus comes on, in ms from the start of the response (0 to 60000).</source>
        <translation>Inicio: cuándo se enciende el estímulo, en ms desde el comienzo de la respuesta (0 a 60000).</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Duración (ms)</translation>
    </message>
    <message>
        <source>Duration: how long the stimulus stays on, in ms (0 to 60000). Empty: the field&apos;s signal-ON period; for a moving bar, the time it takes to cross the field.</source>
        <translation>Duración: cuánto tiempo permanece encendido el estímulo, en ms (0 a 60000). Vacío: el período de señal ON del campo; para una barra en movimiento, el tiempo que tarda en cruzar el campo.</translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation>Radio (píxeles)</translation>
    </message>
    <message>
        <source>Radius: the spot&apos;s radius, in pixels.</source>
        <translation>Radio: el radio del punto, en píxeles.</translation>
    </message>
    <message>
        <source>Inner radius (pixels)</source>
        <translation>Radio interior (píxeles)</translation>
    </message>
    <message>
        <source>Inner radius: the annulus lights the points farther than this from its centre, in pixels (0 up to the outer radius).</source>
        <translation>Radio interior: el anillo ilumina los puntos más alejados de su centro que este valor, en píxeles (de 0 hasta el radio exterior).</translation>
    </message>
    <message>
        <source>Outer radius (pixels)</source>
        <translation>Radio exterior (píxeles)</translation>
    </message>
    <message>
        <source>Outer radius: the annulus lights the points up to this far from its centre, in pixels.</source>
        <translation>Radio exterior: el anillo ilumina los puntos hasta esta distancia de su centro, en píxeles.</translation>
    </message>
    <message>
        <source>Flicker (Hz)</source>
        <translation>Parpadeo (Hz)</translation>
    </message>
    <message>
        <source>Flicker: how many times a second the contrast turns from bright to dark and back. 0: flashed once.</source>
        <translation>Parpadeo: cuántas veces por segundo el contraste pasa de claro a oscuro y vuelve. 0: un solo destello.</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Wave: a sine wave changes smoothly; a square wave jumps between +contrast and -contrast.</source>
        <translation>Onda: una onda sinusoidal cambia de forma suave; una onda cuadrada salta entre +contraste y -contraste.</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles/degree)</source>
        <translation>Frecuencia espacial (ciclos/grado)</translation>
    </message>
    <message>
        <source>Spatial frequency: the grating&apos;s cycles per degree, from 0 up to half the pixels per degree (half a cycle on one pixel).</source>
        <translation>Frecuencia espacial: los ciclos por grado del enrejado, desde 0 hasta la mitad de los píxeles por grado (medio ciclo en un píxel).</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Motion: static (flashed), drifting across the field, or in counter-phase (standing still while its contrast reverses).</source>
        <translation>Movimiento: estático (destellante), en deriva a través del campo, o en contrafase (quieto mientras su contraste se invierte).</translation>
    </message>
    <message>
        <source>Temporal frequency (Hz)</source>
        <translation>Frecuencia temporal (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency: cycles a second of the drift or of the contrast reversal.</source>
        <translation>Frecuencia temporal: ciclos por segundo de la deriva o de la inversión de contraste.</translation>
    </message>
    <message>
        <source>Spatial phase (degrees)</source>
        <translation>Fase espacial (grados)</translation>
    </message>
    <message>
        <source>Spatial phase: shifts the grating&apos;s bars across the field; 0 puts a bright bar on the stimulus&apos;s centre, 90 puts the centre between a bright and a dark bar.</source>
        <translation>Fase espacial: desplaza las barras del enrejado a través del campo; 0 pone una barra clara en el centro del estímulo, 90 pone el centro entre una barra clara y una oscura.</translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation>Orientación (grados)</translation>
    </message>
    <message>
        <source>Orientation: 0 gives vertical bars; positive turns them.</source>
        <translation>Orientación: 0 da barras verticales; los valores positivos las giran.</translation>
    </message>
    <message>
        <source>Aperture radius (pixels)</source>
        <translation>Radio de apertura (píxeles)</translation>
    </message>
    <message>
        <source>Aperture radius: only the points this close to the stimulus&apos;s centre see the grating. 0: no aperture.</source>
        <translation>Radio de apertura: solo los puntos a esta distancia del centro del estímulo o menos ven el enrejado. 0: sin apertura.</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation>Anchura (píxeles)</translation>
    </message>
    <message>
        <source>Width: the bar&apos;s width across, in pixels.</source>
        <translation>Anchura: la anchura transversal de la barra, en píxeles.</translation>
    </message>
    <message>
        <source>Length (pixels)</source>
        <translation>Longitud (píxeles)</translation>
    </message>
    <message>
        <source>Length: the bar&apos;s length along, in pixels.</source>
        <translation>Longitud: la longitud de la barra a lo largo de su eje, en píxeles.</translation>
    </message>
    <message>
        <source>Speed (degrees/s)</source>
        <translation>Velocidad (grados/s)</translation>
    </message>
    <message>
        <source>Speed: how fast the bar moves across the field, in degrees a second; 0 flashes it in place. A moving bar starts just outside the field.</source>
        <translation>Velocidad: lo rápido que se mueve la barra a través del campo, en grados por segundo; 0 la hace destellar en su sitio. Una barra en movimiento empieza justo fuera del campo.</translation>
    </message>
    <message>
        <source>Response (ms)</source>
        <translation>Respuesta (ms)</translation>
    </message>
    <message>
        <source>Response: how long the response is computed, in ms (at most 60000). Empty: until it is back at rest.</source>
        <translation>Respuesta: durante cuánto tiempo se calcula la respuesta, en ms (como máximo 60000). Vacío: hasta que vuelve al reposo.</translation>
    </message>
    <message>
        <source>Time step (ms)</source>
        <translation>Paso temporal (ms)</translation>
    </message>
    <message>
        <source>Time step: how often the response is sampled, in ms; at least 4 samples a cycle of the temporal frequency. Empty: the PSTH&apos;s time scale.</source>
        <translation>Paso temporal: cada cuánto se muestrea la respuesta, en ms; al menos 4 muestras por ciclo de la frecuencia temporal. Vacío: la escala de tiempo del PSTH.</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Grating</source>
        <translation>Enrejado</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusoidal</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Drifting</source>
        <translation>En deriva</translation>
    </message>
    <message>
        <source>Counter-phase</source>
        <translation>Contrafase</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; no es un número.</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusWindow</name>
    <message>
        <source>Stimuli in time - Mirelto</source>
        <translation>Estímulos en el tiempo - Mirelto</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>Stimulus: the contrast on every point of the picture as it plays, over the gray background (white is contrast 1, black -1); the dashed circle is the receptive field&apos;s edge.</source>
        <translation>Estímulo: el contraste en cada punto de la imagen mientras se reproduce, sobre el fondo gris (blanco es contraste 1, negro -1); el círculo discontinuo es el borde del campo receptivo.</translation>
    </message>
    <message>
        <source>Response over time</source>
        <translation>Respuesta en el tiempo</translation>
    </message>
    <message>
        <source>Response over time: the spike frequency grows as the stimulus plays. The shading is the stimulus&apos;s time on; the dashed red line ends the transient, when the signals of every field point have arrived. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Respuesta en el tiempo: la frecuencia de espigas crece a medida que se reproduce el estímulo. El sombreado es el tiempo de encendido del estímulo; la línea roja discontinua marca el fin del transitorio, cuando han llegado las señales de todos los puntos del campo. Arrastre un rectángulo o gire la rueda para acercar; el clic derecho aleja.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play: plays the stimulus and the response from where they stand, or pauses.</source>
        <translation>Reproducir: reproduce el estímulo y la respuesta desde donde están, o los pausa.</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Desde el inicio</translation>
    </message>
    <message>
        <source>From the start: plays the stimulus and the response again from time 0.</source>
        <translation>Desde el inicio: vuelve a reproducir el estímulo y la respuesta desde el tiempo 0.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Speed: how many times faster than real time the stimulus plays; below 1 it plays slower, so that a fast flicker or drift can be followed by eye.</source>
        <translation>Velocidad: cuántas veces más rápido que el tiempo real se reproduce el estímulo; por debajo de 1 se reproduce más despacio, para poder seguir con la vista un parpadeo o una deriva rápidos.</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Conservar para comparar</translation>
    </message>
    <message>
        <source>Keep for comparison: adds the response to the Response tab of the Compare window.</source>
        <translation>Conservar para comparar: añade la respuesta a la pestaña Respuesta de la ventana Comparar.</translation>
    </message>
    <message>
        <source>Record spikes</source>
        <translation>Registrar espigas</translation>
    </message>
    <message>
        <source>Record spikes: the recording window draws spike trains from this response and plays them as clicks, locked to the stimulus.</source>
        <translation>Registrar espigas: la ventana de registro genera trenes de espigas a partir de esta respuesta y los reproduce como clics, sincronizados con el estímulo.</translation>
    </message>
    <message>
        <source>Computing the response...</source>
        <translation>Calculando la respuesta...</translation>
    </message>
    <message>
        <source>The response was not computed: %1</source>
        <translation>No se calculó la respuesta: %1</translation>
    </message>
    <message>
        <source>The response was not computed.</source>
        <translation>No se calculó la respuesta.</translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time: no harmonics.</source>
        <translation>El estímulo no se repite en el tiempo: no hay armónicos.</translation>
    </message>
    <message>
        <source>- (F0 is 0)</source>
        <translation>- (F0 es 0)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Kept for comparison on the &quot;%1&quot; tab.</source>
        <translation>Conservado para comparar en la pestaña &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not kept for comparison: %1</source>
        <translation>No conservado para comparar: %1</translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 apart.</source>
        <translation>Calculado: %1 muestras, separadas %2.</translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 apart; the transient lasts until %3.</source>
        <translation>Calculado: %1 muestras, separadas %2; el transitorio dura hasta %3.</translation>
    </message>
    <message>
        <source>Peak %1 at %2, lowest %3 at %4, mean while the stimulus is on %5.</source>
        <translation>Pico %1 a los %2, mínimo %3 a los %4, media mientras el estímulo está encendido %5.</translation>
    </message>
    <message>
        <source>Peak %1 at %2, lowest %3 at %4.</source>
        <translation>Pico %1 a los %2, mínimo %3 a los %4.</translation>
    </message>
    <message>
        <source>Harmonics at %1 over %2 whole cycles of the steady state: F0 (mean) %3    F1 %4 at phase %5    F2 %6 at phase %7    F1/F0 %8</source>
        <translation>Armónicos a %1 en %2 ciclos completos del estado estacionario: F0 (media) %3    F1 %4 con fase %5    F2 %6 con fase %7    F1/F0 %8</translation>
    </message>
</context>
<context>
    <name>mirelto::TuningFeature</name>
    <message>
        <source>Tuning curves</source>
        <translation>Curvas de sintonía</translation>
    </message>
    <message>
        <source>Map receptive field</source>
        <translation>Mapear campo receptivo</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Espere a que termine el experimento de la ventana principal.</translation>
    </message>
</context>
<context>
    <name>mirelto::TuningWindow</name>
    <message>
        <source>Tuning curves - Mirelto</source>
        <translation>Curvas de sintonía - Mirelto</translation>
    </message>
    <message>
        <source>Vary</source>
        <translation>Variar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>From %1 to %2, both ends included</source>
        <translation>De %1 a %2, ambos extremos incluidos</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarítmico</translation>
    </message>
    <message>
        <source>Points evenly spaced in the logarithm (both ends above 0)</source>
        <translation>Puntos equiespaciados en el logaritmo (ambos extremos mayores que 0)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>The line the spot moves along: 0 along X, 90 along Y (upward)</source>
        <translation>La línea a lo largo de la cual se mueve el punto: 0 a lo largo de X, 90 a lo largo de Y (hacia arriba)</translation>
    </message>
    <message>
        <source>Pixels per degree</source>
        <translation>Píxeles por grado</translation>
    </message>
    <message>
        <source>How many pixels of the picture make one degree of visual angle</source>
        <translation>Cuántos píxeles de la imagen forman un grado de ángulo visual</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Tuning plot</source>
        <translation>Gráfico de sintonía</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exportar datos...</translation>
    </message>
    <message>
        <source>Export data: writes the last curve, its summary and its fit when one is shown, to a CSV file as the batch runner writes it.</source>
        <translation>Exportar datos: escribe la última curva, su resumen y su ajuste, si se muestra, en un archivo CSV tal como lo escribe el ejecutor por lotes.</translation>
    </message>
    <message>
        <source>Vary: what the run changes from point to point, while everything else stays as the main window has it.</source>
        <translation>Variar: lo que la ejecución cambia de un punto a otro, mientras todo lo demás queda como en la ventana principal.</translation>
    </message>
    <message>
        <source>From: the first value of the sweep. Choosing what to vary puts its usual range here.</source>
        <translation>Desde: el primer valor del barrido. Al elegir qué variar, aquí aparece su intervalo habitual.</translation>
    </message>
    <message>
        <source>To: the last value of the sweep.</source>
        <translation>Hasta: el último valor del barrido.</translation>
    </message>
    <message>
        <source>No curve has been measured yet: Run first.</source>
        <translation>Todavía no se ha medido ninguna curva: pulse primero Ejecutar.</translation>
    </message>
    <message>
        <source>the main window&apos;s %1; each point sets its %2</source>
        <translation>el estímulo de la ventana principal (%1); cada punto fija su %2</translation>
    </message>
    <message>
        <source>Tuning plot: the response at each point of the sweep, with its standard error when measured with spikes. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Gráfico de sintonía: la respuesta en cada punto del barrido, con su error estándar cuando se mide con espigas. Arrastre un rectángulo o gire la rueda para acercar; el clic derecho aleja.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; no es un número.</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Esta ejecución</translation>
    </message>
    <message>
        <source>Measuring %1 points...</source>
        <translation>Midiendo %1 puntos...</translation>
    </message>
    <message>
        <source>The run did not complete: %1</source>
        <translation>La ejecución no se completó: %1</translation>
    </message>
    <message>
        <source>The run did not complete.</source>
        <translation>La ejecución no se completó.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points. A stopped run is not kept for comparison.</source>
        <translation>Detenido tras %1 de %2 puntos. Una ejecución detenida no se conserva para comparar.</translation>
    </message>
    <message>
        <source>Completed: %1 points.</source>
        <translation>Completado: %1 puntos.</translation>
    </message>
    <message>
        <source>%1 Kept for comparison on the &quot;%2&quot; tab.</source>
        <translation>%1 Conservado para comparar en la pestaña &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 Not kept for comparison: %2</source>
        <translation>%1 No conservado para comparar: %2</translation>
    </message>
    <message>
        <source>Centre: %1 (a centred spot of %2 pixels)</source>
        <translation>Centro: %1 (un punto centrado de %2 píxeles)</translation>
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
        <translation>sin signo</translation>
    </message>
    <message>
        <source>Window: %1</source>
        <translation>Ventana: %1</translation>
    </message>
    <message>
        <source>Whole field lit R (spikes/s): %1; the figures are those of the pattern, R - R_field / 2</source>
        <translation>R con todo el campo iluminado (espigas/s): %1; las cifras son las del patrón, R - R_field / 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>- (%1)</source>
        <translation>- (%1)</translation>
    </message>
    <message>
        <source>Stopped when the window was closed. A stopped run is not kept for comparison.</source>
        <translation>Detenido al cerrar la ventana. Una ejecución detenida no se conserva para comparar.</translation>
    </message>
    <message>
        <source>a stimulus in time of its own, %1; each point sets its %2</source>
        <translation>un estímulo en el tiempo propio (%1); cada punto fija su %2</translation>
    </message>
</context>
<context>
    <name>mirelto::UserGuideWindow</name>
    <message>
        <source>User guide - Mirelto</source>
        <translation>Guía del usuario - Mirelto</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find a word in the guide (Ctrl+F). Return or F3 goes to the next match, Shift+Return or Shift+F3 to the previous one.</source>
        <translation>Busque una palabra en la guía (Ctrl+F). Intro o F3 va a la siguiente coincidencia; Mayús+Intro o Mayús+F3, a la anterior.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Go to the previous match (Shift+F3).</source>
        <translation>Ir a la coincidencia anterior (Mayús+F3).</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Go to the next match (F3).</source>
        <translation>Ir a la coincidencia siguiente (F3).</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Save the whole guide as a PDF file, to print or read elsewhere.</source>
        <translation>Guarda la guía completa como archivo PDF, para imprimirla o leerla en otro lugar.</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>The user guide: what the program simulates, how to read its pictures and exercises to try. Links lead to other parts of the guide.</source>
        <translation>La guía del usuario: qué simula el programa, cómo leer sus imágenes y ejercicios que probar. Los enlaces llevan a otras partes de la guía.</translation>
    </message>
    <message>
        <source>the guide could not be typeset as PDF.</source>
        <translation>no se pudo componer la guía como PDF.</translation>
    </message>
</context>
<context>
    <name>mirelto::ViewMenu</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Live response while dragging</source>
        <translation>Respuesta en vivo al arrastrar</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Colores aptos para daltónicos</translation>
    </message>
    <message>
        <source>Projector mode</source>
        <translation>Modo proyector</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>mirelto::WindowChoiceBox</name>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Steady response</source>
        <translation>Respuesta estacionaria</translation>
    </message>
    <message>
        <source>Whole signal-ON period</source>
        <translation>Todo el período de señal ON</translation>
    </message>
    <message>
        <source>The PSTH page&apos;s window</source>
        <translation>La ventana de la página PSTH</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Window from (ms)</source>
        <translation>Ventana desde (ms)</translation>
    </message>
    <message>
        <source>Window to (ms)</source>
        <translation>Ventana hasta (ms)</translation>
    </message>
    <message>
        <source>Window: the part of each point&apos;s response that is averaged. Steady response: from the moment the signal of the field&apos;s farthest point has arrived to the switch-off, where every lit point adds its weight. Whole signal-ON period: from the onset. The PSTH page&apos;s window: its points, early in the response, which only the inner field reaches. Custom: from-to in milliseconds of model time (the recording&apos;s time unit).</source>
        <translation>Ventana: la parte de la respuesta de cada punto que se promedia. Respuesta estacionaria: desde el momento en que ha llegado la señal del punto más lejano del campo hasta el apagado, cuando cada punto iluminado aporta su peso. Todo el período de señal ON: desde el encendido. La ventana de la página PSTH: sus puntos, al principio de la respuesta, a los que solo llega la parte interior del campo. Personalizada: desde-hasta en milisegundos de tiempo del modelo (la unidad de tiempo del registro).</translation>
    </message>
    <message>
        <source>Window from: where a custom window begins, in milliseconds, 0 or more.</source>
        <translation>Ventana desde: dónde empieza una ventana personalizada, en milisegundos, 0 o más.</translation>
    </message>
    <message>
        <source>Window to: where a custom window ends, in milliseconds, after it begins; the points whose time lies in [from, to) are averaged.</source>
        <translation>Ventana hasta: dónde termina una ventana personalizada, en milisegundos, después de empezar; se promedian los puntos cuyo tiempo está en [desde, hasta).</translation>
    </message>
    <message>
        <source>From (ms)</source>
        <translation>Desde (ms)</translation>
    </message>
    <message>
        <source>To (ms)</source>
        <translation>Hasta (ms)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; no es un número.</translation>
    </message>
</context>
</TS>
