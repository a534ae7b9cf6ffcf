// WebGL's picture agrees with the model's, off the edges, within the
// picture tests' tolerance, for the variants WebGL draws (each in a few
// poses): the shader does what GL 1.x did. In a browser that offers no
// WebGL 2, the model's picture is still drawn and the page says why
// WebGL's is not, in its language.
import assert from "node:assert/strict";
import { assertModelPicture, browserOf, bytesOf, forEachPage, open, settle, text, worst } from "./helpers.mjs";

const poses = ["", "20*Right", "30*Down", "30*Up"];
const variants = ["", "--shading flat", "--normals slant", "--light-w 0", "--viewer local", "--two-sided on",
                  "--cull back", "--apex-normal per-triangle", "--attenuation 1,0.5,0",
                  "--spot-direction 0,-1,0.4 --spot-cutoff 30 --spot-exponent 5", "--color-material on",
                  "--rim-normals raw", "--shading per-pixel --shininess 80", "--segments 40",
                  "--light-fixed-to eye", "--viewer local --step-back modelview",
                  "--rim-normals raw --normalize on", "--cull front", "--shininess 5",
                  "--material-diffuse 0.2,0.6,1 --light-diffuse 1,0.5,0.2",
                  "--material-specular 1,0.8,0.2 --light-specular 0.5,1,1",
                  "--shading per-pixel --two-sided on", "--shading flat --two-sided on",
                  "--attenuation 0.5,0,1", "--light-fixed-to eye --step-back modelview",
                  "--scene-ambient 0.2,0.2,0.2", "--color-control separate", "--highlight phong",
                  "--highlight phong --shading per-pixel", "--second-light on",
                  "--second-light on --color-control separate --shading flat",
                  "--scale 1,2,1 --normalize rescale", "--scale 1.4,0.5,0.8", "--front-face cw --two-sided on"];

forEachPage("WebGL", async (t, dir, browser) => {
    await t.test("WebGL's picture agrees with the model off the edges", async () => {
        const { page } = await open(browser, dir);
        for (const options of variants) {
            for (const keys of poses) {
                await page.evaluate((k, o) => window.litcone.set(k, o, "400x300"), keys, options);
                const [gl, mine, mask] = await bytesOf(page, [["pixels", "webgl"], ["pixels", "model"], ["edges", keys, options, 400, 300]]);
                const rgb = mine.filter((_, i) => i % 4 !== 3);
                const got = worst(gl, rgb, 400, mask);
                assert.ok(got.most <= 3, `${options || "litcone"} after ${keys || "no key"}: WebGL differs from the model by ${got.most}/255 at ${got.where}`);
            }
        }
        await page.close();
    });

    await t.test("without WebGL 2 the model's picture is drawn, and the note says why in the page's language", async () => {
        // Chromium's own switch: the browser as one that has no WebGL 2.
        const without = await browserOf("de-DE", ["--disable-webgl2"]);
        try {
            const { page, errors } = await open(without.browser, dir, "#size=200x150&keys=3*Right");
            assert.equal(await page.evaluate(() => document.createElement("canvas").getContext("webgl2")), null,
                "the browser offers WebGL 2 after all");
            const rows = [
                // the language switched to (none: the browser's), and the note under WebGL's picture
                [null, "WebGL ist hier nicht verfügbar: dieser Browser bietet kein WebGL 2"],
                ["#lang-en", "WebGL is not available here: this browser offers no WebGL 2"],
                ["#lang-de", "WebGL ist hier nicht verfügbar: dieser Browser bietet kein WebGL 2"],
            ];
            for (const [button, note] of rows) {
                if (button) await page.click(button);
                assert.equal(await text(page, "#webgl-note"), note, `after ${button ?? "the start"}`);
            }
            // A press is taken and drawn by the model alone.
            await page.evaluate(() => window.litcone.press("Right"));
            await settle(page);
            await assertModelPicture(page, "200x150", "", "4*Right", "without WebGL 2, after a press");
            assert.equal(await text(page, "#error"), "");
            assert.deepEqual(errors, []);
            await page.close();
        } finally {
            await without.close();
        }
    });
});
