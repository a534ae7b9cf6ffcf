#include "model/fan.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace model {
namespace detail {

Matrix stepBackMatrix()
{
    Matrix back = identity();
    back[2][3] = -2.0;
    return back;
}

Matrix projection(double aspect, StepBack stepBack)
{
    const double f = 1.0 / std::tan(60.0 * kPi / 360.0);
    const double zNear = 1.0, zFar = 3.0;
    Matrix p{};
    p[0][0] = f / aspect;
    p[1][1] = f;
    p[2][2] = (zFar + zNear) / (zNear - zFar);
    p[2][3] = 2.0 * zFar * zNear / (zNear - zFar);
    p[3][2] = -1.0;
    return stepBack == StepBack::Projection ? p * stepBackMatrix() : p;
}

Scene buildScene(const Matrix& turns, int width, int height, const Variant& variant, Term term)
{
    Scene scene;
    scene.project = projection(height == 0 ? 1.0 : static_cast<double>(width) / height, variant.stepBack);
    const Matrix& project = scene.project;
    const Matrix modelview = variant.stepBack == StepBack::Modelview ? stepBackMatrix() * turns : turns;
    // A light fixed to the eye is given, and its marker drawn, with the turns
    // left out of the modelview matrix (the step back stays, if it is there).
    const Matrix lightMatrix = variant.lightFixedTo == LightFixedTo::Eye
                                   ? (variant.stepBack == StepBack::Modelview ? stepBackMatrix() : identity())
                                   : modelview;
    const Vec4 lightModel{variant.lightPosition[0], variant.lightPosition[1], variant.lightPosition[2], variant.lightW};
    scene.lighting.variant = &variant;
    scene.lighting.light = lightMatrix * lightModel;
    // The spot direction goes through the upper 3x3 of the same matrix.
    const Vec4 spot =
        lightMatrix * Vec4{variant.spotDirection[0], variant.spotDirection[1], variant.spotDirection[2], 0.0};
    scene.lighting.spotDirection = normalized({spot.x, spot.y, spot.z});
    scene.marker = toWindow(project, scene.lighting.light, width, height);
    if (variant.secondLight) {
        const Triple& p = variant.secondLightPosition;
        scene.lighting.secondLight = modelview * Vec4{p[0], p[1], p[2], 1.0};
        scene.secondMarker = toWindow(project, scene.lighting.secondLight, width, height);
    }

    // The cone is scaled after the light is given: its points go through
    // the scale, its normals through the inverse transpose of the whole
    // modelview matrix, which keeps them perpendicular to the scaled surface
    // but changes their length unless the scale is 1.
    Matrix scale = identity();
    for (int i = 0; i < 3; ++i)
        scale[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = variant.scale[static_cast<std::size_t>(i)];
    const Matrix coneModelview = modelview * scale;
    const double rescale = variant.normalLength == NormalLength::Rescale ? rescaleFactor(coneModelview) : 1.0;
    const bool separate = variant.separateSpecular;
    const auto vertex = [&](const std::string& name, Vec3 position, Vec3 normal) {
        const Vec4 eye = coneModelview * Vec4{position.x, position.y, position.z, 1.0};
        WindowVertex v = toWindow(project, eye, width, height);
        v.normal = rescale * transformNormal(coneModelview, normal);
        refuseLightsAtVertex(v.eye, name, scene.lighting);
        scene.lit.push_back(lightVertex(v.eye, v.normal, scene.lighting));
        std::tie(v.colour, v.secondary) = scene.lit.back().colours(term, separate);
        if (variant.twoSided) {
            scene.litBack.push_back(lightVertex(v.eye, -1.0 * v.normal, scene.lighting));
            std::tie(v.backColour, v.backSecondary) = scene.litBack.back().colours(term, separate);
        }
        scene.vertices.push_back(v);
        scene.names.push_back(name);
    };
    // The apex at height 0.5, with the upward normal or, one apex for each
    // triangle, with the slant's normal halfway round it; the rim on the unit
    // circle, its normals 45 degrees above the horizontal, or along the slant's own
    // normal, which for this height and radius is (cos a / 2, 1, sin a / 2).
    const int n = variant.segments;
    const auto angle = [n](double i) { return 2.0 * kPi * i / n; };
    const bool perTriangle = variant.apexNormal == ApexNormal::PerTriangle;
    if (perTriangle) {
        for (int i = 0; i < n; ++i) {
            const double a = angle(i + 0.5);
            vertex("apex " + std::to_string(i), {0.0, 0.5, 0.0},
                   normalized({0.5 * std::cos(a), 1.0, 0.5 * std::sin(a)}));
        }
    } else {
        vertex("apex", {0.0, 0.5, 0.0}, {0.0, 1.0, 0.0});
    }
    const std::size_t firstRim = scene.vertices.size();
    const double lean = variant.normals == Normals::Slant ? 0.5 : 1.0;
    for (int i = 0; i <= n; ++i) {
        const double a = angle(i);
        const Vec3 raw{lean * std::cos(a), 1.0, lean * std::sin(a)};
        vertex("rim " + std::to_string(i), {std::cos(a), 0.0, std::sin(a)},
               variant.unitRimNormals ? normalized(raw) : raw);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        scene.triangles.push_back({perTriangle ? i : 0, firstRim + i, firstRim + i + 1});
    return scene;
}

namespace {

Fill fillOf(const Scene& scene, const Variant& variant, Term term)
{
    Fill fill;
    fill.shading = variant.shading;
    fill.interpolation = variant.interpolation;
    fill.twoSided = variant.twoSided;
    fill.cull = variant.cull;
    fill.clockwiseFront = variant.frontFace == FrontFace::Clockwise;
    fill.lighting = &scene.lighting;
    fill.term = term;
    return fill;
}

}  // namespace

Picture draw(const Scene& scene, int width, int height, const Variant& variant, Term term)
{
    const Fill fill = fillOf(scene, variant, term);
    // What of each triangle is drawn, and the box of pixels that it and the
    // markers can reach.
    std::vector<std::optional<Drawn>> drawn;
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    const auto reach = [&](double left, double bottom, double right, double top) {
        x0 = std::min(x0, static_cast<int>(std::floor(left)));
        y0 = std::min(y0, static_cast<int>(std::floor(bottom)));
        x1 = std::max(x1, static_cast<int>(std::ceil(right)));
        y1 = std::max(y1, static_cast<int>(std::ceil(top)));
    };
    for (const std::optional<WindowVertex>& marker : {std::optional(scene.marker), scene.secondMarker})
        if (marker && !marker->clipped)
            reach(marker->x - 3.0, marker->y - 3.0, marker->x + 3.0, marker->y + 3.0);
    for (const auto& corners : scene.triangles) {
        drawn.push_back(drawnPart(scene.vertices[corners[0]], scene.vertices[corners[1]], scene.vertices[corners[2]],
                                  fill, width, height));
        if (drawn.back())
            for (int i = 0; i < drawn.back()->polygon.count; ++i) {
                const WindowVertex& v = drawn.back()->polygon.corners[static_cast<std::size_t>(i)];
                reach(v.x, v.y, v.x, v.y);
            }
    }
    Framebuffer frame(width, height);
    frame.reach(x0, y0, x1, y1);
    frame.point(scene.marker, kMarkerColour);
    if (scene.secondMarker)
        frame.point(*scene.secondMarker, kMarkerColour);
    for (std::size_t t = 0; t < scene.triangles.size(); ++t)
        if (drawn[t])
            frame.triangle(*drawn[t], scene.vertices[scene.triangles[t][2]], static_cast<int>(t), fill);
    Picture picture = frame.take();
    picture.segments = variant.segments;
    // Neighbouring triangles share their colours along their edge only when
    // they share their corners' colours: not with flat shading, one apex for
    // each triangle, or two-sided lighting (where a neighbour may show the
    // other side).
    picture.smooth = variant.shading != Shading::Flat && variant.apexNormal == ApexNormal::Shared && !variant.twoSided;
    return picture;
}

Depths::Depths(const Scene& scene, int width, int height, const Variant& variant)
{
    markers_.push_back(scene.marker);
    if (scene.secondMarker)
        markers_.push_back(*scene.secondMarker);
    const Fill fill = fillOf(scene, variant, Term::All);
    for (const auto& corners : scene.triangles) {
        const std::optional<Drawn> drawn = drawnPart(scene.vertices[corners[0]], scene.vertices[corners[1]],
                                                     scene.vertices[corners[2]], fill, width, height);
        if (!drawn)
            continue;
        const Clipped& polygon = drawn->polygon;
        for (int i = 1; i + 1 < polygon.count; ++i) {
            const WindowVertex& a = polygon.corners[0];
            const WindowVertex& b = polygon.corners[static_cast<std::size_t>(i)];
            const WindowVertex& c = polygon.corners[static_cast<std::size_t>(i + 1)];
            const double area = edgeFunction(a, b, c.x, c.y);
            if (std::abs(area) < 1e-12)
                continue;
            parts_.push_back({a, b, c, area, std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}),
                              std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y})});
        }
    }
}

double Depths::at(int x, int y) const
{
    double depth = 1.0;
    for (const WindowVertex& marker : markers_)
        if (pointCovers(marker, x, y) && marker.z < depth)
            depth = marker.z;
    const double px = x + 0.5, py = y + 0.5;
    for (const Part& part : parts_) {
        if (px < part.left || px > part.right || py < part.bottom || py > part.top)
            continue;
        const Weights w = weightsAt(part.a, part.b, part.c, part.area, px, py);
        if (w.inside())
            depth = std::min(depth, w.depth(part.a, part.b, part.c));
    }
    return depth;
}

}  // namespace detail

Matrix turnsAfter(const std::vector<std::string>& presses)
{
    Matrix turns = identity();
    for (const std::string& key : presses) {
        if (key == "Left")
            turns = rotation(-2.0, 0, 1, 0) * turns;
        else if (key == "Right")
            turns = rotation(2.0, 0, 1, 0) * turns;
        else if (key == "Up")
            turns = rotation(-2.0, 1, 0, 0) * turns;
        else if (key == "Down")
            turns = rotation(2.0, 1, 0, 0) * turns;
    }
    return turns;
}

}  // namespace model
