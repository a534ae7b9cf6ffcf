// The model on its own, linked with nothing but the picture type (the suite
// checks that it loads no X and no libpng): where the lighting equation has
// no answer, it says so instead of drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/cone_model.hpp"

namespace {

model::Triple minus(const model::Triple& a, const model::Triple& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double dot(const model::Triple& a, const model::Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

model::Triple cross(const model::Triple& a, const model::Triple& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The point where the three planes m[i][0] x + m[i][1] y + m[i][2] z + m[i][3] = 0 meet (Cramer's rule).
model::Triple solve(const double m[3][4])
{
    const auto det = [](const model::Triple& c0, const model::Triple& c1, const model::Triple& c2) {
        return dot(c0, cross(c1, c2));
    };
    const model::Triple c0{m[0][0], m[1][0], m[2][0]}, c1{m[0][1], m[1][1], m[2][1]}, c2{m[0][2], m[1][2], m[2][2]};
    const model::Triple r{-m[0][3], -m[1][3], -m[2][3]};
    const double d = det(c0, c1, c2);
    return {det(r, c1, c2) / d, det(c0, r, c2) / d, det(c0, c1, r) / d};
}

// A positional light at a vertex leaves L, the direction from the vertex to
// the light, undefined: GL divides by a distance of 0. So does a light
// nearer to it than GL's single precision tells apart, 2^-14 of their
// distance from eye space's origin (GL's pictures differ from the model's
// there). Every vertex of the fan is refused, at any number of segments and
// turned or not (the light turns with the cone), with the light exactly at
// it and a millionth off; a thousandth off, it is lit as usual.
TEST(Model, RefusesALightAtAVertex)
{
    const double pi = std::acos(-1.0);
    for (const int segments : {3, 10, 17}) {
        for (const char* turns : {"", "Right"}) {
            const model::Matrix modelview =
                model::turnsAfter(turns[0] ? std::vector<std::string>{turns} : std::vector<std::string>{});
            for (int i = -1; i < segments; ++i) {
                const double a = 2.0 * pi * i / segments;
                const model::Triple vertex =
                    i < 0 ? model::Triple{0.0, 0.5, 0.0} : model::Triple{std::cos(a), 0.0, std::sin(a)};
                const std::string where = (i < 0 ? std::string("the apex") : "rim vertex " + std::to_string(i)) + " of "
                                          + std::to_string(segments) + " segments, "
                                          + (turns[0] ? "turned" : "not turned");
                for (const double off : {0.0, 1e-6, 1e-3}) {
                    for (const bool second : {false, true}) {
                        model::Variant variant;
                        variant.segments = segments;
                        variant.secondLight = second;
                        (second ? variant.secondLightPosition : variant.lightPosition) = {vertex[0], vertex[1] + off,
                                                                                          vertex[2]};
                        const std::string light = std::string(second ? "the second light " : "the light ")
                                                  + std::to_string(off) + " above " + where;
                        if (off < 1e-4)
                            EXPECT_THROW(model::explain(modelview, 40, 30, variant), std::domain_error) << light;
                        else
                            EXPECT_NO_THROW(model::explain(modelview, 40, 30, variant)) << light;
                    }
                }
            }
        }
    }
}

// Where the reach of single precision ends: the light just inside and just
// outside 2^-14 of the larger distance from eye space's origin, which moves
// with the step back (in the modelview matrix the origin is the camera, two
// units away); a scaled vertex; and the message, which names the vertex.
TEST(Model, RefusesALightWithinSinglePrecisionOfAVertex)
{
    struct Case {
        const char* what;
        model::Triple scale;
        model::Triple light;
        model::StepBack stepBack;
        const char* refusal;  // empty: lit as usual
        bool second = false;  // the light is the second light
    };
    const double reach = 1.0 / 16384.0;      // of rim 0's distance from the cone's centre, 1
    const double camera = std::sqrt(5.0);    // rim 0's distance from the camera
    const Case cases[] = {
        {"--scale 3,1,1 --light-position 3.000001,0,0", {3.0, 1.0, 1.0}, {3.000001, 0.0, 0.0},
         model::StepBack::Projection, "the light is nearer to one of the cone's vertices (rim 0) than GL's single "
                                      "precision tells apart (0.000183 here)"},
        {"--scale 3,1,1 --light-position 3.0002,0,0", {3.0, 1.0, 1.0}, {3.0002, 0.0, 0.0},
         model::StepBack::Projection, ""},
        {"just inside the reach", {1.0, 1.0, 1.0}, {1.0 + 0.99 * reach, 0.0, 0.0}, model::StepBack::Projection,
         "(rim 0)"},
        {"just outside the reach", {1.0, 1.0, 1.0}, {1.0 + 1.02 * reach, 0.0, 0.0}, model::StepBack::Projection, ""},
        {"just outside the reach, the step back in the modelview", {1.0, 1.0, 1.0}, {1.0 + 1.02 * reach, 0.0, 0.0},
         model::StepBack::Modelview, "(rim 0)"},
        {"just outside the camera's reach, the step back in the modelview", {1.0, 1.0, 1.0},
         {1.0 + 1.02 * camera * reach, 0.0, 0.0}, model::StepBack::Modelview, ""},
        {"the second light a millionth above the apex", {1.0, 1.0, 1.0}, {0.0, 0.500001, 0.0},
         model::StepBack::Projection, "the second light is nearer to one of the cone's vertices (apex)", true},
    };
    for (const Case& c : cases) {
        model::Variant variant;
        variant.scale = c.scale;
        variant.secondLight = c.second;
        (c.second ? variant.secondLightPosition : variant.lightPosition) = c.light;
        variant.stepBack = c.stepBack;
        const model::Matrix down = model::turnsAfter(std::vector<std::string>(10, "Down"));
        try {
            model::explain(down, 40, 30, variant);
            EXPECT_STREQ(c.refusal, "") << c.what << ": expected the refusal \"" << c.refusal << "\"";
        } catch (const std::domain_error& error) {
            EXPECT_TRUE(*c.refusal && std::string(error.what()).find(c.refusal) != std::string::npos)
                << c.what << ": expected " << (*c.refusal ? "the refusal \"" + std::string(c.refusal) + "\"" : "it lit")
                << ", saw \"" << error.what() << "\"";
        }
    }
}

// What --help says of two options: GL_NORMALIZE changes the picture only
// with raw rim normals (every other normal is unit length already and the
// modelview only turns), and moving the step back into the modelview only
// with a local viewer (every other term depends on directions and
// distances, which a translation of everything keeps).
TEST(Model, OptionsMatterOnlyWhereTheHelpSays)
{
    struct Case {
        const char* what;
        model::Variant variant;
        bool changes;
    };
    const auto with = [](auto change) {
        model::Variant v;
        change(v);
        return v;
    };
    const model::Matrix turned =
        model::turnsAfter({"Right", "Right", "Right", "Right", "Right", "Down", "Down", "Down"});
    const Case normalize[] = {
        {"litcone's normals", {}, false},
        {"slant normals", with([](model::Variant& v) { v.normals = model::Normals::Slant; }), false},
        {"an apex per triangle", with([](model::Variant& v) { v.apexNormal = model::ApexNormal::PerTriangle; }), false},
        {"raw rim normals", with([](model::Variant& v) { v.unitRimNormals = false; }), true},
    };
    for (const Case& c : normalize) {
        model::Variant on = c.variant;
        on.normalLength = model::NormalLength::Normalize;
        EXPECT_EQ(!(model::render(turned, 200, 150, c.variant).image == model::render(turned, 200, 150, on).image),
                  c.changes)
            << "GL_NORMALIZE with " << c.what << ": expected it to " << (c.changes ? "change" : "leave")
            << " the picture";
    }
    const Case stepBack[] = {
        {"litcone's scene", {}, false},
        {"a light fixed to the eye", with([](model::Variant& v) { v.lightFixedTo = model::LightFixedTo::Eye; }), false},
        {"attenuation and a spot", with([](model::Variant& v) {
             v.attenuation = {1.0, 0.5, 0.2};
             v.spotDirection = {0.0, -1.0, 0.4};
             v.spotCutoff = 40.0;
         }),
         false},
        {"a local viewer", with([](model::Variant& v) { v.localViewer = true; }), true},
    };
    for (const Case& c : stepBack) {
        model::Variant modelview = c.variant;
        modelview.stepBack = model::StepBack::Modelview;
        const picture::Image a = model::render(turned, 200, 150, c.variant).image;
        const picture::Image b = model::render(turned, 200, 150, modelview).image;
        EXPECT_EQ(!(a == b), c.changes) << "the step back in the modelview with " << c.what << ": expected it to "
                                     << (c.changes ? "change" : "leave") << " the picture";
    }
}


// A scaled cone that reaches behind the eye, in the variants only the model
// draws. GL's rows prove the Gouraud picture's outline (tests/variant_test.cpp);
// every shading, interpolation, highlight and group of terms draws that same
// clipped geometry: the same surface at every pixel.
TEST(Model, EveryShadingDrawsTheClippedGeometry)
{
    struct Pose {
        const char* what;
        model::Triple scale;
        std::vector<std::string> keys;
        model::StepBack stepBack;
    };
    const Pose poses[] = {
        {"--scale 10,1,10 Right Down", {10.0, 1.0, 10.0}, {"Right", "Down"}, model::StepBack::Projection},
        {"--scale 2.5,1,2.5 10*Down", {2.5, 1.0, 2.5}, std::vector<std::string>(10, "Down"),
         model::StepBack::Projection},
        {"--scale 5,0.1,5 --step-back modelview 10*Down", {5.0, 0.1, 5.0}, std::vector<std::string>(10, "Down"),
         model::StepBack::Modelview},
    };
    struct Shading {
        const char* what;
        model::Shading shading;
        model::Interpolation interpolation;
        model::Highlight highlight;
        model::Term term;
    };
    using I = model::Interpolation;
    using S = model::Shading;
    using H = model::Highlight;
    using T = model::Term;
    const Shading shadings[] = {
        {"flat", S::Flat, I::Perspective, H::Blinn, T::All},
        {"screen-linear", S::Gouraud, I::ScreenLinear, H::Blinn, T::All},
        {"per-pixel", S::PerPixel, I::Perspective, H::Blinn, T::All},
        {"Phong's highlight", S::Gouraud, I::Perspective, H::Phong, T::All},
        {"per-pixel, screen-linear, Phong's highlight", S::PerPixel, I::ScreenLinear, H::Phong, T::All},
        {"the specular term, per-pixel", S::PerPixel, I::Perspective, H::Blinn, T::Specular},
        {"the diffuse term, screen-linear", S::Gouraud, I::ScreenLinear, H::Blinn, T::Diffuse},
        {"emission and ambient, flat", S::Flat, I::Perspective, H::Blinn, T::EmissionAndAmbient},
    };
    for (const Pose& pose : poses) {
        model::Variant gl;
        gl.scale = pose.scale;
        gl.stepBack = pose.stepBack;
        gl.secondLight = true;
        const model::Matrix turns = model::turnsAfter(pose.keys);
        const model::Picture drawn = model::render(turns, 320, 240, gl);
        const long shown = std::count_if(drawn.surface.begin(), drawn.surface.end(), [](int s) { return s >= 0; });
        EXPECT_GT(shown, 320 * 240 / 10) << pose.what << ": expected the cone to cover a tenth of the window";
        for (const Shading& shading : shadings) {
            model::Variant v = gl;
            v.shading = shading.shading;
            v.interpolation = shading.interpolation;
            v.highlight = shading.highlight;
            const model::Picture picture = model::render(turns, 320, 240, v, shading.term);
            EXPECT_TRUE(picture.surface == drawn.surface)
                << pose.what << " with " << shading.what << ": expected the outline of GL's Gouraud picture";
        }
    }
}

// Lit at every pixel, the point a pixel shows is where the ray through its
// centre meets the triangle shown there, however far that triangle reaches
// behind the eye: a point of the triangle inside the view volume, in front
// of the eye and between the near and the far plane. The normal there is the
// corners' normals weighted by the point's place in the triangle (in the
// scene, not on the screen), made unit length. With white diffuse light and
// material, the diffuse picture's red channel is max(n·L, 0) at that point,
// L towards the light.
TEST(Model, LitAtEveryPixelWhereTheRayMeetsTheSurface)
{
    struct Case {
        const char* what;
        model::Triple scale;
        std::vector<std::string> keys;
        model::Triple light;
        model::StepBack stepBack;
    };
    const Case cases[] = {
        {"litcone's cone, nothing clipped", {1.0, 1.0, 1.0}, std::vector<std::string>(10, "Right"), {-0.8, 0.4, 0.3},
         model::StepBack::Projection},
        {"--scale 2.5,1,2.5 10*Down", {2.5, 1.0, 2.5}, std::vector<std::string>(10, "Down"), {0.0, 2.0, 0.5},
         model::StepBack::Projection},
        {"--scale 10,1,10 Right Down", {10.0, 1.0, 10.0}, {"Right", "Down"}, {0.5, 3.0, -1.0},
         model::StepBack::Projection},
        {"--scale 5,0.1,5 --step-back modelview 10*Down", {5.0, 0.1, 5.0}, std::vector<std::string>(10, "Down"),
         {0.0, 1.0, 0.0}, model::StepBack::Modelview},
        {"--scale 1,5,1 45*Down (the apex behind the eye)", {1.0, 5.0, 1.0}, std::vector<std::string>(45, "Down"),
         {0.5, 0.5, 1.5}, model::StepBack::Projection},
    };
    constexpr int width = 400, height = 300;
    for (const Case& c : cases) {
        model::Variant v;
        v.shading = model::Shading::PerPixel;
        v.scale = c.scale;
        v.lightPosition = c.light;
        v.stepBack = c.stepBack;
        v.lightDiffuse = {1.0, 1.0, 1.0};
        const model::Matrix turns = model::turnsAfter(c.keys);
        const model::Explanation e = model::explain(turns, width, height, v);
        const model::Picture diffuse = model::render(turns, width, height, v, model::Term::Diffuse);
        const model::Matrix& p = e.projection;
        int compared = 0, lit = 0, worst = 0, misplaced = 0;
        std::string worstAt, misplacedAt;
        for (int py = 1; py < height - 1; py += 3) {
            for (int px = 1; px < width - 1; px += 3) {
                const int t = diffuse.surfaceAt(px, py);
                if (t < 0 || model::isEdge(diffuse, px, py))
                    continue;
                // The ray: the points whose clip x and y are the pixel centre's
                // times w; and the plane of the triangle.
                const double nx = 2.0 * (px + 0.5) / width - 1.0, ny = 1.0 - 2.0 * (py + 0.5) / height;
                const auto& corners = e.triangles[static_cast<std::size_t>(t)];
                const model::Triple& a = e.vertices[corners[0]].position;
                const model::Triple& b = e.vertices[corners[1]].position;
                const model::Triple& q = e.vertices[corners[2]].position;
                const model::Triple n = cross(minus(b, a), minus(q, a));
                double m[3][4];
                for (int k = 0; k < 4; ++k) {
                    const std::size_t column = static_cast<std::size_t>(k);
                    m[0][k] = p[0][column] - nx * p[3][column];
                    m[1][k] = p[1][column] - ny * p[3][column];
                }
                for (int k = 0; k < 3; ++k)
                    m[2][k] = n[static_cast<std::size_t>(k)];
                m[2][3] = -dot(n, a);
                const model::Triple x = solve(m);
                // The point's weights from the areas it cuts the triangle into.
                const double whole = dot(n, n);
                const double wa = dot(cross(minus(b, x), minus(q, x)), n) / whole;
                const double wb = dot(cross(minus(q, x), minus(a, x)), n) / whole;
                const double wc = 1.0 - wa - wb;
                const auto clip = [&](std::size_t row) {
                    return p[row][0] * x[0] + p[row][1] * x[1] + p[row][2] * x[2] + p[row][3];
                };
                constexpr double margin = 1e-9;
                if (std::min({wa, wb, wc}) < -margin || clip(3) <= 0.0 || std::abs(clip(2)) > clip(3) + margin) {
                    ++misplaced;
                    if (misplacedAt.empty())
                        misplacedAt = "(" + std::to_string(px) + ", " + std::to_string(py) + ")";
                    continue;
                }
                model::Triple normal{};
                for (std::size_t k = 0; k < 3; ++k)
                    normal[k] = wa * e.vertices[corners[0]].normal[k] + wb * e.vertices[corners[1]].normal[k]
                                + wc * e.vertices[corners[2]].normal[k];
                const double length = std::sqrt(dot(normal, normal));
                const model::Triple toLight = minus(e.light, x);
                const double nDotL = dot(normal, toLight) / length / std::sqrt(dot(toLight, toLight));
                const double want = 255.0 * std::clamp(nDotL, 0.0, 1.0);
                const int got = diffuse.image.at(px, py).r;
                ++compared;
                lit += got > 0;
                const int off = static_cast<int>(std::ceil(std::abs(want - got) - 0.5));
                if (off > worst) {
                    worst = off;
                    worstAt = "(" + std::to_string(px) + ", " + std::to_string(py) + "): expected "
                              + std::to_string(want) + ", drawn " + std::to_string(got);
                }
            }
        }
        EXPECT_EQ(misplaced, 0) << c.what << ": " << misplaced << " pixels show a triangle that the ray through them "
                                << "meets outside the view volume or not at all, the first at " << misplacedAt;
        EXPECT_GT(lit, compared / 4) << c.what << ": expected diffuse light on a quarter of the " << compared
                                     << " pixels compared, found it on " << lit;
        EXPECT_LE(worst, 1) << c.what << ": the diffuse picture's red differs from max(n·L, 0) where the ray meets "
                            << "the surface, at worst at " << worstAt;
    }
}


// The terms without the picture: every point is placed (shown, hidden by the
// depth test, or out of view, and where) exactly as with the picture, in
// poses all the way round, from above and below, with the lights in front
// of the cone and behind it, culled, two-sided, clipped behind the camera,
// in windows from one pixel up; and the rest of the explanation is the same.
TEST(Model, TermsWithoutThePicturePlaceEveryPointAsThePictureDoes)
{
    const auto with = [](auto change) {
        model::Variant v;
        change(v);
        return v;
    };
    const model::Variant variants[] = {
        {},
        with([](model::Variant& v) { v.secondLight = true; }),
        with([](model::Variant& v) {
            v.cull = model::Cull::Back;
            v.segments = 40;
        }),
        with([](model::Variant& v) {
            v.twoSided = true;
            v.frontFace = model::FrontFace::Clockwise;
            v.lightPosition = {0.3, 0.6, 1.2};
        }),
        with([](model::Variant& v) {
            v.scale = {2.5, 1.0, 2.5};
            v.shading = model::Shading::PerPixel;
        }),
        with([](model::Variant& v) {
            v.lightW = 0.0;
            v.interpolation = model::Interpolation::ScreenLinear;
            v.stepBack = model::StepBack::Modelview;
        }),
    };
    const struct {
        int width, height;
    } windows[] = {{400, 300}, {1, 1}, {37, 91}};
    std::map<model::Placement, int> seen;
    for (const model::Variant& variant : variants) {
        for (const auto& window : windows) {
            for (int right = 0; right < 180; right += 13) {
                for (const char* tilt : {"", "Down", "Up"}) {
                    std::vector<std::string> keys(static_cast<std::size_t>(right), "Right");
                    keys.insert(keys.end(), 25, tilt);
                    const model::Matrix turns = model::turnsAfter(keys);
                    const model::Explanation drawn = model::explain(turns, window.width, window.height, variant);
                    const model::Explanation terms = model::explainTerms(turns, window.width, window.height, variant);
                    const std::string pose = std::to_string(right) + "*Right 25*" + (*tilt ? tilt : "nothing")
                                             + " in " + std::to_string(window.width) + "x"
                                             + std::to_string(window.height);
                    const auto same = [&](const model::ScreenPoint& a, const model::ScreenPoint& b,
                                          const std::string& what) {
                        ++seen[a.placement];
                        EXPECT_TRUE(a.placement == b.placement && a.x == b.x && a.y == b.y)
                            << what << " after " << pose << ": placed " << int(b.placement) << " at (" << b.x << ", "
                            << b.y << ") without the picture, " << int(a.placement) << " at (" << a.x << ", " << a.y
                            << ") with it";
                    };
                    same(drawn.marker, terms.marker, "the marker");
                    if (variant.secondLight)
                        same(*drawn.secondMarker, *terms.secondMarker, "the second marker");
                    ASSERT_EQ(drawn.vertices.size(), terms.vertices.size());
                    for (std::size_t i = 0; i < drawn.vertices.size(); ++i) {
                        same(drawn.vertices[i].screen, terms.vertices[i].screen, drawn.vertices[i].name);
                        EXPECT_EQ(drawn.vertices[i].terms.rgb, terms.vertices[i].terms.rgb) << pose;
                    }
                    for (std::size_t t = 0; t < drawn.centres.size(); ++t) {
                        same(drawn.centres[t].screen, terms.centres[t].screen, "triangle " + std::to_string(t));
                        EXPECT_EQ(drawn.centres[t].terms.rgb, terms.centres[t].terms.rgb) << pose;
                    }
                    EXPECT_TRUE(terms.picture.image.empty()) << "a picture drawn without being asked for";
                }
            }
        }
    }
    for (const model::Placement placement :
         {model::Placement::Shown, model::Placement::Hidden, model::Placement::OutOfView})
        EXPECT_GT(seen[placement], 100) << "expected many points placed " << int(placement);
}

} // namespace
