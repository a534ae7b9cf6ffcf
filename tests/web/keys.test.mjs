// The page's keys: it loads with no console error; the arrow keys turn the
// scene as the native model does, where they have no use of their own, and
// keep to what has one (a field, a slider, a region that scrolls, the page
// itself with the picture out of view); and a held key at a large size
// draws at most one model picture an animation frame, the last of them the
// final pose.
import assert from "node:assert/strict";
import { setTimeout as sleep } from "node:timers/promises";
import { assertModelPicture, forEachPage, open, settle, text } from "./helpers.mjs";

// Counts, from before the page's own scripts, the pictures put into the
// model's canvas and the animation frames that pass while counting.
function countPictures() {
    const counts = { pictures: 0, frames: 0, on: false };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        if (counts.on && this.canvas.id === "model") ++counts.pictures;
        return put.apply(this, args);
    };
    const tick = () => {
        if (!counts.on) return;
        ++counts.frames;
        requestAnimationFrame(tick);
    };
    window.countedPictures = {
        start() { Object.assign(counts, { pictures: 0, frames: 0, on: true }); requestAnimationFrame(tick); },
        stop() { counts.on = false; return { pictures: counts.pictures, frames: counts.frames }; },
    };
}

forEachPage("the keys", async (t, dir, browser) => {
    await t.test("loads with no console error", async () => {
        const { page, errors } = await open(browser, dir);
        assert.deepEqual(errors, [], "console errors");
        await page.close();
    });

    await t.test("the arrow keys turn the scene as the model does", async () => {
        for (const [key, arrow] of [["Left", "ArrowLeft"], ["Right", "ArrowRight"], ["Up", "ArrowUp"], ["Down", "ArrowDown"]]) {
            const { page, errors } = await open(browser, dir, "#size=200x150");
            for (let i = 0; i < 10; ++i) await page.keyboard.press(arrow);
            await assertModelPicture(page, "200x150", "", `10*${key}`, `10 presses of ${key}`);
            assert.equal(await text(page, "#explain-command"), `script/explain --size 200x150 10*${key}`);
            assert.equal(await text(page, "#picture-command"), `script/snapshot pose.png --size 200x150 10*${key}`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("a long run of presses from the address is taken whole", async () => {
        const { page, errors } = await open(browser, dir, "#size=200x150&keys=100*Right+3*Up");
        await assertModelPicture(page, "200x150", "", "100*Right 3*Up", "100*Right 3*Up");
        assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 100*Right 3*Up");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("the arrow keys in a text or number field do not turn the scene", async () => {
        for (const id of ["#option-shininess", "#option-attenuation"]) {
            const { page, errors } = await open(browser, dir, "#size=200x150");
            await page.focus(id);
            for (const arrow of ["ArrowLeft", "ArrowRight"]) await page.keyboard.press(arrow);
            assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150",
                `arrow keys in ${id} turned the scene`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("the arrow keys turn the scene with the focus on a select", async () => {
        const { page, errors } = await open(browser, dir, "#size=200x150");
        await page.select("#option-shading", "flat");
        await page.focus("#option-shading");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("ArrowRight");
        assert.equal(await page.$eval("#option-shading", e => e.value), "flat", "the arrow keys changed the select");
        assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 --shading flat Down Right");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("the arrow keys turn where they have no use of their own, and keep to what has one", async () => {
        const phone = { width: 375, height: 800, isMobile: true, hasTouch: true };
        const rows = [
            // what has the focus, how it gets it, the key, the viewport; whether the key turns the
            // scene, and else what it does: the element it scrolls, or the command line it leaves
            { what: "nothing, the picture in view", key: "ArrowRight", turns: "Right" },
            { what: "nothing, the picture scrolled out of view", scroll: true, key: "ArrowDown", scrolls: "page" },
            { what: "the model's picture", focus: "#model", key: "ArrowLeft", turns: "Left" },
            { what: "WebGL's picture", focus: "#webgl", key: "ArrowUp", turns: "Up" },
            { what: "a turn button", focus: "#up", key: "ArrowDown", turns: "Down" },
            { what: "the box for n, L and H, clicked", click: "#draw-vectors", key: "ArrowRight", turns: "Right" },
            { what: "a colour swatch", focus: "#colour-light-diffuse", key: "ArrowLeft", turns: "Left" },
            { what: "a slider", focus: "#slider-shininess", key: "ArrowRight", keeps: "--shininess 21" },
            { what: "the vertex table on a phone, too wide for it", viewport: phone, focus: ".scroll", key: "ArrowRight",
              scrolls: ".scroll" },
            { what: "the shader listing, wider than the page", focus: "#shader", key: "ArrowRight", scrolls: "#shader" },
        ];
        for (const row of rows) {
            const { page, errors } = await open(browser, dir, "#size=200x150", row.viewport);
            if (row.focus) await page.$eval(row.focus, e => { e.scrollIntoView({ block: "center" }); e.focus(); });
            if (row.click) await page.click(row.click);
            if (row.scroll) await page.$eval("#options", e => e.scrollIntoView());
            if (row.focus)
                assert.ok(await page.$eval(row.focus, e => e === document.activeElement), `${row.what}: not focused`);
            const scrolled = () => page.evaluate(s => s === "page" ? window.scrollY
                : document.querySelector(s).scrollLeft, row.scrolls);
            // The tables fill once the model's terms are in: a key pressed
            // before has nothing wider than the phone to scroll.
            await settle(page);
            if (row.scrolls && row.scrolls !== "page")
                await page.waitForFunction(s => { const e = document.querySelector(s); return e.scrollWidth > e.clientWidth; },
                    { timeout: 10000 }, row.scrolls).catch(() => {});
            const before = row.scrolls ? await scrolled() : 0;
            await page.keyboard.press(row.key);
            const command = await text(page, "#explain-command");
            const expected = `script/explain --size 200x150${row.keeps ? ` ${row.keeps}` : ""}${row.turns ? ` ${row.turns}` : ""}`;
            assert.equal(command, expected, `${row.key} with ${row.what}`);
            if (row.scrolls) {
                await page.waitForFunction((s, b) => (s === "page" ? window.scrollY : document.querySelector(s).scrollLeft) > b,
                    { timeout: 3000 }, row.scrolls, before).catch(() => {});
                assert.ok(await scrolled() > before, `${row.key} with ${row.what}: ${row.scrolls} did not scroll`);
            }
            assert.deepEqual(errors, [], row.what);
            await page.close();
        }
    });

    await t.test("presses are drawn to the last when the model's cost crosses the page's bound while it draws", async () => {
        // A machine whose pictures cost more than half a display frame, then
        // less: the first press goes to the worker, the second is the page's
        // own model's to draw once the worker's picture is in.
        const { page, errors } = await open(browser, dir, "#size=200x150");
        const drawn = page.evaluate(() => {
            // The page's own display frame (frames.js), which bounds what its model draws itself.
            displayFrame = 0; // eslint-disable-line no-undef
            window.litcone.press("Right");
            displayFrame = 1e9; // eslint-disable-line no-undef
            window.litcone.press("Right");
            // Asked at once, before the worker's picture is in.
            return window.litcone.settled();
        });
        await Promise.race([drawn, sleep(20000).then(() => assert.fail("the pictures never showed the state taken"))]);
        await assertModelPicture(page, "200x150", "", "2*Right", "two presses across the bound");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("a held key at a large size draws at most one model picture an animation frame, the last the final pose",
        async () => {
            // Keyboard autorepeat, sixty presses a second, sent without waiting for the page.
            const held = 40, size = "1600x1200";
            const { page, errors } = await open(browser, dir, `#size=${size}`, null, countPictures);
            await page.focus("#model");
            await page.evaluate(() => {
                window.noteChanges = 0;
                new MutationObserver(() => ++window.noteChanges).observe(document.getElementById("model-note"),
                    { childList: true, characterData: true, subtree: true });
                window.countedPictures.start();
            });
            const sent = [];
            for (let i = 0; i < held; ++i) {
                sent.push(page.keyboard.down("ArrowRight"));
                await sleep(1000 / 60);
            }
            await Promise.all(sent);
            await page.keyboard.up("ArrowRight");
            await settle(page);
            const counted = await page.evaluate(() => window.countedPictures.stop());
            assert.ok(counted.pictures <= counted.frames, `the model's picture was drawn ${counted.pictures} times in `
                + `${counted.frames} animation frames`);
            assert.equal(await text(page, "#explain-command"), `script/explain --size ${size} ${held}*Right`, "the presses");
            await assertModelPicture(page, size, "", `${held}*Right`, "the last picture after the held key");
            // Said at most once, and of this size.
            const note = await text(page, "#model-note");
            assert.ok(await page.evaluate(() => window.noteChanges) <= 1, "the note on the size was said more than once");
            assert.ok(note === "" || note.startsWith(`At ${size} a picture of the model takes`), `the note: "${note}"`);
            assert.deepEqual(errors, []);
            await page.close();
        });
});
