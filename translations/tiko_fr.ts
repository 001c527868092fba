<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tiko::CommandLine</name>
    <message>
        <source>A two-lane road seen from above, with cars that drive, queue and leave.

Double-click the road, or choose Tiko &gt; Tiko Options..., to change how busy each
lane is, how fast new cars are, how close they follow and how smoothly they move.
The Tiko menu also keeps the window on top and docks it into the top-right
corner of the screen. Qt&apos;s own options, such as -platform and -display, work too.</source>
        <translation>Une route à deux voies vue d’en haut, avec des voitures qui roulent, font la queue
et s’en vont.

Un double-clic sur la route, ou Tiko &gt; Options de Tiko..., règle la densité de
chaque voie, la vitesse des nouvelles voitures, la distance qu’elles gardent et la
fluidité de leur mouvement. Le menu Tiko garde aussi la fenêtre au premier plan et
l’ancre dans le coin supérieur droit de l’écran. Les options propres à Qt, comme
-platform et -display, fonctionnent aussi.</translation>
    </message>
</context>
<context>
    <name>tiko::CommandLineText</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>%1. Try &apos;%2 --help&apos;.</source>
        <translation>%1. Essayez « %2 --help ».</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
</context>
<context>
    <name>tiko::ConfigFile</name>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>un dossier se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO) stands where the file should be</source>
        <translation>un tube nommé (FIFO) se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>a device stands where the file should be</source>
        <translation>un périphérique se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>a socket stands where the file should be</source>
        <translation>une socket se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>something that is no regular file stands where the file should be</source>
        <translation>autre chose qu’un fichier ordinaire se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large to be Tiko&apos;s settings</source>
        <translation>le fichier dépasse 1 Mio, trop grand pour être les réglages de Tiko</translation>
    </message>
    <message>
        <source>there is no space left on the disk (is the disk full?)</source>
        <translation>il n’y a plus de place sur le disque (le disque est-il plein ?)</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>une partie de son chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be made: %2</source>
        <translation>son fichier de verrou « %1 » ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>un autre programme détient son fichier de verrou « %1 »</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be made</source>
        <translation>son fichier de verrou « %1 » ne peut pas être créé</translation>
    </message>
    <message>
        <source>its symbolic links go round in a circle</source>
        <translation>ses liens symboliques tournent en rond</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept: %1</source>
        <translation>son propriétaire et son groupe ne peuvent pas être conservés : %1</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>son dossier « %1 » ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>the settings would make the file larger than 1 MiB, more than Tiko reads</source>
        <translation>avec ces réglages, le fichier dépasserait 1 Mio, plus que ce que Tiko lit</translation>
    </message>
</context>
<context>
    <name>tiko::IniText</name>
    <message>
        <source>its text cannot be handed to QSettings to check the change</source>
        <translation>son texte ne peut pas être confié à QSettings pour vérifier la modification</translation>
    </message>
    <message>
        <source>Tiko cannot set its options in it without changing how other settings in it read</source>
        <translation>Tiko ne peut pas y écrire ses options sans changer la lecture d’autres réglages du fichier</translation>
    </message>
</context>
<context>
    <name>tiko::Options</name>
    <message>
        <source>position %1 of %2</source>
        <translation>position %1 sur %2</translation>
    </message>
    <message>
        <source>busiest: a car whenever the lane has room</source>
        <translation>très dense : une voiture dès que la voie a de la place</translation>
    </message>
    <message>
        <source>quiet: no new cars</source>
        <translation>calme : plus de nouvelles voitures</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>dense</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>light</source>
        <translation>léger</translation>
    </message>
    <message>
        <source>%1, level %2 of %3</source>
        <translation>%1, niveau %2 sur %3</translation>
    </message>
    <message>
        <source>Brenk Tiko Options</source>
        <translation>Options de Brenk Tiko</translation>
    </message>
    <message>
        <source>%1, from %2 to %3</source>
        <translation>%1, de %2 à %3</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Consistent</source>
        <translation>Régulier</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Car Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Road Rage</source>
        <translation>Agressif</translation>
    </message>
    <message>
        <source>Safe Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Chicken</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Dense</translation>
    </message>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Calme</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Traffic in the left lane</source>
        <translation>Trafic de la voie de gauche</translation>
    </message>
    <message>
        <source>Traffic in the right lane</source>
        <translation>Trafic de la voie de droite</translation>
    </message>
</context>
<context>
    <name>tiko::Platform</name>
    <message>
        <source>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); &apos;tiko-sim --view&apos; shows the traffic in a terminal</source>
        <translation>il n’y a aucun affichage où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini) ; « tiko-sim --view » montre le trafic dans un terminal</translation>
    </message>
</context>
<context>
    <name>tiko::Road</name>
    <message>
        <source>Tiko</source>
        <translation>Tiko</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>&amp;Tiko</source>
        <translation>&amp;Tiko</translation>
    </message>
    <message>
        <source>Tiko &amp;Options...</source>
        <translation>&amp;Options de Tiko...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>&amp;Dock</source>
        <translation>&amp;Ancrer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The road seen from above. Cars in the left lane, driving up: %1. Cars in the right lane, driving down: %2.</source>
        <translation>La route vue d’en haut. Voitures sur la voie de gauche, qui montent : %1. Voitures sur la voie de droite, qui descendent : %2.</translation>
    </message>
    <message>
        <source>The options could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Les options n’ont pas pu être enregistrées dans « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>tiko::SettingsLocation</name>
    <message>
        <source>there is no home folder: HOME is not set</source>
        <translation>il n’y a pas de dossier personnel : HOME n’est pas défini</translation>
    </message>
    <message>
        <source>there is no home folder: HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>il n’y a pas de dossier personnel : HOME (« %1 ») n’est pas un chemin absolu</translation>
    </message>
    <message>
        <source>the name of its folder is not valid UTF-8, and Tiko cannot use it</source>
        <translation>le nom de son dossier n’est pas de l’UTF-8 valide, et Tiko ne peut pas l’utiliser</translation>
    </message>
</context>
<context>
    <name>tiko::SettingsStore</name>
    <message>
        <source>%1: the settings in &quot;%2&quot; are not read (%3); the defaults stand in for them.</source>
        <translation>%1 : les réglages de « %2 » ne sont pas lus (%3) ; les valeurs par défaut les remplacent.</translation>
    </message>
    <message>
        <source>%1: the settings cannot be read from or saved to &quot;%2&quot;: %3; the defaults stand in for them.</source>
        <translation>%1 : les réglages ne peuvent être ni lus dans « %2 » ni enregistrés : %3 ; les valeurs par défaut les remplacent.</translation>
    </message>
    <message>
        <source>its text cannot be handed to QSettings</source>
        <translation>son texte ne peut pas être confié à QSettings</translation>
    </message>
</context>
<context>
    <name>tiko::SimOptions</name>
    <message>
        <source>Frame Rate slider, 1 (10 ms frames) to 9 (90 ms).</source>
        <translation>Curseur Cadence, de 1 (images de 10 ms) à 9 (90 ms).</translation>
    </message>
    <message>
        <source>Car Speed slider, 1 (slow) to 9 (fast).</source>
        <translation>Curseur Vitesse, de 1 (lent) à 9 (rapide).</translation>
    </message>
    <message>
        <source>Safe Distance slider, 1 (road rage) to 9 (chicken).</source>
        <translation>Curseur Distance, de 1 (agressif) à 9 (prudent).</translation>
    </message>
    <message>
        <source>Left lane traffic, 0 (busy) to 20 (no cars).</source>
        <translation>Trafic de la voie de gauche, de 0 (dense) à 20 (aucune voiture).</translation>
    </message>
    <message>
        <source>Right lane traffic, 0 (busy) to 20 (no cars).</source>
        <translation>Trafic de la voie de droite, de 0 (dense) à 20 (aucune voiture).</translation>
    </message>
    <message>
        <source>Stop after N frames; without it, run until interrupted.</source>
        <translation>S’arrête après N images ; sans cette option, tourne jusqu’à interruption.</translation>
    </message>
    <message>
        <source>virtual (default with --frames): as fast as possible, repeatable; real: in real time.</source>
        <translation>virtual (par défaut avec --frames) : aussi vite que possible, reproductible ; real : en temps réel.</translation>
    </message>
    <message>
        <source>Time of day of a virtual run, seconds since midnight (43200).</source>
        <translation>Heure d’une exécution virtuelle, en secondes depuis minuit (43200).</translation>
    </message>
    <message>
        <source>Print the cars every N frames.</source>
        <translation>Affiche les voitures toutes les N images.</translation>
    </message>
    <message>
        <source>Draw the road in the terminal in real time; q or Ctrl-C ends it.</source>
        <translation>Dessine la route dans le terminal en temps réel ; q ou Ctrl-C l’arrête.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>--clock must be virtual or real, not &quot;%1&quot;</source>
        <translation>--clock doit valoir virtual ou real, et non « %1 »</translation>
    </message>
    <message>
        <source>--start-time must be seconds from 0 to 86399, not &quot;%1&quot;</source>
        <translation>--start-time doit être un nombre de secondes de 0 à 86399, et non « %1 »</translation>
    </message>
    <message>
        <source>--view runs in real time and cannot use --clock virtual</source>
        <translation>--view tourne en temps réel et ne peut pas utiliser --clock virtual</translation>
    </message>
    <message>
        <source>--view draws in a terminal, and the output is not one</source>
        <translation>--view dessine dans un terminal, et la sortie n’en est pas un</translation>
    </message>
    <message>
        <source>of at least 0</source>
        <translation>d’au moins 0</translation>
    </message>
    <message>
        <source>of at least 1</source>
        <translation>d’au moins 1</translation>
    </message>
    <message>
        <source>--%1 must be a whole number %2, not &quot;%3&quot;</source>
        <translation>--%1 doit être un nombre entier %2, et non « %3 »</translation>
    </message>
    <message>
        <source>Runs the Tiko traffic without a window.

Slider positions default to the user&apos;s stored settings (5 where none are
stored). With --list-every, prints the cars every N frames as one JSON object
per line:
  {&quot;frame&quot;:F,&quot;clock_ms&quot;:C,
   &quot;north&quot;:{&quot;first&quot;:..,&quot;last&quot;:..,
            &quot;cars&quot;:[{&quot;index&quot;:k,&quot;left&quot;:L,&quot;top&quot;:T,&quot;visible&quot;:true,
                     &quot;cell&quot;:c,&quot;speed&quot;:S},...]},
   &quot;south&quot;:{...}}
and at the end of every run one summary line.</source>
        <translation>Fait rouler le trafic de Tiko sans fenêtre.

Les positions des curseurs viennent des réglages enregistrés (5 là où rien n’est
enregistré).
Avec --list-every, affiche les voitures toutes les N images, un objet JSON par ligne :
  {&quot;frame&quot;:F,&quot;clock_ms&quot;:C,
   &quot;north&quot;:{&quot;first&quot;:..,&quot;last&quot;:..,
            &quot;cars&quot;:[{&quot;index&quot;:k,&quot;left&quot;:L,&quot;top&quot;:T,&quot;visible&quot;:true,
                     &quot;cell&quot;:c,&quot;speed&quot;:S},...]},
   &quot;south&quot;:{...}}
et à la fin de chaque exécution une ligne de résumé.</translation>
    </message>
</context>
<context>
    <name>tiko::TerminalView</name>
    <message>
        <source>Make the terminal at least %1 x %2 to see the road.</source>
        <translation>Agrandissez le terminal à au moins %1 x %2 pour voir la route.</translation>
    </message>
    <message>
        <source>Tiko  frame %1  q quits</source>
        <translation>Tiko  image %1  q quitte</translation>
    </message>
    <message>
        <source>cars: left %1, right %2</source>
        <translation>voitures : gauche %1, droite %2</translation>
    </message>
</context>
</TS>
