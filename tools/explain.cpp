// litcone-explain [--size WxH] [--markdown] [--facing] [VARIANT OPTION ...] [KEY ...]
// litcone-explain --track [--size WxH] [VARIANT OPTION ...] [KEY ...]
// litcone-explain --picture|--sheet|--figure|--difference OUT.png [--every N] [--size WxH] [VARIANT OPTION ...]
//                 [KEY ...]
// litcone-explain --vectors OUT.png [--vertex NAME|N] [--language en|de] [--size WxH] [VARIANT OPTION ...] [KEY ...]
//
// Takes the picture of one pose apart by the lighting equation. For the
// pose after the keys (as script/snapshot takes them) it prints where the
// light is, then for each of the fan's vertices where it lands on the
// screen, its normal, n·L, n·H and the specular factor, the colour's terms
// and their sum, and next to each shown vertex the colour that GL really
// shows there beside the model's. With flat shading or lighting at every
// pixel it also prints what each triangle shows. With --facing the term
// tables list only the vertices that face the light (and the one nearest
// the halfway vector), and one line for all the others, which share the
// floor of emission and ambient light.
//
// --track prints, for the pose before the first press and after each press,
// every vertex's specular factor: how a highlight comes and goes; --plot
// draws those that have one with gnuplot.
//
// --picture writes the pose's picture: GL's own drawing (litcone's, or for a
// variant litcone-variant's), once the model has checked it, or the model's
// where GL 1.x cannot draw the variant; with --every N, a row of them, one
// every N presses. --sheet writes six panels: that picture, the model's,
// their difference (amplified 16 times), and the colours that emission and
// ambient, diffuse and specular light each add. --figure writes the picture
// with its vertices labelled and n, L and H drawn where they matter, and
// beside it the same vectors seen from the left, where they are not
// foreshortened.
// --difference writes three panels: litcone's own picture of the pose, the
// variant's, and their difference amplified 16 times, for a change too
// small to see side by side.
// --vectors writes the textbook's figure of n, L, V, H and R at one vertex
// (--vertex, else the one nearest the halfway vector that faces the light)
// with the angles between them, in English or German (--language), and
// prints its legend.
//
// The variant options change one thing of litcone's scene each, and
// combine; litcone itself has no options.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "check/picture_check.hpp"
#include "files/output_file.hpp"
#include "files/png.hpp"
#include "lifetime/lifetime.hpp"
#include "lifetime/process.hpp"
#include "model/cone_model.hpp"
#include "options/variant_options.hpp"
#include "pose/pose.hpp"
#include "texts/texts.hpp"
#include "tools/capture.hpp"
#include "tools/figure.hpp"
#include "tools/vectors.hpp"

namespace {

// The usage, as --help and a refused call print it.
std::string usage()
{
    return texts::Message("usage.explain").english() + "\n";
}

enum class Output { Tables, Track, Picture, Sheet, Figure, Difference, Plot, Vectors };

struct Request {
    pose::Pose pose;
    bool markdown = false;
    bool facing = false;  // the tables list only the vertices that face the light
    Output output = Output::Tables;
    std::string path;
    int every = 0;
    model::Variant variant;
    std::optional<std::string> vertex;  // --vectors' vertex, as --vertex names it
    std::optional<texts::Language> language;
    std::size_t figureVertex = 0;

    bool varied() const { return !options::isProgramScene(variant); }
};

// A picture's file name: a PNG file, or "-" for standard output.
std::string pictureName(const std::string& option, const std::string& name)
{
    if (name.empty())
        throw texts::Refusal(texts::Message("explain.name-empty", {option}));
    if (name == "-")
        return name;
    if (name.front() == '-')
        throw texts::Refusal(texts::Message("explain.name-like-an-option", {option, name}));
    std::string extension = name.size() >= 4 ? name.substr(name.size() - 4) : "";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png")
        throw texts::Refusal(texts::Message("explain.not-png", {option, name}));
    return name;
}

// How many pictures of a size fit in one row: its width within cairo's
// limit on a side, its pixels within what the tool will hold at once.
std::size_t picturesInARow(int width, int height)
{
    constexpr long kWidest = 32767, kGap = 8;
    constexpr long kMostPixels = 48'000'000;
    const long byWidth = (kWidest - kGap) / (width + kGap);
    const long byPixels = kMostPixels / (static_cast<long>(width) * height);
    return static_cast<std::size_t>(std::max(1L, std::min(byWidth, byPixels)));
}

Request parse(int argc, char** argv)
{
    Request request;
    options::VariantReader variant;
    std::vector<std::string> words;
    bool track = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        std::string value;
        if (word == "--help" || word == "-h") {
            std::fputs(usage().c_str(), stdout);
            std::fputs(options::variantUsage().c_str(), stdout);
            std::exit(files::closeStandardOutput("litcone-explain") ? 0 : 1);
        }
        if (pose::readSize(argc, argv, i, request.pose))
            continue;
        const auto output = [&](Output kind, const char* option) {
            if (request.output != Output::Tables)
                throw texts::Refusal(texts::Message("explain.one-picture"));
            request.output = kind;
            request.path = pictureName(option, value);
        };
        if (word == "--markdown") {
            request.markdown = true;
        } else if (word == "--facing") {
            request.facing = true;
        } else if (word == "--track") {
            track = true;
        } else if (options::readOption(argc, argv, i, "picture", value)) {
            output(Output::Picture, "--picture");
        } else if (options::readOption(argc, argv, i, "sheet", value)) {
            output(Output::Sheet, "--sheet");
        } else if (options::readOption(argc, argv, i, "figure", value)) {
            output(Output::Figure, "--figure");
        } else if (options::readOption(argc, argv, i, "difference", value)) {
            output(Output::Difference, "--difference");
        } else if (options::readOption(argc, argv, i, "plot", value)) {
            output(Output::Plot, "--plot");
        } else if (options::readOption(argc, argv, i, "vectors", value)) {
            output(Output::Vectors, "--vectors");
        } else if (options::readOption(argc, argv, i, "vertex", value)) {
            request.vertex = value;
        } else if (options::readOption(argc, argv, i, "language", value)) {
            request.language = tools::languageNamed(value);
        } else if (options::readOption(argc, argv, i, "every", value)) {
            request.every = options::readNumber("--every", value, 1, 9999);
        } else if (!variant.read(argc, argv, i)) {
            words.push_back(word);
        }
    }
    request.variant = variant.variant();
    tools::readKeys(words, request.pose);
    if (track && request.output != Output::Tables)
        throw texts::Refusal(texts::Message("explain.track-alone"));
    if (track)
        request.output = Output::Track;
    if (request.every > 0 && request.output != Output::Picture)
        throw texts::Refusal(texts::Message("explain.every-needs-picture"));
    if (request.facing && request.output != Output::Tables)
        throw texts::Refusal(texts::Message("explain.facing-alone"));
    if (request.markdown && request.output != Output::Tables)
        throw texts::Refusal(texts::Message("explain.markdown-alone"));
    if ((request.vertex || request.language) && request.output != Output::Vectors)
        throw texts::Refusal(texts::Message("explain.vectors-only", {request.vertex ? "--vertex" : "--language"}));
    if (request.output == Output::Vectors)
        request.figureVertex = tools::figureVertex(
            model::explain(model::turnsAfter(request.pose.keys), request.pose.width, request.pose.height,
                           request.variant),
            request.vertex ? &*request.vertex : nullptr);
    if (request.output == Output::Plot && request.pose.keys.empty())
        throw texts::Refusal(texts::Message("explain.plot-needs-presses"));
    if (request.every > 0) {
        // Refused now, rather than after the work: the row must fit in a
        // picture (cairo's limit on a side) and in memory.
        const std::size_t presses = request.pose.keys.size(), every = static_cast<std::size_t>(request.every);
        const std::size_t pictures = presses / every + 1 + (presses % every != 0 ? 1 : 0);
        const std::size_t fit = picturesInARow(request.pose.width, request.pose.height);
        if (pictures > fit)
            throw texts::Refusal(texts::Message(
                "explain.row-too-large",
                {pictures, std::to_string(request.pose.width) + "x" + std::to_string(request.pose.height), fit}));
    }
    return request;
}

// All that the tool prints, gathered and written at the end, so that a
// failed or short write is seen and reported.
class Text {
public:
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list arguments;
        va_start(arguments, format);
        char buffer[4096];
        const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
        va_end(arguments);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer)
            throw std::logic_error("a line too long to print");
        text_.append(buffer, static_cast<std::size_t>(length));
    }
    void line(const std::string& text) { text_ += text + "\n"; }

    // Throws texts::Failure if standard output does not take it all.
    void write() const
    {
        if (std::fwrite(text_.data(), 1, text_.size(), stdout) != text_.size() || std::fflush(stdout) != 0)
            throw texts::Failure(
                texts::Message("output.cannot-write", {texts::Argument::whole(std::strerror(errno))}));
    }

private:
    std::string text_;
};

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

std::string place(const model::ScreenPoint& point)
{
    switch (point.placement) {
    case model::Placement::Shown:
        return fixed(point.x, 1) + ", " + fixed(point.y, 1);
    case model::Placement::Hidden:
        return "hidden by the depth test";
    case model::Placement::OutOfView:
        break;
    }
    return "out of view";
}

// A table, printed with aligned columns or as Markdown.
class Table {
public:
    explicit Table(std::vector<std::string> headings) : rows_{std::move(headings)} { }
    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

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
                if (markdown)
                    line += last ? " |" : " | ";
                else if (!last)
                    line += std::string(widths[c] - length(cell) + 2, ' ');
            }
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
        return static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    std::vector<std::vector<std::string>> rows_;
};

std::string options(const model::Variant& variant)
{
    std::string text;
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
    if (request.varied())
        text << "; the variant " << options(request.variant)
             << (model::glCanDraw(request.variant) ? "" : " (the model's alone: GL 1.x cannot draw it)");
    return text.str();
}

void heading(Text& out, const std::string& text, bool markdown)
{
    out.add(markdown ? "\n**%s**\n\n" : "\n%s\n\n", text.c_str());
}

void printLight(Text& out, const Request& request, const model::Explanation& explanation)
{
    const bool md = request.markdown;
    const model::Variant& v = request.variant;
    const bool trueEye = v.stepBack == model::StepBack::Modelview;
    const std::string space = trueEye
                                  ? "eye coordinates (the camera at the origin)"
                                  : "GL's eye coordinates (centred on the cone: the step back is in the projection)";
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
    if (explanation.secondLight)
        out.add("The second light (GL_LIGHT1, light 1 in the tables) is at %s, its marker %s; it has no attenuation "
                "or spot cone, and its terms add to the first light's before the sum is clamped.\n",
            triple(*explanation.secondLight).c_str(), place(*explanation.secondMarker).c_str());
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

    const bool attenuated = v.attenuation != model::Variant{}.attenuation && v.lightW != 0.0;
    const bool spot = v.spotCutoff != 180.0;
    heading(out, "Where each vertex lands, and how it faces the light (screen in pixels from the top left)", md);
    // f is the equation's: 1 where the vertex faces the light (n·L > 0), else
    // 0, and the specular factor is f (n·H)^shininess.
    const bool phong = v.highlight == model::Highlight::Phong;
    const bool lengths = v.scale != model::Variant{}.scale || !v.unitRimNormals;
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
        bool one = true;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (listed[i])
                continue;
            ++left;
            one = one && (!floor || *floor == explanation.vertices[i].terms.rgb);
            floor = explanation.vertices[i].terms.rgb;
        }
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
        const std::optional<model::PixelPlace> pixel = model::pixelNextTo(explanation, i);
        if (!pixel)
            continue;
        const picture::Rgb gl = captured->at(pixel->x, pixel->y),
                           own = explanation.picture.image.at(pixel->x, pixel->y);
        shown.add({vertex.name, std::to_string(pixel->x) + ", " + std::to_string(pixel->y), rgb(vertex.terms.rgb),
                   rgb(gl), rgb(own)});
        // A vertex's colour that lies half-way between two levels, which GL
        // and the model may round to different sides: the note's example.
        for (std::size_t c = 0; c < 3 && !halfway; ++c) {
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

// Every vertex's specular factor before the first press and after each,
// taken from the terms alone: no picture is drawn, at any window size.
struct Track {
    std::vector<std::string> names;
    std::vector<std::vector<double>> factors;  // one row a press, one column a vertex
};

Track track(const Request& request)
{
    const pose::Pose& pose = request.pose;
    Track out;
    std::vector<std::string> keys;
    for (std::size_t press = 0; press <= pose.keys.size(); ++press) {
        const model::Explanation e =
            model::explainTerms(model::turnsAfter(keys), pose.width, pose.height, request.variant);
        if (press == 0)
            for (const auto& vertex : e.vertices)
                out.names.push_back(vertex.name);
        out.factors.emplace_back();
        for (const auto& vertex : e.vertices)
            out.factors.back().push_back(vertex.terms.specularFactor);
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

// The vertices that ever have a specular factor, over the presses, drawn by
// gnuplot as a PNG picture of the pose's size.
std::string plot(const Request& request)
{
    const Track t = track(request);
    std::ostringstream script;
    script << "set terminal pngcairo size " << request.pose.width << "," << request.pose.height
           << " font 'DejaVu Sans,10' background rgb '#303030'\n"
              "set border lc rgb '#d0d0d0'\nset key tc rgb '#e0e0e0' top right\n"
              "set xlabel 'presses' tc rgb '#e0e0e0'\nset ylabel 'specular factor' tc rgb '#e0e0e0'\n"
              "set xtics tc rgb '#d0d0d0'\nset ytics tc rgb '#d0d0d0'\nset yrange [0:1]\nset grid lc rgb '#505050'\n"
              "set xrange [0:"
           << t.factors.size() - 1 << "]\n$track << EOD\n";
    std::vector<std::size_t> columns;
    for (std::size_t v = 0; v < t.names.size(); ++v)
        for (const auto& row : t.factors)
            if (row[v] > 0.0005 && std::find(columns.begin(), columns.end(), v) == columns.end())
                columns.push_back(v);
    if (columns.empty())
        throw texts::Failure(texts::Message("explain.nothing-to-plot"));
    for (std::size_t press = 0; press < t.factors.size(); ++press) {
        script << press;
        for (const std::size_t v : columns)
            script << " " << fixed(t.factors[press][v], 4);
        script << "\n";
    }
    script << "EOD\nplot";
    const char* colours[] = {"#ffd24d", "#5cd1ff", "#ff7f7f", "#9dff8a", "#d9a3ff", "#ffffff"};
    for (std::size_t c = 0; c < columns.size(); ++c)
        script << (c ? "," : "") << " $track using 1:" << c + 2 << " with lines lw 2 lc rgb '" << colours[c % 6]
               << "' title '" << t.names[columns[c]] << "'";
    script << "\n";
    const std::string path = lifetime::privateDirectory() + "/plot.gp";
    {
        std::ofstream file(path);
        file << script.str();
        if (!file.flush())
            throw texts::Failure(texts::Message("explain.cannot-write-plot-script", {texts::Argument::whole(path)}));
    }
    lifetime::Process gnuplot("gnuplot", {path}, {});
    const lifetime::ExitStatus status = gnuplot.waitForExit(std::chrono::seconds(60));
    std::remove(path.c_str());
    if (status.exited && status.code == 127)
        throw texts::Failure(texts::Message("explain.needs-gnuplot"));
    if (!status.cleanExit() || gnuplot.standardOutput().rfind("\x89PNG", 0) != 0)
        throw texts::Failure(texts::Message("explain.gnuplot-failed",
                                            {status.description(), texts::Argument::whole(gnuplot.standardError())}));
    return gnuplot.standardOutput();
}

// GL's picture of the pose (litcone's, or litcone-variant's for a variant),
// checked against the model; the model's own where GL cannot draw it.
picture::Image pictureOf(const Request& request, const pose::Pose& pose, const model::Picture& expected)
{
    if (!model::glCanDraw(request.variant))
        return expected.image;
    picture::Image captured = tools::capture(pose, request.variant);
    const check::PictureCheck check = check::checkPicture(captured, expected, "explain");
    if (!check.matches)
        throw texts::Failure(texts::Message("explain.pictures-differ", {texts::Argument::whole(check.report)}));
    return captured;
}

// Six panels in two rows, on a dark grey ground: GL's frame (or, for a
// variant that GL cannot draw, the model's), the model's, their difference
// (for a variant GL cannot draw: its difference from what GL draws in its
// place); emission and ambient, diffuse, specular.
picture::Image sheet(const Request& request, const model::Matrix& turns)
{
    const pose::Pose& pose = request.pose;
    const int w = pose.width, h = pose.height, gap = 8;
    picture::Image out(3 * w + 4 * gap, 2 * h + 3 * gap, {48, 48, 48});
    const auto paste = [&](const picture::Image& panel, int column, int row) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.at(gap + column * (w + gap) + x, gap + row * (h + gap) + y) = panel.at(x, y);
    };
    const model::Variant& v = request.variant;
    const model::Picture full = model::render(turns, w, h, v);
    const picture::Image first = pictureOf(request, pose, full);
    model::Variant drawable = v;
    drawable.shading = v.shading == model::Shading::PerPixel ? model::Shading::Gouraud : v.shading;
    drawable.interpolation = model::Interpolation::Perspective;
    const picture::Image other = model::glCanDraw(v) ? full.image : model::render(turns, w, h, drawable).image;
    picture::Image difference(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto amplify = [](int a, int b) {
                return static_cast<std::uint8_t>(std::min(255, tools::kSheetDifferenceGain * std::abs(a - b)));
            };
            const picture::Rgb c = first.at(x, y), m = other.at(x, y);
            difference.at(x, y) = {amplify(c.r, m.r), amplify(c.g, m.g), amplify(c.b, m.b)};
        }
    }
    paste(first, 0, 0);
    paste(other, 1, 0);
    paste(difference, 2, 0);
    paste(model::render(turns, w, h, v, model::Term::EmissionAndAmbient).image, 0, 1);
    paste(model::render(turns, w, h, v, model::Term::Diffuse).image, 1, 1);
    paste(model::render(turns, w, h, v, model::Term::Specular).image, 2, 1);
    return out;
}

// Three panels in a row, on the sheet's ground: litcone's picture of the
// pose, the variant's (each GL's where it can draw it, checked against the
// model), and their difference amplified as on the sheet.
picture::Image difference(const Request& request, const model::Matrix& turns)
{
    const pose::Pose& pose = request.pose;
    const int w = pose.width, h = pose.height, gap = 8;
    Request litcone = request;
    litcone.variant = model::Variant{};
    const picture::Image own = pictureOf(litcone, pose, model::render(turns, w, h));
    const picture::Image varied = pictureOf(request, pose, model::render(turns, w, h, request.variant));
    picture::Image out(3 * w + 4 * gap, h + 2 * gap, {48, 48, 48});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto amplify = [](int a, int b) {
                return static_cast<std::uint8_t>(std::min(255, tools::kSheetDifferenceGain * std::abs(a - b)));
            };
            const picture::Rgb a = own.at(x, y), b = varied.at(x, y);
            out.at(gap + x, gap + y) = a;
            out.at(2 * gap + w + x, gap + y) = b;
            out.at(3 * gap + 2 * w + x, gap + y) = {amplify(a.r, b.r), amplify(a.g, b.g), amplify(a.b, b.b)};
        }
    }
    return out;
}

// Pictures every so many presses, in a row, each captioned with its presses.
picture::Image row(const Request& request)
{
    const pose::Pose& pose = request.pose;
    std::vector<picture::Image> pictures;
    std::vector<std::string> captions;
    std::vector<std::size_t> counts;
    for (std::size_t press = 0; press <= pose.keys.size(); press += static_cast<std::size_t>(request.every))
        counts.push_back(press);
    if (counts.back() != pose.keys.size())
        counts.push_back(pose.keys.size());
    std::vector<picture::Image> captured;
    if (model::glCanDraw(request.variant))
        tools::captureEvery(pose, request.every, request.variant,
                            [&](const picture::Image& picture) { captured.push_back(picture); });
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::vector<std::string> keys(pose.keys.begin(),
                                            pose.keys.begin() + static_cast<std::ptrdiff_t>(counts[i]));
        const model::Picture expected =
            model::render(model::turnsAfter(keys), pose.width, pose.height, request.variant);
        if (captured.empty()) {
            pictures.push_back(expected.image);
        } else {
            const check::PictureCheck check = check::checkPicture(captured[i], expected, "explain-row");
            if (!check.matches)
                throw texts::Failure(
                    texts::Message("explain.pictures-differ", {texts::Argument::whole(check.report)}));
            pictures.push_back(captured[i]);
        }
        captions.push_back((counts[i] == 1 ? texts::Message("explain.one-press")
                                           : texts::Message("explain.presses", {counts[i]}))
                               .english());
    }
    return tools::captionedRow(pictures, captions);
}

}  // namespace

int main(int argc, char** argv)
{
    lifetime::ignoreFileSizeSignal();
    Request request;
    std::unique_ptr<files::OutputFile> output;
    try {
        request = parse(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n%s", error.what(), usage().c_str());
        return 2;
    }
    try {
        // Refused now, rather than after the whole run; the path is named,
        // the usage is not the matter.
        if (!request.path.empty())
            output = std::make_unique<files::OutputFile>(request.path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n", error.what());
        return 2;
    }
    try {
        const pose::Pose& pose = request.pose;
        const model::Matrix turns = model::turnsAfter(pose.keys);
        Text text;
        switch (request.output) {
        case Output::Picture:
            output->commit(files::encodePng(
                request.every > 0
                    ? row(request)
                    : pictureOf(request, pose, model::render(turns, pose.width, pose.height, request.variant))));
            return 0;
        case Output::Sheet:
            output->commit(files::encodePng(sheet(request, turns)));
            return 0;
        case Output::Difference:
            output->commit(files::encodePng(difference(request, turns)));
            return 0;
        case Output::Figure: {
            const model::Explanation explanation = model::explain(turns, pose.width, pose.height, request.variant);
            // The pose, and beside it the same vectors seen from the left.
            const picture::Image front =
                tools::annotatedFigure(pictureOf(request, pose, explanation.picture), explanation);
            const picture::Image side = tools::sideView(explanation, pose.width, pose.height);
            constexpr int gap = 8;
            picture::Image both(2 * pose.width + 3 * gap, pose.height + 2 * gap, {48, 48, 48});
            for (int y = 0; y < pose.height; ++y)
                for (int x = 0; x < pose.width; ++x) {
                    both.at(gap + x, gap + y) = front.at(x, y);
                    both.at(2 * gap + pose.width + x, gap + y) = side.at(x, y);
                }
            output->commit(files::encodePng(both));
            return 0;
        }
        case Output::Plot:
            output->commit(plot(request));
            return 0;
        case Output::Vectors: {
            const tools::VectorFigure figure =
                tools::vectorFigure(model::explain(turns, pose.width, pose.height, request.variant),
                                    request.figureVertex, request.variant, pose.words,
                                    request.language.value_or(texts::Language::English));
            output->commit(files::encodePng(figure.picture));
            if (request.path == "-")
                return 0;
            text.line(figure.legend);
            break;
        }
        case Output::Track:
            printTrack(text, request);
            break;
        case Output::Tables: {
            const model::Explanation explanation = model::explain(turns, pose.width, pose.height, request.variant);
            std::optional<picture::Image> captured;
            if (model::glCanDraw(request.variant))
                captured = tools::capture(pose, request.variant);
            printExplanation(text, request, explanation, captured);
            break;
        }
        }
        text.write();
    } catch (const texts::NoAnswer& error) {
        // A scene the lighting equation has no answer for, such as the light
        // at a vertex: refused like any other value it cannot take.
        std::fprintf(stderr, "litcone-explain: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n", error.what());
        return 1;
    }
    return files::closeStandardOutput("litcone-explain") ? 0 : 1;
}
