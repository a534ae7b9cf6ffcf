// The documents' sentences about the project rather than the picture, each
// with the test that proves it.
#include "claims.hpp"

namespace claims {

std::vector<Fact> allFacts()
{
    return {
        {"vertex-normals", "picture_test.cpp", "MatchesTheLightingModel"},
        {"lighting-equation", "picture_test.cpp", "MatchesTheLightingModel"},
        {"pictures-remade", "docs_pictures_test.cpp", "EveryPictureIsRemadeByTheCommandBesideIt"},
        {"german-lesson-same-output", "docs_pictures_test.cpp", "TheGermanLessonHasTheEnglishOnesPicturesAndCommands"},
        {"numbers-recomputed", "docs_claims/docs_claims_test.cpp", "EveryNumberInTheProseIsTheModels"},
        {"explain-terms", "explain_test.cpp", "PrintsEveryVertexTermByTermAsTextAndMarkdown"},
        {"turns-accumulate", "keys_test.cpp", "TurnsAccumulateAboutTheViewersAxes"},
        {"no-file-lost", "snapshot_test.cpp", "NeverLosesOrDamagesAFile"},
        {"modelview-turns-only", "reshape_test.cpp", "SetsViewportAndPerspective"},
        {"gl-lights-vertices", "variant_test.cpp", "GlDrawsWhatTheModelSays"},
        {"variants-drawn-by-gl", "variant_test.cpp", "GlDrawsWhatTheModelSays"},
        {"gl-blinn-only", "variant_test.cpp", "phong_highlight"},
        {"per-pixel-models-alone", "variant_test.cpp", "per_pixel"},
        {"screen-linear-models-alone", "picture_test.cpp", "MatchesTheLightingModel"},
        {"color-material-ignores", "variant_test.cpp", "color_material_highlight"},
        {"separate-specular-added", "variant_test.cpp", "separate_specular_highlight"},
        {"tools-refuse-gl-values", "gl_rules_test.cpp", "WhatTheToolsRefuse"},
        {"light0-defaults", "gl_rules_test.cpp", "StartsWithTheLessonsDefaults"},
        {"page-vertex-tables", "web/page.test.mjs", "the vertex tables are script/explain's"},
        {"page-any-pose", "web/page.test.mjs", "each control shows the model's variant and its command line"},
        {"page-languages", "web/page.test.mjs", "the page in German"},
        {"lesson-live-links", "web/page.test.mjs",
         "the lesson reads in the browser, and each of its live links opens its picture"},
    };
}

}  // namespace claims
