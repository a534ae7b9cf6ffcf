// The lesson live: litcone's scene, turned with the arrow keys or the
// buttons, with any variant of the lighting, drawn by the project's own
// model (compiled to WebAssembly) and by WebGL, with every vertex's terms.
// The state lives in the page's address, so that a link shows one picture,
// in the language it was read in (English or German, texts.js).
"use strict";

// The variant options of script/explain, grouped by the lesson's notions,
// each with the GL call it changes and the values it takes: the model's own
// table, read from it once it has loaded.
let OPTIONS = [], NOTIONS = [], DEFAULTS = {};

const state = { presses: [], options: {}, width: 400, height: 300 };
let model = null, webgl = null, terms = null, lastGood = null, picture = null;
// The page's language, kept apart from the state that a refusal undoes.
let language = "en", webglError = "";
const say = () => WORDS[language];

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

// The presses that the words ask for, and the words that are not taken,
// each with the reason, as the tools would refuse them.
function pressesOf(words) {
    const presses = [], dropped = [];
    for (const word of words.split(/\s+/).filter(Boolean)) {
        const parts = /^(?:([0-9]+)\*)?([A-Za-z]+)$/.exec(word);
        if (!parts) { dropped.push(say().badPress(word)); continue; }
        const count = parts[1] === undefined ? 1 : Number(parts[1]), key = parts[2];
        if (!["Left", "Right", "Up", "Down"].includes(key)) { dropped.push(say().notArrow(word)); continue; }
        if (count < 1) { dropped.push(say().notCount(word)); continue; }
        if (presses.length + count > model.mostPresses()) { dropped.push(say().tooMany(word, model.mostPresses())); continue; }
        for (let i = 0; i < count; ++i) presses.push(key);
    }
    return { presses, dropped };
}

// The options that differ from litcone's scene, as the tools take them.
function optionWords(options = state.options) {
    return OPTIONS.filter(o => options[o.name] !== DEFAULTS[o.name]).map(o => `--${o.name} ${options[o.name]}`).join(" ");
}

// The address of a state: what show() writes, what a link shows.
function addressOf(s) {
    const keys = keyWords(s.presses), options = optionWords(s.options);
    const address = new URLSearchParams({ keys, size: `${s.width}x${s.height}` });
    if (options) address.set("options", options);
    address.set("lang", language);
    return "#" + address.toString();
}

function variantForGl() {
    const o = state.options, three = t => t.split(",").map(Number);
    return {
        normals: o.normals, rimNormals: o["rim-normals"], normalize: o.normalize, apexNormal: o["apex-normal"],
        shading: o.shading, shininess: Number(o.shininess), segments: Number(o.segments),
        lightPosition: three(o["light-position"]), lightW: Number(o["light-w"]),
        lightFixedTo: o["light-fixed-to"], viewer: o.viewer, stepBack: o["step-back"], twoSided: o["two-sided"],
        cull: o.cull, attenuation: three(o.attenuation), spotDirection: three(o["spot-direction"]),
        spotCutoff: Number(o["spot-cutoff"]), spotExponent: Number(o["spot-exponent"]),
        materialAmbient: three(o["material-ambient"]), materialDiffuse: three(o["material-diffuse"]),
        materialSpecular: three(o["material-specular"]), lightAmbient: three(o["light-ambient"]),
        lightDiffuse: three(o["light-diffuse"]), lightSpecular: three(o["light-specular"]), colorMaterial: o["color-material"],
        sceneAmbient: three(o["scene-ambient"]), colorControl: o["color-control"], highlight: o.highlight,
        secondLight: o["second-light"], secondLightPosition: three(o["second-light-position"]),
        secondLightColour: three(o["second-light-color"]), scale: three(o.scale), frontFace: o["front-face"],
    };
}

function fixed(value, decimals) {
    // Rounded values that print as -0.000 read as 0.000, as script/explain prints them.
    return (Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value).toFixed(decimals);
}
const triple = t => `(${t.map(x => fixed(x, 3)).join(", ")})`;
const rgb = c => `(${c.join(", ")})`;
const place = p => p.placement === "shown" ? `${fixed(p.x, 1)}, ${fixed(p.y, 1)}`
    : p.placement === "hidden" ? say().hidden : say().outOfView;

// A table's rows: its cells are kept and only their text changes, so that
// a press lays out no new rows.
// The headings change only with a variant that adds columns.
function table(element, headings, rows) {
    if (!element.tHead) element.createTHead().insertRow();
    if (!element.tBodies.length) element.createTBody();
    const head = element.tHead.rows[0];
    if ([...head.cells].map(c => c.textContent).join("\n") !== headings.join("\n")) {
        while (head.cells.length) head.deleteCell(-1);
        for (const h of headings) head.appendChild(document.createElement("th")).textContent = h;
    }
    const body = element.tBodies[0];
    while (body.rows.length > rows.length) body.deleteRow(-1);
    rows.forEach((row, r) => {
        const tr = body.rows[r] ?? body.insertRow();
        while (tr.cells.length > row.length) tr.deleteCell(-1);
        row.forEach((cell, c) => {
            const td = tr.cells[c] ?? tr.insertCell();
            if (td.textContent !== cell) td.textContent = cell;
        });
    });
}

// Whether the cone is scaled (by anything but 1 on some axis).
const scaled = o => o.scale.split(",").some(k => Number(k) !== 1);

// A canvas at the state's size; resized only when the size changes, as
// resizing clears it and lays it out anew.
function sized(id) {
    const canvas = document.getElementById(id);
    if (canvas.width !== state.width) canvas.width = state.width;
    if (canvas.height !== state.height) canvas.height = state.height;
    return canvas;
}

// Where the light is, as script/explain says it.
// Where the lights are and what else changes the terms, as script/explain
// says it.
function lightSentence(explanation) {
    const o = state.options, words = say();
    const space = o["step-back"] === "modelview" ? words.trueEye : words.glEye;
    const sentences = [(explanation.lightW !== 0 ? words.light : words.directional)(space, triple(explanation.light),
        place(explanation.marker))];
    if (explanation.secondLight)
        sentences.push(words.secondLight(triple(explanation.secondLight), place(explanation.secondMarker)));
    if (scaled(o)) {
        const length = o.normalize === "on" ? words.normalize : o.normalize === "rescale" ? words.rescale : words.asGiven;
        sentences.push(words.scaled(triple(o.scale.split(",").map(Number)), length));
    }
    if (o["color-control"] === "separate") sentences.push(words.separate);
    return sentences.join(" ");
}

// n (white), L (yellow) and H (blue) half a unit long at the vertices
// that face the light and at the one with the largest n·H, the colours
// of script/explain --figure; a ring round the light's marker.
const VECTORS = [["normal", "#ffffff"], ["toLight", "#ffd91a"], ["halfway", "#33d9ff"]];
let drawn = null;

function arrow(context, from, to, colour) {
    const dx = to.x - from.x, dy = to.y - from.y, length = Math.hypot(dx, dy);
    if (length < 2) return;
    const ux = dx / length, uy = dy / length, head = Math.min(8, length / 2);
    for (const outline of [true, false]) {
        context.strokeStyle = context.fillStyle = outline ? "#000000" : colour;
        context.lineWidth = outline ? 4 : 2;
        context.beginPath();
        context.moveTo(from.x, from.y);
        context.lineTo(to.x - ux * head * 0.8, to.y - uy * head * 0.8);
        context.stroke();
        context.beginPath();
        context.moveTo(to.x, to.y);
        context.lineTo(to.x - ux * head - uy * head / 2, to.y - uy * head + ux * head / 2);
        context.lineTo(to.x - ux * head + uy * head / 2, to.y - uy * head - ux * head / 2);
        context.closePath();
        if (outline) { context.lineWidth = 2; context.stroke(); }
        context.fill();
    }
}

function drawVectors(explanation = drawn) {
    drawn = explanation;
    const canvas = sized("vectors"), context = canvas.getContext("2d");
    context.clearRect(0, 0, canvas.width, canvas.height);
    if (!explanation || !document.getElementById("draw-vectors").checked) return;
    context.lineCap = "round";
    const vertices = explanation.vertices;
    const nearest = vertices.reduce((best, v, i) => v.terms.nDotH > vertices[best].terms.nDotH ? i : best, 0);
    vertices.forEach((v, i) => {
        if (v.screen.placement !== "shown" || !(v.terms.nDotL > 0 || i === nearest)) return;
        for (const [name, colour] of VECTORS)
            if (v.tips[name].placement === "shown") arrow(context, v.screen, v.tips[name], colour);
    });
    const m = explanation.marker;
    if (m.placement === "shown") {
        context.strokeStyle = "#ff4040";
        context.lineWidth = 2;
        context.beginPath();
        context.arc(m.x, m.y, 9, 0, 2 * Math.PI);
        context.stroke();
    }
}

function copyState(from) {
    return { presses: [...from.presses], options: { ...from.options }, width: from.width, height: from.height };
}

// Each control shows the state's value; a changed option is marked.
function syncControls() {
    for (const o of OPTIONS) {
        const input = document.getElementById(`option-${o.name}`);
        input.value = state.options[o.name];
        input.removeAttribute("aria-invalid");
        const slider = document.getElementById(`slider-${o.name}`), picker = document.getElementById(`colour-${o.name}`);
        if (slider) slider.value = state.options[o.name];
        if (picker) picker.value = hexOf(state.options[o.name]);
        input.closest(".option").classList.toggle("changed", state.options[o.name] !== DEFAULTS[o.name]);
    }
    const size = document.getElementById("size");
    size.value = `${state.width}x${state.height}`;
    size.removeAttribute("aria-invalid");
}

// Draws the state: one pass of the model for its picture and tables, and
// WebGL's picture. Refused by the model, the state goes back to the last one
// drawn, whose pictures stay, marked as not the state asked for.
function show(notes = []) {
    const keys = keyWords(state.presses), options = optionWords(), { width, height } = state;
    const result = model.frame(keys, width, height, options);
    if (result.error !== undefined) {
        refuse(result.error);
        return false;
    }
    const explanation = JSON.parse(result.json);
    document.getElementById("error").textContent = notes.length ? say().notTaken(notes.join("; ")) : "";
    document.body.classList.remove("stale");
    document.getElementById("stale-note").textContent = "";

    const canvas = sized("model");
    // The pixels are the model's own, until its next call: copied at once
    // into the page's picture, kept from press to press.
    if (picture?.width !== width || picture?.height !== height) picture = new ImageData(width, height);
    picture.data.set(result.pixels);
    canvas.getContext("2d").putImageData(picture, 0, 0);
    // The terms' pictures only when the pointer asks for a pixel.
    terms = null;

    sized("webgl");
    const screenLinear = state.options.interpolation === "screen-linear";
    document.getElementById("webgl-note").textContent = !webgl ? say().noWebGl(webglError) : screenLinear ? say().screenLinear
        : state.options.shading === "per-pixel" ? say().perPixel : state.options.highlight === "phong" ? say().phong : "";
    if (webgl && !screenLinear) webgl.draw(state.presses, variantForGl());
    else if (webgl) clearWebGl();

    drawVectors(explanation);
    document.getElementById("light").textContent = lightSentence(explanation);
    // f, as in the equation: 1 where the vertex faces the light, else 0.
    // The columns that script/explain adds for the variant: |n| for normals
    // that need not be unit length, R·V for Phong's highlight, the second
    // light's factors and terms.
    const o = state.options, second = Boolean(explanation.secondLight);
    const lengths = scaled(o) || o["rim-normals"] === "raw", phong = o.highlight === "phong";
    const h = say().headings, name = v => say().vertex(v.name);
    const columns = [
        [h.vertex, name], [h.screen, v => place(v.screen)], [h.normal, v => triple(v.normal)],
        lengths && [h.length, v => fixed(Math.hypot(...v.normal), 3)], [h.nDotL, v => fixed(v.terms.nDotL, 3)],
        [h.f, v => v.terms.nDotL > 0 ? "1" : "0"], [h.nDotH, v => fixed(v.terms.nDotH, 3)],
        phong && [h.rDotV, v => fixed(v.terms.rDotV, 3)], [h.factor, v => fixed(v.terms.specularFactor, 3)],
        second && [h.secondNDotL, v => fixed(v.terms.secondNDotL, 3)],
        second && [h.secondFactor, v => fixed(v.terms.secondSpecularFactor, 3)],
        [h.rgb, v => rgb(v.terms.rgb)]].filter(Boolean);
    table(document.getElementById("vertices"), columns.map(c => c[0]),
        explanation.vertices.map(v => columns.map(c => c[1](v))));
    const termColumns = [
        [h.vertex, name], [h.emission, v => triple(v.terms.emission)],
        [h.ambientLight, v => triple(v.terms.ambientLight)], [h.ambientScene, v => triple(v.terms.ambientScene)],
        [h.diffuse, v => triple(v.terms.diffuse)], [h.specular, v => triple(v.terms.specular)],
        second && [h.secondDiffuse, v => triple(v.terms.secondDiffuse)],
        second && [h.secondSpecular, v => triple(v.terms.secondSpecular)],
        [h.sum, v => triple(v.terms.sum)], [h.rgb, v => rgb(v.terms.rgb)]].filter(Boolean);
    table(document.getElementById("colours"), termColumns.map(c => c[0]),
        explanation.vertices.map(v => termColumns.map(c => c[1](v))));
    const back = document.getElementById("back");
    const twoSided = explanation.vertices.every(v => v.back);
    document.getElementById("back-heading").hidden = back.hidden = !twoSided;
    table(back, [h.vertex, h.nDotL, h.nDotH, h.factor, h.sum, h.rgb], twoSided
        ? explanation.vertices.map(v => [name(v), fixed(v.back.nDotL, 3), fixed(v.back.nDotH, 3),
            fixed(v.back.specularFactor, 3), triple(v.back.sum), rgb(v.back.rgb)]) : []);

    const size = `${width}x${height}`;
    const words = [`--size ${size}`, options, keys].filter(Boolean).join(" ");
    document.getElementById("explain-command").textContent = `script/explain ${words}`;
    document.getElementById("picture-command").textContent = options
        ? `script/explain --picture pose.png ${words}` : `script/snapshot pose.png --size ${size}${keys ? " " + keys : ""}`;
    const pose = document.getElementById("pose");
    pose.textContent = keys ? say().after(keys) : say().firstFrame;
    pose.title = pose.textContent;

    history.replaceState(null, "", addressOf(state));
    lastGood = copyState(state);
    syncControls();
    return true;
}

function clearWebGl() {
    const gl = webgl.gl;
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
}

// A state the model refuses, with its message (the model's own, in English,
// turned into the page's language) or one of the page's.
function refuse(message) {
    document.getElementById("error").textContent = say().notTaken(translated(message, language));
    document.body.classList.add("stale");
    document.getElementById("stale-note").textContent = lastGood ? say().stale : say().nothing;
    if (!lastGood) {
        const canvas = document.getElementById("model");
        canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
        if (webgl) clearWebGl();
    }
    const good = lastGood ?? { presses: [], options: { ...DEFAULTS }, width: 400, height: 300 };
    Object.assign(state, copyState(good));
}

// The state the address asks for, and what of it is not taken.
function readAddress() {
    const notes = [];
    const address = new URLSearchParams(location.hash.slice(1));
    // The address's language, or the browser's first that the page speaks.
    const lang = address.get("lang") ?? "";
    language = languageNamed(lang) ?? browserLanguage();
    if (lang && !languageNamed(lang)) notes.push(say().notLanguage(lang));
    applyLanguage();
    const taken = pressesOf(address.get("keys") ?? "");
    state.presses = taken.presses;
    notes.push(...taken.dropped);
    const sizeText = address.get("size");
    state.width = 400; state.height = 300;
    if (sizeText !== null) {
        const size = readSize(sizeText);
        if (size.error) notes.push(size.error);
        else ({ width: state.width, height: state.height } = size);
    }
    state.options = { ...DEFAULTS };
    const words = (address.get("options") ?? "").split(/\s+/).filter(Boolean);
    for (let i = 0; i < words.length; ++i) {
        // --name value, or --name=value.
        const [word, joined] = words[i].split(/=(.*)/s);
        const name = word.replace(/^--/, "");
        if (!word.startsWith("--") || !(name in DEFAULTS)) {
            // An unknown option takes its value with it.
            const value = joined === undefined && word.startsWith("--") && words[i + 1] && !words[i + 1].startsWith("--")
                ? ` ${words[++i]}` : "";
            notes.push(say().notOption(`${words[i - (value ? 1 : 0)]}${value}`));
            continue;
        }
        const value = joined ?? words[++i];
        if (value === undefined) { notes.push(say().needsValue(word)); continue; }
        state.options[name] = value;
    }
    return notes;
}

// A window size, WIDTHxHEIGHT, up to the tools' largest.
function readSize(text) {
    const size = /^([1-9][0-9]*)x([1-9][0-9]*)$/.exec(text.trim());
    const largest = model.largestSide();
    if (!size) return { error: say().notSize(text) };
    if (Number(size[1]) > largest || Number(size[2]) > largest)
        return { error: say().tooLarge(text, largest) };
    return { width: Math.max(16, Number(size[1])), height: Math.max(16, Number(size[2])) };
}

function press(key) {
    state.presses.push(key);
    show();
}

// The value of a control, once it is complete: a number field takes each
// number as it is typed, a triple once it has its three numbers; every
// control takes what it holds when it is left.
function apply(o, input, finished) {
    if (!finished && (input.value === "" || !input.checkValidity())) return;
    if (state.options[o.name] === input.value) return;
    state.options[o.name] = input.value;
    // Refused, the field keeps what was typed, marked, beside the message.
    if (!show())
        input.setAttribute("aria-invalid", "true");
}

// A colour triple such as 1,1,0.4 as a colour input's #rrggbb, and back.
const hexOf = t => "#" + t.split(",").map(x => Math.round(Math.min(1, Math.max(0, Number(x))) * 255)
    .toString(16).padStart(2, "0")).join("");
const tripleOf = hex => [1, 3, 5].map(i => String(Number((parseInt(hex.slice(i, i + 2), 16) / 255).toFixed(3)))).join(",");

// One control for an option: a select for choices, a number field with a
// slider beside it, a field for three numbers with a colour input beside it
// where they are a colour.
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
    row.append(label, holder, call);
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

// Every word of the page in its language: the static parts, the controls
// and the switch; the pictures' tables and sentences follow with show().
function applyLanguage() {
    document.documentElement.lang = language;
    const german = language === "de" ? WORDS.de.page : null;
    for (const [kind, attribute] of [["text", "textContent"], ["html", "innerHTML"], ["label", "aria-label"]])
        for (const e of document.querySelectorAll(`[data-${kind}]`)) {
            const key = e.dataset[kind], words = german ? german[key] : ENGLISH[kind][key];
            if (attribute === "aria-label") e.setAttribute(attribute, words);
            else e[attribute] = words;
        }
    for (const l of LANGUAGES) document.getElementById(`lang-${l}`).setAttribute("aria-pressed", String(l === language));
    const pixel = document.getElementById("pixel");
    if (LANGUAGES.some(l => pixel.textContent === WORDS[l].hint)) pixel.textContent = say().hint;
    if (OPTIONS.length) labelControls();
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
            refuse(read.error);
            size.setAttribute("aria-invalid", "true");
            return;
        }
        state.width = read.width; state.height = read.height;
        show();
    });
    document.getElementById("draw-vectors").addEventListener("change", () => drawVectors());
    for (const [id, key] of [["left", "Left"], ["right", "Right"], ["up", "Up"], ["down", "Down"]])
        document.getElementById(id).addEventListener("click", () => press(key));
    document.getElementById("reset").addEventListener("click", () => { state.presses = []; show(); });
    document.getElementById("reset-all").addEventListener("click", () => {
        Object.assign(state, { presses: [], options: { ...DEFAULTS }, width: 400, height: 300 });
        show();
    });
    // The arrow keys turn the scene wherever the focus is, but in a text or
    // number field, which keeps them for its own. A closed select would
    // change its value with them; an open one keeps its keys to itself.
    document.addEventListener("keydown", event => {
        const key = { ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down" }[event.key];
        if (!key || event.altKey || event.ctrlKey || event.metaKey || event.target.closest("input, textarea")) return;
        event.preventDefault();
        press(key);
    });
    // A drag turns the scene too, 2 degrees for every 8 pixels; one that
    // starts on the light's marker moves the light instead. The picture
    // holds on to the pointer until it is let go, wherever that is. A tap
    // shows the pixel's terms.
    let last = null, lightDrag = null;
    const canvas = document.getElementById("model");
    const end = () => { last = null; lightDrag = null; };
    canvas.addEventListener("pointerdown", e => {
        const at = canvasPoint(canvas, e), m = drawn?.marker;
        if (m && m.placement === "shown" && drawn.lightW !== 0 && Math.hypot(at.x - m.x, at.y - m.y) <= 12
            && !document.body.classList.contains("stale"))
            lightDrag = { from: at, light: drawn.light, turns: turnsAfter(state.presses),
                          position: state.options["light-position"].split(",").map(Number) };
        else
            last = [e.clientX, e.clientY];
        canvas.setPointerCapture(e.pointerId);
        hover(e);
    });
    canvas.addEventListener("pointerup", end);
    canvas.addEventListener("pointercancel", end);
    canvas.addEventListener("lostpointercapture", end);
    canvas.addEventListener("pointermove", e => {
        if (lightDrag && e.buttons !== 0) { moveLight(lightDrag, canvasPoint(canvas, e), e.shiftKey); return; }
        if (!last || e.buttons === 0) { end(); hover(e); return; }
        const dx = e.clientX - last[0], dy = e.clientY - last[1];
        if (Math.abs(dx) >= 8) { state.presses.push(dx > 0 ? "Right" : "Left"); last[0] = e.clientX; show(); }
        if (Math.abs(dy) >= 8) { state.presses.push(dy > 0 ? "Down" : "Up"); last[1] = e.clientY; show(); }
    });
    const webglCanvas = document.getElementById("webgl");
    webglCanvas.addEventListener("pointermove", hover);
    webglCanvas.addEventListener("pointerdown", hover);
    for (const c of [canvas, webglCanvas])
        c.addEventListener("pointerleave", e => { if (e.pointerType === "mouse") document.getElementById("pixel").textContent = say().hint; });
    // The switch: the same state in the other language, in the address too.
    for (const l of LANGUAGES)
        document.getElementById(`lang-${l}`).addEventListener("click", () => {
            if (l === language) return;
            language = l;
            applyLanguage();
            show();
        });
}

// A pointer's place in a canvas's own pixels, however large it is shown.
function canvasPoint(canvas, event) {
    const box = canvas.getBoundingClientRect();
    return { x: (event.clientX - box.left) * canvas.width / box.width, y: (event.clientY - box.top) * canvas.height / box.height };
}

// The light dragged from where the drag began: across the screen in the
// plane through the light that faces the viewer, or with Shift towards the
// viewer (down) and away (up). A pixel at the light's distance d from the
// camera spans 2 d tan 30 degrees / height (the field of view is 60
// degrees); the step in eye coordinates goes back through the matrix the
// light is given with (the turns, or none when it is fixed to the eye),
// whose transpose undoes a rotation.
function moveLight(drag, at, depth) {
    const camera = state.options["step-back"] === "modelview" ? 0 : 2;
    const distance = camera - drag.light[2], scale = 2 * distance * Math.tan(Math.PI / 6) / state.height;
    const dx = (at.x - drag.from.x) * scale, dy = (at.y - drag.from.y) * scale;
    const step = depth ? [0, 0, dy] : [dx, -dy, 0];
    const m = state.options["light-fixed-to"] === "eye" ? Mat4.identity() : drag.turns;
    const moved = drag.position.map((p, c) => p + m[c * 4] * step[0] + m[c * 4 + 1] * step[1] + m[c * 4 + 2] * step[2]);
    const text = moved.map(p => String(Number(p.toFixed(3)))).join(",");
    if (text === state.options["light-position"]) return;
    state.options["light-position"] = text;
    show();
}

// The pixel under the pointer: its colour, and on the model's picture what
// each group of terms adds there (computed when first asked for).
function hover(event) {
    const canvas = event.currentTarget, box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
    const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || document.body.classList.contains("stale")) return;
    const text = document.getElementById("pixel");
    const index = 4 * (y * canvas.width + x);
    if (canvas.id === "webgl") {
        if (!webgl) return;
        const pixels = window.litcone.pixels("webgl");
        text.textContent = say().webglPixel(x, y, rgb(pixels.slice(index, index + 3)));
        return;
    }
    if (!terms) {
        const keys = keyWords(state.presses), options = optionWords();
        terms = [1, 2, 3].map(term => model.render(keys, state.width, state.height, options, term));
    }
    const at = pixels => [pixels[index], pixels[index + 1], pixels[index + 2]];
    const colour = at(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data);
    text.textContent = say().pixel(x, y, rgb(colour), rgb(at(terms[0])), rgb(at(terms[1])), rgb(at(terms[2])));
}

async function start() {
    // lighting() serves both stages: listed once, above them.
    const shared = "(lighting(), above)";
    document.getElementById("shader").textContent = [
        "// ---- both stages: the lighting equation ----", LIGHTING.trim(), "",
        FIXED_FUNCTION_SHADER.replace(LIGHTING, `// ${shared}\n`), FIXED_FUNCTION_FRAGMENT.replace(LIGHTING, `// ${shared}\n`),
    ].join("\n");
    for (const [kind, attribute] of [["text", "textContent"], ["html", "innerHTML"], ["label", "aria-label"]])
        for (const e of document.querySelectorAll(`[data-${kind}]`))
            ENGLISH[kind][e.dataset[kind]] = attribute === "aria-label" ? e.getAttribute(attribute) : e[attribute];
    language = languageNamed(new URLSearchParams(location.hash.slice(1)).get("lang") ?? "") ?? browserLanguage();
    applyLanguage();
    document.getElementById("pixel").textContent = say().hint;
    try {
        webgl = new FixedFunction(document.getElementById("webgl"));
    } catch (error) {
        webglError = error.message;
        document.getElementById("webgl-note").textContent = say().noWebGl(error.message);
    }
    model = await createLitconeModel();
    ({ options: OPTIONS, notions: NOTIONS } = JSON.parse(model.schema()));
    DEFAULTS = Object.fromEntries(OPTIONS.map(o => [o.name, o.default]));
    buildControls();
    const fromAddress = () => {
        const notes = readAddress();
        if (!show(notes) && notes.length)
            document.getElementById("error").textContent += say().notTakenEither(notes.join("; "));
    };
    // An address typed or pasted anew; not the one show() wrote itself.
    window.addEventListener("hashchange", () => { if (!lastGood || location.hash !== addressOf(lastGood)) fromAddress(); });
    fromAddress();
    document.body.dataset.ready = "true";
}

// For the tests and for anyone at the console.
window.litcone = {
    state, show, press, keyWords, optionWords,
    get model() { return model; },
    drawWebGl() { webgl.draw(state.presses, variantForGl()); },
    set(keys, options, size) {
        location.hash = new URLSearchParams({ keys, options, size }).toString();
        show(readAddress());
    },
    edges(keys, options, width, height) { return model.edges(keys, width, height, options); },
    pixels(id) {
        const canvas = document.getElementById(id);
        if (id === "model") return Array.from(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data);
        const gl = webgl.gl, out = new Uint8Array(canvas.width * canvas.height * 4);
        gl.readPixels(0, 0, canvas.width, canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, out);
        // GL's rows run from the bottom up.
        const rows = [];
        for (let y = canvas.height - 1; y >= 0; --y) rows.push(...out.subarray(y * canvas.width * 4, (y + 1) * canvas.width * 4));
        return rows;
    },
};

start().catch(error => { document.getElementById("error").textContent = String(error); console.error(error); });
