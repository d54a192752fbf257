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
    <message>
        <source>  --stimulus FORM      a stimulus in time for --response: spot, annulus, grating or bar and its values,
                       e.g. grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift;
                       --spikes and --sound are then drawn from its response, --tuning varies its value
</source>
        <translation>  --stimulus FORM      un stimulus dans le temps pour --response&#xa0;: spot,
                       annulus, grating ou bar et ses valeurs, par ex.
                       grating:sf=1:tf=4:contrast=1:phase=0:orientation=0:wave=sine:motion=drift&#xa0;;
                       --spikes et --sound sont alors tirés de sa réponse,
                       --tuning en fait varier une valeur
</translation>
    </message>
    <message>
        <source>. A curve on a stimulus in time that repeats is &lt;x&gt;,f1,f0,f2: its harmonics over whole cycles of the steady state</source>
        <translation>. Une courbe sur un stimulus dans le temps qui se répète est &lt;x&gt;,f1,f0,f2&#xa0;: ses harmoniques sur des cycles entiers du régime permanent</translation>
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
        <translation>Utilisation&#xa0;:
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
                [les options de --tuning et de --map, comme pour run]
  mirelto-batch --help | --version
</translation>
    </message>
    <message>
        <source>  --nonlinearity FILE  the spike rate against the STA&apos;s linear prediction, the frames in 20 equal
                       bins of it, as CSV prediction,spike_rate,model_rate,frames (a bin&apos;s mean
                       prediction, spikes/s per trial, the mean rectified rate, its frames)
</source>
        <translation>  --nonlinearity FILE  la fréquence de décharge en fonction de la prédiction
                       linéaire de la STA, les trames réparties en 20 classes
                       égales de celle-ci, en CSV
                       prediction,spike_rate,model_rate,frames (la prédiction
                       moyenne d&apos;une classe, les spikes/s par essai, la
                       fréquence rectifiée moyenne, ses trames)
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
    <message>
        <source>the number of cells must be from 1 to %1</source>
        <translation>le nombre de cellules doit aller de 1 à %1</translation>
    </message>
    <message>
        <source>no more different cells can be drawn in the teaching ranges</source>
        <translation>il n&apos;est plus possible de tirer des cellules différentes dans les plages pédagogiques</translation>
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
    <message>
        <source>--stimulus is for --response, --spikes, --sound or --tuning</source>
        <translation>--stimulus est réservé à --response, --spikes, --sound ou --tuning</translation>
    </message>
    <message>
        <source>--stimulus in a sweep is for --tuning only; its --spikes are drawn from each run&apos;s PSTH</source>
        <translation>--stimulus dans un sweep est réservé à --tuning&#xa0;; ses --spikes sont tirés du PSTH de chaque calcul</translation>
    </message>
    <message>
        <source>%1 is for --response (or --spikes and --sound with --stimulus) only</source>
        <translation>%1 est réservé à --response (ou à --spikes et --sound avec --stimulus)</translation>
    </message>
    <message>
        <source>--stimulus noise:... writes --sta, --spikes, --noise-frames and --nonlinearity only</source>
        <translation>--stimulus noise:... n&apos;écrit que --sta, --spikes, --noise-frames et --nonlinearity</translation>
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
        <translation>Paramètre n°&#xa0;1, la vitesse du signal le long de la dendrite, de 0 à 26. Avec le paramètre n°&#xa0;2, il fixe la longueur d&apos;onde des anneaux du champ&#xa0;: des signaux plus rapides donnent des zones plus larges. La valeur 0 est refusée lors du calcul du champ.</translation>
    </message>
    <message>
        <source>Parameter #1 (speed), 0 to 26. Larger values give a larger receptive field, until the field no longer fits and vanishes. Release the slider to apply.</source>
        <translation>Paramètre n°&#xa0;1 (vitesse), de 0 à 26. Des valeurs plus grandes donnent un champ récepteur plus grand, jusqu&apos;à ce que le champ ne tienne plus et disparaisse. Relâchez le curseur pour appliquer.</translation>
    </message>
    <message>
        <source>Parameter #2, the period of the signal&apos;s wave, 0 to 15. Speed times period is the wavelength of the field&apos;s rings. 0 is refused when the field is computed.</source>
        <translation>Paramètre n°&#xa0;2, la période de l&apos;onde du signal, de 0 à 15. La vitesse multipliée par la période donne la longueur d&apos;onde des anneaux du champ. La valeur 0 est refusée lors du calcul du champ.</translation>
    </message>
    <message>
        <source>Parameter #2 (period), 0 to 15. Larger values widen the ON and OFF zones. Release the slider to apply.</source>
        <translation>Paramètre n°&#xa0;2 (période), de 0 à 15. Des valeurs plus grandes élargissent les zones ON et OFF. Relâchez le curseur pour appliquer.</translation>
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
    <name>FileEncoding</name>
    <message>
        <source>it is in UTF-32, which the program does not read; save it as UTF-8</source>
        <translation>il est en UTF-32, que le programme ne lit pas&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>it reads as %1 but ends in half a character</source>
        <translation>il se lit comme du %1 mais se termine par un demi-caractère</translation>
    </message>
    <message>
        <source>it reads as %1 but holds a broken character</source>
        <translation>il se lit comme du %1 mais contient un caractère invalide</translation>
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
    <name>IniFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than %2 MB.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: le fichier dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>KeptFit</name>
    <message>
        <source>No fit: %1</source>
        <translation>Pas d&apos;ajustement&#xa0;: %1</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>spikes/s</translation>
    </message>
    <message>
        <source>Fit kc (95 % interval)</source>
        <translation>Ajustement kc (intervalle à 95 %)</translation>
    </message>
    <message>
        <source>Fit rc (95 % interval)</source>
        <translation>Ajustement rc (intervalle à 95 %)</translation>
    </message>
    <message>
        <source>Fit ks (95 % interval)</source>
        <translation>Ajustement ks (intervalle à 95 %)</translation>
    </message>
    <message>
        <source>Fit rs (95 % interval)</source>
        <translation>Ajustement rs (intervalle à 95 %)</translation>
    </message>
    <message>
        <source>Fit x0 (95 % interval)</source>
        <translation>Ajustement x0 (intervalle à 95 %)</translation>
    </message>
    <message>
        <source>Fit R²</source>
        <translation>Ajustement R²</translation>
    </message>
    <message>
        <source>Fit identifiable</source>
        <translation>Ajustement identifiable</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 à %3)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>No fit: a curve of the experiment page has no tuning run to fit (measure it in the Tuning curves window).</source>
        <translation>Pas d&apos;ajustement&#xa0;: une courbe de la page Expérience n&apos;a pas de mesure d&apos;accord à ajuster (mesurez-la dans la fenêtre Courbes d&apos;accord).</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Lab report</source>
        <translation>Compte rendu de TP</translation>
    </message>
    <message>
        <source>%1 plot</source>
        <translation>Graphique %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Measured:</source>
        <translation>Mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Paramètres&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LabSettings</name>
    <message>
        <source>&quot;%1&quot; holds none of the laboratory settings&apos; sections: it is left as it is.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune des sections des réglages du laboratoire&#xa0;: il est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes the next time Mirelto starts.</source>
        <translation>La langue changera au prochain démarrage de Mirelto.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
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
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: le paramètre n°&#xa0;1 (vitesse) n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: Parameter #2 (period) is not a finite number.</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: le paramètre n°&#xa0;2 (période) n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: the dendritic attenuation is not a finite number.</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: l&apos;atténuation dendritique n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>The receptive field cannot be computed: a value overflows. Choose a smaller distance to soma or dendritic attenuation, or a larger Parameter #1 (speed) or Parameter #2 (period).</source>
        <translation>Le champ récepteur ne peut pas être calculé&#xa0;: une valeur déborde. Choisissez une distance au soma ou une atténuation dendritique plus petite, ou un paramètre n°&#xa0;1 (vitesse) ou un paramètre n°&#xa0;2 (période) plus grand.</translation>
    </message>
    <message>
        <source>Parameter #1 (speed) and Parameter #2 (period) must not be 0.</source>
        <translation>Le paramètre n°&#xa0;1 (vitesse) et le paramètre n°&#xa0;2 (période) ne doivent pas valoir 0.</translation>
    </message>
    <message>
        <source>The product of Parameter #1 (speed) and Parameter #2 (period) is too close to 0.</source>
        <translation>Le produit du paramètre n°&#xa0;1 (vitesse) et du paramètre n°&#xa0;2 (période) est trop proche de 0.</translation>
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
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; cannot vary a stimulus of the form %2.</source>
        <translation>La courbe «&#xa0;%1&#xa0;» ne peut pas faire varier un stimulus de la forme %2.</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; is measured by the harmonics of the response at every point: it needs a stimulus that repeats in time (a drifting or counter-phase grating, or a flickering spot or annulus).</source>
        <translation>La courbe «&#xa0;%1&#xa0;» se mesure par les harmoniques de la réponse en chaque point&#xa0;: elle exige un stimulus qui se répète dans le temps (un réseau défilant ou en contre-phase, ou un spot ou un anneau scintillant).</translation>
    </message>
    <message>
        <source>The curve of &quot;%1&quot; is measured by the rate over the averaging window: it needs a stimulus that does not repeat in time (a flash, or a static grating).</source>
        <translation>La courbe «&#xa0;%1&#xa0;» se mesure par la fréquence sur la fenêtre de moyennage&#xa0;: elle exige un stimulus qui ne se répète pas dans le temps (un flash, ou un réseau statique).</translation>
    </message>
    <message>
        <source>The %1 curve was measured on a stimulus in time (%2): the difference-of-Gaussians fit models the responses to the parameters&apos; own stimulus, not these.</source>
        <translation>La courbe %1 a été mesurée sur un stimulus dans le temps (%2)&#xa0;: l&apos;ajustement par une différence de gaussiennes modélise les réponses au stimulus propre des paramètres, et non celles-ci.</translation>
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
    <name>ModelValue</name>
    <message>
        <source>steady response</source>
        <translation>réponse stable</translation>
    </message>
    <message>
        <source>signal-ON period</source>
        <translation>période signal ON</translation>
    </message>
    <message>
        <source>recording length (ms)</source>
        <translation>durée d&apos;enregistrement (ms)</translation>
    </message>
    <message>
        <source>lag count</source>
        <translation>nombre de retards</translation>
    </message>
    <message>
        <source>block size (pixels)</source>
        <translation>taille des blocs (pixels)</translation>
    </message>
    <message>
        <source>frame duration (ms)</source>
        <translation>durée de trame (ms)</translation>
    </message>
    <message>
        <source>contrast</source>
        <translation>contraste</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>graine</translation>
    </message>
    <message>
        <source>first frame</source>
        <translation>première trame</translation>
    </message>
    <message>
        <source>frame count</source>
        <translation>nombre de trames</translation>
    </message>
    <message>
        <source>pixels per degree</source>
        <translation>pixels par degré</translation>
    </message>
    <message>
        <source>x offset</source>
        <translation>décalage x</translation>
    </message>
    <message>
        <source>y offset</source>
        <translation>décalage y</translation>
    </message>
    <message>
        <source>onset (ms)</source>
        <translation>début (ms)</translation>
    </message>
    <message>
        <source>duration (ms)</source>
        <translation>durée (ms)</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>rayon</translation>
    </message>
    <message>
        <source>flicker frequency (Hz)</source>
        <translation>fréquence de scintillement (Hz)</translation>
    </message>
    <message>
        <source>outer radius</source>
        <translation>rayon extérieur</translation>
    </message>
    <message>
        <source>inner radius</source>
        <translation>rayon intérieur</translation>
    </message>
    <message>
        <source>spatial frequency (cycles/degree)</source>
        <translation>fréquence spatiale (cycles/degré)</translation>
    </message>
    <message>
        <source>temporal frequency (Hz)</source>
        <translation>fréquence temporelle (Hz)</translation>
    </message>
    <message>
        <source>phase (degrees)</source>
        <translation>phase (degrés)</translation>
    </message>
    <message>
        <source>orientation (degrees)</source>
        <translation>orientation (degrés)</translation>
    </message>
    <message>
        <source>aperture</source>
        <translation>ouverture</translation>
    </message>
    <message>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>speed (degrees/s)</source>
        <translation>vitesse (degrés/s)</translation>
    </message>
    <message>
        <source>time unit (ms)</source>
        <translation>unité de temps (ms)</translation>
    </message>
    <message>
        <source>response duration (ms)</source>
        <translation>durée de la réponse (ms)</translation>
    </message>
    <message>
        <source>time step (ms)</source>
        <translation>pas de temps (ms)</translation>
    </message>
</context>
<context>
    <name>MysteryFile</name>
    <message>
        <source>its hidden values are not what this program writes</source>
        <translation>ses valeurs masquées ne sont pas celles qu&apos;écrit ce programme</translation>
    </message>
    <message>
        <source>one of its hidden values is not a valid number</source>
        <translation>l&apos;une de ses valeurs masquées n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>some of its hidden values are missing</source>
        <translation>certaines de ses valeurs masquées manquent</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Le mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The value of %1 is not a finite number.</source>
        <translation>La valeur de %1 n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>it is far larger than a mystery cell can be</source>
        <translation>il est bien plus grand que ne peut l&apos;être une cellule mystère</translation>
    </message>
    <message>
        <source>its check line is missing: the file is incomplete or was changed</source>
        <translation>sa ligne de contrôle manque&#xa0;: le fichier est incomplet ou a été modifié</translation>
    </message>
    <message>
        <source>its check sum does not match: the file is incomplete or was changed</source>
        <translation>sa somme de contrôle ne correspond pas&#xa0;: le fichier est incomplet ou a été modifié</translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation>la version de son format manque</translation>
    </message>
    <message>
        <source>it is of format version %1, which this version of the program does not read</source>
        <translation>il est au format version %1, que cette version du programme ne lit pas</translation>
    </message>
    <message>
        <source>its hint is missing or damaged</source>
        <translation>son indice manque ou est endommagé</translation>
    </message>
    <message>
        <source>whether it hides the stimulus is missing or not 0 or 1</source>
        <translation>l&apos;indication de masquage du stimulus manque ou ne vaut ni 0 ni 1</translation>
    </message>
    <message>
        <source>a salt or its password hash is missing or damaged</source>
        <translation>un sel ou le hachage de son mot de passe manque ou est endommagé</translation>
    </message>
    <message>
        <source>its iteration count is missing or outside %1 to %2</source>
        <translation>son nombre d&apos;itérations manque ou sort de la plage %1 à %2</translation>
    </message>
    <message>
        <source>its hidden values are missing or damaged</source>
        <translation>ses valeurs masquées manquent ou sont endommagées</translation>
    </message>
    <message>
        <source>one of its hidden values is not a finite number</source>
        <translation>l&apos;une de ses valeurs masquées n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mystery cell this program can open: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une cellule mystère que ce programme peut ouvrir&#xa0;: %2.</translation>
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
    <name>ParameterText</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Please enter value from %1 to %2</source>
        <translation>Veuillez saisir une valeur de %1 à %2</translation>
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
    <name>Provenance</name>
    <message>
        <source>steady response</source>
        <translation>réponse stable</translation>
    </message>
    <message>
        <source>whole signal-ON period</source>
        <translation>toute la période signal ON</translation>
    </message>
    <message>
        <source>the PSTH page&apos;s window</source>
        <translation>la fenêtre de la page PSTH</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personnalisée</translation>
    </message>
    <message>
        <source>%1, %2 to %3 ms</source>
        <translation>%1, de %2 à %3 ms</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Fenêtre Enregistrement</translation>
    </message>
    <message>
        <source>Tuning curves window</source>
        <translation>Fenêtre Courbes d&apos;accord</translation>
    </message>
    <message>
        <source>Stimuli in time window</source>
        <translation>Fenêtre Stimuli dans le temps</translation>
    </message>
    <message>
        <source>PSTH page</source>
        <translation>Page PSTH</translation>
    </message>
    <message>
        <source>Experiment page</source>
        <translation>Page Expérience</translation>
    </message>
    <message>
        <source>spike PSTH: %1 trials, seed %2</source>
        <translation>PSTH des PA&#xa0;: %1 essais, graine %2</translation>
    </message>
    <message>
        <source>; centre ON</source>
        <translation>&#xa0;; centre ON</translation>
    </message>
    <message>
        <source>; centre OFF</source>
        <translation>&#xa0;; centre OFF</translation>
    </message>
    <message>
        <source>%1; window: %2%3</source>
        <translation>%1&#xa0;; fenêtre&#xa0;: %2%3</translation>
    </message>
    <message>
        <source>firing rate</source>
        <translation>fréquence de décharge</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>response to the stimulus in time %1</source>
        <translation>réponse au stimulus dans le temps %1</translation>
    </message>
    <message>
        <source>rate; window: the PSTH page&apos;s window, points %1 to %2</source>
        <translation>fréquence&#xa0;; fenêtre&#xa0;: la fenêtre de la page PSTH, points %1 à %2</translation>
    </message>
    <message>
        <source>grating of bar width %1 px, rotation %2°, at offsets %3, %4 px</source>
        <translation>réseau de barres de largeur %1 px, rotation %2°, aux décalages %3, %4 px</translation>
    </message>
    <message>
        <source>spot of radius %1 px at offsets %2, %3 px</source>
        <translation>spot de rayon %1 px aux décalages %2, %3 px</translation>
    </message>
    <message>
        <source>, inverted</source>
        <translation>, inversé</translation>
    </message>
    <message>
        <source>measured: %1 → %2</source>
        <translation>mesure&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>source: %1 → %2</source>
        <translation>source&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <source>spikes: %1 trials, seed %2</source>
        <translation>PA&#xa0;: %1 essais, graine %2</translation>
    </message>
    <message>
        <source>%1, measured by F1</source>
        <translation>%1, mesurée par F1</translation>
    </message>
    <message>
        <source>%1; stimulus %2</source>
        <translation>%1&#xa0;; stimulus %2</translation>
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
    <name>ResultsCsv</name>
    <message>
        <source>CSV file</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>plus de %1 colonnes</translation>
    </message>
    <message>
        <source>a quote opened on line %1 is never closed</source>
        <translation>un guillemet ouvert à la ligne %1 n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>a field is longer than %1 characters</source>
        <translation>un champ dépasse %1 caractères</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>du texte suit un guillemet fermant</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>un guillemet dans un champ qui ne commence pas par un guillemet</translation>
    </message>
    <message>
        <source>the file ends in the middle of a line (it may be truncated)</source>
        <translation>le fichier se termine au milieu d&apos;une ligne (il est peut-être tronqué)</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The file is not text: it holds a zero character.</source>
        <translation>Le fichier n&apos;est pas du texte&#xa0;: il contient un caractère nul.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB; it is not a comparison this program wrote.</source>
        <translation>Le fichier dépasse %1 Mio&#xa0;; ce n&apos;est pas une comparaison écrite par ce programme.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file has no header line &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; it is not a comparison this program wrote.</source>
        <translation>Le fichier n&apos;a pas de ligne d&apos;en-tête «&#xa0;label,radius,average_spike_frequency&#xa0;» ou «&#xa0;label,time,spike_frequency&#xa0;»&#xa0;; ce n&apos;est pas une comparaison écrite par ce programme.</translation>
    </message>
    <message>
        <source>a comment line names no result&apos;s label</source>
        <translation>une ligne de commentaire ne nomme l&apos;étiquette d&apos;aucun résultat</translation>
    </message>
    <message>
        <source>a comment line holds no &quot;Key=value&quot;</source>
        <translation>une ligne de commentaire ne contient pas de «&#xa0;Key=value&#xa0;»</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; is empty, too long or holds control characters</source>
        <translation>l&apos;étiquette «&#xa0;%1&#xa0;» est vide, trop longue ou contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>the file holds more than %1 results</source>
        <translation>le fichier contient plus de %1 résultats</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice for &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» est donné deux fois pour «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the header is not &quot;label,radius,average_spike_frequency&quot; or &quot;label,time,spike_frequency&quot;; the file is not a comparison this program wrote</source>
        <translation>l&apos;en-tête n&apos;est pas «&#xa0;label,radius,average_spike_frequency&#xa0;» ou «&#xa0;label,time,spike_frequency&#xa0;»&#xa0;; le fichier n&apos;est pas une comparaison écrite par ce programme</translation>
    </message>
    <message>
        <source>%1 columns where 3 are expected</source>
        <translation>%1 colonnes là où 3 sont attendues</translation>
    </message>
    <message>
        <source>the file holds more than %1 rows</source>
        <translation>le fichier contient plus de %1 lignes</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; has no parameter lines</source>
        <translation>le résultat «&#xa0;%1&#xa0;» n&apos;a pas de lignes de paramètres</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; appears twice: its rows are not together</source>
        <translation>l&apos;étiquette «&#xa0;%1&#xa0;» apparaît deux fois&#xa0;: ses lignes ne se suivent pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than %2 points</source>
        <translation>«&#xa0;%1&#xa0;» a plus de %2 points</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation>«&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>The file holds no results.</source>
        <translation>Le fichier ne contient aucun résultat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (from line %2): %3.</source>
        <translation>«&#xa0;%1&#xa0;» (à partir de la ligne %2)&#xa0;: %3.</translation>
    </message>
    <message>
        <source>there are no rows for it (the file may be truncated)</source>
        <translation>il n&apos;a aucune ligne (le fichier est peut-être tronqué)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas une valeur valide</translation>
    </message>
    <message>
        <source>the number of points &quot;%1&quot; is not a number</source>
        <translation>le nombre de points «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry this program writes</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une entrée qu&apos;écrit ce programme</translation>
    </message>
    <message>
        <source>its parameter %1 is missing</source>
        <translation>son paramètre %1 manque</translation>
    </message>
    <message>
        <source>its number of points is missing</source>
        <translation>son nombre de points manque</translation>
    </message>
    <message>
        <source>%1 points are announced but %2 are there (the file may be truncated)</source>
        <translation>%1 points sont annoncés mais %2 sont présents (le fichier est peut-être tronqué)</translation>
    </message>
    <message>
        <source>its %1 is missing</source>
        <translation>son %1 manque</translation>
    </message>
    <message>
        <source>time %1 is not point %2 x TimeScale</source>
        <translation>le temps %1 n&apos;est pas le point %2 x TimeScale</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RunInput</name>
    <message>
        <source>unknown parameter &quot;%1&quot;; the parameters are %2</source>
        <translation>paramètre inconnu «&#xa0;%1&#xa0;»&#xa0;; les paramètres sont %2</translation>
    </message>
    <message>
        <source>RadiusOfReceptiveField is computed from the other receptive field parameters and cannot be set</source>
        <translation>RadiusOfReceptiveField est calculé à partir des autres paramètres du champ récepteur et ne peut pas être fixé</translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number</source>
        <translation>%1=%2 n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>%1=%2 is not a finite number; please enter a value from %3 to %4</source>
        <translation>%1=%2 n&apos;est pas un nombre fini&#xa0;; veuillez saisir une valeur de %3 à %4</translation>
    </message>
    <message>
        <source>%1=%2 is not a whole number</source>
        <translation>%1=%2 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1=%2 is outside the PSTH</source>
        <translation>%1=%2 est en dehors du PSTH</translation>
    </message>
    <message>
        <source>%1=%2 is outside its range; please enter a value from %3 to %4</source>
        <translation>%1=%2 sort de sa plage&#xa0;; veuillez saisir une valeur de %3 à %4</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is a folder</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un dossier</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a session this program wrote.</source>
        <translation>Le fichier dépasse %1 Mio&#xa0;; ce n&apos;est pas une session écrite par ce programme.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text; a session is UTF-8.</source>
        <translation>Le fichier est du texte UTF-16&#xa0;; une session est en UTF-8.</translation>
    </message>
    <message>
        <source>The file&apos;s lines end with CR alone; a session&apos;s lines end with LF (or CR LF).</source>
        <translation>Les lignes du fichier se terminent par CR seul&#xa0;; les lignes d&apos;une session se terminent par LF (ou CR LF).</translation>
    </message>
    <message>
        <source>The file is not a session of this program: its first line is not &quot;Mirelto session&quot;.</source>
        <translation>Le fichier n&apos;est pas une session de ce programme&#xa0;: sa première ligne n&apos;est pas «&#xa0;Mirelto session&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;format=&quot; is missing</source>
        <translation>«&#xa0;format=&#xa0;» manque</translation>
    </message>
    <message>
        <source>the session is of format %1, which this program does not read (it reads format %2)</source>
        <translation>la session est au format %1, que ce programme ne lit pas (il lit le format %2)</translation>
    </message>
    <message>
        <source>&quot;program=&quot; is missing</source>
        <translation>«&#xa0;program=&#xa0;» manque</translation>
    </message>
    <message>
        <source>&quot;saved=&quot; is missing</source>
        <translation>«&#xa0;saved=&#xa0;» manque</translation>
    </message>
    <message>
        <source>&quot;result&quot; was expected</source>
        <translation>«&#xa0;result&#xa0;» était attendu</translation>
    </message>
    <message>
        <source>result %1: &quot;tab=&quot; does not name a tab of the comparison window</source>
        <translation>résultat %1&#xa0;: «&#xa0;tab=&#xa0;» ne désigne pas un onglet de la fenêtre de comparaison</translation>
    </message>
    <message>
        <source>result %1: &quot;label=&quot; is missing, empty or not UTF-8</source>
        <translation>résultat %1&#xa0;: «&#xa0;label=&#xa0;» manque, est vide ou n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>result %1: &quot;notes=&quot; is missing, not UTF-8 or longer than %2 characters</source>
        <translation>résultat %1&#xa0;: «&#xa0;notes=&#xa0;» manque, n&apos;est pas en UTF-8 ou dépasse %2 caractères</translation>
    </message>
    <message>
        <source>result %1: &quot;%2=&quot; is missing, not UTF-8 or not one short line</source>
        <translation>résultat %1&#xa0;: «&#xa0;%2=&#xa0;» manque, n&apos;est pas en UTF-8 ou n&apos;est pas une seule ligne courte</translation>
    </message>
    <message>
        <source>result %1: &quot;visible=&quot; must be 0 or 1</source>
        <translation>résultat %1&#xa0;: «&#xa0;visible=&#xa0;» doit valoir 0 ou 1</translation>
    </message>
    <message>
        <source>result %1: &quot;form=&quot; must be comparison or tuning</source>
        <translation>résultat %1&#xa0;: «&#xa0;form=&#xa0;» doit valoir comparison ou tuning</translation>
    </message>
    <message>
        <source>result %1: &quot;bytes=&quot; is missing or reaches beyond the end of the file</source>
        <translation>résultat %1&#xa0;: «&#xa0;bytes=&#xa0;» manque ou dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>result %1: the embedded file is longer than its byte count</source>
        <translation>résultat %1&#xa0;: le fichier incorporé est plus long que son nombre d&apos;octets</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): %3</source>
        <translation>résultat %1 («&#xa0;%2&#xa0;»)&#xa0;: %3</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): its tuning curve is not of its tab</source>
        <translation>résultat %1 («&#xa0;%2&#xa0;»)&#xa0;: sa courbe d&apos;accord n&apos;appartient pas à son onglet</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;): it is not one result of its tab</source>
        <translation>résultat %1 («&#xa0;%2&#xa0;»)&#xa0;: ce n&apos;est pas un résultat unique de son onglet</translation>
    </message>
    <message>
        <source>result %1 (&quot;%2&quot;) cannot be kept: %3</source>
        <translation>résultat %1 («&#xa0;%2&#xa0;»)&#xa0;: il ne peut pas être conservé&#xa0;: %3</translation>
    </message>
    <message>
        <source>result %1: the results of one tab must stand together</source>
        <translation>résultat %1&#xa0;: les résultats d&apos;un même onglet doivent se suivre</translation>
    </message>
    <message>
        <source>result %1: a tab holds at most %2 results</source>
        <translation>résultat %1&#xa0;: un onglet contient au plus %2 résultats</translation>
    </message>
    <message>
        <source>The session %1 could not be opened.
%2</source>
        <translation>La session %1 n&apos;a pas pu être ouverte.
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&quot;%1&quot; holds none of the settings&apos; sections: it is left as it is.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune des sections des réglages&#xa0;: il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the value of %2 is not a finite number.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: la valeur de %2 n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: no such file.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a parameter file (it holds none of the sections %2).</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas un fichier de paramètres (il ne contient aucune des sections %2).</translation>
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
    <name>TuningCsv</name>
    <message>
        <source>The file is larger than %1 MiB; it is not a tuning curve this program wrote.</source>
        <translation>Le fichier dépasse %1 Mio&#xa0;; ce n&apos;est pas une courbe d&apos;accord écrite par ce programme.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Line 1: the file does not begin with &quot;# Mirelto&quot;; it is not a tuning curve this program wrote.</source>
        <translation>Ligne 1&#xa0;: le fichier ne commence pas par «&#xa0;# Mirelto&#xa0;»&#xa0;; ce n&apos;est pas une courbe d&apos;accord écrite par ce programme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«&#xa0;%1&#xa0;» est donné deux fois</translation>
    </message>
    <message>
        <source>The file has no &quot;# kind=&quot; line; it is not a tuning curve this program wrote.</source>
        <translation>Le fichier n&apos;a pas de ligne «&#xa0;# kind=&#xa0;»&#xa0;; ce n&apos;est pas une courbe d&apos;accord écrite par ce programme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of tuning curve (%2)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un type de courbe d&apos;accord (%2)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a valid value</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas une valeur valide</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no entry of a %2 curve</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une entrée d&apos;une courbe %2</translation>
    </message>
    <message>
        <source>The parameter %1 is missing.</source>
        <translation>Le paramètre %1 manque.</translation>
    </message>
    <message>
        <source>The summary value %1 is missing.</source>
        <translation>La valeur de résumé %1 manque.</translation>
    </message>
    <message>
        <source>The time scale must be a positive number.</source>
        <translation>L&apos;échelle de temps doit être un nombre positif.</translation>
    </message>
    <message>
        <source>The measurement window&apos;s ends in ms are too large to be represented.</source>
        <translation>Les bornes en ms de la fenêtre de mesure sont trop grandes pour être représentées.</translation>
    </message>
    <message>
        <source>A custom window needs window_begin_ms below window_end_ms.</source>
        <translation>Une fenêtre personnalisée exige window_begin_ms inférieur à window_end_ms.</translation>
    </message>
    <message>
        <source>The file has no header line; it may be truncated.</source>
        <translation>Le fichier n&apos;a pas de ligne d&apos;en-tête&#xa0;; il est peut-être tronqué.</translation>
    </message>
    <message>
        <source>the header should be &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>l&apos;en-tête devrait être «&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;» ou «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>standard errors without the trials that gave them</source>
        <translation>des erreurs standard sans les essais qui les ont données</translation>
    </message>
    <message>
        <source>trials are given but no standard errors</source>
        <translation>des essais sont donnés mais pas d&apos;erreurs standard</translation>
    </message>
    <message>
        <source>%1 fields where %2 belong</source>
        <translation>%1 champs là où %2 sont attendus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; or &quot;%2&quot; is not a finite number</source>
        <translation>«&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>the %1 %2 is not above 0</source>
        <translation>la valeur %1 %2 n&apos;est pas supérieure à 0</translation>
    </message>
    <message>
        <source>%1 does not follow %2: the points must ascend</source>
        <translation>%1 ne suit pas %2&#xa0;: les points doivent être croissants</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>plus de %1 points</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a standard error</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une erreur standard</translation>
    </message>
    <message>
        <source>The file holds %1 points; a tuning curve has at least 2.</source>
        <translation>Le fichier contient %1 points&#xa0;; une courbe d&apos;accord en a au moins 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: it is not a regular file</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the stimulus &quot;%1&quot; cannot be read: %2</source>
        <translation>le stimulus «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>harmonics without the stimulus in time that gave them</source>
        <translation>des harmoniques sans le stimulus dans le temps qui les a produites</translation>
    </message>
</context>
<context>
    <name>TuningKind</name>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>PSTH</source>
        <translation>PSTH</translation>
    </message>
    <message>
        <source>Preferred orientation (degrees)</source>
        <translation>Orientation préférée (degrés)</translation>
    </message>
    <message>
        <source>Orientation selectivity index</source>
        <translation>Indice de sélectivité à l&apos;orientation</translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation>Orientation (degrés)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Peak position (pixels)</source>
        <translation>Position du pic (pixels)</translation>
    </message>
    <message>
        <source>Centre width (pixels)</source>
        <translation>Largeur du centre (pixels)</translation>
    </message>
    <message>
        <source>Surround minimum R (spikes/s)</source>
        <translation>R minimal du pourtour (spikes/s)</translation>
    </message>
    <message>
        <source>Surround minimum position (pixels)</source>
        <translation>Position du minimum du pourtour (pixels)</translation>
    </message>
    <message>
        <source>y_px</source>
        <translation>y_px</translation>
    </message>
    <message>
        <source>Position (pixels)</source>
        <translation>Position (pixels)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>pixels along the line at --position-angle</source>
        <translation>pixels le long de la droite à --position-angle</translation>
    </message>
    <message>
        <source>Optimal radius (pixels)</source>
        <translation>Rayon optimal (pixels)</translation>
    </message>
    <message>
        <source>Peak (spikes/s)</source>
        <translation>Pic (spikes/s)</translation>
    </message>
    <message>
        <source>Final (spikes/s)</source>
        <translation>Valeur finale (spikes/s)</translation>
    </message>
    <message>
        <source>Trough radius (pixels)</source>
        <translation>Rayon du creux (pixels)</translation>
    </message>
    <message>
        <source>Trough (spikes/s)</source>
        <translation>Creux (spikes/s)</translation>
    </message>
    <message>
        <source>Suppression index</source>
        <translation>Indice de suppression</translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation>Rayon (pixels)</translation>
    </message>
    <message>
        <source>Size tuning</source>
        <translation>Accord en taille</translation>
    </message>
    <message>
        <source>Stimulus size</source>
        <translation>Taille du stimulus</translation>
    </message>
    <message>
        <source>radius, pixels</source>
        <translation>rayon, pixels</translation>
    </message>
    <message>
        <source>Preferred frequency (cycles per degree)</source>
        <translation>Fréquence préférée (cycles par degré)</translation>
    </message>
    <message>
        <source>Peak R (spikes/s)</source>
        <translation>R maximal (spikes/s)</translation>
    </message>
    <message>
        <source>L50 (cycles per degree)</source>
        <translation>L50 (cycles par degré)</translation>
    </message>
    <message>
        <source>H50 (cycles per degree)</source>
        <translation>H50 (cycles par degré)</translation>
    </message>
    <message>
        <source>Bandwidth (octaves)</source>
        <translation>Largeur de bande (octaves)</translation>
    </message>
    <message>
        <source>Low-frequency attenuation</source>
        <translation>Atténuation des basses fréquences</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles per degree)</source>
        <translation>Fréquence spatiale (cycles par degré)</translation>
    </message>
    <message>
        <source>Spatial frequency</source>
        <translation>Fréquence spatiale</translation>
    </message>
    <message>
        <source>cycles per degree</source>
        <translation>cycles par degré</translation>
    </message>
    <message>
        <source>spatial frequencies</source>
        <translation>fréquences spatiales</translation>
    </message>
    <message>
        <source>R of the widest annulus (spikes/s)</source>
        <translation>R de l&apos;anneau le plus large (spikes/s)</translation>
    </message>
    <message>
        <source>Strongest R (spikes/s)</source>
        <translation>R le plus fort (spikes/s)</translation>
    </message>
    <message>
        <source>Inner radius of the strongest R (pixels)</source>
        <translation>Rayon intérieur du R le plus fort (pixels)</translation>
    </message>
    <message>
        <source>Inner radius (pixels)</source>
        <translation>Rayon intérieur (pixels)</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Annulus inner radius</source>
        <translation>Rayon intérieur de l&apos;anneau</translation>
    </message>
    <message>
        <source>inner radius, pixels, the outer at the field&apos;s edge</source>
        <translation>rayon intérieur, pixels, l&apos;extérieur au bord du champ</translation>
    </message>
    <message>
        <source>R at the lowest contrast (spikes/s)</source>
        <translation>R au contraste le plus bas (spikes/s)</translation>
    </message>
    <message>
        <source>R at the highest contrast (spikes/s)</source>
        <translation>R au contraste le plus élevé (spikes/s)</translation>
    </message>
    <message>
        <source>Asymmetry (R high + R low) / (|R high| + |R low|)</source>
        <translation>Asymétrie (R haut + R bas) / (|R haut| + |R bas|)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>(the background is 0)</source>
        <translation>(le fond vaut 0)</translation>
    </message>
    <message>
        <source>-1 dark to 1 bright; the rate of a flashed spot</source>
        <translation>de -1 sombre à 1 clair&#xa0;; la fréquence d&apos;un spot flashé</translation>
    </message>
    <message>
        <source>Null phase (degrees)</source>
        <translation>Phase nulle (degrés)</translation>
    </message>
    <message>
        <source>F1 at the null / largest F1</source>
        <translation>F1 à la phase nulle / F1 maximal</translation>
    </message>
    <message>
        <source>Spatial phase (degrees)</source>
        <translation>Phase spatiale (degrés)</translation>
    </message>
    <message>
        <source>Spatial phase</source>
        <translation>Phase spatiale</translation>
    </message>
    <message>
        <source>degrees; F1 and F2 of a counter-phase grating</source>
        <translation>degrés&#xa0;; F1 et F2 d&apos;un réseau en contre-phase</translation>
    </message>
    <message>
        <source>Preferred temporal frequency (Hz)</source>
        <translation>Fréquence temporelle préférée (Hz)</translation>
    </message>
    <message>
        <source>Peak F1 (spikes/s)</source>
        <translation>F1 maximal (spikes/s)</translation>
    </message>
    <message>
        <source>High cut-off at half height (Hz)</source>
        <translation>Coupure haute à mi-hauteur (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency (Hz)</source>
        <translation>Fréquence temporelle (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency</source>
        <translation>Fréquence temporelle</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Hz; F1 of a drifting grating or a flicker</source>
        <translation>Hz&#xa0;; F1 d&apos;un réseau défilant ou d&apos;un scintillement</translation>
    </message>
    <message>
        <source>temporal frequencies</source>
        <translation>fréquences temporelles</translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not rise above the spontaneous activity</source>
        <translation>la réponse du signe du centre ne dépasse pas l&apos;activité spontanée</translation>
    </message>
    <message>
        <source>the response does not fall to half its peak below the preferred frequency within the sweep</source>
        <translation>la réponse ne descend pas à la moitié de son pic en dessous de la fréquence préférée dans le balayage</translation>
    </message>
    <message>
        <source>the response does not fall to half its peak above the preferred frequency within the sweep</source>
        <translation>la réponse ne descend pas à la moitié de son pic au-dessus de la fréquence préférée dans le balayage</translation>
    </message>
    <message>
        <source>it needs both L50 and H50</source>
        <translation>il faut à la fois L50 et H50</translation>
    </message>
    <message>
        <source>the peak of the centre&apos;s sign is not above the spontaneous activity</source>
        <translation>le pic du signe du centre ne dépasse pas l&apos;activité spontanée</translation>
    </message>
    <message>
        <source>the response of the centre&apos;s sign does not cross zero on both sides of its peak within the sweep</source>
        <translation>la réponse du signe du centre ne croise pas zéro des deux côtés de son pic dans le balayage</translation>
    </message>
    <message>
        <source>the response equals the spontaneous activity at every orientation</source>
        <translation>la réponse est égale à l&apos;activité spontanée à toutes les orientations</translation>
    </message>
    <message>
        <source>the curve does not define it</source>
        <translation>la courbe ne le définit pas</translation>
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
    <name>mirelto::ClickPlayer</name>
    <message>
        <source>No sound output was found on this computer.</source>
        <translation>Aucune sortie audio n&apos;a été trouvée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The sound output cannot play 16-bit mono sound at 44.1 kHz.</source>
        <translation>La sortie audio ne peut pas lire de son mono 16 bits à 44.1 kHz.</translation>
    </message>
    <message>
        <source>The sound output stopped (error %1).</source>
        <translation>La sortie audio s&apos;est arrêtée (erreur %1).</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>La sortie audio n&apos;a pas pu être ouverte.</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonFeature</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation>Conserver le PSTH pour comparaison</translation>
    </message>
    <message>
        <source>Show comparison window</source>
        <translation>Afficher la fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Clear kept results</source>
        <translation>Effacer les résultats conservés</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Enregistrer la session...</translation>
    </message>
    <message>
        <source>Save session: writes every kept result of every tab, with its label and notes, into one session file.</source>
        <translation>Enregistrer la session&#xa0;: écrit tous les résultats conservés de chaque onglet, avec leur étiquette et leurs notes, dans un seul fichier de session.</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Ouvrir une session...</translation>
    </message>
    <message>
        <source>Open session: replaces the kept results by those of a session file.</source>
        <translation>Ouvrir une session&#xa0;: remplace les résultats conservés par ceux d&apos;un fichier de session.</translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation>Compte rendu...</translation>
    </message>
    <message>
        <source>Lab report: writes a PDF or HTML report of every tab&apos;s plot, summary, notes and parameters.</source>
        <translation>Compte rendu&#xa0;: écrit un compte rendu de TP en PDF ou HTML avec le graphique, le résumé, les notes et les paramètres de chaque onglet.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help: opens the user guide at the section on comparing results.</source>
        <translation>Aide&#xa0;: ouvre le guide de l&apos;utilisateur à la section sur la comparaison des résultats.</translation>
    </message>
    <message>
        <source>The experiment was not kept for comparison: %1</source>
        <translation>L&apos;expérience n&apos;a pas été conservée pour comparaison&#xa0;: %1</translation>
    </message>
    <message>
        <source>The PSTH was not kept: %1</source>
        <translation>Le PSTH n&apos;a pas été conservé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonPage</name>
    <message>
        <source>The plot of the ticked results. Point at a curve for its values; drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Le graphique des résultats cochés. Pointez une courbe pour voir ses valeurs&#xa0;; tracez un rectangle ou tournez la molette pour zoomer&#xa0;; le clic droit fait un zoom arrière.</translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation>Point sous le pointeur</translation>
    </message>
    <message>
        <source>Point at a curve for its values. Wheel or drag a rectangle to zoom; right-click zooms out.</source>
        <translation>Pointez une courbe pour voir ses valeurs. Molette ou rectangle pour zoomer&#xa0;; le clic droit fait un zoom arrière.</translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation>Exporter le graphique...</translation>
    </message>
    <message>
        <source>Export plot: writes the plot as an SVG, a PDF or a PNG picture.</source>
        <translation>Exporter le graphique&#xa0;: écrit le graphique sous forme d&apos;image SVG, PDF ou PNG.</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Copy plot: puts the plot on the clipboard as a picture.</source>
        <translation>Copier le graphique&#xa0;: place le graphique dans le presse-papiers sous forme d&apos;image.</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exporter les données...</translation>
    </message>
    <message>
        <source>Export data: writes results of this tab to a CSV file.</source>
        <translation>Exporter les données&#xa0;: écrit les résultats de cet onglet dans un fichier CSV.</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copier les données</translation>
    </message>
    <message>
        <source>Copy data: puts the ticked results of this tab on the clipboard as text.</source>
        <translation>Copier les données&#xa0;: place les résultats cochés de cet onglet dans le presse-papiers sous forme de texte.</translation>
    </message>
    <message>
        <source>Load data...</source>
        <translation>Charger des données...</translation>
    </message>
    <message>
        <source>Load data: adds the results of a CSV file to the kept results.</source>
        <translation>Charger des données&#xa0;: ajoute les résultats d&apos;un fichier CSV aux résultats conservés.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove: takes the selected results out of the list.</source>
        <translation>Retirer&#xa0;: retire de la liste les résultats sélectionnés.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear: takes every result of this tab out of the list.</source>
        <translation>Vider&#xa0;: retire de la liste tous les résultats de cet onglet.</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notes...</translation>
    </message>
    <message>
        <source>Notes: your notes on the selected result, which the lab report prints with it.</source>
        <translation>Notes&#xa0;: vos notes sur le résultat sélectionné, que le compte rendu imprime avec lui.</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom initial</translation>
    </message>
    <message>
        <source>Reset zoom: shows the whole of every curve again.</source>
        <translation>Zoom initial&#xa0;: affiche de nouveau chaque courbe en entier.</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Résultats conservés</translation>
    </message>
    <message>
        <source>Tick a result to plot it; double-click its label to rename it.</source>
        <translation>Cochez un résultat pour le tracer&#xa0;; double-cliquez sur son étiquette pour le renommer.</translation>
    </message>
    <message>
        <source>Size-tuning summary</source>
        <translation>Résumé de l&apos;accord en taille</translation>
    </message>
    <message>
        <source>%1 summary</source>
        <translation>Résumé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The summary of each kept result, one row a result: its label and what its curve shows, and how its parameters differ from the first result&apos;s.</source>
        <translation>Le résumé de chaque résultat conservé, une ligne par résultat&#xa0;: son étiquette et ce que montre sa courbe, et en quoi ses paramètres diffèrent de ceux du premier résultat.</translation>
    </message>
    <message>
        <source>The plot could not be drawn.</source>
        <translation>Le graphique n&apos;a pas pu être tracé.</translation>
    </message>
    <message>
        <source>No result is kept on this tab.</source>
        <translation>Aucun résultat n&apos;est conservé dans cet onglet.</translation>
    </message>
    <message>
        <source>A tuning file holds one run: select the result to export in the list.</source>
        <translation>Un fichier d&apos;accord contient une seule mesure&#xa0;: sélectionnez dans la liste le résultat à exporter.</translation>
    </message>
    <message>
        <source>Select the result whose notes to write in the list.</source>
        <translation>Sélectionnez dans la liste le résultat dont vous voulez écrire les notes.</translation>
    </message>
    <message>
        <source>Notes - Mirelto</source>
        <translation>Notes - Mirelto</translation>
    </message>
    <message>
        <source>Notes on &quot;%1&quot;:</source>
        <translation>Notes sur «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; has no run to write.</source>
        <translation>Le résultat «&#xa0;%1&#xa0;» n&apos;a pas de mesure à écrire.</translation>
    </message>
    <message>
        <source>No result is shown: tick the results to export in the list.</source>
        <translation>Aucun résultat n&apos;est affiché&#xa0;: cochez dans la liste les résultats à exporter.</translation>
    </message>
    <message>
        <source>No result is shown: tick the results to copy in the list.</source>
        <translation>Aucun résultat n&apos;est affiché&#xa0;: cochez dans la liste les résultats à copier.</translation>
    </message>
    <message>
        <source>Select the results to remove in the list.</source>
        <translation>Sélectionnez dans la liste les résultats à retirer.</translation>
    </message>
    <message>
        <source>Show fits</source>
        <translation>Afficher les ajustements</translation>
    </message>
    <message>
        <source>Show fits: draws each curve&apos;s difference-of-Gaussians fit over its points, dashed in its colour, and adds the fit&apos;s parameters with their 95 % intervals, R² and whether the curve pins them down to the summary.</source>
        <translation>Afficher les ajustements&#xa0;: trace en pointillés, dans sa couleur, l&apos;ajustement par une différence de gaussiennes de chaque courbe sur ses points, et ajoute au résumé les paramètres de l&apos;ajustement avec leurs intervalles à 95 %, le R² et si la courbe permet de les déterminer.</translation>
    </message>
</context>
<context>
    <name>mirelto::ComparisonWindow</name>
    <message>
        <source>Compare results - Mirelto</source>
        <translation>Comparer les résultats - Mirelto</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: no tab holds its results.</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: aucun onglet ne contient ses résultats.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
    <name>mirelto::FieldMapWindow</name>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>Receptive field map - Mirelto</source>
        <translation>Carte du champ récepteur - Mirelto</translation>
    </message>
    <message>
        <source>Spot radius</source>
        <translation>Rayon du spot</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Spot radius (pixels)</source>
        <translation>Rayon du spot (pixels)</translation>
    </message>
    <message>
        <source>Spacing (pixels)</source>
        <translation>Espacement (pixels)</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Measured map</source>
        <translation>Carte mesurée</translation>
    </message>
    <message>
        <source>True field</source>
        <translation>Champ réel</translation>
    </message>
    <message>
        <source>Save map...</source>
        <translation>Enregistrer la carte...</translation>
    </message>
    <message>
        <source>Spot radius: the radius of the small spot flashed at each place of the grid, in pixels, %1 to %2.</source>
        <translation>Rayon du spot&#xa0;: le rayon du petit spot flashé à chaque position de la grille, en pixels, de %1 à %2.</translation>
    </message>
    <message>
        <source>Spacing: the distance between two places of the grid, in pixels, %1 to %2. A finer grid takes longer.</source>
        <translation>Espacement&#xa0;: la distance entre deux positions de la grille, en pixels, de %1 à %2. Une grille plus fine prend plus de temps.</translation>
    </message>
    <message>
        <source>Measured map: the response to the spot at each place of the grid, above or below the spontaneous activity.</source>
        <translation>Carte mesurée&#xa0;: la réponse au spot à chaque position de la grille, au-dessus ou au-dessous de l&apos;activité spontanée.</translation>
    </message>
    <message>
        <source>True field: the receptive field the map is measured from, to compare with.</source>
        <translation>Champ réel&#xa0;: le champ récepteur à partir duquel la carte est mesurée, pour comparaison.</translation>
    </message>
    <message>
        <source>Spot radius: &quot;%1&quot; is not a number.</source>
        <translation>Rayon du spot&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Spacing: %1</source>
        <translation>Espacement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Measuring %1 x %1 points...</source>
        <translation>Mesure de %1 x %1 points...</translation>
    </message>
    <message>
        <source>The map did not complete: %1</source>
        <translation>La carte n&apos;a pas abouti&#xa0;: %1</translation>
    </message>
    <message>
        <source>The map did not complete.</source>
        <translation>La carte n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Completed: %1 points. Window: %2.</source>
        <translation>Terminé&#xa0;: %1 points. Fenêtre&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points.</source>
        <translation>Arrêté après %1 points sur %2.</translation>
    </message>
    <message>
        <source>Correlation with the true field: hidden.</source>
        <translation>Corrélation avec le champ réel&#xa0;: masquée.</translation>
    </message>
    <message>
        <source>Correlation with the field&apos;s response at the same points: %1</source>
        <translation>Corrélation avec la réponse du champ aux mêmes points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing has been mapped yet: run a map first.</source>
        <translation>Rien n&apos;a encore été cartographié&#xa0;: lancez d&apos;abord une carte.</translation>
    </message>
    <message>
        <source>The map can be saved once its run has ended.</source>
        <translation>La carte pourra être enregistrée une fois sa mesure terminée.</translation>
    </message>
    <message>
        <source>Fitted map</source>
        <translation>Carte ajustée</translation>
    </message>
    <message>
        <source>Fitted map: the difference-of-Gaussians fit of the measured map at the same places, in the same colours, each scaled to its own largest response.</source>
        <translation>Carte ajustée&#xa0;: l&apos;ajustement par une différence de gaussiennes de la carte mesurée, aux mêmes positions et dans les mêmes couleurs, chacune mise à l&apos;échelle de sa propre réponse maximale.</translation>
    </message>
    <message>
        <source>Save map: writes the measured map as a CSV table, a PNG or an SVG picture.</source>
        <translation>Enregistrer la carte&#xa0;: écrit la carte mesurée sous forme de tableau CSV, d&apos;image PNG ou SVG.</translation>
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
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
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
    <message>
        <source>%1: %2 (95 % interval %3)</source>
        <translation>%1&#xa0;: %2 (intervalle à 95 %&#xa0;: %3)</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>spikes/s</translation>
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
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Differs from the first run</source>
        <translation>Diffère de la première mesure</translation>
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
    <message>
        <source>F1 (spikes/s)</source>
        <translation>F1 (spikes/s)</translation>
    </message>
    <message>
        <source>Average spike frequency or F1 (spikes/s)</source>
        <translation>Fréquence de décharge moyenne ou F1 (spikes/s)</translation>
    </message>
    <message>
        <source>Spike frequency (spikes/s)</source>
        <translation>Fréquence de décharge (spikes/s)</translation>
    </message>
    <message>
        <source>Average spike frequency (spikes/s)</source>
        <translation>Fréquence de décharge moyenne (spikes/s)</translation>
    </message>
    <message>
        <source>%1: %2 %3, F1 %4</source>
        <translation>%1&#xa0;: %2 %3, F1 %4</translation>
    </message>
</context>
<context>
    <name>mirelto::Laboratory</name>
    <message>
        <source>Experiments</source>
        <translation>Expériences</translation>
    </message>
    <message>
        <source>Circular stimulus of variable radius experiment</source>
        <translation>Expérience du stimulus circulaire de rayon variable</translation>
    </message>
    <message>
        <source>The settings could not be saved.
%1</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.
%1</translation>
    </message>
</context>
<context>
    <name>mirelto::MeasureChoice</name>
    <message>
        <source>Rate</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>The exact average of the signed linear response over the measurement window: it falls below zero where the surround outweighs the centre, which no spikes can</source>
        <translation>La moyenne exacte de la réponse linéaire signée sur la fenêtre de mesure&#xa0;: elle passe sous zéro là où le pourtour l&apos;emporte sur le centre, ce qu&apos;aucun train de PA ne peut faire</translation>
    </message>
    <message>
        <source>Firing rate</source>
        <translation>Fréquence de décharge</translation>
    </message>
    <message>
        <source>The exact average of max(rate, 0) over the measurement window: the rate the spikes are drawn at, which &quot;With spikes&quot; scatters around</source>
        <translation>La moyenne exacte de max(rate, 0) sur la fenêtre de mesure&#xa0;: la fréquence à laquelle les PA sont tirés, autour de laquelle «&#xa0;Avec PA&#xa0;» se disperse</translation>
    </message>
    <message>
        <source>With spikes</source>
        <translation>Avec PA</translation>
    </message>
    <message>
        <source>The mean rate of spike trains drawn from the rate, with its standard error</source>
        <translation>La fréquence moyenne des trains de PA tirés à partir de la fréquence, avec son erreur standard</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Trials: how many spike trains are drawn at each point, %1 to %2.</source>
        <translation>Essais&#xa0;: nombre de trains de PA tirés à chaque point, de %1 à %2.</translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same result again.</source>
        <translation>Graine&#xa0;: le nombre à partir duquel les trains de PA aléatoires sont tirés, de 0 à %1. La même graine redonne le même résultat.</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Graine&#xa0;: %1</translation>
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
    <message>
        <source>TXT file</source>
        <translation>Fichier TXT</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>%1
Rien n&apos;a été modifié.</translation>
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
    <name>mirelto::RecordingFeature</name>
    <message>
        <source>Record spikes</source>
        <translation>Enregistrer les PA</translation>
    </message>
</context>
<context>
    <name>mirelto::RecordingWindow</name>
    <message>
        <source>WAV sound</source>
        <translation>Son WAV</translation>
    </message>
    <message>
        <source>mean %1, variance %2, Fano factor %3</source>
        <translation>moyenne %1, variance %2, facteur de Fano %3</translation>
    </message>
    <message>
        <source>Recording - Mirelto</source>
        <translation>Enregistrement - Mirelto</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Time unit (ms)</source>
        <translation>Unité de temps (ms)</translation>
    </message>
    <message>
        <source>Bin width (points)</source>
        <translation>Largeur des classes (points)</translation>
    </message>
    <message>
        <source>Refractory period (ms)</source>
        <translation>Période réfractaire (ms)</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nouvelle graine</translation>
    </message>
    <message>
        <source>Raster plot and spike PSTH</source>
        <translation>Diagramme en raster et PSTH des PA</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Slow down</source>
        <translation>Ralentir</translation>
    </message>
    <message>
        <source>Save spikes...</source>
        <translation>Enregistrer les PA...</translation>
    </message>
    <message>
        <source>Save sound...</source>
        <translation>Enregistrer le son...</translation>
    </message>
    <message>
        <source>Export plot...</source>
        <translation>Exporter le graphique...</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison</source>
        <translation>Conserver le PSTH pour comparaison</translation>
    </message>
    <message>
        <source>Record the flash</source>
        <translation>Enregistrer le flash</translation>
    </message>
    <message>
        <source>Recording the main window&apos;s stimulus.</source>
        <translation>Enregistrement du stimulus de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Trials: how many times the stimulus is shown, %1 to %2. Each trial draws its own spike train from the same rate. Press Return to apply.</source>
        <translation>Essais&#xa0;: nombre de présentations du stimulus, de %1 à %2. Chaque essai tire son propre train de PA à partir de la même fréquence. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Time unit: how many milliseconds one time unit of the model lasts, %1 to %2. It sets the time axis and how many spikes a rate gives. Press Return to apply.</source>
        <translation>Unité de temps&#xa0;: nombre de millisecondes que dure une unité de temps du modèle, de %1 à %2. Elle fixe l&apos;axe du temps et le nombre de PA que donne une fréquence. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Bin width: how many PSTH points one bar of the spike PSTH spans, %1 to %2. Press Return to apply.</source>
        <translation>Largeur des classes&#xa0;: nombre de points du PSTH couverts par une barre du PSTH des PA, de %1 à %2. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Refractory period: the time after a spike in which no other can follow, in milliseconds, %1 to %2. Press Return to apply.</source>
        <translation>Période réfractaire&#xa0;: le temps après un PA pendant lequel aucun autre ne peut suivre, en millisecondes, de %1 à %2. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>Seed: the number the random spike trains are drawn from, 0 to %1. The same seed gives the same spikes again. Press Return to apply.</source>
        <translation>Graine&#xa0;: le nombre à partir duquel les trains de PA aléatoires sont tirés, de 0 à %1. La même graine redonne les mêmes PA. Appuyez sur Entrée pour appliquer.</translation>
    </message>
    <message>
        <source>New seed: draws a new seed and records the spikes again.</source>
        <translation>Nouvelle graine&#xa0;: tire une nouvelle graine et enregistre de nouveau les PA.</translation>
    </message>
    <message>
        <source>Raster plot: a row per trial, a tick per spike. Spike PSTH: the spikes of all trials counted in bins, with the exact rate drawn over it. The signal-ON period is shaded.</source>
        <translation>Diagramme en raster&#xa0;: une ligne par essai, un trait par PA. PSTH des PA&#xa0;: les PA de tous les essais comptés par classes, avec la fréquence exacte tracée par-dessus. La période signal ON est ombrée.</translation>
    </message>
    <message>
        <source>Stop: ends the clicks.</source>
        <translation>Arrêter&#xa0;: arrête les clics.</translation>
    </message>
    <message>
        <source>Volume of the clicks, 0 to 100 percent.</source>
        <translation>Volume des clics, de 0 à 100 pour cent.</translation>
    </message>
    <message>
        <source>Slow down: plays the spikes this many times slower, 1 to 20, so that the clicks of a strong response can be told apart.</source>
        <translation>Ralentir&#xa0;: joue les PA ce nombre de fois plus lentement, de 1 à 20, pour que l&apos;on puisse distinguer les clics d&apos;une réponse forte.</translation>
    </message>
    <message>
        <source>Save spikes: writes every trial&apos;s spike times to a CSV file.</source>
        <translation>Enregistrer les PA&#xa0;: écrit les instants des PA de chaque essai dans un fichier CSV.</translation>
    </message>
    <message>
        <source>Save sound: writes the spikes of every trial as clicks to a WAV file.</source>
        <translation>Enregistrer le son&#xa0;: écrit les PA de chaque essai sous forme de clics dans un fichier WAV.</translation>
    </message>
    <message>
        <source>Export plot: writes both plots as an SVG, a PDF or a PNG picture.</source>
        <translation>Exporter le graphique&#xa0;: écrit les deux graphiques sous forme d&apos;image SVG, PDF ou PNG.</translation>
    </message>
    <message>
        <source>Keep PSTH for comparison: adds the spike PSTH to the PSTH tab of the Compare window.</source>
        <translation>Conserver le PSTH pour comparaison&#xa0;: ajoute le PSTH des PA à l&apos;onglet PSTH de la fenêtre Comparer.</translation>
    </message>
    <message>
        <source>Record the flash: records the main window&apos;s stimulus again, in place of the stimulus in time sent from the Stimuli in time window.</source>
        <translation>Enregistrer le flash&#xa0;: enregistre de nouveau le stimulus de la fenêtre principale, à la place du stimulus dans le temps envoyé par la fenêtre Stimuli dans le temps.</translation>
    </message>
    <message>
        <source>Recording the stimulus in time %1.</source>
        <translation>Enregistrement du stimulus dans le temps %1.</translation>
    </message>
    <message>
        <source>The response is zero everywhere: no spikes were recorded.</source>
        <translation>La réponse est nulle partout&#xa0;: aucun PA n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Spikes per trial, whole trial: %1.</source>
        <translation>PA par essai, essai entier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Spikes per trial, averaging window (points %1 to %2): %3.
Whole trial: %4.</source>
        <translation>PA par essai, fenêtre de moyennage (points %1 à %2)&#xa0;: %3.
Essai entier&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Play the spikes as clicks, trial after trial, until Stop</source>
        <translation>Joue les PA sous forme de clics, essai après essai, jusqu&apos;à Arrêter</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet.</source>
        <translation>Rien n&apos;a encore été enregistré.</translation>
    </message>
    <message>
        <source>The PSTH tab keeps the flash&apos;s PSTH; keep a response to a stimulus in time from the Stimuli in time window.</source>
        <translation>L&apos;onglet PSTH conserve le PSTH du flash&#xa0;; conservez une réponse à un stimulus dans le temps depuis la fenêtre Stimuli dans le temps.</translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationFeature</name>
    <message>
        <source>Reverse correlation...</source>
        <translation>Corrélation inverse...</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Attendez la fin de l&apos;expérience dans la fenêtre principale.</translation>
    </message>
</context>
<context>
    <name>mirelto::ReverseCorrelationWindow</name>
    <message>
        <source>Reverse correlation - Mirelto</source>
        <translation>Corrélation inverse - Mirelto</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Taille des blocs</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Noise seed</source>
        <translation>Graine du bruit</translation>
    </message>
    <message>
        <source>Recording length</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Lags</source>
        <translation>Retards</translation>
    </message>
    <message>
        <source>Spike seed</source>
        <translation>Graine des PA</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gaussienne</translation>
    </message>
    <message>
        <source>Block size (pixels)</source>
        <translation>Taille des blocs (pixels)</translation>
    </message>
    <message>
        <source>Frame (ms)</source>
        <translation>Trame (ms)</translation>
    </message>
    <message>
        <source>Recording length (s)</source>
        <translation>Durée d&apos;enregistrement (s)</translation>
    </message>
    <message>
        <source>Lags (frames)</source>
        <translation>Retards (trames)</translation>
    </message>
    <message>
        <source>Spike-triggered average by lag</source>
        <translation>Moyenne déclenchée par les PA, par retard</translation>
    </message>
    <message>
        <source>True kernel by lag</source>
        <translation>Noyau réel, par retard</translation>
    </message>
    <message>
        <source>Correlation against minutes recorded</source>
        <translation>Corrélation en fonction des minutes enregistrées</translation>
    </message>
    <message>
        <source>Nonlinearity</source>
        <translation>Non-linéarité</translation>
    </message>
    <message>
        <source>Spike-triggered average, lag 0 on the left</source>
        <translation>Moyenne déclenchée par les PA, retard 0 à gauche</translation>
    </message>
    <message>
        <source>True kernel at the same lags</source>
        <translation>Noyau réel aux mêmes retards</translation>
    </message>
    <message>
        <source>Correlation as the recording grew</source>
        <translation>Corrélation à mesure que l&apos;enregistrement s&apos;allonge</translation>
    </message>
    <message>
        <source>Spike rate against the STA&apos;s prediction</source>
        <translation>Fréquence de décharge en fonction de la prédiction de la STA</translation>
    </message>
    <message>
        <source>Space-time slice through the centre</source>
        <translation>Coupe espace-temps passant par le centre</translation>
    </message>
    <message>
        <source>Time courses of centre and surround</source>
        <translation>Décours temporels du centre et du pourtour</translation>
    </message>
    <message>
        <source>STA through the centre row, lag 0 at the top</source>
        <translation>STA le long de la ligne centrale, retard 0 en haut</translation>
    </message>
    <message>
        <source>STA of the centre and of the surround by lag</source>
        <translation>STA du centre et du pourtour, par retard</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Block size: %1</source>
        <translation>Taille des blocs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Frame: &quot;%1&quot; is not a number.</source>
        <translation>Trame&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Contrast: &quot;%1&quot; is not a number.</source>
        <translation>Contraste&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Recording length: &quot;%1&quot; is not a number.</source>
        <translation>Durée d&apos;enregistrement&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Lags: %1</source>
        <translation>Retards&#xa0;: %1</translation>
    </message>
    <message>
        <source>Noise seed: %1</source>
        <translation>Graine du bruit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spike seed: %1</source>
        <translation>Graine des PA&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recording %1 s of white noise...</source>
        <translation>Enregistrement de %1 s de bruit blanc...</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>%1 spikes in %2 frames.</source>
        <translation>%1 PA en %2 trames.</translation>
    </message>
    <message>
        <source>The true kernel of a mystery cell stays hidden: read its polarity and centre from the STA.</source>
        <translation>Le noyau réel d&apos;une cellule mystère reste masqué&#xa0;: lisez sa polarité et son centre sur la STA.</translation>
    </message>
    <message>
        <source>minutes recorded</source>
        <translation>minutes enregistrées</translation>
    </message>
    <message>
        <source>correlation</source>
        <translation>corrélation</translation>
    </message>
    <message>
        <source>STA prediction</source>
        <translation>prédiction de la STA</translation>
    </message>
    <message>
        <source>spikes/s</source>
        <translation>spikes/s</translation>
    </message>
    <message>
        <source>centre (ON blocks)</source>
        <translation>centre (blocs ON)</translation>
    </message>
    <message>
        <source>surround (ON blocks)</source>
        <translation>pourtour (blocs ON)</translation>
    </message>
    <message>
        <source>surround (OFF blocks)</source>
        <translation>pourtour (blocs OFF)</translation>
    </message>
    <message>
        <source>centre (OFF blocks)</source>
        <translation>centre (blocs OFF)</translation>
    </message>
    <message>
        <source>lag (ms)</source>
        <translation>retard (ms)</translation>
    </message>
    <message>
        <source>mean STA</source>
        <translation>STA moyenne</translation>
    </message>
    <message>
        <source>STA and kernel, CSV</source>
        <translation>STA et noyau, CSV</translation>
    </message>
    <message>
        <source>Spikes, CSV</source>
        <translation>Potentiels d&apos;action, CSV</translation>
    </message>
    <message>
        <source>Noise frames, CSV</source>
        <translation>Trames de bruit, CSV</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: run a recording first.</source>
        <translation>Rien n&apos;a encore été enregistré&#xa0;: lancez d&apos;abord un enregistrement.</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non définie</translation>
    </message>
    <message>
        <source>Correlation of STA and kernel over every lag and block: %1. Of the STA summed over lags with the field&apos;s weights per block: %2.</source>
        <translation>Corrélation entre la STA et le noyau sur tous les retards et tous les blocs&#xa0;: %1. Pour la STA sommée sur les retards avec les poids du champ par bloc&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>mirelto::RunBar</name>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Run: measures every point with the main window&apos;s neuron as it is now.</source>
        <translation>Lancer&#xa0;: mesure chaque point avec le neurone de la fenêtre principale dans son état actuel.</translation>
    </message>
    <message>
        <source>Stop: ends the run after the point being measured.</source>
        <translation>Arrêter&#xa0;: termine la mesure après le point en cours.</translation>
    </message>
    <message>
        <source>Progress of the run, 0 to 100 percent of the points measured.</source>
        <translation>Progression de la mesure, de 0 à 100 pour cent des points mesurés.</translation>
    </message>
</context>
<context>
    <name>mirelto::SessionFeature</name>
    <message>
        <source>Mirelto session</source>
        <translation>Session Mirelto</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Fichier HTML</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>Open session...</source>
        <translation>Ouvrir une session...</translation>
    </message>
    <message>
        <source>Save session...</source>
        <translation>Enregistrer la session...</translation>
    </message>
    <message>
        <source>Undo clear kept results</source>
        <translation>Annuler l&apos;effacement des résultats conservés</translation>
    </message>
    <message>
        <source>Lab report...</source>
        <translation>Compte rendu...</translation>
    </message>
    <message>
        <source>The kept results have not been saved in a session.
Do you want to save them before they are closed?</source>
        <translation>Les résultats conservés n&apos;ont pas été enregistrés dans une session.
Voulez-vous les enregistrer avant leur fermeture&#xa0;?</translation>
    </message>
    <message>
        <source>No result is kept: keep some results for the report first.</source>
        <translation>Aucun résultat n&apos;est conservé&#xa0;: conservez d&apos;abord des résultats pour le compte rendu.</translation>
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
        <translation>Paramètre n°&#xa0;1</translation>
    </message>
    <message>
        <source>Parameter #2</source>
        <translation>Paramètre n°&#xa0;2</translation>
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
    <name>mirelto::TimeLabFeature</name>
    <message>
        <source>Gratings and flicker...</source>
        <translation>Réseaux et scintillement...</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Attendez la fin de l&apos;expérience dans la fenêtre principale.</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeResponseChart</name>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Stimulus on</source>
        <translation>Stimulus allumé</translation>
    </message>
    <message>
        <source>Spontaneous activity</source>
        <translation>Activité spontanée</translation>
    </message>
    <message>
        <source>End of the transient</source>
        <translation>Fin du transitoire</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Spike frequency (spikes/s)</source>
        <translation>Fréquence de décharge (spikes/s)</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusForm</name>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Form: a spot or an annulus, flashed or flickering; a grating, static, drifting or in counter-phase; a bar, flashed or moving.</source>
        <translation>Forme&#xa0;: un spot ou un anneau, flashé ou scintillant&#xa0;; un réseau, statique, défilant ou en contre-phase&#xa0;; une barre, flashée ou en mouvement.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Contrast: from -1 (black, darker than the gray background) to 1 (white). 0 is the background itself.</source>
        <translation>Contraste&#xa0;: de -1 (noir, plus sombre que le fond gris) à 1 (blanc). 0 est le fond lui-même.</translation>
    </message>
    <message>
        <source>X offset (pixels)</source>
        <translation>Décalage X (pixels)</translation>
    </message>
    <message>
        <source>X offset: how far the stimulus&apos;s centre lies right of the field&apos;s centre, in pixels.</source>
        <translation>Décalage X&#xa0;: distance entre le centre du stimulus et le centre du champ, vers la droite, en pixels.</translation>
    </message>
    <message>
        <source>Y offset (pixels)</source>
        <translation>Décalage Y (pixels)</translation>
    </message>
    <message>
        <source>Y offset: how far the stimulus&apos;s centre lies above the field&apos;s centre, in pixels.</source>
        <translation>Décalage Y&#xa0;: distance entre le centre du stimulus et le centre du champ, vers le haut, en pixels.</translation>
    </message>
    <message>
        <source>Onset (ms)</source>
        <translation>Début (ms)</translation>
    </message>
    <message>
        <source>Onset: when the stimulus comes on, in ms from the start of the response (0 to 60000).</source>
        <translation>Début&#xa0;: instant où le stimulus apparaît, en ms depuis le début de la réponse (de 0 à 60000).</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Durée (ms)</translation>
    </message>
    <message>
        <source>Duration: how long the stimulus stays on, in ms (0 to 60000). Empty: the field&apos;s signal-ON period; for a moving bar, the time it takes to cross the field.</source>
        <translation>Durée&#xa0;: temps pendant lequel le stimulus reste allumé, en ms (de 0 à 60000). Vide&#xa0;: la période signal ON du champ&#xa0;; pour une barre en mouvement, le temps qu&apos;elle met à traverser le champ.</translation>
    </message>
    <message>
        <source>Radius (pixels)</source>
        <translation>Rayon (pixels)</translation>
    </message>
    <message>
        <source>Radius: the spot&apos;s radius, in pixels.</source>
        <translation>Rayon&#xa0;: le rayon du spot, en pixels.</translation>
    </message>
    <message>
        <source>Inner radius (pixels)</source>
        <translation>Rayon intérieur (pixels)</translation>
    </message>
    <message>
        <source>Inner radius: the annulus lights the points farther than this from its centre, in pixels (0 up to the outer radius).</source>
        <translation>Rayon intérieur&#xa0;: l&apos;anneau éclaire les points situés plus loin que cette distance de son centre, en pixels (de 0 jusqu&apos;au rayon extérieur).</translation>
    </message>
    <message>
        <source>Outer radius (pixels)</source>
        <translation>Rayon extérieur (pixels)</translation>
    </message>
    <message>
        <source>Outer radius: the annulus lights the points up to this far from its centre, in pixels.</source>
        <translation>Rayon extérieur&#xa0;: l&apos;anneau éclaire les points jusqu&apos;à cette distance de son centre, en pixels.</translation>
    </message>
    <message>
        <source>Flicker (Hz)</source>
        <translation>Scintillement (Hz)</translation>
    </message>
    <message>
        <source>Flicker: how many times a second the contrast turns from bright to dark and back. 0: flashed once.</source>
        <translation>Scintillement&#xa0;: nombre de fois par seconde où le contraste passe du clair au sombre et revient. 0&#xa0;: un seul flash.</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Wave: a sine wave changes smoothly; a square wave jumps between +contrast and -contrast.</source>
        <translation>Onde&#xa0;: une onde sinusoïdale varie en douceur&#xa0;; une onde carrée saute entre +contraste et -contraste.</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles/degree)</source>
        <translation>Fréquence spatiale (cycles/degré)</translation>
    </message>
    <message>
        <source>Spatial frequency: the grating&apos;s cycles per degree, from 0 up to half the pixels per degree (half a cycle on one pixel).</source>
        <translation>Fréquence spatiale&#xa0;: les cycles par degré du réseau, de 0 jusqu&apos;à la moitié des pixels par degré (un demi-cycle sur un pixel).</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Motion: static (flashed), drifting across the field, or in counter-phase (standing still while its contrast reverses).</source>
        <translation>Mouvement&#xa0;: statique (flashé), défilant à travers le champ, ou en contre-phase (immobile tandis que son contraste s&apos;inverse).</translation>
    </message>
    <message>
        <source>Temporal frequency (Hz)</source>
        <translation>Fréquence temporelle (Hz)</translation>
    </message>
    <message>
        <source>Temporal frequency: cycles a second of the drift or of the contrast reversal.</source>
        <translation>Fréquence temporelle&#xa0;: cycles par seconde du défilement ou de l&apos;inversion de contraste.</translation>
    </message>
    <message>
        <source>Spatial phase (degrees)</source>
        <translation>Phase spatiale (degrés)</translation>
    </message>
    <message>
        <source>Spatial phase: shifts the grating&apos;s bars across the field; 0 puts a bright bar on the stimulus&apos;s centre, 90 puts the centre between a bright and a dark bar.</source>
        <translation>Phase spatiale&#xa0;: décale les barres du réseau à travers le champ&#xa0;; 0 place une barre claire sur le centre du stimulus, 90 place le centre entre une barre claire et une barre sombre.</translation>
    </message>
    <message>
        <source>Orientation (degrees)</source>
        <translation>Orientation (degrés)</translation>
    </message>
    <message>
        <source>Orientation: 0 gives vertical bars; positive turns them.</source>
        <translation>Orientation&#xa0;: 0 donne des barres verticales&#xa0;; une valeur positive les fait tourner.</translation>
    </message>
    <message>
        <source>Aperture radius (pixels)</source>
        <translation>Rayon de l&apos;ouverture (pixels)</translation>
    </message>
    <message>
        <source>Aperture radius: only the points this close to the stimulus&apos;s centre see the grating. 0: no aperture.</source>
        <translation>Rayon de l&apos;ouverture&#xa0;: seuls les points situés à cette distance du centre du stimulus, ou plus près, voient le réseau. 0&#xa0;: pas d&apos;ouverture.</translation>
    </message>
    <message>
        <source>Width (pixels)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>Width: the bar&apos;s width across, in pixels.</source>
        <translation>Largeur&#xa0;: la largeur de la barre, en travers, en pixels.</translation>
    </message>
    <message>
        <source>Length (pixels)</source>
        <translation>Longueur (pixels)</translation>
    </message>
    <message>
        <source>Length: the bar&apos;s length along, in pixels.</source>
        <translation>Longueur&#xa0;: la longueur de la barre, dans son axe, en pixels.</translation>
    </message>
    <message>
        <source>Speed (degrees/s)</source>
        <translation>Vitesse (degrés/s)</translation>
    </message>
    <message>
        <source>Speed: how fast the bar moves across the field, in degrees a second; 0 flashes it in place. A moving bar starts just outside the field.</source>
        <translation>Vitesse&#xa0;: vitesse à laquelle la barre traverse le champ, en degrés par seconde&#xa0;; 0 la flashe sur place. Une barre en mouvement part juste à l&apos;extérieur du champ.</translation>
    </message>
    <message>
        <source>Response (ms)</source>
        <translation>Réponse (ms)</translation>
    </message>
    <message>
        <source>Response: how long the response is computed, in ms (at most 60000). Empty: until it is back at rest.</source>
        <translation>Réponse&#xa0;: durée sur laquelle la réponse est calculée, en ms (au plus 60000). Vide&#xa0;: jusqu&apos;à son retour au repos.</translation>
    </message>
    <message>
        <source>Time step (ms)</source>
        <translation>Pas de temps (ms)</translation>
    </message>
    <message>
        <source>Time step: how often the response is sampled, in ms; at least 4 samples a cycle of the temporal frequency. Empty: the PSTH&apos;s time scale.</source>
        <translation>Pas de temps&#xa0;: intervalle d&apos;échantillonnage de la réponse, en ms&#xa0;; au moins 4 échantillons par cycle de la fréquence temporelle. Vide&#xa0;: l&apos;échelle de temps du PSTH.</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Annulus</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Grating</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusoïdale</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Drifting</source>
        <translation>Défilant</translation>
    </message>
    <message>
        <source>Counter-phase</source>
        <translation>Contre-phase</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>mirelto::TimeStimulusWindow</name>
    <message>
        <source>Stimuli in time - Mirelto</source>
        <translation>Stimuli dans le temps - Mirelto</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>Stimulus: the contrast on every point of the picture as it plays, over the gray background (white is contrast 1, black -1); the dashed circle is the receptive field&apos;s edge.</source>
        <translation>Stimulus&#xa0;: le contraste en chaque point de l&apos;image pendant la lecture, sur le fond gris (blanc&#xa0;: contraste 1, noir&#xa0;: -1)&#xa0;; le cercle en pointillés est le bord du champ récepteur.</translation>
    </message>
    <message>
        <source>Response over time</source>
        <translation>Réponse au cours du temps</translation>
    </message>
    <message>
        <source>Response over time: the spike frequency grows as the stimulus plays. The shading is the stimulus&apos;s time on; the dashed red line ends the transient, when the signals of every field point have arrived. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Réponse au cours du temps&#xa0;: la fréquence de décharge se construit à mesure que le stimulus est joué. La zone ombrée correspond au temps d&apos;allumage du stimulus&#xa0;; la ligne rouge en pointillés marque la fin du transitoire, lorsque les signaux de tous les points du champ sont arrivés. Tracez un rectangle ou tournez la molette pour zoomer&#xa0;; le clic droit fait un zoom arrière.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play: plays the stimulus and the response from where they stand, or pauses.</source>
        <translation>Lecture&#xa0;: joue le stimulus et la réponse à partir de leur position actuelle, ou les met en pause.</translation>
    </message>
    <message>
        <source>From the start</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>From the start: plays the stimulus and the response again from time 0.</source>
        <translation>Depuis le début&#xa0;: rejoue le stimulus et la réponse à partir du temps 0.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Speed: how many times faster than real time the stimulus plays; below 1 it plays slower, so that a fast flicker or drift can be followed by eye.</source>
        <translation>Vitesse&#xa0;: combien de fois plus vite que le temps réel le stimulus est joué&#xa0;; en dessous de 1, il est joué plus lentement, pour qu&apos;un scintillement ou un défilement rapide puisse être suivi à l&apos;œil.</translation>
    </message>
    <message>
        <source>Keep for comparison</source>
        <translation>Conserver pour comparaison</translation>
    </message>
    <message>
        <source>Keep for comparison: adds the response to the Response tab of the Compare window.</source>
        <translation>Conserver pour comparaison&#xa0;: ajoute la réponse à l&apos;onglet Réponse de la fenêtre Comparer.</translation>
    </message>
    <message>
        <source>Record spikes</source>
        <translation>Enregistrer les PA</translation>
    </message>
    <message>
        <source>Record spikes: the recording window draws spike trains from this response and plays them as clicks, locked to the stimulus.</source>
        <translation>Enregistrer les PA&#xa0;: la fenêtre d&apos;enregistrement tire des trains de potentiels d&apos;action de cette réponse et les fait entendre sous forme de clics, calés sur le stimulus.</translation>
    </message>
    <message>
        <source>Computing the response...</source>
        <translation>Calcul de la réponse...</translation>
    </message>
    <message>
        <source>The response was not computed: %1</source>
        <translation>La réponse n&apos;a pas été calculée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The response was not computed.</source>
        <translation>La réponse n&apos;a pas été calculée.</translation>
    </message>
    <message>
        <source>The stimulus does not repeat in time: no harmonics.</source>
        <translation>Le stimulus ne se répète pas dans le temps&#xa0;: pas d&apos;harmoniques.</translation>
    </message>
    <message>
        <source>- (F0 is 0)</source>
        <translation>- (F0 vaut 0)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kept for comparison on the &quot;%1&quot; tab.</source>
        <translation>Conservée pour comparaison dans l&apos;onglet «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Not kept for comparison: %1</source>
        <translation>Non conservée pour comparaison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 apart.</source>
        <translation>Calculée&#xa0;: %1 échantillons, espacés de %2.</translation>
    </message>
    <message>
        <source>Computed: %1 samples, %2 apart; the transient lasts until %3.</source>
        <translation>Calculée&#xa0;: %1 échantillons, espacés de %2&#xa0;; le transitoire dure jusqu&apos;à %3.</translation>
    </message>
    <message>
        <source>Peak %1 at %2, lowest %3 at %4, mean while the stimulus is on %5.</source>
        <translation>Pic %1 à %2, minimum %3 à %4, moyenne pendant que le stimulus est allumé %5.</translation>
    </message>
    <message>
        <source>Peak %1 at %2, lowest %3 at %4.</source>
        <translation>Pic %1 à %2, minimum %3 à %4.</translation>
    </message>
    <message>
        <source>Harmonics at %1 over %2 whole cycles of the steady state: F0 (mean) %3    F1 %4 at phase %5    F2 %6 at phase %7    F1/F0 %8</source>
        <translation>Harmoniques à %1 sur %2 cycles entiers du régime permanent&#xa0;: F0 (moyenne) %3    F1 %4 à la phase %5    F2 %6 à la phase %7    F1/F0 %8</translation>
    </message>
</context>
<context>
    <name>mirelto::TuningFeature</name>
    <message>
        <source>Tuning curves</source>
        <translation>Courbes d&apos;accord</translation>
    </message>
    <message>
        <source>Map receptive field</source>
        <translation>Cartographier le champ récepteur</translation>
    </message>
    <message>
        <source>Wait for the experiment in the main window to end.</source>
        <translation>Attendez la fin de l&apos;expérience dans la fenêtre principale.</translation>
    </message>
</context>
<context>
    <name>mirelto::TuningWindow</name>
    <message>
        <source>Tuning curves - Mirelto</source>
        <translation>Courbes d&apos;accord - Mirelto</translation>
    </message>
    <message>
        <source>Vary</source>
        <translation>Varier</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>From %1 to %2, both ends included</source>
        <translation>De %1 à %2, bornes incluses</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmique</translation>
    </message>
    <message>
        <source>Points evenly spaced in the logarithm (both ends above 0)</source>
        <translation>Points régulièrement espacés sur une échelle logarithmique (les deux bornes au-dessus de 0)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>The line the spot moves along: 0 along X, 90 along Y (upward)</source>
        <translation>La droite le long de laquelle le spot se déplace&#xa0;: 0 selon X, 90 selon Y (vers le haut)</translation>
    </message>
    <message>
        <source>Pixels per degree</source>
        <translation>Pixels par degré</translation>
    </message>
    <message>
        <source>How many pixels of the picture make one degree of visual angle</source>
        <translation>Nombre de pixels de l&apos;image correspondant à un degré d&apos;angle visuel</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Angle (degrés)</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Tuning plot</source>
        <translation>Graphique d&apos;accord</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exporter les données...</translation>
    </message>
    <message>
        <source>Export data: writes the last curve, its summary and its fit when one is shown, to a CSV file as the batch runner writes it.</source>
        <translation>Exporter les données&#xa0;: écrit la dernière courbe, son résumé et son ajustement s&apos;il est affiché, dans un fichier CSV tel que l&apos;écrit le programme de traitement par lots.</translation>
    </message>
    <message>
        <source>Vary: what the run changes from point to point, while everything else stays as the main window has it.</source>
        <translation>Varier&#xa0;: ce que la mesure change d&apos;un point à l&apos;autre, tout le reste restant tel que dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>From: the first value of the sweep. Choosing what to vary puts its usual range here.</source>
        <translation>De&#xa0;: la première valeur du balayage. Choisir ce qui varie place ici sa plage habituelle.</translation>
    </message>
    <message>
        <source>To: the last value of the sweep.</source>
        <translation>À&#xa0;: la dernière valeur du balayage.</translation>
    </message>
    <message>
        <source>No curve has been measured yet: Run first.</source>
        <translation>Aucune courbe n&apos;a encore été mesurée&#xa0;: lancez d&apos;abord une mesure.</translation>
    </message>
    <message>
        <source>the main window&apos;s %1; each point sets its %2</source>
        <translation>le %1 de la fenêtre principale&#xa0;; varie d&apos;un point à l&apos;autre&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tuning plot: the response at each point of the sweep, with its standard error when measured with spikes. Drag a rectangle or turn the wheel to zoom; right-click zooms out.</source>
        <translation>Graphique d&apos;accord&#xa0;: la réponse à chaque point du balayage, avec son erreur standard lorsqu&apos;elle est mesurée avec des PA. Tracez un rectangle ou tournez la molette pour zoomer&#xa0;; le clic droit fait un zoom arrière.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Cette mesure</translation>
    </message>
    <message>
        <source>Measuring %1 points...</source>
        <translation>Mesure de %1 points...</translation>
    </message>
    <message>
        <source>The run did not complete: %1</source>
        <translation>La mesure n&apos;a pas abouti&#xa0;: %1</translation>
    </message>
    <message>
        <source>The run did not complete.</source>
        <translation>La mesure n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 points. A stopped run is not kept for comparison.</source>
        <translation>Arrêté après %1 points sur %2. Une mesure arrêtée n&apos;est pas conservée pour comparaison.</translation>
    </message>
    <message>
        <source>Completed: %1 points.</source>
        <translation>Terminé&#xa0;: %1 points.</translation>
    </message>
    <message>
        <source>%1 Kept for comparison on the &quot;%2&quot; tab.</source>
        <translation>%1 Conservée pour comparaison dans l&apos;onglet «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 Not kept for comparison: %2</source>
        <translation>%1 Non conservée pour comparaison&#xa0;: %2</translation>
    </message>
    <message>
        <source>Centre: %1 (a centred spot of %2 pixels)</source>
        <translation>Centre&#xa0;: %1 (un spot centré de %2 pixels)</translation>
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
        <translation>sans signe</translation>
    </message>
    <message>
        <source>Window: %1</source>
        <translation>Fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Whole field lit R (spikes/s): %1; the figures are those of the pattern, R - R_field / 2</source>
        <translation>R avec tout le champ éclairé (spikes/s)&#xa0;: %1&#xa0;; les valeurs sont celles du motif, R - R_field / 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>- (%1)</source>
        <translation>- (%1)</translation>
    </message>
    <message>
        <source>Stopped when the window was closed. A stopped run is not kept for comparison.</source>
        <translation>Arrêté à la fermeture de la fenêtre. Une mesure arrêtée n&apos;est pas conservée pour comparaison.</translation>
    </message>
    <message>
        <source>a stimulus in time of its own, %1; each point sets its %2</source>
        <translation>un stimulus dans le temps qui lui est propre, %1&#xa0;; varie d&apos;un point à l&apos;autre&#xa0;: %2</translation>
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
<context>
    <name>mirelto::WindowChoiceBox</name>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Steady response</source>
        <translation>Réponse stable</translation>
    </message>
    <message>
        <source>Whole signal-ON period</source>
        <translation>Toute la période signal ON</translation>
    </message>
    <message>
        <source>The PSTH page&apos;s window</source>
        <translation>La fenêtre de la page PSTH</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Window from (ms)</source>
        <translation>Fenêtre à partir de (ms)</translation>
    </message>
    <message>
        <source>Window to (ms)</source>
        <translation>Fenêtre jusqu&apos;à (ms)</translation>
    </message>
    <message>
        <source>Window: the part of each point&apos;s response that is averaged. Steady response: from the moment the signal of the field&apos;s farthest point has arrived to the switch-off, where every lit point adds its weight. Whole signal-ON period: from the onset. The PSTH page&apos;s window: its points, early in the response, which only the inner field reaches. Custom: from-to in milliseconds of model time (the recording&apos;s time unit).</source>
        <translation>Fenêtre&#xa0;: la partie de la réponse de chaque point qui est moyennée. Réponse stable&#xa0;: depuis l&apos;instant où le signal du point le plus éloigné du champ est arrivé jusqu&apos;à l&apos;extinction, là où chaque point éclairé apporte son poids. Toute la période signal ON&#xa0;: depuis l&apos;apparition. La fenêtre de la page PSTH&#xa0;: ses points, au début de la réponse, que seule la partie interne du champ atteint. Personnalisée&#xa0;: de-à en millisecondes de temps du modèle (l&apos;unité de temps de l&apos;enregistrement).</translation>
    </message>
    <message>
        <source>Window from: where a custom window begins, in milliseconds, 0 or more.</source>
        <translation>Fenêtre à partir de&#xa0;: là où commence une fenêtre personnalisée, en millisecondes, 0 ou plus.</translation>
    </message>
    <message>
        <source>Window to: where a custom window ends, in milliseconds, after it begins; the points whose time lies in [from, to) are averaged.</source>
        <translation>Fenêtre jusqu&apos;à&#xa0;: là où se termine une fenêtre personnalisée, en millisecondes, après son début&#xa0;; les points dont le temps est dans [de, à) sont moyennés.</translation>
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
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
</context>
</TS>
