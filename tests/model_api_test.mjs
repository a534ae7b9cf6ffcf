// The page's model (build/web/model.js, WebAssembly) under node: its readers
// are the tools' readers, with their messages in the language asked for;
// the turns' matrix is the model's; the figure of the vectors is the
// explain tool's; and today's calls, without a language,
// still give the tools' English.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import test from "node:test";

const require = createRequire(import.meta.url);
const model = await require(process.env.LITCONE_MODEL_JS)();
const explain = process.env.LITCONE_EXPLAIN;

// What the tools say of these words: their refusal, or "" when they take them.
function toolsSay(words) {
    try {
        execFileSync(explain, ["--track", "--size", "40x30", ...words], { stdio: "pipe" });
        return "";
    } catch (error) {
        return error.stderr.toString().split("\n")[0].replace(/^litcone-explain: /, "");
    }
}

test("sizes are read as the tools read them", () => {
    const rows = [
        // text, width and height, or the German message
        ["8x8", [8, 8]],
        ["1x1", [1, 1]],
        ["4000x4000", [4000, 4000]],
        ["0800x0600", [800, 600]],
        ["0x8", "keine Fenstergröße: „0x8“ (BREITExHÖHE, etwa 640x480)"],
        ["200 by 150", "keine Fenstergröße: „200 by 150“ (BREITExHÖHE, etwa 640x480)"],
        ["4001x1", "Fenstergröße zu groß: „4001x1“ (höchstens 4000x4000)"],
        ["9".repeat(40000) + "x1", "Fenstergröße zu groß: „" + "9".repeat(64) + "… (40\u202F002 Zeichen)“ (höchstens 4000x4000)"],
    ];
    for (const [text, expected] of rows) {
        const read = JSON.parse(model.readSize(text, "de")), shown = text.slice(0, 40);
        if (Array.isArray(expected)) {
            assert.deepEqual([read.width, read.height], expected, shown);
            assert.equal(toolsSay(["--size", text]), "", `the tools refuse ${shown}`);
        } else {
            assert.equal(read.error, expected, shown);
            assert.equal(JSON.parse(model.readSize(text, "en")).error, toolsSay(["--size", text]),
                `${shown}: the English is not the tools' message`);
        }
    }
    assert.equal(JSON.parse(model.readSize("8x8", "fr")).error, "not a language of this page: \"fr\" (en or de)");
});

test("key words: the words not taken, each with the tools' message", () => {
    const rows = [
        // words, presses taken, the words left out
        ["15*Right 3*Up", 18, []],
        ["007*Left", 7, []],
        ["19999*Right Left", 20000, []],
        ["x*Down 2*Up", 2, ["x*Down"]],
        ["0*Left -5*Left 3*Up", 3, ["0*Left", "-5*Left"]],
        ["1000000*Right 3*Up", 3, ["1000000*Right"]],
        ["15000*Right 5001*Down Up", 15001, ["5001*Down"]],
        ["Foo 3*Up F1", 3, ["Foo", "F1"]],
    ];
    for (const [words, count, left] of rows) {
        const en = JSON.parse(model.readPresses(words, "en")), de = JSON.parse(model.readPresses(words, "de"));
        assert.equal(en.presses.length, count, `${words}: the presses taken`);
        assert.deepEqual(de.presses, en.presses, `${words}: the presses differ with the language`);
        assert.equal(en.dropped.length, left.length, `${words}: ${JSON.stringify(en.dropped)}`);
        left.forEach((word, i) => {
            assert.ok(en.dropped[i].includes(`"${word}"`), `${words}: "${en.dropped[i]}" does not name ${word}`);
            assert.ok(de.dropped[i].includes(`„${word}“`), `${words}: "${de.dropped[i]}" does not name ${word}`);
            if (/^[A-Z][a-z]+$|^F1$/.test(word)) assert.ok(en.dropped[i].startsWith("not an arrow key"));
        });
        // Counts are the tools' to refuse, with the same message; keys other
        // than the arrows only the page's.
        if (left.length && !/^[A-Z][a-z]+$/.test(left[0]))
            assert.equal(en.dropped[0], toolsSay(words.split(" ")), `${words}: not the tools' message`);
    }
    const de = JSON.parse(model.readPresses("1000000*Right", "de")).dropped[0];
    assert.equal(de, "zu viele Tastendrücke bei „1000000*Right“: mehr als 20\u202F000 insgesamt "
        + "(über 111 volle Umdrehungen) dauerten zu lange");
});

test("the turns' matrix, column by column", () => {
    const near = (a, b, what) => a.forEach((x, i) => assert.ok(Math.abs(x - b[i]) < 1e-6, `${what}: ${a} against ${b}`));
    const identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1];
    const rows = [
        ["", identity],
        ["180*Right", identity],
        ["45*Right", [0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1]],
        ["45*Down", [1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1]],
        // Turns about the screen's axes: Down after Right turns the turned x axis down.
        ["45*Right 45*Down", [0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1]],
    ];
    for (const [keys, expected] of rows) near(JSON.parse(model.turns(keys, "en")).matrix, expected, keys || "no press");
    assert.equal(JSON.parse(model.turns("3*Left Foo", "de")).error, "keine Pfeiltaste: „Foo“ (möglich sind Left, Right, Up und Down)");
});

test("a frame's refusal in either language; the English is the tools'", () => {
    const rows = [
        ["--shininess 129", "außerhalb des Bereichs für --shininess: 129 (eine Zahl von 0 bis 128): GL lehnt jeden "
            + "anderen Glanzexponenten mit GL_INVALID_VALUE ab und behält den bisherigen"],
        ["--attenuation 1,-1,0", "GL lehnt einen negativen Abschwächungsfaktor mit GL_INVALID_VALUE ab"],
        ["--spot-cutoff 120", "(eine Zahl von 0 bis 90 oder 180): GL lehnt jeden anderen halben Öffnungswinkel"],
        ["--second-light-position 1,1,1", "--second-light-position ändert die zweite Lichtquelle, die aus ist"],
        ["--light-w 0 --light-position 0,0,0", "der für ein gerichtetes Licht keine Richtung wäre"],
        ["--cull sideways", "kein Wert für --cull: „sideways“ (möglich sind none, back, front)"],
        ["--second-light on --second-light-position 0,0.5,0", "das Licht steht an einem der Eckpunkte des Kegels"],
        ["--glow 1", "keine Variantenoption: „--glow“"],
    ];
    for (const [options, german] of rows) {
        const de = model.frame("", 40, 30, options, "de"), en = model.frame("", 40, 30, options, "en");
        assert.ok(de.error?.includes(german), `${options}: expected "${german}", saw "${de.error}"`);
        const tools = toolsSay(options.split(" "));
        if (!options.startsWith("--glow")) assert.equal(en.error, tools, `${options}: not the tools' message`);
        // Today's call, without a language: the tools' English.
        assert.equal(model.frame("", 40, 30, options).error, en.error);
        assert.equal(JSON.parse(model.explain("", 40, 30, options, "de")).error, de.error);
    }
    assert.equal(model.frame("", 40, 30, "", "xx").error, "not a language of this page: \"xx\" (en or de)");
    assert.equal(model.frame("", 0, 30, "", "de").error, "keine Fenstergröße: „0x30“ (BREITExHÖHE, etwa 640x480)");
    // Taken: the vertices' names in the language, the tools' beside them.
    const frame = JSON.parse(model.frame("", 40, 30, "--apex-normal per-triangle --segments 3", "de").json);
    assert.deepEqual(frame.vertices.map(v => v.label), ["Spitze 0", "Spitze 1", "Spitze 2", "Randeckpunkt 0",
        "Randeckpunkt 1", "Randeckpunkt 2", "Randeckpunkt 3"]);
    assert.deepEqual(JSON.parse(model.frame("", 40, 30, "").json).vertices.map(v => v.label),
        JSON.parse(model.frame("", 40, 30, "").json).vertices.map(v => v.name));
});

test("the page's words and the option table's, in both languages", () => {
    const en = JSON.parse(model.words("en")), de = JSON.parse(model.words("de"));
    assert.deepEqual(Object.keys(de), Object.keys(en));
    for (const [name, words] of [["page.down", "Nach unten ▼"], ["page.turnUp", "nach oben drehen"],
        ["page.resetAll", "litcones Szene"], ["page.changed", "(geändert)"], ["vertex.rim", "Randeckpunkt {1}"]])
        assert.equal(de[name], words, name);
    // Each turn button's accessible name holds its visible words.
    for (const turn of ["Left", "Right", "Up", "Down"])
        for (const words of [en, de]) {
            const visible = words[`page.${turn.toLowerCase()}`].replace(/[◀▶▲▼]/g, "").trim().toLowerCase();
            assert.ok(words[`page.turn${turn}`].toLowerCase().includes(visible), `${turn}: ${words[`page.turn${turn}`]}`);
        }
    const schema = JSON.parse(model.schema());
    assert.deepEqual(schema.languages, ["en", "de"]);
    for (const o of schema.options) {
        assert.equal(o.words.en.label, o.label, `--${o.name}: today's label is the English one`);
        assert.notEqual(o.words.de.help, "", `--${o.name}`);
        assert.equal(o.words.de.choices.length, o.choices.length, `--${o.name}: a word for each choice`);
    }
    const cull = schema.options.find(o => o.name === "cull");
    assert.deepEqual(cull.words.de.choices, ["keines", "Rückseiten", "Vorderseiten"]);
    assert.deepEqual(cull.webgl.map(w => [w.target, w.way, w.choice ?? ""]),
        [["CULL_FACE", "enabled-unless", "none"], ["cullFace", "gl-call", "back"], ["cullFace", "gl-call", "front"]]);
    assert.equal(schema.options.find(o => o.name === "attenuation").glRule.high, null);
});

// The lesson's questions, as the page gets them: the same in both languages
// but for their words, each state one the page takes, each answer the
// model's and the lesson's, and a student's answer checked by the model.
test("the lesson's questions, with the model's answers, and a student's checked", () => {
    const en = JSON.parse(model.questions("en")).questions, de = JSON.parse(model.questions("de")).questions;
    assert.ok(en.length > 0);
    const same = q => [q.id, q.section, q.kind, q.asked, q.shows, q.answer, q.decimals, q.tolerance,
        q.choices.map(c => c.token)];
    assert.deepEqual(de.map(same), en.map(same));
    const questionsTool = explain.replace(/litcone-explain$/, "litcone-questions");
    const lessons = {};
    for (const [lang, all] of [["en", en], ["de", de]])
        for (const q of all) {
            const lesson = lessons[`${lang} ${q.section}`] ??= execFileSync(questionsTool,
                ["--section", q.section, "--language", lang]).toString();
            // The lesson asks and answers it in the same words.
            for (const words of [q.question, q.answerWords, q.why])
                assert.ok(words && !words.includes("{") && lesson.includes(words), `${q.id} (${lang}): ${words}`);
            assert.equal(q.kind === "choice", q.choices.length > 0, q.id);
            if (q.kind === "choice") assert.ok(q.choices.some(c => c.token === q.answer), q.id);
            if (q.kind !== "number") assert.deepEqual([q.tolerance, q.decimals], [0, 0], q.id);
            const address = new URLSearchParams(q.address);
            assert.deepEqual([address.get("keys"), address.get("size"), address.get("options") ?? "", address.get("lang")],
                [q.shows.keys, `${q.shows.width}x${q.shows.height}`, q.shows.options, lang], q.id);
        }
    for (const q of en) {
        for (const s of [q.asked, q.shows]) {
            const frame = model.frame(s.keys, s.width, s.height, s.options, "en");
            assert.equal(frame.error, undefined, `${q.id}: ${JSON.stringify(s)}`);
        }
        if (q.kind === "vertex") {
            const asked = JSON.parse(model.terms(q.asked.keys, q.asked.width, q.asked.height, q.asked.options));
            assert.equal(asked.vertices.find(v => v.name === q.answer)?.screen.placement, "shown",
                `${q.id}: ${q.answer} cannot be clicked where the question is asked`);
        }
        const right = given => JSON.parse(model.checkAnswer(q.id, given, "en")).right;
        if (q.kind === "number") {
            const german = de.find(d => d.id === q.id).answerWords;
            assert.ok(right(q.answerWords) && right(german), `${q.id}: ${q.answerWords}, ${german}`);
            assert.ok(right(String(q.answer + q.tolerance * 0.9)), q.id);
            assert.ok(!right(String(q.answer + q.tolerance * 1.5 + 0.5 * 10 ** -q.decimals)), q.id);
        } else {
            assert.ok(right(q.answer), q.id);
            for (const c of q.choices.filter(c => c.token !== q.answer)) assert.ok(!right(c.token), `${q.id}: ${c.token}`);
        }
        assert.ok(!right(""), q.id);
    }
    assert.equal(JSON.parse(model.checkAnswer("no-such-question", "1", "de")).error, "keine Frage „no-such-question“");
    assert.equal(JSON.parse(model.checkAnswer("five-more-presses", "rim 4", "fr")).error,
        "not a language of this page: \"fr\" (en or de)");
    assert.equal(JSON.parse(model.questions("fr")).error, "not a language of this page: \"fr\" (en or de)");
});

// A number question's answer that is no number is refused, with how to
// write one, in the language; a number, however far off, and any answer to
// another kind of question is only right or wrong.
test("a typed answer that is no number is refused in either language", () => {
    const questions = JSON.parse(model.questions("en")).questions;
    const number = questions.find(q => q.kind === "number" && q.decimals > 0);
    const notNumber = typed => [`not a number: "${typed}" (digits with a decimal point, such as 0.25)`,
        `keine Zahl: „${typed}“ (Ziffern mit Dezimalkomma, etwa 0,25; ein Punkt geht auch)`];
    const rows = [
        // typed, the English and the German message
        ["", ["no number typed: type one, such as 0.25", "keine Zahl eingegeben: Geben Sie eine ein, etwa 0,25"]],
        [" \t", ["no number typed: type one, such as 0.25", "keine Zahl eingegeben: Geben Sie eine ein, etwa 0,25"]],
        ["abc", notNumber("abc")], ["1,2,3", notNumber("1,2,3")], ["1.2.3", notNumber("1.2.3")],
        ["1e999", notNumber("1e999")], ["0x1A", notNumber("0x1A")], ["Infinity", notNumber("Infinity")],
        ["-", notNumber("-")], [",", notNumber(",")], ["9".repeat(400), null],
    ];
    for (const [typed, messages] of rows) {
        const said = ["en", "de"].map(l => JSON.parse(model.checkAnswer(number.id, typed, l)));
        if (messages) assert.deepEqual(said.map(s => s.error), messages, JSON.stringify(typed));
        else assert.ok(said.every(s => s.error?.startsWith(["not a number: \"999", "keine Zahl: „999"][said.indexOf(s)])),
            `${typed.length} nines: ${JSON.stringify(said)}`);
    }
    const right = number.answer.toFixed(number.decimals);
    const taken = [
        // typed, whether it is right
        [right, true], [right.replace(".", ","), true], [` ${right} `, true], [`\u2212${right}`, false], ["-1", false],
        [",5", false], ["1000000", false],
    ];
    for (const [typed, expected] of taken)
        for (const lang of ["en", "de"])
            assert.deepEqual(JSON.parse(model.checkAnswer(number.id, typed, lang)), { right: expected }, `${typed} (${lang})`);
    for (const kind of ["vertex", "choice"])
        assert.deepEqual(JSON.parse(model.checkAnswer(questions.find(q => q.kind === kind).id, "abc", "de")), { right: false },
            kind);
});

test("the figure of the vectors at a vertex: script/explain --vectors' numbers and words, or its refusal", () => {
    // What the tool writes for a vertex: its title and legend, or its refusal.
    const toolVectors = (keys, options, vertex, language) => {
        const dir = mkdtempSync(join(tmpdir(), "litcone-vectors-"));
        try {
            return execFileSync(explain, ["--vectors", join(dir, "v.png"), "--size", "400x300", "--language", language,
                                          ...(vertex ? ["--vertex", vertex] : []), ...options.split(" ").filter(Boolean),
                                          ...keys.split(" ").filter(Boolean)], { stdio: "pipe" }).toString().trim();
        } catch (error) {
            return { error: error.stderr.toString().split("\n")[0].replace(/^litcone-explain: /, "") };
        } finally {
            rmSync(dir, { recursive: true, force: true });
        }
    };
    const rows = [
        // keys, options, vertex ("" for the tool's choice), language
        ["15*Right", "", "", "en"],
        ["15*Right", "", "rim 4", "de"],
        ["15*Right", "", "4", "en"],
        ["10*Down", "", "apex", "de"],
        // The plane of n and L, a vertex facing away, Phong's highlight with scaled normals, a local viewer.
        ["10*Down", "", "rim 7", "en"],
        ["10*Down 17*Right", "--highlight phong --scale 1,2,1", "rim 5", "de"],
        ["15*Right", "--viewer local --shininess 7.5", "", "de"],
        ["", "--apex-normal per-triangle", "apex 3", "en"],
        // Refused, with the tool's message in the language.
        ["15*Right", "", "rim 99", "de"],
        ["15*Right", "", "rim", "en"],
        ["15*Right", "", "apex 3", "en"],
        ["15*Right", "--segments 2", "", "en"],
    ];
    for (const [keys, options, vertex, language] of rows) {
        const what = `${keys || "no key"} ${options} at ${vertex || "the tool's vertex"} in ${language}`;
        const f = JSON.parse(model.vectors(keys, 400, 300, options, vertex, language));
        const tool = toolVectors(keys, options, vertex, language);
        if (tool.error !== undefined) {
            // The tool refuses in English; the module in the language asked for.
            assert.equal(JSON.parse(model.vectors(keys, 400, 300, options, vertex, "en")).error, tool.error, what);
            assert.ok(f.error && (language === "en") === (f.error === tool.error), `${what}: ${f.error}`);
            continue;
        }
        assert.equal([f.title, ...f.legend.map(group => group.join("\n"))].join("\n\n"), tool, what);
        // Unit vectors; the angles are theirs; those in the plane keep their angle in it.
        for (const [letter, v] of Object.entries(f.eye))
            assert.ok(Math.abs(Math.hypot(...v) - 1) < 1e-6, `${what}: |${letter}| = ${Math.hypot(...v)}`);
        const angle = (a, b) => Math.acos(Math.max(-1, Math.min(1, a.reduce((s, x, i) => s + x * b[i], 0)
            / Math.hypot(...a) / Math.hypot(...b)))) * 180 / Math.PI;
        for (const [name, a, b] of [["nL", "n", "L"], ["nH", "n", "H"], ["rV", "R", "V"], ["lV", "L", "V"], ["nV", "n", "V"]])
            assert.ok(Math.abs(f.angles[name].degrees - angle(f.eye[a], f.eye[b])) < 1e-6, `${what}: ∠${name}`);
        const held = f.off.map(o => o.vector), inPlane = ["n", "L", "V", "H", "R"].filter(l => !held.includes(l));
        for (const a of inPlane)
            for (const b of inPlane)
                assert.ok(Math.abs(angle(f.plane[a], f.plane[b]) - angle(f.eye[a], f.eye[b])) < 1e-4,
                    `${what}: ${a} and ${b} in the plane`);
    }
});

// The track in one call: each press taken gives the factors terms() gives
// after as many presses, and a refusal comes in the language asked for.
test("track() gives terms()' specular factors over the presses taken", () => {
    const rows = [
        // keys, size, options, samples; the presses it must take
        ["20*Right", [400, 300], "", 4, [0, 5, 10, 15, 20]],
        ["3*Right", [80, 60], "--shininess 80", 360, [0, 1, 2, 3]],
        ["5*Down 7*Right", [400, 300], "--second-light on", 3, [0, 4, 8, 12]],
        ["", [400, 300], "", 360, [0]],
    ];
    for (const [keys, [w, h], options, samples, taken] of rows) {
        const t = JSON.parse(model.track(keys, w, h, options, samples, "de"));
        assert.deepEqual(t.presses, taken, `${keys}: the presses taken`);
        const all = JSON.parse(model.readPresses(keys, "en")).presses;
        t.presses.forEach((p, i) => {
            const e = JSON.parse(model.terms(all.slice(0, p).join(" "), w, h, options, "de"));
            assert.deepEqual(t.vertices.map(v => v.factors[i]), e.vertices.map(v => v.terms.specularFactor),
                `${keys} ${options}: after ${p} presses`);
            assert.deepEqual(t.vertices.map(v => [v.name, v.label]), e.vertices.map(v => [v.name, v.label]));
        });
    }
    assert.equal(JSON.parse(model.track("15*Right", 400, 300, "--shininess 200", 10, "de")).error,
        JSON.parse(model.terms("15*Right", 400, 300, "--shininess 200", "de")).error);
});
