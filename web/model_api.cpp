// The model for the web page, compiled to WebAssembly: the picture of a pose
// (or of one group of its terms) as RGBA pixels, and the pose taken apart
// vertex by vertex as JSON, for the keys and the variant options that the
// command-line tools take, read by the tools' own readers; the turns'
// matrix and the cone's fan for the page's WebGL; every word of the page and
// of the model's refusals, in English or German ("en" or "de"); the lesson's
// questions, with the model's answers; and the numbers and words of the
// figure of the vectors at a vertex.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure/vectors.hpp"
#include "model/cone_model.hpp"
#include "options/variant_options.hpp"
#include "pose/key_words.hpp"
#include "pose/pose.hpp"
#include "questions/questions.hpp"
#include "texts/texts.hpp"

namespace {

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// Only the arrow keys turn the scene.
void checkArrow(const std::string& key)
{
    if (key != "Left" && key != "Right" && key != "Up" && key != "Down")
        throw texts::Refusal(texts::Message("keys.not-an-arrow", {key}));
}

// Arrow-key presses, written as the tools take them ("15*Right 10*Down"),
// read by the tools' own reader.
std::vector<std::string> presses(const std::string& keys)
{
    return pose::expandPresses(words(keys), checkArrow);
}

// A size the page asks for, as the tools' reader would take it written.
void checkSize(int width, int height)
{
    pose::sizeOf(std::to_string(width) + "x" + std::to_string(height));
}

// The picture as RGBA bytes, in one buffer that is kept from frame to frame
// (a press at 800x600 would otherwise allocate and clear 1.9 MB only to copy
// it). The view into it holds until the next call into the model.
std::vector<unsigned char>& rgbaOf(const model::Picture& picture, int width, int height)
{
    static std::vector<unsigned char> rgba;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (rgba.size() != count * 4)
        rgba.resize(count * 4);
    const picture::Rgb* from = &picture.image.at(0, 0);
    unsigned char* to = rgba.data();
    for (std::size_t i = 0; i < count; ++i, to += 4) {
        to[0] = from[i].r;
        to[1] = from[i].g;
        to[2] = from[i].b;
        to[3] = 255;
    }
    return rgba;
}

emscripten::val viewOf(const std::vector<unsigned char>& bytes)
{
    return emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// A copy of the picture's RGBA bytes that the caller keeps.
emscripten::val pixelsOf(const model::Picture& picture, int width, int height)
{
    return emscripten::val::global("Uint8ClampedArray").new_(viewOf(rgbaOf(picture, width, height)));
}

// One group of the pose's terms as a picture, for the pixel under the pointer.
emscripten::val render(const std::string& keys, int width, int height, const std::string& options, int term)
{
    checkSize(width, height);
    const model::Picture picture = model::render(model::turnsAfter(presses(keys)), width, height,
                                                 options::variantOf(words(options)), static_cast<model::Term>(term));
    return pixelsOf(picture, width, height);
}

// Which pixels of the picture lie on an edge (1) and which inside a
// surface (0), by the picture tests' rule: where renderers may differ.
emscripten::val edges(const std::string& keys, int width, int height, const std::string& options)
{
    const model::Picture picture =
        model::render(model::turnsAfter(presses(keys)), width, height, options::variantOf(words(options)));
    std::vector<unsigned char> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask[static_cast<std::size_t>(y * width + x)] = model::isEdge(picture, x, y) ? 1 : 0;
    return emscripten::val::global("Uint8Array").new_(emscripten::typed_memory_view(mask.size(), mask.data()));
}

// JSON, by hand: numbers with enough digits to round as the tools do.
class Json {
public:
    Json& raw(const std::string& text)
    {
        out_ += text;
        return *this;
    }
    Json& number(double value)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%.9g", std::isfinite(value) ? value : 0.0);
        out_ += text;
        return *this;
    }
    Json& string(const std::string& value)
    {
        out_ += texts::jsonString(value);
        return *this;
    }
    Json& triple(const model::Triple& t)
    {
        raw("[").number(t[0]).raw(",").number(t[1]).raw(",").number(t[2]).raw("]");
        return *this;
    }
    Json& point(const model::ScreenPoint& p)
    {
        const char* placement = p.placement == model::Placement::Shown    ? "shown"
                                : p.placement == model::Placement::Hidden ? "hidden"
                                                                          : "out of view";
        raw("{\"placement\":").string(placement).raw(",\"x\":").number(p.x).raw(",\"y\":").number(p.y).raw("}");
        return *this;
    }
    Json& terms(const model::Terms& t)
    {
        raw("{\"nDotL\":").number(t.nDotL).raw(",\"nDotH\":").number(t.nDotH).raw(",\"rDotV\":").number(t.rDotV);
        // L and H themselves, in eye coordinates, for a figure of the vectors
        // at a vertex as script/explain --vectors draws it.
        raw(",\"toLight\":").triple(t.toLight).raw(",\"halfway\":").triple(t.halfway);
        raw(",\"secondNDotL\":").number(t.secondNDotL).raw(",\"secondSpecularFactor\":").number(t.secondSpecularFactor);
        raw(",\"secondDiffuse\":").triple(t.secondDiffuse).raw(",\"secondSpecular\":").triple(t.secondSpecular);
        raw(",\"specularFactor\":").number(t.specularFactor).raw(",\"attenuation\":").number(t.attenuation);
        raw(",\"spot\":").number(t.spot).raw(",\"emission\":").triple(t.emission);
        raw(",\"ambientLight\":").triple(t.ambientLight).raw(",\"ambientScene\":").triple(t.ambientScene);
        raw(",\"diffuse\":").triple(t.diffuse).raw(",\"specular\":").triple(t.specular).raw(",\"sum\":").triple(t.sum);
        raw(",\"rgb\":[").number(t.rgb.r).raw(",").number(t.rgb.g).raw(",").number(t.rgb.b).raw("]}");
        return *this;
    }
    const std::string& text() const { return out_; }

private:
    std::string out_;
};

std::string errorJson(const std::string& message)
{
    return Json().raw("{\"error\":").string(message).raw("}").text();
}

// What of the variant the tables and the sentence on the light show, as
// script/explain decides it: the normals' length (when they need not be
// unit length), R·V (for Phong's own highlight), which eye coordinates, the
// cone's scale and what GL makes of the normals' length then, and the
// separate specular colour.
void showsJson(Json& json, const model::Variant& v)
{
    const model::Variant litcone;
    const char* length = v.normalLength == model::NormalLength::Normalize ? "normalized"
                         : v.normalLength == model::NormalLength::Rescale ? "rescaled"
                                                                          : "as-given";
    json.raw(",\"shows\":{\"normalLengths\":").raw(v.scale != litcone.scale || !v.unitRimNormals ? "true" : "false");
    json.raw(",\"rDotV\":").raw(v.highlight == model::Highlight::Phong ? "true" : "false");
    json.raw(",\"trueEye\":").raw(v.stepBack == model::StepBack::Modelview ? "true" : "false");
    json.raw(",\"scale\":");
    if (v.scale != litcone.scale)
        json.triple(v.scale);
    else
        json.raw("null");
    json.raw(",\"normalLength\":").string(length);
    json.raw(",\"separateSpecular\":").raw(v.separateSpecular ? "true" : "false").raw("}");
}

std::string explanationJson(const model::Explanation& e, const model::Variant& variant, texts::Language language)
{
    Json json;
    json.raw("{\"light\":").triple(e.light).raw(",\"lightW\":").number(e.lightW);
    showsJson(json, variant);
    if (e.secondLight)
        json.raw(",\"secondLight\":").triple(*e.secondLight).raw(",\"secondMarker\":").point(*e.secondMarker);
    json.raw(",\"marker\":").point(e.marker).raw(",\"glCanDraw\":").raw(model::glCanDraw(variant) ? "true" : "false");
    json.raw(",\"vertices\":[");
    for (std::size_t i = 0; i < e.vertices.size(); ++i) {
        const auto& v = e.vertices[i];
        json.raw(i ? ",{" : "{").raw("\"name\":").string(v.name);
        json.raw(",\"label\":").string(model::vertexLabel(v.name).in(language));
        json.raw(",\"screen\":").point(v.screen);
        json.raw(",\"position\":").triple(v.position).raw(",\"normal\":").triple(v.normal);
        // The tips of n, L and H drawn from the vertex, half a unit long, as
        // script/explain --figure draws them.
        const double length =
            std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
        const model::Triple normal{v.normal[0] / length, v.normal[1] / length, v.normal[2] / length};
        const auto tip = [&](const model::Triple& d) {
            return model::toScreen(
                e, {v.position[0] + 0.5 * d[0], v.position[1] + 0.5 * d[1], v.position[2] + 0.5 * d[2]});
        };
        json.raw(",\"tips\":{\"normal\":").point(tip(normal)).raw(",\"toLight\":").point(tip(v.terms.toLight));
        json.raw(",\"halfway\":").point(tip(v.terms.halfway)).raw("}");
        json.raw(",\"terms\":").terms(v.terms).raw(",\"back\":");
        if (v.back)
            json.terms(*v.back);
        else
            json.raw("null");
        json.raw("}");
    }
    json.raw("],\"triangles\":[");
    for (std::size_t t = 0; t < e.triangles.size(); ++t)
        json.raw(t ? ",[" : "[")
            .number(double(e.triangles[t][0]))
            .raw(",")
            .number(double(e.triangles[t][1]))
            .raw(",")
            .number(double(e.triangles[t][2]))
            .raw("]");
    json.raw("],\"centres\":[");
    for (std::size_t t = 0; t < e.centres.size(); ++t) {
        const auto& c = e.centres[t];
        json.raw(t ? ",{" : "{").raw("\"screen\":").point(c.screen).raw(",\"normal\":").triple(c.normal);
        json.raw(",\"terms\":")
            .terms(c.terms)
            .raw(",\"gouraud\":[")
            .number(c.gouraud.r)
            .raw(",")
            .number(c.gouraud.g)
            .raw(",")
            .number(c.gouraud.b)
            .raw("]}");
    }
    json.raw("]}");
    return json.text();
}

// The pose taken apart and its picture, from one pass of the model: an
// object with the explanation as JSON (each vertex's label in the language)
// and the picture's RGBA pixels (a view into the model's memory, to be
// copied before the next call), or with the model's message in the
// language where it refuses the keys, the size or the options.
emscripten::val frameIn(const std::string& keys, int width, int height, const std::string& options,
                        const std::string& code)
{
    emscripten::val out = emscripten::val::object();
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        checkSize(width, height);
        const model::Variant variant = options::variantOf(words(options));
        const model::Explanation e = model::explain(model::turnsAfter(presses(keys)), width, height, variant);
        out.set("json", explanationJson(e, variant, language));
        out.set("pixels", viewOf(rgbaOf(e.picture, width, height)));
    } catch (const std::exception& error) {
        out.set("error", texts::messageIn(error, language));
    }
    return out;
}

// The same with the messages in English, as the tools give them.
emscripten::val frame(const std::string& keys, int width, int height, const std::string& options)
{
    return frameIn(keys, width, height, options, "en");
}

// The pose taken apart without its picture: the same JSON as frame()'s, at
// a cost that does not grow with the window (for the vertex tables), or
// the model's message in the language.
std::string termsIn(const std::string& keys, int width, int height, const std::string& options,
                    const std::string& code)
{
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        checkSize(width, height);
        const model::Variant variant = options::variantOf(words(options));
        return explanationJson(model::explainTerms(model::turnsAfter(presses(keys)), width, height, variant), variant,
                               language);
    } catch (const std::exception& error) {
        return errorJson(texts::messageIn(error, language));
    }
}

std::string terms(const std::string& keys, int width, int height, const std::string& options)
{
    return termsIn(keys, width, height, options, "en");
}

// The track of the specular factor over the presses, as script/explain
// --track computes it (terms without a picture), for `samples` presses
// taken evenly from none to all of `keys` (every press where there are
// fewer): {"presses": [0, ...], "vertices": [{"name": "rim 4", "label": its
// label in the language, "factors": [one for each press taken]}, ...]},
// every vertex in the fan's order; or {"error": MESSAGE} in the language.
// One call instead of one terms() a press: the page's plot follows a held
// key.
std::string track(const std::string& keys, int width, int height, const std::string& options, int samples,
                  const std::string& code)
{
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        checkSize(width, height);
        const model::Variant variant = options::variantOf(words(options));
        const std::vector<std::string> all = presses(keys);
        const std::size_t count = all.size(), taken = std::min(count, static_cast<std::size_t>(std::max(samples, 0)));
        std::vector<std::size_t> at;
        std::vector<std::vector<double>> factors;
        std::vector<std::string> names;
        for (std::size_t i = 0; i <= taken; ++i) {
            const std::size_t p = taken ? (2 * i * count + taken) / (2 * taken) : 0;  // i·count/taken, rounded
            const std::vector<std::string> prefix(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(p));
            const model::Explanation e = model::explainTerms(model::turnsAfter(prefix), width, height, variant);
            if (names.empty()) {
                for (const model::ExplainedVertex& v : e.vertices)
                    names.push_back(v.name);
                factors.resize(names.size());
            }
            at.push_back(p);
            for (std::size_t v = 0; v < e.vertices.size() && v < factors.size(); ++v)
                factors[v].push_back(e.vertices[v].terms.specularFactor);
        }
        Json json;
        json.raw("{\"presses\":[");
        for (std::size_t i = 0; i < at.size(); ++i)
            json.raw(i ? "," : "").number(static_cast<double>(at[i]));
        json.raw("],\"vertices\":[");
        for (std::size_t v = 0; v < names.size(); ++v) {
            json.raw(v ? ",{\"name\":" : "{\"name\":").string(names[v]);
            json.raw(",\"label\":").string(model::vertexLabel(names[v]).in(language)).raw(",\"factors\":[");
            for (std::size_t i = 0; i < factors[v].size(); ++i)
                json.raw(i ? "," : "").number(factors[v][i]);
            json.raw("]}");
        }
        return json.raw("]}").text();
    } catch (const std::exception& error) {
        return errorJson(texts::messageIn(error, language));
    }
}

// The fan as litcone sends it to GL, in the cone's own coordinates, for the
// page's WebGL drawing: the model's vertices where nothing moves them (no
// turns, no scale, the step back in the projection, the normals as given,
// the lights away from the cone, which they do not change), each vertex's
// position and normal, and the triangles' corners. {"positions": [x, y, z,
// ...], "normals": [...], "triangles": [a, b, c, ...]}, or {"error":
// MESSAGE} in the language.
std::string fan(const std::string& options, const std::string& code)
{
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        model::Variant variant = options::variantOf(words(options));
        const model::Variant litcone;
        variant.scale = litcone.scale;
        variant.stepBack = litcone.stepBack;
        variant.normalLength = model::NormalLength::AsGiven;
        variant.lightPosition = {0.0, 0.0, 100.0};
        variant.lightW = 1.0;
        variant.secondLight = false;
        const model::Explanation e = model::explainTerms(model::identity(), 1, 1, variant);
        Json json;
        json.raw("{\"positions\":[");
        for (std::size_t i = 0; i < e.vertices.size(); ++i) {
            const model::Triple& p = e.vertices[i].position;
            json.raw(i ? "," : "").number(p[0]).raw(",").number(p[1]).raw(",").number(p[2]);
        }
        json.raw("],\"normals\":[");
        for (std::size_t i = 0; i < e.vertices.size(); ++i) {
            const model::Triple& n = e.vertices[i].normal;
            json.raw(i ? "," : "").number(n[0]).raw(",").number(n[1]).raw(",").number(n[2]);
        }
        json.raw("],\"triangles\":[");
        for (std::size_t t = 0; t < e.triangles.size(); ++t)
            for (std::size_t c = 0; c < 3; ++c)
                json.raw(t + c ? "," : "").number(double(e.triangles[t][c]));
        return json.raw("]}").text();
    } catch (const std::exception& error) {
        return errorJson(texts::messageIn(error, language));
    }
}

// The explanation alone, as JSON.
std::string explainIn(const std::string& keys, int width, int height, const std::string& options,
                      const std::string& language)
{
    const emscripten::val result = frameIn(keys, width, height, options, language);
    if (result.hasOwnProperty("error"))
        return errorJson(result["error"].as<std::string>());
    return result["json"].as<std::string>();
}

std::string explain(const std::string& keys, int width, int height, const std::string& options)
{
    return explainIn(keys, width, height, options, "en");
}

// The figure of the vectors at a vertex, with the numbers and the words of
// script/explain --vectors: the vertex as its --vertex takes it ("rim 4",
// "4", "apex", "apex 2"; "" for the one it picks without), in the language.
// The figure is drawn by the page at a size of its own, so the picture's
// size places the vertex on the screen but is not held to the tool's
// smallest. As JSON:
//   {"vertex": "rim 4" (its name as frame() gives it), "label": its label in the language,
//    "screen": where it is on the picture, as frame()'s vertices,
//    "eye": {"n": [x, y, z], "L", "V", "H", "R"}: the unit vectors in eye coordinates,
//    "plane": {"n": [right, up], "L", "V", "H", "R"}: each projected on the plane the figure is drawn in,
//             right the side of V, up n's projection (the surface's trace runs along right),
//    "angles": {"nL", "nH", "rV", "lV", "nV"}: each {"degrees": the angle between the vectors in eye
//              coordinates, "text": as the legend writes it, "30.1°" or "30,1°"},
//    "off": [{"vector": "n", "degrees", "text"}, {"vector": "R", ...}]: the two the plane does not hold,
//    "planeNote": the legend's words for the plane, "surface": the surface's word,
//    "title": the figure's title, "legend": [[line, ...], ...]: its groups of lines, as the tool prints them}
// or {"error": MESSAGE} in the language where the model refuses the pose or the vertex.
std::string vectorsIn(const std::string& keys, int width, int height, const std::string& options,
                      const std::string& vertex, const std::string& code)
{
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        checkSize(width, height);
        const model::Variant variant = options::variantOf(words(options));
        const std::vector<std::string> keyWords = words(keys);
        const model::Explanation e =
            model::explainTerms(model::turnsAfter(presses(keys)), width, height, variant);
        // A vertex chosen on the page and turned out of view is refused in the
        // page's words: the student chose it there, not with --vertex.
        if (!vertex.empty()) {
            const model::ExplainedVertex& called = e.vertices[figure::vertexCalled(e, vertex)];
            if (called.screen.placement == model::Placement::OutOfView)
                throw texts::Refusal(texts::Message("vectors.turned-out-of-view", {model::vertexLabel(called.name)}));
        }
        const model::ExplainedVertex& v = e.vertices[figure::vertexNamed(e, vertex.empty() ? nullptr : &vertex)];
        const figure::Vectors d = figure::vectorsAt(v, variant);
        const figure::Legend legend = figure::legendOf(v, d, variant, keyWords, language);
        const struct {
            const char* letter;
            const model::Triple& direction;
        } vectors[] = {{"n", d.n}, {"L", d.toLight}, {"V", d.toViewer}, {"H", d.halfway}, {"R", d.mirrored}};
        Json json;
        json.raw("{\"vertex\":").string(v.name).raw(",\"label\":").string(model::vertexLabel(v.name).in(language));
        json.raw(",\"screen\":").point(v.screen).raw(",\"eye\":{");
        for (const auto& [letter, direction] : vectors)
            json.raw(letter[0] == 'n' ? "" : ",").string(letter).raw(":").triple(direction);
        json.raw("},\"plane\":{");
        for (const auto& [letter, direction] : vectors) {
            const figure::InPlane p = figure::inPlane(d, direction);
            json.raw(letter[0] == 'n' ? "" : ",").string(letter).raw(":[").number(p.x).raw(",").number(p.y).raw("]");
        }
        const struct {
            const char* name;
            const model::Triple &a, &b;
        } angles[] = {{"nL", d.n, d.toLight},
                      {"nH", d.n, d.halfway},
                      {"rV", d.mirrored, d.toViewer},
                      {"lV", d.toLight, d.toViewer},
                      {"nV", d.n, d.toViewer}};
        json.raw("},\"angles\":{");
        for (const auto& [name, a, b] : angles) {
            const double degrees = figure::angle(a, b);
            json.raw(name[0] == 'n' && name[1] == 'L' ? "" : ",").string(name).raw(":{\"degrees\":").number(degrees);
            json.raw(",\"text\":").string(figure::degrees(degrees, language)).raw("}");
        }
        json.raw("},\"off\":[");
        for (int i = 0; i < 2; ++i) {
            json.raw(i ? ",{\"vector\":" : "{\"vector\":").string(d.off[i]).raw(",\"degrees\":").number(d.offBy[i]);
            json.raw(",\"text\":").string(figure::degrees(d.offBy[i], language)).raw("}");
        }
        json.raw("],\"planeNote\":").string(d.plane.in(language));
        json.raw(",\"surface\":").string(texts::Message("vectors.surface").in(language));
        json.raw(",\"title\":").string(legend.title).raw(",\"legend\":[");
        for (std::size_t g = 0; g < legend.groups.size(); ++g) {
            json.raw(g ? ",[" : "[");
            for (std::size_t l = 0; l < legend.groups[g].size(); ++l)
                json.raw(l ? "," : "").string(legend.groups[g][l]);
            json.raw("]");
        }
        return json.raw("]}").text();
    } catch (const std::exception& error) {
        return errorJson(texts::messageIn(error, language));
    }
}

// The presses that key words ask for, as the page reads an address: each
// word that is not taken is left out with its message in the language,
// the rest taken. {"presses": ["Right", ...], "dropped": [MESSAGE, ...]}.
std::string readPresses(const std::string& keys, const std::string& code)
{
    try {
        const texts::Language language = texts::languageOf(code);
        const pose::Presses read = pose::readPresses(words(keys), checkArrow);
        Json json;
        json.raw("{\"presses\":[");
        for (std::size_t i = 0; i < read.presses.size(); ++i)
            json.raw(i ? "," : "").string(read.presses[i]);
        json.raw("],\"dropped\":[");
        for (std::size_t i = 0; i < read.dropped.size(); ++i)
            json.raw(i ? "," : "").string(read.dropped[i].in(language));
        return json.raw("]}").text();
    } catch (const texts::Refusal& refusal) {
        return errorJson(refusal.message().english());
    }
}

// A window size written WIDTHxHEIGHT, read by the tools' reader:
// {"width": W, "height": H}, or {"error": MESSAGE} in the language.
std::string readSize(const std::string& text, const std::string& code)
{
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        const pose::Size size = pose::sizeOf(text);
        return Json().raw("{\"width\":").number(size.width).raw(",\"height\":").number(size.height).raw("}").text();
    } catch (const texts::Refusal& refusal) {
        return errorJson(refusal.message().in(language));
    }
}

// The modelview matrix after the presses, column by column as GL keeps it
// (the page's WebGL takes it as it is): {"matrix": [16 numbers]}, or
// {"error": MESSAGE} in the language.
std::string turns(const std::string& keys, const std::string& code)
{
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        const model::Matrix m = model::turnsAfter(presses(keys));
        Json json;
        json.raw("{\"matrix\":[");
        for (std::size_t column = 0; column < 4; ++column)
            for (std::size_t row = 0; row < 4; ++row)
                json.raw(column + row ? "," : "").number(m[row][column]);
        return json.raw("]}").text();
    } catch (const texts::Refusal& refusal) {
        return errorJson(refusal.message().in(language));
    }
}

// The page's own words and the model's messages in the language, as JSON
// {NAME: TEXT}, {1}, {2} standing for a message's arguments.
std::string wordsOf(const std::string& code)
{
    try {
        return texts::wordsJson(texts::languageOf(code));
    } catch (const texts::Refusal& refusal) {
        return errorJson(refusal.message().english());
    }
}

// A state of the page as frame() and terms() take it.
void stateJson(Json& json, const measures::Setting& s)
{
    json.raw("{\"keys\":").string(questions::keysOf(s)).raw(",\"width\":").number(s.width);
    json.raw(",\"height\":").number(s.height).raw(",\"options\":").string(questions::optionsOf(s)).raw("}");
}

// The lesson's questions, for the page to ask them as the lesson does and to
// check a student's answer with the model: in the language, as JSON
//   {"questions": [{
//      "id": "five-more-presses", "section": "try-this-first" (the lesson's anchor),
//      "kind": "vertex" (the student clicks a vertex of the picture), "choice" (chooses one of "choices") or
//              "number" (types a number),
//      "question": the question, with the model's numbers,
//      "asked": the state it is asked in, {"keys": "15*Right", "width": 400, "height": 300, "options": ""},
//      "choices": [{"token": "narrower", "words": "it shrinks to a smaller spot"}, ...] ([] but for a choice),
//      "answer": the model's: a vertex's name as frame() names it ("rim 4"), a choice's token, or a number,
//      "decimals": the decimals its author wrote a number with, "tolerance": how far from it a typed number is
//                  taken (both 0 but for a number),
//      "answerWords": the answer as the lesson writes it ("rim vertex 4", "0.22"),
//      "why": one sentence why, with the model's numbers,
//      "shows": the state that shows the answer, as "asked", and "address": its address on the page
//               ("keys=20*Right&size=400x300&lang=en")
//   }, ...]}
// in the lesson's order of sections; the texts keep the lesson's code spans in backticks (`--light-w 0`), and
// write numbers as the language does. Or {"error": MESSAGE} for a language the page does not have.
std::string questionsIn(const std::string& code)
{
    try {
        const texts::Language language = texts::languageOf(code);
        Json json;
        json.raw("{\"questions\":[");
        bool first = true;
        for (const questions::Question& q : questions::table()) {
            const questions::Answer& a = questions::answerOf(q);
            json.raw(first ? "{" : ",{").raw("\"id\":").string(q.id).raw(",\"section\":").string(q.section);
            json.raw(",\"kind\":").string(questions::kindName(q.kind));
            json.raw(",\"question\":").string(questions::questionIn(q, language)).raw(",\"asked\":");
            stateJson(json, q.asked);
            json.raw(",\"choices\":[");
            for (std::size_t c = 0; c < q.choices.size(); ++c) {
                json.raw(c ? ",{\"token\":" : "{\"token\":").string(q.choices[c].token);
                json.raw(",\"words\":").string(q.choices[c].words.in(language)).raw("}");
            }
            json.raw("],\"answer\":");
            if (q.kind == questions::Kind::Number) {
                json.number(a.number).raw(",\"decimals\":").number(questions::decimalsOf(q));
                json.raw(",\"tolerance\":").number(a.tolerance);
            } else {
                json.string(a.word).raw(",\"decimals\":0,\"tolerance\":0");
            }
            json.raw(",\"answerWords\":").string(questions::answerIn(q, language));
            json.raw(",\"why\":").string(questions::whyIn(q, language)).raw(",\"shows\":");
            stateJson(json, q.shows);
            json.raw(",\"address\":").string(questions::address(q.shows, language)).raw("}");
            first = false;
        }
        return json.raw("]}").text();
    } catch (const texts::Refusal& refusal) {
        return errorJson(refusal.message().english());
    }
}

// Whether a student's answer to a question is the model's: a vertex's name as
// frame() gives it (the fan's closing vertex is rim 0 too), a choice's token,
// or a number as typed (with a decimal point or comma, within the question's
// tolerance). {"right": true|false}, or {"error": MESSAGE} in the language for
// an id that names no question and for a number question's answer that is no
// number (nothing typed, words, an exponent, two separators): the student is
// told how to write it rather than that it is wrong.
std::string checkAnswer(const std::string& id, const std::string& given, const std::string& code)
{
    texts::Language language = texts::Language::English;
    try {
        language = texts::languageOf(code);
        const questions::Question& question = questions::questionNamed(id);
        if (question.kind == questions::Kind::Number && !std::isfinite(questions::typedNumber(given)))
            throw texts::Refusal(given.find_first_not_of(" \t") == std::string::npos
                                     ? texts::Message("page.quiz.noNumber")
                                     : texts::Message("page.quiz.notNumber", {given}));
        const bool right = questions::accepts(question, given);
        return Json().raw(right ? "{\"right\":true}" : "{\"right\":false}").text();
    } catch (const texts::Refusal& refusal) {
        return errorJson(refusal.message().in(language));
    }
}

// The variant options and the lesson's notions, for the page's controls.
std::string schema()
{
    return options::variantSchema();
}

int mostPresses()
{
    return static_cast<int>(pose::kMostPresses);
}

int largestSide()
{
    return pose::kLargestSide;
}

}  // namespace

EMSCRIPTEN_BINDINGS(litcone)
{
    emscripten::function("render", &render);
    emscripten::function("explain", &explain);
    emscripten::function("explain", &explainIn);
    emscripten::function("frame", &frame);
    emscripten::function("frame", &frameIn);
    emscripten::function("readPresses", &readPresses);
    emscripten::function("readSize", &readSize);
    emscripten::function("turns", &turns);
    emscripten::function("words", &wordsOf);
    emscripten::function("terms", &terms);
    emscripten::function("terms", &termsIn);
    emscripten::function("track", &track);
    emscripten::function("edges", &edges);
    emscripten::function("fan", &fan);
    emscripten::function("schema", &schema);
    emscripten::function("questions", &questionsIn);
    emscripten::function("checkAnswer", &checkAnswer);
    emscripten::function("vectors", &vectorsIn);
    emscripten::function("mostPresses", &mostPresses);
    emscripten::function("largestSide", &largestSide);
}
