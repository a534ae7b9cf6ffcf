// The documents' sentences about the project rather than the picture, each
// with the test that proves it and the conclusions its sentences draw.
#include "tests/docs_claims/claims.hpp"

namespace claims {

// Each entry gives the fact's name, the file of its test, the test's name and the words its
// sentences may conclude. Nothing is recomputed here, unlike in a claim: the proof is the named
// test's own. The checker gets this list together with the tests directory, and a path such as
// docs_claims/docs_claims_test.cpp is relative to it. The names are plain text that no compiler
// ties to the tests, so whoever renames or moves a test must change its entry too.
std::vector<Fact> allFacts()
{
    // One test may stand behind several facts, as MatchesTheLightingModel does for the normals,
    // the equation and the screen-linear variant. For a C++ test the third field is a bare name,
    // for a .mjs test its title as a sentence. The last field lists single words of the kind the
    // claims prove, such as "every" or "only"; an empty list, as for the FASTEST hint, is a fact
    // that offers no such word.
    return {
        {"vertex-normals", "picture_test.cpp", "MatchesTheLightingModel", {"every"}},
        {"lighting-equation", "picture_test.cpp", "MatchesTheLightingModel", {"every"}},
        {"snapshot-same-picture", "docs_pictures_test.cpp", "EveryPictureIsRemadeByTheCommandBesideIt", {"same"}},
        {"pictures-remade", "docs_pictures_test.cpp", "EveryPictureIsRemadeByTheCommandBesideIt", {"every"}},
        {"german-lesson-same-output",
         "docs_pictures_test.cpp",
         "TheGermanLessonHasTheEnglishOnesPicturesAndCommands",
         {"same"}},
        {"numbers-recomputed", "docs_claims/docs_claims_test.cpp", "EveryNumberInTheProseIsTheModels", {"every"}},
        {"explain-terms", "explain_test.cpp", "PrintsEveryVertexTermByTermAsTextAndMarkdown", {"every"}},
        {"turns-accumulate", "keys_test.cpp", "TurnsAccumulateAboutTheViewersAxes", {"always", "never"}},
        {"replaced-when-complete", "snapshot_test.cpp", "NeverLosesOrDamagesAFile", {"only"}},
        {"new-file-mode", "snapshot_test.cpp", "NeverLosesOrDamagesAFile", {"never"}},
        {"modelview-turns-only", "reshape_test.cpp", "SetsViewportAndPerspective", {"only", "therefore"}},
        {"gl-lights-vertices", "variant_test.cpp", "GlDrawsWhatTheModelSays", {"only"}},
        {"variants-drawn-by-gl", "variant_test.cpp", "GlDrawsWhatTheModelSays", {"none", "every"}},
        {"gl-blinn-only", "variant_test.cpp", "phong_highlight", {"only"}},
        {"per-pixel-models-alone", "variant_test.cpp", "per_pixel", {"only", "therefore"}},
        {"screen-linear-models-alone", "picture_test.cpp", "MatchesTheLightingModel", {"therefore"}},
        {"fastest-hint-changes-nothing", "variant_test.cpp", "FastestChangesNoPixel", {}},
        {"color-material-ignores", "variant_test.cpp", "color_material_highlight", {"then"}},
        {"separate-specular-added", "variant_test.cpp", "separate_specular_highlight", {"every"}},
        {"gl-keeps-its-value", "gl_rules_test.cpp", "WhatTheToolsRefuse", {"only"}},
        {"tools-refuse-gl-values", "gl_rules_test.cpp", "WhatTheToolsRefuse", {"every"}},
        {"light0-defaults", "gl_rules_test.cpp", "StartsWithTheLessonsDefaults", {"only", "none"}},
        {"glossary-terms", "docs_terms_test.cpp", "TheGermanDocumentsKeepToTheGlossarysTerms", {"same"}},
        {"page-vertex-tables", "web/controls.test.mjs", "the vertex tables are script/explain's", {"every"}},
        {"page-any-pose",
         "web/controls.test.mjs",
         "each control shows the model's variant and its command line",
         {"every"}},
        {"page-languages", "web/german.test.mjs", "the page in German", {}},
        {"page-figure",
         "web/figure.test.mjs",
         "the figure follows the pointer onto rim vertex 4 after 15 presses, with the tool's numbers",
         {}},
        {"page-questions",
         "web/quiz.test.mjs",
         "every question can be answered on the page, in its lesson's section, and no word stays English",
         {"every"}},
        {"lesson-live-links",
         "web/lesson.test.mjs",
         "the lesson reads in the browser, and each of its live links opens its picture",
         {"every"}},
    };
}

}  // namespace claims
