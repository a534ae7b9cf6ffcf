// What the page's tests share: the pages under test (the one built now and
// the copy committed under docs/web, one or both, as LITCONE_WEB_PAGES
// names them), a browser of each test's own (Debian's Chromium, headless,
// its WebGL on SwiftShader) that asks for one language, the page opened at
// a state, the native model's pictures and the tools' output to hold the
// page to, and the page's server.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { request as httpRequest } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { inflateSync } from "node:zlib";
import puppeteer from "puppeteer-core";

export const pages = (process.env.LITCONE_WEB_PAGES ?? "").split(":").filter(Boolean);
export const explainTool = process.env.LITCONE_EXPLAIN;
export const server = process.env.LITCONE_SERVER;
export const lesson = process.env.LITCONE_LESSON;  // docs/lesson.html, beside its pictures and the committed page
const modelPicture = process.env.LITCONE_MODEL_PICTURE;
const chromium = process.env.LITCONE_CHROMIUM ?? "chromium";

// A browser that asks for pages in one language (English unless told
// otherwise), whatever the machine's own is, with Chromium's switches of a
// test's own (`more`).
export async function browserOf(language = "en-US", more = []) {
    const profile = mkdtempSync(join(tmpdir(), "litcone-chromium-"));
    // Gone however the run ends (puppeteer ends the process on SIGINT, SIGTERM and SIGHUP).
    process.on("exit", () => rmSync(profile, { recursive: true, force: true }));
    const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
                  `--user-data-dir=${profile}`, `--lang=${language}`, `--accept-lang=${language},${language.split("-")[0]}`, ...more];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    let browser;
    try {
        browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile,
            // Chromium keeps other state under the home directory (certificates, caches) and its
            // temporary files in TMPDIR: in the profile too.
            env: { ...process.env, HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile, TMPDIR: profile } });
    } catch (error) {
        rmSync(profile, { recursive: true, force: true });
        throw error;
    }
    return { browser, close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); } };
}

// The rows of one part of the page's tests, run for each page under test in
// browsers of their own, one for each language asked for; the part's body
// gets the node test, the page's directory and the browsers.
export function forEachPage(title, body, languages = ["en-US"]) {
    for (const dir of pages) {
        test(`${title} in ${dir}`, { timeout: 600000 }, async t => {
            const browsers = [];
            try {
                for (const language of languages) browsers.push(await browserOf(language));
                await body(t, dir, ...browsers.map(b => b.browser));
            } finally {
                for (const b of browsers) await b.close();
            }
        });
    }
}

// Opens the page at the state and collects what goes to the console. A
// viewport (a phone's, or one with touch) is set before the page loads:
// set afterwards, touch makes the browser load the page again, and a test
// would race the page's own start. `before` runs in the page before its
// own scripts.
export async function open(browser, dir, hash = "", viewport = null, before = null) {
    const page = await browser.newPage();
    if (viewport) await page.setViewport(viewport);
    if (before) await page.evaluateOnNewDocument(before);
    const errors = [], warnings = [];
    page.on("console", m => {
        if (m.type() === "error") errors.push(m.text());
        if (m.type() === "warn" || m.type() === "warning") warnings.push(m.text());
    });
    page.on("pageerror", e => errors.push(e.message));
    await page.goto(pathToFileURL(join(dir, "index.html")).href + hash, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
    return { page, errors, warnings };
}

// Until the pictures show the state the page has taken: the model draws
// apart from the page's own thread, and WebGL at the next animation frame.
export async function settle(page) {
    await page.evaluate(() => window.litcone.settled?.());
}

// What calls of the page's window.litcone give, each [name, ...arguments]
// (a canvas's pixels, the edges' mask), as bytes: handed over in base64,
// which is quicker than the arrays' JSON.
export async function bytesOf(page, calls) {
    const encoded = await page.evaluate(calls => calls.map(([name, ...args]) => {
        const bytes = Uint8Array.from(window.litcone[name](...args));
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return btoa(text);
    }), calls);
    return encoded.map(e => Buffer.from(e, "base64"));
}

// A canvas's pixels as RGBA bytes, once the pictures show the state.
export async function canvasOf(page, id) {
    await settle(page);
    return (await bytesOf(page, [["pixels", id]]))[0];
}

export async function text(page, selector) { return page.$eval(selector, e => e.textContent); }

// The text of an element once it says what is expected (a pixel's terms
// come from the model's worker), or what it said last.
export async function textOnce(page, selector, pattern, timeout = 10000) {
    try {
        await page.waitForFunction((s, p) => new RegExp(p).test(document.querySelector(s).textContent),
            { timeout }, selector, pattern.source);
    } catch { /* the caller's assertion names what was said */ }
    return text(page, selector);
}

// The key words at the end of a command line: "15*Right 10*Down".
export const keyWordsOf = command => command.split(" ").filter(w => /^([0-9]+\*)?(Left|Right|Up|Down)$/.test(w)).join(" ");

// The native model's picture as RGB bytes.
export function nativePicture(size, options, keys) {
    const args = ["--size", size, ...options.split(" ").filter(Boolean), ...keys.split(" ").filter(Boolean)];
    const ppm = execFileSync(modelPicture, args, { maxBuffer: 256 << 20 });
    const header = ppm.subarray(0, 32).toString("latin1").match(/^P6\n(\d+) (\d+)\n255\n/);
    return ppm.subarray(header[0].length);
}

// The worst channel difference between a canvas (RGBA) and RGB bytes, and
// where, leaving out the pixels that the mask marks.
export function worst(rgba, rgb, width, mask) {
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

// The model's canvas against the native model's picture of a pose, within
// 1/255: the same code, built for WebAssembly.
export async function assertModelPicture(page, size, options, keys, what) {
    const got = worst(await canvasOf(page, "model"), nativePicture(size, options, keys), Number(size.split("x")[0]));
    assert.ok(got.most <= 1, `${what}: the canvas differs from the native model's picture of ${options || "litcone"} `
        + `after ${keys || "no key"} by ${got.most}/255 at ${got.where}`);
}

// script/explain's Markdown for a pose.
export function explainMarkdown(size, options, keys) {
    return execFileSync(explainTool, ["--markdown", "--size", size, ...options.split(" ").filter(Boolean),
                                      ...keys.split(" ").filter(Boolean)]).toString();
}

// A PNG file's pixels as RGB bytes: the lesson's pictures are 8-bit RGB,
// not interlaced, as the tools write them.
export function readPng(path) {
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

// The page's server on a directory, and the port it took. It ends with its
// standard input, so with this process, even when this one is killed.
export async function serve(directory) {
    const child = spawn(process.execPath, [server, directory, "--while-stdin-open"], { stdio: ["pipe", "pipe", "inherit"] });
    const port = await new Promise((resolve, reject) => {
        child.stdout.on("data", d => { const m = /127\.0\.0\.1:(\d+)/.exec(String(d)); if (m) resolve(Number(m[1])); });
        child.on("exit", code => reject(new Error(`the server ended with ${code}`)));
    });
    return { child, port };
}

// One request to the server, and its answer.
export function ask(port, method, path) {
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
