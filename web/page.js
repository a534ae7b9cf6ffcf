// The lesson live: litcone's scene, turned with the arrow keys, the buttons
// or a drag, with any variant of the lighting, drawn by the project's own
// model (compiled to WebAssembly) and by WebGL, with every vertex's terms.
// The state lives in the page's address, so that a link shows one picture,
// in the language it was read in; every word of it is the module's. The
// page's scripts, in the order index.html loads them after the model:
// fixed_function.js (WebGL), address.js (the state and its address),
// language.js (the words and numbers), gl_state.js (WebGL's state from the
// option table), tables.js, vectors.js, figure.js (the figure of the
// vectors at a vertex), track.js (the specular factor over the presses),
// controls.js, frames.js (drawing), input.js (keys and pointers), quiz.js
// (the lesson's questions), and this one, which takes each state and
// starts the page.
"use strict";

// What is said above the command lines, in the page's language: what the
// address asked for and was not taken, or why the state was refused.
let notice = () => "";
// The line under the pictures: the hint, or a pixel's colour and terms.
let pixelWords = () => said("page.hint");

const notesSaid = notes => notes.map(note => note()).join("; ");

// Takes the state asked for, or refuses it. Taken, the address, the command
// lines, the count of presses and the controls follow at once, the tables
// at the next animation frame and the pictures as soon as they are drawn.
// Refused, the state goes back to the last one taken, the pictures are
// marked as not what was asked for, and the model's refusal is returned (a
// note, which says it in the page's language).
function take() {
    if (refusalOf(state) !== undefined) {
        const refused = copyState(state);
        Object.assign(state, copyState(lastGood ?? sceneState()));
        markStale();
        return () => refusalOf(refused);
    }
    accept([]);
    return undefined;
}

// The state taken, and what is said of it: the notes on what was not.
function accept(notes) {
    lastGood = copyState(state);
    notice = () => notes.length ? said("page.notTaken", notesSaid(notes)) : "";
    document.body.classList.remove("stale");
    showState();
    syncControls();
    draw();
}

// A press, taken at once; more presses than the tools take are not, with
// the tools' message.
function press(key) {
    if (state.presses.length >= model.mostPresses()) {
        const tooMany = pressesOf(`${keyWords(state.presses)} ${key}`).dropped;
        notice = () => said("page.notTaken", notesSaid(tooMany));
        showState();
        return;
    }
    state.presses.push(key);
    accept([]);
}

function markStale() {
    document.body.classList.add("stale");
    if (!lastGood) clearPictures();
    showState();
}

// The model refused a state only when it came to draw it: the page goes
// back to the state its picture shows, and says why in its language (as
// the model said it while drawing, should its terms take the state).
function refuseDrawn(refused, message) {
    lastGood = shown ? copyState(shown.state) : null;
    Object.assign(state, copyState(lastGood ?? sceneState()));
    notice = () => said("page.notTaken", refusalOf(refused) ?? message);
    showState();
    syncControls();
    // Nothing drawn at all: the page is as ready as it will be.
    if (!lastGood) {
        markStale();
        document.body.dataset.ready = "true";
    }
}

// The words that follow the state at once: the address, the command lines,
// the count of presses, what is said and whether the pictures show it.
function showState() {
    document.getElementById("error").textContent = notice();
    const stale = document.body.classList.contains("stale");
    document.getElementById("stale-note").textContent = !stale ? "" : said(lastGood ? "page.stale" : "page.nothing");
    if (!lastGood) return;
    const { keys, width, height, options } = poseOf(lastGood), size = `${width}x${height}`;
    const words = [`--size ${size}`, options, keys].filter(Boolean).join(" ");
    document.getElementById("explain-command").textContent = `script/explain ${words}`;
    document.getElementById("picture-command").textContent = options
        ? `script/explain --picture pose.png ${words}` : `script/snapshot pose.png --size ${size}${keys ? " " + keys : ""}`;
    const pose = document.getElementById("pose");
    pose.textContent = keys ? said("page.after", keys) : said("page.firstFrame");
    pose.title = pose.textContent;
    history.replaceState(null, "", addressOf(lastGood));
}

function showPixel(words) {
    pixelWords = words;
    document.getElementById("pixel").textContent = words();
}

// Every word of the page in its language, and the language in the address;
// the state, what is said and a refused field's value stay.
function relabel() {
    applyLanguage();
    labelControls();
    showValues(true);
    showState();
    showFieldNotes();
    showSpeedNote();
    showWebGlNote();
    showPixel(pixelWords);
    if (lastGood) showTerms(lastGood);
    showQuiz();
    showFigure();
    showTrack();
}

// The state the address asks for, taken as far as it can be: readAddress
// keeps only what the model takes.
function fromAddress() {
    accept(readAddress(location.hash));
    relabel();
    showView();
}

async function start() {
    // lighting() serves both stages: listed once, above them.
    const shared = "(lighting(), above)";
    document.getElementById("shader").textContent = [
        "// ---- both stages: the lighting equation ----", LIGHTING.trim(), "",
        FIXED_FUNCTION_SHADER.replace(LIGHTING, `// ${shared}\n`), FIXED_FUNCTION_FRAGMENT.replace(LIGHTING, `// ${shared}\n`),
    ].join("\n");
    // The worker's model loads beside the page's own.
    startWorker();
    measureDisplay();
    model = await createLitconeModel();
    ({ languages: LANGUAGES, options: OPTIONS, notions: NOTIONS } = JSON.parse(model.schema()));
    DEFAULTS = Object.fromEntries(OPTIONS.map(o => [o.name, o.default]));
    loadWords();
    language = languageNamed(new URLSearchParams(location.hash.slice(1)).get("lang") ?? "") ?? browserLanguage();
    applyLanguage();
    showPixel(() => said("page.hint"));
    // WebGL's drawing, where the browser offers WebGL 2 and its shaders compile.
    const gl = FixedFunction.contextOf(document.getElementById("webgl"));
    try {
        if (gl) webgl = new FixedFunction(gl);
        else webglError = () => said("page.noWebGl2");
    } catch (error) {
        webglError = () => error.message;
    }
    buildControls();
    buildQuiz();
    listenToInput();
    listenToFigure();
    // An address typed or pasted anew; not the one the page wrote itself.
    window.addEventListener("hashchange", () => { if (!lastGood || location.hash !== addressOf(lastGood)) fromAddress(); });
    fromAddress();
}

// For the tests, the benchmark and anyone at the console.
window.litcone = {
    state, press, keyWords, optionWords, drawCounts, glState: () => glStateOf(lastGood ?? state),
    get model() { return model; },
    // The pose the model's picture shows, how many presses it has, when the
    // animation frame that drew it began and what it cost the model (ms).
    get shown() {
        return shown && { ...shown.pose, presses: shown.state.presses.length, drawnAt: shown.drawnAt, ms: shown.ms };
    },
    // A promise kept once the pictures show the state taken.
    settled: whenSettled,
    set(keys, options, size) {
        location.hash = new URLSearchParams({ keys, options, size }).toString();
        fromAddress();
        return whenSettled();
    },
    drawWebGl() { drawWebGl(state); },
    edges(keys, options, width, height) { return model.edges(keys, width, height, options); },
    pixels(id) {
        const canvas = document.getElementById(id);
        if (id === "model") return Array.from(modelContext().getImageData(0, 0, canvas.width, canvas.height).data);
        const gl = webgl.gl, out = new Uint8Array(canvas.width * canvas.height * 4);
        gl.readPixels(0, 0, canvas.width, canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, out);
        // GL's rows run from the bottom up.
        const rows = [];
        for (let y = canvas.height - 1; y >= 0; --y) rows.push(...out.subarray(y * canvas.width * 4, (y + 1) * canvas.width * 4));
        return rows;
    },
};

start().catch(error => { document.getElementById("error").textContent = String(error); console.error(error); });
