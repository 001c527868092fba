<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tiko::CommandLine</name>
    <message>
        <source>A two-lane road seen from above, with cars that drive, queue and leave.

Double-click the road, or choose Tiko &gt; Tiko Options..., to change how busy
each lane is, how fast new cars are, how close they follow and how smoothly
they move. The Tiko menu also keeps the window on top and docks it into the
top-right corner of the screen. Qt&apos;s own options, such as -platform and
-display, work too.</source>
        <translation>Une route à deux voies vue d’en haut, avec des voitures qui roulent, font
la queue et s’en vont.

Double-cliquez sur la route, ou choisissez Tiko &gt; Options de Tiko..., pour
régler le trafic de chaque voie, la vitesse des nouvelles voitures, la distance
à laquelle elles se suivent et la fluidité de leur mouvement. Le menu Tiko
permet aussi de garder la fenêtre au premier plan et de l’ancrer dans le coin
supérieur droit de l’écran. Les options propres à Qt, comme -platform et
-display, sont aussi acceptées.</translation>
    </message>
</context>
<context>
    <name>tiko::CommandLineText</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>%1. Try &apos;%2 --help&apos;.</source>
        <translation>%1. Essayez «&#xa0;%2 --help&#xa0;».</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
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
        <source>something that is not a regular file stands where the file should be</source>
        <translation>autre chose qu’un fichier ordinaire se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large to be Tiko&apos;s settings</source>
        <translation>le fichier dépasse 1&#xa0;Mio, trop gros pour contenir les réglages de Tiko</translation>
    </message>
    <message>
        <source>there is no space left on the disk (is the disk full?)</source>
        <translation>il n’y a plus de place sur le disque (le disque est-il plein&#xa0;?)</translation>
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
        <translation>son fichier de verrouillage «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>un autre programme détient son fichier de verrouillage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>its symbolic links go round in a circle</source>
        <translation>ses liens symboliques forment une boucle</translation>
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
        <translation>son propriétaire et son groupe ne peuvent pas être conservés&#xa0;: %1</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>son dossier «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the settings would make the file larger than 1 MiB, more than Tiko reads</source>
        <translation>avec ces réglages, le fichier dépasserait 1&#xa0;Mio, la taille maximale que Tiko lit</translation>
    </message>
    <message>
        <source>a symbolic link stands where the file should be</source>
        <translation>un lien symbolique se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>the file would be larger than the file-size limit Tiko runs under (ulimit -f)</source>
        <translation>le fichier dépasserait la taille de fichier maximale imposée à Tiko (ulimit -f)</translation>
    </message>
    <message>
        <source>too many files are open (ulimit -n)</source>
        <translation>trop de fichiers sont ouverts (ulimit -n)</translation>
    </message>
    <message>
        <source>its new copy cannot be flushed to the disk: %1</source>
        <translation>sa nouvelle copie ne peut pas être écrite sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>it leads through more than %1 symbolic links</source>
        <translation>son chemin passe par plus de %1 liens symboliques</translation>
    </message>
    <message>
        <source>QSettings cannot open it</source>
        <translation>QSettings ne peut pas l’ouvrir</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; has other names too (hard links), so Tiko does not write into it</source>
        <translation>son fichier de verrouillage «&#xa0;%1&#xa0;» porte aussi d’autres noms (liens physiques), Tiko n’y écrit donc pas</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; was moved away while Tiko held it</source>
        <translation>son fichier de verrouillage «&#xa0;%1&#xa0;» a été déplacé pendant que Tiko le détenait</translation>
    </message>
    <message>
        <source>the symbolic link &quot;%1&quot; on its path belongs to another user (%2), and Tiko saves through another user&apos;s link only into a file of that user that stands in a folder of that user</source>
        <translation>le lien symbolique «&#xa0;%1&#xa0;» sur son chemin appartient à un autre utilisateur (%2), et Tiko n’enregistre à travers le lien d’un autre utilisateur que dans un fichier de cet utilisateur, placé dans un dossier de cet utilisateur</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; was replaced by a symbolic link while Tiko was saving</source>
        <translation>son dossier «&#xa0;%1&#xa0;» a été remplacé par un lien symbolique pendant que Tiko enregistrait</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; belongs to another user, and Tiko cannot remove it: %2</source>
        <translation>son fichier de verrouillage «&#xa0;%1&#xa0;» appartient à un autre utilisateur, et Tiko ne peut pas le supprimer&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tiko::FundamentalPainter</name>
    <message>
        <source>Fundamental diagram: %1</source>
        <translation>Diagramme fondamental&#xa0;: %1</translation>
    </message>
    <message>
        <source>left lane</source>
        <translation>voie de gauche</translation>
    </message>
    <message>
        <source>right lane</source>
        <translation>voie de droite</translation>
    </message>
    <message>
        <source>Flow against density</source>
        <translation>Débit en fonction de la densité</translation>
    </message>
    <message>
        <source>Space-mean speed against density</source>
        <translation>Vitesse moyenne spatiale en fonction de la densité</translation>
    </message>
    <message>
        <source>Density (cars per 1000 px of road)</source>
        <translation>Densité (voitures pour 1000 px de route)</translation>
    </message>
    <message>
        <source>Flow (cars per minute)</source>
        <translation>Débit (voitures par minute)</translation>
    </message>
    <message>
        <source>Space-mean speed (px/s)</source>
        <translation>Vitesse moyenne spatiale (px/s)</translation>
    </message>
    <message>
        <source>Held: %1 (%2). Start time %3 s.</source>
        <translation>Fixés&#xa0;: %1 (%2). Heure de départ %3&#xa0;s.</translation>
    </message>
    <message>
        <source>Fundamental diagram: %1, ended early</source>
        <translation>Diagramme fondamental&#xa0;: %1, interrompu</translation>
    </message>
    <message>
        <source>%1 of its %2 runs done</source>
        <translation>%1 de ses %2 simulations faites</translation>
    </message>
    <message>
        <source>each mark the mean of %1 runs (seeds %2 to %3), its bars the 95% confidence intervals</source>
        <translation>chaque marque est la moyenne de %1 simulations (graines %2 à %3), ses barres les intervalles de confiance à 95&#xa0;%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, from %2 to %3:</source>
        <translation>%1, de %2 à %3&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tiko::IniText</name>
    <message>
        <source>Tiko cannot set its options in it without changing how other settings in it read</source>
        <translation>Tiko ne peut pas y écrire ses options sans modifier la façon dont d’autres réglages du fichier sont lus</translation>
    </message>
    <message>
        <source>its text cannot be handed to QSettings to check the change: %1</source>
        <translation>son texte ne peut pas être transmis à QSettings pour vérifier la modification&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tiko::MovieEncoder</name>
    <message>
        <source>the movie cannot be encoded: %1</source>
        <translation>la vidéo ne peut pas être encodée&#xa0;: %1</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no encoder %1</source>
        <translation>le FFmpeg de ce système n’a pas d’encodeur %1</translation>
    </message>
</context>
<context>
    <name>tiko::MovieModule</name>
    <message>
        <source>the movie&apos;s encoder %1 cannot be loaded: %2</source>
        <translation>l’encodeur vidéo %1 ne peut pas être chargé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tiko::MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in one of %1</source>
        <translation>le nom d’une vidéo se termine par l’une de ces extensions&#xa0;: %1</translation>
    </message>
    <message>
        <source>a frame of %1 x %2 pixels does not fit a movie of %3 x %4</source>
        <translation>une image de %1 x %2 pixels ne convient pas à une vidéo de %3 x %4</translation>
    </message>
    <message>
        <source>there is no memory left for a frame</source>
        <translation>il ne reste plus de mémoire pour une image</translation>
    </message>
    <message>
        <source>the movie has no frames</source>
        <translation>la vidéo n’a aucune image</translation>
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
        <translation>très dense&#xa0;: une voiture dès que la voie a de la place</translation>
    </message>
    <message>
        <source>quiet: no new cars</source>
        <translation>libre&#xa0;: aucune nouvelle voiture</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>dense</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>modéré</translation>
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
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>tiko::PictureFile</name>
    <message>
        <source>the picture could not be made</source>
        <translation>l’image n’a pas pu être créée</translation>
    </message>
</context>
<context>
    <name>tiko::Platform</name>
    <message>
        <source>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); &apos;tiko-sim --view&apos; shows the traffic in a terminal</source>
        <translation>il n’y a aucun affichage où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#xa0;; «&#xa0;tiko-sim --view&#xa0;» montre le trafic dans un terminal</translation>
    </message>
    <message>
        <source>the window platform &quot;%1&quot; cannot open a display</source>
        <translation>la plateforme graphique «&#xa0;%1&#xa0;» ne peut ouvrir aucun affichage</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; &apos;tiko-sim --view&apos; shows the traffic in a terminal</source>
        <translation>l’affichage «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;; «&#xa0;tiko-sim --view&#xa0;» montre le trafic dans un terminal</translation>
    </message>
</context>
<context>
    <name>tiko::ProgressLine</name>
    <message>
        <source>%1 so far</source>
        <translation>%1 écoulées</translation>
    </message>
    <message>
        <source>frame %1</source>
        <translation>image %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 of %2 runs done</source>
        <translation>%1 simulations sur %2 terminées</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>image %1 sur %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>filmed %1 of %2 frames</source>
        <translation>%1 images filmées sur %2</translation>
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
        <source>The options could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Les options n’ont pas pu être enregistrées dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>tiko::RoadFiguresTip</name>
    <message>
        <source>Over the last minute</source>
        <translation>Sur la dernière minute</translation>
    </message>
    <message>
        <source>Since the start (%1 s)</source>
        <translation>Depuis le démarrage (%1 s)</translation>
    </message>
    <message>
        <source>Left lane</source>
        <translation>Voie de gauche</translation>
    </message>
    <message>
        <source>Right lane</source>
        <translation>Voie de droite</translation>
    </message>
    <message>
        <source>Cars on the road</source>
        <translation>Voitures sur la route</translation>
    </message>
    <message>
        <source>Cars a minute</source>
        <translation>Voitures par minute</translation>
    </message>
    <message>
        <source>Mean speed (px/s)</source>
        <translation>Vitesse moyenne (px/s)</translation>
    </message>
</context>
<context>
    <name>tiko::RoadWidget</name>
    <message>
        <source>The road seen from above. Cars in the left lane, driving up: %1. Cars in the right lane, driving down: %2.</source>
        <translation>La route vue d’en haut. Voitures sur la voie de gauche, qui montent&#xa0;: %1. Voitures sur la voie de droite, qui descendent&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>tiko::RunSetup</name>
    <message>
        <source>left lane %1</source>
        <translation>voie de gauche %1</translation>
    </message>
    <message>
        <source>right lane %1</source>
        <translation>voie de droite %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, Traffic: %2</source>
        <translation>%1, Trafic&#xa0;: %2</translation>
    </message>
    <message>
        <source>from the command line</source>
        <translation>de la ligne de commande</translation>
    </message>
    <message>
        <source>from the command line and the stored settings</source>
        <translation>de la ligne de commande et des réglages enregistrés</translation>
    </message>
    <message>
        <source>from the stored settings</source>
        <translation>des réglages enregistrés</translation>
    </message>
    <message>
        <source>from the command line and the defaults</source>
        <translation>de la ligne de commande et des valeurs par défaut</translation>
    </message>
    <message>
        <source>from the defaults</source>
        <translation>des valeurs par défaut</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>ligne de commande</translation>
    </message>
    <message>
        <source>command line and stored settings</source>
        <translation>ligne de commande et réglages enregistrés</translation>
    </message>
    <message>
        <source>stored settings</source>
        <translation>réglages enregistrés</translation>
    </message>
    <message>
        <source>command line and defaults</source>
        <translation>ligne de commande et valeurs par défaut</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>valeurs par défaut</translation>
    </message>
    <message>
        <source>%1; positions %2</source>
        <translation>%1&#xa0;; positions %2</translation>
    </message>
</context>
<context>
    <name>tiko::SettingsLocation</name>
    <message>
        <source>there is no home folder: HOME is not set</source>
        <translation>il n’y a pas de dossier personnel&#xa0;: HOME n’est pas défini</translation>
    </message>
    <message>
        <source>there is no home folder: HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>il n’y a pas de dossier personnel&#xa0;: HOME («&#xa0;%1&#xa0;») n’est pas un chemin absolu</translation>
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
        <translation>%1&#xa0;: les réglages de «&#xa0;%2&#xa0;» ne sont pas lus (%3)&#xa0;; les valeurs par défaut les remplacent.</translation>
    </message>
    <message>
        <source>%1: the settings cannot be read from or saved to &quot;%2&quot;: %3; the defaults stand in for them.</source>
        <translation>%1&#xa0;: les réglages ne peuvent être ni lus ni enregistrés dans «&#xa0;%2&#xa0;»&#xa0;: %3&#xa0;; les valeurs par défaut les remplacent.</translation>
    </message>
    <message>
        <source>its text cannot be handed to QSettings: %1</source>
        <translation>son texte ne peut pas être transmis à QSettings&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tiko::SimErrors</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d’écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>la sortie standard est fermée</translation>
    </message>
    <message>
        <source>cannot write the plot &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire le diagramme «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write the movie &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire la vidéo «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tiko::SimOptions</name>
    <message>
        <source>Stop after N frames; without it, run until interrupted.</source>
        <translation>S’arrête après N images&#xa0;; sans cette option, tourne jusqu’à interruption.</translation>
    </message>
    <message>
        <source>Print the cars every N frames.</source>
        <translation>Affiche les voitures toutes les N images.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>--clock must be virtual or real, not &quot;%1&quot;</source>
        <translation>--clock doit valoir virtual ou real, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--start-time must be seconds from 0 to 86399, not &quot;%1&quot;</source>
        <translation>--start-time doit être un nombre de secondes de 0 à 86399, et non «&#xa0;%1&#xa0;»</translation>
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
        <translation>supérieur ou égal à 0</translation>
    </message>
    <message>
        <source>of at least 1</source>
        <translation>supérieur ou égal à 1</translation>
    </message>
    <message>
        <source>--%1 must be a whole number %2, not &quot;%3&quot;</source>
        <translation>--%1 doit être un nombre entier %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>virtual (the default with --frames): as fast as possible, repeatable; real (the default without --frames): in real time.</source>
        <translation>virtual (par défaut avec --frames)&#xa0;: aussi vite que possible, reproductible&#xa0;; real (par défaut sans --frames)&#xa0;: en temps réel.</translation>
    </message>
    <message>
        <source>Time of day at the start of a virtual run, in seconds since midnight; 43200 (noon) by default. It seeds the traffic&apos;s random draws.</source>
        <translation>Heure de départ d’une simulation virtuelle, en secondes depuis minuit&#xa0;; 43200 (midi) par défaut. Elle sert de graine aléatoire au trafic.</translation>
    </message>
    <message>
        <source>--plot writes a .png or .svg file, not &quot;%1&quot;</source>
        <translation>--plot écrit un fichier .png ou .svg, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--plot needs --frames: the run&apos;s length is the diagram&apos;s time axis</source>
        <translation>--plot nécessite --frames&#xa0;: la durée de la simulation est l’axe des temps du diagramme</translation>
    </message>
    <message>
        <source>--plot draws runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--plot ne dessine que des simulations à horloge virtuelle et ne s’emploie pas avec --clock real ni --view</translation>
    </message>
    <message>
        <source>--plot needs a file name before the extension, not &quot;%1&quot;</source>
        <translation>--plot demande un nom de fichier avant l’extension, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8 text</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>a run without --frames goes on until it is interrupted: give it an end with --frames N, or follow it with --list-every N</source>
        <translation>une simulation sans --frames continue jusqu’à ce qu’on l’interrompe&#xa0;: donnez-lui une fin avec --frames N, ou suivez-la avec --list-every N</translation>
    </message>
    <message>
        <source>Draw the run&apos;s time-space diagram into FILE, a .png or .svg picture; needs --frames. A run longer than a minute is drawn over its last minute.</source>
        <translation>Dessine le diagramme espace-temps de la simulation dans FILE, au format .png ou .svg&#xa0;; nécessite --frames. Une simulation de plus d’une minute est dessinée sur sa dernière minute.</translation>
    </message>
    <message>
        <source>Draw the diagram from this second of the run on (0: from its start).</source>
        <translation>Dessine le diagramme à partir de cette seconde de la simulation (0&#xa0;: depuis son début).</translation>
    </message>
    <message>
        <source>Draw the diagram up to this second of the run.</source>
        <translation>Dessine le diagramme jusqu’à cette seconde de la simulation.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds of at least 0, not &quot;%2&quot;</source>
        <translation>--%1 doit être un nombre de secondes d’au moins 0, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 chooses what --plot draws and needs it</source>
        <translation>--%1 choisit ce que dessine --plot et le nécessite</translation>
    </message>
    <message>
        <source>--plot-to must be later than --plot-from</source>
        <translation>--plot-to doit être postérieur à --plot-from</translation>
    </message>
    <message>
        <source>Run once at each position of SETTING, side by side, and print one row of figures per run and lane: traffic (both lanes), traffic-n, traffic-s, car-speed, safe-distance or frame-rate; SETTING=FROM..TO sweeps part of its range. Needs --frames; with --plot, draws the fundamental diagram.</source>
        <translation>Lance une simulation par position de SETTING, en parallèle, et écrit une ligne de mesures par simulation et par voie&#xa0;: traffic (les deux voies), traffic-n, traffic-s, car-speed, safe-distance ou frame-rate&#xa0;; SETTING=FROM..TO n’en parcourt qu’une partie. Nécessite --frames&#xa0;; avec --plot, dessine le diagramme fondamental.</translation>
    </message>
    <message>
        <source>Runs of a sweep at a time; one per core by default.</source>
        <translation>Simulations d’un balayage menées en même temps&#xa0;; une par cœur par défaut.</translation>
    </message>
    <message>
        <source>Show no progress on standard error.</source>
        <translation>N’affiche pas la progression sur la sortie d’erreur.</translation>
    </message>
    <message>
        <source>--sweep sweeps one of %1, not &quot;%2&quot;</source>
        <translation>--sweep balaie l’un de %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--sweep needs a range FROM..TO from %1 to %2, not &quot;%3&quot;</source>
        <translation>--sweep attend un intervalle FROM..TO compris entre %1 et %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>--sweep %1 sets --%2 itself; leave --%2 out</source>
        <translation>--sweep %1 fixe lui-même --%2&#xa0;; retirez --%2</translation>
    </message>
    <message>
        <source>--sweep needs --frames, the length of each run</source>
        <translation>--sweep nécessite --frames, la durée de chaque simulation</translation>
    </message>
    <message>
        <source>--sweep runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--sweep tourne sur l’horloge virtuelle et ne peut pas être utilisé avec --clock real ou --view</translation>
    </message>
    <message>
        <source>--sweep prints rows of figures and cannot be used with --list-every</source>
        <translation>--sweep écrit des lignes de mesures et ne peut pas être utilisé avec --list-every</translation>
    </message>
    <message>
        <source>--threads says how many runs of a sweep go side by side, and needs --sweep</source>
        <translation>--threads indique combien de simulations d’un balayage sont menées en même temps, et nécessite --sweep</translation>
    </message>
    <message>
        <source>from 1 to %1</source>
        <translation>entre 1 et %1</translation>
    </message>
    <message>
        <source>--sweep draws the fundamental diagram of all its runs, not a stretch of one; leave out --plot-from and --plot-to</source>
        <translation>--sweep dessine le diagramme fondamental de toutes ses simulations, pas un tronçon de l’une d’elles&#xa0;; retirez --plot-from et --plot-to</translation>
    </message>
    <message>
        <source>--%1 can be given only once</source>
        <translation>--%1 ne peut être donné qu’une seule fois</translation>
    </message>
    <message>
        <source>Runs the Tiko traffic without a window.

Run alone in a terminal, or with none of --frames, --list-every, --plot and
--clock, it draws the road there as --view does. A run into a pipe or a file
needs an end (--frames) or a listing (--list-every). Slider positions default to
the user&apos;s stored settings (5 where none are stored), or with --defaults to 5.
With --list-every, it prints the cars every N frames as one JSON object per
line. At the end of every run it prints a summary of the traffic: a table on a
terminal, else one JSON line. A run with an end that a signal cuts short ends
with 128 + the signal&apos;s number. man tiko-sim explains every field and its unit.</source>
        <translation>Fait tourner le trafic de Tiko sans fenêtre.

Lancé sans option dans un terminal, ou sans --frames, --list-every, --plot ni
--clock, il y dessine la route comme le fait --view. Une simulation dirigée vers
un tube ou un fichier a besoin d’une fin (--frames) ou d’un relevé
(--list-every). Par défaut, les curseurs prennent les positions enregistrées
dans les réglages de l’utilisateur (5 pour ceux qui n’en ont pas), ou 5 avec
--defaults. Avec --list-every, il affiche les voitures toutes les N images, un
objet JSON par ligne. À la fin de chaque simulation, il affiche un résumé du
trafic&#xa0;: un tableau dans un terminal, sinon une ligne JSON. Une simulation
avec une fin qu’un signal interrompt se termine avec 128 + le numéro du signal.
man tiko-sim explique chaque champ et son unité.</translation>
    </message>
    <message>
        <source>Take the sliders the command line does not set from their defaults, not from the stored settings.</source>
        <translation>Donne aux curseurs que la ligne de commande ne fixe pas leur valeur par défaut, et non celle des réglages enregistrés.</translation>
    </message>
    <message>
        <source>Which stream of random draws the traffic takes, from 0 to 4294967295; 0, the window&apos;s own, by default.</source>
        <translation>La suite de tirages aléatoires que prend le trafic, de 0 à 4294967295&#xa0;; 0 par défaut, celle de la fenêtre.</translation>
    </message>
    <message>
        <source>Write each car&apos;s trip into FILE as comma-separated values, one row per car as it leaves: entry, exit, travel time, delay, time following.</source>
        <translation>Écrit le trajet de chaque voiture dans FILE en valeurs séparées par des virgules, une ligne par voiture à sa sortie&#xa0;: entrée, sortie, temps de parcours, retard, temps passé derrière une voiture plus lente.</translation>
    </message>
    <message>
        <source>Write the traffic over time into FILE as comma-separated values, one row per interval and lane: density, flow, speed, cars in and out.</source>
        <translation>Écrit le trafic au fil du temps dans FILE en valeurs séparées par des virgules, une ligne par intervalle et par voie&#xa0;: densité, débit, vitesse, voitures entrées et sorties.</translation>
    </message>
    <message>
        <source>The length of --series&apos; intervals; 60 seconds by default.</source>
        <translation>La durée des intervalles de --series&#xa0;; 60&#xa0;secondes par défaut.</translation>
    </message>
    <message>
        <source>Run each position of a sweep N times, with the seeds from --seed on, and print each figure&apos;s mean and 95% confidence interval.</source>
        <translation>Lance N simulations par position d’un balayage, avec les graines à partir de --seed, et écrit pour chaque mesure sa moyenne et son intervalle de confiance à 95&#xa0;%.</translation>
    </message>
    <message>
        <source>from 0 to %1</source>
        <translation>de 0 à %1</translation>
    </message>
    <message>
        <source>--%1 needs a file of its own, not &quot;%2&quot;</source>
        <translation>--%1 a besoin d’un fichier à lui, pas de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--interval is the length of --series&apos; intervals and needs --series</source>
        <translation>--interval est la durée des intervalles de --series et nécessite --series</translation>
    </message>
    <message>
        <source>--interval must be a number of seconds above 0, not &quot;%1&quot;</source>
        <translation>--interval doit être un nombre de secondes supérieur à 0, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 records a single run, and a sweep makes many; run the one you want alone</source>
        <translation>--%1 enregistre une seule simulation, et un balayage en fait beaucoup&#xa0;; lancez seule celle que vous voulez</translation>
    </message>
    <message>
        <source>--repeat %1 from --seed %2 would need seeds beyond %3</source>
        <translation>--repeat %1 à partir de --seed %2 demanderait des graines au-delà de %3</translation>
    </message>
    <message>
        <source>--repeat runs each position of a sweep again and needs --sweep; sweep a single position as traffic=5..5</source>
        <translation>--repeat relance chaque position d’un balayage et nécessite --sweep&#xa0;; pour une seule position, balayez traffic=5..5</translation>
    </message>
    <message>
        <source>Draw the road in the terminal in real time; its keys pause it and move the sliders (? shows them), q or Ctrl-C ends it.</source>
        <translation>Dessine la route dans le terminal en temps réel&#xa0;; ses touches la mettent en pause et déplacent les curseurs (? les montre), q ou Ctrl-C y met fin.</translation>
    </message>
    <message>
        <source>the road is redrawn in place, which a terminal that cannot move its cursor (TERM dumb or unset) cannot show; run with --frames N for a summary instead</source>
        <translation>la route est redessinée sur place, ce qu’un terminal qui ne peut pas déplacer son curseur (TERM dumb ou absent) ne peut pas montrer&#xa0;; lancez plutôt --frames N pour un résumé</translation>
    </message>
    <message>
        <source>Film the road into FILE as the window shows it, a movie of the kind its name ends in: %1; needs --frames. A run longer than a minute is filmed over its last minute.</source>
        <translation>Filme la route telle que la montre la fenêtre dans FILE, une vidéo au format que donne la fin de son nom&#xa0;: %1&#xa0;; nécessite --frames. Une simulation de plus d’une minute est filmée sur sa dernière minute.</translation>
    </message>
    <message>
        <source>Film from this second of the run on (0: from its start).</source>
        <translation>Filme à partir de cette seconde de la simulation (0&#xa0;: depuis son début).</translation>
    </message>
    <message>
        <source>Film up to this second of the run.</source>
        <translation>Filme jusqu’à cette seconde de la simulation.</translation>
    </message>
    <message>
        <source>Film every K-th frame, each shown as long as a frame lasts, so that the movie runs K times as fast; 1 by default.</source>
        <translation>Filme une image sur K, chacune montrée aussi longtemps que dure une image, de sorte que la vidéo va K fois plus vite&#xa0;; 1 par défaut.</translation>
    </message>
    <message>
        <source>Enlarge the movie&apos;s road N times, each pixel a square of N x N; from 1 to %1, 1 by default.</source>
        <translation>Agrandit N fois la route de la vidéo, chaque pixel devenant un carré de N x N&#xa0;; entre 1 et %1, 1 par défaut.</translation>
    </message>
    <message>
        <source>--%1 says how --movie films and needs it</source>
        <translation>--%1 règle la façon dont --movie filme et le nécessite</translation>
    </message>
    <message>
        <source>--movie-to must be later than --movie-from</source>
        <translation>--movie-to doit être postérieur à --movie-from</translation>
    </message>
    <message>
        <source>--movie films into a file whose name ends in one of %1, not &quot;%2&quot;</source>
        <translation>--movie filme dans un fichier dont le nom se termine par l’une de ces extensions&#xa0;: %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--movie needs a file name before the extension, not &quot;%1&quot;</source>
        <translation>--movie demande un nom de fichier avant l’extension, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--movie needs --frames, so that the stretch it films is known before the run</source>
        <translation>--movie nécessite --frames, pour que la période filmée soit connue avant la simulation</translation>
    </message>
    <message>
        <source>--movie films runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--movie ne filme que des simulations à horloge virtuelle et ne s’emploie pas avec --clock real ni --view</translation>
    </message>
    <message>
        <source>--movie films a single run and cannot be used with --sweep</source>
        <translation>--movie filme une seule simulation et ne s’emploie pas avec --sweep</translation>
    </message>
</context>
<context>
    <name>tiko::SimRun</name>
    <message>
        <source>--plot-from %1 is not within the run&apos;s %2 s</source>
        <translation>--plot-from %1 n’est pas dans les %2&#xa0;s de la simulation</translation>
    </message>
    <message>
        <source>%1: the run ended at %2 s, before the stretch to plot began; no plot was drawn</source>
        <translation>%1&#xa0;: la simulation s’est terminée à %2&#xa0;s, avant le début de la période à dessiner&#xa0;; aucun diagramme n’a été dessiné</translation>
    </message>
    <message>
        <source>--movie-from %1 is not within the run&apos;s %2 s</source>
        <translation>--movie-from %1 n’est pas dans les %2&#xa0;s de la simulation</translation>
    </message>
    <message>
        <source>--movie has no frame to film: no frame of the run ends between %1 s and %2 s</source>
        <translation>--movie n’a aucune image à filmer&#xa0;: aucune image de la simulation ne se termine entre %1&#xa0;s et %2&#xa0;s</translation>
    </message>
    <message>
        <source>%1: the run ended at %2 s, before the stretch to film began; no movie was made</source>
        <translation>%1&#xa0;: la simulation s’est terminée à %2&#xa0;s, avant le début de la période à filmer&#xa0;; aucune vidéo n’a été réalisée</translation>
    </message>
</context>
<context>
    <name>tiko::SimSweep</name>
    <message>
        <source>Tiko fundamental diagram</source>
        <translation>Diagramme fondamental de Tiko</translation>
    </message>
    <message>
        <source>%1: the sweep was ended after %2 of its %3 runs</source>
        <translation>%1&#xa0;: le balayage a été arrêté après %2 de ses %3 simulations</translation>
    </message>
    <message>
        <source>%1: no run was finished; no plot was drawn</source>
        <translation>%1&#xa0;: aucune simulation n’a été menée à terme&#xa0;; aucun diagramme n’a été dessiné</translation>
    </message>
    <message>
        <source>%1: only %2 of the %3 threads asked for could be started (%4); the sweep goes on with them</source>
        <translation>%1&#xa0;: seuls %2 des %3 fils d’exécution demandés ont pu être lancés (%4)&#xa0;; le balayage continue avec eux</translation>
    </message>
    <message>
        <source>%1: no thread could be started for the sweep (%2); its runs go one after another</source>
        <translation>%1&#xa0;: aucun fil d’exécution n’a pu être lancé pour le balayage (%2)&#xa0;; ses simulations se suivent une à une</translation>
    </message>
    <message>
        <source>%1: the sweep was ended after %2 of its %3 positions, each run %4 times</source>
        <translation>%1&#xa0;: le balayage a été arrêté après %2 de ses %3 positions, chacune simulée %4 fois</translation>
    </message>
</context>
<context>
    <name>tiko::Sliders</name>
    <message>
        <source>Busy</source>
        <translation>Dense</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>Consistent</source>
        <translation>Régulier</translation>
    </message>
    <message>
        <source>Frame Rate slider, %1 (%3 ms frames) to %2 (%4 ms).</source>
        <translation>Curseur Cadence, de %1 (images de %3&#xa0;ms) à %2 (%4&#xa0;ms).</translation>
    </message>
    <message>
        <source>Car Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Car Speed slider, %1 (slow) to %2 (fast).</source>
        <translation>Curseur Vitesse, de %1 (lent) à %2 (rapide).</translation>
    </message>
    <message>
        <source>Safe Distance</source>
        <translation>Distance de sécurité</translation>
    </message>
    <message>
        <source>Road Rage</source>
        <translation>Agressif</translation>
    </message>
    <message>
        <source>Chicken</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Safe Distance slider, %1 (road rage) to %2 (chicken).</source>
        <translation>Curseur Distance de sécurité, de %1 (agressif) à %2 (prudent).</translation>
    </message>
    <message>
        <source>Traffic in the left lane</source>
        <translation>Trafic de la voie de gauche</translation>
    </message>
    <message>
        <source>Left lane traffic, %1 (busy) to %2 (no cars).</source>
        <translation>Trafic de la voie de gauche, de %1 (dense) à %2 (aucune voiture).</translation>
    </message>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Left lane traffic</source>
        <translation>Trafic à gauche</translation>
    </message>
    <message>
        <source>Traffic in the right lane</source>
        <translation>Trafic de la voie de droite</translation>
    </message>
    <message>
        <source>Right lane traffic, %1 (busy) to %2 (no cars).</source>
        <translation>Trafic de la voie de droite, de %1 (dense) à %2 (aucune voiture).</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Right lane traffic</source>
        <translation>Trafic à droite</translation>
    </message>
    <message>
        <source>%1 ms frames</source>
        <translation>images de %1 ms</translation>
    </message>
</context>
<context>
    <name>tiko::SummaryTable</name>
    <message>
        <source>Cars admitted</source>
        <translation>Voitures entrées</translation>
    </message>
    <message>
        <source>Cars that left</source>
        <translation>Voitures sorties</translation>
    </message>
    <message>
        <source>Cars on the road at the end of the run</source>
        <translation>Voitures sur la route à la fin</translation>
    </message>
    <message>
        <source>Flow (cars per minute)</source>
        <translation>Débit (voitures par minute)</translation>
    </message>
    <message>
        <source>Mean travel time (s)</source>
        <translation>Temps de parcours moyen (s)</translation>
    </message>
    <message>
        <source>Mean delay (s)</source>
        <translation>Retard moyen (s)</translation>
    </message>
    <message>
        <source>Mean cars on the road</source>
        <translation>Nombre moyen de voitures sur la route</translation>
    </message>
    <message>
        <source>Following a slower car (%)</source>
        <translation>Derrière une voiture plus lente (%)</translation>
    </message>
    <message>
        <source>Left lane</source>
        <translation>Voie de gauche</translation>
    </message>
    <message>
        <source>Right lane</source>
        <translation>Voie de droite</translation>
    </message>
    <message>
        <source>Frames: %1, the run&apos;s clock: %2 s</source>
        <translation>Images&#xa0;: %1, horloge de la simulation&#xa0;: %2&#xa0;s</translation>
    </message>
    <message>
        <source>Frame length: median %1 ms, 99% within %2 ms, longest %3 ms</source>
        <translation>Durée des images&#xa0;: médiane %1&#xa0;ms, 99&#xa0;% en %2&#xa0;ms ou moins, maximum %3&#xa0;ms</translation>
    </message>
    <message>
        <source>On the real clock, which cannot be run again alike.</source>
        <translation>Sur l’horloge réelle, donc impossible à refaire à l’identique.</translation>
    </message>
    <message>
        <source>On the virtual clock from %1 s after midnight. To run it again:
%2</source>
        <translation>Sur l’horloge virtuelle, à partir de %1&#xa0;s après minuit. Pour la refaire&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Ended early by %1, after %2 of its %3 frames.</source>
        <translation>Arrêtée avant la fin par %1, après %2 de ses %3 images.</translation>
    </message>
    <message>
        <source>Ended early, after %1 of its %2 frames.</source>
        <translation>Arrêtée avant la fin, après %1 de ses %2 images.</translation>
    </message>
    <message>
        <source>At the end, as moved during the run: %1</source>
        <translation>À la fin, après les changements en cours de simulation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tiko::SweepResults</name>
    <message>
        <source>Traffic (both lanes)</source>
        <translation>Trafic (deux voies)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3, %4 frames a run</source>
        <translation>%1 de %2 à %3, %4 images par simulation</translation>
    </message>
</context>
<context>
    <name>tiko::SweepTable</name>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Lane</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retard</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Suiveurs</translation>
    </message>
    <message>
        <source>cars/1000 px</source>
        <translation>voit./1000 px</translation>
    </message>
    <message>
        <source>cars/min</source>
        <translation>voit./min</translation>
    </message>
    <message>
        <source>px/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Held: %1; positions %2</source>
        <translation>Fixés&#xa0;: %1&#xa0;; positions %2</translation>
    </message>
    <message>
        <source>Each figure: its mean over %1 runs of each position, with seeds %2 to %3, ± the half width of its 95% confidence interval</source>
        <translation>Chaque mesure&#xa0;: sa moyenne sur %1 simulations de chaque position, avec les graines %2 à %3, ± la demi-largeur de son intervalle de confiance à 95&#xa0;%</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
</context>
<context>
    <name>tiko::TerminalView</name>
    <message>
        <source>Make the terminal at least %1 x %2 to see the road.</source>
        <translation>Agrandissez le terminal à %1&#xa0;x&#xa0;%2 au minimum pour voir la route.</translation>
    </message>
    <message>
        <source>cars: left %1, right %2</source>
        <translation>voitures&#xa0;: gauche %1, droite %2</translation>
    </message>
    <message>
        <source>frame %1</source>
        <translation>image %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>? keys</source>
        <translation>? touches</translation>
    </message>
    <message>
        <source>q quits</source>
        <translation>q quitte</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>pause, or go on</source>
        <translation>pause, ou reprise</translation>
    </message>
    <message>
        <source>one frame on, then paused</source>
        <translation>une image de plus, puis pause</translation>
    </message>
    <message>
        <source>the next slider; 1 to 5 choose one</source>
        <translation>le curseur suivant&#xa0;; 1 à 5 en choisissent un</translation>
    </message>
    <message>
        <source>the slider before</source>
        <translation>le curseur précédent</translation>
    </message>
    <message>
        <source>its position up one</source>
        <translation>sa position un cran plus haut</translation>
    </message>
    <message>
        <source>its position down one</source>
        <translation>sa position un cran plus bas</translation>
    </message>
    <message>
        <source>these keys, or the road again</source>
        <translation>ces touches, ou de nouveau la route</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4 %5</source>
        <translation>%1&#xa0;: %2 %3 à %4 %5</translation>
    </message>
</context>
<context>
    <name>tiko::TimeSpaceDiagram</name>
    <message>
        <source>Tiko time-space diagram</source>
        <translation>Diagramme espace-temps de Tiko</translation>
    </message>
</context>
<context>
    <name>tiko::TimeSpacePainter</name>
    <message>
        <source>Time-space diagram of %1 frames, %2 s</source>
        <translation>Diagramme espace-temps de %1 images, %2&#xa0;s</translation>
    </message>
    <message>
        <source>One line per car, in its colour. Steep: fast; flat: slow or standing; lines that bunch and flatten: a queue. Grey bands: beyond the ends of the window&apos;s road.</source>
        <translation>Une ligne par voiture, dans sa couleur. Raide&#xa0;: rapide&#xa0;; plate&#xa0;: lente ou arrêtée&#xa0;; lignes qui se serrent et s’aplatissent&#xa0;: une file. Bandes grises&#xa0;: hors de la fenêtre.</translation>
    </message>
    <message>
        <source>Left lane: cars drive up</source>
        <translation>Voie de gauche&#xa0;: les voitures montent</translation>
    </message>
    <message>
        <source>Right lane: cars drive down</source>
        <translation>Voie de droite&#xa0;: les voitures descendent</translation>
    </message>
    <message>
        <source>Position on the road (px)</source>
        <translation>Position sur la route (px)</translation>
    </message>
    <message>
        <source>Time of the run (s)</source>
        <translation>Temps de la simulation (s)</translation>
    </message>
    <message>
        <source>Time-space diagram of seconds %1 to %2 of a run of %3 s</source>
        <translation>Diagramme espace-temps des secondes %1 à %2 d’une simulation de %3&#xa0;s</translation>
    </message>
    <message>
        <source>flow %1 cars/min</source>
        <translation>débit %1 voitures/min</translation>
    </message>
    <message>
        <source>mean travel time %1 s</source>
        <translation>temps de parcours moyen %1&#xa0;s</translation>
    </message>
    <message>
        <source>mean delay %1 s</source>
        <translation>retard moyen %1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 cars on the road on average</source>
        <translation>%1 voitures sur la route en moyenne</translation>
    </message>
    <message>
        <source>%1 at the end</source>
        <translation>%1 à la fin</translation>
    </message>
    <message>
        <source>Whole run: %1</source>
        <translation>Toute la simulation&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, ended early by %2</source>
        <translation>%1, arrêtée avant la fin par %2</translation>
    </message>
    <message>
        <source>Space-mean speed (px/s)</source>
        <translation>Vitesse moyenne spatiale (px/s)</translation>
    </message>
    <message>
        <source>Too long for a line per car: each cell shows the space-mean speed of its cars over %1 px of road and %2 s (Edie&apos;s: distance covered over time spent); black: no car; red: slow, a queue.</source>
        <translation>Trop long pour une ligne par voiture&#xa0;: chaque case donne la vitesse moyenne spatiale de ses voitures sur %1&#xa0;px de route et %2&#xa0;s (selon Edie&#xa0;: distance parcourue sur temps passé)&#xa0;; noir&#xa0;: aucune voiture&#xa0;; rouge&#xa0;: lent, une file.</translation>
    </message>
</context>
</TS>
