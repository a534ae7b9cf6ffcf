/*
 * Carries vertices from eye coordinates to the window and settles which part of each triangle is
 * drawn. toWindow projects a vertex; drawnPart clips a triangle, measures its signed area and
 * culls it. Both draw and Depths start from drawnPart's polygon, so the picture and the depth
 * query agree on the shape. place and isEdge then answer questions about points and pixels of the
 * result. The only state kept between calls is depthBuffer's vector, one for each thread.
 */
#include "model/raster.hpp"

namespace model {
namespace detail {

namespace {

// The division by w and the viewport: the window place of a vertex whose
// clip coordinates are set.
void divide(WindowVertex& v, int width, int height)
{
    const Vec4& clip = v.clip;
    // Written as a negated "inside" test so that a negative w or a NaN also counts as clipped. A
    // flagged vertex can still belong to a visible triangle, because clipping works from the clip
    // coordinates and not from this flag.
    v.clipped = !(std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w);
    v.inverseW = 1.0 / clip.w;
    v.x = (clip.x * v.inverseW + 1.0) * width / 2.0;
    v.y = (clip.y * v.inverseW + 1.0) * height / 2.0;
    v.z = (clip.z * v.inverseW + 1.0) / 2.0;
}

Vec3 mix(Vec3 p, Vec3 q, double t)
{
    return p + t * (q - p);
}

// The point a fraction t of the way from p to q, with its attributes.
WindowVertex between(const WindowVertex& p, const WindowVertex& q, double t, int width, int height)
{
    WindowVertex v;
    // The cut is made in clip coordinates and divided afterwards, since window positions do not
    // vary linearly with t once divided by w.
    v.clip = {p.clip.x + t * (q.clip.x - p.clip.x), p.clip.y + t * (q.clip.y - p.clip.y),
              p.clip.z + t * (q.clip.z - p.clip.z), p.clip.w + t * (q.clip.w - p.clip.w)};
    divide(v, width, height);
    v.colour = mix(p.colour, q.colour, t);
    v.backColour = mix(p.backColour, q.backColour, t);
    v.secondary = mix(p.secondary, q.secondary, t);
    v.backSecondary = mix(p.backSecondary, q.backSecondary, t);
    v.eye = mix(p.eye, q.eye, t);
    v.normal = mix(p.normal, q.normal, t);
    return v;
}

// Keeps the part of the polygon where the distance is not negative (one
// Sutherland-Hodgman step). A corner on the plane is kept as it is, and a
// new corner is made only where an edge crosses from one side to the other.
Clipped keep(const Clipped& in, double (*distance)(const Vec4&), int width, int height)
{
    Clipped out;
    for (int i = 0; i < in.count; ++i) {
        const WindowVertex& p = in.corners[static_cast<std::size_t>(i)];
        const WindowVertex& q = in.corners[static_cast<std::size_t>((i + 1) % in.count)];
        const double dp = distance(p.clip), dq = distance(q.clip);
        if (dp >= 0.0)
            out.corners[static_cast<std::size_t>(out.count++)] = p;
        // With dp = 1 and dq = -3 the cut lies at t = 1/4. Opposite strict signs keep the divisor
        // from being 0. Each plane adds at most one corner to a convex polygon, so a triangle
        // grows from 3 to 4 to 5, which the array just holds.
        if ((dp > 0.0 && dq < 0.0) || (dp < 0.0 && dq > 0.0))
            out.corners[static_cast<std::size_t>(out.count++)] = between(p, q, dp / (dp - dq), width, height);
    }
    return out;
}

// How far inside the near plane (z = -w) and the far plane (z = w) a point
// lies, in clip coordinates.
double nearDistance(const Vec4& clip)
{
    return clip.z + clip.w;
}
double farDistance(const Vec4& clip)
{
    return clip.w - clip.z;
}

}  // namespace

WindowVertex toWindow(const Matrix& project, Vec4 eye, int width, int height)
{
    WindowVertex v;
    v.clip = project * eye;
    divide(v, width, height);
    v.eye = {eye.x, eye.y, eye.z};
    return v;
}

Clipped clipToDepthRange(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, int width, int height)
{
    Clipped triangle;
    triangle.corners[0] = a;
    triangle.corners[1] = b;
    triangle.corners[2] = c;
    triangle.count = 3;
    // Only near and far are cut here; what sticks out at the sides is left to the Framebuffer's
    // pixel bounds.
    for (const WindowVertex* v : {&a, &b, &c})
        if (nearDistance(v->clip) < 0.0 || farDistance(v->clip) < 0.0)
            return keep(keep(triangle, nearDistance, width, height), farDistance, width, height);
    return triangle;
}

std::vector<double>& depthBuffer(std::size_t pixels)
{
    // With an unchanged pixel count the last frame's depths are still in it, so Framebuffer::reach
    // must reset the box before drawing. Frames on one thread share this vector and must not be
    // drawn interleaved.
    thread_local std::vector<double> depth;
    if (depth.size() != pixels)
        depth = std::vector<double>(pixels, 1.0);
    return depth;
}

std::optional<Drawn> drawnPart(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, const Fill& fill,
                               int width, int height)
{
    Drawn drawn;
    drawn.polygon = clipToDepthRange(a, b, c, width, height);
    const double area = windowArea(drawn.polygon);
    // This also drops a polygon that clipping emptied, whose area is 0.
    if (std::abs(area) < 1e-12)
        return std::nullopt;
    // An area of -5 is a front when clockwiseFront is set and a back when it is not.
    const bool front = (area > 0) != fill.clockwiseFront;
    if ((fill.cull == Cull::Back && !front) || (fill.cull == Cull::Front && front))
        return std::nullopt;
    drawn.back = fill.twoSided && !front;
    return drawn;
}

double windowArea(const Clipped& polygon)
{
    double area = 0.0;
    const WindowVertex& a = polygon.corners[0];
    for (int i = 1; i + 1 < polygon.count; ++i) {
        const WindowVertex& b = polygon.corners[static_cast<std::size_t>(i)];
        const WindowVertex& c = polygon.corners[static_cast<std::size_t>(i + 1)];
        area += edgeFunction(a, b, c.x, c.y);
    }
    return area;
}

ScreenPoint place(const WindowVertex& v, int width, int height, const std::function<double(int, int)>& depthAt,
                  double allowance)
{
    ScreenPoint point;
    point.x = v.x;
    // Window y runs up and the picture's rows run down, so depthAt is asked with rows from the
    // top, unlike Depths::at.
    point.y = height - v.y;
    const int px = static_cast<int>(std::floor(point.x)), py = static_cast<int>(std::floor(point.y));
    if (v.clipped || px < 0 || py < 0 || px >= width || py >= height)
        return point;
    // With v.z 0.50 and an allowance of 0.01, a stored depth of 0.48 hides the point and 0.495
    // does not.
    point.placement = depthAt(px, py) < v.z - allowance ? Placement::Hidden : Placement::Shown;
    return point;
}

bool continuous(const Picture& picture, int a, int b)
{
    if (a == b)
        return true;
    if (a < 0 || b < 0 || !picture.smooth)
        return false;
    const int apart = std::abs(a - b);
    // The fan closes on itself: with 12 segments, triangles 0 and 11 are 11 apart and still
    // neighbours.
    return apart == 1 || apart == picture.segments - 1;
}

} // namespace detail

using detail::continuous;

bool isEdge(const Picture& expected, int x, int y)
{
    const int here = expected.surfaceAt(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // Places outside the picture are skipped, so its border alone does not make an edge.
            if (nx < 0 || ny < 0 || nx >= expected.image.width() || ny >= expected.image.height())
                continue;
            if (!continuous(expected, here, expected.surfaceAt(nx, ny)))
                return true;
        }
    }
    return false;
}

} // namespace model
