// The explain tool's figure of the vectors (--vectors): its numbers are
// the model's, recomputed here from the model's explanation of the pose,
// in English and in German; its arrows stand at the angles it writes,
// measured in the picture; its refusals name what is wrong, exit with
// status 2 and keep the file that was there; and it never loses a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>

#include <sys/stat.h>

#include "files/png.hpp"
#include "lifetime/lifetime.hpp"
#include "lifetime/process.hpp"
#include "model/cone_model.hpp"
#include "options/variant_options.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using model::Triple;

constexpr double kPi = 3.14159265358979323846;

double dot(const Triple& a, const Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Triple cross(const Triple& a, const Triple& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Triple unit(const Triple& a)
{
    const double l = std::sqrt(dot(a, a));
    return {a[0] / l, a[1] / l, a[2] / l};
}

double degreesBetween(const Triple& a, const Triple& b)
{
    return std::acos(std::clamp(dot(unit(a), unit(b)), -1.0, 1.0)) * 180 / kPi;
}

double degreesOff(const Triple& a, const Triple& across)
{
    return std::asin(std::abs(dot(unit(a), unit(across)))) * 180 / kPi;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A directory of the test's own, empty.
fs::path scratch(const std::string& name)
{
    fs::path directory = fs::path(lifetime::privateDirectory()) / name;
    fs::remove_all(directory);
    fs::create_directories(directory);
    return directory;
}

struct Ran {
    lifetime::ExitStatus status;
    std::string out, err;
};

Ran explain(const std::vector<std::string>& words)
{
    lifetime::Process tool(LITCONE_EXPLAIN, words, {});
    const lifetime::ExitStatus status = tool.waitForExit(60s);
    return {status, tool.standardOutput(), tool.standardError()};
}

// The presses that words such as 15*Right stand for.
std::vector<std::string> presses(const std::vector<std::string>& keys)
{
    std::vector<std::string> out;
    for (const std::string& key : keys) {
        const auto star = key.find('*');
        const int count = star == std::string::npos ? 1 : std::stoi(key.substr(0, star));
        out.insert(out.end(), static_cast<std::size_t>(count), star == std::string::npos ? key : key.substr(star + 1));
    }
    return out;
}

// One figure: its pose and options, and what its legend must say beyond
// the numbers, which every row recomputes.
struct Figure {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> options;  // the variant's, --size, --vertex and --language
    const char* vertex;                // the model's name of the vertex the figure must show
    std::vector<const char*> says = {};
};

void PrintTo(const Figure& figure, std::ostream* out)
{
    *out << figure.name;
}

// What the legend writes, read back: in German with its decimal commas and
// semicolons, which the row checks first, made English.
struct Legend {
    std::string title, plane;
    std::map<std::string, Triple> vectors;
    std::map<std::string, double> values;  // angles and products, by their names in the legend
    std::map<std::string, double> off;     // the vectors off the drawing's plane
};

Legend read(std::string text, bool german)
{
    Legend legend;
    legend.title = text.substr(0, text.find('\n'));
    text = text.substr(text.find('\n'));
    if (german) {
        EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]\\.[0-9]"))) << "a decimal point in German:\n" << text;
        text = std::regex_replace(text, std::regex("([0-9]),([0-9])"), "$1.$2");
        text = std::regex_replace(text, std::regex("; "), ", ");
        text = std::regex_replace(text, std::regex("liegt (\\S+) außerhalb,"), "lies $1 off it,");
        text = std::regex_replace(text, std::regex("Ebene von (.) und (.)"), "plane of $1 and $2");
    } else {
        EXPECT_FALSE(std::regex_search(text, std::regex("[0-9],[0-9]"))) << "a decimal comma in English:\n" << text;
    }
    text = std::regex_replace(text, std::regex("−"), "-");
    const std::string number = "(-?[0-9]+\\.[0-9]+)";
    const std::regex vector("\\b([nLVHR]) = \\(" + number + ", " + number + ", " + number + "\\)");
    const std::regex value("(∠\\(.*?\\)|[nR]·[LHV]|\\((?:n·H|R·V)\\)\\^[0-9.]+) = " + number);
    const std::regex plane("plane of (.) and (.)");
    const std::regex off("(.) lies " + number + "° off it, (.) " + number + "°");
    std::smatch m;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), vector); it != std::sregex_iterator(); ++it)
        legend.vectors[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), value); it != std::sregex_iterator(); ++it)
        legend.values[(*it)[1]] = std::stod((*it)[2]);
    if (std::regex_search(text, m, plane))
        legend.plane = m[1].str() + m[2].str();
    if (std::regex_search(text, m, off)) {
        legend.off[m[1]] = std::stod(m[2]);
        legend.off[m[3]] = std::stod(m[4]);
    }
    return legend;
}

class VectorsNumbers : public ::testing::TestWithParam<Figure> { };

// Each number within half a unit of its last written digit of the one
// recomputed here from the model's n, L and H.
TEST_P(VectorsNumbers, AreTheModels)
{
    const Figure& f = GetParam();
    const fs::path directory = scratch("numbers");
    std::vector<std::string> words{"--vectors", (directory / "vectors.png").string()};
    words.insert(words.end(), f.options.begin(), f.options.end());
    words.insert(words.end(), f.keys.begin(), f.keys.end());
    const Ran run = explain(words);
    ASSERT_TRUE(run.status.cleanExit()) << run.status.describe() << ": " << run.err;
    EXPECT_GT(files::readPng((directory / "vectors.png").string()).width(), 0) << "expected the figure";
    for (const char* phrase : f.says)
        EXPECT_NE(run.out.find(phrase), std::string::npos) << "expected \"" << phrase << "\" in:\n" << run.out;
    const bool german = std::find(f.options.begin(), f.options.end(), "de") != f.options.end();
    const Legend legend = read(run.out, german);

    // The pose as the model explains it.
    int width = 800, height = 600;
    std::vector<std::string> variantWords;
    for (std::size_t i = 0; i < f.options.size(); i += 2) {
        if (f.options[i] == "--size")
            std::sscanf(f.options[i + 1].c_str(), "%dx%d", &width, &height);
        else if (f.options[i] != "--vertex" && f.options[i] != "--language")
            variantWords.insert(variantWords.end(), {f.options[i], f.options[i + 1]});
    }
    const model::Variant variant = options::variantOf(variantWords);
    const model::Explanation e = model::explain(model::turnsAfter(presses(f.keys)), width, height, variant);
    const auto found = std::find_if(e.vertices.begin(), e.vertices.end(),
                                    [&](const model::ExplainedVertex& v) { return v.name == f.vertex; });
    ASSERT_NE(found, e.vertices.end()) << f.vertex;
    const model::ExplainedVertex& v = *found;
    const Triple n = unit(v.normal), l = v.terms.toLight, h = v.terms.halfway;
    const Triple toViewer =
        variant.localViewer ? unit({-v.position[0], -v.position[1], -v.position[2]}) : Triple{0, 0, 1};
    const double nl = dot(n, l);
    const Triple r{2 * nl * n[0] - l[0], 2 * nl * n[1] - l[1], 2 * nl * n[2] - l[2]};
    // V is the model's own: H is halfway between L and it.
    const Triple halfway = unit({l[0] + toViewer[0], l[1] + toViewer[1], l[2] + toViewer[2]});
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(halfway[static_cast<std::size_t>(c)], h[static_cast<std::size_t>(c)], 1e-9) << "H is not (L + V)";

    const std::map<std::string, Triple> vectors{{"n", n}, {"L", l}, {"V", toViewer}, {"H", h}, {"R", r}};
    ASSERT_EQ(legend.vectors.size(), vectors.size()) << run.out;
    for (const auto& [name, expected] : vectors)
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(legend.vectors.at(name)[c], expected[c], 0.0005 + 1e-9) << name << "'s coordinate " << c;

    const std::string exponent = (variant.highlight == model::Highlight::Phong ? "(R·V)^" : "(n·H)^");
    const struct {
        std::string name;
        double expected, within;
    } values[] = {{"∠(n, L)", degreesBetween(n, l), 0.05},
                  {"∠(n, H)", degreesBetween(n, h), 0.05},
                  {"∠(R, V)", degreesBetween(r, toViewer), 0.05},
                  {"∠(L, V)", degreesBetween(l, toViewer), 0.05},
                  {"∠(n, V)", degreesBetween(n, toViewer), 0.05},
                  {"n·L", v.terms.nDotL, 0.0005},
                  {"n·H", v.terms.nDotH, 0.0005},
                  {"R·V", v.terms.rDotV, 0.0005}};
    for (const auto& value : values) {
        ASSERT_EQ(legend.values.count(value.name), 1u) << value.name << " in:\n" << run.out;
        EXPECT_NEAR(legend.values.at(value.name), value.expected, value.within + 1e-9) << value.name;
    }
    const auto specular = std::find_if(legend.values.begin(), legend.values.end(),
                                       [&](const auto& value) { return value.first.rfind(exponent, 0) == 0; });
    ASSERT_NE(specular, legend.values.end()) << "expected the specular factor " << exponent << " in:\n" << run.out;
    EXPECT_NEAR(specular->second, v.terms.specularFactor, 0.0005 + 1e-9) << "the specular factor";
    EXPECT_EQ(run.out.find("n·L ≤ 0") != std::string::npos, v.terms.nDotL <= 0)
        << "the legend must say f = 0 exactly where the vertex faces away from the light:\n"
        << run.out;

    // The vectors off the plane the figure is drawn in, as it names it.
    if (legend.plane == "LV") {
        const Triple across = cross(l, toViewer);
        EXPECT_NEAR(legend.off.at("n"), degreesOff(n, across), 0.05 + 1e-9) << "n off the plane of L and V";
        EXPECT_NEAR(legend.off.at("R"), degreesOff(r, across), 0.05 + 1e-9) << "R off the plane of L and V";
    } else if (legend.plane == "nL") {
        const Triple across = cross(n, l);
        EXPECT_NEAR(legend.off.at("V"), degreesOff(toViewer, across), 0.05 + 1e-9) << "V off the plane of n and L";
        EXPECT_NEAR(legend.off.at("H"), degreesOff(h, across), 0.05 + 1e-9) << "H off the plane of n and L";
    } else {
        ADD_FAILURE() << "expected the legend to name the plane of the drawing:\n" << run.out;
    }
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, VectorsNumbers,
    ::testing::Values(
        // The worked vertex, chosen as the one nearest H that faces the
        // light: n 2.6 degrees off the plane of L and V, which stand 121
        // degrees apart, and the angle between R and V nearly twice that
        // between n and H.
        Figure{"worked_vertex_by_default",
               {"15*Right"},
               {},
               "rim 4",
               {"rim vertex 4, after 15*Right\n", "drawn in the plane of L and V:", "n lies 2.6° off it, R 1.6°",
                "∠(L, V) = 121.0°", "∠(n, H) = 11.1°", "∠(R, V) = 21.7°", "θi = ∠(n, L) = 71.3°",
                "specular factor (n·H)^20 = 0.687"}},
        Figure{"worked_vertex_in_german",
               {"15*Right"},
               {"--vertex", "rim 4", "--language", "de"},
               "rim 4",
               {"Randeckpunkt 4, nach 15*Right\n", "gezeichnet in der Ebene von L und V:",
                "n liegt 2,6° außerhalb, R 1,6°", "∠(L, V) = 121,0°", "Glanzfaktor (n·H)^20 = 0,687",
                "n = (−0,288; 0,707; 0,646)   Normale", "V = (0,000; 0,000; 1,000)   zum Betrachter",
                "H = (−0,280; 0,824; 0,493)   Halbvektor", "(in Augkoordinaten)", "Einfallswinkel"}},
        Figure{"worked_vertex_by_number_at_the_smallest_size",
               {"15*Right"},
               {"--vertex", "4", "--size", "400x300", "--language", "en"},
               "rim 4",
               {"rim vertex 4"}},
        // The apex faces away from the light and stands 80 degrees off the
        // plane of L and V: drawn in the plane of n and L instead.
        Figure{"apex_facing_away",
               {"15*Right"},
               {"--vertex", "apex"},
               "apex",
               {"the apex, after 15*Right", "drawn in the plane of n and L:",
                "n·L ≤ 0: the vertex faces away from the light,\nf = 0: no diffuse and no specular light"}},
        Figure{"apex_facing_away_in_german",
               {"15*Right"},
               {"--vertex", "apex", "--language", "de"},
               "apex",
               {"die Spitze, nach 15*Right", "gezeichnet in der Ebene von n und L:",
                "n·L ≤ 0: Der Eckpunkt ist vom Licht abgewandt,\nf = 0: kein diffuses und kein spekulares Licht"}},
        Figure{"rim_vertex_facing_away", {"20*Down"}, {"--vertex", "rim 8"}, "rim 8", {"n·L ≤ 0"}},
        // The last rim vertex closes the fan on the first.
        Figure{"closing_rim_vertex", {}, {"--vertex", "10"}, "rim 10", {"rim vertex 10, the first frame"}},
        // No vertex that faces the light is in view: the one nearest H of
        // those in view.
        Figure{"none_facing_in_view", {}, {"--size", "400x1200"}, "apex", {"the apex, the first frame"}},
        Figure{"apex_of_one_triangle",
               {"5*Up"},
               {"--apex-normal", "per-triangle", "--vertex", "apex 3", "--language", "de"},
               "apex 3",
               {"die Spitze von Dreieck 3, nach 5*Up, mit --apex-normal per-triangle"}},
        // L along V: the plane of L and V is undefined.
        Figure{"light_along_the_viewer",
               {},
               {"--light-position", "0,0,1", "--light-w", "0", "--vertex", "4"},
               "rim 4",
               {"∠(L, V) = 0.0°", "drawn in the plane of n and L:", "V lies 0.0° off it, H 0.0°"}},
        Figure{"local_viewer", {"15*Right"}, {"--viewer", "local", "--step-back", "modelview"}, "rim 4", {}},
        Figure{"raw_normals",
               {"15*Right"},
               {"--rim-normals", "raw"},
               "rim 4",
               {"|n| = 1.414: n·L, n·H and R·V use it,\nthe arrows are unit length"}},
        Figure{"phong_and_a_fractional_shininess_in_german",
               {"15*Right"},
               {"--highlight", "phong", "--shininess", "12.5", "--vertex", "4", "--language", "de"},
               "rim 4",
               {"Glanzfaktor (R·V)^12,5 = "}}),
    [](const auto& test) { return std::string(test.param.name); });

// Neither language's figure uses the other's words.
TEST(Vectors, EachLanguageHasItsOwnWords)
{
    const fs::path directory = scratch("words");
    const std::vector<std::pair<const char*, std::vector<const char*>>> languages{
        {"en", {"Fläche", "Licht", "Normale", "Halbvektor", "Glanzfaktor", "Eckpunkt", "Ebene", "nach"}},
        {"de", {"surface", "light", "normal", "halfway", "specular", "vertex", "plane", "after", "drawn", "eye"}}};
    for (const auto& [language, foreign] : languages) {
        const Ran run = explain({"--vectors", (directory / "vectors.png").string(), "--language", language, "--vertex",
                                 "apex", "--rim-normals", "raw", "15*Right"});
        ASSERT_TRUE(run.status.cleanExit()) << run.err;
        const std::string legend = run.out.substr(run.out.find('\n'));  // the title holds the options
        for (const char* word : foreign)
            EXPECT_EQ(legend.find(word), std::string::npos) << "the " << language << " legend has \"" << word << "\":\n"
                                                            << run.out;
    }
}

// The arrows' directions in the picture, measured from the pixels of each
// arrow's colour: the line through them, and the side of the point where
// the lines meet that they lie on.
struct Drawn {
    double x = 0, y = 0, dx = 0, dy = 0;  // a point on the line, and the line's unit direction
    int pixels = 0;
};

Drawn drawnArrow(const picture::Image& image, picture::Rgb colour)
{
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    Drawn d;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const picture::Rgb p = image.at(x, y);
            if (std::abs(p.r - colour.r) > 1 || std::abs(p.g - colour.g) > 1 || std::abs(p.b - colour.b) > 1)
                continue;
            sx += x;
            sy += y;
            sxx += double(x) * x;
            syy += double(y) * y;
            sxy += double(x) * y;
            ++d.pixels;
        }
    if (d.pixels == 0)
        return d;
    d.x = sx / d.pixels;
    d.y = sy / d.pixels;
    const double cxx = sxx / d.pixels - d.x * d.x, cyy = syy / d.pixels - d.y * d.y, cxy = sxy / d.pixels - d.x * d.y;
    const double along = 0.5 * std::atan2(2 * cxy, cxx - cyy);
    d.dx = std::cos(along);
    d.dy = std::sin(along);
    return d;
}

TEST(Vectors, TheArrowsStandAtTheAnglesWritten)
{
    const fs::path directory = scratch("drawn");
    const struct {
        picture::Rgb colour;
        const char* letter;
    } arrows[] = {{{255, 255, 255}, "n"},
                  {{255, 217, 26}, "L"},
                  {{140, 230, 115}, "V"},
                  {{51, 217, 255}, "H"},
                  {{255, 128, 191}, "R"}};
    // In the plane of L and V their angle is drawn truly, and n, 2.6
    // degrees off it, nearly so; the apex is drawn in the plane of n and L.
    const struct {
        std::vector<std::string> words;
        std::vector<std::tuple<const char*, const char*, const char*, double>> angles;  // a, b, legend's name, within
    } cases[] = {{{"15*Right"},
                  {{"L", "V", "∠(L, V)", 0.5},
                   {"n", "L", "∠(n, L)", 1.0},
                   {"n", "H", "∠(n, H)", 1.0},
                   {"R", "V", "∠(R, V)", 1.0}}},
                 {{"--vertex", "apex", "15*Right"}, {{"n", "L", "∠(n, L)", 0.5}, {"R", "n", "∠(n, L)", 0.5}}}};
    for (const auto& c : cases) {
        std::vector<std::string> words{"--vectors", (directory / "vectors.png").string()};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const Ran run = explain(words);
        ASSERT_TRUE(run.status.cleanExit()) << run.err;
        std::string call;
        for (const std::string& word : c.words)
            call += " " + word;
        const Legend legend = read(run.out, false);
        const picture::Image image = files::readPng((directory / "vectors.png").string());
        std::map<std::string, Drawn> drawn;
        for (const auto& a : arrows) {
            drawn[a.letter] = drawnArrow(image, a.colour);
            ASSERT_GT(drawn[a.letter].pixels, 50) << "too few pixels of " << a.letter << "'s colour";
        }
        // The point where the arrows' lines meet, in the least squares.
        double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
        for (const auto& [letter, d] : drawn) {
            const double px = -d.dy, py = d.dx, along = px * d.x + py * d.y;
            a11 += px * px;
            a12 += px * py;
            a22 += py * py;
            b1 += px * along;
            b2 += py * along;
        }
        const double det = a11 * a22 - a12 * a12;
        const double ox = (a22 * b1 - a12 * b2) / det, oy = (a11 * b2 - a12 * b1) / det;
        for (const auto& [a, b, name, within] : c.angles) {
            const Drawn &da = drawn[a], &db = drawn[b];
            const double drawnAngle =
                std::abs(std::remainder(std::atan2(da.y - oy, da.x - ox) - std::atan2(db.y - oy, db.x - ox), 2 * kPi))
                * 180 / kPi;
            EXPECT_NEAR(drawnAngle, legend.values.at(name), within)
                << "the arrows " << a << " and " << b << " stand " << drawnAngle << " degrees apart in the figure of"
                << call << ", where the legend writes " << name << " = " << legend.values.at(name);
        }
        if (HasFailure()) {
            const fs::path kept = fs::path(LITCONE_FAILURE_DIR) / "vectors-drawn.png";
            fs::create_directories(kept.parent_path());
            fs::copy_file(directory / "vectors.png", kept, fs::copy_options::overwrite_existing);
            ADD_FAILURE() << "the figure is saved as " << kept;
            return;
        }
    }
    fs::remove_all(directory);
}

struct BadCall {
    const char* name;
    std::vector<std::string> words;  // "@" stands for a file that is there, which must stay as it was
    const char* message;
};

void PrintTo(const BadCall& call, std::ostream* out)
{
    *out << call.name;
}

class VectorsRefusal : public ::testing::TestWithParam<BadCall> { };

TEST_P(VectorsRefusal, NamesTheFaultAndKeepsTheFile)
{
    const BadCall& call = GetParam();
    const fs::path directory = scratch("refusal");
    const fs::path kept = directory / "vectors.png";
    std::ofstream(kept) << "old";
    std::vector<std::string> words;
    for (const std::string& word : call.words)
        words.push_back(word == "@" ? kept.string() : word == "@.jpg" ? (directory / "vectors.jpg").string() : word);
    const Ran run = explain(words);
    EXPECT_TRUE(run.status.exited && run.status.code == 2)
        << "expected a refusal with status 2, got " << run.status.describe();
    EXPECT_NE(run.err.find(call.message), std::string::npos)
        << "expected the message to contain \"" << call.message << "\", got: " << run.err;
    EXPECT_EQ(run.out, "") << "a refusal prints no legend";
    EXPECT_EQ(readFile(kept), "old") << "the file that was there changed";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(directory))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"vectors.png"}) << "something was left behind in " << directory;
}

INSTANTIATE_TEST_SUITE_P(
    BadCalls, VectorsRefusal,
    ::testing::Values(
        BadCall{
            "rim_vertex_past_the_last",
            {"--vectors", "@", "--vertex", "11"},
            "no vertex \"11\" for --vertex: the cone has the apex and rim vertices 0 to 10 (give apex, rim N or N)"},
        BadCall{"rim_vertex_past_the_last_of_fewer_segments",
                {"--vectors", "@", "--segments", "5", "--vertex", "rim 6"},
                "no vertex \"rim 6\" for --vertex: the cone has the apex and rim vertices 0 to 5"},
        BadCall{"not_a_vertex_name", {"--vectors", "@", "--vertex", "tip"}, "no vertex \"tip\" for --vertex"},
        BadCall{"negative_number", {"--vectors", "@", "--vertex", "-1"}, "no vertex \"-1\" for --vertex"},
        BadCall{"fractional_number", {"--vectors", "@", "--vertex", "4.5"}, "no vertex \"4.5\" for --vertex"},
        BadCall{"empty_vertex", {"--vectors", "@", "--vertex", ""}, "no vertex \"\" for --vertex"},
        BadCall{"rim_without_its_number", {"--vectors", "@", "--vertex", "rim"}, "no vertex \"rim\" for --vertex"},
        BadCall{"one_apex_of_many",
                {"--vectors", "@", "--apex-normal", "per-triangle", "--vertex", "apex"},
                "the cone has apex 0 to apex 9 and rim vertices 0 to 10 (give apex N, rim N or N)"},
        BadCall{"apex_of_a_triangle_with_one_apex", {"--vectors", "@", "--vertex", "apex 3"}, "no vertex \"apex 3\""},
        BadCall{"out_of_view",
                {"--vectors", "@", "--size", "400x1200", "--vertex", "4"},
                "--vertex 4: rim 4 is out of view in this pose: choose one in view"},
        BadCall{"halfway_vector_undefined",
                {"--vectors", "@", "--light-position", "0,0,-1", "--light-w", "0", "--vertex", "4"},
                "the halfway vector H is undefined at rim 4: L points straight away from the viewer"},
        BadCall{"language_not_en_or_de",
                {"--vectors", "@", "--language", "fr"},
                "not a value for --language: \"fr\" (use en, de)"},
        BadCall{"language_in_capitals", {"--vectors", "@", "--language", "DE"}, "not a value for --language: \"DE\""},
        BadCall{"language_empty", {"--vectors", "@", "--language", ""}, "not a value for --language: \"\""},
        BadCall{"language_without_a_value", {"--vectors", "@", "--language"}, "--language needs a value"},
        BadCall{"vertex_without_the_figure", {"--vertex", "4"}, "--vertex belongs to the figure of the vectors"},
        BadCall{"language_with_another_picture",
                {"--picture", "@", "--language", "de"},
                "--language belongs to the figure of the vectors: give it with --vectors"},
        BadCall{"two_pictures",
                {"--vectors", "@", "--figure", "@"},
                "give one of --picture, --sheet, --figure, --difference, --plot and --vectors"},
        BadCall{"every", {"--vectors", "@", "--every", "2", "4*Right"}, "--every makes a row of pictures"},
        BadCall{"too_narrow",
                {"--vectors", "@", "--size", "399x300"},
                "--vectors needs a picture of at least 400x300 for its words, not 399x300"},
        BadCall{"too_low", {"--vectors", "@", "--size", "400x299"}, "not 400x299"},
        BadCall{"not_a_png", {"--vectors", "@.jpg"}, "only PNG pictures are written"},
        BadCall{"without_a_path", {"--vectors"}, "--vectors needs a value"},
        BadCall{"light_at_a_vertex",
                {"--vectors", "@", "--light-position", "1,0,0"},
                "the light is at one of the cone's vertices"}),
    [](const auto& test) { return std::string(test.param.name); });

// What may be where the figure goes, and what must become of it.
struct Target {
    const char* name;
    const char* prepare;  // a shell command run in the directory first
    const char* output;   // the path given, in the directory
    int status;
    const char* message;                       // part of standard error
    std::map<std::string, std::string> after;  // each entry's mode and kind or contents afterwards
    const char* limit = nullptr;               // a shell command run before the tool, such as a ulimit
};

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

class VectorsTarget : public ::testing::TestWithParam<Target> { };

TEST_P(VectorsTarget, NeverLosesAFile)
{
    const Target& t = GetParam();
    const fs::path directory = scratch("target");
    const std::string tool = std::string(t.limit ? t.limit : "true") + "; exec \"$0\" --vectors \"$1\" 15*Right";
    lifetime::Process prepare("sh", {"-c", std::string("cd \"$0\" && umask 022 && ") + t.prepare, directory.string()},
                              {});
    ASSERT_TRUE(prepare.waitForExit(10s).cleanExit()) << prepare.standardError();
    lifetime::Process run("sh", {"-c", tool, LITCONE_EXPLAIN, (directory / t.output).string()}, {});
    const lifetime::ExitStatus status = run.waitForExit(60s);
    EXPECT_TRUE(status.exited && status.code == t.status)
        << "expected status " << t.status << ", got " << status.describe() << ": " << run.standardError();
    EXPECT_NE(run.standardError().find(t.message), std::string::npos)
        << "expected \"" << t.message << "\", got: " << run.standardError();
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(directory)) {
        struct stat s { };
        ::lstat(entry.path().c_str(), &s);
        char mode[8];
        std::snprintf(mode, sizeof mode, "%o ", s.st_mode & 07777);
        const std::string bytes = S_ISREG(s.st_mode) ? readFile(entry.path()) : "";
        after[entry.path().filename().string()] =
            mode
            + (S_ISLNK(s.st_mode)               ? "link to " + fs::read_symlink(entry.path()).string()
               : S_ISFIFO(s.st_mode)            ? std::string("FIFO")
               : S_ISDIR(s.st_mode)             ? std::string("directory")
               : bytes.rfind("\x89PNG", 0) == 0 ? std::string("a PNG")
                                                : "\"" + bytes + "\"");
    }
    EXPECT_EQ(after, t.after);
    if (t.status == 0) {
        EXPECT_NE(run.standardOutput().find("rim vertex 4, after 15*Right"), std::string::npos)
            << "expected the legend on standard output";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, VectorsTarget,
    ::testing::Values(
        Target{"new_file", "true", "v.png", 0, "", {{"v.png", "644 a PNG"}}},
        Target{"existing_file_keeps_its_mode",
               "echo old > v.png && chmod 600 v.png",
               "v.png",
               0,
               "",
               {{"v.png", "600 a PNG"}}},
        Target{"link_written_through",
               "echo old > real.png && ln -s real.png v.png",
               "v.png",
               0,
               "",
               {{"real.png", "644 a PNG"}, {"v.png", "777 link to real.png"}}},
        Target{"fifo_refused", "mkfifo v.png", "v.png", 2, "v.png: it is a FIFO", {{"v.png", "644 FIFO"}}},
        Target{
            "directory_refused", "mkdir v.png", "v.png", 2, "v.png: it is a directory", {{"v.png", "755 directory"}}},
        Target{"write_past_a_file_size_limit",
               "echo old > v.png",
               "v.png",
               1,
               "cannot write",
               {{"v.png", "644 \"old\n\""}},
               "ulimit -f 8"}),
    [](const auto& test) { return std::string(test.param.name); });

// To standard output, the picture alone: no legend in its bytes.
TEST(Vectors, ToStandardOutputThePictureAlone)
{
    const Ran run = explain({"--vectors", "-", "15*Right"});
    ASSERT_TRUE(run.status.cleanExit()) << run.err;
    EXPECT_EQ(run.out.rfind("\x89PNG", 0), 0u) << "expected a PNG on standard output";
    EXPECT_EQ(run.out.find("rim vertex 4"), std::string::npos) << "the legend went into the picture's bytes";
}

}  // namespace
