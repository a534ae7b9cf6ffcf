// The page built from a copy of the sources with one row added to the
// option table, --scratch-row off|on under the notion "colour", whose
// WebGL use is a bool uniform "scratch" (tests/scratch_row_test.sh builds
// it and runs this): the page shows the row's control with its words in
// English and German, puts it on the command line and in the address, and
// its WebGL state has what the row names, with no page file changed.
import assert from "node:assert/strict";
import { forEachPage, open, settle, text } from "./helpers.mjs";

forEachPage("the scratch row", async (t, dir, inEnglish, inGerman) => {
    await t.test("the row's control, its words in either language, its command line and its WebGL state", async () => {
        const rows = [
            // browser, its label, its choices' words, and the group's title
            [inEnglish, "Scratch row", ["off", "on"], "Colour"],
            [inGerman, "Probezeile", ["aus", "an"], "Farbe"],
        ];
        for (const [browser, label, words, group] of rows) {
            const { page, errors } = await open(browser, dir, "#size=200x150&keys=3*Right");
            const control = await page.$eval("#option-scratch-row", e => ({
                group: e.closest("fieldset").querySelector("legend").textContent,
                label: e.closest(".option").querySelector("label span").textContent,
                call: e.closest(".option").querySelector("code").textContent,
                choices: [...e.options].map(o => [o.value, o.text]) }));
            assert.deepEqual(control, { group, label, call: "glScratch(GL_SCRATCH)", choices: [["off", words[0]], ["on", words[1]]] },
                `${label}: the control`);
            for (const [token, on] of [["on", true], ["off", false]]) {
                await page.select("#option-scratch-row", token);
                await settle(page);
                const command = await text(page, "#explain-command");
                assert.equal(command, `script/explain --size 200x150${on ? " --scratch-row on" : ""} 3*Right`, `${label} ${token}`);
                assert.equal(new URLSearchParams(new URL(page.url()).hash.slice(1)).get("options") ?? "", on ? "--scratch-row on" : "",
                    `${label} ${token}: the address`);
                assert.equal(await page.evaluate(() => window.litcone.glState().uniforms.scratch), on, `${label} ${token}: WebGL's state`);
                assert.equal(await text(page, "#error"), "", `${label} ${token}: refused`);
            }
            assert.deepEqual(errors, []);
            await page.close();
        }
    });
}, ["en-US", "de-DE"]);
