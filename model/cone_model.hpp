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

#include "picture/image.hpp"
#include "texts/texts.hpp"

namespace model {

// "Eye coordinates" are GL's: a point after the modelview matrix. litcone
// keeps its step back in the projection matrix, so that space is centred on
// the cone unless a variant moves the step back into the modelview matrix.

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
    picture::Image image;
    std::vector<int> surface;  // per pixel, top row first: kBackground, kMarker or a triangle
    int segments = 10;         // triangles around the fan
    bool smooth = true;        // whether neighbouring triangles share their colours along their edge

    int surfaceAt(int x, int y) const { return surface[static_cast<std::size_t>(y * image.width() + x)]; }
};

// A colour or a vector, as three doubles.
using Triple = std::array<double, 3>;

// What the lesson may change; the defaults are the program's own scene, and
// the changes combine.
enum class Normals {
    FortyFive,  // the program's: rim normals standing 45 degrees above the horizontal
    Slant,      // the slant's own geometric normals, about 63 degrees above it
};
enum class Shading {
    Gouraud,   // the program's: lit at the vertices, colours interpolated
    Flat,      // GL_FLAT: each triangle in the colour of its last vertex
    PerPixel,  // the normal interpolated and lit at every pixel (Phong
               // shading); the model's alone, GL 1.x cannot draw it
};
enum class ApexNormal {
    Shared,       // the program's: one apex vertex with the upward normal
    PerTriangle,  // each triangle's own apex, with the slant's normal halfway
                  // round that triangle (separate triangles, not one fan)
};
enum class Interpolation {
    Perspective,   // what llvmpipe does: correct in the eye's space
    ScreenLinear,  // linear across the window; the model's alone (GL leaves
                   // it to a hint that llvmpipe ignores)
};
enum class LightFixedTo {
    Cone,  // the program's: the position goes through the turns
    Eye,   // given with an identity modelview: the light stays as the cone turns
};
enum class StepBack {
    Projection,  // the program's: the viewing distance in the projection matrix
    Modelview,   // in the modelview matrix, before the turns: a true eye space
};
enum class Cull { Off, Back, Front };  // not "None", which Xlib takes for a macro
enum class FrontFace {
    CounterClockwise,  // the program's (GL's default): a triangle whose corners run counter-clockwise
                       // in the window shows its front
    Clockwise,         // glFrontFace(GL_CW)
};
enum class Highlight {
    Blinn,  // GL's: max(n.H, 0)^shininess, with the halfway vector
    Phong,  // Phong's own: max(R.V, 0)^shininess, with the light reflected about the normal;
            // the model's alone, GL 1.x has no switch for it
};
enum class NormalLength {
    AsGiven,    // GL uses the transformed normal as it comes out
    Normalize,  // GL_NORMALIZE: every normal made unit length after the modelview
    Rescale,    // GL_RESCALE_NORMAL: the normals scaled by one factor of the modelview, which
                // undoes a uniform scale only
};

// What a variant changes of litcone's scene, grouped as the lighting
// equation and the pipeline take it; the defaults are litcone's own.
struct Variant {
    // The light (GL_LIGHT0).
    Triple lightPosition{-0.8, 0.4, 0.3};  // GL_POSITION's x, y and z
    double lightW = 1.0;                   // 1: positional; 0: directional, along the same vector
    LightFixedTo lightFixedTo = LightFixedTo::Cone;
    Triple attenuation{1.0, 0.0, 0.0};  // constant, linear, quadratic
    Triple spotDirection{0.0, 0.0, -1.0};
    double spotCutoff = 180.0;  // degrees; 180: no spot cone
    double spotExponent = 0.0;
    Triple lightAmbient{0.2, 0.2, 0.2}, lightDiffuse{1.0, 1.0, 0.4}, lightSpecular{1.0, 1.0, 1.0};

    // A second light (GL_LIGHT1), which litcone leaves off: positional,
    // given through the turns like the first, with no attenuation or spot,
    // its diffuse and specular colour this one and its ambient GL's black.
    // Its terms add to the first light's before the one clamp.
    bool secondLight = false;
    Triple secondLightPosition{0.6, 0.6, 0.4};
    Triple secondLightColour{0.4, 0.6, 1.0};

    // The material.
    double shininess = 20.0;
    Highlight highlight = Highlight::Blinn;
    Triple materialAmbient{1.0, 1.0, 1.0}, materialDiffuse{1.0, 1.0, 1.0}, materialSpecular{1.0, 1.0, 1.0};
    bool colorMaterial = false;  // GL_COLOR_MATERIAL: the current colour (the marker's red) is the
                                 // material's ambient and diffuse colour

    // The light model.
    Triple sceneAmbient{0.0, 0.0, 0.0};  // GL_LIGHT_MODEL_AMBIENT: litcone sets black, GL's default is 0.2 grey
    bool separateSpecular = false;       // GL_LIGHT_MODEL_COLOR_CONTROL = GL_SEPARATE_SPECULAR_COLOR
    bool localViewer = false;            // GL_LIGHT_MODEL_LOCAL_VIEWER
    bool twoSided = false;               // GL_LIGHT_MODEL_TWO_SIDE

    // The geometry: the fan, its normals, and where the viewing distance lives.
    int segments = 10;
    Normals normals = Normals::FortyFive;
    bool unitRimNormals = true;  // the rim normals divided by their length (else √2 long)
    NormalLength normalLength = NormalLength::AsGiven;
    Triple scale{1.0, 1.0, 1.0};  // glScalef on the cone after the turns (the light is given before it)
    ApexNormal apexNormal = ApexNormal::Shared;
    StepBack stepBack = StepBack::Projection;

    // Shading and rasterising.
    Shading shading = Shading::Gouraud;
    Interpolation interpolation = Interpolation::Perspective;
    Cull cull = Cull::Off;  // GL_CULL_FACE with GL_BACK or GL_FRONT
    FrontFace frontFace = FrontFace::CounterClockwise;

    friend bool operator==(const Variant& a, const Variant& b);
    friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }
};

// Whether GL 1.x can draw the variant (everything but per-pixel lighting,
// screen-linear interpolation and Phong's own highlight).
bool glCanDraw(const Variant& variant);

// Which part of the lighting equation a picture shows: all of it, as GL
// draws it, or the colour that one group of terms adds.
enum class Term { All, EmissionAndAmbient, Diffuse, Specular };

// The frame the program (or the variant) must present in a window of this
// size with this modelview matrix.
Picture render(const Matrix& modelview, int width, int height, const Variant& variant = {}, Term term = Term::All);

// The lighting equation's terms at one vertex, unclamped, then their sum
// and the 8-bit colour GL makes of it (each channel clamped to [0, 1]).
struct Terms {
    double nDotL = 0;             // normal . direction to the light
    double nDotH = 0;             // normal . halfway vector
    double rDotV = 0;             // reflected light . direction to the viewer (Phong's own highlight)
    double specularFactor = 0;    // max(n.H, 0)^shininess (or max(R.V, 0)^shininess), 0 where n.L <= 0
    double attenuation = 1;       // 1 / (k0 + k1 d + k2 d^2); 1 for a directional light
    double spot = 1;              // the spot cone's factor; 1 without a cone
    Triple toLight{}, halfway{};  // the unit vectors L and H, in eye coordinates
    Triple emission{}, ambientLight{}, ambientScene{}, diffuse{}, specular{}, sum{};
    // The second light's own factors and what it adds (zero without it).
    double secondNDotL = 0, secondNDotH = 0, secondSpecularFactor = 0;
    Triple secondDiffuse{}, secondSpecular{};
    picture::Rgb rgb;
};

// Where a point of the scene lands in the window.
enum class Placement { Shown, Hidden, OutOfView };

struct ScreenPoint {
    Placement placement = Placement::OutOfView;
    double x = 0, y = 0;  // in pixels from the window's top left corner
};

struct ExplainedVertex {
    std::string name;  // "apex" (or "apex 0", ... one for each triangle), "rim 0", ...
    ScreenPoint screen;
    Triple position{};  // in eye coordinates
    Triple normal{};    // in eye coordinates
    Terms terms;
    std::optional<Terms> back;   // with two-sided lighting: lit with the normal reversed
    std::vector<int> triangles;  // the fan's triangles that share it
};

// A triangle's centre (the mean of its corners in the scene), lit there with
// the normal interpolated there (the mean of its corners' normals, made unit
// length), as lighting at every pixel does; beside the colour that Gouraud
// shading gives the same point (the mean of the corners' colours). Its
// screen place is where interpolation gives each corner a third: the
// centre's own with perspective-correct interpolation (which is linear in
// the scene), the middle of the corners' places with screen-linear. With
// two-sided lighting, a triangle that shows its back is lit from that side.
struct TriangleCentre {
    ScreenPoint screen;
    Triple position{}, normal{};
    Terms terms;
    picture::Rgb gouraud;
};

struct Explanation {
    Triple light{};  // the light's position (or direction, when w is 0) in eye coordinates
    double lightW = 1;
    ScreenPoint marker;
    std::optional<Triple> secondLight;  // the second light's position in eye coordinates, when it is on
    std::optional<ScreenPoint> secondMarker;
    std::vector<ExplainedVertex> vertices;              // the apex (or apexes), then the rim
    std::vector<std::array<std::size_t, 3>> triangles;  // corners, as indices into vertices
    std::vector<TriangleCentre> centres;                // one for each triangle
    Picture picture;                                    // the frame, as render() gives it (none from explainTerms)
    Matrix projection{};                                // from eye coordinates to clip coordinates
    int width = 0, height = 0;                          // the window's
};

// A vertex's name ("apex", "apex 3", "rim 4"), as a text in either language.
texts::Message vertexLabel(const std::string& name);

// Where a point given in eye coordinates lands in the explained picture's
// window (shown or out of view; no depth test).
ScreenPoint toScreen(const Explanation& explanation, const Triple& eye);

// Every vertex's colour taken apart, for this pose.
Explanation explain(const Matrix& modelview, int width, int height, const Variant& variant = {});

// The same without drawing the picture, which it leaves empty: the terms,
// the screen places and the triangles' centres, at a cost that does not
// grow with the window. (Both place each point, hidden or shown, by a
// depth test of its pixel against the triangles: the depth the picture's
// frame holds there.)
Explanation explainTerms(const Matrix& modelview, int width, int height, const Variant& variant = {});

// A pixel is an edge pixel when any pixel of its 3x3 neighbourhood in the
// model shows another surface: the background, the marker, or a triangle
// that is not the next one around the fan (neighbouring triangles share
// their vertices' colours, so the picture runs on smoothly across them).
bool isEdge(const Picture& expected, int x, int y);

// A pixel inside the surface next to a shown vertex, as near to it as the
// picture allows: on one of the vertex's own triangles, off every edge (so
// that what GL shows there is comparable with the model), found by walking
// from the vertex towards each triangle's centre. None if there is no such
// pixel within 30 pixels, or the vertex is not shown. Needs the picture:
// an explanation from explain().
struct PixelPlace {
    int x = 0, y = 0;  // from the top left
};
std::optional<PixelPlace> pixelNextTo(const Explanation& explanation, std::size_t vertex);

}  // namespace model
