// node bench/browser.mjs PAGE_DIR NATIVE_JSON OUT_JSON [PRESSES [HELD_SECONDS]]
// One 800x600 frame in the browser (Debian's Chromium, headless, WebGL on
// SwiftShader), per variant: drawn by the model built for WebAssembly and by
// WebGL, beside the native model's time from the same run (litcone-bench's
// "model" part, in NATIVE_JSON). Medians of 31 frames after 5 unmeasured.
// Then what a student feels, at each size the page takes up to the largest,
// through real key events (the browser's own, sent by the driver), beside a
// blank page's floor in the same browser: from a key to the start of the
// animation frame that draws its press into the model's picture, the median
// of PRESSES presses (30 unless given); and a key held for HELD_SECONDS (3
// unless given) with the keyboard's autorepeat, 60 presses a second sent
// without waiting for the page, from its release to the frame that draws
// the final pose, and whether the last picture is that pose.
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { setTimeout as sleep } from "node:timers/promises";
import puppeteer from "puppeteer-core";

const [dir, nativeJson, outJson, pressesText, heldText] = process.argv.slice(2);
const presses = Number(pressesText ?? 30), heldSeconds = Number(heldText ?? 3);
const native = JSON.parse(readFileSync(nativeJson, "utf8"))["model frame ms"] ?? {};
// The same variants as litcone-bench's, by their options.
const variants = [
    ["litcone (Gouraud)", ""], ["flat", "--shading flat"], ["per-pixel", "--shading per-pixel"],
    ["slant normals", "--normals slant"], ["40 segments", "--segments 40"], ["local viewer", "--viewer local"],
    ["two-sided", "--two-sided on"], ["spot", "--spot-direction 0,-1,0.4 --spot-cutoff 30 --spot-exponent 5"],
];
const sizes = ["400x300", "800x600", "1600x1200", "4000x4000"];
const median = times => [...times].sort((a, b) => a - b)[times.length >> 1];

// A page with nothing to draw, which says each key it is given: the floor.
const blank = `<!DOCTYPE html><meta charset="utf-8"><title>the floor</title><body><p id="said">0</p><script>
    window.keys = 0;
    window.shown = { presses: 0, drawnAt: 0 };
    addEventListener("keydown", () => {
        const presses = ++window.keys;
        requestAnimationFrame(time => { document.getElementById("said").textContent = presses;
                                        window.shown = { presses, drawnAt: time }; });
    });
</script>`;

// Each key event's time stamp (when the browser made it, so that a held
// key's backlog counts), taken before the page handles it; and for the
// release, how long it waited for the page, the start of the next frame
// and the presses the page has taken by then, which it shows at once (the
// command line, the address, the count).
function stampKeys() {
    window.stamps = { down: [], up: 0, waited: 0, upFrame: 0, taken: 0 };
    addEventListener("keydown", e => window.stamps.down.push(e.timeStamp), { capture: true });
    addEventListener("keyup", e => {
        Object.assign(window.stamps, { up: e.timeStamp, waited: performance.now() - e.timeStamp });
        requestAnimationFrame(time => Object.assign(window.stamps,
            { upFrame: time, taken: window.litcone ? window.litcone.state.presses.length : window.keys }));
    }, { capture: true });
}

// How many presses the picture shows, and when the frame that drew it began.
const shownOf = page => page.evaluate(() => {
    const s = window.litcone ? window.litcone.shown : window.shown;
    return s && { presses: s.presses, drawnAt: s.drawnAt };
});
const until = (page, count) => page.waitForFunction(n => (window.litcone ? window.litcone.shown : window.shown)?.presses >= n,
    { timeout: 300000, polling: "raf" }, count);

// From a key to the frame that draws its press, one press at a time.
async function keyToPaint(page) {
    const times = [];
    for (let i = 1; i <= presses; ++i) {
        await page.evaluate(() => { window.stamps.down = []; });
        await page.keyboard.press("ArrowRight");
        await until(page, i);
        const [stamp] = await page.evaluate(() => window.stamps.down);
        times.push((await shownOf(page)).drawnAt - stamp);
        await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
    }
    return median(times);
}

// A held key: from its release to the next frame, with the presses all
// taken, and to the frame that draws the final pose. A pose drawn before
// the release counts as none.
async function heldKey(page, before) {
    const count = Math.round(heldSeconds * 60), sent = [];
    for (let i = 0; i < count; ++i) {
        sent.push(page.keyboard.down("ArrowRight"));
        await sleep(1000 / 60);
    }
    await Promise.all(sent);
    await page.keyboard.up("ArrowRight");
    await until(page, before + count);
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
    const shown = await shownOf(page), stamps = await page.evaluate(() => window.stamps);
    return { waited: stamps.waited, handled: stamps.upFrame - stamps.up, allTaken: stamps.taken === before + count,
             ms: Math.max(0, shown.drawnAt - stamps.up), final: shown.presses === before + count, presses: count };
}

const profile = mkdtempSync(join(tmpdir(), "litcone-chromium-"));
// Gone however the run ends (puppeteer ends the process on SIGINT, SIGTERM and SIGHUP).
process.on("exit", () => rmSync(profile, { recursive: true, force: true }));
const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
let browser;
try {
    browser = await puppeteer.launch({ executablePath: process.env.LITCONE_CHROMIUM ?? "chromium", args, userDataDir: profile,
    // Chromium keeps other state under the home directory (certificates, caches) and its temporary
    // files in TMPDIR: in the profile too.
    env: { ...process.env, HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile, TMPDIR: profile } });
} catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
}
try {
    const open = async hash => {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(stampKeys);
        await page.goto(pathToFileURL(join(dir, "index.html")).href + hash, { waitUntil: "load" });
        await page.waitForSelector("body[data-ready=true]", { timeout: 60000 });
        return page;
    };
    const page = await open("#size=800x600&keys=15*Right");
    const figures = {};
    console.log("\nOne 800x600 frame in the browser, after 15 presses of Right (ms, medians)");
    console.log(`${"variant".padEnd(20)} ${"native model".padStart(13)} ${"WebAssembly".padStart(12)} ${"WebGL".padStart(8)}`);
    for (const [name, options] of variants) {
        process.stderr.write(`browser: ${name}...\n`);
        await page.evaluate(options => window.litcone.set("15*Right", options, "800x600"), options);
        const [wasm, webgl] = await page.evaluate(options => {
            const time = draw => {
                for (let i = 0; i < 5; ++i) draw();
                const times = [];
                for (let i = 0; i < 31; ++i) { const t = performance.now(); draw(); times.push(performance.now() - t); }
                return times.sort((a, b) => a - b)[times.length >> 1];
            };
            const gl = document.getElementById("webgl").getContext("webgl2"), pixel = new Uint8Array(4);
            return [time(() => window.litcone.model.render("15*Right", 800, 600, options, 0)),
                    // A pixel read back waits until the frame is drawn.
                    time(() => { window.litcone.drawWebGl(); gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel); })];
        }, options);
        figures[name] = { native: native[name]?.median ?? null, webassembly: wasm, webgl };
        const n = native[name]?.median;
        console.log(`${name.padEnd(20)} ${(n === undefined ? "-" : n.toFixed(2)).padStart(13)} ${wasm.toFixed(2).padStart(12)} ${webgl.toFixed(2).padStart(8)}`);
    }
    await page.close();

    const floor = await browser.newPage();
    await floor.setContent(blank);
    await floor.evaluate(stampKeys);
    await floor.focus("body");
    process.stderr.write("browser: the blank page...\n");
    const floorFigures = { key: await keyToPaint(floor), held: await heldKey(floor, presses) };
    await floor.close();

    const keys = {};
    console.log(`\nWhat a student feels (ms, one frame at 60 Hz is 16.7), beside a blank page's floor: from a key to the `
        + `frame that draws its press, median of ${presses}; a key held ${heldSeconds} s at 60 presses a second, from its `
        + "release until the page handles it, to the next frame (all presses taken by then) and to the frame that draws "
        + "the final pose; the model's last picture's cost");
    console.log(`${"size".padEnd(10)} ${"key".padStart(7)} ${"floor".padStart(6)} ${"waited".padStart(7)} ${"floor".padStart(6)}`
        + ` ${"frame".padStart(6)} ${"floor".padStart(6)} ${"taken".padStart(6)} ${"to final".padStart(9)} ${"final".padStart(6)}`
        + ` ${"picture".padStart(8)}`);
    for (const size of sizes) {
        process.stderr.write(`browser, keys at ${size}...\n`);
        const sized = await open(`#size=${size}`);
        await sized.focus("#model");
        const key = await keyToPaint(sized), held = await heldKey(sized, presses);
        const picture = (await sized.evaluate(() => window.litcone.shown)).ms;
        await sized.close();
        keys[size] = { key, floorKey: floorFigures.key, releaseWaited: held.waited, floorReleaseWaited: floorFigures.held.waited,
                       release: held.handled, floorRelease: floorFigures.held.handled,
                       allTaken: held.allTaken, toFinal: held.ms, finalPose: held.final, heldPresses: held.presses,
                       modelPicture: picture };
        const yes = b => (b ? "yes" : "NO").padStart(6), ms = (v, w) => v.toFixed(1).padStart(w);
        console.log(`${size.padEnd(10)} ${ms(key, 7)} ${ms(floorFigures.key, 6)} ${ms(held.waited, 7)} `
            + `${ms(floorFigures.held.waited, 6)} ${ms(held.handled, 6)} ${ms(floorFigures.held.handled, 6)} ${yes(held.allTaken)} `
            + `${ms(held.ms, 9)} ${yes(held.final)} ${ms(picture, 8)}`);
    }
    writeFileSync(outJson, JSON.stringify({ "browser frame ms": figures, "student ms": keys }, null, 2) + "\n");
} finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
}
