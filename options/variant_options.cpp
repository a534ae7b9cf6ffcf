#include "options/variant_options.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace options {

namespace {

std::string number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string numbers(const model::Triple& t)
{
    return number(t[0]) + "," + number(t[1]) + "," + number(t[2]);
}

// A decimal number such as 0.5 or -2, from low to high, or one of the
// values also allowed beyond that range.
double readDecimal(const std::string& option, const std::string& text, double low, double high,
                   const std::vector<double>& also = {}, const std::string& rule = "")
{
    std::ostringstream range;
    range << " (a number from " << low << " to " << high;
    for (const double value : also)
        range << ", or " << value;
    range << ")";
    if (!rule.empty())
        range << ": " << rule;
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex("-?([0-9]+)(\\.([0-9]+))?")))
        throw std::invalid_argument("not a number for " + option + ": \"" + text + "\"" + range.str());
    if (parts[3].length() > 6)
        throw std::invalid_argument("too many decimals for " + option + ": " + text + " (at most 6)");
    const double value = parts[1].length() > 15 ? (text.front() == '-' ? -HUGE_VAL : HUGE_VAL) : std::stod(text);
    if ((value < low || value > high) && std::find(also.begin(), also.end(), value) == also.end())
        throw std::invalid_argument("out of range for " + option + ": " + text + range.str());
    return value;
}

// Three numbers separated by commas, such as 1,0.5,0.
model::Triple readTriple(const std::string& option, const std::string& text, double low, double high)
{
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex("([^,]*),([^,]*),([^,]*)")))
        throw std::invalid_argument("not three numbers for " + option + ": \"" + text + "\" (such as 1,0.5,0)");
    return {readDecimal(option, parts[1], low, high), readDecimal(option, parts[2], low, high),
            readDecimal(option, parts[3], low, high)};
}

// What every kind of option shares: its name, notion and words.
VariantOption described(const char* name, const char* notion, const char* label, const char* call, const char* help,
                        OptionKind kind)
{
    VariantOption o;
    o.name = name;
    o.notion = notion;
    o.label = label;
    o.call = call;
    o.help = help;
    o.kind = kind;
    return o;
}

// An option that takes one of named values, each a value of the field.
template <typename T>
VariantOption choice(const char* name, const char* notion, const char* label, const char* call, const char* help,
                     T model::Variant::*field, std::vector<std::pair<std::string, T>> values)
{
    VariantOption o = described(name, notion, label, call, help, OptionKind::Choice);
    for (const auto& value : values)
        o.choices.push_back(value.first);
    const std::string option = std::string("--") + name;
    o.read = [option, field, values](model::Variant& v, const std::string& text) {
        for (const auto& [word, value] : values) {
            if (text == word) {
                v.*field = value;
                return;
            }
        }
        std::string names;
        for (const auto& value : values)
            names += (names.empty() ? "" : ", ") + value.first;
        throw std::invalid_argument("not a value for " + option + ": \"" + text + "\" (use " + names + ")");
    };
    o.print = [field, values](const model::Variant& v) {
        for (const auto& [word, value] : values)
            if (v.*field == value)
                return word;
        return std::string();
    };
    return o;
}

const std::vector<std::pair<std::string, bool>> kOnOff{{"off", false}, {"on", true}};

VariantOption whole(const char* name, const char* notion, const char* label, const char* call, const char* help,
                    int model::Variant::*field, int low, int high)
{
    VariantOption o = described(name, notion, label, call, help, OptionKind::Whole);
    o.low = low;
    o.high = high;
    const std::string option = std::string("--") + name;
    o.read = [option, field, low, high](model::Variant& v, const std::string& text) {
        v.*field = readNumber(option, text, low, high);
    };
    o.print = [field](const model::Variant& v) { return std::to_string(v.*field); };
    return o;
}

// A decimal number; GL's rule for the values it refuses, if it has one,
// goes into the message for a value out of range.
VariantOption decimal(const char* name, const char* notion, const char* label, const char* call, const char* help,
                      double model::Variant::*field, double low, double high, std::vector<double> also = {},
                      const char* rule = "")
{
    VariantOption o = described(name, notion, label, call, help, OptionKind::Decimal);
    o.low = low;
    o.high = high;
    o.alsoAllowed = also;
    const std::string option = std::string("--") + name;
    o.read = [option, field, low, high, also, rule = std::string(rule)](model::Variant& v, const std::string& text) {
        v.*field = readDecimal(option, text, low, high, also, rule);
    };
    o.print = [field](const model::Variant& v) { return number(v.*field); };
    return o;
}

VariantOption triple(const char* name, const char* notion, const char* label, const char* call, const char* help,
                     model::Triple model::Variant::*field, double low, double high,
                     OptionKind kind = OptionKind::Triple)
{
    VariantOption o = described(name, notion, label, call, help, kind);
    o.low = low;
    o.high = high;
    const std::string option = std::string("--") + name;
    o.read = [option, field, low, high](model::Variant& v, const std::string& text) {
        v.*field = readTriple(option, text, low, high);
    };
    o.print = [field](const model::Variant& v) { return numbers(v.*field); };
    return o;
}

VariantOption colour(const char* name, const char* label, const char* call, const char* help,
                     model::Triple model::Variant::*field)
{
    return triple(name, "colour", label, call, help, field, 0.0, 1.0, OptionKind::Colour);
}

// The option with a further condition on the value it read.
VariantOption checked(VariantOption o, std::function<void(const model::Variant&, const std::string&)> check)
{
    o.read = [read = o.read, check](model::Variant& v, const std::string& text) {
        read(v, text);
        check(v, text);
    };
    return o;
}

}  // namespace

const std::vector<Notion>& notions()
{
    static const std::vector<Notion> kNotions{
        {"normals", "Normals",
         "The normal at each vertex sets n·L and n·H: lean it along the slant, leave it longer than 1, or give "
         "the apex one normal per triangle, and the colours change.",
         "normals"},
        {"gloss", "Phong gloss",
         "The specular factor is n·H raised to the shininess: the higher the shininess, the narrower the highlight.",
         "phong-gloss"},
        {"light", "Where the light lives",
         "Drag the red marker to move the light (with Shift, nearer or farther) and watch the highlight jump from "
         "vertex to vertex; a w of 0 makes the light directional; fixed to the eye, it no longer turns with the cone.",
         "where-the-light-lives"},
        {"second", "A second light",
         "GL_LIGHT1 adds its own diffuse and specular terms to the first light's; the sum is clamped once.",
         "a-second-light"},
        {"viewer", "The viewer",
         "The halfway vector H depends on where the eye is: straight along the view axis for the infinite viewer, "
         "from the camera's place for the local one.",
         "the-viewer"},
        {"sides", "Two sides",
         "Two-sided lighting lights the faces turned away with their normals reversed; culling leaves out the "
         "faces turned one way.",
         "two-sides"},
        {"distance", "Distance and a spot",
         "Attenuation dims the light with its distance; a spot cutoff below 180 degrees lights only what lies "
         "inside its cone.",
         "distance-and-a-spot"},
        {"colour", "Colour",
         "Each term is a material colour times a light colour, channel by channel: change one and see which "
         "term it scales.",
         "colour"},
        {"interpolation", "Gouraud interpolation",
         "GL lights the vertices and blends their colours across each triangle; flat shading takes one vertex's "
         "colour, lighting per pixel (not GL 1.x) lights every pixel, more segments give more vertices.",
         "gouraud-interpolation"},
    };
    return kNotions;
}

const std::vector<VariantOption>& variantOptionTable()
{
    using model::Variant;
    static const std::vector<VariantOption> kTable{
        choice<model::Normals>("normals", "normals", "Rim normals",
                               "glNormal3f(cos a, 1, sin a) or (cos a / 2, 1, sin a / 2)",
                               "rim normals at 45 degrees, or along the slant", &Variant::normals,
                               {{"45", model::Normals::FortyFive}, {"slant", model::Normals::Slant}}),
        choice<bool>("rim-normals", "normals", "Normal length", "glNormal3f without dividing by the length",
                     "rim normals divided by their length, or left as (cos a, 1, sin a)", &Variant::unitRimNormals,
                     {{"unit", true}, {"raw", false}}),
        choice<model::NormalLength>(
            "normalize", "normals", "Normal length after the modelview", "glEnable(GL_NORMALIZE or GL_RESCALE_NORMAL)",
            "GL_NORMALIZE, or GL_RESCALE_NORMAL (each matters only with raw rim normals or a --scale)",
            &Variant::normalLength,
            {{"off", model::NormalLength::AsGiven},
             {"on", model::NormalLength::Normalize},
             {"rescale", model::NormalLength::Rescale}}),
        checked(triple("scale", "normals", "Scale x,y,z", "glScalef(x, y, z) before the cone",
                       "the cone scaled after the turns; the normals go through the inverse transpose", &Variant::scale,
                       -10.0, 10.0),
                [](const Variant& v, const std::string&) {
                    for (const double k : v.scale)
                        if (k == 0.0)
                            throw std::invalid_argument("--scale needs factors other than 0, which would flatten "
                                                        "the cone and leave its normals undefined");
                }),
        choice<model::ApexNormal>(
            "apex-normal", "normals", "Apex normal", "GL_TRIANGLES, one apex normal for each",
            "one apex with the upward normal, or one for each triangle", &Variant::apexNormal,
            {{"shared", model::ApexNormal::Shared}, {"per-triangle", model::ApexNormal::PerTriangle}}),
        // GL takes any shininess from 0 to 128, whole or not.
        decimal("shininess", "gloss", "Shininess", "glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, s)",
                "GL_SHININESS, 0 to 128 (whole or not)", &Variant::shininess, 0.0, 128.0, {},
                "GL refuses any other shininess with GL_INVALID_VALUE and keeps the one it had"),
        choice<model::Highlight>("highlight", "gloss", "Highlight", "Blinn's n·H (GL); Phong's R·V: not GL 1.x",
                                 "Blinn's max(n·H, 0)^s as GL has it, or Phong's max(R·V, 0)^s (the model's alone)",
                                 &Variant::highlight,
                                 {{"blinn", model::Highlight::Blinn}, {"phong", model::Highlight::Phong}}),
        checked(triple("light-position", "light", "Light position", "glLightfv(GL_LIGHT0, GL_POSITION, {x, y, z, w})",
                       "where the light is, in the coordinates it is given in (its w is --light-w's)",
                       &Variant::lightPosition, -100.0, 100.0),
                [](const Variant& v, const std::string&) {
                    if (v.lightPosition == model::Triple{0.0, 0.0, 0.0})
                        throw std::invalid_argument("--light-position needs a point other than 0,0,0, which a "
                                                    "directional light could not point from");
                }),
        choice<double>("light-w", "light", "Light's w", "glLightfv(GL_LIGHT0, GL_POSITION, {x, y, z, w})",
                       "a positional light, or a directional one along the same vector", &Variant::lightW,
                       {{"1", 1.0}, {"0", 0.0}}),
        choice<model::LightFixedTo>("light-fixed-to", "light", "Light fixed to",
                                    "glLoadIdentity() before glLightfv(GL_POSITION)",
                                    "the light's position given with the turns, or with none", &Variant::lightFixedTo,
                                    {{"cone", model::LightFixedTo::Cone}, {"eye", model::LightFixedTo::Eye}}),
        choice<bool>("second-light", "second", "Second light", "glEnable(GL_LIGHT1)",
                     "a second positional light, GL_LIGHT1, turning with the cone", &Variant::secondLight, kOnOff),
        triple("second-light-position", "second", "Second light's position",
               "glLightfv(GL_LIGHT1, GL_POSITION, {x, y, z, 1})", "where the second light is (with --second-light on)",
               &Variant::secondLightPosition, -100.0, 100.0),
        triple("second-light-color", "second", "Second light's colour",
               "glLightfv(GL_LIGHT1, GL_DIFFUSE and GL_SPECULAR, ...)",
               "the second light's diffuse and specular colour (with --second-light on)", &Variant::secondLightColour,
               0.0, 1.0, OptionKind::Colour),
        choice<bool>("viewer", "viewer", "Viewer", "glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, ...)",
                     "GL_LIGHT_MODEL_LOCAL_VIEWER", &Variant::localViewer, {{"infinite", false}, {"local", true}}),
        choice<model::StepBack>(
            "step-back", "viewer", "Step back in", "glTranslatef(0, 0, -2) on GL_PROJECTION or GL_MODELVIEW",
            "where the viewing distance lives (it changes the picture only with a local viewer)", &Variant::stepBack,
            {{"projection", model::StepBack::Projection}, {"modelview", model::StepBack::Modelview}}),
        choice<bool>("two-sided", "sides", "Two-sided", "glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, ...)",
                     "GL_LIGHT_MODEL_TWO_SIDE", &Variant::twoSided, kOnOff),
        choice<model::Cull>("cull", "sides", "Culling", "glEnable(GL_CULL_FACE); glCullFace(...)", "GL_CULL_FACE",
                            &Variant::cull,
                            {{"none", model::Cull::Off}, {"back", model::Cull::Back}, {"front", model::Cull::Front}}),
        choice<model::FrontFace>("front-face", "sides", "Front face", "glFrontFace(GL_CCW or GL_CW)",
                                 "which winding in the window is the front: counter-clockwise, or clockwise",
                                 &Variant::frontFace,
                                 {{"ccw", model::FrontFace::CounterClockwise}, {"cw", model::FrontFace::Clockwise}}),
        checked(triple("attenuation", "distance", "Attenuation k0,k1,k2", "glLightf(GL_LIGHT0, GL_*_ATTENUATION, k)",
                       "constant, linear and quadratic attenuation (none for a directional light)",
                       &Variant::attenuation, 0.0, 100.0),
                [](const Variant& v, const std::string&) {
                    if (v.attenuation[0] + v.attenuation[1] + v.attenuation[2] == 0.0)
                        throw std::invalid_argument("--attenuation needs a factor above 0 (1,0,0 is none)");
                }),
        checked(triple("spot-direction", "distance", "Spot direction", "glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, ...)",
                       "the spot light's axis (with a cutoff below 180)", &Variant::spotDirection, -100.0, 100.0),
                [](const Variant& v, const std::string&) {
                    if (v.spotDirection == model::Triple{0.0, 0.0, 0.0})
                        throw std::invalid_argument("--spot-direction needs a direction, not 0,0,0");
                }),
        // GL takes a cutoff from 0 to 90 degrees, or 180 for no spot cone.
        decimal("spot-cutoff", "distance", "Spot cutoff", "glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, degrees)",
                "the spot cone's half angle, 0 to 90 degrees, or 180 for none", &Variant::spotCutoff, 0.0, 90.0,
                {180.0}, "GL refuses any other cutoff with GL_INVALID_VALUE and keeps the one it had"),
        decimal("spot-exponent", "distance", "Spot exponent", "glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, e)",
                "how fast the spot dims off its axis, 0 to 128 (with a cutoff below 180)", &Variant::spotExponent, 0.0,
                128.0, {}, "GL refuses any other exponent with GL_INVALID_VALUE and keeps the one it had"),
        colour("material-ambient", "Material ambient", "glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ...)",
               "the material's ambient colour", &Variant::materialAmbient),
        colour("material-diffuse", "Material diffuse", "glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, ...)",
               "the material's diffuse colour", &Variant::materialDiffuse),
        colour("material-specular", "Material specular", "glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, ...)",
               "the material's specular colour", &Variant::materialSpecular),
        colour("light-ambient", "Light ambient", "glLightfv(GL_LIGHT0, GL_AMBIENT, ...)", "the light's ambient colour",
               &Variant::lightAmbient),
        colour("light-diffuse", "Light diffuse", "glLightfv(GL_LIGHT0, GL_DIFFUSE, ...)", "the light's diffuse colour",
               &Variant::lightDiffuse),
        colour("light-specular", "Light specular", "glLightfv(GL_LIGHT0, GL_SPECULAR, ...)",
               "the light's specular colour", &Variant::lightSpecular),
        colour("scene-ambient", "Scene ambient", "glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ...)",
               "the light model's ambient light, on every vertex (GL's default is 0.2,0.2,0.2)",
               &Variant::sceneAmbient),
        choice<bool>("color-control", "colour", "Specular colour", "glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, ...)",
                     "GL_SINGLE_COLOR, or GL_SEPARATE_SPECULAR_COLOR: the specular interpolated on its own",
                     &Variant::separateSpecular, {{"single", false}, {"separate", true}}),
        choice<bool>("color-material", "colour", "GL_COLOR_MATERIAL", "glEnable(GL_COLOR_MATERIAL): the marker's red",
                     "GL_COLOR_MATERIAL (the current colour is the marker's red)", &Variant::colorMaterial, kOnOff),
        choice<model::Shading>("shading", "interpolation", "Shading",
                               "glShadeModel(GL_SMOOTH | GL_FLAT); per-pixel: not GL 1.x",
                               "glShadeModel, or lighting every pixel (the model's alone)", &Variant::shading,
                               {{"gouraud", model::Shading::Gouraud},
                                {"flat", model::Shading::Flat},
                                {"per-pixel", model::Shading::PerPixel}}),
        choice<model::Interpolation>(
            "interpolation", "interpolation", "Interpolation", "glHint(GL_PERSPECTIVE_CORRECTION_HINT, ...)",
            "how colours run across a triangle (screen-linear: the model's alone)", &Variant::interpolation,
            {{"perspective", model::Interpolation::Perspective},
             {"screen-linear", model::Interpolation::ScreenLinear}}),
        whole("segments", "interpolation", "Segments", "the fan's rim vertices", "rim segments, 3 to 360",
              &Variant::segments, 3, 360),
    };
    return kTable;
}

bool readVariant(int argc, char** argv, int& i, model::Variant& v)
{
    for (const VariantOption& option : variantOptionTable()) {
        std::string value;
        if (readOption(argc, argv, i, option.name, value)) {
            option.read(v, value);
            return true;
        }
    }
    return false;
}

model::Variant variantOf(const std::vector<std::string>& options)
{
    std::vector<std::string> words{"variant"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    const int argc = static_cast<int>(argv.size());
    model::Variant variant;
    for (int i = 1; i < argc; ++i)
        if (!readVariant(argc, argv.data(), i, variant))
            throw std::invalid_argument("not a variant option: \"" + words[static_cast<std::size_t>(i)] + "\"");
    return variant;
}

bool isProgramScene(const model::Variant& variant)
{
    return variant == model::Variant{};
}

std::vector<std::pair<std::string, std::string>> variantOptions(const model::Variant& v)
{
    const model::Variant litcone;
    std::vector<std::pair<std::string, std::string>> out;
    for (const VariantOption& option : variantOptionTable())
        if (option.print(v) != option.print(litcone))
            out.emplace_back(option.name, option.print(v));
    return out;
}

std::string variantSetting(const model::Variant& variant)
{
    std::string setting;
    for (const auto& [name, value] : variantOptions(variant))
        setting += (setting.empty() ? "" : " ") + name + "=" + value;
    return setting;
}

namespace {

// What the usage shows for an option's value.
std::string placeholder(const VariantOption& o)
{
    switch (o.kind) {
    case OptionKind::Choice: {
        std::string names;
        for (const std::string& c : o.choices)
            names += (names.empty() ? "" : "|") + c;
        return names;
    }
    case OptionKind::Whole:
        return "N";
    case OptionKind::Decimal:
        return "NUMBER";
    case OptionKind::Triple:
        return "X,Y,Z";
    case OptionKind::Colour:
        return "R,G,B";
    }
    return "";
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string variantUsage()
{
    const model::Variant litcone;
    std::string usage = "  the variant options change one thing of litcone's scene each, and combine\n"
                        "  (litcone's own value in brackets):\n";
    for (const Notion& notion : notions()) {
        usage += "   " + std::string(notion.title) + ":\n";
        for (const VariantOption& o : variantOptionTable()) {
            if (std::string(o.notion) != notion.id)
                continue;
            std::string words = "    --" + o.name + " " + placeholder(o);
            words.resize(std::max<std::size_t>(words.size() + 1, 42), ' ');
            usage += words + o.help + " [" + o.print(litcone) + "]\n";
        }
    }
    return usage;
}

std::string variantSchema()
{
    const model::Variant litcone;
    std::string json = "{\"notions\":[";
    for (const Notion& n : notions()) {
        json += (json.back() == '[' ? "{" : ",{") + std::string("\"id\":") + jsonString(n.id)
                + ",\"title\":" + jsonString(n.title) + ",\"sentence\":" + jsonString(n.sentence)
                + ",\"section\":" + jsonString(n.section) + "}";
    }
    json += "],\"options\":[";
    static const char* const kKinds[] = {"choice", "whole", "decimal", "triple", "colour"};
    for (const VariantOption& o : variantOptionTable()) {
        json += (json.back() == '[' ? "{" : ",{") + std::string("\"name\":") + jsonString(o.name) + ",\"notion\":"
                + jsonString(o.notion) + ",\"label\":" + jsonString(o.label) + ",\"call\":" + jsonString(o.call)
                + ",\"help\":" + jsonString(o.help) + ",\"kind\":" + jsonString(kKinds[static_cast<int>(o.kind)])
                + ",\"default\":" + jsonString(o.print(litcone)) + ",\"low\":" + number(o.low)
                + ",\"high\":" + number(o.high) + ",\"choices\":[";
        for (std::size_t c = 0; c < o.choices.size(); ++c)
            json += (c ? "," : "") + jsonString(o.choices[c]);
        json += "],\"also\":[";
        for (std::size_t a = 0; a < o.alsoAllowed.size(); ++a)
            json += (a ? "," : "") + number(o.alsoAllowed[a]);
        json += "]}";
    }
    return json + "]}";
}

}  // namespace options
