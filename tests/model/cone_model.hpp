// What the fixed-function pipeline must show for the lit cone: an
// independent software model of OpenGL 1.x per-vertex lighting, perspective
// projection and rasterisation, written from the lighting equation and the
// scene's numbers (none of the program's code is used).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "image.hpp"

namespace model {

// A 4x4 matrix, m[row][column], acting on column vectors.
using Matrix = std::array<std::array<double, 4>, 4>;

Matrix identity();
Matrix operator*(const Matrix& a, const Matrix& b);
// The rotation of glRotate: counter-clockwise by the angle in degrees,
// looking down the axis towards the origin.
Matrix rotation(double degrees, double x, double y, double z);

// The modelview matrix after these key presses (one key name per press):
// each arrow key turns by 2 degrees about the viewer's axes, applied after
// all the turns before it; other keys change nothing.
Matrix turnsAfter(const std::vector<std::string>& presses);

// Which surface a pixel shows.
constexpr int kBackground = -1;
constexpr int kMarker = 100;  // triangles are numbered 0 to 9 around the fan

struct Picture {
    harness::Image image;
    std::vector<int> surface;  // per pixel, top row first: kBackground, kMarker or a triangle

    int surfaceAt(int x, int y) const { return surface[static_cast<std::size_t>(y * image.width() + x)]; }
};

// The frame the program must present in a window of this size with this
// modelview matrix.
Picture render(const Matrix& modelview, int width, int height);

} // namespace model
