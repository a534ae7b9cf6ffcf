// The page's controls: each control sets the model's variant (the canvas
// is the native model's picture of it, the command line names it); the
// controls are the model's own table of options, grouped by the lesson's
// notions, each group linked to its section, each control starting at the
// tool's default; sliders, colour inputs and fields follow each other; and
// the tables and the light's sentence are script/explain's.
import assert from "node:assert/strict";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { assertModelPicture, explainMarkdown, explainTool, forEachPage, lesson, open, settle, text } from "./helpers.mjs";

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

forEachPage("the controls", async (t, dir, browser) => {
    await t.test("each control shows the model's variant and its command line", async () => {
        for (const c of controls) {
            const { page, errors } = await open(browser, dir, `#size=200x150&keys=${encodeURIComponent(c.keys)}`
                + (c.also ? `&options=${encodeURIComponent(c.also)}` : ""));
            const id = `#option-${c.option}`;
            if (await page.$eval(id, e => e.tagName) === "SELECT") await page.select(id, c.value);
            else await page.$eval(id, (e, v) => { e.value = v; e.dispatchEvent(new Event("change")); }, c.value);
            const options = [c.also, `--${c.option} ${c.value}`].filter(Boolean).join(" ");
            await assertModelPicture(page, "200x150", options, c.keys, `--${c.option} ${c.value}`);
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
            const control = await page.$eval(`#option-${o.name}`, e => ({ value: e.value, options: [...(e.options ?? [])].map(x => x.value) }));
            assert.equal(control.value, o.default, `--${o.name}: the control starts at`);
            if (o.kind === "choice") {
                assert.deepEqual(control.options, o.choices, `--${o.name}: the choices`);
                for (const c of o.choices) assert.ok(line.includes(c), `--${o.name}: the help lacks the choice ${c}`);
            }
            if (o.kind === "whole" || o.kind === "decimal") {
                const slider = await page.$eval(`#slider-${o.name}`, e => [Number(e.min), Number(e.max)]);
                assert.deepEqual(slider, [o.low, o.high], `--${o.name}: the slider's range`);
            }
        }
        // The defaults are the model's: litcone's scene draws as litcone.
        assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("no page script names an option: what an option does on the page comes from its row", async () => {
        const { page, errors } = await open(browser, dir, "#size=200x150");
        const schema = await page.evaluate(() => JSON.parse(window.litcone.model.schema()));
        await page.close();
        assert.deepEqual(errors, []);
        // An option named in quotes, as --NAME or as a property (options.shininess); the ways'
        // names are the table's own words for what an option does.
        const ways = new Set(schema.options.flatMap(o => o.webgl.map(w => w.way)));
        const scripts = readdirSync(dir).filter(f => f.endsWith(".js") && f !== "model.js");
        assert.ok(scripts.length >= 8, `the page's scripts in ${dir}: ${scripts}`);
        const named = [];
        for (const file of scripts) {
            const source = readFileSync(join(dir, file), "utf8");
            for (const { name } of schema.options) {
                const quoted = new RegExp(`["'\`]${name}["'\`]|--${name}\\b|\\b(?:options|o|s\\.options)\\.${name}\\b`, "g");
                for (const m of source.matchAll(quoted))
                    if (!ways.has(m[0].slice(1, -1))) named.push(`${file}: ${m[0]}`);
            }
        }
        assert.deepEqual(named, [], "options named in the page's scripts");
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
            await assertModelPicture(page, "200x150", `--${c.option} ${c.expect}`, "15*Right", `${c.input} at ${c.value}`);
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

    await t.test("the vertex tables are script/explain's", async () => {
        for (const [options, keys] of [["", "10*Down 17*Right"], ["--two-sided on --shading flat", "30*Up"], ["--attenuation 1,0.5,0 --viewer local", "15*Right"],
            ["--second-light on --highlight phong --scale 1,2,1", "15*Right"], ["--rim-normals raw", "15*Right"]]) {
            const { page } = await open(browser, dir, `#${new URLSearchParams({ size: "400x300", keys, options })}`);
            // Each table by its headings: the page's vertex table has explain's columns but for the
            // attenuation and the spot, and the RGB from explain's colour table.
            const read = id => page.$eval(`#${id}`, t => ({ headings: [...t.tHead.rows[0].cells].map(c => c.textContent),
                rows: [...t.tBodies[0].rows].map(tr => [...tr.cells].map(c => c.textContent)) }));
            await settle(page);
            const markdown = explainMarkdown("400x300", options, keys);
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

    await t.test("the light's place and, with two sides, the back's terms are shown as the tool prints them", async () => {
        for (const [options, keys] of [["--two-sided on", "15*Right"], ["--light-w 0 --step-back modelview", "10*Down"],
            ["--second-light on --scale 1,2,1 --normalize rescale --color-control separate --two-sided on", "15*Right"]]) {
            const { page, errors } = await open(browser, dir, `#${new URLSearchParams({ size: "400x300", keys, options })}`);
            await settle(page);
            const markdown = explainMarkdown("400x300", options, keys);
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
});
