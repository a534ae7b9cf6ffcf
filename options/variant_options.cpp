/*
 * Turns option texts into fields of a model::Variant and back again, driven by one table whose
 * rows each carry a read and a print function for one field. A command line, a list of words and a
 * setting string all end in a row's read. Conditions on a single value are checked there; those
 * between options wait for VariantReader::variant(), to be called after the last option. The
 * usage, the JSON schema and the list of changed options walk the same table and take the defaults
 * from a default-constructed Variant. Text that cannot be accepted is thrown as a texts::Refusal.
 */
#include "options/variant_options.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

namespace options {

namespace {

using texts::Message;
using texts::Refusal;
using texts::Text;

// A text that is the same in both languages: GL's own names.
Text gl(const char* words)
{
    return {words, words};
}

// Writes a triple in the form readTriple takes back, such as 1,0.5,0. No blank may follow a comma:
// readDecimal would refuse it, and variantOfSetting would split the value there.
std::string numbers(const model::Triple& t)
{
    return texts::number(t[0]) + "," + texts::number(t[1]) + "," + texts::number(t[2]);
}

// The range a number must lie in, as a message says it.
Message decimalRange(double low, double high, const std::vector<double>& also)
{
    // The message has room for one extra value, so only the first is named, while readDecimal
    // accepts each of them. The longest such list in the table holds one value, the 180 of
    // --spot-cutoff.
    if (also.empty())
        return Message("number.decimal-range", {low, high});
    return Message("number.decimal-range-or", {low, high, also.front()});
}

// A decimal number such as 0.5 or -2, read character by character: a minus,
// digits, and a point with at most six decimals after it; leading zeros are
// not significant. From low to high, or one of the values also allowed
// beyond that range; a value GL refuses names GL's rule.
double readDecimal(const std::string& as, const std::string& text, double low, double high,
                   const std::vector<double>& also, const std::optional<GlRule>& rule)
{
    const Message range = decimalRange(low, high, also);
    const bool negative = !text.empty() && text.front() == '-';
    const std::string body = text.substr(negative ? 1 : 0);
    const std::size_t point = body.find('.');
    // With no point, substr(0, npos) takes the whole body: 30 gives the whole part 30 and no
    // decimals, 0.5 gives 0 and 5.
    const std::string whole = body.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : body.substr(point + 1);
    // A point needs digits on both sides, so .5 and 5. are refused, as are +1, 1e3, a lone minus
    // and an empty text. This also keeps the other forms strtod understands, such as inf, nan and
    // hexadecimal, from reaching it.
    if (!isDigits(whole) || (point != std::string::npos && !isDigits(decimals)))
        throw Refusal(Message("number.not-a-number", {as, text, range}));
    // Decimals are counted as written: 0.5000000 is refused for having seven, although its value
    // is 0.5.
    if (decimals.size() > 6)
        throw Refusal(Message("number.too-many-decimals", {as, text, 6}));
    // More than 15 significant digits before the point are not parsed but taken as infinite, with
    // the sign of the text, and so lie outside any finite range. Leading zeros do not count toward
    // the 15. strtod gets text rather than body, so it reads the minus itself.
    const double value =
        significantDigits(whole).size() > 15 ? (negative ? -HUGE_VAL : HUGE_VAL) : std::strtod(text.c_str(), nullptr);
    // Both ends are included. The extra values are compared exactly, which suits a number a double
    // holds exactly: for --spot-cutoff 180 and 180.000 pass, while 179.999 goes on to be refused.
    if ((value >= low && value <= high) || std::find(also.begin(), also.end(), value) != also.end())
        return value;
    // Reached only for a number that is not allowed. GL's rule is asked first, so that the message
    // blames GL only where GL would refuse too: an attenuation of -1 is below GL's 0, but 150 is
    // merely above the table's 100 and gets the plain refusal that follows.
    if (rule && (value < rule->low || value > rule->high))
        throw Refusal(Message("number.refused-by-gl", {as, text, range, rule->words}));
    throw Refusal(Message("number.out-of-range", {as, text, range}));
}

// Three numbers separated by commas, such as 1,0.5,0.
model::Triple readTriple(const std::string& as, const std::string& text, double low, double high,
                         const std::optional<GlRule>& rule)
{
    // For 1,0.5,0 first is 1 and second is 5. With no comma at all, second takes npos over from
    // first, so the next line's first test covers both no comma and a single one, and its second
    // test finds a third comma.
    const std::size_t first = text.find(','), second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos || text.find(',', second + 1) != std::string::npos)
        throw Refusal(Message("number.not-three", {as, text}));
    // A part may come out empty, as the middle one of 1,,0 does; readDecimal then refuses it as
    // not a number.
    const std::string parts[] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                 text.substr(second + 1)};
    // A braced list is evaluated from left to right, so the leftmost bad part is the one reported,
    // and the message quotes that part, not the whole text. All three parts share one range.
    return {readDecimal(as, parts[0], low, high, {}, rule), readDecimal(as, parts[1], low, high, {}, rule),
            readDecimal(as, parts[2], low, high, {}, rule)};
}

// An option's words in both languages: a label, a line of help, and the GL
// call it changes.
struct Words {
    // The table fills these by position: label, help, call, and within each the English before the
    // German.
    Text label, help, call;
};

// What every kind of option shares: its name, notion, words and what it
// sets in WebGL.
VariantOption described(const char* name, const char* notion, const Words& words, OptionKind kind,
                        std::vector<WebGl> webgl)
{
    // Sets only what the kinds have in common. The factory that calls this must still set read and
    // print, which the code below calls without testing them, and the choices or the range that
    // belong to its kind.
    VariantOption o;
    o.name = name;
    o.notion = notion;
    o.label = words.label;
    o.help = words.help;
    o.call = words.call;
    o.kind = kind;
    o.webgl = std::move(webgl);
    return o;
}

// One of a choice's values: its token, its word on the page and the field's
// value.
template <typename T> struct Value {
    // The token is what is typed, printed and looked up, and is the same in both languages; only
    // the word is translated. Changing a token therefore breaks settings already written with it.
    const char* token;
    Text word;
    T value;
};

// An option that takes one of named values, each a value of the field.
template <typename T>
VariantOption choice(const char* name, const char* notion, const Words& words, T model::Variant::*field,
                     std::vector<Value<T>> values, std::vector<WebGl> webgl)
{
    VariantOption o = described(name, notion, words, OptionKind::Choice, std::move(webgl));
    std::string tokens;
    // The values are walked once for two uses: choices feeds the usage and the schema, tokens
    // becomes the list a refusal shows, such as "45, slant".
    for (const Value<T>& value : values) {
        o.choices.push_back({value.token, value.word});
        tokens += (tokens.empty() ? "" : ", ") + std::string(value.token);
    }
    // Everything is captured by copy because the option outlives this call: the parameters are
    // gone by the time read runs. The text must equal a token exactly, capitals included, and v is
    // left untouched when none matches.
    o.read = [field, values, tokens](model::Variant& v, const std::string& as, const std::string& text) {
        for (const Value<T>& value : values) {
            if (text == value.token) {
                v.*field = value.value;
                return;
            }
        }
        throw Refusal(Message("choice.not-a-value", {as, text, tokens}));
    };
    // The reverse of read: the first value equal to the field gives its token. A field holding a
    // value that is not listed, such as a lightW of 0.5 set in code, prints as an empty string,
    // which read would refuse.
    o.print = [field, values](const model::Variant& v) {
        for (const Value<T>& value : values)
            if (v.*field == value.value)
                return std::string(value.token);
        return std::string();
    };
    return o;
}

// Shared by the plain switches --second-light, --two-sided and --color-material. Their Needs and
// WebGl entries name these tokens as strings, so a changed token has to be changed there too.
constexpr Value<bool> kOff{"off", {"off", "aus"}, false};
constexpr Value<bool> kOn{"on", {"on", "an"}, true};

VariantOption whole(const char* name, const char* notion, const Words& words, int model::Variant::*field, int low,
                    int high, std::vector<WebGl> webgl)
{
    // The range is kept twice: in the option, for the schema to show, and inside read, which
    // enforces it. Setting low or high on the finished option would change what is shown but not
    // what is accepted.
    VariantOption o = described(name, notion, words, OptionKind::Whole, std::move(webgl));
    o.low = low;
    o.high = high;
    // readNumber returns or throws before the assignment, so a refused text leaves the field as it
    // was.
    o.read = [field, low, high](model::Variant& v, const std::string& as, const std::string& text) {
        v.*field = readNumber(as, text, low, high);
    };
    o.print = [field](const model::Variant& v) { return std::to_string(v.*field); };
    return o;
}

VariantOption decimal(const char* name, const char* notion, const Words& words, double model::Variant::*field,
                      double low, double high, std::vector<double> also, std::optional<GlRule> rule,
                      std::vector<WebGl> webgl)
{
    // As with whole(), range, extra values and GL's rule are both stored for the schema and
    // captured by read. An empty rule means that a number out of range gets the plain message.
    VariantOption o = described(name, notion, words, OptionKind::Decimal, std::move(webgl));
    o.low = low;
    o.high = high;
    o.alsoAllowed = also;
    o.glRule = rule;
    o.read = [field, low, high, also, rule](model::Variant& v, const std::string& as, const std::string& text) {
        v.*field = readDecimal(as, text, low, high, also, rule);
    };
    o.print = [field](const model::Variant& v) { return texts::number(v.*field); };
    return o;
}

// One range holds for all three components. kind separates a colour from other triples only in
// what the usage and the schema say of it; reading and printing are the same for both.
VariantOption triple(const char* name, const char* notion, const Words& words, model::Triple model::Variant::*field,
                     double low, double high, std::vector<WebGl> webgl, OptionKind kind = OptionKind::Triple,
                     std::optional<GlRule> rule = std::nullopt)
{
    VariantOption o = described(name, notion, words, kind, std::move(webgl));
    o.low = low;
    o.high = high;
    o.glRule = rule;
    o.read = [field, low, high, rule](model::Variant& v, const std::string& as, const std::string& text) {
        v.*field = readTriple(as, text, low, high, rule);
    };
    o.print = [field](const model::Variant& v) { return numbers(v.*field); };
    return o;
}

// Fixes the notion as well as the range 0 to 1, so it serves only the options listed under
// "colour". --second-light-color belongs to "second" and therefore calls triple() directly with
// OptionKind::Colour.
VariantOption colour(const char* name, const Words& words, model::Triple model::Variant::*field,
                     std::vector<WebGl> webgl)
{
    return triple(name, "colour", words, field, 0.0, 1.0, std::move(webgl), OptionKind::Colour);
}

// The option with a further condition on the value it read.
VariantOption checked(VariantOption o, std::function<void(const model::Variant&)> check)
{
    // The old read is copied into the new one before o.read is replaced, so the two run in turn.
    // check sees the value already stored, and if it throws, v keeps the refused value. As options
    // come in any order, check may rely only on the field just read; a condition on two options
    // belongs in VariantReader::variant().
    o.read = [read = o.read, check](model::Variant& v, const std::string& as, const std::string& text) {
        read(v, as, text);
        check(v);
    };
    return o;
}

// The option with what it needs of another.
VariantOption needing(VariantOption o, Needs needs)
{
    // Only records the need. Reading the option alone does not test it, since the option it
    // depends on may come later on the same command line.
    o.needs = needs;
    return o;
}

// The second light's own options are refused while it is off; the spot's
// change nothing without a spot cone.
constexpr Needs kSecondLightOn{"second-light", "on", true, "variant.second-light-off"};
// Met by any cutoff other than 180, as equal is false. It names no refusal, so
// VariantReader::variant() passes over it and --spot-exponent is accepted without a cone; the
// schema still carries the need, marked as not refused.
constexpr Needs kSpotCone{"spot-cutoff", "180", false};

// GL refuses these with GL_INVALID_VALUE and keeps the value it had.
constexpr GlRule kShininessRule{
    {"GL refuses any other shininess with GL_INVALID_VALUE and keeps the one it had",
     "GL lehnt jeden anderen Glanzexponenten mit GL_INVALID_VALUE ab und behält den bisherigen"},
    0.0,
    128.0};
// The 180 that GL also takes is not in these limits. It needs no place here, because readDecimal
// accepts it from the list of extra values before it looks at the rule; 120 gets as far as the
// rule and is refused by it.
constexpr GlRule kCutoffRule{
    {"GL refuses any other cutoff with GL_INVALID_VALUE and keeps the one it had",
     "GL lehnt jeden anderen halben Öffnungswinkel mit GL_INVALID_VALUE ab und behält den bisherigen"},
    0.0,
    90.0};
// The same limits as the range of --spot-exponent, so any number outside that range is refused in
// GL's name.
constexpr GlRule kExponentRule{
    {"GL refuses any other exponent with GL_INVALID_VALUE and keeps the one it had",
     "GL lehnt jeden anderen Spot-Exponenten mit GL_INVALID_VALUE ab und behält den bisherigen"},
    0.0,
    128.0};
// GL sets no upper end, hence the infinite one, which the schema writes as null. The table's own
// limit of 100 is narrower, so a factor above it is refused without naming GL.
constexpr GlRule kAttenuationRule{
    {"GL refuses a negative attenuation factor with GL_INVALID_VALUE and keeps the one it had",
     "GL lehnt einen negativen Abschwächungsfaktor mit GL_INVALID_VALUE ab und behält den bisherigen"},
    0.0,
    HUGE_VAL};

// Returns null for an unknown name. The pointer leads into the static table and stays good for the
// rest of the run, so callers may keep it but do not own it.
const VariantOption* optionNamed(const std::string& name)
{
    for (const VariantOption& option : variantOptionTable())
        if (option.name == name)
            return &option;
    return nullptr;
}

}  // namespace

// The groups that the usage and the schema show, in this order. An option belongs to one through
// its notion string, which must equal an id here: with any other, the option would still be read
// and stand in the schema, but would drop out of the usage.
const std::vector<Notion>& notions()
{
    // By position: the id, the title, the sentence and the section, the last of which goes into
    // the schema under that name.
    static const std::vector<Notion> kNotions{
        {"normals",
         {"Normals", "Normalen"},
         {"The normal at each vertex sets n·L and n·H: lean it along the slant, leave it longer than 1, or give the "
          "apex one normal per triangle, and the colours change.",
          "Die Normale an jedem Eckpunkt bestimmt n·L und n·H: Neigen Sie sie entlang der Mantelfläche, lassen Sie sie "
          "länger als 1 oder geben Sie der Spitze eine Normale pro Dreieck, und die Farben ändern sich."},
         "normals"},
        {"gloss",
         {"Phong gloss", "Phong-Glanz"},
         {"The specular factor is n·H raised to the shininess: the higher the shininess, the narrower the highlight "
          "lit at every pixel; with Gouraud shading the wedge keeps its size and dims.",
          "Der Glanzfaktor ist n·H hoch den Glanzexponenten: Je höher der Glanzexponent, desto enger das pro Pixel "
          "beleuchtete Glanzlicht; mit Gouraud-Schattierung behält der Keil seine Größe und wird matter."},
         "phong-gloss"},
        {"light",
         {"Where the light lives", "Die Position der Lichtquelle"},
         {"Drag the red marker to move the light (with Shift, nearer or farther) and watch the highlight jump from "
          "vertex to vertex; a w of 0 makes the light directional; fixed to the eye, it no longer turns with the "
          "cone.",
          "Ziehen Sie die rote Markierung, um das Licht zu bewegen (mit Umschalt näher oder ferner), und sehen Sie das "
          "Glanzlicht von Eckpunkt zu Eckpunkt springen; ein w von 0 macht das Licht gerichtet; an die Kamera "
          "gebunden, dreht es sich nicht mehr mit dem Kegel."},
         "where-the-light-lives"},
        {"second",
         {"A second light", "Eine zweite Lichtquelle"},
         {"GL_LIGHT1 adds its own diffuse and specular terms to the first light's; the sum is clamped once.",
          "GL_LIGHT1 fügt eigene diffuse und spekulare Terme zu denen der ersten Lichtquelle hinzu; die Summe wird "
          "einmal begrenzt."},
         "a-second-light"},
        {"viewer",
         {"The viewer", "Der Betrachter"},
         {"The halfway vector H depends on where the eye is: straight along the view axis for the infinite viewer, "
          "from the camera's place for the local one.",
          "Der Halbvektor H hängt davon ab, wo das Auge ist: genau entlang der Blickachse für den unendlich fernen "
          "Betrachter, vom Ort der Kamera aus für den lokalen."},
         "the-viewer"},
        {"sides",
         {"Two sides", "Zwei Seiten"},
         {"Two-sided lighting lights the faces turned away with their normals reversed; culling leaves out the faces "
          "turned one way.",
          "Die zweiseitige Beleuchtung beleuchtet die abgewandten Seiten mit umgekehrten Normalen; das Culling lässt "
          "die Seiten weg, die in eine Richtung zeigen."},
         "two-sides"},
        {"distance",
         {"Distance and a spot", "Entfernung und ein Spotlicht"},
         {"Attenuation dims the light with its distance; a spot cutoff below 180 degrees lights only what lies "
          "inside its cone.",
          "Die Abschwächung schwächt das Licht mit seiner Entfernung ab; ein halber Öffnungswinkel unter 180 Grad "
          "beleuchtet nur, was im Spotkegel liegt."},
         "distance-and-a-spot"},
        {"colour",
         {"Colour", "Farbe"},
         {"Each term is a material colour times a light colour, channel by channel: change one and see which term it "
          "scales.",
          "Jeder Term ist eine Materialfarbe mal eine Lichtfarbe, Kanal für Kanal: Ändern Sie eine und sehen Sie, "
          "welchen Term sie skaliert."},
         "colour"},
        {"interpolation",
         {"Gouraud interpolation", "Gouraud-Interpolation"},
         {"GL lights the vertices and blends their colours across each triangle; flat shading takes one vertex's "
          "colour, lighting per pixel (not GL 1.x) lights every pixel, more segments give more vertices.",
          "GL beleuchtet die Eckpunkte und interpoliert ihre Farben über jedes Dreieck; die flache Schattierung nimmt "
          "die Farbe eines Eckpunkts, die Beleuchtung pro Pixel (nicht GL 1.x) beleuchtet jedes Pixel, mehr Segmente "
          "geben mehr Eckpunkte."},
         "gouraud-interpolation"},
    };
    return kNotions;
}

// Built on the first call and kept, so references and pointers to its rows stay valid. The order
// of the rows is the order of the options in the schema and in variantOptions, and within each
// notion in the usage. It does not affect reading, because names are compared whole.
const std::vector<VariantOption>& variantOptionTable()
{
    using model::Variant;
    using W = WebGlWay;
    // A row does not state its default: that is whatever its print gives for a default-constructed
    // Variant, so a choice has to list the field's default among its values or the default would
    // show as an empty string. Where a WebGl entry has a third member, it is one of the row's own
    // tokens, as "on" is for normalize_. The empty list of --interpolation means that it sets
    // nothing in WebGL.
    static const std::vector<VariantOption> kTable{
        choice<model::Normals>("normals", "normals",
                               {{"Rim normals", "Randnormalen"},
                                {"rim normals at 45 degrees, or along the slant",
                                 "Randnormalen unter 45 Grad oder entlang der Mantelfläche"},
                                {"glNormal3f(cos a, 1, sin a) or (cos a / 2, 1, sin a / 2)",
                                 "glNormal3f(cos a, 1, sin a) oder (cos a / 2, 1, sin a / 2)"}},
                               &Variant::normals,
                               {{"45", {"45 degrees", "45 Grad"}, model::Normals::FortyFive},
                                {"slant", {"along the slant", "entlang der Mantelfläche"}, model::Normals::Slant}},
                               {{"normal", W::Geometry}}),
        choice<bool>("rim-normals", "normals",
                     {{"Normal length", "Normalenlänge"},
                      {"rim normals divided by their length, or left as (cos a, 1, sin a)",
                       "Randnormalen durch ihre Länge geteilt oder als (cos a, 1, sin a) belassen"},
                      {"glNormal3f without dividing by the length", "glNormal3f ohne Teilen durch die Länge"}},
                     &Variant::unitRimNormals,
                     {{"unit", {"unit length", "Einheitslänge"}, true}, {"raw", {"raw", "roh"}, false}},
                     {{"normal", W::Geometry}}),
        choice<model::NormalLength>(
            "normalize", "normals",
            {{"Normal length after the modelview", "Normalenlänge nach der Modelview-Matrix"},
             {"GL_NORMALIZE, or GL_RESCALE_NORMAL (each matters only with raw rim normals or a --scale)",
              "GL_NORMALIZE oder GL_RESCALE_NORMAL (beide wirken nur mit rohen Randnormalen oder einem --scale)"},
             {"glEnable(GL_NORMALIZE or GL_RESCALE_NORMAL)", "glEnable(GL_NORMALIZE oder GL_RESCALE_NORMAL)"}},
            &Variant::normalLength,
            {{"off", {"off", "aus"}, model::NormalLength::AsGiven},
             {"on", gl("GL_NORMALIZE"), model::NormalLength::Normalize},
             {"rescale", gl("GL_RESCALE_NORMAL"), model::NormalLength::Rescale}},
            {{"normalize_", W::When, "on"}, {"normalScale", W::RescaleFactor, "rescale"}}),
        checked(triple("scale", "normals",
                       {{"Scale x,y,z", "Skalierung x,y,z"},
                        {"the cone scaled after the turns; the normals go through the inverse transpose",
                         "der Kegel nach den Drehungen skaliert; die Normalen werden mit der Normalenmatrix "
                         "transformiert, der inversen Transponierten"},
                        {"glScalef(x, y, z) before the cone", "glScalef(x, y, z) vor dem Kegel"}},
                       &Variant::scale, -10.0, 10.0, {{"modelview", W::ConeMatrix}, {"normalMatrix", W::ConeMatrix}}),
                [](const Variant& v) {
                    // The range -10 to 10 includes zero, so zero needs a test of its own, on each
                    // axis: 1,0,1 is refused, and so is -0, which compares equal to 0. A flattened
                    // axis would make the determinant zero by which transformNormal and
                    // rescaleFactor divide.
                    for (const double k : v.scale)
                        if (k == 0.0)
                            throw Refusal(Message("variant.scale-zero"));
                }),
        choice<model::ApexNormal>(
            "apex-normal", "normals",
            {{"Apex normal", "Spitzennormale"},
             {"one apex with the upward normal, or one for each triangle",
              "eine Spitze mit der Normalen nach oben oder eine für jedes Dreieck"},
             {"GL_TRIANGLES, one apex normal for each", "GL_TRIANGLES, eine Spitzennormale für jedes"}},
            &Variant::apexNormal,
            {{"shared", {"shared", "gemeinsam"}, model::ApexNormal::Shared},
             {"per-triangle", {"per triangle", "pro Dreieck"}, model::ApexNormal::PerTriangle}},
            {{"normal", W::Geometry}, {"position", W::Geometry}}),
        decimal("shininess", "gloss",
                {{"Shininess", "Glanzexponent"},
                 {"GL_SHININESS, 0 to 128 (whole or not)", "GL_SHININESS, 0 bis 128 (ganzzahlig oder nicht)"},
                 gl("glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, s)")},
                &Variant::shininess, 0.0, 128.0, {}, kShininessRule, {{"shininess", W::Value}}),
        choice<model::Highlight>(
            "highlight", "gloss",
            {{"Highlight", "Glanzlicht"},
             {"Blinn's max(n·H, 0)^s as GL has it, or Phong's max(R·V, 0)^s (the model's alone)",
              "Blinns max(n·H, 0)^s wie in GL oder Phongs max(R·V, 0)^s (nur im Modell)"},
             {"Blinn's n·H (GL); Phong's R·V: not GL 1.x", "Blinns n·H (GL); Phongs R·V: nicht GL 1.x"}},
            &Variant::highlight,
            {{"blinn", gl("Blinn"), model::Highlight::Blinn}, {"phong", gl("Phong"), model::Highlight::Phong}},
            {{"phongHighlight", W::When, "phong"}}),
        triple("light-position", "light",
               {{"Light position", "Lichtposition"},
                {"where the light is, in the coordinates it is given in (its w is --light-w's)",
                 "wo das Licht ist, in den Koordinaten, in denen es gegeben wird (sein w ist das von --light-w)"},
                gl("glLightfv(GL_LIGHT0, GL_POSITION, {x, y, z, w})")},
               &Variant::lightPosition, -100.0, 100.0, {{"lightEye", W::EyePosition}}),
        choice<double>(
            "light-w", "light",
            {{"Light's w", "w des Lichts"},
             {"a positional light, or a directional one along the same vector",
              "ein Punktlicht oder ein gerichtetes Licht entlang desselben Vektors"},
             gl("glLightfv(GL_LIGHT0, GL_POSITION, {x, y, z, w})")},
            &Variant::lightW,
            {{"1", {"1 (positional)", "1 (Punktlicht)"}, 1.0}, {"0", {"0 (directional)", "0 (gerichtet)"}, 0.0}},
            {{"lightEye", W::EyePosition}}),
        choice<model::LightFixedTo>(
            "light-fixed-to", "light",
            {{"Light fixed to", "Licht gebunden an"},
             {"the light's position given with the turns, or with none",
              "die Lichtposition mit den Drehungen gegeben oder ohne sie"},
             {"glLoadIdentity() before glLightfv(GL_POSITION)", "glLoadIdentity() vor glLightfv(GL_POSITION)"}},
            &Variant::lightFixedTo,
            {{"cone", {"cone", "Kegel"}, model::LightFixedTo::Cone},
             {"eye", {"eye", "Kamera"}, model::LightFixedTo::Eye}},
            {{"lightEye", W::LightMatrix, "eye"}, {"spotDirectionEye", W::LightMatrix, "eye"}}),
        choice<bool>("second-light", "second",
                     {{"Second light", "Zweite Lichtquelle"},
                      {"a second positional light, GL_LIGHT1, turning with the cone",
                       "ein zweites Punktlicht, GL_LIGHT1, das sich mit dem Kegel dreht"},
                      gl("glEnable(GL_LIGHT1)")},
                     &Variant::secondLight, {kOff, kOn}, {{"secondLight", W::When, "on"}}),
        needing(triple("second-light-position", "second",
                       {{"Second light's position", "Position der zweiten Lichtquelle"},
                        {"where the second light is (with --second-light on)",
                         "wo die zweite Lichtquelle ist (mit --second-light on)"},
                        gl("glLightfv(GL_LIGHT1, GL_POSITION, {x, y, z, 1})")},
                       &Variant::secondLightPosition, -100.0, 100.0, {{"secondLightEye", W::TurnedPoint}}),
                kSecondLightOn),
        needing(triple("second-light-color", "second",
                       {{"Second light's colour", "Farbe der zweiten Lichtquelle"},
                        {"the second light's diffuse and specular colour (with --second-light on)",
                         "die diffuse und spekulare Farbe der zweiten Lichtquelle (mit --second-light on)"},
                        {"glLightfv(GL_LIGHT1, GL_DIFFUSE and GL_SPECULAR, ...)",
                         "glLightfv(GL_LIGHT1, GL_DIFFUSE und GL_SPECULAR, ...)"}},
                       &Variant::secondLightColour, 0.0, 1.0, {{"secondLightColour", W::Value}}, OptionKind::Colour),
                kSecondLightOn),
        choice<bool>("viewer", "viewer",
                     {{"Viewer", "Betrachter"},
                      gl("GL_LIGHT_MODEL_LOCAL_VIEWER"),
                      gl("glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, ...)")},
                     &Variant::localViewer,
                     {{"infinite", {"infinite", "unendlich fern"}, false}, {"local", {"local", "lokal"}, true}},
                     {{"localViewer", W::When, "local"}}),
        choice<model::StepBack>(
            "step-back", "viewer",
            {{"Step back in", "Betrachtungsabstand in"},
             {"where the viewing distance lives (it changes the picture only with a local viewer)",
              "wo der Betrachtungsabstand steht (er ändert das Bild nur mit einem lokalen Betrachter)"},
             {"glTranslatef(0, 0, -2) on GL_PROJECTION or GL_MODELVIEW",
              "glTranslatef(0, 0, -2) auf GL_PROJECTION oder GL_MODELVIEW"}},
            &Variant::stepBack,
            {{"projection", {"projection", "Projektion"}, model::StepBack::Projection},
             {"modelview", {"modelview", "Modelview"}, model::StepBack::Modelview}},
            {{"projection", W::StepBack, "projection"}, {"modelview", W::StepBack, "modelview"}}),
        choice<bool>("two-sided", "sides",
                     {{"Two-sided", "Zweiseitige Beleuchtung"},
                      gl("GL_LIGHT_MODEL_TWO_SIDE"),
                      gl("glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, ...)")},
                     &Variant::twoSided, {kOff, kOn}, {{"twoSided", W::When, "on"}}),
        choice<model::Cull>("cull", "sides",
                            {gl("Culling"), gl("GL_CULL_FACE"), gl("glEnable(GL_CULL_FACE); glCullFace(...)")},
                            &Variant::cull,
                            {{"none", {"none", "keines"}, model::Cull::Off},
                             {"back", {"back faces", "Rückseiten"}, model::Cull::Back},
                             {"front", {"front faces", "Vorderseiten"}, model::Cull::Front}},
                            {{"CULL_FACE", W::EnabledUnless, "none"},
                             {"cullFace", W::GlCall, "back", "BACK"},
                             {"cullFace", W::GlCall, "front", "FRONT"}}),
        choice<model::FrontFace>(
            "front-face", "sides",
            {{"Front face", "Vorderseite"},
             {"which winding in the window is the front: counter-clockwise, or clockwise",
              "welcher Umlaufsinn im Fenster vorn ist: gegen den Uhrzeigersinn oder im Uhrzeigersinn"},
             {"glFrontFace(GL_CCW or GL_CW)", "glFrontFace(GL_CCW oder GL_CW)"}},
            &Variant::frontFace,
            {{"ccw", {"counter-clockwise", "gegen den Uhrzeigersinn"}, model::FrontFace::CounterClockwise},
             {"cw", {"clockwise", "im Uhrzeigersinn"}, model::FrontFace::Clockwise}},
            {{"frontFace", W::GlCall, "ccw", "CCW"}, {"frontFace", W::GlCall, "cw", "CW"}}),
        checked(triple("attenuation", "distance",
                       {{"Attenuation k0,k1,k2", "Abschwächung k0,k1,k2"},
                        {"constant, linear and quadratic attenuation (none for a directional light)",
                         "konstante, lineare und quadratische Abschwächung (keine für ein gerichtetes Licht)"},
                        gl("glLightf(GL_LIGHT0, GL_*_ATTENUATION, k)")},
                       &Variant::attenuation, 0.0, 100.0, {{"attenuation", W::Value}}, OptionKind::Triple,
                       kAttenuationRule),
                [](const Variant& v) {
                    // The range has already kept each factor at 0 or above, so the sum is zero
                    // only when all three are: 0,0,1 passes, 0,0,0 does not. If negative factors
                    // were ever let in, 1,-1,0 would be refused here as well, and the test would
                    // have to look at each factor. GL divides by k0 + k1 d + k2 d², which would be
                    // zero at any distance.
                    if (v.attenuation[0] + v.attenuation[1] + v.attenuation[2] == 0.0)
                        throw Refusal(Message("variant.no-attenuation"));
                }),
        needing(checked(triple("spot-direction", "distance",
                               {{"Spot direction", "Spotrichtung"},
                                {"the spot light's axis (with a cutoff below 180)",
                                 "die Achse des Spotlichts (mit einem halben Öffnungswinkel unter 180)"},
                                gl("glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, ...)")},
                               &Variant::spotDirection, -100.0, 100.0, {{"spotDirectionEye", W::EyeDirection}}),
                        [](const Variant& v) {
                            // A zero vector has no direction to normalise. Since this runs as the
                            // option is read, 0,0,0 is refused even where the cutoff is 180 and
                            // the direction would change nothing.
                            if (v.spotDirection == model::Triple{0.0, 0.0, 0.0})
                                throw Refusal(Message("variant.no-spot-direction"));
                        }),
                kSpotCone),
        decimal("spot-cutoff", "distance",
                {{"Spot cutoff", "Halber Öffnungswinkel"},
                 {"the spot cone's half angle, 0 to 90 degrees, or 180 for none",
                  "der halbe Öffnungswinkel des Spotkegels, 0 bis 90 Grad, oder 180 für keinen"},
                 {"glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, degrees)", "glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, Grad)"}},
                &Variant::spotCutoff, 0.0, 90.0, {180.0}, kCutoffRule, {{"spotCutoff", W::Value}}),
        needing(decimal("spot-exponent", "distance",
                        {{"Spot exponent", "Spot-Exponent"},
                         {"how fast the spot dims off its axis, 0 to 128 (with a cutoff below 180)",
                          "wie schnell das Spotlicht abseits seiner Achse schwächer wird, 0 bis 128 (mit einem halben "
                          "Öffnungswinkel unter 180)"},
                         gl("glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, e)")},
                        &Variant::spotExponent, 0.0, 128.0, {}, kExponentRule, {{"spotExponent", W::Value}}),
                kSpotCone),
        colour("material-ambient",
               {{"Material ambient", "Ambiente Materialfarbe"},
                {"the material's ambient colour", "die ambiente Farbe des Materials"},
                gl("glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ...)")},
               &Variant::materialAmbient, {{"materialAmbient", W::Value}}),
        colour("material-diffuse",
               {{"Material diffuse", "Diffuse Materialfarbe"},
                {"the material's diffuse colour", "die diffuse Farbe des Materials"},
                gl("glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, ...)")},
               &Variant::materialDiffuse, {{"materialDiffuse", W::Value}}),
        colour("material-specular",
               {{"Material specular", "Spekulare Materialfarbe"},
                {"the material's specular colour", "die spekulare Farbe des Materials"},
                gl("glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, ...)")},
               &Variant::materialSpecular, {{"materialSpecular", W::Value}}),
        colour("light-ambient",
               {{"Light ambient", "Ambiente Lichtfarbe"},
                {"the light's ambient colour", "die ambiente Farbe des Lichts"},
                gl("glLightfv(GL_LIGHT0, GL_AMBIENT, ...)")},
               &Variant::lightAmbient, {{"lightAmbient", W::Value}}),
        colour("light-diffuse",
               {{"Light diffuse", "Diffuse Lichtfarbe"},
                {"the light's diffuse colour", "die diffuse Farbe des Lichts"},
                gl("glLightfv(GL_LIGHT0, GL_DIFFUSE, ...)")},
               &Variant::lightDiffuse, {{"lightDiffuse", W::Value}}),
        colour("light-specular",
               {{"Light specular", "Spekulare Lichtfarbe"},
                {"the light's specular colour", "die spekulare Farbe des Lichts"},
                gl("glLightfv(GL_LIGHT0, GL_SPECULAR, ...)")},
               &Variant::lightSpecular, {{"lightSpecular", W::Value}}),
        colour("scene-ambient",
               {{"Scene ambient", "Globales ambientes Licht"},
                {"the light model's ambient light, on every vertex (GL's default is 0.2,0.2,0.2)",
                 "das globale ambiente Licht des Beleuchtungsmodells, an jedem Eckpunkt (die Voreinstellung von GL "
                 "ist 0,2; 0,2; 0,2)"},
                gl("glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ...)")},
               &Variant::sceneAmbient, {{"sceneAmbient", W::Value}}),
        choice<bool>("color-control", "colour",
                     {{"Specular colour", "Glanzfarbe"},
                      {"GL_SINGLE_COLOR, or GL_SEPARATE_SPECULAR_COLOR: the specular interpolated on its own",
                       "GL_SINGLE_COLOR oder GL_SEPARATE_SPECULAR_COLOR: der spekulare Anteil für sich interpoliert"},
                      gl("glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, ...)")},
                     &Variant::separateSpecular,
                     {{"single", {"single", "einfach"}, false}, {"separate", {"separate", "getrennt"}, true}},
                     {{"separateSpecular", W::When, "separate"}}),
        choice<bool>("color-material", "colour",
                     {gl("GL_COLOR_MATERIAL"),
                      {"GL_COLOR_MATERIAL (the current colour is the marker's red)",
                       "GL_COLOR_MATERIAL (die aktuelle Farbe ist das Rot der Markierung)"},
                      {"glEnable(GL_COLOR_MATERIAL): the marker's red", "glEnable(GL_COLOR_MATERIAL): das Rot der "
                                                                        "Markierung"}},
                     &Variant::colorMaterial, {kOff, kOn},
                     {{"materialAmbient", W::MarkerRedWhen, "on"}, {"materialDiffuse", W::MarkerRedWhen, "on"}}),
        choice<model::Shading>("shading", "interpolation",
                               {{"Shading", "Schattierung"},
                                {"glShadeModel, or lighting every pixel (the model's alone)",
                                 "glShadeModel oder Beleuchtung pro Pixel (nur im Modell)"},
                                {"glShadeModel(GL_SMOOTH | GL_FLAT); per-pixel: not GL 1.x",
                                 "glShadeModel(GL_SMOOTH | GL_FLAT); pro Pixel: nicht GL 1.x"}},
                               &Variant::shading,
                               {{"gouraud", gl("Gouraud"), model::Shading::Gouraud},
                                {"flat", {"flat", "flach"}, model::Shading::Flat},
                                {"per-pixel", {"per pixel", "pro Pixel"}, model::Shading::PerPixel}},
                               {{"flatShading", W::When, "flat"}, {"perPixel", W::When, "per-pixel"}}),
        // WebGL 2 has no screen-linear interpolation: the model alone draws it.
        choice<model::Interpolation>(
            "interpolation", "interpolation",
            {gl("Interpolation"),
             {"how colours run across a triangle (screen-linear: the model's alone)",
              "wie die Farben über ein Dreieck verlaufen (auf dem Bildschirm linear: nur im Modell)"},
             gl("glHint(GL_PERSPECTIVE_CORRECTION_HINT, ...)")},
            &Variant::interpolation,
            {{"perspective", {"perspective", "perspektivisch"}, model::Interpolation::Perspective},
             {"screen-linear", {"screen-linear", "auf dem Bildschirm linear"}, model::Interpolation::ScreenLinear}},
            {}),
        whole("segments", "interpolation",
              {{"Segments", "Segmente"},
               {"rim segments, 3 to 360", "Randsegmente, 3 bis 360"},
               {"the fan's rim vertices", "die Randeckpunkte des Fächers"}},
              &Variant::segments, 3, 360, {{"position", W::Geometry}, {"normal", W::Geometry}}),
    };
    return kTable;
}

// Tries the word at argv[i], which must exist, against each option in turn. On true, i stands on
// the last word used, so the caller's loop still advances it by one; on false, i and the reader
// are unchanged and the word is the caller's to deal with.
bool VariantReader::read(int argc, char** argv, int& i)
{
    for (const VariantOption& option : variantOptionTable()) {
        std::string value;
        // The name comes from the table itself, so the other read finds it and this returns true,
        // unless the value is refused and the exception passes through.
        if (readOption(argc, argv, i, option.name, value))
            return read(option.name, "--" + option.name, value);
    }
    return false;
}

// The entry for callers that have the name and the value apart. as is only what messages call the
// option, so it may differ from name; the lookup uses name, without its dashes.
bool VariantReader::read(const std::string& name, const std::string& as, const std::string& value)
{
    const VariantOption* option = optionNamed(name);
    if (!option)
        return false;
    // Recorded only after the value was read, so given_ holds names the table knows, and variant()
    // can look them up without testing for null. An option given twice is recorded twice, and the
    // later value stands.
    option->read(variant_, as, value);
    given_.emplace_back(name, as);
    return true;
}

// Makes the checks that need more than one option and hands back the result. It changes nothing in
// the reader, so it can be called again after further options have been read.
model::Variant VariantReader::variant() const
{
    const model::Variant& v = variant_;
    // With a w of 0 the position is used as a direction, and (0, 0, 0) is none. The two values
    // come from separate options, so the pair can be judged only here: light-w=0 followed by
    // light-position=0,0,1 is as good as the other order. With a w of 1 the origin is a place like
    // any other.
    if (v.lightW == 0.0 && v.lightPosition == model::Triple{0.0, 0.0, 0.0})
        throw Refusal(Message("variant.directional-from-nowhere"));
    // Only options that were given are tested, not fields that differ from the default:
    // --second-light-color is refused while the second light is off even if it repeats the default
    // colour, and a plain default Variant passes.
    for (const auto& [name, as] : given_) {
        const std::optional<Needs>& needs = optionNamed(name)->needs;
        // A need without a refusal is information for the schema alone.
        if (!needs || !needs->refusal)
            continue;
        const VariantOption* other = optionNamed(needs->option);
        // A wrong name in a Needs entry is a mistake in the table and nothing the user typed,
        // hence a logic_error and not a Refusal.
        if (!other)
            throw std::logic_error("--" + name + " needs --" + needs->option + ", which is no option");
        // True when the need is not met. For --second-light-color with the light off, "off" ==
        // "on" is false, which differs from equal, true, so it is refused; with the light on both
        // sides are true and it passes. The comparison is of printed text, so a need's value must
        // be spelled as print spells it.
        if ((other->print(v) == needs->value) != needs->equal)
            throw Refusal(Message(needs->refusal, {as}));
    }
    return v;
}

// Reads one option straight into the caller's v, moving i as VariantReader does, but keeps no list
// of what was given. Conditions on a single value still hold; those between options are not
// tested, so --second-light-color is accepted here with the second light off.
// VariantReader::variant() is the way to have them tested.
bool readVariant(int argc, char** argv, int& i, model::Variant& v)
{
    for (const VariantOption& option : variantOptionTable()) {
        std::string value;
        if (readOption(argc, argv, i, option.name, value)) {
            option.read(v, "--" + option.name, value);
            return true;
        }
    }
    return false;
}

// Reads a list of words as if it were a command line, in either form of an option: {"--shininess",
// "30"} or {"--shininess=30"}. An empty list gives the reader's starting variant.
model::Variant variantOf(const std::vector<std::string>& options)
{
    // The first word stands where a program's name would, so that the loop can start at 1 as for a
    // real argv.
    std::vector<std::string> words{"variant"};
    words.insert(words.end(), options.begin(), options.end());
    // The pointers lead into words, so words must be complete before the first is taken and stay
    // unchanged while argv is in use: another push_back could move the strings. No null pointer
    // closes the array; readOption stops at argc.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    const int argc = static_cast<int>(argv.size());
    VariantReader reader;
    // read moves i past a separate value. When it returns false it has not moved i, so words[i] is
    // the word that no option matched.
    for (int i = 1; i < argc; ++i)
        if (!reader.read(argc, argv.data(), i))
            throw Refusal(Message("variant.not-an-option", {words[static_cast<std::size_t>(i)]}));
    return reader.variant();
}

// Reads what variantSetting writes: name=value words without dashes, parted by blanks, tabs or
// line ends. An empty or blank setting gives the reader's starting variant.
model::Variant variantOfSetting(const std::string& setting)
{
    VariantReader reader;
    std::size_t at = 0;
    while (true) {
        // Skips any run of separators, including leading and trailing ones. For "shininess=30
        // light-w=0" the words start at 0 and 13, and the search from 22, the end of the text,
        // finds nothing and ends the loop.
        at = setting.find_first_not_of(" \t\n", at);
        if (at == std::string::npos)
            break;
        // After the last word find_first_of gives npos, the largest value there is, so the minimum
        // is the end of the text.
        const std::size_t end = std::min(setting.size(), setting.find_first_of(" \t\n", at));
        const std::string word = setting.substr(at, end - at);
        at = end;
        // The first '=' divides the word. shininess= is passed on with an empty value, which the
        // option's read refuses, and =5 has an empty name, which is reported as unknown.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw Refusal(Message("setting.not-name-value", {word}));
        const std::string name = word.substr(0, equals);
        // Messages name the option with its dashes, as on a command line, although the setting
        // leaves them out.
        if (!reader.read(name, "--" + name, word.substr(equals + 1)))
            throw Refusal(Message("setting.unknown", {word}));
    }
    return reader.variant();
}

// Judged by the values alone: a variant whose options were given but repeat the defaults still
// counts as the program's scene.
bool isProgramScene(const model::Variant& variant)
{
    return variant == model::Variant{};
}

// The name and value of each option that differs from the default, in the table's order. Names
// come without dashes.
std::vector<std::pair<std::string, std::string>> variantOptions(const model::Variant& v)
{
    const model::Variant litcone;
    std::vector<std::pair<std::string, std::string>> out;
    // Compared as printed text, which works for each kind of field and keeps the list to
    // differences that can be written down: two values that print alike count as the same.
    for (const VariantOption& option : variantOptionTable())
        if (option.print(v) != option.print(litcone))
            out.emplace_back(option.name, option.print(v));
    return out;
}

// The reverse of variantOfSetting: name=value words with one blank between them, such as
// "shininess=30 light-w=0". The default variant gives an empty string. It relies on no printed
// value containing a blank, so a choice's token must not have one either.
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
    // There is no default case, so that a compiler can warn of a kind left out here. Choices are
    // joined by a bar, as in 45|slant, unlike the comma list a refusal shows.
    switch (o.kind) {
    case OptionKind::Choice: {
        std::string tokens;
        for (const Choice& c : o.choices)
            tokens += (tokens.empty() ? "" : "|") + c.token;
        return tokens;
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

// A number in JSON: null for one that JSON cannot hold (GL's rule with no
// upper end).
std::string jsonNumber(double value)
{
    // The infinite upper end of the attenuation rule is what needs this: JSON has no way to write
    // infinity, and a reader must take null as no limit.
    return std::isfinite(value) ? texts::number(value) : "null";
}

// Writes the two languages by name, and is used for the words of GL's rules. The schema's other
// words go through texts::languages(), so a further language would have to be added here by hand.
std::string jsonText(const Text& text)
{
    return "{\"en\":" + texts::jsonString(text.en) + ",\"de\":" + texts::jsonString(text.de) + "}";
}

// The ways' names in the schema, in WebGlWay's order.
const char* wayName(WebGlWay way)
{
    // The way's number is the index, so a name inserted or moved here must follow the same change
    // in the enumeration.
    static const char* const kWays[] = {"value",         "when",           "eye-position",    "eye-direction",
                                        "light-matrix",  "turned-point",   "marker-red-when", "cone-matrix",
                                        "step-back",     "rescale-factor", "geometry",        "gl-call",
                                        "enabled-unless"};
    // Compares the count alone, not the order, and counts up to EnabledUnless. That way has to
    // stay the last one, or this line has to name the new last one, for the assertion to cover
    // them all.
    static_assert(std::size(kWays) == static_cast<std::size_t>(WebGlWay::EnabledUnless) + 1, "a name for each way");
    return kWays[static_cast<int>(way)];
}

}  // namespace

// The options in English, grouped by notion, each with its placeholder, its help and its default
// in brackets.
std::string variantUsage()
{
    const model::Variant litcone;
    std::string usage = "  " + Message("usage.variant-options").english() + "\n";
    for (const Notion& notion : notions()) {
        usage += "   " + std::string(notion.title.en) + ":\n";
        for (const VariantOption& o : variantOptionTable()) {
            // The whole table is walked once for each notion, so a group is complete even if its
            // rows do not stand together. std::string makes this a comparison of characters.
            if (std::string(o.notion) != notion.id)
                continue;
            std::string words = "    --" + o.name + " " + placeholder(o);
            // Pads to column 42 but leaves at least one blank: the 22 characters of --shininess
            // NUMBER with its indent grow to 42, while the 45 of --interpolation
            // perspective|screen-linear get a single blank and push their help to the right.
            words.resize(std::max<std::size_t>(words.size() + 1, 42), ' ');
            usage += words + o.help.en + " [" + o.print(litcone) + "]\n";
        }
    }
    return usage;
}

// The notions and options as one JSON object, put together by appending to a single string. The
// English title, sentence, label, help and call stand directly in each entry, and again under
// "words" beside the other languages.
std::string variantSchema()
{
    using texts::jsonString;
    const model::Variant litcone;
    std::string json = "{\"languages\":[";
    // The last character written tells whether a comma is due: straight after the opening bracket
    // it is not. The loops over notions, options and languages use the same test, so nothing, not
    // even a blank, may be written between an opening bracket and its first entry.
    for (const texts::Language language : texts::languages())
        json += (json.back() == '[' ? "" : ",") + jsonString(texts::codeOf(language));
    json += "],\"notions\":[";
    for (const Notion& n : notions()) {
        // std::string is needed here because two string literals cannot be added with +. The right
        // side is complete before it is appended, so json.back() still sees the text as it was.
        json += (json.back() == '[' ? "{" : ",{") + std::string("\"id\":") + jsonString(n.id)
                + ",\"title\":" + jsonString(n.title.en) + ",\"sentence\":" + jsonString(n.sentence.en)
                + ",\"section\":" + jsonString(n.section) + ",\"words\":{";
        // Here the opening brace after "words" marks the first language; after it the text ends in
        // a closing brace and a comma is due.
        for (const texts::Language language : texts::languages())
            json += (json.back() == '{' ? "" : ",") + jsonString(texts::codeOf(language)) + ":{\"title\":"
                    + jsonString(n.title.in(language)) + ",\"sentence\":" + jsonString(n.sentence.in(language)) + "}";
        json += "}}";
    }
    json += "],\"options\":[";
    // Indexed by the number of the OptionKind, so the names must stay in that enumeration's order,
    // and a new kind needs its name here as well as in placeholder().
    static const char* const kKinds[] = {"choice", "whole", "decimal", "triple", "colour"};
    for (const VariantOption& o : variantOptionTable()) {
        // The default is the printed text even for a number, so it is a JSON string that read
        // takes back, while low and high are JSON numbers.
        json += (json.back() == '[' ? "{" : ",{") + std::string("\"name\":") + jsonString(o.name) + ",\"notion\":"
                + jsonString(o.notion) + ",\"label\":" + jsonString(o.label.en) + ",\"call\":" + jsonString(o.call.en)
                + ",\"help\":" + jsonString(o.help.en) + ",\"kind\":" + jsonString(kKinds[static_cast<int>(o.kind)])
                + ",\"default\":" + jsonString(o.print(litcone)) + ",\"low\":" + jsonNumber(o.low)
                + ",\"high\":" + jsonNumber(o.high) + ",\"choices\":[";
        for (std::size_t c = 0; c < o.choices.size(); ++c)
            json += (c ? "," : "") + jsonString(o.choices[c].token);
        json += "],\"also\":[";
        for (std::size_t a = 0; a < o.alsoAllowed.size(); ++a)
            json += (a ? "," : "") + jsonNumber(o.alsoAllowed[a]);
        json += "],\"words\":{";
        // choices here holds the translated words, in the same order as the tokens in the outer
        // choices, so that a reader can pair them by index.
        for (const texts::Language language : texts::languages()) {
            json += (json.back() == '{' ? "" : ",") + jsonString(texts::codeOf(language))
                    + ":{\"label\":" + jsonString(o.label.in(language)) + ",\"help\":" + jsonString(o.help.in(language))
                    + ",\"call\":" + jsonString(o.call.in(language)) + ",\"choices\":[";
            for (std::size_t c = 0; c < o.choices.size(); ++c)
                json += (c ? "," : "") + jsonString(o.choices[c].word.in(language));
            json += "]}";
        }
        json += "},\"glRule\":";
        // Always written, as null where there is no rule, so the key can be relied on. std::string
        // around null gives both branches one type.
        json += o.glRule ? "{\"words\":" + jsonText(o.glRule->words) + ",\"low\":" + jsonNumber(o.glRule->low)
                               + ",\"high\":" + jsonNumber(o.glRule->high) + "}"
                         : std::string("null");
        json += ",\"webgl\":[";
        // An option may have several entries, one for each thing it sets: --cull has three, two of
        // them for cullFace with different tokens. Their order is kept.
        for (std::size_t w = 0; w < o.webgl.size(); ++w) {
            const WebGl& use = o.webgl[w];
            json += (w ? ",{" : "{") + std::string("\"target\":") + jsonString(use.target)
                    + ",\"way\":" + jsonString(wayName(use.way));
            // Only the first character is looked at, so choice and gl must point to a string, an
            // empty one meaning that the key is left out. The entry for position has only its
            // target and way; the one for cullFace with back also has its choice and BACK.
            if (*use.choice)
                json += ",\"choice\":" + jsonString(use.choice);
            if (*use.gl)
                json += ",\"gl\":" + jsonString(use.gl);
            json += "}";
        }
        json += "],\"needs\":";
        // refused says whether VariantReader would reject the option when the need is not met,
        // true for the second light's options and false for the spot's. The refusal's message key
        // itself is not passed on.
        json += o.needs ? "{\"option\":" + jsonString(o.needs->option) + ",\"value\":" + jsonString(o.needs->value)
                              + ",\"equal\":" + (o.needs->equal ? "true" : "false")
                              + ",\"refused\":" + (o.needs->refusal ? "true" : "false") + "}"
                        : std::string("null");
        json += "}";
    }
    // Closes the list of options and the outer object; each option has closed its own brace inside
    // the loop.
    return json + "]}";
}

}  // namespace options
