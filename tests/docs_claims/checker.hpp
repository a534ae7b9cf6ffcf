// Reads the documents' prose with its claim and fact markers and holds every
// sentence to what the model computes: a function of the documents, the
// claims and the facts that returns what it finds wrong, so that it can be
// tried on a small document as well as on the lesson.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/docs_claims/claims.hpp"

namespace claims {

struct Document {
    std::string name;  // as the repository names it: "docs/lesson.md"; ".de." in it for German
    std::string text;  // its Markdown
    std::string twin;  // the document it translates, whose claims it cites in the same order; none if empty
};

struct Finding {
    std::string document;
    int line = 0;  // where the sentence starts; 0 for what belongs to no line
    std::string message;
};

// Everything wrong with the documents' numbers and conclusions. The prose is
// the documents' text without code blocks, tables, images, the tools'
// pasted output, the questions' blocks (from <!-- questions SECTION --> to
// <!-- end of questions -->, which their own test checks), comments and
// link targets; a claim's sentence runs from its marker to the next marker
// or the end of its paragraph (or list item or heading), a fact's to the end
// of its sentence. A table that a marker alone on the line before it cites
// is that claim's sentence, its cells read in order; so is each picture's
// alternative text, cited by a marker just before the picture in its cell
// or alone on the line before it, and held to no claim if it has none. In
// each claim's sentence:
// - every number, in order, is the claim's, rounded as written (a marker
//   may name which of the claim's numbers the sentence writes, in its own
//   order: <!-- claim NAME 2 1 3 -->), and there are as many;
// - every conclusion word is one the claim proves, and every conclusion it
//   proves is said (if the language has words for it);
// - the claim's computation found nothing false.
// Outside them, a number or a conclusion word belongs to no claim. Every
// marker names a claim or fact that exists, every claim and fact is cited,
// every questions block is closed,
// every fact's test is in its file under `tests`, and a translation cites
// the claims of its twin, in the same order.
std::vector<Finding> check(const std::vector<Document>& documents, const std::vector<Claim>& claims,
                           const std::vector<Fact>& facts, const std::filesystem::path& tests);

std::string describe(const Finding& finding);

}  // namespace claims
