// The model's variants are a model of the pipeline, not a fit to one
// picture: each variant that GL 1.x can draw (slant normals, flat shading,
// another shininess, more segments) is drawn by a copy of litcone's frame
// with that one call changed, and the capture must match the model's
// picture of the variant in a few poses.
#include <gtest/gtest.h>

#include <ostream>

#include "cone_model.hpp"
#include "keys.hpp"
#include "litcone.hpp"
#include "picture_check.hpp"

namespace {

struct Case {
    const char* name;
    const char* setting;     // LITCONE_VARIANT for the GL program
    model::Variant variant;  // the same change in the model
    std::vector<std::string> keys;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

model::Variant slant()
{
    model::Variant v;
    v.normals = model::Normals::Slant;
    return v;
}
model::Variant flat()
{
    model::Variant v;
    v.shading = model::Shading::Flat;
    return v;
}
model::Variant shininess(double s)
{
    model::Variant v;
    v.shininess = s;
    return v;
}
model::Variant segments(int n)
{
    model::Variant v;
    v.segments = n;
    return v;
}

class Variant : public ::testing::TestWithParam<Case> {};

TEST_P(Variant, GlDrawsWhatTheModelSays)
{
    const Case& c = GetParam();
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.executable = LITCONE_VARIANT_PROGRAM;
    launch.environment["LITCONE_VARIANT"] = c.setting;
    harness::Litcone program(display, launch);
    program.pressAll(c.keys);
    const model::Picture expected =
        model::render(model::turnsAfter(harness::expandKeyPresses(c.keys)), 800, 600, c.variant);
    const model::PictureCheck check = model::checkPicture(program.capture(), expected, c.name);
    EXPECT_TRUE(check.matches) << "GL with " << c.setting << ": " << check.report;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, Variant,
    ::testing::Values(Case{"slant_normals_start", "normals=slant", slant(), {}},
                      Case{"slant_normals_from_above", "normals=slant", slant(), {"30*Down"}},
                      Case{"flat_start", "shading=flat", flat(), {}},
                      Case{"flat_highlight", "shading=flat", flat(), {"20*Right"}},
                      Case{"flat_from_above", "shading=flat", flat(), {"30*Down"}},
                      Case{"shininess_5_highlight", "shininess=5", shininess(5), {"20*Right"}},
                      Case{"shininess_80_highlight", "shininess=80", shininess(80), {"20*Right"}},
                      Case{"segments_40_start", "segments=40", segments(40), {}},
                      Case{"segments_40_highlight", "segments=40", segments(40), {"20*Right"}},
                      Case{"segments_40_from_below", "segments=40", segments(40), {"30*Up"}}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
