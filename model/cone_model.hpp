// What the fixed-function pipeline must show for the lit cone: an
// independent software model of OpenGL 1.x per-vertex lighting, perspective
// projection and rasterisation, written from the lighting equation and the
// scene's numbers (none of the program's code is used).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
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
constexpr int kMarker = -2;  // triangles are numbered from 0 around the fan

struct Picture {
    harness::Image image;
    std::vector<int> surface;  // per pixel, top row first: kBackground, kMarker or a triangle
    std::vector<double> depth; // per pixel, top row first: window depth, 1 where nothing was drawn
    int segments = 10;         // triangles around the fan
    bool smooth = true;        // whether neighbouring triangles share their colours along their edge

    int surfaceAt(int x, int y) const { return surface[static_cast<std::size_t>(y * image.width() + x)]; }
    double depthAt(int x, int y) const { return depth[static_cast<std::size_t>(y * image.width() + x)]; }
};

// What the lesson may change, one thing at a time; the defaults are the
// program's own scene.
enum class Normals {
    FortyFive,  // the program's: rim normals leaning 45 degrees up
    Slant,      // the slant's own geometric normals, leaning about 63 degrees
};
enum class Shading {
    Gouraud,   // the program's: lit at the vertices, colours interpolated
    Flat,      // GL_FLAT: each triangle in the colour of its last vertex
    PerPixel,  // the normal interpolated and lit at every pixel (Phong
               // shading); the model's alone, GL 1.x cannot draw it
};
struct Variant {
    Normals normals = Normals::FortyFive;
    Shading shading = Shading::Gouraud;
    double shininess = 20.0;
    int segments = 10;
};

// Which part of the lighting equation a picture shows: all of it, as GL
// draws it, or the colour that one group of terms adds.
enum class Term { All, EmissionAndAmbient, Diffuse, Specular };

// The frame the program (or the variant) must present in a window of this
// size with this modelview matrix.
Picture render(const Matrix& modelview, int width, int height, const Variant& variant = {},
               Term term = Term::All);

// A colour or a vector, as three doubles.
using Triple = std::array<double, 3>;

// The lighting equation's terms at one vertex, unclamped, then their sum
// and the 8-bit colour GL makes of it (each channel clamped to [0, 1]).
struct Terms {
    double nDotL = 0;           // normal . direction to the light
    double nDotH = 0;           // normal . halfway vector
    double specularFactor = 0;  // max(n.H, 0)^shininess, 0 where n.L <= 0
    Triple emission{}, ambientLight{}, ambientScene{}, diffuse{}, specular{}, sum{};
    harness::Rgb rgb;
};

// Where a point of the scene lands in the window.
enum class Placement { Shown, Hidden, OutOfView };

struct ScreenPoint {
    Placement placement = Placement::OutOfView;
    double x = 0, y = 0;  // in pixels from the window's top left corner
};

struct ExplainedVertex {
    std::string name;  // "apex", "rim 0", ...
    ScreenPoint screen;
    Triple normal{};   // in eye coordinates
    Terms terms;
    std::vector<int> triangles;  // the fan's triangles that share it
};

struct Explanation {
    Triple light{};    // the light's position in eye coordinates
    ScreenPoint marker;
    std::vector<ExplainedVertex> vertices;  // the apex, then the rim
    Picture picture;   // the frame, as render() gives it
};

// Every vertex's colour taken apart, for this pose.
Explanation explain(const Matrix& modelview, int width, int height, const Variant& variant = {});

// A pixel inside the surface next to a shown vertex, as near to it as the
// picture allows: on one of the vertex's own triangles, off every edge (so
// that what GL shows there is comparable with the model), found by walking
// from the vertex towards each triangle's centre. None if there is no such
// pixel within 30 pixels, or the vertex is not shown.
struct PixelPlace {
    int x = 0, y = 0;  // from the top left
};
std::optional<PixelPlace> pixelNextTo(const Explanation& explanation, std::size_t vertex);

} // namespace model
