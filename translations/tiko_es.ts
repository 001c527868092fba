<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>tiko::CommandLine</name>
    <message>
        <source>A two-lane road seen from above, with cars that drive, queue and leave.

Double-click the road, or choose Tiko &gt; Tiko Options..., to change how busy
each lane is, how fast new cars are, how close they follow and how smoothly
they move. The Tiko menu also keeps the window on top and docks it into the
top-right corner of the screen. Qt&apos;s own options, such as -platform and
-display, work too.</source>
        <translation>Una carretera de dos carriles vista desde arriba, con coches que circulan, hacen
cola y se van.

Haga doble clic en la carretera, o elija Tiko &gt; Opciones de Tiko..., para
cambiar cuánto tráfico hay en cada carril, lo rápido que van los coches nuevos,
lo cerca que siguen al de delante y lo fluido que es su movimiento. El menú Tiko
también mantiene la ventana siempre visible y la acopla en la esquina superior
derecha de la pantalla. Las opciones propias de Qt, como -platform y -display,
también funcionan.</translation>
    </message>
</context>
<context>
    <name>tiko::CommandLineText</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>%1. Try &apos;%2 --help&apos;.</source>
        <translation>%1. Pruebe «%2 --help».</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
</context>
<context>
    <name>tiko::ConfigFile</name>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>hay una carpeta donde debería estar el archivo</translation>
    </message>
    <message>
        <source>a named pipe (FIFO) stands where the file should be</source>
        <translation>hay una tubería con nombre (FIFO) donde debería estar el archivo</translation>
    </message>
    <message>
        <source>a device stands where the file should be</source>
        <translation>hay un dispositivo donde debería estar el archivo</translation>
    </message>
    <message>
        <source>a socket stands where the file should be</source>
        <translation>hay un socket donde debería estar el archivo</translation>
    </message>
    <message>
        <source>something that is not a regular file stands where the file should be</source>
        <translation>hay algo que no es un archivo normal donde debería estar el archivo</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large to be Tiko&apos;s settings</source>
        <translation>el archivo ocupa más de 1 MiB, demasiado para contener los ajustes de Tiko</translation>
    </message>
    <message>
        <source>there is no space left on the disk (is the disk full?)</source>
        <translation>no queda espacio en el disco (¿está lleno?)</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>una parte de su ruta no es una carpeta</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be made: %2</source>
        <translation>no se puede crear su archivo de bloqueo «%1»: %2</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>otro programa está usando su archivo de bloqueo «%1»</translation>
    </message>
    <message>
        <source>its symbolic links go round in a circle</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept: %1</source>
        <translation>no se pueden conservar su propietario y su grupo: %1</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>no se puede crear su carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>the settings would make the file larger than 1 MiB, more than Tiko reads</source>
        <translation>con estos ajustes el archivo ocuparía más de 1 MiB, más de lo que Tiko puede leer</translation>
    </message>
    <message>
        <source>a symbolic link stands where the file should be</source>
        <translation>hay un enlace simbólico donde debería estar el archivo</translation>
    </message>
    <message>
        <source>the file would be larger than the file-size limit Tiko runs under (ulimit -f)</source>
        <translation>el archivo superaría el límite de tamaño de archivo con el que se ejecuta Tiko (ulimit -f)</translation>
    </message>
    <message>
        <source>too many files are open (ulimit -n)</source>
        <translation>hay demasiados archivos abiertos (ulimit -n)</translation>
    </message>
    <message>
        <source>its new copy cannot be flushed to the disk: %1</source>
        <translation>su nueva copia no se puede volcar al disco: %1</translation>
    </message>
    <message>
        <source>it leads through more than %1 symbolic links</source>
        <translation>su ruta pasa por más de %1 enlaces simbólicos</translation>
    </message>
    <message>
        <source>QSettings cannot open it</source>
        <translation>QSettings no puede abrirlo</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; has other names too (hard links), so Tiko does not write into it</source>
        <translation>su archivo de bloqueo «%1» tiene también otros nombres (enlaces duros), así que Tiko no escribe en él</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; was moved away while Tiko held it</source>
        <translation>su archivo de bloqueo «%1» se movió mientras Tiko lo tenía</translation>
    </message>
    <message>
        <source>the symbolic link &quot;%1&quot; on its path belongs to another user (%2), and Tiko saves through another user&apos;s link only into a file of that user that stands in a folder of that user</source>
        <translation>el enlace simbólico «%1» de su ruta pertenece a otro usuario (%2), y a través del enlace de otro usuario Tiko solo guarda en un archivo de ese usuario que esté en una carpeta de ese usuario</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; was replaced by a symbolic link while Tiko was saving</source>
        <translation>su carpeta «%1» fue sustituida por un enlace simbólico mientras Tiko guardaba</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; belongs to another user, and Tiko cannot remove it: %2</source>
        <translation>su archivo de bloqueo «%1» pertenece a otro usuario, y Tiko no puede eliminarlo: %2</translation>
    </message>
</context>
<context>
    <name>tiko::FundamentalPainter</name>
    <message>
        <source>Fundamental diagram: %1</source>
        <translation>Diagrama fundamental: %1</translation>
    </message>
    <message>
        <source>left lane</source>
        <translation>carril izquierdo</translation>
    </message>
    <message>
        <source>right lane</source>
        <translation>carril derecho</translation>
    </message>
    <message>
        <source>Flow against density</source>
        <translation>Flujo frente a densidad</translation>
    </message>
    <message>
        <source>Space-mean speed against density</source>
        <translation>Velocidad media espacial frente a densidad</translation>
    </message>
    <message>
        <source>Density (cars per 1000 px of road)</source>
        <translation>Densidad (coches por 1000 px de carretera)</translation>
    </message>
    <message>
        <source>Flow (cars per minute)</source>
        <translation>Flujo (coches por minuto)</translation>
    </message>
    <message>
        <source>Space-mean speed (px/s)</source>
        <translation>Velocidad media espacial (px/s)</translation>
    </message>
    <message>
        <source>Held: %1 (%2). Start time %3 s.</source>
        <translation>Fijos: %1 (%2). Inicio: %3 s.</translation>
    </message>
    <message>
        <source>Fundamental diagram: %1, ended early</source>
        <translation>Diagrama fundamental: %1, parcial</translation>
    </message>
    <message>
        <source>%1 of its %2 runs done</source>
        <translation>%1 de sus %2 simulaciones hechas</translation>
    </message>
    <message>
        <source>each mark the mean of %1 runs (seeds %2 to %3), its bars the 95% confidence intervals</source>
        <translation>cada marca es la media de %1 simulaciones (semillas %2 a %3) y sus barras los intervalos de confianza del 95 %</translation>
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
        <translation>%1, de %2 a %3:</translation>
    </message>
</context>
<context>
    <name>tiko::IniText</name>
    <message>
        <source>Tiko cannot set its options in it without changing how other settings in it read</source>
        <translation>Tiko no puede guardar en él sus opciones sin cambiar cómo se leen otros ajustes del archivo</translation>
    </message>
    <message>
        <source>its text cannot be handed to QSettings to check the change: %1</source>
        <translation>su texto no se puede pasar a QSettings para comprobar el cambio: %1</translation>
    </message>
</context>
<context>
    <name>tiko::MovieEncoder</name>
    <message>
        <source>the movie cannot be encoded: %1</source>
        <translation>no se puede codificar el vídeo: %1</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no encoder %1</source>
        <translation>el FFmpeg de este sistema no tiene el codificador %1</translation>
    </message>
</context>
<context>
    <name>tiko::MovieModule</name>
    <message>
        <source>the movie&apos;s encoder %1 cannot be loaded: %2</source>
        <translation>no se puede cargar el codificador de vídeo %1: %2</translation>
    </message>
</context>
<context>
    <name>tiko::MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in one of %1</source>
        <translation>el nombre de un vídeo termina en una de estas extensiones: %1</translation>
    </message>
    <message>
        <source>a frame of %1 x %2 pixels does not fit a movie of %3 x %4</source>
        <translation>un fotograma de %1 x %2 píxeles no cabe en un vídeo de %3 x %4</translation>
    </message>
    <message>
        <source>there is no memory left for a frame</source>
        <translation>no queda memoria para un fotograma</translation>
    </message>
    <message>
        <source>the movie has no frames</source>
        <translation>el vídeo no tiene fotogramas</translation>
    </message>
</context>
<context>
    <name>tiko::Options</name>
    <message>
        <source>position %1 of %2</source>
        <translation>posición %1 de %2</translation>
    </message>
    <message>
        <source>busiest: a car whenever the lane has room</source>
        <translation>muy denso: un coche en cuanto hay espacio en el carril</translation>
    </message>
    <message>
        <source>quiet: no new cars</source>
        <translation>libre: ningún coche nuevo</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>denso</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moderado</translation>
    </message>
    <message>
        <source>light</source>
        <translation>escaso</translation>
    </message>
    <message>
        <source>%1, level %2 of %3</source>
        <translation>%1, nivel %2 de %3</translation>
    </message>
    <message>
        <source>Brenk Tiko Options</source>
        <translation>Opciones de Brenk Tiko</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>tiko::PictureFile</name>
    <message>
        <source>the picture could not be made</source>
        <translation>no se pudo crear la imagen</translation>
    </message>
</context>
<context>
    <name>tiko::Platform</name>
    <message>
        <source>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); &apos;tiko-sim --view&apos; shows the traffic in a terminal</source>
        <translation>no hay ninguna pantalla donde abrir la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY); «tiko-sim --view» muestra el tráfico en una terminal</translation>
    </message>
    <message>
        <source>the window platform &quot;%1&quot; cannot open a display</source>
        <translation>la plataforma de ventanas «%1» no puede abrir ninguna pantalla</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; &apos;tiko-sim --view&apos; shows the traffic in a terminal</source>
        <translation>no se puede abrir la pantalla «%1»; «tiko-sim --view» muestra el tráfico en una terminal</translation>
    </message>
</context>
<context>
    <name>tiko::ProgressLine</name>
    <message>
        <source>%1 so far</source>
        <translation>%1 transcurridos</translation>
    </message>
    <message>
        <source>frame %1</source>
        <translation>fotograma %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 of %2 runs done</source>
        <translation>%1 de %2 simulaciones hechas</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>fotograma %1 de %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>faltan %1</translation>
    </message>
    <message>
        <source>filmed %1 of %2 frames</source>
        <translation>%1 de %2 fotogramas filmados</translation>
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
        <translation>Carretera</translation>
    </message>
    <message>
        <source>&amp;Tiko</source>
        <translation>&amp;Tiko</translation>
    </message>
    <message>
        <source>Tiko &amp;Options...</source>
        <translation>&amp;Opciones de Tiko...</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation>&amp;Siempre visible</translation>
    </message>
    <message>
        <source>&amp;Dock</source>
        <translation>&amp;Acoplar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>The options could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudieron guardar las opciones en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>tiko::RoadFiguresTip</name>
    <message>
        <source>Over the last minute</source>
        <translation>En el último minuto</translation>
    </message>
    <message>
        <source>Since the start (%1 s)</source>
        <translation>Desde el inicio (%1 s)</translation>
    </message>
    <message>
        <source>Left lane</source>
        <translation>Carril izquierdo</translation>
    </message>
    <message>
        <source>Right lane</source>
        <translation>Carril derecho</translation>
    </message>
    <message>
        <source>Cars on the road</source>
        <translation>Coches en la carretera</translation>
    </message>
    <message>
        <source>Cars a minute</source>
        <translation>Coches por minuto</translation>
    </message>
    <message>
        <source>Mean speed (px/s)</source>
        <translation>Velocidad media (px/s)</translation>
    </message>
</context>
<context>
    <name>tiko::RoadWidget</name>
    <message>
        <source>The road seen from above. Cars in the left lane, driving up: %1. Cars in the right lane, driving down: %2.</source>
        <translation>La carretera vista desde arriba. Coches que suben por el carril izquierdo: %1. Coches que bajan por el carril derecho: %2.</translation>
    </message>
</context>
<context>
    <name>tiko::RunSetup</name>
    <message>
        <source>left lane %1</source>
        <translation>carril izquierdo %1</translation>
    </message>
    <message>
        <source>right lane %1</source>
        <translation>carril derecho %1</translation>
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
        <translation>%1, Tráfico: %2</translation>
    </message>
    <message>
        <source>from the command line</source>
        <translation>de la línea de órdenes</translation>
    </message>
    <message>
        <source>from the command line and the stored settings</source>
        <translation>de la línea de órdenes y de los ajustes guardados</translation>
    </message>
    <message>
        <source>from the stored settings</source>
        <translation>de los ajustes guardados</translation>
    </message>
    <message>
        <source>from the command line and the defaults</source>
        <translation>de la línea de órdenes y de los valores por defecto</translation>
    </message>
    <message>
        <source>from the defaults</source>
        <translation>de los valores por defecto</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>línea de órdenes</translation>
    </message>
    <message>
        <source>command line and stored settings</source>
        <translation>línea de órdenes y ajustes guardados</translation>
    </message>
    <message>
        <source>stored settings</source>
        <translation>ajustes guardados</translation>
    </message>
    <message>
        <source>command line and defaults</source>
        <translation>línea de órdenes y valores por defecto</translation>
    </message>
    <message>
        <source>defaults</source>
        <translation>valores por defecto</translation>
    </message>
    <message>
        <source>%1; positions %2</source>
        <translation>%1; posiciones %2</translation>
    </message>
</context>
<context>
    <name>tiko::SettingsLocation</name>
    <message>
        <source>there is no home folder: HOME is not set</source>
        <translation>no hay carpeta personal: HOME no está definida</translation>
    </message>
    <message>
        <source>there is no home folder: HOME (&quot;%1&quot;) is not an absolute path</source>
        <translation>no hay carpeta personal: HOME («%1») no es una ruta absoluta</translation>
    </message>
    <message>
        <source>the name of its folder is not valid UTF-8, and Tiko cannot use it</source>
        <translation>el nombre de su carpeta no es UTF-8 válido y Tiko no puede usarlo</translation>
    </message>
</context>
<context>
    <name>tiko::SettingsStore</name>
    <message>
        <source>%1: the settings in &quot;%2&quot; are not read (%3); the defaults stand in for them.</source>
        <translation>%1: se ignoran los ajustes de «%2» (%3); se usan en su lugar los valores predeterminados.</translation>
    </message>
    <message>
        <source>%1: the settings cannot be read from or saved to &quot;%2&quot;: %3; the defaults stand in for them.</source>
        <translation>%1: los ajustes no se pueden leer de «%2» ni guardar en él: %3; se usan en su lugar los valores predeterminados.</translation>
    </message>
    <message>
        <source>its text cannot be handed to QSettings: %1</source>
        <translation>su texto no se puede pasar a QSettings: %1</translation>
    </message>
</context>
<context>
    <name>tiko::SimErrors</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>la salida estándar está cerrada</translation>
    </message>
    <message>
        <source>cannot write the plot &quot;%1&quot;: %2</source>
        <translation>no se puede escribir el diagrama «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write the movie &quot;%1&quot;: %2</source>
        <translation>no se puede escribir el vídeo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>tiko::SimOptions</name>
    <message>
        <source>Stop after N frames; without it, run until interrupted.</source>
        <translation>Se detiene tras N fotogramas; sin esta opción, sigue hasta que se interrumpa.</translation>
    </message>
    <message>
        <source>Print the cars every N frames.</source>
        <translation>Muestra los coches cada N fotogramas.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>--clock must be virtual or real, not &quot;%1&quot;</source>
        <translation>--clock debe ser virtual o real, no «%1»</translation>
    </message>
    <message>
        <source>--start-time must be seconds from 0 to 86399, not &quot;%1&quot;</source>
        <translation>--start-time debe ser un número de segundos de 0 a 86399, no «%1»</translation>
    </message>
    <message>
        <source>--view runs in real time and cannot use --clock virtual</source>
        <translation>--view funciona en tiempo real y no admite --clock virtual</translation>
    </message>
    <message>
        <source>--view draws in a terminal, and the output is not one</source>
        <translation>--view dibuja en una terminal, pero la salida no lo es</translation>
    </message>
    <message>
        <source>of at least 0</source>
        <translation>mayor o igual que 0</translation>
    </message>
    <message>
        <source>of at least 1</source>
        <translation>mayor o igual que 1</translation>
    </message>
    <message>
        <source>--%1 must be a whole number %2, not &quot;%3&quot;</source>
        <translation>--%1 debe ser un número entero %2, no «%3»</translation>
    </message>
    <message>
        <source>virtual (the default with --frames): as fast as possible, repeatable; real (the default without --frames): in real time.</source>
        <translation>virtual (por defecto con --frames): lo más rápido posible, reproducible; real (por defecto sin --frames): en tiempo real.</translation>
    </message>
    <message>
        <source>Time of day at the start of a virtual run, in seconds since midnight; 43200 (noon) by default. It seeds the traffic&apos;s random draws.</source>
        <translation>Hora del día al comienzo de una simulación con reloj virtual, en segundos desde la medianoche; 43200 (mediodía) por defecto. Sirve de semilla para el azar del tráfico.</translation>
    </message>
    <message>
        <source>--plot writes a .png or .svg file, not &quot;%1&quot;</source>
        <translation>--plot dibuja en un archivo .png o .svg, no en «%1»</translation>
    </message>
    <message>
        <source>--plot needs --frames: the run&apos;s length is the diagram&apos;s time axis</source>
        <translation>--plot requiere --frames: la duración de la simulación es el eje del tiempo del diagrama</translation>
    </message>
    <message>
        <source>--plot draws runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--plot dibuja simulaciones con el reloj virtual y no se puede usar con --clock real ni --view</translation>
    </message>
    <message>
        <source>--plot needs a file name before the extension, not &quot;%1&quot;</source>
        <translation>--plot necesita un nombre de archivo antes de la extensión, no «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8 text</source>
        <translation>«%1» no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>a run without --frames goes on until it is interrupted: give it an end with --frames N, or follow it with --list-every N</source>
        <translation>una simulación sin --frames sigue hasta que se interrumpe: póngale un final con --frames N, o sígala con --list-every N</translation>
    </message>
    <message>
        <source>Draw the run&apos;s time-space diagram into FILE, a .png or .svg picture; needs --frames. A run longer than a minute is drawn over its last minute.</source>
        <translation>Dibuja el diagrama espacio-tiempo de la simulación en FILE, una imagen .png o .svg; requiere --frames. Una simulación de más de un minuto se dibuja en su último minuto.</translation>
    </message>
    <message>
        <source>Draw the diagram from this second of the run on (0: from its start).</source>
        <translation>Dibuja el diagrama desde este segundo de la simulación (0: desde su comienzo).</translation>
    </message>
    <message>
        <source>Draw the diagram up to this second of the run.</source>
        <translation>Dibuja el diagrama hasta este segundo de la simulación.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds of at least 0, not &quot;%2&quot;</source>
        <translation>--%1 debe ser un número de segundos de al menos 0, no «%2»</translation>
    </message>
    <message>
        <source>--%1 chooses what --plot draws and needs it</source>
        <translation>--%1 elige lo que dibuja --plot y lo requiere</translation>
    </message>
    <message>
        <source>--plot-to must be later than --plot-from</source>
        <translation>--plot-to debe ser posterior a --plot-from</translation>
    </message>
    <message>
        <source>Run once at each position of SETTING, side by side, and print one row of figures per run and lane: traffic (both lanes), traffic-n, traffic-s, car-speed, safe-distance or frame-rate; SETTING=FROM..TO sweeps part of its range. Needs --frames; with --plot, draws the fundamental diagram.</source>
        <translation>Hace una simulación por cada posición de SETTING, en paralelo, y escribe una fila de cifras por simulación y carril: traffic (ambos carriles), traffic-n, traffic-s, car-speed, safe-distance o frame-rate; SETTING=FROM..TO recorre solo una parte. Requiere --frames; con --plot, dibuja el diagrama fundamental.</translation>
    </message>
    <message>
        <source>Runs of a sweep at a time; one per core by default.</source>
        <translation>Simulaciones de un barrido a la vez; una por núcleo de forma predeterminada.</translation>
    </message>
    <message>
        <source>Show no progress on standard error.</source>
        <translation>No muestra el progreso en la salida de errores.</translation>
    </message>
    <message>
        <source>--sweep sweeps one of %1, not &quot;%2&quot;</source>
        <translation>--sweep recorre uno de %1, no «%2»</translation>
    </message>
    <message>
        <source>--sweep needs a range FROM..TO from %1 to %2, not &quot;%3&quot;</source>
        <translation>--sweep requiere un intervalo FROM..TO de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>--sweep %1 sets --%2 itself; leave --%2 out</source>
        <translation>--sweep %1 ya fija --%2; quite --%2</translation>
    </message>
    <message>
        <source>--sweep needs --frames, the length of each run</source>
        <translation>--sweep requiere --frames, la duración de cada simulación</translation>
    </message>
    <message>
        <source>--sweep runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--sweep funciona con el reloj virtual y no se puede usar con --clock real ni con --view</translation>
    </message>
    <message>
        <source>--sweep prints rows of figures and cannot be used with --list-every</source>
        <translation>--sweep escribe filas de cifras y no se puede usar con --list-every</translation>
    </message>
    <message>
        <source>--threads says how many runs of a sweep go side by side, and needs --sweep</source>
        <translation>--threads indica cuántas simulaciones de un barrido van en paralelo, y requiere --sweep</translation>
    </message>
    <message>
        <source>from 1 to %1</source>
        <translation>de 1 a %1</translation>
    </message>
    <message>
        <source>--sweep draws the fundamental diagram of all its runs, not a stretch of one; leave out --plot-from and --plot-to</source>
        <translation>--sweep dibuja el diagrama fundamental de todas sus simulaciones, no un tramo de una; quite --plot-from y --plot-to</translation>
    </message>
    <message>
        <source>--%1 can be given only once</source>
        <translation>--%1 solo puede indicarse una vez</translation>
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
        <translation>Simula el tráfico de Tiko sin ventana.

Ejecutado en una terminal sin opciones, o sin --frames, --list-every, --plot ni
--clock, dibuja allí la carretera como --view. Una simulación dirigida a una
tubería o a un archivo necesita un final (--frames) o un listado (--list-every).
Por defecto, las posiciones de los controles deslizantes son las guardadas en
los ajustes del usuario (5 si no hay ninguna guardada), o 5 con --defaults. Con
--list-every, muestra los coches cada N fotogramas, un objeto JSON por línea. Al
final de cada simulación muestra un resumen del tráfico: una tabla en una
terminal o, si no, una línea JSON. Una simulación con final que una señal
interrumpe termina con 128 + el número de la señal. «man tiko-sim» explica cada
campo y su unidad.</translation>
    </message>
    <message>
        <source>Take the sliders the command line does not set from their defaults, not from the stored settings.</source>
        <translation>Toma los controles que la línea de órdenes no fija de sus valores por defecto, no de los ajustes guardados.</translation>
    </message>
    <message>
        <source>Which stream of random draws the traffic takes, from 0 to 4294967295; 0, the window&apos;s own, by default.</source>
        <translation>Qué serie de números aleatorios toma el tráfico, de 0 a 4294967295; 0 por defecto, la de la ventana.</translation>
    </message>
    <message>
        <source>Write each car&apos;s trip into FILE as comma-separated values, one row per car as it leaves: entry, exit, travel time, delay, time following.</source>
        <translation>Escribe el recorrido de cada coche en FILE como valores separados por comas, una fila por coche al salir: entrada, salida, tiempo de recorrido, retraso, tiempo detrás de un coche más lento.</translation>
    </message>
    <message>
        <source>Write the traffic over time into FILE as comma-separated values, one row per interval and lane: density, flow, speed, cars in and out.</source>
        <translation>Escribe el tráfico a lo largo del tiempo en FILE como valores separados por comas, una fila por intervalo y carril: densidad, flujo, velocidad, coches que entran y salen.</translation>
    </message>
    <message>
        <source>The length of --series&apos; intervals; 60 seconds by default.</source>
        <translation>La duración de los intervalos de --series; 60 segundos por defecto.</translation>
    </message>
    <message>
        <source>Run each position of a sweep N times, with the seeds from --seed on, and print each figure&apos;s mean and 95% confidence interval.</source>
        <translation>Simula N veces cada posición de un barrido, con las semillas desde --seed, y escribe de cada cifra su media y su intervalo de confianza del 95 %.</translation>
    </message>
    <message>
        <source>from 0 to %1</source>
        <translation>de 0 a %1</translation>
    </message>
    <message>
        <source>--%1 needs a file of its own, not &quot;%2&quot;</source>
        <translation>--%1 necesita un archivo propio, no «%2»</translation>
    </message>
    <message>
        <source>--interval is the length of --series&apos; intervals and needs --series</source>
        <translation>--interval es la duración de los intervalos de --series y requiere --series</translation>
    </message>
    <message>
        <source>--interval must be a number of seconds above 0, not &quot;%1&quot;</source>
        <translation>--interval debe ser un número de segundos mayor que 0, no «%1»</translation>
    </message>
    <message>
        <source>--%1 records a single run, and a sweep makes many; run the one you want alone</source>
        <translation>--%1 registra una sola simulación, y un barrido hace muchas; ejecute sola la que quiera</translation>
    </message>
    <message>
        <source>--repeat %1 from --seed %2 would need seeds beyond %3</source>
        <translation>--repeat %1 desde --seed %2 necesitaría semillas por encima de %3</translation>
    </message>
    <message>
        <source>--repeat runs each position of a sweep again and needs --sweep; sweep a single position as traffic=5..5</source>
        <translation>--repeat repite cada posición de un barrido y requiere --sweep; para una sola posición, haga el barrido traffic=5..5</translation>
    </message>
    <message>
        <source>Draw the road in the terminal in real time; its keys pause it and move the sliders (? shows them), q or Ctrl-C ends it.</source>
        <translation>Dibuja la carretera en la terminal en tiempo real; sus teclas la detienen y mueven los controles deslizantes (? las muestra); para salir, pulse q o Ctrl-C.</translation>
    </message>
    <message>
        <source>the road is redrawn in place, which a terminal that cannot move its cursor (TERM dumb or unset) cannot show; run with --frames N for a summary instead</source>
        <translation>la carretera se redibuja en su sitio, y una terminal que no puede mover su cursor (TERM dumb o sin definir) no puede mostrarlo; use --frames N para obtener un resumen</translation>
    </message>
    <message>
        <source>Film the road into FILE as the window shows it, a movie of the kind its name ends in: %1; needs --frames. A run longer than a minute is filmed over its last minute.</source>
        <translation>Filma la carretera tal como la muestra la ventana en FILE, un vídeo del formato en que termina su nombre: %1; requiere --frames. Una simulación de más de un minuto se filma en su último minuto.</translation>
    </message>
    <message>
        <source>Film from this second of the run on (0: from its start).</source>
        <translation>Filma desde este segundo de la simulación (0: desde su comienzo).</translation>
    </message>
    <message>
        <source>Film up to this second of the run.</source>
        <translation>Filma hasta este segundo de la simulación.</translation>
    </message>
    <message>
        <source>Film every K-th frame, each shown as long as a frame lasts, so that the movie runs K times as fast; 1 by default.</source>
        <translation>Filma uno de cada K fotogramas, cada uno mostrado lo que dura un fotograma, de modo que el vídeo va K veces más rápido; 1 por defecto.</translation>
    </message>
    <message>
        <source>Enlarge the movie&apos;s road N times, each pixel a square of N x N; from 1 to %1, 1 by default.</source>
        <translation>Amplía N veces la carretera del vídeo, cada píxel un cuadrado de N x N; de 1 a %1, 1 por defecto.</translation>
    </message>
    <message>
        <source>--%1 says how --movie films and needs it</source>
        <translation>--%1 indica cómo filma --movie y lo requiere</translation>
    </message>
    <message>
        <source>--movie-to must be later than --movie-from</source>
        <translation>--movie-to debe ser posterior a --movie-from</translation>
    </message>
    <message>
        <source>--movie films into a file whose name ends in one of %1, not &quot;%2&quot;</source>
        <translation>--movie filma en un archivo cuyo nombre termina en una de estas extensiones: %1, no «%2»</translation>
    </message>
    <message>
        <source>--movie needs a file name before the extension, not &quot;%1&quot;</source>
        <translation>--movie necesita un nombre de archivo antes de la extensión, no «%1»</translation>
    </message>
    <message>
        <source>--movie needs --frames, so that the stretch it films is known before the run</source>
        <translation>--movie requiere --frames, para que el tramo que filma se conozca antes de la simulación</translation>
    </message>
    <message>
        <source>--movie films runs on the virtual clock and cannot be used with --clock real or --view</source>
        <translation>--movie filma simulaciones con el reloj virtual y no se puede usar con --clock real ni --view</translation>
    </message>
    <message>
        <source>--movie films a single run and cannot be used with --sweep</source>
        <translation>--movie filma una sola simulación y no se puede usar con --sweep</translation>
    </message>
</context>
<context>
    <name>tiko::SimRun</name>
    <message>
        <source>--plot-from %1 is not within the run&apos;s %2 s</source>
        <translation>--plot-from %1 no está dentro de los %2 s de la simulación</translation>
    </message>
    <message>
        <source>%1: the run ended at %2 s, before the stretch to plot began; no plot was drawn</source>
        <translation>%1: la simulación terminó a los %2 s, antes del tramo que dibujar; no se dibujó ningún diagrama</translation>
    </message>
    <message>
        <source>--movie-from %1 is not within the run&apos;s %2 s</source>
        <translation>--movie-from %1 no está dentro de los %2 s de la simulación</translation>
    </message>
    <message>
        <source>--movie has no frame to film: no frame of the run ends between %1 s and %2 s</source>
        <translation>--movie no tiene ningún fotograma que filmar: ningún fotograma de la simulación termina entre %1 s y %2 s</translation>
    </message>
    <message>
        <source>%1: the run ended at %2 s, before the stretch to film began; no movie was made</source>
        <translation>%1: la simulación terminó a los %2 s, antes del tramo que filmar; no se hizo ningún vídeo</translation>
    </message>
</context>
<context>
    <name>tiko::SimSweep</name>
    <message>
        <source>Tiko fundamental diagram</source>
        <translation>Diagrama fundamental de Tiko</translation>
    </message>
    <message>
        <source>%1: the sweep was ended after %2 of its %3 runs</source>
        <translation>%1: el barrido se detuvo tras %2 de sus %3 simulaciones</translation>
    </message>
    <message>
        <source>%1: no run was finished; no plot was drawn</source>
        <translation>%1: ninguna simulación llegó a terminar; no se dibujó ningún diagrama</translation>
    </message>
    <message>
        <source>%1: only %2 of the %3 threads asked for could be started (%4); the sweep goes on with them</source>
        <translation>%1: solo se pudieron iniciar %2 de los %3 hilos pedidos (%4); el barrido sigue con ellos</translation>
    </message>
    <message>
        <source>%1: no thread could be started for the sweep (%2); its runs go one after another</source>
        <translation>%1: no se pudo iniciar ningún hilo para el barrido (%2); sus simulaciones van una tras otra</translation>
    </message>
    <message>
        <source>%1: the sweep was ended after %2 of its %3 positions, each run %4 times</source>
        <translation>%1: el barrido se detuvo tras %2 de sus %3 posiciones, cada una simulada %4 veces</translation>
    </message>
</context>
<context>
    <name>tiko::Sliders</name>
    <message>
        <source>Busy</source>
        <translation>Denso</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Tasa de fotogramas</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>Consistent</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Frame Rate slider, %1 (%3 ms frames) to %2 (%4 ms).</source>
        <translation>Control deslizante «Tasa de fotogramas», de %1 (fotogramas de %3 ms) a %2 (%4 ms).</translation>
    </message>
    <message>
        <source>Car Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Car Speed slider, %1 (slow) to %2 (fast).</source>
        <translation>Control deslizante «Velocidad», de %1 (lento) a %2 (rápido).</translation>
    </message>
    <message>
        <source>Safe Distance</source>
        <translation>Distancia de seguridad</translation>
    </message>
    <message>
        <source>Road Rage</source>
        <translation>Agresivo</translation>
    </message>
    <message>
        <source>Chicken</source>
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Safe Distance slider, %1 (road rage) to %2 (chicken).</source>
        <translation>Control deslizante «Distancia de seguridad», de %1 (agresivo) a %2 (prudente).</translation>
    </message>
    <message>
        <source>Traffic in the left lane</source>
        <translation>Tráfico del carril izquierdo</translation>
    </message>
    <message>
        <source>Left lane traffic, %1 (busy) to %2 (no cars).</source>
        <translation>Tráfico del carril izquierdo, de %1 (denso) a %2 (ningún coche).</translation>
    </message>
    <message>
        <source>L</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Left lane traffic</source>
        <translation>Tráfico izquierdo</translation>
    </message>
    <message>
        <source>Traffic in the right lane</source>
        <translation>Tráfico del carril derecho</translation>
    </message>
    <message>
        <source>Right lane traffic, %1 (busy) to %2 (no cars).</source>
        <translation>Tráfico del carril derecho, de %1 (denso) a %2 (ningún coche).</translation>
    </message>
    <message>
        <source>R</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Right lane traffic</source>
        <translation>Tráfico derecho</translation>
    </message>
    <message>
        <source>%1 ms frames</source>
        <translation>fotogramas de %1 ms</translation>
    </message>
</context>
<context>
    <name>tiko::SummaryTable</name>
    <message>
        <source>Cars admitted</source>
        <translation>Coches que entraron</translation>
    </message>
    <message>
        <source>Cars that left</source>
        <translation>Coches que salieron</translation>
    </message>
    <message>
        <source>Cars on the road at the end of the run</source>
        <translation>Coches en la carretera al final</translation>
    </message>
    <message>
        <source>Flow (cars per minute)</source>
        <translation>Flujo (coches por minuto)</translation>
    </message>
    <message>
        <source>Mean travel time (s)</source>
        <translation>Tiempo medio de recorrido (s)</translation>
    </message>
    <message>
        <source>Mean delay (s)</source>
        <translation>Retraso medio (s)</translation>
    </message>
    <message>
        <source>Mean cars on the road</source>
        <translation>Media de coches en la carretera</translation>
    </message>
    <message>
        <source>Following a slower car (%)</source>
        <translation>Detrás de un coche más lento (%)</translation>
    </message>
    <message>
        <source>Left lane</source>
        <translation>Carril izquierdo</translation>
    </message>
    <message>
        <source>Right lane</source>
        <translation>Carril derecho</translation>
    </message>
    <message>
        <source>Frames: %1, the run&apos;s clock: %2 s</source>
        <translation>Fotogramas: %1, reloj de la simulación: %2 s</translation>
    </message>
    <message>
        <source>Frame length: median %1 ms, 99% within %2 ms, longest %3 ms</source>
        <translation>Duración de los fotogramas: mediana %1 ms, el 99 % en %2 ms como mucho, el más largo %3 ms</translation>
    </message>
    <message>
        <source>On the real clock, which cannot be run again alike.</source>
        <translation>Con el reloj real, así que no se puede repetir igual.</translation>
    </message>
    <message>
        <source>On the virtual clock from %1 s after midnight. To run it again:
%2</source>
        <translation>Con el reloj virtual desde %1 s después de medianoche. Para repetirla:
%2</translation>
    </message>
    <message>
        <source>Ended early by %1, after %2 of its %3 frames.</source>
        <translation>Detenida antes de terminar por %1, tras %2 de sus %3 fotogramas.</translation>
    </message>
    <message>
        <source>Ended early, after %1 of its %2 frames.</source>
        <translation>Detenida antes de terminar, tras %1 de sus %2 fotogramas.</translation>
    </message>
    <message>
        <source>At the end, as moved during the run: %1</source>
        <translation>Al final, tras los cambios durante la simulación: %1</translation>
    </message>
</context>
<context>
    <name>tiko::SweepResults</name>
    <message>
        <source>Traffic (both lanes)</source>
        <translation>Tráfico (ambos carriles)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3, %4 frames a run</source>
        <translation>%1 de %2 a %3, %4 fotogramas por simulación</translation>
    </message>
</context>
<context>
    <name>tiko::SweepTable</name>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>Lane</source>
        <translation>Carril</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>cars/1000 px</source>
        <translation>coches/1000 px</translation>
    </message>
    <message>
        <source>cars/min</source>
        <translation>coches/min</translation>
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
        <translation>izquierdo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecho</translation>
    </message>
    <message>
        <source>Held: %1; positions %2</source>
        <translation>Fijos: %1; posiciones %2</translation>
    </message>
    <message>
        <source>Each figure: its mean over %1 runs of each position, with seeds %2 to %3, ± the half width of its 95% confidence interval</source>
        <translation>Cada cifra: su media sobre %1 simulaciones de cada posición, con las semillas %2 a %3, ± la mitad de la anchura de su intervalo de confianza del 95 %</translation>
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
        <translation>La terminal debe medir al menos %1 x %2 para ver la carretera.</translation>
    </message>
    <message>
        <source>cars: left %1, right %2</source>
        <translation>coches: izquierda %1, derecha %2</translation>
    </message>
    <message>
        <source>frame %1</source>
        <translation>fotograma %1</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>? keys</source>
        <translation>? teclas</translation>
    </message>
    <message>
        <source>q quits</source>
        <translation>q sale</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>pause, or go on</source>
        <translation>pausa, o seguir</translation>
    </message>
    <message>
        <source>one frame on, then paused</source>
        <translation>un fotograma más, luego en pausa</translation>
    </message>
    <message>
        <source>the next slider; 1 to 5 choose one</source>
        <translation>el control siguiente; 1 a 5 eligen uno</translation>
    </message>
    <message>
        <source>the slider before</source>
        <translation>el control anterior</translation>
    </message>
    <message>
        <source>its position up one</source>
        <translation>su posición, una más</translation>
    </message>
    <message>
        <source>its position down one</source>
        <translation>su posición, una menos</translation>
    </message>
    <message>
        <source>these keys, or the road again</source>
        <translation>estas teclas, o de nuevo la carretera</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4 %5</source>
        <translation>%1: %2 %3 a %4 %5</translation>
    </message>
</context>
<context>
    <name>tiko::TimeSpaceDiagram</name>
    <message>
        <source>Tiko time-space diagram</source>
        <translation>Diagrama espacio-tiempo de Tiko</translation>
    </message>
</context>
<context>
    <name>tiko::TimeSpacePainter</name>
    <message>
        <source>Time-space diagram of %1 frames, %2 s</source>
        <translation>Diagrama espacio-tiempo de %1 fotogramas, %2 s</translation>
    </message>
    <message>
        <source>One line per car, in its colour. Steep: fast; flat: slow or standing; lines that bunch and flatten: a queue. Grey bands: beyond the ends of the window&apos;s road.</source>
        <translation>Una línea por coche, en su color. Empinada: rápido; plana: lento o parado; líneas que se apiñan y se aplanan: una cola. Bandas grises: más allá de los extremos de la carretera de la ventana.</translation>
    </message>
    <message>
        <source>Left lane: cars drive up</source>
        <translation>Carril izquierdo: los coches suben</translation>
    </message>
    <message>
        <source>Right lane: cars drive down</source>
        <translation>Carril derecho: los coches bajan</translation>
    </message>
    <message>
        <source>Position on the road (px)</source>
        <translation>Posición en la carretera (px)</translation>
    </message>
    <message>
        <source>Time of the run (s)</source>
        <translation>Tiempo de la simulación (s)</translation>
    </message>
    <message>
        <source>Time-space diagram of seconds %1 to %2 of a run of %3 s</source>
        <translation>Diagrama espacio-tiempo de los segundos %1 a %2 de una simulación de %3 s</translation>
    </message>
    <message>
        <source>flow %1 cars/min</source>
        <translation>flujo %1 coches/min</translation>
    </message>
    <message>
        <source>mean travel time %1 s</source>
        <translation>tiempo medio de recorrido %1 s</translation>
    </message>
    <message>
        <source>mean delay %1 s</source>
        <translation>retraso medio %1 s</translation>
    </message>
    <message>
        <source>%1 cars on the road on average</source>
        <translation>%1 coches en la carretera de media</translation>
    </message>
    <message>
        <source>%1 at the end</source>
        <translation>%1 al final</translation>
    </message>
    <message>
        <source>Whole run: %1</source>
        <translation>Toda la simulación: %1</translation>
    </message>
    <message>
        <source>%1, ended early by %2</source>
        <translation>%1, detenida antes de terminar por %2</translation>
    </message>
    <message>
        <source>Space-mean speed (px/s)</source>
        <translation>Velocidad media espacial (px/s)</translation>
    </message>
    <message>
        <source>Too long for a line per car: each cell shows the space-mean speed of its cars over %1 px of road and %2 s (Edie&apos;s: distance covered over time spent); black: no car; red: slow, a queue.</source>
        <translation>Demasiado largo para una línea por coche: cada celda es la velocidad media espacial de sus coches en %1 px y %2 s (según Edie: distancia recorrida entre tiempo pasado); negro: ningún coche; rojo: lento, una cola.</translation>
    </message>
</context>
</TS>
