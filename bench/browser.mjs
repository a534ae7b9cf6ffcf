// node bench/browser.mjs PAGE_DIR NATIVE_JSON OUT_JSON
// One 800x600 frame in the browser (Debian's Chromium, headless, WebGL on
// SwiftShader), per variant: drawn by the model built for WebAssembly and by
// WebGL, beside the native model's time from the same run (litcone-bench's
// "model" part, in NATIVE_JSON). Medians of 31 frames after 5 unmeasured.
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [dir, nativeJson, outJson] = process.argv.slice(2);
const native = JSON.parse(readFileSync(nativeJson, "utf8"))["model frame ms"] ?? {};
// The same variants as litcone-bench's, by their options.
const variants = [
    ["litcone (Gouraud)", ""], ["flat", "--shading flat"], ["per-pixel", "--shading per-pixel"],
    ["slant normals", "--normals slant"], ["40 segments", "--segments 40"], ["local viewer", "--viewer local"],
    ["two-sided", "--two-sided on"], ["spot", "--spot-direction 0,-1,0.4 --spot-cutoff 30 --spot-exponent 5"],
];

const profile = mkdtempSync(join(tmpdir(), "litcone-chromium-"));
// Gone however the run ends (puppeteer ends the process on SIGINT, SIGTERM and SIGHUP).
process.on("exit", () => rmSync(profile, { recursive: true, force: true }));
const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
let browser;
try {
    browser = await puppeteer.launch({ executablePath: process.env.LITCONE_CHROMIUM ?? "chromium", args, userDataDir: profile,
    // Chromium keeps other state under the home directory (certificates, caches): in the profile too.
    env: { ...process.env, HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile } });
} catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
}
try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(join(dir, "index.html")).href + "#size=800x600&keys=15*Right", { waitUntil: "load" });
    await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
    const figures = {};
    console.log("\nOne 800x600 frame in the browser, after 15 presses of Right (ms, medians)");
    console.log(`${"variant".padEnd(20)} ${"native model".padStart(13)} ${"WebAssembly".padStart(12)} ${"WebGL".padStart(8)}`);
    for (const [name, options] of variants) {
        process.stderr.write(`browser: ${name}...\n`);
        const [wasm, webgl] = await page.evaluate(options => {
            const median = times => times.sort((a, b) => a - b)[times.length >> 1];
            const time = draw => {
                for (let i = 0; i < 5; ++i) draw();
                const times = [];
                for (let i = 0; i < 31; ++i) { const t = performance.now(); draw(); times.push(performance.now() - t); }
                return median(times);
            };
            window.litcone.set("15*Right", options, "800x600");
            const gl = document.getElementById("webgl").getContext("webgl2"), pixel = new Uint8Array(4);
            return [time(() => window.litcone.model.render("15*Right", 800, 600, options, 0)),
                    // A pixel read back waits until the frame is drawn.
                    time(() => { window.litcone.drawWebGl(); gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel); })];
        }, options);
        figures[name] = { native: native[name]?.median ?? null, webassembly: wasm, webgl };
        const n = native[name]?.median;
        console.log(`${name.padEnd(20)} ${(n === undefined ? "-" : n.toFixed(2)).padStart(13)} ${wasm.toFixed(2).padStart(12)} ${webgl.toFixed(2).padStart(8)}`);
    }
    writeFileSync(outJson, JSON.stringify({ "browser frame ms": figures }, null, 2) + "\n");
} finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
}
