// The view: the perspective follows the window's shape without stretching
// the cone, and is rebuilt afresh on every reshape.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "litcone.hpp"
#include "picture_check.hpp"

namespace {

struct Box {
    int left, top, right, bottom;
    double width() const { return right - left + 1; }
    double height() const { return bottom - top + 1; }
};

// The bounding box of the lit surface (the non-black, non-red pixels).
Box coneBox(const harness::Image& image)
{
    Box box{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const harness::Rgb c = image.at(x, y);
            if (c == harness::Rgb{0, 0, 0} || c == harness::Rgb{255, 0, 0})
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

// Seen from above, the cone's outline is nearly round; its width to height
// ratio must be the same in any window, and its height on the screen
// follows the window's height (the field of view is vertical). The shapes
// keep the whole cone in view; the picture tests show tall windows too.
TEST_P(WindowShape, KeepsTheConesProportions)
{
    const Shape shape = GetParam();
    harness::VirtualDisplay display;
    harness::Litcone litcone(display);
    litcone.pressAll({"30*Down"});
    const Box reference = coneBox(litcone.capture());
    litcone.resize(shape.width, shape.height);
    const Box box = coneBox(litcone.capture());

    const double referenceRatio = reference.width() / reference.height();
    EXPECT_NEAR(box.width() / box.height(), referenceRatio, 0.02 * referenceRatio)
        << "at 800x600 the cone is " << reference.width() << "x" << reference.height() << " pixels, at "
        << shape.width << "x" << shape.height << " " << box.width() << "x" << box.height();
    EXPECT_NEAR(box.height() / shape.height, reference.height() / 600.0, 2.0 / shape.height)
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
    const harness::Image before = litcone.capture();
    for (int round = 1; round <= 3; ++round) {
        litcone.resize(640, 480);
        litcone.resize(800, 600);
        EXPECT_EQ(litcone.capture(), before) << "after " << round << " reshapes away and back";
    }
}

} // namespace
