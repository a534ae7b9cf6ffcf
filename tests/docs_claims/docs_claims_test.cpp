// Every number and every conclusion in a sentence of the READMEs and the
// lessons, English and German, stands in a claim that recomputes it from the
// model, or in a fact that names its test (docs/testing.md's figures are
// measured, and the runs that measured them are named there instead).
#include <gtest/gtest.h>

#include "tests/docs_claims/checker.hpp"
#include "tests/docs_support.hpp"

namespace {

TEST(Docs, EveryNumberInTheProseIsTheModels)
{
    // The German README is a summary of its own; the German lesson
    // translates the English one.
    std::vector<claims::Document> documents;
    for (const auto& [name, twin] : {std::pair<const char*, const char*>{"README.md", ""},
                                     {"README.de.md", ""},
                                     {"docs/lesson.md", ""},
                                     {"docs/lesson.de.md", "docs/lesson.md"}})
        documents.push_back({name, docs::readFile(docs::kSource / name), twin});
    for (const claims::Finding& finding :
         claims::check(documents, claims::allClaims(), claims::allFacts(), docs::kSource / "tests"))
        ADD_FAILURE() << claims::describe(finding);
}

}  // namespace
