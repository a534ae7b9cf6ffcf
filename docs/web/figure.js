// The textbook's figure of the lighting equation's vectors at one vertex,
// as script/explain --vectors draws it: n, L, V, H and R as unit arrows from
// the vertex over the trace of the surface, the angles θi, n to H and R to V
// as arcs, and the legend's lines, all from the model's numbers and words
// (its vectors()). The vertex is the one under the pointer on the model's
// picture (the nearest within a few pixels; the last one stays when the
// pointer leaves), or the one chosen in the table of vertices, or the
// address's; before any, the one the tool picks. The panel's own words are
// the catalogue's, by name.
"use strict";

// The arrows' colours, as the tool draws them.
const FIGURE_ARROWS = [["V", "#8ce673"], ["L", "#ffd91a"], ["R", "#ff80bf"], ["H", "#33d9ff"], ["n", "#ffffff"]];
// The arcs: between which vectors, at what radius (a unit vector's length
// is 1), and which angle of the model's they are.
const FIGURE_ARCS = [["n", "L", 0.28, "nL", "θi = "], ["n", "H", 0.55, "nH", ""], ["R", "V", 0.72, "rV", ""]];
const FIGURE_WIDTH = 400, FIGURE_HEIGHT = 250, SURFACE_HALF = 1.1;

// The figure of a state at a vertex (null for the tool's own choice), as
// the model gives it, or its refusal: {error: MESSAGE}.
function vectorsOf(s, vertex) {
    const pose = poseOf(s);
    return JSON.parse(model.vectors(pose.keys, pose.width, pose.height, pose.options, vertex ?? "", language));
}

const svgElement = (name, attributes, text) => {
    const e = document.createElementNS("http://www.w3.org/2000/svg", name);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
    if (text !== undefined) e.textContent = text;
    return e;
};
const at2 = v => v.toFixed(2);

// The drawing: the plane's coordinates from the vertex fitted into the
// picture, one unit a unit vector's length, as the tool fits them.
function drawFigure(svg, f) {
    svg.replaceChildren();
    const arcs = FIGURE_ARCS.map(([a, b, radius, angle, prefix]) => {
        const from = Math.atan2(f.plane[a][1], f.plane[a][0]), to = Math.atan2(f.plane[b][1], f.plane[b][0]);
        let sweep = to - from;
        sweep -= 2 * Math.PI * Math.round(sweep / (2 * Math.PI));
        return { radius, from, sweep, text: prefix + f.angles[angle].text };
    });
    let x0 = -SURFACE_HALF, x1 = SURFACE_HALF, y0 = -0.15, y1 = 0.1;
    const include = (x, y) => { x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y); };
    for (const [letter] of FIGURE_ARROWS) include(...f.plane[letter]);
    for (const arc of arcs)
        for (let k = 0; k <= 16; ++k)
            include(arc.radius * Math.cos(arc.from + arc.sweep * k / 16), arc.radius * Math.sin(arc.from + arc.sweep * k / 16));
    const pad = 22, scale = Math.min((FIGURE_WIDTH - 2 * pad) / (x1 - x0), (FIGURE_HEIGHT - 2 * pad) / (y1 - y0));
    const ox = FIGURE_WIDTH / 2 - scale * (x0 + x1) / 2, oy = FIGURE_HEIGHT / 2 + scale * (y0 + y1) / 2;
    const point = (x, y) => [ox + scale * x, oy - scale * y];

    const [sx0, sy] = point(-SURFACE_HALF, 0), [sx1] = point(SURFACE_HALF, 0);
    svg.append(svgElement("line", { x1: at2(sx0), y1: at2(sy), x2: at2(sx1), y2: at2(sy), class: "surface" }));
    let hatching = "";
    for (let x = -SURFACE_HALF + 0.1; x <= SURFACE_HALF + 1e-9; x += 0.1) {
        const [hx0, hy0] = point(x, 0), [hx1, hy1] = point(x - 0.07, -0.07);
        hatching += `M${at2(hx0)} ${at2(hy0)}L${at2(hx1)} ${at2(hy1)}`;
    }
    svg.append(svgElement("path", { d: hatching, class: "hatching" }));
    const [cx, cy] = point(0, 0);
    for (const arc of arcs) {
        const r = arc.radius * scale, end = arc.from + arc.sweep;
        // The picture's y runs down: a turn the plane's way is against the SVG's sweep.
        svg.append(svgElement("path", { class: "arc", d: `M${at2(cx + r * Math.cos(arc.from))} ${at2(cy - r * Math.sin(arc.from))}`
            + `A${at2(r)} ${at2(r)} 0 0 ${arc.sweep > 0 ? 0 : 1} ${at2(cx + r * Math.cos(end))} ${at2(cy - r * Math.sin(end))}` }));
        const middle = arc.from + arc.sweep / 2;
        svg.append(svgElement("text", { x: at2(cx + (r + 14) * Math.cos(middle)), y: at2(cy - (r + 14) * Math.sin(middle)),
                                        class: "angle" }, arc.text));
    }
    for (const [letter, colour] of FIGURE_ARROWS) {
        const [tx, ty] = point(...f.plane[letter]), length = Math.hypot(tx - cx, ty - cy);
        if (length < 2) continue;
        const ux = (tx - cx) / length, uy = (ty - cy) / length, head = Math.min(9, length / 2);
        const g = svgElement("g", { "data-vector": letter, stroke: colour, fill: colour });
        g.append(svgElement("line", { x1: at2(cx), y1: at2(cy), x2: at2(tx - ux * head * 0.8), y2: at2(ty - uy * head * 0.8),
                                      "data-tip": `${at2(tx)} ${at2(ty)}` }));
        g.append(svgElement("polygon", { points: [[tx, ty], [tx - ux * head - uy * head / 2, ty - uy * head + ux * head / 2],
                                                  [tx - ux * head + uy * head / 2, ty - uy * head - ux * head / 2]]
            .map(p => p.map(at2).join(",")).join(" ") }));
        g.append(svgElement("text", { x: at2(tx + ux * 10), y: at2(ty + uy * 10), class: "letter", stroke: "none" }, letter));
        svg.append(g);
    }
    svg.append(svgElement("text", { x: at2(point(0.7, 0)[0]), y: at2(sy + 22), class: "surface-name" }, f.surface));
    svg.append(svgElement("circle", { cx: at2(cx), cy: at2(cy), r: 3, class: "vertex" }));
}

// The panel for the state the model's picture shows, at the chosen vertex.
function showFigure() {
    const svg = document.getElementById("figure-drawing"), legend = document.getElementById("figure-legend");
    document.getElementById("figure-heading").textContent = said("page.figure.heading");
    document.getElementById("figure-hint").textContent = said("page.figure.hint");
    if (!shown) return;
    const f = vectorsOf(shown.state, view.vertex);
    const title = document.getElementById("figure-title");
    for (const row of document.querySelectorAll("#vertices tbody tr"))
        row.classList.toggle("chosen", !f.error && shown.explanation.vertices[row.rowIndex - 1]?.name === f.vertex);
    if (f.error) {
        title.textContent = f.error;
        svg.replaceChildren();
        svg.setAttribute("aria-label", title.textContent);
        legend.replaceChildren();
        return;
    }
    title.textContent = f.title;
    svg.setAttribute("aria-label", said("page.figure.drawing", f.title));
    drawFigure(svg, f);
    legend.replaceChildren(...f.legend.map(group => {
        const p = document.createElement("p");
        for (const line of group) p.appendChild(document.createElement("span")).textContent = line;
        return p;
    }));
}

// A vertex chosen: the figure and the address follow.
function chooseVertex(name) {
    if (name === view.vertex) return;
    view.vertex = name;
    showFigure();
    showState();
}

// The pointer on the model's picture: the nearest vertex in view within
// reach, if there is one.
function followPointer(event) {
    const e = shown?.explanation;
    if (!e) return;
    const canvas = document.getElementById("model"), box = canvas.getBoundingClientRect();
    const perPixel = box.width / canvas.width, at = canvasPoint(canvas, event);
    let nearest = null, distance = VERTEX_REACH;
    for (const v of e.vertices) {
        const d = Math.hypot(v.screen.x - at.x, v.screen.y - at.y) * perPixel;
        if (v.screen.placement === "shown" && d <= distance) { nearest = v.name; distance = d; }
    }
    if (nearest) chooseVertex(nearest);
}

// What the address asks to be shown, once its state is taken: the box for
// n, L and H; the terms table, the track or the figure's panel scrolled
// into view (the first of these asked for).
function showView() {
    const box = document.getElementById("draw-vectors");
    if (box.checked !== view.show.has("vectors")) {
        box.checked = view.show.has("vectors");
        drawVectors(...overlaid());
    }
    showFigure();
    showTrack();
    const target = view.show.has("terms") ? "vertices" : view.show.has("track") ? "track"
        : view.show.has("figure") ? "figure" : null;
    if (target) document.getElementById(target).scrollIntoView({ block: "start" });
}

function listenToFigure() {
    document.getElementById("draw-vectors").addEventListener("change", event => {
        if (event.target.checked) view.show.add("vectors");
        else view.show.delete("vectors");
        showState();
    });
    document.getElementById("vertices").addEventListener("click", event => {
        const row = event.target.closest("tbody tr");
        const v = row && shown?.explanation.vertices[row.rowIndex - 1];
        if (v) chooseVertex(v.name);
    });
}
