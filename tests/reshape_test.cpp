// The reshape callback on its own, in a real GL context: the viewport, the
// projection it builds (checked against the perspective formula) and the
// sizes that no X server reports, a height or a width of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include <GL/freeglut.h>

#include "tests/gl_context.hpp"
#include "view.hpp"

namespace {

using Matrix = std::array<double, 16>;  // column-major, as GL keeps it

Matrix expectedProjection(double aspect)
{
    // gluPerspective(60, aspect, 1, 3) times a translation by (0, 0, -2).
    const double f = 1.0 / std::tan(30.0 * M_PI / 180.0);
    const double n = 1.0, far = 3.0;
    const double a = (far + n) / (n - far), b = 2.0 * far * n / (n - far);
    return {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, a, -1, 0, 0, -2.0 * a + b, 2.0};
}

Matrix current(GLenum which)
{
    GLfloat m[16];
    glGetFloatv(which, m);
    Matrix result;
    std::copy(m, m + 16, result.begin());
    return result;
}

::testing::AssertionResult sameMatrix(const Matrix& seen, const Matrix& expected)
{
    for (int i = 0; i < 16; ++i) {
        if (!std::isfinite(seen[i]) || std::abs(seen[i] - expected[i]) > 1e-5) {
            auto failure = ::testing::AssertionFailure();
            failure << "element " << i << " (column " << i / 4 << ", row " << i % 4 << ") is " << seen[i]
                    << ", expected " << expected[i] << "; whole matrix (column-major):";
            for (double v : seen)
                failure << " " << v;
            return failure;
        }
    }
    return ::testing::AssertionSuccess();
}

// One GL context for all cases.
using ReshapeView = GlContext;

struct Size {
    int width, height;
    double aspect;  // what the projection must be built with
};

void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << "x" << size.height;
}

class ReshapeSizes : public ReshapeView, public ::testing::WithParamInterface<Size> {};

TEST_P(ReshapeSizes, SetsViewportAndPerspective)
{
    const Size size = GetParam();
    reshapeView(size.width, size.height);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], size.width) << "the viewport covers the whole width";
    EXPECT_EQ(viewport[3], size.height) << "the viewport covers the whole height";
    EXPECT_TRUE(sameMatrix(current(GL_PROJECTION_MATRIX), expectedProjection(size.aspect)))
        << "for a " << size.width << "x" << size.height << " window, aspect " << size.aspect;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReshapeSizes,
                         ::testing::Values(Size{800, 600, 4.0 / 3.0}, Size{600, 800, 0.75}, Size{1200, 300, 4.0},
                                           Size{1, 1, 1.0},
                                           // No height: the ratio falls back to 1 instead of dividing by 0.
                                           Size{640, 0, 1.0}, Size{0, 0, 1.0}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
                         });

// A width of 0 gives an aspect ratio of 0, which gluPerspective refuses and
// leaves the matrix as it was: the projection is the step back alone, and
// nothing in it is infinite.
TEST_F(ReshapeView, NoWidthLeavesTheStepBackOnly)
{
    reshapeView(0, 480);
    const Matrix stepBack = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -2, 1};
    EXPECT_TRUE(sameMatrix(current(GL_PROJECTION_MATRIX), stepBack));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 0);
    EXPECT_EQ(viewport[3], 480);
}

TEST_F(ReshapeView, RebuildsTheProjectionFromScratchEachTime)
{
    for (int i = 0; i < 3; ++i)
        reshapeView(800, 600);
    EXPECT_TRUE(sameMatrix(current(GL_PROJECTION_MATRIX), expectedProjection(4.0 / 3.0)));
}

TEST_F(ReshapeView, LeavesTheTurnsAloneAndTheProjectionSelected)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(30.0f, 1.0f, 1.0f, 0.0f);
    const Matrix turns = current(GL_MODELVIEW_MATRIX);
    reshapeView(1024, 768);
    EXPECT_TRUE(sameMatrix(current(GL_MODELVIEW_MATRIX), turns)) << "the modelview matrix changed";
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
}

} // namespace
