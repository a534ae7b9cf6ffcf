// The page's pointers: a drag turns the scene the way it goes, by the
// fingers together (a pinch turns nothing), and ends where it is let go; a
// drag from a light's marker moves that light with the pointer, on from
// where it is when Shift is pressed or let go; n, L and H are drawn where
// the model puts them; and pointing at a picture or tapping it shows a
// pixel's colour and terms, with no console warning.
import assert from "node:assert/strict";
import { assertModelPicture, canvasOf, forEachPage, keyWordsOf, open, settle, text, textOnce } from "./helpers.mjs";

// The overlay over the model's picture, as RGBA bytes.
const overlayOf = page => page.evaluate(() => {
    const c = document.getElementById("vectors");
    return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
});

// How many of four points 8 to 10 pixels to either side of a marker are of
// a colour, in an overlay `width` pixels wide: its ring.
function ringAround(pixels, width, m, isColour) {
    return [[1, 0], [-1, 0], [0, 1], [0, -1]].filter(([dx, dy]) => [8, 9, 10].some(r => {
        const at = 4 * (Math.round(m.y + r * dy) * width + Math.round(m.x + r * dx));
        return pixels[at + 3] > 200 && isColour(pixels.slice(at, at + 3));
    })).length;
}
// How many pixels 8 to 10 pixels from a marker are of a colour: a dashed ring's.
function ringPixels(pixels, width, m, isColour) {
    let count = 0;
    for (let dy = -10; dy <= 10; ++dy)
        for (let dx = -10; dx <= 10; ++dx) {
            const r = Math.hypot(dx, dy), at = 4 * ((Math.round(m.y) + dy) * width + Math.round(m.x) + dx);
            if (r >= 8 && r <= 10 && pixels[at + 3] > 200 && isColour(pixels.slice(at, at + 3))) ++count;
        }
    return count;
}
const isRed = ([r, g]) => r > 200 && g < 120;
const isBlue = ([r, g, b]) => r < 140 && g > 120 && b > 200;

forEachPage("the pointers", async (t, dir, browser) => {
    await t.test("a drag turns the scene the way it goes", async () => {
        for (const [dx, dy, keys] of [[40, 0, "5*Right"], [-40, 0, "5*Left"], [0, 40, "5*Down"], [0, -40, "5*Up"]]) {
            const { page, errors } = await open(browser, dir, "#size=200x150");
            const box = await (await page.$("#model")).boundingBox();
            const x = box.x + box.width / 2, y = box.y + box.height / 2;
            await page.mouse.move(x, y);
            await page.mouse.down();
            await page.mouse.move(x + dx, y + dy, { steps: 10 });
            await page.mouse.up();
            assert.equal(await text(page, "#explain-command"), `script/explain --size 200x150 ${keys}`,
                `a drag by (${dx}, ${dy})`);
            await assertModelPicture(page, "200x150", "", keys, `a drag by (${dx}, ${dy})`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("two fingers turn the scene by where they are together, and a pinch turns nothing", async () => {
        const rows = [
            // what the fingers do: where each starts and how far each moves, from the picture's middle
            { what: "a pinch, apart", fingers: [[-20, 0, -40, 0], [20, 0, 40, 0]], keys: "" },
            { what: "a pinch, together", fingers: [[-30, -30, 25, 25], [30, 30, -25, -25]], keys: "" },
            { what: "a pan of 40 pixels to the right", fingers: [[-20, 0, 40, 0], [20, 0, 40, 0]], keys: "5*Right" },
            { what: "a pan of 40 pixels up", fingers: [[0, -20, 0, -40], [0, 20, 0, -40]], keys: "5*Up" },
            { what: "one finger, 40 pixels down", fingers: [[0, 0, 0, 40]], keys: "5*Down" },
        ];
        for (const row of rows) {
            const { page, errors } = await open(browser, dir, "#size=200x150", { width: 1000, height: 1200, hasTouch: true });
            const box = await (await page.$("#model")).boundingBox();
            const x = box.x + box.width / 2, y = box.y + box.height / 2;
            const cdp = await page.createCDPSession();
            const touch = (type, step) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? []
                : row.fingers.map(([fx, fy, mx, my], id) => ({ id, x: x + fx + mx * step / 10, y: y + fy + my * step / 10 })) });
            await touch("touchStart", 0);
            for (let step = 1; step <= 10; ++step) await touch("touchMove", step);
            await touch("touchEnd", 10);
            assert.equal(keyWordsOf(await text(page, "#explain-command")), row.keys, row.what);
            await assertModelPicture(page, "200x150", "", row.keys, row.what);
            assert.deepEqual(errors, [], row.what);
            await page.close();
        }
    });

    await t.test("a drag that ends outside the picture ends there", async () => {
        const { page, errors } = await open(browser, dir, "#size=200x150");
        const box = await (await page.$("#model")).boundingBox();
        const x = box.x + box.width / 2, y = box.y + box.height / 2;
        await page.mouse.move(x, y);
        await page.mouse.down();
        await page.mouse.move(x, box.y + box.height + 40, { steps: 10 });
        await page.mouse.up();
        const after = await text(page, "#explain-command");
        await page.mouse.move(x, y, { steps: 10 });
        await page.mouse.move(x + 60, y, { steps: 10 });
        assert.equal(await text(page, "#explain-command"), after, "the pointer came back without a button and turned the scene");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("pointing, tapping and leaving the pictures, with no console warning", async () => {
        const { page, errors, warnings } = await open(browser, dir, "#size=200x150&keys=15*Right",
            { width: 1000, height: 1200, hasTouch: true });
        const model = await (await page.$("#model")).boundingBox(), gl = await (await page.$("#webgl")).boundingBox();
        // Pointed at again and again, as a student runs the pointer over it.
        for (let x = 100; x <= 120; x += 2) await page.mouse.move(model.x + x, model.y + 70);
        const said = await textOnce(page, "#pixel", /^pixel 120, 70:/);
        assert.match(said, /^pixel 120, 70: \(\d+, \d+, \d+\) = emission and ambient \(\d+, \d+, \d+\) \+ diffuse/);
        // The colour said is the picture's there.
        const canvas = await canvasOf(page, "model"), at = 4 * (70 * 200 + 120);
        assert.equal(said.match(/^pixel 120, 70: (\([^)]*\))/)[1], `(${[...canvas.subarray(at, at + 3)].join(", ")})`,
            "the pixel's colour is not the picture's");
        await page.mouse.move(model.x + 120, model.y + model.height + 200);
        assert.match(await text(page, "#pixel"), /^Point at a picture/, "the pixel's text stays after the pointer left");
        for (let x = 100; x <= 120; x += 2) await page.mouse.move(gl.x + x, gl.y + 70);
        assert.match(await text(page, "#pixel"), /^WebGL, pixel 120, 70: \(\d+, \d+, \d+\)/);
        await page.mouse.move(gl.x + 120, gl.y + gl.height + 200);
        await page.touchscreen.tap(model.x + 100, model.y + 60);
        assert.match(await textOnce(page, "#pixel", /^pixel 100, 60: /), /^pixel 100, 60: /, "a tap shows no pixel's terms");
        assert.deepEqual(errors, []);
        assert.deepEqual(warnings, [], "console warnings from pointing");
        await page.close();
    });

    await t.test("n, L and H are drawn on the live picture where they matter, and the light is ringed", async () => {
        const { page, errors } = await open(browser, dir, "#size=800x600&keys=10*Down");
        const opaque = pixels => pixels.filter((v, i) => i % 4 === 3 && v > 0).length;
        assert.equal(opaque(await overlayOf(page)), 0, "drawn before the toggle is set");
        await page.click("#draw-vectors");
        for (const keys of ["10*Down", "10*Down Right"]) {
            if (keys !== "10*Down") await page.click("#right");
            await settle(page);
            const e = await page.evaluate(k => JSON.parse(window.litcone.model.explain(k, 800, 600, "")), keys);
            const pixels = await overlayOf(page);
            const colours = { normal: [255, 255, 255], toLight: [255, 217, 26], halfway: [51, 217, 255] };
            const largest = e.vertices.reduce((b, v, i) => v.terms.nDotH > e.vertices[b].terms.nDotH ? i : b, 0);
            let drawn = 0;
            const shown = e.vertices.filter((v, i) => v.screen.placement === "shown" && (v.terms.nDotL > 0 || i === largest));
            const tips = shown.flatMap(v => Object.keys(colours).map(n => v.tips[n]));
            for (const v of shown) {
                for (const [name, colour] of Object.entries(colours)) {
                    const tip = v.tips[name], length = Math.hypot(tip.x - v.screen.x, tip.y - v.screen.y);
                    if (tip.placement !== "shown" || length < 12) continue;
                    // Left out where another arrow's head or the light's ring may cover this one.
                    if (tips.some(o => o !== tip && Math.hypot(o.x - tip.x, o.y - tip.y) < 10)) continue;
                    if (Math.hypot(e.marker.x - tip.x, e.marker.y - tip.y) < 14) continue;
                    // The arrow's head in its colour, within 3 pixels of a point 3 pixels back from its tip.
                    const x = Math.round(tip.x - 3 * (tip.x - v.screen.x) / length), y = Math.round(tip.y - 3 * (tip.y - v.screen.y) / length);
                    let found = false;
                    for (let dy = -3; dy <= 3 && !found; ++dy)
                        for (let dx = -3; dx <= 3 && !found; ++dx) {
                            const at = 4 * ((y + dy) * 800 + x + dx);
                            found = pixels[at + 3] > 200 && colour.every((c, k) => Math.abs(pixels[at + k] - c) <= 40);
                        }
                    assert.ok(found, `${keys}: no ${name} arrow of ${v.name} near (${x}, ${y}) in ${colour}`);
                    ++drawn;
                }
            }
            assert.ok(drawn >= 3, `${keys}: only ${drawn} arrows checked`);
            // The ring: red 9 pixels to either side of the light's marker, where no arrow goes.
            const red = ringAround(pixels, 800, e.marker, isRed);
            assert.ok(red >= 3, `${keys}: only ${red} of 4 points of a ring round the light at (${e.marker.x}, ${e.marker.y}) are red`);
        }
        await page.click("#draw-vectors");
        assert.equal(opaque(await overlayOf(page)), 0, "still drawn after the toggle is cleared");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("a drag that starts on a light's marker moves that light, with the mouse and by touch", async () => {
        const cases = [
            { how: "mouse", keys: "10*Right", by: [40, 20] },
            { how: "touch", keys: "", by: [-30, 12] },
            { how: "mouse", keys: "10*Right", by: [0, 30], shift: true },
            { how: "mouse", keys: "20*Right", also: "--light-fixed-to eye", by: [25, -15] },
            { how: "mouse", keys: "10*Down", also: "--step-back modelview", by: [-20, 30] },
            // The second light's marker, ringed apart from the first, which stays where it is.
            { how: "mouse", keys: "10*Right", also: "--second-light on", second: true, by: [30, 20] },
            { how: "touch", keys: "", also: "--second-light on --light-fixed-to eye", second: true, by: [-25, -10] },
        ];
        for (const c of cases) {
            const label = `${c.how}${c.shift ? " with Shift" : ""}, ${c.second ? "the second light, " : ""}`
                + `${c.keys || "no key"} ${c.also ?? ""}, by ${c.by}`;
            const option = c.second ? "second-light-position" : "light-position";
            const { page, errors } = await open(browser, dir, `#${new URLSearchParams({ size: "400x300", keys: c.keys, options: c.also ?? "" })}`,
                { width: 1000, height: 1200, hasTouch: c.how === "touch" });
            const explain = options => page.evaluate((k, o) => JSON.parse(window.litcone.model.explain(k, 400, 300, o)), c.keys, options);
            const before = await explain(c.also ?? "");
            const box = await (await page.$("#model")).boundingBox();
            const light = e => c.second ? e.secondLight : e.light, marker = e => c.second ? e.secondMarker : e.marker;
            const x = box.x + marker(before).x, y = box.y + marker(before).y;
            if (c.how === "touch") {
                await page.touchscreen.touchStart(x, y);
                for (let i = 1; i <= 8; ++i) await page.touchscreen.touchMove(x + c.by[0] * i / 8, y + c.by[1] * i / 8);
                await page.touchscreen.touchEnd();
            } else {
                if (c.shift) await page.keyboard.down("Shift");
                await page.mouse.move(x, y);
                await page.mouse.down();
                for (let i = 1; i <= 8; ++i) await page.mouse.move(x + c.by[0] * i / 8, y + c.by[1] * i / 8);
                await page.mouse.up();
                if (c.shift) await page.keyboard.up("Shift");
            }
            const position = await page.$eval(`#option-${option}`, e => e.value);
            const options = [c.also, `--${option} ${position}`].filter(Boolean).join(" ");
            const after = await explain(options);
            assert.equal(keyWordsOf(await text(page, "#explain-command")), c.keys, `${label}: the drag turned the cone`);
            if (c.shift) {
                assert.ok(Math.abs(after.light[0] - before.light[0]) < 0.002 && Math.abs(after.light[1] - before.light[1]) < 0.002,
                    `${label}: the light left its line of sight: ${before.light} to ${after.light}`);
                assert.ok(after.light[2] > before.light[2] + 0.05, `${label}: dragged down, the light did not come nearer: ${before.light} to ${after.light}`);
            } else {
                const moved = [marker(after).x - marker(before).x, marker(after).y - marker(before).y];
                assert.ok(Math.abs(moved[0] - c.by[0]) <= 1 && Math.abs(moved[1] - c.by[1]) <= 1,
                    `${label}: the marker moved by ${moved.map(m => m.toFixed(1))}, not with the pointer`);
                assert.ok(Math.abs(light(after)[2] - light(before)[2]) < 0.002,
                    `${label}: the light's depth changed: ${light(before)} to ${light(after)}`);
            }
            const command = await text(page, "#explain-command");
            assert.ok(command.includes(`--${option} ${position}`), `${label}: the command line is "${command}"`);
            if (c.second) assert.ok(!command.includes("--light-position"), `${label}: the first light moved: "${command}"`);
            assert.ok(new URLSearchParams(new URL(page.url()).hash.slice(1)).get("options").includes(`--${option} ${position}`), `${label}: the address`);
            await assertModelPicture(page, "400x300", options, c.keys, label);
            if (c.second) {
                const overlay = await overlayOf(page), blue = ringPixels(overlay, 400, after.secondMarker, isBlue);
                assert.ok(blue >= 20, `${label}: only ${blue} blue pixels of a ring round the second light's marker`);
                assert.equal(ringPixels(overlay, 400, after.marker, isBlue), 0, `${label}: the first light ringed blue`);
            }
            assert.deepEqual(errors, [], label);
            await page.close();
        }
    });

    await t.test("Shift pressed or let go during a light's drag moves the light on from where it is", async () => {
        const { page, errors } = await open(browser, dir, "#size=400x300&keys=10*Right", { width: 1000, height: 1200 });
        const marker = () => page.$eval("#option-light-position", e => e.value).then(position =>
            page.evaluate(o => JSON.parse(window.litcone.model.explain("10*Right", 400, 300, o)), `--light-position ${position}`))
            .then(e => ({ x: e.marker.x, y: e.marker.y, z: e.light[2] }));
        const start = await marker(), box = await (await page.$("#model")).boundingBox();
        const x = box.x + start.x, y = box.y + start.y;
        await page.mouse.move(x, y);
        await page.mouse.down();
        for (let i = 1; i <= 4; ++i) await page.mouse.move(x + 5 * i, y);
        const steps = [
            // what changes, then where the pointer goes: the marker may move with that last pixel, no more
            ["Shift pressed", () => page.keyboard.down("Shift"), [21, 0]],
            ["the pointer moved down with Shift", null, [21, 30]],
            ["Shift let go", () => page.keyboard.up("Shift"), [22, 30]],
        ];
        let last = await marker();
        assert.ok(Math.abs(last.x - start.x - 20) <= 1, `the marker did not follow the pointer: ${start.x} to ${last.x}`);
        for (const [what, change, [dx, dy]] of steps) {
            if (change) await change();
            await page.mouse.move(x + dx, y + dy);
            const now = await marker();
            if (change) {
                const jump = Math.hypot(now.x - last.x, now.y - last.y);
                assert.ok(jump <= 1.5, `${what}: the marker jumped by ${jump.toFixed(1)} pixels for one pixel of the pointer`);
            } else {
                assert.ok(now.z > last.z + 0.05, `${what}: the light did not come nearer: ${last.z} to ${now.z}`);
            }
            last = now;
        }
        await page.mouse.up();
        assert.deepEqual(errors, []);
        await page.close();
    });
});
