// The view: the perspective follows the window's shape without stretching
// the cone, and is rebuilt afresh on every reshape. What is on the screen is
// judged by its outline against the model's, never by its colours, so that
// only a fault of the view fails these tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "check/picture_check.hpp"
#include "harness/keys.hpp"
#include "harness/litcone.hpp"
#include "model/cone_model.hpp"

namespace {

struct Box {
    int left, top, right, bottom;
    double width() const { return right - left + 1; }
    double height() const { return bottom - top + 1; }
};

// The bounding box of the cone's triangles in the model's picture.
Box coneBox(const model::Picture& picture)
{
    Box box{picture.image.width(), picture.image.height(), -1, -1};
    for (int y = 0; y < picture.image.height(); ++y) {
        for (int x = 0; x < picture.image.width(); ++x) {
            const int surface = picture.surfaceAt(x, y);
            if (surface == model::kBackground || surface == model::kMarker)
                continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

struct Shape {
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.width << "x" << shape.height;
}

class WindowShape : public ::testing::TestWithParam<Shape> {};

// Seen from above, the cone's outline is nearly round. In any window the
// program must show the outline that the model gives for that window, and
// in the model the outline's width to height ratio stays the same while its
// height on the screen follows the window's height (the field of view is
// vertical). The shapes keep the whole cone in view; the picture tests show
// tall windows too.
TEST_P(WindowShape, KeepsTheConesProportions)
{
    const Shape shape = GetParam();
    harness::VirtualDisplay display;
    harness::Litcone litcone(display);
    const std::vector<std::string> keys = harness::expandKeyPresses({"30*Down"});
    litcone.pressAll(keys);
    const model::Picture reference = model::render(model::turnsAfter(keys), 800, 600);
    const check::PictureCheck before = check::checkOutline(litcone.capture(), reference, "outline_at_800x600");
    EXPECT_TRUE(before.matches) << before.report;

    litcone.resize(shape.width, shape.height);
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    const model::Picture expected = model::render(model::turnsAfter(keys), shape.width, shape.height);
    const check::PictureCheck after = check::checkOutline(litcone.capture(), expected, "outline_at_" + size);
    EXPECT_TRUE(after.matches) << after.report;

    const Box was = coneBox(reference), is = coneBox(expected);
    const double ratio = was.width() / was.height();
    EXPECT_NEAR(is.width() / is.height(), ratio, 0.02 * ratio)
        << "at 800x600 the cone is " << was.width() << "x" << was.height() << " pixels, at " << size << " "
        << is.width() << "x" << is.height();
    EXPECT_NEAR(is.height() / shape.height, was.height() / 600.0, 2.0 / shape.height)
        << "the cone's height on the screen should follow the window's height";
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShape,
                         ::testing::Values(Shape{1200, 400}, Shape{700, 700}, Shape{1000, 750}, Shape{660, 720}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
                         });

TEST(Reshape, BackToTheSameSizeGivesTheSamePicture)
{
    harness::VirtualDisplay display;
    harness::Litcone litcone(display);
    litcone.pressAll({"10*Down", "5*Right"});
    const picture::Image before = litcone.capture();
    for (int round = 1; round <= 3; ++round) {
        litcone.resize(640, 480);
        litcone.resize(800, 600);
        const check::PictureCheck check = check::checkIdentical(
            litcone.capture(), before, "the picture before", "reshaped_away_and_back_" + std::to_string(round));
        EXPECT_TRUE(check.matches) << "after " << round << " reshapes away and back: " << check.report;
    }
}

} // namespace
