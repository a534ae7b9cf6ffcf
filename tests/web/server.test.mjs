// The page's server, on loopback: served, the page asks for nothing that is
// not there; the server serves the directory's files and nothing outside
// it, sends a shortened address on to the page or the lesson, answers a bad
// request without falling over, and only reads.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { ask, forEachPage, serve, server } from "./helpers.mjs";

forEachPage("the page served", async (t, dir, browser) => {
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
});

test("the server", { skip: !server && "LITCONE_SERVER is not set", timeout: 60000 }, async () => {
    // A page on its own (site/), and the page beside the lesson, as the
    // documents have it (docs/).
    const top = mkdtempSync(join(tmpdir(), "litcone-serve-"));
    const site = join(top, "site"), docs = join(top, "docs");
    for (const d of [site, docs, join(docs, "web")]) mkdirSync(d);
    writeFileSync(join(site, "index.html"), "<!doctype html><title>the page</title>");
    writeFileSync(join(docs, "web", "index.html"), "<!doctype html><title>the page</title>");
    writeFileSync(join(docs, "lesson.html"), "<!doctype html><title>the lesson</title>");
    writeFileSync(join(top, "secret.txt"), "outside the directory");
    symlinkSync("../secret.txt", join(site, "out.txt"));
    symlinkSync("index.html", join(site, "in.html"));
    mkdirSync(join(site, "empty"));
    const servers = { site: await serve(site), docs: await serve(docs) };
    try {
        const rows = [
            // which directory, method, path, status, what the body must hold (or "" for none), where it sends the reader
            ["site", "GET", "/", 200, "the page"],
            ["site", "GET", "/index.html", 200, "the page"],
            ["site", "HEAD", "/", 200, ""],
            ["site", "GET", "/missing.js", 404, "404 Not Found"],
            ["site", "GET", "/%", 400, "400 Bad Request"],
            ["site", "GET", "/%E0%A4%A", 400, ""],
            ["site", "GET", "/..%2fsecret.txt", 403, "403 Forbidden"],
            ["site", "GET", "/../secret.txt", 404, ""],
            ["site", "GET", "/out.txt", 403, ""],
            ["site", "GET", "/in.html", 200, "the page"],
            ["site", "GET", "/empty/", 404, ""],
            ["site", "GET", "/empty", 301, "", "/empty/"],
            ["site", "POST", "/", 405, ""],
            ["site", "DELETE", "/index.html", 405, ""],
            ["site", "GET", "/", 200, "the page"],  // still serving after all of that
            // A student who shortens the address: to the lesson, to the page.
            ["docs", "GET", "/", 302, "", "/lesson.html"],
            ["docs", "HEAD", "/", 302, "", "/lesson.html"],
            ["docs", "GET", "/?lang=de", 302, "", "/lesson.html?lang=de"],
            ["docs", "GET", "/lesson.html", 200, "the lesson"],
            ["docs", "GET", "/web", 301, "", "/web/"],
            ["docs", "GET", "/web?size=200x150", 301, "", "/web/?size=200x150"],
            ["docs", "GET", "//web", 301, "", "/web/"],
            ["docs", "GET", "/web/", 200, "the page"],
            ["docs", "GET", "/web/index.html", 200, "the page"],
        ];
        for (const [which, method, path, status, body, location] of rows) {
            const where = `${method} ${path} on ${which}`;
            const got = await ask(servers[which].port, method, path);
            assert.equal(got.status, status, `${where}: expected ${status}, got ${got.status}`);
            if (body) assert.ok(got.body.includes(body), `${where}: expected "${body}" in "${got.body}"`);
            else assert.ok(!got.body.includes("outside"), `${where}: served a file outside the directory`);
            assert.equal(got.headers.location, location, `${where}: sent on to`);
            if (method === "HEAD") {
                assert.equal(got.body, "", "HEAD sends no body");
                assert.ok(Number(got.headers["content-length"]) > 0, "HEAD gives the length");
            }
            if (status === 405) assert.equal(got.headers.allow, "GET, HEAD", `${where}: the Allow header`);
        }
        // Its standard input closed, as when this process ends, it ends too.
        for (const { child } of Object.values(servers)) {
            const ended = new Promise(resolve => child.on("exit", (code, signal) => resolve({ code, signal })));
            child.stdin.end();
            assert.deepEqual(await ended, { code: 0, signal: null }, "the server outlived its standard input");
        }
    } finally {
        for (const { child } of Object.values(servers)) child.kill();
        rmSync(top, { recursive: true, force: true });
    }
});
