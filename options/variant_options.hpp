// The options that change litcone's scene, read from a command line the
// same way by every tool and by the web page's model: the variants of the
// lesson, and the whole numbers and option values they take. One table
// holds them all, each row with its words in English and German, the GL
// call it changes and what it sets in the page's WebGL drawing: the parser,
// the usage text, the printer, LITCONE_VARIANT and the web page's controls
// are made from it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/cone_model.hpp"
#include "options/command_line.hpp"
#include "texts/texts.hpp"

namespace options {

// A notion of the lesson that a group of options changes: its title (the
// lesson's heading), a sentence of what to look for, and the lesson's
// section on it.
struct Notion {
    const char* id;
    texts::Text title;
    texts::Text sentence;
    const char* section;  // the anchor of the lesson's section, in both lessons
};

// What an option takes: one of named choices, a whole number, a decimal
// number, three numbers, or a colour (three numbers from 0 to 1).
enum class OptionKind { Choice, Whole, Decimal, Triple, Colour };

// One of a choice's values: the token the tools take, and its word on the
// page.
struct Choice {
    std::string token;
    texts::Text word;
};

// How the page's WebGL drawing (web/fixed_function.js) takes an option: what
// it sets (a uniform of the shader, or a part of GL's state) and in which way.
enum class WebGlWay {
    Value,          // the uniform is the value: a float, or a vec3 for three numbers
    When,           // a bool uniform, true when the value is the choice
    EyePosition,    // the vec4 (x, y, z, w) of --light-position and --light-w through the light's matrix
    EyeDirection,   // the direction (x, y, z, 0) through the light's matrix, made unit length
    LightMatrix,    // which matrix the light is given with: the modelview, or when the value is the choice
                    // the modelview without the turns (the step back alone, when it is in the modelview)
    TurnedPoint,    // the vec3 of the point (x, y, z, 1) through the modelview
    MarkerRedWhen,  // the uniform is the marker's red (1, 0, 0) when the value is the choice, else the
                    // material's own colour
    ConeMatrix,     // the cone's modelview is the modelview times glScalef(x, y, z); the normal matrix is its
                    // inverse transpose
    StepBack,       // glTranslatef(0, 0, -2) goes into the target matrix (the projection or the modelview)
                    // when the value is the choice
    RescaleFactor,  // when the value is the choice, 1 over the length of the normal matrix's third column,
                    // else 1
    Geometry,       // the fan's positions and normals, as litcone sends them
    GlCall,         // gl.<target>(gl.<gl>) when the value is the choice
    EnabledUnless,  // gl.enable(gl.<target>), or gl.disable when the value is the choice
};

struct WebGl {
    const char* target;
    WebGlWay way;
    const char* choice = "";
    const char* gl = "";  // GlCall's argument
};

// GL's own rule for the values it refuses: it takes those from low to high
// (and the option's values also allowed); the message for a value beyond
// them says so.
struct GlRule {
    texts::Text words;
    double low;
    double high;
};

// What an option needs of another to change anything: the other's value, or
// any value but that one. Without it, the option is refused with the
// message of that name ({1}: the option as written), or it changes nothing
// (no message).
struct Needs {
    const char* option;  // without "--"
    const char* value;   // as the option takes it
    bool equal;          // the other has the value; false: any value but it
    const char* refusal = nullptr;
};

struct VariantOption {
    std::string name;  // without "--"
    const char* notion;
    texts::Text label;  // a few words for a control
    texts::Text help;   // one line
    texts::Text call;   // the GL call it changes
    OptionKind kind;
    std::vector<Choice> choices;      // for a choice
    double low = 0, high = 0;         // for numbers, each of a triple's
    std::vector<double> alsoAllowed;  // values beyond the range that are taken
    std::optional<GlRule> glRule;
    std::vector<WebGl> webgl;  // none: WebGL cannot draw what it changes
    std::optional<Needs> needs;
    // Reads the value into the variant; throws texts::Refusal naming the
    // option as `as` has it ("--shininess") and what is wrong with the
    // value.
    std::function<void(model::Variant&, const std::string& as, const std::string& text)> read;
    // The variant's value, as the option takes it: reading it back gives the
    // same value.
    std::function<std::string(const model::Variant&)> print;
};

// The lesson's notions in the lesson's order, and the options, each in
// one of them, in the same order.
const std::vector<Notion>& notions();
const std::vector<VariantOption>& variantOptionTable();

// The variant options of a command line, read one by one, and the variant
// they give once all are read: what one option needs of another (a second
// light's colour needs the second light) is checked then.
class VariantReader {
public:
    // Reads the option at argv[i] if it is one of the variant options (the
    // usage lists them), moving i past its value. Returns false for any
    // other word. Throws texts::Refusal naming what is wrong with the value.
    bool read(int argc, char** argv, int& i);
    // Reads the value of the option of that name (without "--"), named as
    // `as` writes it in a message; false if no option has that name.
    bool read(const std::string& name, const std::string& as, const std::string& value);
    // Throws texts::Refusal for options that need others that are not given.
    model::Variant variant() const;

private:
    model::Variant variant_;
    std::vector<std::pair<std::string, std::string>> given_;  // each option's name and the name as written
};

// One variant option at argv[i] into the variant, as VariantReader::read,
// without what the options need of each other.
bool readVariant(int argc, char** argv, int& i, model::Variant& variant);
bool isProgramScene(const model::Variant& variant);

// The variant that these options give, such as {"--shading", "flat"}.
// Throws texts::Refusal for a word that is not a variant option, a value
// the option refuses, or options that need others.
model::Variant variantOf(const std::vector<std::string>& options);

// The options that give this variant, as names (without "--") and values,
// in the table's order; none for the program's own scene.
std::vector<std::pair<std::string, std::string>> variantOptions(const model::Variant& variant);

// The variant as litcone-variant takes it in LITCONE_VARIANT: NAME=VALUE
// words, one for each option that variantOptions gives.
std::string variantSetting(const model::Variant& variant);
// And back: the variant of a setting. Throws texts::Refusal as variantOf
// does, naming a word that is not NAME=VALUE of an option as it was given.
model::Variant variantOfSetting(const std::string& setting);

// The variant options' part of a tool's --help: each option with its
// values, what it changes and litcone's own value, under its notion.
std::string variantUsage();

// The table as JSON, for the web page's controls and its WebGL drawing:
// the notions and options with their words in English (as the page has
// read them so far) and, under "words", in each language; each option's
// choices, range, GL's rule, WebGL use and what it needs of another.
std::string variantSchema();

}  // namespace options
