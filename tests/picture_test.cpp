// The picture: in each pose, the captured frame is what the fixed-function
// pipeline must show according to the lighting model, and the light's
// marker is shown or hidden as the geometry says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <optional>
#include <tuple>

#include "check/picture_check.hpp"
#include "harness/keys.hpp"
#include "harness/litcone.hpp"
#include "model/cone_model.hpp"

namespace {

// Where the light's red marker must be: in view, behind the cone, or outside
// the view altogether.
enum class Marker { Shown, HiddenByTheCone, OutOfView };

struct Pose {
    const char* name;
    std::vector<std::string> keys;
    Marker marker = Marker::Shown;
    int width = 800;
    int height = 600;
};

void PrintTo(const Pose& pose, std::ostream* out)
{
    *out << pose.name;
}

// Where a picture has pixels of the marker's colour (or, for the model, of
// the marker itself): how many, and the box around them.
struct Marked {
    int count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;

    void add(int x, int y)
    {
        ++count;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    std::string describe() const
    {
        if (count == 0)
            return "no pixels";
        return std::to_string(count) + " pixels in a " + std::to_string(right - left + 1) + "x"
               + std::to_string(bottom - top + 1) + " box at (" + std::to_string(left) + ", " + std::to_string(top)
               + ")";
    }
};

Marked redPixels(const picture::Image& image)
{
    Marked red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y) == picture::Rgb{255, 0, 0})
                red.add(x, y);
    return red;
}

Marked markerPixels(const model::Picture& picture)
{
    Marked marker;
    for (int y = 0; y < picture.image.height(); ++y)
        for (int x = 0; x < picture.image.width(); ++x)
            if (picture.surfaceAt(x, y) == model::kMarker)
                marker.add(x, y);
    return marker;
}

// Every pose on each of Mesa's software pipelines.
class Picture : public ::testing::TestWithParam<std::tuple<Pose, harness::Pipeline>> {};

TEST_P(Picture, MatchesTheLightingModel)
{
    const Pose& pose = std::get<0>(GetParam());
    const harness::Pipeline& pipeline = std::get<1>(GetParam());
    const std::string name = std::string(pipeline.name) + "-" + pose.name;
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.environment = pipeline.environment;
    harness::Litcone litcone(display, launch);
    if (pose.width != 800 || pose.height != 600)
        litcone.resize(pose.width, pose.height);
    litcone.pressAll(pose.keys);
    const picture::Image captured = litcone.capture();

    const model::Picture expected =
        model::render(model::turnsAfter(harness::expandKeyPresses(pose.keys)), pose.width, pose.height);
    const check::PictureCheck check = check::checkPicture(captured, expected, name);
    EXPECT_TRUE(check.matches) << check.report;

    // What script/explain says of each vertex is what GL shows: next to each
    // shown vertex, inside its triangles, the capture has the colour that
    // the explained terms give there.
    const model::Explanation explanation =
        model::explain(model::turnsAfter(harness::expandKeyPresses(pose.keys)), pose.width, pose.height);
    int sampled = 0;
    for (std::size_t i = 0; i < explanation.vertices.size(); ++i) {
        const std::optional<model::PixelPlace> pixel = model::pixelNextTo(explanation, i);
        if (!pixel)
            continue;
        ++sampled;
        const picture::Rgb want = explanation.picture.image.at(pixel->x, pixel->y);
        const picture::Rgb got = captured.at(pixel->x, pixel->y);
        EXPECT_LE(std::max({std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)}),
                  check::kTolerance)
            << name << ": next to " << explanation.vertices[i].name << ", at (" << pixel->x << ", " << pixel->y
            << "), the explanation gives (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
            << ") and GL shows (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ")";
    }
    EXPECT_GT(sampled, 0) << name << ": no shown vertex had a pixel next to it to compare";

    // The marker is a 4x4 point: exactly 16 pure red pixels in a square where
    // the model puts it, and none where the cone hides it or the view leaves
    // it out.
    const Marked red = redPixels(captured);
    if (pose.marker == Marker::Shown) {
        const Marked want = markerPixels(expected);
        // Pipelines may round the point's place differently by a pixel.
        EXPECT_TRUE(red.count == 16 && red.right - red.left == 3 && red.bottom - red.top == 3
                    && std::abs(red.left - want.left) <= 1 && std::abs(red.top - want.top) <= 1)
            << name << ": expected the light's red 4x4 marker as 16 pixels at (" << want.left << ", "
            << want.top << ") or a pixel off, found " << red.describe();
    } else {
        EXPECT_EQ(red.count, 0) << name << ": expected no marker ("
                                << (pose.marker == Marker::OutOfView ? "out of view" : "hidden by the cone")
                                << "), found " << red.describe();
    }
}

// The light sits at (-0.8, 0.4, 0.3): left of the cone's axis, above the rim
// and nearer the viewer. 55 presses of Left (-110 degrees) put it straight
// behind the cone; seen from below, the cone's inner side hides it. A tall
// window narrows the view instead of squeezing the cone, which leaves the
// light outside it.
INSTANTIATE_TEST_SUITE_P(
    Poses, Picture,
    ::testing::Combine(::testing::Values(Pose{"start", {}},
                      Pose{"turned_left", {"10*Left"}},
                      Pose{"turned_right", {"10*Right"}},
                      Pose{"turned_up", {"10*Up"}},
                      Pose{"turned_down", {"10*Down"}},
                      Pose{"highlight_in_view", {"20*Right"}},
                      Pose{"from_above", {"30*Down"}},
                      Pose{"from_below_inner_side", {"30*Up"}, Marker::HiddenByTheCone},
                      Pose{"light_behind_the_cone", {"55*Left"}, Marker::HiddenByTheCone},
                      // The marker in front of the cone, over it on the screen:
                      // the depth test must let it win.
                      Pose{"light_in_front_of_the_cone", {"55*Right", "20*Down"}, Marker::Shown},
                      Pose{"up_then_right_about_the_screen_axes", {"45*Up", "10*Right"}, Marker::HiddenByTheCone},
                      Pose{"tall_window", {"10*Down"}, Marker::OutOfView, 500, 900},
                      Pose{"wide_window", {"10*Down"}, Marker::Shown, 1200, 400}),
                       ::testing::ValuesIn(harness::softwarePipelines())),
    [](const auto& test) {
        return std::string(std::get<1>(test.param).name) + "_" + std::get<0>(test.param).name;
    });

} // namespace
