// The page's language, English or German, chosen by the address, else by the
// browser, and switched by the buttons; its words, every one from the
// module's catalogue (words(), by name, the option table's in its schema);
// and numbers as the language writes them. index.html names the words of
// its static parts (data-text, data-html and data-label) and the page puts
// them in.
"use strict";

// Kept apart from the state that a refusal undoes.
let language = "en";
// The languages the module speaks, and the words of each, by name, as
// words() gives them: {1}, {2} where a message's arguments go.
let LANGUAGES = ["en"];
const WORDS = {};

// The page's language that a word names, as a browser or a person may
// write it (de, DE, de-AT, de_AT), or null.
function languageNamed(word) {
    const base = word.toLowerCase().split(/[-_]/)[0];
    return LANGUAGES.includes(base) ? base : null;
}

// The page's first language that the browser asks for, or English.
function browserLanguage() {
    for (const asked of navigator.languages ?? [navigator.language]) {
        const found = languageNamed(asked);
        if (found) return found;
    }
    return "en";
}

function loadWords() {
    for (const l of LANGUAGES) WORDS[l] = JSON.parse(model.words(l));
}

// A number as the language writes it, with `decimals` decimals (as it comes,
// when not given): English as the tools print it, -0.800; German with the
// decimal comma and the minus sign, −0,800, and five digits and more before
// it grouped by a narrow no-break space, 20 000 (but 5100). Rounded values
// that would print as minus zero are zero.
function numberIn(value, decimals) {
    const rounded = decimals === undefined ? value : Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value;
    const text = decimals === undefined ? String(rounded === 0 ? 0 : rounded) : rounded.toFixed(decimals);
    if (language === "en") return text;
    const [, minus, whole, fraction] = /^(-?)([0-9]+)(?:\.([0-9]+))?$/.exec(text) ?? [null, "", text, undefined];
    const grouped = whole.length < 5 ? whole : whole.replace(/\B(?=(?:[0-9]{3})+$)/g, "\u202F");
    return `${minus ? "\u2212" : ""}${grouped}${fraction === undefined ? "" : `,${fraction}`}`;
}

// Numbers in brackets: (-0.800, 0.400, 0.300) in English; in German
// separated by semicolons where they have decimals, (−0,800; 0,400; 0,300),
// by commas where they have none, (255, 255, 255).
function tupleIn(values, decimals) {
    const between = language === "de" && decimals > 0 ? "; " : ", ";
    return `(${values.map(v => numberIn(v, decimals)).join(between)})`;
}

// A text of the catalogue by its name in the page's language, its {1},
// {2}, ... filled with the arguments: a number as the language writes it,
// anything else as it is.
function said(name, ...args) {
    const text = WORDS[language][name];
    if (text === undefined) throw new Error(`no text named ${name}`);
    return text.replace(/\{([0-9]+)\}/g, (all, n) => {
        const arg = args[Number(n) - 1];
        return typeof arg === "number" ? numberIn(arg) : String(arg);
    });
}

// The page's static parts, by the names index.html gives them, and the
// switch in the page's language.
const STATIC_WORDS = [["text", "textContent"], ["html", "innerHTML"], ["label", "aria-label"]];

function applyLanguage() {
    document.documentElement.lang = language;
    for (const [kind, attribute] of STATIC_WORDS)
        for (const e of document.querySelectorAll(`[data-${kind}]`)) {
            const words = said(`page.${e.dataset[kind]}`);
            if (attribute === "aria-label") e.setAttribute(attribute, words);
            else if (e[attribute] !== words) e[attribute] = words;
        }
    for (const l of LANGUAGES) document.getElementById(`lang-${l}`).setAttribute("aria-pressed", String(l === language));
    // The line under the pictures keeps the room of the longer of its
    // sentences, the hint and the widest pixel's terms, so that pointing at
    // a picture moves nothing below it.
    const widest = tupleIn([255, 255, 255], 0);
    document.getElementById("pixel-room-hint").textContent = said("page.hint");
    document.getElementById("pixel-room").textContent = said("page.pixel", 3999, 3999, widest, widest, widest, widest);
}
