// The figure of the vectors at a vertex on the page: it follows a real
// pointer onto a vertex of the model's picture and keeps it when the
// pointer leaves, or takes the one chosen in the table of vertices; its
// title and legend are script/explain --vectors' own, in the page's
// language, and its arrows stand at the angles the legend writes. The
// address's parts for what the page shows (show, vertex): good values
// shown, bad ones named, each dropped alone, the rest kept.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { explainTool, forEachPage, open, settle, text } from "./helpers.mjs";

// script/explain --vectors' title and legend for a vertex, as it prints them.
function toolLegend(size, keys, vertex, language) {
    const dir = mkdtempSync(join(tmpdir(), "litcone-figure-"));
    try {
        return execFileSync(explainTool, ["--vectors", join(dir, "vectors.png"), "--size", size, "--vertex", vertex,
                                          "--language", language, ...keys.split(" ").filter(Boolean)]).toString().trim();
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// The panel's title and legend, laid out as the tool prints them.
const panelLegend = page => page.evaluate(() => [document.getElementById("figure-title").textContent,
    ...[...document.querySelectorAll("#figure-legend p")].map(p => [...p.children].map(s => s.textContent).join("\n"))]
    .join("\n\n"));

// The angle between two of the drawn arrows at the vertex, in degrees.
const drawnAngle = (page, a, b) => page.evaluate((a, b) => {
    const centre = document.querySelector("#figure-drawing circle.vertex");
    const [cx, cy] = ["cx", "cy"].map(k => Number(centre.getAttribute(k)));
    const direction = letter => document.querySelector(`#figure-drawing [data-vector="${letter}"] line`)
        .dataset.tip.split(" ").map(Number).map((v, i) => v - [cx, cy][i]);
    const [p, q] = [direction(a), direction(b)];
    const cos = (p[0] * q[0] + p[1] * q[1]) / Math.hypot(...p) / Math.hypot(...q);
    return Math.acos(Math.min(1, Math.max(-1, cos))) * 180 / Math.PI;
}, a, b);

// Moves the mouse onto a vertex of the model's picture, by its place on
// the screen as the model gives it.
async function pointAt(page, keys, name) {
    const box = await (await page.$("#model")).boundingBox();
    const { x, y } = await page.evaluate((keys, name) => {
        const e = JSON.parse(window.litcone.model.terms(keys, 400, 300, ""));
        return e.vertices.find(v => v.name === name).screen;
    }, keys, name);
    await page.mouse.move(box.x + x * box.width / 400 + 2, box.y + y * box.height / 300 - 2);
}

forEachPage("the figure", async (t, dir, english, german) => {
    await t.test("the figure follows the pointer onto rim vertex 4 after 15 presses, with the tool's numbers", async () => {
        for (const [browser, language, rim4] of [[english, "en", "rim vertex 4, after 15*Right"],
                                                  [german, "de", "Randeckpunkt 4, nach 15*Right"]]) {
            const { page, errors } = await open(browser, dir, "#keys=15*Right&size=400x300");
            await settle(page);
            // Onto the apex first, then rim vertex 4: the figure follows each.
            for (const [name, vertex] of [["apex", "apex"], ["rim 4", "4"]]) {
                await pointAt(page, "15*Right", name);
                const expected = toolLegend("400x300", "15*Right", vertex, language);
                await page.waitForFunction(title => document.getElementById("figure-title").textContent === title,
                    { timeout: 10000 }, expected.split("\n")[0]).catch(() => {});
                assert.equal(await panelLegend(page), expected, `${language}: the figure at ${name}`);
            }
            assert.equal(await text(page, "#figure-title"), rim4, `${language}: the title at rim vertex 4`);
            // The pointer leaves the picture, and comes back far from every vertex: rim vertex 4 stays.
            await page.mouse.move(5, 5);
            const box = await (await page.$("#model")).boundingBox();
            await page.mouse.move(box.x + 395, box.y + 5);
            assert.equal(await text(page, "#figure-title"), rim4, `${language}: the figure after the pointer left`);
            // The arrows stand at the angles written, within their rounding to
            // a tenth of a degree; the arcs are labelled with them.
            const written = Number(/∠\(L, V\) = ([0-9]+[.,][0-9])°/.exec(await panelLegend(page))[1].replace(",", "."));
            const drawn = await drawnAngle(page, "L", "V");
            assert.ok(Math.abs(drawn - written) <= 0.051, `${language}: L and V drawn ${drawn}° apart, written ${written}°`);
            const arcs = await page.$$eval("#figure-drawing text.angle", ts => ts.map(e => e.textContent));
            const degrees = language === "de" ? ["θi = 71,3°", "11,1°", "21,7°"] : ["θi = 71.3°", "11.1°", "21.7°"];
            assert.deepEqual(arcs, degrees, `${language}: the arcs' angles`);
            assert.ok((await page.evaluate(() => location.hash)).includes("vertex=rim+4"), `${language}: the address`);
            assert.deepEqual(errors, [], `${language}: console errors`);
            await page.close();
        }
    });

    await t.test("a row of the table of vertices chooses the vertex, and the language switch keeps it", async () => {
        const { page, errors } = await open(english, dir, "#keys=10*Down&size=400x300");
        await settle(page);
        const row = await page.evaluateHandle(() => [...document.querySelectorAll("#vertices tbody tr")]
            .find(r => r.cells[0].textContent === "rim 7"));
        // In view first: the tables are laid out only once they scroll in
        // (style.css), which moves the row under a click made at once.
        await row.evaluate(r => new Promise(resolve => {
            r.scrollIntoView({ block: "center" });
            requestAnimationFrame(() => requestAnimationFrame(resolve));
        }));
        await row.click();
        assert.equal(await panelLegend(page), toolLegend("400x300", "10*Down", "rim 7", "en"));
        assert.deepEqual(await page.$$eval("#vertices tr.chosen", rs => rs.map(r => r.cells[0].textContent)), ["rim 7"]);
        await page.click("#lang-de");
        assert.equal(await panelLegend(page), toolLegend("400x300", "10*Down", "rim 7", "de"), "in German");
        // A press keeps the vertex; the figure is the new pose's.
        await page.click("#right");
        await settle(page);
        assert.equal(await panelLegend(page), toolLegend("400x300", "10*Down Right", "rim 7", "de"), "after a press");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("a chosen vertex out of view is refused in the page's words, and drawn again back in view", async () => {
        const { page, errors } = await open(english, dir, "#size=400x300&vertex=4");
        const size = async typed => {
            await page.click("#size", { clickCount: 3 });
            await page.keyboard.type(typed);
            await page.keyboard.press("Enter");
            await settle(page);
        };
        assert.equal(await panelLegend(page), toolLegend("400x300", "", "4", "en"), "in view");
        // In a tall, narrow picture rim vertex 4 is outside the view.
        await size("400x1200");
        const rows = [
            ["en", "rim 4 is out of view in this pose: turn the cone, or choose a vertex in view"],
            ["de", "Randeckpunkt 4 ist in dieser Pose außer Sicht: Drehen Sie den Kegel oder wählen Sie einen sichtbaren Eckpunkt"],
        ];
        for (const [lang, said] of rows) {
            await page.click(`#lang-${lang}`);
            assert.equal(await text(page, "#figure-title"), said, `400x1200 (${lang})`);
            assert.equal(await page.$eval("#figure-drawing", e => [e.childElementCount, e.getAttribute("aria-label")]).then(
                ([count, label]) => `${count} ${label}`), `0 ${said}`, `400x1200 (${lang}): the drawing`);
        }
        await size("400x300");
        assert.equal(await panelLegend(page), toolLegend("400x300", "", "4", "de"), "back in view");
        assert.ok((await page.evaluate(() => location.hash)).includes("vertex=4"), "the vertex is kept");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("show=track plots the specular factor over the presses as script/explain --track gives it", async () => {
        // The tool's track: a row a press, a column a vertex.
        const rows = execFileSync(explainTool, ["--track", "--size", "640x240", "180*Right"]).toString().split("\n")
            .filter(l => /^[0-9]/.test(l)).map(l => l.split(" ").map(Number));
        const names = ["apex", ...Array.from({ length: 11 }, (_, i) => `rim ${i}`)];
        const peakOf = column => rows.reduce((best, row) => row[column + 1] > best.factor
            ? { press: row[0], factor: row[column + 1] } : best, { press: -1, factor: 0 });
        for (const [browser, language] of [[english, "en"], [german, "de"]]) {
            const { page, errors } = await open(browser, dir, "#keys=180*Right&size=640x240&show=track");
            await settle(page);
            const plot = await page.evaluate(() => {
                const svg = document.getElementById("track-plot");
                const [x0, y1, y0, x1] = svg.querySelector(".axes").getAttribute("d").match(/[0-9.]+/g).map(Number);
                return { shown: !document.getElementById("track").hidden, x0, y1, y0, x1,
                    lines: [...svg.querySelectorAll("polyline")].map(l => [l.dataset.vertex,
                        l.getAttribute("points").split(" ").map(p => p.split(",").map(Number))]) };
            });
            assert.ok(plot.shown, `${language}: the track is not shown`);
            const drawn = plot.lines.map(([name]) => name);
            const expected = names.filter((_, v) => rows.some(row => row[v + 1] > 0.0005));
            assert.deepEqual(drawn, expected, `${language}: the vertices plotted`);
            for (const [name, points] of plot.lines) {
                const top = points.reduce((best, p) => p[1] < best[1] ? p : best);
                const press = (top[0] - plot.x0) / (plot.x1 - plot.x0) * 180, factor = (plot.y0 - top[1]) / (plot.y0 - plot.y1);
                const tool = peakOf(names.indexOf(name));
                assert.ok(Math.abs(press - tool.press) < 0.01 && Math.abs(factor - tool.factor) < 0.001,
                    `${language}: ${name}'s peak drawn at press ${press}, ${factor}; the tool's at ${tool.press}, ${tool.factor}`);
            }
            const heading = await text(page, "#track-heading");
            assert.equal(heading, language === "de" ? "Der Glanzfaktor jedes Eckpunkts im Verlauf der Tastendrücke"
                : "The specular factor of each vertex over the presses", `${language}: the heading`);
            const top = await page.$eval("#track", e => e.getBoundingClientRect().top);
            assert.ok(top >= -1 && top < 50, `${language}: the track is not scrolled into view (its top at ${top})`);
            assert.deepEqual(errors, [], `${language}: console errors`);
            await page.close();
        }
    });

    await t.test("the address's show and vertex: good values shown, bad ones named, the rest kept", async () => {
        // The address; what is said of it; the box ticked; the figure's title;
        // what is scrolled into view; the address the page writes back.
        const rows = [
            ["keys=15*Right&show=vectors", "", true, "rim vertex 4, after 15*Right", null,
                "keys=15*Right&size=400x300&show=vectors&lang=en"],
            ["keys=15*Right&show=figure&vertex=rim+4", "", false, "rim vertex 4, after 15*Right", "figure",
                "keys=15*Right&size=400x300&show=figure&vertex=rim+4&lang=en"],
            ["keys=10*Down&show=terms", "", false, "rim vertex 4, after 10*Down", "vertices",
                "keys=10*Down&size=400x300&show=terms&lang=en"],
            // Parts together: every one shown, the vertex the tool's other spelling.
            ["keys=10*Down&show=vectors,figure&vertex=7&options=--shininess+5", "", true,
                "rim vertex 7, hidden by the depth test, after 10*Down, with --shininess 5", "figure",
                "keys=10*Down&size=400x300&options=--shininess+5&show=vectors%2Cfigure&vertex=7&lang=en"],
            ["keys=10*Down&show=vectors,terms,figure", "", true, "rim vertex 4, after 10*Down", "vertices",
                "keys=10*Down&size=400x300&show=vectors%2Cfigure%2Cterms&lang=en"],
            ["keys=10*Down&vertex=apex", "", false, "the apex, after 10*Down", null,
                "keys=10*Down&size=400x300&vertex=apex&lang=en"],
            // Bad values, each dropped alone with its note.
            ["keys=15*Right&show=tracks,vectors", "show=tracks (not a part the page can show: vectors, figure, terms or track)",
                true, "rim vertex 4, after 15*Right", null, "keys=15*Right&size=400x300&show=vectors&lang=en"],
            ["keys=15*Right&show=Figure", "show=Figure (not a part the page can show", false,
                "rim vertex 4, after 15*Right", null, "keys=15*Right&size=400x300&lang=en"],
            ["keys=15*Right&show=vectors&vertex=rim+99", "vertex=rim 99 (no vertex \"rim 99\" for --vertex", true,
                "rim vertex 4, after 15*Right", null, "keys=15*Right&size=400x300&show=vectors&lang=en"],
            ["keys=15*Right&vertex=", "vertex= (names no vertex: give apex, rim N or N)", false,
                "rim vertex 4, after 15*Right", null, "keys=15*Right&size=400x300&lang=en"],
            ["keys=15*Right&vertex=rim", "vertex=rim (no vertex \"rim\" for --vertex", false,
                "rim vertex 4, after 15*Right", null, "keys=15*Right&size=400x300&lang=en"],
            ["size=400x1200&vertex=4", "vertex=4 (rim 4 is out of view in this pose: turn the cone, or choose a vertex in view)",
                false, "the apex, the first frame", null, "keys=&size=400x1200&lang=en"],
            ["show=vectors&vertex=apex&vertex=rim+3", "vertex=rim 3 (given twice: the first is taken)", true,
                "the apex, the first frame", null, "keys=&size=400x300&show=vectors&vertex=apex&lang=en"],
        ];
        for (const [hash, said, ticked, title, inView, written] of rows) {
            const { page, errors } = await open(english, dir, `#${hash}`);
            await settle(page);
            const error = await text(page, "#error");
            assert.ok(said ? error.includes(said) : error === "", `${hash}: expected "${said}" said, got "${error}"`);
            assert.equal(await page.$eval("#draw-vectors", e => e.checked), ticked, `${hash}: the box`);
            assert.equal(await text(page, "#figure-title"), title, `${hash}: the figure`);
            if (inView) {
                const top = await page.$eval(`#${inView}`, e => e.getBoundingClientRect().top);
                assert.ok(top >= -1 && top < 50, `${hash}: #${inView} is not scrolled into view (its top at ${top})`);
            }
            assert.equal(await page.evaluate(() => location.hash), `#${written}`, `${hash}: the address written`);
            assert.deepEqual(errors, [], `${hash}: console errors`);
            await page.close();
        }
    });
}, ["en-US", "de-DE"]);
