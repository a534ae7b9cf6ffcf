// The lesson's web page in a real browser (Debian's Chromium, headless, its
// WebGL on SwiftShader), for the page built now and for the copy committed
// under docs/web: it loads with no console error; the arrow keys turn the
// scene and each control changes the variant, and the canvas is the native
// model's picture of that pose and variant within 1/255 (the same code,
// built for WebAssembly); the vertex tables are script/explain's; the
// address holds the whole state; and WebGL's picture agrees with the model's
// off the edges within the picture tests' tolerance. The page in German is
// chosen by the browser's language, the switch or the address, and has no
// English word left; its messages and each control's words say in German
// what the English say.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { request as httpRequest } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { inflateSync } from "node:zlib";
import puppeteer from "puppeteer-core";

const pages = (process.env.LITCONE_WEB_PAGES ?? "").split(":").filter(Boolean);
const modelPicture = process.env.LITCONE_MODEL_PICTURE;
const explainTool = process.env.LITCONE_EXPLAIN;
const chromium = process.env.LITCONE_CHROMIUM ?? "chromium";
const server = process.env.LITCONE_SERVER;
const lesson = process.env.LITCONE_LESSON;  // docs/lesson.html, beside its pictures and the committed page

// A PNG file's pixels as RGB bytes: the lesson's pictures are 8-bit RGB,
// not interlaced, as the tools write them.
function readPng(path) {
    const bytes = readFileSync(path);
    const width = bytes.readUInt32BE(16), height = bytes.readUInt32BE(20);
    assert.equal(bytes[24], 8, `${path}: 8 bits a channel`);
    assert.equal(bytes[25], 2, `${path}: RGB`);
    const chunks = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at), type = bytes.toString("latin1", at + 4, at + 8);
        if (type === "IDAT") chunks.push(bytes.subarray(at + 8, at + 8 + length));
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(chunks)), stride = width * 3, out = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const a = x >= 3 ? out[y * stride + x - 3] : 0, b = y > 0 ? out[(y - 1) * stride + x] : 0;
            const c = x >= 3 && y > 0 ? out[(y - 1) * stride + x - 3] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            out[y * stride + x] = (line[x] + predicted) & 255;
        }
    }
    return { width, height, rgb: out };
}

// One panel of a row of pictures that script/explain lays out with gaps of 8 pixels.
function panelOf(row, column, width) {
    const gap = 8, height = row.height - 2 * gap, out = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; ++y)
        row.rgb.copy(out, y * width * 3, ((y + gap) * row.width + gap + column * (width + gap)) * 3,
            ((y + gap) * row.width + gap + column * (width + gap) + width) * 3);
    return { width, height, rgb: out };
}

// A browser that asks for pages in one language (English unless told
// otherwise), whatever the machine's own is.
async function browserOf(language = "en-US") {
    const profile = mkdtempSync(join(tmpdir(), "litcone-chromium-"));
    // Gone however the run ends (puppeteer ends the process on SIGINT, SIGTERM and SIGHUP).
    process.on("exit", () => rmSync(profile, { recursive: true, force: true }));
    const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
                  `--user-data-dir=${profile}`, `--lang=${language}`, `--accept-lang=${language},${language.split("-")[0]}`];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    let browser;
    try {
        browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile,
            // Chromium keeps other state under the home directory (certificates, caches): in the profile too.
            env: { ...process.env, HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile } });
    } catch (error) {
        rmSync(profile, { recursive: true, force: true });
        throw error;
    }
    return { browser, close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); } };
}

// Opens the page at the state and collects what goes to the console. A
// viewport (a phone's, or one with touch) is set before the page loads:
// set afterwards, touch makes the browser load the page again, and a test
// would race the page's own start.
async function open(browser, dir, hash = "", viewport = null) {
    const page = await browser.newPage();
    if (viewport) await page.setViewport(viewport);
    const errors = [];
    page.on("console", m => { if (m.type() === "error") errors.push(m.text()); });
    page.on("pageerror", e => errors.push(e.message));
    await page.goto(pathToFileURL(join(dir, "index.html")).href + hash, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
    return { page, errors };
}

// The native model's picture as RGB bytes.
function nativePicture(size, options, keys) {
    const args = ["--size", size, ...options.split(" ").filter(Boolean), ...keys.split(" ").filter(Boolean)];
    const ppm = execFileSync(modelPicture, args, { maxBuffer: 64 << 20 });
    const header = ppm.subarray(0, 32).toString("latin1").match(/^P6\n(\d+) (\d+)\n255\n/);
    return ppm.subarray(header[0].length);
}

// The worst channel difference between a canvas (RGBA) and RGB bytes, and
// where, leaving out the pixels that the mask marks.
function worst(rgba, rgb, width, mask) {
    let most = 0, at = -1;
    for (let i = 0, j = 0; j < rgb.length; i += 4, j += 3) {
        if (mask && mask[j / 3]) continue;
        for (let c = 0; c < 3; ++c) {
            const d = Math.abs(rgba[i + c] - rgb[j + c]);
            if (d > most) { most = d; at = j / 3; }
        }
    }
    return { most, where: at < 0 ? "nowhere" : `(${at % width}, ${Math.floor(at / width)})` };
}

// The page's server on a directory, and the port it took. It ends with its
// standard input, so with this process, even when this one is killed.
async function serve(directory) {
    const child = spawn(process.execPath, [server, directory, "--while-stdin-open"], { stdio: ["pipe", "pipe", "inherit"] });
    const port = await new Promise((resolve, reject) => {
        child.stdout.on("data", d => { const m = /127\.0\.0\.1:(\d+)/.exec(String(d)); if (m) resolve(Number(m[1])); });
        child.on("exit", code => reject(new Error(`the server ended with ${code}`)));
    });
    return { child, port };
}

async function canvasOf(page, id) { return page.evaluate(id => window.litcone.pixels(id), id); }
async function text(page, selector) { return page.$eval(selector, e => e.textContent); }
// The key words at the end of a command line: "15*Right 10*Down".
const keyWordsOf = command => command.split(" ").filter(w => /^([0-9]+\*)?(Left|Right|Up|Down)$/.test(w)).join(" ");

// Variants, as the page's controls set them, each with a pose.
const controls = [
    { option: "shading", value: "flat", keys: "15*Right" },
    { option: "shading", value: "per-pixel", keys: "15*Right" },
    { option: "normals", value: "slant", keys: "" },
    { option: "rim-normals", value: "raw", keys: "15*Right" },
    { option: "apex-normal", value: "per-triangle", keys: "10*Down" },
    { option: "interpolation", value: "screen-linear", keys: "15*Right" },
    { option: "shininess", value: "80", keys: "15*Right" },
    { option: "segments", value: "40", keys: "15*Right" },
    { option: "light-w", value: "0", keys: "" },
    { option: "light-fixed-to", value: "eye", keys: "45*Right" },
    { option: "viewer", value: "local", keys: "15*Right" },
    { option: "two-sided", value: "on", keys: "" },
    { option: "cull", value: "back", keys: "" },
    { option: "attenuation", value: "1,0.5,0", keys: "15*Right" },
    { option: "spot-cutoff", value: "30", keys: "15*Right", also: "--spot-direction 0,-1,0.4" },
    { option: "light-diffuse", value: "1,0.5,0.2", keys: "15*Right" },
    { option: "material-specular", value: "1,0.8,0.2", keys: "15*Right" },
    { option: "color-material", value: "on", keys: "15*Right" },
    { option: "normalize", value: "on", keys: "15*Right", also: "--rim-normals raw" },
    { option: "step-back", value: "modelview", keys: "15*Right", also: "--viewer local" },
    { option: "spot-direction", value: "0,-1,0.4", keys: "15*Right", also: "--spot-cutoff 30" },
    { option: "spot-exponent", value: "5", keys: "15*Right", also: "--spot-direction 0,-1,0.4 --spot-cutoff 30" },
    { option: "material-ambient", value: "0.2,0.6,1", keys: "15*Right" },
    { option: "material-diffuse", value: "0.2,0.6,1", keys: "15*Right" },
    { option: "light-ambient", value: "0.5,0,0.5", keys: "15*Right" },
    { option: "light-specular", value: "0.5,1,1", keys: "15*Right" },
    { option: "light-position", value: "0.3,0.6,1.2", keys: "15*Right" },
    { option: "scene-ambient", value: "0.2,0.2,0.2", keys: "15*Right" },
    { option: "color-control", value: "separate", keys: "15*Right" },
    { option: "highlight", value: "phong", keys: "15*Right" },
    { option: "second-light", value: "on", keys: "" },
    { option: "second-light-position", value: "0.2,1,0.9", keys: "20*Right", also: "--second-light on" },
    { option: "second-light-color", value: "1,1,1", keys: "", also: "--second-light on" },
    { option: "scale", value: "1,2,1", keys: "10*Down" },
    { option: "normalize", value: "rescale", keys: "10*Down", also: "--scale 0.6,0.6,0.6" },
    { option: "front-face", value: "cw", keys: "30*Up", also: "--two-sided on" },
];

for (const dir of pages) {
    test(`the page in ${dir}`, { timeout: 600000 }, async t => {
        const { browser, close } = await browserOf();
        try {
            await t.test("loads with no console error", async () => {
                const { page, errors } = await open(browser, dir);
                assert.deepEqual(errors, [], "console errors");
                await page.close();
            });

            await t.test("the arrow keys turn the scene as the model does", async () => {
                for (const [key, arrow] of [["Left", "ArrowLeft"], ["Right", "ArrowRight"], ["Up", "ArrowUp"], ["Down", "ArrowDown"]]) {
                    const { page, errors } = await open(browser, dir, "#size=200x150");
                    for (let i = 0; i < 10; ++i) await page.keyboard.press(arrow);
                    const got = worst(await canvasOf(page, "model"), nativePicture("200x150", "", `10*${key}`), 200);
                    assert.ok(got.most <= 1, `10 presses of ${key}: the canvas differs from the native model by ${got.most}/255 at ${got.where}`);
                    assert.equal(await text(page, "#explain-command"), `script/explain --size 200x150 10*${key}`);
                    assert.equal(await text(page, "#picture-command"), `script/snapshot pose.png --size 200x150 10*${key}`);
                    assert.deepEqual(errors, []);
                    await page.close();
                }
            });

            await t.test("a long run of presses from the address is taken whole", async () => {
                const { page, errors } = await open(browser, dir, "#size=200x150&keys=100*Right+3*Up");
                const got = worst(await canvasOf(page, "model"), nativePicture("200x150", "", "100*Right 3*Up"), 200);
                assert.ok(got.most <= 1, `100*Right 3*Up: the canvas differs from the native model by ${got.most}/255 at ${got.where}`);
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
                    const got = worst(await canvasOf(page, "model"), nativePicture("200x150", "", keys), 200);
                    assert.ok(got.most <= 1, `a drag by (${dx}, ${dy}): the canvas differs from the model after ${keys} by ${got.most}/255`);
                    assert.deepEqual(errors, []);
                    await page.close();
                }
            });

            await t.test("served, the page asks for nothing that is not there", { skip: !server && "LITCONE_SERVER is not set" }, async () => {
                const { child, port } = await serve(dir);
                try {
                    const page = await browser.newPage();
                    const failed = [], errors = [];
                    page.on("response", r => { if (r.status() >= 400) failed.push(`${r.status()} ${r.url()}`); });
                    page.on("console", m => { if (m.type() === "error") errors.push(m.text()); });
                    await page.goto(`http://127.0.0.1:${port}/#size=200x150`, { waitUntil: "networkidle0" });
                    await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
                    assert.deepEqual(failed, [], "requests that failed");
                    assert.deepEqual(errors, [], "console errors");
                    await page.close();
                } finally {
                    child.kill();
                }
            });

            await t.test("the lesson reads in the browser, and each of its live links opens its picture", { skip: (!lesson || !dir.endsWith("docs/web")) && "the lesson's links open the committed page" }, async () => {
                const page = await browser.newPage();
                const errors = [];
                page.on("console", m => { if (m.type() === "error") errors.push(m.text()); });
                page.on("pageerror", e => errors.push(e.message));
                await page.goto(pathToFileURL(lesson).href, { waitUntil: "load" });
                const images = await page.$$eval("img", imgs => imgs.map(i => [i.getAttribute("src"), i.naturalWidth]));
                assert.ok(images.length > 20, `only ${images.length} pictures in the lesson`);
                for (const [src, width] of images) assert.ok(width > 0, `the lesson's picture ${src} does not show`);
                const links = await page.$$eval("a.live", as => as.map(a => [a.href, a.previousElementSibling.textContent]));
                assert.ok(links.length > 20, `only ${links.length} live links`);
                assert.deepEqual(errors, [], "console errors in the lesson");
                await page.close();
                const seen = new Set();
                for (const [href, command] of links) {
                    if (seen.has(href)) continue;
                    seen.add(href);
                    let picture = readPng(join(dirname(lesson), command.match(/docs\/([A-Za-z0-9_.-]+\.png)/)[1]));
                    // A difference's middle panel is the variant's picture.
                    if (command.includes("--difference")) picture = panelOf(picture, 1, Number(command.match(/--size ([0-9]+)x/)[1]));
                    const live = await browser.newPage();
                    const liveErrors = [];
                    live.on("console", m => { if (m.type() === "error") liveErrors.push(m.text()); });
                    await live.goto(href, { waitUntil: "load" });
                    await live.waitForSelector("body[data-ready=true]", { timeout: 30000 });
                    const state = new URLSearchParams(new URL(href).hash.slice(1));
                    const [width, height] = state.get("size").split("x").map(Number);
                    assert.equal(width, picture.width, `${command}: the live page's width`);
                    const mask = await live.evaluate((k, o, w, h) => Array.from(window.litcone.edges(k, o, w, h)),
                        state.get("keys") ?? "", state.get("options") ?? "", width, height);
                    const got = worst(await canvasOf(live, "model"), picture.rgb, width, mask);
                    assert.ok(got.most <= 3, `${command}: the live page's picture differs from the committed one by ${got.most}/255 at ${got.where}`);
                    assert.equal(await text(live, "#error"), "", `${command}: the live page refused something`);
                    assert.deepEqual(liveErrors, [], `${command}: console errors`);
                    await live.close();
                }
                // The German lesson: the same pictures, and the same live links
                // but for the page's language, which it opens in German.
                const german = await browser.newPage();
                await german.goto(pathToFileURL(lesson.replace(/\.html$/, ".de.html")).href, { waitUntil: "load" });
                assert.equal(await german.evaluate(() => document.documentElement.lang), "de");
                // A picture's German twin, NAME.de.png, stands in its place.
                const germanImages = await german.$$eval("img", imgs => imgs.map(i => [i.getAttribute("src"), i.naturalWidth]));
                assert.deepEqual(germanImages.map(([src, width]) => [src.replace(/\.de\.png$/, ".png"), width]), images,
                    "the German lesson's pictures");
                const germanLinks = await german.$$eval("a.live", as => as.map(a => [a.href, a.textContent]));
                assert.deepEqual(germanLinks.map(([href]) => href), links.map(([href]) => href.replace(/lang=en$/, "lang=de")),
                    "the German lesson's live links are the English ones in German");
                assert.ok(germanLinks.every(([, words]) => words === "live ausprobieren"), "a German live link's words");
                await german.close();
                const live = await browser.newPage();
                await live.goto(germanLinks[0][0], { waitUntil: "load" });
                await live.waitForSelector("body[data-ready=true]", { timeout: 30000 });
                assert.equal(await live.evaluate(() => document.documentElement.lang), "de", "a German live link's page");
                await live.close();
            });

            await t.test("a refused value shows the model's message and leaves the page usable", async () => {
                // The address asks for it; the last good picture stays, marked
                // (none when there is none), and the next press is drawn.
                const rows = [
                    ["#keys=&size=400x300&options=--segments+2", "out of range for --segments: 2 (a whole number from 3 to 360)"],
                    ["#keys=&options=--shininess+-1", "out of range for --shininess: -1"],
                    ["#keys=&options=--attenuation+0,0,0", "--attenuation needs a factor above 0"],
                    ["#keys=&options=--spot-cutoff+120", "out of range for --spot-cutoff: 120"],
                    ["#keys=&options=--shininess+129", "GL refuses any other shininess with GL_INVALID_VALUE"],
                    ["#keys=&options=--scale+1,0,1", "--scale needs factors other than 0"],
                    ["#keys=&options=--highlight+gouraud", "not a value for --highlight: \"gouraud\" (use blinn, phong)"],
                    ["#keys=&options=--second-light+on+--second-light-position+0,0.5,0", "the light is at one of the cone's vertices"],
                    ["#keys=&options=--light-diffuse+1,1", "not three numbers for --light-diffuse: \"1,1\""],
                    ["#keys=20001*Left", "20001*Left (too many presses: at most 20000 in all)"],
                ];
                for (const [hash, message] of rows) {
                    const { page, errors } = await open(browser, dir, hash);
                    const error = await text(page, "#error");
                    assert.ok(error.includes(message), `${hash}: expected "${message}" in the message, got "${error}"`);
                    assert.ok(!/\b[0-9]{6,}\b/.test(error), `${hash}: a bare number in the message: "${error}"`);
                    await page.keyboard.press("ArrowRight");
                    const got = worst(await canvasOf(page, "model"), nativePicture("400x300", "", "Right"), 400);
                    assert.ok(got.most <= 1, `${hash}, then Right: the canvas differs from the model by ${got.most}/255`);
                    assert.equal(await text(page, "#error"), "", `${hash}, then Right: the message stays`);
                    assert.deepEqual(errors, [], `${hash}: console errors`);
                    await page.close();
                }
                // Typed into a field and left: the message, the old picture marked, the address as it was.
                const { page, errors } = await open(browser, dir, "#size=200x150&keys=3*Right");
                const before = await page.evaluate(() => location.hash);
                await page.click("#option-segments", { clickCount: 3 });
                await page.keyboard.type("2");
                await page.keyboard.press("Tab");
                const error = await text(page, "#error");
                assert.ok(error.includes("out of range for --segments: 2"), `segments 2 and Tab: the message is "${error}"`);
                assert.ok(await page.evaluate(() => document.body.classList.contains("stale")), "the old picture is not marked");
                assert.ok((await text(page, "#stale-note")).includes("last state that was taken"));
                assert.equal(await page.evaluate(() => location.hash), before, "the address changed");
                assert.equal(await page.$eval("#option-segments", e => e.getAttribute("aria-invalid")), "true");
                await page.click("#right");
                assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 4*Right");
                assert.equal(await page.$eval("#option-segments", e => e.value), "10", "the field shows the state again");
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("what the address asks for and is not taken is named", async () => {
                const rows = [
                    ["1000000*Left 3*Up", "", "1000000*Left (too many presses", "3*Up", ""],
                    ["Foo 3*Up", "", "Foo (not an arrow key", "3*Up", ""],
                    ["-5*Left 3*Up", "", "-5*Left (not a press count", "3*Up", ""],
                    ["1e3*Left 3*Up", "", "1e3*Left (not a press count", "3*Up", ""],
                    ["3*Up", "--colour red", "--colour red (not an option)", "3*Up", ""],
                    ["3*Up", "--shading=flat", "", "3*Up", "--shading flat"],
                    ["3*Up", "--shininess", "--shininess (needs a value)", "3*Up", ""],
                ];
                for (const [keys, options, note, taken, takenOptions] of rows) {
                    const { page, errors } = await open(browser, dir, `#${new URLSearchParams({ size: "200x150", keys, options })}`);
                    const error = await text(page, "#error");
                    if (note) assert.ok(error.includes(note), `keys "${keys}" options "${options}": expected "${note}", got "${error}"`);
                    else assert.equal(error, "", `keys "${keys}" options "${options}": nothing to say, said "${error}"`);
                    const got = worst(await canvasOf(page, "model"), nativePicture("200x150", takenOptions, taken), 200);
                    assert.ok(got.most <= 1, `keys "${keys}" options "${options}": not the picture of what was taken`);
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

            await t.test("the layout stays put however many presses", async () => {
                const { page, errors } = await open(browser, dir, "#size=200x150");
                const places = () => page.evaluate(() => ["webgl", "reset", "explain-command"].map(id => {
                    const r = document.getElementById(id).getBoundingClientRect();
                    return [Math.round(r.x), Math.round(r.y)];
                }));
                const before = await places();
                for (let i = 0; i < 20; ++i) { await page.click("#right"); await page.click("#up"); }
                assert.deepEqual(await places(), before, "after 40 presses the pictures and the buttons moved");
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("the size is capped and can be set", async () => {
                const { page, errors } = await open(browser, dir, "#size=9999x9999");
                assert.ok((await text(page, "#error")).includes("size 9999x9999 (too large: at most 4000x4000)"));
                assert.equal(await page.$eval("#model", c => c.width), 400);
                for (const [typed, message, width] of [["5000x10", "too large: at most 4000x4000", 400], ["200 by 150", "not a window size", 400], ["200x150", "", 200]]) {
                    await page.click("#size", { clickCount: 3 });
                    await page.keyboard.type(typed);
                    await page.keyboard.press("Enter");
                    await page.$eval("#size", e => e.dispatchEvent(new Event("change")));
                    const error = await text(page, "#error");
                    if (message) assert.ok(error.includes(message), `size ${typed}: expected "${message}", got "${error}"`);
                    else assert.equal(error, "", `size ${typed}: said "${error}"`);
                    assert.equal(await page.$eval("#model", c => c.width), width, `size ${typed}`);
                }
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("the fields check what is typed, and take numbers as they are typed", async () => {
                const page = await browser.newPage();
                const messages = [];
                page.on("console", m => messages.push(m.text()));
                await page.goto(pathToFileURL(join(dir, "index.html")).href + "#size=200x150", { waitUntil: "load" });
                await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
                assert.deepEqual(messages.filter(m => /pattern/i.test(m)), [], "the browser could not read a field's pattern");
                for (const [value, mismatch] of [["1,2", true], ["1,0.5,0", false], ["-1,0,x", true], ["0,-1,0.4", false]]) {
                    const got = await page.$eval("#option-attenuation", (e, v) => { e.value = v; return e.validity.patternMismatch; }, value);
                    assert.equal(got, mismatch, `attenuation "${value}": pattern mismatch ${got}`);
                }
                await page.$eval("#option-attenuation", e => { e.value = "1,0,0"; });
                await page.click("#option-shininess", { clickCount: 3 });
                await page.keyboard.type("80");
                assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 --shininess 80",
                    "a number typed, without Enter, is not taken");
                await page.close();
            });

            await t.test("the light's place and, with two sides, the back's terms are shown as the tool prints them", async () => {
                for (const [options, keys] of [["--two-sided on", "15*Right"], ["--light-w 0 --step-back modelview", "10*Down"],
                    ["--second-light on --scale 1,2,1 --normalize rescale --color-control separate --two-sided on", "15*Right"]]) {
                    const { page, errors } = await open(browser, dir, `#${new URLSearchParams({ size: "400x300", keys, options })}`);
                    const markdown = execFileSync(explainTool, ["--markdown", "--size", "400x300", ...options.split(" "), ...keys.split(" ")]).toString();
                    // From the light's sentence to the viewer's, which the page does not repeat.
                    const lines = markdown.split("\n"), from = lines.findIndex(l => l.startsWith("**The light**"));
                    const to = lines.findIndex((l, i) => i > from && l.startsWith("The viewer"));
                    const light = lines.slice(from, to).join(" ").replace("**The light**", "The light");
                    assert.equal(await text(page, "#light"), light, `${options} ${keys}: where the light is`);
                    const rows = await page.$$eval("#back tbody tr", trs => trs.map(tr => [...tr.cells].map(c => c.textContent)));
                    const blocks = markdown.split("\n\n").filter(b => b.startsWith("| vertex | n·L |"));
                    const expected = blocks.length ? blocks[0].split("\n").slice(2).filter(Boolean).map(l => l.slice(2, -2).split(" | ")) : [];
                    assert.deepEqual(rows, expected, `${options} ${keys}: the back's terms`);
                    assert.equal(await page.$eval("#back", e => e.hidden), expected.length === 0);
                    assert.deepEqual(errors, []);
                    await page.close();
                }
            });

            await t.test("pointing, tapping and leaving the pictures", async () => {
                const { page, errors } = await open(browser, dir, "#size=200x150&keys=15*Right",
                    { width: 1000, height: 1200, hasTouch: true });
                const model = await (await page.$("#model")).boundingBox(), gl = await (await page.$("#webgl")).boundingBox();
                await page.mouse.move(model.x + 120, model.y + 70);
                assert.match(await text(page, "#pixel"), /^pixel 120, 70: \(\d+, \d+, \d+\) = emission and ambient/);
                await page.mouse.move(model.x + 120, model.y + model.height + 200);
                assert.match(await text(page, "#pixel"), /^Point at a picture/, "the pixel's text stays after the pointer left");
                await page.mouse.move(gl.x + 120, gl.y + 70);
                assert.match(await text(page, "#pixel"), /^WebGL, pixel 120, 70: \(\d+, \d+, \d+\)/);
                await page.mouse.move(gl.x + 120, gl.y + gl.height + 200);
                await page.touchscreen.tap(model.x + 100, model.y + 60);
                assert.match(await text(page, "#pixel"), /^pixel 100, 60: /, "a tap shows no pixel's terms");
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
                    const [body, field] = await page.evaluate(() => [getComputedStyle(document.body).backgroundColor,
                        getComputedStyle(document.getElementById("option-shininess")).backgroundColor]);
                    const lum = c => c.match(/\d+/g).slice(0, 3).map(Number).reduce((a, b) => a + b, 0);
                    assert.equal(lum(body) < 300, dark, `${scheme}: the page's ground is ${body}`);
                    assert.equal(lum(field) < 300, dark, `${scheme}: a field's ground is ${field}`);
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

            await t.test("each control shows the model's variant and its command line", async () => {
                for (const c of controls) {
                    const { page, errors } = await open(browser, dir, `#size=200x150&keys=${encodeURIComponent(c.keys)}`
                        + (c.also ? `&options=${encodeURIComponent(c.also)}` : ""));
                    const id = `#option-${c.option}`;
                    if (await page.$eval(id, e => e.tagName) === "SELECT") await page.select(id, c.value);
                    else await page.$eval(id, (e, v) => { e.value = v; e.dispatchEvent(new Event("change")); }, c.value);
                    const options = [c.also, `--${c.option} ${c.value}`].filter(Boolean).join(" ");
                    const got = worst(await canvasOf(page, "model"), nativePicture("200x150", options, c.keys), 200);
                    assert.ok(got.most <= 1, `--${c.option} ${c.value}: the canvas differs from the native model's variant by ${got.most}/255 at ${got.where}`);
                    const command = await text(page, "#explain-command");
                    assert.ok(command.includes(`--${c.option} ${c.value}`), `--${c.option} ${c.value}: the command line is "${command}"`);
                    assert.deepEqual(errors, []);
                    await page.close();
                }
            });

            await t.test("the controls are the model's options, grouped by the lesson's notions, each linked to its section", async () => {
                const { page, errors } = await open(browser, dir, "#size=200x150");
                const schema = await page.evaluate(() => JSON.parse(window.litcone.model.schema()));
                const groups = await page.$$eval("#options fieldset", fs => fs.map(f => ({
                    title: f.querySelector("legend").textContent,
                    link: f.querySelector("p a").getAttribute("href"),
                    options: [...f.querySelectorAll("[id^=option-]")].map(e => e.id.replace("option-", "")),
                })));
                assert.deepEqual(groups.map(g => g.title), schema.notions.map(n => n.title), "the groups, in the lesson's order");
                for (const n of schema.notions) {
                    const group = groups.find(g => g.title === n.title);
                    assert.deepEqual(group.options, schema.options.filter(o => o.notion === n.id).map(o => o.name), `the options under ${n.title}`);
                    assert.equal(group.link, `../lesson.html#${n.section}`, `${n.title}: the link to the lesson`);
                }
                assert.equal(groups.flatMap(g => g.options).length, schema.options.length, "an option with no control");
                if (lesson) {
                    // Each link lands on the heading of the section its group is named after.
                    const headings = new Map([...readFileSync(lesson, "utf8").matchAll(/<h[23] id="([^"]+)">([^<]+)</g)].map(m => [m[1], m[2]]));
                    for (const g of groups)
                        assert.equal(headings.get(g.link.split("#")[1]), g.title, `${g.title}: the lesson has no section ${g.link}`);
                }
                // Each control takes the range and starts at the default that
                // the tool's --help gives.
                const help = execFileSync(explainTool, ["--help"]).toString();
                for (const o of schema.options) {
                    const line = help.split("\n").find(l => l.trimStart().startsWith(`--${o.name} `));
                    assert.ok(line?.endsWith(`[${o.default}]`), `--${o.name}: the tool's help says "${line}", the page's default is ${o.default}`);
                    const control = await page.$eval(`#option-${o.name}`, e => ({ value: e.value, min: e.min, max: e.max, options: [...(e.options ?? [])].map(x => x.value) }));
                    assert.equal(control.value, o.default, `--${o.name}: the control starts at`);
                    if (o.kind === "choice") {
                        assert.deepEqual(control.options, o.choices, `--${o.name}: the choices`);
                        for (const c of o.choices) assert.ok(line.includes(c), `--${o.name}: the help lacks the choice ${c}`);
                    }
                    if (o.kind === "whole" || o.kind === "decimal") {
                        assert.deepEqual([Number(control.min), Number(control.max)], [o.low, Math.max(o.high, ...o.also)], `--${o.name}: the field's range`);
                        const slider = await page.$eval(`#slider-${o.name}`, e => [Number(e.min), Number(e.max)]);
                        assert.deepEqual(slider, [o.low, o.high], `--${o.name}: the slider's range`);
                    }
                }
                // The defaults are the model's: litcone's scene draws as litcone.
                assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150");
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("a slider sets its number and a colour input its triple, and each follows what is typed", async () => {
                const { page, errors } = await open(browser, dir, "#size=200x150&keys=15*Right");
                const set = (id, value) => page.$eval(id, (e, v) => { e.value = v; e.dispatchEvent(new Event("input")); }, value);
                const cases = [
                    { input: "#slider-shininess", value: "80", option: "shininess", expect: "80" },
                    { input: "#slider-segments", value: "40", option: "segments", expect: "40" },
                    { input: "#colour-material-diffuse", value: "#336699", option: "material-diffuse", expect: "0.2,0.4,0.6" },
                    { input: "#colour-light-diffuse", value: "#ff8000", option: "light-diffuse", expect: "1,0.502,0" },
                ];
                for (const c of cases) {
                    await set(c.input, c.value);
                    assert.equal(await page.$eval(`#option-${c.option}`, e => e.value), c.expect, `${c.input} at ${c.value}: the field`);
                    const command = await text(page, "#explain-command");
                    assert.ok(command.includes(`--${c.option} ${c.expect}`), `${c.input} at ${c.value}: the command line is "${command}"`);
                    const got = worst(await canvasOf(page, "model"), nativePicture("200x150", `--${c.option} ${c.expect}`, "15*Right"), 200);
                    assert.ok(got.most <= 1, `${c.input} at ${c.value}: the canvas differs from the model's by ${got.most}/255 at ${got.where}`);
                    await page.evaluate(() => window.litcone.set("15*Right", "", "200x150"));
                }
                // Typed, the number moves its slider and the triple its colour.
                for (const [field, value, follower, expect] of [["#option-shininess", "100", "#slider-shininess", "100"],
                                                                ["#option-light-diffuse", "1,1,0.4", "#colour-light-diffuse", "#ffff66"],
                                                                ["#option-material-specular", "0,0.5,1", "#colour-material-specular", "#0080ff"]]) {
                    await page.$eval(field, (e, v) => { e.value = v; e.dispatchEvent(new Event("change")); }, value);
                    assert.equal(await page.$eval(follower, e => e.value), expect, `${field} typed as ${value}: ${follower}`);
                }
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("n, L and H are drawn on the live picture where they matter, and the light is ringed", async () => {
                const { page, errors } = await open(browser, dir, "#size=800x600&keys=10*Down");
                const overlay = () => page.evaluate(() => {
                    const c = document.getElementById("vectors");
                    return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
                });
                const opaque = pixels => pixels.filter((v, i) => i % 4 === 3 && v > 0).length;
                assert.equal(opaque(await overlay()), 0, "drawn before the toggle is set");
                await page.click("#draw-vectors");
                for (const keys of ["10*Down", "10*Down Right"]) {
                    if (keys !== "10*Down") await page.click("#right");
                    const e = await page.evaluate(k => JSON.parse(window.litcone.model.explain(k, 800, 600, "")), keys);
                    const pixels = await overlay();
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
                    const m = e.marker, isRed = at => pixels[at] > 200 && pixels[at + 1] < 120 && pixels[at + 3] > 200;
                    const red = [[1, 0], [-1, 0], [0, 1], [0, -1]].filter(([dx, dy]) =>
                        [8, 9, 10].some(r => isRed(4 * (Math.round(m.y + r * dy) * 800 + Math.round(m.x + r * dx))))).length;
                    assert.ok(red >= 3, `${keys}: only ${red} of 4 points of a ring round the light at (${m.x}, ${m.y}) are red`);
                }
                await page.click("#draw-vectors");
                assert.equal(opaque(await overlay()), 0, "still drawn after the toggle is cleared");
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("a drag that starts on the light's marker moves the light, with the mouse and by touch", async () => {
                const cases = [
                    { how: "mouse", keys: "10*Right", by: [40, 20] },
                    { how: "touch", keys: "", by: [-30, 12] },
                    { how: "mouse", keys: "10*Right", by: [0, 30], shift: true },
                    { how: "mouse", keys: "20*Right", also: "--light-fixed-to eye", by: [25, -15] },
                    { how: "mouse", keys: "10*Down", also: "--step-back modelview", by: [-20, 30] },
                ];
                for (const c of cases) {
                    const label = `${c.how}${c.shift ? " with Shift" : ""}, ${c.keys || "no key"} ${c.also ?? ""}, by ${c.by}`;
                    const { page, errors } = await open(browser, dir, `#${new URLSearchParams({ size: "400x300", keys: c.keys, options: c.also ?? "" })}`,
                        { width: 1000, height: 1200, hasTouch: c.how === "touch" });
                    const explain = options => page.evaluate((k, o) => JSON.parse(window.litcone.model.explain(k, 400, 300, o)), c.keys, options);
                    const before = await explain(c.also ?? "");
                    const box = await (await page.$("#model")).boundingBox();
                    const x = box.x + before.marker.x, y = box.y + before.marker.y;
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
                    const position = await page.$eval("#option-light-position", e => e.value);
                    const options = [c.also, `--light-position ${position}`].filter(Boolean).join(" ");
                    const after = await explain(options);
                    assert.equal(keyWordsOf(await text(page, "#explain-command")), c.keys, `${label}: the drag turned the cone`);
                    if (c.shift) {
                        assert.ok(Math.abs(after.light[0] - before.light[0]) < 0.002 && Math.abs(after.light[1] - before.light[1]) < 0.002,
                            `${label}: the light left its line of sight: ${before.light} to ${after.light}`);
                        assert.ok(after.light[2] > before.light[2] + 0.05, `${label}: dragged down, the light did not come nearer: ${before.light} to ${after.light}`);
                    } else {
                        const moved = [after.marker.x - before.marker.x, after.marker.y - before.marker.y];
                        assert.ok(Math.abs(moved[0] - c.by[0]) <= 1 && Math.abs(moved[1] - c.by[1]) <= 1,
                            `${label}: the marker moved by ${moved.map(m => m.toFixed(1))}, not with the pointer`);
                        assert.ok(Math.abs(after.light[2] - before.light[2]) < 0.002, `${label}: the light's depth changed: ${before.light} to ${after.light}`);
                    }
                    const command = await text(page, "#explain-command");
                    assert.ok(command.includes(`--light-position ${position}`), `${label}: the command line is "${command}"`);
                    assert.ok(new URLSearchParams(new URL(page.url()).hash.slice(1)).get("options").includes(`--light-position ${position}`), `${label}: the address`);
                    const got = worst(await canvasOf(page, "model"), nativePicture("400x300", options, c.keys), 400);
                    assert.ok(got.most <= 1, `${label}: the canvas differs from the model's at ${position} by ${got.most}/255 at ${got.where}`);
                    assert.deepEqual(errors, [], label);
                    await page.close();
                }
            });

            await t.test("the module reads key words with the tools' own reader", async () => {
                const { page, errors } = await open(browser, dir, "#size=200x150");
                for (const words of ["0*Left", "x*Left", "*Left", "20001*Left", "15000*Right 5001*Up"]) {
                    const module = await page.evaluate(w => window.litcone.model.frame(w, 40, 30, "").error, words);
                    let tool = "";
                    try {
                        execFileSync(explainTool, ["--size", "40x30", ...words.split(" ")], { stdio: ["ignore", "ignore", "pipe"] });
                    } catch (error) {
                        tool = String(error.stderr).split("\n")[0].replace(/^litcone-explain: /, "");
                    }
                    assert.equal(module, tool, `${words}: the module and script/explain refuse it alike`);
                }
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("the vertex tables are script/explain's", async () => {
                for (const [options, keys] of [["", "10*Down 17*Right"], ["--two-sided on --shading flat", "30*Up"], ["--attenuation 1,0.5,0 --viewer local", "15*Right"],
                    ["--second-light on --highlight phong --scale 1,2,1", "15*Right"], ["--rim-normals raw", "15*Right"]]) {
                    const { page } = await open(browser, dir, `#${new URLSearchParams({ size: "400x300", keys, options })}`);
                    // Each table by its headings: the page's vertex table has explain's columns but for the
                    // attenuation and the spot, and the RGB from explain's colour table.
                    const read = id => page.$eval(`#${id}`, t => ({ headings: [...t.tHead.rows[0].cells].map(c => c.textContent),
                        rows: [...t.tBodies[0].rows].map(tr => [...tr.cells].map(c => c.textContent)) }));
                    const markdown = execFileSync(explainTool, ["--markdown", "--size", "400x300", ...options.split(" ").filter(Boolean), ...keys.split(" ")]).toString();
                    const tables = markdown.split("\n\n").filter(b => b.startsWith("| vertex |")).map(b => {
                        const lines = b.split("\n").filter(Boolean).map(l => l.slice(2, -2).split(" | "));
                        return { headings: lines[0], rows: lines.slice(2) };
                    });
                    const column = (t, h) => t.rows.map(r => r[t.headings.indexOf(h)]);
                    const vertices = await read("vertices");
                    assert.deepEqual(vertices.headings.filter(h => h !== "RGB"),
                        tables[0].headings.filter(h => h !== "attenuation" && h !== "spot"), `the geometry table's columns for ${options} ${keys}`);
                    for (const h of vertices.headings)
                        assert.deepEqual(column(vertices, h), column(h === "RGB" ? tables[1] : tables[0], h), `the column ${h} for ${options} ${keys}`);
                    assert.deepEqual(await read("colours"), tables[1], `the colour table for ${options} ${keys}`);
                    await page.close();
                }
            });

            await t.test("the address holds the whole state", async () => {
                const { page } = await open(browser, dir, "#size=200x150");
                await page.keyboard.press("ArrowRight");
                await page.keyboard.press("ArrowRight");
                await page.keyboard.press("ArrowDown");
                await page.select("#option-shading", "flat");
                const address = await page.evaluate(() => location.hash);
                const before = await canvasOf(page, "model"), command = await text(page, "#explain-command");
                const again = await open(browser, dir, address);
                assert.equal(await text(again.page, "#explain-command"), command);
                assert.equal(await again.page.$eval("#option-shading", e => e.value), "flat");
                assert.deepEqual(await canvasOf(again.page, "model"), before, "the picture from the address");
                assert.equal(command, "script/explain --size 200x150 --shading flat 2*Right Down");
                await page.close();
                await again.page.close();
            });

            await t.test("WebGL's picture agrees with the model off the edges", async () => {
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
                const { page } = await open(browser, dir);
                for (const options of variants) {
                    for (const keys of poses) {
                        await page.evaluate((k, o) => window.litcone.set(k, o, "400x300"), keys, options);
                        const [gl, mine, mask] = await page.evaluate((k, o) => [window.litcone.pixels("webgl"), window.litcone.pixels("model"),
                            Array.from(window.litcone.edges(k, o, 400, 300))], keys, options);
                        const rgb = mine.filter((_, i) => i % 4 !== 3);
                        const got = worst(gl, rgb, 400, mask);
                        assert.ok(got.most <= 3, `${options || "litcone"} after ${keys || "no key"}: WebGL differs from the model by ${got.most}/255 at ${got.where}`);
                    }
                }
                await page.close();
            });
        } finally {
            await close();
        }
    });

    // The same page in German: chosen by the browser, the switch or the
    // address; every word of it German; the messages of refused input and
    // each control's help in German, saying what the English says.
    test(`the page in German in ${dir}`, { timeout: 600000 }, async t => {
        const english = await browserOf("en-US"), german = await browserOf("de-DE");
        const words = page => page.evaluate(() => ({
            lang: document.documentElement.lang, hash: location.hash,
            heading: document.querySelector("h2").textContent, legend: document.querySelector("#options legend").textContent,
        }));
        try {
            await t.test("the browser's language, the switch and the address choose the language", async () => {
                const rows = [
                    // browser, address, language shown, its first heading and group, what is said
                    [german, "#size=200x150", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
                    [english, "#size=200x150", "en", "The same on the command line", "Normals", ""],
                    [english, "#size=200x150&lang=de", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
                    [german, "#size=200x150&lang=en", "en", "The same on the command line", "Normals", ""],
                    [english, "#size=200x150&lang=fr", "en", "The same on the command line", "Normals",
                        "Not taken: lang fr (not a language of this page: en or de)."],
                    [german, "#size=200x150&lang=fr", "de", "Dasselbe auf der Kommandozeile", "Normalen",
                        "Nicht übernommen: lang fr (keine Sprache dieser Seite: en oder de)."],
                    [english, "#size=200x150&lang=deutsch", "en", "The same on the command line", "Normals",
                        "Not taken: lang deutsch (not a language of this page: en or de)."],
                    // As a browser or a person may write them, and an empty one, which asks for nothing.
                    [english, "#size=200x150&lang=DE", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
                    [english, "#size=200x150&lang=de-AT", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
                    [german, "#size=200x150&lang=en_GB", "en", "The same on the command line", "Normals", ""],
                    [german, "#size=200x150&lang=", "de", "Dasselbe auf der Kommandozeile", "Normalen", ""],
                ];
                for (const [browser, hash, lang, heading, legend, said] of rows) {
                    const { page, errors } = await open(browser.browser, dir, hash);
                    const got = await words(page);
                    const where = `${browser === german ? "a German" : "an English"} browser at ${hash}`;
                    assert.deepEqual([got.lang, got.heading, got.legend], [lang, heading, legend], where);
                    assert.ok(got.hash.endsWith(`&lang=${lang}`), `${where}: the address ${got.hash} keeps no language`);
                    assert.equal(await text(page, "#error"), said, `${where}: what is said`);
                    assert.deepEqual(errors, []);
                    await page.close();
                }
                // The switch keeps the state and puts the language in the address, which a link then keeps.
                const { page, errors } = await open(german.browser, dir, "#size=200x150&keys=3*Right&options=--shading+flat");
                await page.click("#lang-en");
                const switched = await words(page);
                assert.deepEqual([switched.lang, switched.legend], ["en", "Normals"], "after the switch to English");
                assert.equal(switched.hash, "#keys=3*Right&size=200x150&options=--shading+flat&lang=en");
                assert.equal(await page.$eval("#lang-en", b => b.getAttribute("aria-pressed")), "true");
                assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 --shading flat 3*Right");
                const again = await open(german.browser, dir, switched.hash);
                assert.equal((await words(again.page)).lang, "en", "a German browser following the English link");
                await again.page.click("#lang-de");
                assert.equal((await words(again.page)).legend, "Normalen", "after the switch back to German");
                await page.keyboard.press("ArrowRight");
                assert.equal((await words(page)).lang, "en", "a press keeps the language");
                assert.deepEqual([...errors, ...again.errors], []);
                await page.close();
                await again.page.close();
            });

            await t.test("every word of the page is German", async () => {
                // A state that shows every sentence and table: two lights, a scale, the separate specular
                // colour and two sides; then a pixel pointed at on each picture.
                const hash = `#${new URLSearchParams({ size: "400x300", keys: "15*Right",
                    options: "--second-light on --scale 1,2,1 --color-control separate --two-sided on --shading per-pixel" })}`;
                const seen = async browser => {
                    const { page, errors } = await open(browser.browser, dir, hash);
                    const texts = await page.evaluate(() => {
                        const out = [];
                        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
                        for (let n = walker.nextNode(); n; n = walker.nextNode())
                            if (!n.parentElement.closest("pre, code, option, td, script, #lang-en, #lang-de") && n.textContent.trim())
                                out.push(n.textContent.trim());
                        for (const e of document.querySelectorAll("[aria-label], [title]"))
                            out.push(e.getAttribute("aria-label") ?? "", e.getAttribute("title") ?? "");
                        out.push(...[...document.querySelectorAll("#vertices td:first-child")].map(td => td.textContent));
                        return out.filter(Boolean);
                    });
                    for (const id of ["model", "webgl"]) {
                        const box = await (await page.$(`#${id}`)).boundingBox();
                        await page.mouse.move(box.x + 120, box.y + 70);
                        texts.push(await text(page, "#pixel"));
                    }
                    assert.deepEqual(errors, []);
                    await page.close();
                    return texts;
                };
                const inEnglish = await seen(english), inGerman = await seen(german);
                // Words that are the same in both: GL's names, symbols and the title.
                const neutral = /^(?:[0-9., ()x:|/-]+|RGB|n·L|n·H|R·V|\|n\||f|WebGL|Interpolation|Culling|GL_[A-Z_]+|Normalen, Phong-Glanz, Gouraud-Interpolation)$/;
                const left = inGerman.filter(w => inEnglish.includes(w) && !neutral.test(w));
                assert.deepEqual([...new Set(left)], [], "English words left on the German page");
                assert.ok(inGerman.some(w => w.startsWith("Pixel 120, 70: (")), "the pixel's terms in German");
                assert.ok(inGerman.includes("Spitze") && inGerman.includes("Rand 4"), "the vertices' names in German");
            });

            await t.test("the German page's longer words fit a phone's width", async () => {
                const { page, errors } = await open(german.browser, dir, "#size=400x300&keys=3*Right",
                    { width: 375, height: 800, isMobile: true, hasTouch: true });
                assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
                const width = await page.evaluate(() => document.documentElement.scrollWidth);
                assert.ok(width <= 375, `the German page on a 375-pixel-wide phone scrolls sideways: ${width} wide`);
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("a refused value's message in German", async () => {
                const rows = [
                    ["#options=--segments+2", "außerhalb des Bereichs für --segments: 2 (eine ganze Zahl von 3 bis 360)"],
                    ["#options=--segments+4.5", "keine ganze Zahl für --segments: 4.5 (eine ganze Zahl von 3 bis 360)"],
                    ["#options=--shininess+129", "außerhalb des Bereichs für --shininess: 129 (eine Zahl von 0 bis 128): "
                        + "GL lehnt jeden anderen Glanzexponenten mit GL_INVALID_VALUE ab und behält den bisherigen"],
                    ["#options=--spot-cutoff+120", "außerhalb des Bereichs für --spot-cutoff: 120 (eine Zahl von 0 bis 90, "
                        + "oder 180): GL lehnt jeden anderen Öffnungswinkel mit GL_INVALID_VALUE ab"],
                    ["#options=--spot-exponent+-1", "GL lehnt jeden anderen Exponenten mit GL_INVALID_VALUE ab"],
                    ["#options=--shininess+x", "keine Zahl für --shininess: \"x\" (eine Zahl von 0 bis 128)"],
                    ["#options=--shininess+0.1234567", "zu viele Nachkommastellen für --shininess: 0.1234567 (höchstens 6)"],
                    ["#options=--attenuation+0,0,0", "--attenuation braucht einen Faktor über 0 (1,0,0 ist keine Abschwächung)"],
                    ["#options=--scale+1,0,1", "--scale braucht Faktoren ungleich 0"],
                    ["#options=--light-position+0,0,0+--light-w+0", "--light-position braucht einen anderen Punkt als 0,0,0, der für ein gerichtetes Licht keine Richtung wäre"],
                    ["#options=--spot-direction+0,0,0", "--spot-direction braucht eine Richtung, nicht 0,0,0"],
                    ["#options=--highlight+gouraud", "kein Wert für --highlight: \"gouraud\" (möglich sind blinn, phong)"],
                    ["#options=--second-light+on+--second-light-position+0,0.5,0", "das Licht steht an einem der Eckpunkte des Kegels"],
                    ["#options=--light-diffuse+1,1", "keine drei Zahlen für --light-diffuse: \"1,1\" (etwa 1,0.5,0)"],
                ];
                for (const [hash, message] of rows) {
                    const { page, errors } = await open(german.browser, dir, hash);
                    const error = await text(page, "#error");
                    assert.ok(error.startsWith("Nicht übernommen: ") && error.includes(message),
                        `${hash}: expected "${message}" in the message, got "${error}"`);
                    assert.equal(await text(page, "#stale-note"), "Nichts zu sehen: Die Adresse verlangt nichts, was sich zeichnen lässt.");
                    assert.deepEqual(errors, [], `${hash}: console errors`);
                    await page.close();
                }
                // Typed into a field: the message, and the old picture marked, in German.
                const { page, errors } = await open(german.browser, dir, "#size=200x150");
                await page.click("#option-segments", { clickCount: 3 });
                await page.keyboard.type("2");
                await page.keyboard.press("Tab");
                assert.ok((await text(page, "#error")).includes("außerhalb des Bereichs für --segments: 2"));
                assert.equal(await text(page, "#stale-note"), "Die Bilder und Tabellen zeigen noch den letzten übernommenen Zustand, nicht den verlangten.");
                assert.deepEqual(errors, []);
                await page.close();
            });

            await t.test("what the address asks for and is not taken is named in German", async () => {
                const rows = [
                    ["1000000*Left 3*Up", "", "400x300", "1000000*Left (zu viele Tastendrücke: höchstens 20000 insgesamt)"],
                    ["Foo 3*Up", "", "400x300", "Foo (keine Pfeiltaste: Left, Right, Up oder Down)"],
                    ["-5*Left", "", "400x300", "-5*Left (keine Anzahl von Tastendrücken mit einer Pfeiltaste, etwa 15*Right)"],
                    ["0*Left", "", "400x300", "0*Left (keine Anzahl von Tastendrücken)"],
                    ["3*Up", "--colour red", "400x300", "--colour red (keine Option)"],
                    ["3*Up", "--shininess", "400x300", "--shininess (braucht einen Wert)"],
                    ["3*Up", "", "9999x9999", "Größe 9999x9999 (zu groß: höchstens 4000x4000)"],
                    ["3*Up", "", "200 by 150", "Größe 200 by 150 (keine Fenstergröße wie 640x480)"],
                ];
                for (const [keys, options, size, note] of rows) {
                    const { page, errors } = await open(german.browser, dir, `#${new URLSearchParams({ size, keys, options })}`);
                    assert.equal(await text(page, "#error"), `Nicht übernommen: ${note}.`, `keys "${keys}" options "${options}" size "${size}"`);
                    assert.deepEqual(errors, []);
                    await page.close();
                }
            });

            await t.test("each control's words in German say what the English say", async () => {
                const open2 = async browser => {
                    const { page, errors } = await open(browser.browser, dir, "#size=200x150");
                    const controls = await page.$$eval(".option", rows => rows.map(r => ({
                        name: r.querySelector("[id^=option-]").id.replace("option-", ""), label: r.querySelector("label").textContent,
                        help: r.querySelector("label").title, call: r.querySelector("code").textContent,
                        slider: r.querySelector("[type=range]")?.getAttribute("aria-label") ?? null })));
                    const groups = await page.$$eval("#options fieldset", fs => fs.map(f => ({
                        title: f.querySelector("legend").textContent, sentence: f.querySelector("p span").textContent,
                        link: f.querySelector("p a").getAttribute("href"), words: f.querySelector("p a").textContent })));
                    assert.deepEqual(errors, []);
                    await page.close();
                    return { controls, groups };
                };
                const en = await open2(english), de = await open2(german);
                // What must stay as it is: the numbers, the options and GL's names.
                const facts = w => (w.match(/--[a-z-]+|GL_[A-Z_]+|gl[A-Z][A-Za-z0-9]*|[0-9]+(?:\.[0-9]+)?/g) ?? []).join(" ");
                en.controls.forEach((e, i) => {
                    const g = de.controls[i];
                    assert.equal(g.name, e.name);
                    for (const part of ["label", "help", "call"]) {
                        assert.ok(g[part], `--${e.name}: no German ${part}`);
                        assert.equal(facts(g[part]), facts(e[part]), `--${e.name}: the German ${part} "${g[part]}" and the English "${e[part]}" name other things`);
                    }
                    if (e.slider) assert.equal(g.slider, `${g.label}, Schieberegler`);
                });
                // Each group links to the German lesson's section of its name.
                const headings = lesson ? new Map([...readFileSync(lesson.replace(/\.html$/, ".de.html"), "utf8")
                    .matchAll(/<h[23] id="([^"]+)">([^<]+)</g)].map(m => [m[1], m[2]])) : null;
                en.groups.forEach((e, i) => {
                    const g = de.groups[i];
                    assert.equal(g.link, e.link.replace("../lesson.html", "../lesson.de.html"), `${g.title}: the link`);
                    assert.equal(g.words, "In der Lektion");
                    assert.notEqual(g.sentence, e.sentence, `${e.title}: the sentence is not German`);
                    assert.equal(facts(g.sentence), facts(e.sentence), `${e.title}: the German sentence names other things`);
                    if (headings) assert.equal(headings.get(g.link.split("#")[1]), g.title, `${g.title}: the German lesson has no section ${g.link}`);
                });
            });
        } finally {
            await english.close();
            await german.close();
        }
    });
}

// The page's server, on loopback: it serves the directory's files and
// nothing outside it, answers a bad request without falling over, and only
// reads.
function ask(port, method, path) {
    return new Promise((resolve, reject) => {
        const request = httpRequest({ host: "127.0.0.1", port, method, path }, response => {
            const chunks = [];
            response.on("data", c => chunks.push(c));
            response.on("end", () => resolve({ status: response.statusCode, headers: response.headers,
                                               body: Buffer.concat(chunks).toString() }));
        });
        request.on("error", reject);
        request.end();
    });
}

test("the server", { skip: !server && "LITCONE_SERVER is not set", timeout: 60000 }, async () => {
    const top = mkdtempSync(join(tmpdir(), "litcone-serve-"));
    const site = join(top, "site");
    mkdirSync(site);
    writeFileSync(join(site, "index.html"), "<!doctype html><title>the page</title>");
    writeFileSync(join(top, "secret.txt"), "outside the directory");
    symlinkSync("../secret.txt", join(site, "out.txt"));
    symlinkSync("index.html", join(site, "in.html"));
    const { child, port } = await serve(site);
    try {
        const rows = [
            // method, path, status, what the body must hold (or "" for none)
            ["GET", "/", 200, "the page"],
            ["GET", "/index.html", 200, "the page"],
            ["HEAD", "/", 200, ""],
            ["GET", "/missing.js", 404, ""],
            ["GET", "/%", 400, ""],
            ["GET", "/%E0%A4%A", 400, ""],
            ["GET", "/..%2fsecret.txt", 403, ""],
            ["GET", "/../secret.txt", 404, ""],
            ["GET", "/out.txt", 403, ""],
            ["GET", "/in.html", 200, "the page"],
            ["POST", "/", 405, ""],
            ["DELETE", "/index.html", 405, ""],
            ["GET", "/", 200, "the page"],  // still serving after all of that
        ];
        for (const [method, path, status, body] of rows) {
            const got = await ask(port, method, path);
            assert.equal(got.status, status, `${method} ${path}: expected ${status}, got ${got.status}`);
            if (body) assert.ok(got.body.includes(body), `${method} ${path}: expected "${body}" in "${got.body}"`);
            else assert.ok(!got.body.includes("outside"), `${method} ${path}: served a file outside the directory`);
            if (method === "HEAD") {
                assert.equal(got.body, "", "HEAD sends no body");
                assert.ok(Number(got.headers["content-length"]) > 0, "HEAD gives the length");
            }
            if (status === 405) assert.equal(got.headers.allow, "GET, HEAD", `${method} ${path}: the Allow header`);
        }
        // Its standard input closed, as when this process ends, it ends too.
        const ended = new Promise(resolve => child.on("exit", (code, signal) => resolve({ code, signal })));
        child.stdin.end();
        assert.deepEqual(await ended, { code: 0, signal: null }, "the server outlived its standard input");
    } finally {
        child.kill();
        rmSync(top, { recursive: true, force: true });
    }
});
