// What the figures share for drawing with cairo over a picture: the
// surface and its context, the picture read back, arrows and labels.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "picture/image.hpp"
#include "texts/texts.hpp"

namespace tools::drawing {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A cairo surface of the given size holding the picture, the ground where
// the picture does not reach; and the picture read back from a surface.
Surface surfaceOf(const picture::Image& image, int width, int height, picture::Rgb ground);
picture::Image imageOf(cairo_surface_t* surface);

// A context on the surface, writing in DejaVu Sans of the given size.
Context contextOf(cairo_surface_t* surface, double fontSize);

// Why drawing on the context failed, in cairo's words.
texts::Argument reasonOf(cairo_t* cr);

struct Colour {
    double r, g, b;
};

// An arrow from (x0, y0) to (x1, y1), in the colour on a black outline.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Colour colour);

// Text beside the point (x, y), out along the unit direction (dx, dy), in
// the colour on a dark outline, so that it reads on any part of a picture.
void label(cairo_t* cr, const std::string& text, double x, double y, double dx, double dy,
           Colour colour = {1.0, 1.0, 1.0});

}  // namespace tools::drawing
