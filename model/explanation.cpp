// A pose taken apart: every vertex's place and terms, the triangles'
// centres, and where points land on the screen.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "model/cone_model.hpp"
#include "model/fan.hpp"

namespace model {

using namespace detail;

namespace {

// Where a point lands, given its window place and the allowance by which a
// nearer depth at its pixel may lie before it counts as hidden.
using Placer = std::function<ScreenPoint(const WindowVertex&, double)>;

// Everything but the picture, with the points placed by the placer.
Explanation explained(const Scene& scene, int width, int height, const Variant& variant, const Placer& place)
{
    Explanation explanation;
    explanation.width = width;
    explanation.height = height;
    const Vec4& light = scene.lighting.light;
    explanation.lightW = light.w;
    explanation.light = light.w != 0.0 ? Triple{light.x / light.w, light.y / light.w, light.z / light.w}
                                       : Triple{light.x, light.y, light.z};
    // The marker's own pixels show the marker, unless the cone is nearer.
    explanation.marker = place(scene.marker, 1e-9);
    if (scene.secondMarker) {
        const Vec4& second = scene.lighting.secondLight;
        explanation.secondLight = Triple{second.x / second.w, second.y / second.w, second.z / second.w};
        explanation.secondMarker = place(*scene.secondMarker, 1e-9);
    }
    explanation.triangles = scene.triangles;
    explanation.projection = scene.project;
    for (const auto& corners : scene.triangles) {
        const WindowVertex &a = scene.vertices[corners[0]], &b = scene.vertices[corners[1]],
                           &c = scene.vertices[corners[2]];
        const Vec3 eye = (1.0 / 3.0) * (a.eye + b.eye + c.eye);
        // With two-sided lighting a triangle that shows its back (the corners
        // of its drawn part clockwise on the screen) is lit with the normal
        // reversed.
        const bool counterClockwise = windowArea(clipToDepthRange(a, b, c, width, height)) > 0;
        const bool back = variant.twoSided && counterClockwise == (variant.frontFace == FrontFace::Clockwise);
        const Vec3 normal = (back ? -1.0 : 1.0) * normalized(a.normal + b.normal + c.normal);
        TriangleCentre centre;
        // Where each corner weighs a third: the centre's own place on the
        // screen when colours run perspective-correctly, the middle of the
        // corners' places when they run linearly across the window (and
        // out of view if a corner is, which clipping would move).
        WindowVertex middle = toWindow(scene.project, {eye.x, eye.y, eye.z, 1.0}, width, height);
        if (variant.interpolation == Interpolation::ScreenLinear) {
            middle.x = (a.x + b.x + c.x) / 3.0;
            middle.y = (a.y + b.y + c.y) / 3.0;
            middle.z = (a.z + b.z + c.z) / 3.0;
            middle.clipped = a.clipped || b.clipped || c.clipped;
        }
        centre.screen = place(middle, 1e-2);
        centre.position = triple(eye);
        centre.normal = triple(normal);
        centre.terms = terms(lightVertex(eye, normal, scene.lighting));
        centre.gouraud = toRgb(
            (1.0 / 3.0)
            * (back ? a.backColour + b.backColour + c.backColour + a.backSecondary + b.backSecondary + c.backSecondary
                    : a.colour + b.colour + c.colour + a.secondary + b.secondary + c.secondary));
        explanation.centres.push_back(centre);
    }
    for (std::size_t i = 0; i < scene.vertices.size(); ++i) {
        const WindowVertex& v = scene.vertices[i];
        ExplainedVertex vertex;
        vertex.name = scene.names[i];
        // A vertex lies on its own triangles, whose depth at the pixel centre
        // may differ from its own by a few thousandths: only a clearly nearer
        // surface hides it.
        vertex.screen = place(v, 1e-2);
        vertex.position = triple(v.eye);
        vertex.normal = triple(v.normal);
        vertex.terms = terms(scene.lit[i]);
        if (variant.twoSided)
            vertex.back = terms(scene.litBack[i]);
        for (std::size_t t = 0; t < scene.triangles.size(); ++t) {
            const auto& corners = scene.triangles[t];
            if (std::find(corners.begin(), corners.end(), i) != corners.end())
                vertex.triangles.push_back(static_cast<int>(t));
        }
        explanation.vertices.push_back(vertex);
    }
    return explanation;
}

// The same, with each point placed by a depth test of its pixel.
Explanation explained(const Scene& scene, int width, int height, const Variant& variant)
{
    const Depths depths(scene, width, height, variant);
    const auto depthAt = [&](int x, int y) { return depths.at(x, height - 1 - y); };
    return explained(scene, width, height, variant, [&](const WindowVertex& v, double allowance) {
        return place(v, width, height, depthAt, allowance);
    });
}

}  // namespace

Explanation explain(const Matrix& modelview, int width, int height, const Variant& variant)
{
    const Scene scene = buildScene(modelview, width, height, variant, Term::All);
    Explanation explanation = explained(scene, width, height, variant);
    explanation.picture = draw(scene, width, height, variant, Term::All);
    return explanation;
}

Explanation explainTerms(const Matrix& modelview, int width, int height, const Variant& variant)
{
    return explained(buildScene(modelview, width, height, variant, Term::All), width, height, variant);
}

std::optional<PixelPlace> pixelNextTo(const Explanation& explanation, std::size_t vertex)
{
    const ExplainedVertex& v = explanation.vertices.at(vertex);
    if (v.screen.placement != Placement::Shown)
        return std::nullopt;
    const Picture& picture = explanation.picture;
    std::optional<PixelPlace> best;
    double bestDistance = 30.0;
    for (const int t : v.triangles) {
        const auto& corners = explanation.triangles[static_cast<std::size_t>(t)];
        const ScreenPoint& a = explanation.vertices[corners[0]].screen;
        const ScreenPoint& b = explanation.vertices[corners[1]].screen;
        const ScreenPoint& c = explanation.vertices[corners[2]].screen;
        const double cx = (a.x + b.x + c.x) / 3.0 - v.screen.x, cy = (a.y + b.y + c.y) / 3.0 - v.screen.y;
        const double length = std::sqrt(cx * cx + cy * cy);
        if (length < 1e-9)
            continue;
        for (double d = 1.0; d < std::min(bestDistance, length); d += 0.5) {
            const int x = static_cast<int>(std::floor(v.screen.x + d * cx / length));
            const int y = static_cast<int>(std::floor(v.screen.y + d * cy / length));
            if (x < 1 || y < 1 || x >= picture.image.width() - 1 || y >= picture.image.height() - 1)
                continue;
            if (picture.surfaceAt(x, y) == t && !isEdge(picture, x, y)) {
                best = PixelPlace{x, y};
                bestDistance = d;
                break;
            }
        }
    }
    return best;
}

texts::Message vertexLabel(const std::string& name)
{
    const std::size_t space = name.find(' ');
    if (space == std::string::npos)
        return texts::Message("vertex.apex");
    const std::string number = name.substr(space + 1);
    return texts::Message(name.compare(0, space, "rim") == 0 ? "vertex.rim" : "vertex.apex-of", {number});
}

ScreenPoint toScreen(const Explanation& explanation, const Triple& eye)
{
    const WindowVertex v =
        toWindow(explanation.projection, {eye[0], eye[1], eye[2], 1.0}, explanation.width, explanation.height);
    ScreenPoint point;
    point.x = v.x;
    point.y = explanation.height - v.y;
    point.placement = v.clipped ? Placement::OutOfView : Placement::Shown;
    return point;
}

}  // namespace model
