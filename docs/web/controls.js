// The controls: one for each of the model's variant options, grouped by the
// lesson's notions, the size field, the buttons and the language switch.
// A value a field is refused is kept in it, marked, with its reason beside
// it (and named by the field's aria-describedby), until the state is taken
// again.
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

// Each control shows the state's value, and a changed option is marked.
function syncControls() {
    fieldNotes.clear();
    for (const o of OPTIONS) {
        const input = document.getElementById(`option-${o.name}`);
        input.value = state.options[o.name];
        input.removeAttribute("aria-invalid");
        const slider = document.getElementById(`slider-${o.name}`), picker = document.getElementById(`colour-${o.name}`);
        if (slider) slider.value = state.options[o.name];
        if (picker) picker.value = hexOf(state.options[o.name]);
        input.closest(".option").classList.toggle("changed", changed(o, state.options));
    }
    const size = document.getElementById("size");
    size.value = `${state.width}x${state.height}`;
    size.removeAttribute("aria-invalid");
    showFieldNotes();
}

// The value of a control, once it is complete: a number field takes each
// number as it is typed, a triple once it has its three numbers; every
// control takes what it holds when it is left.
function apply(o, input, finished) {
    if (!finished && (input.value === "" || !input.checkValidity())) return;
    if (state.options[o.name] === input.value) return;
    state.options[o.name] = input.value;
    const refusal = take();
    if (refusal !== undefined) refuseField(input, () => translated(refusal, language));
}

// A colour triple such as 1,1,0.4 as a colour input's #rrggbb, and back.
const hexOf = t => "#" + t.split(",").map(x => Math.round(Math.min(1, Math.max(0, Number(x))) * 255)
    .toString(16).padStart(2, "0")).join("");
const tripleOf = hex => [1, 3, 5].map(i => String(Number((parseInt(hex.slice(i, i + 2), 16) / 255).toFixed(3)))).join(",");

// One control for an option: a select for choices, a number field with a
// slider beside it, a field for three numbers with a colour input beside it
// where they are a colour; and the place for its reason when it is refused.
function controlOf(o) {
    const row = document.createElement("div");
    row.className = "option";
    const label = document.createElement("label");
    label.htmlFor = `option-${o.name}`;
    const holder = document.createElement("span");
    holder.className = "value";
    let input;
    if (o.kind === "choice") {
        input = document.createElement("select");
        for (const c of o.choices) input.add(new Option(c, c));
        holder.append(input);
    } else {
        input = document.createElement("input");
        input.inputMode = "decimal";
        input.addEventListener("input", () => apply(o, input, false));
        holder.append(input);
        if (o.kind === "whole" || o.kind === "decimal") {
            Object.assign(input, { type: "number", min: o.low, max: Math.max(o.high, ...o.also), step: "any" });
            const slider = Object.assign(document.createElement("input"),
                { type: "range", min: o.low, max: o.high, step: 1, id: `slider-${o.name}` });
            slider.addEventListener("input", () => { input.value = slider.value; apply(o, input, false); });
            holder.append(slider);
        } else {
            const number = "-?[0-9]+(\\.[0-9]+)?";
            input.pattern = `${number},${number},${number}`;
            if (o.kind === "colour") {
                const picker = Object.assign(document.createElement("input"), { type: "color", id: `colour-${o.name}` });
                picker.addEventListener("input", () => { input.value = tripleOf(picker.value); apply(o, input, false); });
                holder.append(picker);
            }
        }
    }
    input.id = `option-${o.name}`;
    input.value = DEFAULTS[o.name];
    input.addEventListener("change", () => apply(o, input, true));
    const call = document.createElement("code");
    call.className = "call";
    const reason = Object.assign(document.createElement("span"), { className: "field-error", id: `error-${o.name}` });
    reason.dataset.field = input.id;
    reason.setAttribute("role", "alert");
    input.setAttribute("aria-describedby", reason.id);
    row.append(label, holder, call, reason);
    return row;
}

// An option's label, help sentence and GL call in the page's language.
function wordsOf(o) {
    const german = language === "de" ? WORDS.de.options[o.name] : undefined;
    return german ? { label: german[0], help: german[1], call: german[2] ?? o.call } : o;
}

// The controls' words in the page's language: each group's title, what to
// look for and its link into the lesson, each control's label, help and
// GL call.
function labelControls() {
    for (const n of NOTIONS) {
        const group = document.getElementById(`notion-${n.id}`);
        const [title, sentence] = language === "de" ? WORDS.de.notions[n.id] : [n.title, n.sentence];
        group.querySelector("legend").textContent = title;
        group.querySelector("p span").textContent = `${sentence} `;
        Object.assign(group.querySelector("p a"), { href: `${say().lesson}#${n.section}`, textContent: say().inTheLesson });
    }
    for (const o of OPTIONS) {
        const { label, help, call } = wordsOf(o), row = document.getElementById(`option-${o.name}`).closest(".option");
        Object.assign(row.querySelector("label"), { textContent: label, title: help });
        row.querySelector("code.call").textContent = call;
        document.getElementById(`slider-${o.name}`)?.setAttribute("aria-label", say().slider(label));
        document.getElementById(`colour-${o.name}`)?.setAttribute("aria-label", say().colour(label));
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
        Object.assign(state, read);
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
