// The checker on a small document of its own, in English and German: clean,
// it finds nothing, and each fault written into it is found, quoting the
// sentence, while the rest stays clean.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/docs_claims/checker.hpp"
#include "tests/docs_support.hpp"

namespace {

using claims::Claim;
using claims::Proof;
using docs::expectFindings;

// Its marks: a number as written and rounded, a thousands separator, a size
// (two numbers), an ordinal term, a link target's and a code span's
// numbers (not the prose's), markers alone on the line before a paragraph
// or after a list item's bullet, within a line, in bold and in a heading, a
// German marker that quotes the numbers in its own order, a fact; the words
// of what the picture does; a table and a picture's alternative text that a
// claim cites; and a block of the lesson's questions, whose numbers and
// words are the model's answers and stand in no claim.
const std::string kEnglish =
    "# The fixture\n"
    "\n"
    "Run `script/explain --size 400x300 15*Right`, or open\n"
    "[the live page](web/index.html#keys=15*Right).\n"
    "\n"
    "<!-- claim factor -->\n"
    "The factor is 0.687, or 0.69 rounded, in the\n"
    "first frame. <!-- claim large -->Scaled, it is 13,678 on the 400x300 picture.\n"
    "\n"
    "- <!-- claim facing -->\n"
    "  Only rim vertices 4 and 5 face the light.\n"
    "- **<!-- claim brighter -->The lit side is brighter.** <!-- claim order -->It\n"
    "  flares up first at rim vertex 4, then at rim vertex 5.\n"
    "\n"
    "### <!-- claim light -->The light at (-0.8, 0.4, 0.3) after the 15th press\n"
    "\n"
    "<!-- fact proven -->\n"
    "Every number here is recomputed from the model.\n"
    "\n"
    "<!-- claim picture -->\n"
    "The highlight travels 36 pixels with rim vertex 4 but stays on the surface;\n"
    "lit at every pixel it narrows, with Gouraud shading it keeps its size and\n"
    "dims, and halfway it flattens into a band.\n"
    "\n"
    "<!-- claim table -->\n"
    "| rim vertex | factor |\n"
    "| --- | --- |\n"
    "| 4 | 0.687 |\n"
    "\n"
    "| <!-- claim alt -->![the highlight stays at rim vertex 4](a.png) | ![the first frame](b.png) |\n"
    "\n"
    "<!-- questions fixture -->\n"
    "\n"
    "<details class=\"answer\">\n"
    "<summary>Where is the highlight after 20 presses?</summary>\n"
    "\n"
    "**Answer:** rim vertex 4. Its factor falls to 0.522, and only it is lit.\n"
    "</details>\n"
    "\n"
    "<!-- end of questions -->\n";

const std::string kGerman =
    "# Die Vorlage\n"
    "\n"
    "Rufen Sie `script/explain --size 400x300 15*Right` auf, oder öffnen Sie\n"
    "[die Live-Seite](web/index.html#keys=15*Right&lang=de).\n"
    "\n"
    "<!-- claim factor -->\n"
    "Der Faktor ist 0,687, gerundet 0,69, im ersten\n"
    "Bild. <!-- claim large -->Skaliert ist er 13\xE2\x80\xAF"
    "678 auf dem Bild von 400x300.\n"
    "\n"
    "- <!-- claim facing -->\n"
    "  Nur die Randeckpunkte 4 und 5 sind dem Licht zugewandt.\n"
    "- **<!-- claim brighter -->Die beleuchtete Seite ist heller.** <!-- claim order -->Es\n"
    "  leuchtet zuerst an Randpunkt 4 auf, dann an Randpunkt 5.\n"
    "\n"
    "### <!-- claim light 4 1 2 3 -->Nach dem 15. Druck steht das Licht bei (-0,8; 0,4; 0,3)\n"
    "\n"
    "<!-- fact proven -->\n"
    "Jede Zahl hier wird aus dem Modell nachgerechnet.\n"
    "\n"
    "<!-- claim picture -->\n"
    "Das Glanzlicht wandert um 36 Pixel mit Randeckpunkt 4, bleibt aber auf der\n"
    "Fläche; pro Pixel beleuchtet wird es enger, mit Gouraud-Schattierung behält\n"
    "es seine Größe und wird matter, und auf halbem Weg verflacht es zu einem Band.\n"
    "\n"
    "<!-- claim table -->\n"
    "| Randeckpunkt | Faktor |\n"
    "| --- | --- |\n"
    "| 4 | 0,687 |\n"
    "\n"
    "| <!-- claim alt -->![das Glanzlicht bleibt an Randeckpunkt 4](a.png) | ![das erste Bild](b.png) |\n"
    "\n"
    "<!-- questions fixture -->\n"
    "\n"
    "<details class=\"answer\">\n"
    "<summary>Wo ist das Glanzlicht nach 20 Tastendrücken?</summary>\n"
    "\n"
    "**Antwort:** Randeckpunkt 4. Sein Faktor fällt auf 0,522, und nur er ist hell.\n"
    "</details>\n"
    "\n"
    "<!-- end of questions -->\n";

std::vector<Claim> fixtureClaims()
{
    return {
        {"factor",
         [](Proof& p) {
             p.numbers({0.687, 0.687});
         }},
        {"large",
         [](Proof& p) {
             p.numbers({13678, 400, 300});
         }},
        {"facing",
         [](Proof& p) {
             p.proves("only", true, "that only rim vertices 4 and 5 face the light");
             p.numbers({4, 5});
         }},
        {"brighter", [](Proof& p) { p.proves("brighter", true, "that the lit side is brighter"); }},
        {"order",
         [](Proof& p) {
             p.proves("first", true, "that rim vertex 4 comes first");
             p.proves("then", true, "that rim vertex 5 comes next");
             p.numbers({4, 5});
         }},
        {"light",
         [](Proof& p) {
             p.numbers({-0.8, 0.4, 0.3, 15});
         }},
        {"picture",
         [](Proof& p) {
             for (const char* word : {"moves", "stays", "narrower", "keeps-size", "dimmer", "band"})
                 p.proves(word, true, std::string("that the picture bears out \"") + word + "\"");
             p.numbers({36, 4});
         }},
        {"table",
         [](Proof& p) {
             p.numbers({4, 0.687});
         }},
        {"alt",
         [](Proof& p) {
             p.proves("stays", true, "that the picture's highlight stays at its vertex");
             p.numbers({4});
         }},
    };
}

std::vector<claims::Fact> fixtureFacts()
{
    return {{"proven", "docs_claims/docs_claims_test.cpp", "EveryNumberInTheProseIsTheModels", {"every"}}};
}

std::vector<std::string> findings(const std::string& english, const std::string& german,
                                  const std::vector<Claim>& claims = fixtureClaims(),
                                  const std::vector<claims::Fact>& facts = fixtureFacts())
{
    std::vector<std::string> out;
    for (const claims::Finding& f :
         claims::check({{"fixture.md", english, ""}, {"fixture.de.md", german, "fixture.md"}}, claims, facts,
                       docs::kSource / "tests"))
        out.push_back(claims::describe(f));
    return out;
}

TEST(DocsChecker, FindsNothingInTheCleanFixture)
{
    expectFindings(findings(kEnglish, kGerman), {}, "the clean fixture");
}

struct Mutation {
    bool german;
    const char* from;
    const char* to;
    std::vector<std::string> expected;  // parts of the findings, each found once
};

std::string mutated(const std::string& text, const Mutation& m)
{
    return docs::changedOnce(text, m.from, m.to);
}

const Mutation kMutations[] = {
    // A number the claim contradicts, as each language writes it.
    {false,
     "0.687",
     "0.688",
     {"fixture.md:6: claim \"factor\": the sentence \"The factor is 0.688, or 0.69 rounded, "
      "in the first frame.\" says 0.688 where the model gives 0.687 (number 1 of the sentence)"}},
    {false, "0.69 rounded", "0.68 rounded", {"says 0.68 where the model gives 0.687 (number 2"}},
    {true,
     "0,687",
     "0,688",
     {"fixture.de.md:6: claim \"factor\": the sentence \"Der Faktor ist 0,688, gerundet 0,69, "
      "im ersten Bild.\" says 0,688 where the model gives 0.687"}},
    {false, "13,678", "13,679", {"says 13,679 where the model gives 13678"}},
    {true,
     "13\xE2\x80\xAF"
     "678",
     "13\xE2\x80\xAF"
     "679",
     {"679 where the model gives 13678"}},
    {true,
     "Randeckpunkte 4 und 5",
     "Randeckpunkte 4 und 6",
     {"\"Nur die Randeckpunkte 4 und 6 sind dem Licht zugewandt.\" says 6 where the model gives 5"}},
    {false, "400x300 picture", "400x301 picture", {"says 301 where the model gives 300"}},
    // The German minus sign (U+2212) is a sign like the hyphen: its number is
    // held to the claim's, and a sign the claim lacks is found.
    {true,
     "(-0,8; 0,4; 0,3)",
     "(\xE2\x88\x92"
     "0,9; 0,4; 0,3)",
     {"0,9 where the model gives -0.8 (number 2 of the sentence)"}},
    {true,
     "(-0,8; 0,4; 0,3)",
     "(-0,8; \xE2\x88\x92"
     "0,4; 0,3)",
     {"0,4 where the model gives 0.4 (number 3 of the sentence)"}},
    // A number more or fewer than the claim gives.
    {false,
     "rim vertices 4 and 5 face",
     "rim vertices 4, 5 and 6 face",
     {"writes 3 numbers (4, 5, 6) where the claim gives 2 (4, 5)"}},
    {true, " gerundet 0,69,", "", {"writes 1 number (0.687) where the claim gives 2 (0.687, 0.687)"}},
    // An asserted word flipped, to a word the claim does not prove or to
    // one that is no conclusion at all.
    {false,
     "is brighter.",
     "is darker.",
     {"says \"darker\", which the claim does not prove (it proves brighter)",
      "claim \"brighter\": the claim proves \"brighter\", which the sentence \"The lit side is darker.\" does not "
      "say"}},
    {true, "ist heller.", "ist dunkler.", {"says \"dunkler\", which the claim does not prove", "proves \"brighter\""}},
    {false,
     "Only rim vertices",
     "Also rim vertices",
     {"the claim proves \"only\", which the sentence \"Also rim vertices 4 and 5 face the light.\" does not say"}},
    {true, "zuerst an Randpunkt 4", "dann an Randpunkt 4", {"the claim proves \"first\", which the sentence"}},
    {false,
     "first at rim vertex 4",
     "always at rim vertex 4",
     {"says \"always\", which the claim does not prove", "proves \"first\""}},
    // Numbers quoted in another order than the claim's, unsaid.
    {true,
     "claim light 4 1 2 3",
     "claim light",
     {"says 15 where the model gives -0.8", "says -0,8 where the model gives 0.4", "says 0,4 where the model gives 0.3",
      "says 0,3 where the model gives 15"}},
    {true,
     "claim light 4 1 2 3",
     "claim light 5 1 2 3",
     {"the marker names \"5\", which is not one of the claim's numbers, 1 to 4"}},
    {true, "claim light 4 1 2 3", "claim light 4 0 2 3", {"the marker names \"0\", which is not one of"}},
    {true, "claim light 4 1 2 3", "claim light 4 1 2 x", {"the marker names \"x\", which is not one of"}},
    {true,
     "claim light 4 1 2 3",
     "claim light 4 1 2",
     {"writes 4 numbers (15, -0.8, 0.4, 0.3) where the claim gives 3"}},
    // A marker removed, or naming no claim.
    {false,
     "<!-- claim factor -->",
     "",
     {"fixture.md:7: the sentence \"The factor is 0.687, or 0.69 rounded, in the first frame.\" writes 0.687, 0.69, "
      "which stands in no claim",
      "fixture.de.md:6: the sentence \"Der Faktor ist 0,687, gerundet 0,69, im ersten Bild.\" cites the claim "
      "\"factor\" where fixture.md, which it translates, cites the claim \"large\""}},
    {false,
     "<!-- claim facing -->",
     "",
     {"the sentence \"Only rim vertices 4 and 5 face the light.\" writes 4, 5 and says \"Only\", which stands in no "
      "claim",
      "cites the claim \"facing\" where fixture.md, which it translates, cites the claim \"brighter\""}},
    {true,
     "claim order",
     "claim orders",
     {"fixture.de.md:12: the sentence \"Es leuchtet zuerst an Randpunkt 4 auf, dann an Randpunkt 5.\" cites the claim "
      "\"orders\", which does not exist",
      "cites the claim \"orders\" where fixture.md, which it translates, cites the claim \"order\""}},
    // A translation that cites another claim, or none, where its twin cites
    // one.
    {true,
     "<!-- claim brighter -->",
     "",
     {"the sentence \"Die beleuchtete Seite ist heller.\" says \"heller\", which stands in no claim",
      "fixture.de.md:12: the sentence \"Es leuchtet zuerst an Randpunkt 4 auf, dann an Randpunkt 5.\" cites the claim "
      "\"order\" where fixture.md, which it translates, cites the claim \"brighter\" of \"The lit side is "
      "brighter.\""}},
    // A marker that begins a line's text, which Markdown shows apart.
    {false,
     "first frame. <!-- claim large -->Scaled",
     "first frame.\n<!-- claim large -->Scaled",
     {"fixture.md:9: the line \"<!-- claim large -->Scaled, it is 13,678 on the 400x300 picture.\" begins with a "
      "marker"}},
    {true,
     "- <!-- claim facing -->\n  Nur",
     "- <!-- claim facing -->Nur",
     {"fixture.de.md:10: the line \"- <!-- claim facing -->Nur die Randeckpunkte 4 und 5 sind dem Licht zugewandt.\" "
      "begins with a marker"}},
    // A new sentence with a number or a conclusion and no claim.
    {false,
     "<!-- fact proven -->",
     "The cone has 12 vertices.\n\n<!-- fact proven -->",
     {"fixture.md:17: the sentence \"The cone has 12 vertices.\" writes 12, which stands in no claim"}},
    {true,
     "<!-- fact proven -->",
     "Das Glanzlicht wandert nie.\n\n<!-- fact proven -->",
     {"the sentence \"Das Glanzlicht wandert nie.\" says \"wandert\", \"nie\", which stands in no claim"}},
    // A fact's sentence with a number, or naming no fact.
    {false,
     "Every number here",
     "Every one of the 21 numbers here",
     {"of the fact \"proven\" writes the number 21, which no fact proves"}},
    {true, "fact proven", "fact bewiesen", {"cites the fact \"bewiesen\", which is not in the table of facts"}},
    // The questions' block without its markers is prose, whose numbers and
    // words stand in no claim; one that is not closed leaves the prose after
    // it unchecked, and is found.
    {false,
     "<!-- questions fixture -->\n",
     "",
     {"after 20 presses?</summary>\" writes 20, which stands in no claim",
      "\"Answer: rim vertex 4.\" writes 4, which stands in no claim",
      "\"Its factor falls to 0.522, and only it is lit.\" writes 0.522 and says \"only\", which stands in no "
      "claim"}},
    {true,
     "\n<!-- end of questions -->",
     "\nDas Glanzlicht wandert nie.",
     {"fixture.de.md:32: the questions block \"<!-- questions fixture -->\" has no line <!-- end of questions --> "
      "before the next block or the end"}},
    {false,
     "\n<!-- questions fixture -->",
     "\n<!-- questions fixture -->\n\n<!-- questions other -->",
     {"fixture.md:32: the questions block \"<!-- questions fixture -->\" has no line <!-- end of questions --> "
      "before the next block"}},
    {false,
     "Every number here",
     "Only the numbers here",
     {"fact \"proven\": the sentence \"Only the numbers here is recomputed from the model.\" says \"Only\", which the "
      "fact does not prove (it proves every)",
      "fact \"proven\": the fact proves \"every\", which the sentence"}},
    // A word of what the picture does flipped: moves and stays, narrower
    // and the same size, a band and gone out, dims and brightens.
    {false, "travels 36", "stays 36", {"the claim proves \"moves\", which the sentence"}},
    {true, "wandert um 36", "bleibt um 36", {"the claim proves \"moves\", which the sentence"}},
    {false, "but stays on", "but moves on", {"the claim proves \"stays\", which the sentence"}},
    {false, "it narrows", "it keeps its place", {"the claim proves \"narrower\", which the sentence"}},
    {true,
     "wird es enger",
     "bleibt es gleich",
     {"says \"gleich\", which the claim does not prove", "the claim proves \"narrower\", which the sentence"}},
    {false,
     "flattens into a band",
     "goes out",
     {"says \"goes out\", which the claim does not prove", "the claim proves \"band\", which the sentence"}},
    {true,
     "verflacht es zu einem Band",
     "erlischt es",
     {"says \"erlischt\", which the claim does not prove", "the claim proves \"band\", which the sentence"}},
    {false,
     "and\ndims",
     "and\nbrightens",
     {"says \"brightens\", which the claim does not prove", "the claim proves \"dimmer\", which the sentence"}},
    {false, "keeps its size", "narrows", {"the claim proves \"keeps-size\", which the sentence"}},
    // A table that a claim cites is read as its sentence; without the
    // marker it is no prose, and the claim is cited by nothing.
    {false,
     "| 4 | 0.687 |",
     "| 4 | 0.688 |",
     {"fixture.md:25: claim \"table\": the sentence \"rim vertex factor 4 0.688\" says 0.688"}},
    {true, "| 4 | 0,687 |", "| 4 | 0,688 |", {"says 0,688 where the model gives 0.687"}},
    {false,
     "<!-- claim table -->\n",
     "",
     {"fixture.de.md:25: the sentence \"Randeckpunkt Faktor 4 0,687\" cites the claim \"table\" where fixture.md, "
      "which it translates, cites the claim \"alt\""}},
    // A picture's alternative text is a sentence of its own.
    {false,
     "rim vertex 4](a.png)",
     "rim vertex 5](a.png)",
     {"fixture.md:30: claim \"alt\": the sentence \"the highlight stays at rim vertex 5\" says 5"}},
    {true,
     "| <!-- claim alt -->![das Glanzlicht",
     "| ![das Glanzlicht",
     {"the sentence \"das Glanzlicht bleibt an Randeckpunkt 4\" writes 4, which stands in no claim",
      "fixture.de.md ends where fixture.md, which it translates, cites the claim \"alt\""}},
    // A picture word in an alternative text is measured like the prose's:
    // flipped, it fails in either language.
    {false,
     "stays at rim vertex 4](a.png)",
     "moves past rim vertex 4](a.png)",
     {"fixture.md:30: claim \"alt\": the sentence \"the highlight moves past rim vertex 4\" says \"moves\", which the "
      "claim does not prove",
      "the claim proves \"stays\", which the sentence"}},
    {true,
     "bleibt an Randeckpunkt 4](a.png)",
     "wandert über Randeckpunkt 4](a.png)",
     {"says \"wandert\", which the claim does not prove", "the claim proves \"stays\", which the sentence"}},
    {false,
     "![the first frame](b.png)",
     "![the frame after 15 presses](b.png)",
     {"the sentence \"the frame after 15 presses\" writes 15, which stands in no claim"}},
    {false,
     "| <!-- claim alt -->![the highlight stays at rim vertex 4](a.png) | ![the first frame](b.png) |",
     "<!-- claim alt -->![the highlight stays at rim vertex 4](a.png)",
     {"fixture.md:30: the line \"<!-- claim alt -->![the highlight stays at rim vertex 4](a.png)\" begins with a "
      "marker"}},
};

TEST(DocsChecker, FindsEachFaultWrittenIntoTheFixture)
{
    for (const Mutation& m : kMutations) {
        const std::string english = m.german ? kEnglish : mutated(kEnglish, m);
        const std::string german = m.german ? mutated(kGerman, m) : kGerman;
        expectFindings(findings(english, german), m.expected,
                       std::string(m.german ? "German" : "English") + " \"" + m.from + "\" -> \"" + m.to + "\"");
    }
}

// Rewordings and other ways of writing the same numbers, which change only
// the document.
const Mutation kAccepted[] = {
    {false, "0.69 rounded", "0.7 rounded", {}},
    {false, "13,678", "13678", {}},
    {true,
     "13\xE2\x80\xAF"
     "678",
     "13678",
     {}},
    {true, "(-0,8; 0,4; 0,3)", "(-0,80; 0,40; 0,30)", {}},
    {true,
     "(-0,8; 0,4; 0,3)",
     "(\xE2\x88\x92"
     "0,8; 0,4; 0,3)",
     {}},
    {false,
     "It\n  flares up first at rim vertex 4, then at rim vertex 5.",
     "First it flares up at\n  rim vertex 4, and then at rim vertex 5.",
     {}},
    {true,
     "Nur die Randeckpunkte 4 und 5 sind dem Licht zugewandt.",
     "Dem Licht zugewandt sind nur die Randeckpunkte 4 und 5.",
     {}},
    {false, "The lit side is brighter.", "At each vertex in view, the lit side is brighter.", {}},
    {false, "<!-- claim large -->Scaled", "\n\n<!-- claim large -->\nScaled", {}},
    {false, "the\nfirst frame. <!-- claim large -->Scaled", "the\nfirst frame. <!-- claim large -->\nScaled", {}},
    {false, "claim light -->", "claim light 1 2 3 4 -->", {}},
    // A picture's marker alone on the line before it, and a marker alone
    // before a table with a blank line after the table.
    {false,
     "| <!-- claim alt -->![the highlight stays at rim vertex 4](a.png) | ![the first frame](b.png) |",
     "<!-- claim alt -->\n![the highlight stays at rim vertex 4](a.png)",
     {}},
    {true, "bleibt aber auf der\nFläche", "bleibt aber an Ort und Stelle", {}},
    {true,
     "claim light 4 1 2 3 -->Nach dem 15. Druck steht das Licht bei (-0,8; 0,4; 0,3)",
     "claim light 1 2 3 -->Das Licht steht bei (-0,8; 0,4; 0,3)",
     {}},
};

TEST(DocsChecker, TakesTheSameSentencesReworded)
{
    for (const Mutation& m : kAccepted) {
        const std::string english = m.german ? kEnglish : mutated(kEnglish, m);
        const std::string german = m.german ? mutated(kGerman, m) : kGerman;
        expectFindings(findings(english, german), {},
                       std::string(m.german ? "German" : "English") + " \"" + m.from + "\" -> \"" + m.to + "\"");
    }
}

TEST(DocsChecker, FindsAClaimRenamedInTheTest)
{
    std::vector<Claim> renamed = fixtureClaims();
    renamed[4].name = "peaks";
    expectFindings(
        findings(kEnglish, kGerman, renamed),
        {"fixture.md:12: the sentence \"It flares up first at rim vertex 4, then at rim vertex 5.\" cites the "
         "claim \"order\", which does not exist",
         "fixture.de.md:12: the sentence \"Es leuchtet zuerst an Randpunkt 4 auf, dann an Randpunkt 5.\" cites "
         "the claim \"order\", which does not exist",
         "the claim \"peaks\" is cited by no sentence"},
        "the claim \"order\" renamed \"peaks\"");
}

TEST(DocsChecker, FindsWhatTheClaimsAndFactsThemselvesGetWrong)
{
    // A claim whose computation the model contradicts, one that proves a word
    // the lexicon lacks, one no sentence cites, and a fact whose test is not
    // in its file.
    std::vector<Claim> wrong = fixtureClaims();
    wrong[3].compute = [](Proof& p) { p.proves("brighter", false, "that the lit side is brighter"); };
    wrong[0].compute = [](Proof& p) {
        p.numbers({0.687, 0.687});
        p.proves("brightr", true, "that it is bright");
    };
    wrong.push_back({"unused", [](Proof& p) { p.numbers({1}); }});
    expectFindings(
        findings(kEnglish, kGerman, wrong, {{"proven", "docs_claims/docs_claims_test.cpp", "NoSuchTest", {"every"}}}),
        {"fixture.md:12: the claim \"brighter\" says that the lit side is brighter, and the model "
         "disagrees: \"The lit side is brighter.\"",
         "the claim \"factor\" proves \"brightr\", which the lexicon has no words for",
         "the claim \"unused\" is cited by no sentence",
         "the fact \"proven\" names tests/docs_claims/docs_claims_test.cpp's NoSuchTest as its proof, which "
         "is not there"},
        "faulty claims and facts");
}

}  // namespace
