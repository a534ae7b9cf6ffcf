// Drawn over the model's picture: n (white), L (yellow) and H (blue), half
// a unit long, at the vertices that face the light and at the one with the
// largest n·H, in the colours of script/explain --figure, and a red ring
// round the light's marker, when the box asks for them; and always, with a
// second light, a dashed blue ring round its marker, which the model draws
// as red as the first light's.
"use strict";

const VECTORS = [["normal", "#ffffff"], ["toLight", "#ffd91a"], ["halfway", "#33d9ff"]];
const SECOND_RING = "#4da6ff";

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

function ring(context, at, colour, dashed) {
    context.strokeStyle = colour;
    context.lineWidth = 2;
    context.setLineDash(dashed ? [4, 3] : []);
    context.beginPath();
    context.arc(at.x, at.y, 9, 0, 2 * Math.PI);
    context.stroke();
    context.setLineDash([]);
}

// The overlay for an explanation of a picture of the given size (none
// before the first picture).
function drawVectors(explanation, width, height) {
    const canvas = document.getElementById("vectors"), context = canvas.getContext("2d");
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    context.clearRect(0, 0, canvas.width, canvas.height);
    if (!explanation) return;
    if (explanation.secondMarker?.placement === "shown") ring(context, explanation.secondMarker, SECOND_RING, true);
    if (!document.getElementById("draw-vectors").checked) return;
    context.lineCap = "round";
    const vertices = explanation.vertices;
    const nearest = vertices.reduce((best, v, i) => v.terms.nDotH > vertices[best].terms.nDotH ? i : best, 0);
    vertices.forEach((v, i) => {
        if (v.screen.placement !== "shown" || !(v.terms.nDotL > 0 || i === nearest)) return;
        for (const [name, colour] of VECTORS)
            if (v.tips[name].placement === "shown") arrow(context, v.screen, v.tips[name], colour);
    });
    if (explanation.marker.placement === "shown") ring(context, explanation.marker, "#ff4040", false);
}
