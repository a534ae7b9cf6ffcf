// The lesson's questions, which make a student predict before looking: one
// table, each row with its section of the lesson, the question in English
// and German side by side, the state of the page it is asked in, how the
// student answers (a vertex clicked on the picture, one of a few choices, a
// number typed), the answer as its author wrote it, the model's computation
// of the answer from the state (measured in the picture where the question is
// about what the student sees), the state that shows the answer, and one
// sentence why, whose numbers are the model's. The lesson prints a section's
// questions with their answers (litcone-questions), the page asks them and
// checks a student's answer (web/model_api.cpp), and the docs test holds the
// author's answers to the model's. Plain C++, with no X.
#pragma once

#include <string>
#include <vector>

#include "measures/measures.hpp"
#include "picture/image.hpp"
#include "texts/texts.hpp"

namespace questions {

// How the student answers.
enum class Kind {
    Vertex,  // clicks a vertex of the picture (in the lesson: names it)
    Choice,  // chooses one of a few answers
    Number,  // types a number
};

// "vertex", "choice" or "number".
const char* kindName(Kind kind);

// One of a choice question's answers: its token, the same in every language, and its words.
struct Choice {
    const char* token;
    texts::Text words;
};

// A value that a question's sentences are filled with, written as the language writes it: a number with so many
// decimals (0.687, 0,687; 2,224 and 2224, 13,678 and 13 678), a vertex ("rim vertex 4", "Randeckpunkt 4"), a list
// of vertices ("rim vertices 5 and 6", "die Randeckpunkte 5 und 6"), or an 8-bit colour, "(162, 136, 87)".
struct Value {
    enum class Kind { Number, Vertices, Colour } kind = Kind::Number;
    double number = 0;
    int decimals = 0;
    std::vector<std::string> vertices;  // the model's names: "apex", "rim 4"
    picture::Rgb colour;

    std::string in(texts::Language language) const;
};
Value figure(double number, int decimals);
Value vertex(const std::string& name);
Value vertices(std::vector<std::string> names);
Value colour(picture::Rgb rgb);

// The text with {1}, {2}, ... replaced by the values, as the language writes them.
std::string filled(const texts::Text& text, const std::vector<Value>& values, texts::Language language);

struct Question;

// The model's answer to a question, computed from its states: a vertex's name ("rim 4") or a choice's token in
// `word`, or a number with the tolerance within which a student's number is taken; and the values that fill the
// question (what it tells the student before asking) and the sentence why.
struct Answer {
    std::string word;
    double number = 0;
    double tolerance = 0;
    std::vector<Value> given, why;
};

struct Question {
    const char* id;
    const char* section;      // the anchor of the lesson's section it ends, in both lessons
    texts::Text question;     // {1}, {2}, ...: the answer's `given`
    measures::Setting asked;  // the state it is asked in
    Kind kind;
    std::vector<Choice> choices;  // a choice question's, each the answer to a different outcome
    const char* written;          // the author's answer: a vertex's name, a choice's token, or a number as a student
                                  // types it, with as many decimals as the answer needs ("0.22")
    measures::Setting shows;      // the state that shows the answer
    texts::Text why;              // one sentence; {1}, {2}, ...: the answer's `why`
    Answer (*compute)(const Question& question);
};

// Every question, in the lesson's order of sections.
const std::vector<Question>& table();

// The sections that have questions, in the table's order.
std::vector<std::string> sections();

// The question with this id; throws texts::Refusal for an id that has none.
const Question& questionNamed(const std::string& id);

// The model's answer to the question, computed once and kept (the model is the same for the whole run).
const Answer& answerOf(const Question& question);

// The question, the model's answer and the sentence why, in the language: a vertex's words, a choice's words or a
// number written with the author's decimals.
std::string questionIn(const Question& question, texts::Language language);
std::string answerIn(const Question& question, texts::Language language);
std::string whyIn(const Question& question, texts::Language language);

// The decimals the author's answer to a number question is written with.
int decimalsOf(const Question& question);

// A number a student typed, with a decimal point or comma (and a minus or the minus sign), or NaN for anything
// else: no exponent, no hexadecimal, no infinity.
double typedNumber(std::string text);

// Whether a student's answer is the model's: the vertex's name or the choice's token, or a number (with a decimal
// point or comma) within the answer's tolerance.
bool accepts(const Question& question, const std::string& given);

// A state's presses, one arrow key a press; throws texts::Refusal for a word that is not presses of an arrow key.
std::vector<std::string> pressesOf(const measures::Setting& setting);

// A state's presses as the page writes them, each run of one key folded ("15*Right 10*Down"), and its variant
// options as the tools take them ("--shininess 80").
std::string keysOf(const measures::Setting& setting);
std::string optionsOf(const measures::Setting& setting);

// The page's address of a state, as the page writes it: "keys=20*Right&size=400x300&options=...&lang=en".
std::string address(const measures::Setting& setting, texts::Language language);

// A section's questions as the lesson's Markdown, in the language: each a collapsed answer (a <details
// class="answer"> block) whose summary is the question and whose body is the answer, the sentence why and a live
// link to the state that shows it. Throws texts::Refusal for a section that has no questions.
std::string markdown(const std::string& section, texts::Language language);

}  // namespace questions
