#include "tools/vectors.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "figure/vectors.hpp"
#include "texts/texts.hpp"
#include "tools/drawing.hpp"

namespace tools {

namespace {

using model::Triple;
using namespace drawing;
using figure::degrees;

// The figure's words are the catalogue's (its rows vectors.*), in the
// language asked for; the vectors' letters and the command line's tokens
// are the same in both.
using texts::Language;

constexpr double kPi = 3.14159265358979323846;

// The colours of the arrows, none of them a grey, so that no text, line or
// blend of them with the ground takes an arrow's colour; n white, L yellow
// and H blue as in the pose's figure.
constexpr Colour byte(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0};
}
constexpr Colour kNormalColour = byte(255, 255, 255);
constexpr Colour kToLightColour = byte(255, 217, 26);
constexpr Colour kToViewerColour = byte(140, 230, 115);
constexpr Colour kHalfwayColour = byte(51, 217, 255);
constexpr Colour kMirroredColour = byte(255, 128, 191);
constexpr Colour kText = byte(230, 230, 230);
constexpr Colour kLines = byte(190, 190, 190);
constexpr picture::Rgb kGround{40, 40, 40};

double widthOf(cairo_t* cr, const std::string& line)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    return extents.x_advance;
}

}  // namespace

Language languageNamed(const std::string& word)
{
    std::string codes;
    for (const Language language : texts::languages()) {
        if (word == texts::codeOf(language))
            return language;
        codes += (codes.empty() ? "" : ", ") + std::string(texts::codeOf(language));
    }
    throw texts::Refusal(texts::Message("choice.not-a-value", {"--language", word, codes}));
}

std::size_t figureVertex(const model::Explanation& explanation, const std::string* asked)
{
    const picture::Image& image = explanation.picture.image;
    if (image.width() < kSmallestFigureWidth || image.height() < kSmallestFigureHeight)
        throw texts::Refusal(
            texts::Message("vectors.picture-too-small",
                           {std::to_string(kSmallestFigureWidth) + "x" + std::to_string(kSmallestFigureHeight),
                            std::to_string(image.width()) + "x" + std::to_string(image.height())}));
    return figure::vertexNamed(explanation, asked);
}

VectorFigure vectorFigure(const model::Explanation& explanation, std::size_t vertex, const model::Variant& variant,
                          const std::vector<std::string>& poseWords, Language language)
{
    const model::ExplainedVertex& v = explanation.vertices.at(vertex);
    const figure::Vectors d = figure::vectorsAt(v, variant);
    const figure::Legend legend = figure::legendOf(v, d, variant, poseWords, language);
    const int width = explanation.picture.image.width(), height = explanation.picture.image.height();
    const Surface surface = surfaceOf(picture::Image(), width, height, kGround);

    // The title across the top, the legend in two columns at the bottom
    // (the vectors and the values of the equation, then the angles), its
    // size fitted to the picture, and the drawing in the rest.
    const double margin = std::max(8.0, height / 40.0);
    const double titleSize = std::clamp(height / 28.0, 11.0, 22.0);
    const Context context = contextOf(surface.get(), titleSize);
    cairo_t* cr = context.get();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double titleWidth = widthOf(cr, legend.title);
    if (titleWidth > width - 2 * margin)
        cairo_set_font_size(cr, titleSize * (width - 2 * margin) / titleWidth);
    cairo_set_source_rgb(cr, kText.r, kText.g, kText.b);
    cairo_move_to(cr, margin, margin + titleSize);
    cairo_show_text(cr, legend.title.c_str());
    const double top = margin + titleSize * 1.6;

    const std::vector<std::string>& second = legend.groups[1];
    std::vector<std::string> first = legend.groups[0];
    first.push_back("");
    first.insert(first.end(), legend.groups[2].begin(), legend.groups[2].end());
    const auto widest = [&](const std::vector<std::string>& lines) {
        double out = 0;
        for (const std::string& line : lines)
            out = std::max(out, widthOf(cr, line));
        return out;
    };
    double size = std::clamp(height / 38.0, 9.0, 15.0);
    cairo_set_font_size(cr, size);
    const double gap = 3 * size;
    size *= std::min(1.0, (width - 2 * margin - gap) / (widest(first) + widest(second)));
    cairo_set_font_size(cr, size);
    const double rows = static_cast<double>(std::max(first.size(), second.size()));
    const double legendTop = height - margin - rows * size * 1.4;
    const double secondColumn = width - margin - widest(second);
    for (std::size_t i = 0; i < first.size() || i < second.size(); ++i) {
        const double y = legendTop + size + static_cast<double>(i) * size * 1.4;
        if (i < first.size()) {
            cairo_move_to(cr, margin, y);
            cairo_show_text(cr, first[i].c_str());
        }
        if (i < second.size()) {
            cairo_move_to(cr, secondColumn, y);
            cairo_show_text(cr, second[i].c_str());
        }
    }

    // The drawing: plane coordinates (right, up) from the vertex, one unit
    // a unit vector's length, fitted into the space above the legend.
    const auto inPlane = [&](const Triple& a) {
        const figure::InPlane p = figure::inPlane(d, a);
        return std::pair{p.x, p.y};
    };
    const struct {
        const char* letter;
        Triple direction;
        Colour colour;
    } arrows[] = {{"V", d.toViewer, kToViewerColour},
                  {"L", d.toLight, kToLightColour},
                  {"R", d.mirrored, kMirroredColour},
                  {"H", d.halfway, kHalfwayColour},
                  {"n", d.n, kNormalColour}};
    // The angles: θi between n and L, and the two that Blinn's and Phong's
    // highlights raise to the shininess, n to H and R to V; each arc between
    // the arrows as drawn (the shorter way round, from the plane angle
    // `from`), with the angle between the vectors themselves.
    struct Arc {
        double radius, from, sweep;
        std::string text;
    };
    std::vector<Arc> arcs;
    for (const auto& [a, b, radius, value] :
         {std::tuple{d.n, d.toLight, 0.28, "θi = "}, std::tuple{d.n, d.halfway, 0.55, ""},
          std::tuple{d.mirrored, d.toViewer, 0.72, ""}}) {
        const auto [ax, ay] = inPlane(a);
        const auto [bx, by] = inPlane(b);
        const double from = std::atan2(ay, ax);
        arcs.push_back({radius, from, std::remainder(std::atan2(by, bx) - from, 2 * kPi),
                        value + degrees(figure::angle(a, b), language)});
    }
    constexpr double kSurfaceHalf = 1.1;
    double x0 = -kSurfaceHalf, x1 = kSurfaceHalf, y0 = -0.15, y1 = 0.1;
    const auto include = [&](double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    for (const auto& a : arrows) {
        const auto [ax, ay] = inPlane(a.direction);
        include(ax, ay);
    }
    for (const Arc& arc : arcs)
        for (int k = 0; k <= 16; ++k)
            include(arc.radius * std::cos(arc.from + arc.sweep * k / 16),
                    arc.radius * std::sin(arc.from + arc.sweep * k / 16));
    const double drawingSize = std::clamp(height / 34.0, 10.0, 18.0);
    const double pad = drawingSize * 1.8;
    const double left = margin + pad, right = width - margin - pad, upper = top + pad, lower = legendTop - pad;
    const double scale = std::max(1.0, std::min((right - left) / (x1 - x0), (lower - upper) / (y1 - y0)));
    const double ox = (left + right) / 2 - scale * (x0 + x1) / 2, oy = (upper + lower) / 2 + scale * (y0 + y1) / 2;
    const auto at = [&](double px, double py) { return std::pair{ox + scale * px, oy - scale * py}; };
    cairo_set_font_size(cr, drawingSize);

    // The surface as the lighting sees it: the trace of the plane that the
    // normal stands on, hatched on its far side.
    cairo_set_source_rgb(cr, kLines.r, kLines.g, kLines.b);
    cairo_set_line_width(cr, 2);
    const auto [sx0, sy0] = at(-kSurfaceHalf, 0);
    const auto [sx1, sy1] = at(kSurfaceHalf, 0);
    cairo_move_to(cr, sx0, sy0);
    cairo_line_to(cr, sx1, sy1);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    for (double x = -kSurfaceHalf + 0.1; x <= kSurfaceHalf + 1e-9; x += 0.1) {
        const auto [hx0, hy0] = at(x, 0);
        const auto [hx1, hy1] = at(x - 0.07, -0.07);
        cairo_move_to(cr, hx0, hy0);
        cairo_line_to(cr, hx1, hy1);
    }
    cairo_stroke(cr);

    const auto [cx, cy] = at(0, 0);
    struct Placed {
        std::string text;
        double x, y, dx, dy;
    };
    std::vector<Placed> labels;
    cairo_set_line_width(cr, 1.2);
    for (const Arc& arc : arcs) {
        // In the picture, whose y runs down, the angles turn the other way.
        const double radius = arc.radius * scale;
        cairo_new_sub_path(cr);
        if (arc.sweep <= 0)
            cairo_arc(cr, cx, cy, radius, -arc.from, -arc.from - arc.sweep);
        else
            cairo_arc_negative(cr, cx, cy, radius, -arc.from, -arc.from - arc.sweep);
        cairo_stroke(cr);
        // The value beside the middle of the arc, or beyond its second arrow
        // where the arc is too short to hold it between the arrows.
        const double wide = widthOf(cr, arc.text);
        const double room = std::abs(arc.sweep) * (radius + 6 + wide / 2);
        const double where = room >= wide + 8
                                 ? arc.from + arc.sweep / 2
                                 : arc.from + arc.sweep + std::copysign((wide / 2 + 10) / radius, arc.sweep);
        labels.push_back({arc.text, cx + radius * std::cos(where), cy - radius * std::sin(where), std::cos(where),
                          -std::sin(where)});
    }
    for (const auto& a : arrows) {
        const auto [ax, ay] = inPlane(a.direction);
        const auto [tx, ty] = at(ax, ay);
        arrow(cr, cx, cy, tx, ty, a.colour);
        const double l = std::hypot(ax, ay);
        labels.push_back({a.letter, tx, ty, l > 1e-6 ? ax / l : 0, l > 1e-6 ? -ay / l : -1});
    }
    // The surface's name under the hatching: the first of these places that
    // keeps clear of the arrows, else the clearest.
    double best = -1;
    std::pair<double, double> place{0.7, -0.07};
    for (const double y : {-0.07, -0.3}) {
        for (const double x : {0.7, -0.7, 0.35, -0.35}) {
            double nearest = 1e9;
            for (const auto& a : arrows) {
                const auto [ax, ay] = inPlane(a.direction);
                for (int k = 0; k <= 10; ++k)
                    nearest = std::min(nearest, std::hypot(ax * k / 10 - x, ay * k / 10 - (y - 0.08)));
            }
            if (nearest > best && best < 0.2) {
                best = nearest;
                place = {x, y};
            }
        }
    }
    const auto [ex, ey] = at(place.first, place.second);
    labels.push_back({texts::Message("vectors.surface").in(language), ex, ey, 0, 1});
    for (const Placed& p : labels)
        label(cr, p.text, p.x, p.y, p.dx, p.dy, kText);
    cairo_arc(cr, cx, cy, 3, 0, 2 * kPi);
    cairo_set_source_rgb(cr, kText.r, kText.g, kText.b);
    cairo_fill(cr);

    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw texts::Failure(texts::Message("vectors.cannot-draw", {reasonOf(cr)}));
    VectorFigure figure{imageOf(surface.get()), legend.title};
    for (const auto& group : legend.groups) {
        figure.legend += "\n";
        for (const std::string& line : group)
            figure.legend += "\n" + line;
    }
    return figure;
}

}  // namespace tools
