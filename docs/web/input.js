// The keys and the pointers. The arrow keys turn the cone where they have
// no use of their own: with the picture or a button, a box or a select
// focused; with nothing focused, while the picture is in view, and else
// they scroll the page. A field, a slider and a region that scrolls (a
// table too wide for the page, the shader) keep them. A drag on the picture
// turns the cone, by where the fingers are together (a pinch does not
// turn it); one that starts on a light's marker moves that light. Pointing
// at a picture, or tapping it, shows a pixel's colour and its terms.
"use strict";

const ARROWS = { ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down" };
// The inputs that have no use for the arrow keys (a radio button keeps
// them: they choose among its group).
const ARROWLESS_INPUTS = ["button", "checkbox", "color", "file", "image", "reset", "submit"];

// Whether an element scrolls, so that the arrow keys scroll it.
function scrolls(element) {
    const style = getComputedStyle(element);
    return (/auto|scroll/.test(style.overflowX) && element.scrollWidth > element.clientWidth)
        || (/auto|scroll/.test(style.overflowY) && element.scrollHeight > element.clientHeight);
}

// Whether at least half of the model's picture is in view.
function pictureInView() {
    const box = document.getElementById("model").getBoundingClientRect();
    const seen = Math.min(box.bottom, innerHeight) - Math.max(box.top, 0);
    return seen >= box.height / 2;
}

// Whether the arrow keys pressed with the focus on an element turn the cone.
function arrowsTurn(element) {
    if (!element || element === document.body || element === document.documentElement) return pictureInView();
    if (element.matches("textarea, [contenteditable]:not([contenteditable=false])")) return false;
    if (element.matches("input")) return ARROWLESS_INPUTS.includes(element.type);
    return !scrolls(element);
}

function listenToKeys() {
    document.addEventListener("keydown", event => {
        const key = ARROWS[event.key];
        if (!key || event.altKey || event.ctrlKey || event.metaKey || !arrowsTurn(event.target)) return;
        // A select would change its value with them; an open one keeps its
        // keys to itself.
        event.preventDefault();
        press(key);
    });
}

// How near a pointer must come to a vertex on the screen, in CSS pixels,
// to take it: for the figure of the vectors and a quiz's answer alike.
const VERTEX_REACH = 8;

// A pointer's place in a canvas's own pixels, however large it is shown.
function canvasPoint(canvas, event) {
    const box = canvas.getBoundingClientRect();
    return { x: (event.clientX - box.left) * canvas.width / box.width, y: (event.clientY - box.top) * canvas.height / box.height };
}

// A light dragged: which one (the option that places it, the one whose row
// sets the shader's place of that light from three numbers), the matrix it
// is given with, and where the drag is, in the picture and in eye
// coordinates. Across the screen it moves in the plane through the light
// that faces the viewer, with Shift towards the viewer (down) and away (up).
// A pixel at the light's distance d from the camera spans 2 d tan 30
// degrees / height (the field of view is 60 degrees); the step in eye
// coordinates goes back through the matrix the light is given with: its
// upper 3x3 is a rotation, which its transpose undoes (a translation moves
// no step). Shift pressed or let go starts the drag anew where it is, so
// that the light moves on from there rather than jumping.
function lightDragFrom(at, second, depth, pointer) {
    const { explanation, state: s } = shown, target = second ? "secondLightEye" : "lightEye";
    const option = OPTIONS.find(o => isTriple(o) && o.webgl.some(use => use.target === target)).name;
    const gl = glStateOf(s);
    return { pointer, option, depth, from: at, height: shown.pose.height,
             light: second ? explanation.secondLight : explanation.light,
             matrix: gl.givenWith[target], position: s.options[option].split(",").map(Number), camera: gl.camera[2] };
}

// Where the dragged light is for the pointer at `at`: its position as the
// option takes it, and in eye coordinates.
function lightAt(drag, at) {
    const distance = drag.camera - drag.light[2], scale = 2 * distance * Math.tan(Math.PI / 6) / drag.height;
    const dx = (at.x - drag.from.x) * scale, dy = (at.y - drag.from.y) * scale;
    const step = drag.depth ? [0, 0, dy] : [dx, -dy, 0], m = drag.matrix;
    return { position: drag.position.map((p, c) => p + m[c * 4] * step[0] + m[c * 4 + 1] * step[1] + m[c * 4 + 2] * step[2]),
             light: drag.light.map((l, c) => l + step[c]) };
}

function moveLight(drag, at, depth) {
    if (depth !== drag.depth) {
        Object.assign(drag, lightAt(drag, drag.at ?? drag.from), { from: drag.at ?? drag.from, depth });
    }
    drag.at = at;
    const text = lightAt(drag, at).position.map(p => String(Number(p.toFixed(3)))).join(",");
    if (text === state.options[drag.option]) return;
    state.options[drag.option] = text;
    take();
}

// The marker of a light (the first or the second) within reach of a point
// of the picture, or null.
function markerAt(at) {
    const e = shown?.explanation;
    if (!e || document.body.classList.contains("stale")) return null;
    const near = m => m?.placement === "shown" && Math.hypot(at.x - m.x, at.y - m.y) <= 12;
    if (e.lightW !== 0 && near(e.marker)) return { second: false };
    if (near(e.secondMarker)) return { second: true };
    return null;
}

// 2 degrees a press for every 8 pixels that the pointers move together.
const PIXELS_A_PRESS = 8;

function listenToPointers() {
    const canvas = document.getElementById("model");
    const pointers = new Map();
    let turnFrom = null, lightDrag = null;
    const centre = () => {
        const all = [...pointers.values()];
        return { x: all.reduce((s, p) => s + p.x, 0) / all.length, y: all.reduce((s, p) => s + p.y, 0) / all.length };
    };
    const lift = e => {
        pointers.delete(e.pointerId);
        if (lightDrag?.pointer === e.pointerId) lightDrag = null;
        // The turn goes on from where the other fingers are.
        turnFrom = pointers.size && !lightDrag ? centre() : null;
    };
    canvas.addEventListener("pointerdown", e => {
        const at = canvasPoint(canvas, e), marker = pointers.size ? null : markerAt(at);
        pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (marker) lightDrag = lightDragFrom(at, marker.second, e.shiftKey, e.pointerId);
        if (!lightDrag) turnFrom = centre();
        canvas.setPointerCapture(e.pointerId);
        hover(e);
    });
    canvas.addEventListener("pointerup", lift);
    canvas.addEventListener("pointercancel", lift);
    canvas.addEventListener("lostpointercapture", lift);
    canvas.addEventListener("pointermove", e => {
        if (!pointers.has(e.pointerId)) { hover(e); return; }
        // The pointer came back without its button: the drag ended outside.
        if (e.buttons === 0) { lift(e); hover(e); return; }
        pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (lightDrag) {
            if (lightDrag.pointer === e.pointerId) moveLight(lightDrag, canvasPoint(canvas, e), e.shiftKey);
            return;
        }
        const now = centre(), dx = now.x - turnFrom.x, dy = now.y - turnFrom.y;
        if (Math.abs(dx) >= PIXELS_A_PRESS) { press(dx > 0 ? "Right" : "Left"); turnFrom.x = now.x; }
        if (Math.abs(dy) >= PIXELS_A_PRESS) { press(dy > 0 ? "Down" : "Up"); turnFrom.y = now.y; }
    });
    const webglCanvas = document.getElementById("webgl");
    webglCanvas.addEventListener("pointermove", hover);
    webglCanvas.addEventListener("pointerdown", hover);
    for (const c of [canvas, webglCanvas])
        c.addEventListener("pointerleave", e => { if (e.pointerType === "mouse") showPixel(() => said("page.hint")); });
}

// The pixel under the pointer: its colour, and on the model's picture what
// each group of terms adds there.
function hover(event) {
    const canvas = event.currentTarget, box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
    const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || document.body.classList.contains("stale")) return;
    if (canvas.id === "webgl") {
        if (!webgl) return;
        const gl = webgl.gl, colour = new Uint8Array(4);
        // GL's rows run from the bottom up.
        gl.readPixels(x, canvas.height - 1 - y, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, colour);
        const seen = [...colour.subarray(0, 3)];
        showPixel(() => said("page.webglPixel", x, y, rgb(seen)));
        return;
    }
    followPointer(event);
    if (shown) askPixel(x, y, colours => showPixel(() => said("page.pixel", x, y, ...colours.map(rgb))));
}

function listenToInput() {
    listenToKeys();
    listenToPointers();
}
