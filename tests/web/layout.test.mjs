// The page's layout and looks: nothing moves under the student, over many
// presses, pointing at a picture, a refused size or press, on a wide screen
// and on a phone; a refused value's reason sits beside its field, named by
// it, and stays, in the other language too, when the language is switched;
// a phone's width, the shader listing once, both colour schemes with their
// marks and notes readable, and the two resets.
import assert from "node:assert/strict";
import { forEachPage, open, settle, text, textOnce } from "./helpers.mjs";

// Where elements are on the page, by their ids.
const places = (page, ids) => page.evaluate(ids => ids.map(id => {
    const r = document.getElementById(id).getBoundingClientRect();
    return `${id} at (${Math.round(r.x + scrollX)}, ${Math.round(r.y + scrollY)})`;
}), ids);

// WCAG's contrast of two CSS colours, rgb(r, g, b).
function contrast(a, b) {
    const luminance = c => {
        const [r, g, bl] = c.match(/[\d.]+/g).slice(0, 3).map(v => {
            const s = Number(v) / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
}

async function typeInto(page, selector, typed) {
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.type(typed);
    await page.keyboard.press("Tab");
}

forEachPage("the layout", async (t, dir, browser) => {
    await t.test("nothing moves under the student: presses, pointing, a refused size and a refused press", async () => {
        const phone = { width: 375, height: 800, isMobile: true, hasTouch: true };
        const point = async page => {
            const box = await (await page.$("#model")).boundingBox();
            if (await page.evaluate(() => matchMedia("(pointer: coarse)").matches)) await page.touchscreen.tap(box.x + 120, box.y + 70);
            else await page.mouse.move(box.x + 120, box.y + 70);
            await textOnce(page, "#pixel", /^pixel 120, 70: /);
        };
        const rows = [
            // what is done, at which address, and what must stay where it was
            ["40 presses", "", async page => { for (let i = 0; i < 20; ++i) { await page.click("#right"); await page.click("#up"); } },
                ["webgl", "reset", "size", "explain-command"]],
            ["pointing at the picture", "&keys=15*Right", point, ["reset", "size", "explain-command"]],
            ["a refused size", "", page => typeInto(page, "#size", "5000x10"), ["webgl", "reset", "size"]],
            ["a press past the most the tools take", "&keys=20000*Right", page => page.click("#right"), ["webgl", "right", "size"]],
        ];
        for (const viewport of [null, phone])
            for (const [what, hash, act, ids] of rows) {
                const where = `${what}${viewport ? " on a phone" : ""}`;
                const { page, errors } = await open(browser, dir, `#size=200x150${hash}`, viewport);
                const before = await places(page, ids);
                await act(page);
                await settle(page);
                assert.deepEqual(await places(page, ids), before, `${where}: the page moved`);
                assert.deepEqual(errors, [], where);
                await page.close();
            }
    });

    await t.test("a refused value's reason sits beside its field, named by it", async () => {
        for (const [field, typed, said] of [["#option-segments", "2", "out of range for --segments: 2"],
            ["#option-light-diffuse", "1,2,0", "out of range for --light-diffuse"], ["#size", "0x10", "not a window size: \"0x10\""]]) {
            const { page, errors } = await open(browser, dir, "#size=200x150");
            await typeInto(page, field, typed);
            const found = await page.$eval(field, e => {
                const box = e.getBoundingClientRect();
                return e.getAttribute("aria-describedby").split(" ").map(id => document.getElementById(id))
                    .filter(r => r.textContent).map(r => ({ text: r.textContent, below: r.getBoundingClientRect().top - box.bottom,
                                                            across: Math.abs(r.getBoundingClientRect().left - box.left) }));
            });
            assert.ok(found.some(r => r.text.includes(said)), `${field} at ${typed}: no reason "${said}" named by the field: ${JSON.stringify(found)}`);
            const reason = found.find(r => r.text.includes(said));
            assert.ok(reason.below < 60 && reason.across < 600, `${field} at ${typed}: the reason is not beside the field: ${JSON.stringify(reason)}`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("switching the language keeps what is said and a refused field's value, said in that language", async () => {
        const { page, errors } = await open(browser, dir, "#size=200x150&keys=Foo+3*Up");
        await typeInto(page, "#option-segments", "2");
        await typeInto(page, "#size", "0x10");
        const said = async () => ({ error: await text(page, "#error"), segments: await page.$eval("#option-segments", e => e.value),
            invalid: await page.$eval("#option-segments", e => e.getAttribute("aria-invalid")),
            reason: await text(page, "#error-segments"), size: await page.$eval("#size", e => e.value),
            sizeReason: await text(page, "#size-error"), stale: await text(page, "#stale-note") });
        const rows = [
            ["#lang-de", { error: "Nicht übernommen: keine Pfeiltaste: „Foo“ (möglich sind Left, Right, Up und Down).", segments: "2",
                invalid: "true", reason: "außerhalb des Bereichs für --segments: 2 (eine ganze Zahl von 3 bis 360)", size: "0x10",
                sizeReason: "keine Fenstergröße: „0x10“ (BREITExHÖHE, etwa 640x480)",
                stale: "Die Bilder und Tabellen zeigen noch den letzten übernommenen Zustand, nicht den verlangten." }],
            ["#lang-en", { error: "Not taken: not an arrow key: \"Foo\" (use Left, Right, Up or Down).", segments: "2", invalid: "true",
                reason: "out of range for --segments: 2 (a whole number from 3 to 360)", size: "0x10",
                sizeReason: "not a window size: \"0x10\" (use WIDTHxHEIGHT, such as 640x480)",
                stale: "The pictures and tables still show the last state that was taken, not what was asked for." }],
        ];
        for (const [button, expected] of rows) {
            await page.click(button);
            assert.deepEqual(await said(), expected, `after ${button}`);
        }
        assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 3*Up");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("a phone, the shader listing, light and dark, and the two resets", async () => {
        const { page, errors } = await open(browser, dir, "#size=400x300&keys=3*Right&options=--shading+flat",
            { width: 375, height: 800, isMobile: true, hasTouch: true });
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 375),
            `a 375-pixel-wide page scrolls sideways: ${await page.evaluate(() => document.documentElement.scrollWidth)} wide`);
        const shader = await text(page, "#shader");
        assert.equal(shader.split("void lighting(").length - 1, 1, "lighting() is listed more than once");
        for (const [scheme, dark] of [["dark", true], ["light", false]]) {
            await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
            const [body, field, ...marks] = await page.evaluate(() => [getComputedStyle(document.body).backgroundColor,
                getComputedStyle(document.getElementById("option-shininess")).backgroundColor,
                ...[".option.changed label .mark", "#needs-second-light-position"].map(s => getComputedStyle(document.querySelector(s)).color)]);
            const lum = c => c.match(/\d+/g).slice(0, 3).map(Number).reduce((a, b) => a + b, 0);
            assert.equal(lum(body) < 300, dark, `${scheme}: the page's ground is ${body}`);
            assert.equal(lum(field) < 300, dark, `${scheme}: a field's ground is ${field}`);
            // WCAG asks 4.5:1 for text: the changed option's mark, and what a control that is off needs.
            for (const [what, colour] of [["the changed option's mark", marks[0]], ["the note beside a control that is off", marks[1]]])
                assert.ok(contrast(colour, body) >= 4.5, `${scheme}: ${what}, ${colour} on ${body}, has a contrast of `
                    + `${contrast(colour, body).toFixed(2)}:1`);
        }
        await page.click("#reset");
        assert.equal(await text(page, "#explain-command"), "script/explain --size 400x300 --shading flat");
        await page.click("#right");
        await page.click("#reset-all");
        assert.equal(await text(page, "#explain-command"), "script/explain --size 400x300");
        assert.equal(await page.$eval("#option-shading", e => e.value), "gouraud");
        assert.deepEqual(errors, []);
        await page.close();
    });
});
