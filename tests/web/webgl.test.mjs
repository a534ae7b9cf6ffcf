// WebGL's picture agrees with the model's, off the edges, within the
// picture tests' tolerance, for the variants WebGL draws (each in a few
// poses): the shader does what GL 1.x did.
import assert from "node:assert/strict";
import { bytesOf, forEachPage, open, worst } from "./helpers.mjs";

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
});
