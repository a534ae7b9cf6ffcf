// The pictures, drawn at the display's rate. The model draws in a worker of
// its own, with its own copy of the module, so that the page answers every
// key and pointer at once whatever the picture's size: the worker is asked
// for the latest state taken whenever it is free, and each animation frame
// puts the newest picture it has handed back (at most one) and draws
// WebGL's picture of the latest state (at most once). A held key so leaves
// no backlog, and the last picture drawn is the last state taken. At a
// size whose pictures cost the model less than half a display frame, the
// page's own model draws the latest state in the animation frame
// itself, which saves the round trip to the worker: a press is in the next
// frame's picture, as a blank page's would be. The tables follow the latest
// state taken in each animation frame, from its terms (tables.js).
"use strict";

// WebGL's drawing, or why there is none (a note, in the page's language).
let webgl = null, webglError = () => "";
// The animation frames that have passed, and the pictures of the model and
// of WebGL drawn in them: for the tests and the benchmark.
const drawCounts = { animation: 0, model: 0, webgl: 0 };

let worker = null;
let asked = null;        // what the worker is drawing (a pose and its state), or null when it is free
let latestAsked = null;  // the pose it was last asked for
let arrived = null;      // a picture it has handed back, not yet put
let shown = null;        // what the model's canvas shows: the pose, its state, explanation, cost and frame
let glShown = null;      // the pose WebGL's canvas shows
let fan = null;          // the fan WebGL draws, and the words of the options that made it
let frameAsked = false;
let waiting = [];        // callers waiting until the pictures show the state taken

// A display frame's length, measured when the page starts, and what the
// page says once a picture of the model takes longer at some size.
let displayFrame = 1000 / 60, speedNote = null;
const picturesAtSize = new Map(), costAtSize = new Map();

// The worker's own program, run in the worker beside the model's factory:
// it answers the page's requests in order, for the picture of a pose (with
// its explanation) or for a pixel of it, its colour and what each group of
// terms gives there (their pictures made when a pixel of the pose is first
// asked for, so that the page never reads its canvas back).
function workerMain() {
    const ready = createLitconeModel();
    let terms = null;
    self.onmessage = async ({ data: ask }) => {
        const litcone = await ready;
        const { keys, width, height, options } = ask.pose;
        if (ask.kind === "frame") {
            const started = performance.now();
            const result = litcone.frame(keys, width, height, options, ask.language);
            if (result.error !== undefined) {
                self.postMessage({ kind: "frame", error: result.error });
                return;
            }
            // The pixels are a view into the model's memory, which it keeps
            // for its next picture: a copy, handed over whole.
            const pixels = result.pixels.slice().buffer;
            self.postMessage({ kind: "frame", json: result.json, pixels, ms: performance.now() - started }, [pixels]);
            return;
        }
        const key = JSON.stringify(ask.pose);
        if (terms?.key !== key)
            terms = { key, pictures: [0, 1, 2, 3].map(term => litcone.render(keys, width, height, options, term)) };
        const at = 4 * (ask.y * width + ask.x);
        self.postMessage({ kind: "pixel", id: ask.id, colours: terms.pictures.map(p => [p[at], p[at + 1], p[at + 2]]) });
    };
}

function startWorker() {
    // From file:// a worker runs only a program that the page hands it: the
    // model's factory as model.js defines it (the name it keeps for its own
    // script's place, which the inlined module never needs, left unset).
    const program = `var _scriptDir;\nvar createLitconeModel = ${createLitconeModel};\n(${workerMain})();\n`;
    const url = URL.createObjectURL(new Blob([program], { type: "text/javascript" }));
    worker = new Worker(url);
    worker.addEventListener("message", () => URL.revokeObjectURL(url), { once: true });
    worker.addEventListener("message", ({ data }) => data.kind === "pixel" ? answerPixel(data) : takePicture(data));
    worker.addEventListener("error", event => {
        document.getElementById("error").textContent = String(event.message);
        console.error(event.message);
    });
}

// Asks the worker for the latest state taken, if it is free and has not
// drawn that already.
function askWorker() {
    if (asked || !lastGood) return;
    const pose = poseOf(lastGood);
    if (samePose(pose, latestAsked)) return;
    asked = { pose, state: copyState(lastGood) };
    latestAsked = pose;
    worker.postMessage({ kind: "frame", pose, language });
}

function takePicture(data) {
    const { pose, state: s } = asked;
    asked = null;
    if (data.error !== undefined) refuseDrawn(s, data.error);
    else arrived = { pose, state: s, explanation: JSON.parse(data.json), pixels: data.pixels, ms: data.ms };
    draw();
}

// Whether the model's last picture at a state's size cost less than half a
// display frame.
function quick(s) {
    return costAtSize.get(`${s.width}x${s.height}`) < displayFrame / 2;
}

// A state to be drawn: the worker asked (unless the size is quick), the
// next animation frame asked.
function draw() {
    if (lastGood && !quick(lastGood)) askWorker();
    askFrame();
}

// The latest state drawn by the page's own model, now.
function drawHere(s) {
    const pose = poseOf(s), started = performance.now();
    const result = model.frame(pose.keys, pose.width, pose.height, pose.options, language);
    latestAsked = pose;
    if (result.error !== undefined) refuseDrawn(s, result.error);
    else arrived = { pose, state: copyState(s), explanation: JSON.parse(result.json), pixels: result.pixels,
                     ms: performance.now() - started };
}

function askFrame() {
    if (frameAsked) return;
    frameAsked = true;
    requestAnimationFrame(animationFrame);
}

function animationFrame(time) {
    frameAsked = false;
    ++drawCounts.animation;
    if (!arrived && !asked && lastGood && quick(lastGood) && !samePose(latestAsked, poseOf(lastGood))) drawHere(lastGood);
    if (arrived) {
        putPicture(arrived, time);
        arrived = null;
        ++drawCounts.model;
    }
    if (lastGood) showTerms(lastGood);
    if (lastGood && webgl && !samePose(glShown, poseOf(lastGood))) {
        drawWebGl(lastGood);
        ++drawCounts.webgl;
    }
    if (settled()) {
        for (const resolve of waiting) resolve();
        waiting = [];
    } else if (!asked) {
        // A picture of an older state was put, or the page's own model is
        // to draw the latest: on to it (a busy worker asks again itself).
        draw();
    }
}

// Whether the pictures show the state taken and nothing is on its way.
function settled() {
    if (!lastGood) return !asked && !arrived;
    const pose = poseOf(lastGood);
    return !asked && !arrived && samePose(shown?.pose, pose) && (!webgl || samePose(glShown, pose));
}

function whenSettled() {
    if (settled()) return Promise.resolve();
    return new Promise(resolve => { waiting.push(resolve); draw(); });
}

// The model's canvas is drawn, not read (a pixel's colour comes from the
// worker), so that the browser keeps it where it composites it.
function modelContext() {
    return document.getElementById("model").getContext("2d");
}

// The model's picture into its canvas (which is resized only when the size
// changes, as resizing clears it and lays it out anew) and the overlay for
// it, in the animation frame that began at `time`.
function putPicture(picture, time) {
    const { width, height } = picture.pose, canvas = document.getElementById("model");
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    // The worker's pixels are its to give; the page's own model's a view into
    // its memory, good until its next call.
    const { pixels, ...kept } = picture;
    const data = pixels instanceof ArrayBuffer ? new Uint8ClampedArray(pixels)
        : new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
    modelContext().putImageData(new ImageData(data, width, height), 0, 0);
    // What is shown, without its pixels, which the canvas keeps.
    shown = { ...kept, drawnAt: time };
    drawVectors(picture.explanation, width, height);
    showFigure();
    showTrack();
    noteSpeed(picture);
    document.body.dataset.ready = "true";
}

// The overlay's explanation and size: the picture's that is shown.
const overlaid = () => shown ? [shown.explanation, shown.pose.width, shown.pose.height] : [null, 0, 0];

// Once a picture of the model at a size takes longer than a display frame
// (its first at a size, which also grows the model's memory, left out),
// the page says so, once for that size.
function noteSpeed(picture) {
    const size = `${picture.pose.width}x${picture.pose.height}`, count = (picturesAtSize.get(size) ?? 0) + 1;
    picturesAtSize.set(size, count);
    costAtSize.set(size, picture.ms);
    if (speedNote && speedNote.size !== size) speedNote = null;
    if (!speedNote && count > 1 && picture.ms > displayFrame)
        speedNote = { size, ms: Math.round(picture.ms), frame: Math.round(displayFrame) };
    showSpeedNote();
}

function showSpeedNote() {
    const note = document.getElementById("model-note");
    const words = speedNote ? said("page.slow", speedNote.size, speedNote.ms, speedNote.frame) : "";
    if (note.textContent !== words) note.textContent = note.title = words;
}

function measureDisplay() {
    const times = [];
    const tick = time => {
        times.push(time);
        if (times.length < 11) { requestAnimationFrame(tick); return; }
        const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
        displayFrame = gaps[gaps.length >> 1];
    };
    requestAnimationFrame(tick);
}

// WebGL's picture of a state (none where it changes what WebGL cannot
// draw), and the note on what it shows. The fan is asked of the model
// when the options that make it change.
function drawWebGl(s) {
    const canvas = document.getElementById("webgl");
    if (canvas.width !== s.width) canvas.width = s.width;
    if (canvas.height !== s.height) canvas.height = s.height;
    const gl = glStateOf(s);
    if (!gl.drawable) {
        clearWebGl();
    } else {
        if (fan?.words !== gl.fanWords) fan = { words: gl.fanWords, ...JSON.parse(model.fan(gl.fanWords, language)) };
        webgl.draw(gl, fan);
    }
    glShown = poseOf(s);
    showWebGlNote();
}

function clearWebGl() {
    const gl = webgl.gl;
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
}

// What WebGL's picture shows of the options' values that GL 1.x cannot
// draw, each said by the catalogue's row for the option and its value: of
// those WebGL cannot draw either, where there are such, else of the others.
function showWebGlNote() {
    const o = (lastGood ?? state).options, noted = OPTIONS.filter(x => changed(x, o)
        && `page.webgl.${x.name}.${o[x.name]}` in WORDS[language]);
    const undrawn = noted.filter(x => !x.webgl.length);
    document.getElementById("webgl-note").textContent = !webgl ? said("page.noWebGl", webglError())
        : (undrawn.length ? undrawn : noted).map(x => said(`page.webgl.${x.name}.${o[x.name]}`)).join(" ");
}

// Nothing drawn: both pictures black, the overlay and the tables left as
// they are, for the state refused.
function clearPictures() {
    const canvas = document.getElementById("model");
    modelContext().clearRect(0, 0, canvas.width, canvas.height);
    if (webgl) clearWebGl();
}

// A pixel of the model's picture shown: its colour and what each group of
// terms adds there, handed to answer when the worker has them (the latest
// question only).
let pixelAsked = null;

function askPixel(x, y, answer) {
    pixelAsked = { id: (pixelAsked?.id ?? 0) + 1, answer };
    worker.postMessage({ kind: "pixel", id: pixelAsked.id, pose: shown.pose, x, y });
}

function answerPixel(data) {
    if (data.id === pixelAsked?.id) pixelAsked.answer(data.colours);
}
