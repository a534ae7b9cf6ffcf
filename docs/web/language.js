// The page's language: English or German (texts.js), chosen by the address,
// else by the browser, and switched by the buttons; the static parts of the
// page in it (index.html has the English, by data-text, data-html and
// data-label names).
"use strict";

// Kept apart from the state that a refusal undoes.
let language = "en";
const say = () => WORDS[language];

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

// The page's English, as index.html has it, for a switch back from German.
const ENGLISH = { text: {}, html: {}, label: {} };
const STATIC_WORDS = [["text", "textContent"], ["html", "innerHTML"], ["label", "aria-label"]];

function keepEnglish() {
    for (const [kind, attribute] of STATIC_WORDS)
        for (const e of document.querySelectorAll(`[data-${kind}]`))
            ENGLISH[kind][e.dataset[kind]] = attribute === "aria-label" ? e.getAttribute(attribute) : e[attribute];
}

// The static parts of the page and the switch in the page's language.
function applyLanguage() {
    document.documentElement.lang = language;
    const german = language === "de" ? WORDS.de.page : null;
    for (const [kind, attribute] of STATIC_WORDS)
        for (const e of document.querySelectorAll(`[data-${kind}]`)) {
            const key = e.dataset[kind], words = german ? german[key] : ENGLISH[kind][key];
            if (attribute === "aria-label") e.setAttribute(attribute, words);
            else e[attribute] = words;
        }
    for (const l of LANGUAGES) document.getElementById(`lang-${l}`).setAttribute("aria-pressed", String(l === language));
    // The line under the pictures keeps the room of the longer of its
    // sentences, the hint and the widest pixel's terms, so that pointing at
    // a picture moves nothing below it.
    const widest = "(255, 255, 255)";
    document.getElementById("pixel-room-hint").textContent = say().hint;
    document.getElementById("pixel-room").textContent = say().pixel(3999, 3999, widest, widest, widest, widest);
}
