// litcone-explain [--size WxH] [--markdown] [--picture OUT.png]
//                 [--normals 45|slant] [--shading gouraud|flat|per-pixel]
//                 [--shininess N] [--segments N] [KEY ...]
//
// Takes the picture of one pose apart by the lighting equation. For the
// pose after the keys (as script/snapshot takes them) it prints where the
// light is, then for each of the fan's vertices where it lands on the
// screen, its normal, n·L, n·H and the specular factor, the colour's terms
// and their sum, and next to each shown vertex the colour that litcone
// really shows there beside the model's.
//
// --picture writes, instead, a sheet of six panels: litcone's frame, the
// model's, their difference (amplified 16 times), and the colours that
// emission and ambient, diffuse and specular light each add.
//
// The variant options change one thing of the scene, in the model only:
// the slant's own normals, flat shading or lighting at every pixel, another
// shininess, more rim segments. litcone has no such options; with them the
// tables are the model's alone, and --picture writes the variant's picture.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cone_model.hpp"
#include "output_file.hpp"
#include "picture_check.hpp"
#include "pose.hpp"

namespace {

constexpr const char* kUsage =
    "usage: litcone-explain [--size WIDTHxHEIGHT] [--markdown] [--picture OUT.png]\n"
    "                       [--normals 45|slant] [--shading gouraud|flat|per-pixel]\n"
    "                       [--shininess N] [--segments N] [KEY ...]\n"
    "  KEY is an X key name (Left, Right, Up, Down, F1, a, ...); N*KEY presses it N times\n"
    "  the variant options change the model's scene only: litcone has no such options\n";

struct Request {
    tools::Pose pose;
    bool markdown = false;
    std::string picture;
    model::Variant variant;

    // Whether the scene is a variant of the model's rather than litcone's.
    bool varied() const { return !tools::isProgramScene(variant); }
};

Request parse(int argc, char** argv)
{
    Request request;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        std::string value;
        if (word == "--help" || word == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (tools::readSize(argc, argv, i, request.pose))
            continue;
        if (word == "--markdown") {
            request.markdown = true;
        } else if (tools::readOption(argc, argv, i, "picture", value)) {
            request.picture = value;
        } else if (!tools::readVariant(argc, argv, i, request.variant)) {
            words.push_back(word);
        }
    }
    tools::readKeys(words, request.pose);
    return request;
}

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

std::string rgb(harness::Rgb c)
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
    explicit Table(std::vector<std::string> headings) : rows_{std::move(headings)} {}
    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    void print(bool markdown) const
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
            std::puts(line.c_str());
            if (r == 0) {
                std::string rule = markdown ? "|" : "";
                for (std::size_t c = 0; c < widths.size(); ++c)
                    rule += markdown ? " --- |" : std::string(widths[c], '-') + (c + 1 < widths.size() ? "  " : "");
                std::puts(rule.c_str());
            }
        }
    }

private:
    // Characters on the screen: UTF-8 continuation bytes take no room.
    static std::size_t length(const std::string& text)
    {
        return static_cast<std::size_t>(
            std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    std::vector<std::vector<std::string>> rows_;
};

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
    if (request.varied()) {
        const model::Variant& v = request.variant;
        text << "; the model's variant: normals " << (v.normals == model::Normals::Slant ? "along the slant" : "at 45 degrees")
             << ", "
             << (v.shading == model::Shading::Flat       ? "flat shading"
                 : v.shading == model::Shading::PerPixel ? "lit at every pixel (per-pixel lighting, which GL 1.x cannot draw)"
                                                         : "Gouraud shading")
             << ", shininess " << v.shininess << ", " << v.segments << " segments";
    }
    return text.str();
}

void heading(const std::string& text, bool markdown)
{
    std::printf(markdown ? "\n**%s**\n\n" : "\n%s\n\n", text.c_str());
}

void printExplanation(const Request& request, const model::Explanation& explanation,
                      const std::optional<harness::Image>& captured)
{
    const bool md = request.markdown;
    std::printf(md ? "**The pose:** %s.\n" : "The pose: %s.\n", describe(request).c_str());
    std::printf(md ? "\n**The light** in eye coordinates: %s; its marker on the screen: %s.\n"
                   : "\nThe light in eye coordinates: %s; its marker on the screen: %s.\n",
                triple(explanation.light).c_str(), place(explanation.marker).c_str());
    std::printf("The viewer is infinitely far away, looking down -z: the halfway vector H is L + (0, 0, 1), "
                "normalised; L points from the vertex to the light.\n");

    heading("Where each vertex lands, and how it faces the light (screen in pixels from the top left)", md);
    Table geometry({"vertex", "screen", "normal (eye)", "n·L", "n·H", "specular factor"});
    for (const auto& v : explanation.vertices)
        geometry.add({v.name, place(v.screen), triple(v.normal), fixed(v.terms.nDotL, 3), fixed(v.terms.nDotH, 3),
                      fixed(v.terms.specularFactor, 3)});
    geometry.print(md);

    heading("The colour at each vertex, term by term (red, green, blue), and the 8-bit colour GL makes of the sum", md);
    Table colours({"vertex", "emission", "ambient (light)", "ambient (global)", "diffuse", "specular", "sum", "RGB"});
    for (const auto& v : explanation.vertices)
        colours.add({v.name, triple(v.terms.emission), triple(v.terms.ambientLight), triple(v.terms.ambientScene),
                     triple(v.terms.diffuse), triple(v.terms.specular), triple(v.terms.sum), rgb(v.terms.rgb)});
    colours.print(md);

    if (!captured) {
        std::printf(md ? "\n*A variant of the model: litcone does not draw it, so there are no GL colours to show.*\n"
                       : "\nA variant of the model: litcone does not draw it, so there are no GL colours to show.\n");
        return;
    }
    heading("What litcone shows next to each shown vertex, beside the model's colour at the same pixel", md);
    Table shown({"vertex", "pixel", "vertex colour", "litcone shows", "model"});
    for (std::size_t i = 0; i < explanation.vertices.size(); ++i) {
        const auto& v = explanation.vertices[i];
        const std::optional<model::PixelPlace> pixel = model::pixelNextTo(explanation, i);
        if (!pixel)
            continue;
        shown.add({v.name, std::to_string(pixel->x) + ", " + std::to_string(pixel->y), rgb(v.terms.rgb),
                   rgb(captured->at(pixel->x, pixel->y)), rgb(explanation.picture.image.at(pixel->x, pixel->y))});
    }
    shown.print(md);
}

// Six panels in two rows, on a dark grey ground: litcone's frame, the
// model's, their difference; emission and ambient, diffuse, specular.
harness::Image sheet(const harness::Image& captured, const tools::Pose& pose, const model::Matrix& turns)
{
    const int w = pose.width, h = pose.height, gap = 8;
    harness::Image out(3 * w + 4 * gap, 2 * h + 3 * gap, {48, 48, 48});
    const auto paste = [&](const harness::Image& panel, int column, int row) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.at(gap + column * (w + gap) + x, gap + row * (h + gap) + y) = panel.at(x, y);
    };
    const model::Picture full = model::render(turns, w, h);
    harness::Image difference(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto amplify = [](int a, int b) { return static_cast<std::uint8_t>(std::min(255, 16 * std::abs(a - b))); };
            const harness::Rgb c = captured.at(x, y), m = full.image.at(x, y);
            difference.at(x, y) = {amplify(c.r, m.r), amplify(c.g, m.g), amplify(c.b, m.b)};
        }
    }
    paste(captured, 0, 0);
    paste(full.image, 1, 0);
    paste(difference, 2, 0);
    paste(model::render(turns, w, h, {}, model::Term::EmissionAndAmbient).image, 0, 1);
    paste(model::render(turns, w, h, {}, model::Term::Diffuse).image, 1, 1);
    paste(model::render(turns, w, h, {}, model::Term::Specular).image, 2, 1);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    std::unique_ptr<harness::OutputFile> output;
    try {
        request = parse(argc, argv);
        // Refused now, rather than after the whole run.
        if (!request.picture.empty())
            output = std::make_unique<harness::OutputFile>(request.picture);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n%s", error.what(), kUsage);
        return 2;
    }
    try {
        const tools::Pose& pose = request.pose;
        const model::Matrix turns = model::turnsAfter(pose.keys);
        if (output) {
            const harness::Image picture = request.varied()
                                               ? model::render(turns, pose.width, pose.height, request.variant).image
                                               : sheet(tools::capture(pose), pose, turns);
            output->commit(harness::encodePng(picture));
            return 0;
        }
        const model::Explanation explanation = model::explain(turns, pose.width, pose.height, request.variant);
        std::optional<harness::Image> captured;
        if (!request.varied())
            captured = tools::capture(pose);
        printExplanation(request, explanation, captured);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n", error.what());
        return 1;
    }
    return 0;
}
