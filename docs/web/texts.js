// The page's words in its two languages: English, the tools' own, and
// German, the language of the window's title. The English of the page's
// static parts is in index.html itself; what page.js writes, in either
// language, is here, and so is the German of the model's option table and
// of its messages. Key words, option names, their values and the command
// lines stay as the tools take them.
"use strict";

const LANGUAGES = ["en", "de"];

const WORDS = {
    en: {
        hint: "Point at a picture (or tap it) to see a pixel's colour and its terms.",
        hidden: "hidden by the depth test",
        outOfView: "out of view",
        badPress: word => `${word} (not a press count and an arrow key, such as 15*Right)`,
        notArrow: word => `${word} (not an arrow key: Left, Right, Up or Down)`,
        notCount: word => `${word} (not a press count)`,
        tooMany: (word, most) => `${word} (too many presses: at most ${most} in all)`,
        notOption: words => `${words} (not an option)`,
        needsValue: word => `${word} (needs a value)`,
        notSize: text => `size ${text} (not a window size such as 640x480)`,
        tooLarge: (text, largest) => `size ${text} (too large: at most ${largest}x${largest})`,
        notLanguage: text => `lang ${text} (not a language of this page: en or de)`,
        notPart: (name, value) => `${name}=${value} (not a part of this page's address: keys, size, options, show, vertex or lang)`,
        repeated: (name, value) => `${name}=${value} (given twice: the first is taken)`,
        notTaken: notes => `Not taken: ${notes}.`,
        notTakenEither: notes => ` Not taken either: ${notes}.`,
        stale: "The pictures and tables still show the last state that was taken, not what was asked for.",
        nothing: "Nothing is shown: the address asks for nothing that can be drawn.",
        screenLinear: "WebGL 2 has no screen-linear interpolation; the model's picture alone shows it.",
        perPixel: "Lit per pixel in the fragment shader: what GL 1.x cannot do.",
        phong: "Phong's own highlight, R·V, in the shader: what GL 1.x cannot do.",
        noWebGl: message => `WebGL is not available here: ${message}`,
        slow: (size, ms, frame) => `At ${size} a picture of the model takes ${ms} ms here, longer than a frame of the `
            + `display (${frame} ms): the size is large for this machine, and the model's picture follows the keys as `
            + "fast as it can; WebGL's keeps up.",
        after: keys => `after ${keys}`,
        firstFrame: "the first frame, no key pressed",
        trueEye: "eye coordinates (the camera at the origin)",
        glEye: "GL's eye coordinates (centred on the cone: the step back is in the projection)",
        light: (space, light, marker) => `The light in ${space}: ${light}; its marker on the screen: ${marker}.`,
        directional: (space, light, marker) => `The light is directional (w = 0); its direction in ${space}, towards `
            + `it: ${light}; its marker lies at infinity, ${marker}.`,
        secondLight: (light, marker) => `The second light (GL_LIGHT1, light 1 in the tables) is at ${light}, its `
            + `marker ${marker}; it has no attenuation or spot cone, and its terms add to the first light's before the `
            + "sum is clamped.",
        normalize: "GL_NORMALIZE divides them by it before lighting",
        rescale: "GL_RESCALE_NORMAL scales them by one factor, which makes them unit length only for a uniform scale",
        asGiven: "GL uses them at that length",
        scaled: (scale, length) => `The cone is scaled by ${scale} after the light is given: its normals go through `
            + "the inverse transpose of the modelview matrix, which keeps them perpendicular to the scaled surface but "
            + `changes their length; ${length} (|n| below).`,
        separate: "The specular colour is separate (GL_SEPARATE_SPECULAR_COLOR): each vertex's colour is the same, but "
            + "across a triangle the specular is interpolated apart from the rest, clamped at the vertex on its own, "
            + "and added at each pixel.",
        headings: {
            vertex: "vertex", screen: "screen", normal: "normal (eye)", length: "|n|", nDotL: "n·L", f: "f",
            nDotH: "n·H", rDotV: "R·V", factor: "specular factor", secondNDotL: "light 1: n·L",
            secondFactor: "light 1: specular factor", rgb: "RGB", emission: "emission",
            ambientLight: "ambient (light)", ambientScene: "ambient (global)", diffuse: "diffuse",
            specular: "specular", secondDiffuse: "light 1: diffuse", secondSpecular: "light 1: specular", sum: "sum",
        },
        vertex: name => name,
        webglPixel: (x, y, colour) => `WebGL, pixel ${x}, ${y}: ${colour}`,
        pixel: (x, y, colour, ambient, diffuse, specular) => `pixel ${x}, ${y}: ${colour} = emission and ambient `
            + `${ambient} + diffuse ${diffuse} + specular ${specular}, each clamped, interpolated like the whole`,
        slider: label => `${label}, slider`,
        colour: label => `${label}, colour`,
        inTheLesson: "In the lesson",
        lesson: "../lesson.html",
    },
    de: {
        hint: "Zeigen Sie auf ein Bild (oder tippen Sie darauf), um die Farbe eines Pixels und seine Terme zu sehen.",
        hidden: "vom Tiefentest verdeckt",
        outOfView: "außer Sicht",
        badPress: word => `${word} (keine Anzahl von Tastendrücken mit einer Pfeiltaste, etwa 15*Right)`,
        notArrow: word => `${word} (keine Pfeiltaste: Left, Right, Up oder Down)`,
        notCount: word => `${word} (keine Anzahl von Tastendrücken)`,
        tooMany: (word, most) => `${word} (zu viele Tastendrücke: höchstens ${most} insgesamt)`,
        notOption: words => `${words} (keine Option)`,
        needsValue: word => `${word} (braucht einen Wert)`,
        notSize: text => `Größe ${text} (keine Fenstergröße wie 640x480)`,
        tooLarge: (text, largest) => `Größe ${text} (zu groß: höchstens ${largest}x${largest})`,
        notLanguage: text => `lang ${text} (keine Sprache dieser Seite: en oder de)`,
        notPart: (name, value) => `${name}=${value} (kein Teil der Adresse dieser Seite: keys, size, options, show, vertex oder lang)`,
        repeated: (name, value) => `${name}=${value} (zweimal angegeben: Die erste Angabe gilt)`,
        notTaken: notes => `Nicht übernommen: ${notes}.`,
        notTakenEither: notes => ` Ebenfalls nicht übernommen: ${notes}.`,
        stale: "Die Bilder und Tabellen zeigen noch den letzten übernommenen Zustand, nicht den verlangten.",
        nothing: "Nichts zu sehen: Die Adresse verlangt nichts, was sich zeichnen lässt.",
        screenLinear: "WebGL 2 kennt keine auf dem Bildschirm lineare Interpolation; nur das Bild des Modells zeigt "
            + "sie.",
        perPixel: "Pro Pixel beleuchtet, im Fragment-Shader: was GL 1.x nicht kann.",
        phong: "Phongs eigenes Glanzlicht, R·V, im Shader: was GL 1.x nicht kann.",
        noWebGl: message => `WebGL ist hier nicht verfügbar: ${message}`,
        slow: (size, ms, frame) => `Bei ${size} braucht ein Bild des Modells hier ${ms} ms, länger als ein Bild der `
            + `Anzeige (${frame} ms): Die Größe ist für diesen Rechner groß, und das Bild des Modells folgt den Tasten, `
            + "so schnell es kann; das von WebGL hält Schritt.",
        after: keys => `nach ${keys}`,
        firstFrame: "das erste Bild, keine Taste gedrückt",
        trueEye: "Augkoordinaten (die Kamera im Ursprung)",
        glEye: "den Augkoordinaten von GL (Ursprung in der Mitte des Kegels: der Schritt zurück steht in der "
            + "Projektion)",
        light: (space, light, marker) => `Das Licht in ${space}: ${light}; seine Markierung auf dem Bildschirm: `
            + `${marker}.`,
        directional: (space, light, marker) => `Das Licht ist gerichtet (w = 0); seine Richtung in ${space}, zum `
            + `Licht hin: ${light}; seine Markierung liegt im Unendlichen, ${marker}.`,
        secondLight: (light, marker) => `Die zweite Lichtquelle (GL_LIGHT1, Licht 1 in den Tabellen) ist bei `
            + `${light}, ihre Markierung ${marker}; sie hat weder Abschwächung noch Spotkegel, und ihre Terme kommen `
            + "zu denen der ersten hinzu, bevor die Summe begrenzt wird.",
        normalize: "GL_NORMALIZE teilt sie vor der Beleuchtung durch sie",
        rescale: "GL_RESCALE_NORMAL skaliert sie mit einem Faktor, der sie nur bei gleichmäßiger Skalierung auf "
            + "Einheitslänge bringt",
        asGiven: "GL verwendet sie mit dieser Länge",
        scaled: (scale, length) => `Der Kegel ist mit ${scale} skaliert, nachdem das Licht gegeben ist: Seine `
            + "Normalen gehen durch die inverse Transponierte der Modelview-Matrix, die sie senkrecht zur skalierten "
            + `Fläche hält, aber ihre Länge ändert; ${length} (|n| unten).`,
        separate: "Die Glanzfarbe ist getrennt (GL_SEPARATE_SPECULAR_COLOR): Die Farbe jedes Eckpunkts bleibt, aber "
            + "über ein Dreieck wird der Glanz getrennt vom Rest interpoliert, am Eckpunkt für sich begrenzt und an "
            + "jedem Pixel hinzuaddiert.",
        headings: {
            vertex: "Eckpunkt", screen: "Bildschirm", normal: "Normale (Auge)", length: "|n|", nDotL: "n·L", f: "f",
            nDotH: "n·H", rDotV: "R·V", factor: "Glanzfaktor", secondNDotL: "Licht 1: n·L",
            secondFactor: "Licht 1: Glanzfaktor", rgb: "RGB", emission: "Emission", ambientLight: "ambient (Licht)",
            ambientScene: "ambient (Szene)", diffuse: "diffus", specular: "spekular",
            secondDiffuse: "Licht 1: diffus", secondSpecular: "Licht 1: spekular", sum: "Summe",
        },
        vertex: name => name === "apex" ? "Spitze" : name.replace(/^rim /, "Rand "),
        webglPixel: (x, y, colour) => `WebGL, Pixel ${x}, ${y}: ${colour}`,
        pixel: (x, y, colour, ambient, diffuse, specular) => `Pixel ${x}, ${y}: ${colour} = Emission und ambient `
            + `${ambient} + diffus ${diffuse} + spekular ${specular}, jeweils begrenzt, interpoliert wie das Ganze`,
        slider: label => `${label}, Schieberegler`,
        colour: label => `${label}, Farbwahl`,
        inTheLesson: "In der Lektion",
        lesson: "../lesson.de.html",
        // The page's static parts, by their data-text, data-html and
        // data-label names in index.html.
        page: {
            intro: "Der beleuchtete Kegel von litcone, gedreht mit den Pfeiltasten (oder den Knöpfen oder durch "
                + "Ziehen; Ziehen an der roten Markierung bewegt das Licht, mit Umschalt näher oder ferner), mit jeder "
                + "Variante der Fixed-Function-Beleuchtung: gezeichnet vom eigenen Modell des Projekts, nach "
                + "WebAssembly übersetzt, und von WebGL mit einem Shader, der tut, was die Pipeline von OpenGL 1.x "
                + "tat. <a href=\"../lesson.de.html\">Die Lektion</a> erklärt alles.",
            modelPicture: "das Bild des Modells",
            webglPicture: "das Bild von WebGL",
            modelCaption: "Das Modell (WebAssembly):",
            webglCaption: "WebGL: was GL 1.x für Sie tat, in einem Shader.",
            drawVectors: "n (weiß), L (gelb) und H (blau) an den Eckpunkten zeichnen, die dem Licht zugewandt sind, "
                + "und an dem mit dem größten n·H, und das Licht (rot) einkreisen",
            turns: "Drehungen",
            left: "◀ Links", turnLeft: "nach links drehen",
            right: "Rechts ▶", turnRight: "nach rechts drehen",
            up: "▲ Hoch", turnUp: "nach oben drehen",
            down: "Runter ▼", turnDown: "nach unten drehen",
            reset: "Erstes Bild",
            resetAll: "Die Szene von litcone",
            size: "Größe",
            sizeHelp: "BREITExHÖHE, höchstens 4000x4000",
            keysHint: "Die Pfeiltasten drehen den Kegel, wenn das Bild, ein Knopf, ein Kästchen, eine Farbwahl oder "
                + "eine Auswahlliste den Fokus hat, und ohne Fokus, solange das Bild zu sehen ist (sonst rollen sie die "
                + "Seite); ein Feld, ein Schieberegler und eine Tabelle oder ein Listing, das sich rollen lässt, "
                + "behalten sie für sich.",
            languages: "Sprache",
            commandLine: "Dasselbe auf der Kommandozeile",
            changes: "Was sich ändert",
            vertices: "Jeder Eckpunkt, Term für Term",
            back: "Zweiseitige Beleuchtung: jeder Eckpunkt mit umgekehrter Normale beleuchtet, die Farbe der "
                + "Dreiecke, deren Rückseite zum Betrachter zeigt",
            shader: "Der Shader",
        },
        // The model's notions, by id: the title (the German lesson's
        // heading) and what to look for.
        notions: {
            normals: ["Normalen", "Die Normale an jedem Eckpunkt bestimmt n·L und n·H: Neigen Sie sie entlang der "
                + "Mantelfläche, lassen Sie sie länger als 1 oder geben Sie der Spitze eine Normale pro Dreieck, und die "
                + "Farben ändern sich."],
            gloss: ["Phong-Glanz", "Der Glanzfaktor ist n·H hoch den Glanzexponenten: Je höher der Exponent, desto "
                + "enger das Glanzlicht."],
            light: ["Die Position der Lichtquelle", "Ziehen Sie die rote Markierung, um das Licht zu bewegen (mit Umschalt näher "
                + "oder ferner), und sehen Sie das Glanzlicht von Eckpunkt zu Eckpunkt springen; ein w von 0 macht das "
                + "Licht gerichtet; am Auge befestigt, dreht es sich nicht mehr mit dem Kegel."],
            second: ["Eine zweite Lichtquelle", "GL_LIGHT1 fügt eigene diffuse und spekulare Terme zu denen der ersten "
                + "Lichtquelle hinzu; die Summe wird einmal begrenzt."],
            viewer: ["Der Betrachter", "Der Halbvektor H hängt davon ab, wo das Auge ist: genau entlang der Blickachse "
                + "für den unendlich fernen Betrachter, vom Ort der Kamera aus für den lokalen."],
            sides: ["Zwei Seiten", "Zweiseitige Beleuchtung beleuchtet die abgewandten Seiten mit umgekehrten "
                + "Normalen; Culling lässt die Seiten weg, die in eine Richtung zeigen."],
            distance: ["Entfernung und ein Spotlicht", "Die Abschwächung dämpft das Licht mit seiner Entfernung; ein "
                + "Spot-Öffnungswinkel unter 180 Grad beleuchtet nur, was in seinem Kegel liegt."],
            colour: ["Farbe", "Jeder Term ist eine Materialfarbe mal eine Lichtfarbe, Kanal für Kanal: Ändern Sie eine "
                + "und sehen Sie, welchen Term sie skaliert."],
            interpolation: ["Gouraud-Interpolation", "GL beleuchtet die Eckpunkte und überblendet ihre Farben über "
                + "jedes Dreieck; flache Schattierung nimmt die Farbe eines Eckpunkts, Beleuchtung pro Pixel (nicht "
                + "GL 1.x) beleuchtet jedes Pixel, mehr Segmente geben mehr Eckpunkte."],
        },
        // The model's options, by name: the label, the help sentence and,
        // where it has words besides GL's names, the GL call.
        options: {
            "normals": ["Randnormalen", "Randnormalen unter 45 Grad oder entlang der Mantelfläche",
                "glNormal3f(cos a, 1, sin a) oder (cos a / 2, 1, sin a / 2)"],
            "rim-normals": ["Normalenlänge", "Randnormalen durch ihre Länge geteilt oder als (cos a, 1, sin a) "
                + "belassen", "glNormal3f ohne Teilen durch die Länge"],
            "normalize": ["Normalenlänge nach der Modelview-Matrix", "GL_NORMALIZE oder GL_RESCALE_NORMAL (beide "
                + "zählen nur mit rohen Randnormalen oder einem --scale)",
                "glEnable(GL_NORMALIZE oder GL_RESCALE_NORMAL)"],
            "scale": ["Skalierung x,y,z", "der Kegel nach den Drehungen skaliert; die Normalen gehen durch die inverse "
                + "Transponierte", "glScalef(x, y, z) vor dem Kegel"],
            "apex-normal": ["Spitzennormale", "eine Spitze mit der Normalen nach oben oder eine für jedes Dreieck",
                "GL_TRIANGLES, eine Spitzennormale für jedes"],
            "shininess": ["Glanzexponent", "GL_SHININESS, 0 bis 128 (ganzzahlig oder nicht)"],
            "highlight": ["Glanzlicht", "Blinns max(n·H, 0)^s wie in GL oder Phongs max(R·V, 0)^s (nur im Modell)",
                "Blinns n·H (GL); Phongs R·V: nicht GL 1.x"],
            "light-position": ["Lichtposition", "wo das Licht ist, in den Koordinaten, in denen es gegeben wird (sein "
                + "w ist das von --light-w)"],
            "light-w": ["w des Lichts", "ein Punktlicht oder ein gerichtetes Licht entlang desselben Vektors"],
            "light-fixed-to": ["Licht befestigt am", "die Lichtposition mit den Drehungen gegeben oder ohne sie",
                "glLoadIdentity() vor glLightfv(GL_POSITION)"],
            "second-light": ["Zweite Lichtquelle", "eine zweite Punktlichtquelle, GL_LIGHT1, die sich mit dem Kegel "
                + "dreht"],
            "second-light-position": ["Position der zweiten Lichtquelle", "wo die zweite Lichtquelle ist (mit "
                + "--second-light on)"],
            "second-light-color": ["Farbe der zweiten Lichtquelle", "die diffuse und spekulare Farbe der zweiten "
                + "Lichtquelle (mit --second-light on)", "glLightfv(GL_LIGHT1, GL_DIFFUSE und GL_SPECULAR, ...)"],
            "viewer": ["Betrachter", "GL_LIGHT_MODEL_LOCAL_VIEWER"],
            "step-back": ["Schritt zurück in", "wo der Betrachtungsabstand steht (er ändert das Bild nur mit einem "
                + "lokalen Betrachter)", "glTranslatef(0, 0, -2) auf GL_PROJECTION oder GL_MODELVIEW"],
            "two-sided": ["Zweiseitig", "GL_LIGHT_MODEL_TWO_SIDE"],
            "cull": ["Culling", "GL_CULL_FACE"],
            "front-face": ["Vorderseite", "welcher Umlaufsinn im Fenster vorn ist: gegen den Uhrzeigersinn oder im "
                + "Uhrzeigersinn", "glFrontFace(GL_CCW oder GL_CW)"],
            "attenuation": ["Abschwächung k0,k1,k2", "konstante, lineare und quadratische Abschwächung (keine für ein "
                + "gerichtetes Licht)"],
            "spot-direction": ["Spotrichtung", "die Achse des Spotlichts (mit einem Öffnungswinkel unter 180)"],
            "spot-cutoff": ["Spot-Öffnungswinkel", "der halbe Öffnungswinkel des Spotkegels, 0 bis 90 Grad, oder 180 "
                + "für keinen"],
            "spot-exponent": ["Spot-Exponent", "wie schnell das Spotlicht abseits seiner Achse nachlässt, 0 bis 128 "
                + "(mit einem Öffnungswinkel unter 180)"],
            "material-ambient": ["Ambiente Materialfarbe", "die ambiente Farbe des Materials"],
            "material-diffuse": ["Diffuse Materialfarbe", "die diffuse Farbe des Materials"],
            "material-specular": ["Spekulare Materialfarbe", "die spekulare Farbe des Materials"],
            "light-ambient": ["Ambiente Lichtfarbe", "die ambiente Farbe der Lichtquelle"],
            "light-diffuse": ["Diffuse Lichtfarbe", "die diffuse Farbe der Lichtquelle"],
            "light-specular": ["Spekulare Lichtfarbe", "die spekulare Farbe der Lichtquelle"],
            "scene-ambient": ["Ambientes Licht der Szene", "das ambiente Licht des Beleuchtungsmodells, an jedem "
                + "Eckpunkt (die Voreinstellung von GL ist 0.2,0.2,0.2)"],
            "color-control": ["Glanzfarbe", "GL_SINGLE_COLOR oder GL_SEPARATE_SPECULAR_COLOR: der Glanz für sich "
                + "interpoliert"],
            "color-material": ["GL_COLOR_MATERIAL", "GL_COLOR_MATERIAL (die aktuelle Farbe ist das Rot der "
                + "Markierung)", "glEnable(GL_COLOR_MATERIAL): das Rot der Markierung"],
            "shading": ["Schattierung", "glShadeModel oder Beleuchtung pro Pixel (nur im Modell)",
                "glShadeModel(GL_SMOOTH | GL_FLAT); pro Pixel: nicht GL 1.x"],
            "interpolation": ["Interpolation", "wie die Farben über ein Dreieck laufen (screen-linear: nur im Modell)"],
            "segments": ["Segmente", "Randsegmente, 3 bis 360", "die Randpunkte des Fächers"],
        },
        // The model's messages, phrase by phrase, in the order they are
        // tried.
        messages: [
            [/^out of range for /, "außerhalb des Bereichs für "],
            [/^not a whole number for /, "keine ganze Zahl für "],
            [/^not a number for /, "keine Zahl für "],
            [/^too many decimals for (.*) \(at most (\d+)\)$/, "zu viele Nachkommastellen für $1 (höchstens $2)"],
            [/^not three numbers for (.*) \(such as (\S+)\)$/, "keine drei Zahlen für $1 (etwa $2)"],
            [/^not a value for (.*) \(use (.*)\)$/, "kein Wert für $1 (möglich sind $2)"],
            [/ \(a whole number from (\S+) to (\S+)\)/, " (eine ganze Zahl von $1 bis $2)"],
            [/ \(a number from (\S+) to ([^,)]+)/, " (eine Zahl von $1 bis $2"],
            [/, or (\S+)\)/, ", oder $1)"],
            [/GL refuses any other shininess with GL_INVALID_VALUE and keeps the one it had/,
                "GL lehnt jeden anderen Glanzexponenten mit GL_INVALID_VALUE ab und behält den bisherigen"],
            [/GL refuses any other cutoff with GL_INVALID_VALUE and keeps the one it had/,
                "GL lehnt jeden anderen Öffnungswinkel mit GL_INVALID_VALUE ab und behält den bisherigen"],
            [/GL refuses any other exponent with GL_INVALID_VALUE and keeps the one it had/,
                "GL lehnt jeden anderen Exponenten mit GL_INVALID_VALUE ab und behält den bisherigen"],
            [/^--scale needs factors other than 0, which would flatten the cone and leave its normals undefined$/,
                "--scale braucht Faktoren ungleich 0: 0 machte den Kegel flach und ließe seine Normalen unbestimmt"],
            [/^--light-position needs a point other than 0,0,0, which a directional light could not point from$/,
                "--light-position braucht einen anderen Punkt als 0,0,0, der für ein gerichtetes Licht keine Richtung "
                + "wäre"],
            [/^--attenuation needs a factor above 0 \(1,0,0 is none\)$/,
                "--attenuation braucht einen Faktor über 0 (1,0,0 ist keine Abschwächung)"],
            [/^--spot-direction needs a direction, not 0,0,0$/, "--spot-direction braucht eine Richtung, nicht 0,0,0"],
            [/^not a variant option: /, "keine Variantenoption: "],
            [/ needs a value$/, " braucht einen Wert"],
            [/^not a press count in "(.*)": use N\*KEY with N from 1$/,
                "keine Anzahl von Tastendrücken in \"$1\": N*TASTE mit N ab 1"],
            [/^too many presses: more than (\d+) \(a hundred full turns\) would take too long$/,
                "zu viele Tastendrücke: mehr als $1 (hundert volle Umdrehungen) dauerten zu lange"],
            [/^not an arrow key: /, "keine Pfeiltaste: "],
            [/^window size too large: (\S+) \(at most (\S+)\)$/, "Fenster zu groß: $1 (höchstens $2)"],
            [/^the light is at one of the cone's vertices, where the direction to the light is undefined: move it off the vertex$/,
                "das Licht steht an einem der Eckpunkte des Kegels, wo die Richtung zum Licht unbestimmt ist: Rücken "
                + "Sie es vom Eckpunkt weg"],
            [/^the (second )?light is nearer to one of the cone's vertices \((apex|rim (\d+))\) than GL's single precision tells apart \(([0-9.]+) here\), where the direction to the light is undefined: move it off the vertex$/,
                (all, second, vertex, rim, reach) => `das ${second ? "zweite " : ""}Licht steht einem der Eckpunkte `
                + `des Kegels (${rim ? "Rand " + rim : "Spitze"}) näher, als die einfache Genauigkeit von GL `
                + `unterscheidet (${reach.replace(".", ",")} hier), wo die Richtung zum Licht unbestimmt ist: Rücken `
                + "Sie es vom Eckpunkt weg"],
        ],
    },
};

// A message of the model's in the language: the English as it is, the
// German phrase by phrase.
function translated(message, language) {
    const phrases = WORDS[language].messages ?? [];
    return phrases.reduce((text, [english, german]) => text.replace(english, german), message);
}
