// The model on its own, linked with nothing but the picture type (the suite
// checks that it loads no X and no libpng): where the lighting equation has
// no answer, it says so instead of drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "model/cone_model.hpp"

namespace {

// A positional light exactly at a vertex leaves L, the direction from the
// vertex to the light, undefined: GL divides by a distance of 0. Every
// vertex of the fan is refused, at any number of segments and turned or
// not (the light turns with the cone); a light a hair off the vertex is
// lit as usual.
TEST(Model, RefusesALightAtAVertex)
{
    const double pi = std::acos(-1.0);
    for (const int segments : {3, 10, 17}) {
        for (const char* turns : {"", "Right"}) {
            const model::Matrix modelview =
                model::turnsAfter(turns[0] ? std::vector<std::string>{turns} : std::vector<std::string>{});
            for (int i = -1; i < segments; ++i) {
                model::Variant variant;
                variant.segments = segments;
                const double a = 2.0 * pi * i / segments;
                variant.lightPosition =
                    i < 0 ? model::Triple{0.0, 0.5, 0.0} : model::Triple{std::cos(a), 0.0, std::sin(a)};
                const std::string where = (i < 0 ? std::string("the apex") : "rim vertex " + std::to_string(i)) + " of "
                                          + std::to_string(segments) + " segments, "
                                          + (turns[0] ? "turned" : "not turned");
                EXPECT_THROW(model::explain(modelview, 40, 30, variant), std::domain_error) << "the light at " << where;
                variant.lightPosition[1] += 1e-6;
                EXPECT_NO_THROW(model::explain(modelview, 40, 30, variant)) << "the light just above " << where;
            }
        }
    }
}

// What --help says of two options: GL_NORMALIZE changes the picture only
// with raw rim normals (every other normal is unit length already and the
// modelview only turns), and moving the step back into the modelview only
// with a local viewer (every other term depends on directions and
// distances, which a translation of everything keeps).
TEST(Model, OptionsMatterOnlyWhereTheHelpSays)
{
    struct Case {
        const char* what;
        model::Variant variant;
        bool changes;
    };
    const auto with = [](auto change) {
        model::Variant v;
        change(v);
        return v;
    };
    const model::Matrix turned =
        model::turnsAfter({"Right", "Right", "Right", "Right", "Right", "Down", "Down", "Down"});
    const Case normalize[] = {
        {"litcone's normals", {}, false},
        {"slant normals", with([](model::Variant& v) { v.normals = model::Normals::Slant; }), false},
        {"an apex per triangle", with([](model::Variant& v) { v.apexNormal = model::ApexNormal::PerTriangle; }), false},
        {"raw rim normals", with([](model::Variant& v) { v.unitRimNormals = false; }), true},
    };
    for (const Case& c : normalize) {
        model::Variant on = c.variant;
        on.normalLength = model::NormalLength::Normalize;
        EXPECT_EQ(!(model::render(turned, 200, 150, c.variant).image == model::render(turned, 200, 150, on).image),
                  c.changes)
            << "GL_NORMALIZE with " << c.what << ": expected it to " << (c.changes ? "change" : "leave")
            << " the picture";
    }
    const Case stepBack[] = {
        {"litcone's scene", {}, false},
        {"a light fixed to the eye", with([](model::Variant& v) { v.lightFixedTo = model::LightFixedTo::Eye; }), false},
        {"attenuation and a spot", with([](model::Variant& v) {
             v.attenuation = {1.0, 0.5, 0.2};
             v.spotDirection = {0.0, -1.0, 0.4};
             v.spotCutoff = 40.0;
         }),
         false},
        {"a local viewer", with([](model::Variant& v) { v.localViewer = true; }), true},
    };
    for (const Case& c : stepBack) {
        model::Variant modelview = c.variant;
        modelview.stepBack = model::StepBack::Modelview;
        const picture::Image a = model::render(turned, 200, 150, c.variant).image;
        const picture::Image b = model::render(turned, 200, 150, modelview).image;
        EXPECT_EQ(!(a == b), c.changes) << "the step back in the modelview with " << c.what << ": expected it to "
                                     << (c.changes ? "change" : "leave") << " the picture";
    }
}

} // namespace
