// The lesson in the browser: docs/lesson.html shows every picture, the
// pictures of a row at one width (on screen and in print), and each picture
// with its "try it live" link, which opens the committed page in that
// picture's state, showing the committed picture, or for a figure, the
// term sheet, the plot and a row over the presses what the page shows of
// it (the figure of the vectors, n, L and H drawn, the terms table, the
// track); the German lesson has the same pictures and links, which open the
// page in German.
import assert from "node:assert/strict";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { bytesOf, forEachPage, lesson, readPng, settle, text, worst } from "./helpers.mjs";

// One panel of a row of pictures that script/explain lays out with gaps of 8 pixels.
function panelOf(row, column, width) {
    const gap = 8, height = row.height - 2 * gap, out = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; ++y)
        row.rgb.copy(out, y * width * 3, ((y + gap) * row.width + gap + column * (width + gap)) * 3,
            ((y + gap) * row.width + gap + column * (width + gap) + width) * 3);
    return { width, height, rgb: out };
}

// Each table of pictures, as the lesson shows it: the shown widths of its
// pictures, one list a table.
async function pictureWidths(page) {
    return page.$$eval("table.pictures", tables => tables.map(table =>
        [...table.querySelectorAll("img")].map(img => [img.getAttribute("src"), img.getBoundingClientRect().width])));
}

forEachPage("the lesson", async (t, dir, browser) => {
    await t.test("the lesson's rows of pictures show them at one width, on screen and in print", { skip: (!lesson || !dir.endsWith("docs/web")) && "the lesson's links open the committed page" }, async () => {
        for (const file of [lesson, lesson.replace(/\.html$/, ".de.html")]) {
            const page = await browser.newPage();
            await page.goto(pathToFileURL(file).href, { waitUntil: "load" });
            for (const media of ["screen", "print"]) {
                await page.emulateMediaType(media);
                const tables = await pictureWidths(page);
                assert.ok(tables.length >= 15, `${file} in ${media}: only ${tables.length} tables of pictures`);
                for (const widths of tables) {
                    const [first] = widths;
                    for (const [src, width] of widths)
                        assert.ok(Math.abs(width - first[1]) <= 1, `${file} in ${media}: ${src} is shown ${width.toFixed(1)} pixels wide, ${first[0]} in its row ${first[1].toFixed(1)}`);
                    assert.ok(first[1] > 50, `${file} in ${media}: ${first[0]} is shown only ${first[1].toFixed(1)} pixels wide`);
                }
            }
            await page.close();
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
        // Every picture has its live link, beside the command that makes it.
        for (const [src] of images)
            assert.ok(links.some(([, command]) => command.includes(` docs/${src} `) || command.endsWith(` docs/${src}`)),
                `the lesson's picture ${src} has no live link`);
        assert.deepEqual(errors, [], "console errors in the lesson");
        await page.close();
        const seen = new Set();
        for (const [href, command] of links) {
            if (seen.has(href)) continue;
            seen.add(href);
            const live = await browser.newPage();
            const liveErrors = [];
            live.on("console", m => { if (m.type() === "error") liveErrors.push(m.text()); });
            await live.goto(href, { waitUntil: "load" });
            await live.waitForSelector("body[data-ready=true]", { timeout: 30000 });
            const state = new URLSearchParams(new URL(href).hash.slice(1));
            const [width, height] = state.get("size").split("x").map(Number);
            // A picture that is not one picture of the pose: the page shows
            // what it asks for, and takes the whole address.
            if (state.has("show")) {
                await settle(live);
                assert.equal(await text(live, "#error"), "", `${command}: the live page refused something`);
                const shows = await live.evaluate(() => ({
                    vectors: document.getElementById("draw-vectors").checked,
                    figure: document.querySelectorAll("#figure-drawing [data-vector]").length === 5,
                    terms: Math.abs(document.getElementById("vertices").getBoundingClientRect().top) < 50,
                    track: !document.getElementById("track").hidden
                        && document.querySelectorAll("#track-plot polyline").length > 0,
                    address: location.hash.slice(1) }));
                for (const part of state.get("show").split(","))
                    assert.ok(shows[part], `${command}: the live page does not show its ${part}: ${JSON.stringify(shows)}`);
                assert.equal(new URLSearchParams(shows.address).get("show"), state.get("show"), `${command}: the address`);
                assert.deepEqual(liveErrors, [], `${command}: console errors`);
                await live.close();
                continue;
            }
            let picture = readPng(join(dirname(lesson), command.match(/docs\/([A-Za-z0-9_.-]+\.png)/)[1]));
            // A difference's middle panel is the variant's picture.
            if (command.includes("--difference")) picture = panelOf(picture, 1, Number(command.match(/--size ([0-9]+)x/)[1]));
            assert.equal(width, picture.width, `${command}: the live page's width`);
            await settle(live);
            const [pixels, mask] = await bytesOf(live, [["pixels", "model"], ["edges", state.get("keys") ?? "", state.get("options") ?? "", width, height]]);
            const got = worst(pixels, picture.rgb, width, mask);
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
        const germanImages = await german.$$eval("img", imgs => imgs.map(i => [i.getAttribute("src"), i.naturalWidth]));
        // A picture's German twin, NAME.de.png, stands in its place.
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
});
