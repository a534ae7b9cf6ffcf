// The page in German: chosen by the browser's language, the switch or the
// address; every word of it German, and the module's (its catalogue, the
// option table's rows, the model's messages), in either language; numbers
// as German writes them; the messages of refused input and each control's
// words in German, saying what the English say.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { forEachPage, lesson, open, text, textOnce } from "./helpers.mjs";

const words = page => page.evaluate(() => ({
    lang: document.documentElement.lang, hash: location.hash,
    heading: document.querySelector("h2[data-text]").textContent, legend: document.querySelector("#options legend").textContent,
}));

forEachPage("the page in German", async (t, dir, inEnglish, inGerman) => {
    const english = { browser: inEnglish }, german = { browser: inGerman };
    await t.test("the browser's language, the switch and the address choose the language", async () => {
        const rows = [
            // browser, address, language shown, its first heading and group, what is said
            [german, "#size=200x150", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
            [english, "#size=200x150", "en", "The same on the command line", "Normals", ""],
            [english, "#size=200x150&lang=de", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
            [german, "#size=200x150&lang=en", "en", "The same on the command line", "Normals", ""],
            [english, "#size=200x150&lang=fr", "en", "The same on the command line", "Normals",
                "Not taken: lang fr (not a language of this page: en or de)."],
            [german, "#size=200x150&lang=fr", "de", "Dasselbe auf der Kommandozeile", "Normalen",
                "Nicht übernommen: lang fr (keine Sprache dieser Seite: en oder de)."],
            [english, "#size=200x150&lang=deutsch", "en", "The same on the command line", "Normals",
                "Not taken: lang deutsch (not a language of this page: en or de)."],
            // As a browser or a person may write them, and an empty one, which asks for nothing.
            [english, "#size=200x150&lang=DE", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
            [english, "#size=200x150&lang=de-AT", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
            [german, "#size=200x150&lang=en_GB", "en", "The same on the command line", "Normals", ""],
            [german, "#size=200x150&lang=", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
        ];
        for (const [browser, hash, lang, heading, legend, said] of rows) {
            const { page, errors } = await open(browser.browser, dir, hash);
            const got = await words(page);
            const where = `${browser === german ? "a German" : "an English"} browser at ${hash}`;
            assert.deepEqual([got.lang, got.heading, got.legend], [lang, heading, legend], where);
            assert.ok(got.hash.endsWith(`&lang=${lang}`), `${where}: the address ${got.hash} keeps no language`);
            assert.equal(await text(page, "#error"), said, `${where}: what is said`);
            assert.deepEqual(errors, []);
            await page.close();
        }
        // The switch keeps the state and puts the language in the address, which a link then keeps.
        const { page, errors } = await open(german.browser, dir, "#size=200x150&keys=3*Right&options=--shading+flat");
        await page.click("#lang-en");
        const switched = await words(page);
        assert.deepEqual([switched.lang, switched.legend], ["en", "Normals"], "after the switch to English");
        assert.equal(switched.hash, "#keys=3*Right&size=200x150&options=--shading+flat&lang=en");
        assert.equal(await page.$eval("#lang-en", b => b.getAttribute("aria-pressed")), "true");
        assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 --shading flat 3*Right");
        const again = await open(german.browser, dir, switched.hash);
        assert.equal((await words(again.page)).lang, "en", "a German browser following the English link");
        await again.page.click("#lang-de");
        assert.equal((await words(again.page)).legend, "Normalen", "after the switch back to German");
        await page.keyboard.press("ArrowRight");
        assert.equal((await words(page)).lang, "en", "a press keeps the language");
        assert.deepEqual([...errors, ...again.errors], []);
        await page.close();
        await again.page.close();
    });

    await t.test("every word of the page is German", async () => {
        // A state that shows every sentence and table: two lights, a scale, the separate specular
        // colour and two sides; then a pixel pointed at on each picture.
        const hash = `#${new URLSearchParams({ size: "400x300", keys: "15*Right",
            options: "--second-light on --scale 1,2,1 --normalize on --color-control separate --two-sided on --shading per-pixel" })}`;
        const seen = async browser => {
            const { page, errors } = await open(browser.browser, dir, hash);
            const texts = await page.evaluate(() => {
                const out = [];
                const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
                for (let n = walker.nextNode(); n; n = walker.nextNode())
                    if (!n.parentElement.closest("pre, code, td, script, noscript, #lang-en, #lang-de") && n.textContent.trim())
                        out.push(n.textContent.trim());
                for (const e of document.querySelectorAll("[aria-label], [title]"))
                    out.push(e.getAttribute("aria-label") ?? "", e.getAttribute("title") ?? "");
                out.push(...[...document.querySelectorAll("#vertices td:first-child")].map(td => td.textContent));
                return out.filter(Boolean);
            });
            for (const id of ["model", "webgl"]) {
                await page.$eval(`#${id}`, e => e.scrollIntoView());
                const box = await (await page.$(`#${id}`)).boundingBox();
                await page.mouse.move(box.x + 120, box.y + 70);
                texts.push(await textOnce(page, "#pixel", id === "model" ? /^[Pp]ixel 120, 70: / : /^WebGL, /));
            }
            assert.deepEqual(errors, []);
            await page.close();
            return texts;
        };
        const inEnglish = await seen(english), inGerman = await seen(german);
        // Words that are the same in both: GL's names, names, symbols (the vectors' letters), a colour
        // (a question's choice), the title, and a heading whose words are German too.
        const neutral = /^(?:[0-9., ()x:|/—-]+|[nLVHR]|RGB|n·L|n·H|R·V|\|n\||f|cyan|WebGL|Interpolation|Culling|Gouraud|Blinn|Phong|GL_[A-Z_]+|ambient \(global\)|Normalen, Phong-Glanz, Gouraud-Interpolation)$/;
        const left = inGerman.filter(w => inEnglish.includes(w) && !neutral.test(w));
        assert.deepEqual([...new Set(left)], [], "English words left on the German page");
        assert.ok(inGerman.some(w => w.startsWith("Pixel 120, 70: (")), "the pixel's terms in German");
        assert.ok(inGerman.some(w => w.startsWith("WebGL, Pixel 120, 70: (")), "WebGL's pixel in German");
        // The terms of the German documents, as the page shows them.
        for (const [words, what] of [["Spitze", "the apex"], ["Randeckpunkt 4", "rim vertex 4"], ["(geändert)", "a changed option's mark"],
            ["▲ Nach oben", "the button Up"], ["Nach unten ▼", "the button Down"], ["litcones Szene", "the button for litcone's scene"],
            ["Halber Öffnungswinkel", "the spot cutoff"], ["Betrachtungsabstand in", "where the step back is"],
            ["Kamera", "the light fixed to the eye"], ["unendlich fern", "the infinite viewer"]])
            assert.ok(inGerman.includes(words), `${what}: "${words}" is not on the German page`);
        assert.ok(inGerman.some(w => w.includes("GL_NORMALIZE teilt sie vor der Beleuchtung durch ihre Länge")),
            "what GL_NORMALIZE does to the scaled cone's normals");
        for (const rejected of [/\bRand [0-9]/, /Runter/, /Die Szene von litcone/, /Schritt zurück/, /befestigt/, /(?<![Hh]albe[nmrs]? )Öffnungswinkel/])
            assert.deepEqual(inGerman.filter(w => rejected.test(w)), [], `${rejected} on the German page`);
    });

    await t.test("the page's words are the module's in either language, and each name holds its visible words", async () => {
        for (const browser of [english, german]) {
            const { page, errors } = await open(browser.browser, dir, "#size=200x150");
            const got = await page.evaluate(() => {
                const words = JSON.parse(window.litcone.model.words(document.documentElement.lang)), out = [];
                for (const [kind, read] of [["text", e => e.textContent], ["html", e => e.innerHTML], ["label", e => e.getAttribute("aria-label")]])
                    for (const e of document.querySelectorAll(`[data-${kind}]`))
                        out.push([`${kind} ${e.dataset[kind]}`, read(e), words[`page.${e.dataset[kind]}`]]);
                // WCAG's label in name: a control's accessible name holds the words it shows.
                const named = [...document.querySelectorAll("button[aria-label], a[aria-label], input[aria-label]")]
                    .filter(e => e.textContent.trim())
                    .map(e => [e.getAttribute("aria-label"), e.textContent.replace(/[◀▶▲▼]/g, "").trim()]);
                return { out, named };
            });
            const where = browser === german ? "German" : "English";
            for (const [what, shown, words] of got.out) assert.equal(shown, words, `${where}: ${what} is not the catalogue's`);
            for (const [name, visible] of got.named)
                assert.ok(name.toLowerCase().includes(visible.toLowerCase()), `${where}: the name "${name}" lacks the visible "${visible}"`);
            assert.ok(got.named.length >= 4, `${where}: the turn buttons have no names`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("the German page writes numbers as German does, in the tables and the sentence on the light", async () => {
        // A number of the tools' as German writes it, and a cell: in brackets, or a place on the screen.
        const number = x => x.replace("-", "\u2212").replace(".", ",");
        const inGerman = cell => {
            const numbers = cell.replace(/^\(|\)$/g, "").split(", ");
            if (!numbers.every(x => /^-?[0-9]+(\.[0-9]+)?$/.test(x))) return null;
            const joined = numbers.map(number).join(numbers.some(x => x.includes(".")) ? "; " : ", ");
            return cell.startsWith("(") ? `(${joined})` : joined;
        };
        const rows = [
            ["", ""], ["15*Right", "--scale 1,2,1 --second-light on"], ["10*Down", "--two-sided on --light-w 0"],
        ];
        for (const [keys, options] of rows) {
            const hash = `#${new URLSearchParams({ size: "400x300", keys, options })}`, seen = {};
            for (const browser of [english, german]) {
                const { page, errors } = await open(browser.browser, dir, hash);
                seen[browser === german ? "de" : "en"] = await page.evaluate(() => ({
                    light: document.getElementById("light").textContent,
                    cells: [...document.querySelectorAll("#vertices td, #colours td, #back td")].map(td => td.textContent) }));
                assert.deepEqual(errors, []);
                await page.close();
            }
            const { en, de } = seen, where = `${keys || "no key"} ${options}`;
            assert.equal(de.cells.length, en.cells.length, `${where}: the tables' cells`);
            en.cells.forEach((cell, i) => {
                const expected = inGerman(cell);
                if (expected !== null) assert.equal(de.cells[i], expected, `${where}: the German of the cell ${cell}`);
            });
            // The numbers of the sentence, in order; decimals with a comma, and semicolons between them.
            const numbers = (text, point) => text.match(new RegExp(`[-\u2212]?[0-9]+(?:\\${point}[0-9]+)?`, "g"))
                .map(x => x.replace("\u2212", "-").replace(",", "."));
            assert.deepEqual(numbers(de.light, ","), numbers(en.light, "."), `${where}: the numbers of the sentence on the light`);
            assert.ok(!/[0-9]\.[0-9]/.test(de.light), `${where}: a decimal point in "${de.light}"`);
            assert.match(de.light, /\((?:\u2212)?[0-9]+,[0-9]{3}; (?:\u2212)?[0-9]+,[0-9]{3}; (?:\u2212)?[0-9]+,[0-9]{3}\)/, where);
        }
    });

    await t.test("the German page's longer words fit a phone's width", async () => {
        const { page, errors } = await open(german.browser, dir, "#size=400x300&keys=3*Right",
            { width: 375, height: 800, isMobile: true, hasTouch: true });
        assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 375, `the German page on a 375-pixel-wide phone scrolls sideways: ${width} wide`);
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("a refused value's message in German, the module's own", async () => {
        const rows = [
            // the options of the address; words of the German message
            ["--segments 2", "außerhalb des Bereichs für --segments: 2 (eine ganze Zahl von 3 bis 360)"],
            ["--segments 4.5", "keine ganze Zahl für --segments: 4.5 (eine ganze Zahl von 3 bis 360)"],
            ["--shininess 129", "außerhalb des Bereichs für --shininess: 129 (eine Zahl von 0 bis 128): "
                + "GL lehnt jeden anderen Glanzexponenten mit GL_INVALID_VALUE ab und behält den bisherigen"],
            ["--spot-cutoff 120", "außerhalb des Bereichs für --spot-cutoff: 120 (eine Zahl von 0 bis 90 oder 180): "
                + "GL lehnt jeden anderen halben Öffnungswinkel mit GL_INVALID_VALUE ab"],
            ["--spot-exponent -1", "GL lehnt jeden anderen Spot-Exponenten mit GL_INVALID_VALUE ab"],
            ["--attenuation 1,-1,0", "GL lehnt einen negativen Abschwächungsfaktor mit GL_INVALID_VALUE ab"],
            ["--shininess x", "keine Zahl für --shininess: „x“ (eine Zahl von 0 bis 128)"],
            ["--shininess 0.1234567", "zu viele Nachkommastellen für --shininess: 0.1234567 (höchstens 6)"],
            ["--attenuation 0,0,0", "--attenuation braucht einen Faktor über 0 (1,0,0 ist keine Abschwächung)"],
            ["--scale 1,0,1", "--scale braucht Faktoren ungleich 0"],
            ["--light-position 0,0,0 --light-w 0", "--light-position braucht einen anderen Punkt als 0,0,0, der für ein gerichtetes Licht keine Richtung wäre"],
            ["--spot-direction 0,0,0", "--spot-direction braucht eine Richtung, nicht 0,0,0"],
            ["--highlight gouraud", "kein Wert für --highlight: „gouraud“ (möglich sind blinn, phong)"],
            ["--second-light on --second-light-position 0,0.5,0", "das Licht steht an einem der Eckpunkte des Kegels"],
            ["--second-light-position 1,1,1", "--second-light-position ändert die zweite Lichtquelle, die aus ist: Geben Sie auch --second-light on an"],
            ["--light-diffuse 1,1", "keine drei Zahlen für --light-diffuse: „1,1“ (etwa 1,0.5,0)"],
        ];
        for (const [options, message] of rows) {
            const hash = `#${new URLSearchParams({ options })}`;
            const { page, errors } = await open(german.browser, dir, hash);
            const error = await text(page, "#error");
            // Word for word the module's message in German, whatever its wording.
            const module = await page.evaluate(o => window.litcone.model.frame("", 1, 1, o, "de").error, options);
            assert.equal(error, `Nicht übernommen: ${module}.`, `${hash}: not the module's German message`);
            assert.ok(error.includes(message), `${hash}: expected "${message}" in the message, got "${error}"`);
            // Dropped alone: the rest of the address is drawn.
            assert.equal(await text(page, "#stale-note"), "", `${hash}: the pictures are marked`);
            assert.deepEqual(errors, [], `${hash}: console errors`);
            await page.close();
        }
        // Typed into a field: the reason beside it, and the old picture marked, in German.
        const { page, errors } = await open(german.browser, dir, "#size=200x150");
        await page.click("#option-segments", { clickCount: 3 });
        await page.keyboard.type("2");
        await page.keyboard.press("Tab");
        assert.ok((await text(page, "#error-segments")).includes("außerhalb des Bereichs für --segments: 2"));
        assert.equal(await text(page, "#stale-note"), "Die Bilder und Tabellen zeigen noch den letzten übernommenen Zustand, nicht den verlangten.");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("what the address asks for and is not taken is named in German", async () => {
        const rows = [
            ["1000000*Left 3*Up", "", "400x300",
                "zu viele Tastendrücke bei „1000000*Left“: mehr als 20\u202F000 insgesamt (über 111 volle Umdrehungen) dauerten zu lange"],
            ["Foo 3*Up", "", "400x300", "keine Pfeiltaste: „Foo“ (möglich sind Left, Right, Up und Down)"],
            ["-5*Left", "", "400x300", "keine Anzahl von Tastendrücken in „-5*Left“: N*TASTE mit N ab 1"],
            ["0*Left", "", "400x300", "keine Anzahl von Tastendrücken in „0*Left“: N*TASTE mit N ab 1"],
            ["3*Up", "--colour red", "400x300", "--colour red (keine Option)"],
            ["3*Up", "--shininess", "400x300", "--shininess (braucht einen Wert)"],
            ["3*Up", "", "9999x9999", "Fenstergröße zu groß: „9999x9999“ (höchstens 4000x4000)"],
            ["3*Up", "", "200 by 150", "keine Fenstergröße: „200 by 150“ (BREITExHÖHE, etwa 640x480)"],
            ["3*Up", "--shading flat --shininess 200", "400x300", "außerhalb des Bereichs für --shininess: 200 (eine Zahl von 0 "
                + "bis 128): GL lehnt jeden anderen Glanzexponenten mit GL_INVALID_VALUE ab und behält den bisherigen"],
        ];
        for (const [keys, options, size, note] of rows) {
            const { page, errors } = await open(german.browser, dir, `#${new URLSearchParams({ size, keys, options })}`);
            assert.equal(await text(page, "#error"), `Nicht übernommen: ${note}.`, `keys "${keys}" options "${options}" size "${size}"`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("each control's words in German say what the English say", async () => {
        const open2 = async browser => {
            const { page, errors } = await open(browser.browser, dir, "#size=200x150");
            const controls = await page.$$eval(".option", rows => rows.map(r => ({
                name: r.querySelector("[id^=option-]").id.replace("option-", ""), label: r.querySelector("label span").textContent,
                help: r.querySelector("label").title, call: r.querySelector("code").textContent,
                slider: r.querySelector("[type=range]")?.getAttribute("aria-label") ?? null })));
            const groups = await page.$$eval("#options fieldset", fs => fs.map(f => ({
                title: f.querySelector("legend").textContent, sentence: f.querySelector("p span").textContent,
                link: f.querySelector("p a").getAttribute("href"), words: f.querySelector("p a").textContent })));
            assert.deepEqual(errors, []);
            await page.close();
            return { controls, groups };
        };
        const en = await open2(english), de = await open2(german);
        // What must stay as it is: the numbers (with the German decimal comma read as the
        // tools' point), the options and GL's names.
        const facts = w => (w.match(/--[a-z-]+|GL_[A-Z_]+|gl[A-Z][A-Za-z0-9]*|[0-9]+(?:[.,][0-9]+)?/g) ?? [])
            .map(x => x.replace(",", ".")).join(" ");
        en.controls.forEach((e, i) => {
            const g = de.controls[i];
            assert.equal(g.name, e.name);
            for (const part of ["label", "help", "call"]) {
                assert.ok(g[part], `--${e.name}: no German ${part}`);
                assert.equal(facts(g[part]), facts(e[part]), `--${e.name}: the German ${part} "${g[part]}" and the English "${e[part]}" name other things`);
            }
            if (e.slider) assert.equal(g.slider, `${g.label}, Schieberegler`);
        });
        // Each group links to the German lesson's section of its name.
        const headings = lesson ? new Map([...readFileSync(lesson.replace(/\.html$/, ".de.html"), "utf8")
            .matchAll(/<h[23] id="([^"]+)">([^<]+)</g)].map(m => [m[1], m[2]])) : null;
        en.groups.forEach((e, i) => {
            const g = de.groups[i];
            assert.equal(g.link, e.link.replace("../lesson.html", "../lesson.de.html"), `${g.title}: the link`);
            assert.equal(g.words, "In der Lektion");
            assert.notEqual(g.sentence, e.sentence, `${e.title}: the sentence is not German`);
            assert.equal(facts(g.sentence), facts(e.sentence), `${e.title}: the German sentence names other things`);
            if (headings) assert.equal(headings.get(g.link.split("#")[1]), g.title, `${g.title}: the German lesson has no section ${g.link}`);
        });
    });
}, ["en-US", "de-DE"]);
