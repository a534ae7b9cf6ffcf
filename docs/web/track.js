// The track of the specular factor over the presses, as script/explain
// --plot draws it: for each vertex that ever has a highlight, its specular
// factor after each of the state's presses, from the model's terms, as a
// small SVG plot. Shown when the address asks for it (show=track); its
// words are the catalogue's, by name.
"use strict";

// The plot's colours, as the tool's.
const TRACK_COLOURS = ["#ffd24d", "#5cd1ff", "#ff7f7f", "#9dff8a", "#d9a3ff", "#ffffff"];
const TRACK_WIDTH = 400, TRACK_HEIGHT = 170, TRACK_LEFT = 36, TRACK_RIGHT = 10, TRACK_TOP = 10, TRACK_BOTTOM = 34;
// At most this many presses are sampled, evenly: a full turn is 180.
const TRACK_SAMPLES = 360;

// The presses sampled and each vertex's factor after them, for a state, in
// one call of the model.
function trackOf(s) {
    const pose = poseOf(s), count = s.presses.length;
    const t = JSON.parse(model.track(keyWords(s.presses), pose.width, pose.height, pose.options, TRACK_SAMPLES, language));
    if (t.error) return { error: t.error };
    // The vertices that ever have a specular factor, as the tool picks them.
    const lines = t.vertices.filter(v => v.factors.some(f => f > 0.0005))
        .map(v => ({ name: v.name, label: v.label, factors: v.factors }));
    return { presses: t.presses, count, lines };
}

let trackShown = null;  // the pose and language the plot shows

function showTrack() {
    const section = document.getElementById("track");
    section.hidden = !view.show.has("track");
    if (section.hidden || !lastGood) return;
    document.getElementById("track-heading").textContent = said("page.track.heading");
    const key = JSON.stringify([poseOf(lastGood), language]);
    if (key === trackShown) return;
    trackShown = key;
    const svg = document.getElementById("track-plot"), t = trackOf(lastGood);
    svg.replaceChildren();
    if (t.error || !t.lines.length) {
        svg.setAttribute("aria-label", t.error ?? said("page.track.nothing"));
        svg.append(svgElement("text", { x: TRACK_WIDTH / 2, y: TRACK_HEIGHT / 2 }, svg.getAttribute("aria-label")));
        return;
    }
    const x = p => TRACK_LEFT + (TRACK_WIDTH - TRACK_LEFT - TRACK_RIGHT) * (t.count ? p / t.count : 0);
    const y = f => TRACK_TOP + (TRACK_HEIGHT - TRACK_TOP - TRACK_BOTTOM) * (1 - f);
    svg.setAttribute("aria-label", said("page.track.drawing", t.lines.map(l => l.label).join(", ")));
    svg.append(svgElement("path", { class: "axes", d: `M${x(0)} ${y(1)}V${y(0)}H${x(t.count)}` }));
    for (const f of [0, 0.5, 1])
        svg.append(svgElement("text", { x: TRACK_LEFT - 4, y: at2(y(f)), class: "tick", "text-anchor": "end" },
                              figureNumber(f)));
    for (const p of [0, Math.round(t.count / 2), t.count])
        svg.append(svgElement("text", { x: at2(x(p)), y: TRACK_HEIGHT - TRACK_BOTTOM + 14, class: "tick" }, String(p)));
    svg.append(svgElement("text", { x: at2(x(t.count / 2)), y: TRACK_HEIGHT - 4, class: "axis-name" },
                          said("page.track.presses")));
    svg.append(svgElement("text", { x: 0, y: 0, class: "axis-name", transform: `translate(9 ${at2(y(0.5))}) rotate(-90)` },
                          said("page.track.factor")));
    t.lines.forEach((line, i) => {
        const colour = TRACK_COLOURS[i % TRACK_COLOURS.length];
        svg.append(svgElement("polyline", { "data-vertex": line.name, stroke: colour, fill: "none",
            points: line.factors.map((f, k) => `${at2(x(t.presses[k]))},${at2(y(f))}`).join(" ") }));
        svg.append(svgElement("text", { x: TRACK_WIDTH - TRACK_RIGHT - 4, y: TRACK_TOP + 8 + 14 * i, fill: colour,
                                        class: "key", "text-anchor": "end" }, line.label));
    });
}

// 0, 0.5 and 1 as the language writes them.
const figureNumber = f => language === "de" ? String(f).replace(".", ",") : String(f);
