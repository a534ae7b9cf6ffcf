// The window: its title, place and size, and the kind of framebuffer the
// program asked for.
#include <gtest/gtest.h>

#include <GL/glx.h>
#include <X11/Xutil.h>

#include "harness/litcone.hpp"

namespace {

// Starts the program on a virtual display and asks the X server what window it really got.
// googletest builds the fixture anew for each test, so every test has its own display and its own
// run of the program, and no state passes between them. Two tests compare what the harness reports
// of the title and the geometry; the third goes through Xlib and GLX, from the window to its
// visual and from there to the framebuffer's properties.
class Window : public ::testing::Test {
protected:
    // Must stay declared before litcone: members are built in this order and destroyed in reverse,
    // so the display exists before the program is started on it and outlasts it.
    harness::VirtualDisplay display;
    harness::Litcone litcone{display};
};

TEST_F(Window, HasTheTitleCharacterForCharacter)
{
    EXPECT_EQ(litcone.title(), "Normalen, Phong-Glanz, Gouraud-Interpolation");
}

TEST_F(Window, OpensAt30_30With800x600)
{
    const harness::WindowGeometry geometry = litcone.geometry();
    EXPECT_EQ(geometry.x, 30) << "window's left edge";
    EXPECT_EQ(geometry.y, 30) << "window's top edge";
    EXPECT_EQ(geometry.width, 800) << "client area's width";
    EXPECT_EQ(geometry.height, 600) << "client area's height";
}

TEST_F(Window, IsRgbDoubleBufferedWithADepthBuffer)
{
    ::Display* connection = litcone.connection();
    XWindowAttributes attributes{};
    // An ASSERT, since the next lines use attributes.visual: after a failed call it would still be
    // null from the initialisation above.
    ASSERT_TRUE(XGetWindowAttributes(connection, litcone.window(), &attributes));
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int found = 0;
    // VisualIDMask makes the visual's ID the only field of the template that is compared, so the
    // zeros in the others exclude nothing. The result is an array that Xlib allocates, or null if
    // nothing matches.
    XVisualInfo* visual = XGetVisualInfo(connection, VisualIDMask, &wanted, &found);
    ASSERT_NE(visual, nullptr) << "the window's visual is unknown to the server";

    // Reads one GLX attribute of the visual. glXGetConfig returns 0 on success; on an error the
    // EXPECT reports the attribute's number and the test goes on, with value normally still 0,
    // which also fails the check that asked for it.
    const auto config = [&](int attribute) {
        int value = 0;
        EXPECT_EQ(glXGetConfig(connection, visual, attribute, &value), 0) << "glXGetConfig " << attribute;
        return value;
    };
    EXPECT_TRUE(config(GLX_USE_GL)) << "the window's visual does not support GL";
    EXPECT_TRUE(config(GLX_RGBA)) << "expected an RGB visual, found a colour-index one";
    // The colour sizes are bits per channel and lower bounds: a visual with 10 bits passes, one
    // with 5 or 6 fails.
    EXPECT_GE(config(GLX_RED_SIZE), 8);
    EXPECT_GE(config(GLX_GREEN_SIZE), 8);
    EXPECT_GE(config(GLX_BLUE_SIZE), 8);
    EXPECT_TRUE(config(GLX_DOUBLEBUFFER)) << "expected a double-buffered visual";
    EXPECT_GT(config(GLX_DEPTH_SIZE), 0) << "expected a depth buffer";
    // The checks since the null test are EXPECTs, which do not leave the function, so this line is
    // reached even when some of them fail. An ASSERT among them would return early and leak the
    // array.
    XFree(visual);
}

} // namespace
