// One real GL context for all the cases of a test suite: a GLUT window on a
// private virtual display, with Mesa's software renderer, made before the
// first case and let go (GLUT before the display) after the last.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <GL/freeglut.h>

#include "harness/virtual_display.hpp"

class GlContext : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display() = std::make_unique<harness::VirtualDisplay>();
        setenv("DISPLAY", display()->name().c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        int argc = 1;
        char name[] = "litcone-test";
        char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
        glutCreateWindow("litcone-test");
    }

    static void TearDownTestSuite()
    {
        glutExit();
        display().reset();
    }

private:
    static std::unique_ptr<harness::VirtualDisplay>& display()
    {
        static std::unique_ptr<harness::VirtualDisplay> d;
        return d;
    }
};
