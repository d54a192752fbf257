<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BatchHelp</name>
    <message>
        <source>Mystery cells, for teachers (the password is the first line of FILE, - for standard input):
</source>
        <translation>Cellules mystère, pour les enseignants (le mot de passe est la première ligne
de FILE, - pour l&apos;entrée standard)&#xa0;:
</translation>
    </message>
    <message>
        <source>  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE
      the neuron of PARAMS as a mystery cell in OUT
</source>
        <translation>  mirelto-batch mystery PARAMS OUT --hint TEXT [--hide-stimulus] --password-file FILE
      le neurone de PARAMS comme cellule mystère dans OUT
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
      N cellules différentes (centres ON et OFF de tailles variées) dans DIR,
      toutes sous un même mot de passe, et leur corrigé&#xa0;:
      cell,polarity,centre_radius,field_radius,optimal_radius
</translation>
    </message>
    <message>
        <source>  --iterations N   the password hash&apos;s PBKDF2 iterations (%1 to %2, default %3)
</source>
        <translation>  --iterations N   les itérations PBKDF2 du hachage du mot de passe (de %1 à
                   %2, par défaut %3)
</translation>
    </message>
    <message>
        <source>Try &apos;mirelto-batch --help&apos;.</source>
        <translation>Essayez «&#xa0;mirelto-batch --help&#xa0;».</translation>
    </message>
    <message>
        <source>a tuning curve as CSV &lt;x&gt;,average_spike_frequency[,standard_error]: KIND is</source>
        <translation>une courbe d&apos;accord en CSV &lt;x&gt;,average_spike_frequency[,standard_error]&#xa0;: KIND vaut</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>; POINTS %1 to %2, evenly spaced, or evenly in log x with :log</source>
        <translation>&#xa0;; POINTS de %1 à %2, régulièrement espacés, ou régulièrement en log x avec :log</translation>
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
        <translation>Utilisation&#xa0;:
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
                [les options de --tuning et de --map, comme pour run]
  mirelto-batch --help | --version
</translation>
    </message>
    <message>
        <source>Computes the neuron of a parameter file (as the window saves it, or its settings file)
without a window, and writes the results as files.
</source>
        <translation>Calcule sans fenêtre le neurone d&apos;un fichier de paramètres (tel que la fenêtre
l&apos;enregistre, ou son fichier de réglages) et écrit les résultats dans des
fichiers.
</translation>
    </message>
    <message>
        <source>  --set Key=value      override a parameter (checked like the window&apos;s text boxes)
</source>
        <translation>  --set Key=value      remplace un paramètre (vérifié comme dans les zones de
                       texte de la fenêtre)
</translation>
    </message>
    <message>
        <source>  --psth FILE          CSV time,spike_frequency (all 1024 points)
</source>
        <translation>  --psth FILE          CSV time,spike_frequency (les 1024 points)
</translation>
    </message>
    <message>
        <source>  --experiment FILE    the variable-radius experiment as CSV radius,average_spike_frequency
</source>
        <translation>  --experiment FILE    l&apos;expérience à rayon variable, en CSV
                       radius,average_spike_frequency
</translation>
    </message>
    <message>
        <source>  --picture KIND=FILE  field, stimulus, psth or experiment picture; FILE ends in .png, .jpg or .bmp
</source>
        <translation>  --picture KIND=FILE  image field, stimulus, psth ou experiment&#xa0;; FILE se
                       termine par .png, .jpg ou .bmp
</translation>
    </message>
    <message>
        <source>  --vary Key=a:b:n     n values evenly spaced from a to b, both included; the runs are every
                       combination, the first --vary varying slowest (at most 10000000 runs)
</source>
        <translation>  --vary Key=a:b:n     n valeurs régulièrement espacées de a à b, bornes
                       incluses&#xa0;; les calculs couvrent toutes les combinaisons,
                       le premier --vary variant le plus lentement (au plus
                       10000000 calculs)
</translation>
    </message>
    <message>
        <source>  --summary FILE       one row per run: its varied values and the size-tuning summary
</source>
        <translation>  --summary FILE       une ligne par calcul&#xa0;: ses valeurs variées et le résumé
                       de l&apos;accord en taille
</translation>
    </message>
    <message>
        <source>  --spikes FILE        spike trains drawn from the PSTH as CSV trial,time_ms (sweep: run,&lt;keys&gt;,trial,time_ms)
</source>
        <translation>  --spikes FILE        trains de PA tirés du PSTH, en CSV trial,time_ms
                       (sweep&#xa0;: run,&lt;keys&gt;,trial,time_ms)
</translation>
    </message>
    <message>
        <source>  --sound FILE         the trials&apos; clicks back to back as a WAV file (16-bit mono, 44.1 kHz)
</source>
        <translation>  --sound FILE         les clics des essais bout à bout dans un fichier WAV
                       (mono 16 bits, 44.1 kHz)
</translation>
    </message>
    <message>
        <source>  --stimulus FORM      a stimulus in time for --response: spot, annulus, grating or bar and its values,
                       e.g. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift
</source>
        <translation>  --stimulus FORM      un stimulus dans le temps pour --response&#xa0;: spot,
                       annulus, grating ou bar et ses valeurs, par ex.
                       grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift
</translation>
    </message>
    <message>
        <source>  --response FILE      the response to --stimulus as CSV time_ms,rate (a stimulus that repeats adds
                       its harmonics F0, F1, F2 and F1/F0 as comments)
</source>
        <translation>  --response FILE      la réponse à --stimulus en CSV time_ms,rate (un stimulus
                       qui se répète y ajoute ses harmoniques F0, F1, F2 et
                       F1/F0 en commentaires)
</translation>
    </message>
    <message>
        <source>  --duration-ms D      the response&apos;s length, up to 60000 (default: until it is back at rest)
                       (white noise: the recording&apos;s length, one frame to 3600000)
</source>
        <translation>  --duration-ms D      la durée de la réponse, jusqu&apos;à 60000 (par défaut&#xa0;:
                       jusqu&apos;au retour au repos) (bruit blanc&#xa0;: la durée de
                       l&apos;enregistrement, d&apos;une trame à 3600000)
</translation>
    </message>
    <message>
        <source>  --step-ms S          its time step (default: the PSTH&apos;s time scale)
</source>
        <translation>  --step-ms S          son pas de temps (par défaut&#xa0;: l&apos;échelle de temps du
                       PSTH)
</translation>
    </message>
    <message>
        <source>  --stimulus noise:... white noise for --sta: block (pixels, 1 to 250), frame_ms (1 to 1000),
                       contrast (0.01 to 1), distribution (binary or gaussian), seed, e.g.
                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1
</source>
        <translation>  --stimulus noise:... bruit blanc pour --sta&#xa0;: block (pixels, de 1 à 250),
                       frame_ms (de 1 à 1000), contrast (de 0.01 à 1),
                       distribution (binary ou gaussian), seed, par ex.
                       noise:block=10:frame_ms=10:contrast=1:distribution=binary:seed=1
</translation>
    </message>
    <message>
        <source>  --sta FILE           the spike-triggered average beside the true kernel as CSV lag_ms,x,y,sta,kernel
</source>
        <translation>  --sta FILE           la moyenne déclenchée par les PA à côté du noyau réel,
                       en CSV lag_ms,x,y,sta,kernel
</translation>
    </message>
    <message>
        <source>  --lags L             the STA&apos;s lags, 0 to L frames, L up to 100 (default 2)
</source>
        <translation>  --lags L             les retards de la STA, de 0 à L trames, L jusqu&apos;à 100
                       (par défaut 2)
</translation>
    </message>
    <message>
        <source>  --noise-frames FILE  the white noise&apos;s frames over the field&apos;s blocks as CSV frame,x,y,contrast
</source>
        <translation>  --noise-frames FILE  les trames du bruit blanc sur les blocs du champ, en CSV
                       frame,x,y,contrast
</translation>
    </message>
    <message>
        <source>  --trials N           trials to record, 1 to 1000 (default 20; white noise: 1)
</source>
        <translation>  --trials N           essais à enregistrer, de 1 à 1000 (par défaut 20&#xa0;; bruit
                       blanc&#xa0;: 1)
</translation>
    </message>
    <message>
        <source>  --seed S             the generator&apos;s seed, 0 to 9223372036854775807 (default 1)
</source>
        <translation>  --seed S             la graine du générateur, de 0 à 9223372036854775807 (par
                       défaut 1)
</translation>
    </message>
    <message>
        <source>  --time-unit-ms U     milliseconds per model time unit, 0.1 to 1000 (default 1)
</source>
        <translation>  --time-unit-ms U     millisecondes par unité de temps du modèle, de 0.1 à
                       1000 (par défaut 1)
</translation>
    </message>
    <message>
        <source>  --refractory-ms R    absolute refractory period, 0 to 5 ms (default 0)
</source>
        <translation>  --refractory-ms R    période réfractaire absolue, de 0 à 5 ms (par défaut 0)
</translation>
    </message>
    <message>
        <source>  --pixels-per-degree P  pixels of the picture per degree of visual angle, 1 to 10000 (default 100)
</source>
        <translation>  --pixels-per-degree P  pixels de l&apos;image par degré d&apos;angle visuel, de 1 à
                       10000 (par défaut 100)
</translation>
    </message>
    <message>
        <source>  --position-angle A   the position curve&apos;s line, -360 to 360 degrees (default 0: along X; 90: up)
</source>
        <translation>  --position-angle A   la droite de la courbe de position, de -360 à 360 degrés
                       (par défaut 0&#xa0;: selon X&#xa0;; 90&#xa0;: vers le haut)
</translation>
    </message>
    <message>
        <source>  --map FILE           the receptive-field map as CSV x,y,response (R = rate - spontaneous activity)
                       (in a sweep each --tuning and --map FILE is one table of every run,
                       run,&lt;keys&gt;,&lt;the lone file&apos;s columns&gt;, each run&apos;s rows those of its lone run)
</source>
        <translation>  --map FILE           la carte du champ récepteur en CSV x,y,response (R =
                       fréquence - activité spontanée)
                       (dans un sweep, chaque FILE de --tuning et de --map est
                       une seule table de tous les calculs, run,&lt;keys&gt;,&lt;les
                       colonnes du fichier isolé&gt;, les lignes de chaque calcul
                       étant celles de son calcul isolé)
</translation>
    </message>
    <message>
        <source>  --map-spot R         the map&apos;s spot radius, 0 to 100 pixels (default 5)
</source>
        <translation>  --map-spot R         le rayon du spot de la carte, de 0 à 100 pixels (par
                       défaut 5)
</translation>
    </message>
    <message>
        <source>  --map-spacing G      the map&apos;s grid spacing, 1 to 250 pixels (default 10)
</source>
        <translation>  --map-spacing G      l&apos;espacement de la grille de la carte, de 1 à 250 pixels
                       (par défaut 10)
</translation>
    </message>
    <message>
        <source>  --with-spikes N      measure tuning curves and maps with N trials of spikes (1 to 1000), with
                       --seed, --time-unit-ms and --refractory-ms, instead of the exact rate
</source>
        <translation>  --with-spikes N      mesure les courbes d&apos;accord et les cartes avec N essais
                       de PA (de 1 à 1000), avec --seed, --time-unit-ms et
                       --refractory-ms, au lieu de la fréquence exacte
</translation>
    </message>
    <message>
        <source>  --window W           what tuning curves and maps average: steady (default: from the field&apos;s
                       maximal delay, when every point&apos;s signal has arrived, to the switch-off),
                       on (the whole signal-ON period), psth (PSTHBegin to PSTHEnd) or FROM:TO in
                       milliseconds of model time (--time-unit-ms)
</source>
        <translation>  --window W           ce que moyennent les courbes d&apos;accord et les cartes&#xa0;:
                       steady (par défaut&#xa0;: depuis le délai maximal du champ,
                       quand le signal de chaque point est arrivé, jusqu&apos;à
                       l&apos;extinction), on (toute la période signal ON), psth (de
                       PSTHBegin à PSTHEnd) ou FROM:TO en millisecondes de
                       temps du modèle (--time-unit-ms)
</translation>
    </message>
    <message>
        <source>  --measure M          rate (default: the signed linear response) or firing-rate (max(rate, 0),
                       what the spikes of --with-spikes fire at)
</source>
        <translation>  --measure M          rate (par défaut&#xa0;: la réponse linéaire signée) ou
                       firing-rate (max(rate, 0), la fréquence à laquelle
                       déchargent les PA de --with-spikes)
</translation>
    </message>
    <message>
        <source>  --fit                add to each tuning curve and the map its difference-of-Gaussians fit as
                       # fit_... lines (values, 95 % intervals, R^2, identifiable), or # fit=none:why
</source>
        <translation>  --fit                ajoute à chaque courbe d&apos;accord et à la carte son
                       ajustement par une différence de gaussiennes, en lignes
                       # fit_... (valeurs, intervalles à 95 %, R^2,
                       identifiable), ou # fit=none:why
</translation>
    </message>
    <message>
        <source>  --shard K/N          compute only runs K, K+N, K+2N, ... (1 &lt;= K &lt;= N)
</source>
        <translation>  --shard K/N          ne fait que les calculs K, K+N, K+2N, ... (1 &lt;= K &lt;= N)
</translation>
    </message>
    <message>
        <source>  --no-header          leave out the comment lines and the column line
</source>
        <translation>  --no-header          omet les lignes de commentaire et la ligne des colonnes
</translation>
    </message>
    <message>
        <source>  --jobs N             threads to use (default: one per core)
</source>
        <translation>  --jobs N             nombre de threads à utiliser (par défaut&#xa0;: un par cœur)
</translation>
    </message>
    <message>
        <source>A FILE of - is standard output; a device or a named pipe is written in place. After --
every argument is a file name, even one that begins with -.
</source>
        <translation>Un FILE égal à - désigne la sortie standard&#xa0;; un périphérique ou un tube nommé
est écrit sur place. Après --, chaque argument est un nom de fichier, même s&apos;il
commence par -.
</translation>
    </message>
    <message>
        <source>Numbers are written with a full stop. Parameters: %1.
</source>
        <translation>Les nombres s&apos;écrivent avec un point décimal. Paramètres&#xa0;: %1.
</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 2 usage error, 3 a file cannot be read or written,
4 a run failed (the other runs are still written).
</source>
        <translation>Codes de sortie&#xa0;: 0 terminé, 2 erreur d&apos;utilisation, 3 un fichier ne peut être
lu ou écrit, 4 un calcul a échoué (les autres calculs sont tout de même
écrits).
</translation>
    </message>
</context>
<context>
    <name>BatchMystery</name>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 prend un nombre entier de %2 à %3, et non «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation>--seed prend un nombre entier de 0 à 18446744073709551615, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a password on the command line can be read by every user of the computer; use --password-file FILE (- for standard input)</source>
        <translation>un mot de passe sur la ligne de commande est lisible par tous les utilisateurs de l&apos;ordinateur&#xa0;; utilisez --password-file FILE (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>%1 does not take the option %2</source>
        <translation>%1 n&apos;accepte pas l&apos;option %2</translation>
    </message>
    <message>
        <source>%1 needs --password-file FILE (- for standard input)</source>
        <translation>%1 demande --password-file FILE (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>the hint may hold at most %1 characters</source>
        <translation>l&apos;indice peut contenir au plus %1 caractères</translation>
    </message>
    <message>
        <source>mystery takes a parameter file and the cell&apos;s file name</source>
        <translation>mystery prend un fichier de paramètres et le nom de fichier de la cellule</translation>
    </message>
    <message>
        <source>mystery needs --hint TEXT (the line the students read under the picture)</source>
        <translation>mystery demande --hint TEXT (la ligne que les étudiants lisent sous l&apos;image)</translation>
    </message>
    <message>
        <source>mystery-set takes no file name but its options: %1</source>
        <translation>mystery-set ne prend pas de nom de fichier, seulement ses options&#xa0;: %1</translation>
    </message>
    <message>
        <source>mystery-set needs --count N, --seed S, --out DIR and --answers KEY.csv</source>
        <translation>mystery-set demande --count N, --seed S, --out DIR et --answers KEY.csv</translation>
    </message>
    <message>
        <source>the answer key must not go into the cells&apos; folder %1, which the students get</source>
        <translation>le corrigé ne doit pas aller dans le dossier des cellules %1, que reçoivent les étudiants</translation>
    </message>
    <message>
        <source>cannot read the password from %1: %2</source>
        <translation>impossible de lire le mot de passe depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>the password&apos;s line is longer than %1 bytes</source>
        <translation>la ligne du mot de passe dépasse %1 octets</translation>
    </message>
    <message>
        <source>the password is not UTF-8 text</source>
        <translation>le mot de passe n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the password file&apos;s first line is empty; a mystery cell needs a password</source>
        <translation>la première ligne du fichier de mot de passe est vide&#xa0;; une cellule mystère a besoin d&apos;un mot de passe</translation>
    </message>
    <message>
        <source>%1 is a mystery cell already; make the new cell from the teacher&apos;s own parameter file</source>
        <translation>%1 est déjà une cellule mystère&#xa0;; créez la nouvelle cellule à partir du fichier de paramètres de l&apos;enseignant</translation>
    </message>
    <message>
        <source>the neuron cannot be computed: %1</source>
        <translation>le neurone ne peut pas être calculé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the cells cannot be computed: %1</source>
        <translation>les cellules ne peuvent pas être calculées&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.05)</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre fini (écrivez-le avec un point, par ex. 0.05)</translation>
    </message>
    <message>
        <source>%1 expects %2, not &quot;%3&quot;</source>
        <translation>%1 attend %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>--vary expects %1, not &quot;%2&quot;</source>
        <translation>--vary attend %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--vary %1 start</source>
        <translation>--vary %1 début</translation>
    </message>
    <message>
        <source>--vary %1 stop</source>
        <translation>--vary %1 fin</translation>
    </message>
    <message>
        <source>--vary %1: the count &quot;%2&quot; must be a whole number from 1 to %3</source>
        <translation>--vary %1&#xa0;: le nombre «&#xa0;%2&#xa0;» doit être un entier de 1 à %3</translation>
    </message>
    <message>
        <source>--vary %1: a count of 1 needs start equal to stop</source>
        <translation>--vary %1&#xa0;: un nombre de 1 exige que le début soit égal à la fin</translation>
    </message>
    <message>
        <source>--picture: unknown picture &quot;%1&quot;; choose field, stimulus, psth or experiment</source>
        <translation>--picture&#xa0;: image inconnue «&#xa0;%1&#xa0;»&#xa0;; choisissez field, stimulus, psth ou experiment</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; must end in .png, .jpg or .bmp</source>
        <translation>--picture&#xa0;: «&#xa0;%1&#xa0;» doit se terminer par .png, .jpg ou .bmp</translation>
    </message>
    <message>
        <source>--shard expects K/N with whole numbers 1 &lt;= K &lt;= N &lt;= %1, not &quot;%2&quot;</source>
        <translation>--shard attend K/N avec des nombres entiers 1 &lt;= K &lt;= N &lt;= %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--trials expects a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--trials attend un nombre entier de %1 à %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>--seed expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed attend un nombre entier de 0 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 expects a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 attend un nombre de %2 à %3, et non «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>a count must be at least 1</source>
        <translation>un nombre doit valoir au moins 1</translation>
    </message>
    <message>
        <source>%1 needs --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S</source>
        <translation>%1 demande --stimulus noise:block=B:frame_ms=F:contrast=C:distribution=binary|gaussian:seed=S</translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --sta FILE</source>
        <translation>--stimulus noise:... demande --sta FILE</translation>
    </message>
    <message>
        <source>--stimulus noise:... writes --sta, --spikes and --noise-frames only</source>
        <translation>--stimulus noise:... n&apos;écrit que --sta, --spikes et --noise-frames</translation>
    </message>
    <message>
        <source>--stimulus noise:... needs --duration-ms D</source>
        <translation>--stimulus noise:... demande --duration-ms D</translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range %2 (one frame) to %3</source>
        <translation>--duration-ms %1 sort de sa plage, de %2 (une trame) à %3</translation>
    </message>
    <message>
        <source>--no-header takes no value</source>
        <translation>--no-header ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--fit takes no value</source>
        <translation>--fit ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--fit is given twice</source>
        <translation>--fit est donné deux fois</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>--vary: the sweep would have more than %1 runs</source>
        <translation>--vary&#xa0;: le balayage compterait plus de %1 calculs</translation>
    </message>
    <message>
        <source>--stimulus is given twice</source>
        <translation>--stimulus est donné deux fois</translation>
    </message>
    <message>
        <source>--stimulus: %1</source>
        <translation>--stimulus&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2 lies outside its range %3 to %4</source>
        <translation>%1 %2 sort de sa plage, de %3 à %4</translation>
    </message>
    <message>
        <source>--lags is given twice</source>
        <translation>--lags est donné deux fois</translation>
    </message>
    <message>
        <source>--lags expects a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--lags attend un nombre entier de 0 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--jobs expects a whole number from 1 to 1024, not &quot;%1&quot;</source>
        <translation>--jobs attend un nombre entier de 1 à 1024, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>no command given; use run or sweep</source>
        <translation>aucune commande donnée&#xa0;; utilisez run ou sweep</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; use run or sweep</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; utilisez run ou sweep</translation>
    </message>
    <message>
        <source>%1 needs a parameter file</source>
        <translation>%1 demande un fichier de paramètres</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is for %2 only</source>
        <translation>%1 est réservé à %2</translation>
    </message>
    <message>
        <source>--response needs --stimulus FORM:key=value:...</source>
        <translation>--response demande --stimulus FORM:key=value:...</translation>
    </message>
    <message>
        <source>--stimulus is for --response only</source>
        <translation>--stimulus est réservé à --response</translation>
    </message>
    <message>
        <source>--stimulus is for --response only; --spikes, --sound and --tuning take the parameter file&apos;s stimulus</source>
        <translation>--stimulus est réservé à --response&#xa0;; --spikes, --sound et --tuning prennent le stimulus du fichier de paramètres</translation>
    </message>
    <message>
        <source>%1 is for --response only</source>
        <translation>%1 est réservé à --response</translation>
    </message>
    <message>
        <source>--duration-ms %1 lies outside its range 0 to %2</source>
        <translation>--duration-ms %1 sort de sa plage, de 0 à %2</translation>
    </message>
    <message>
        <source>--trials is for --spikes or --sound only; --with-spikes N gives the trials of tuning curves and maps</source>
        <translation>--trials est réservé à --spikes ou --sound&#xa0;; --with-spikes N donne les essais des courbes d&apos;accord et des cartes</translation>
    </message>
    <message>
        <source>%1 is for --spikes or --sound only (or --with-spikes)</source>
        <translation>%1 est réservé à --spikes ou --sound (ou à --with-spikes)</translation>
    </message>
    <message>
        <source>sweep needs at least one --vary Key=start:stop:count</source>
        <translation>sweep demande au moins un --vary Key=start:stop:count</translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --sound, --picture, --tuning or --map</source>
        <translation>rien à écrire&#xa0;; donnez --psth, --experiment, --spikes, --sound, --picture, --tuning ou --map</translation>
    </message>
    <message>
        <source>nothing to write; give --psth, --experiment, --spikes, --summary, --tuning or --map</source>
        <translation>rien à écrire&#xa0;; donnez --psth, --experiment, --spikes, --summary, --tuning ou --map</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named twice (as an output, or as the parameter file and an output)</source>
        <translation>«&#xa0;%1&#xa0;» est nommé deux fois (comme sortie, ou comme fichier de paramètres et comme sortie)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a finite number (write it with a full stop, e.g. 0.5)</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre fini (écrivez-le avec un point, par ex. 0.5)</translation>
    </message>
    <message>
        <source>%1 expects a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 attend un nombre entier de %2 à %3, et non «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>--tuning expects %1, not &quot;%2&quot;</source>
        <translation>--tuning attend %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--tuning needs a file name after =</source>
        <translation>--tuning demande un nom de fichier après =</translation>
    </message>
    <message>
        <source>--tuning: &quot;%1&quot; should be log (or left out)</source>
        <translation>--tuning&#xa0;: «&#xa0;%1&#xa0;» devrait être log (ou être omis)</translation>
    </message>
    <message>
        <source>--tuning: unknown kind &quot;%1&quot;; choose %2</source>
        <translation>--tuning&#xa0;: type inconnu «&#xa0;%1&#xa0;»&#xa0;; choisissez %2</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 début</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 fin</translation>
    </message>
    <message>
        <source>%1: the number of points</source>
        <translation>%1&#xa0;: le nombre de points</translation>
    </message>
    <message>
        <source>--window expects steady, on, psth or FROM:TO (milliseconds), not &quot;%1&quot;</source>
        <translation>--window attend steady, on, psth ou FROM:TO (millisecondes), et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--window from</source>
        <translation>--window début</translation>
    </message>
    <message>
        <source>--window to</source>
        <translation>--window fin</translation>
    </message>
    <message>
        <source>--window: %1</source>
        <translation>--window&#xa0;: %1</translation>
    </message>
    <message>
        <source>--map needs a file name</source>
        <translation>--map demande un nom de fichier</translation>
    </message>
    <message>
        <source>--measure expects rate or firing-rate, not &quot;%1&quot;</source>
        <translation>--measure attend rate ou firing-rate, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is for --tuning only</source>
        <translation>%1 est réservé à --tuning</translation>
    </message>
    <message>
        <source>%1 is for --map only</source>
        <translation>%1 est réservé à --map</translation>
    </message>
    <message>
        <source>%1 is for --tuning or --map only</source>
        <translation>%1 est réservé à --tuning ou --map</translation>
    </message>
    <message>
        <source>--measure is for curves without spikes: --with-spikes measures the spikes</source>
        <translation>--measure est réservé aux courbes sans PA&#xa0;: --with-spikes mesure les PA</translation>
    </message>
    <message>
        <source>--tuning %1: %2</source>
        <translation>--tuning %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <translation>--map&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>the run failed: %1</source>
        <translation>le calcul a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>note: the stimulus lights no point of the receptive field</source>
        <translation>remarque&#xa0;: le stimulus n&apos;éclaire aucun point du champ récepteur</translation>
    </message>
    <message>
        <source>run %1 (%2): %3</source>
        <translation>calcul %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>the sweep stopped: %1</source>
        <translation>le balayage s&apos;est arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>note: in %1 run(s) the stimulus lights no point of the receptive field</source>
        <translation>remarque&#xa0;: dans %1 calcul(s), le stimulus n&apos;éclaire aucun point du champ récepteur</translation>
    </message>
    <message>
        <source>%1 run(s) failed and are left out of the files:</source>
        <translation>%1 calcul(s) ont échoué et sont omis des fichiers&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mirelto: a teaching simulator of one visual neuron.</source>
        <translation>Mirelto&#xa0;: un simulateur pédagogique d&apos;un neurone visuel.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>A neuron parameter file to load once the window has started.</source>
        <translation>Un fichier de paramètres du neurone à charger une fois la fenêtre ouverte.</translation>
    </message>
    <message>
        <source>Only one parameter file can be opened.</source>
        <translation>Un seul fichier de paramètres peut être ouvert.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ContextHelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on this window (as F1 does).</source>
        <translation>Aide&#xa0;: ouvre le guide de l&apos;utilisateur à la section consacrée à cette fenêtre (comme F1).</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The picture: the receptive field, the stimulus over it, the PSTH chart or the experiment&apos;s curve, as the page asks. On the Stimulus page, drag inside the stimulus to move it and drag its rim to resize it.</source>
        <translation>L&apos;image&#xa0;: le champ récepteur, le stimulus qui le recouvre, le graphique du PSTH ou la courbe de l&apos;expérience, selon la page. À la page Stimulus, faites glisser l&apos;intérieur du stimulus pour le déplacer et son bord pour le redimensionner.</translation>
    </message>
    <message>
        <source>Receptive field: set the four dendritic parameters and see the field they give (green ON zone, red OFF zone, blue edge).</source>
        <translation>Champ récepteur&#xa0;: réglez les quatre paramètres dendritiques et voyez le champ qui en résulte (zone ON en vert, zone OFF en rouge, bord en bleu).</translation>
    </message>
    <message>
        <source>Stimulus: choose a spot or a grating, its size, position, rotation and inversion. You can also drag the stimulus on the picture.</source>
        <translation>Stimulus&#xa0;: choisissez un spot ou un réseau, sa taille, sa position, sa rotation et son inversion. Vous pouvez aussi faire glisser le stimulus sur l&apos;image.</translation>
    </message>
    <message>
        <source>Experiment: grow a centred stimulus one pixel at a time and measure the average response for each radius.</source>
        <translation>Expérience&#xa0;: agrandit un stimulus centré d&apos;un pixel à la fois et mesure la réponse moyenne pour chaque rayon.</translation>
    </message>
    <message>
        <source>PSTH: the neuron&apos;s spike frequency over time while the stimulus is switched on (yellow) and after it is switched off (gray).</source>
        <translation>PSTH&#xa0;: la fréquence de décharge du neurone au cours du temps pendant que le stimulus est allumé (jaune) et après son extinction (gris).</translation>
    </message>
    <message>
        <source>About: the program&apos;s version and where to learn more.</source>
        <translation>À propos&#xa0;: la version du programme et où en savoir plus.</translation>
    </message>
    <message>
        <source>Radius of receptive field, in pixels: computed from the four parameters below, so you cannot type it. It is where the field&apos;s second zone ends.</source>
        <translation>Rayon du champ récepteur, en pixels&#xa0;: calculé à partir des quatre paramètres ci-dessous, il ne peut donc pas être saisi. C&apos;est là que se termine la deuxième zone du champ.</translation>
    </message>
    <message>
        <source>Radius of receptive field: shows the computed radius, from 0 to the radius itself. Change the parameters below to change it.</source>
        <translation>Rayon du champ récepteur&#xa0;: indique le rayon calculé, de 0 au rayon lui-même. Modifiez les paramètres ci-dessous pour le changer.</translation>
    </message>
    <message>
        <source>Dendritic attenuation: how fast a signal fades on its way along the dendrite, 0 to 1. Larger values weaken the far parts of the field; the radius stays the same. Press Return to apply.</source>
        <translation>Atténuation dendritique&#xa0;: vitesse à laquelle un signal s&apos;affaiblit le long de la dendrite, de 0 à 1. Des valeurs plus grandes affaiblissent les parties éloignées du champ&#xa0;; le rayon reste le même. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Dendritic attenuation, 0 to 1 in steps of 0.001. Larger values make the field&apos;s colours fade faster from the centre. Release the slider to apply.</source>
        <translation>Atténuation dendritique, de 0 à 1 par pas de 0.001. Des valeurs plus grandes font pâlir plus vite les couleurs du champ à partir du centre. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Distance to soma: how far the dendrite&apos;s input travels to the cell body, 0 to 50. Larger values delay every signal and can turn an ON centre into an OFF centre. Press Return to apply.</source>
        <translation>Distance au soma&#xa0;: distance que parcourt l&apos;entrée de la dendrite jusqu&apos;au corps cellulaire, de 0 à 50. Des valeurs plus grandes retardent chaque signal et peuvent transformer un centre ON en centre OFF. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Distance to soma, 0 to 50. Larger values make every signal arrive later and change the field&apos;s zones. Release the slider to apply.</source>
        <translation>Distance au soma, de 0 à 50. Des valeurs plus grandes font arriver chaque signal plus tard et modifient les zones du champ. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Parameter #1, the signal&apos;s speed along the dendrite, 0 to 26. With Parameter #2 it sets the wavelength of the field&apos;s rings: faster signals give wider zones. 0 is refused when the field is computed.</source>
        <translation>Paramètre n° 1, la vitesse du signal le long de la dendrite, de 0 à 26. Avec le paramètre n° 2, il fixe la longueur d&apos;onde des anneaux du champ&#xa0;: des signaux plus rapides donnent des zones plus larges. La valeur 0 est refusée lors du calcul du champ.</translation>
    </message>
    <message>
        <source>Parameter #1 (speed), 0 to 26. Larger values give a larger receptive field, until the field no longer fits and vanishes. Release the slider to apply.</source>
        <translation>Paramètre n° 1 (vitesse), de 0 à 26. Des valeurs plus grandes donnent un champ récepteur plus grand, jusqu&apos;à ce que le champ ne tienne plus et disparaisse. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Parameter #2, the period of the signal&apos;s wave, 0 to 15. Speed times period is the wavelength of the field&apos;s rings. 0 is refused when the field is computed.</source>
        <translation>Paramètre n° 2, la période de l&apos;onde du signal, de 0 à 15. La vitesse multipliée par la période donne la longueur d&apos;onde des anneaux du champ. La valeur 0 est refusée lors du calcul du champ.</translation>
    </message>
    <message>
        <source>Parameter #2 (period), 0 to 15. Larger values widen the ON and OFF zones. Release the slider to apply.</source>
        <translation>Paramètre n° 2 (période), de 0 à 15. Des valeurs plus grandes élargissent les zones ON et OFF. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Reset neuron settings: puts the four receptive-field parameters back to their defaults and recomputes everything.</source>
        <translation>Réinitialiser le neurone&#xa0;: remet les quatre paramètres du champ récepteur à leurs valeurs par défaut et recalcule tout.</translation>
    </message>
    <message>
        <source>Create neuron: computes the receptive field from the parameters.</source>
        <translation>Créer le neurone&#xa0;: calcule le champ récepteur à partir des paramètres.</translation>
    </message>
    <message>
        <source>Circular stimulus: a round spot of light. Its size is the spot&apos;s radius.</source>
        <translation>Stimulus circulaire&#xa0;: un spot lumineux rond. Sa taille est le rayon du spot.</translation>
    </message>
    <message>
        <source>Grating stimulus: parallel bars of light. Its size is half the width of one bar; the bars can be rotated.</source>
        <translation>Stimulus en réseau&#xa0;: des barres lumineuses parallèles. Sa taille est la moitié de la largeur d&apos;une barre&#xa0;; les barres peuvent être tournées.</translation>
    </message>
    <message>
        <source>Size of stimulus, in pixels, 0 to 600: the spot&apos;s radius, or half the width of a grating bar. A grating needs at least 1. Press Return to apply.</source>
        <translation>Taille du stimulus, en pixels, de 0 à 600&#xa0;: le rayon du spot, ou la moitié de la largeur d&apos;une barre du réseau. Un réseau exige au moins 1. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Size of stimulus, 0 to 600 pixels. A white disc previews the size while you drag; release the slider to apply.</source>
        <translation>Taille du stimulus, de 0 à 600 pixels. Un disque blanc montre la taille pendant le glissement&#xa0;; relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Stimulus X offset, in pixels, -250 to 250: moves the stimulus right (positive) or left (negative) of the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation>Décalage X du stimulus, en pixels, de -250 à 250&#xa0;: déplace le stimulus à droite (positif) ou à gauche (négatif) du centre du champ. Le stimulus se place sur des pixels entiers&#xa0;: une fraction est arrondie vers le bas, si bien que -0.3 et -0.7 donnent tous deux -1. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Stimulus X offset, -250 to 250 whole pixels; positive is to the right. Release the slider to apply.</source>
        <translation>Décalage X du stimulus, de -250 à 250 pixels entiers&#xa0;; positif vers la droite. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Stimulus Y offset, in pixels, -250 to 250: moves the stimulus up (positive) or down (negative) from the field&apos;s centre. The stimulus sits on whole pixels: a fraction is rounded down, so -0.3 and -0.7 both give -1. Press Return to apply.</source>
        <translation>Décalage Y du stimulus, en pixels, de -250 à 250&#xa0;: déplace le stimulus vers le haut (positif) ou vers le bas (négatif) par rapport au centre du champ. Le stimulus se place sur des pixels entiers&#xa0;: une fraction est arrondie vers le bas, si bien que -0.3 et -0.7 donnent tous deux -1. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Stimulus Y offset, -250 to 250 whole pixels; positive is up. Release the slider to apply.</source>
        <translation>Décalage Y du stimulus, de -250 à 250 pixels entiers&#xa0;; positif vers le haut. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Rotation of stimulus, in degrees, 0 to 180: turns the grating&apos;s bars. At 0 the bars are vertical, at 90 horizontal. Press Return to apply.</source>
        <translation>Rotation du stimulus, en degrés, de 0 à 180&#xa0;: fait tourner les barres du réseau. À 0 les barres sont verticales, à 90 horizontales. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Rotation of the grating, 0 to 180 degrees. Release the slider to apply.</source>
        <translation>Rotation du réseau, de 0 à 180 degrés. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Inverted stimulus: swaps light and dark, so the spot becomes a dark hole in a lit field and the grating&apos;s dark bars become lit.</source>
        <translation>Stimulus inversé&#xa0;: échange le clair et le sombre, si bien que le spot devient un trou sombre dans un champ éclairé et que les barres sombres du réseau deviennent claires.</translation>
    </message>
    <message>
        <source>Reset stimulus settings: puts the stimulus back to its defaults and recomputes everything.</source>
        <translation>Réinitialiser le stimulus&#xa0;: remet le stimulus à ses valeurs par défaut et recalcule tout.</translation>
    </message>
    <message>
        <source>Create stimulus: lays the stimulus over the receptive field.</source>
        <translation>Créer le stimulus&#xa0;: pose le stimulus sur le champ récepteur.</translation>
    </message>
    <message>
        <source>Results of the experiment: the average spike frequency for each stimulus radius, from radius 1 to one less than the field&apos;s radius.</source>
        <translation>Résultats de l&apos;expérience&#xa0;: la fréquence de décharge moyenne pour chaque rayon du stimulus, du rayon 1 jusqu&apos;au rayon du champ moins un.</translation>
    </message>
    <message>
        <source>Begin of the averaging window: the first PSTH point that is averaged, 0 up to the last point of the signal-ON period (the upper end follows each PSTH run).</source>
        <translation>Début de la fenêtre de moyennage&#xa0;: le premier point du PSTH moyenné, de 0 jusqu&apos;au dernier point de la période signal ON (la borne supérieure suit chaque calcul du PSTH).</translation>
    </message>
    <message>
        <source>Begin of the averaging window, from 0 to the last point of the signal-ON period; while you drag, two black lines on the PSTH chart show the window.</source>
        <translation>Début de la fenêtre de moyennage, de 0 au dernier point de la période signal ON&#xa0;; pendant le glissement, deux lignes noires sur le graphique du PSTH montrent la fenêtre.</translation>
    </message>
    <message>
        <source>End of the averaging window: the first PSTH point after the window, 0 up to the last point of the signal-ON period. Begin and end must differ; the experiment swaps them when end is the smaller.</source>
        <translation>Fin de la fenêtre de moyennage&#xa0;: le premier point du PSTH après la fenêtre, de 0 jusqu&apos;au dernier point de la période signal ON. Le début et la fin doivent différer&#xa0;; l&apos;expérience les échange si la fin est la plus petite.</translation>
    </message>
    <message>
        <source>End of the averaging window, from 0 to the last point of the signal-ON period; the window averages the points from begin up to, not including, end.</source>
        <translation>Fin de la fenêtre de moyennage, de 0 au dernier point de la période signal ON&#xa0;; la fenêtre fait la moyenne des points depuis le début jusqu&apos;à la fin, celle-ci exclue.</translation>
    </message>
    <message>
        <source>Run experiment: centres the stimulus and grows its radius from 0, one pixel a step, up to one less than the field&apos;s radius, averaging the PSTH window at each step.</source>
        <translation>Lancer l&apos;expérience&#xa0;: centre le stimulus et fait croître son rayon à partir de 0, d&apos;un pixel à chaque pas, jusqu&apos;au rayon du champ moins un, en moyennant la fenêtre du PSTH à chaque pas.</translation>
    </message>
    <message>
        <source>Stop experiment: ends the experiment after the current step; the radii not reached show 0.</source>
        <translation>Arrêter l&apos;expérience&#xa0;: termine l&apos;expérience après le pas en cours&#xa0;; les rayons non atteints affichent 0.</translation>
    </message>
    <message>
        <source>Experiment progress, 0 to 100 percent of the radii measured.</source>
        <translation>Progression de l&apos;expérience, de 0 à 100 pour cent des rayons mesurés.</translation>
    </message>
    <message>
        <source>Reset circular experiment settings: puts the averaging window back to its defaults. Nothing is recomputed.</source>
        <translation>Réinitialiser l&apos;expérience circulaire&#xa0;: remet la fenêtre de moyennage à ses valeurs par défaut. Rien n&apos;est recalculé.</translation>
    </message>
    <message>
        <source>The PSTH as numbers: the spike frequency at each point. Point number times the time scale is the time since the stimulus was switched on.</source>
        <translation>Le PSTH en chiffres&#xa0;: la fréquence de décharge à chaque point. Le numéro du point multiplié par l&apos;échelle de temps donne le temps écoulé depuis l&apos;allumage du stimulus.</translation>
    </message>
    <message>
        <source>Spontaneous activity: the spike frequency of the neuron with no stimulus, 0 to 100. It is added to every PSTH point. Press Return to apply.</source>
        <translation>Activité spontanée&#xa0;: la fréquence de décharge du neurone sans stimulus, de 0 à 100. Elle s&apos;ajoute à chaque point du PSTH. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Spontaneous activity, 0 to 100. Raising it lifts the whole PSTH by the same amount. Release the slider to apply.</source>
        <translation>Activité spontanée, de 0 à 100. L&apos;augmenter relève tout le PSTH d&apos;autant. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Time scale: the time one PSTH point stands for, 0.001 to 1. Smaller values stretch the PSTH over more points. Press Return to apply.</source>
        <translation>Échelle de temps&#xa0;: la durée que représente un point du PSTH, de 0.001 à 1. Des valeurs plus petites étalent le PSTH sur davantage de points. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Time scale, 0.001 to 1 in steps of 0.001. Smaller values show the response in finer time steps. Release the slider to apply.</source>
        <translation>Échelle de temps, de 0.001 à 1 par pas de 0.001. Des valeurs plus petites montrent la réponse par pas de temps plus fins. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Reset PSTH settings: puts spontaneous activity and time scale back to their defaults and recomputes the PSTH.</source>
        <translation>Réinitialiser le PSTH&#xa0;: remet l&apos;activité spontanée et l&apos;échelle de temps à leurs valeurs par défaut et recalcule le PSTH.</translation>
    </message>
    <message>
        <source>Calculate the PSTH: the neuron&apos;s response over time to the current stimulus.</source>
        <translation>Calculer le PSTH&#xa0;: la réponse du neurone au cours du temps au stimulus actuel.</translation>
    </message>
    <message>
        <source>About Mirelto: the version, what it simulates, where to read more and where the settings file is kept.</source>
        <translation>À propos de Mirelto&#xa0;: la version, ce qu&apos;il simule, où en lire davantage et où se trouve le fichier de réglages.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TXT file (*.txt)</source>
        <translation>Fichier TXT (*.txt)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg)</source>
        <translation>Image JPG (*.jpg)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Image PNG, taille double (*.png)</translation>
    </message>
    <message>
        <source>PNG image, four times the size (*.png)</source>
        <translation>Image PNG, taille quadruple (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes the next time Mirelto starts.</source>
        <translation>La langue changera au prochain démarrage de Mirelto.</translation>
    </message>
</context>
<context>
    <name>Mirelto</name>
    <message>
        <source>from %1 to %2 %3</source>
        <translation>de %1 à %2 %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>A value is not a finite number and cannot be used as a position or a pixel.</source>
        <translation>Une valeur n&apos;est pas un nombre fini et ne peut pas servir de position ou de pixel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un entier valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>The model&apos;s arrays do not have their fixed lengths; the model was damaged.</source>
        <translation>Les tableaux du modèle n&apos;ont pas leur longueur fixe&#xa0;; le modèle a été endommagé.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the distance to soma is not a finite number.</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: la distance au soma n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #1 (speed) is not a finite number.</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: le paramètre n° 1 (vitesse) n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #2 (period) is not a finite number.</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: le paramètre n° 2 (période) n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the dendritic attenuation is not a finite number.</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: l&apos;atténuation dendritique n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: a value overflows. Choose a smaller distance to soma or dendritic attenuation, or a larger Parameter #1 (speed) or Parameter #2 (period).</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: une valeur déborde. Choisissez une distance au soma ou une atténuation dendritique plus petite, ou un paramètre n° 1 (vitesse) ou un paramètre n° 2 (période) plus grand.</translation>
    </message>
    <message>
        <source>Parameter #1 (speed) and Parameter #2 (period) must not be 0.</source>
        <translation>Le paramètre n° 1 (vitesse) et le paramètre n° 2 (période) ne doivent pas valoir 0.</translation>
    </message>
    <message>
        <source>The product of Parameter #1 (speed) and Parameter #2 (period) is too close to 0.</source>
        <translation>Le produit du paramètre n° 1 (vitesse) et du paramètre n° 2 (période) est trop proche de 0.</translation>
    </message>
    <message>
        <source>The grating&apos;s bars are too narrow to be drawn; choose a larger stimulus size.</source>
        <translation>Les barres du réseau sont trop étroites pour être dessinées&#xa0;; choisissez une taille de stimulus plus grande.</translation>
    </message>
    <message>
        <source>The spot&apos;s size and offsets must be finite numbers.</source>
        <translation>La taille et les décalages du spot doivent être des nombres finis.</translation>
    </message>
    <message>
        <source>There is no stimulus to lay over the field.</source>
        <translation>Il n&apos;y a pas de stimulus à poser sur le champ.</translation>
    </message>
    <message>
        <source>The stimulus size is not a finite number.</source>
        <translation>La taille du stimulus n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The stimulus offsets must be finite numbers.</source>
        <translation>Les décalages du stimulus doivent être des nombres finis.</translation>
    </message>
    <message>
        <source>The receptive field picture is missing; compute the receptive field first.</source>
        <translation>L&apos;image du champ récepteur manque&#xa0;; calculez d&apos;abord le champ récepteur.</translation>
    </message>
    <message>
        <source>The grating needs a stimulus size above 0.</source>
        <translation>Le réseau exige une taille de stimulus supérieure à 0.</translation>
    </message>
    <message>
        <source>The stimulus size is too large for a grating.</source>
        <translation>La taille du stimulus est trop grande pour un réseau.</translation>
    </message>
    <message>
        <source>The rotation of the stimulus is not a finite number.</source>
        <translation>La rotation du stimulus n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The delay map holds a value that is not a finite number; compute the receptive field again.</source>
        <translation>La carte des délais contient une valeur qui n&apos;est pas un nombre fini&#xa0;; calculez de nouveau le champ récepteur.</translation>
    </message>
    <message>
        <source>The PSTH overflows: the summed response or the spontaneous activity is too large to be represented.</source>
        <translation>Le PSTH déborde&#xa0;: la réponse sommée ou l&apos;activité spontanée est trop grande pour être représentée.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation>L&apos;échelle de temps doit être un nombre positif.</translation>
    </message>
    <message>
        <source>The maximal delay is not a finite number; compute the receptive field again.</source>
        <translation>Le délai maximal n&apos;est pas un nombre fini&#xa0;; calculez de nouveau le champ récepteur.</translation>
    </message>
    <message>
        <source>The PSTH&apos;s time span is too long for its time scale.</source>
        <translation>La durée couverte par le PSTH est trop longue pour son échelle de temps.</translation>
    </message>
    <message>
        <source>The spontaneous activity is not a finite number.</source>
        <translation>L&apos;activité spontanée n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>A PSTH has at most %1 points.</source>
        <translation>Un PSTH a au plus %1 points.</translation>
    </message>
    <message>
        <source>The first field point lies outside the picture; order the field again.</source>
        <translation>Le premier point du champ est en dehors de l&apos;image&#xa0;; ordonnez de nouveau le champ.</translation>
    </message>
    <message>
        <source>The delay order names a point outside the picture; order the field again.</source>
        <translation>L&apos;ordre des délais désigne un point en dehors de l&apos;image&#xa0;; ordonnez de nouveau le champ.</translation>
    </message>
    <message>
        <source>The averaging window %1 to %2 reaches outside the PSTH points 0 to %3.</source>
        <translation>La fenêtre de moyennage de %1 à %2 sort des points 0 à %3 du PSTH.</translation>
    </message>
    <message>
        <source>The averaging window is empty: it begins and ends at point %1.</source>
        <translation>La fenêtre de moyennage est vide&#xa0;: elle commence et se termine au point %1.</translation>
    </message>
    <message>
        <source>The averaging window ends (%1) before it begins (%2).</source>
        <translation>La fenêtre de moyennage se termine (%1) avant de commencer (%2).</translation>
    </message>
    <message>
        <source>The PSTH does not have its fixed length; the model was damaged.</source>
        <translation>Le PSTH n&apos;a pas sa longueur fixe&#xa0;; le modèle a été endommagé.</translation>
    </message>
    <message>
        <source>The average of the PSTH window overflows.</source>
        <translation>La moyenne de la fenêtre du PSTH déborde.</translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms must begin at 0 ms or later and end after it begins.</source>
        <translation>La fenêtre de mesure de %1 à %2 ms doit commencer à 0 ms ou plus tard et se terminer après son début.</translation>
    </message>
    <message>
        <source>The %1 holds no point of this cell&apos;s PSTH at this time scale; choose another time scale or window.</source>
        <translation>La %1 ne contient aucun point du PSTH de cette cellule à cette échelle de temps&#xa0;; choisissez une autre échelle de temps ou une autre fenêtre.</translation>
    </message>
    <message>
        <source>The measurement window from %1 to %2 ms holds no point of the PSTH, which runs from 0 to %3 ms.</source>
        <translation>La fenêtre de mesure de %1 à %2 ms ne contient aucun point du PSTH, qui va de 0 à %3 ms.</translation>
    </message>
    <message>
        <source>The PSTH holds a value that is not a finite number.</source>
        <translation>Le PSTH contient une valeur qui n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The experiment&apos;s series holds a value that is not a finite number.</source>
        <translation>La série de l&apos;expérience contient une valeur qui n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The radius of the receptive field is not a finite number.</source>
        <translation>Le rayon du champ récepteur n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>An experiment needs a kind.</source>
        <translation>Une expérience a besoin d&apos;un type.</translation>
    </message>
    <message>
        <source>The spot radius must lie from %1 to %2 pixels.</source>
        <translation>Le rayon du spot doit être compris entre %1 et %2 pixels.</translation>
    </message>
    <message>
        <source>The spacing must lie from %1 to %2 pixels.</source>
        <translation>L&apos;espacement doit être compris entre %1 et %2 pixels.</translation>
    </message>
    <message>
        <source>The field&apos;s radius is not a finite number; compute the receptive field again.</source>
        <translation>Le rayon du champ n&apos;est pas un nombre fini&#xa0;; calculez de nouveau le champ récepteur.</translation>
    </message>
    <message>
        <source>A spacing of %1 pixels puts more than %2 points on a side of the mapped square (half-side %3 pixels); choose a spacing from %4 to %5 pixels.</source>
        <translation>Un espacement de %1 pixels place plus de %2 points sur un côté du carré cartographié (demi-côté de %3 pixels)&#xa0;; choisissez un espacement de %4 à %5 pixels.</translation>
    </message>
    <message>
        <source>The number of trials must lie from %1 to %2.</source>
        <translation>Le nombre d&apos;essais doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The number of trials must lie from 0 (the exact rate) to %1.</source>
        <translation>Le nombre d&apos;essais doit être compris entre 0 (la fréquence exacte) et %1.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number to record spikes.</source>
        <translation>L&apos;échelle de temps doit être un nombre positif pour enregistrer des PA.</translation>
    </message>
    <message>
        <source>The time unit must lie from 0.1 to 1000 ms.</source>
        <translation>L&apos;unité de temps doit être comprise entre 0.1 et 1000 ms.</translation>
    </message>
    <message>
        <source>The refractory period must lie from 0 to 5 ms.</source>
        <translation>La période réfractaire doit être comprise entre 0 et 5 ms.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 9223372036854775807.</source>
        <translation>La graine doit être un nombre entier de 0 à 9223372036854775807.</translation>
    </message>
    <message>
        <source>The response is too strong to record: more than a million spikes per trial are expected.</source>
        <translation>La réponse est trop forte pour être enregistrée&#xa0;: plus d&apos;un million de PA par essai sont attendus.</translation>
    </message>
    <message>
        <source>The bin width must lie from %1 to %2 points.</source>
        <translation>La largeur des classes doit être comprise entre %1 et %2 points.</translation>
    </message>
    <message>
        <source>The averaging window reaches past the PSTH.</source>
        <translation>La fenêtre de moyennage dépasse la fin du PSTH.</translation>
    </message>
    <message>
        <source>The averaging window has no length in time.</source>
        <translation>La fenêtre de moyennage n&apos;a aucune durée.</translation>
    </message>
    <message>
        <source>A trial must last a positive time to be heard.</source>
        <translation>Un essai doit durer un temps positif pour être entendu.</translation>
    </message>
    <message>
        <source>The slow-down must lie from 1 to 20.</source>
        <translation>Le ralentissement doit être compris entre 1 et 20.</translation>
    </message>
    <message>
        <source>The volume must lie from 0 to 1.</source>
        <translation>Le volume doit être compris entre 0 et 1.</translation>
    </message>
    <message>
        <source>The sound would last more than an hour; record fewer trials or a shorter time unit.</source>
        <translation>Le son durerait plus d&apos;une heure&#xa0;; enregistrez moins d&apos;essais ou choisissez une unité de temps plus courte.</translation>
    </message>
    <message>
        <source>Pixels per degree must lie from %1 to %2.</source>
        <translation>Le nombre de pixels par degré doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The angle must lie from %1 to %2 degrees.</source>
        <translation>L&apos;angle doit être compris entre %1 et %2 degrés.</translation>
    </message>
    <message>
        <source>The number of points must lie from %1 to %2.</source>
        <translation>Le nombre de points doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>The tuning kind is missing.</source>
        <translation>Le type de courbe d&apos;accord manque.</translation>
    </message>
    <message>
        <source>%1: From and To must be finite numbers %2.</source>
        <translation>%1&#xa0;: De et À doivent être des nombres finis %2.</translation>
    </message>
    <message>
        <source>Spatial frequency %1 is too high: at %2 pixels per degree the picture shows at most %3 cycles per degree (bars of half a pixel). Choose frequencies from %4 to %3 cycles per degree.</source>
        <translation>La fréquence spatiale %1 est trop élevée&#xa0;: à %2 pixels par degré, l&apos;image montre au plus %3 cycles par degré (barres d&apos;un demi-pixel). Choisissez des fréquences de %4 à %3 cycles par degré.</translation>
    </message>
    <message>
        <source>%1: a grating needs bars of at least half a pixel; choose radii %2.</source>
        <translation>%1&#xa0;: un réseau exige des barres d&apos;au moins un demi-pixel&#xa0;; choisissez des rayons %2.</translation>
    </message>
    <message>
        <source>%1 %2 lies outside the range %3.</source>
        <translation>%1 %2 sort de la plage %3.</translation>
    </message>
    <message>
        <source>%1: From (%2) must be smaller than To (%3).</source>
        <translation>%1&#xa0;: De (%2) doit être inférieur à À (%3).</translation>
    </message>
    <message>
        <source>%1: a logarithmic sweep needs From and To above 0.</source>
        <translation>%1&#xa0;: un balayage logarithmique exige De et À supérieurs à 0.</translation>
    </message>
    <message>
        <source>A tuning kind to register is missing.</source>
        <translation>Un type de courbe d&apos;accord à enregistrer manque.</translation>
    </message>
    <message>
        <source>A tuning kind&apos;s name and column are lower-case letters and digits, joined by - and _.</source>
        <translation>Le nom et la colonne d&apos;un type de courbe d&apos;accord sont formés de lettres minuscules et de chiffres, reliés par - et _.</translation>
    </message>
    <message>
        <source>The tuning kind &quot;%1&quot; lacks a caption, an axis title, a vary label, a unit or a help text.</source>
        <translation>Il manque au type de courbe d&apos;accord «&#xa0;%1&#xa0;» une légende, un titre d&apos;axe, un libellé de variation, une unité ou un texte d&apos;aide.</translation>
    </message>
    <message>
        <source>The summary key of the tuning kind &quot;%1&quot; is not lower-case letters and digits joined by _, or has no title.</source>
        <translation>La clé de résumé du type de courbe d&apos;accord «&#xa0;%1&#xa0;» n&apos;est pas formée de lettres minuscules et de chiffres reliés par _, ou n&apos;a pas de titre.</translation>
    </message>
    <message>
        <source>A tuning kind named &quot;%1&quot; is registered already.</source>
        <translation>Un type de courbe d&apos;accord nommé «&#xa0;%1&#xa0;» est déjà enregistré.</translation>
    </message>
    <message>
        <source>No tuning kind is named &quot;%1&quot;.</source>
        <translation>Aucun type de courbe d&apos;accord ne s&apos;appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The result has no measured points.</source>
        <translation>Le résultat n&apos;a aucun point mesuré.</translation>
    </message>
    <message>
        <source>The result has more than %1 points.</source>
        <translation>Le résultat a plus de %1 points.</translation>
    </message>
    <message>
        <source>The result holds a value that is not a number or too large to plot (beyond 1e12).</source>
        <translation>Le résultat contient une valeur qui n&apos;est pas un nombre ou qui est trop grande pour être tracée (au-delà de 1e12).</translation>
    </message>
    <message>
        <source>The result&apos;s points are not in ascending order.</source>
        <translation>Les points du résultat ne sont pas dans l&apos;ordre croissant.</translation>
    </message>
    <message>
        <source>The result&apos;s radii are not consecutive whole numbers.</source>
        <translation>Les rayons du résultat ne sont pas des nombres entiers consécutifs.</translation>
    </message>
    <message>
        <source>The result&apos;s %1 are not all above 0.</source>
        <translation>Parmi les %1 du résultat, certaines valeurs ne sont pas supérieures à 0.</translation>
    </message>
    <message>
        <source>The result&apos;s standard errors do not match its points.</source>
        <translation>Les erreurs standard du résultat ne correspondent pas à ses points.</translation>
    </message>
    <message>
        <source>The result holds a standard error that is negative or too large to plot.</source>
        <translation>Le résultat contient une erreur standard négative ou trop grande pour être tracée.</translation>
    </message>
    <message>
        <source>The result&apos;s radii go beyond %1, the largest radius of an experiment.</source>
        <translation>Les rayons du résultat dépassent %1, le plus grand rayon d&apos;une expérience.</translation>
    </message>
    <message>
        <source>The result&apos;s spontaneous activity or signal period is not a number or too large to plot.</source>
        <translation>L&apos;activité spontanée ou la période du signal du résultat n&apos;est pas un nombre ou est trop grande pour être tracée.</translation>
    </message>
    <message>
        <source>%1 is outside its range %2</source>
        <translation>%1 sort de sa plage %2</translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH; please enter a value from 0 to %3</source>
        <translation>%1=%2 est en dehors du PSTH&#xa0;; veuillez saisir une valeur de 0 à %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 doit être un nombre entier</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 is not a finite number.</source>
        <translation>Stimulus, %1&#xa0;: la valeur n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation>Stimulus, %1&#xa0;: %2 sort de sa plage, de %3 à %4.</translation>
    </message>
    <message>
        <source>A response of %1 ms at steps of %2 ms would hold more than %3 points.</source>
        <translation>Une réponse de %1 ms par pas de %2 ms contiendrait plus de %3 points.</translation>
    </message>
    <message>
        <source>The time step %1 ms gives fewer than 4 samples a cycle of %2 Hz; its range is 0.000001 to %3 ms.</source>
        <translation>Le pas de temps de %1 ms donne moins de 4 échantillons par cycle de %2 Hz&#xa0;; sa plage va de 0.000001 à %3 ms.</translation>
    </message>
    <message>
        <source>The response holds no whole cycle of its steady state; keep the stimulus on and the response running until at least %1 ms.</source>
        <translation>La réponse ne contient aucun cycle entier de son régime permanent&#xa0;; laissez le stimulus allumé et la réponse se poursuivre jusqu&apos;à au moins %1 ms.</translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time, so its response has no harmonics.</source>
        <translation>Le stimulus ne se répète pas dans le temps, sa réponse n&apos;a donc pas d&apos;harmoniques.</translation>
    </message>
    <message>
        <source>The response overflows: the spontaneous activity or the field&apos;s weights are too large to be represented.</source>
        <translation>La réponse déborde&#xa0;: l&apos;activité spontanée ou les poids du champ sont trop grands pour être représentés.</translation>
    </message>
    <message>
        <source>Unknown stimulus form &quot;%1&quot;; use spot, annulus, grating or bar.</source>
        <translation>Forme de stimulus inconnue «&#xa0;%1&#xa0;»&#xa0;; utilisez spot, annulus, grating ou bar.</translation>
    </message>
    <message>
        <source>The stimulus part &quot;%1&quot; is not key=value.</source>
        <translation>La partie «&#xa0;%1&#xa0;» du stimulus n&apos;est pas de la forme key=value.</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not one of %3.</source>
        <translation>Stimulus, %1&#xa0;: «&#xa0;%2&#xa0;» ne fait pas partie de %3.</translation>
    </message>
    <message>
        <source>The %1 has no value &quot;%2&quot;.</source>
        <translation>La forme %1 n&apos;a pas de valeur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The stimulus&apos;s %1 &quot;%2&quot; is not a finite number.</source>
        <translation>Stimulus, %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points; this curve has %2.</source>
        <translation>Un ajustement à %1 paramètres exige plus de %1 points&#xa0;; cette courbe en a %2.</translation>
    </message>
    <message>
        <source>A fit of %1 parameters needs more than %1 points at which the cell fired; at %2 points no trial gave a spike (which says only that the rate is at or below 0), and %3 are left.</source>
        <translation>Un ajustement à %1 paramètres exige plus de %1 points où la cellule a déchargé&#xa0;; en %2 points, aucun essai n&apos;a donné de PA (ce qui indique seulement que la fréquence est nulle ou inférieure à 0), et il en reste %3.</translation>
    </message>
    <message>
        <source>The curve holds a value that is not a finite number: it cannot be fitted.</source>
        <translation>La courbe contient une valeur qui n&apos;est pas un nombre fini&#xa0;: elle ne peut pas être ajustée.</translation>
    </message>
    <message>
        <source>The standard error at %1 is not a number of 0 or more (or every standard error is 0): the fit cannot weight the points.</source>
        <translation>L&apos;erreur standard en %1 n&apos;est pas un nombre supérieur ou égal à 0 (ou toutes les erreurs standard valent 0)&#xa0;: l&apos;ajustement ne peut pas pondérer les points.</translation>
    </message>
    <message>
        <source>The curve is flat: there is no centre or surround to fit.</source>
        <translation>La courbe est plate&#xa0;: il n&apos;y a ni centre ni pourtour à ajuster.</translation>
    </message>
    <message>
        <source>The fit needs a positive number of pixels per degree, not %1.</source>
        <translation>L&apos;ajustement exige un nombre positif de pixels par degré, et non %1.</translation>
    </message>
    <message>
        <source>The fit did not converge from any of its starts: no parameters can be given for this curve.</source>
        <translation>L&apos;ajustement n&apos;a convergé à partir d&apos;aucun de ses points de départ&#xa0;: aucun paramètre ne peut être donné pour cette courbe.</translation>
    </message>
    <message>
        <source>The %1 curve has no difference-of-Gaussians fit.</source>
        <translation>La courbe %1 n&apos;a pas d&apos;ajustement par une différence de gaussiennes.</translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 %2 lies outside its range %3 to %4.</source>
        <translation>Bruit blanc, %1&#xa0;: %2 sort de sa plage, de %3 à %4.</translation>
    </message>
    <message>
        <source>The white noise&apos;s %1 &quot;%2&quot; is not a whole number from %3 to %4.</source>
        <translation>Bruit blanc, %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier de %3 à %4.</translation>
    </message>
    <message>
        <source>%1 frames of %2 blocks would not fit in memory; ask for at most %3 block contrasts at once.</source>
        <translation>%1 trames de %2 blocs ne tiendraient pas en mémoire&#xa0;; demandez au plus %3 contrastes de blocs à la fois.</translation>
    </message>
    <message>
        <source>The receptive field holds no point, so white noise has nothing to map.</source>
        <translation>Le champ récepteur ne contient aucun point&#xa0;: le bruit blanc n&apos;a donc rien à cartographier.</translation>
    </message>
    <message>
        <source>No spike fell in the recording, so the spike-triggered average is undefined; record for longer or choose a cell that fires.</source>
        <translation>Aucun PA n&apos;est survenu pendant l&apos;enregistrement&#xa0;: la moyenne déclenchée par les PA n&apos;est donc pas définie&#xa0;; enregistrez plus longtemps ou choisissez une cellule qui décharge.</translation>
    </message>
    <message>
        <source>The reverse correlation was stopped.</source>
        <translation>La corrélation inverse a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>MireltoApplication</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>ParameterEditor</name>
    <message>
        <source>Radius of receptive field</source>
        <translation>Rayon du champ récepteur</translation>
    </message>
    <message>
        <source>Dendritic attenuation (exponential decay constant)</source>
        <translation>Atténuation dendritique (constante de décroissance exp.)</translation>
    </message>
    <message>
        <source>Distance to soma</source>
        <translation>Distance au soma</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Size of stimulus</source>
        <translation>Taille du stimulus</translation>
    </message>
    <message>
        <source>Stimulus X offset</source>
        <translation>Décalage X du stimulus</translation>
    </message>
    <message>
        <source>Stimulus Y offset</source>
        <translation>Décalage Y du stimulus</translation>
    </message>
    <message>
        <source>Rotation of stimulus (degrees)</source>
        <translation>Rotation du stimulus (degrés)</translation>
    </message>
    <message>
        <source>begin from (PSTH output starting point)</source>
        <translation>commence à (point de départ de la sortie du PSTH)</translation>
    </message>
    <message>
        <source>end at (PSTH output ending point)</source>
        <translation>finit à (point final de la sortie du PSTH)</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Activité spontanée</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Échelle de temps</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>there is no picture to save.</source>
        <translation>il n&apos;y a pas d&apos;image à enregistrer.</translation>
    </message>
</context>
<context>
    <name>PlotData</name>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erreur standard</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>From (ms)</source>
        <translation>De (ms)</translation>
    </message>
    <message>
        <source>To (ms)</source>
        <translation>À (ms)</translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation>Fréquence (spikes/s)</translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation>PSTH des PA</translation>
    </message>
    <message>
        <source>Exact rate</source>
        <translation>Fréquence exacte</translation>
    </message>
    <message>
        <source>Spike of trial %1</source>
        <translation>PA de l&apos;essai %1</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>there is not enough memory to draw the plot</source>
        <translation>la mémoire est insuffisante pour tracer le graphique</translation>
    </message>
    <message>
        <source>the plot could not be drawn</source>
        <translation>le graphique n&apos;a pas pu être tracé</translation>
    </message>
</context>
<context>
    <name>PsthCurrency</name>
    <message>
        <source>The PSTH can be saved once the experiment has ended.</source>
        <translation>Le PSTH pourra être enregistré une fois l&apos;expérience terminée.</translation>
    </message>
    <message>
        <source>The PSTH can be copied once the experiment has ended.</source>
        <translation>Le PSTH pourra être copié une fois l&apos;expérience terminée.</translation>
    </message>
    <message>
        <source>The PSTH can be kept once the experiment has ended.</source>
        <translation>Le PSTH pourra être conservé une fois l&apos;expérience terminée.</translation>
    </message>
    <message>
        <source>The PSTH has not been computed for the current parameters; compute it on the PSTH page first.</source>
        <translation>Le PSTH n&apos;a pas été calculé pour les paramètres actuels&#xa0;; calculez-le d&apos;abord à la page PSTH.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reveal mystery cell</source>
        <translation>Révéler la cellule mystère</translation>
    </message>
    <message>
        <source>The mystery cell&apos;s password:</source>
        <translation>Mot de passe de la cellule mystère&#xa0;:</translation>
    </message>
    <message>
        <source>The password the teacher gave the mystery cell; the right one reveals its receptive field.</source>
        <translation>Le mot de passe que l&apos;enseignant a donné à la cellule mystère&#xa0;; le bon mot de passe révèle son champ récepteur.</translation>
    </message>
    <message>
        <source>OK: tries the password.</source>
        <translation>OK&#xa0;: essaie le mot de passe.</translation>
    </message>
    <message>
        <source>Cancel: leaves the cell hidden.</source>
        <translation>Annuler&#xa0;: laisse la cellule masquée.</translation>
    </message>
</context>
<context>
    <name>SpikePlot</name>
    <message>
        <source>Raster plot</source>
        <translation>Diagramme en raster</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Spike PSTH</source>
        <translation>PSTH des PA</translation>
    </message>
    <message>
        <source>Rate (spikes/s)</source>
        <translation>Fréquence (spikes/s)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
</context>
<context>
    <name>mirelto::BackgroundRun</name>
    <message>
        <source>The computation failed.</source>
        <translation>Le calcul a échoué.</translation>
    </message>
</context>
<context>
    <name>mirelto::ExperimentExport</name>
    <message>
        <source>Save experiment image</source>
        <translation>Enregistrer l&apos;image de l&apos;expérience</translation>
    </message>
    <message>
        <source>Save experiment data</source>
        <translation>Enregistrer les données de l&apos;expérience</translation>
    </message>
    <message>
        <source>Copy experiment image to clipboard</source>
        <translation>Copier l&apos;image de l&apos;expérience dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy experiment data to clipboard</source>
        <translation>Copier les données de l&apos;expérience dans le presse-papiers</translation>
    </message>
    <message>
        <source>No experiment has completed yet.</source>
        <translation>Aucune expérience n&apos;est encore terminée.</translation>
    </message>
</context>
<context>
    <name>mirelto::FitPanel</name>
    <message>
        <source>Fit difference of Gaussians</source>
        <translation>Ajuster une différence de gaussiennes</translation>
    </message>
    <message>
        <source>Fit a centre and a surround, each a Gaussian, to the last run: their gains kc, ks and radii rc, rs with 95 % intervals</source>
        <translation>Ajuste un centre et un pourtour, chacun gaussien, à la dernière mesure&#xa0;: leurs gains kc, ks et leurs rayons rc, rs avec des intervalles à 95 %</translation>
    </message>
    <message>
        <source>No fit: %1</source>
        <translation>Pas d&apos;ajustement&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2%3 (95 % interval %4)</source>
        <translation>%1&#xa0;: %2%3 (intervalle à 95 % %4)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source> deg</source>
        <translation> deg</translation>
    </message>
    <message>
        <source>Centre gain kc</source>
        <translation>Gain du centre kc</translation>
    </message>
    <message>
        <source>Centre radius rc</source>
        <translation>Rayon du centre rc</translation>
    </message>
    <message>
        <source>Surround gain ks</source>
        <translation>Gain du pourtour ks</translation>
    </message>
    <message>
        <source>Surround radius rs</source>
        <translation>Rayon du pourtour rs</translation>
    </message>
    <message>
        <source>Centre x0</source>
        <translation>Centre x0</translation>
    </message>
    <message>
        <source>Centre y0</source>
        <translation>Centre y0</translation>
    </message>
    <message>
        <source>R²: %1 (%2 points, t on %3 degrees of freedom%4)</source>
        <translation>R²&#xa0;: %1 (%2 points, t à %3 degrés de liberté%4)</translation>
    </message>
    <message>
        <source>, weighted by 1/SE²</source>
        <translation>, pondéré par 1/SE²</translation>
    </message>
    <message>
        <source>%1 points at which no trial fired are left out: they say only that the rate is at or below 0.</source>
        <translation>%1 points où aucun essai n&apos;a déchargé sont écartés&#xa0;: ils indiquent seulement que la fréquence est nulle ou inférieure à 0.</translation>
    </message>
    <message>
        <source>Not identifiable: the centre and surround gains trade off: this curve cannot separate them; measure a wider range or use another curve.</source>
        <translation>Non identifiable&#xa0;: les gains du centre et du pourtour se compensent&#xa0;: cette courbe ne peut pas les séparer&#xa0;; mesurez une plage plus large ou utilisez une autre courbe.</translation>
    </message>
    <message>
        <source>Not identifiable: a radius&apos;s 95 % interval is wider than the radius itself: this curve cannot pin it down; measure a wider range or use another curve.</source>
        <translation>Non identifiable&#xa0;: l&apos;intervalle à 95 % d&apos;un rayon est plus large que le rayon lui-même&#xa0;: cette courbe ne permet pas de le déterminer&#xa0;; mesurez une plage plus large ou utilisez une autre courbe.</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResults</name>
    <message>
        <source>At most %1 results are kept for comparison; remove some to keep another.</source>
        <translation>Au plus %1 résultats sont conservés pour comparaison&#xa0;; retirez-en pour en conserver un autre.</translation>
    </message>
    <message>
        <source>At most %1 results are kept for comparison: %2 are kept and %3 more would not fit. Nothing was added.</source>
        <translation>Au plus %1 résultats sont conservés pour comparaison&#xa0;: %2 sont conservés et %3 de plus ne tiendraient pas. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>There is no such result.</source>
        <translation>Ce résultat n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A label cannot be empty.</source>
        <translation>Une étiquette ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Another result is already labelled &quot;%1&quot;.</source>
        <translation>Un autre résultat porte déjà l&apos;étiquette «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>PSTH %1</source>
        <translation>PSTH %1</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Mesure %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsModel</name>
    <message>
        <source>%1
From: %2
Measured: %3</source>
        <translation>%1
Source&#xa0;: %2
Mesure&#xa0;: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>mirelto::KeptResultsPlot</name>
    <message>
        <source>Stimulus radius (pixels)</source>
        <translation>Rayon du stimulus (pixels)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Fréquence de décharge</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Signal ON</source>
        <translation>Signal ON</translation>
    </message>
    <message>
        <source>Size tuning plot</source>
        <translation>Graphique de l&apos;accord en taille</translation>
    </message>
    <message>
        <source>Response plot</source>
        <translation>Graphique de la réponse</translation>
    </message>
    <message>
        <source>PSTH plot</source>
        <translation>Graphique du PSTH</translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation>Graphique %1</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Activité spontanée</translation>
    </message>
    <message>
        <source>%1: radius %2, average spike frequency %3</source>
        <translation>%1&#xa0;: rayon %2, fréquence de décharge moyenne %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, average spike frequency %4</source>
        <translation>%1&#xa0;: %2 %3, fréquence de décharge moyenne %4</translation>
    </message>
    <message>
        <source>%1: time %2, spike frequency %3</source>
        <translation>%1&#xa0;: temps %2, fréquence de décharge %3</translation>
    </message>
</context>
<context>
    <name>mirelto::MeasuringWindow</name>
    <message>
        <source>Stopped when the window was closed.</source>
        <translation>Arrêté à la fermeture de la fenêtre.</translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryCellFeature</name>
    <message>
        <source>Save as mystery cell...</source>
        <translation>Enregistrer comme cellule mystère...</translation>
    </message>
    <message>
        <source>Reveal mystery cell...</source>
        <translation>Révéler la cellule mystère...</translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the password must not be empty.</source>
        <translation>La cellule mystère n&apos;a pas été enregistrée&#xa0;: le mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The mystery cell was not saved: the two passwords differ.</source>
        <translation>La cellule mystère n&apos;a pas été enregistrée&#xa0;: les deux mots de passe diffèrent.</translation>
    </message>
    <message>
        <source>The mystery cell was not saved.
%1</source>
        <translation>La cellule mystère n&apos;a pas été enregistrée.
%1</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The mystery cell of the last session could not be read again: %1.
The window shows the neuron of the settings file.</source>
        <translation>La cellule mystère de la dernière session n&apos;a pas pu être relue&#xa0;: %1.
La fenêtre affiche le neurone du fichier de réglages.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Please wait %1 seconds before the next try.</source>
        <translation>Trop de mots de passe erronés. Veuillez patienter %1 secondes avant le prochain essai.</translation>
    </message>
    <message>
        <source>That is not the password of this mystery cell.</source>
        <translation>Ce n&apos;est pas le mot de passe de cette cellule mystère.</translation>
    </message>
</context>
<context>
    <name>mirelto::MysteryMakeDialog</name>
    <message>
        <source>Save as mystery cell</source>
        <translation>Enregistrer comme cellule mystère</translation>
    </message>
    <message>
        <source>Students who open the file see neither the receptive field nor its four values; the password reveals them.</source>
        <translation>Les étudiants qui ouvrent le fichier ne voient ni le champ récepteur ni ses quatre valeurs&#xa0;; le mot de passe les révèle.</translation>
    </message>
    <message>
        <source>shown to the students under the picture</source>
        <translation>affiché aux étudiants sous l&apos;image</translation>
    </message>
    <message>
        <source>Hide the stimulus settings too</source>
        <translation>Masquer aussi les réglages du stimulus</translation>
    </message>
    <message>
        <source>The cell then opens with the default stimulus; revealing it brings back yours.</source>
        <translation>La cellule s&apos;ouvre alors avec le stimulus par défaut&#xa0;; la révéler rétablit le vôtre.</translation>
    </message>
    <message>
        <source>Password: what a student must type to reveal the receptive field. It is not kept in the file, only what checks it.</source>
        <translation>Mot de passe&#xa0;: ce qu&apos;un étudiant doit saisir pour révéler le champ récepteur. Il n&apos;est pas conservé dans le fichier, seulement de quoi le vérifier.</translation>
    </message>
    <message>
        <source>Again: the same password once more, so that a typing slip cannot lock the cell.</source>
        <translation>Confirmation&#xa0;: le même mot de passe une seconde fois, pour qu&apos;une faute de frappe ne puisse pas verrouiller la cellule.</translation>
    </message>
    <message>
        <source>Hint: an optional line shown to the students under the picture, at most %1 characters.</source>
        <translation>Indice&#xa0;: une ligne facultative affichée aux étudiants sous l&apos;image, %1 caractères au plus.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Confirmation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hint:</source>
        <translation>&amp;Indice&#xa0;:</translation>
    </message>
    <message>
        <source>OK: saves the mystery cell; possible once the password is typed the same twice.</source>
        <translation>OK&#xa0;: enregistre la cellule mystère&#xa0;; possible une fois le mot de passe saisi deux fois à l&apos;identique.</translation>
    </message>
    <message>
        <source>Cancel: saves nothing.</source>
        <translation>Annuler&#xa0;: n&apos;enregistre rien.</translation>
    </message>
    <message>
        <source>Choose a password.</source>
        <translation>Choisissez un mot de passe.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Les deux mots de passe diffèrent.</translation>
    </message>
</context>
<context>
    <name>mirelto::ParameterHistory</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Parameter change</source>
        <translation>Modification de paramètre</translation>
    </message>
    <message>
        <source>Change of %1 parameters</source>
        <translation>Modification de %1 paramètres</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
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
        <translation>Vérification du mot de passe...</translation>
    </message>
    <message>
        <source>Reveal mystery cell</source>
        <translation>Révéler la cellule mystère</translation>
    </message>
</context>
<context>
    <name>mirelto::PlotWithData</name>
    <message>
        <source>Data of the %1</source>
        <translation>Données du %1</translation>
    </message>
    <message>
        <source>The %1&apos;s points as numbers, one row a point.</source>
        <translation>Les points du %1 en chiffres, une ligne par point.</translation>
    </message>
    <message>
        <source>Show data: shows the %1&apos;s points as a table beside it, which a screen reader can read.</source>
        <translation>Afficher les données&#xa0;: affiche à côté les points du %1 sous forme de tableau, lisible par un lecteur d&apos;écran.</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Afficher les données</translation>
    </message>
</context>
<context>
    <name>mirelto::TMireltoMainForm</name>
    <message>
        <source>The parameters were not applied: %1 is not a finite number.</source>
        <translation>Les paramètres n&apos;ont pas été appliqués&#xa0;: %1 n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 désactivé</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>This value is hidden: the cell is a mystery cell. Find it out by experiment.</source>
        <translation>Cette valeur est masquée&#xa0;: la cellule est une cellule mystère. Découvrez-la par l&apos;expérience.</translation>
    </message>
    <message>
        <source>Output picture</source>
        <translation>Image de sortie</translation>
    </message>
    <message>
        <source>Receptive field</source>
        <translation>Champ récepteur</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Expérience du stimulus circulaire de rayon variable</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH)</source>
        <translation>Histogramme péristimulus (PSTH)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Create neuron</source>
        <translation>Créer le neurone</translation>
    </message>
    <message>
        <source>Reset neuron  settings</source>
        <translation>Réinitialiser le neurone</translation>
    </message>
    <message>
        <source>Stimulus type</source>
        <translation>Type de stimulus</translation>
    </message>
    <message>
        <source>Circular stimulus</source>
        <translation>Stimulus circulaire</translation>
    </message>
    <message>
        <source>Grating stimulus</source>
        <translation>Stimulus en réseau</translation>
    </message>
    <message>
        <source>Create stimulus</source>
        <translation>Créer le stimulus</translation>
    </message>
    <message>
        <source>Inverted stimulus</source>
        <translation>Stimulus inversé</translation>
    </message>
    <message>
        <source>Reset stimulus  settings</source>
        <translation>Réinitialiser le stimulus</translation>
    </message>
    <message>
        <source>Radius of stimulus</source>
        <translation>Rayon du stimulus</translation>
    </message>
    <message>
        <source>Average spike frequency</source>
        <translation>Fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Range of PSTH output for calculation of average spike frequency</source>
        <translation>Plage du PSTH utilisée pour calculer la fréquence de décharge moyenne</translation>
    </message>
    <message>
        <source>Run experiment</source>
        <translation>Lancer l&apos;expérience</translation>
    </message>
    <message>
        <source>Stop experiment</source>
        <translation>Arrêter l&apos;expérience</translation>
    </message>
    <message>
        <source>Experiment progress</source>
        <translation>Progression de l&apos;expérience</translation>
    </message>
    <message>
        <source>Reset circular experiment settings</source>
        <translation>Réinitialiser l&apos;expérience circulaire</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Spike frequency</source>
        <translation>Fréquence de décharge</translation>
    </message>
    <message>
        <source>Calculate peri-stimulus-time-histogram (PSTH)</source>
        <translation>Calculer l&apos;histogramme péristimulus (PSTH)</translation>
    </message>
    <message>
        <source>Reset PSTH settings</source>
        <translation>Réinitialiser le PSTH</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Color markings and their meanings</source>
        <translation>Codes de couleur et leur signification</translation>
    </message>
    <message>
        <source>Stimulus signal field (white)</source>
        <translation>Champ du stimulus (blanc)</translation>
    </message>
    <message>
        <source>Peri-stimulus-time-histogram (PSTH):</source>
        <translation>Histogramme péristimulus (PSTH)&#xa0;:</translation>
    </message>
    <message>
        <source>signal ON (yellow)</source>
        <translation>signal ON (jaune)</translation>
    </message>
    <message>
        <source>signal OFF (gray)</source>
        <translation>signal OFF (gris)</translation>
    </message>
    <message>
        <source>Receptive field of the neuron:</source>
        <translation>Champ récepteur du neurone&#xa0;:</translation>
    </message>
    <message>
        <source>ON field (green)</source>
        <translation>champ ON (vert)</translation>
    </message>
    <message>
        <source>OFF field (red)</source>
        <translation>champ OFF (rouge)</translation>
    </message>
    <message>
        <source>end of field (blue)</source>
        <translation>bord du champ (bleu)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New neuron</source>
        <translation>Nouveau neurone</translation>
    </message>
    <message>
        <source>Load neuron parameters</source>
        <translation>Charger les paramètres du neurone</translation>
    </message>
    <message>
        <source>Save neuron parameters</source>
        <translation>Enregistrer les paramètres du neurone</translation>
    </message>
    <message>
        <source>Save neuron receptive field image</source>
        <translation>Enregistrer l&apos;image du champ récepteur</translation>
    </message>
    <message>
        <source>Save stimulus image</source>
        <translation>Enregistrer l&apos;image du stimulus</translation>
    </message>
    <message>
        <source>Save PSTH image</source>
        <translation>Enregistrer l&apos;image du PSTH</translation>
    </message>
    <message>
        <source>Save PSTH data</source>
        <translation>Enregistrer les données du PSTH</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Copy neuron receptive field image to clipboard</source>
        <translation>Copier l&apos;image du champ récepteur dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy stimulus image to clipboard</source>
        <translation>Copier l&apos;image du stimulus dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy PSTH image to clipboard</source>
        <translation>Copier l&apos;image du PSTH dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy PSTH data to clipboard</source>
        <translation>Copier les données du PSTH dans le presse-papiers</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Mirelto v. %1</source>
        <translation>Mirelto v. %1</translation>
    </message>
    <message>
        <source>A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical engineering and artificial intelligence.</source>
        <translation>Un outil pédagogique pour les étudiants, les enseignants et les chercheurs en neurosciences, biophysique, génie biomédical et intelligence artificielle.</translation>
    </message>
    <message>
        <source>Mirelto simulates the following features of real biological neuron:</source>
        <translation>Mirelto simule les propriétés suivantes d&apos;un neurone biologique réel&#xa0;:</translation>
    </message>
    <message>
        <source>1) antagonistic Receptive Fields (RF)</source>
        <translation>1) des champs récepteurs (CR) antagonistes</translation>
    </message>
    <message>
        <source>2) Peristimulus Time Histogram (PSTH output signal).</source>
        <translation>2) l&apos;histogramme péristimulus (signal de sortie PSTH).</translation>
    </message>
    <message>
        <source>Full description is available at the address:</source>
        <translation>Une description complète est disponible à l&apos;adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Last updated: 2021-06-27</source>
        <translation>Dernière mise à jour&#xa0;: 2021-06-27</translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>Emplacement du fichier INI&#xa0;:</translation>
    </message>
    <message>
        <source>Error: stimulus does not cover the receptive field of neuron.<byte value="xd"/>
Please create new stimulus which covers the receptive field of neuron.</source>
        <translation>Erreur&#xa0;: le stimulus ne couvre pas le champ récepteur du neurone.
Veuillez créer un nouveau stimulus qui couvre le champ récepteur du neurone.</translation>
    </message>
    <message>
        <source>Parameter #1</source>
        <translation>Paramètre n° 1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Paramètre n° 2</translation>
    </message>
    <message>
        <source>The settings could not be read.</source>
        <translation>Les réglages n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.
%1</translation>
    </message>
    <message>
        <source>Mystery cell - Mirelto</source>
        <translation>Cellule mystère - Mirelto</translation>
    </message>
    <message>
        <source>Loading... Mirelto</source>
        <translation>Chargement... Mirelto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. Nothing was changed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Nothing was changed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (masqué)</translation>
    </message>
    <message>
        <source>Hidden receptive field</source>
        <translation>Champ récepteur masqué</translation>
    </message>
    <message>
        <source>ON field (orange)</source>
        <translation>champ ON (orange)</translation>
    </message>
    <message>
        <source>OFF field (blue)</source>
        <translation>champ OFF (bleu)</translation>
    </message>
    <message>
        <source>end of field (gray)</source>
        <translation>bord du champ (gris)</translation>
    </message>
</context>
<context>
    <name>mirelto::UserGuideWindow</name>
    <message>
        <source>User guide - Mirelto</source>
        <translation>Guide de l&apos;utilisateur - Mirelto</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find a word in the guide (Ctrl+F). Return or F3 goes to the next match, Shift+Return or Shift+F3 to the previous one.</source>
        <translation>Rechercher un mot dans le guide (Ctrl+F). Entrée ou F3 passe à l&apos;occurrence suivante, Maj+Entrée ou Maj+F3 à la précédente.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go to the previous match (Shift+F3).</source>
        <translation>Aller à l&apos;occurrence précédente (Maj+F3).</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go to the next match (F3).</source>
        <translation>Aller à l&apos;occurrence suivante (F3).</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Save the whole guide as a PDF file, to print or read elsewhere.</source>
        <translation>Enregistrer tout le guide dans un fichier PDF, pour l&apos;imprimer ou le lire ailleurs.</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>The user guide: what the program simulates, how to read its pictures and exercises to try. Links lead to other parts of the guide.</source>
        <translation>Le guide de l&apos;utilisateur&#xa0;: ce que le programme simule, comment lire ses images et des exercices à essayer. Les liens mènent à d&apos;autres parties du guide.</translation>
    </message>
    <message>
        <source>the guide could not be typeset as PDF.</source>
        <translation>le guide n&apos;a pas pu être mis en page en PDF.</translation>
    </message>
</context>
<context>
    <name>mirelto::ViewMenu</name>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Live response while dragging</source>
        <translation>Réponse en direct pendant le glissement</translation>
    </message>
    <message>
        <source>Colour-blind safe colours</source>
        <translation>Couleurs adaptées aux daltoniens</translation>
    </message>
    <message>
        <source>Projector mode</source>
        <translation>Mode projecteur</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
</TS>
