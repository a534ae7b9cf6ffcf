// The page's state and its address: the presses, the variant options and
// the picture's size, written as the tools take them, and read back from
// an address part by part with the tools' own readers (the module's), each
// part that is not taken named with its reason (a note: a function that
// says it in the page's language).
"use strict";

// The variant options of script/explain, grouped by the lesson's notions,
// each with the GL call it changes, the values it takes, what it sets in
// WebGL and what it needs of another: the model's own table, read from it
// once it has loaded.
let OPTIONS = [], NOTIONS = [], DEFAULTS = {};
// The page's own copy of the model (its worker has another).
let model = null;

// What the page is asked to show, and the last state it took (null before
// the first): a refusal puts the state back to that one.
const state = { presses: [], options: {}, width: 400, height: 300 };
let lastGood = null;

// What the page shows beside the state, which a refusal leaves as it is:
// `show` the box for n, L and H ticked (vectors), the figure of the vectors
// (figure), the terms table (terms) in view, the specular factor's track
// over the presses (track); `vertex` the figure's vertex as
// the tools name it ("rim 4", "apex"), or null for the one that
// script/explain --vectors picks.
const SHOWN_PARTS = ["vectors", "figure", "terms", "track"];
const view = { show: new Set(), vertex: null };

// The parts of an address.
const ADDRESS_PARTS = ["keys", "size", "options", "show", "vertex", "lang"];

// litcone's own scene: its first frame, no option changed.
const sceneState = () => ({ presses: [], options: { ...DEFAULTS }, width: 400, height: 300 });

function copyState(from) {
    return { presses: [...from.presses], options: { ...from.options }, width: from.width, height: from.height };
}

// "15*Right 10*Down": the presses, runs of one key folded.
function keyWords(presses) {
    const words = [];
    for (let i = 0; i < presses.length;) {
        let j = i;
        while (j < presses.length && presses[j] === presses[i]) ++j;
        words.push(j - i === 1 ? presses[i] : `${j - i}*${presses[i]}`);
        i = j;
    }
    return words.join(" ");
}

// The presses that key words ask for, read by the tools' reader, and the
// words that are not taken, each with its message in the page's language.
function pressesOf(words) {
    const read = () => JSON.parse(model.readPresses(words, language));
    return { presses: read().presses, dropped: read().dropped.map((_, i) => () => read().dropped[i]) };
}

// Whether two values of an option are the same value: numbers by what they
// are (20.0 is 20), choices by their word.
function sameValue(o, a, b) {
    if (o.kind === "choice") return a === b;
    const numbers = t => String(t).split(",").map(Number);
    const x = numbers(a), y = numbers(b);
    return x.length === y.length && x.every((v, i) => v === y[i]);
}

const optionNamed = name => OPTIONS.find(o => o.name === name);

// Whether the option has what it needs of another to change anything.
function needsMet(o, options) {
    const needs = o.needs;
    return !needs || sameValue(optionNamed(needs.option), options[needs.option], needs.value) === needs.equal;
}

// An option changed from litcone's scene that the tools would refuse as it
// is, without what it needs (the second light's place with the second light
// off): held in its field, out of the state's words until that is there.
const held = (o, options) => o.needs?.refused && !needsMet(o, options);
const changed = (o, options) => !sameValue(o, options[o.name], DEFAULTS[o.name]) && !held(o, options);

// The options that differ from litcone's scene, as the tools take them:
// those held left out, or with them, as they were given.
function optionWords(options = state.options, asGiven = false) {
    return OPTIONS.filter(o => asGiven ? !sameValue(o, options[o.name], DEFAULTS[o.name]) : changed(o, options))
        .map(o => `--${o.name} ${options[o.name]}`).join(" ");
}

// The pose of a state as the model takes it.
function poseOf(s) {
    return { keys: keyWords(s.presses), width: s.width, height: s.height, options: optionWords(s.options) };
}

const samePose = (a, b) => Boolean(a && b) && a.keys === b.keys && a.width === b.width && a.height === b.height
    && a.options === b.options;

// The model's refusal of a state in the page's language, or undefined
// where it takes it. Nothing it refuses depends on the picture's size but
// the size itself, which readSize checks, so the smallest picture's terms
// answer as the state's own would.
function refusalOf(s, asGiven = false) {
    return JSON.parse(model.terms(keyWords(s.presses), 1, 1, optionWords(s.options, asGiven), language)).error;
}

// The address of a state: what the page writes, what a link shows.
function addressOf(s) {
    const keys = keyWords(s.presses), options = optionWords(s.options);
    const address = new URLSearchParams({ keys, size: `${s.width}x${s.height}` });
    if (options) address.set("options", options);
    if (view.show.size) address.set("show", SHOWN_PARTS.filter(p => view.show.has(p)).join(","));
    if (view.vertex) address.set("vertex", view.vertex);
    address.set("lang", language);
    return "#" + address.toString();
}

// A picture's size, WIDTHxHEIGHT, read by the tools' reader: its width and
// height, or the note on why it is refused.
function readSize(text) {
    const read = () => JSON.parse(model.readSize(text.trim(), language));
    const size = read();
    return size.error === undefined ? size : { error: () => read().error };
}

// The option words of an address, --name value or --name=value, each with
// its name (null for a word that names no option) and its value.
function optionsOf(text) {
    const words = text.split(/\s+/).filter(Boolean), found = [];
    for (let i = 0; i < words.length; ++i) {
        const [word, joined] = words[i].split(/=(.*)/s);
        const name = word.replace(/^--/, "");
        if (!word.startsWith("--") || !(name in DEFAULTS)) {
            // An unknown option takes its value with it.
            const value = joined === undefined && word.startsWith("--") && words[i + 1] && !words[i + 1].startsWith("--")
                ? words[++i] : undefined;
            found.push({ name: null, text: value === undefined ? words[i] : `${word} ${value}` });
            continue;
        }
        // A value is the next word, unless that is an option itself.
        const next = words[i + 1];
        const value = joined ?? (next !== undefined && !next.startsWith("--") ? next : undefined);
        if (joined === undefined && value !== undefined) ++i;
        found.push({ name, word, value });
    }
    return found;
}

// The state an address asks for, into the state, and the notes on what of
// it is not taken: a part that is not the address's, or is there twice
// (the first is taken); a key word, the size or an option that the tools
// would refuse, each dropped alone, the rest kept. The language is the
// address's, or the browser's.
function readAddress(hash) {
    const notes = [], address = new URLSearchParams(hash.slice(1)), seen = new Set();
    for (const [name, value] of address) {
        if (!ADDRESS_PARTS.includes(name)) notes.push(() => said("page.notPart", name, value));
        else if (seen.has(name)) notes.push(() => said("page.repeated", name, value));
        seen.add(name);
    }
    const lang = address.get("lang") ?? "";
    language = languageNamed(lang) ?? browserLanguage();
    if (lang && !languageNamed(lang)) notes.push(() => said("page.notLanguage", lang));

    const taken = pressesOf(address.get("keys") ?? "");
    notes.push(...taken.dropped);
    const s = { ...sceneState(), presses: taken.presses };
    const sizeText = address.get("size");
    if (sizeText !== null) {
        const size = readSize(sizeText);
        if (size.error) notes.push(size.error);
        else Object.assign(s, { width: size.width, height: size.height });
    }
    // Each option is tried with those taken so far, as the tools would take
    // them together; one refused is tried again once the others are in,
    // since it may need one that comes later (the second light's place, with
    // the second light on after it).
    let waiting = [];
    for (const { name, word, value, text } of optionsOf(address.get("options") ?? "")) {
        if (name === null) notes.push(() => said("page.notOption", text));
        else if (value === undefined) notes.push(() => said("page.needsValue", word));
        else waiting.push({ name, value });
    }
    const tried = ({ name, value }) => ({ ...s, options: { ...s.options, [name]: value } });
    for (let progress = true; waiting.length && progress;) {
        progress = false;
        waiting = waiting.filter(option => {
            const t = tried(option);
            if (refusalOf(t, true) !== undefined) return true;
            s.options = t.options;
            progress = true;
            return false;
        });
    }
    for (const option of waiting) {
        const t = tried(option);
        notes.push(() => refusalOf(t, true));
    }
    // What to show: each word that names nothing shown is dropped alone; a
    // vertex the model refuses in the state taken (none such, out of view)
    // is dropped with its message, and the figure shows the tool's choice.
    view.show = new Set();
    view.vertex = null;
    for (const word of (address.get("show") ?? "").split(",").filter(Boolean)) {
        if (SHOWN_PARTS.includes(word)) view.show.add(word);
        else notes.push(() => said("page.figure.notShown", word));
    }
    const vertex = address.get("vertex");
    if (vertex === "") notes.push(() => said("page.figure.notVertex", vertex, said("page.figure.noName")));
    else if (vertex !== null && vectorsOf(s, vertex).error !== undefined)
        notes.push(() => said("page.figure.notVertex", vertex, vectorsOf(s, vertex).error));
    else if (vertex !== null) view.vertex = vertex;
    Object.assign(state, copyState(s));
    return notes;
}
