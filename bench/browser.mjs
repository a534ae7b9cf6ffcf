// node bench/browser.mjs PAGE_DIR NATIVE_JSON OUT_JSON [PRESSES]
// One 800x600 frame in the browser (Debian's Chromium, headless, WebGL on
// SwiftShader), per variant: drawn by the model built for WebAssembly and by
// WebGL, beside the native model's time from the same run (litcone-bench's
// "model" part, in NATIVE_JSON). Medians of 31 frames after 5 unmeasured.
// Then what a student feels: from a real key event (the browser's own, sent
// by the driver) to the frame that shows its press, median and worst of
// PRESSES presses (100 unless given) at 400x300 and 800x600 per variant, and
// for a held key (presses every 33 ms, as a keyboard repeats them, without
// waiting for the page).
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [dir, nativeJson, outJson, pressesText] = process.argv.slice(2);
const presses = Number(pressesText ?? 100);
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

    // Each keydown's own time stamp (when the browser made the event), and
    // the start of the first frame after the page has handled it: the frame
    // that paints the press.
    const latency = async (size, options, held) => {
        await page.evaluate((options, size) => {
            window.litcone.set("", options, size);
            window.keyToPaint = [];
            if (!window.keyListener) {
                window.keyListener = true;
                // Before the page's own handler: the event's time stamp (when
                // the browser made it, so that a held key's backlog counts),
                // then, once the page has drawn the press, the time when the
                // frame that shows it is begun.
                window.addEventListener("keydown", e => {
                    const made = Math.min(e.timeStamp, performance.now());
                    requestAnimationFrame(() => window.keyToPaint.push(performance.now() - made));
                }, { capture: true });
            }
        }, options, size);
        await page.focus("body");
        for (let i = 0; i < presses; ++i) {
            await page.keyboard.press("ArrowRight");
            if (held) await new Promise(r => setTimeout(r, 33));
            else await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
        }
        await page.waitForFunction(n => window.keyToPaint.length >= n, { timeout: 120000 }, presses);
        const times = await page.evaluate(() => window.keyToPaint.sort((a, b) => a - b));
        return { median: times[times.length >> 1], worst: times[times.length - 1] };
    };
    const keys = {};
    console.log(`\nFrom a key to its frame in the page (ms, median and worst of ${presses} presses; one frame at 60 Hz is 16.7)`);
    console.log(`${"variant".padEnd(20)} ${"400x300".padStart(13)} ${"800x600".padStart(13)} ${"held, 800x600".padStart(15)}`);
    for (const [name, options] of variants) {
        process.stderr.write(`browser, key to frame: ${name}...\n`);
        const small = await latency("400x300", options, false), large = await latency("800x600", options, false);
        const held = await latency("800x600", options, true);
        keys[name] = { "400x300": small, "800x600": large, "held 800x600": held };
        const cell = f => `${f.median.toFixed(1)} / ${f.worst.toFixed(1)}`;
        console.log(`${name.padEnd(20)} ${cell(small).padStart(13)} ${cell(large).padStart(13)} ${cell(held).padStart(15)}`);
    }
    writeFileSync(outJson, JSON.stringify({ "browser frame ms": figures, "key to frame ms": keys }, null, 2) + "\n");
} finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
}
