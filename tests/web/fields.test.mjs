// The page's fields in either language: a number or a triple shown as the
// language writes it and taken so (in German 4,5 and 1; 0,5; 0), and the
// tools' form too; a value refused, with the model's message in the page's
// language, leaves the state, the address and what was typed as they were;
// the choices in the page's words, the tools' tokens on the command line;
// and a control whose option changes nothing without another's value is
// off until that is there, and says so beside it.
import assert from "node:assert/strict";
import { forEachPage, open, settle, text } from "./helpers.mjs";

// What the page shows of its state and of one field.
const seen = (page, id) => page.evaluate(id => {
    const field = document.getElementById(id);
    return { command: document.getElementById("explain-command").textContent, address: location.hash,
             field: field.value, invalid: field.getAttribute("aria-invalid"), disabled: field.disabled,
             reason: field.getAttribute("aria-describedby").split(" ").map(r => document.getElementById(r).textContent).join(""),
             changed: field.closest(".option").classList.contains("changed"),
             other: document.getElementById(id === "option-segments" ? "option-shininess" : "option-segments").value };
}, id);

// A value left in a field, as a student leaves it: typed, then Tab.
const leave = (page, id, value) => page.$eval(`#${id}`, (e, v) => { e.value = v; e.dispatchEvent(new Event("change")); }, value);

forEachPage("the fields", async (t, dir, inEnglish, inGerman) => {
    const browsers = { en: inEnglish, de: inGerman };

    await t.test("a field takes a number as its language writes it and as the tools do, and refuses the rest", async () => {
        const rows = [
            // language, option, what is left in the field; what is taken and the field shows then, or the message
            ["de", "shininess", "4,5", { taken: "--shininess 4.5", shows: "4,5" }],
            ["de", "shininess", "4.5", { taken: "--shininess 4.5", shows: "4,5" }],
            ["de", "shininess", " 12,5 ", { taken: "--shininess 12.5", shows: "12,5" }],
            ["de", "shininess", "0,000001", { taken: "--shininess 0.000001", shows: "0,000001" }],
            ["de", "shininess", "128", { taken: "--shininess 128", shows: "128" }],
            ["de", "spot-cutoff", "90,0", { taken: "--spot-cutoff 90.0", shows: "90,0" }],
            ["de", "segments", "360", { taken: "--segments 360", shows: "360" }],
            ["de", "light-position", "-100; 100; 0,5", { taken: "--light-position -100,100,0.5", shows: "-100; 100; 0,5" }],
            ["de", "light-position", "\u22120,5;1;0", { taken: "--light-position -0.5,1,0", shows: "-0,5; 1; 0" }],
            ["de", "light-diffuse", "1; 0,5; 0", { taken: "--light-diffuse 1,0.5,0", shows: "1; 0,5; 0" }],
            ["de", "light-diffuse", "1,0.5,0", { taken: "--light-diffuse 1,0.5,0", shows: "1; 0,5; 0" }],
            ["de", "light-diffuse", "1, 0, 0", { taken: "--light-diffuse 1,0,0", shows: "1; 0; 0" }],
            ["en", "shininess", "4.5", { taken: "--shininess 4.5", shows: "4.5" }],
            ["en", "light-diffuse", "1,0.5,0", { taken: "--light-diffuse 1,0.5,0", shows: "1,0.5,0" }],
            ["en", "light-position", "-100, 100, 0.5", { taken: "--light-position -100,100,0.5", shows: "-100,100,0.5" }],
            ["de", "shininess", "4,5,6", { refused: "keine Zahl für --shininess: „4,5,6“ (eine Zahl von 0 bis 128)" }],
            ["de", "shininess", "129,5", { refused: "außerhalb des Bereichs für --shininess: 129.5 (eine Zahl von 0 bis 128): "
                + "GL lehnt jeden anderen Glanzexponenten mit GL_INVALID_VALUE ab und behält den bisherigen" }],
            ["de", "shininess", "4 5", { refused: "„4 5“ ist kein Wert (ein Leerzeichen steht in einer Zahl)" }],
            ["de", "shininess", "", { refused: "--shininess braucht einen Wert" }],
            ["de", "segments", "4,5", { refused: "keine ganze Zahl für --segments: 4.5 (eine ganze Zahl von 3 bis 360)" }],
            ["de", "light-diffuse", "1; 0,5", { refused: "keine drei Zahlen für --light-diffuse: „1;0,5“ (etwa 1,0.5,0)" }],
            ["de", "light-diffuse", "1; 0,5; 0; 1", { refused: "keine drei Zahlen für --light-diffuse: „1;0,5;0;1“" }],
            ["de", "light-diffuse", "1; 2; 0", { refused: "außerhalb des Bereichs für --light-diffuse: 2 (eine Zahl von 0 bis 1)" }],
            ["en", "shininess", "4,5", { refused: "not a number for --shininess: \"4,5\" (a number from 0 to 128)" }],
            ["en", "shininess", "4 5", { refused: "\"4 5\" is not a value (a space stands within a number)" }],
            ["en", "light-diffuse", "1; 0.5; 0", { refused: "not three numbers for --light-diffuse: \"1;0.5;0\" (such as 1,0.5,0)" }],
            ["en", "segments", "2", { refused: "out of range for --segments: 2 (a whole number from 3 to 360)" }],
        ];
        const pages = {};
        for (const [lang, option, value, outcome] of rows) {
            pages[lang] ??= await open(browsers[lang], dir, "#size=200x150&keys=3*Right");
            const { page } = pages[lang], id = `option-${option}`, where = `${lang}: --${option} "${value}"`;
            await page.evaluate(() => window.litcone.set("3*Right", "", "200x150"));
            const before = await seen(page, id);
            await leave(page, id, value);
            const after = await seen(page, id);
            if (outcome.taken) {
                assert.equal(after.command, `script/explain --size 200x150 ${outcome.taken} 3*Right`, `${where}: what is taken`);
                assert.equal(after.field, outcome.shows, `${where}: what the field shows`);
                assert.deepEqual([after.invalid, after.reason, after.changed], [null, "", true], `${where}: the field's marks`);
                assert.ok(new URLSearchParams(after.address.slice(1)).get("options").includes(outcome.taken), `${where}: the address`);
            } else {
                assert.ok(after.reason.includes(outcome.refused), `${where}: expected "${outcome.refused}" beside the field, saw "${after.reason}"`);
                assert.deepEqual([after.command, after.address, after.other], [before.command, before.address, before.other],
                    `${where}: the state, the address or another field changed`);
                assert.deepEqual([after.field, after.invalid], [value, "true"], `${where}: the field lost what was typed, or is not marked`);
                assert.ok((await text(page, "#stale-note")) !== "", `${where}: the pictures are not marked`);
            }
        }
        for (const { page, errors } of Object.values(pages)) {
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("a number typed in German is taken as German writes it, and shown so in either language", async () => {
        const { page, errors } = await open(inGerman, dir, "#size=200x150");
        // Every command line the page shows while it is typed: 12,5 must never be 125.
        await page.evaluate(() => {
            window.commands = [];
            new MutationObserver(() => window.commands.push(document.getElementById("explain-command").textContent))
                .observe(document.getElementById("explain-command"), { childList: true, characterData: true, subtree: true });
        });
        await page.click("#option-shininess", { clickCount: 3 });
        await page.keyboard.type("12,5");
        await page.keyboard.press("Tab");
        const commands = await page.evaluate(() => window.commands);
        assert.equal(commands.at(-1), "script/explain --size 200x150 --shininess 12.5");
        assert.deepEqual(commands.filter(c => !/--shininess 12?(\.5)?$/.test(c)), [], "a command line that is not what was typed");
        // The pattern of each field, as the browser checks it while it is typed.
        const validity = (id, value) => page.$eval(id, (e, v) => { e.value = v; return !e.validity.patternMismatch; }, value);
        for (const [id, value, valid] of [["#option-shininess", "4,5", true], ["#option-shininess", "4.5", true],
            ["#option-shininess", "4,", false], ["#option-light-diffuse", "1; 0,5; 0", true], ["#option-light-diffuse", "1,0.5,0", true],
            ["#option-light-diffuse", "1; 0,5", false], ["#option-light-position", "\u22120,8;0,4;0,3", true]])
            assert.equal(await validity(id, value), valid, `German ${id} "${value}": valid`);
        await page.evaluate(() => window.litcone.set("", "--shininess 4.5 --light-diffuse 1,0.5,0", "200x150"));
        for (const [button, shininess, diffuse] of [["#lang-en", "4.5", "1,0.5,0"], ["#lang-de", "4,5", "1; 0,5; 0"]]) {
            await page.click(button);
            assert.deepEqual([await page.$eval("#option-shininess", e => e.value), await page.$eval("#option-light-diffuse", e => e.value)],
                [shininess, diffuse], `after ${button}`);
            assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 --shininess 4.5 --light-diffuse 1,0.5,0");
        }
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("the choices show the page's words, the command line the tools' tokens", async () => {
        for (const [lang, option, token, word] of [["de", "light-fixed-to", "eye", "Kamera"], ["de", "viewer", "local", "lokal"],
            ["de", "cull", "back", "Rückseiten"], ["en", "light-fixed-to", "eye", "eye"], ["en", "cull", "back", "back faces"]]) {
            const { page, errors } = await open(browsers[lang], dir, "#size=200x150");
            const { choices, schema } = await page.evaluate(l => ({
                choices: [...document.querySelectorAll("#options select")].map(s => [s.id, [...s.options].map(o => [o.value, o.text])]),
                schema: JSON.parse(window.litcone.model.schema()).options.filter(o => o.kind === "choice")
                    .map(o => [`option-${o.name}`, o.choices.map((c, i) => [c, o.words[l].choices[i]])]) }), lang);
            assert.deepEqual(choices, schema, `${lang}: the choices are not the table's words`);
            await page.select(`#option-${option}`, token);
            assert.equal(await page.$eval(`#option-${option}`, s => s.selectedOptions[0].text), word, `${lang}: --${option} ${token}`);
            assert.equal(await text(page, "#explain-command"), `script/explain --size 200x150 --${option} ${token}`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("a control whose option changes nothing without another's value is off, and says so", async () => {
        const rows = [
            // language, the address's options, the option; whether it is off, and what is said beside it
            ["de", "", "second-light-position", true, "nur, wenn „Zweite Lichtquelle“ an ist"],
            ["en", "", "second-light-color", true, "only when \"Second light\" is on"],
            ["de", "--second-light on", "second-light-color", false, ""],
            ["en", "", "spot-direction", true, "only when \"Spot cutoff\" is not 180"],
            ["de", "", "spot-exponent", true, "nur, wenn „Halber Öffnungswinkel“ nicht 180 ist"],
            ["en", "--spot-cutoff 30", "spot-exponent", false, ""],
            // The spot's direction changes nothing without a cone, and the tools take it: off, and kept.
            ["de", "--spot-direction 0,-1,0.4", "spot-direction", true, "nur, wenn „Halber Öffnungswinkel“ nicht 180 ist"],
        ];
        for (const [lang, options, option, off, said] of rows) {
            const { page, errors } = await open(browsers[lang], dir, `#${new URLSearchParams({ size: "200x150", options })}`);
            const where = `${lang}, ${options || "litcone's scene"}: --${option}`;
            const got = await page.evaluate(name => [...document.getElementById(`option-${name}`).closest(".option")
                .querySelectorAll("input")].map(e => e.disabled), option);
            assert.deepEqual(got, got.map(() => off), `${where}: its inputs off`);
            assert.equal((await seen(page, `option-${option}`)).reason, said, `${where}: what is said beside it`);
            assert.equal(await text(page, "#error"), "", where);
            if (options) assert.equal(await text(page, "#explain-command"), `script/explain --size 200x150 ${options}`, where);
            assert.deepEqual(errors, []);
            await page.close();
        }
        // The second light put off with its place changed: taken, and the place
        // kept in its field for when it is on again.
        for (const lang of ["de", "en"]) {
            const { page, errors } = await open(browsers[lang], dir,
                "#size=200x150&keys=20*Right&options=--second-light+on+--second-light-position+0.2,1,0.9");
            await page.select("#option-second-light", "off");
            const off = await seen(page, "option-second-light-position");
            assert.equal(off.command, "script/explain --size 200x150 20*Right", `${lang}: the second light off`);
            assert.equal(await text(page, "#error"), "", `${lang}: the second light off was refused`);
            assert.deepEqual([off.field, off.disabled, off.changed], [lang === "de" ? "0,2; 1; 0,9" : "0.2,1,0.9", true, false],
                `${lang}: the second light's place while it is off`);
            await page.select("#option-second-light", "on");
            assert.equal(await text(page, "#explain-command"),
                "script/explain --size 200x150 --second-light on --second-light-position 0.2,1,0.9 20*Right", `${lang}: on again`);
            await settle(page);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });
}, ["en-US", "de-DE"]);
