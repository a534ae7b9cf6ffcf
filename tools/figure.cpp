/*
 * Draws the explanatory pictures with cairo: the rendered cone with its lighting vectors, a side
 * view of the same vectors, and a captioned row of pictures. Each follows one path: an image or a
 * plain ground is copied into a cairo surface, a context draws on it, and the result is copied
 * back into an image. Later strokes cover earlier ones, so the order of drawing decides what stays
 * visible. Cairo keeps the first error of a context and ignores further drawing, so each picture
 * tests the status once, after its last drawing call and before reading the pixels back.
 */
#include "tools/figure.hpp"

#include "tools/drawing.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {

namespace drawing {

// The surface may be larger than the image: pixels beyond the image's edges take the ground
// colour, and an image larger than the surface is cut off at the right and the bottom.
Surface surfaceOf(const picture::Image& image, int width, int height, picture::Rgb ground)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw texts::Failure(
            texts::Message("figure.cannot-make-picture", {std::to_string(width) + "x" + std::to_string(height)}));
    // Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards;
    // without the second it may go on using what it had cached.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows are found by the stride, which may be larger than 4 bytes times the width. The
        // offset is computed in ptrdiff_t so that a large picture does not overflow int.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const picture::Rgb c = x < image.width() && y < image.height() ? image.at(x, y) : ground;
            // In RGB24 a pixel is one 32-bit number in the machine's byte order, with red in bits
            // 16 to 23 and blue lowest, so shifts work on any machine. The colour {48, 48, 48}
            // becomes 0x303030.
            row[x] = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The inverse of surfaceOf, and tied to the same pixel layout: a surface of another format would
// be misread. The narrowing casts keep the low 8 bits after each shift, which drops the unused top
// byte.
picture::Image imageOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    picture::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            image.at(x, y) = {static_cast<std::uint8_t>(row[x] >> 16), static_cast<std::uint8_t>(row[x] >> 8),
                              static_cast<std::uint8_t>(row[x])};
    }
    return image;
}

texts::Argument reasonOf(cairo_t* cr)
{
    return texts::Argument::whole(cairo_status_to_string(cairo_status(cr)));
}

// The context holds its own reference to the surface. A failure to create it does not show here
// but as an error status, which the callers test at the end.
Context contextOf(cairo_surface_t* surface, double fontSize)
{
    Context context(cairo_create(surface));
    cairo_select_font_face(context.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), fontSize);
    return context;
}

// Places the text beside the point, in the direction (dx, dy), which should be a unit vector, with
// y growing downwards.
void label(cairo_t* cr, const std::string& text, double x, double y, double dx, double dy, Colour colour)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Half the text's extent along the direction is added to a gap of 6 pixels, so that the text
    // clears the point. For a text 40 wide and 10 high the centre moves 26 pixels when it goes
    // sideways and 11 when it goes up or down.
    const double away = 6 + std::abs(dx) * extents.width / 2 + std::abs(dy) * extents.height / 2;
    const double cx = x + dx * away, cy = y + dy * away;
    // Cairo starts text at its origin on the baseline, not at a corner of its box; taking off the
    // bearings centres the inked box itself on (cx, cy).
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 3);
    // The path is kept for the fill, which then covers the inner half of the black stroke and
    // leaves a dark rim that keeps the text legible on any background.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Colour colour)
{
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    // Avoids dividing by a length of zero, and leaves out arrows that would be no more than a dot,
    // such as a vector seen end-on.
    if (length < 2)
        return;
    const double ux = dx / length, uy = dy / length, head = std::min(8.0, length / 2);
    // Draws the whole arrow twice, first in black and wider, then in its colour. The shaft goes
    // from 4 pixels to 2, which leaves a black edge of 1 pixel on each side.
    for (const bool outline : {true, false}) {
        if (outline)
            cairo_set_source_rgb(cr, 0, 0, 0);
        else
            cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_set_line_width(cr, outline ? 4 : 2);
        cairo_move_to(cr, x0, y0);
        // The shaft stops short of the tip so that its round end does not blunt the point, yet
        // reaches into the head. For a length of 10 the head is 5 long: the shaft ends at 6 and
        // the head starts at 5.
        cairo_line_to(cr, x1 - ux * head * 0.8, y1 - uy * head * 0.8);
        cairo_stroke(cr);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x1 - ux * head - uy * head / 2, y1 - uy * head + ux * head / 2);
        cairo_line_to(cr, x1 - ux * head + uy * head / 2, y1 - uy * head - ux * head / 2);
        cairo_close_path(cr);
        if (outline) {
            cairo_set_line_width(cr, 2);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
}

}  // namespace drawing

using namespace drawing;

namespace {

const Colour kNormal{1.0, 1.0, 1.0};
const Colour kToLight{1.0, 0.85, 0.1};
const Colour kHalfway{0.2, 0.85, 1.0};
const Colour kToViewer{0.6, 0.6, 0.6};

}  // namespace

// Picks the vertices that face the light, in their own order, and adds the one with the largest
// n·H if it is not among them, so that one can come out of order at the end. Needs at least one
// vertex: for an empty list it would still return index 0.
std::vector<std::size_t> verticesThatMatter(const model::Explanation& explanation)
{
    std::vector<std::size_t> chosen;
    std::size_t highest = 0;
    for (std::size_t i = 0; i < explanation.vertices.size(); ++i) {
        const model::Terms& t = explanation.vertices[i].terms;
        if (t.nDotL > 0)
            chosen.push_back(i);
        // The strict comparison keeps the earliest vertex when several share the largest value,
        // such as the first and last rim vertices at one place.
        if (t.nDotH > explanation.vertices[highest].terms.nDotH)
            highest = i;
    }
    if (std::find(chosen.begin(), chosen.end(), highest) == chosen.end())
        chosen.push_back(highest);
    return chosen;
}

picture::Image annotatedFigure(const picture::Image& picture, const model::Explanation& explanation)
{
    const int width = picture.width(), height = picture.height();
    const Surface surface = surfaceOf(picture, width, height, {});
    // The font grows with the picture within limits: 300 pixels of height give 12, 100 give the
    // least, 9, and 600 the most, 18.
    const double size = std::clamp(height / 25.0, 9.0, 18.0);
    const Context context = contextOf(surface.get(), size);
    cairo_t* cr = context.get();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The screen's centre of the shown vertices: labels go outwards from it.
    double cx = 0, cy = 0;
    int shown = 0;
    for (const auto& v : explanation.vertices) {
        if (v.screen.placement == model::Placement::Shown) {
            cx += v.screen.x;
            cy += v.screen.y;
            ++shown;
        }
    }
    if (shown > 0) {
        cx /= shown;
        cy /= shown;
    }

    for (const std::size_t i : verticesThatMatter(explanation)) {
        const model::ExplainedVertex& v = explanation.vertices[i];
        if (v.screen.placement != model::Placement::Shown)
            continue;
        // A scaled cone can have normals of other lengths; dividing by the length makes this arrow
        // comparable with the other two, which are used as they come.
        const double n = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
        const struct {
            model::Triple direction;
            Colour colour;
        } vectors[] = {{{v.normal[0] / n, v.normal[1] / n, v.normal[2] / n}, kNormal},
                       {v.terms.toLight, kToLight},
                       {v.terms.halfway, kHalfway}};
        for (const auto& vector : vectors) {
            const model::Triple tip{v.position[0] + 0.5 * vector.direction[0],
                                    v.position[1] + 0.5 * vector.direction[1],
                                    v.position[2] + 0.5 * vector.direction[2]};
            // The tip is moved half a unit in eye space and then projected, so the arrows show the
            // perspective and look shorter when they point towards or away from the viewer. An
            // arrow whose tip is hidden or out of view is not drawn.
            const model::ScreenPoint end = model::toScreen(explanation, tip);
            if (end.placement == model::Placement::Shown)
                arrow(cr, v.screen.x, v.screen.y, end.x, end.y, vector.colour);
        }
    }

    // Vertices at one place (the last rim vertex closes the fan on the first)
    // share one label.
    std::vector<std::string> texts(explanation.vertices.size());
    for (std::size_t i = 0; i < explanation.vertices.size(); ++i) {
        const auto& v = explanation.vertices[i];
        const std::string text = v.name.rfind("rim ", 0) == 0 ? v.name.substr(4) : v.name;
        std::size_t first = i;
        for (std::size_t j = 0; j < i; ++j)
            if (std::hypot(explanation.vertices[j].screen.x - v.screen.x, explanation.vertices[j].screen.y - v.screen.y)
                < 1)
                first = std::min(first, j);
        // The names gather at the earliest vertex within one pixel, and the later ones keep an
        // empty text, which the next loop skips. With 12 segments, rim 0 is labelled "0 = 12".
        texts[first] += (texts[first].empty() ? "" : " = ") + text;
    }
    for (std::size_t i = 0; i < explanation.vertices.size(); ++i) {
        const auto& v = explanation.vertices[i];
        if (v.screen.placement != model::Placement::Shown || texts[i].empty())
            continue;
        cairo_arc(cr, v.screen.x, v.screen.y, 2.5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        // The label goes away from the centre of the shown vertices. A vertex within a pixel of
        // that centre has no usable direction, so its label goes straight up, which is -1 because
        // y grows downwards.
        double dx = v.screen.x - cx, dy = v.screen.y - cy;
        const double length = std::hypot(dx, dy);
        dx = length > 1 ? dx / length : 0;
        dy = length > 1 ? dy / length : -1;
        label(cr, texts[i], v.screen.x, v.screen.y, dx, dy);
    }

    // The key, in the top left corner.
    const struct {
        // The local vector texts does not hide the namespace here: before :: the language looks
        // only for namespaces, types and templates.
        texts::Message text;
        Colour colour;
    } keys[] = {{texts::Message("figure.key-normal"), kNormal},
                {texts::Message("figure.key-to-light"), kToLight},
                {texts::Message("figure.key-halfway"), kHalfway}};
    double y = size;
    for (const auto& key : keys) {
        arrow(cr, size * 0.5, y, size * 2.2, y, key.colour);
        cairo_move_to(cr, size * 2.8, y + size * 0.35);
        // Has to be set again for each entry, as arrow leaves its own colour as the source.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_show_text(cr, key.text.english().c_str());
        y += size * 1.4;
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw texts::Failure(texts::Message("figure.cannot-draw-figure", {reasonOf(cr)}));
    return imageOf(surface.get());
}

picture::Image sideView(const model::Explanation& explanation, int width, int height)
{
    const Surface surface = surfaceOf(picture::Image(), width, height, {});
    const double size = std::clamp(height / 25.0, 9.0, 18.0);
    const Context context = contextOf(surface.get(), size);
    cairo_t* cr = context.get();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // Seen from the left (from -x), eye space's z runs to the right, towards
    // the viewer, and y up; depth along x is dropped. The view takes in the
    // vertices, the tips of their arrows, and the light if it is positional
    // and not far off.
    const std::vector<std::size_t> matter = verticesThatMatter(explanation);
    // The bounds start inside out, so the first point included sets all four.
    double z0 = 1e9, z1 = -1e9, y0 = 1e9, y1 = -1e9;
    const auto include = [&](double z, double y) {
        z0 = std::min(z0, z);
        z1 = std::max(z1, z);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    for (const auto& v : explanation.vertices)
        include(v.position[2], v.position[1]);
    const auto unit = [](const model::Triple& t) {
        const double n = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
        return model::Triple{t[0] / n, t[1] / n, t[2] / n};
    };
    const model::Triple toViewer{0, 0, 1};
    // The tips included here must match the arrows drawn further down, in their directions and in
    // the length of 0.5; a longer arrow there could run out of the picture.
    for (const std::size_t i : matter) {
        const auto& v = explanation.vertices[i];
        for (const model::Triple& d : {unit(v.normal), v.terms.toLight, v.terms.halfway, toViewer})
            include(v.position[2] + 0.5 * d[2], v.position[1] + 0.5 * d[1]);
    }
    const model::Triple& light = explanation.light;
    // Only y and z are tested, since x is not seen in this view. Taking in a distant light would
    // shrink the cone to make room for it.
    const bool showLight = explanation.lightW != 0.0 && std::abs(light[1]) < 3 && std::abs(light[2]) < 3;
    if (showLight)
        include(light[2], light[1]);
    const double margin = size * 2.5;
    // One scale serves both axes, so angles stay true. At 400x300 the font is 12 and the margin
    // 30, which leaves 340 by 210 pixels. The lower bound of 1e-6 prevents a division by zero when
    // all points share one coordinate.
    const double scale =
        std::min((width - 2 * margin) / std::max(z1 - z0, 1e-6), (height - 3 * margin) / std::max(y1 - y0, 1e-6));
    const double cz = (z0 + z1) / 2, cy = (y0 + y1) / 2;
    const auto at = [&](double z, double y) {
        // Half a margin is added to the vertical centre to leave room for the caption: at 300
        // pixels of height the centre is 165, and the drawing stays between 60 and 270. The minus
        // sign turns y upwards.
        return std::pair{width / 2.0 + scale * (z - cz), (height + margin) / 2.0 - scale * (y - cy)};
    };

    // The fan's edges, in grey.
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_set_line_width(cr, 1);
    for (const auto& t : explanation.triangles) {
        for (int k = 0; k < 3; ++k) {
            const auto& a = explanation.vertices[t[static_cast<std::size_t>(k)]].position;
            // The remainder brings the third edge back to the first corner.
            const auto& b = explanation.vertices[t[static_cast<std::size_t>((k + 1) % 3)]].position;
            const auto [ax, ay] = at(a[2], a[1]);
            const auto [bx, by] = at(b[2], b[1]);
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, bx, by);
        }
    }
    // All the edges form one path and are stroked together, before the arrows and dots that must
    // lie on top.
    cairo_stroke(cr);
    if (showLight) {
        const auto [lx, ly] = at(light[2], light[1]);
        cairo_arc(cr, lx, ly, 4, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_fill(cr);
    }
    for (const std::size_t i : matter) {
        const auto& v = explanation.vertices[i];
        const auto [x, y] = at(v.position[2], v.position[1]);
        const struct {
            model::Triple direction;
            Colour colour;
        } vectors[] = {
            {toViewer, kToViewer}, {v.terms.toLight, kToLight}, {v.terms.halfway, kHalfway}, {unit(v.normal), kNormal}};
        // The normal comes last in the list, so it stays visible where it coincides with another
        // arrow.
        for (const auto& vector : vectors) {
            const auto [tx, ty] =
                at(v.position[2] + 0.5 * vector.direction[2], v.position[1] + 0.5 * vector.direction[1]);
            arrow(cr, x, y, tx, ty, vector.colour);
        }
        cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        const std::string& name = v.name;
        label(cr, name.rfind("rim ", 0) == 0 ? name.substr(4) : name, x, y, 0, 1);
    }
    const std::string caption = texts::Message("figure.seen-from-the-left").english();
    cairo_text_extents_t extents;
    cairo_text_extents(cr, caption.c_str(), &extents);
    cairo_move_to(cr, (width - extents.width) / 2 - extents.x_bearing, size * 1.4);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_show_text(cr, caption.c_str());
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw texts::Failure(texts::Message("figure.cannot-draw-side-view", {reasonOf(cr)}));
    return imageOf(surface.get());
}

picture::Image captionedRow(const std::vector<picture::Image>& pictures, const std::vector<std::string>& captions)
{
    // The size of the row is taken from the first picture, and front on an empty vector is
    // undefined.
    if (pictures.empty())
        throw std::logic_error("no pictures for the row");
    const int w = pictures.front().width(), h = pictures.front().height(), gap = 8;
    const double size = std::clamp(h / 12.0, 10.0, 16.0);
    const int count = static_cast<int>(pictures.size());
    // A gap stands on each side of every panel: three pictures of 200x150 give 3 * 200 + 4 * 8 =
    // 632 pixels of width. The height is 150 plus two gaps plus 20 for the captions, 186 in all.
    const int width = count * w + (count + 1) * gap, height = h + 2 * gap + static_cast<int>(size * 1.6);
    const Surface surface = surfaceOf(picture::Image(), width, height, {48, 48, 48});
    const Context context = contextOf(surface.get(), size);
    cairo_t* cr = context.get();
    for (int i = 0; i < count; ++i) {
        const picture::Image& picture = pictures[static_cast<std::size_t>(i)];
        // Every panel has the first picture's size, so a larger picture is cropped and a smaller
        // one filled up. The context keeps its own reference to the panel while it is the source,
        // so the panel may go out of scope after each turn.
        const Surface panel = surfaceOf(picture, w, h, {});
        cairo_set_source_surface(cr, panel.get(), gap + i * (w + gap), gap);
        cairo_paint(cr);
        // There may be fewer captions than pictures; the remaining panels then go without one.
        if (static_cast<std::size_t>(i) < captions.size()) {
            cairo_text_extents_t extents;
            const std::string& text = captions[static_cast<std::size_t>(i)];
            cairo_text_extents(cr, text.c_str(), &extents);
            cairo_move_to(cr, gap + i * (w + gap) + (w - extents.width) / 2 - extents.x_bearing, gap + h + size * 1.3);
            // Until this call the source is still the panel, and the text would be painted with
            // the picture's pixels.
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_show_text(cr, text.c_str());
        }
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw texts::Failure(texts::Message("figure.cannot-draw-row", {reasonOf(cr)}));
    return imageOf(surface.get());
}

}  // namespace tools
