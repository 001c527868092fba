<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tiko::CommandLine</name>
    <message>
        <source>A two-lane road seen from above, with cars that drive, queue and leave.

Double-click the road, or choose Tiko &gt; Tiko Options..., to change how busy
each lane is, how fast new cars are, how close they follow and how smoothly
they move. The Tiko menu also keeps the window on top and docks it into the
top-right corner of the screen. Qt&apos;s own options, such as -platform and
-display, work too.</source>
        <translation>Eine zweispurige Straße, von oben gesehen, mit Autos, die fahren, sich stauen
und wieder verschwinden.

Per Doppelklick auf die Straße oder über Tiko &gt; Tiko-Optionen... lässt sich
einstellen, wie dicht jede Spur befahren ist, wie schnell neue Autos sind, wie
viel Abstand sie halten und wie flüssig sie sich bewegen. Das Tiko-Menü hält das
Fenster außerdem im Vordergrund und dockt es in der rechten oberen Ecke des
Bildschirms an. Qt-Optionen wie -platform und -display funktionieren ebenfalls.</translation>
    </message>
</context>
<context>
    <name>tiko::CommandLineText</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>%1. Try &apos;%2 --help&apos;.</source>
        <translation>%1. „%2 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
</context>
<context>
    <name>tiko::ConfigFile</name>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>wo die Datei sein sollte, steht ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO) stands where the file should be</source>
        <translation>wo die Datei sein sollte, steht eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device stands where the file should be</source>
        <translation>wo die Datei sein sollte, steht ein Gerät</translation>
    </message>
    <message>
        <source>a socket stands where the file should be</source>
        <translation>wo die Datei sein sollte, steht ein Socket</translation>
    </message>
    <message>
        <source>something that is not a regular file stands where the file should be</source>
        <translation>wo die Datei sein sollte, steht etwas, das keine gewöhnliche Datei ist</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large to be Tiko&apos;s settings</source>
        <translation>die Datei ist größer als 1 MiB, zu groß für Tikos Einstellungen</translation>
    </message>
    <message>
        <source>there is no space left on the disk (is the disk full?)</source>
        <translation>auf dem Datenträger ist kein Platz mehr (ist er voll?)</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil ihres Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be made: %2</source>
        <translation>ihre Sperrdatei „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>ihre Sperrdatei „%1“ ist von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>its symbolic links go round in a circle</source>
        <translation>ihre symbolischen Verknüpfungen bilden eine Schleife</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept: %1</source>
        <translation>ihr Eigentümer und ihre Gruppe lassen sich nicht beibehalten: %1</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>ihr Ordner „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>the settings would make the file larger than 1 MiB, more than Tiko reads</source>
        <translation>mit den Einstellungen würde die Datei größer als 1 MiB, und mehr liest Tiko nicht ein</translation>
    </message>
    <message>
        <source>a symbolic link stands where the file should be</source>
        <translation>wo die Datei sein sollte, steht eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>the file would be larger than the file-size limit Tiko runs under (ulimit -f)</source>
        <translation>die Datei wäre größer als die Dateigrößengrenze, unter der Tiko läuft (ulimit -f)</translation>
    </message>
    <message>
        <source>too many files are open (ulimit -n)</source>
        <translation>es sind zu viele Dateien geöffnet (ulimit -n)</translation>
    </message>
    <message>
        <source>its new copy cannot be flushed to the disk: %1</source>
        <translation>ihre neue Fassung lässt sich nicht auf den Datenträger schreiben: %1</translation>
    </message>
    <message>
        <source>it leads through more than %1 symbolic links</source>
        <translation>ihr Pfad führt über mehr als %1 symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>QSettings cannot open it</source>
        <translation>QSettings kann ihn nicht öffnen</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; has other names too (hard links), so Tiko does not write into it</source>
        <translation>ihre Sperrdatei „%1“ hat noch andere Namen (harte Verknüpfungen), daher schreibt Tiko nicht hinein</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; was moved away while Tiko held it</source>
        <translation>ihre Sperrdatei „%1“ wurde verschoben, während Tiko sie hielt</translation>
    </message>
    <message>
        <source>the symbolic link &quot;%1&quot; on its path belongs to another user (%2), and Tiko saves through another user&apos;s link only into a file of that user that stands in a folder of that user</source>
        <translation>die symbolische Verknüpfung „%1“ auf ihrem Pfad gehört einem anderen Benutzer (%2), und über die Verknüpfung eines anderen Benutzers speichert Tiko nur in eine Datei dieses Benutzers, die in einem Ordner dieses Benutzers steht</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; was replaced by a symbolic link while Tiko was saving</source>
        <translation>ihr Ordner „%1“ wurde, während Tiko speicherte, durch eine symbolische Verknüpfung ersetzt</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; belongs to another user, and Tiko cannot remove it: %2</source>
        <translation>ihre Sperrdatei „%1“ gehört einem anderen Benutzer, und Tiko kann sie nicht entfernen: %2</translation>
    </message>
</context>
<context>
    <name>tiko::FundamentalPainter</name>
    <message>
        <source>Fundamental diagram: %1</source>
        <translation>Fundamentaldiagramm: %1</translation>
    </message>
    <message>
        <source>left lane</source>
        <translation>linke Spur</translation>
    </message>
    <message>
        <source>right lane</source>
        <translation>rechte Spur</translation>
    </message>
    <message>
        <source>Flow against density</source>
        <translation>Durchsatz über der Dichte</translation>
    </message>
    <message>
        <source>Space-mean speed against density</source>
        <translation>Mittlere Geschwindigkeit im Raum über der Dichte</translation>
    </message>
    <message>
        <source>Density (cars per 1000 px of road)</source>
        <translation>Dichte (Autos pro 1000 px Straße)</translation>
    </message>
    <message>
        <source>Flow (cars per minute)</source>
        <translation>Durchsatz (Autos pro Minute)</translation>
    </message>
    <message>
        <source>Space-mean speed (px/s)</source>
        <translation>Mittlere Geschwindigkeit im Raum (px/s)</translation>
    </message>
    <message>
        <source>Held: %1 (%2). Start time %3 s.</source>
        <translation>Fest eingestellt: %1 (%2). Startzeit %3 s.</translation>
    </message>
    <message>
        <source>Fundamental diagram: %1, ended early</source>
        <translation>Fundamentaldiagramm: %1, vorzeitig beendet</translation>
    </message>
    <message>
        <source>%1 of its %2 runs done</source>
        <translation>%1 ihrer %2 Läufe fertig</translation>
    </message>
    <message>
        <source>each mark the mean of %1 runs (seeds %2 to %3), its bars the 95% confidence intervals</source>
        <translation>jede Marke der Mittelwert aus %1 Läufen (Seeds %2 bis %3), ihre Balken die 95-%-Konfidenzintervalle</translation>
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
        <translation>%1, von %2 bis %3:</translation>
    </message>
</context>
<context>
    <name>tiko::IniText</name>
    <message>
        <source>Tiko cannot set its options in it without changing how other settings in it read</source>
        <translation>Tiko kann seine Optionen darin nicht setzen, ohne zu ändern, wie andere Einstellungen darin gelesen werden</translation>
    </message>
    <message>
        <source>its text cannot be handed to QSettings to check the change: %1</source>
        <translation>ihr Text lässt sich zur Prüfung der Änderung nicht an QSettings übergeben: %1</translation>
    </message>
</context>
<context>
    <name>tiko::MovieEncoder</name>
    <message>
        <source>the movie cannot be encoded: %1</source>
        <translation>das Video lässt sich nicht kodieren: %1</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no encoder %1</source>
        <translation>das FFmpeg dieses Systems hat keinen Encoder %1</translation>
    </message>
</context>
<context>
    <name>tiko::MovieModule</name>
    <message>
        <source>the movie&apos;s encoder %1 cannot be loaded: %2</source>
        <translation>der Video-Kodierer %1 lässt sich nicht laden: %2</translation>
    </message>
</context>
<context>
    <name>tiko::MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in one of %1</source>
        <translation>der Name eines Videos endet auf eine dieser Endungen: %1</translation>
    </message>
    <message>
        <source>a frame of %1 x %2 pixels does not fit a movie of %3 x %4</source>
        <translation>ein Einzelbild von %1 x %2 Pixeln passt nicht in ein Video von %3 x %4</translation>
    </message>
    <message>
        <source>there is no memory left for a frame</source>
        <translation>für ein Einzelbild ist kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>the movie has no frames</source>
        <translation>das Video hat keine Einzelbilder</translation>
    </message>
</context>
<context>
    <name>tiko::Options</name>
    <message>
        <source>position %1 of %2</source>
        <translation>Position %1 von %2</translation>
    </message>
    <message>
        <source>busiest: a car whenever the lane has room</source>
        <translation>am dichtesten: ein Auto, sobald die Spur Platz hat</translation>
    </message>
    <message>
        <source>quiet: no new cars</source>
        <translation>ruhig: keine neuen Autos</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>light</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>%1, level %2 of %3</source>
        <translation>%1, Stufe %2 von %3</translation>
    </message>
    <message>
        <source>Brenk Tiko Options</source>
        <translation>Optionen für Brenk Tiko</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Verkehr</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>tiko::PictureFile</name>
    <message>
        <source>the picture could not be made</source>
        <translation>die Grafik ließ sich nicht erzeugen</translation>
    </message>
</context>
<context>
    <name>tiko::Platform</name>
    <message>
        <source>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); &apos;tiko-sim --view&apos; shows the traffic in a terminal</source>
        <translation>es gibt keine Anzeige, auf der sich das Fenster öffnen ließe (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); „tiko-sim --view“ zeigt den Verkehr in einem Terminal</translation>
    </message>
    <message>
        <source>the window platform &quot;%1&quot; cannot open a display</source>
        <translation>die Fensterplattform „%1“ kann keine Anzeige öffnen</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; &apos;tiko-sim --view&apos; shows the traffic in a terminal</source>
        <translation>die Anzeige „%1“ lässt sich nicht öffnen; „tiko-sim --view“ zeigt den Verkehr in einem Terminal</translation>
    </message>
</context>
<context>
    <name>tiko::ProgressLine</name>
    <message>
        <source>%1 so far</source>
        <translation>bisher %1</translation>
    </message>
    <message>
        <source>frame %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 of %2 runs done</source>
        <translation>%1 von %2 Läufen fertig</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>filmed %1 of %2 frames</source>
        <translation>%1 von %2 Bildern gefilmt</translation>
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
        <translation>Straße</translation>
    </message>
    <message>
        <source>&amp;Tiko</source>
        <translation>&amp;Tiko</translation>
    </message>
    <message>
        <source>Tiko &amp;Options...</source>
        <translation>Tiko-&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Dock</source>
        <translation>&amp;Andocken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The options could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Die Optionen konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>tiko::RoadFiguresTip</name>
    <message>
        <source>Over the last minute</source>
        <translation>In der letzten Minute</translation>
    </message>
    <message>
        <source>Since the start (%1 s)</source>
        <translation>Seit dem Start (%1 s)</translation>
    </message>
    <message>
        <source>Left lane</source>
        <translation>Linke Spur</translation>
    </message>
    <message>
        <source>Right lane</source>
        <translation>Rechte Spur</translation>
    </message>
    <message>
        <source>Cars on the road</source>
        <translation>Autos auf der Straße</translation>
    </message>
    <message>
        <source>Cars a minute</source>
        <translation>Autos pro Minute</translation>
    </message>
    <message>
        <source>Mean speed (px/s)</source>
        <translation>Mittleres Tempo (px/s)</translation>
    </message>
</context>
<context>
    <name>tiko::RoadWidget</name>
    <message>
        <source>The road seen from above. Cars in the left lane, driving up: %1. Cars in the right lane, driving down: %2.</source>
        <translation>Die Straße von oben. Autos auf der linken Spur, nach oben unterwegs: %1. Autos auf der rechten Spur, nach unten unterwegs: %2.</translation>
    </message>
</context>
<context>
    <name>tiko::RunSetup</name>
    <message>
        <source>left lane %1</source>
        <translation>linke Spur %1</translation>
    </message>
    <message>
        <source>right lane %1</source>
        <translation>rechte Spur %1</translation>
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
        <translation>%1, Verkehr: %2</translation>
    </message>
    <message>
        <source>from the command line</source>
        <translation>aus der Befehlszeile</translation>
    </message>
    <message>
        <source>from the command line and the stored settings</source>
        <translation>aus der Befehlszeile und den gespeicherten Einstellungen</translation>
    </message>
    <message>
        <source>from the stored settings</source>
        <translation>aus den gespeicherten Einstellungen</translation>
    </message>
    <message>
        <source>from the command line and the defaults</source>
        <translation>aus der Befehlszeile und den Vorgaben</translation>
    </message>
    <message>
        <source>from the defaults</source>
        <translation>aus den Vorgaben</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>command line and stored settings</source>
        <translation>Befehlszeile und gespeicherte Einstellungen</translation>
    </message>
    <message>
        <source>stored settings</source>
        <translation>gespeicherte Einstellungen</translation>
    </message>
    <message>
        <source>command line and defaults</source>
        <translation>Befehlszeile und Vorgaben</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>%1; positions %2</source>
        <translation>%1; Stellungen %2</translation>
    </message>
</context>
<context>
    <name>tiko::SettingsLocation</name>
    <message>
        <source>there is no home folder: HOME is not set</source>
        <translation>es gibt keinen persönlichen Ordner: HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>there is no home folder: HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>es gibt keinen persönlichen Ordner: HOME („%1“) ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>the name of its folder is not valid UTF-8, and Tiko cannot use it</source>
        <translation>der Name ihres Ordners ist kein gültiges UTF-8, und Tiko kann ihn nicht verwenden</translation>
    </message>
</context>
<context>
    <name>tiko::SettingsStore</name>
    <message>
        <source>%1: the settings in &quot;%2&quot; are not read (%3); the defaults stand in for them.</source>
        <translation>%1: die Einstellungen in „%2“ werden nicht gelesen (%3); an ihrer Stelle gelten die Vorgaben.</translation>
    </message>
    <message>
        <source>%1: the settings cannot be read from or saved to &quot;%2&quot;: %3; the defaults stand in for them.</source>
        <translation>%1: die Einstellungen lassen sich weder aus „%2“ lesen noch dort speichern: %3; an ihrer Stelle gelten die Vorgaben.</translation>
    </message>
    <message>
        <source>its text cannot be handed to QSettings: %1</source>
        <translation>ihr Text lässt sich nicht an QSettings übergeben: %1</translation>
    </message>
</context>
<context>
    <name>tiko::SimErrors</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>die Standardausgabe ist geschlossen</translation>
    </message>
    <message>
        <source>cannot write the plot &quot;%1&quot;: %2</source>
        <translation>das Diagramm „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write the movie &quot;%1&quot;: %2</source>
        <translation>das Video „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>tiko::SimOptions</name>
    <message>
        <source>Stop after N frames; without it, run until interrupted.</source>
        <translation>Nach N Bildern anhalten; ohne diese Option bis zur Unterbrechung laufen.</translation>
    </message>
    <message>
        <source>Print the cars every N frames.</source>
        <translation>Die Autos alle N Bilder ausgeben.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>--clock must be virtual or real, not &quot;%1&quot;</source>
        <translation>--clock muss virtual oder real sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--start-time must be seconds from 0 to 86399, not &quot;%1&quot;</source>
        <translation>--start-time muss eine Sekundenzahl von 0 bis 86399 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--view runs in real time and cannot use --clock virtual</source>
        <translation>--view läuft in Echtzeit und lässt sich nicht mit --clock virtual kombinieren</translation>
    </message>
    <message>
        <source>--view draws in a terminal, and the output is not one</source>
        <translation>--view zeichnet in ein Terminal, aber die Ausgabe ist keines</translation>
    </message>
    <message>
        <source>of at least 0</source>
        <translation>von mindestens 0</translation>
    </message>
    <message>
        <source>of at least 1</source>
        <translation>von mindestens 1</translation>
    </message>
    <message>
        <source>--%1 must be a whole number %2, not &quot;%3&quot;</source>
        <translation>--%1 muss eine ganze Zahl %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>virtual (the default with --frames): as fast as possible, repeatable; real (the default without --frames): in real time.</source>
        <translation>virtual (Vorgabe mit --frames): so schnell wie möglich, wiederholbar; real (Vorgabe ohne --frames): in Echtzeit.</translation>
    </message>
    <message>
        <source>Time of day at the start of a virtual run, in seconds since midnight; 43200 (noon) by default. It seeds the traffic&apos;s random draws.</source>
        <translation>Uhrzeit zu Beginn eines virtuellen Laufs, in Sekunden seit Mitternacht; Vorgabe 43200 (Mittag). Sie dient als Startwert für den Zufall des Verkehrs.</translation>
    </message>
    <message>
        <source>--plot writes a .png or .svg file, not &quot;%1&quot;</source>
        <translation>--plot zeichnet eine .png- oder .svg-Datei, nicht „%1“</translation>
    </message>
    <message>
        <source>--plot needs --frames: the run&apos;s length is the diagram&apos;s time axis</source>
        <translation>--plot erfordert --frames: die Länge des Laufs ist die Zeitachse des Diagramms</translation>
    </message>
    <message>
        <source>--plot draws runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--plot zeichnet Läufe mit virtueller Uhr und lässt sich nicht mit --clock real oder --view kombinieren</translation>
    </message>
    <message>
        <source>--plot needs a file name before the extension, not &quot;%1&quot;</source>
        <translation>--plot braucht einen Dateinamen vor der Endung, nicht „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8 text</source>
        <translation>„%1“ ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>a run without --frames goes on until it is interrupted: give it an end with --frames N, or follow it with --list-every N</source>
        <translation>ein Lauf ohne --frames geht weiter, bis er unterbrochen wird: Geben Sie ihm mit --frames N ein Ende, oder verfolgen Sie ihn mit --list-every N</translation>
    </message>
    <message>
        <source>Draw the run&apos;s time-space diagram into FILE, a .png or .svg picture; needs --frames. A run longer than a minute is drawn over its last minute.</source>
        <translation>Das Weg-Zeit-Diagramm des Laufs als .png- oder .svg-Grafik in FILE zeichnen; erfordert --frames. Ein Lauf von mehr als einer Minute wird über seine letzte Minute gezeichnet.</translation>
    </message>
    <message>
        <source>Draw the diagram from this second of the run on (0: from its start).</source>
        <translation>Das Diagramm ab dieser Sekunde des Laufs zeichnen (0: von seinem Beginn an).</translation>
    </message>
    <message>
        <source>Draw the diagram up to this second of the run.</source>
        <translation>Das Diagramm bis zu dieser Sekunde des Laufs zeichnen.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds of at least 0, not &quot;%2&quot;</source>
        <translation>--%1 muss eine Sekundenzahl von mindestens 0 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--%1 chooses what --plot draws and needs it</source>
        <translation>--%1 wählt aus, was --plot zeichnet, und erfordert es</translation>
    </message>
    <message>
        <source>--plot-to must be later than --plot-from</source>
        <translation>--plot-to muss später als --plot-from sein</translation>
    </message>
    <message>
        <source>Run once at each position of SETTING, side by side, and print one row of figures per run and lane: traffic (both lanes), traffic-n, traffic-s, car-speed, safe-distance or frame-rate; SETTING=FROM..TO sweeps part of its range. Needs --frames; with --plot, draws the fundamental diagram.</source>
        <translation>Einen Lauf je Stellung von SETTING machen, nebeneinander, und je Lauf und Spur eine Zeile Kennzahlen ausgeben: traffic (beide Spuren), traffic-n, traffic-s, car-speed, safe-distance oder frame-rate; SETTING=FROM..TO durchläuft nur einen Teil des Bereichs. Erfordert --frames; mit --plot das Fundamentaldiagramm zeichnen.</translation>
    </message>
    <message>
        <source>Runs of a sweep at a time; one per core by default.</source>
        <translation>Gleichzeitige Läufe einer Reihe; standardmäßig einer je Prozessorkern.</translation>
    </message>
    <message>
        <source>Show no progress on standard error.</source>
        <translation>Keinen Fortschritt auf der Standardfehlerausgabe zeigen.</translation>
    </message>
    <message>
        <source>--sweep sweeps one of %1, not &quot;%2&quot;</source>
        <translation>--sweep durchläuft eines von %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--sweep needs a range FROM..TO from %1 to %2, not &quot;%3&quot;</source>
        <translation>--sweep erwartet einen Bereich FROM..TO von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--sweep %1 sets --%2 itself; leave --%2 out</source>
        <translation>--sweep %1 setzt --%2 selbst; --%2 bitte weglassen</translation>
    </message>
    <message>
        <source>--sweep needs --frames, the length of each run</source>
        <translation>--sweep erfordert --frames, die Länge jedes Laufs</translation>
    </message>
    <message>
        <source>--sweep runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--sweep läuft mit der virtuellen Uhr und lässt sich nicht mit --clock real oder --view verwenden</translation>
    </message>
    <message>
        <source>--sweep prints rows of figures and cannot be used with --list-every</source>
        <translation>--sweep gibt Zeilen mit Kennzahlen aus und lässt sich nicht mit --list-every verwenden</translation>
    </message>
    <message>
        <source>--threads says how many runs of a sweep go side by side, and needs --sweep</source>
        <translation>--threads gibt an, wie viele Läufe einer Reihe nebeneinander laufen, und erfordert --sweep</translation>
    </message>
    <message>
        <source>from 1 to %1</source>
        <translation>von 1 bis %1</translation>
    </message>
    <message>
        <source>--sweep draws the fundamental diagram of all its runs, not a stretch of one; leave out --plot-from and --plot-to</source>
        <translation>--sweep zeichnet das Fundamentaldiagramm aller seiner Läufe, keinen Abschnitt eines Laufs; --plot-from und --plot-to bitte weglassen</translation>
    </message>
    <message>
        <source>--%1 can be given only once</source>
        <translation>--%1 darf nur einmal angegeben werden</translation>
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
        <translation>Lässt den Tiko-Verkehr ohne Fenster laufen.

Ohne Argumente in einem Terminal aufgerufen oder mit keiner der Optionen
--frames, --list-every, --plot und --clock, zeichnet tiko-sim die Straße dort
wie --view. Ein Lauf in eine Pipe oder Datei braucht ein Ende (--frames) oder
eine Auflistung (--list-every). Nicht angegebene Reglerpositionen kommen aus den
gespeicherten Einstellungen des Benutzers (5, wo keine gespeichert sind), mit
--defaults sind sie 5. Mit --list-every werden die Autos alle N Bilder
ausgegeben, ein JSON-Objekt pro Zeile. Am Ende jedes Laufs folgt eine
Zusammenfassung des Verkehrs: im Terminal eine Tabelle, sonst eine JSON-Zeile.
Ein Lauf mit Ende, den ein Signal abbricht, endet mit 128 + der Nummer des
Signals. „man tiko-sim“ erklärt jedes Feld und seine Einheit.</translation>
    </message>
    <message>
        <source>Take the sliders the command line does not set from their defaults, not from the stored settings.</source>
        <translation>Die Regler, die die Befehlszeile nicht setzt, auf ihre Vorgaben stellen statt auf die gespeicherten Einstellungen.</translation>
    </message>
    <message>
        <source>Which stream of random draws the traffic takes, from 0 to 4294967295; 0, the window&apos;s own, by default.</source>
        <translation>Welche Folge von Zufallszahlen der Verkehr nimmt, von 0 bis 4294967295; Vorgabe 0, die des Fensters.</translation>
    </message>
    <message>
        <source>Write each car&apos;s trip into FILE as comma-separated values, one row per car as it leaves: entry, exit, travel time, delay, time following.</source>
        <translation>Die Fahrt jedes Autos als kommagetrennte Werte in FILE schreiben, eine Zeile je Auto, sobald es ausfährt: Einfahrt, Ausfahrt, Fahrzeit, Zeitverlust, Zeit hinter einem langsameren Auto.</translation>
    </message>
    <message>
        <source>Write the traffic over time into FILE as comma-separated values, one row per interval and lane: density, flow, speed, cars in and out.</source>
        <translation>Den Verkehr im Lauf der Zeit als kommagetrennte Werte in FILE schreiben, eine Zeile je Intervall und Spur: Dichte, Durchsatz, Geschwindigkeit, ein- und ausgefahrene Autos.</translation>
    </message>
    <message>
        <source>The length of --series&apos; intervals; 60 seconds by default.</source>
        <translation>Die Länge der Intervalle von --series; Vorgabe 60 Sekunden.</translation>
    </message>
    <message>
        <source>Run each position of a sweep N times, with the seeds from --seed on, and print each figure&apos;s mean and 95% confidence interval.</source>
        <translation>Jede Stellung einer Reihe N-mal laufen lassen, mit den Seeds ab --seed, und von jeder Kennzahl Mittelwert und 95-%-Konfidenzintervall ausgeben.</translation>
    </message>
    <message>
        <source>from 0 to %1</source>
        <translation>von 0 bis %1</translation>
    </message>
    <message>
        <source>--%1 needs a file of its own, not &quot;%2&quot;</source>
        <translation>--%1 braucht eine eigene Datei, nicht „%2“</translation>
    </message>
    <message>
        <source>--interval is the length of --series&apos; intervals and needs --series</source>
        <translation>--interval ist die Länge der Intervalle von --series und erfordert --series</translation>
    </message>
    <message>
        <source>--interval must be a number of seconds above 0, not &quot;%1&quot;</source>
        <translation>--interval muss eine Zahl von Sekunden über 0 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--%1 records a single run, and a sweep makes many; run the one you want alone</source>
        <translation>--%1 zeichnet einen einzelnen Lauf auf, eine Reihe macht viele; den gewünschten Lauf allein starten</translation>
    </message>
    <message>
        <source>--repeat %1 from --seed %2 would need seeds beyond %3</source>
        <translation>--repeat %1 ab --seed %2 bräuchte Seeds über %3</translation>
    </message>
    <message>
        <source>--repeat runs each position of a sweep again and needs --sweep; sweep a single position as traffic=5..5</source>
        <translation>--repeat lässt jede Stellung einer Reihe erneut laufen und erfordert --sweep; eine einzelne Stellung als Reihe: traffic=5..5</translation>
    </message>
    <message>
        <source>Draw the road in the terminal in real time; its keys pause it and move the sliders (? shows them), q or Ctrl-C ends it.</source>
        <translation>Die Straße in Echtzeit im Terminal zeichnen; ihre Tasten halten sie an und verstellen die Regler (? zeigt sie), q oder Strg+C beendet die Anzeige.</translation>
    </message>
    <message>
        <source>the road is redrawn in place, which a terminal that cannot move its cursor (TERM dumb or unset) cannot show; run with --frames N for a summary instead</source>
        <translation>die Straße wird an Ort und Stelle neu gezeichnet, und das kann ein Terminal nicht zeigen, das seinen Cursor nicht bewegen kann (TERM dumb oder nicht gesetzt); mit --frames N gibt es stattdessen eine Zusammenfassung</translation>
    </message>
    <message>
        <source>Film the road into FILE as the window shows it, a movie of the kind its name ends in: %1; needs --frames. A run longer than a minute is filmed over its last minute.</source>
        <translation>Die Straße, wie das Fenster sie zeigt, als Video in FILE filmen, im Format, auf das der Name endet: %1; erfordert --frames. Ein Lauf von mehr als einer Minute wird über seine letzte Minute gefilmt.</translation>
    </message>
    <message>
        <source>Film from this second of the run on (0: from its start).</source>
        <translation>Ab dieser Sekunde des Laufs filmen (0: von seinem Beginn an).</translation>
    </message>
    <message>
        <source>Film up to this second of the run.</source>
        <translation>Bis zu dieser Sekunde des Laufs filmen.</translation>
    </message>
    <message>
        <source>Film every K-th frame, each shown as long as a frame lasts, so that the movie runs K times as fast; 1 by default.</source>
        <translation>Jedes K-te Bild filmen, jedes so lange gezeigt, wie ein Bild dauert, sodass das Video K-mal so schnell läuft; Vorgabe 1.</translation>
    </message>
    <message>
        <source>Enlarge the movie&apos;s road N times, each pixel a square of N x N; from 1 to %1, 1 by default.</source>
        <translation>Die Straße im Video N-fach vergrößern, jedes Pixel ein Quadrat von N x N; von 1 bis %1, Vorgabe 1.</translation>
    </message>
    <message>
        <source>--%1 says how --movie films and needs it</source>
        <translation>--%1 bestimmt, wie --movie filmt, und erfordert es</translation>
    </message>
    <message>
        <source>--movie-to must be later than --movie-from</source>
        <translation>--movie-to muss später als --movie-from sein</translation>
    </message>
    <message>
        <source>--movie films into a file whose name ends in one of %1, not &quot;%2&quot;</source>
        <translation>--movie filmt in eine Datei, deren Name auf eine dieser Endungen endet: %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--movie needs a file name before the extension, not &quot;%1&quot;</source>
        <translation>--movie braucht einen Dateinamen vor der Endung, nicht „%1“</translation>
    </message>
    <message>
        <source>--movie needs --frames, so that the stretch it films is known before the run</source>
        <translation>--movie erfordert --frames, damit der gefilmte Abschnitt vor dem Lauf feststeht</translation>
    </message>
    <message>
        <source>--movie films runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--movie filmt Läufe mit virtueller Uhr und lässt sich nicht mit --clock real oder --view kombinieren</translation>
    </message>
    <message>
        <source>--movie films a single run and cannot be used with --sweep</source>
        <translation>--movie filmt einen einzelnen Lauf und lässt sich nicht mit --sweep kombinieren</translation>
    </message>
</context>
<context>
    <name>tiko::SimRun</name>
    <message>
        <source>--plot-from %1 is not within the run&apos;s %2 s</source>
        <translation>--plot-from %1 liegt nicht innerhalb der %2 s des Laufs</translation>
    </message>
    <message>
        <source>%1: the run ended at %2 s, before the stretch to plot began; no plot was drawn</source>
        <translation>%1: Der Lauf endete bei %2 s, vor dem zu zeichnenden Abschnitt; es wurde kein Diagramm gezeichnet</translation>
    </message>
    <message>
        <source>--movie-from %1 is not within the run&apos;s %2 s</source>
        <translation>--movie-from %1 liegt nicht innerhalb der %2 s des Laufs</translation>
    </message>
    <message>
        <source>--movie has no frame to film: no frame of the run ends between %1 s and %2 s</source>
        <translation>--movie hat kein Bild zu filmen: kein Bild des Laufs endet zwischen %1 s und %2 s</translation>
    </message>
    <message>
        <source>%1: the run ended at %2 s, before the stretch to film began; no movie was made</source>
        <translation>%1: Der Lauf endete bei %2 s, vor dem zu filmenden Abschnitt; es wurde kein Video erstellt</translation>
    </message>
</context>
<context>
    <name>tiko::SimSweep</name>
    <message>
        <source>Tiko fundamental diagram</source>
        <translation>Tiko-Fundamentaldiagramm</translation>
    </message>
    <message>
        <source>%1: the sweep was ended after %2 of its %3 runs</source>
        <translation>%1: Die Reihe wurde nach %2 ihrer %3 Läufe beendet</translation>
    </message>
    <message>
        <source>%1: no run was finished; no plot was drawn</source>
        <translation>%1: Kein Lauf wurde fertig; es wurde kein Diagramm gezeichnet</translation>
    </message>
    <message>
        <source>%1: only %2 of the %3 threads asked for could be started (%4); the sweep goes on with them</source>
        <translation>%1: Nur %2 der %3 verlangten Threads ließen sich starten (%4); die Reihe läuft mit ihnen weiter</translation>
    </message>
    <message>
        <source>%1: no thread could be started for the sweep (%2); its runs go one after another</source>
        <translation>%1: Für die Reihe ließ sich kein Thread starten (%2); ihre Läufe folgen einer nach dem anderen</translation>
    </message>
    <message>
        <source>%1: the sweep was ended after %2 of its %3 positions, each run %4 times</source>
        <translation>%1: Die Reihe wurde nach %2 ihrer %3 Stellungen beendet, jede %4-mal gelaufen</translation>
    </message>
</context>
<context>
    <name>tiko::Sliders</name>
    <message>
        <source>Busy</source>
        <translation>Dicht</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Flüssig</translation>
    </message>
    <message>
        <source>Consistent</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>Frame Rate slider, %1 (%3 ms frames) to %2 (%4 ms).</source>
        <translation>Regler „Bildrate“, %1 (%3 ms pro Bild) bis %2 (%4 ms).</translation>
    </message>
    <message>
        <source>Car Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Car Speed slider, %1 (slow) to %2 (fast).</source>
        <translation>Regler „Tempo“, %1 (langsam) bis %2 (schnell).</translation>
    </message>
    <message>
        <source>Safe Distance</source>
        <translation>Sicherheitsabstand</translation>
    </message>
    <message>
        <source>Road Rage</source>
        <translation>Drängler</translation>
    </message>
    <message>
        <source>Chicken</source>
        <translation>Angsthase</translation>
    </message>
    <message>
        <source>Safe Distance slider, %1 (road rage) to %2 (chicken).</source>
        <translation>Regler „Sicherheitsabstand“, %1 (Drängler) bis %2 (Angsthase).</translation>
    </message>
    <message>
        <source>Traffic in the left lane</source>
        <translation>Verkehr auf der linken Spur</translation>
    </message>
    <message>
        <source>Left lane traffic, %1 (busy) to %2 (no cars).</source>
        <translation>Verkehr auf der linken Spur, %1 (dicht) bis %2 (keine Autos).</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Left lane traffic</source>
        <translation>Verkehr links</translation>
    </message>
    <message>
        <source>Traffic in the right lane</source>
        <translation>Verkehr auf der rechten Spur</translation>
    </message>
    <message>
        <source>Right lane traffic, %1 (busy) to %2 (no cars).</source>
        <translation>Verkehr auf der rechten Spur, %1 (dicht) bis %2 (keine Autos).</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Right lane traffic</source>
        <translation>Verkehr rechts</translation>
    </message>
    <message>
        <source>%1 ms frames</source>
        <translation>Bilder von %1 ms</translation>
    </message>
</context>
<context>
    <name>tiko::SummaryTable</name>
    <message>
        <source>Cars admitted</source>
        <translation>Eingefahrene Autos</translation>
    </message>
    <message>
        <source>Cars that left</source>
        <translation>Ausgefahrene Autos</translation>
    </message>
    <message>
        <source>Cars on the road at the end of the run</source>
        <translation>Autos auf der Straße am Ende des Laufs</translation>
    </message>
    <message>
        <source>Flow (cars per minute)</source>
        <translation>Durchsatz (Autos pro Minute)</translation>
    </message>
    <message>
        <source>Mean travel time (s)</source>
        <translation>Mittlere Fahrzeit (s)</translation>
    </message>
    <message>
        <source>Mean delay (s)</source>
        <translation>Mittlerer Zeitverlust (s)</translation>
    </message>
    <message>
        <source>Mean cars on the road</source>
        <translation>Mittlere Anzahl Autos auf der Straße</translation>
    </message>
    <message>
        <source>Following a slower car (%)</source>
        <translation>Hinter einem langsameren Auto (%)</translation>
    </message>
    <message>
        <source>Left lane</source>
        <translation>Linke Spur</translation>
    </message>
    <message>
        <source>Right lane</source>
        <translation>Rechte Spur</translation>
    </message>
    <message>
        <source>Frames: %1, the run&apos;s clock: %2 s</source>
        <translation>Bilder: %1, Zeit des Laufs: %2 s</translation>
    </message>
    <message>
        <source>Frame length: median %1 ms, 99% within %2 ms, longest %3 ms</source>
        <translation>Bilddauer: Median %1 ms, 99 % bis %2 ms, Maximum %3 ms</translation>
    </message>
    <message>
        <source>On the real clock, which cannot be run again alike.</source>
        <translation>Nach der echten Uhr, also nicht genauso wiederholbar.</translation>
    </message>
    <message>
        <source>On the virtual clock from %1 s after midnight. To run it again:
%2</source>
        <translation>Nach der virtuellen Uhr ab %1 s nach Mitternacht. Derselbe Lauf noch einmal:
%2</translation>
    </message>
    <message>
        <source>Ended early by %1, after %2 of its %3 frames.</source>
        <translation>Vorzeitig durch %1 beendet, nach %2 von %3 Bildern.</translation>
    </message>
    <message>
        <source>Ended early, after %1 of its %2 frames.</source>
        <translation>Vorzeitig beendet, nach %1 von %2 Bildern.</translation>
    </message>
    <message>
        <source>At the end, as moved during the run: %1</source>
        <translation>Am Ende, wie während des Laufs verstellt: %1</translation>
    </message>
</context>
<context>
    <name>tiko::SweepResults</name>
    <message>
        <source>Traffic (both lanes)</source>
        <translation>Verkehr (beide Spuren)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3, %4 frames a run</source>
        <translation>%1 von %2 bis %3, %4 Bilder je Lauf</translation>
    </message>
</context>
<context>
    <name>tiko::SweepTable</name>
    <message>
        <source>Traffic</source>
        <translation>Verkehr</translation>
    </message>
    <message>
        <source>Lane</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchsatz</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Folgend</translation>
    </message>
    <message>
        <source>cars/1000 px</source>
        <translation>Autos/1000 px</translation>
    </message>
    <message>
        <source>cars/min</source>
        <translation>Autos/min</translation>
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
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Held: %1; positions %2</source>
        <translation>Fest eingestellt: %1; Stellungen %2</translation>
    </message>
    <message>
        <source>Each figure: its mean over %1 runs of each position, with seeds %2 to %3, ± the half width of its 95% confidence interval</source>
        <translation>Jede Kennzahl: ihr Mittelwert über %1 Läufe jeder Stellung, mit den Seeds %2 bis %3, ± die halbe Breite ihres 95-%-Konfidenzintervalls</translation>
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
        <translation>Das Terminal muss mindestens %1 x %2 groß sein, damit die Straße zu sehen ist.</translation>
    </message>
    <message>
        <source>cars: left %1, right %2</source>
        <translation>Autos: links %1, rechts %2</translation>
    </message>
    <message>
        <source>frame %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>? keys</source>
        <translation>? Tasten</translation>
    </message>
    <message>
        <source>q quits</source>
        <translation>q beendet</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>pause, or go on</source>
        <translation>anhalten oder weiterfahren</translation>
    </message>
    <message>
        <source>one frame on, then paused</source>
        <translation>ein Bild weiter, dann angehalten</translation>
    </message>
    <message>
        <source>the next slider; 1 to 5 choose one</source>
        <translation>der nächste Regler; 1 bis 5 wählen einen</translation>
    </message>
    <message>
        <source>the slider before</source>
        <translation>der Regler davor</translation>
    </message>
    <message>
        <source>its position up one</source>
        <translation>seine Stellung eins höher</translation>
    </message>
    <message>
        <source>its position down one</source>
        <translation>seine Stellung eins tiefer</translation>
    </message>
    <message>
        <source>these keys, or the road again</source>
        <translation>diese Tasten, oder wieder die Straße</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4 %5</source>
        <translation>%1: %2 %3 bis %4 %5</translation>
    </message>
</context>
<context>
    <name>tiko::TimeSpaceDiagram</name>
    <message>
        <source>Tiko time-space diagram</source>
        <translation>Weg-Zeit-Diagramm von Tiko</translation>
    </message>
</context>
<context>
    <name>tiko::TimeSpacePainter</name>
    <message>
        <source>Time-space diagram of %1 frames, %2 s</source>
        <translation>Weg-Zeit-Diagramm von %1 Bildern, %2 s</translation>
    </message>
    <message>
        <source>One line per car, in its colour. Steep: fast; flat: slow or standing; lines that bunch and flatten: a queue. Grey bands: beyond the ends of the window&apos;s road.</source>
        <translation>Eine Linie je Auto, in seiner Farbe. Steil: schnell; flach: langsam oder stehend; eng gebündelt und flach: ein Stau. Graue Streifen: außerhalb des Fensters.</translation>
    </message>
    <message>
        <source>Left lane: cars drive up</source>
        <translation>Linke Spur: Autos fahren nach oben</translation>
    </message>
    <message>
        <source>Right lane: cars drive down</source>
        <translation>Rechte Spur: Autos fahren nach unten</translation>
    </message>
    <message>
        <source>Position on the road (px)</source>
        <translation>Position auf der Straße (px)</translation>
    </message>
    <message>
        <source>Time of the run (s)</source>
        <translation>Zeit des Laufs (s)</translation>
    </message>
    <message>
        <source>Time-space diagram of seconds %1 to %2 of a run of %3 s</source>
        <translation>Weg-Zeit-Diagramm der Sekunden %1 bis %2 eines Laufs von %3 s</translation>
    </message>
    <message>
        <source>flow %1 cars/min</source>
        <translation>Durchsatz %1 Autos/min</translation>
    </message>
    <message>
        <source>mean travel time %1 s</source>
        <translation>mittlere Fahrzeit %1 s</translation>
    </message>
    <message>
        <source>mean delay %1 s</source>
        <translation>mittlerer Zeitverlust %1 s</translation>
    </message>
    <message>
        <source>%1 cars on the road on average</source>
        <translation>im Mittel %1 Autos auf der Straße</translation>
    </message>
    <message>
        <source>%1 at the end</source>
        <translation>am Ende %1</translation>
    </message>
    <message>
        <source>Whole run: %1</source>
        <translation>Ganzer Lauf: %1</translation>
    </message>
    <message>
        <source>%1, ended early by %2</source>
        <translation>%1, vorzeitig durch %2 beendet</translation>
    </message>
    <message>
        <source>Space-mean speed (px/s)</source>
        <translation>Mittlere Geschwindigkeit im Raum (px/s)</translation>
    </message>
    <message>
        <source>Too long for a line per car: each cell shows the space-mean speed of its cars over %1 px of road and %2 s (Edie&apos;s: distance covered over time spent); black: no car; red: slow, a queue.</source>
        <translation>Zu lang für eine Linie je Auto: Jede Zelle zeigt die mittlere Geschwindigkeit im Raum ihrer Autos über %1 px Straße und %2 s (nach Edie: Strecke durch verbrachte Zeit); schwarz: kein Auto; rot: langsam, ein Stau.</translation>
    </message>
</context>
</TS>
