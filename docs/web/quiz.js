// The lesson's questions, asked on the page: each in a group of its
// lesson's section, with a button that sets the page to the state it is
// asked in (through the page's address, so that the command lines, the
// controls and the address follow). The student answers a vertex question
// by clicking the vertex on the model's picture (or choosing it from a
// list), a choice by its radio button and a number by typing it (with a
// decimal point or comma). The model checks the answer; the page says
// whether it is right, why, and offers the state that shows the answer.
// The words are the catalogue's, by name, in the page's language; the
// questions, their numbers and the answers are the model's.
"use strict";


// The questions in each language, as the model gives them, read once a
// language is first shown.
const quizQuestions = {};
// By question id: the student's last answer that the model checked (what
// was given, and for a vertex the pose it was clicked or chosen in), and
// what is said of an answer that could not be checked (a function that
// says it in the page's language).
const quizAnswers = new Map(), quizRefusals = new Map();
// The vertex question that a click on the model's picture answers: the
// last one whose state was set, or null.
let quizAsking = null;

function questionsIn(lang) {
    if (!quizQuestions[lang]) {
        const read = JSON.parse(model.questions(lang));
        if (read.error !== undefined) throw new Error(read.error);
        quizQuestions[lang] = read.questions;
    }
    return quizQuestions[lang];
}

// A text of the model's with the lesson's code spans in backticks, into an
// element: the spans as code, the rest as text.
function putQuizText(element, text) {
    if (element.dataset.said === text) return;
    element.dataset.said = text;
    element.replaceChildren(...text.split("`").map((part, i) => {
        if (i % 2 === 0) return document.createTextNode(part);
        const code = document.createElement("code");
        code.textContent = part;
        return code;
    }));
}

// The page set to a state of a question ({keys, width, height, options}),
// as an address typed in would set it, keeping what the page shows besides
// (the figure, the track, n, L and H drawn), with the model's picture
// scrolled into view, where a vertex question is answered.
function showQuizState(s) {
    const address = new URLSearchParams({ keys: s.keys, size: `${s.width}x${s.height}` });
    if (s.options) address.set("options", s.options);
    if (view.show.size) address.set("show", SHOWN_PARTS.filter(p => view.show.has(p)).join(","));
    address.set("lang", language);
    location.hash = address.toString();
    fromAddress();
    document.getElementById("model").scrollIntoView({ block: "nearest" });
}

// The vertices of a pose that a click can take, with their names in the
// page's language: those in sight, the fan's closing vertex (rim vertex 0
// again) left out.
function quizVertices(pose) {
    const e = JSON.parse(model.terms(pose.keys, pose.width, pose.height, pose.options, language));
    const rims = e.vertices.filter(v => v.name.startsWith("rim "));
    return e.vertices.filter(v => v.screen.placement === "shown" && (rims.length < 2 || v !== rims[rims.length - 1]));
}

// The element of a question, and its parts.
const questionElement = id => document.getElementById(`quiz-${id}`);
const quizPart = (id, name) => questionElement(id).querySelector(`.${name}`);

function quizElement(tag, className, attributes = {}) {
    const e = Object.assign(document.createElement(tag), attributes);
    if (className) e.className = className;
    return e;
}

// One question's group: the question, the button that sets its state, the
// way to answer it, the verdict, the sentence why and the button that
// shows the answer.
function questionOf(q) {
    const group = quizElement("div", "question", { id: `quiz-${q.id}` });
    group.setAttribute("role", "group");
    group.setAttribute("aria-labelledby", `quiz-${q.id}-text`);
    const text = quizElement("p", "asks", { id: `quiz-${q.id}-text` });
    const ask = quizElement("button", "ask", { type: "button" });
    ask.setAttribute("aria-describedby", text.id);
    ask.addEventListener("click", () => {
        quizAsking = q.kind === "vertex" ? q.id : null;
        for (const e of document.querySelectorAll(".question.asking")) e.classList.remove("asking");
        if (quizAsking) group.classList.add("asking");
        showQuizState(q.asked);
    });
    const form = quizElement("form", "answer");
    form.noValidate = true;
    if (q.kind === "choice") {
        const choices = quizElement("fieldset", "choices");
        choices.append(quizElement("legend", "your-answer"), ...q.choices.map(c => {
            const label = quizElement("label", "choice");
            label.append(quizElement("input", "", { type: "radio", name: `quiz-${q.id}`, value: c.token }), " ",
                quizElement("span", "choice-words"));
            return label;
        }));
        form.append(choices);
    } else {
        const label = quizElement("label", "given");
        const field = q.kind === "vertex" ? quizElement("select", "vertex-list")
            : quizElement("input", "number", { type: "text", inputMode: "decimal", autocomplete: "off", size: 8 });
        label.append(quizElement("span", q.kind === "vertex" ? "how" : "your-answer"), " ", field);
        form.append(label);
    }
    const refusal = quizElement("span", "field-error", { id: `quiz-${q.id}-error` });
    refusal.setAttribute("role", "alert");
    form.append(" ", quizElement("button", "check", { type: "submit" }), " ", refusal);
    form.querySelector("input:not([type=radio]), select")?.setAttribute("aria-describedby", refusal.id);
    form.addEventListener("submit", event => {
        event.preventDefault();
        // The question's words in the language the page has now, which may
        // not be the one it was built in.
        checkForm(questionsIn(language).find(x => x.id === q.id));
    });
    const verdict = quizElement("p", "verdict");
    verdict.setAttribute("aria-live", "polite");
    const why = quizElement("p", "why", { hidden: true });
    why.append(quizElement("strong", "why-label"), " ", quizElement("span", "why-words"));
    const show = quizElement("button", "show", { type: "button", hidden: true });
    show.addEventListener("click", () => showQuizState(q.shows));
    group.append(text, ask, form, verdict, why, show);
    return group;
}

// The student's answer as the form holds it, checked.
function checkForm(q) {
    const form = quizPart(q.id, "answer");
    if (q.kind === "choice") {
        const chosen = form.querySelector("input[type=radio]:checked");
        if (!chosen) refuseAnswer(q, () => said("page.quiz.noChoice"));
        else checkQuizAnswer(q, chosen.value);
    } else if (q.kind === "vertex") {
        const list = form.querySelector("select");
        if (!list.value) refuseAnswer(q, () => said("page.quiz.noChoice"));
        else checkQuizAnswer(q, list.value, q.asked);
    } else {
        checkQuizAnswer(q, form.querySelector("input").value);
    }
}

// What could not be checked is said beside the answer; the last answer
// checked, its verdict and the page's state stay as they were.
function refuseAnswer(q, says) {
    quizRefusals.set(q.id, says);
    showQuestion(q);
}

// The model's verdict on an answer (a vertex's name with the pose it was
// taken in, a choice's token, a number as typed), or its refusal of a
// number that is none.
function checkQuizAnswer(q, given, pose) {
    const checked = JSON.parse(model.checkAnswer(q.id, given, language));
    if (checked.error !== undefined) {
        refuseAnswer(q, () => JSON.parse(model.checkAnswer(q.id, given, language)).error);
        return;
    }
    quizRefusals.delete(q.id);
    quizAnswers.set(q.id, { given, pose, right: checked.right });
    showQuestion(q);
}

// A click on the model's picture answers the vertex question asked: the
// vertex nearest to the click on the screen, within reach. A drag (which
// turns the cone or moves a light) is no click.
function listenForVertices() {
    const canvas = document.getElementById("model");
    let down = null;
    canvas.addEventListener("pointerdown", e => { down = { x: e.clientX, y: e.clientY, keys: keyWords(state.presses) }; });
    canvas.addEventListener("click", e => {
        const q = questionsIn(language).find(x => x.id === quizAsking);
        if (!q || !shown || !down || keyWords(state.presses) !== down.keys
            || Math.hypot(e.clientX - down.x, e.clientY - down.y) > 4) return;
        // The reach on the screen, as the figure's: however large the picture is shown.
        const at = canvasPoint(canvas, e), perPixel = canvas.getBoundingClientRect().width / canvas.width;
        let nearest = null, distance = VERTEX_REACH;
        for (const v of quizVertices(shown.pose)) {
            const d = Math.hypot(v.screen.x - at.x, v.screen.y - at.y) * perPixel;
            if (d <= distance) { nearest = v; distance = d; }
        }
        if (!nearest) {
            const x = Math.round(at.x), y = Math.round(at.y);
            refuseAnswer(q, () => said("page.quiz.noVertex", VERTEX_REACH, x, y));
            return;
        }
        quizPart(q.id, "vertex-list").value = nearest.name;
        checkQuizAnswer(q, nearest.name, shown.pose);
    });
}

function buildQuiz() {
    const holder = document.getElementById("quiz-sections");
    for (const q of questionsIn(language)) {
        let section = document.getElementById(`quiz-section-${q.section}`);
        if (!section) {
            section = quizElement("section", "quiz-section", { id: `quiz-section-${q.section}` });
            const link = quizElement("p", "lesson-link");
            link.append(quizElement("a"));
            section.append(quizElement("h3"), link);
            holder.append(section);
        }
        section.append(questionOf(q));
    }
    listenForVertices();
    showQuiz();
}

// A number typed in one language as the other writes it, so that the
// switch leaves a number the field takes: German's decimal comma becomes
// English's point, and the reverse. What is no plain decimal of the first
// language (a point typed in German, a word) stays as typed.
function retypedNumber(typed, from, to) {
    const mark = { en: ".", de: "," };
    const number = /^(\s*[-+\u2212]?[0-9]*)([.,])([0-9]+\s*)$/.exec(typed);
    return number && number[2] === mark[from] && mark[to] ? number[1] + mark[to] + number[3] : typed;
}

// One question's words in the page's language, with the student's answer
// and the model's verdict.
function showQuestion(q) {
    putQuizText(quizPart(q.id, "asks"), q.question);
    quizPart(q.id, "ask").textContent = said("page.quiz.ask");
    quizPart(q.id, "check").textContent = said("page.quiz.check");
    for (const e of questionElement(q.id).querySelectorAll(".your-answer")) e.textContent = said("page.quiz.yourAnswer");
    if (q.kind === "choice") {
        const words = questionElement(q.id).querySelectorAll(".choice-words");
        q.choices.forEach((c, i) => putQuizText(words[i], c.words));
    }
    if (q.kind === "vertex") {
        quizPart(q.id, "how").textContent = said("page.quiz.clickVertex");
        const list = quizPart(q.id, "vertex-list"), chosen = list.value;
        if (list.dataset.lang !== language) {
            list.replaceChildren(new Option("—", ""), ...quizVertices(q.asked).map(v => new Option(v.label, v.name)));
            list.value = chosen;
            list.dataset.lang = language;
        }
    }
    if (q.kind === "number") {
        const field = quizPart(q.id, "number");
        if (field.dataset.lang && field.dataset.lang !== language)
            field.value = retypedNumber(field.value, field.dataset.lang, language);
        field.dataset.lang = language;
    }
    const refusal = quizRefusals.get(q.id);
    quizPart(q.id, "field-error").textContent = refusal ? refusal() : "";
    quizPart(q.id, "answer").querySelector("input:not([type=radio]), select")
        ?.setAttribute("aria-invalid", String(Boolean(refusal)));
    const answer = quizAnswers.get(q.id), verdict = quizPart(q.id, "verdict");
    verdict.classList.toggle("right", Boolean(answer?.right));
    verdict.classList.toggle("wrong", answer?.right === false);
    quizPart(q.id, "why").hidden = quizPart(q.id, "show").hidden = !answer;
    if (!answer) {
        putQuizText(verdict, "");
        return;
    }
    const taken = answer.pose ? quizVertices(answer.pose).find(v => v.name === answer.given) : null;
    putQuizText(verdict, [taken && said("page.quiz.taken", taken.label),
        said(answer.right ? "page.quiz.right" : "page.quiz.wrong", q.answerWords)].filter(Boolean).join(" "));
    quizPart(q.id, "why-label").textContent = said("page.quiz.why");
    putQuizText(quizPart(q.id, "why-words"), q.why);
    quizPart(q.id, "show").textContent = said("page.quiz.show");
}

// Every word of the panel in the page's language.
function showQuiz() {
    const holder = document.getElementById("quiz-sections");
    if (!holder.children.length) return;
    document.getElementById("quiz-heading").textContent = said("page.quiz.heading");
    document.getElementById("quiz-intro").textContent = said("page.quiz.intro");
    for (const section of holder.children) {
        const anchor = section.id.replace("quiz-section-", "");
        section.querySelector("h3").textContent = said(`page.quiz.section.${anchor}`);
        Object.assign(section.querySelector(".lesson-link a"),
            { href: `${said("page.lesson")}#${anchor}`, textContent: said("page.inTheLesson") });
    }
    for (const q of questionsIn(language)) showQuestion(q);
}
