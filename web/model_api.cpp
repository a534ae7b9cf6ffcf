// The model for the web page, compiled to WebAssembly: the picture of a pose
// (or of one group of its terms) as RGBA pixels, and the pose taken apart
// vertex by vertex as JSON, for the keys and the variant options that the
// command-line tools take.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cone_model.hpp"
#include "key_words.hpp"
#include "pose.hpp"
#include "variant_options.hpp"

namespace {

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// Arrow-key presses, written as the tools take them ("15*Right 10*Down"),
// read by the tools' own reader; only the arrow keys turn the scene.
std::vector<std::string> presses(const std::string& keys)
{
    return harness::expandPresses(words(keys), [](const std::string& key) {
        if (key != "Left" && key != "Right" && key != "Up" && key != "Down")
            throw std::invalid_argument("not an arrow key: \"" + key + "\"");
    });
}

void checkSize(int width, int height)
{
    if (width < 1 || height < 1 || width > tools::kLargestSide || height > tools::kLargestSide)
        throw std::invalid_argument("window size too large: " + std::to_string(width) + "x" + std::to_string(height)
                                    + " (at most " + std::to_string(tools::kLargestSide) + "x"
                                    + std::to_string(tools::kLargestSide) + ")");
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
    const harness::Rgb* from = &picture.image.at(0, 0);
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
                                                 tools::variantOf(words(options)), static_cast<model::Term>(term));
    return pixelsOf(picture, width, height);
}

// Which pixels of the picture lie on an edge (1) and which inside a
// surface (0), by the picture tests' rule: where renderers may differ.
emscripten::val edges(const std::string& keys, int width, int height, const std::string& options)
{
    const model::Picture picture =
        model::render(model::turnsAfter(presses(keys)), width, height, tools::variantOf(words(options)));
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
        out_ += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\')
                out_ += '\\';
            out_ += c;
        }
        out_ += '"';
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

std::string explanationJson(const model::Explanation& e, const model::Variant& variant)
{
    Json json;
    json.raw("{\"light\":").triple(e.light).raw(",\"lightW\":").number(e.lightW);
    if (e.secondLight)
        json.raw(",\"secondLight\":").triple(*e.secondLight).raw(",\"secondMarker\":").point(*e.secondMarker);
    json.raw(",\"marker\":").point(e.marker).raw(",\"glCanDraw\":").raw(model::glCanDraw(variant) ? "true" : "false");
    json.raw(",\"vertices\":[");
    for (std::size_t i = 0; i < e.vertices.size(); ++i) {
        const auto& v = e.vertices[i];
        json.raw(i ? ",{" : "{").raw("\"name\":").string(v.name).raw(",\"screen\":").point(v.screen);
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
// object with the explanation as JSON and the picture's RGBA pixels (a view
// into the model's memory, to be copied before the next call), or
// with the model's message where it refuses the keys, the size or the
// options.
emscripten::val frame(const std::string& keys, int width, int height, const std::string& options)
{
    emscripten::val out = emscripten::val::object();
    try {
        checkSize(width, height);
        const model::Variant variant = tools::variantOf(words(options));
        const model::Explanation e = model::explain(model::turnsAfter(presses(keys)), width, height, variant);
        out.set("json", explanationJson(e, variant));
        out.set("pixels", viewOf(rgbaOf(e.picture, width, height)));
    } catch (const std::exception& error) {
        out.set("error", std::string(error.what()));
    }
    return out;
}

// The pose taken apart without its picture: the same JSON as frame()'s, at
// a cost that does not grow with the window (for the vertex tables), or
// the model's message.
std::string terms(const std::string& keys, int width, int height, const std::string& options)
{
    try {
        checkSize(width, height);
        const model::Variant variant = tools::variantOf(words(options));
        return explanationJson(model::explainTerms(model::turnsAfter(presses(keys)), width, height, variant), variant);
    } catch (const std::exception& error) {
        return Json().raw("{\"error\":").string(error.what()).raw("}").text();
    }
}

// The explanation alone, as JSON.
std::string explain(const std::string& keys, int width, int height, const std::string& options)
{
    const emscripten::val result = frame(keys, width, height, options);
    if (result.hasOwnProperty("error"))
        return Json().raw("{\"error\":").string(result["error"].as<std::string>()).raw("}").text();
    return result["json"].as<std::string>();
}

// The variant options and the lesson's notions, for the page's controls.
std::string schema()
{
    return tools::variantSchema();
}

int mostPresses()
{
    return static_cast<int>(harness::kMostPresses);
}

int largestSide()
{
    return tools::kLargestSide;
}

}  // namespace

EMSCRIPTEN_BINDINGS(litcone)
{
    emscripten::function("render", &render);
    emscripten::function("explain", &explain);
    emscripten::function("frame", &frame);
    emscripten::function("terms", &terms);
    emscripten::function("edges", &edges);
    emscripten::function("schema", &schema);
    emscripten::function("mostPresses", &mostPresses);
    emscripten::function("largestSide", &largestSide);
}
