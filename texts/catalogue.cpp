// The catalogue: every named text but the option table's own words (which
// live in their rows, options/variant_options.cpp), English and German side
// by side. {1}, {2}, ... stand for a message's arguments; the words a user
// gave stay as given, so the German quotes them „so“. The command line's
// tokens (--shading flat, 1,0,0, 640x480, N*KEY) stay as the tools take them.
#include "texts/texts.hpp"

namespace texts {

// Holds the words of the tools, the lesson and the page in one table and hands it out whole, for
// reading only. Each row pairs a dotted name, whose first part gives the group it belongs to, with
// its English and then its German text. Nothing is looked up or filled in here: a caller gets the
// rows in the order written, with {1}, {2} and so on still in place. Many rows are pieces meant to
// go into others: "exit status {1}" can be the {2} of "{1}; the program ended with {2}", whose {1}
// can be "no window appeared".
const std::vector<Row>& catalogue()
{
    // Built on the first call and kept for later ones; since C++11 that is done once even if
    // threads call together. The vector checks nothing: a repeated name would simply be a second
    // row. When changing a row, keep English first and the same argument numbers in both texts; a
    // number may stand twice, as {1} does in "snapshot.name-like-an-option". Neighbouring literals
    // are joined with nothing between them, so a split text needs its space inside one piece, and
    // a lost comma between the languages would fuse them into one text. A renamed row must be
    // renamed wherever its name is used as well.
    static const std::vector<Row> kRows{
        // The texts' own.
        {"texts.not-a-language",
         {"not a language of this page: \"{1}\" (en or de)", "keine Sprache dieser Seite: „{1}“ (en oder de)"}},
        {"texts.shortened", {"{1}… ({2} characters)", "{1}… ({2} Zeichen)"}},
        {"texts.infinity", {"infinity", "unendlich"}},
        {"texts.minus-infinity", {"minus infinity", "minus unendlich"}},

        // An option's value on a command line.
        {"option.needs-value", {"{1} needs a value", "{1} braucht einen Wert"}},
        {"option.unknown", {"unknown option: \"{1}\"", "unbekannte Option: „{1}“"}},
        {"output.cannot-write", {"cannot write the output: {1}", "die Ausgabe lässt sich nicht schreiben: {1}"}},
        {"output.write-failed", {"a write to it failed", "Ein Schreibvorgang ist gescheitert"}},

        // Numbers, as every option reads them: {1} the option, {2} the value
        // as given, {3} the range.
        {"number.whole-range", {"a whole number from {1} to {2}", "eine ganze Zahl von {1} bis {2}"}},
        {"number.decimal-range", {"a number from {1} to {2}", "eine Zahl von {1} bis {2}"}},
        {"number.decimal-range-or", {"a number from {1} to {2}, or {3}", "eine Zahl von {1} bis {2} oder {3}"}},
        {"number.not-whole", {"not a whole number for {1}: {2} ({3})", "keine ganze Zahl für {1}: {2} ({3})"}},
        {"number.not-a-number", {"not a number for {1}: \"{2}\" ({3})", "keine Zahl für {1}: „{2}“ ({3})"}},
        {"number.out-of-range", {"out of range for {1}: {2} ({3})", "außerhalb des Bereichs für {1}: {2} ({3})"}},
        // {4}: the rule by which GL refuses the value.
        {"number.refused-by-gl",
         {"out of range for {1}: {2} ({3}): {4}", "außerhalb des Bereichs für {1}: {2} ({3}): {4}"}},
        {"number.too-many-decimals",
         {"too many decimals for {1}: {2} (at most {3})", "zu viele Nachkommastellen für {1}: {2} (höchstens {3})"}},
        {"number.not-three",
         {"not three numbers for {1}: \"{2}\" (such as 1,0.5,0)", "keine drei Zahlen für {1}: „{2}“ (etwa 1,0.5,0)"}},
        // {3}: the values it takes, as the tools take them.
        {"choice.not-a-value",
         {"not a value for {1}: \"{2}\" (use {3})", "kein Wert für {1}: „{2}“ (möglich sind {3})"}},

        // The variant options, and what they need of each other.
        {"variant.not-an-option", {"not a variant option: \"{1}\"", "keine Variantenoption: „{1}“"}},
        {"variant.scale-zero",
         {"--scale needs factors other than 0, which would flatten the cone and leave its normals undefined",
          "--scale braucht Faktoren ungleich 0: 0 machte den Kegel flach und ließe seine Normalen unbestimmt"}},
        {"variant.directional-from-nowhere",
         {"--light-position needs a point other than 0,0,0, which a directional light could not point from",
          "--light-position braucht einen anderen Punkt als 0,0,0, der für ein gerichtetes Licht keine Richtung "
          "wäre"}},
        {"variant.no-attenuation",
         {"--attenuation needs a factor above 0 (1,0,0 is none)",
          "--attenuation braucht einen Faktor über 0 (1,0,0 ist keine Abschwächung)"}},
        {"variant.no-spot-direction",
         {"--spot-direction needs a direction, not 0,0,0", "--spot-direction braucht eine Richtung, nicht 0,0,0"}},
        {"variant.second-light-off",
         {"{1} changes the second light, which is off: give --second-light on too",
          "{1} ändert die zweite Lichtquelle, die aus ist: Geben Sie auch --second-light on an"}},
        {"usage.variant-options",
         {"the variant options change one thing of litcone's scene each, and combine\n"
          "  (litcone's own value in brackets):",
          "die Variantenoptionen ändern je eine Sache an der Szene von litcone und lassen sich verbinden\n"
          "  (der Wert von litcone in Klammern):"}},

        // litcone-variant's setting, LITCONE_VARIANT.
        {"setting.not-name-value", {"not NAME=VALUE: \"{1}\"", "nicht NAME=WERT: „{1}“"}},
        {"setting.unknown",
         {"\"{1}\" names no variant option (NAME=VALUE, such as shading=flat)",
          "„{1}“ nennt keine Variantenoption (NAME=WERT, etwa shading=flat)"}},
        {"setting.cannot-draw",
         {"not a variant GL 1.x can draw: \"{1}\"", "keine Variante, die GL 1.x zeichnen kann: „{1}“"}},
        // {1} what is wrong, {2} the variable.
        {"setting.refused", {"{1} in {2}", "{1} in {2}"}},
        {"setting.not-a-hint",
         {"not a hint: \"{1}\" (use fastest, nicest, dont-care)",
          "kein Hint: „{1}“ (möglich sind fastest, nicest, dont-care)"}},

        // Key presses and the window's size.
        {"keys.not-a-count",
         {"not a press count in \"{1}\": use N*KEY with N from 1",
          "keine Anzahl von Tastendrücken in „{1}“: N*TASTE mit N ab 1"}},
        // {2}: the most presses in all; {3}: the full turns they make.
        {"keys.too-many",
         {"too many presses at \"{1}\": more than {2} in all (over {3} full turns) would take too long",
          "zu viele Tastendrücke bei „{1}“: mehr als {2} insgesamt (über {3} volle Umdrehungen) dauerten zu lange"}},
        {"keys.not-x-name",
         {"not an X key name: \"{1}\" (try Left, Right, Up, Down, F1, a)",
          "kein X-Tastenname: „{1}“ (etwa Left, Right, Up, Down, F1, a)"}},
        {"keys.not-on-the-keyboard",
         {"not a key of the virtual display's keyboard: \"{1}\" (try Left, Right, Up, Down, F1, a)",
          "keine Taste der Tastatur des virtuellen Bildschirms: „{1}“ (etwa Left, Right, Up, Down, F1, a)"}},
        {"keys.not-an-arrow",
         {"not an arrow key: \"{1}\" (use Left, Right, Up or Down)",
          "keine Pfeiltaste: „{1}“ (möglich sind Left, Right, Up und Down)"}},
        {"size.needs-value", {"--size needs a value such as 640x480", "--size braucht einen Wert wie 640x480"}},
        {"size.not-a-size",
         {"not a window size: \"{1}\" (use WIDTHxHEIGHT, such as 640x480)",
          "keine Fenstergröße: „{1}“ (BREITExHÖHE, etwa 640x480)"}},
        // {2}: the largest size, as the tools take it.
        {"size.too-large",
         {"window size too large: \"{1}\" (at most {2})", "Fenstergröße zu groß: „{1}“ (höchstens {2})"}},

        // The model.
        {"vertex.apex", {"apex", "Spitze"}},
        {"vertex.apex-of", {"apex {1}", "Spitze {1}"}},
        {"vertex.rim", {"rim {1}", "Randeckpunkt {1}"}},
        {"model.light-at-a-vertex",
         {"the light is at one of the cone's vertices, where the direction to the light is undefined: move it off "
          "the vertex",
          "das Licht steht an einem der Eckpunkte des Kegels, wo die Richtung zum Licht unbestimmt ist: Rücken Sie "
          "es vom Eckpunkt weg"}},
        // {1} the vertex, {2} the least distance that GL's single precision tells apart there.
        {"model.light-near-a-vertex",
         {"the light is nearer to one of the cone's vertices ({1}) than GL's single precision tells apart ({2} "
          "here), where the direction to the light is undefined: move it off the vertex",
          "das Licht ist einem der Eckpunkte des Kegels ({1}) näher, als die einfache Genauigkeit von GL "
          "unterscheidet ({2} hier), wo die Richtung zum Licht unbestimmt ist: Rücken Sie es vom Eckpunkt weg"}},
        {"model.second-light-near-a-vertex",
         {"the second light is nearer to one of the cone's vertices ({1}) than GL's single precision tells apart "
          "({2} here), where the direction to the light is undefined: move it off the vertex",
          "die zweite Lichtquelle ist einem der Eckpunkte des Kegels ({1}) näher, als die einfache Genauigkeit von "
          "GL unterscheidet ({2} hier), wo die Richtung zum Licht unbestimmt ist: Rücken Sie sie vom Eckpunkt weg"}},
        {"model.light-on-the-surface",
         {"the light is on the cone's surface, where the direction to the light is undefined: move it off the "
          "surface",
          "das Licht liegt auf der Mantelfläche des Kegels, wo die Richtung zum Licht unbestimmt ist: Rücken Sie es "
          "von der Fläche weg"}},

        // Files that the tools write and read: {1} the path, {2} why, in
        // the system's or the library's words or as one of the rows below.
        {"files.cannot-write", {"cannot write {1}: {2}", "{1} lässt sich nicht schreiben: {2}"}},
        {"files.cannot-read", {"cannot read {1}: {2}", "{1} lässt sich nicht lesen: {2}"}},
        {"files.cannot-make", {"cannot make {1}: {2}", "{1} lässt sich nicht anlegen: {2}"}},
        {"files.cannot-encode", {"cannot encode the picture: {1}", "das Bild lässt sich nicht kodieren: {1}"}},
        {"files.path-empty", {"the path is empty", "Der Pfad ist leer"}},
        {"files.too-many-links", {"too many levels of symbolic links", "zu viele Ebenen symbolischer Verknüpfungen"}},
        // {1}: what the path names instead of a regular file.
        {"files.it-is", {"it is {1}", "Es ist {1}"}},
        {"files.it-is-now", {"it is now {1}", "Es ist jetzt {1}"}},
        {"files.a-directory", {"a directory", "ein Verzeichnis"}},
        {"files.a-device", {"a device", "ein Gerät"}},
        {"files.a-fifo", {"a FIFO (named pipe)", "ein FIFO (eine benannte Pipe)"}},
        {"files.a-socket", {"a socket", "ein Socket"}},
        {"files.not-a-regular-file", {"not a regular file", "keine reguläre Datei"}},
        {"files.another-users",
         {"it belongs to another user, in a directory with the sticky bit: {1}",
          "Die Datei gehört einem anderen Benutzer und liegt in einem Verzeichnis mit Sticky-Bit: {1}"}},
        // {1}: the system's words; {2}: the limit.
        {"files.past-the-size-limit",
         {"{1} (past the file size limit, ulimit -f, of {2} bytes)",
          "{1} (über der Dateigrößenbegrenzung, ulimit -f, von {2} Bytes)"}},

        // The system's calls and how a program ended: {1} the number, {2}
        // the system's name for a signal.
        {"system.pipe", {"pipe: {1}", "pipe ist gescheitert: {1}"}},
        {"system.fork", {"fork: {1}", "fork ist gescheitert: {1}"}},
        {"system.memfd", {"memfd_create: {1}", "memfd_create ist gescheitert: {1}"}},
        {"status.exit", {"exit status {1}", "Exit-Status {1}"}},
        {"status.signal", {"signal {1} ({2})", "Signal {1} ({2})"}},
        {"status.killed", {"killed by signal {1} ({2})", "beendet durch Signal {1} ({2})"}},
        {"status.killed-core-dumped",
         {"killed by signal {1} ({2}), core dumped", "beendet durch Signal {1} ({2}), mit Speicherabzug"}},
        {"status.timed-out", {"still running at the deadline", "bei Ablauf der Frist noch laufend"}},
        {"lifetime.no-private-directory",
         {"cannot make a private directory {1}: {2}", "das private Verzeichnis {1} lässt sich nicht anlegen: {2}"}},
        {"lifetime.wine-path-too-long",
         {"the Wine prefix's path is too long", "der Pfad des Wine-Präfixes ist zu lang"}},

        // The virtual display (Xvfb) that the tools run litcone on.
        {"display.failed", {"Xvfb: {1}", "Xvfb: {1}"}},
        {"display.no-cookie",
         {"cannot make an authorisation cookie: {1}", "ein Autorisierungs-Cookie lässt sich nicht erzeugen: {1}"}},
        {"display.cannot-write-cookie",
         {"cannot write the authorisation file {1}: {2}",
          "die Autorisierungsdatei {1} lässt sich nicht schreiben: {2}"}},
        {"display.too-slow", {"did not start within 30 s", "ist nicht innerhalb von 30 s gestartet"}},
        {"display.not-installed",
         {"could not be started (is the xvfb package installed?)",
          "ließ sich nicht starten (ist das Paket xvfb installiert?)"}},
        // {1}: how it ended; {2}: the file size limit.
        {"display.ended",
         {"ended with {1} before it took connections", "endete mit {1}, bevor es Verbindungen annahm"}},
        {"display.ended-under-a-size-limit",
         {"ended with {1} before it took connections, under a file size limit (ulimit -f) of {2} bytes, which keeps it "
          "from writing its compiled keyboard map: raise the limit",
          "endete mit {1}, bevor es Verbindungen annahm, unter einer Dateigrößenbegrenzung (ulimit -f) von {2} Bytes, "
          "die es seine übersetzte Tastaturbelegung nicht schreiben lässt: Heben Sie die Begrenzung an"}},
        {"display.killed",
         {"Xvfb {1} did not end within 5 s of SIGTERM; killed it",
          "Xvfb {1} endete nicht innerhalb von 5 s nach SIGTERM und wurde mit SIGKILL beendet"}},

        // litcone run on the virtual display: what did not happen, then how
        // the program ended and what it wrote.
        {"harness.failed", {"litcone: {1}", "litcone: {1}"}},
        {"harness.cannot-connect",
         {"cannot connect to the virtual display {1}", "keine Verbindung zum virtuellen Bildschirm {1}"}},
        {"harness.no-extension",
         {"the virtual display lacks the XTEST or DAMAGE extension",
          "dem virtuellen Bildschirm fehlt die Erweiterung XTEST oder DAMAGE"}},
        {"harness.no-window", {"no window appeared", "es erschien kein Fenster"}},
        {"harness.no-window-titled",
         {"no window titled \"{1}\" appeared", "es erschien kein Fenster mit dem Titel „{1}“"}},
        {"harness.never-mapped", {"the window was never mapped", "das Fenster wurde nie angezeigt"}},
        {"harness.no-first-frame", {"the window showed no first frame", "das Fenster zeigte kein erstes Bild"}},
        {"harness.no-frame-after-press",
         {"no frame followed a press of {1}", "auf einen Tastendruck von {1} folgte kein Bild"}},
        {"harness.not-resized",
         {"the window was not resized to {1}", "die Größe des Fensters wurde nicht auf {1} geändert"}},
        {"harness.no-frame-after-resize",
         {"no frame followed the resize to {1}", "auf die Größenänderung auf {1} folgte kein Bild"}},
        {"harness.did-not-settle", {"the picture did not settle", "das Bild kam nicht zur Ruhe"}},
        {"harness.not-captured", {"the window could not be captured", "das Fenster ließ sich nicht aufnehmen"}},
        {"harness.no-key",
         {"no key on the virtual keyboard for \"{1}\"", "keine Taste der virtuellen Tastatur für „{1}“"}},
        {"harness.program-ended", {"{1}; the program ended with {2}", "{1}; das Programm endete mit {2}"}},
        {"harness.not-installed",
         {"{1} ({2} could not be started: is it installed?)",
          "{1} ({2} ließ sich nicht starten: Ist es installiert?)"}},
        // {2}: the temporary directory; {3}: the KiB left in it; {4}: the
        // program's private directory there.
        {"harness.temporary-directory-full",
         {"{1} (the temporary directory {2} is full, {3} KiB free: the renderer's shader cache, a memory-mapped file "
          "in {4}, could not grow; make room there, or set TMPDIR to a directory that has some)",
          "{1} (das temporäre Verzeichnis {2} ist voll, {3} KiB frei: Der Shader-Cache des Renderers, eine in den "
          "Speicher eingeblendete Datei in {4}, konnte nicht wachsen; schaffen Sie dort Platz, oder setzen Sie TMPDIR "
          "auf ein Verzeichnis, das Platz hat)"}},
        {"harness.it-wrote", {"{1}; it wrote: {2}", "{1}; es schrieb: {2}"}},

        // The pictures the tools draw and their animations: {1} why, in the
        // library's words.
        {"gif.unknown-error", {"unknown giflib error", "unbekannter Fehler von giflib"}},
        {"gif.cannot-start", {"cannot start the GIF: {1}", "das GIF lässt sich nicht beginnen: {1}"}},
        {"gif.cannot-write-screen",
         {"cannot write the GIF's screen: {1}", "der Bildschirmdeskriptor des GIF lässt sich nicht schreiben: {1}"}},
        {"gif.cannot-write-loop",
         {"cannot write the GIF's loop: {1}", "die Schleife des GIF lässt sich nicht schreiben: {1}"}},
        {"gif.cannot-write-frame",
         {"cannot write a frame of the animation: {1}", "ein Bild der Animation lässt sich nicht schreiben: {1}"}},
        {"gif.cannot-finish", {"cannot finish the GIF: {1}", "das GIF lässt sich nicht abschließen: {1}"}},
        {"gif.no-palette", {"cannot make a frame's palette", "die Palette eines Bildes lässt sich nicht anlegen"}},
        {"gif.no-quantiser", {"cannot start the quantiser", "der Quantisierer lässt sich nicht starten"}},
        {"gif.cannot-quantise",
         {"cannot quantise a frame of the animation", "ein Bild der Animation lässt sich nicht quantisieren"}},
        // {1}: the size, as the tools take it.
        {"figure.cannot-make-picture", {"cannot make a picture of {1}", "ein Bild von {1} lässt sich nicht anlegen"}},
        {"figure.cannot-draw-figure", {"cannot draw the figure: {1}", "die Abbildung lässt sich nicht zeichnen: {1}"}},
        {"figure.cannot-draw-side-view",
         {"cannot draw the side view: {1}", "die Seitenansicht lässt sich nicht zeichnen: {1}"}},
        {"figure.cannot-draw-row", {"cannot draw the row: {1}", "die Reihe lässt sich nicht zeichnen: {1}"}},
        // The figure's key to the arrows' colours, and the side view's
        // caption.
        {"figure.key-normal", {"n  normal", "n  Normale"}},
        {"figure.key-to-light", {"L  to the light", "L  zum Licht"}},
        {"figure.key-halfway", {"H  halfway", "H  Halbvektor"}},
        {"figure.seen-from-the-left",
         {"seen from the left; V, grey, to the viewer", "von links gesehen; V, grau, zum Betrachter"}},

        // litcone-explain.
        {"explain.name-empty",
         {"{1} needs a file name, not an empty one", "{1} braucht einen Dateinamen, keinen leeren"}},
        {"explain.name-like-an-option",
         {"{1} {2}: a file name that starts with - looks like an option (write ./{2} if it is meant)",
          "{1} {2}: Ein Dateiname, der mit - beginnt, sieht wie eine Option aus (schreiben Sie ./{2}, wenn er "
          "gemeint ist)"}},
        {"explain.not-png",
         {"{1} {2}: only PNG pictures are written (name it NAME.png)",
          "{1} {2}: Geschrieben werden nur PNG-Bilder (nennen Sie es NAME.png)"}},
        {"explain.one-picture",
         {"give one of --picture, --sheet, --figure, --difference, --plot and --vectors",
          "geben Sie nur eine der Optionen --picture, --sheet, --figure, --difference, --plot und --vectors an"}},
        {"explain.track-alone",
         {"--track prints a table: it takes no --picture, --sheet, --figure, --difference, --plot or --vectors",
          "--track gibt eine Tabelle aus: Es nimmt kein --picture, --sheet, --figure, --difference, --plot oder "
          "--vectors"}},
        {"explain.every-needs-picture",
         {"--every makes a row of pictures: give it with --picture",
          "--every macht eine Reihe von Bildern: Geben Sie es mit --picture an"}},
        {"explain.facing-alone",
         {"--facing shortens the tables of one pose: it takes no --track, --picture, --sheet, --figure, "
          "--difference, --plot or --vectors",
          "--facing kürzt die Tabellen einer Pose: Es nimmt kein --track, --picture, --sheet, --figure, --difference, "
          "--plot oder --vectors"}},
        {"explain.markdown-alone",
         {"--markdown formats the tables of one pose: it takes no --track, --picture, --sheet, --figure, "
          "--difference, --plot or --vectors",
          "--markdown setzt die Tabellen einer Pose in Markdown: Es nimmt kein --track, --picture, --sheet, "
          "--figure, --difference, --plot oder --vectors"}},
        {"explain.vectors-only",
         {"{1} belongs to the figure of the vectors: give it with --vectors",
          "{1} gehört zur Abbildung der Vektoren: Geben Sie es mit --vectors an"}},
        {"explain.plot-needs-presses",
         {"--plot draws the specular factors over key presses: give some, such as 180*Right",
          "--plot zeichnet die Glanzfaktoren über den Tastendrücken: Geben Sie welche an, etwa 180*Right"}},
        // {1} pictures of the size {2}; {3} fit.
        {"explain.row-too-large",
         {"a row of {1} pictures of {2} is too large: at most {3} fit (give a larger --every, fewer presses or a "
          "smaller --size)",
          "eine Reihe von {1} Bildern zu {2} ist zu groß: höchstens {3} passen (ein größeres --every, weniger "
          "Tastendrücke oder eine kleinere --size)"}},
        {"explain.nothing-to-plot",
         {"no vertex has a specular factor in these presses: nothing to plot",
          "kein Eckpunkt hat bei diesen Tastendrücken einen Glanzfaktor: nichts zu zeichnen"}},
        {"explain.cannot-write-plot-script",
         {"cannot write the plot's script to {1}", "das Skript des Diagramms lässt sich nicht nach {1} schreiben"}},
        {"explain.needs-gnuplot",
         {"--plot needs gnuplot (Debian's package gnuplot-nox), which was not found",
          "--plot braucht gnuplot (Debians Paket gnuplot-nox), das nicht gefunden wurde"}},
        {"explain.gnuplot-failed", {"gnuplot failed ({1}): {2}", "gnuplot ist gescheitert ({1}): {2}"}},
        {"explain.pictures-differ",
         {"GL's picture differs from the model's, so it is not written: {1}",
          "das Bild von GL weicht von dem des Modells ab und wird daher nicht geschrieben: {1}"}},
        // The captions of a row of pictures: {1} presses.
        {"explain.one-press", {"1 press", "1 Tastendruck"}},
        {"explain.presses", {"{1} presses", "{1} Tastendrücke"}},
        {"usage.questions",
         {"usage: litcone-questions --section ANCHOR [--language en|de]\n"
          "       litcone-questions --list",
          "Aufruf: litcone-questions --section ANKER [--language en|de]\n"
          "        litcone-questions --list"}},
        {"usage.explain",
         {"usage: litcone-explain [--size WIDTHxHEIGHT] [--markdown] [--facing] [VARIANT OPTION ...] [KEY ...]\n"
          "       litcone-explain --track [--size WIDTHxHEIGHT] [VARIANT OPTION ...] [KEY ...]\n"
          "       litcone-explain --picture|--sheet|--figure|--difference OUT.png [--every N] [--size WIDTHxHEIGHT]\n"
          "                       [VARIANT OPTION ...] [KEY ...]\n"
          "       litcone-explain --plot OUT.png [--size WIDTHxHEIGHT] [VARIANT OPTION ...] [KEY ...]\n"
          "       litcone-explain --vectors OUT.png [--vertex apex|rim N|N] [--language en|de] [--size WIDTHxHEIGHT]\n"
          "                       [VARIANT OPTION ...] [KEY ...]\n"
          "  KEY is an X key name; N*KEY presses it N times. The arrow keys Left, Right, Up and Down turn the\n"
          "  cone 2 degrees a press; any other key (F1, a, ...) is taken and changes nothing, as in litcone\n"
          "  --picture: the pose's picture (--every N: one every N presses, in a row); --sheet: the six-panel\n"
          "  term sheet; --figure: the picture with the vertices labelled and n, L and H drawn; --difference:\n"
          "  litcone's picture, the variant's and their difference, amplified 16 times; --track: every\n"
          "  vertex's specular factor after each press; --plot: those that have one, drawn by gnuplot;\n"
          "  --facing: the term tables list the vertices that face the light and one line for the rest;\n"
          "  --vectors: n, L, V, H and R at one vertex with their angles, the legend also printed (not for -)",
          "Aufruf: litcone-explain [--size BREITExHÖHE] [--markdown] [--facing] [VARIANTENOPTION ...] [TASTE ...]\n"
          "        litcone-explain --track [--size BREITExHÖHE] [VARIANTENOPTION ...] [TASTE ...]\n"
          "        litcone-explain --picture|--sheet|--figure|--difference AUSGABE.png [--every N]\n"
          "                        [--size BREITExHÖHE] [VARIANTENOPTION ...] [TASTE ...]\n"
          "        litcone-explain --plot AUSGABE.png [--size BREITExHÖHE] [VARIANTENOPTION ...] [TASTE ...]\n"
          "        litcone-explain --vectors AUSGABE.png [--vertex apex|rim N|N] [--language en|de]\n"
          "                        [--size BREITExHÖHE] [VARIANTENOPTION ...] [TASTE ...]\n"
          "  TASTE ist ein X-Tastenname; N*TASTE drückt sie N-mal. Die Pfeiltasten Left, Right, Up und Down\n"
          "  drehen den Kegel um 2 Grad je Tastendruck; jede andere Taste (F1, a, ...) wird angenommen und ändert\n"
          "  nichts, wie in litcone\n"
          "  --picture: das Bild der Pose (--every N: eines alle N Tastendrücke, in einer Reihe); --sheet: das\n"
          "  Blatt der Terme in sechs Feldern; --figure: das Bild mit beschrifteten Eckpunkten und eingezeichneten\n"
          "  n, L und H; --difference: das Bild von litcone, das der Variante und ihre Differenz, 16-fach\n"
          "  verstärkt; --track: der Glanzfaktor jedes Eckpunkts nach jedem Tastendruck; --plot: die Eckpunkte,\n"
          "  die einen haben, von gnuplot gezeichnet; --facing: Die Tabellen der Terme führen die Eckpunkte auf,\n"
          "  die dem Licht zugewandt sind, und eine Zeile für die übrigen; --vectors: n, L, V, H und R an einem\n"
          "  Eckpunkt mit ihren Winkeln, die Legende auch ausgegeben (nicht bei -)"}},

        // The figure of the vectors at one vertex (--vectors), and what it
        // refuses.
        {"vectors.picture-too-small",
         {"--vectors needs a picture of at least {1} for its words, not {2}",
          "--vectors braucht ein Bild von mindestens {1} für seine Beschriftung, nicht {2}"}},
        {"vectors.none-in-view",
         {"--vectors: no vertex of the cone is in view in this pose",
          "--vectors: In dieser Pose ist kein Eckpunkt des Kegels zu sehen"}},
        // {1}: the name asked for; {2}: the apex or apexes; {3}: the last rim
        // vertex; {4}: the names that can be given.
        {"vectors.no-such-vertex",
         {"no vertex \"{1}\" for --vertex: the cone has {2} and rim vertices 0 to {3} ({4})",
          "kein Eckpunkt „{1}“ für --vertex: Der Kegel hat {2} und die Randeckpunkte 0 bis {3} ({4})"}},
        {"vectors.apexes", {"apex 0 to apex {1}", "die Spitzen 0 bis {1}"}},
        {"vectors.give-the-apex", {"give apex, rim N or N", "möglich sind apex, rim N und N"}},
        {"vectors.give-an-apex", {"give apex N, rim N or N", "möglich sind apex N, rim N und N"}},
        // {1}: the name asked for; {2}: the vertex.
        {"vectors.out-of-view",
         {"--vertex {1}: {2} is out of view in this pose: choose one in view",
          "--vertex {1}: {2} ist in dieser Pose außer Sicht: Wählen Sie einen sichtbaren"}},
        // The page's words for the vertex chosen there (in the table, on the
        // picture, or by its address) when it is out of view. {1}: the vertex.
        {"vectors.turned-out-of-view",
         {"{1} is out of view in this pose: turn the cone, or choose a vertex in view",
          "{1} ist in dieser Pose außer Sicht: Drehen Sie den Kegel oder wählen Sie einen sichtbaren Eckpunkt"}},
        {"vectors.halfway-undefined",
         {"--vectors: the halfway vector H is undefined at {1}: L points straight away from the viewer, so L + V is 0",
          "--vectors: Der Halbvektor H ist bei {1} unbestimmt: L zeigt genau vom Betrachter weg, also ist L + V "
          "gleich 0"}},
        {"vectors.cannot-draw", {"cannot draw the vectors: {1}", "die Vektoren lassen sich nicht zeichnen: {1}"}},
        // The figure's words; the vectors' letters and the command line's
        // tokens are the same in both languages.
        {"vectors.surface", {"surface", "Fläche"}},
        {"vectors.normal", {"normal", "Normale"}},
        {"vectors.to-light", {"to the light", "zum Licht"}},
        {"vectors.to-viewer", {"to the viewer", "zum Betrachter"}},
        {"vectors.halfway", {"halfway vector", "Halbvektor"}},
        {"vectors.mirrored", {"L mirrored about n", "L an n gespiegelt"}},
        {"vectors.in-eye-coordinates", {"in eye coordinates", "in Augkoordinaten"}},
        {"vectors.rim-vertex", {"rim vertex {1}", "Randeckpunkt {1}"}},
        {"vectors.apex", {"the apex", "die Spitze"}},
        {"vectors.apex-of-triangle", {"the apex of triangle {1}", "die Spitze von Dreieck {1}"}},
        {"vectors.hidden", {"{1}, hidden by the depth test", "{1}, vom Tiefentest verdeckt"}},
        {"vectors.first-frame", {"the first frame", "das erste Bild"}},
        // {1}: the pose's key presses as given; the variant's options.
        {"vectors.after", {"after {1}", "nach {1}"}},
        {"vectors.with", {"with {1}", "mit {1}"}},
        {"vectors.incidence", {"angle of incidence", "Einfallswinkel"}},
        {"vectors.plane-of-l-and-v", {"drawn in the plane of L and V:", "gezeichnet in der Ebene von L und V:"}},
        {"vectors.plane-of-n-and-l", {"drawn in the plane of n and L:", "gezeichnet in der Ebene von n und L:"}},
        {"vectors.all-parallel",
         {"n ∥ L ∥ V: drawn in a plane through them:", "n ∥ L ∥ V: gezeichnet in einer Ebene durch sie:"}},
        // {1}, {3}: the vectors off the plane; {2}, {4}: their angles.
        {"vectors.off-the-plane", {"{1} lies {2} off it, {3} {4}", "{1} liegt {2} außerhalb, {3} {4}"}},
        {"vectors.length", {"|n| = {1}: n·L, n·H and R·V use it,", "|n| = {1}: n·L, n·H und R·V rechnen damit,"}},
        {"vectors.unit-arrows", {"the arrows are unit length", "die Pfeile haben Einheitslänge"}},
        {"vectors.specular-factor", {"specular factor", "Glanzfaktor"}},
        {"vectors.faces-away",
         {"n·L ≤ 0: the vertex faces away from the light,", "n·L ≤ 0: Der Eckpunkt ist vom Licht abgewandt,"}},
        {"vectors.no-light",
         {"f = 0: no diffuse and no specular light", "f = 0: kein diffuses und kein spekulares Licht"}},

        // litcone-snapshot.
        {"usage.snapshot",
         {"usage: litcone-snapshot OUT.png [--size WIDTHxHEIGHT] [KEY ...]\n"
          "       litcone-snapshot OUT.gif --every N [--size WIDTHxHEIGHT] [KEY ...]\n"
          "  OUT may be - for standard output\n"
          "  KEY is an X key name (Left, Right, Up, Down, F1, a, ...); N*KEY presses it N times",
          "Aufruf: litcone-snapshot AUSGABE.png [--size BREITExHÖHE] [TASTE ...]\n"
          "        litcone-snapshot AUSGABE.gif --every N [--size BREITExHÖHE] [TASTE ...]\n"
          "  AUSGABE kann - sein, für die Standardausgabe\n"
          "  TASTE ist ein X-Tastenname (Left, Right, Up, Down, F1, a, ...); N*TASTE drückt sie N-mal"}},
        {"snapshot.no-output", {"no output file given", "keine Ausgabedatei angegeben"}},
        {"snapshot.name-empty", {"the picture's file name is empty", "der Dateiname des Bildes ist leer"}},
        {"snapshot.name-like-an-option",
         {"\"{1}\" looks like an option, not the picture's file name (write ./{1} if it is meant)",
          "„{1}“ sieht wie eine Option aus, nicht wie der Dateiname des Bildes (schreiben Sie ./{1}, wenn er gemeint "
          "ist)"}},
        {"snapshot.name-like-keys",
         {"\"{1}\" looks like key presses: give the picture's file name first",
          "„{1}“ sieht wie Tastendrücke aus: Geben Sie zuerst den Dateinamen des Bildes an"}},
        {"snapshot.not-png-or-gif",
         {"the picture's name \"{1}\" must end in .png (a picture) or .gif (an animation)",
          "der Name des Bildes „{1}“ muss auf .png (ein Bild) oder .gif (eine Animation) enden"}},
        {"snapshot.animation-needs-every",
         {"an animation ({1}) needs --every N", "eine Animation ({1}) braucht --every N"}},
        {"snapshot.every-needs-gif",
         {"--every makes an animation: give OUT as a .gif file",
          "--every macht eine Animation: Geben Sie OUT als .gif-Datei an"}},
        // {1} frames of the size {2}.
        {"snapshot.animation-too-long",
         {"an animation of {1} frames of {2} would take too long: give fewer frames (a larger --every) or a smaller "
          "--size",
          "eine Animation aus {1} Bildern zu {2} dauerte zu lange: weniger Bilder (ein größeres --every) oder eine "
          "kleinere --size"}},

        // litcone-bench.
        {"usage.bench",
         {"usage: litcone-bench [--full] [--repetitions N] [--presses N] [--sizes WxH,...] [--threads default,1,...] "
          "[--parts model,starts,sizes,held,instructions] [--held-seconds S] [--json PATH]",
          "Aufruf: litcone-bench [--full] [--repetitions N] [--presses N] [--sizes BxH,...] [--threads default,1,...] "
          "[--parts model,starts,sizes,held,instructions] [--held-seconds S] [--json PFAD]"}},
        // What it measures, as it starts each part.
        {"bench.measuring-model", {"measuring the model's frames...", "misst die Bilder des Modells …"}},
        {"bench.measuring-starts", {"measuring the first frames...", "misst die ersten Bilder …"}},
        {"bench.measuring-sizes", {"measuring the window sizes...", "misst die Fenstergrößen …"}},
        {"bench.measuring-held", {"measuring a held key...", "misst eine gehaltene Taste …"}},
        {"bench.measuring-instructions",
         {"measuring instructions under callgrind...", "misst die Befehle unter callgrind …"}},
        {"bench.unknown-word", {"unknown word \"{1}\"", "unbekanntes Wort „{1}“"}},
        {"bench.unknown-option", {"unknown option \"{1}\"", "unbekannte Option „{1}“"}},
        {"bench.empty-list", {"{1} needs at least one item", "{1} braucht mindestens einen Eintrag"}},
        // {1}: what each item must be; {2} the option; {3} its value; {4} the item.
        {"bench.not-an-item", {"not {1} in {2} \"{3}\": \"{4}\"", "nicht {1} in {2} „{3}“: „{4}“"}},
        {"bench.item-thread-count", {"default or a thread count", "default oder eine Zahl von Threads"}},
        {"bench.item-part",
         {"a part (model, starts, sizes, held, instructions)", "ein Teil (model, starts, sizes, held, instructions)"}},
        {"bench.item-size", {"a window size WIDTHxHEIGHT", "eine Fenstergröße BREITExHÖHE"}},
        {"bench.not-whole",
         {"not a whole number from {1} to {2} for {3}: \"{4}\"", "keine ganze Zahl von {1} bis {2} für {3}: „{4}“"}},
        {"bench.json-needs-name", {"--json needs a file name", "--json braucht einen Dateinamen"}},
        {"bench.not-seconds",
         {"not a number of seconds from 0.1 to 999 for --held-seconds: \"{1}\"",
          "keine Zahl von Sekunden von 0,1 bis 999 für --held-seconds: „{1}“"}},
        {"bench.size-too-large",
         {"not a window size up to 3840x2160 in --sizes: \"{1}\"",
          "keine Fenstergröße bis 3840x2160 in --sizes: „{1}“"}},

        // The tools that the documents' scripts use.
        {"usage.same-picture", {"usage: litcone-same-picture A B", "Aufruf: litcone-same-picture A B"}},
        {"usage.texts", {"usage: litcone-texts", "Aufruf: litcone-texts"}},

        // The lesson's generated words (web/lesson.py, tools/refresh_documents.py).
        {"lesson.try-it-live", {"try it live", "live ausprobieren"}},
        {"lesson.output-of", {"The output of", "Die Ausgabe von"}},
        {"lesson.answers", {"Answers", "Antworten"}},
        {"lesson.answer", {"Answer", "Antwort"}},
        // {1}: a choice question's answers, each as the question gives it.
        {"lesson.choose", {"Choose one: {1}.", "Zur Wahl: {1}."}},

        // The lesson's questions (questions/): the vertices their answers name.
        {"question.the-apex", {"the apex", "die Spitze"}},
        {"question.rim-vertex", {"rim vertex {1}", "Randeckpunkt {1}"}},
        // {1}: the vertices' numbers, "3, 4 and 5".
        {"question.rim-vertices", {"rim vertices {1}", "die Randeckpunkte {1}"}},
        {"question.and", {"{1} and {2}", "{1} und {2}"}},
        {"question.no-vertex", {"no vertex", "kein Eckpunkt"}},
        {"question.unknown", {"no question \"{1}\"", "keine Frage „{1}“"}},
        {"question.list-alone",
         {"--list names the sections: it takes no --section", "--list nennt die Abschnitte: Es nimmt kein --section"}},
        {"question.no-section",
         {"no questions end the section \"{1}\" (litcone-questions --list names the sections that have some)",
          "keine Fragen beschließen den Abschnitt „{1}“ (litcone-questions --list nennt die Abschnitte, die welche "
          "haben)"}},

        // The page's own words: its static parts, by index.html's data-text,
        // data-html and data-label names, and what page.js writes.
        {"page.intro",
         {"litcone's lit cone, turned with the arrow keys (or the buttons, or a drag; a drag from the red marker "
          "moves the light, with Shift nearer or farther), with any variant of fixed-function lighting: drawn by the "
          "project's own model, compiled to WebAssembly, and by WebGL with a shader that does what the OpenGL 1.x "
          "pipeline did. <a href=\"../lesson.html\">The lesson</a> explains it all.",
          "Der beleuchtete Kegel von litcone, gedreht mit den Pfeiltasten (oder den Knöpfen oder durch Ziehen; "
          "Ziehen an der roten Markierung bewegt das Licht, mit Umschalt näher oder ferner), mit jeder Variante der "
          "Fixed-Function-Beleuchtung: gezeichnet vom eigenen Modell des Projekts, nach WebAssembly übersetzt, und "
          "von WebGL mit einem Shader, der tut, was die Pipeline von OpenGL 1.x tat. <a href=\"../lesson.de.html\">Die "
          "Lektion</a> erklärt alles."}},
        {"page.modelPicture", {"the model's picture", "das Bild des Modells"}},
        {"page.webglPicture", {"WebGL's picture", "das Bild von WebGL"}},
        {"page.modelCaption", {"The model (WebAssembly):", "Das Modell (WebAssembly):"}},
        {"page.webglCaption",
         {"WebGL: what GL 1.x did for you, in one shader.", "WebGL: was GL 1.x für Sie tat, in einem Shader."}},
        {"page.drawVectors",
         {"Draw n (white), L (yellow) and H (blue) at the vertices that face the light and at the one with the "
          "largest n·H, and ring the light (red)",
          "n (weiß), L (gelb) und H (blau) an den Eckpunkten zeichnen, die dem Licht zugewandt sind, und an dem mit "
          "dem größten n·H, und das Licht (rot) einkreisen"}},
        {"page.languages", {"language", "Sprache"}},
        {"page.turns", {"turns", "Drehungen"}},
        // The turn buttons: their visible words, and their accessible names,
        // which contain them.
        {"page.left", {"◀ Left", "◀ Nach links"}},
        {"page.turnLeft", {"turn left", "nach links drehen"}},
        {"page.right", {"Right ▶", "Nach rechts ▶"}},
        {"page.turnRight", {"turn right", "nach rechts drehen"}},
        {"page.up", {"▲ Up", "▲ Nach oben"}},
        {"page.turnUp", {"turn up", "nach oben drehen"}},
        {"page.down", {"Down ▼", "Nach unten ▼"}},
        {"page.turnDown", {"turn down", "nach unten drehen"}},
        {"page.reset", {"First frame", "Erstes Bild"}},
        {"page.resetAll", {"litcone's scene", "litcones Szene"}},
        {"page.size", {"Size", "Größe"}},
        {"page.sizeHelp", {"WIDTHxHEIGHT, at most 4000x4000", "BREITExHÖHE, höchstens 4000x4000"}},
        {"page.keysHint",
         {"The arrow keys turn the cone when the picture, a button, a check box, a colour or a list has the focus, "
          "and with nothing focused while the picture is in view (else they scroll the page); a field, a slider and "
          "a table or listing that scrolls keep them for themselves.",
          "Die Pfeiltasten drehen den Kegel, wenn das Bild, ein Knopf, ein Kästchen, eine Farbwahl oder eine "
          "Auswahlliste den Fokus hat, und ohne Fokus, solange das Bild zu sehen ist (sonst rollen sie die Seite); "
          "ein Feld, ein Schieberegler und eine Tabelle oder ein Listing, das sich rollen lässt, behalten sie für "
          "sich."}},
        {"page.commandLine", {"The same on the command line", "Dasselbe auf der Kommandozeile"}},
        {"page.changes", {"What changes", "Was sich ändert"}},
        {"page.vertices", {"Every vertex, term by term", "Jeder Eckpunkt, Term für Term"}},
        {"page.back",
         {"Two-sided lighting: each vertex lit with its normal reversed, the colour of the triangles whose back faces "
          "the viewer",
          "Zweiseitige Beleuchtung: jeder Eckpunkt mit umgekehrter Normale beleuchtet, die Farbe der Dreiecke, deren "
          "Rückseite zum Betrachter zeigt"}},
        {"page.shader", {"The shader", "Der Shader"}},
        // The mark of a control whose option is changed (style.css).
        {"page.changed", {"(changed)", "(geändert)"}},
        {"page.hint",
         {"Point at a picture (or tap it) to see a pixel's colour and its terms.",
          "Zeigen Sie auf ein Bild (oder tippen Sie darauf), um die Farbe eines Pixels und seine Terme zu sehen."}},
        {"page.hidden", {"hidden by the depth test", "vom Tiefentest verdeckt"}},
        {"page.outOfView", {"out of view", "außer Sicht"}},
        {"page.notOption", {"{1} (not an option)", "{1} (keine Option)"}},
        {"page.needsValue", {"{1} (needs a value)", "{1} (braucht einen Wert)"}},
        {"page.notLanguage",
         {"lang {1} (not a language of this page: en or de)", "lang {1} (keine Sprache dieser Seite: en oder de)"}},
        // {1}, {2}: a part of the address, as NAME=VALUE.
        {"page.notPart",
         {"{1}={2} (not a part of this page's address: keys, size, options, show, vertex or lang)",
          "{1}={2} (kein Teil der Adresse dieser Seite: keys, size, options, show, vertex oder lang)"}},
        {"page.repeated",
         {"{1}={2} (given twice: the first is taken)", "{1}={2} (zweimal angegeben: Die erste Angabe gilt)"}},
        {"page.notTaken", {"Not taken: {1}.", "Nicht übernommen: {1}."}},
        // A field's value that cannot be a word of the command line.
        {"page.spaceInValue",
         {"\"{1}\" is not a value (a space stands within a number)",
          "„{1}“ ist kein Wert (ein Leerzeichen steht in einer Zahl)"}},
        {"page.stale",
         {"The pictures and tables still show the last state that was taken, not what was asked for.",
          "Die Bilder und Tabellen zeigen noch den letzten übernommenen Zustand, nicht den verlangten."}},
        {"page.nothing",
         {"Nothing is shown: the address asks for nothing that can be drawn.",
          "Nichts zu sehen: Die Adresse verlangt nichts, was sich zeichnen lässt."}},
        // What WebGL's picture shows of an option's value, by the option's
        // name and the value (GL 1.x cannot draw these).
        {"page.webgl.interpolation.screen-linear",
         {"WebGL 2 has no screen-linear interpolation; the model's picture alone shows it.",
          "WebGL 2 kennt keine auf dem Bildschirm lineare Interpolation; nur das Bild des Modells zeigt sie."}},
        {"page.webgl.shading.per-pixel",
         {"Lit per pixel in the fragment shader: what GL 1.x cannot do.",
          "Pro Pixel beleuchtet, im Fragment-Shader: was GL 1.x nicht kann."}},
        {"page.webgl.highlight.phong",
         {"Phong's own highlight, R·V, in the shader: what GL 1.x cannot do.",
          "Phongs eigenes Glanzlicht, R·V, im Shader: was GL 1.x nicht kann."}},
        {"page.noWebGl", {"WebGL is not available here: {1}", "WebGL ist hier nicht verfügbar: {1}"}},
        {"page.noWebGl2", {"this browser offers no WebGL 2", "dieser Browser bietet kein WebGL 2"}},
        // {1}: the size; {2}: what a picture of the model costs there; {3}: a
        // display frame (both in milliseconds).
        {"page.slow",
         {"At {1} a picture of the model takes {2} ms here, longer than a frame of the display ({3} ms): the size is "
          "large for this machine, and the model's picture follows the keys as fast as it can; WebGL's keeps up.",
          "Bei {1} braucht ein Bild des Modells hier {2} ms, länger als ein Bild der Anzeige ({3} ms): Die Größe ist "
          "für diesen Rechner groß, und das Bild des Modells folgt den Tasten, so schnell es kann; das von WebGL hält "
          "Schritt."}},
        // Beside a control whose option changes nothing without another's
        // value: {1} the other's label, {2} the value.
        {"page.needs", {"only when \"{1}\" is {2}", "nur, wenn „{1}“ {2} ist"}},
        {"page.needsNot", {"only when \"{1}\" is not {2}", "nur, wenn „{1}“ nicht {2} ist"}},
        {"page.after", {"after {1}", "nach {1}"}},
        {"page.firstFrame", {"the first frame, no key pressed", "das erste Bild, keine Taste gedrückt"}},
        {"page.trueEye", {"eye coordinates (the camera at the origin)", "Augkoordinaten (die Kamera im Ursprung)"}},
        {"page.glEye",
         {"GL's eye coordinates (centred on the cone: the step back is in the projection)",
          "den Augkoordinaten von GL (Ursprung in der Mitte des Kegels: Der Betrachtungsabstand steht in der "
          "Projektionsmatrix)"}},
        // {1}: the space; {2}: the light's place; {3}: its marker's.
        {"page.light",
         {"The light in {1}: {2}; its marker on the screen: {3}.",
          "Das Licht in {1}: {2}; seine Markierung auf dem Bildschirm: {3}."}},
        {"page.directional",
         {"The light is directional (w = 0); its direction in {1}, towards it: {2}; its marker lies at infinity, {3}.",
          "Das Licht ist gerichtet (w = 0); seine Richtung in {1}, zum Licht hin: {2}; seine Markierung liegt im "
          "Unendlichen, {3}."}},
        {"page.secondLight",
         {"The second light (GL_LIGHT1, light 1 in the tables) is at {1}, its marker {2}; it has no attenuation or "
          "spot cone, and its terms add to the first light's before the sum is clamped.",
          "Die zweite Lichtquelle (GL_LIGHT1, Licht 1 in den Tabellen) steht bei {1}, ihre Markierung bei {2}; sie "
          "hat weder Abschwächung noch Spotkegel, und ihre Terme kommen zu denen der ersten hinzu, bevor die Summe "
          "begrenzt wird."}},
        {"page.normalize",
         {"GL_NORMALIZE divides them by it before lighting",
          "GL_NORMALIZE teilt sie vor der Beleuchtung durch ihre Länge"}},
        {"page.rescale",
         {"GL_RESCALE_NORMAL scales them by one factor, which makes them unit length only for a uniform scale",
          "GL_RESCALE_NORMAL skaliert sie mit einem einzigen Faktor, der sie nur bei gleichmäßiger Skalierung auf "
          "Einheitslänge bringt"}},
        {"page.asGiven", {"GL uses them at that length", "GL verwendet sie mit dieser Länge"}},
        // {1}: the scale; {2}: what GL makes of the normals' length.
        {"page.scaled",
         {"The cone is scaled by {1} after the light is given: its normals go through the inverse transpose of the "
          "modelview matrix, which keeps them perpendicular to the scaled surface but changes their length; {2} (|n| "
          "below).",
          "Der Kegel ist mit {1} skaliert, nachdem das Licht gegeben ist: Seine Normalen werden mit der Normalenmatrix "
          "transformiert (der inversen Transponierten der Modelview-Matrix), die sie senkrecht zur skalierten Fläche "
          "hält, aber ihre Länge ändert; {2} (|n| unten)."}},
        {"page.separate",
         {"The specular colour is separate (GL_SEPARATE_SPECULAR_COLOR): each vertex's colour is the same, but "
          "across a triangle the specular is interpolated apart from the rest, clamped at the vertex on its own, and "
          "added at each pixel.",
          "Die Glanzfarbe ist getrennt (GL_SEPARATE_SPECULAR_COLOR): Die Farbe jedes Eckpunkts bleibt dieselbe, aber "
          "über ein Dreieck wird der spekulare Anteil getrennt vom Rest interpoliert, am Eckpunkt für sich begrenzt "
          "und an jedem Pixel hinzuaddiert."}},
        // The tables' headings.
        {"page.heading.vertex", {"vertex", "Eckpunkt"}},
        {"page.heading.screen", {"screen", "Bildschirm"}},
        {"page.heading.normal", {"normal (eye)", "Normale (Augkoordinaten)"}},
        {"page.heading.length", {"|n|", "|n|"}},
        {"page.heading.nDotL", {"n·L", "n·L"}},
        {"page.heading.f", {"f", "f"}},
        {"page.heading.nDotH", {"n·H", "n·H"}},
        {"page.heading.rDotV", {"R·V", "R·V"}},
        {"page.heading.factor", {"specular factor", "Glanzfaktor"}},
        {"page.heading.secondNDotL", {"light 1: n·L", "Licht 1: n·L"}},
        {"page.heading.secondFactor", {"light 1: specular factor", "Licht 1: Glanzfaktor"}},
        {"page.heading.rgb", {"RGB", "RGB"}},
        {"page.heading.emission", {"emission", "Emission"}},
        {"page.heading.ambientLight", {"ambient (light)", "ambient (Licht)"}},
        {"page.heading.ambientScene", {"ambient (global)", "ambient (global)"}},
        {"page.heading.diffuse", {"diffuse", "diffus"}},
        {"page.heading.specular", {"specular", "spekular"}},
        {"page.heading.secondDiffuse", {"light 1: diffuse", "Licht 1: diffus"}},
        {"page.heading.secondSpecular", {"light 1: specular", "Licht 1: spekular"}},
        {"page.heading.sum", {"sum", "Summe"}},
        {"page.webglPixel", {"WebGL, pixel {1}, {2}: {3}", "WebGL, Pixel {1}, {2}: {3}"}},
        // {1}, {2}: the pixel; {3} its colour; {4} to {6}: what each group of
        // terms adds there.
        {"page.pixel",
         {"pixel {1}, {2}: {3} = emission and ambient {4} + diffuse {5} + specular {6}, each clamped, interpolated "
          "like the whole",
          "Pixel {1}, {2}: {3} = Emission und ambient {4} + diffus {5} + spekular {6}, jeweils begrenzt, interpoliert "
          "wie das Ganze"}},
        {"page.slider", {"{1}, slider", "{1}, Schieberegler"}},
        {"page.colour", {"{1}, colour", "{1}, Farbwahl"}},
        {"page.inTheLesson", {"In the lesson", "In der Lektion"}},
        // The figure of the vectors at a vertex (web/figure.js).
        {"page.figure.heading",
         {"The vectors at one vertex: n, L, V, H and R", "Die Vektoren an einem Eckpunkt: n, L, V, H und R"}},
        {"page.figure.hint",
         {"Point at a vertex of the model's picture, or choose a row of the table of vertices: the figure follows "
          "it, with the numbers of script/explain --vectors.",
          "Zeigen Sie auf einen Eckpunkt im Bild des Modells oder wählen Sie eine Zeile der Tabelle der Eckpunkte: "
          "Die Abbildung folgt ihm, mit den Zahlen von script/explain --vectors."}},
        // {1}: the figure's title.
        {"page.figure.drawing", {"the figure of the vectors: {1}", "die Abbildung der Vektoren: {1}"}},
        {"page.figure.notShown",
         {"show={1} (not a part the page can show: vectors, figure, terms or track)",
          "show={1} (kein Teil, den die Seite zeigen kann: vectors, figure, terms oder track)"}},
        // {1}: the address's vertex; {2}: why it is not taken.
        {"page.figure.notVertex", {"vertex={1} ({2})", "vertex={1} ({2})"}},
        // The track of the specular factor over the presses (web/track.js).
        {"page.track.heading",
         {"The specular factor of each vertex over the presses",
          "Der Glanzfaktor jedes Eckpunkts im Verlauf der Tastendrücke"}},
        {"page.track.presses", {"presses", "Tastendrücke"}},
        {"page.track.factor", {"specular factor", "Glanzfaktor"}},
        // {1}: the vertices drawn.
        {"page.track.drawing",
         {"the specular factor over the presses of {1}", "der Glanzfaktor von {1} im Verlauf der Tastendrücke"}},
        {"page.track.nothing",
         {"no vertex's specular factor rises above 0 over these presses",
          "bei diesen Tastendrücken steigt kein Glanzfaktor über 0"}},
        {"page.figure.noName",
         {"names no vertex: give apex, rim N or N", "nennt keinen Eckpunkt: möglich sind apex, rim N oder N"}},
        {"page.lesson", {"../lesson.html", "../lesson.de.html"}},
        // The questions' panel (web/quiz.js): each question asked in its state,
        // answered on the picture, by a choice or by a number, and checked by
        // the model.
        {"page.quiz.heading", {"Questions: predict, then check", "Fragen: erst vermuten, dann prüfen"}},
        {"page.quiz.intro",
         {"Each question's first button sets the picture to the state the question is asked in: answer before you "
          "look closely, and the model checks the answer, says why and shows the picture that answers it.",
          "Der erste Knopf jeder Frage stellt das Bild auf den Zustand ein, in dem sie gestellt wird: Antworten Sie, "
          "bevor Sie genau hinsehen, und das Modell prüft die Antwort, sagt, warum, und zeigt das Bild, das sie "
          "beantwortet."}},
        // The lesson's sections that end with questions, by their anchors: the
        // lessons' headings.
        {"page.quiz.section.try-this-first", {"Try this first", "Zuerst ausprobieren"}},
        {"page.quiz.section.the-lighting-equation-at-one-vertex",
         {"The lighting equation at one vertex", "Die Beleuchtungsgleichung an einem Eckpunkt"}},
        {"page.quiz.section.the-pose-at-a-glance", {"The pose at a glance", "Die Pose auf einen Blick"}},
        {"page.quiz.section.the-highlight-does-not-wander",
         {"The highlight does not wander", "Das Glanzlicht wandert nicht"}},
        {"page.quiz.section.gouraud-interpolation", {"Gouraud interpolation", "Gouraud-Interpolation"}},
        {"page.quiz.section.moving-the-light", {"Moving the light", "Das Licht bewegen"}},
        {"page.quiz.section.normals", {"Normals", "Normalen"}},
        {"page.quiz.section.phong-gloss", {"Phong gloss", "Phong-Glanz"}},
        {"page.quiz.section.where-the-light-lives", {"Where the light lives", "Die Position der Lichtquelle"}},
        {"page.quiz.section.a-second-light", {"A second light", "Eine zweite Lichtquelle"}},
        {"page.quiz.section.the-viewer", {"The viewer", "Der Betrachter"}},
        {"page.quiz.section.two-sides", {"Two sides", "Zwei Seiten"}},
        {"page.quiz.section.distance-and-a-spot", {"Distance and a spot", "Entfernung und ein Spotlicht"}},
        {"page.quiz.section.colour", {"Colour", "Farbe"}},
        {"page.quiz.section.the-vertices-term-by-term", {"The vertices, term by term", "Die Eckpunkte, Term für Term"}},
        {"page.quiz.section.the-picture-taken-apart", {"The picture taken apart", "Das Bild, zerlegt"}},
        {"page.quiz.ask", {"Set the picture for this question", "Das Bild für diese Frage einstellen"}},
        {"page.quiz.clickVertex",
         {"Click the vertex on the model's picture, or choose it here:",
          "Klicken Sie im Bild des Modells auf den Eckpunkt, oder wählen Sie ihn hier:"}},
        {"page.quiz.yourAnswer", {"Your answer:", "Ihre Antwort:"}},
        {"page.quiz.check", {"Check", "Prüfen"}},
        // {1}: the vertex a click took, as the tables name it.
        {"page.quiz.taken", {"Taken: {1}.", "Gewählt: {1}."}},
        // {1}: how far a click may be from a vertex, in pixels; {2}, {3}: where it was.
        {"page.quiz.noVertex",
         {"no vertex within {1} pixels of the click at {2}, {3}: click on a vertex",
          "kein Eckpunkt im Umkreis von {1} Pixeln um den Klick bei {2}, {3}: Klicken Sie auf einen Eckpunkt"}},
        {"page.quiz.noChoice", {"no answer chosen: choose one first", "keine Antwort gewählt: Wählen Sie erst eine"}},
        {"page.quiz.noNumber",
         {"no number typed: type one, such as 0.25", "keine Zahl eingegeben: Geben Sie eine ein, etwa 0,25"}},
        {"page.quiz.notNumber",
         {"not a number: \"{1}\" (digits with a decimal point, such as 0.25)",
          "keine Zahl: „{1}“ (Ziffern mit Dezimalkomma, etwa 0,25; ein Punkt geht auch)"}},
        // {1}: the model's answer, as the lesson writes it.
        {"page.quiz.right", {"Right: {1}.", "Richtig: {1}."}},
        {"page.quiz.wrong",
         {"Not right: the model's answer is {1}.", "Nicht richtig: Die Antwort des Modells ist {1}."}},
        {"page.quiz.why", {"Why:", "Warum:"}},
        {"page.quiz.show", {"Show the picture that answers it", "Das Bild mit der Antwort zeigen"}},
    };
    // Returned by reference, so a call after the first copies no row. The vector is const and
    // static: it never grows or moves its rows, and references to them stay valid between calls
    // until the program's static objects are destroyed at exit. A static object whose construction
    // ended before the first call here is destroyed after the table, so its destructor must not
    // read a text from it.
    return kRows;
}

}  // namespace texts
