// The model's variants are a model of the pipeline, not a fit to one
// picture: GL itself draws each variant that it can (litcone's frame with
// the variant's calls, litcone-variant), and the capture must match the
// model's picture of the variant in a few poses each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "check/picture_check.hpp"
#include "harness/keys.hpp"
#include "harness/litcone.hpp"
#include "harness/virtual_display.hpp"
#include "lifetime/process.hpp"
#include "model/cone_model.hpp"
#include "options/variant_options.hpp"
#include "pose/pose.hpp"
#include "tools/capture.hpp"

namespace {

// One row of the table that the Variant test runs through. The options are words for
// options::variantOf, the keys words for tools::readKeys, and an empty key list stands for the
// start pose. A row that leaves out the last member gets true, so it claims that its variant
// visibly differs from litcone's own scene; a row that expects no difference has to say false.
struct Case {
    const char* name;
    std::vector<std::string> options;  // litcone-explain's variant options
    std::vector<std::string> keys;
    bool changesThePicture = true;  // false for a change that must leave litcone's picture as it is
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as Case. With it a failing row is reported by its name; without it GoogleTest falls
// back to dumping the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Puts single spaces between the words and none at either end, so an empty list gives an empty
// string. The failure messages use it, and so does the lookup of kNeverTogether's values in
// TheTablesCoverEveryPair, which compares this exact text: {"--cull", "back"} has to come out as
// "--cull back".
std::string joined(const std::vector<std::string>& words)
{
    // An empty text marks the first word, which therefore gets no space before it: "--cull" is
    // appended bare, then " back".
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The fixture holds nothing: what a test needs comes from its row. Its name hides nothing, because
// the model's own type is written model::Variant wherever this file means it.
class Variant : public ::testing::TestWithParam<Case> { };

// Two comparisons are made, in this order: the model's picture of the variant against the model's
// picture of litcone's own scene, then GL's capture against the model's picture of the variant.
// The first shows that the row can tell the two scenes apart, and without it a match in the second
// would say little.
TEST_P(Variant, GlDrawsWhatTheModelSays)
{
    // The reference is to the row that GoogleTest keeps for this test, so c.name, c.options and
    // c.keys stay valid throughout the body.
    const Case& c = GetParam();
    const model::Variant variant = options::variantOf(c.options);
    // An ASSERT, not an EXPECT: it leaves the test here, before a picture is captured for a
    // variant that GL has no calls for.
    ASSERT_TRUE(model::glCanDraw(variant)) << "a variant for GL to draw";
    pose::Pose pose;
    tools::readKeys(c.keys, pose);
    // Both model pictures are rendered from the same keys and at the same 800 by 600, so the
    // variant is the one thing that can make them differ.
    const model::Picture expected = model::render(model::turnsAfter(pose.keys), 800, 600, variant);
    // A variant that the model took for the program's scene would prove nothing.
    const model::Picture program = model::render(model::turnsAfter(pose.keys), 800, 600);
    // Two truth values are compared, so the check works in both directions. With changesThePicture
    // true, resembles has to return false; with false, as in the row cull_front_start, it has to
    // return true. A row whose claim is wrong fails here even when GL and the model agree.
    EXPECT_NE(check::resembles(program.image, expected), c.changesThePicture)
        << "the model's picture of " << joined(c.options) << " is expected to "
        << (c.changesThePicture ? "differ from" : "be") << " litcone's own";
    // This runs after the check above even if that one failed, since EXPECT_NE does not leave the
    // test. One run can therefore report both a wrong claim in the row and a difference between GL
    // and the model.
    const check::PictureCheck check = check::checkPicture(tools::capture(pose, variant), expected, c.name);
    EXPECT_TRUE(check.matches) << "GL and the model differ for the variant " << joined(c.options) << " after "
                               << (c.keys.empty() ? "no key" : joined(c.keys)) << ": " << check.report;
}

// The direction is the light's position (-0.8, 0.4, 0.3) with its signs turned round, so the axis
// of the spot runs from the light through the origin. The cutoff is the angle between the axis and
// the edge, so the whole cone opens by 80 degrees.
const std::vector<std::string> kSpot{
    "--spot-direction", "0.8,-0.4,-0.3", "--spot-cutoff", "40", "--spot-exponent", "8"};

// The lambda at the end makes each row's name a part of its test's name, such as
// Variants/Variant.GlDrawsWhatTheModelSays/flat_start. GoogleTest takes letters, digits and
// underscores there and wants no name twice, so a new row needs a name of that kind that no other
// row has.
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
// itself for its own scene, unless asked for litcone-variant) on a virtual
// display of its own and on the given pipeline: one after each group of
// presses in turn, the presses adding up.
std::vector<picture::Image> drawnByGl(const model::Variant& variant,
                                      const std::vector<std::vector<std::string>>& groups,
                                      const lifetime::Process::Environment& pipeline = {}, bool asVariant = false)
{
    // The display is declared before the program that draws on it. Locals are destroyed in reverse
    // order, so the program is gone before its display is; swapping the two would take the display
    // from under it.
    harness::VirtualDisplay display;
    harness::Launch launch;
    // The pipeline's variables go in first and LITCONE_VARIANT is added to them below. Assigning
    // the environment after that would throw the variant's setting away.
    launch.environment = pipeline;
    // With a variant equal to litcone's own scene and asVariant false, the launch keeps its
    // default executable and no LITCONE_VARIANT is added here. PerspectiveHint passes true to get
    // litcone-variant even for that scene.
    if (asVariant || !options::isProgramScene(variant)) {
        launch.executable = LITCONE_VARIANT_EXECUTABLE;
        launch.environment["LITCONE_VARIANT"] = options::variantSetting(variant);
    }
    // One program serves all the groups. It is started once, before the loop, which is what lets
    // the presses of one group still be in effect when the next group arrives.
    harness::Litcone program(display, launch);
    std::vector<picture::Image> pictures;
    for (const std::vector<std::string>& presses : groups) {
        // Nothing is reset between groups. For {}, {"20*Right"}, {"15*Down"} the first picture is
        // the start, the second follows the Right presses, and the third follows the Right and the
        // Down presses together. A caller has to build the model's pose from the same running
        // total.
        program.pressAll(presses);
        pictures.push_back(program.capture());
    }
    // There is one picture for each group and in the same order, so callers may use a group's
    // index for its picture. An empty list of groups would give an empty result, on which front()
    // must not be called.
    return pictures;
}

// A cone scaled within the range the tools accept reaches behind the eye
// (or beyond the far plane): GL clips each triangle against the near and the
// far plane before it divides by w, and draws what is left. Each row says
// what its cone reaches, which the model's vertices must confirm, so that a
// row that no longer reaches there fails rather than proving nothing. On
// each of Mesa's pipelines.
struct Reaching {
    // This becomes part of the test's name after the pipeline's name, so it has to be made of
    // letters, digits and underscores and be unique in the table.
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> keys;
    bool behindTheEye;  // a vertex with w <= 0: behind the camera's plane
    // A vertex whose clip coordinates have z > w, the condition that the test works out from the
    // projection matrix. It is independent of behindTheEye: tall_apex_beyond_the_far_plane has
    // this one alone, while wide_start has both, from different vertices of its rim.
    bool beyondTheFarPlane;
};

// Needed beside the one for Case because GoogleTest picks the overload by the type of the value.
// The row arrives inside a tuple with its pipeline, and the tuple's printer uses this for its
// first element.
void PrintTo(const Reaching& r, std::ostream* out)
{
    *out << r.name;
}

// The parameter pairs a row with a software pipeline, so a failure names the one pipeline that
// clips differently while the other pipelines' tests for the same row still run.
class BehindTheCamera : public ::testing::TestWithParam<std::tuple<Reaching, harness::Pipeline>> { };

// The vertices are checked first, to confirm that the cone reaches where its row says, and then
// GL's picture is held against the model's. Both come from one explanation, so the vertices
// examined are those of the very picture that is compared.
TEST_P(BehindTheCamera, GlClipsAsTheModelDoes)
{
    const Reaching& r = std::get<0>(GetParam());
    const harness::Pipeline& pipeline = std::get<1>(GetParam());
    // Pipeline and row together tell the tests' pictures apart, as the same row is drawn once on
    // each pipeline.
    const std::string name = std::string(pipeline.name) + "-" + r.name;
    const model::Variant variant = options::variantOf(r.options);
    pose::Pose pose;
    tools::readKeys(r.keys, pose);
    const model::Matrix turns = model::turnsAfter(pose.keys);
    // explain is used here in place of render because the test needs the projection and the
    // vertices as well as the picture.
    const model::Explanation explanation = model::explain(turns, 800, 600, variant);
    bool behind = false, beyond = false;
    for (const model::ExplainedVertex& v : explanation.vertices) {
        const model::Matrix& p = explanation.projection;
        // Multiplies row i of the projection by the vertex's position with 1 as fourth coordinate,
        // which gives one clip coordinate: row(2) is z and row(3) is w. The matrix is indexed row
        // first, so p[i][3] is the translation part and is added as it stands.
        const auto row = [&](int i) {
            const auto& m = p[static_cast<std::size_t>(i)];
            return m[0] * v.position[0] + m[1] * v.position[1] + m[2] * v.position[2] + m[3];
        };
        // The result gathers over the vertices: one vertex with w at or below 0 is enough, and
        // later ones cannot undo it. Zero counts as behind, since there the division by w has no
        // result.
        behind = behind || row(3) <= 0.0;
        // Compared without dividing by w, because a negative w would turn the inequality round.
        // With z = -1 and w = -0.5 the vertex is not beyond the far plane, as -1 > -0.5 is false,
        // yet z / w = 2 would look as if it were.
        beyond = beyond || row(2) > row(3);
    }
    // Checked for equality, so a row fails as much for reaching where it says it does not as for
    // falling short. That keeps tall_apex_behind_the_eye, for example, a case of the near side
    // alone.
    EXPECT_EQ(behind, r.behindTheEye) << name << ": expected " << (r.behindTheEye ? "a" : "no")
                                      << " vertex behind the eye";
    EXPECT_EQ(beyond, r.beyondTheFarPlane) << name << ": expected " << (r.beyondTheFarPlane ? "a" : "no")
                                           << " vertex beyond the far plane";
    // All the keys go in as a single group, so drawnByGl returns exactly one picture and front()
    // is that one. The keys were already read into the pose above, so GL and the model follow the
    // same list.
    const check::PictureCheck check =
        check::checkPicture(drawnByGl(variant, {pose.keys}, pipeline.environment).front(), explanation.picture, name);
    EXPECT_TRUE(check.matches) << "GL and the model differ for " << joined(r.options) << " after "
                               << (r.keys.empty() ? "no key" : joined(r.keys)) << " on " << pipeline.name << ": "
                               << check.report;
}

// Combine makes one test of each row with each pipeline that softwarePipelines returns. A row
// added here is therefore run as many times as there are pipelines.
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
        // Joined by an underscore, unlike the hyphen in the picture's name inside the test,
        // because GoogleTest does not accept a hyphen in a parameter's name. The pipelines' names
        // have to keep to the same letters, digits and underscores.
        return std::string(std::get<1>(test.param).name) + "_" + std::get<0>(test.param).name;
    });

// glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST) allows GL to
// interpolate linearly across the window, as the model's screen-linear
// variant does. Mesa's software pipelines ignore it: on each, litcone's
// frame with the hint (litcone-variant's) is the same frame with GL's
// GL_DONT_CARE, pixel for pixel, in each pose: the model's
// perspective-correct picture, not its screen-linear one.
class PerspectiveHint : public ::testing::TestWithParam<harness::Pipeline> { };

// Three claims are made for each pose: the hinted frame equals the frame without the hint, it
// matches the model's perspective-correct picture, and it does not resemble the screen-linear one.
// The last shows that the pose could have revealed the difference at all.
TEST_P(PerspectiveHint, FastestChangesNoPixel)
{
    const harness::Pipeline& pipeline = GetParam();
    const std::vector<std::vector<std::string>> poses{{}, {"20*Right"}, {"15*Down"}};
    // Both runs ask for litcone-variant through the last argument. If this one used litcone
    // itself, a difference could come from the other executable and not from the hint.
    const std::vector<picture::Image> own = drawnByGl({}, poses, pipeline.environment, true);
    // A copy, so that the hint is added to the pipeline's variables without touching the
    // parameter. The two runs then differ in this one variable.
    lifetime::Process::Environment fastest = pipeline.environment;
    fastest["LITCONE_PERSPECTIVE_HINT"] = "fastest";
    const std::vector<picture::Image> hinted = drawnByGl({}, poses, fastest, true);
    // Starts as litcone's own scene and changes the interpolation alone, so the picture it gives
    // differs from the model's usual one for that reason only.
    model::Variant screenLinear;
    screenLinear.interpolation = model::Interpolation::ScreenLinear;
    // The words gather over the loop just as the presses do in the running program. For the third
    // pose they are 20*Right and 15*Down, which matches the third picture in own and in hinted.
    std::vector<std::string> words;
    for (std::size_t pose = 0; pose < poses.size(); ++pose) {
        words.insert(words.end(), poses[pose].begin(), poses[pose].end());
        pose::Pose keys;
        tools::readKeys(words, keys);
        // The number of presses grows from pose to pose, which keeps the names of the three
        // comparisons of one pipeline apart.
        const std::string name = std::string(pipeline.name) + "-fastest-after-" + std::to_string(keys.keys.size());
        const model::Matrix turns = model::turnsAfter(keys.keys);
        // An exact comparison, with no tolerance. The picture check below allows for some
        // difference between GL and the model, so it could not show by itself that the hint
        // changed nothing.
        const check::PictureCheck same =
            check::checkIdentical(hinted[pose], own[pose], "the frame with GL_DONT_CARE", name);
        EXPECT_TRUE(same.matches) << pipeline.name << " honours GL_FASTEST after " << keys.keys.size()
                                  << " presses: " << same.report;
        const check::PictureCheck perspective = check::checkPicture(hinted[pose], model::render(turns, 800, 600), name);
        EXPECT_TRUE(perspective.matches) << pipeline.name << " with GL_FASTEST after " << keys.keys.size()
                                         << " presses: " << perspective.report;
        // Guards the poses themselves. If the two interpolations gave pictures within the
        // tolerance of each other, the match above would not say which of them the pipeline uses,
        // and this expectation would fail.
        EXPECT_FALSE(check::resembles(hinted[pose], model::render(turns, 800, 600, screenLinear)))
            << pipeline.name << " with GL_FASTEST after " << keys.keys.size()
            << " presses resembles the model's screen-linear picture";
    }
}

// There is one test for each pipeline, named after it. The three poses are gone through inside the
// test, so that they share two runs of the program and do not need two each.
INSTANTIATE_TEST_SUITE_P(Pipelines, PerspectiveHint, ::testing::ValuesIn(harness::softwarePipelines()),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- The notions in pairs ----
//
// The rows above take the notions one by one; faults hide where two meet
// (the second light under the first one's attenuation, or fixed to the eye
// with it). So the tables below are covering arrays: every value of each
// option meets every value of every other option in some row, in a pose
// where both show (putting either back to litcone's own value changes the
// model's picture there by more than the tolerance of a picture check).
// Each row is one run of litcone-variant, captured in each pose in turn.
// The rows were found by a greedy search over the model's pictures;
// TheTablesCoverEveryPair checks that they still cover every pair but those
// that cannot show together, each with its reason.

// An option of the tables and the values it takes there, litcone's own
// first (no words). A value may be several options that belong together:
// the second light moved and coloured, a spot's cone.
struct Factor {
    // This text is what ties the tables together: kNeverTogether, modelFactors and modelOnly look
    // a factor up by it. Renaming a factor here means changing it in those places too.
    const char* name;
    // Index 0 has to stay the empty list for litcone's own value. valuesOf starts from 0 for a
    // factor the row does not mention, describe words 0 differently, and the coverage test treats
    // 0 as always showing.
    std::vector<std::vector<std::string>> values;
};

// Rows refer to these values by their exact words. If a value changes here, say a shininess of 5
// to 6, the rows that still say "--shininess 5" match nothing and valuesOf throws for them. A
// value added here also brings new pairs with the values of all the other factors, which need a
// row that shows them or an entry in kNeverTogether.
std::vector<Factor> drawableFactors()
{
    // An empty list of words: adding it to a row's options adds nothing, so that factor stays as
    // litcone has it.
    const std::vector<std::string> own;
    return {
        {"normals", {own, {"--normals", "slant"}}},
        {"rim-normals", {own, {"--rim-normals", "raw"}}},
        {"normalize", {own, {"--normalize", "on"}, {"--normalize", "rescale"}}},
        {"scale", {own, {"--scale", "0.6,0.6,0.6"}, {"--scale", "1,1.8,1"}}},
        {"apex-normal", {own, {"--apex-normal", "per-triangle"}}},
        {"shininess", {own, {"--shininess", "5"}, {"--shininess", "80"}}},
        {"light-position", {own, {"--light-position", "0.3,0.6,1.2"}}},
        {"light-w", {own, {"--light-w", "0"}}},
        {"light-fixed-to", {own, {"--light-fixed-to", "eye"}}},
        {"second-light",
         {own,
          {"--second-light", "on"},
          {"--second-light", "on", "--second-light-position", "0.2,1,0.9", "--second-light-color", "1,1,1"}}},
        {"viewer", {own, {"--viewer", "local"}}},
        {"step-back", {own, {"--step-back", "modelview"}}},
        {"two-sided", {own, {"--two-sided", "on"}}},
        {"cull", {own, {"--cull", "back"}, {"--cull", "front"}}},
        {"front-face", {own, {"--front-face", "cw"}}},
        {"attenuation", {own, {"--attenuation", "1,0.5,0.25"}}},
        {"spot", {own, {"--spot-direction", "0.8,-0.4,-0.3", "--spot-cutoff", "40", "--spot-exponent", "8"}}},
        {"material-ambient", {own, {"--material-ambient", "0.2,0.6,1"}}},
        {"material-diffuse", {own, {"--material-diffuse", "0.2,0.6,1"}}},
        {"material-specular", {own, {"--material-specular", "1,0.8,0.2"}}},
        {"light-ambient", {own, {"--light-ambient", "0.6,0.3,0.1"}}},
        {"light-diffuse", {own, {"--light-diffuse", "0.7,0.5,0.2"}}},
        {"light-specular", {own, {"--light-specular", "0.5,1,1"}}},
        {"scene-ambient", {own, {"--scene-ambient", "0.2,0.2,0.2"}}},
        {"color-control", {own, {"--color-control", "separate"}}},
        {"color-material", {own, {"--color-material", "on"}}},
        {"shading", {own, {"--shading", "flat"}}},
        {"segments", {own, {"--segments", "30"}, {"--segments", "6"}}},
    };
}

// The same with the values only the model draws: lighting at every pixel,
// Phong's highlight and screen-linear interpolation.
std::vector<Factor> modelFactors()
{
    // Starts from a fresh copy of the drawable factors, so both tables keep the same factors under
    // the same indices and the new ones come after them.
    std::vector<Factor> factors = drawableFactors();
    // The value goes to the end of the shading factor's list and so gets index 2, after litcone's
    // own at 0 and flat at 1. modelOnly relies on that 2.
    for (Factor& f : factors)
        if (std::string(f.name) == "shading")
            f.values.push_back({"--shading", "per-pixel"});
    // Neither of these two factors has a value besides litcone's own that GL can draw, which is
    // why they are absent from the drawable table altogether.
    factors.push_back({"highlight", {{}, {"--highlight", "phong"}}});
    factors.push_back({"interpolation", {{}, {"--interpolation", "screen-linear"}}});
    return factors;
}

// Tells whether value number value of factor f can be drawn by the model alone. Index 0 is
// litcone's own and never counts. For shading, flat (1) gives false and per-pixel (2) gives true.
// Another value of that kind has to be added here as well, or the pairs it is in are not asked for
// in the model's table.
bool modelOnly(const Factor& f, std::size_t value)
{
    const std::string name = f.name;
    return value > 0 && (name == "highlight" || name == "interpolation" || (name == "shading" && value == 2));
}

// Each row is drawn at the start, then after each of these groups of
// presses in turn: the highlight, the cone from above, from below.
const std::vector<std::vector<std::string>> kPairPoses{{}, {"20*Right"}, {"15*Down"}, {"45*Up"}};

// Gives the model the same running total of presses that drawnByGl's program has had. Pose 0 gives
// no keys, and pose 2 the keys for 20*Right followed by those for 15*Down. The index has to be
// below kPairPoses.size().
std::vector<std::string> pressesUpTo(std::size_t pose)
{
    std::vector<std::string> words;
    // The pose itself is included. Stopping before it would leave the model one group behind the
    // captured picture.
    for (std::size_t p = 0; p <= pose; ++p)
        words.insert(words.end(), kPairPoses[p].begin(), kPairPoses[p].end());
    // The words are read together in one call, and what comes back is the list of keys in the form
    // model::turnsAfter takes, not the words.
    pose::Pose keys;
    tools::readKeys(words, keys);
    return keys.keys;
}

// Undoes joined for words that hold no white space. Several spaces in a row count as one, and an
// empty or blank text gives no words. The rows of the pair tables are kept as single strings and
// pass through here before they are read as options.
std::vector<std::string> split(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Which value of each factor a row of options has; throws for a word no
// factor's value accounts for.
std::vector<std::size_t> valuesOf(const std::vector<Factor>& factors, const std::string& row)
{
    // Each factor's values are searched for in the row's words, the words found are ticked off,
    // and whatever is left over is an error. A misspelt option in a table thus stops the test and
    // does not quietly count as litcone's own value.
    const std::vector<std::string> words = split(row);
    std::vector<bool> used(words.size(), false);
    // Zero means litcone's own, so a factor that the row does not mention is already right.
    std::vector<std::size_t> values(factors.size(), 0);
    for (std::size_t f = 0; f < factors.size(); ++f) {
        // Needed because one value can be the start of another. With the second light moved and
        // coloured, the two words "--second-light on" match value 1, and then the six words of
        // value 2 match as well. The longer match wins, whichever order the values are listed in.
        std::size_t longest = 0;
        for (std::size_t v = 1; v < factors[f].values.size(); ++v) {
            const std::vector<std::string>& value = factors[f].values[v];
            // The words of a value have to stand side by side and in the factor's order. A row
            // that put another option between --spot-direction and --spot-cutoff would not match,
            // and its words would be reported as unaccounted for.
            const auto at = std::search(words.begin(), words.end(), value.begin(), value.end());
            if (at != words.end() && value.size() > longest) {
                longest = value.size();
                values[f] = v;
                // Ticks off the whole value at its place in the row. A shorter value found earlier
                // is covered again by the longer one, which does no harm.
                const auto from = used.begin() + (at - words.begin());
                std::fill(from, from + static_cast<long>(value.size()), true);
            }
        }
    }
    // The first word without a tick is the one named in the message. This also catches an option
    // given twice with different values the table knows only one of, or a value missing from this
    // table, such as "--shading per-pixel" in a row of the drawable table.
    for (std::size_t w = 0; w < words.size(); ++w)
        if (!used[w])
            throw std::invalid_argument("no factor takes \"" + words[w] + "\" in the row " + row);
    return values;
}

// The variant of a row's values, with one factor put back to litcone's own.
model::Variant variantWith(const std::vector<Factor>& factors, const std::vector<std::size_t>& values,
                           std::size_t without = SIZE_MAX)
{
    // Builds the options anew from the indices, in the order of the factors and not of the row.
    // Leaving out factor without takes away all the words of its value at once, such as the six
    // words of a spot. The default, SIZE_MAX, equals no index, so nothing is left out.
    std::vector<std::string> words;
    for (std::size_t f = 0; f < factors.size(); ++f)
        if (f != without)
            words.insert(words.end(), factors[f].values[values[f]].begin(), factors[f].values[values[f]].end());
    return options::variantOf(words);
}

// The adjacent string literals of a row are joined by the compiler, so the space at the end of
// each piece matters: without it two words would run together and valuesOf would throw. The comma
// ends a row; a missing one would merge two rows. The position in the list gives the row its
// number in the tests' names, counted from 1, so new rows are best added at the end.
const std::vector<std::string> kDrawablePairs{
    "--rim-normals raw --scale 1,1.8,1 --shininess 5 --light-fixed-to eye --second-light on --second-light-position "
    "0.2,1,0.9 --second-light-color 1,1,1 --viewer local --step-back modelview --two-sided on --front-face cw "
    "--spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-diffuse 0.2,0.6,1 --light-ambient "
    "0.6,0.3,0.1 --scene-ambient 0.2,0.2,0.2 --shading flat",
    "--normals slant --scale 0.6,0.6,0.6 --apex-normal per-triangle --light-position 0.3,0.6,1.2 --light-w 0 "
    "--second-light on --attenuation 1,0.5,0.25 --material-ambient 0.2,0.6,1 --light-diffuse 0.7,0.5,0.2 "
    "--light-specular 0.5,1,1 --color-control separate --color-material on --segments 6",
    "--normalize rescale --scale 0.6,0.6,0.6 --light-fixed-to eye --step-back modelview --cull front --attenuation "
    "1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-ambient 0.2,0.6,1 "
    "--material-specular 1,0.8,0.2 --light-ambient 0.6,0.3,0.1 --light-diffuse 0.7,0.5,0.2 --light-specular 0.5,1,1 "
    "--segments 30",
    "--normals slant --rim-normals raw --normalize rescale --apex-normal per-triangle --shininess 80 "
    "--light-position 0.3,0.6,1.2 --second-light on --two-sided on --cull back --front-face cw --attenuation "
    "1,0.5,0.25 --material-ambient 0.2,0.6,1 --material-specular 1,0.8,0.2 --scene-ambient 0.2,0.2,0.2 "
    "--color-material on --shading flat --segments 30",
    "--normals slant --rim-normals raw --normalize on --apex-normal per-triangle --shininess 5 --light-position "
    "0.3,0.6,1.2 --light-w 0 --light-fixed-to eye --viewer local --step-back modelview --two-sided on --cull front "
    "--front-face cw --material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --material-specular 1,0.8,0.2 "
    "--light-specular 0.5,1,1 --scene-ambient 0.2,0.2,0.2 --color-control separate --segments 6",
    "--rim-normals raw --normalize rescale --scale 1,1.8,1 --apex-normal per-triangle --shininess 80 --light-position "
    "0.3,0.6,1.2 --light-w 0 --second-light on --second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --cull "
    "back --material-diffuse 0.2,0.6,1 --material-specular 1,0.8,0.2 --light-ambient 0.6,0.3,0.1 --scene-ambient "
    "0.2,0.2,0.2 --color-control separate",
    "--normals slant --normalize on --shininess 5 --light-w 0 --second-light on --second-light-position 0.2,1,0.9 "
    "--second-light-color 1,1,1 --viewer local --step-back modelview --cull front --front-face cw --spot-direction "
    "0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-specular 1,0.8,0.2 --light-ambient 0.6,0.3,0.1 "
    "--light-diffuse 0.7,0.5,0.2 --color-material on --shading flat",
    "--rim-normals raw --shininess 5 --light-fixed-to eye --second-light on --two-sided on --cull back "
    "--attenuation 1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-diffuse "
    "0.2,0.6,1 --light-diffuse 0.7,0.5,0.2 --light-specular 0.5,1,1 --color-control separate --segments 6",
    "--rim-normals raw --normalize on --scale 1,1.8,1 --apex-normal per-triangle --viewer local --two-sided on --cull "
    "front --attenuation 1,0.5,0.25 --material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --light-diffuse "
    "0.7,0.5,0.2 --color-control separate --shading flat",
    "--rim-normals raw --normalize rescale --scale 0.6,0.6,0.6 --apex-normal per-triangle --light-position "
    "0.3,0.6,1.2 --light-w 0 --second-light on --viewer local --step-back modelview --two-sided on --cull front "
    "--front-face cw --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-diffuse 0.2,0.6,1 "
    "--light-ambient 0.6,0.3,0.1 --light-specular 0.5,1,1 --scene-ambient 0.2,0.2,0.2 --color-control separate "
    "--color-material on --shading flat --segments 30",
    "--normals slant --normalize on --scale 0.6,0.6,0.6 --apex-normal per-triangle --shininess 80 --second-light on "
    "--second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --step-back modelview --two-sided on --cull back "
    "--front-face cw --attenuation 1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 "
    "--light-ambient 0.6,0.3,0.1 --light-diffuse 0.7,0.5,0.2 --light-specular 0.5,1,1 --scene-ambient 0.2,0.2,0.2 "
    "--color-control separate --segments 30",
    "--normals slant --rim-normals raw --normalize on --scale 1,1.8,1 --apex-normal per-triangle --shininess 80 "
    "--light-position 0.3,0.6,1.2 --light-w 0 --light-fixed-to eye --second-light on --viewer local --step-back "
    "modelview --cull front --attenuation 1,0.5,0.25 --material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 "
    "--light-ambient 0.6,0.3,0.1 --color-material on --shading flat --segments 6",
    "--normals slant --normalize rescale --scale 1,1.8,1 --shininess 80 --light-position 0.3,0.6,1.2 --light-w 0 "
    "--second-light on --second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --viewer local --two-sided on "
    "--cull front --front-face cw --attenuation 1,0.5,0.25 --material-ambient 0.2,0.6,1 --material-diffuse "
    "0.2,0.6,1 --material-specular 1,0.8,0.2 --light-specular 0.5,1,1 --color-control separate --shading flat "
    "--segments 6",
    "--rim-normals raw --normalize rescale --scale 0.6,0.6,0.6 --light-position 0.3,0.6,1.2 --light-fixed-to eye "
    "--viewer local --step-back modelview --cull back --attenuation 1,0.5,0.25 --material-diffuse 0.2,0.6,1 "
    "--light-diffuse 0.7,0.5,0.2 --color-control separate --color-material on --shading flat",
    "--rim-normals raw --normalize rescale --shininess 80 --light-position 0.3,0.6,1.2 --light-fixed-to eye "
    "--second-light on --second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --step-back modelview "
    "--two-sided on --cull front --front-face cw --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 "
    "--material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --light-specular 0.5,1,1 --color-control separate "
    "--shading flat",
    "--normals slant --normalize on --scale 1,1.8,1 --shininess 5 --light-w 0 --light-fixed-to eye --second-light on "
    "--second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --viewer local --two-sided on --cull back "
    "--attenuation 1,0.5,0.25 --material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --material-specular "
    "1,0.8,0.2 --light-diffuse 0.7,0.5,0.2 --light-specular 0.5,1,1 --color-material on --segments 30",
    "--rim-normals raw --normalize rescale --scale 0.6,0.6,0.6 --shininess 5 --light-w 0 --light-fixed-to eye "
    "--second-light on --second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --viewer local --attenuation "
    "1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-ambient 0.2,0.6,1 "
    "--material-diffuse 0.2,0.6,1 --light-ambient 0.6,0.3,0.1 --light-diffuse 0.7,0.5,0.2 --scene-ambient "
    "0.2,0.2,0.2 --color-control separate --segments 30",
    "--rim-normals raw --normalize on --scale 1,1.8,1 --shininess 80 --light-fixed-to eye --second-light on --viewer "
    "local --step-back modelview --two-sided on --front-face cw --attenuation 1,0.5,0.25 --spot-direction "
    "0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-ambient 0.2,0.6,1 --material-specular 1,0.8,0.2 "
    "--light-ambient 0.6,0.3,0.1 --scene-ambient 0.2,0.2,0.2 --color-control separate --color-material on --shading "
    "flat",
    "--rim-normals raw --scale 1,1.8,1 --shininess 80 --light-fixed-to eye --viewer local --step-back modelview "
    "--two-sided on --cull front --front-face cw --attenuation 1,0.5,0.25 --material-ambient 0.2,0.6,1 "
    "--material-diffuse 0.2,0.6,1 --material-specular 1,0.8,0.2 --light-specular 0.5,1,1 --color-control separate "
    "--shading flat --segments 30",
    "--rim-normals raw --normalize on --apex-normal per-triangle --light-fixed-to eye --second-light on "
    "--second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --viewer local --step-back modelview --two-sided "
    "on --cull front --front-face cw --attenuation 1,0.5,0.25 --light-ambient 0.6,0.3,0.1 --light-diffuse "
    "0.7,0.5,0.2 --light-specular 0.5,1,1 --color-material on --segments 6",
    "--normals slant --rim-normals raw --normalize rescale --scale 0.6,0.6,0.6 --apex-normal per-triangle "
    "--shininess 5 --light-position 0.3,0.6,1.2 --light-w 0 --second-light on --step-back modelview --cull back "
    "--attenuation 1,0.5,0.25 --material-ambient 0.2,0.6,1 --material-specular 1,0.8,0.2 --light-ambient "
    "0.6,0.3,0.1 --light-specular 0.5,1,1 --scene-ambient 0.2,0.2,0.2 --color-control separate --shading flat "
    "--segments 6",
    "--normalize on --light-w 0 --light-fixed-to eye --step-back modelview --front-face cw --attenuation 1,0.5,0.25 "
    "--material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --material-specular 1,0.8,0.2 --light-diffuse "
    "0.7,0.5,0.2 --scene-ambient 0.2,0.2,0.2 --color-material on --segments 6",
    "--scale 0.6,0.6,0.6 --shininess 5 --light-position 0.3,0.6,1.2 --second-light on --second-light-position "
    "0.2,1,0.9 --second-light-color 1,1,1 --cull front --front-face cw --material-ambient 0.2,0.6,1 "
    "--material-diffuse 0.2,0.6,1 --light-ambient 0.6,0.3,0.1 --color-control separate --color-material on",
    "--rim-normals raw --normalize on --scale 0.6,0.6,0.6 --apex-normal per-triangle --shininess 5 --second-light "
    "on --viewer local --two-sided on --cull front --front-face cw --attenuation 1,0.5,0.25 --spot-direction "
    "0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-diffuse 0.2,0.6,1 --light-diffuse 0.7,0.5,0.2 "
    "--light-specular 0.5,1,1 --color-control separate --color-material on --shading flat",
    "--normals slant --normalize rescale --scale 1,1.8,1 --apex-normal per-triangle --shininess 5 --light-fixed-to "
    "eye --second-light on --step-back modelview --two-sided on --cull back --front-face cw --attenuation "
    "1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-ambient 0.2,0.6,1 "
    "--light-specular 0.5,1,1 --scene-ambient 0.2,0.2,0.2 --color-control separate --color-material on --segments 6",
    "--normals slant --normalize rescale --scale 0.6,0.6,0.6 --apex-normal per-triangle --shininess 80 "
    "--second-light on --step-back modelview --two-sided on --cull back --front-face cw --attenuation 1,0.5,0.25 "
    "--material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --light-ambient 0.6,0.3,0.1 --color-material on "
    "--segments 6",
    "--rim-normals raw --normalize rescale --shininess 5 --light-position 0.3,0.6,1.2 --light-w 0 --second-light on "
    "--step-back modelview --two-sided on --cull back --material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 "
    "--material-specular 1,0.8,0.2 --light-diffuse 0.7,0.5,0.2 --light-specular 0.5,1,1 --color-control separate "
    "--color-material on --segments 30",
    "--normalize rescale --scale 1,1.8,1 --apex-normal per-triangle --shininess 5 --light-w 0 --light-fixed-to eye "
    "--second-light on --second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --step-back modelview "
    "--two-sided on --cull back --front-face cw --attenuation 1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 "
    "--spot-cutoff 40 --spot-exponent 8 --material-ambient 0.2,0.6,1 --material-specular 1,0.8,0.2 --color-control "
    "separate --color-material on --segments 6",
};

// The coverage test expects model::glCanDraw to be false for these rows, so each needs at least
// one value such as per-pixel shading, Phong's highlight or screen-linear interpolation. No GL
// picture is made for them: ModelPairs checks them against properties that the model's pictures
// must have. The spaces, commas and row numbers work as in the table above.
const std::vector<std::string> kModelPairs{
    "--rim-normals raw --normalize rescale --shininess 80 --light-fixed-to eye --second-light on --two-sided on "
    "--front-face cw --material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --light-ambient 0.6,0.3,0.1 "
    "--light-diffuse 0.7,0.5,0.2 --shading per-pixel --segments 6 --highlight phong --interpolation screen-linear",
    "--normals slant --normalize on --scale 0.6,0.6,0.6 --apex-normal per-triangle --shininess 5 --light-position "
    "0.3,0.6,1.2 --second-light on --second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --viewer local "
    "--step-back modelview --cull front --attenuation 1,0.5,0.25 --material-specular 1,0.8,0.2 --light-specular "
    "0.5,1,1 --scene-ambient 0.2,0.2,0.2 --color-control separate --color-material on --shading per-pixel "
    "--segments 30 --highlight phong --interpolation screen-linear",
    "--normals slant --normalize on --scale 1,1.8,1 --apex-normal per-triangle --light-w 0 --light-fixed-to eye "
    "--viewer local --two-sided on --cull front --front-face cw --attenuation 1,0.5,0.25 --spot-direction "
    "0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-diffuse 0.2,0.6,1 --light-specular 0.5,1,1 "
    "--color-control separate --color-material on --shading per-pixel --highlight phong --interpolation "
    "screen-linear",
    "--rim-normals raw --normalize rescale --shininess 5 --light-fixed-to eye --second-light on --two-sided on "
    "--cull back --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-diffuse 0.2,0.6,1 "
    "--material-specular 1,0.8,0.2 --light-diffuse 0.7,0.5,0.2 --scene-ambient 0.2,0.2,0.2 --color-control separate "
    "--shading per-pixel --segments 30 --highlight phong",
    "--rim-normals raw --normalize on --light-position 0.3,0.6,1.2 --light-fixed-to eye --second-light on "
    "--second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --viewer local --step-back modelview --cull front "
    "--attenuation 1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 --spot-exponent 8 --material-ambient "
    "0.2,0.6,1 --light-diffuse 0.7,0.5,0.2 --color-control separate --color-material on --segments 30 --highlight "
    "phong --interpolation screen-linear",
    "--rim-normals raw --normalize on --scale 1,1.8,1 --apex-normal per-triangle --light-fixed-to eye --second-light "
    "on --second-light-position 0.2,1,0.9 --second-light-color 1,1,1 --viewer local --step-back modelview "
    "--two-sided on --cull back --attenuation 1,0.5,0.25 --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 "
    "--spot-exponent 8 --material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --material-specular 1,0.8,0.2 "
    "--light-diffuse 0.7,0.5,0.2 --light-specular 0.5,1,1 --color-control separate --color-material on --shading "
    "per-pixel --segments 6 --interpolation screen-linear",
    "--scale 1,1.8,1 --shininess 80 --second-light on --step-back modelview --two-sided on --cull front --front-face "
    "cw --attenuation 1,0.5,0.25 --material-diffuse 0.2,0.6,1 --light-diffuse 0.7,0.5,0.2 --scene-ambient "
    "0.2,0.2,0.2 --shading flat --segments 30 --highlight phong --interpolation screen-linear",
    "--normals slant --rim-normals raw --normalize rescale --scale 0.6,0.6,0.6 --apex-normal per-triangle "
    "--shininess 5 --second-light on --cull front --front-face cw --spot-direction 0.8,-0.4,-0.3 --spot-cutoff 40 "
    "--spot-exponent 8 --light-ambient 0.6,0.3,0.1 --color-control separate --shading flat --segments 6 --highlight "
    "phong --interpolation screen-linear",
    "--normals slant --rim-normals raw --apex-normal per-triangle --second-light on --second-light-position "
    "0.2,1,0.9 --second-light-color 1,1,1 --viewer local --two-sided on --front-face cw --attenuation 1,0.5,0.25 "
    "--material-ambient 0.2,0.6,1 --material-diffuse 0.2,0.6,1 --light-diffuse 0.7,0.5,0.2 --light-specular 0.5,1,1 "
    "--scene-ambient 0.2,0.2,0.2 --color-control separate --color-material on --shading per-pixel --segments 30 "
    "--interpolation screen-linear",
    "--normals slant --normalize rescale --scale 0.6,0.6,0.6 --shininess 80 --light-position 0.3,0.6,1.2 "
    "--second-light on --viewer local --step-back modelview --front-face cw --material-specular 1,0.8,0.2 "
    "--light-specular 0.5,1,1 --scene-ambient 0.2,0.2,0.2 --color-material on --segments 6 --highlight phong "
    "--interpolation screen-linear",
};

// Pairs of values that cannot show together, and why.
struct NeverTogether {
    // The name of a factor, as in Factor::name. The coverage test looks up both factors of an
    // entry by name, and passes over the entry where one of them does not exist.
    const char* option;
    // The words of the value as joined writes them, with an empty string for litcone's own value.
    // A text that matches no value is treated as belonging to the other table: the entry is passed
    // over without a message, and its pair then turns up among those never shown.
    const char* value;
    const char* other;
    const char* otherValue;
    // Quoted in the failure message if the pair does show together after all, so it should state
    // the reason in terms that such a result would disprove.
    const char* because;
    // Set where the reason holds for lighting at the vertices but not for the values only the
    // model draws. The coverage test then ignores the entry for the model's table.
    bool drawableOnly = false;  // in the drawable table alone
};

// An entry excuses its pair from the coverage and at the same time forbids it: if some row shows
// the two together, the test fails and quotes the reason. An entry that is no longer true can
// therefore not stay here unnoticed. Pairs that merely lack a row belong in the tables above, not
// here.
const NeverTogether kNeverTogether[] = {
    {"light-w", "--light-w 0", "attenuation", "--attenuation 1,0.5,0.25", "GL attenuates no directional light"},
    {"material-ambient", "--material-ambient 0.2,0.6,1", "color-material", "--color-material on",
     "GL_COLOR_MATERIAL replaces the material's ambient colour with the current one"},
    {"material-diffuse", "--material-diffuse 0.2,0.6,1", "color-material", "--color-material on",
     "GL_COLOR_MATERIAL replaces the material's diffuse colour with the current one"},
    {"two-sided", "--two-sided on", "cull", "--cull back",
     "the faces turned away, the only ones two-sided lighting changes, are culled"},
    {"color-control", "--color-control separate", "shading", "--shading flat",
     "a flat triangle's colour is its last vertex's, and with every term positive that colour clamped whole "
     "or in two parts is the same"},
    {"apex-normal", "--apex-normal per-triangle", "shading", "--shading flat",
     "a flat triangle's colour is its last vertex's, a rim vertex's"},
    {"rim-normals", "--rim-normals raw", "normalize", "--normalize on",
     "GL_NORMALIZE makes the raw rim normals the unit ones"},
    {"normalize", "--normalize rescale", "scale", "",
     "GL_RESCALE_NORMAL's factor is 1 without a scale"},
    {"normalize", "--normalize rescale", "scale", "--scale 1,1.8,1",
     "GL_RESCALE_NORMAL's factor is 1 for a scale that keeps z (its factor is z's)"},
    {"viewer", "", "step-back", "--step-back modelview",
     "where the step back lives changes nothing but the local viewer's place"},
    {"step-back", "--step-back modelview", "cull", "--cull back",
     "seen from outside alone, the local viewer's place moves the highlight by no more than a picture check's "
     "tolerance in these poses, lit at the vertices",
     true},
    {"normalize", "--normalize on", "shading", "--shading per-pixel",
     "lit at every pixel, the interpolated normal is made unit length anyway"},
    {"normalize", "--normalize rescale", "shading", "--shading per-pixel",
     "lit at every pixel, the interpolated normal is made unit length anyway"},
    {"color-control", "--color-control separate", "shading", "--shading per-pixel",
     "lit at every pixel, the colour is the whole sum there: nothing is interpolated apart"},
    {"shading", "--shading flat", "interpolation", "--interpolation screen-linear",
     "flat shading interpolates nothing"},
};

// A pair of values: factor, value, factor, value, the first factor first.
using Pair = std::array<std::size_t, 4>;

// Turns the indices of a pair back into words for the messages, for instance "--shading flat with
// litcone's own cull".
std::string describe(const std::vector<Factor>& factors, const Pair& p)
{
    const auto value = [&](std::size_t f, std::size_t v) {
        // Value 0 has no words of its own, so the factor's name is given. Without this case the
        // message would show an empty text on that side.
        return v == 0 ? std::string("litcone's own ") + factors[f].name : joined(factors[f].values[v]);
    };
    return value(p[0], p[1]) + " with " + value(p[2], p[3]);
}

// For each table the test first gathers the pairs that its rows show, then the pairs that are
// excused, and last goes through all possible pairs to find any in neither set. The work is done
// with the model's pictures alone, so no display is needed.
TEST(NotionsInPairs, TheTablesCoverEveryPair)
{
    // The size sets the cost, as each row and pose takes one picture plus one for every factor
    // that is not litcone's own. The first drawable row has 14 of those: 15 pictures in each of 4
    // poses, 60 in all. The shape, 4 to 3, is that of the 800 by 600 pictures.
    constexpr int width = 320, height = 240;
    const struct {
        const char* name;
        std::vector<Factor> factors;
        // A reference to the table at namespace scope, which outlives the test, so the rows are
        // not copied. The factors are held by value because they come from functions that return
        // new lists.
        const std::vector<std::string>& rows;
        bool modelOnlyPairs;  // only the pairs with a value only the model draws
    } tables[] = {{"the drawable pairs", drawableFactors(), kDrawablePairs, false},
                  {"the model's pairs", modelFactors(), kModelPairs, true}};
    for (const auto& table : tables) {
        const std::vector<Factor>& factors = table.factors;
        std::set<Pair> covered;
        for (const std::string& row : table.rows) {
            // Reading the row by the factors of its own table also checks it: a word that no
            // factor takes throws here and ends the test.
            const std::vector<std::size_t> values = valuesOf(factors, row);
            const model::Variant variant = variantWith(factors, values);
            // Keeps each row in the right table. Every drawable row has to be one that GL can
            // draw, since DrawablePairs runs it; a row of the model's table has to be one that GL
            // cannot draw.
            EXPECT_EQ(model::glCanDraw(variant), !table.modelOnlyPairs) << table.name << ": " << row;
            for (std::size_t pose = 0; pose < kPairPoses.size(); ++pose) {
                const model::Matrix turns = model::turnsAfter(pressesUpTo(pose));
                const model::Picture picture = model::render(turns, width, height, variant);
                // True to begin with, because a factor at litcone's own value has nothing to be
                // put back. Such a value counts as shown in every pose of a row, and pairs with
                // litcone's own are covered in this way.
                std::vector<bool> shows(factors.size(), true);
                // Each changed factor is put back by itself, with the rest of the row left alone.
                // If the picture then still resembles the row's, the factor is hidden in this
                // pose, for instance a back-face setting where no back face is in view, and its
                // pairs do not count for the pose.
                for (std::size_t f = 0; f < factors.size(); ++f)
                    if (values[f] != 0)
                        shows[f] = !check::resembles(
                            model::render(turns, width, height, variantWith(factors, values, f)).image, picture);
                // Both factors have to show in the same pose. One that shows from above and
                // another that shows from below do not cover their pair by that. As b starts after
                // a, the smaller index comes first in a Pair, and the set drops repeats from other
                // rows and poses.
                for (std::size_t a = 0; a < factors.size(); ++a)
                    for (std::size_t b = a + 1; b < factors.size(); ++b)
                        if (shows[a] && shows[b])
                            covered.insert({a, values[a], b, values[b]});
            }
        }
        // Built afresh for each table, as the same value can have another index there or none.
        std::set<Pair> excused;
        for (const NeverTogether& never : kNeverTogether) {
            // Finds the indices of a factor and its value by their texts. An empty value text
            // matches index 0, whose list of words is empty.
            const auto find = [&](const char* name, const char* value) {
                for (std::size_t f = 0; f < factors.size(); ++f)
                    if (name == std::string(factors[f].name))
                        for (std::size_t v = 0; v < factors[f].values.size(); ++v)
                            if (joined(factors[f].values[v]) == value)
                                return std::pair{f, v};
                // Reached when this table lacks the factor or the value. SIZE_MAX can be no real
                // index, so the caller can tell it from a result.
                return std::pair{SIZE_MAX, SIZE_MAX};
            };
            const auto [f, v] = find(never.option, never.value);
            const auto [g, w] = find(never.other, never.otherValue);
            if (f == SIZE_MAX || g == SIZE_MAX || (never.drawableOnly && table.modelOnlyPairs))
                continue;  // a value of the other table
            // Puts the smaller factor index first, as the pairs in covered have it. An entry of
            // kNeverTogether may therefore name its two options in either order and still be
            // found.
            const Pair pair = f < g ? Pair{f, v, g, w} : Pair{g, w, f, v};
            excused.insert(pair);
            // Holds the excuse to account: the pair must not have been seen together in any row
            // and pose of this table.
            EXPECT_EQ(covered.count(pair), 0u) << table.name << ": " << describe(factors, pair)
                                               << " showed together, though \"" << never.because << "\"";
        }
        // The message lists a few examples, while count below keeps the full number.
        std::string missing;
        int count = 0;
        for (std::size_t a = 0; a < factors.size(); ++a)
            for (std::size_t b = a + 1; b < factors.size(); ++b)
                for (std::size_t v = 0; v < factors[a].values.size(); ++v)
                    for (std::size_t w = 0; w < factors[b].values.size(); ++w) {
                        // The loops run over all values, litcone's own included, so a row is also
                        // needed in which both factors of a pair are at index 0, unless the table
                        // is the model's, which does not ask for those.
                        const Pair pair{a, v, b, w};
                        // The model's table answers only for pairs that contain a value GL cannot
                        // draw; the others are the business of the drawable table. For example,
                        // flat shading with a slant normal is asked for there, and per-pixel
                        // shading with it here.
                        const bool wanted =
                            !table.modelOnlyPairs || modelOnly(factors[a], v) || modelOnly(factors[b], w);
                        // The order of the conditions matters: ++count comes after the tests that
                        // make a pair a missing one, so && lets it run for missing pairs alone.
                        // All of them are counted, and the first three are described.
                        if (wanted && !covered.count(pair) && !excused.count(pair) && ++count <= 3)
                            missing += "\n  " + describe(factors, pair);
                    }
        EXPECT_EQ(count, 0) << table.name << ": " << count << " pairs of values never show together in a row, "
                            << "such as:" << missing;
    }
}

// The parameter is a row's index, not its text, so that the test's name and the picture's name can
// carry a short number.
class DrawablePairs : public ::testing::TestWithParam<std::size_t> { };

// The row is drawn by GL in one run and then compared pose by pose. The model's pictures are made
// here at the full 800 by 600, not at the smaller size that the coverage test uses.
TEST_P(DrawablePairs, GlDrawsWhatTheModelSays)
{
    const std::string& row = kDrawablePairs[GetParam()];
    const model::Variant variant = options::variantOf(split(row));
    ASSERT_TRUE(model::glCanDraw(variant)) << "a variant for GL to draw: " << row;
    // The four pictures come from one run of the program, in the order of kPairPoses. Starting it
    // anew for each pose would mean sending the presses from the beginning each time.
    const std::vector<picture::Image> drawn = drawnByGl(variant, kPairPoses);
    for (std::size_t pose = 0; pose < kPairPoses.size(); ++pose) {
        // The program's presses add up from group to group, so the model needs those of all the
        // groups so far and not just those of this one.
        const std::vector<std::string> keys = pressesUpTo(pose);
        const model::Picture expected = model::render(model::turnsAfter(keys), 800, 600, variant);
        // In the picture's name rows count from 1, as in the test's name, and poses from 0: the
        // first row at the start is pairs-row-1-pose-0, which belongs to the test row_01.
        const check::PictureCheck check = check::checkPicture(
            drawn[pose], expected, "pairs-row-" + std::to_string(GetParam() + 1) + "-pose-" + std::to_string(pose));
        // An EXPECT inside the loop, so a difference in one pose does not hide the result of the
        // poses after it.
        EXPECT_TRUE(check.matches) << "GL and the model differ for " << row << " after "
                                   << (keys.empty() ? std::string("no key") : std::to_string(keys.size()) + " presses")
                                   << ": " << check.report;
    }
}

// Shared by DrawablePairs and ModelPairs. The index from 0 becomes a number from 1, padded to two
// digits so that names sort in the order of the table: index 0 gives row_01 and index 9 gives
// row_10.
std::string rowName(const ::testing::TestParamInfo<std::size_t>& info)
{
    // Room for "row_", up to 11 digits and the closing zero. snprintf is told the size and would
    // cut a longer text short, not write past the end.
    char name[16];
    std::snprintf(name, sizeof name, "row_%02zu", info.param + 1);
    return name;
}

// Range leaves out its end, so the indices run from 0 to the last row. A row added to the table
// gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(NotionsInPairs, DrawablePairs, ::testing::Range<std::size_t>(0, kDrawablePairs.size()),
                         rowName);

// ---- What must hold where the model draws alone ----

model::Triple minus(const model::Triple& a, const model::Triple& b)
{
    // Also serves to turn a vector round: minus({0, 0, 0}, n) is -n, which is how the checks below
    // get a back side's normal and the direction from a point to the origin.
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// For unit vectors this is the cosine of the angle between them. The checks below also use it on
// normals that are not of unit length, where the result is scaled by that length.
double dot(const model::Triple& a, const model::Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The vector must not be zero, as its length is the divisor. For example (0, 3, 4) has length 5
// and gives (0, 0.6, 0.8).
model::Triple unit(const model::Triple& a)
{
    const double length = std::sqrt(dot(a, a));
    return {a[0] / length, a[1] / length, a[2] / length};
}

// How far apart two numbers are, against the larger of them and 1.
double relative(double a, double b)
{
    // Taking at least 1 as the divisor makes this an absolute difference for small numbers and a
    // relative one for large ones. 0.001 against 0 gives 0.001 and not 1, while 200 against 100
    // gives 100 / 200 = 0.5.
    return std::abs(a - b) / std::max({1.0, std::abs(a), std::abs(b)});
}

// Lets the loops below go over red, green and blue as 0, 1 and 2. Any other index gives blue, so
// callers have to keep to that range.
int channel(picture::Rgb c, int i)
{
    return i == 0 ? c.r : i == 1 ? c.g : c.b;
}

// The worst of many comparisons, and where it was.
struct Worst {
    // Starts at 0, so if all comparisons agree exactly it stays 0 and the place stays empty. The
    // same holds if nothing was compared, which is what the count below is for.
    double off = 0;
    std::string at;
    int compared = 0;

    // Gathers the comparisons so that a check over thousands of pixels ends in one expectation
    // with one message, and does not report each pixel by itself.
    void add(double difference, const std::string& where)
    {
        // Counted whether or not the difference is a new worst, so compared is the number of
        // calls.
        ++compared;
        // Strictly greater, so of several equal differences the first one found is the one
        // reported.
        if (difference > off) {
            off = difference;
            at = where;
        }
    }
};

// Phong's highlight at every vertex, for each light and each side lit:
// R·V = 2 (n·L)(n·V) - L·V, with n the normal the lighting takes (made unit
// length only with GL_NORMALIZE), L towards the light and V towards the
// viewer the light model says (along z for the infinite viewer, towards eye
// space's origin for the local one), and the factor max(R·V, 0)^shininess
// where n·L > 0.
void expectPhongAtEveryVertex(const model::Explanation& e, const model::Variant& v, const std::string& where)
{
    // The test works out the formula by itself from the vertex's normal and position, and compares
    // both R·V and the factor with the terms the model gives. All vertices, sides and lights share
    // this one Worst, so the message names the vertex and side that are furthest off.
    Worst worst;
    for (const model::ExplainedVertex& vertex : e.vertices) {
        // Without GL_NORMALIZE the length matters, since the normal enters the product twice. With
        // L, V and n all along z and n of length 1, R·V is 2 · 1 · 1 - 1 = 1; with n of length 0.5
        // it is 2 · 0.5 · 0.5 - 1 = -0.5, and the highlight is gone.
        const model::Triple& n = v.normalLength == model::NormalLength::Normalize ? unit(vertex.normal)
                                                                                  : vertex.normal;
        // The position is in eye space, where the viewer is at the origin, so the way to the local
        // viewer is the position turned round. The infinite viewer has the same direction for all
        // vertices.
        const model::Triple toViewer = v.localViewer ? unit(minus({0, 0, 0}, vertex.position)) : model::Triple{0, 0, 1};
        const auto phong = [&](const model::Triple& normal, const model::Triple& toLight) {
            // n·L is needed twice: in R·V, and to decide whether the light reaches this side at
            // all.
            const double nDotL = dot(normal, toLight);
            const double rDotV = 2.0 * nDotL * dot(normal, toViewer) - dot(toLight, toViewer);
            // R·V is handed back as it is, negative values included, so that it can be compared
            // even where the factor is 0. The factor is cut off at 0 before the power is taken:
            // R·V = 0.5 with shininess 5 gives 0.03125, and R·V = -0.5 gives 0.
            return std::pair{rDotV, nDotL > 0.0 ? std::pow(std::max(rDotV, 0.0), v.shininess) : 0.0};
        };
        // Works for either side of a vertex: the caller passes the terms of that side together
        // with the normal that belongs to it.
        const auto check = [&](const model::Terms& t, const model::Triple& normal, const std::string& side) {
            // For the first light the direction is the model's own, from the terms, so this check
            // covers the highlight and not the way L is found.
            const auto [rDotV, factor] = phong(normal, t.toLight);
            worst.add(relative(t.rDotV, rDotV), vertex.name + side + ": R·V " + std::to_string(t.rDotV)
                                                     + ", expected " + std::to_string(rDotV));
            worst.add(relative(t.specularFactor, factor), vertex.name + side + ": the specular factor "
                                                               + std::to_string(t.specularFactor) + ", expected "
                                                               + std::to_string(factor));
            // The second light's direction is worked out here, from its position to the vertex, so
            // an error in it would show in the factor. Its R·V has no counterpart among the
            // compared terms, so .second takes the factor alone.
            if (e.secondLight) {
                const double second = phong(normal, unit(minus(*e.secondLight, vertex.position))).second;
                worst.add(relative(t.secondSpecularFactor, second),
                          vertex.name + side + ": light 1's specular factor " + std::to_string(t.secondSpecularFactor)
                              + ", expected " + std::to_string(second));
            }
        };
        // The front side, with an empty name so that the message shows just the vertex.
        check(vertex.terms, n, "");
        // Terms for the back are there only where that side is lit by itself. GL lights a back
        // face with the normal reversed, and the comparison does the same.
        if (vertex.back)
            check(*vertex.back, minus({0, 0, 0}, n), " (its back)");
    }
    // Both sides use the same formula in double precision, so rounding is all that should separate
    // them. The bound is far below anything that could be seen in a picture.
    EXPECT_LT(worst.off, 1e-9) << where << ": Phong's highlight is not max(R·V, 0)^shininess with the viewer's V, "
                               << "at worst " << worst.at;
}

// Lit at every pixel, the pictures of emission and ambient light, diffuse
// and specular light (each term of both lights) add up to the whole
// picture wherever its channel is not clamped: every term is positive, so
// none of them is clamped there either. Each is rounded to 8 bits: 2 off
// at most. Returns how many channels could be compared.
int expectTermsAddUp(const model::Matrix& turns, int width, int height, const model::Variant& v,
                      const std::string& where)
{
    // All four pictures have the same turns, size and variant, so a pixel at one place shows the
    // same surface point in each of them.
    const model::Picture whole = model::render(turns, width, height, v);
    const picture::Image parts[] = {model::render(turns, width, height, v, model::Term::EmissionAndAmbient).image,
                                    model::render(turns, width, height, v, model::Term::Diffuse).image,
                                    model::render(turns, width, height, v, model::Term::Specular).image};
    Worst worst;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Leaves out the background, where surfaceAt is negative, and the pixels that the
            // model counts as an edge.
            if (whole.surfaceAt(x, y) < 0 || model::isEdge(whole, x, y))
                continue;
            for (int c = 0; c < 3; ++c) {
                // The channel of the whole picture, held against the sum of the three parts at the
                // same pixel.
                const int all = channel(whole.image.at(x, y), c);
                // A channel of 255 may have been clamped: parts of 100, 100 and 100 add up to 300
                // where the picture can show no more than 255. It is left out even if it came to
                // 255 exactly, as the two cases look the same.
                if (all == 255)
                    continue;
                const int sum = channel(parts[0].at(x, y), c) + channel(parts[1].at(x, y), c)
                                + channel(parts[2].at(x, y), c);
                // The bound of 2 checked below follows from the rounding: each part is off by at
                // most 0.5, three of them by 1.5, and the whole picture by another 0.5.
                worst.add(std::abs(sum - all), "(" + std::to_string(x) + ", " + std::to_string(y) + "), channel "
                                                   + std::to_string(c) + ": the terms add up to "
                                                   + std::to_string(sum) + ", the picture has "
                                                   + std::to_string(all));
            }
        }
    }
    EXPECT_LE(worst.off, 2) << where << ": the terms' pictures do not add up to the picture lit at every pixel, "
                            << "at worst at " << worst.at;
    // The caller needs this number because the expectation above also holds when no channel was
    // compared.
    return worst.compared;
}

// Lit at every pixel, each triangle's centre shows the colour its table
// gives (lit there): within the colours of the four pixels around its
// place, give or take 2. Returns how many centres could be compared (on
// their triangle, off its edges).
int expectCentresAsDrawn(const model::Explanation& e, const std::string& where)
{
    // The picture belongs to the same explanation as the table of centres, so both describe one
    // variant, pose and size.
    const model::Picture& picture = e.picture;
    Worst worst;
    for (std::size_t t = 0; t < e.centres.size(); ++t) {
        const model::TriangleCentre& centre = e.centres[t];
        // A centre with any other placement has no pixels that show its colour, so it is passed
        // over without being counted.
        if (centre.screen.placement != model::Placement::Shown)
            continue;
        // Pixel centres lie at half units, hence the 0.5. A centre at x = 100.2 gives floor(99.7)
        // = 99, so columns 99 and 100 are read, whose centres at 99.5 and 100.5 enclose 100.2. The
        // rows are chosen in the same way.
        const int x0 = static_cast<int>(std::floor(centre.screen.x - 0.5));
        const int y0 = static_cast<int>(std::floor(centre.screen.y - 0.5));
        bool comparable = true;
        // Each starts at the opposite end of the range, so the first pixel read sets both low and
        // high.
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (int y = y0; y <= y0 + 1; ++y) {
            for (int x = x0; x <= x0 + 1; ++x) {
                // The bounds come first, so that || keeps surfaceAt and isEdge from being asked
                // about a pixel outside the picture. surfaceAt gives the index of the triangle on
                // show, which has to be this one and not a neighbour or a triangle in front of it.
                if (x < 0 || y < 0 || x >= picture.image.width() || y >= picture.image.height()
                    || picture.surfaceAt(x, y) != static_cast<int>(t) || model::isEdge(picture, x, y)) {
                    // One unsuitable pixel is enough to drop the centre: with fewer than four, the
                    // range of colours would no longer enclose the centre's place.
                    comparable = false;
                    continue;
                }
                for (int c = 0; c < 3; ++c) {
                    low[c] = std::min(low[c], channel(picture.image.at(x, y), c));
                    high[c] = std::max(high[c], channel(picture.image.at(x, y), c));
                }
            }
        }
        // Checked before any comparison, since low and high may hold the colours of some of the
        // four pixels or still be at their starting values.
        if (!comparable)
            continue;
        for (int c = 0; c < 3; ++c) {
            const int want = channel(centre.terms.rgb, c);
            // The distance from want to the range, and 0 inside it. With a range of 122 to 130, a
            // want of 120 is off by 2, a want of 133 by 3, and a want of 125 by 0.
            worst.add(std::max({0, low[c] - want, want - high[c]}),
                      "triangle " + std::to_string(t) + ", channel " + std::to_string(c) + ": the table gives "
                          + std::to_string(want) + ", the picture " + std::to_string(low[c]) + " to "
                          + std::to_string(high[c]));
        }
    }
    EXPECT_LE(worst.off, 2) << where << ": a triangle's centre does not show the colour its table gives, at worst "
                            << worst.at;
    // Each comparable centre adds three comparisons, one for each channel. The caller asks just
    // whether the total is above 0.
    return worst.compared;
}

// As with DrawablePairs the parameter is an index, here into kModelPairs.
class ModelPairs : public ::testing::TestWithParam<std::size_t> { };

// With no GL picture to compare with, each row is checked for what its own values imply: the
// formula for Phong's highlight, the sum of the terms for lighting at every pixel, and an
// unchanged outline for screen-linear interpolation. A row with several of these values goes
// through several of the checks.
TEST_P(ModelPairs, HoldWhatMustHold)
{
    const std::string& row = kModelPairs[GetParam()];
    const model::Variant variant = options::variantOf(split(row));
    // Smaller than the pictures compared with GL, of the same 4 to 3 shape. Nothing is captured
    // here, so the size does not have to match a window's.
    constexpr int width = 400, height = 300;
    // Added up over all the poses and looked at after the loop, because a single pose may leave
    // nothing to compare while another one does.
    int centres = 0, channels = 0;
    for (std::size_t pose = 0; pose < kPairPoses.size(); ++pose) {
        const model::Matrix turns = model::turnsAfter(pressesUpTo(pose));
        const std::string where = row + ", after " + std::to_string(pressesUpTo(pose).size()) + " presses";
        // Made once for each pose and shared by the checks below: the vertices for the highlight,
        // the centres with their picture, and the picture for the outline.
        const model::Explanation e = model::explain(turns, width, height, variant);
        if (variant.highlight == model::Highlight::Phong)
            expectPhongAtEveryVertex(e, variant, where);
        // Both checks return how much they compared, and it is added to the totals. Their own
        // expectations have already been made by then.
        if (variant.shading == model::Shading::PerPixel) {
            channels += expectTermsAddUp(turns, width, height, variant, where);
            centres += expectCentresAsDrawn(e, where);
        }
        if (variant.interpolation == model::Interpolation::ScreenLinear) {
            // Interpolation changes the colours across a triangle, never
            // which pixels it covers; flat shading interpolates nothing at
            // all.
            model::Variant perspective = variant;
            // Everything but the interpolation stays as in the row, so any difference between the
            // two pictures comes from that alone.
            perspective.interpolation = model::Interpolation::Perspective;
            const model::Picture drawn = model::render(turns, width, height, perspective);
            // Compares which surface each pixel shows, exactly and without a tolerance, as the
            // coverage of a triangle does not depend on how its colours are interpolated.
            EXPECT_TRUE(e.picture.surface == drawn.surface)
                << where << ": expected the outline of perspective-correct interpolation";
            // With flat shading the colours too have to be equal, pixel for pixel. For the other
            // kinds of shading the colours may differ, so only the outline is checked.
            if (variant.shading == model::Shading::Flat) {
                EXPECT_TRUE(e.picture.image == drawn.image)
                    << where << ": expected flat shading's picture of perspective-correct interpolation";
            }
        }
    }
    // Without these two a row could pass because each pixel was clamped or an edge, or because no
    // centre was in view. They apply to per-pixel rows alone, as the counts stay at 0 for the
    // rest.
    if (variant.shading == model::Shading::PerPixel) {
        EXPECT_GT(channels, 0) << row << ": no pixel to compare the terms' pictures at";
        EXPECT_GT(centres, 0) << row << ": no triangle's centre could be compared with the picture";
    }
}

// One test for each row, named as in DrawablePairs but under the ModelPairs fixture, so equal row
// numbers in the two suites refer to different tables.
INSTANTIATE_TEST_SUITE_P(NotionsInPairs, ModelPairs, ::testing::Range<std::size_t>(0, kModelPairs.size()), rowName);

// litcone-variant draws only what it can read: a setting it does not
// know, or a value it cannot read, ends it before the first frame with the
// word named, so that a tool never compares GL's picture of another scene.
struct BadSetting {
    // Part of the test's name through the lambda at the end, and so subject to GoogleTest's rule
    // of letters, digits and underscores.
    const char* name;
    // The whole value of the environment variable. It may hold several settings with spaces
    // between them, as in "shininess=20 glow=1", where the first is good and the second is to be
    // refused.
    const char* setting;
    // Looked for as a part of the program's error text, so the text may have more before or after
    // it.
    const char* message;
    // Most rows leave this out and test the variant's setting. The row for the perspective hint
    // names the other variable that litcone-variant reads.
    const char* variable = "LITCONE_VARIANT";
};

// As for the other rows' types, this lets GoogleTest print the name of a failing row.
void PrintTo(const BadSetting& b, std::ostream* out)
{
    *out << b.name;
}

// Each test makes its own display and processes, so there is nothing for the fixture to hold.
class VariantSetting : public ::testing::TestWithParam<BadSetting> { };

// The setting is tried twice: through the harness with a display, where the refusal has to arrive
// as an exception, and then as a bare process without a display, where it has to be seen in the
// exit status and on standard error.
TEST_P(VariantSetting, IsRefusedBeforeAnyFrame)
{
    const BadSetting& b = GetParam();
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.executable = LITCONE_VARIANT_EXECUTABLE;
    // The variable comes from the row, so the same code serves both LITCONE_VARIANT and
    // LITCONE_PERSPECTIVE_HINT.
    launch.environment[b.variable] = b.setting;
    try {
        // Expected to throw while it starts the program. If it returns, the bad setting was
        // accepted.
        harness::Litcone program(display, launch);
        // Records the failure without leaving the test, so the second attempt below is still made
        // and reported.
        ADD_FAILURE() << b.variable << "=\"" << b.setting << "\" was drawn; expected the refusal \"" << b.message
                      << "\"";
    } catch (const std::runtime_error& error) {
        // A runtime_error can have other causes, such as a program that failed to start, so the
        // message is checked as well. What was seen instead is put in the report.
        EXPECT_NE(std::string(error.what()).find(b.message), std::string::npos)
            << b.variable << "=\"" << b.setting << "\": expected \"" << b.message << "\", saw: " << error.what();
    }
    // Read as the program starts, the setting is refused before a display
    // is opened: with none to open, the refusal, not the display's error.
    lifetime::Process alone(LITCONE_VARIANT_EXECUTABLE, {}, {{"DISPLAY", std::nullopt}, {b.variable, b.setting}});
    // The wait has a limit, so a program that accepted the setting and went on running cannot hold
    // up the tests for ever.
    const lifetime::ExitStatus status = alone.waitForExit(std::chrono::seconds(30));
    // Both parts are needed: exited tells a normal end from a death by signal, and the status 2
    // tells this refusal from other ways of ending.
    EXPECT_TRUE(status.exited && status.code == 2)
        << b.variable << "=\"" << b.setting << "\" without a display: expected exit status 2, saw "
        << status.describe();
    // Read after the program has ended, when it can write no more. The text has to be the row's
    // message, which shows that the setting was read before the missing display was noticed.
    EXPECT_NE(alone.standardError().find(b.message), std::string::npos)
        << b.variable << "=\"" << b.setting << "\" without a display: expected \"" << b.message
        << "\", saw: " << alone.standardError();
}

// The rows hold the wording of the messages, so a change to a message in the options' code has to
// be made here too. The settings are written NAME=VALUE without the dashes, while most of the
// messages about a value name the option with them, as in --shininess.
INSTANTIATE_TEST_SUITE_P(
    BadSettings, VariantSetting,
    ::testing::Values(
        BadSetting{"unknown_name", "shininess=20 glow=1",
                   "\"glow=1\" names no variant option (NAME=VALUE, such as shading=flat) in LITCONE_VARIANT"},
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
        BadSetting{"flat_scale", "scale=1,0,1", "--scale needs factors other than 0"},
        BadSetting{"unknown_perspective_hint", "quick",
                   "not a hint: \"quick\" (use fastest, nicest, dont-care) in LITCONE_PERSPECTIVE_HINT",
                   "LITCONE_PERSPECTIVE_HINT"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
