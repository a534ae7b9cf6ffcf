// Every vertex, term by term, and where the lights are: the tables and the
// sentence under the pictures, as script/explain prints them (in English;
// in German with its numbers), for the state taken. Their terms come from
// the model without a picture (terms()), at a cost that does not grow with
// the picture's size; which columns and sentences a variant adds, the
// explanation says.
"use strict";

const triple = t => tupleIn(t, 3);
const rgb = c => tupleIn(c, 0);
const place = p => p.placement === "shown" ? (language === "en" ? `${numberIn(p.x, 1)}, ${numberIn(p.y, 1)}`
    : `${numberIn(p.x, 1)}; ${numberIn(p.y, 1)}`) : said(p.placement === "hidden" ? "page.hidden" : "page.outOfView");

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
function lightSentence(explanation) {
    const shows = explanation.shows, space = said(shows.trueEye ? "page.trueEye" : "page.glEye");
    const sentences = [said(explanation.lightW !== 0 ? "page.light" : "page.directional", space,
        triple(explanation.light), place(explanation.marker))];
    if (explanation.secondLight)
        sentences.push(said("page.secondLight", triple(explanation.secondLight), place(explanation.secondMarker)));
    if (shows.scale) {
        const length = { "normalized": "page.normalize", "rescaled": "page.rescale", "as-given": "page.asGiven" }[shows.normalLength];
        sentences.push(said("page.scaled", triple(shows.scale), said(length)));
    }
    if (shows.separateSpecular) sentences.push(said("page.separate"));
    return sentences.join(" ");
}

// The terms of the latest state taken, and the pose they are of.
let termsShown = null;

// The sentence and the three tables for the state taken, in the page's
// language. f, as in the equation, is 1 where the vertex faces the light,
// else 0. The columns that script/explain adds for the variant: |n| for
// normals that need not be unit length, R·V for Phong's own highlight, the
// second light's factors and terms.
function showTerms(s) {
    const pose = poseOf(s), asked = { ...pose, language };
    if (termsShown && samePose(termsShown, asked) && termsShown.language === language) return;
    const explanation = JSON.parse(model.terms(pose.keys, pose.width, pose.height, pose.options, language));
    if (explanation.error !== undefined) return;
    termsShown = asked;
    document.getElementById("light").textContent = lightSentence(explanation);
    const second = Boolean(explanation.secondLight), { normalLengths, rDotV } = explanation.shows;
    const h = name => said(`page.heading.${name}`), name = v => v.label, number = x => numberIn(x, 3);
    const columns = [
        ["vertex", name], ["screen", v => place(v.screen)], ["normal", v => triple(v.normal)],
        normalLengths && ["length", v => number(Math.hypot(...v.normal))], ["nDotL", v => number(v.terms.nDotL)],
        ["f", v => v.terms.nDotL > 0 ? "1" : "0"], ["nDotH", v => number(v.terms.nDotH)],
        rDotV && ["rDotV", v => number(v.terms.rDotV)], ["factor", v => number(v.terms.specularFactor)],
        second && ["secondNDotL", v => number(v.terms.secondNDotL)],
        second && ["secondFactor", v => number(v.terms.secondSpecularFactor)],
        ["rgb", v => rgb(v.terms.rgb)]].filter(Boolean);
    table(document.getElementById("vertices"), columns.map(c => h(c[0])),
        explanation.vertices.map(v => columns.map(c => c[1](v))));
    const termColumns = [
        ["vertex", name], ["emission", v => triple(v.terms.emission)],
        ["ambientLight", v => triple(v.terms.ambientLight)], ["ambientScene", v => triple(v.terms.ambientScene)],
        ["diffuse", v => triple(v.terms.diffuse)], ["specular", v => triple(v.terms.specular)],
        second && ["secondDiffuse", v => triple(v.terms.secondDiffuse)],
        second && ["secondSpecular", v => triple(v.terms.secondSpecular)],
        ["sum", v => triple(v.terms.sum)], ["rgb", v => rgb(v.terms.rgb)]].filter(Boolean);
    table(document.getElementById("colours"), termColumns.map(c => h(c[0])),
        explanation.vertices.map(v => termColumns.map(c => c[1](v))));
    const back = document.getElementById("back");
    const twoSided = explanation.vertices.every(v => v.back);
    document.getElementById("back-heading").hidden = back.hidden = !twoSided;
    table(back, ["vertex", "nDotL", "nDotH", "factor", "sum", "rgb"].map(h), twoSided
        ? explanation.vertices.map(v => [name(v), number(v.back.nDotL), number(v.back.nDotH),
            number(v.back.specularFactor), triple(v.back.sum), rgb(v.back.rgb)]) : []);
}
