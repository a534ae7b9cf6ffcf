// The model's variants are a model of the pipeline, not a fit to one
// picture: GL itself draws each variant that it can (litcone's frame with
// the variant's calls, litcone-variant), and the capture must match the
// model's picture of the variant in a few poses each.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "cone_model.hpp"
#include "keys.hpp"
#include "litcone.hpp"
#include "picture_check.hpp"
#include "pose.hpp"
#include "virtual_display.hpp"

namespace {

struct Case {
    const char* name;
    std::vector<std::string> options;  // litcone-explain's variant options
    std::vector<std::string> keys;
    bool changesThePicture = true;  // false for a change that must leave litcone's picture as it is
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

class Variant : public ::testing::TestWithParam<Case> { };

TEST_P(Variant, GlDrawsWhatTheModelSays)
{
    const Case& c = GetParam();
    const model::Variant variant = tools::variantOf(c.options);
    ASSERT_TRUE(model::glCanDraw(variant)) << "a variant for GL to draw";
    tools::Pose pose;
    tools::readKeys(c.keys, pose);
    const model::Picture expected = model::render(model::turnsAfter(pose.keys), 800, 600, variant);
    // A variant that the model took for the program's scene would prove nothing.
    const model::Picture program = model::render(model::turnsAfter(pose.keys), 800, 600);
    EXPECT_NE(model::resembles(program.image, expected), c.changesThePicture)
        << "the model's picture of " << joined(c.options) << " is expected to "
        << (c.changesThePicture ? "differ from" : "be") << " litcone's own";
    const model::PictureCheck check = model::checkPicture(tools::capture(pose, variant), expected, c.name);
    EXPECT_TRUE(check.matches) << "GL and the model differ for the variant " << joined(c.options) << " after "
                               << (c.keys.empty() ? "no key" : joined(c.keys)) << ": " << check.report;
}

const std::vector<std::string> kSpot{
    "--spot-direction", "0.8,-0.4,-0.3", "--spot-cutoff", "40", "--spot-exponent", "8"};

INSTANTIATE_TEST_SUITE_P(
    Variants, Variant,
    ::testing::Values(
        Case{"slant_normals_start", {"--normals", "slant"}, {}},
        Case{"slant_normals_from_above", {"--normals", "slant"}, {"30*Down"}},
        Case{"raw_rim_normals_start", {"--rim-normals", "raw"}, {}},
        Case{"raw_rim_normals_highlight", {"--rim-normals", "raw"}, {"20*Right"}},
        Case{"raw_rim_normals_normalized", {"--rim-normals", "raw", "--normalize", "on"}, {"20*Right"}, false},
        Case{"apex_per_triangle_start", {"--apex-normal", "per-triangle"}, {}},
        Case{
            "apex_per_triangle_slant_from_above", {"--apex-normal", "per-triangle", "--normals", "slant"}, {"30*Down"}},
        Case{"flat_start", {"--shading", "flat"}, {}}, Case{"flat_highlight", {"--shading", "flat"}, {"20*Right"}},
        Case{"flat_from_above", {"--shading", "flat"}, {"30*Down"}},
        Case{"shininess_5_highlight", {"--shininess", "5"}, {"20*Right"}},
        Case{"shininess_80_highlight", {"--shininess", "80"}, {"20*Right"}},
        // GL takes a shininess that is not a whole number as it is.
        Case{"shininess_12_5_highlight", {"--shininess", "12.5"}, {"20*Right"}},
        Case{"segments_40_start", {"--segments", "40"}, {}},
        Case{"segments_40_highlight", {"--segments", "40"}, {"20*Right"}},
        Case{"segments_40_from_below", {"--segments", "40"}, {"30*Up"}},
        Case{"directional_light_start", {"--light-w", "0"}, {}},
        Case{"directional_light_turned", {"--light-w", "0"}, {"20*Right", "10*Down"}},
        Case{"light_fixed_to_eye_turned", {"--light-fixed-to", "eye"}, {"20*Right"}},
        Case{"light_fixed_to_eye_from_above", {"--light-fixed-to", "eye"}, {"30*Down"}},
        Case{"light_fixed_to_eye_step_back_in_modelview",
             {"--light-fixed-to", "eye", "--step-back", "modelview"},
             {"20*Right"}},
        Case{"local_viewer_start", {"--viewer", "local"}, {}},
        Case{"local_viewer_highlight", {"--viewer", "local"}, {"20*Right"}},
        Case{"local_viewer_step_back_in_modelview_start", {"--viewer", "local", "--step-back", "modelview"}, {}},
        Case{"local_viewer_step_back_in_modelview_highlight",
             {"--viewer", "local", "--step-back", "modelview"},
             {"20*Right"}},
        Case{"step_back_in_modelview", {"--step-back", "modelview"}, {"20*Right"}, false},
        Case{"two_sided_start", {"--two-sided", "on"}, {}},
        Case{"two_sided_highlight", {"--two-sided", "on"}, {"20*Right"}},
        // From below only the inner side shows, and it faces the viewer (its
        // triangles run counter-clockwise there): two-sided lighting and
        // culling the back faces change nothing. At the start the front
        // faces are the far inner side, hidden behind the near outer side.
        Case{"two_sided_from_below", {"--two-sided", "on"}, {"30*Up"}, false},
        Case{"cull_back_from_below", {"--cull", "back"}, {"30*Up"}, false},
        Case{"cull_front_start", {"--cull", "front"}, {}, false}, Case{"cull_back_start", {"--cull", "back"}, {}},
        Case{"cull_front_from_below", {"--cull", "front"}, {"30*Up"}},
        Case{"two_sided_cull_back_from_above", {"--two-sided", "on", "--cull", "back"}, {"30*Down"}},
        Case{"attenuation_start", {"--attenuation", "1,0.5,0.25"}, {}},
        Case{"attenuation_highlight", {"--attenuation", "0.5,0,1"}, {"20*Right"}}, Case{"spot_start", kSpot, {}},
        Case{"spot_highlight", kSpot, {"20*Right"}},
        Case{"spot_step_back_in_modelview",
             {"--spot-direction", "0.8,-0.4,-0.3", "--spot-cutoff", "40", "--spot-exponent", "8", "--step-back",
              "modelview"},
             {"20*Right"}},
        Case{"spot_hard_edge_from_above", {"--spot-direction", "0.8,-0.6,-0.3", "--spot-cutoff", "25"}, {"20*Down"}},
        // GL gives a directional light a spot cone too (around the light's
        // direction), though no attenuation: this cone leaves the surface unlit.
        Case{"spot_directional_light", {"--light-w", "0", "--spot-direction", "0,0,-1", "--spot-cutoff", "40"}, {}},
        Case{"coloured_material_and_light",
             {"--material-diffuse", "0.2,0.6,1", "--material-ambient", "0.2,0.6,1", "--light-diffuse", "1,0.5,0.2"},
             {"20*Right"}},
        Case{"coloured_specular", {"--material-specular", "1,0.8,0.2", "--light-specular", "0.5,1,1"}, {"20*Right"}},
        Case{"color_material_start", {"--color-material", "on"}, {}},
        Case{"color_material_highlight", {"--color-material", "on"}, {"20*Right"}},
        // The light moved: in front of the cone, behind it, inside it, below
        // the rim's plane, far away, and fixed to the eye somewhere else.
        Case{"light_in_front_start", {"--light-position", "0.3,0.6,1.2"}, {}},
        Case{"light_in_front_turned", {"--light-position", "0.3,0.6,1.2"}, {"20*Right"}},
        Case{"light_behind_start", {"--light-position", "0.2,0.5,-1.5"}, {}},
        Case{"light_inside_from_above", {"--light-position", "0,0.2,0"}, {"30*Down"}},
        Case{"light_inside_from_below_two_sided", {"--light-position", "0,0.2,0", "--two-sided", "on"}, {"30*Up"}},
        Case{"light_below_the_rim_from_below", {"--light-position", "0.5,-0.8,0.5"}, {"30*Up"}},
        Case{"light_far_away_highlight", {"--light-position", "-8,4,3"}, {"20*Right"}},
        Case{
            "light_moved_and_fixed_to_eye", {"--light-position", "0.5,0.5,1", "--light-fixed-to", "eye"}, {"20*Right"}},
        Case{"light_moved_directional", {"--light-position", "0.5,1,0.5", "--light-w", "0"}, {"10*Down"}},
        // The light model's ambient light at GL's default instead of litcone's
        // black, and the specular colour kept apart from the rest.
        Case{"scene_ambient_default_start", {"--scene-ambient", "0.2,0.2,0.2"}, {}},
        Case{"scene_ambient_coloured_highlight", {"--scene-ambient", "0,0.3,0.6"}, {"15*Right"}},
        Case{"separate_specular_highlight", {"--color-control", "separate"}, {"15*Right"}},
        Case{"separate_specular_coloured",
             {"--color-control", "separate", "--light-diffuse", "1,0.4,0.2"},
             {"15*Right", "5*Down"}},
        // A second light, on the other side, turning with the cone.
        Case{"second_light_start", {"--second-light", "on"}, {}},
        Case{"second_light_turned", {"--second-light", "on"}, {"25*Left", "10*Down"}},
        Case{"second_light_moved_white",
             {"--second-light", "on", "--second-light-position", "0.2,1,0.9", "--second-light-color", "1,1,1"},
             {"20*Right"}},
        // A scaled cone: its normals go through the inverse transpose, and
        // GL_RESCALE_NORMAL or GL_NORMALIZE make them unit length again, or not.
        Case{"scale_uniform", {"--scale", "0.6,0.6,0.6"}, {"10*Down"}},
        Case{"scale_uniform_rescaled", {"--scale", "0.6,0.6,0.6", "--normalize", "rescale"}, {"10*Down"}},
        Case{"scale_tall", {"--scale", "1,2,1"}, {"10*Down", "15*Right"}},
        Case{"scale_tall_rescaled", {"--scale", "1,2,1", "--normalize", "rescale"}, {"10*Down", "15*Right"}},
        Case{"scale_tall_normalized", {"--scale", "1,2,1", "--normalize", "on"}, {"10*Down", "15*Right"}},
        Case{"scale_wide_from_above", {"--scale", "1.4,0.5,0.8", "--normalize", "rescale"}, {"30*Down"}},
        Case{"scale_wide_from_above_normalized", {"--scale", "1.4,0.5,0.8", "--normalize", "on"}, {"30*Down"}},
        Case{"scale_tall_rescaled_from_above", {"--scale", "1,2,1", "--normalize", "rescale"}, {"30*Down"}},
        // The winding GL takes for the front: clockwise, the outside is the back.
        // Two-sided lighting with the fan's own winding as the front lights the
        // outside as litcone does, and the inside, seen from below, from its
        // own side.
        Case{"front_face_cw_two_sided_start", {"--front-face", "cw", "--two-sided", "on"}, {}, false},
        Case{"front_face_cw_two_sided_from_above", {"--front-face", "cw", "--two-sided", "on"}, {"30*Down"}, false},
        Case{"front_face_cw_two_sided_from_below", {"--front-face", "cw", "--two-sided", "on"}, {"30*Up"}},
        Case{"front_face_cw_two_sided_inside_light",
             {"--front-face", "cw", "--two-sided", "on", "--light-position", "0,0.2,0"},
             {"30*Up"}},
        Case{"front_face_cw_cull_back_from_below", {"--front-face", "cw", "--cull", "back"}, {"30*Up"}},
        Case{"front_face_cw_alone", {"--front-face", "cw"}, {"20*Right"}, false},
        Case{"combined",
             {"--normals", "slant", "--apex-normal", "per-triangle", "--segments", "40", "--viewer", "local",
              "--step-back", "modelview", "--two-sided", "on", "--attenuation", "1,0.2,0"},
             {"20*Right", "5*Down"}}),
    [](const auto& test) { return std::string(test.param.name); });

// GL's pictures of a variant from one run of litcone-variant (litcone
// itself for its own scene) on a virtual display of its own and on the
// given pipeline: one after each group of presses in turn, the presses
// adding up.
std::vector<harness::Image> drawnByGl(const model::Variant& variant,
                                      const std::vector<std::vector<std::string>>& groups,
                                      const harness::Process::Environment& pipeline = {})
{
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.environment = pipeline;
    if (!tools::isProgramScene(variant)) {
        launch.executable = LITCONE_VARIANT_EXECUTABLE;
        launch.environment["LITCONE_VARIANT"] = tools::variantSetting(variant);
    }
    harness::Litcone program(display, launch);
    std::vector<harness::Image> pictures;
    for (const std::vector<std::string>& presses : groups) {
        program.pressAll(presses);
        pictures.push_back(program.capture());
    }
    return pictures;
}

// A cone scaled within the range the tools accept reaches behind the eye
// (or beyond the far plane): GL clips each triangle against the near and the
// far plane before it divides by w, and draws what is left. Each row says
// what its cone reaches, which the model's vertices must confirm, so that a
// row that no longer reaches there fails rather than proving nothing. On
// each of Mesa's pipelines.
struct Reaching {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> keys;
    bool behindTheEye;  // a vertex with w <= 0: behind the camera's plane
    bool beyondTheFarPlane;
};

void PrintTo(const Reaching& r, std::ostream* out)
{
    *out << r.name;
}

class BehindTheCamera : public ::testing::TestWithParam<std::tuple<Reaching, harness::Pipeline>> { };

TEST_P(BehindTheCamera, GlClipsAsTheModelDoes)
{
    const Reaching& r = std::get<0>(GetParam());
    const harness::Pipeline& pipeline = std::get<1>(GetParam());
    const std::string name = std::string(pipeline.name) + "-" + r.name;
    const model::Variant variant = tools::variantOf(r.options);
    tools::Pose pose;
    tools::readKeys(r.keys, pose);
    const model::Matrix turns = model::turnsAfter(pose.keys);
    const model::Explanation explanation = model::explain(turns, 800, 600, variant);
    bool behind = false, beyond = false;
    for (const model::ExplainedVertex& v : explanation.vertices) {
        const model::Matrix& p = explanation.projection;
        const auto row = [&](int i) {
            const auto& m = p[static_cast<std::size_t>(i)];
            return m[0] * v.position[0] + m[1] * v.position[1] + m[2] * v.position[2] + m[3];
        };
        behind = behind || row(3) <= 0.0;
        beyond = beyond || row(2) > row(3);
    }
    EXPECT_EQ(behind, r.behindTheEye) << name << ": expected " << (r.behindTheEye ? "a" : "no")
                                      << " vertex behind the eye";
    EXPECT_EQ(beyond, r.beyondTheFarPlane) << name << ": expected " << (r.beyondTheFarPlane ? "a" : "no")
                                           << " vertex beyond the far plane";
    const model::PictureCheck check =
        model::checkPicture(drawnByGl(variant, {pose.keys}, pipeline.environment).front(), explanation.picture, name);
    EXPECT_TRUE(check.matches) << "GL and the model differ for " << joined(r.options) << " after "
                               << (r.keys.empty() ? "no key" : joined(r.keys)) << " on " << pipeline.name << ": "
                               << check.report;
}

INSTANTIATE_TEST_SUITE_P(
    ScaledCones, BehindTheCamera,
    ::testing::Combine(
        ::testing::Values(
            // The rim nearest the camera lies half a unit behind it.
            Reaching{"wide_start", {"--scale", "2.5,1,2.5"}, {}, true, true},
            Reaching{"widest_turned", {"--scale", "10,1,10"}, {"Right", "Down"}, true, true},
            Reaching{"wide_and_flat_turned", {"--scale", "5,0.1,5"}, {"20*Right"}, true, true},
            Reaching{"wide_local_viewer_step_back_in_modelview",
                     {"--scale", "2.5,1,2.5", "--viewer", "local", "--step-back", "modelview"},
                     {"10*Right", "5*Down"}, true, true},
            Reaching{"widest_flat_shading", {"--scale", "10,1,10", "--shading", "flat"}, {"15*Left"}, true, true},
            Reaching{"wide_separate_specular", {"--scale", "3,1,3", "--color-control", "separate"}, {"15*Right"},
                     true, true},
            // Which side a cut triangle shows is judged by the part that is drawn.
            Reaching{"wide_two_sided_from_below", {"--scale", "2.5,1,2.5", "--two-sided", "on"}, {"10*Up"}, true,
                     true},
            Reaching{"wide_cull_back", {"--scale", "2.5,1,2.5", "--cull", "back"}, {}, true, true},
            Reaching{"wide_cull_front", {"--scale", "2.5,1,2.5", "--cull", "front"}, {}, true, true},
            Reaching{"widest_mirrored_two_sided_clockwise_front",
                     {"--scale", "-10,1,10", "--two-sided", "on", "--front-face", "cw"}, {"5*Right"}, true, true},
            // Turned to face the camera, a tall cone's apex lies behind it;
            // turned away, beyond the far plane with the rim in view.
            Reaching{"tall_apex_behind_the_eye", {"--scale", "1,5,1"}, {"45*Down"}, true, false},
            Reaching{"tall_apex_beyond_the_far_plane", {"--scale", "1,4,1"}, {"45*Up"}, false, true}),
        ::testing::ValuesIn(harness::softwarePipelines())),
    [](const auto& test) {
        return std::string(std::get<1>(test.param).name) + "_" + std::get<0>(test.param).name;
    });

// litcone-variant draws only what it can read: a setting it does not
// know, or a value it cannot read, ends it before the first frame with the
// word named, so that a tool never compares GL's picture of another scene.
struct BadSetting {
    const char* name;
    const char* setting;
    const char* message;
};

void PrintTo(const BadSetting& b, std::ostream* out)
{
    *out << b.name;
}

class VariantSetting : public ::testing::TestWithParam<BadSetting> { };

TEST_P(VariantSetting, IsRefusedBeforeAnyFrame)
{
    const BadSetting& b = GetParam();
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.executable = LITCONE_VARIANT_EXECUTABLE;
    launch.environment["LITCONE_VARIANT"] = b.setting;
    try {
        harness::Litcone program(display, launch);
        ADD_FAILURE() << "LITCONE_VARIANT=\"" << b.setting << "\" was drawn; expected the refusal \"" << b.message
                      << "\"";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(b.message), std::string::npos)
            << "LITCONE_VARIANT=\"" << b.setting << "\": expected \"" << b.message << "\", saw: " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadSettings, VariantSetting,
    ::testing::Values(
        BadSetting{"unknown_name", "shininess=20 glow=1", "not a variant option: \"--glow=1\" in LITCONE_VARIANT"},
        BadSetting{"no_value", "two-sided", "not NAME=VALUE: \"two-sided\" in LITCONE_VARIANT"},
        BadSetting{"per_pixel", "shading=per-pixel",
                   "not a variant GL 1.x can draw: \"shading=per-pixel\" in LITCONE_VARIANT"},
        BadSetting{"phong_highlight", "shininess=5 highlight=phong",
                   "not a variant GL 1.x can draw: \"shininess=5 highlight=phong\" in LITCONE_VARIANT"},
        BadSetting{"unknown_cull", "cull=both", "not a value for --cull: \"both\" (use none, back, front)"},
        BadSetting{"not_a_number", "shininess=2x", "not a number for --shininess: \"2x\""},
        BadSetting{"fractional_segments", "segments=10.5", "not a whole number for --segments: 10.5"},
        BadSetting{"two_numbers", "attenuation=1,0", "not three numbers for --attenuation: \"1,0\""},
        // What GL would refuse with GL_INVALID_VALUE is refused before it is drawn.
        BadSetting{"shininess_above_128", "shininess=129",
                   "out of range for --shininess: 129 (a number from 0 to 128): GL refuses any other shininess with "
                   "GL_INVALID_VALUE and keeps the one it had"},
        BadSetting{"cutoff_between_90_and_180", "spot-cutoff=120",
                   "out of range for --spot-cutoff: 120 (a number from 0 to 90, or 180): GL refuses any other cutoff"},
        BadSetting{"flat_scale", "scale=1,0,1", "--scale needs factors other than 0"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
