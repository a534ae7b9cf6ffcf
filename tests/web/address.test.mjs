// The page's address and what it refuses: the address holds the whole state;
// each part of it that the tools would refuse (a key word, the size, one
// option's value) is dropped alone and named, the rest taken; a part that
// is not the address's, or is there twice, is named too; the size field
// takes the sizes the tools take; a refused value leaves the page usable;
// and the module reads key words as the tools do.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { assertModelPicture, canvasOf, explainTool, forEachPage, open, settle, text } from "./helpers.mjs";

forEachPage("the address", async (t, dir, browser) => {
    await t.test("a refused value shows the model's message and leaves the page usable", async () => {
        // The address asks for it; the rest of the address is drawn, and the
        // next press too.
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
            ["#keys=20001*Left", "too many presses at \"20001*Left\": more than 20000 in all (over 111 full turns) would take too long"],
        ];
        for (const [hash, message] of rows) {
            const { page, errors } = await open(browser, dir, hash);
            const error = await text(page, "#error");
            assert.ok(error.includes(message), `${hash}: expected "${message}" in the message, got "${error}"`);
            assert.ok(!/\b[0-9]{6,}\b/.test(error), `${hash}: a bare number in the message: "${error}"`);
            await page.keyboard.press("ArrowRight");
            await assertModelPicture(page, "400x300", hash.includes("second-light+on") ? "--second-light on" : "", "Right",
                `${hash}, then Right`);
            assert.equal(await text(page, "#error"), "", `${hash}, then Right: the message stays`);
            assert.deepEqual(errors, [], `${hash}: console errors`);
            await page.close();
        }
        // Typed into a field and left: the reason beside the field, which names it,
        // the old picture marked, the address as it was.
        const { page, errors } = await open(browser, dir, "#size=200x150&keys=3*Right");
        const before = await page.evaluate(() => location.hash);
        await page.click("#option-segments", { clickCount: 3 });
        await page.keyboard.type("2");
        await page.keyboard.press("Tab");
        const reason = await page.$eval("#option-segments", e => e.getAttribute("aria-describedby").split(" ")
            .map(id => document.getElementById(id).textContent).join(""));
        assert.ok(reason.includes("out of range for --segments: 2"), `segments 2 and Tab: the field's reason is "${reason}"`);
        assert.ok(await page.evaluate(() => document.body.classList.contains("stale")), "the old picture is not marked");
        assert.ok((await text(page, "#stale-note")).includes("last state that was taken"));
        assert.equal(await page.evaluate(() => location.hash), before, "the address changed");
        assert.equal(await page.$eval("#option-segments", e => e.getAttribute("aria-invalid")), "true");
        await page.click("#right");
        assert.equal(await text(page, "#explain-command"), "script/explain --size 200x150 4*Right");
        assert.equal(await page.$eval("#option-segments", e => e.value), "10", "the field shows the state again");
        assert.equal(await text(page, "#error-segments"), "", "the field's reason stays");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("what the address asks for and is not taken is named, and the rest is taken", async () => {
        const rows = [
            // the address; what is said of it; the options and keys taken
            [{ keys: "1000000*Left 3*Up" }, "too many presses at \"1000000*Left\"", "", "3*Up"],
            [{ keys: "Foo 3*Up" }, "not an arrow key: \"Foo\"", "", "3*Up"],
            [{ keys: "-5*Left 3*Up" }, "not a press count in \"-5*Left\"", "", "3*Up"],
            [{ keys: "1e3*Left 3*Up" }, "not a press count in \"1e3*Left\"", "", "3*Up"],
            [{ keys: "3*Up", options: "--colour red" }, "--colour red (not an option)", "", "3*Up"],
            [{ keys: "3*Up", options: "--shading=flat" }, "", "--shading flat", "3*Up"],
            [{ keys: "3*Up", options: "--shininess" }, "--shininess (needs a value)", "", "3*Up"],
            [{ keys: "3*Up", options: "--shininess --segments 40" }, "--shininess (needs a value)", "--segments 40", "3*Up"],
            // One refused value among others: dropped alone, the rest kept.
            [{ keys: "15*Right", options: "--shininess 200 --segments 40" }, "out of range for --shininess: 200",
                "--segments 40", "15*Right"],
            [{ keys: "15*Right", options: "--segments 2 --shading flat --light-w 0" }, "out of range for --segments: 2",
                "--light-w 0 --shading flat", "15*Right"],
            // One that needs a later one is tried again once that is taken.
            [{ options: "--second-light-position 0,1,0.5 --second-light on" }, "",
                "--second-light on --second-light-position 0,1,0.5", ""],
            [{ options: "--second-light-position 0,0.5,0 --second-light on" }, "the light is at one of the cone's vertices",
                "--second-light on", ""],
            [{ keys: "Foo 3*Up", options: "--shininess 200 --shading flat", size: "9999x9999" },
                "not an arrow key: \"Foo\" (use Left, Right, Up or Down); window size too large: \"9999x9999\" (at most "
                + "4000x4000); out of range for --shininess: 200",
                "--shading flat", "3*Up", "400x300"],
            // Parts that are not the address's, or are there twice: named; the first of two taken.
            ["size=200x150&keys=3*Up&keys=5*Left", "keys=5*Left (given twice: the first is taken)", "", "3*Up"],
            ["size=200x150&keys=3*Up&colour=red", "colour=red (not a part of this page's address: keys, size, options, show, vertex or lang)", "", "3*Up"],
            ["keys=3*Up&size=200x150&size=300x200", "size=300x200 (given twice", "", "3*Up"],
            // Values that are the scene's own, however written: nothing to say, nothing changed.
            [{ keys: "3*Up", options: "--shininess 20.0 --light-position -0.80,0.4,0.30" }, "", "", "3*Up"],
        ];
        for (const [asked, note, options, keys, size = "200x150"] of rows) {
            const hash = typeof asked === "string" ? asked : `${new URLSearchParams({ size: "200x150", ...asked })}`;
            const { page, errors } = await open(browser, dir, `#${hash}`);
            const error = await text(page, "#error");
            if (note) assert.ok(error.includes(note), `#${hash}: expected "${note}", got "${error}"`);
            else assert.equal(error, "", `#${hash}: nothing to say, said "${error}"`);
            assert.equal(await text(page, "#explain-command"), ["script/explain", `--size ${size}`, options, keys].filter(Boolean).join(" "),
                `#${hash}: what is taken`);
            if (size === "200x150") await assertModelPicture(page, size, options, keys, `#${hash}`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("an option is marked changed by its value, not by how it is written", async () => {
        const rows = [
            // options; the options marked changed
            ["--shininess 20.0 --light-position -0.80,0.4,0.30 --segments 10", []],
            ["--shininess 20.5 --light-position -0.8,0.4,0.31", ["shininess", "light-position"]],
            ["--spot-cutoff 180.000 --attenuation 1.0,0,0.0", []],
        ];
        for (const [options, marked] of rows) {
            const { page, errors } = await open(browser, dir, `#${new URLSearchParams({ size: "200x150", options })}`);
            const changed = await page.$$eval(".option.changed [id^=option-]", es => es.map(e => e.id.replace("option-", "")));
            assert.deepEqual(changed, marked, `${options}: the options marked changed`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("the size is capped, takes the sizes the tools take, and keeps what it holds", async () => {
        const { page, errors } = await open(browser, dir, "#size=9999x9999");
        assert.ok((await text(page, "#error")).includes("window size too large: \"9999x9999\" (at most 4000x4000)"));
        assert.equal(await page.$eval("#model", c => c.width), 400);
        const type = async typed => {
            await page.click("#size", { clickCount: 3 });
            await page.keyboard.type(typed);
            await page.keyboard.press("Enter");
            await page.$eval("#size", e => e.dispatchEvent(new Event("change")));
            await settle(page);
        };
        await type("200x150");
        const address = await page.evaluate(() => location.hash);
        // Refused: the reason beside the field, which names it; the picture, its size and the address as they were.
        for (const [typed, message] of [["5000x10", "window size too large: \"5000x10\" (at most 4000x4000)"],
            ["200 by 150", "not a window size: \"200 by 150\" (use WIDTHxHEIGHT, such as 640x480)"],
            ["0x10", "not a window size: \"0x10\""], ["10x", "not a window size"], ["-5x5", "not a window size"],
            ["99999999999999999999x1", "(at most 4000x4000)"], ["4001x4000", "window size too large"]]) {
            await type(typed);
            const reason = await page.$eval("#size", e => e.getAttribute("aria-describedby").split(" ")
                .map(id => document.getElementById(id).textContent).join(" "));
            assert.ok(reason.includes(message), `size ${typed}: expected "${message}" beside the field, got "${reason}"`);
            assert.equal(await page.$eval("#size", e => e.getAttribute("aria-invalid")), "true", `size ${typed}: the field is not marked`);
            assert.equal(await page.$eval("#size", e => e.value), typed, `size ${typed}: the field lost what was typed`);
            assert.deepEqual(await page.$eval("#model", c => [c.width, c.height]), [200, 150], `size ${typed}: the picture's size`);
            assert.equal(await page.evaluate(() => location.hash), address, `size ${typed}: the address`);
        }
        // Taken: the tools' sizes, down to one pixel, as they take them; while
        // it is typed, no reader of the page's own (a pattern) calls it invalid.
        for (const [typed, size] of [["1x1", "1x1"], ["8x8", "8x8"], ["10x10", "10x10"], [" 30x20 ", "30x20"], ["4000x1", "4000x1"],
            ["0800x0600", "800x600"]]) {
            assert.ok(await page.$eval("#size", (e, t) => { e.value = t; return e.validity.valid; }, typed),
                `size ${typed}: the browser calls it invalid while it is typed`);
            await type(typed);
            assert.equal(await text(page, "#size-error"), "", `size ${typed}: said "${await text(page, "#size-error")}"`);
            assert.equal(await page.$eval("#size", e => e.getAttribute("aria-invalid")), null, `size ${typed}: the field is marked`);
            assert.deepEqual(await page.$eval("#model", c => [c.width, c.height]), size.split("x").map(Number), `size ${typed}`);
            assert.equal(await text(page, "#explain-command"), `script/explain --size ${size}`);
            if (size !== "4000x1") await assertModelPicture(page, size, "", "", `size ${typed}`);
        }
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("the page reads key words and sizes with the tools' own readers", async () => {
        const toolSays = words => {
            try {
                execFileSync(explainTool, words, { stdio: ["ignore", "ignore", "pipe"] });
                return "";
            } catch (error) {
                return String(error.stderr).split("\n")[0].replace(/^litcone-explain: /, "");
            }
        };
        for (const words of ["0*Left", "x*Left", "*Left", "20001*Left", "15000*Right 5001*Up"]) {
            const tool = toolSays(["--size", "40x30", ...words.split(" ")]);
            const { page, errors } = await open(browser, dir, `#${new URLSearchParams({ size: "200x150", keys: words })}`);
            const module = await page.evaluate(w => window.litcone.model.frame(w, 40, 30, "").error, words);
            assert.equal(module, tool, `${words}: the module and script/explain refuse it alike`);
            assert.equal(await text(page, "#error"), `Not taken: ${tool}.`, `${words}: the page's note is not the tools' message`);
            assert.deepEqual(errors, []);
            await page.close();
        }
        // Sizes, typed into the field: taken as the tools take them, or refused with their message.
        const { page, errors } = await open(browser, dir, "#size=200x150");
        for (const size of ["8x8", "0800x0600", "0x8", "8x8x8", "4001x1"]) {
            await page.click("#size", { clickCount: 3 });
            await page.keyboard.type(size);
            await page.keyboard.press("Enter");
            await page.$eval("#size", e => e.dispatchEvent(new Event("change")));
            await settle(page);
            const tool = toolSays(["--size", size]), reason = await text(page, "#size-error");
            assert.equal(reason, tool, `size ${size}: the page and script/explain`);
            if (!tool) assert.equal(await text(page, "#explain-command"), `script/explain --size ${size.replace(/^0+|(?<=x)0+/g, "")}`, `size ${size}`);
        }
        assert.deepEqual(errors, []);
        await page.close();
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
});
