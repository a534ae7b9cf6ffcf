/*
 * Turns a computed explanation of the cone's lighting into report text. The printing functions
 * append to the caller's Text and write nothing to standard output themselves. One request steers
 * the whole report: its variant decides which columns and sections appear, and its markdown flag
 * picks the markup. Tables gather their rows first and print last, because the column widths
 * depend on the finished rows. The track goes another way: it runs the model again for each prefix
 * of the key presses and keeps only the specular factors, so it needs no explanation from the
 * caller.
 */
#include "tools/explain/tables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "options/variant_options.hpp"
#include "texts/texts.hpp"
#include "tools/figure.hpp"

namespace explain {

// Substitutes a plain 0.0 for anything smaller in size than half a unit of the last decimal. With
// 3 decimals the limit is 0.0005: -0.0004 prints as 0.000, while -0.0006 is passed on as it is and
// prints as -0.001.
std::string fixed(double value, int decimals)
{
    char text[64];
    // Rounded values that print as -0.000 read as 0.000.
    const double limit = 0.5 * std::pow(10.0, -decimals);
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value) < limit ? 0.0 : value);
    return text;
}

std::string triple(const model::Triple& t, int decimals = 3)
{
    return "(" + fixed(t[0], decimals) + ", " + fixed(t[1], decimals) + ", " + fixed(t[2], decimals) + ")";
}

std::string rgb(picture::Rgb c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Gives pixel coordinates only for a point that is shown; otherwise the reason takes their place
// in the cell, so a reader never sees coordinates of something that is not on the screen.
std::string place(const model::ScreenPoint& point)
{
    switch (point.placement) {
    case model::Placement::Shown:
        return fixed(point.x, 1) + ", " + fixed(point.y, 1);
    case model::Placement::Hidden:
        return "hidden by the depth test";
    case model::Placement::OutOfView:
        // Leaves the switch for the return at the end, which also gives the function a result if
        // the placement matches no case.
        break;
    }
    return "out of view";
}

// A table, printed with aligned columns or as Markdown.
class Table {
public:
    // The headings become row 0, so they are measured together with the data, and print can rely
    // on rows_ having a first row.
    explicit Table(std::vector<std::string> headings) : rows_{std::move(headings)} { }
    // A row may have no more cells than the headings: print sizes its widths by the heading row
    // and indexes them by each row's cells.
    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    // Works in two passes: the first finds the widest cell of each column, the second writes the
    // rows. The rule under the headings is written right after row 0.
    void print(Text& out, bool markdown) const
    {
        std::vector<std::size_t> widths(rows_.front().size(), 0);
        for (const auto& row : rows_)
            for (std::size_t c = 0; c < row.size(); ++c)
                widths[c] = std::max(widths[c], length(row[c]));
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            std::string line = markdown ? "| " : "";
            for (std::size_t c = 0; c < rows_[r].size(); ++c) {
                const std::string& cell = rows_[r][c];
                line += cell;
                const bool last = c + 1 == rows_[r].size();
                // Markdown needs only the bars between cells, so the widths matter to plain text
                // alone. There a cell is padded to its column's width plus two spaces, and the
                // last one is left bare so that lines carry no trailing blanks.
                if (markdown)
                    line += last ? " |" : " | ";
                else if (!last)
                    line += std::string(widths[c] - length(cell) + 2, ' ');
            }
            // Goes through line rather than add, so the text is not read as a printf format and
            // the length limit of add does not apply to a wide table.
            out.line(line);
            if (r == 0) {
                std::string rule = markdown ? "|" : "";
                for (std::size_t c = 0; c < widths.size(); ++c)
                    rule += markdown ? " --- |" : std::string(widths[c], '-') + (c + 1 < widths.size() ? "  " : "");
                out.line(rule);
            }
        }
    }

private:
    // Characters on the screen: UTF-8 continuation bytes take no room.
    static std::size_t length(const std::string& text)
    {
        // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. The
        // heading "n·L" is 4 bytes long but counts as 3, because the dot takes two bytes; counting
        // bytes would push the columns out of line.
        return static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    std::vector<std::vector<std::string>> rows_;
};

std::string options(const model::Variant& variant)
{
    std::string text;
    // Joins the pairs in the form that the command line takes, "--name value --name value", with a
    // space before every pair but the first.
    for (const auto& [name, value] : options::variantOptions(variant))
        text += (text.empty() ? "--" : " --") + name + " " + value;
    return text;
}

std::string describe(const Request& request)
{
    std::ostringstream text;
    if (request.pose.words.empty()) {
        text << "the first frame, no key pressed";
    } else {
        text << "after";
        for (const std::string& word : request.pose.words)
            text << " " << word;
    }
    text << ", window " << request.pose.width << "x" << request.pose.height;
    // The program's own scene gets no mention of a variant. For any other scene the options are
    // spelled out, with a warning when no GL drawing can stand beside the model's colours.
    if (request.varied())
        text << "; the variant " << options(request.variant)
             << (model::glCanDraw(request.variant) ? "" : " (the model's alone: GL 1.x cannot draw it)");
    return text.str();
}

void heading(Text& out, const std::string& text, bool markdown)
{
    // The heading is passed as an argument and not as the format, so a percent sign in it would be
    // printed as it stands.
    out.add(markdown ? "\n**%s**\n\n" : "\n%s\n\n", text.c_str());
}

void printLight(Text& out, const Request& request, const model::Explanation& explanation)
{
    const bool md = request.markdown;
    const model::Variant& v = request.variant;
    // Decides how the coordinates are described, here and in the sentence on the viewer below: the
    // origin of eye space is the camera only when the step back is part of the modelview matrix.
    const bool trueEye = v.stepBack == model::StepBack::Modelview;
    const std::string space = trueEye
                                  ? "eye coordinates (the camera at the origin)"
                                  : "GL's eye coordinates (centred on the cone: the step back is in the projection)";
    // A light with w = 0 has no position, so the same triple is then presented as a direction.
    // Both branches hand over the same three strings in the same order, which their formats must
    // keep to.
    if (explanation.lightW != 0.0)
        out.add(md ? "\n**The light** in %s: %s; its marker on the screen: %s.\n"
                   : "\nThe light in %s: %s; its marker on the screen: %s.\n",
                space.c_str(), triple(explanation.light).c_str(), place(explanation.marker).c_str());
    else
        out.add(md ? "\n**The light** is directional (w = 0); its direction in %s, towards it: %s; its marker lies at "
                     "infinity, %s.\n"
                   : "\nThe light is directional (w = 0); its direction in %s, towards it: %s; its marker lies at "
                     "infinity, %s.\n",
                space.c_str(), triple(explanation.light).c_str(), place(explanation.marker).c_str());
    // The marker is dereferenced without a test of its own, so an explanation that carries a
    // second light must carry its marker too.
    if (explanation.secondLight)
        out.add("The second light (GL_LIGHT1, light 1 in the tables) is at %s, its marker %s; it has no attenuation "
                "or spot cone, and its terms add to the first light's before the sum is clamped.\n",
            triple(*explanation.secondLight).c_str(), place(*explanation.secondMarker).c_str());
    // Compared with a default variant rather than with a written-out 1, so the passage appears
    // only when the scale differs from the model's default, whatever that is.
    if (v.scale != model::Variant{}.scale) {
        const char* length = v.normalLength == model::NormalLength::Normalize
                                 ? "GL_NORMALIZE divides them by it before lighting"
                             : v.normalLength == model::NormalLength::Rescale
                                 ? "GL_RESCALE_NORMAL scales them by one factor, which makes them unit length only "
                                   "for a uniform scale"
                                 : "GL uses them at that length";
        out.add("The cone is scaled by %s after the light is given: its normals go through the inverse transpose of "
                "the modelview matrix, which keeps them perpendicular to the scaled surface but changes their length; "
                "%s (|n| below).\n",
                triple(v.scale).c_str(), length);
    }
    if (v.separateSpecular)
        out.add("The specular colour is separate (GL_SEPARATE_SPECULAR_COLOR): each vertex's colour is the same, but "
                "across a triangle the specular is interpolated apart from the rest, clamped at the vertex on its own, "
                "and added at each pixel.\n");
    if (!v.localViewer)
        out.add("The viewer is infinitely far away, looking down -z: the halfway vector H is L + (0, 0, 1), "
                "normalised; L points from the vertex to the light.\n");
    else
        out.add("The viewer is local, at the origin of eye space (%s): H is L + V, normalised, with V from the "
                "vertex to that origin; L points from the vertex to the light.\n",
                trueEye ? "the camera" : "the cone's centre, 2 units in front of the camera");
}

void printExplanation(Text& out, const Request& request, const model::Explanation& explanation,
                      const std::optional<picture::Image>& captured)
{
    const bool md = request.markdown;
    const model::Variant& v = request.variant;
    out.add(md ? "**The pose:** %s.\n" : "The pose: %s.\n", describe(request).c_str());
    printLight(out, request, explanation);

    // In GL's lighting a directional light is not attenuated, so the column is left out when w is
    // 0, even if the variant sets attenuation factors.
    const bool attenuated = v.attenuation != model::Variant{}.attenuation && v.lightW != 0.0;
    // A cutoff of 180 degrees is GL's value for a light that shines in every direction, for which
    // the spot factor is 1 everywhere.
    const bool spot = v.spotCutoff != 180.0;
    heading(out, "Where each vertex lands, and how it faces the light (screen in pixels from the top left)", md);
    // f is the equation's: 1 where the vertex faces the light (n·L > 0), else
    // 0, and the specular factor is f (n·H)^shininess.
    const bool phong = v.highlight == model::Highlight::Phong;
    // Unit normals would give a column of ones. Lengths are worth showing only when the scale has
    // changed them or the rim normals were not of unit length to begin with.
    const bool lengths = v.scale != model::Variant{}.scale || !v.unitRimNormals;
    // The headings are built up under the same conditions, and in the same order, as the cells of
    // each row in the loop further down. A column added here needs its cell there at the same
    // place, or the values slide under the wrong headings.
    std::vector<std::string> columns{"vertex", "screen", "normal (eye)"};
    if (lengths)
        columns.push_back("|n|");
    columns.insert(columns.end(), {"n·L", "f", "n·H"});
    if (phong)
        columns.push_back("R·V");
    columns.push_back("specular factor");
    if (v.secondLight)
        columns.insert(columns.end(), {"light 1: n·L", "light 1: specular factor"});
    if (attenuated)
        columns.push_back("attenuation");
    if (spot)
        columns.push_back("spot");
    // With --facing, the vertices that face the light (and the one nearest
    // the halfway vector), when all the others share one colour, the floor
    // of emission and ambient light; else every vertex.
    std::vector<bool> listed(explanation.vertices.size(), true);
    std::optional<picture::Rgb> floor;
    std::size_t left = 0;
    if (request.facing) {
        std::fill(listed.begin(), listed.end(), false);
        for (const std::size_t i : tools::verticesThatMatter(explanation))
            listed[i] = true;
        // Checks that the vertices left out all have one colour by comparing each with the one
        // before it. With colours A, A, B the flag drops at B and stays down, even if more
        // vertices follow.
        bool one = true;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (listed[i])
                continue;
            ++left;
            one = one && (!floor || *floor == explanation.vertices[i].terms.rgb);
            floor = explanation.vertices[i].terms.rgb;
        }
        // Leaving out vertices of differing colours would lose information, so the full list comes
        // back. Clearing floor also holds back the note on the other vertices, which would be
        // untrue then. The same path is taken when no vertex was left out and floor was never set.
        if (!one || !floor) {
            std::fill(listed.begin(), listed.end(), true);
            floor.reset();
        }
    }
    Table geometry(columns);
    for (std::size_t index = 0; index < explanation.vertices.size(); ++index) {
        const auto& vertex = explanation.vertices[index];
        if (!listed[index])
            continue;
        const model::Triple& n = vertex.normal;
        std::vector<std::string> row{vertex.name, place(vertex.screen), triple(n)};
        if (lengths)
            row.push_back(fixed(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 3));
        // f is decided from the unrounded product, not from the printed one: an n·L of 0.0002
        // prints as 0.000 and still has f = 1.
        row.insert(row.end(),
                   {fixed(vertex.terms.nDotL, 3), vertex.terms.nDotL > 0 ? "1" : "0", fixed(vertex.terms.nDotH, 3)});
        if (phong)
            row.push_back(fixed(vertex.terms.rDotV, 3));
        row.push_back(fixed(vertex.terms.specularFactor, 3));
        if (v.secondLight)
            row.insert(row.end(), {fixed(vertex.terms.secondNDotL, 3), fixed(vertex.terms.secondSpecularFactor, 3)});
        if (attenuated)
            row.push_back(fixed(vertex.terms.attenuation, 3));
        if (spot)
            row.push_back(fixed(vertex.terms.spot, 3));
        geometry.add(row);
    }
    geometry.print(out, md);
    // The rim vertices count from 0, so with 12 segments the closing one is named "rim 12" and
    // lies on rim 0.
    const std::string closing = "rim " + std::to_string(v.segments);
    out.add(md ? "\n*f is 1 where the vertex faces the light (n·L > 0), else 0; %s is rim 0 again, closing the fan.*\n"
               : "\nf is 1 where the vertex faces the light (n·L > 0), else 0; %s is rim 0 again, closing the fan.\n",
            closing.c_str());

    heading(out, "The colour at each vertex, term by term (red, green, blue), and the 8-bit colour GL makes of the sum",
            md);
    std::vector<std::string> colourColumns{"vertex",           "emission", "ambient (light)",
                                           "ambient (global)", "diffuse",  "specular"};
    if (v.secondLight)
        colourColumns.insert(colourColumns.end(), {"light 1: diffuse", "light 1: specular"});
    colourColumns.insert(colourColumns.end(), {"sum", "RGB"});
    Table colours(colourColumns);
    // Uses the same listed flags as the first table, so both show the same vertices in the same
    // order and can be read side by side.
    for (std::size_t index = 0; index < explanation.vertices.size(); ++index) {
        const auto& vertex = explanation.vertices[index];
        if (!listed[index])
            continue;
        const model::Terms& t = vertex.terms;
        std::vector<std::string> row{
            vertex.name,       triple(t.emission), triple(t.ambientLight), triple(t.ambientScene),
            triple(t.diffuse), triple(t.specular)};
        if (v.secondLight)
            row.insert(row.end(), {triple(t.secondDiffuse), triple(t.secondSpecular)});
        row.insert(row.end(), {triple(t.sum), rgb(t.rgb)});
        colours.add(row);
    }
    colours.print(out, md);
    if (floor) {
        const std::string note = "The other " + std::to_string(left) + " vertices face away from the light (n·L <= 0) "
                                 + "and are not the nearest to H: each is the floor of emission and ambient light, "
                                 + rgb(*floor) + ".";
        out.add(md ? "\n*%s*\n" : "\n%s\n", note.c_str());
    }

    if (v.twoSided) {
        heading(out,
                "Two-sided lighting: each vertex lit with its normal reversed, the colour of the triangles whose "
                "back faces the viewer",
                md);
        Table back({"vertex", "n·L", "n·H", "specular factor", "sum", "RGB"});
        // Every vertex is listed here, even with --facing, since that choice was made from the
        // front normals. Each vertex must have its back terms filled in when the variant is
        // two-sided, as they are dereferenced unchecked.
        for (const auto& vertex : explanation.vertices)
            back.add({vertex.name, fixed(vertex.back->nDotL, 3), fixed(vertex.back->nDotH, 3),
                      fixed(vertex.back->specularFactor, 3), triple(vertex.back->sum), rgb(vertex.back->rgb)});
        back.print(out, md);
    }

    if (v.shading == model::Shading::Flat) {
        heading(out, "Flat shading: each triangle shows the colour of its last vertex, lit with that vertex's normal",
                md);
        Table triangles({"triangle", "corners", "colour"});
        for (std::size_t t = 0; t < explanation.triangles.size(); ++t) {
            const auto& corners = explanation.triangles[t];
            // GL takes the flat colour of a separate or fan triangle from its last vertex, so the
            // order of the corners matters here and not just which three they are.
            const auto& last = explanation.vertices[corners[2]];
            triangles.add({std::to_string(t),
                           explanation.vertices[corners[0]].name + ", " + explanation.vertices[corners[1]].name + ", "
                               + last.name,
                           rgb(last.terms.rgb) + ", " + last.name + "'s"});
        }
        triangles.print(out, md);
    } else if (v.shading == model::Shading::PerPixel) {
        heading(out,
                "Lit at every pixel: each triangle's centre, with the normal interpolated there, beside the colour "
                "that Gouraud shading gives the same point",
                md);
        Table centres({"triangle", "screen", "normal (eye, unit)", "n·L", "n·H", "specular factor", "lit there",
                       "Gouraud there"});
        for (std::size_t t = 0; t < explanation.centres.size(); ++t) {
            const model::TriangleCentre& c = explanation.centres[t];
            centres.add({std::to_string(t), place(c.screen), triple(c.normal), fixed(c.terms.nDotL, 3),
                         fixed(c.terms.nDotH, 3), fixed(c.terms.specularFactor, 3), rgb(c.terms.rgb), rgb(c.gouraud)});
        }
        centres.print(out, md);
    }

    // This has to remain the last section: everything below reads the captured picture, and the
    // return skips it when there is none.
    if (!captured) {
        out.add(md ? "\n*GL 1.x cannot draw this variant, so there are no GL colours to show.*\n"
                   : "\nGL 1.x cannot draw this variant, so there are no GL colours to show.\n");
        return;
    }
    const std::string drawer = request.varied() ? "GL" : "litcone";
    heading(out, "What " + drawer + " shows next to each shown vertex, beside the model's colour at the same pixel",
            md);
    Table shown({"vertex", "pixel", "vertex colour", drawer + " shows", "model"});
    struct Halfway {
        double sum, level;
    };
    std::optional<Halfway> halfway;
    for (std::size_t i = 0; i < explanation.vertices.size(); ++i) {
        const auto& vertex = explanation.vertices[i];
        // A vertex without such a pixel gets no row, and its sum is not searched for a half-way
        // level either.
        const std::optional<model::PixelPlace> pixel = model::pixelNextTo(explanation, i);
        if (!pixel)
            continue;
        // Both pictures are read at the same coordinates, so the captured one must have the size
        // of the model's picture.
        const picture::Rgb gl = captured->at(pixel->x, pixel->y),
                           own = explanation.picture.image.at(pixel->x, pixel->y);
        shown.add({vertex.name, std::to_string(pixel->x) + ", " + std::to_string(pixel->y), rgb(vertex.terms.rgb),
                   rgb(gl), rgb(own)});
        // A vertex's colour that lies half-way between two levels, which GL
        // and the model may round to different sides: the note's example.
        for (std::size_t c = 0; c < 3 && !halfway; ++c) {
            // Clamped first, as the sum can exceed 1 and then simply gives level 255. A sum of 0.5
            // gives 127.5, whose fraction is exactly one half, so the note names levels 127 and
            // 128. The small tolerance allows for rounding in the sum, and the search stops at the
            // first find.
            const double level = std::clamp(vertex.terms.sum[c], 0.0, 1.0) * 255.0;
            if (std::abs(level - std::floor(level) - 0.5) < 1e-6)
                halfway = {vertex.terms.sum[c], level};
        }
    }
    shown.print(out, md);
    if (halfway) {
        char note[240];
        std::snprintf(note, sizeof note,
                      "%.3g × 255 = %.1f lies half-way between %d and %d: where GL and the model are one level apart "
                      "there, they rounded it to different sides.",
                      halfway->sum, halfway->level, static_cast<int>(std::floor(halfway->level)),
                      static_cast<int>(std::ceil(halfway->level)));
        out.add(md ? "\n*%s*\n" : "\n%s\n", note);
    }
}

Track track(const Request& request)
{
    const pose::Pose& pose = request.pose;
    Track out;
    std::vector<std::string> keys;
    // Runs once more than there are keys, since row 0 is the state before any press. Two keys give
    // three rows: no keys, the first, then both.
    for (std::size_t press = 0; press <= pose.keys.size(); ++press) {
        const model::Explanation e =
            model::explainTerms(model::turnsAfter(keys), pose.width, pose.height, request.variant);
        // The names are taken once, on the first pass; this relies on the vertices keeping their
        // number and order from press to press, as the variant does not change.
        if (press == 0)
            for (const auto& vertex : e.vertices)
                out.names.push_back(vertex.name);
        out.factors.emplace_back();
        for (const auto& vertex : e.vertices)
            out.factors.back().push_back(vertex.terms.specularFactor);
        // Added after the row is stored, so it counts from the next row on; the last pass has no
        // key left to add.
        if (press < pose.keys.size())
            keys.push_back(pose.keys[press]);
    }
    return out;
}

void printTrack(Text& out, const Request& request)
{
    out.add("# The specular factor max(n·H, 0)^shininess (0 where n·L <= 0) of every vertex, %s.\n",
            describe(request).c_str());
    const Track t = track(request);
    std::string names = "# press";
    for (std::string name : t.names) {
        // Spaces separate the columns, so a name such as "rim 0" becomes "rim_0" to stay a single
        // field above its numbers.
        std::replace(name.begin(), name.end(), ' ', '_');
        names += " " + name;
    }
    out.line(names);
    for (std::size_t press = 0; press < t.factors.size(); ++press) {
        std::string row = std::to_string(press);
        for (const double factor : t.factors[press])
            row += " " + fixed(factor, 4);
        out.line(row);
    }
}

}  // namespace explain
