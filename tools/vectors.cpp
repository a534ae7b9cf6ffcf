#include "tools/vectors.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "options/variant_options.hpp"
#include "texts/texts.hpp"
#include "tools/drawing.hpp"

namespace tools {

namespace {

using model::Triple;
using namespace drawing;

// The figure's words are the catalogue's (its rows vectors.*), in the
// language asked for; the vectors' letters and the command line's tokens
// are the same in both.
using texts::Language;

// Words of the figure that a row holds as they are written, however long:
// the pose's keys, the options.
texts::Argument written(const std::string& words)
{
    return texts::Argument::whole(words);
}

// A number as the language writes it, with the minus sign: 0.321 and
// −0.288 in English, 0,321 and −0,288 in German. Rounded values that would
// read as −0 read as 0.
std::string number(double value, int decimals, Language language)
{
    char digits[64];
    const double limit = 0.5 * std::pow(10.0, -decimals);
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::abs(value) < limit ? 0.0 : value);
    std::string out;
    for (const char* c = digits; *c; ++c)
        out += *c == '-' ? "−" : *c == '.' && language == Language::German ? "," : std::string(1, *c);
    return out;
}

// The shininess as written on the command line, without trailing zeros.
std::string exponent(double value, Language language)
{
    std::string out = number(value, 6, language);
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.' || out.back() == ',')
        out.pop_back();
    return out;
}

std::string degrees(double value, Language language)
{
    return number(value, 1, language) + "°";
}

// A vector's coordinates: (−0.288, 0.707, 0.646), in German with
// semicolons between numbers with decimals, (−0,288; 0,707; 0,646).
std::string coordinates(const Triple& t, Language language)
{
    const char* between = language == Language::German ? "; " : ", ";
    return "(" + number(t[0], 3, language) + between + number(t[1], 3, language) + between + number(t[2], 3, language)
           + ")";
}

double dot(const Triple& a, const Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Triple cross(const Triple& a, const Triple& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// a + k b
Triple plus(const Triple& a, const Triple& b, double k)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}

Triple scaled(const Triple& a, double k)
{
    return {k * a[0], k * a[1], k * a[2]};
}

double length(const Triple& a)
{
    return std::sqrt(dot(a, a));
}

Triple unit(const Triple& a)
{
    const double l = length(a);
    return {a[0] / l, a[1] / l, a[2] / l};
}

constexpr double kPi = 3.14159265358979323846;

// The angle between two unit vectors, in degrees.
double angle(const Triple& a, const Triple& b)
{
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * 180.0 / kPi;
}

// How far a unit vector stands off a plane, in degrees, given the plane's
// unit normal.
double offPlane(const Triple& a, const Triple& across)
{
    return std::asin(std::min(1.0, std::abs(dot(a, across)))) * 180.0 / kPi;
}

// The vectors at the vertex, unit length, in eye coordinates, and the
// plane they are drawn in.
struct Vectors {
    Triple n{}, toLight{}, toViewer{}, halfway{}, mirrored{};
    double normalLength = 1;
    // The drawing's axes: right and up in the plane, across it. Up is n's
    // projection, so that the surface's trace runs across the drawing;
    // right is the side of V.
    Triple right{}, up{}, across{};
    texts::Message plane{"vectors.plane-of-l-and-v"};
    // The two vectors that the plane does not hold, as letters, and their
    // angles off it.
    const char* off[2] = {"n", "R"};
    double offBy[2] = {0, 0};
};

Vectors vectorsAt(const model::ExplainedVertex& v, const model::Variant& variant)
{
    Vectors out;
    out.normalLength = length(v.normal);
    out.n = unit(v.normal);
    out.toLight = v.terms.toLight;
    out.halfway = v.terms.halfway;
    // The model's viewer: infinitely far along +z, or local, at eye space's
    // origin.
    out.toViewer = variant.localViewer ? unit(scaled(v.position, -1)) : Triple{0, 0, 1};
    out.mirrored = plus(scaled(out.n, 2 * dot(out.n, out.toLight)), out.toLight, -1);

    // The plane of L and V, which holds H too; but where n stands more than
    // 15 degrees off it, the plane of incidence, n and L, which holds R,
    // if that keeps V and H nearer than the other keeps n and R. Where all
    // are parallel, any plane through V.
    const Triple lv = cross(out.toLight, out.toViewer), nl = cross(out.n, out.toLight);
    const bool lvHolds = length(lv) >= 1e-6, nlHolds = length(nl) >= 1e-6;
    const double nOff = lvHolds ? offPlane(out.n, unit(lv)) : 90,
                 rOff = lvHolds ? offPlane(out.mirrored, unit(lv)) : 90;
    const double vOff = nlHolds ? offPlane(out.toViewer, unit(nl)) : 90;
    const double hOff = nlHolds ? offPlane(out.halfway, unit(nl)) : 90;
    if (lvHolds && (!nlHolds || nOff <= 15 || std::max(nOff, rOff) <= std::max(vOff, hOff))) {
        out.across = unit(lv);
        out.offBy[0] = nOff;
        out.offBy[1] = rOff;
    } else if (nlHolds) {
        out.across = unit(nl);
        out.plane = texts::Message("vectors.plane-of-n-and-l");
        out.off[0] = "V";
        out.off[1] = "H";
        out.offBy[0] = vOff;
        out.offBy[1] = hOff;
    } else {
        out.across = unit(cross(out.toViewer, std::abs(out.toViewer[0]) < 0.9 ? Triple{1, 0, 0} : Triple{0, 1, 0}));
        out.plane = texts::Message("vectors.all-parallel");
    }
    const Triple up = plus(out.n, out.across, -dot(out.n, out.across));
    // A normal straight across the plane has no projection: H, which lies in
    // it, stands up instead.
    out.up = length(up) > 1e-6 ? unit(up) : out.halfway;
    out.right = cross(out.up, out.across);
    const double side = dot(out.right, out.toViewer);
    if (side < -1e-9 || (std::abs(side) <= 1e-9 && dot(out.right, out.toLight) > 0))
        out.right = scaled(out.right, -1);
    return out;
}

// The vertex as the figure's title names it: rim vertex 4, the apex.
texts::Message vertexTitle(const model::ExplainedVertex& v)
{
    const auto named = [&] {
        if (v.name.rfind("rim ", 0) == 0)
            return texts::Message("vectors.rim-vertex", {v.name.substr(4)});
        if (v.name.rfind("apex ", 0) == 0)
            return texts::Message("vectors.apex-of-triangle", {v.name.substr(5)});
        return texts::Message("vectors.apex");
    };
    return v.screen.placement == model::Placement::Hidden ? texts::Message("vectors.hidden", {named()}) : named();
}


// The figure's text: the title, then the legend's groups of lines.
struct Legend {
    std::string title;
    std::vector<std::vector<std::string>> groups;
};

Legend legendOf(const model::ExplainedVertex& v, const Vectors& d, const model::Variant& variant,
                const std::vector<std::string>& poseWords, Language language)
{
    std::string pose;
    for (const std::string& word : poseWords)
        pose += (pose.empty() ? "" : " ") + word;
    const texts::Message when =
        pose.empty() ? texts::Message("vectors.first-frame") : texts::Message("vectors.after", {written(pose)});
    Legend legend;
    legend.title = vertexTitle(v).in(language) + ", " + when.in(language);
    std::string options;
    for (const auto& [name, value] : options::variantOptions(variant))
        options += (options.empty() ? "--" : " --") + name + " " + value;
    if (!options.empty())
        legend.title += ", " + texts::Message("vectors.with", {written(options)}).in(language);

    const model::Terms& t = v.terms;
    const bool phong = variant.highlight == model::Highlight::Phong;
    legend.groups = {
        {"n = " + coordinates(d.n, language) + "   " + texts::Message("vectors.normal").in(language),
         "L = " + coordinates(d.toLight, language) + "   " + texts::Message("vectors.to-light").in(language),
         "V = " + coordinates(d.toViewer, language) + "   " + texts::Message("vectors.to-viewer").in(language),
         "H = " + coordinates(d.halfway, language) + "   " + texts::Message("vectors.halfway").in(language),
         "R = " + coordinates(d.mirrored, language) + "   " + texts::Message("vectors.mirrored").in(language),
         std::string("(") + texts::Message("vectors.in-eye-coordinates").in(language) + ")"},
        {"θi = ∠(n, L) = " + degrees(angle(d.n, d.toLight), language) + "   "
             + texts::Message("vectors.incidence").in(language),
         "∠(n, H) = " + degrees(angle(d.n, d.halfway), language),
         "∠(R, V) = " + degrees(angle(d.mirrored, d.toViewer), language),
         "∠(L, V) = " + degrees(angle(d.toLight, d.toViewer), language),
         "∠(n, V) = " + degrees(angle(d.n, d.toViewer), language), d.plane.in(language),
         texts::Message("vectors.off-the-plane",
                        {d.off[0], degrees(d.offBy[0], language), d.off[1], degrees(d.offBy[1], language)})
             .in(language)},
        {"n·L = " + number(t.nDotL, 3, language) + "   n·H = " + number(t.nDotH, 3, language)
             + "   R·V = " + number(t.rDotV, 3, language),
         texts::Message("vectors.specular-factor").in(language) + " " + (phong ? "(R·V)^" : "(n·H)^")
             + exponent(variant.shininess, language) + " = " + number(t.specularFactor, 3, language)},
    };
    if (std::abs(d.normalLength - 1) >= 5e-4)
        legend.groups.back().insert(
            legend.groups.back().end(),
            {texts::Message("vectors.length", {number(d.normalLength, 3, language)}).in(language),
             texts::Message("vectors.unit-arrows").in(language)});
    if (t.nDotL <= 0) {
        legend.groups.back().push_back(texts::Message("vectors.faces-away").in(language));
        legend.groups.back().push_back(texts::Message("vectors.no-light").in(language));
    }
    return legend;
}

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
    const auto& vertices = explanation.vertices;
    std::size_t chosen = vertices.size();
    if (!asked) {
        // Among the vertices in view, the nearest to H of those that face
        // the light, else of all.
        for (const bool facing : {true, false}) {
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                const model::Terms& t = vertices[i].terms;
                if (vertices[i].screen.placement == model::Placement::OutOfView || (facing && !(t.nDotL > 0)))
                    continue;
                if (chosen == vertices.size() || t.nDotH > vertices[chosen].terms.nDotH)
                    chosen = i;
            }
            if (chosen < vertices.size())
                break;
        }
        if (chosen == vertices.size())
            throw texts::Refusal(texts::Message("vectors.none-in-view"));
    } else {
        // "rim N" or N, the apex or "apex N".
        std::string name = *asked;
        const bool digits = !name.empty() && name.size() <= 4
                            && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
        if (digits)
            name = "rim " + std::to_string(std::stoi(name));
        for (const char* prefix : {"rim ", "apex "}) {
            const std::string p = prefix;
            const std::string rest = name.size() > p.size() ? name.substr(p.size()) : "";
            if (name.rfind(p, 0) == 0 && !rest.empty() && rest.size() <= 4
                && std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }))
                name = p + std::to_string(std::stoi(rest));
        }
        for (std::size_t i = 0; i < vertices.size() && chosen == vertices.size(); ++i)
            if (vertices[i].name == name)
                chosen = i;
        if (chosen == vertices.size()) {
            const auto apexes =
                static_cast<std::size_t>(std::count_if(vertices.begin(), vertices.end(), [](const auto& vertex) {
                    return vertex.name.rfind("apex", 0) == 0;
                }));
            throw texts::Refusal(texts::Message(
                "vectors.no-such-vertex",
                {*asked, apexes == 1 ? texts::Message("vectors.apex") : texts::Message("vectors.apexes", {apexes - 1}),
                 vertices.size() - apexes - 1,
                 apexes == 1 ? texts::Message("vectors.give-the-apex") : texts::Message("vectors.give-an-apex")}));
        }
        if (vertices[chosen].screen.placement == model::Placement::OutOfView)
            throw texts::Refusal(
                texts::Message("vectors.out-of-view", {*asked, model::vertexLabel(vertices[chosen].name)}));
    }
    const Triple& h = vertices[chosen].terms.halfway;
    if (!std::isfinite(h[0]) || !std::isfinite(h[1]) || !std::isfinite(h[2]))
        throw texts::Refusal(
            texts::Message("vectors.halfway-undefined", {model::vertexLabel(vertices[chosen].name)}));
    return chosen;
}

VectorFigure vectorFigure(const model::Explanation& explanation, std::size_t vertex, const model::Variant& variant,
                          const std::vector<std::string>& poseWords, Language language)
{
    const model::ExplainedVertex& v = explanation.vertices.at(vertex);
    const Vectors d = vectorsAt(v, variant);
    const Legend legend = legendOf(v, d, variant, poseWords, language);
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
    const auto inPlane = [&](const Triple& a) { return std::pair{dot(a, d.right), dot(a, d.up)}; };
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
        arcs.push_back(
            {radius, from, std::remainder(std::atan2(by, bx) - from, 2 * kPi), value + degrees(angle(a, b), language)});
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
