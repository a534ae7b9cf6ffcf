// The controls: one for each of the model's variant options, grouped by the
// lesson's notions, the size field, the buttons and the language switch,
// each with its words from the option table's row in the page's language.
// A field shows a number as the language writes it and takes it so (in
// German 4,5 and also 4.5; 1; 0,5; 0 and also the tools' 1,0.5,0). A value
// a field is refused is kept in it, marked, with its reason beside it (and
// named by the field's aria-describedby), until the state is taken again.
// A control whose option changes nothing without another's value is off
// until that is there, and says so beside it.
"use strict";

// The reason beside each field that holds a refused value, by the field's id.
const fieldNotes = new Map();

function showFieldNotes() {
    for (const e of document.querySelectorAll(".field-error"))
        e.textContent = fieldNotes.get(e.dataset.field)?.() ?? "";
}

// The field's value refused: the pictures, which still show the last state
// taken, are marked as not what was asked for.
function refuseField(input, note) {
    fieldNotes.set(input.id, note);
    input.setAttribute("aria-invalid", "true");
    showFieldNotes();
    markStale();
}

const isNumber = o => o.kind === "whole" || o.kind === "decimal";
const isTriple = o => o.kind === "triple" || o.kind === "colour";

// A value as the tools take it (0.5, 1,0.5,0) as a field of the page's
// language shows it: in German 0,5 and 1; 0,5; 0.
function shownValue(o, value) {
    if (language === "en" || o.kind === "choice") return value;
    const number = n => n.replace(".", ",");
    return isTriple(o) ? value.split(",").map(number).join("; ") : number(value);
}

// What a field holds as the tools take it, or null for what cannot be one
// word of a command line (a space within a number). Spaces around a
// triple's separators go. In German a number may have a decimal comma or
// point and the minus sign, and a triple's numbers are separated by
// semicolons (without one, it is written as the tools take it); what is not
// written so stays as it was typed, for the model to refuse with it.
// English is the tools' own form.
function toolsValue(o, typed) {
    const text = typed.trim().replace(/\s*([,;])\s*/g, "$1");
    if (/\s/.test(text)) return null;
    if (language === "en" || o.kind === "choice") return text;
    const number = n => /^[-\u2212]?[0-9]+(?:[.,][0-9]+)?$/.test(n) ? n.replace(",", ".").replace("\u2212", "-") : null;
    if (isNumber(o)) return number(text) ?? text;
    if (!text.includes(";")) return text;
    const parts = text.split(";").map(number);
    return parts.length === 3 && parts.every(p => p !== null) ? parts.join(",") : text;
}

// The pattern of what a field takes, as it is typed: the tools' form, and
// in German the language's too.
function patternOf(o) {
    const tools = "-?[0-9]+(\\.[0-9]+)?", german = "(-|\u2212)?[0-9]+([.,][0-9]+)?";
    if (isNumber(o)) return language === "en" ? tools : german;
    const three = n => `${n},${n},${n}`;
    return language === "en" ? three(tools) : `${three(tools)}|${german}\\s*;\\s*${german}\\s*;\\s*${german}`;
}

// The inputs of an option's control: its field or select, and the slider
// or colour input beside it.
const inputsOf = o => [`option-${o.name}`, `slider-${o.name}`, `colour-${o.name}`]
    .map(id => document.getElementById(id)).filter(Boolean);

// Each control shows the state's value in the page's language (but a field
// that holds a refused value, when `refused` keeps it), a changed option is
// marked, and a control whose option lacks what it needs is off.
function showValues(refused = false) {
    for (const o of OPTIONS) {
        const [input, beside] = inputsOf(o), value = state.options[o.name];
        if (!refused || input.getAttribute("aria-invalid") !== "true") {
            input.value = shownValue(o, value);
            input.removeAttribute("aria-invalid");
            if (beside) beside.value = beside.type === "color" ? hexOf(value) : value;
        }
        input.closest(".option").classList.toggle("changed", changed(o, state.options));
        const off = !needsMet(o, state.options);
        for (const e of inputsOf(o)) e.disabled = off;
        document.getElementById(`needs-${o.name}`).textContent = off ? needsSaid(o) : "";
    }
    const size = document.getElementById("size");
    if (!refused || size.getAttribute("aria-invalid") !== "true") {
        size.value = `${state.width}x${state.height}`;
        size.removeAttribute("aria-invalid");
    }
}

function syncControls() {
    fieldNotes.clear();
    showValues();
    showFieldNotes();
}

// The value of a control, once it is complete: a field takes each number as
// it is typed, a triple once it has its three numbers; every control takes
// what it holds when it is left.
function apply(o, input, finished) {
    if (!finished && (input.value === "" || !input.checkValidity())) return;
    const typed = input.value.trim(), value = toolsValue(o, typed);
    if (value === null) {
        if (finished) refuseField(input, () => said("page.spaceInValue", typed));
        return;
    }
    if (state.options[o.name] === value) return;
    state.options[o.name] = value;
    const refusal = take();
    if (refusal !== undefined) refuseField(input, refusal);
}

// A colour triple such as 1,1,0.4 as a colour input's #rrggbb, and back.
const hexOf = t => "#" + t.split(",").map(x => Math.round(Math.min(1, Math.max(0, Number(x))) * 255)
    .toString(16).padStart(2, "0")).join("");
const tripleOf = hex => [1, 3, 5].map(i => String(Number((parseInt(hex.slice(i, i + 2), 16) / 255).toFixed(3)))).join(",");

// What an option needs of another, said in the page's language: the other's
// label and the value, as its control shows it.
function needsSaid(o) {
    const other = optionNamed(o.needs.option), words = other.words[language];
    const value = other.kind === "choice" ? words.choices[other.choices.indexOf(o.needs.value)]
        : shownValue(other, o.needs.value);
    return said(o.needs.equal ? "page.needs" : "page.needsNot", words.label, value);
}

// One control for an option: a select for choices, a field for a number
// with a slider beside it, a field for three numbers with a colour input
// beside it where they are a colour; and the places for what it needs and
// for its reason when it is refused.
function controlOf(o) {
    const row = document.createElement("div");
    row.className = "option";
    const label = document.createElement("label");
    label.htmlFor = `option-${o.name}`;
    label.append(document.createElement("span"), " ", Object.assign(document.createElement("span"), { className: "mark" }));
    const holder = document.createElement("span");
    holder.className = "value";
    let input;
    if (o.kind === "choice") {
        input = document.createElement("select");
        for (const c of o.choices) input.add(new Option(c, c));
        holder.append(input);
    } else {
        input = Object.assign(document.createElement("input"), { type: "text", inputMode: "decimal", className: o.kind });
        input.addEventListener("input", () => apply(o, input, false));
        holder.append(input);
        if (isNumber(o)) {
            const slider = Object.assign(document.createElement("input"),
                { type: "range", min: o.low, max: o.high, step: 1, id: `slider-${o.name}` });
            slider.addEventListener("input", () => { input.value = shownValue(o, slider.value); apply(o, input, false); });
            holder.append(slider);
        } else if (o.kind === "colour") {
            const picker = Object.assign(document.createElement("input"), { type: "color", id: `colour-${o.name}` });
            picker.addEventListener("input", () => { input.value = shownValue(o, tripleOf(picker.value)); apply(o, input, false); });
            holder.append(picker);
        }
    }
    input.id = `option-${o.name}`;
    input.addEventListener("change", () => apply(o, input, true));
    const call = document.createElement("code");
    call.className = "call";
    const needs = Object.assign(document.createElement("span"), { className: "needs", id: `needs-${o.name}` });
    const reason = Object.assign(document.createElement("span"), { className: "field-error", id: `error-${o.name}` });
    reason.dataset.field = input.id;
    reason.setAttribute("role", "alert");
    input.setAttribute("aria-describedby", `${needs.id} ${reason.id}`);
    row.append(label, holder, call, needs, reason);
    return row;
}

// The controls' words in the page's language: each group's title, what to
// look for and its link into the lesson, each control's label, help, GL
// call, choices and the pattern of what its field takes.
function labelControls() {
    for (const n of NOTIONS) {
        const group = document.getElementById(`notion-${n.id}`), words = n.words[language];
        group.querySelector("legend").textContent = words.title;
        group.querySelector("p span").textContent = `${words.sentence} `;
        Object.assign(group.querySelector("p a"), { href: `${said("page.lesson")}#${n.section}`, textContent: said("page.inTheLesson") });
    }
    for (const o of OPTIONS) {
        const { label, help, call, choices } = o.words[language], [input] = inputsOf(o);
        const row = input.closest(".option"), [name, mark] = row.querySelectorAll("label span");
        name.textContent = label;
        mark.textContent = said("page.changed");
        row.querySelector("label").title = help;
        row.querySelector("code.call").textContent = call;
        if (o.kind === "choice") [...input.options].forEach((option, i) => { option.text = choices[i]; });
        else input.pattern = patternOf(o);
        document.getElementById(`slider-${o.name}`)?.setAttribute("aria-label", said("page.slider", label));
        document.getElementById(`colour-${o.name}`)?.setAttribute("aria-label", said("page.colour", label));
    }
}

function buildControls() {
    // One group for each of the lesson's notions: what to look for, a link
    // to its section of the lesson, and the options that change it.
    const form = document.getElementById("options");
    for (const n of NOTIONS) {
        const group = document.createElement("fieldset");
        group.id = `notion-${n.id}`;
        const legend = document.createElement("legend");
        const sentence = document.createElement("p");
        sentence.append(document.createElement("span"), document.createElement("a"));
        group.append(legend, sentence, ...OPTIONS.filter(o => o.notion === n.id).map(controlOf));
        form.appendChild(group);
    }
    const size = document.getElementById("size");
    size.addEventListener("change", () => {
        const read = readSize(size.value);
        if (read.error) {
            refuseField(size, read.error);
            return;
        }
        Object.assign(state, { width: read.width, height: read.height });
        take();
    });
    document.getElementById("draw-vectors").addEventListener("change", () => drawVectors(...overlaid()));
    for (const [id, key] of [["left", "Left"], ["right", "Right"], ["up", "Up"], ["down", "Down"]])
        document.getElementById(id).addEventListener("click", () => press(key));
    document.getElementById("reset").addEventListener("click", () => { state.presses = []; take(); });
    document.getElementById("reset-all").addEventListener("click", () => {
        Object.assign(state, sceneState());
        take();
    });
    // The switch: the same state in the other language, in the address too;
    // what is said and a refused field's value stay, said in that language.
    for (const l of LANGUAGES)
        document.getElementById(`lang-${l}`).addEventListener("click", () => {
            if (l === language) return;
            language = l;
            relabel();
        });
}
