// The lesson live: litcone's scene, turned with the arrow keys or the
// buttons, with any variant of the lighting, drawn by the project's own
// model (compiled to WebAssembly) and by WebGL, with every vertex's terms.
// The state lives in the page's address, so that a link shows one picture.
"use strict";

// The variant options of script/explain, the GL call each changes, and
// their values: a list of choices, or numbers.
const OPTIONS = [
    { name: "normals", label: "Rim normals", call: "glNormal3f(cos a, 1, sin a) or (cos a / 2, 1, sin a / 2)", choices: ["45", "slant"] },
    { name: "rim-normals", label: "Normal length", call: "glNormal3f without dividing by the length", choices: ["unit", "raw"] },
    { name: "normalize", label: "GL_NORMALIZE", call: "glEnable(GL_NORMALIZE)", choices: ["off", "on"] },
    { name: "apex-normal", label: "Apex normal", call: "GL_TRIANGLES, one apex normal for each", choices: ["shared", "per-triangle"] },
    { name: "shading", label: "Shading", call: "glShadeModel(GL_SMOOTH | GL_FLAT); per-pixel: not GL 1.x", choices: ["gouraud", "flat", "per-pixel"] },
    { name: "interpolation", label: "Interpolation", call: "glHint(GL_PERSPECTIVE_CORRECTION_HINT, ...)", choices: ["perspective", "screen-linear"] },
    { name: "shininess", label: "Shininess", call: "glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, N)", number: [0, 128, 1] },
    { name: "segments", label: "Segments", call: "the fan's rim vertices", number: [3, 360, 1] },
    { name: "light-w", label: "Light's w", call: "glLightfv(GL_LIGHT0, GL_POSITION, {-0.8, 0.4, 0.3, w})", choices: ["1", "0"] },
    { name: "light-fixed-to", label: "Light fixed to", call: "glLoadIdentity() before glLightfv(GL_POSITION)", choices: ["cone", "eye"] },
    { name: "viewer", label: "Viewer", call: "glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, ...)", choices: ["infinite", "local"] },
    { name: "step-back", label: "Step back in", call: "glTranslatef(0, 0, -2) on GL_PROJECTION or GL_MODELVIEW", choices: ["projection", "modelview"] },
    { name: "two-sided", label: "Two-sided", call: "glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, ...)", choices: ["off", "on"] },
    { name: "cull", label: "Culling", call: "glEnable(GL_CULL_FACE); glCullFace(...)", choices: ["none", "back", "front"] },
    { name: "attenuation", label: "Attenuation k0,k1,k2", call: "glLightf(GL_LIGHT0, GL_*_ATTENUATION, k)", triple: "1,0,0" },
    { name: "spot-direction", label: "Spot direction", call: "glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, ...)", triple: "0,0,-1" },
    { name: "spot-cutoff", label: "Spot cutoff", call: "glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, degrees)", number: [0, 180, 1], initial: 180 },
    { name: "spot-exponent", label: "Spot exponent", call: "glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, e)", number: [0, 128, 1] },
    { name: "material-ambient", label: "Material ambient", call: "glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ...)", triple: "1,1,1" },
    { name: "material-diffuse", label: "Material diffuse", call: "glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, ...)", triple: "1,1,1" },
    { name: "material-specular", label: "Material specular", call: "glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, ...)", triple: "1,1,1" },
    { name: "light-ambient", label: "Light ambient", call: "glLightfv(GL_LIGHT0, GL_AMBIENT, ...)", triple: "0.2,0.2,0.2" },
    { name: "light-diffuse", label: "Light diffuse", call: "glLightfv(GL_LIGHT0, GL_DIFFUSE, ...)", triple: "1,1,0.4" },
    { name: "light-specular", label: "Light specular", call: "glLightfv(GL_LIGHT0, GL_SPECULAR, ...)", triple: "1,1,1" },
    { name: "color-material", label: "GL_COLOR_MATERIAL", call: "glEnable(GL_COLOR_MATERIAL): the marker's red", choices: ["off", "on"] },
];
const DEFAULTS = Object.fromEntries(OPTIONS.map(o => [o.name, String(o.choices ? o.choices[0] : o.triple ?? o.initial ?? (o.name === "shininess" ? 20 : o.name === "segments" ? 10 : 0))]));

const state = { presses: [], options: { ...DEFAULTS }, width: 400, height: 300 };
let model = null, webgl = null, terms = null;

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

function pressesOf(words) {
    const presses = [];
    for (const word of words.split(/\s+/).filter(Boolean)) {
        const [count, key] = word.includes("*") ? word.split("*") : ["1", word];
        if (!["Left", "Right", "Up", "Down"].includes(key) || !/^[0-9]{1,5}$/.test(count)) continue;
        for (let i = 0; i < Number(count); ++i) presses.push(key);
    }
    return presses;
}

// The options that differ from litcone's scene, as the tools take them.
function optionWords() {
    return OPTIONS.filter(o => state.options[o.name] !== DEFAULTS[o.name]).map(o => `--${o.name} ${state.options[o.name]}`).join(" ");
}

function variantForGl() {
    const o = state.options, three = t => t.split(",").map(Number);
    return {
        normals: o.normals, rimNormals: o["rim-normals"], normalize: o.normalize, apexNormal: o["apex-normal"],
        shading: o.shading, shininess: Number(o.shininess), segments: Number(o.segments), lightW: Number(o["light-w"]),
        lightFixedTo: o["light-fixed-to"], viewer: o.viewer, stepBack: o["step-back"], twoSided: o["two-sided"],
        cull: o.cull, attenuation: three(o.attenuation), spotDirection: three(o["spot-direction"]),
        spotCutoff: Number(o["spot-cutoff"]), spotExponent: Number(o["spot-exponent"]),
        materialAmbient: three(o["material-ambient"]), materialDiffuse: three(o["material-diffuse"]),
        materialSpecular: three(o["material-specular"]), lightAmbient: three(o["light-ambient"]),
        lightDiffuse: three(o["light-diffuse"]), lightSpecular: three(o["light-specular"]), colorMaterial: o["color-material"],
    };
}

function fixed(value, decimals) {
    // Rounded values that print as -0.000 read as 0.000, as script/explain prints them.
    return (Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value).toFixed(decimals);
}
const triple = t => `(${t.map(x => fixed(x, 3)).join(", ")})`;
const rgb = c => `(${c.join(", ")})`;
const place = p => p.placement === "shown" ? `${fixed(p.x, 1)}, ${fixed(p.y, 1)}`
    : p.placement === "hidden" ? "hidden by the depth test" : "out of view";

function table(element, headings, rows) {
    element.replaceChildren();
    const head = element.createTHead().insertRow();
    for (const h of headings) head.appendChild(document.createElement("th")).textContent = h;
    const body = element.createTBody();
    for (const row of rows) {
        const tr = body.insertRow();
        for (const cell of row) tr.insertCell().textContent = cell;
    }
}

function show() {
    const keys = keyWords(state.presses), options = optionWords(), { width, height } = state;
    const explanation = JSON.parse(model.explain(keys, width, height, options));
    const error = document.getElementById("error");
    error.textContent = explanation.error ?? "";
    if (explanation.error) return;

    const canvas = document.getElementById("model");
    canvas.width = width; canvas.height = height;
    canvas.getContext("2d").putImageData(new ImageData(model.render(keys, width, height, options, 0), width, height), 0, 0);
    terms = [1, 2, 3].map(term => model.render(keys, width, height, options, term));

    const glCanvas = document.getElementById("webgl");
    glCanvas.width = width; glCanvas.height = height;
    const screenLinear = state.options.interpolation === "screen-linear";
    document.getElementById("webgl-note").textContent = screenLinear
        ? "WebGL 2 has no screen-linear interpolation; the model's picture alone shows it."
        : state.options.shading === "per-pixel" ? "Lit per pixel in the fragment shader: what GL 1.x cannot do." : "";
    if (webgl && !screenLinear) webgl.draw(state.presses, variantForGl());

    table(document.getElementById("vertices"), ["vertex", "screen", "normal (eye)", "n·L", "n·H", "specular factor", "RGB"],
        explanation.vertices.map(v => [v.name, place(v.screen), triple(v.normal), fixed(v.terms.nDotL, 3),
            fixed(v.terms.nDotH, 3), fixed(v.terms.specularFactor, 3), rgb(v.terms.rgb)]));
    table(document.getElementById("colours"), ["vertex", "emission", "ambient (light)", "ambient (global)", "diffuse", "specular", "sum", "RGB"],
        explanation.vertices.map(v => [v.name, triple(v.terms.emission), triple(v.terms.ambientLight),
            triple(v.terms.ambientScene), triple(v.terms.diffuse), triple(v.terms.specular), triple(v.terms.sum), rgb(v.terms.rgb)]));

    const size = `${width}x${height}`;
    const words = [`--size ${size}`, options, keys].filter(Boolean).join(" ");
    document.getElementById("explain-command").textContent = `script/explain ${words}`;
    document.getElementById("picture-command").textContent = options
        ? `script/explain --picture pose.png ${words}` : `script/snapshot pose.png --size ${size}${keys ? " " + keys : ""}`;
    document.getElementById("pose").textContent = keys ? `after ${keys}` : "the first frame, no key pressed";

    const address = new URLSearchParams({ keys, size });
    if (options) address.set("options", options);
    history.replaceState(null, "", "#" + address.toString());
}

function readAddress() {
    const address = new URLSearchParams(location.hash.slice(1));
    state.presses = pressesOf(address.get("keys") ?? "");
    const size = /^([0-9]{1,4})x([0-9]{1,4})$/.exec(address.get("size") ?? "");
    if (size) { state.width = Math.max(16, Number(size[1])); state.height = Math.max(16, Number(size[2])); }
    state.options = { ...DEFAULTS };
    const words = (address.get("options") ?? "").split(/\s+/).filter(Boolean);
    for (let i = 0; i + 1 < words.length; i += 2) {
        const name = words[i].replace(/^--/, "");
        if (name in DEFAULTS) state.options[name] = words[i + 1];
    }
    for (const o of OPTIONS) document.getElementById(`option-${o.name}`).value = state.options[o.name];
}

function press(key) {
    state.presses.push(key);
    show();
}

function buildControls() {
    const form = document.getElementById("options");
    for (const o of OPTIONS) {
        const row = document.createElement("div");
        row.className = "option";
        const label = document.createElement("label");
        label.htmlFor = `option-${o.name}`;
        label.textContent = o.label;
        let input;
        if (o.choices) {
            input = document.createElement("select");
            for (const c of o.choices) input.add(new Option(c, c));
        } else {
            input = document.createElement("input");
            if (o.number) Object.assign(input, { type: "number", min: o.number[0], max: o.number[1], step: o.number[2] });
            else input.pattern = "[-0-9.]+,[-0-9.]+,[-0-9.]+";
        }
        input.id = `option-${o.name}`;
        input.value = DEFAULTS[o.name];
        input.addEventListener("change", () => { state.options[o.name] = input.value; show(); });
        const call = document.createElement("code");
        call.textContent = o.call;
        row.append(label, input, call);
        form.appendChild(row);
    }
    for (const [id, key] of [["left", "Left"], ["right", "Right"], ["up", "Up"], ["down", "Down"]])
        document.getElementById(id).addEventListener("click", () => press(key));
    document.getElementById("reset").addEventListener("click", () => { state.presses = []; show(); });
    document.addEventListener("keydown", event => {
        const key = { ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down" }[event.key];
        if (!key || event.target.closest("input, select")) return;
        event.preventDefault();
        press(key);
    });
    // A drag turns the scene too, 2 degrees for every 8 pixels, for touch screens.
    let last = null;
    const canvas = document.getElementById("model");
    canvas.addEventListener("pointerdown", e => { last = [e.clientX, e.clientY]; });
    canvas.addEventListener("pointerup", () => { last = null; });
    canvas.addEventListener("pointermove", e => {
        hover(e);
        if (!last) return;
        const dx = e.clientX - last[0], dy = e.clientY - last[1];
        if (Math.abs(dx) >= 8) { state.presses.push(dx > 0 ? "Right" : "Left"); last[0] = e.clientX; show(); }
        if (Math.abs(dy) >= 8) { state.presses.push(dy > 0 ? "Down" : "Up"); last[1] = e.clientY; show(); }
    });
}

// The pixel under the pointer: its colour, and what each group of terms adds there.
function hover(event) {
    const canvas = event.currentTarget, box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
    const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || !terms) return;
    const at = (pixels) => { const i = 4 * (y * canvas.width + x); return [pixels[i], pixels[i + 1], pixels[i + 2]]; };
    const colour = at(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data);
    document.getElementById("pixel").textContent = `pixel ${x}, ${y}: ${rgb(colour)} = emission and ambient ${rgb(at(terms[0]))}`
        + ` + diffuse ${rgb(at(terms[1]))} + specular ${rgb(at(terms[2]))}, each clamped, interpolated like the whole`;
}

async function start() {
    document.getElementById("shader").textContent = FIXED_FUNCTION_SHADER + "\n" + FIXED_FUNCTION_FRAGMENT;
    buildControls();
    try {
        webgl = new FixedFunction(document.getElementById("webgl"));
    } catch (error) {
        document.getElementById("webgl-note").textContent = `WebGL is not available here: ${error.message}`;
    }
    model = await createLitconeModel();
    readAddress();
    window.addEventListener("hashchange", () => { readAddress(); show(); });
    show();
    document.body.dataset.ready = "true";
}

// For the tests and for anyone at the console.
window.litcone = {
    state, show, press, keyWords, optionWords,
    get model() { return model; },
    drawWebGl() { webgl.draw(state.presses, variantForGl()); },
    set(keys, options, size) {
        location.hash = new URLSearchParams({ keys, options, size }).toString();
        readAddress();
        show();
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
