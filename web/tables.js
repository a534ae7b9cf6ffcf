// Every vertex, term by term, and where the lights are: the tables and the
// sentence under the pictures, as script/explain prints them, for the
// picture the model has drawn.
"use strict";

function fixed(value, decimals) {
    // Rounded values that print as -0.000 read as 0.000, as script/explain prints them.
    return (Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value).toFixed(decimals);
}
const triple = t => `(${t.map(x => fixed(x, 3)).join(", ")})`;
const rgb = c => `(${c.join(", ")})`;
const place = p => p.placement === "shown" ? `${fixed(p.x, 1)}, ${fixed(p.y, 1)}`
    : p.placement === "hidden" ? say().hidden : say().outOfView;

// Whether the cone is scaled (by anything but 1 on some axis).
const scaled = o => o.scale.split(",").some(k => Number(k) !== 1);

// A table's rows: its cells are kept and only their text changes, so that
// a press lays out no new rows. The headings change only with a variant
// that adds columns, or with the language.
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

// Where the lights are and what else changes the terms, as script/explain
// says it.
function lightSentence(explanation, o) {
    const words = say();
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

// The sentence and the three tables for an explanation of a state's
// picture. f, as in the equation, is 1 where the vertex faces the light,
// else 0. The columns that script/explain adds for the variant: |n| for
// normals that need not be unit length, R·V for Phong's highlight, the
// second light's factors and terms.
function showTerms(explanation, o) {
    document.getElementById("light").textContent = lightSentence(explanation, o);
    const second = Boolean(explanation.secondLight);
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
}
