// Every number and every conclusion in a sentence of the READMEs and the
// lessons, English and German, belongs to a claim below, which recomputes it
// from the model; a German sentence shares the computation of the English
// claim it translates.
//
// The documents' prose is their text without code blocks, tables, the
// tools' pasted output, comments and link targets. A claim is a sentence
// (or the part of one) with {} where a number stands, and the numbers that
// the model gives for it; each number written there must be the model's,
// rounded as written. Every number in the prose must stand in some claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <tuple>

#include "cone_model.hpp"
#include "figure.hpp"
#include "gif.hpp"
#include "lifetime.hpp"
#include "picture_check.hpp"
#include "pose.hpp"
#include "process.hpp"
#include "png.hpp"

#include "docs_support.hpp"

namespace {

using namespace docs;

// Blanks out what is not prose, keeping paragraph breaks, and makes every
// run of white space one space.
std::string prose(const std::string& text)
{
    std::string kept;
    std::istringstream in(text);
    bool fenced = false, output = false, previousBlank = true;
    for (std::string line; std::getline(in, line);) {
        const bool blank = line.find_first_not_of(' ') == std::string::npos;
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            line.clear();
        } else if (line.rfind("The output of `script/explain", 0) == 0
                   || line.rfind("Die Ausgabe von `script/explain", 0) == 0) {
            output = true;
            line.clear();
        } else if (line.rfind("<!-- end of output -->", 0) == 0) {
            output = false;
            line.clear();
        } else if (fenced || output || line.rfind("|", 0) == 0 || line.rfind("    ", 0) == 0
                   || line.rfind("![", 0) == 0) {
            line.clear();
        }
        kept += (line.empty() || blank ? std::string("\n\n") : line + "\n");
        previousBlank = blank;
    }
    (void)previousBlank;
    kept = std::regex_replace(kept, std::regex("<!--[\\s\\S]*?-->"), " ");
    kept = std::regex_replace(kept, std::regex("\\]\\([^)]*\\)"), "]");
    kept = std::regex_replace(kept, std::regex("\\n\\n+"), " \xC2\xB6 ");  // a pilcrow: no claim spans paragraphs
    return std::regex_replace(kept, std::regex("\\s+"), " ");
}

// Where the inline code spans of the prose are.
std::vector<std::pair<std::size_t, std::size_t>> codeSpans(const std::string& text)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t at = text.find('`'); at != std::string::npos;) {
        const std::size_t end = text.find('`', at + 1);
        if (end == std::string::npos)
            break;
        spans.emplace_back(at, end + 1);
        at = text.find('`', end + 1);
    }
    return spans;
}

bool inside(std::size_t at, const std::vector<std::pair<std::size_t, std::size_t>>& spans)
{
    return std::any_of(spans.begin(), spans.end(), [&](const auto& s) { return at >= s.first && at < s.second; });
}

// How a document writes its numbers and concludes from them. English:
// 0.321, -0.116, 5,100, 20th, 45-degree, 35.8/255, 800x600 (two numbers).
// German: 0,321, -0,116, 5100 and 13 678 (a narrow no-break space), 20.,
// 45-Grad, 35,8/255; a tuple with decimals separates them with semicolons,
// (0,1; 0; 0).
struct Language {
    const char* number;
    const char* comparisons;  // the words by which a sentence concludes
    const char* numberAfter;  // what may follow a number
};

// The English words by which a sentence concludes something from its
// numbers: comparisons, order in time, quantifiers and causes.
const Language kEnglish{
    "-?[0-9]+(?:,[0-9]{3})*(?:\\.[0-9]+)?",
    "weaker|stronger|brighter|darker|dimmer|earlier|later|sooner|first|then|more|less|fewer|only|every|never|all|"
    "none|always|at most|at least|nearer|farther|closer|higher|lower|larger|smaller|narrower|wider|most|least|same|"
    "because|so that|which is why",
    "(?:x[0-9]+)?(?:th|st|nd|rd|-[a-z]+)?(?=[ ,;:)\\]/^×²]|\\.(?![0-9A-Za-z])|$)"};

// The same in German, with the endings of the comparatives.
const Language kGerman{
    "-?[0-9]+(?:\xE2\x80\xAF[0-9]{3})*(?:,[0-9]+)?",
    "(?:schwächer|stärker|heller|dunkler|matter|früher|später|näher|höher|niedriger|tiefer|größer|kleiner|enger|"
    "breiter|weiter)(?:e[mnrs]?)?|hellste[mnrs]?|höchste[mnrs]?|meiste[mnrs]?|wenigste[mnrs]?|am nächsten|zuerst|"
    "erst|dann|mehr|weniger|nur|jede[mnrs]?|alle[mnrs]?|nie|niemals|immer|kein(?:e[mnrs]?|s)?|nichts|höchstens|"
    "mindestens|gleich(?:e[mnrs]?)?|dieselbe[mn]?|derselbe|dasselbe|denselben|demselben|weil|denn|also|sodass|"
    "deshalb|daher|darum|"
    "weshalb",
    "(?:x[0-9]+)?(?:-[A-Za-zäöüß]+)?(?=[ ;:)\\]/^×²]|,(?![0-9])|\\.(?![0-9A-Za-z])|$)"};

const Language& languageOf(const std::string& document)
{
    return document.find(".de.") != std::string::npos ? kGerman : kEnglish;
}

std::string escaped(const std::string& text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// Phrases that name something rather than conclude anything: a technique
// (lighting every pixel), a picture (the first frame), the place where two
// colours are compared, a heading.
const char* const kTerms[] = {
    "lighting every pixel", "Lighting every pixel", "lit at every pixel", "Lit at every pixel", "every pixel explained",
    "first frame", "the same pixel", "the same pose", "Try this first", "## More",
    // The German lesson's: its title, a heading, which vertex the figures
    // draw, and a sentence that says it is untried.
    "jedes Pixel erklärt", "jedes Pixel beleuchten", "(nur im Modell)", "Zuerst ausprobieren",
    "an dem, dessen Normale dem Halbvektor am nächsten ist",
    "Gedacht ist es für Texturen, die nur auf die Primärfarbe angewandt werden; litcone hat keine Textur, und das ist "
    "hier nicht erprobt."};

// A sentence about the project rather than the picture (what a tool does,
// what GL itself answers), and the test that checks it: the file and a
// name in it, which must be there.
struct Fact {
    const char* document;
    const char* sentence;
    const char* file;  // under tests/
    const char* test;
};

const Fact kFacts[] = {
    {"README.md", "Every vertex carries its own normal,", "picture_test.cpp", "MatchesTheLightingModel"},
    {"README.md", "(`script/snapshot docs/litcone.png` makes the same picture)", "docs_pictures_test.cpp",
     "EveryPictureIsRemadeByTheCommandBesideIt"},
    {"README.md", "every vertex's colour term by term, checked against what GL", "explain_test.cpp",
     "PrintsEveryVertexTermByTermAsTextAndMarkdown"},
    {"README.md", "read every vertex's terms,", "web/controls.test.mjs", "the vertex tables are script/explain's"},
    {"README.md", "Turns accumulate, always about the screen's axes, never about the cone's own turned axes.",
     "keys_test.cpp", "TurnsAccumulateAboutTheViewersAxes"},
    {"README.md", "the picture goes to a temporary file beside the target and replaces it only when complete,",
     "snapshot_test.cpp", "NeverLosesOrDamagesAFile"},
    {"README.md", "has the old file's permission bits, never its setuid, setgid or sticky bit,", "snapshot_test.cpp",
     "NeverLosesOrDamagesAFile"},
    {"docs/lesson.md", "GL 1.x lights only the vertices;", "variant_test.cpp", "GlDrawsWhatTheModelSays"},
    {"docs/lesson.md", "so its modelview matrix holds only the turns,", "reshape_test.cpp",
     "SetsViewportAndPerspective"},
    {"docs/lesson.md", "GL 1.x has only Blinn's n·H.", "variant_test.cpp", "phong_highlight"},
    {"docs/lesson.md", "and only `glGetError` tells. The tools refuse the same values before anything is drawn,",
     "gl_rules_test.cpp", "WhatTheToolsRefuse"},
    {"docs/lesson.md", "Only `GL_LIGHT0` starts with a white diffuse and specular colour;", "gl_rules_test.cpp",
     "StartsWithTheLessonsDefaults"},
    {"docs/lesson.md", "and GL then ignores `glMaterial` for those two.", "variant_test.cpp",
     "color_material_highlight"},
    {"docs/lesson.md", "and adds the two at every pixel.", "variant_test.cpp", "separate_specular_highlight"},
    {"docs/lesson.md", "GL lights the vertices only.", "variant_test.cpp", "GlDrawsWhatTheModelSays"},
    {"docs/lesson.md", "GL 1.x lights at the vertices only and has only Blinn's highlight,", "variant_test.cpp",
     "per_pixel"},
    {"docs/lesson.md", "Every picture and table here is remade by the test suite", "docs_pictures_test.cpp",
     "EveryPictureIsRemadeByTheCommandBesideIt"},
    {"docs/lesson.md", "and every number in a sentence is recomputed from the model.", "docs_claims_test.cpp",
     "EveryNumberInTheProseIsTheModels"},
    {"README.md",
     "checked as the English one is: every number, with its decimal comma, and every conclusion in a German sentence "
     "is recomputed from the model",
     "docs_claims_test.cpp", "EveryNumberInTheProseIsTheModels"},
    {"README.de.md",
     "Jeder Eckpunkt trägt seine eigene Normale, ein weißes Glanzlicht sitzt auf dem blassgelben diffusen Licht, und "
     "die "
     "an den Eckpunkten berechneten Farben werden über jedes Dreieck interpoliert",
     "picture_test.cpp", "MatchesTheLightingModel"},
    {"README.de.md", "die Farbe jedes Eckpunkts Term für Term, geprüft gegen das, was GL gezeichnet hat,",
     "explain_test.cpp", "PrintsEveryVertexTermByTermAsTextAndMarkdown"},
    {"README.de.md", "wo jedes einzelne Bild einen Link „live ausprobieren“ hat.", "web/lesson.test.mjs",
     "the lesson reads in the browser, and each of its live links opens its picture"},
    {"README.de.md", "ändert jede Variante der Beleuchtung und zeigt die Terme jedes Eckpunkts.",
     "web/controls.test.mjs", "the vertex tables are script/explain's"},
    {"README.de.md",
     "Die Seite folgt der Sprache des Browsers, hat einen Sprachumschalter und behält die Sprache in "
     "ihrer Adresse.",
     "web/german.test.mjs", "the page in German"},
    {"docs/lesson.de.md", "Für eine Lichtquelle berechnet GL 1.x an jedem Eckpunkt", "picture_test.cpp",
     "MatchesTheLightingModel"},
    {"docs/lesson.de.md", "GL 1.x beleuchtet nur die Eckpunkte;", "variant_test.cpp", "GlDrawsWhatTheModelSays"},
    {"docs/lesson.de.md", "also enthält seine Modelview-Matrix nur die Drehungen,", "reshape_test.cpp",
     "SetsViewportAndPerspective"},
    {"docs/lesson.de.md", "GL 1.x hat nur Blinns n·H.", "variant_test.cpp", "phong_highlight"},
    {"docs/lesson.de.md",
     "und nur `glGetError` verrät es. Die Werkzeuge lehnen dieselben Werte ab, bevor etwas gezeichnet wird, und nennen "
     "die Regel von GL, und die Testsuite fragt GL selbst nach jeder Grenze",
     "gl_rules_test.cpp", "WhatTheToolsRefuse"},
    {"docs/lesson.de.md",
     "Nur `GL_LIGHT0` beginnt mit weißer diffuser und spekularer Farbe; `GL_LIGHT1` und die anderen beginnen schwarz, "
     "und eine zweite Lichtquelle zeigt nichts, bis sie Farben bekommt.",
     "gl_rules_test.cpp", "StartsWithTheLessonsDefaults"},
    {"docs/lesson.de.md", "und GL übergeht dann `glMaterial` für diese beiden.", "variant_test.cpp",
     "color_material_highlight"},
    {"docs/lesson.de.md", "und addiert die beiden an jedem Pixel.", "variant_test.cpp", "separate_specular_highlight"},
    {"docs/lesson.de.md", "GL beleuchtet nur die Eckpunkte.", "variant_test.cpp", "GlDrawsWhatTheModelSays"},
    {"docs/lesson.de.md",
     "GL 1.x beleuchtet nur an den Eckpunkten und hat nur Blinns Glanzlicht, also sind Beleuchtung pro Pixel und "
     "Phongs eigenes Glanzlicht allein die des Modells.",
     "variant_test.cpp", "per_pixel"},
    {"docs/lesson.de.md", "also ist das auf dem Bildschirm lineare Bild nur das des Modells.", "picture_test.cpp",
     "MatchesTheLightingModel"},
    {"docs/lesson.de.md", "also ist auch die auf dem Bildschirm lineare Interpolation hier allein die des Modells;",
     "picture_test.cpp", "MatchesTheLightingModel"},
    {"docs/lesson.de.md",
     "gibt für die Pose nach den Tasten aus, wo das Licht ist, und für jeden Eckpunkt des Fächers seinen Platz auf dem "
     "Bildschirm, seine Normale, n·L, n·H, den Glanzfaktor und die Farbe Term für Term; und neben jedem sichtbaren "
     "Eckpunkt die Farbe, die GL dort wirklich zeigt,",
     "explain_test.cpp", "PrintsEveryVertexTermByTermAsTextAndMarkdown"},
    {"docs/lesson.de.md",
     "litcone selbst hat keine Optionen: GL zeichnet jede Variante mit einer Kopie des Bildaufbaus von litcone, die "
     "diese Aufrufe ändert",
     "variant_test.cpp", "GlDrawsWhatTheModelSays"},
    {"docs/lesson.de.md", "[Die Live-Seite] tut das im Browser, für jede Pose und Variante,", "web/controls.test.mjs",
     "each control shows the model's variant and its command line"},
    {"docs/lesson.de.md",
     "Ihre Optionen und ihre Ausgabe sind in beiden Fassungen der Lektion dieselben, und die Tabellen unten sind ihre "
     "Ausgabe, Wort für Wort.",
     "docs_pictures_test.cpp", "TheGermanLessonHasTheEnglishOnesPicturesAndCommands"},
    {"docs/lesson.de.md", "Die Live-Seite spricht beide Sprachen.", "web/german.test.mjs", "the page in German"},
    {"docs/lesson.de.md", "Jedes Bild und jede Tabelle hier wird von der Testsuite aus dem Befehl daneben neu erzeugt",
     "docs_pictures_test.cpp", "EveryPictureIsRemadeByTheCommandBesideIt"},
    {"docs/lesson.de.md", "und jede Zahl in einem Satz wird aus dem Modell nachgerechnet.", "docs_claims_test.cpp",
     "EveryNumberInTheProseIsTheModels"},
};

struct Claim {
    const char* document;
    const char* sentence;  // {} for each number
    std::function<std::vector<double>()> numbers;
    bool translated = false;  // a translation may quote only some of the numbers, or none
};

// The pose's explanation, with presses of one key and an optional variant,
// in a small window: the numbers of n, L and H do not depend on its size.
model::Explanation at(const std::vector<std::string>& keyWords, const model::Variant& variant = {})
{
    tools::Pose pose;
    tools::readKeys(keyWords, pose);
    return model::explain(model::turnsAfter(pose.keys), 160, 120, variant);
}

const model::ExplainedVertex& vertex(const model::Explanation& e, const std::string& name)
{
    for (const auto& v : e.vertices)
        if (v.name == name)
            return v;
    throw std::invalid_argument("no vertex " + name);
}

std::string rim(int i)
{
    return "rim " + std::to_string(i);
}

double nDotL(const model::Explanation& e, int i)
{
    return vertex(e, rim(i)).terms.nDotL;
}

double degrees(double cosine)
{
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
}

// The rim vertices (of the first ten: the eleventh repeats the first) whose
// n·L is above 0.
std::vector<double> litRim(const model::Explanation& e)
{
    std::vector<double> out;
    for (int i = 0; i < 10; ++i)
        if (vertex(e, rim(i)).terms.nDotL > 0)
            out.push_back(i);
    return out;
}

// A vertex's specular factor after each press of Right, over a full turn.
std::vector<double> specularOverATurn(int vertexIndex)
{
    static const std::vector<std::vector<double>> turn = [] {
        std::vector<std::vector<double>> factors;
        std::vector<std::string> keys;
        for (int press = 0; press <= 180; ++press) {
            const model::Explanation e = model::explain(model::turnsAfter(keys), 160, 120);
            factors.emplace_back();
            for (const auto& v : e.vertices)
                factors.back().push_back(v.terms.specularFactor);
            keys.push_back("Right");
        }
        return factors;
    }();
    std::vector<double> out;
    for (const auto& press : turn)
        out.push_back(press[static_cast<std::size_t>(vertexIndex + 1)]);
    return out;
}

// Every vertex's terms before the first press of a key and after each, over
// a full turn, for a variant.
std::vector<std::vector<model::Terms>> termsOverATurn(const std::string& key, const model::Variant& variant = {})
{
    std::vector<std::vector<model::Terms>> poses;
    std::vector<std::string> keys;
    for (int press = 0; press <= 180; ++press) {
        poses.emplace_back();
        for (const auto& v : model::explain(model::turnsAfter(keys), 160, 120, variant).vertices)
            poses.back().push_back(v.terms);
        keys.push_back(key);
    }
    return poses;
}

// One vertex's specular factors (the apex is vertex 0, rim vertex i is i + 1).
std::vector<double> factorsOf(const std::vector<std::vector<model::Terms>>& poses, int rimIndex)
{
    std::vector<double> out;
    for (const auto& pose : poses)
        out.push_back(pose[static_cast<std::size_t>(rimIndex + 1)].specularFactor);
    return out;
}

// A condition that a sentence's conclusion rests on: fails the test with
// the sentence's own words if the model does not bear it out.
void expectThat(bool holds, const std::string& what)
{
    if (!holds)
        ADD_FAILURE() << "the lesson says " << what << ", and the model disagrees";
}

// The triangles in view, and those whose pixels change in a variant.
std::vector<int> trianglesInView(const model::Picture& p)
{
    std::vector<int> out;
    for (int y = 0; y < p.image.height(); ++y)
        for (int x = 0; x < p.image.width(); ++x)
            if (p.surfaceAt(x, y) >= 0 && std::find(out.begin(), out.end(), p.surfaceAt(x, y)) == out.end())
                out.push_back(p.surfaceAt(x, y));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> trianglesChanged(const model::Picture& a, const model::Picture& b)
{
    std::vector<int> out;
    for (int y = 0; y < a.image.height(); ++y)
        for (int x = 0; x < a.image.width(); ++x)
            if (a.image.at(x, y) != b.image.at(x, y) && b.surfaceAt(x, y) >= 0
                && std::find(out.begin(), out.end(), b.surfaceAt(x, y)) == out.end())
                out.push_back(b.surfaceAt(x, y));
    std::sort(out.begin(), out.end());
    return out;
}

bool white(harness::Rgb c)
{
    return c == harness::Rgb{255, 255, 255};
}

double distance(const model::Triple& a, const model::Triple& b)
{
    return std::sqrt(std::pow(a[0] - b[0], 2) + std::pow(a[1] - b[1], 2) + std::pow(a[2] - b[2], 2));
}

double dot(const model::Triple& a, const model::Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double length(const model::Triple& a)
{
    return std::sqrt(dot(a, a));
}

// The unit vector from a point to the light.
model::Triple toward(const model::Triple& light, const model::Triple& from)
{
    const double d = distance(light, from);
    return {(light[0] - from[0]) / d, (light[1] - from[1]) / d, (light[2] - from[2]) / d};
}

double argmax(const std::vector<double>& values)
{
    return static_cast<double>(std::max_element(values.begin(), values.end()) - values.begin());
}

// The first press from `from` on at which the value is above (or, with
// below, under) the threshold; a failure that says so if there is none.
double firstPress(const std::vector<double>& values, std::size_t from, double threshold, bool below)
{
    for (std::size_t i = from; i < values.size(); ++i)
        if (below ? values[i] < threshold : values[i] > threshold)
            return static_cast<double>(i);
    std::ostringstream what;
    what << "that a press from " << from << " on brings the value " << (below ? "below " : "above ") << threshold;
    expectThat(false, what.str());
    return std::nan("");
}

int whitePixels(const harness::Image& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.at(x, y) == harness::Rgb{255, 255, 255};
    return count;
}

// The mean of the largest channel difference between Gouraud shading and
// per-pixel lighting with as many segments, off the edges and away from the
// highlight (where lit per pixel the specular term adds more than 5/255).
double meanFromPerPixel(int segments)
{
    const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
    model::Variant perPixel = tools::variantOf({"--shading", "per-pixel"});
    perPixel.segments = segments;
    model::Variant gouraud;
    gouraud.segments = segments;
    const model::Picture p = model::render(t, 400, 300, perPixel), g = model::render(t, 400, 300, gouraud);
    const model::Picture specular = model::render(t, 400, 300, perPixel, model::Term::Specular);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (p.surfaceAt(x, y) < 0 || g.surfaceAt(x, y) < 0 || model::isEdge(g, x, y)
                || specular.image.at(x, y).r > 5)
                continue;
            const harness::Rgb a = p.image.at(x, y), b = g.image.at(x, y);
            sum += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            ++count;
        }
    }
    return sum / count;
}

int worstScreenLinear()
{
    const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
    const model::Picture linear = model::render(t, 400, 300, tools::variantOf({"--interpolation", "screen-linear"}));
    const model::Picture correct = model::render(t, 400, 300);
    return worstDifference(linear.image, correct);
}

// How far above the base's plane the viewer looks from, in degrees: the
// angle between the view axis and the base, whose normal is the apex's.
double elevation(const model::Explanation& e)
{
    return 90.0 - degrees(vertex(e, "apex").normal[2]);
}

// The light of the lesson's row of a moving light: on a circle 1.5 from the
// cone's axis and 1 above its base, at the angle round the axis, each
// number to 3 decimals as the commands beside the pictures give it.
constexpr double kLightCircle = 1.5, kLightHeight = 1.0;

std::string lightPositionAround(double degreesRound)
{
    const double a = degreesRound * 3.14159265358979323846 / 180.0;
    const auto three = [](double x) { return std::round(x * 1000.0) / 1000.0 + 0.0; };
    std::ostringstream text;
    text << three(kLightCircle * std::cos(a)) << "," << three(kLightHeight) << "," << three(kLightCircle * std::sin(a));
    return text.str();
}

struct MovedLight {
    model::Explanation gouraud;
    harness::Image perPixel;
};

// The pose of the row, 20 presses of Down, at the pictures' size.
MovedLight lightAround(double degreesRound)
{
    const std::string position = lightPositionAround(degreesRound);
    expectThat(readFile(kSource / "docs/lesson.md").find("--light-position " + position + " 20*Down")
                   != std::string::npos,
               "that a picture of the row has the light at " + position + " after 20*Down");
    tools::Pose pose;
    tools::readKeys({"20*Down"}, pose);
    const model::Matrix turns = model::turnsAfter(pose.keys);
    return {model::explain(turns, 400, 300, tools::variantOf({"--light-position", position})),
            model::render(turns, 400, 300, tools::variantOf({"--light-position", position, "--shading", "per-pixel"}))
                .image};
}

// The brightest pixel (the largest sum of its channels; the first of
// those in reading order).
struct Pixel {
    int x = 0, y = 0;
    harness::Rgb rgb;
};

Pixel brightest(const harness::Image& image)
{
    Pixel best;
    int most = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const harness::Rgb c = image.at(x, y);
            if (c.r + c.g + c.b > most) {
                most = c.r + c.g + c.b;
                best = {x, y, c};
            }
        }
    return best;
}

bool isAt(const Pixel& p, const model::ExplainedVertex& v)
{
    return std::hypot(p.x - v.screen.x, p.y - v.screen.y) <= 2.0;
}

// The number in a command of the lesson, the first group of the pattern:
// what a sentence says of the command beside it.
double commandNumber(const std::string& pattern)
{
    const std::string lesson = readFile(kSource / "docs/lesson.md");
    std::smatch found;
    if (!std::regex_search(lesson, found, std::regex(pattern)))
        throw std::invalid_argument("the lesson has no command " + pattern);
    return std::stod(found[1].str());
}

const std::vector<std::string> kRight15{"15*Right"};

// Whether a variant draws litcone's own picture in a few poses, to the
// level.
bool samePictures(const std::vector<std::string>& options)
{
    const model::Variant variant = tools::variantOf(options);
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{}, kRight15, std::vector<std::string>{"30*Up"},
          std::vector<std::string>{"10*Down"}}) {
        tools::Pose pose;
        tools::readKeys(keys, pose);
        const model::Matrix t = model::turnsAfter(pose.keys);
        const model::Picture a = model::render(t, 160, 120), b = model::render(t, 160, 120, variant);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                if (a.image.at(x, y) != b.image.at(x, y))
                    return false;
    }
    return true;
}

std::vector<Claim> claims()
{
    const auto first = [] { return at({}); };
    return {
        // The README.
        {"README.md", "{} presses make a full turn.",
         [] {
             std::vector<std::string> keys{"Right"};
             while (keys.size() < 1000 && std::abs(model::turnsAfter(keys)[0][0] - 1.0) > 1e-9)
                 keys.push_back("Right");
             return std::vector<double>{static_cast<double>(keys.size())};
         }},
        {"README.md",
         "the rim's normals stand {} degrees above the horizontal, while the slant of this cone rises {} degrees, so "
         "that its own normals stand about {} degrees above it.",
         [] {
             // A normal stands 90 degrees off the slant: the slant rises by
             // what its normal lacks of the vertical.
             const double slant =
                 90 - degrees(vertex(at({}, tools::variantOf({"--normals", "slant"})), rim(0)).normal[1]);
             return std::vector<double>{90 - degrees(vertex(at({}), rim(0)).normal[1]), 90 - slant, slant};
         }},
        {"README.md", "A white highlight of shininess {},",
         [] { return std::vector<double>{model::Variant{}.shininess}; }},
        {"README.md",
         "Only rim vertices {} and {} ever face the light, so the highlight lives at those two: turning to the right "
         "it flares up at rim vertex {}, fades, and later flares up at rim vertex {}; turning to the left, rim vertex "
         "{} comes first.",
         [] {
             std::vector<double> out = litRim(at({}));
             const auto right = termsOverATurn("Right"), left = termsOverATurn("Left");
             const double four = argmax(factorsOf(right, 4)), five = argmax(factorsOf(right, 5));
             out.push_back(four < five ? 4 : 5);
             out.push_back(four < five ? 5 : 4);
             out.push_back(argmax(factorsOf(left, 4)) < argmax(factorsOf(left, 5)) ? 4 : 5);
             return out;
         }},
        {"README.md", "GL lights the {} vertices only and interpolates their colours across the {} triangles,",
         [] {
             const model::Explanation e = at({});
             return std::vector<double>{double(e.vertices.size()), double(e.triangles.size())};
         }},
        // The lesson: the equation.
        {"docs/lesson.md",
         "litcone's numbers: emission ({}, {}, {}), every material colour white, global ambient black, the light's "
         "ambient ({}, {}, {}), diffuse ({}, {}, {}) and specular white, shininess {}, no attenuation and no spot "
         "(both factors {}), and the infinite viewer: V is ({}, {}, {}) everywhere.",
         [] {
             const model::Variant v;
             const model::Terms t = at({}).vertices[0].terms;
             return std::vector<double>{t.emission[0],
                                        t.emission[1],
                                        t.emission[2],
                                        v.lightAmbient[0],
                                        v.lightAmbient[1],
                                        v.lightAmbient[2],
                                        v.lightDiffuse[0],
                                        v.lightDiffuse[1],
                                        v.lightDiffuse[2],
                                        v.shininess,
                                        t.attenuation * t.spot,
                                        0,
                                        0,
                                        1};
         }},
        // The equation's definitions, which the sentence states rather than
        // measures: its numbers are GL's, checked here to be what the model
        // applies over a turn (the specular factor is (n·H)^shininess where
        // n·L > 0 and 0 elsewhere; each channel's 8 bits are the sum clamped
        // to [0, 1], which a turn shows at the top; no term is negative, so
        // the bottom never clamps here).
        {"docs/lesson.md", "f = {} where n·L > {}, {} elsewhere; each channel is then clamped to [{}, {}].",
         [] {
             const double shininess = model::Variant{}.shininess;
             bool facing = false, away = false, clampedAbove = false;
             for (const auto& pose : termsOverATurn("Right"))
                 for (const model::Terms& t : pose) {
                     (t.nDotL > 0 ? facing : away) = true;
                     const double f = t.nDotL > 0 ? 1 : 0;
                     expectThat(std::abs(t.specularFactor - f * std::pow(std::max(t.nDotH, 0.0), shininess)) < 1e-12,
                                "that the specular factor is (n·H)^shininess where n·L > 0 and 0 elsewhere");
                     const std::uint8_t channels[] = {t.rgb.r, t.rgb.g, t.rgb.b};
                     for (std::size_t c = 0; c < 3; ++c) {
                         expectThat(std::abs(channels[c] - std::clamp(t.sum[c], 0.0, 1.0) * 255) <= 0.5 + 1e-9,
                                    "that each channel is the sum clamped to [0, 1]");
                         clampedAbove = clampedAbove || t.sum[c] > 1;
                     }
                 }
             expectThat(facing && away && clampedAbove,
                        "that a turn has vertices facing the light, away from it, and a sum above 1");
             return std::vector<double>{1, 0, 0, 0, 1};
         }},
        {"docs/lesson.md", "and by {} outside.",
         [] {
             // The spot of the lesson's example: every vertex but rim vertex 4 lies outside its cone.
             const model::Explanation e =
                 at(kRight15,
                    tools::variantOf({"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"}));
             return std::vector<double>{vertex(e, rim(0)).terms.spot};
         }},
        {"docs/lesson.md", "the light is at ({}, {}, {}) in that space but at ({}, {}, {}) from the camera",
         [] {
             const model::Triple a = at({}).light, b = at({}, tools::variantOf({"--step-back", "modelview"})).light;
             return std::vector<double>{a[0], a[1], a[2], b[0], b[1], b[2]};
         }},
        // The figures.
        {"docs/lesson.md", "The numbers label the rim vertices, {} to {} with increasing angle",
         [] {
             const model::Explanation e = at({});
             const int last = model::Variant{}.segments;
             expectThat(distance(vertex(e, rim(last)).position, vertex(e, rim(0)).position) < 1e-9,
                        "that the last rim vertex repeats the first");
             expectThat(e.vertices.size() == static_cast<std::size_t>(last) + 2,
                        "that the rim vertices are 0 to the last");
             return std::vector<double>{0, double(last)};
         }},
        // Normals.
        {"docs/lesson.md",
         "litcone's rim normals stand {} degrees above the horizontal; the slant of a cone {} high over a radius of {} "
         "rises {} degrees, and its own normals, (cos a / {}, {}, sin a / {}) normalised, stand about {} degrees above "
         "the horizontal.",
         [first] {
             const double slant =
                 90 - degrees(vertex(at({}, tools::variantOf({"--normals", "slant"})), rim(0)).normal[1]);
             const double rise = std::atan2(0.5, 1.0) * 180.0 / 3.14159265358979323846;
             expectThat(std::abs(rise + slant - 90) < 1e-6, "that the slant's normals stand square to the slant");
             return std::vector<double>{90 - degrees(vertex(first(), rim(0)).normal[1]), 0.5, 1, rise, 2, 1, 2, slant};
         }},
        {"docs/lesson.md", "Only rim vertices {} and {} face the light at all.", [first] { return litRim(first()); }},
        {"docs/lesson.md",
         "seen from rim vertex {} it stands {} degrees off the vertical, from rim vertex {} {} degrees, and seen from "
         "above it lies {} and {} degrees off the way inwards to the axis: over the surface between the two vertices, "
         "more sideways than inwards.",
         [first] {
             const model::Explanation e = first();
             std::vector<double> out, inwards;
             for (const int i : {4, 5}) {
                 const auto& v = vertex(e, rim(i));
                 out.push_back(i);
                 out.push_back(degrees(v.terms.toLight[1]));
                 // In the first frame the cone's axis is eye space's y axis.
                 const double across =
                     std::hypot(v.terms.toLight[0], v.terms.toLight[2]) * std::hypot(v.position[0], v.position[2]);
                 inwards.push_back(
                     degrees(-(v.terms.toLight[0] * v.position[0] + v.terms.toLight[2] * v.position[2]) / across));
             }
             expectThat(inwards[0] > 45 && inwards[1] > 45, "that the light stands more sideways than inwards");
             // Between the two: on the far side of each from the other.
             const auto& a = vertex(e, rim(4));
             const auto& b = vertex(e, rim(5));
             const double sideA = a.terms.toLight[0] * (b.position[0] - a.position[0])
                                  + a.terms.toLight[2] * (b.position[2] - a.position[2]);
             const double sideB = b.terms.toLight[0] * (a.position[0] - b.position[0])
                                  + b.terms.toLight[2] * (a.position[2] - b.position[2]);
             expectThat(sideA > 0 && sideB > 0, "that the light stands over the surface between rim vertices 4 and 5");
             out.insert(out.end(), inwards.begin(), inwards.end());
             return out;
         }},
        {"docs/lesson.md", "the light meets them at {} and {} degrees, which is why n·L is only {} and {}.",
         [first] {
             const model::Explanation e = first();
             return std::vector<double>{degrees(nDotL(e, 4)), degrees(nDotL(e, 5)), nDotL(e, 4), nDotL(e, 5)};
         }},
        {"docs/lesson.md",
         "n·L is {} and {} instead of {} and {}, and rim vertices {} and {} ({} and {}) are lit as well.",
         [first] {
             const model::Explanation e = first(), s = at({}, tools::variantOf({"--normals", "slant"}));
             return std::vector<double>{nDotL(s, 4), nDotL(s, 5), nDotL(e, 4), nDotL(e, 5),
                                        3,           6,           nDotL(s, 3), nDotL(s, 6)};
         }},
        {"docs/lesson.md", "the light stands below the apex (at height {} against {}), so n·L is {}.",
         [first] {
             return std::vector<double>{0.4, 0.5, first().vertices[0].terms.nDotL};
         }},
        {"docs/lesson.md",
         "Left as (cos a, {}, sin a), {} long, the rim normals make every dot product {} times too "
         "large: n·L at rim vertex {} is {} instead of {}, and after {} presses n·H is {}, which "
         "raised to the {}th power is about {}:",
         [first] {
             const model::Variant raw = tools::variantOf({"--rim-normals", "raw"});
             const double length = std::sqrt(2.0);
             const model::Terms turned = vertex(at(kRight15, raw), rim(4)).terms;
             return std::vector<double>{1,
                                        length,
                                        length,
                                        4,
                                        nDotL(at({}, raw), 4),
                                        nDotL(first(), 4),
                                        15,
                                        turned.nDotH,
                                        20,
                                        turned.specularFactor};
         }},
        {"docs/lesson.md",
         "In that pose rim vertex {} is white in litcone's own picture too, so what changes on the screen is rim "
         "vertex {}'s colour, ({}, {}, {}) instead of ({}, {}, {}): {} pixels of the {}x{} picture differ, by at most "
         "{}/255.",
         [] {
             const model::Variant raw = tools::variantOf({"--rim-normals", "raw"});
             const model::Explanation a = at(kRight15, raw), b = at(kRight15);
             expectThat(white(vertex(a, rim(4)).terms.rgb) && white(vertex(b, rim(4)).terms.rgb),
                        "that rim vertex 4 is white after 15 presses with raw normals and without");
             for (int i = 0; i <= 10; ++i)
                 if (i != 5)
                     expectThat(vertex(a, rim(i)).terms.rgb == vertex(b, rim(i)).terms.rgb,
                                "that only rim vertex 5's colour changes with raw normals after 15 presses");
             const harness::Rgb c = vertex(a, rim(5)).terms.rgb, d = vertex(b, rim(5)).terms.rgb;
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const model::Picture p = model::render(t, 400, 300, raw), q = model::render(t, 400, 300);
             int differing = 0, most = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     const harness::Rgb u = p.image.at(x, y), w = q.image.at(x, y);
                     const int by = std::max({std::abs(u.r - w.r), std::abs(u.g - w.g), std::abs(u.b - w.b)});
                     differing += by > 0;
                     most = std::max(most, by);
                 }
             return std::vector<double>{4,           5,           double(c.r), double(c.g),       double(c.b),
                                        double(d.r), double(d.g), double(d.b), double(differing), 400,
                                        300,         double(most)};
         }},
        {"docs/lesson.md",
         "rim vertex {} is white in {} of the {} poses of a full turn to the right instead of {}, the first frame "
         "among them.",
         [] {
             const auto raw = termsOverATurn("Right", tools::variantOf({"--rim-normals", "raw"})),
                        plain = termsOverATurn("Right");
             int whiteRaw = 0, whitePlain = 0;
             for (std::size_t press = 0; press < 180; ++press) {
                 whiteRaw += white(raw[press][5].rgb);
                 whitePlain += white(plain[press][5].rgb);
             }
             expectThat(white(raw[0][5].rgb), "that rim vertex 4 is white in the first frame with raw normals");
             return std::vector<double>{4, double(whiteRaw), 180, double(whitePlain)};
         }},
        {"docs/lesson.md", "(n·L {} at the apex of triangle {})",
         [] {
             return std::vector<double>{
                 vertex(at({}, tools::variantOf({"--apex-normal", "per-triangle"})), "apex 4").terms.nDotL, 4};
         }},
        // Phong gloss.
        {"docs/lesson.md",
         "Turned {} degrees to the right, rim vertex {}'s normal is as near to the halfway vector as a turn to the "
         "right brings it: its n·H is {}. The specular factor is n·H raised to the shininess: {}^{} = {}, {}^{} = {}, "
         "{}^{} = {}.",
         [] {
             std::vector<double> nh;
             for (const auto& pose : termsOverATurn("Right"))
                 nh.push_back(pose[5].nDotH);
             const double h = nh[static_cast<std::size_t>(argmax(nh))];
             std::vector<double> out{2 * argmax(nh), 4, h};
             for (const double s : {5.0, 20.0, 80.0}) {
                 out.push_back(h);
                 out.push_back(s);
                 out.push_back(std::pow(h, s));
             }
             return out;
         }},
        {"docs/lesson.md", "the highlight of shininess {} still reaches full white, on {} pixels of this picture.",
         [] {
             const model::Picture p = model::render(model::turnsAfter(std::vector<std::string>(15, "Right")), 400, 300,
                                                    tools::variantOf({"--shininess", "80", "--shading", "per-pixel"}));
             return std::vector<double>{80, static_cast<double>(whitePixels(p.image))};
         }},
        {"docs/lesson.md", "GL's specular term needs n·L > {}: only rim vertices {} and {} can ever have a highlight.",
         [first] {
             std::vector<double> out{0};
             const auto lit = litRim(first());
             out.insert(out.end(), lit.begin(), lit.end());
             return out;
         }},
        {"docs/lesson.md",
         "rim vertex {}'s specular factor rises from {} to its most, {}, after {} presses, and is below {} again "
         "after {}; rim vertex {}'s passes {} after {} presses, is at its most, {}, after {}, and is below {} again "
         "after {};",
         [] {
             const auto four = specularOverATurn(4), five = specularOverATurn(5);
             const double peak4 = argmax(four), peak5 = argmax(five);
             return std::vector<double>{4,
                                        four[0],
                                        four[static_cast<std::size_t>(peak4)],
                                        peak4,
                                        0.01,
                                        firstPress(four, static_cast<std::size_t>(peak4), 0.01, true),
                                        5,
                                        0.01,
                                        firstPress(five, 0, 0.01, false),
                                        five[static_cast<std::size_t>(peak5)],
                                        peak5,
                                        0.01,
                                        firstPress(five, static_cast<std::size_t>(peak5), 0.01, true)};
         }},
        {"docs/lesson.md",
         "from then on neither reaches {} until the turn is complete, after {} presses, and rim vertex {} is back at "
         "the first frame's {}.",
         [] {
             const auto four = specularOverATurn(4), five = specularOverATurn(5);
             const std::size_t faded =
                 static_cast<std::size_t>(firstPress(five, static_cast<std::size_t>(argmax(five)), 0.01, true));
             const auto reached = [&](std::size_t i) { return four[i] >= 0.01 || five[i] >= 0.01; };
             std::size_t again = faded;
             while (again < four.size() && !reached(again))
                 ++again;
             expectThat(again < four.size(), "that rim vertex 4 or 5 reaches 0.01 again within the turn");
             return std::vector<double>{0.01, double(again), 4, four.back()};
         }},
        {"docs/lesson.md", "first at rim vertex {}, then at rim vertex {}.",
         [] {
             const auto right = termsOverATurn("Right");
             const double four = argmax(factorsOf(right, 4)), five = argmax(factorsOf(right, 5));
             return four < five ? std::vector<double>{4, 5} : std::vector<double>{5, 4};
         }},
        {"docs/lesson.md",
         "Rim vertex {}'s normal points most nearly at the viewer (n·V at its highest, {}) after {} presses, when its "
         "specular factor is only {}; the factor is highest where n·H is, after {}.",
         [] {
             std::vector<double> nv, nh;
             std::vector<std::string> keys;
             for (int press = 0; press <= 180; ++press) {
                 const model::ExplainedVertex v = vertex(model::explain(model::turnsAfter(keys), 160, 120), rim(4));
                 nv.push_back(v.normal[2]);
                 nh.push_back(v.terms.nDotH);
                 keys.push_back("Right");
             }
             const double p = argmax(nv);
             return std::vector<double>{4, nv[static_cast<std::size_t>(p)], p,
                                        specularOverATurn(4)[static_cast<std::size_t>(p)], argmax(nh)};
         }},
        {"docs/lesson.md",
         "In the first frame rim vertex {} has the highest n·H of all vertices, {}, and no specular light at all: its "
         "n·L is {}, it faces away from the light, and f is {}.",
         [first] {
             const model::Explanation e = first();
             std::size_t best = 0;
             for (std::size_t i = 0; i < e.vertices.size(); ++i)
                 if (e.vertices[i].terms.nDotH > e.vertices[best].terms.nDotH)
                     best = i;
             const auto& v = e.vertices[best];
             return std::vector<double>{static_cast<double>(best) - 1, v.terms.nDotH, v.terms.nDotL,
                                        v.terms.specularFactor};
         }},
        // The light.
        {"docs/lesson.md",
         "The fourth number of the light's position is w. With w = {} the light is a point at ({}, {}, {}), and L "
         "points from each vertex to it. With w = {} the same four numbers are a direction: the light is infinitely "
         "far away along ({}, {}, {}),",
         [] {
             const model::Triple l = at({}).light;
             return std::vector<double>{1, l[0], l[1], l[2], 0, l[0], l[1], l[2]};
         }},
        {"docs/lesson.md",
         "far more of the cone: {} of the {} rim vertices (n·L {} at rim vertex {} instead of {}), and the apex too "
         "({}).",
         [first] {
             const model::Explanation d = at({}, tools::variantOf({"--light-w", "0"}));
             return std::vector<double>{static_cast<double>(litRim(d).size()),
                                        10,
                                        nDotL(d, 4),
                                        4,
                                        nDotL(first(), 4),
                                        d.vertices[0].terms.nDotL};
         }},
        {"docs/lesson.md",
         "after {} presses it lights rim vertices {}, {} and {}, and the highlight is at rim vertex {} (specular "
         "factor {}).",
         [] {
             const model::Explanation e = at({"45*Right"}, tools::variantOf({"--light-fixed-to", "eye"}));
             std::vector<double> out{45};
             const auto lit = litRim(e);
             out.insert(out.end(), lit.begin(), lit.end());
             std::vector<double> factors;
             for (int i = 0; i < 10; ++i)
                 factors.push_back(vertex(e, rim(i)).terms.specularFactor);
             expectThat(*std::max_element(factors.begin(), factors.end()) > 0, "that a rim vertex has a highlight");
             out.push_back(argmax(factors));
             out.push_back(*std::max_element(factors.begin(), factors.end()));
             return out;
         }},
        // The viewer.
        {"docs/lesson.md", "With the infinite viewer (GL's default) V is ({}, {}, {}) at every vertex.",
         [] {
             // H halves the angle between the unit vectors L and V, so V is L
             // mirrored about H: 2 (L·H) H - L.
             std::vector<model::Triple> seen;
             for (const auto& keys :
                  {std::vector<std::string>{}, kRight15, std::vector<std::string>{"10*Down", "33*Left"}})
                 for (const auto& v : at(keys).vertices) {
                     const model::Triple& l = v.terms.toLight;
                     const model::Triple& h = v.terms.halfway;
                     const double lh = dot(l, h);
                     seen.push_back({2 * lh * h[0] - l[0], 2 * lh * h[1] - l[1], 2 * lh * h[2] - l[2]});
                 }
             for (const auto& v : seen)
                 expectThat(distance(v, seen[0]) < 1e-9, "that V is the same at every vertex and in every pose");
             return std::vector<double>{seen[0][0], seen[0][1], seen[0][2]};
         }},
        {"docs/lesson.md", "rim vertex {}'s n·H is {} in every pose, and the highlight never shows.",
         [] {
             // The turns are about the viewer's place: a turn to the right
             // and one downwards leave n·H as it was.
             const model::Variant local = tools::variantOf({"--viewer", "local"});
             std::vector<double> nh;
             for (const char* key : {"Right", "Down"})
                 for (const auto& pose : termsOverATurn(key, local)) {
                     nh.push_back(pose[5].nDotH);
                     expectThat(pose[5].specularFactor == 0, "that the highlight never shows at rim vertex 4");
                 }
             const auto [low, high] = std::minmax_element(nh.begin(), nh.end());
             expectThat(*high - *low < 1e-9, "that rim vertex 4's n·H is the same in every pose");
             return std::vector<double>{4, nh.front()};
         }},
        {"docs/lesson.md",
         "where the light is at ({}, {}, {}) in the first frame and at ({}, {}, {}) after {} presses.",
         [] {
             const model::Variant local = tools::variantOf({"--viewer", "local", "--step-back", "modelview"});
             const model::Triple a = at({}, local).light, b = at(kRight15, local).light;
             return std::vector<double>{a[0], a[1], a[2], b[0], b[1], b[2], 15};
         }},
        {"docs/lesson.md",
         "V points from each vertex to the camera, from rim vertex {} after {} presses {} degrees off ({}, {}, {}).",
         [] {
             const auto& v =
                 vertex(at(kRight15, tools::variantOf({"--viewer", "local", "--step-back", "modelview"})), rim(4));
             const double length = std::sqrt(dot(v.position, v.position));
             return std::vector<double>{4, 15, degrees(-v.position[2] / length), 0, 0, 1};
         }},
        {"docs/lesson.md",
         "rim vertex {}'s specular factor is at its most, {}, after {} presses instead of {} after {} (after {} it is "
         "only {}, with n·H {}), and rim vertex {}'s, {}, after {} instead of {} after {}.",
         [] {
             const model::Variant local = tools::variantOf({"--viewer", "local", "--step-back", "modelview"});
             const auto near = termsOverATurn("Right", local), far = termsOverATurn("Right");
             std::vector<double> out;
             for (const int i : {4, 5}) {
                 const auto a = factorsOf(near, i), b = factorsOf(far, i);
                 const double pa = argmax(a), pb = argmax(b);
                 expectThat(std::abs(a[std::size_t(pa)] - b[std::size_t(pb)]) < 0.005,
                            "that the highlight is about as strong with either viewer");
                 out.insert(out.end(), {double(i), a[std::size_t(pa)], pa, b[std::size_t(pb)], pb});
                 if (i == 4)
                     out.insert(out.end(), {15, a[15], near[15][5].nDotH});
             }
             return out;
         }},
        // Two sides.
        {"docs/lesson.md",
         "In the first frame triangles {}, {} and {} are the ones in view, and each shows its back: rim vertex {}, lit "
         "from outside, goes dark there (({}, {}, {}) becomes ({}, {}, {}): n·L {} reversed), and the apex and rim "
         "vertices {}, {} and {} light up (rim vertex {}: n·L {} reversed, ({}, {}, {})). Rim vertex {}'s back colour, "
         "and those of the far rim vertices such as rim vertex {} (n·L {} reversed), do not show.",
         [] {
             const model::Variant twoSided = tools::variantOf({"--two-sided", "on"});
             const model::Picture one = model::render(model::identity(), 400, 300),
                                  two = model::render(model::identity(), 400, 300, twoSided);
             const std::vector<int> inView = trianglesInView(one), changed = trianglesChanged(one, two);
             expectThat(inView == changed, "that every triangle in view in the first frame shows its back");
             const model::Explanation e = at({}, twoSided);
             const auto shows = [&](int i) {
                 for (const int t : vertex(e, rim(i)).triangles)
                     if (std::find(changed.begin(), changed.end(), t) != changed.end())
                         return true;
                 return false;
             };
             for (const char* lit : {"apex", "rim 1", "rim 2", "rim 3"})
                 expectThat(vertex(e, lit).back->nDotL > 0, std::string("that ") + lit + " lights up from the back");
             expectThat(!shows(5) && !shows(9), "that rim vertices 5 and 9 show no back colour");
             const auto& four = vertex(e, rim(4));
             const auto& one1 = vertex(e, rim(1));
             std::vector<double> out(inView.begin(), inView.end());
             out.insert(out.end(),
                        {4, double(four.terms.rgb.r), double(four.terms.rgb.g), double(four.terms.rgb.b),
                         double(four.back->rgb.r), double(four.back->rgb.g), double(four.back->rgb.b), four.back->nDotL,
                         1, 2, 3, 1, one1.back->nDotL, double(one1.back->rgb.r), double(one1.back->rgb.g),
                         double(one1.back->rgb.b), 5, 9, vertex(e, rim(9)).back->nDotL});
             return out;
         }},
        {"docs/lesson.md", "Seen from below ({} presses of Up)",
         [] {
             return std::vector<double>{
                 commandNumber("script/snapshot docs/from-below.png --size 400x300 ([0-9]+)\\*Up")};
         }},
        // Distance and spot.
        {"docs/lesson.md",
         "With k0 = {} and k1 = {}, rim vertex {}, {} from the light, keeps {} of it, and the far rim vertex {} only "
         "{};",
         [] {
             const model::Explanation e = at(kRight15, tools::variantOf({"--attenuation", "1,0.5,0"}));
             const auto& v = vertex(e, rim(4));
             const double d =
                 std::sqrt(std::pow(e.light[0] - v.position[0], 2) + std::pow(e.light[1] - v.position[1], 2)
                           + std::pow(e.light[2] - v.position[2], 2));
             return std::vector<double>{1, 0.5, 4, d, v.terms.attenuation, 9, vertex(e, rim(9)).terms.attenuation};
         }},
        {"docs/lesson.md",
         "Aimed {} degrees off the direction from the light to rim vertex {}, with a cutoff of {} degrees and an "
         "exponent of {}, it gives that vertex {} of the light ({}^{}, {} the cosine of {} degrees) and every other "
         "vertex none:",
         [] {
             const model::Explanation e =
                 at(kRight15,
                    tools::variantOf({"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"}));
             for (const auto& v : e.vertices)
                 if (v.name != rim(4))
                     expectThat(v.terms.spot == 0, "that the spot gives every vertex but rim vertex 4 none");
             const double factor = vertex(e, rim(4)).terms.spot, cosine = std::pow(factor, 1.0 / 5);
             return std::vector<double>{degrees(cosine), 4, 30, 5, factor, cosine, 5, cosine, degrees(cosine)};
         }},
        {"docs/lesson.md",
         "Outside the cone the light's ambient term goes too: an unlit vertex turns from ({}, {}, {}) to the "
         "emission's ({}, {}, {}).",
         [] {
             const model::Variant spot =
                 tools::variantOf({"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"});
             const model::Terms a = vertex(at(kRight15), rim(0)).terms, b = vertex(at(kRight15, spot), rim(0)).terms;
             expectThat(a.nDotL < 0 && b.ambientLight == model::Triple{0, 0, 0},
                        "that the spot removes the ambient term of an unlit vertex");
             return std::vector<double>{double(a.rgb.r), double(a.rgb.g), double(a.rgb.b),
                                        double(b.rgb.r), double(b.rgb.g), double(b.rgb.b)};
         }},
        {"docs/lesson.md",
         "With the direction ({}, {}, {}), a cutoff of {} degrees and an exponent of {} it is {}^{} = {}, with a "
         "cutoff of {} degrees it is {}: a spot can dim a directional light or put it out, but never make a cone of "
         "light.",
         [] {
             std::vector<double> factors;
             for (const char* cutoff : {"80", "30"}) {
                 const model::Explanation e =
                     at({}, tools::variantOf({"--light-w", "0", "--spot-direction", "0,0,-1", "--spot-cutoff", cutoff,
                                              "--spot-exponent", "5"}));
                 for (const auto& v : e.vertices)
                     expectThat(v.terms.spot == e.vertices[0].terms.spot,
                                "that a directional light's spot factor is the same at every vertex");
                 factors.push_back(e.vertices[0].terms.spot);
             }
             return std::vector<double>{0, 0, -1, 80, 5, std::pow(factors[0], 1.0 / 5), 5, factors[0], 30, factors[1]};
         }},
        {"docs/lesson.md", "smeared across the two triangles of rim vertex {}",
         [] {
             const model::Explanation e =
                 at(kRight15,
                    tools::variantOf({"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"}));
             std::vector<double> lit;
             for (int i = 0; i < 10; ++i)
                 if (vertex(e, rim(i)).terms.spot > 0)
                     lit.push_back(i);
             return lit;
         }},
        // The conclusions the sentences draw, each checked by the model.
        {"docs/lesson.md", "It flares up at one rim vertex, fades out, and much later flares up at the next one.",
         [] {
             const std::vector<double> four = specularOverATurn(4), five = specularOverATurn(5);
             const double peak4 = argmax(four), peak5 = argmax(five);
             int dark = 0;  // presses between the two peaks with no highlight anywhere
             for (std::size_t p = static_cast<std::size_t>(peak4); p < static_cast<std::size_t>(peak5); ++p)
                 dark += four[p] < 0.01 && five[p] < 0.01;
             expectThat(peak4 < peak5 && dark >= 3,
                        "that the highlight fades out at rim vertex 4 and flares up much later at rim vertex 5");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "the last repeats the first and closes the fan.",
         [] {
             const model::Explanation e = at({});
             expectThat(distance(vertex(e, rim(10)).position, vertex(e, rim(0)).position) < 1e-9
                            && e.triangles.back()[2] == e.vertices.size() - 1,
                        "that the last rim vertex is the first one again and closes the fan");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "The slant normals lean less far out:",
         [] {
             const model::Triple a = vertex(at({}), rim(4)).normal,
                                 b = vertex(at({}, tools::variantOf({"--normals", "slant"})), rim(4)).normal;
             expectThat(b[1] / length(b) > a[1] / length(a), "that the slant normals lean less far out");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "The apex stays dark in every pose:",
         [] {
             for (const char* key : {"Right", "Down"})
                 for (const auto& pose : termsOverATurn(key))
                     expectThat(pose[0].rgb == harness::Rgb{77, 51, 51}, "that the apex stays dark in every pose");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "`GL_RESCALE_NORMAL` would not do: it only undoes the length that a uniformly scaling modelview matrix gives "
         "normals that were unit long, and cannot mend normals handed to GL too long.",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             expectThat(
                 model::render(t, 400, 300, tools::variantOf({"--rim-normals", "raw", "--normalize", "rescale"})).image
                     == model::render(t, 400, 300, tools::variantOf({"--rim-normals", "raw"})).image,
                 "that GL_RESCALE_NORMAL leaves normals handed to GL too long as they are");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "A triangle fan shares its first vertex, so the apex has one normal for all ten triangles.",
         [] {
             const model::Explanation e = at({});
             for (const auto& t : e.triangles)
                 expectThat(t[0] == 0, "that every triangle of the fan starts at the one apex");
             expectThat(e.triangles.size() == 10, "that the fan has ten triangles");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "then the apex is lit where the slant faces the light",
         [] {
             const model::Explanation e = at({}, tools::variantOf({"--apex-normal", "per-triangle"}));
             int lit = 0;
             for (int i = 0; i < 10; ++i)
                 lit += vertex(e, "apex " + std::to_string(i)).terms.nDotL > 0;
             expectThat(lit > 0 && lit < 10, "that some triangles' apexes are lit and others not");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "`GL_RESCALE_NORMAL` multiplies every normal by one factor of the modelview",
         [] {
             const model::Explanation plain = at(kRight15, tools::variantOf({"--scale", "1,0.5,1"})),
                                      e = at(kRight15,
                                             tools::variantOf({"--scale", "1,0.5,1", "--normalize", "rescale"}));
             for (std::size_t i = 0; i < e.vertices.size(); ++i)
                 expectThat(std::abs(length(e.vertices[i].normal) / length(plain.vertices[i].normal)
                                     - length(e.vertices[0].normal) / length(plain.vertices[0].normal))
                                < 1e-9,
                            "that GL_RESCALE_NORMAL scales every normal by one factor");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "Only `GL_NORMALIZE`, which divides each normal by its own length, mends it:",
         [] {
             const model::Explanation r =
                 at(kRight15, tools::variantOf({"--scale", "1,0.5,1", "--normalize", "rescale"}));
             expectThat(std::abs(length(vertex(r, rim(4)).normal) - 1.0) > 0.1,
                        "that GL_RESCALE_NORMAL leaves the flattened cone's normals too long");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "The higher the exponent, the narrower the highlight; with Gouraud shading it also looks weaker, but only "
         "because no vertex lies at the mirror direction itself:",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             int previousArea = INT_MAX, previousPeak = 256;
             for (const char* s : {"5", "20", "80"}) {
                 const model::Picture p =
                     model::render(t, 400, 300, tools::variantOf({"--shininess", s}), model::Term::Specular);
                 int area = 0, peak = 0;
                 for (int y = 0; y < 300; ++y)
                     for (int x = 0; x < 400; ++x)
                         if (p.surfaceAt(x, y) >= 0) {
                             area += p.image.at(x, y).r > 5;
                             peak = std::max<int>(peak, p.image.at(x, y).r);
                         }
                 expectThat(area < previousArea && peak < previousPeak,
                            "that the higher the shininess, the narrower and, with Gouraud shading, the weaker the "
                            "highlight");
                 previousArea = area;
                 previousPeak = peak;
             }
             // The cause: no vertex's n·H is 1, where lit at every pixel the
             // term is whole.
             double most = 0;
             for (const auto& v : at(kRight15).vertices)
                 most = std::max(most, v.terms.nDotH);
             const model::Picture perPixel = model::render(
                 t, 400, 300, tools::variantOf({"--shininess", "80", "--shading", "per-pixel"}), model::Term::Specular);
             int whole = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x)
                     if (perPixel.surfaceAt(x, y) >= 0)
                         whole = std::max<int>(whole, perPixel.image.at(x, y).r);
             expectThat(most < 0.99 && whole >= 250,
                        "that no vertex lies at the mirror direction, while lit at every pixel the term is whole");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "and the ratio is smaller:",
         [] {
             return std::vector<double>{};  // the claim of the numbers after it computes the ratio against 4
         }},
        {"docs/lesson.md", "The light turns with the cone, so each vertex's n·L never changes,",
         [] {
             for (const char* key : {"Right", "Down"}) {
                 const auto poses = termsOverATurn(key);
                 for (const auto& pose : poses)
                     for (std::size_t v = 0; v < pose.size(); ++v)
                         expectThat(std::abs(pose[v].nDotL - poses[0][v].nDotL) < 1e-9,
                                    "that no vertex's n·L changes as the scene turns");
             }
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "The highlight lives at the vertices, and Gouraud shading can only spread it over their "
         "triangles:",
         [] {
             // In every tenth pose of a turn, the specular term shows only on
             // triangles with a corner that has one.
             std::vector<std::string> keys;
             for (int press = 0; press <= 180; press += 10, keys.resize(static_cast<std::size_t>(press), "Right")) {
                 const model::Explanation e = model::explain(model::turnsAfter(keys), 400, 300);
                 const model::Picture p = model::render(model::turnsAfter(keys), 400, 300, {}, model::Term::Specular);
                 for (int y = 0; y < 300; ++y)
                     for (int x = 0; x < 400; ++x) {
                         const int t = p.surfaceAt(x, y);
                         if (t < 0 || p.image.at(x, y).r == 0)
                             continue;
                         const auto& corners = e.triangles[static_cast<std::size_t>(t)];
                         expectThat(std::any_of(corners.begin(), corners.end(),
                                                [&](std::size_t c) { return e.vertices[c].terms.specularFactor > 0; }),
                                    "that Gouraud shading spreads the highlight only over its vertices' triangles");
                     }
             }
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "L is that direction, normalised, at every vertex,",
         [] {
             const model::Explanation e = at({}, tools::variantOf({"--light-w", "0"}));
             for (const auto& v : e.vertices)
                 expectThat(v.terms.toLight == e.vertices[0].terms.toLight,
                            "that a directional light's L is the same at every vertex");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "and the sum of all of them is clamped once.",
         [] {
             const model::Terms t = vertex(at(kRight15, tools::variantOf({"--second-light", "on"})), rim(4)).terms;
             const auto byte = [](double c) { return static_cast<int>(std::min(c, 1.0) * 255.0 + 0.5); };
             expectThat(t.rgb.r == byte(t.sum[0]) && t.rgb.g == byte(t.sum[1]) && t.rgb.b == byte(t.sum[2]),
                        "that the two lights' terms are summed and the sum clamped");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "The turns are about that very point, so that viewer turns with the cone and the light:",
         [] {
             const auto poses = termsOverATurn("Right", tools::variantOf({"--viewer", "local"}));
             for (const auto& pose : poses)
                 for (std::size_t v = 0; v < pose.size(); ++v)
                     expectThat(std::abs(pose[v].nDotH - poses[0][v].nDotH) < 1e-9,
                                "that with the step back in the projection the local viewer turns with the cone");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "the picture is the same but for the lighting:",
         [] {
             for (const char* keys : {"15*Right", "10*Down"}) {
                 tools::Pose pose;
                 tools::readKeys({keys}, pose);
                 const model::Matrix t = model::turnsAfter(pose.keys);
                 expectThat(model::render(t, 200, 150, tools::variantOf({"--step-back", "modelview"})).image
                                == model::render(t, 200, 150).image,
                            "that moving the step back changes nothing but the lighting (nothing, with the infinite "
                            "viewer)");
             }
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "every triangle in view shows its front, the inner side, so neither changes anything there.",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(30, "Up"));
             const harness::Image own = model::render(t, 400, 300).image;
             expectThat(model::render(t, 400, 300, tools::variantOf({"--two-sided", "on"})).image == own
                            && model::render(t, 400, 300, tools::variantOf({"--cull", "back"})).image == own,
                        "that from below neither two-sided lighting nor culling the back changes the picture");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "Two-sided lighting then lights the outer side with the normals as given,",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(30, "Down"));
             expectThat(model::render(t, 400, 300, tools::variantOf({"--front-face", "cw", "--two-sided", "on"})).image
                            == model::render(t, 400, 300).image,
                        "that with the clockwise front two-sided lighting lights the outer side as litcone does");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "A directional light is never attenuated.",
         [] {
             for (const auto& v :
                  at(kRight15, tools::variantOf({"--light-w", "0", "--attenuation", "1,0.5,0.25"})).vertices)
                 expectThat(v.terms.attenuation == 1.0, "that a directional light is not attenuated");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "GL evaluates the spot at the vertices only, so the cone's edge is not drawn where it falls on the surface",
         [] {
             // Where the spot's factor changes from 0 to more between two
             // vertices, the picture blends: no pixel row across the triangle
             // jumps from the unlit colour to the lit one.
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const model::Picture p = model::render(
                 t, 400, 300,
                 tools::variantOf({"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"}));
             int jump = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 1; x < 400; ++x)
                     if (p.surfaceAt(x, y) >= 0 && p.surfaceAt(x, y) == p.surfaceAt(x - 1, y))
                         jump = std::max(jump, std::abs(p.image.at(x, y).g - p.image.at(x - 1, y).g));
             expectThat(jump < 10, "that the spot's edge is smeared, not drawn: no step between neighbouring pixels");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "A directional light has one L for every vertex, and GL applies a spot to it all the same, with that one "
         "direction: the same factor at every vertex.",
         [] {
             const model::Explanation e = at({}, tools::variantOf({"--light-w", "0", "--spot-direction", "0,0,-1",
                                                                   "--spot-cutoff", "80", "--spot-exponent", "5"}));
             for (const auto& v : e.vertices)
                 expectThat(v.terms.toLight == e.vertices[0].terms.toLight && v.terms.spot == e.vertices[0].terms.spot,
                            "that a directional light has one L and one spot factor for every vertex");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "It is multiplied by the material's ambient colour and added at every vertex, lit or not, "
         "with no attenuation and no spot:",
         [] {
             const model::Explanation e =
                 at(kRight15,
                    tools::variantOf({"--scene-ambient", "0.2,0.2,0.2", "--attenuation", "1,0.5,0", "--spot-direction",
                                      "0,-1,0.4", "--spot-cutoff", "30", "--material-ambient", "1,0.5,1"}));
             for (const auto& v : e.vertices)
                 expectThat(v.terms.ambientScene == model::Triple{0.2, 0.1, 0.2},
                            "that the global ambient light, times the material's ambient, is added at every vertex "
                            "whatever the attenuation and the spot");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "and what the blend towards its neighbours carries of the highlight is only what is left of it under the "
         "clamp.",
         [] {
             const model::Terms t = vertex(at(kRight15), rim(4)).terms;
             expectThat(t.sum[0] > 1 && t.rgb.r == 255, "that the clamp cuts rim vertex 4's red before the blend");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "changes more than the spot.",
         [] {
             expectThat(meanFromPerPixel(10) > 10,
                        "that lighting every pixel changes the picture off the highlight too");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "So lighting every pixel brightens much of the lit side, not only the highlight round: off the highlight and "
         "the edges, {} of the {} pixels of triangles {}, {} and {} that are not the unlit floor are brighter than "
         "Gouraud shading makes them, and {} darker.",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const model::Variant perPixel = tools::variantOf({"--shading", "per-pixel"});
             const model::Picture p = model::render(t, 400, 300, perPixel), g = model::render(t, 400, 300);
             const model::Picture specular = model::render(t, 400, 300, perPixel, model::Term::Specular);
             std::vector<int> triangles;
             int counted = 0, brighter = 0, darker = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     const int s = g.surfaceAt(x, y);
                     if (s < 0 || model::isEdge(g, x, y) || specular.image.at(x, y).r > 5)
                         continue;
                     const harness::Rgb a = p.image.at(x, y), b = g.image.at(x, y);
                     if (a == b && b == harness::Rgb{77, 51, 51})
                         continue;  // the unlit side, the same either way
                     if (std::find(triangles.begin(), triangles.end(), s) == triangles.end())
                         triangles.push_back(s);
                     ++counted;
                     brighter += a.r + a.g + a.b > b.r + b.g + b.b;
                     darker += a.r + a.g + a.b < b.r + b.g + b.b;
                 }
             std::sort(triangles.begin(), triangles.end());
             expectThat(brighter > counted / 2, "that lighting every pixel brightens much of the lit side");
             std::vector<double> out{double(brighter), double(counted)};
             out.insert(out.end(), triangles.begin(), triangles.end());
             out.push_back(double(darker));
             return out;
         }},
        {"docs/lesson.md", "More rim segments light more vertices along the rim,",
         [] {
             const auto litCount = [](int segments) {
                 model::Variant v;
                 v.segments = segments;
                 int n = 0;
                 for (const auto& vertex : at({}, v).vertices)
                     n += vertex.name != "apex" && vertex.terms.nDotL > 0;
                 return n;
             };
             expectThat(litCount(40) > litCount(10), "that more segments light more rim vertices");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "but they bring the surface as a whole hardly closer to lighting every pixel:",
         [] {
             expectThat(meanFromPerPixel(40) < meanFromPerPixel(10)
                            && meanFromPerPixel(40) > 0.9 * meanFromPerPixel(10),
                        "that 40 segments bring the picture only a little closer to lighting every pixel");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "Gouraud shading has a highlight only where a vertex has one:",
         [] {
             // The light halfway between rim vertices 2 and 3: no pixel is
             // brighter in the specular term than the brightest vertex's.
             const model::Variant v = tools::variantOf({"--light-position", lightPositionAround(90)});
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(20, "Down"));
             const model::Explanation e = model::explain(t, 400, 300, v);
             double most = 0;
             for (const auto& vertex : e.vertices)
                 most = std::max(most, vertex.terms.specular[0]);
             const model::Picture s = model::render(t, 400, 300, v, model::Term::Specular);
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x)
                     if (s.surfaceAt(x, y) >= 0)
                         expectThat(s.image.at(x, y).r <= std::floor(most * 255.0 + 0.5),
                                    "that Gouraud shading's highlight is nowhere brighter than at a vertex");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "the same dark red-grey everywhere;",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const model::Picture p = model::render(t, 400, 300, {}, model::Term::EmissionAndAmbient);
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x)
                     if (p.surfaceAt(x, y) >= 0)
                         // 0.3 x 255 = 76.5 lies half-way between two levels.
                         expectThat(std::abs(p.image.at(x, y).r - 77) <= 1 && std::abs(p.image.at(x, y).g - 51) <= 1
                                        && std::abs(p.image.at(x, y).b - 51) <= 1,
                                    "that emission and ambient are the same dark red-grey everywhere");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "there n and H show at nearly their full length, and at the highlight n lies close to H.",
         [] {
             const model::ExplainedVertex& v = vertex(at({"10*Down", "17*Right"}), rim(4));
             const double n = length(v.normal);
             const auto side = [](const model::Triple& d) { return std::hypot(d[1], d[2]); };
             expectThat(side(v.normal) / n > 0.95 && side(v.terms.halfway) > 0.95,
                        "that seen from the left n and H show at nearly their full length");
             expectThat(v.terms.nDotH > 0.9, "that at the highlight n lies close to H");
             return std::vector<double>{};
         }},
        // Try this first.
        {"docs/lesson.md", "`script/explain --help` lists them all.",
         [] {
             const std::string usage = tools::variantUsage();
             for (const tools::VariantOption& o : tools::variantOptionTable())
                 expectThat(usage.find("--" + o.name + " ") != std::string::npos,
                            "that script/explain --help lists every variant option (--" + o.name + ")");
             return std::vector<double>{};
         }},
        {"docs/lesson.md", "Open [the live page after {} presses of Right]",
         [] { return std::vector<double>{commandNumber("web/index.html#keys=([0-9]+)\\*Right")}; }},
        {"docs/lesson.md", "Set the shininess to {} (the page's Shininess,",
         [] { return std::vector<double>{commandNumber("script/explain --shininess ([0-9]+) 15\\*Right`")}; }},
        {"docs/lesson.md",
         "and press Right five times more: the white highlight at rim vertex {} fades, its specular factor falling "
         "from {} to {}, but it does not move.",
         [] {
             const std::vector<double> f = specularOverATurn(4);
             for (std::size_t press = 16; press <= 20; ++press)
                 expectThat(f[press] < f[press - 1],
                            "that rim vertex 4's highlight fades with each of the five presses");
             for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
                 expectThat(specularOverATurn(i)[20] < 0.01,
                            "that no other vertex has a highlight after the five presses: the highlight does not move");
             return std::vector<double>{4, f[15], f[20]};
         }},
        {"docs/lesson.md", "Its first table says why rim vertex {} is white: its n·H is {}, and {}^{} = {}.",
         [] {
             const model::Terms t = vertex(at(kRight15), rim(4)).terms;
             expectThat(white(t.rgb), "that rim vertex 4 is white after 15 presses");
             return std::vector<double>{4, t.nDotH, t.nDotH, 20, t.specularFactor};
         }},
        {"docs/lesson.md",
         "`script/explain --shininess 80 15*Right`): the factor drops to {}, and the highlight shrinks and "
         "dims.",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const model::Variant sharp = tools::variantOf({"--shininess", "80"});
             const model::Picture a = model::render(t, 400, 300, {}, model::Term::Specular),
                                  b = model::render(t, 400, 300, sharp, model::Term::Specular);
             int litA = 0, litB = 0, brightestA = 0, brightestB = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     if (a.surfaceAt(x, y) < 0)  // the background or the light's red marker
                         continue;
                     litA += a.image.at(x, y).r > 5;
                     litB += b.image.at(x, y).r > 5;
                     brightestA = std::max<int>(brightestA, a.image.at(x, y).r);
                     brightestB = std::max<int>(brightestB, b.image.at(x, y).r);
                 }
             expectThat(litB < litA && brightestB < brightestA, "that the highlight of shininess 80 shrinks and dims");
             return std::vector<double>{vertex(at(kRight15, sharp), rim(4)).terms.specularFactor};
         }},
        {"docs/lesson.md", "the highlight of shininess {} is white again, on {} pixels of the {}x{} picture.",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const model::Picture p =
                 model::render(t, 400, 300, tools::variantOf({"--shininess", "80", "--shading", "per-pixel"}));
             return std::vector<double>{80, double(whitePixels(p.image)), 400, 300};
         }},
        // The equation worked at one vertex.
        {"docs/lesson.md",
         "For rim vertex {} in the first frame, n·L is {} and the specular factor {}, so its red is {} + {} + {} + {} "
         "= {}, its green {} + {} + {} = {} and its blue {} + {} × {} + {} = {}; times {} and rounded, that is "
         "({}, {}, "
         "{}), the colour `script/explain` prints for it.",
         [] {
             const model::Terms t = vertex(at({}), rim(4)).terms;
             const model::Variant v;
             expectThat(t.diffuse[0] == t.nDotL * v.lightDiffuse[0] && t.specular[0] == t.specularFactor,
                        "that the worked terms are n·L times the diffuse colours and the factor times white");
             return std::vector<double>{4,
                                        t.nDotL,
                                        t.specularFactor,
                                        t.emission[0],
                                        t.ambientLight[0],
                                        t.diffuse[0],
                                        t.specular[0],
                                        t.sum[0],
                                        t.ambientLight[1],
                                        t.diffuse[1],
                                        t.specular[1],
                                        t.sum[1],
                                        t.ambientLight[2],
                                        t.nDotL,
                                        v.lightDiffuse[2],
                                        t.specular[2],
                                        t.sum[2],
                                        255,
                                        double(t.rgb.r),
                                        double(t.rgb.g),
                                        double(t.rgb.b)};
         }},
        // A scaled cone and the normal matrix.
        {"docs/lesson.md",
         "Scaled by {} on every axis, every normal comes out {} long: n·L at rim vertex {} is {}, its specular factor "
         "{}, and rim vertices {} and {} burn white.",
         [] {
             const model::Explanation e = at(kRight15, tools::variantOf({"--scale", "0.6,0.6,0.6"}));
             for (const auto& v : e.vertices)
                 expectThat(std::abs(length(v.normal) - length(e.vertices[0].normal)) < 1e-9,
                            "that every normal of the uniformly scaled cone comes out as long as the apex's");
             expectThat(white(vertex(e, rim(4)).terms.rgb) && white(vertex(e, rim(5)).terms.rgb),
                        "that rim vertices 4 and 5 burn white under the scale of 0.6");
             return std::vector<double>{0.6,
                                        length(e.vertices[0].normal),
                                        4,
                                        vertex(e, rim(4)).terms.nDotL,
                                        vertex(e, rim(4)).terms.specularFactor,
                                        4,
                                        5};
         }},
        {"docs/lesson.md",
         "matrix, the one that brings the normal ({}, {}, {}) back to unit length (here {}), and for a uniform scale "
         "that makes every normal unit long again: n·L at rim vertex {} is {}.",
         [] {
             const model::Explanation plain = at(kRight15, tools::variantOf({"--scale", "0.6,0.6,0.6"}));
             const model::Explanation e =
                 at(kRight15, tools::variantOf({"--scale", "0.6,0.6,0.6", "--normalize", "rescale"}));
             for (const auto& v : e.vertices)
                 expectThat(std::abs(length(v.normal) - 1.0) < 1e-9,
                            "that GL_RESCALE_NORMAL makes every normal of the uniformly scaled cone unit long");
             // The factor, from how it changed a normal along z: the
             // modelview of 15 presses turns about y only, so the normal
             // (0, 0, 1) of the cone is the turned rim's z direction.
             const model::Triple z{0, 0, 1};
             const double factor = length(e.vertices[0].normal) / length(plain.vertices[0].normal);
             return std::vector<double>{z[0], z[1], z[2], factor, 4, vertex(e, rim(4)).terms.nDotL};
         }},
        {"docs/lesson.md",
         "Flattened to half its height, the cone's apex normal comes out {} long and its rim normals {}; the factor "
         "is the scale along z, {}, so `GL_RESCALE_NORMAL` changes no pixel, and rim vertex {}'s specular factor is "
         "{}.",
         [] {
             const model::Variant flat = tools::variantOf({"--scale", "1,0.5,1"});
             const model::Variant rescaled = tools::variantOf({"--scale", "1,0.5,1", "--normalize", "rescale"});
             expectThat(flat.scale[1] == 0.5, "that the flattened cone is scaled to half its height");
             const model::Explanation e = at(kRight15, flat), r = at(kRight15, rescaled);
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             expectThat(model::render(t, 400, 300, flat).image == model::render(t, 400, 300, rescaled).image,
                        "that GL_RESCALE_NORMAL changes no pixel of the flattened cone");
             return std::vector<double>{length(vertex(e, "apex").normal), length(vertex(e, rim(4)).normal),
                                        length(vertex(r, "apex").normal) / length(vertex(e, "apex").normal), 4,
                                        vertex(e, rim(4)).terms.specularFactor};
         }},
        {"docs/lesson.md", "mends it: n·L at rim vertex {} is {}, its specular factor {}.",
         [] {
             const model::Explanation e = at(kRight15, tools::variantOf({"--scale", "1,0.5,1", "--normalize", "on"}));
             const model::ExplainedVertex& v = vertex(e, rim(4));
             const double n = length(v.normal);
             expectThat(std::abs(v.terms.nDotL - dot(v.normal, v.terms.toLight) / n) < 1e-9,
                        "that GL_NORMALIZE lights with each normal divided by its own length");
             return std::vector<double>{4, v.terms.nDotL, v.terms.specularFactor};
         }},
        // Phong's own highlight.
        {"docs/lesson.md",
         "At rim vertex {} after {} presses R·V is {} where n·H is {}, so Phong's specular factor is {} against "
         "Blinn's {}.",
         [] {
             const model::Terms phong = vertex(at(kRight15, tools::variantOf({"--highlight", "phong"})), rim(4)).terms;
             const model::Terms blinn = vertex(at(kRight15), rim(4)).terms;
             return std::vector<double>{4, 15, phong.rDotV, phong.nDotH, phong.specularFactor, blinn.specularFactor};
         }},
        {"docs/lesson.md", "for small angles Blinn needs {} times Phong's exponent for the same factor.",
         [] {
             // n a small angle d off the mirror direction, in the plane of L
             // and V: H is d off n, R 2d off V, and cos(d)^(k s) = cos(2d)^s.
             const double d = 1e-3;
             return std::vector<double>{std::log(std::cos(2 * d)) / std::log(std::cos(d))};
         }},
        {"docs/lesson.md",
         "Phong's shininess {} lights {} pixels at half strength or more (a specular term of {}/255 or more in red), "
         "Blinn's shininess {} lights {}, and Blinn's highlight is as large as Phong's at a shininess of {}, {} times "
         "Phong's.",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const auto spot = [&](const model::Variant& v) {
                 const model::Picture p = model::render(t, 400, 300, v, model::Term::Specular);
                 int count = 0;
                 for (int y = 0; y < p.image.height(); ++y)
                     for (int x = 0; x < p.image.width(); ++x)
                         count += p.image.at(x, y).r >= 128;
                 return count;
             };
             const int phong = spot(tools::variantOf({"--shading", "per-pixel", "--highlight", "phong"}));
             model::Variant blinn = tools::variantOf({"--shading", "per-pixel"});
             const int blinn20 = spot(blinn);
             double match = 0;
             int closest = INT_MAX;
             for (double s = 20; s <= 128; s += 0.5) {
                 blinn.shininess = s;
                 if (std::abs(spot(blinn) - phong) < closest) {
                     closest = std::abs(spot(blinn) - phong);
                     match = s;
                 }
             }
             expectThat(match / 20 < 4.0, "that the ratio on this cone is smaller than the rule of thumb's");
             return std::vector<double>{20, double(phong), 128, 20, double(blinn20), match, match / 20};
         }},
        // The values GL refuses, as the option table has them (which the
        // test of GL's rules holds against GL itself).
        {"docs/lesson.md",
         "GL refuses a shininess outside {} to {}, a spot exponent outside {} to {} and a spot cutoff outside {} to {} "
         "that is not {} with `GL_INVALID_VALUE`, and keeps the value it had: a program that asks for a shininess of "
         "{} is drawn with its old one",
         [] {
             const auto option = [](const std::string& name) {
                 for (const tools::VariantOption& o : tools::variantOptionTable())
                     if (o.name == name)
                         return o;
                 throw std::invalid_argument("no option " + name);
             };
             const tools::VariantOption s = option("shininess"), e = option("spot-exponent"), c = option("spot-cutoff");
             bool refused = false;
             try {
                 tools::variantOf({"--shininess", "200"});
             } catch (const std::invalid_argument&) {
                 refused = true;
             }
             expectThat(refused, "that the tools refuse a shininess of 200");
             return std::vector<double>{s.low, s.high, e.low, e.high, c.low, c.high, c.alsoAllowed.at(0), 200};
         }},
        // A second light.
        {"docs/lesson.md",
         "Here `GL_LIGHT1` is light blue, ({}, {}, {}), at ({}, {}, {}): to the right of the cone and above it,",
         [] {
             const model::Variant v = tools::variantOf({"--second-light", "on"});
             const model::Triple& c = v.secondLightColour;
             const model::Triple& p = v.secondLightPosition;
             expectThat(p[0] > 0 && p[1] > 0.5, "that the second light stands to the right of the cone, above it");
             return std::vector<double>{c[0], c[1], c[2], p[0], p[1], p[2]};
         }},
        {"docs/lesson.md",
         "From {} degrees above, it reaches the apex and rim vertices {}, {} and {}, which the first light leaves "
         "dark, and tints them blue: rim vertex {} turns from ({}, {}, {}) to ({}, {}, {}).",
         [] {
             const std::vector<std::string> keys{"20*Down"};
             const model::Explanation plain = at(keys), e = at(keys, tools::variantOf({"--second-light", "on"}));
             std::vector<double> reached;
             expectThat(vertex(e, "apex").terms.secondNDotL > 0, "that the second light reaches the apex");
             for (int i = 0; i < 10; ++i) {
                 const model::Terms& t = vertex(e, rim(i)).terms;
                 const harness::Rgb before = vertex(plain, rim(i)).terms.rgb;
                 if (t.secondNDotL > 0) {
                     reached.push_back(i);
                     expectThat(t.nDotL <= 0 && t.rgb.b - before.b > t.rgb.r - before.r,
                                "that the first light leaves the vertices the second reaches dark, and the second "
                                "tints them blue");
                 }
             }
             const harness::Rgb a = vertex(plain, rim(1)).terms.rgb, b = vertex(e, rim(1)).terms.rgb;
             std::vector<double> out{elevation(e)};
             out.insert(out.end(), reached.begin(), reached.end());
             out.insert(out.end(), {1, double(a.r), double(a.g), double(a.b), double(b.r), double(b.g), double(b.b)});
             return out;
         }},
        {"docs/lesson.md", "Rim vertices {} and {} face only the first light and keep their colours.",
         [] {
             const std::vector<std::string> keys{"20*Down"};
             const model::Explanation plain = at(keys), e = at(keys, tools::variantOf({"--second-light", "on"}));
             std::vector<double> facing;
             for (int i = 0; i < 10; ++i) {
                 const model::Terms& t = vertex(e, rim(i)).terms;
                 if (t.nDotL > 0) {
                     facing.push_back(i);
                     expectThat(t.secondNDotL <= 0 && t.rgb == vertex(plain, rim(i)).terms.rgb,
                                "that the vertices the first light reaches face only it and keep their colours");
                 }
             }
             return facing;
         }},
        // The front face.
        {"docs/lesson.md", "and the first frame is litcone's to the pixel.",
         [] {
             const model::Matrix t = model::identity();
             expectThat(model::render(t, 400, 300, tools::variantOf({"--front-face", "cw", "--two-sided", "on"})).image
                            == model::render(t, 400, 300).image,
                        "that two-sided lighting with the clockwise front draws litcone's first frame");
             return std::vector<double>{};
         }},
        {"docs/lesson.md",
         "rim vertices {} and {}, which litcone lights from the inside (({}, {}, {}) at rim vertex {}), go dark, and "
         "the inner side lights up where it faces the light, most at rim vertex {} (({}, {}, {}) next to it).",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(30, "Up"));
             const model::Explanation plain = model::explain(t, 400, 300),
                                      e = model::explain(t, 400, 300,
                                                         tools::variantOf({"--front-face", "cw", "--two-sided", "on"}));
             std::vector<double> lit;
             for (int i = 0; i < 10; ++i)
                 if (vertex(plain, rim(i)).terms.nDotL > 0) {
                     lit.push_back(i);
                     expectThat(vertex(e, rim(i)).back->rgb == harness::Rgb{77, 51, 51},
                                "that the vertices litcone lights from the inside go dark");
                 }
             std::size_t brightest = 0;
             double most = -1;
             for (std::size_t i = 0; i < e.vertices.size(); ++i) {
                 const model::Triple& s = e.vertices[i].back->sum;
                 if (e.vertices[i].screen.placement == model::Placement::Shown && s[0] + s[1] + s[2] > most) {
                     most = s[0] + s[1] + s[2];
                     brightest = i;
                 }
             }
             const auto pixel = model::pixelNextTo(e, brightest);
             expectThat(pixel.has_value(), "that the brightest vertex of the inner side is shown");
             const harness::Rgb c = pixel ? e.picture.image.at(pixel->x, pixel->y) : harness::Rgb{};
             const harness::Rgb l = vertex(plain, rim(4)).terms.rgb;
             lit.insert(lit.end(), {double(l.r), double(l.g), double(l.b), 4, double(brightest) - 1, double(c.r),
                                    double(c.g), double(c.b)});
             return lit;
         }},
        // The light model.
        {"docs/lesson.md", "litcone sets the light model's ambient light to black; GL's default is ({}, {}, {}).",
         [] {
             expectThat(model::Variant{}.sceneAmbient == model::Triple{0, 0, 0}, "that litcone's is black");
             const double d = commandNumber("docs/scene-ambient.png --size 400x300 --scene-ambient ([0-9.]+),");
             return std::vector<double>{d, d, d};
         }},
        {"docs/lesson.md",
         "at GL's default every unlit vertex would show ({}, {}, {}) instead of ({}, {}, {}), and rim vertex {} "
         "({}, {}, "
         "{}) instead of ({}, {}, {}).",
         [] {
             const model::Explanation plain = at(kRight15),
                                      e = at(kRight15, tools::variantOf({"--scene-ambient", "0.2,0.2,0.2"}));
             const harness::Rgb dark = vertex(e, rim(0)).terms.rgb, before = vertex(plain, rim(0)).terms.rgb;
             for (const auto& v : e.vertices)
                 if (v.terms.nDotL <= 0)
                     expectThat(v.terms.rgb == dark, "that every unlit vertex shows the same colour");
             const harness::Rgb a = vertex(e, rim(5)).terms.rgb, b = vertex(plain, rim(5)).terms.rgb;
             return std::vector<double>{double(dark.r),
                                        double(dark.g),
                                        double(dark.b),
                                        double(before.r),
                                        double(before.g),
                                        double(before.b),
                                        5,
                                        double(a.r),
                                        double(a.g),
                                        double(a.b),
                                        double(b.r),
                                        double(b.g),
                                        double(b.b)};
         }},
        {"docs/lesson.md", "an unlit vertex there shows ({}, {}, {}), not the emission's ({}, {}, {}).",
         [] {
             const model::Terms t =
                 vertex(at(kRight15, tools::variantOf({"--scene-ambient", "0.2,0.2,0.2", "--spot-direction", "0,-1,0.4",
                                                       "--spot-cutoff", "30", "--spot-exponent", "5"})),
                        rim(0))
                     .terms;
             expectThat(t.ambientLight == model::Triple{0, 0, 0} && t.ambientScene[0] > 0,
                        "that outside the spot the light's ambient term goes and the global one stays");
             const auto byte = [](double c) { return std::floor(std::clamp(c, 0.0, 1.0) * 255.0 + 0.5); };
             return std::vector<double>{double(t.rgb.r),     double(t.rgb.g),     double(t.rgb.b),
                                        byte(t.emission[0]), byte(t.emission[1]), byte(t.emission[2])};
         }},
        {"docs/lesson.md", "after {} presses rim vertex {}'s sum is {} in red, clamped to {},",
         [] {
             const model::Terms t = vertex(at(kRight15), rim(4)).terms;
             return std::vector<double>{15, 4, t.sum[0], t.rgb.r / 255.0};
         }},
        {"docs/lesson.md",
         "Kept apart, its {} runs across on its own: {} pixels get brighter, by up to {}/255, and none darker; the "
         "centre of triangle {} goes from ({}, {}, {}) to ({}, {}, {}).",
         [] {
             const model::Matrix t = model::turnsAfter(std::vector<std::string>(15, "Right"));
             const model::Variant separate = tools::variantOf({"--color-control", "separate"});
             const model::Picture a = model::render(t, 400, 300), b = model::render(t, 400, 300, separate);
             int brighter = 0, most = 0, darker = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     const harness::Rgb p = a.image.at(x, y), q = b.image.at(x, y);
                     darker += q.r < p.r || q.g < p.g || q.b < p.b;
                     if (q != p) {
                         ++brighter;
                         most = std::max({most, q.r - p.r, q.g - p.g, q.b - p.b});
                     }
                 }
             expectThat(darker == 0, "that no pixel gets darker with the specular kept apart");
             const model::Explanation e0 = model::explain(t, 400, 300), e1 = model::explain(t, 400, 300, separate);
             for (std::size_t i = 0; i < e0.vertices.size(); ++i)
                 expectThat(e0.vertices[i].terms.rgb == e1.vertices[i].terms.rgb,
                            "that at a vertex nothing changes with the specular kept apart");
             const harness::Rgb c0 = e0.centres[4].gouraud, c1 = e1.centres[4].gouraud;
             return std::vector<double>{vertex(e0, rim(4)).terms.specular[0],
                                        double(brighter),
                                        double(most),
                                        4,
                                        double(c0.r),
                                        double(c0.g),
                                        double(c0.b),
                                        double(c1.r),
                                        double(c1.g),
                                        double(c1.b)};
         }},
        // Colour.
        {"docs/lesson.md",
         "A blue material ({}, {}, {}) under an orange light ({}, {}, {}) reflects only ({}, {}, {}) of it diffusely",
         [] {
             const model::Triple m{0.2, 0.6, 1}, l{1, 0.5, 0.2};
             const model::Terms t =
                 vertex(at(kRight15,
                           tools::variantOf({"--material-diffuse", "0.2,0.6,1", "--light-diffuse", "1,0.5,0.2"})),
                        rim(4))
                     .terms;
             return std::vector<double>{m[0],
                                        m[1],
                                        m[2],
                                        l[0],
                                        l[1],
                                        l[2],
                                        t.diffuse[0] / t.nDotL,
                                        t.diffuse[1] / t.nDotL,
                                        t.diffuse[2] / t.nDotL};
         }},
        {"docs/lesson.md",
         "A coloured specular material ({}, {}, {}) under a cyan specular light ({}, {}, {}) makes a highlight of "
         "their product, ({}, {}, {}):",
         [] {
             const model::Terms t =
                 vertex(at(kRight15,
                           tools::variantOf({"--material-specular", "1,0.8,0.2", "--light-specular", "0.5,1,1"})),
                        rim(4))
                     .terms;
             return std::vector<double>{1,
                                        0.8,
                                        0.2,
                                        0.5,
                                        1,
                                        1,
                                        t.specular[0] / t.specularFactor,
                                        t.specular[1] / t.specularFactor,
                                        t.specular[2] / t.specularFactor};
         }},
        {"docs/lesson.md", "since the red diffuse light adds to it: rim vertex {} shows ({}, {}, {}).",
         [] {
             const model::Explanation e = at(kRight15, tools::variantOf({"--color-material", "on"}));
             const harness::Rgb c = vertex(e, rim(4)).terms.rgb;
             expectThat(c.r > c.g && c.g == c.b && c.g < 255, "that the highlight is pink, not white");
             expectThat(vertex(e, rim(4)).terms.diffuse[0] > 0 && vertex(e, rim(4)).terms.diffuse[1] == 0,
                        "that the diffuse light is red");
             return std::vector<double>{4, double(c.r), double(c.g), double(c.b)};
         }},
        {"docs/lesson.md", "enabled, it turns the cone red, ({}, {}, {}) where no light falls,",
         [] {
             const harness::Rgb c =
                 vertex(at(kRight15, tools::variantOf({"--color-material", "on"})), rim(0)).terms.rgb;
             return std::vector<double>{double(c.r), double(c.g), double(c.b)};
         }},
        // Gouraud interpolation.
        {"docs/lesson.md",
         "triangle {} (the apex, rim vertices {} and {}) shows rim vertex {}'s colour, and triangle {} rim vertex "
         "{}'s.",
         [] {
             const model::Explanation e = at(kRight15, tools::variantOf({"--shading", "flat"}));
             const auto& t3 = e.triangles[3];
             const auto& t4 = e.triangles[4];
             return std::vector<double>{3, double(t3[1]) - 1, double(t3[2]) - 1, double(t3[2]) - 1,
                                        4, double(t4[2]) - 1};
         }},
        {"docs/lesson.md", "the highlight, which lives at rim vertex {}, spreads",
         [] {
             const model::Explanation e = at(kRight15);
             std::vector<double> factors;
             for (int i = 0; i < 10; ++i)
                 factors.push_back(vertex(e, rim(i)).terms.specularFactor);
             return std::vector<double>{argmax(factors)};
         }},
        {"docs/lesson.md",
         "Along the rim it climbs from rim vertex {}'s ({}, {}, {}) to rim vertex {}'s ({}, {}, {}) across triangle "
         "{} and drops to rim vertex {}'s ({}, {}, {}) across triangle {}: at the edge from the apex to rim vertex {} "
         "the slope",
         [] {
             const model::Explanation e = at(kRight15);
             std::vector<double> out;
             for (const int i : {3, 4, 5}) {
                 const harness::Rgb c = vertex(e, rim(i)).terms.rgb;
                 out.insert(out.end(), {double(i), double(c.r), double(c.g), double(c.b)});
                 if (i > 3)
                     out.push_back(i - 1);
             }
             out.push_back(4);
             return out;
         }},
        {"docs/lesson.md",
         "the light is {} from the triangle's centre, nearer than to any of its corners ({}, {} and {}), so L changes "
         "fast across the triangle. The corners' normals with the centre's L already give n·L from {} to {}, the "
         "centre's normal with the corners' L only {} to {}.",
         [] {
             const model::Explanation e = at(kRight15),
                                      lit = at(kRight15, tools::variantOf({"--shading", "per-pixel"}));
             const model::TriangleCentre& c = lit.centres[4];
             std::vector<double> corners, cornerNormals, centreNormal;
             for (const std::size_t index : e.triangles[4]) {
                 const auto& v = e.vertices[index];
                 corners.push_back(distance(e.light, v.position));
                 cornerNormals.push_back(dot(v.normal, toward(e.light, c.position)));
                 centreNormal.push_back(dot(c.normal, toward(e.light, v.position)));
             }
             const double near = distance(e.light, c.position);
             expectThat(near < *std::min_element(corners.begin(), corners.end()),
                        "that the light is nearer to triangle 4's centre than to any of its corners");
             // The cause: the centre's L does most of the work, its normal little.
             expectThat(*std::min_element(cornerNormals.begin(), cornerNormals.end())
                            > *std::max_element(centreNormal.begin(), centreNormal.end()),
                        "that at triangle 4's centre the light's direction matters more than the normal");
             std::vector<double> out{near};
             out.insert(out.end(), corners.begin(), corners.end());
             out.push_back(*std::min_element(cornerNormals.begin(), cornerNormals.end()));
             out.push_back(*std::max_element(cornerNormals.begin(), cornerNormals.end()));
             out.push_back(*std::min_element(centreNormal.begin(), centreNormal.end()));
             out.push_back(*std::max_element(centreNormal.begin(), centreNormal.end()));
             return out;
         }},
        {"docs/lesson.md", "at the centre of triangle {} n·L is {},",
         [] {
             return std::vector<double>{
                 4, at(kRight15, tools::variantOf({"--shading", "per-pixel"})).centres[4].terms.nDotL};
         }},
        {"docs/lesson.md",
         "Taken at every pixel of the cone off the triangles' edges where the specular term lit per pixel adds at "
         "most {}/255, the largest channel difference between Gouraud shading and per-pixel lighting with as many "
         "segments is {}/255 on average with {} segments and {}/255 with {}.",
         [] {
             const double ten = meanFromPerPixel(10), forty = meanFromPerPixel(40);
             expectThat(forty < ten && ten - forty < 0.1 * ten, "that 40 segments bring the surface hardly closer");
             return std::vector<double>{5, ten, 10, forty, 40};
         }},
        {"docs/lesson.md", "by up to {}/255 in this pose.",
         [] { return std::vector<double>{double(worstScreenLinear())}; }},
        // The light moved along the rim.
        {"docs/lesson.md",
         "From {} degrees above ({} presses of Down), the light moves on a circle {} from the cone's axis and {} above "
         "its base, from {} to {} degrees round the axis: from above rim vertex {} to above rim vertex {}, one segment "
         "({} degrees) on.",
         [] {
             const MovedLight above2 = lightAround(72);
             for (const double d : {72.0, 90.0, 108.0})
                 expectThat(lightAround(d).gouraud.marker.placement == model::Placement::OutOfView,
                            "that the light's marker is out of view in the row's pictures");
             const model::Variant v = tools::variantOf({"--light-position", lightPositionAround(72)});
             const double segment = 360.0 / v.segments;
             const double radius = std::hypot(v.lightPosition[0], v.lightPosition[2]);
             return std::vector<double>{elevation(above2.gouraud),
                                        20,
                                        radius,
                                        v.lightPosition[1],
                                        72,
                                        108,
                                        72 / segment,
                                        108 / segment,
                                        segment};
         }},
        {"docs/lesson.md",
         "with the light at {} degrees rim vertex {}'s specular factor is {}, and the cone's brightest pixel is at rim "
         "vertex {}.",
         [] {
             const model::Explanation& e = lightAround(72).gouraud;
             const auto& v = vertex(e, rim(2));
             for (const auto& other : e.vertices)
                 expectThat(other.terms.specularFactor <= v.terms.specularFactor,
                            "that rim vertex 2 has the highlight");
             expectThat(isAt(brightest(e.picture.image), v),
                        "that the brightest pixel of the Gouraud picture is at rim vertex 2");
             return std::vector<double>{72, 2, v.terms.specularFactor, 2};
         }},
        {"docs/lesson.md",
         "Halfway, at {} degrees, rim vertices {} and {} have {} each, and no pixel between them is brighter than "
         "they are",
         [] {
             const model::Explanation& e = lightAround(90).gouraud;
             const auto &a = vertex(e, rim(2)), &b = vertex(e, rim(3));
             expectThat(std::abs(a.terms.specularFactor - b.terms.specularFactor) < 1e-9,
                        "that rim vertices 2 and 3 have the same factor");
             const Pixel top = brightest(e.picture.image);
             const int vertexSum =
                 std::max(a.terms.rgb.r + a.terms.rgb.g + a.terms.rgb.b, b.terms.rgb.r + b.terms.rgb.g + b.terms.rgb.b);
             expectThat(top.rgb.r + top.rgb.g + top.rgb.b <= vertexSum && (isAt(top, a) || isAt(top, b)),
                        "that no pixel of the Gouraud picture is brighter than rim vertices 2 and 3");
             return std::vector<double>{90, 2, 3, a.terms.specularFactor};
         }},
        {"docs/lesson.md", "At {} degrees it is back, {} pixels to the left, at rim vertex {}:",
         [] {
             const model::Explanation& e = lightAround(108).gouraud;
             const Pixel from = brightest(lightAround(72).gouraud.picture.image), to = brightest(e.picture.image);
             expectThat(isAt(to, vertex(e, rim(3))), "that the brightest pixel at 108 degrees is at rim vertex 3");
             return std::vector<double>{108, double(from.x - to.x), 3};
         }},
        {"docs/lesson.md",
         "its brightest pixel moves {}, then {} pixels to the left, and is white ({}, {}, {}) in all three pictures.",
         [] {
             const Pixel a = brightest(lightAround(72).perPixel), b = brightest(lightAround(90).perPixel),
                         c = brightest(lightAround(108).perPixel);
             for (const Pixel& p : {a, b, c})
                 expectThat(p.rgb == harness::Rgb{255, 255, 255},
                            "that the per-pixel highlight is white in every picture");
             return std::vector<double>{double(a.x - b.x), double(b.x - c.x), 255, 255, 255};
         }},
        // The tables.
        {"docs/lesson.md", "Seen from {} degrees above",
         [] { return std::vector<double>{elevation(at({"10*Down"}))}; }},
        {"docs/lesson.md", "Where {} and {} come from.",
         [first] {
             return std::vector<double>{nDotL(first(), 4), nDotL(first(), 5)};
         }},
        {"docs/lesson.md",
         "Only rim vertices {} and {} face the light: their n·L is {} and {}, and the diffuse term is n·L times the "
         "light's pale yellow ({}, {}, {}).",
         [first] {
             const model::Variant v;
             return std::vector<double>{
                 4, 5, nDotL(first(), 4), nDotL(first(), 5), v.lightDiffuse[0], v.lightDiffuse[1], v.lightDiffuse[2]};
         }},
        {"docs/lesson.md",
         "Every other vertex has n·L below {} and gets only the emission and ambient floor: ({}, {}, {}), the dark "
         "red-grey ({}, {}, {}).",
         [first] {
             const model::Terms& t = vertex(first(), rim(0)).terms;
             return std::vector<double>{
                 0, t.sum[0], t.sum[1], t.sum[2], double(t.rgb.r), double(t.rgb.g), double(t.rgb.b)};
         }},
        {"docs/lesson.md", "At rim vertex {}, n·H is {}, and {}^{} is {}:",
         [] {
             const model::Terms t = vertex(at({"10*Down"}), rim(4)).terms;
             return std::vector<double>{4, t.nDotH, t.nDotH, 20, t.specularFactor};
         }},
        {"docs/lesson.md", "n·L at each vertex is what it was ({} at rim vertex {}, {} at rim vertex {}):",
         [] {
             const model::Explanation e = at({"10*Down", "17*Right"});
             return std::vector<double>{nDotL(e, 4), 4, nDotL(e, 5), 5};
         }},
        {"docs/lesson.md", "Why the specular term rises from {} to {}.",
         [] {
             return std::vector<double>{vertex(at({"10*Down"}), rim(4)).terms.specularFactor,
                                        vertex(at({"10*Down", "17*Right"}), rim(4)).terms.specularFactor};
         }},
        {"docs/lesson.md",
         "Rim vertex {}'s n·H rises from {} to {}; raised to the {}th power, that is a rise from {} to {}.",
         [] {
             const model::Terms a = vertex(at({"10*Down"}), rim(4)).terms;
             const model::Terms b = vertex(at({"10*Down", "17*Right"}), rim(4)).terms;
             return std::vector<double>{4, a.nDotH, b.nDotH, 20, a.specularFactor, b.specularFactor};
         }},
        {"docs/lesson.md", "the difference between the two, {} times amplified",
         [] { return std::vector<double>{double(tools::kSheetDifferenceGain)}; }},
        {"docs/lesson.md", "exactly one half past a whole number ({} × {} = {})",
         [] {
             const double red = vertex(at({}), rim(0)).terms.sum[0];  // emission and ambient, unlit
             return std::vector<double>{red, 255, red * 255};
         }},
        {"docs/lesson.md", "a frame every {} presses",
         [] {
             return std::vector<double>{
                 commandNumber("script/snapshot docs/full-turn.gif --size 400x300 --every ([0-9]+) 180\\*Right")};
         }},
        // The German lesson's own sentences, which the English one words
        // without a conclusion.
        {"docs/lesson.de.md",
         "Mit dem unendlich fernen Betrachter hängt nichts davon ab, wo der Ursprung des Augenraums liegt, und das "
         "Bild stimmt;",
         [] {
             expectThat(samePictures({"--step-back", "modelview"}),
                        "that with the infinite viewer the step back's place changes no pixel");
             return std::vector<double>{};
         }},
        {"docs/lesson.de.md",
         "Mit `GL_NORMALIZE` teilt GL jede Normale durch ihre Länge, und das Bild ist wieder das von litcone.",
         [] {
             expectThat(samePictures({"--rim-normals", "raw", "--normalize", "on"}),
                        "that GL_NORMALIZE makes the raw normals' picture litcone's");
             return std::vector<double>{};
         }},
        {"docs/lesson.de.md", "litcone teilt selbst durch die Länge und braucht daher keins von beiden.",
         [] {
             expectThat(samePictures({"--normalize", "on"}) && samePictures({"--normalize", "rescale"}),
                        "that neither GL_NORMALIZE nor GL_RESCALE_NORMAL changes litcone's picture");
             return std::vector<double>{};
         }},
        {"docs/lesson.de.md", "Mit einseitiger Beleuchtung (der von litcone) macht das keinen Unterschied:",
         [] {
             expectThat(samePictures({"--front-face", "cw"}),
                        "that with one-sided lighting which winding is the front changes no pixel");
             return std::vector<double>{};
         }},
        {"docs/lesson.de.md",
         "Mit `GL_LIGHT_MODEL_LOCAL_VIEWER` zeigt V von jedem Eckpunkt zum Ursprung des Augenraums,",
         [] {
             // V is L mirrored about H, as for the infinite viewer.
             for (const auto& keys : {std::vector<std::string>{}, kRight15})
                 for (const auto& v : at(keys, tools::variantOf({"--viewer", "local"})).vertices) {
                     const model::Triple& l = v.terms.toLight;
                     const model::Triple& h = v.terms.halfway;
                     const double lh = dot(l, h), d = length(v.position);
                     const model::Triple seen{2 * lh * h[0] - l[0], 2 * lh * h[1] - l[1], 2 * lh * h[2] - l[2]};
                     expectThat(distance(seen, {-v.position[0] / d, -v.position[1] / d, -v.position[2] / d}) < 1e-9,
                                "that the local viewer's V points from each vertex to eye space's origin");
                 }
             return std::vector<double>{};
         }},
        {"docs/lesson.de.md", "An einem Eckpunkt ändert sich nichts.",
         [] {
             const model::Explanation a = at(kRight15),
                                      b = at(kRight15, tools::variantOf({"--color-control", "separate"}));
             for (std::size_t v = 0; v < a.vertices.size(); ++v)
                 expectThat(a.vertices[v].terms.rgb == b.vertices[v].terms.rgb,
                            "that the separate specular colour changes no vertex's colour");
             return std::vector<double>{};
         }},
    };
}

// A claim's sentence as a pattern: {} for the next of the claim's numbers,
// {N} for its Nth (a translation may put them in another order, or quote
// only some of them).
std::regex claimPattern(const std::string& sentence, const Language& language, std::vector<std::size_t>& which)
{
    std::string pattern;
    which.clear();
    const std::regex placeholder("\\{([0-9]*)\\}");
    std::size_t at = 0;
    for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        pattern += escaped(sentence.substr(at, static_cast<std::size_t>(it->position()) - at));
        pattern += std::string("(") + language.number + ")";
        which.push_back((*it)[1].length() ? std::stoul((*it)[1].str()) - 1 : which.size());
        at = static_cast<std::size_t>(it->position() + it->length());
    }
    return std::regex(pattern + escaped(sentence.substr(at)));
}

// The written number's value and how many decimals it has.
std::pair<double, int> written(std::string text, const Language& language)
{
    if (&language == &kGerman) {
        text = std::regex_replace(text, std::regex("\xE2\x80\xAF"), "");
        std::replace(text.begin(), text.end(), ',', '.');
    } else {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    }
    const std::size_t point = text.find('.');
    return {std::stod(text), point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1)};
}

// The German lesson's sentences, each with the start of the English claim
// whose numbers it quotes: {} for the next number, {N} for the Nth.
struct Translation {
    const char* english;
    const char* german;
};

const Translation kTranslations[] = {
    {"It flares up at one rim vertex",
     "Es leuchtet an einem Randpunkt auf, verblasst und leuchtet viel später am nächsten auf."},
    {"a frame every", "ein Bild alle {} Tastendrücke"},
    {"Open [the live page", "Öffnen Sie [die Live-Seite nach {} Drücken von Right]"},
    {"and press Right five times more",
     "und drücken Sie noch fünfmal Right: Das weiße Glanzlicht an Randpunkt {} verblasst, sein Glanzfaktor fällt von "
     "{} "
     "auf {}, aber es bewegt sich nicht."},
    {"Its first table says", "Die erste Tabelle sagt, warum Randpunkt {} weiß ist: Sein n·H ist {}, und {}^{} = {}."},
    {"Set the shininess to", "Setzen Sie den Glanzexponenten auf {} (auf der Seite „Glanzexponent“,"},
    {"`script/explain --shininess 80 15*Right`): the factor",
     "`script/explain --shininess 80 15*Right`): Der Faktor sinkt auf {}, und das Glanzlicht schrumpft und wird "
     "matter."},
    {"the highlight of shininess {} is white again",
     "Das Glanzlicht mit Exponent {} ist wieder weiß, auf {} Pixeln des Bildes von {}x{}."},
    {"litcone's numbers:",
     "Die Zahlen von litcone: Emission ({}; {}; {}), jede Materialfarbe weiß, globales ambientes Licht schwarz, das "
     "ambiente Licht der Lichtquelle ({}; {}; {}), das diffuse ({}; {}; {}) und das spekulare weiß, Glanzexponent {}, "
     "keine Abschwächung und kein Spotlicht (beide Faktoren {}) und der unendlich ferne Betrachter: V ist überall ({}, "
     "{}, {})."},
    {"f = {} where", "f = {}, wo n·L > {} ist, sonst {}; danach wird jeder Farbkanal auf [{}, {}] begrenzt."},
    {"For rim vertex {} in the first frame",
     "Für Randpunkt {} im ersten Bild ist n·L {} und der Glanzfaktor {}, also ist sein Rot {} + {} + {} + {} = {}, "
     "sein "
     "Grün {} + {} + {} = {} und sein Blau {} + {} × {} + {} = {}; mal {} und gerundet ergibt das ({}, {}, {}), die "
     "Farbe, die `script/explain` für ihn ausgibt."},
    {"the light is at ({}, {}, {}) in that space",
     "Das Licht ist in diesem Raum bei ({}; {}; {}), von der Kamera aus aber bei ({}; {}; {})"},
    {"The numbers label", "Die Nummern bezeichnen die Randpunkte, {} bis {} mit wachsendem Winkel"},
    {"the last repeats the first", "der letzte wiederholt den ersten und schließt den Fächer."},
    {"there n and H show", "Dort zeigen n und H fast ihre volle Länge, und am Glanzlicht liegt n nahe bei H."},
    {"litcone's rim normals stand",
     "Die Randnormalen von litcone stehen {} Grad über der Waagerechten; die Mantelfläche eines Kegels der Höhe {} "
     "über "
     "einem Radius von {} steigt um {} Grad, und ihre eigenen Normalen, (cos a / {}, {}, sin a / {}) normiert, stehen "
     "etwa {} Grad über der Waagerechten."},
    {"Only rim vertices {} and {} face the light at all",
     "Überhaupt nur die Randpunkte {} und {} sind dem Licht zugewandt."},
    {"seen from rim vertex",
     "Von Randpunkt {} aus gesehen steht es {} Grad neben der Senkrechten, von Randpunkt {} aus {} Grad, und von oben "
     "gesehen liegt es {} und {} Grad neben der Richtung nach innen zur Achse: über der Fläche zwischen den beiden "
     "Eckpunkten, mehr seitlich als innen."},
    {"the light meets them at", "also trifft das Licht sie unter {} und {} Grad, weshalb n·L nur {} und {} ist."},
    {"The slant normals lean less far out:", "Die Normalen der Mantelfläche neigen sich weniger weit nach außen:"},
    {"n·L is {} and {} instead of",
     "n·L ist {} und {} statt {} und {}, und die Randpunkte {} und {} ({} und {}) werden ebenfalls beleuchtet."},
    {"The apex stays dark in every pose:", "Die Spitze bleibt in jeder Pose dunkel:"},
    {"the light stands below the apex",
     "und das Licht steht unterhalb der Spitze (auf Höhe {} gegen {}), also ist n·L {}."},
    {"Left as (cos a",
     "Als (cos a, {}, sin a) belassen, {} lang, machen die Randnormalen jedes Skalarprodukt {}-mal zu groß: n·L an "
     "Randpunkt {} ist {} statt {}, und nach {} Tastendrücken ist n·H {}, was hoch {} etwa {} ergibt:"},
    {"In that pose rim vertex",
     "In dieser Pose ist Randpunkt {} auch im Bild von litcone selbst weiß, also ändert sich auf dem Bildschirm die "
     "Farbe "
     "von Randpunkt {}, ({}, {}, {}) statt ({}, {}, {}): {} Pixel des Bildes von {}x{} unterscheiden sich, um "
     "höchstens "
     "{}/255."},
    {"rim vertex {} is white in {} of the",
     "Randpunkt {} ist in {} der {} Posen einer vollen Umdrehung nach rechts weiß statt in {}, darunter das erste "
     "Bild."},
    {"`GL_RESCALE_NORMAL` would not do:",
     "`GL_RESCALE_NORMAL` genügte nicht: Es macht nur die Länge rückgängig, die eine gleichmäßig skalierende "
     "Modelview-Matrix Normalen von Einheitslänge gibt, und kann Normalen, die GL zu lang übergeben werden, nicht "
     "heilen."},
    {"A triangle fan shares its first vertex",
     "Ein Dreiecksfächer teilt seinen ersten Eckpunkt, also hat die Spitze eine Normale für alle zehn Dreiecke."},
    {"then the apex is lit", "Dann wird die Spitze dort beleuchtet, wo die Mantelfläche dem Licht zugewandt ist"},
    {"(n·L {} at the apex of triangle {})", "(n·L {} an der Spitze von Dreieck {})"},
    {"Scaled by {} on every axis",
     "Mit {} auf jeder Achse skaliert, kommt jede Normale {} lang heraus: n·L an Randpunkt {} ist {}, sein Glanzfaktor "
     "{}, und die Randpunkte {} und {} brennen weiß aus."},
    {"`GL_RESCALE_NORMAL` multiplies every normal", "`GL_RESCALE_NORMAL` multipliziert jede Normale mit einem Faktor"},
    {"matrix, the one that brings",
     "dem, der die Normale ({}, {}, {}) wieder auf Einheitslänge bringt (hier {}), und bei gleichmäßiger Skalierung "
     "bringt das jede Normale wieder auf Einheitslänge: n·L an Randpunkt {} ist {}."},
    {"Flattened to half its height",
     "Auf die halbe Höhe abgeflacht, kommt die Spitzennormale des Kegels {} lang heraus und seine Randnormalen {}; der "
     "Faktor ist die Skalierung entlang z, {}, also ändert `GL_RESCALE_NORMAL` kein Pixel, und der Glanzfaktor von "
     "Randpunkt {} ist {}."},
    {"Only `GL_NORMALIZE`, which divides",
     "Nur `GL_NORMALIZE`, das jede Normale durch ihre eigene Länge teilt, heilt es:"},
    {"mends it: n·L at rim vertex", "heilt es: n·L an Randpunkt {} ist {}, sein Glanzfaktor {}."},
    {"Turned {} degrees to the right",
     "Um {} Grad nach rechts gedreht, ist die Normale von Randpunkt {} dem Halbvektor so nahe, wie eine Drehung nach "
     "rechts sie bringt: Ihr n·H ist {}. Der Glanzfaktor ist n·H hoch den Glanzexponenten: {}^{} = {}, {}^{} = {}, "
     "{}^{} = {}."},
    {"The higher the exponent",
     "Je höher der Exponent, desto enger das Glanzlicht; mit Gouraud-Schattierung wirkt es auch schwächer, aber nur, "
     "weil kein Eckpunkt genau in der Spiegelrichtung liegt:"},
    {"the highlight of shininess {} still reaches",
     "erreicht das Glanzlicht mit Exponent {} noch volles Weiß, auf {} Pixeln dieses Bildes."},
    {"At rim vertex {} after {} presses R·V",
     "An Randpunkt {} ist nach {} Tastendrücken R·V {}, wo n·H {} ist, also ist Phongs Glanzfaktor {} gegen Blinns "
     "{}."},
    {"for small angles Blinn needs",
     "für kleine Winkel braucht Blinn das {}-Fache von Phongs Exponenten für denselben Faktor."},
    {"and the ratio is smaller:", "und das Verhältnis ist kleiner:"},
    {"Phong's shininess {} lights",
     "bringt Phongs Exponent {} auf {} Pixeln halbe Stärke oder mehr (einen spekularen Term von {}/255 oder mehr im "
     "Rot), Blinns Exponent {} auf {}, und Blinns Glanzlicht ist so groß wie das von Phong bei einem Exponenten von "
     "{}, "
     "dem {}-Fachen von Phongs."},
    {"GL refuses a shininess outside",
     "GL lehnt einen Glanzexponenten außerhalb von {} bis {}, einen Spot-Exponenten außerhalb von {} bis {} und einen "
     "Spot-Öffnungswinkel außerhalb von {} bis {}, der nicht {} ist, mit `GL_INVALID_VALUE` ab und behält den Wert, "
     "den "
     "es hatte: Ein Programm, das einen Glanzexponenten von {} verlangt, wird mit seinem alten gezeichnet"},
    {"The light turns with the cone",
     "Das Licht dreht sich mit dem Kegel, also ändert sich das n·L eines Eckpunkts nie,"},
    {"The light turns with the cone", "also dreht sich das Licht mit dem Kegel."},
    {"GL's specular term needs",
     "der spekulare Term von GL verlangt n·L > {}: Nur die Randpunkte {} und {} können je ein Glanzlicht haben."},
    {"rim vertex {}'s specular factor rises from",
     "steigt der Glanzfaktor von Randpunkt {1} von {2} auf sein Höchstes, {3}, nach {4} Tastendrücken, und ist nach "
     "{6} "
     "wieder unter {5}; der von Randpunkt {7} übersteigt {8} nach {9} Tastendrücken, ist nach {11} am höchsten, {10}, "
     "und nach {13} wieder unter {12};"},
    {"from then on neither reaches",
     "von da an erreicht keiner von beiden {}, bis die Umdrehung nach {} Tastendrücken vollständig ist, und Randpunkt "
     "{} "
     "ist zurück bei den {} des ersten Bildes."},
    {"The highlight lives at the vertices",
     "Das Glanzlicht lebt an den Eckpunkten, und Gouraud-Schattierung kann es nur über deren Dreiecke verteilen:"},
    {"first at rim vertex {}, then", "zuerst an Randpunkt {}, dann an Randpunkt {}."},
    {"Rim vertex {}'s normal points most nearly",
     "Die Normale von Randpunkt {1} zeigt nach {3} Tastendrücken am genauesten auf den Betrachter (n·V am höchsten, "
     "{2}), wenn sein Glanzfaktor nur {4} ist; der Faktor ist dort am höchsten, wo n·H es ist, nach {5}."},
    {"In the first frame rim vertex {} has the highest",
     "Im ersten Bild hat Randpunkt {} das höchste n·H aller Eckpunkte, {}, und überhaupt kein Glanzlicht: Sein n·L ist "
     "{}, er ist vom Licht abgewandt, und f ist {}."},
    {"The fourth number of the light's position",
     "Die vierte Zahl der Lichtposition ist w. Mit w = {} ist das Licht ein Punkt bei ({}; {}; {}), und L zeigt von "
     "jedem Eckpunkt zu ihm. Mit w = {} sind dieselben vier Zahlen eine Richtung: Das Licht ist unendlich weit "
     "entfernt "
     "entlang ({}; {}; {}),"},
    {"L is that direction, normalised", "L ist an jedem Eckpunkt diese Richtung, normiert,"},
    {"far more of the cone:",
     "weit mehr vom Kegel: {} der {} Randpunkte (n·L {} an Randpunkt {} statt {}), und auch die Spitze ({})."},
    {"after {} presses it lights rim vertices",
     "Nach {} Tastendrücken beleuchtet es die Randpunkte {}, {} und {}, und das Glanzlicht ist an Randpunkt {} "
     "(Glanzfaktor {})."},
    {"and the sum of all of them",
     "Jede Lichtquelle fügt ihre eigene Klammer der Beleuchtungsgleichung hinzu, mit eigenem L und H, und die Summe "
     "aller "
     "wird einmal begrenzt."},
    {"Here `GL_LIGHT1` is light blue",
     "Hier ist `GL_LIGHT1` hellblau, ({}; {}; {}), bei ({}; {}; {}): rechts vom Kegel und über ihm,"},
    {"From {} degrees above, it reaches",
     "Von {} Grad oberhalb erreicht sie die Spitze und die Randpunkte {}, {} und {}, die die erste Lichtquelle dunkel "
     "lässt, und färbt sie blau: Randpunkt {} wechselt von ({}, {}, {}) zu ({}, {}, {})."},
    {"Rim vertices {} and {} face only the first light",
     "Die Randpunkte {} und {} sind nur der ersten Lichtquelle zugewandt und behalten ihre Farben."},
    {"With the infinite viewer (GL's default)",
     "Mit dem unendlich fernen Betrachter (der Voreinstellung von GL) ist V an jedem Eckpunkt ({}, {}, {})."},
    {"With the infinite viewer (GL's default)",
     "Der unendlich ferne Betrachter ist die Näherung, die GL erspart, V an jedem Eckpunkt zu berechnen."},
    {"The turns are about that very point",
     "Der Augenraum von litcone hat seinen Ursprung in der Mitte des Kegels, also nimmt GL an, der Betrachter stehe in "
     "der Mitte des Kegels, in ihm drin. Die Drehungen gehen um genau diesen Punkt, also dreht sich dieser Betrachter "
     "mit "
     "dem Kegel und dem Licht:"},
    {"rim vertex {}'s n·H is {} in every pose",
     "Das n·H von Randpunkt {} ist in jeder Pose {}, und das Glanzlicht zeigt sich nie."},
    {"the picture is the same but for", "und das Bild ist dasselbe bis auf die Beleuchtung:"},
    {"where the light is at ({}, {}, {}) in the first frame",
     "wo das Licht im ersten Bild bei ({1}; {2}; {3}) liegt und nach {7} Tastendrücken bei ({4}; {5}; {6})."},
    {"V points from each vertex to the camera",
     "V zeigt von jedem Eckpunkt zur Kamera, von Randpunkt {} nach {} Tastendrücken {} Grad neben ({}, {}, {})."},
    {"rim vertex {}'s specular factor is at its most",
     "Das Glanzlicht ist mit beiden etwa gleich stark, kommt aber bei anderen Tastendrücken: Der Glanzfaktor von "
     "Randpunkt {1} ist nach {3} Tastendrücken am höchsten, {2}, statt {4} nach {5} (nach {6} ist er nur {7}, mit n·H "
     "{8}), und der von Randpunkt {9}, {10}, nach {11} statt {12} nach {13}."},
    {"In the first frame triangles",
     "Im ersten Bild sind die Dreiecke {}, {} und {} zu sehen, und jedes zeigt seine Rückseite: Randpunkt {}, von "
     "außen "
     "beleuchtet, wird dort dunkel (({}, {}, {}) wird zu ({}, {}, {}): n·L {} umgekehrt), und die Spitze und die "
     "Randpunkte {}, {} und {} leuchten auf (Randpunkt {}: n·L {} umgekehrt, ({}, {}, {})). Die Rückseitenfarbe von "
     "Randpunkt {} und die der fernen Randpunkte wie Randpunkt {} (n·L {} umgekehrt) sind nicht zu sehen."},
    {"Seen from below ({} presses of Up)", "Von unten gesehen ({} Drücke von Up)"},
    {"every triangle in view shows its front",
     "zeigt jedes sichtbare Dreieck seine Vorderseite, die Innenseite, also ändert dort keins von beiden etwas."},
    {"Two-sided lighting then lights the outer side",
     "Zweiseitige Beleuchtung beleuchtet dann die Außenseite mit den Normalen, wie sie gegeben sind,"},
    {"and the first frame is litcone's to the pixel.", "und das erste Bild ist bis aufs Pixel das von litcone."},
    {"rim vertices {} and {}, which litcone lights from the inside",
     "Die Randpunkte {} und {}, die litcone von innen beleuchtet (({}, {}, {}) an Randpunkt {}), werden dunkel, und "
     "die "
     "Innenseite leuchtet dort auf, wo sie dem Licht zugewandt ist, am hellsten an Randpunkt {} (({}, {}, {}) "
     "daneben)."},
    {"rim vertices {} and {}, which litcone lights from the inside",
     "GL wirft keine Schatten, also scheint das Licht durch die Wand des Kegels auf die Innenseite."},
    {"With k0 = {} and k1",
     "Ein Punktlicht kann mit der Entfernung d vom Eckpunkt schwächer werden: Seine ambienten, diffusen und spekularen "
     "Terme werden mit `1 / (k0 + k1·d + k2·d²)` multipliziert. Mit k0 = {} und k1 = {} behält Randpunkt {}, {} vom "
     "Licht entfernt, {} davon, und der ferne Randpunkt {} nur {};"},
    {"A directional light is never attenuated.", "Ein gerichtetes Licht wird nie abgeschwächt."},
    {"and by {} outside.", "und außerhalb mit {}."},
    {"Aimed {} degrees off",
     "Um {} Grad neben die Richtung vom Licht zu Randpunkt {} gerichtet, mit einem Öffnungswinkel von {} Grad und "
     "einem "
     "Exponenten von {}, gibt es diesem Eckpunkt {} des Lichts ({}^{}, mit {} dem Kosinus von {} Grad) und jedem "
     "anderen "
     "Eckpunkt nichts:"},
    {"GL evaluates the spot at the vertices only",
     "GL wertet das Spotlicht nur an den Eckpunkten aus, also wird der Rand des Lichtkegels nicht dort gezeichnet, wo "
     "er "
     "auf die Fläche fällt"},
    {"smeared across the two triangles", "sondern über die beiden Dreiecke von Randpunkt {} verschmiert"},
    {"Outside the cone the light's ambient term",
     "Außerhalb des Kegels fällt auch der ambiente Term der Lichtquelle weg: Ein unbeleuchteter Eckpunkt wechselt von "
     "({}, {}, {}) zur Farbe der Emission, ({}, {}, {})."},
    {"A directional light has one L",
     "Ein gerichtetes Licht hat ein L für jeden Eckpunkt, und GL wendet ein Spotlicht trotzdem darauf an, mit dieser "
     "einen Richtung: an jedem Eckpunkt derselbe Faktor."},
    {"With the direction ({}, {}, {}), a cutoff",
     "Mit der Richtung ({}, {}, {}), einem Öffnungswinkel von {} Grad und einem Exponenten von {} ist er {}^{} = {}, "
     "mit "
     "einem Öffnungswinkel von {} Grad ist er {}: Ein Spotlicht kann ein gerichtetes Licht dämpfen oder löschen, aber "
     "nie "
     "einen Lichtkegel machen."},
    {"A blue material", "Jeder Term multipliziert eine Materialfarbe mit einer Lichtfarbe, Kanal für Kanal."},
    {"A blue material",
     "Ein blaues Material ({}; {}; {}) unter einem orangen Licht ({}; {}; {}) wirft nur ({}; {}; {}) davon diffus "
     "zurück"},
    {"A coloured specular material",
     "Ein farbiges spekulares Material ({}; {}; {}) unter einem cyanfarbenen spekularen Licht ({}; {}; {}) ergibt ein "
     "Glanzlicht aus ihrem Produkt, ({}; {}; {}):"},
    {"enabled, it turns the cone red", "Eingeschaltet färbt es den Kegel rot, ({}, {}, {}), wo kein Licht hinfällt,"},
    {"since the red diffuse light", "da das rote diffuse Licht hinzukommt: Randpunkt {} zeigt ({}, {}, {})."},
    {"litcone sets the light model's ambient",
     "litcone setzt das ambiente Licht des Beleuchtungsmodells auf Schwarz; die Voreinstellung von GL ist ({}; {}; "
     "{})."},
    {"It is multiplied by the material's ambient colour",
     "Es wird mit der ambienten Farbe des Materials multipliziert und an jedem Eckpunkt hinzugefügt, beleuchtet oder "
     "nicht, ohne Abschwächung und ohne Spotlicht:"},
    {"at GL's default every unlit vertex",
     "Mit der Voreinstellung von GL zeigte jeder unbeleuchtete Eckpunkt ({}, {}, {}) statt ({}, {}, {}), und Randpunkt "
     "{} ({}, {}, {}) statt ({}, {}, {})."},
    {"an unlit vertex there shows",
     "Ein unbeleuchteter Eckpunkt zeigt dort ({}, {}, {}), nicht die Farbe der Emission, ({}, {}, {})."},
    {"after {} presses rim vertex {}'s sum is",
     "Nach {} Tastendrücken ist die Summe von Randpunkt {} im Rot {}, auf {} begrenzt,"},
    {"and what the blend towards its neighbours",
     "und was die Überblendung zu seinen Nachbarn vom Glanzlicht mitnimmt, ist nur, was davon unter der Grenze übrig "
     "ist."},
    {"Kept apart, its {} runs across",
     "Getrennt gehalten läuft seine {} für sich allein hinüber: {} Pixel werden heller, um bis zu {}/255, und keins "
     "dunkler; die Mitte von Dreieck {} wechselt von ({}, {}, {}) zu ({}, {}, {})."},
    {"triangle {} (the apex, rim vertices",
     "nimmt jedes Dreieck die Farbe seines letzten Eckpunkts an, beleuchtet mit dessen eigener Normale, nicht mit "
     "einer "
     "Flächennormale: Dreieck {} (die Spitze, die Randpunkte {} und {}) zeigt die Farbe von Randpunkt {} und Dreieck "
     "{} "
     "die von Randpunkt {}."},
    {"the highlight, which lives at rim vertex",
     "Gouraud-Schattierung interpoliert die Farben der Eckpunkte über jedes Dreieck: Die Fläche wirkt glatt, aber das "
     "Glanzlicht, das an Randpunkt {} lebt, breitet sich"},
    {"Along the rim it climbs",
     "Entlang des Randes steigt sie von ({2}, {3}, {4}) an Randpunkt {1} auf ({6}, {7}, {8}) an Randpunkt {5} über "
     "Dreieck {9} und fällt auf ({11}, {12}, {13}) an Randpunkt {10} über Dreieck {14}: An der Kante von der Spitze zu "
     "Randpunkt {15} kippt die Steigung"},
    {"changes more than the spot.",
     "Jedes Pixel zu beleuchten, mit interpolierter Normale statt interpolierter Farbe (Phong-Schattierung), ändert "
     "mehr "
     "als den Glanzpunkt."},
    {"at the centre of triangle {} n·L is",
     "In der Mitte jedes Dreiecks wird die interpolierte Normale dort beleuchtet, wo sie steht: In der Mitte von "
     "Dreieck "
     "{} ist n·L {},"},
    {"the light is {} from the triangle's centre",
     "Das ist vor allem das Werk des Lichts, nicht der Normale: Das Licht ist {} von der Mitte des Dreiecks entfernt, "
     "näher als an irgendeiner seiner Ecken ({}, {} und {}), also "
     "ändert sich L schnell über das Dreieck. Die Normalen der Ecken mit dem L der Mitte ergeben schon n·L von {} bis "
     "{}, "
     "die Normale der Mitte mit dem L der Ecken nur {} bis {}."},
    {"So lighting every pixel brightens",
     "Also hellt Beleuchtung pro Pixel einen großen Teil der beleuchteten Seite auf, nicht nur um das Glanzlicht "
     "herum: "
     "Abseits des Glanzlichts und der Kanten sind {} der {} Pixel der Dreiecke {}, {} und {}, die nicht die "
     "unbeleuchtete Grundfarbe haben, heller, als Gouraud-Schattierung sie macht, und {} dunkler."},
    {"More rim segments light more vertices", "Mehr Randsegmente beleuchten mehr Eckpunkte entlang des Randes,"},
    {"but they bring the surface as a whole",
     "bringen die Fläche als Ganzes aber kaum näher an die Beleuchtung pro Pixel: Zwischen Spitze und Rand wird nichts "
     "unterteilt."},
    {"Taken at every pixel of the cone",
     "An jedem Pixel des Kegels abseits der Dreieckskanten genommen, wo der pro Pixel beleuchtete spekulare Term "
     "höchstens {}/255 hinzufügt, ist der größte Kanalunterschied zwischen Gouraud-Schattierung und Beleuchtung pro "
     "Pixel mit ebenso vielen Segmenten im Mittel {}/255 mit {} Segmenten und {}/255 mit {}."},
    {"by up to {}/255 in this pose.", "um bis zu {}/255 in dieser Pose."},
    {"From {} degrees above ({} presses of Down)",
     "Von {} Grad oberhalb ({} Drücke von Down) bewegt sich das Licht auf einem Kreis {} von der Achse des Kegels und "
     "{} "
     "über seiner Grundfläche, von {} bis {} Grad um die Achse: von über Randpunkt {} bis über Randpunkt {}, ein "
     "Segment "
     "({} Grad) weiter."},
    {"Gouraud shading has a highlight only",
     "Gouraud-Schattierung hat ein Glanzlicht nur dort, wo ein Eckpunkt eines hat:"},
    {"with the light at {} degrees rim vertex",
     "Mit dem Licht bei {} Grad hat Randpunkt {} den Glanzfaktor {}, und das hellste Pixel des Kegels liegt an "
     "Randpunkt "
     "{}."},
    {"Halfway, at {} degrees",
     "Auf halbem Weg, bei {} Grad, haben die Randpunkte {} und {} je {}, und kein Pixel zwischen ihnen ist heller als "
     "sie"},
    {"At {} degrees it is back", "Bei {} Grad ist es zurück, {} Pixel weiter links, an Randpunkt {}:"},
    {"its brightest pixel moves",
     "Sein hellstes Pixel wandert {}, dann {} Pixel nach links und ist in allen drei Bildern weiß ({}, {}, {})."},
    {"Seen from {} degrees above", "Von {} Grad oberhalb gesehen"},
    {"Where {} and {} come from.", "Woher {} und {} kommen."},
    {"Only rim vertices {} and {} face the light:",
     "Nur die Randpunkte {} und {} sind dem Licht zugewandt: Ihr n·L ist {} und {}, und der diffuse Term ist n·L mal "
     "das "
     "blasse Gelb des Lichts ({}; {}; {})."},
    {"Every other vertex has n·L below",
     "Jeder andere Eckpunkt hat ein n·L unter {} und bekommt nur die Grundfarbe aus Emission und ambientem Licht: ({}; "
     "{}; {}), das dunkle Rotgrau ({}, {}, {})."},
    {"At rim vertex {}, n·H is {}, and",
     "An Randpunkt {} ist n·H {}, und {}^{} ist {}: Der spekulare Term fügt fast nichts hinzu."},
    {"n·L at each vertex is what it was",
     "n·L ist an jedem Eckpunkt, was es war ({} an Randpunkt {}, {} an Randpunkt {}):"},
    {"Why the specular term rises", "Warum der spekulare Term von {} auf {} steigt."},
    {"Rim vertex {}'s n·H rises from",
     "Das n·H von Randpunkt {} steigt von {} auf {}; hoch {} genommen ist das ein Anstieg von {} auf {}."},
    {"the difference between the two", "der Unterschied zwischen beiden, {}-fach verstärkt"},
    {"exactly one half past a whole number", "genau eine Hälfte über einer ganzen Zahl liegt ({} × {} = {})"},
    {"the same dark red-grey everywhere;", "überall dasselbe dunkle Rotgrau;"},
    {"`script/explain --help` lists them all.", "`script/explain --help` führt sie alle auf."},
};

// The German lesson's claims: each the English claim that begins with the
// first words, computed once for both, matched in the German sentence.
std::vector<Claim> withTranslations(std::vector<Claim> claims)
{
    // Each claim's numbers are computed once, for its sentence in either language.
    for (Claim& c : claims) {
        auto kept = std::make_shared<std::optional<std::vector<double>>>();
        c.numbers = [kept, compute = c.numbers] {
            if (!*kept)
                *kept = compute();
            return **kept;
        };
    }
    const std::size_t english = claims.size();
    for (const Translation& t : kTranslations) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < english; ++i)
            if (std::string(claims[i].document) == "docs/lesson.md"
                && std::string(claims[i].sentence).rfind(t.english, 0) == 0)
                found.push_back(i);
        if (found.size() != 1) {
            ADD_FAILURE() << "the translation \"" << t.german << "\" names the English claim beginning \"" << t.english
                          << "\", which " << (found.empty() ? "is not there" : "is not the only one");
            continue;
        }
        claims.push_back({"docs/lesson.de.md", t.german, claims[found[0]].numbers, true});
    }
    return claims;
}

}  // namespace

TEST(Docs, EveryNumberInTheProseIsTheModels)
{
    // The pages whose sentences quote the model's numbers; docs/testing.md
    // quotes measured figures, whose runs it names.
    std::map<std::string, std::string> texts;
    for (const std::string document : {"README.md", "docs/lesson.md", "docs/lesson.de.md", "README.de.md"})
        texts[document] = prose(readFile(kSource / document));
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> covered;
    for (const Claim& claim : withTranslations(claims())) {
        std::vector<std::size_t> which;
        const Language& language = languageOf(claim.document);
        const std::regex pattern = claimPattern(claim.sentence, language, which);
        const int placeholders = static_cast<int>(which.size());
        const std::string& text = texts.at(claim.document);
        const std::vector<double> numbers = claim.numbers();
        int found = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
            ++found;
            covered[claim.document].emplace_back(static_cast<std::size_t>(it->position()),
                                                 static_cast<std::size_t>(it->position() + it->length()));
            const bool indexed = std::regex_search(claim.sentence, std::regex("\\{[0-9]"));
            if (placeholders > 0
                && (indexed ? *std::max_element(which.begin(), which.end()) >= numbers.size()
                            : static_cast<std::size_t>(placeholders) != numbers.size())) {
                ADD_FAILURE() << "the claim \"" << claim.sentence << "\" has " << placeholders << " numbers, the model "
                              << "gives " << numbers.size();
                continue;
            }
            for (int n = 0; n < placeholders; ++n) {
                const auto [value, decimals] = written((*it)[n + 1].str(), language);
                const double expected = numbers[which[static_cast<std::size_t>(n)]];
                EXPECT_LE(std::abs(value - expected), 0.5 * std::pow(10.0, -decimals) + 1e-9)
                    << claim.document << ": the sentence \"" << it->str() << "\" says " << (*it)[n + 1].str()
                    << " where the model gives " << expected << " (number " << n + 1 << " of the sentence)";
            }
        }
        EXPECT_GT(found, 0)
            << claim.document << " has no sentence \"" << claim.sentence
            << "\" ({} for a number): if it was reworded, reword its claim in tests/docs_claims_test.cpp";
        if (placeholders == 0 && !numbers.empty() && !claim.translated)
            ADD_FAILURE() << "the sentence \"" << claim.sentence << "\" is false by the model";
    }
    for (const char* term : kTerms)
        for (auto& [document, text] : texts)
            for (std::size_t at = text.find(term); at != std::string::npos; at = text.find(term, at + 1))
                covered[document].emplace_back(at, at + std::strlen(term));
    for (const Fact& fact : kFacts) {
        const std::string& text = texts.at(fact.document);
        const std::size_t at = text.find(fact.sentence);
        EXPECT_NE(at, std::string::npos) << fact.document << " has no sentence \"" << fact.sentence
                                         << "\": if it was reworded, reword its entry in tests/docs_claims_test.cpp";
        const std::string test = readFile(kSource / "tests" / fact.file);
        EXPECT_NE(test.find(fact.test), std::string::npos)
            << "the sentence \"" << fact.sentence << "\" names tests/" << fact.file << "'s " << fact.test
            << " as its proof, which is not there";
        if (at != std::string::npos)
            covered[fact.document].emplace_back(at, at + std::strlen(fact.sentence));
    }
    // Every comparison and quantifier in the prose stands in a claim, whose
    // computation bears it out: a conclusion is checked like a number.
    for (const auto& [document, text] : texts) {
        const auto code = codeSpans(text);
        const std::regex word(std::string("\\b(") + languageOf(document).comparisons + ")\\b", std::regex::icase);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
            const std::size_t at = static_cast<std::size_t>(it->position(1));
            if (inside(at, code))
                continue;
            const auto& spans = covered[document];
            if (std::none_of(spans.begin(), spans.end(), [&](const auto& s) { return at >= s.first && at < s.second; }))
                ADD_FAILURE() << document << ": the comparison \"" << (*it)[1].str() << "\" in \""
                              << text.substr(at >= 60 ? at - 60 : 0, 120) << "\" stands in no claim: add one to "
                              << "tests/docs_claims_test.cpp that computes it, or reword the sentence";
        }
    }
    // Every number in the prose stands in a claim.
    for (const auto& [document, text] : texts) {
        const auto code = codeSpans(text);
        const Language& language = languageOf(document);
        const std::regex number(std::string("(^|[ (\\[/^=×])(") + language.number + ")" + language.numberAfter);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
            const std::size_t at = static_cast<std::size_t>(it->position(2));
            if (inside(at, code))
                continue;
            const auto& spans = covered[document];
            if (std::none_of(spans.begin(), spans.end(), [&](const auto& s) { return at >= s.first && at < s.second; }))
                ADD_FAILURE() << document << ": the number " << (*it)[2].str() << " in \""
                              << text.substr(at >= 60 ? at - 60 : 0, 120) << "\" stands in no claim: add one to "
                              << "tests/docs_claims_test.cpp, or take the number out";
        }
    }
}
