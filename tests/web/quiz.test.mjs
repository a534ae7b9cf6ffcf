// The lesson's questions on the page, in both languages: each question sets
// the page to its state, takes an answer (a vertex clicked on the model's
// picture, a choice, a number typed with a decimal point or comma), and
// the model's verdict, the sentence why and the state that shows the
// answer follow; what is no answer is refused with its message and changes
// nothing. Every question of the model's table can be answered on the
// page, by keyboard too, and the German panel has no English word.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { assertModelPicture, forEachPage, lesson, open, settle, text } from "./helpers.mjs";

// What the page says, in each language.
const SAYS = {
    en: {
        right: answer => `Right: ${answer}.`, wrong: answer => `Not right: the model's answer is ${answer}.`,
        taken: vertex => `Taken: ${vertex}. `, why: "Why:",
        bad: {
            "": "no number typed: type one, such as 0.25",
            "abc": "not a number: \"abc\" (digits with a decimal point, such as 0.25)",
            "1,2,3": "not a number: \"1,2,3\" (digits with a decimal point, such as 0.25)",
            "1e999": "not a number: \"1e999\" (digits with a decimal point, such as 0.25)",
        },
    },
    de: {
        right: answer => `Richtig: ${answer}.`, wrong: answer => `Nicht richtig: Die Antwort des Modells ist ${answer}.`,
        taken: vertex => `Gewählt: ${vertex}. `, why: "Warum:",
        bad: {
            "": "keine Zahl eingegeben: Geben Sie eine ein, etwa 0,25",
            "abc": "keine Zahl: „abc“ (Ziffern mit Dezimalkomma, etwa 0,25; ein Punkt geht auch)",
            "1,2,3": "keine Zahl: „1,2,3“ (Ziffern mit Dezimalkomma, etwa 0,25; ein Punkt geht auch)",
            "1e999": "keine Zahl: „1e999“ (Ziffern mit Dezimalkomma, etwa 0,25; ein Punkt geht auch)",
        },
    },
};

// The model's questions in a language, as the page has them.
const questionsOf = (page, lang) => page.evaluate(l => JSON.parse(window.litcone.model.questions(l)).questions, lang);

// The text of a question's part, with its code spans as plain words.
const partOf = (page, id, name) => text(page, `#quiz-${id} .${name}`);
const plain = words => words.replaceAll("`", "");

// The question's state set by its button, and the pictures drawn.
async function ask(page, q) {
    await page.click(`#quiz-${q.id} .ask`);
    await settle(page);
}

// The vertices in sight where the page shows them now, in the page's
// coordinates, by name, with the picture scrolled into view.
async function vertexPlaces(page) {
    await page.$eval("#model", e => e.scrollIntoView({ block: "nearest" }));
    const box = await (await page.$("#model")).boundingBox();
    const vertices = await page.evaluate(() => {
        const s = window.litcone.shown;
        return JSON.parse(window.litcone.model.terms(s.keys, s.width, s.height, s.options)).vertices
            .filter(v => v.screen.placement === "shown").map(v => ({ name: v.name, x: v.screen.x, y: v.screen.y, width: s.width }));
    });
    return vertices.map(v => ({ ...v, x: box.x + v.x * box.width / v.width, y: box.y + v.y * box.width / v.width }));
}

// An answer given as the student gives it: a vertex by a click at its
// place on the picture, a choice by its radio button, a number typed.
async function answer(page, q, given) {
    if (q.kind === "vertex") {
        const v = (await vertexPlaces(page)).find(p => p.name === given);
        assert.ok(v, `${q.id}: ${given} is not in sight`);
        await page.mouse.click(v.x, v.y);
    } else if (q.kind === "choice") {
        await page.click(`#quiz-${q.id} input[value="${given}"]`);
        await page.click(`#quiz-${q.id} .check`);
    } else {
        await page.click(`#quiz-${q.id} input.number`, { clickCount: 3 });
        await page.keyboard.press("Backspace");
        await page.keyboard.type(given);
        await page.keyboard.press("Enter");
    }
}

// A wrong answer of the question's kind: another vertex in sight, far from
// the others, another choice, a number well outside the tolerance.
async function wrongAnswer(page, q, lang) {
    if (q.kind === "choice") return q.choices.find(c => c.token !== q.answer).token;
    if (q.kind === "number") {
        const number = (q.answer + 10 * q.tolerance + 1).toFixed(q.decimals);
        return lang === "de" ? number.replace(".", ",") : number;
    }
    const places = await vertexPlaces(page);
    const apart = v => Math.min(...places.filter(p => p !== v).map(p => Math.hypot(p.x - v.x, p.y - v.y)));
    return places.filter(v => v.name !== q.answer).sort((a, b) => apart(b) - apart(a))[0].name;
}

const labelOf = (page, pose, name) => page.evaluate((p, n, l) => JSON.parse(window.litcone.model.terms(p.keys, p.width,
    p.height, p.options, l)).vertices.find(v => v.name === n).label, pose, name, pose.lang);

forEachPage("the lesson's questions", async (t, dir, inEnglish, inGerman) => {
    const browsers = { en: inEnglish, de: inGerman };

    await t.test("a right and a wrong answer of each kind: the verdict, why, and the state that shows the answer",
        async () => {
            for (const lang of ["en", "de"])
                for (const kind of ["vertex", "choice", "number"])
                    for (const right of [true, false]) {
                        const { page, errors } = await open(browsers[lang], dir, "#size=400x300");
                        const q = (await questionsOf(page, lang)).find(x => x.kind === kind);
                        const where = `${q.id} (${lang}), ${right ? "right" : "wrong"}`;
                        await ask(page, q);
                        const a = q.asked;
                        assert.equal(await text(page, "#explain-command"), ["script/explain", `--size ${a.width}x${a.height}`,
                            a.options, a.keys].filter(Boolean).join(" "), `${where}: the command line of the state asked in`);
                        const given = right ? (kind === "number" ? q.answerWords : q.answer) : await wrongAnswer(page, q, lang);
                        await answer(page, q, given);
                        const says = SAYS[lang], verdict = (right ? says.right : says.wrong)(plain(q.answerWords));
                        const taken = kind === "vertex" ? says.taken(await labelOf(page, { ...q.asked, lang }, given)) : "";
                        assert.equal(await partOf(page, q.id, "verdict"), taken + verdict, `${where}: given ${given}`);
                        assert.equal(await partOf(page, q.id, "why"), `${says.why} ${plain(q.why)}`, where);
                        await page.click(`#quiz-${q.id} .show`);
                        assert.equal(await page.evaluate(() => location.hash), `#${q.address}`, `${where}: the address shown`);
                        const s = q.shows;
                        await assertModelPicture(page, `${s.width}x${s.height}`, s.options, s.keys, `${where}: the answer's picture`);
                        assert.deepEqual(errors, [], where);
                        await page.close();
                    }
        });

    await t.test("a click away from every vertex takes none, and says so", async () => {
        for (const [lang, said] of [["en", "no vertex within 8 pixels of the click at 5, 5: click on a vertex"],
            ["de", "kein Eckpunkt im Umkreis von 8 Pixeln um den Klick bei 5, 5: Klicken Sie auf einen Eckpunkt"]]) {
            const { page, errors } = await open(browsers[lang], dir, "#size=400x300");
            const q = (await questionsOf(page, lang)).find(x => x.kind === "vertex");
            await ask(page, q);
            await page.$eval("#model", e => e.scrollIntoView({ block: "nearest" }));
            const box = await (await page.$("#model")).boundingBox();
            await page.mouse.click(box.x + 5.5, box.y + 5.5);
            assert.equal(await partOf(page, q.id, "field-error"), said, lang);
            assert.equal(await partOf(page, q.id, "verdict"), "", `${lang}: a verdict without a vertex`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("a drag on the picture turns the cone and answers nothing", async () => {
        const { page, errors } = await open(browsers.en, dir, "#size=400x300");
        const q = (await questionsOf(page, "en")).find(x => x.kind === "vertex");
        await ask(page, q);
        const v = (await vertexPlaces(page)).find(p => p.name === q.answer);
        await page.mouse.move(v.x, v.y);
        await page.mouse.down();
        await page.mouse.move(v.x + 40, v.y, { steps: 10 });
        await page.mouse.move(v.x, v.y, { steps: 10 });
        await page.mouse.up();
        const command = await text(page, "#explain-command");
        assert.match(command, /Right [0-9]+\*Left$/, "the drag there and back is not the command line's last turns");
        assert.equal(await partOf(page, q.id, "verdict"), "", "a drag taken as a click");
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("the switch says the verdict, why and a refusal in the other language", async () => {
        const { page, errors } = await open(browsers.en, dir, "#size=400x300");
        const [en, de] = [await questionsOf(page, "en"), await questionsOf(page, "de")];
        const choice = en.find(x => x.kind === "choice"), number = en.find(x => x.kind === "number");
        const wrong = choice.choices.find(c => c.token !== choice.answer).token;
        await ask(page, choice);
        await answer(page, choice, wrong);
        await ask(page, number);
        await answer(page, number, "abc");
        await page.click("#lang-de");
        const german = id => de.find(x => x.id === id);
        assert.equal(await partOf(page, choice.id, "verdict"), SAYS.de.wrong(plain(german(choice.id).answerWords)));
        assert.equal(await partOf(page, choice.id, "why"), `${SAYS.de.why} ${plain(german(choice.id).why)}`);
        assert.equal(await partOf(page, number.id, "field-error"), SAYS.de.bad.abc);
        assert.equal(await partOf(page, number.id, "asks"), plain(german(number.id).question));
        // The state stays, in the German address.
        const s = number.asked;
        assert.ok((await page.evaluate(() => location.hash)).startsWith(`#keys=${s.keys}&size=400x300`));
        assert.ok((await page.evaluate(() => location.hash)).endsWith("&lang=de"));
        assert.deepEqual(errors, []);
        await page.close();
    });

    await t.test("what is no number is refused with its message and changes nothing", async () => {
        for (const lang of ["en", "de"]) {
            const { page, errors } = await open(browsers[lang], dir, "#size=400x300");
            const q = (await questionsOf(page, lang)).find(x => x.kind === "number");
            await ask(page, q);
            await answer(page, q, q.answerWords);
            const before = await page.evaluate(() => [location.hash, document.getElementById("explain-command").textContent]);
            const verdict = await partOf(page, q.id, "verdict");
            assert.equal(verdict, SAYS[lang].right(q.answerWords), lang);
            for (const [typed, message] of Object.entries(SAYS[lang].bad)) {
                await answer(page, q, typed);
                const where = `"${typed}" (${lang})`;
                assert.equal(await partOf(page, q.id, "field-error"), message, where);
                assert.equal(await page.$eval(`#quiz-${q.id} input.number`, e => e.getAttribute("aria-invalid")), "true", where);
                assert.equal(await partOf(page, q.id, "verdict"), verdict, `${where}: the verdict changed`);
                assert.deepEqual(await page.evaluate(() => [location.hash, document.getElementById("explain-command").textContent]),
                    before, `${where}: the state changed`);
            }
            // A number again clears the message.
            await answer(page, q, q.answerWords);
            assert.equal(await partOf(page, q.id, "field-error"), "", lang);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("a number with a decimal comma or point is taken in German, with a point in English", async () => {
        const rows = [
            // language, how the model's answer is written: with a comma, with a point
            ["de", w => w], ["de", w => w.replace(",", ".")], ["en", w => w],
        ];
        for (const [lang, written] of rows) {
            const { page, errors } = await open(browsers[lang], dir, "#size=400x300");
            const q = (await questionsOf(page, lang)).find(x => x.kind === "number" && x.decimals > 0);
            await ask(page, q);
            const typed = written(q.answerWords);
            assert.match(typed, lang === "de" && written === rows[0][1] ? /^0,[0-9]+$/ : /^0\.[0-9]+$/);
            await answer(page, q, typed);
            assert.equal(await partOf(page, q.id, "verdict"), SAYS[lang].right(q.answerWords), `${typed} (${lang})`);
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("the switch writes a typed number as the other language does, and keeps what is none", async () => {
        const rows = [
            // the language typed in, what is typed (from the model's answer), and whether the field holds the
            // other language's number after the switch or what was typed
            ["de", w => w, "a number"], ["de", w => w.replace(",", "."), "a number"], ["en", w => w, "a number"],
            ["de", () => "abc", "as typed"],
        ];
        for (const [lang, typing, holds] of rows) {
            const other = lang === "de" ? "en" : "de";
            const { page, errors } = await open(browsers[lang], dir, "#size=400x300");
            const q = (await questionsOf(page, lang)).find(x => x.kind === "number" && x.decimals > 0);
            const words = (await questionsOf(page, other)).find(x => x.id === q.id).answerWords;
            const typed = typing(q.answerWords), where = `"${typed}" typed in ${lang}, then ${other}`;
            await ask(page, q);
            await answer(page, q, typed);
            await page.click(`#lang-${other}`);
            assert.equal(await page.$eval(`#quiz-${q.id} input.number`, e => e.value), holds === "a number" ? words : typed,
                where);
            if (holds === "a number") {
                await page.click(`#quiz-${q.id} .check`);
                assert.equal(await partOf(page, q.id, "verdict"), SAYS[other].right(words), `${where}, checked again`);
                assert.equal(await partOf(page, q.id, "field-error"), "", where);
            }
            assert.deepEqual(errors, []);
            await page.close();
        }
    });

    await t.test("every question can be answered on the page, in its lesson's section, and no word stays English",
        async () => {
            const headings = lang => lesson ? new Map([...readFileSync(lang === "de" ? lesson.replace(/\.html$/, ".de.html")
                : lesson, "utf8").matchAll(/<h[234] id="([^"]+)">([^<]+)</g)].map(m => [m[1], m[2]])) : null;
            const words = {};
            for (const lang of ["en", "de"]) {
                const { page, errors } = await open(browsers[lang], dir, "#size=400x300");
                const all = await questionsOf(page, lang);
                for (const q of all) {
                    await ask(page, q);
                    await answer(page, q, q.kind === "number" ? q.answerWords : q.answer);
                    const verdict = await partOf(page, q.id, "verdict");
                    assert.ok(verdict.endsWith(SAYS[lang].right(plain(q.answerWords))), `${q.id} (${lang}): ${verdict}`);
                }
                // Grouped by the lesson's sections, in the table's order, each headed as the lesson heads it.
                const sections = await page.$$eval(".quiz-section", all => all.map(s => ({
                    anchor: s.id.replace("quiz-section-", ""), heading: s.querySelector("h3").textContent,
                    link: s.querySelector("a").getAttribute("href"),
                    ids: [...s.querySelectorAll(".question")].map(e => e.id.replace("quiz-", "")) })));
                assert.deepEqual(sections.flatMap(s => s.ids), all.map(q => q.id), lang);
                const lessonHeadings = headings(lang);
                for (const s of sections) {
                    assert.equal(s.link, `../lesson${lang === "de" ? ".de" : ""}.html#${s.anchor}`, s.anchor);
                    if (lessonHeadings) assert.equal(s.heading, lessonHeadings.get(s.anchor), `${s.anchor} (${lang})`);
                }
                words[lang] = await page.$eval("#quiz", panel => {
                    const out = [];
                    const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
                    for (let n = walker.nextNode(); n; n = walker.nextNode())
                        if (!n.parentElement.closest("code, option") && n.textContent.trim()) out.push(n.textContent.trim());
                    return out;
                });
                assert.deepEqual(errors, [], lang);
                await page.close();
            }
            // Symbols, and the colour word that German writes as English does.
            const neutral = /^(?:[0-9., ()x:|/-]+|RGB|n·L|n·H|R·V|\|n\||f|cyan)$/;
            const left = words.de.filter(w => words.en.includes(w) && !neutral.test(w));
            assert.deepEqual([...new Set(left)], [], "English words left in the German questions");
        });

    await t.test("the questions answered by keyboard, each control named by its visible words", async () => {
        for (const lang of ["en", "de"]) {
            const { page, errors } = await open(browsers[lang], dir, "#size=400x300");
            const all = await questionsOf(page, lang);
            // A choice: its state set with Enter, the answer chosen with the arrow keys (which leave the cone
            // as it is), checked with Enter.
            const q = all.find(x => x.kind === "choice" && x.choices[0].token !== x.answer);
            await page.focus(`#quiz-${q.id} .ask`);
            await page.keyboard.press("Enter");
            await settle(page);
            const hash = await page.evaluate(() => location.hash);
            await page.keyboard.press("Tab");
            for (let i = 0; i < q.choices.length
                && await page.$eval(`#quiz-${q.id} input:checked`, e => e.value).catch(() => null) !== q.answer; ++i)
                await page.keyboard.press(i === 0 && !await page.$(`#quiz-${q.id} input:checked`) ? "Space" : "ArrowDown");
            assert.equal(await page.evaluate(() => location.hash), hash, `${lang}: the arrow keys turned the cone`);
            await page.keyboard.press("Tab");
            await page.keyboard.press("Enter");
            assert.equal(await partOf(page, q.id, "verdict"), SAYS[lang].right(plain(q.answerWords)), `${q.id} (${lang})`);
            // A vertex chosen from its list, with the keyboard's Enter on the check.
            const v = all.find(x => x.kind === "vertex");
            await page.select(`#quiz-${v.id} select`, v.answer);
            await page.focus(`#quiz-${v.id} .check`);
            await page.keyboard.press("Enter");
            assert.ok((await partOf(page, v.id, "verdict")).endsWith(SAYS[lang].right(plain(v.answerWords))), v.id);
            // Every control of the panel has a name that holds its visible words.
            const panel = await page.$("#quiz");
            for (const handle of await panel.$$("button, input, select")) {
                if (await handle.evaluate(e => Boolean(e.closest("[hidden]")))) continue;
                const visible = await handle.evaluate(e => (e.matches("button") ? e.textContent
                    : e.closest("label")?.querySelector(".how, .your-answer, .choice-words")?.textContent ?? "").trim());
                const node = await page.accessibility.snapshot({ root: handle, interestingOnly: false });
                const where = `${lang}: ${await handle.evaluate(e => e.outerHTML.slice(0, 80))}`;
                assert.ok(visible && node?.name?.includes(visible), `${where}: named "${node?.name}", shows "${visible}"`);
            }
            assert.deepEqual(errors, [], lang);
            await page.close();
        }
    });
}, ["en-US", "de-DE"]);
