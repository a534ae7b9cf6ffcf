// Rasterising: vertices into the window, and triangles into pixels with
// their colours interpolated (or lit at every pixel), the depth test, and
// where a point lands in the finished picture. Internal to the model.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/cone_model.hpp"
#include "model/lighting.hpp"
#include "model/vectors.hpp"

namespace model::detail {

// A vertex after projection: its clip coordinates, and from them its
// window position, window depth and 1/w for perspective-correct
// interpolation; its lit colours (front, and back for two-sided lighting; a
// secondary one, the specular, when it is kept separate), and (for lighting
// at every pixel) its eye position and normal.
struct WindowVertex {
    Vec4 clip;
    double x = 0, y = 0, z = 0, inverseW = 0;
    bool clipped = false;  // outside the view volume
    Vec3 colour, backColour;
    Vec3 secondary, backSecondary;
    Vec3 eye, normal;
};

WindowVertex toWindow(const Matrix& project, Vec4 eye, int width, int height);

// A triangle cut to the part of it between the near and the far plane, as
// GL clips it before dividing by w: the corners of a convex polygon (none
// if nothing is left, at most five), in the triangle's order. A corner made
// on a plane has the attributes of its point of the edge, interpolated
// linearly in clip coordinates, which is linearly in the scene. A triangle
// that lies between the planes comes back as it is.
struct Clipped {
    std::array<WindowVertex, 5> corners;
    int count = 0;
};
Clipped clipToDepthRange(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, int width, int height);

// Twice the polygon's signed area in the window, positive where its corners
// run counter-clockwise: GL's test of which side faces the viewer, made
// after clipping, so that a triangle reaching behind the eye is judged by
// the part of it that is drawn.
double windowArea(const Clipped& polygon);

// How the pixels inside a triangle get their colour.
struct Fill {
    Shading shading = Shading::Gouraud;
    Interpolation interpolation = Interpolation::Perspective;
    bool twoSided = false;
    Cull cull = Cull::Off;
    bool clockwiseFront = false;  // glFrontFace(GL_CW)
    // For lighting at every pixel: the light, and the terms that count.
    const Lighting* lighting = nullptr;
    Term term = Term::All;
};

// What of a triangle is drawn: the polygon that clipping leaves, and
// whether it shows its back lit from that side; none if it is culled, seen
// edge-on or clipped away. The triangle shows its front when its drawn
// part's corners run counter-clockwise on the screen (clockwise, with
// glFrontFace(GL_CW)).
struct Drawn {
    Clipped polygon;
    bool back = false;
};
std::optional<Drawn> drawnPart(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, const Fill& fill,
                               int width, int height);

// Twice the signed area of the triangle p, q, (x, y) in the window,
// positive where its corners run counter-clockwise.
inline double edgeFunction(const WindowVertex& p, const WindowVertex& q, double x, double y)
{
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
}

// The share of each corner at a point of a triangle in the window, given
// the triangle's edgeFunction(a, b, c.x, c.y); the point lies in the
// triangle where none is negative.
struct Weights {
    double a = 0, b = 0, c = 0;
    bool inside() const { return a >= 0 && b >= 0 && c >= 0; }
    // The window depth there, linear in the window; clipping leaves every
    // depth in GL's range but for rounding.
    double depth(const WindowVertex& pa, const WindowVertex& pb, const WindowVertex& pc) const
    {
        return std::clamp(a * pa.z + b * pb.z + c * pc.z, 0.0, 1.0);
    }
};
inline Weights weightsAt(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, double area, double x,
                         double y)
{
    return {edgeFunction(b, c, x, y) / area, edgeFunction(c, a, x, y) / area, edgeFunction(a, b, x, y) / area};
}

// Whether a point's 4x4 square covers the pixel (x, y), counted from the
// bottom left: the pixels whose centres lie within the square around the
// point's pixel corner. A point outside the view volume is clipped whole.
inline bool pointCovers(const WindowVertex& v, int x, int y)
{
    if (v.clipped)
        return false;
    const int cx = static_cast<int>(std::floor(v.x + 0.5));
    const int cy = static_cast<int>(std::floor(v.y + 0.5));
    return x >= cx - 2 && x < cx + 2 && y >= cy - 2 && y < cy + 2;
}

// The depth buffer of this thread's frames: one for each thread, kept from
// frame to frame (for as long as the window's size stays), since at
// 4000x4000 making, clearing and freeing its 128 MB cost more than drawing
// the cone. The picture does not hold it.
std::vector<double>& depthBuffer(std::size_t pixels);

// The frame as it is drawn, kept as the picture will hold it (top row
// first, 8-bit colours), so that handing it over copies nothing.
class Framebuffer {
public:
    Framebuffer(int width, int height)
        : width_(width), height_(height),
          picture_{picture::Image(width, height),
                   std::vector<int>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBackground)},
          depth_(depthBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)))
    {
    }

    // Makes the depth test ready for the fragments within this box of pixels
    // (from the bottom left, both corners in it): the only depths that the
    // frame's fragments read, which are reset there and nowhere else.
    void reach(int x0, int y0, int x1, int y1)
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, width_ - 1);
        y1 = std::min(y1, height_ - 1);
        for (int y = y0; y <= y1; ++y) {
            const auto row = depth_.begin() + static_cast<std::ptrdiff_t>(height_ - 1 - y) * width_;
            std::fill(row + x0, row + x1 + 1, 1.0);
        }
    }

    // Whether a fragment at (x, y), counted from the bottom left as in GL,
    // lies in the window and passes the depth test GL_LESS against what is
    // there.
    bool nearer(int x, int y, double depth) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_
               && depth < depth_[static_cast<std::size_t>((height_ - 1 - y) * width_ + x)];
    }

    // Stores the fragment if it passes.
    void fragment(int x, int y, double depth, Vec3 colour, int surface)
    {
        if (!nearer(x, y, depth))
            return;
        const int row = height_ - 1 - y;
        const std::size_t i = static_cast<std::size_t>(row * width_ + x);
        depth_[i] = depth;
        picture_.image.at(x, row) = toRgb(colour);
        picture_.surface[i] = surface;
    }

    // A non-antialiased point of even size 4 (pointCovers).
    void point(const WindowVertex& v, Vec3 colour)
    {
        if (v.clipped)
            return;
        const int cx = static_cast<int>(std::floor(v.x + 0.5));
        const int cy = static_cast<int>(std::floor(v.y + 0.5));
        for (int y = cy - 2; y < cy + 2; ++y)
            for (int x = cx - 2; x < cx + 2; ++x)
                fragment(x, y, v.z, colour, kMarker);
    }

    // Fills the pixels whose centres lie in a triangle's drawn part (from
    // drawnPart), with colours (or, lit at every pixel, eye positions and
    // normals) interpolated perspective-correctly or linearly in the window,
    // and depth linearly in the window. A triangle cut by a plane is drawn as
    // a fan of triangles from its first corner, as GL draws the polygon that
    // clipping leaves; with flat shading every part has the colour of the
    // triangle's last vertex.
    void triangle(const Drawn& drawn, const WindowVertex& last, int surface, const Fill& fill)
    {
        const Clipped& polygon = drawn.polygon;
        const Vec3 flat = drawn.back ? last.backColour + last.backSecondary : last.colour + last.secondary;
        for (int i = 1; i + 1 < polygon.count; ++i)
            part(polygon.corners[0], polygon.corners[static_cast<std::size_t>(i)],
                 polygon.corners[static_cast<std::size_t>(i + 1)], surface, fill, drawn.back, flat);
    }

    Picture take() { return std::move(picture_); }

private:
    // One triangle of what clipping left, all of it between the planes.
    void part(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, int surface, const Fill& fill,
              bool back, Vec3 flat)
    {
        const double area = edgeFunction(a, b, c.x, c.y);
        if (std::abs(area) < 1e-12)
            return;
        const auto colourOf = [&](const WindowVertex& v) { return back ? v.backColour : v.colour; };
        const auto secondaryOf = [&](const WindowVertex& v) { return back ? v.backSecondary : v.secondary; };
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        const bool perspective = fill.interpolation == Interpolation::Perspective;
        for (int y = y0; y <= y1; ++y) {
            // Only the stretch of the row that can lie inside is visited: each
            // edge's function is linear along the row, and a pixel of margin
            // on either side leaves the test below to decide every pixel.
            int from = x0, to = x1;
            const double py = y + 0.5;
            for (const auto& [p, q] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
                const double slope = -(q->y - p->y) * (area > 0 ? 1.0 : -1.0);  // along x, with the inside positive
                const double at0 = edgeFunction(*p, *q, 0.5, py) * (area > 0 ? 1.0 : -1.0);
                if (slope == 0.0) {
                    if (at0 < 0.0)
                        from = x1 + 1;
                    continue;
                }
                // Where the function is 0, in pixels from x = 0, kept within the row.
                const double crossing = std::clamp(-at0 / slope, -1.0, static_cast<double>(width_));
                if (slope > 0.0)
                    from = std::max(from, static_cast<int>(std::floor(crossing)) - 1);
                else
                    to = std::min(to, static_cast<int>(std::ceil(crossing)) + 1);
            }
            for (int x = from; x <= to; ++x) {
                const Weights w = weightsAt(a, b, c, area, x + 0.5, py);
                if (!w.inside())
                    continue;
                // The depth test first: a fragment it rejects needs no colour
                // (lighting it at the pixel is most of its cost).
                const double depth = w.depth(a, b, c);
                if (!nearer(x, y, depth))
                    continue;
                double qa = w.a, qb = w.b, qc = w.c;
                if (perspective) {
                    qa *= a.inverseW;
                    qb *= b.inverseW;
                    qc *= c.inverseW;
                    const double q = qa + qb + qc;
                    qa /= q;
                    qb /= q;
                    qc /= q;
                }
                const auto blend = [&](Vec3 va, Vec3 vb, Vec3 vc) { return qa * va + qb * vb + qc * vc; };
                Vec3 colour;
                switch (fill.shading) {
                case Shading::Gouraud:
                    colour = blend(colourOf(a), colourOf(b), colourOf(c))
                             + blend(secondaryOf(a), secondaryOf(b), secondaryOf(c));
                    break;
                case Shading::Flat:
                    colour = flat;
                    break;
                case Shading::PerPixel: {
                    const Vec3 normal = normalized(blend(a.normal, b.normal, c.normal));
                    colour = lightVertex(blend(a.eye, b.eye, c.eye), back ? -1.0 * normal : normal, *fill.lighting)
                                 .colour(fill.term);
                    break;
                }
                }
                fragment(x, y, depth, colour, surface);
            }
        }
    }

    int width_;
    int height_;
    Picture picture_;
    std::vector<double>& depth_;
};

// Where a point lands: out of view if outside the view volume or the
// window, hidden if the depth at its pixel (from the top left) is nearer by
// more than the allowance.
ScreenPoint place(const WindowVertex& v, int width, int height, const std::function<double(int, int)>& depthAt,
                  double allowance);

// Whether the picture runs on smoothly from one surface to the other.
bool continuous(const Picture& picture, int a, int b);

}  // namespace model::detail
