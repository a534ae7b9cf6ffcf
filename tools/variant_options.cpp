/*
 * Turns command-line words into a model::Variant and a Variant back into words. readVariant tries
 * the option names in turn through readOption, which finds the value and advances the caller's
 * index, and then hands the text to a reader that checks its form and range. variantOf runs the
 * same path over a list of strings. In the other direction, variantOptions compares a variant with
 * a default-constructed one and keeps the differences, which variantSetting joins into one line.
 * Refused input is reported as std::invalid_argument with a text that names the option or word.
 */
#include "variant_options.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace tools {

// On success i rests on the last word used: the value in the two-word form, the option itself in
// the "=" form. The caller's loop still has to step past it. Without a match, i and value stay
// untouched, so the same word can be tried against the next name.
bool readOption(int argc, char** argv, int& i, const std::string& name, std::string& value)
{
    const std::string word = argv[i];
    const std::string option = "--" + name;
    if (word == option) {
        // Only the end of the command line counts as a missing value. The next word is taken
        // whatever it looks like, so that negative values such as -2 or -1,0,0 get through.
        if (i + 1 == argc)
            throw std::invalid_argument(option + " needs a value");
        value = argv[++i];
        return true;
    }
    // Searching backwards from position 0 tests the start of the word alone. "--cull=back" gives
    // "back"; "--cull=" gives an empty value, which the value readers below refuse.
    if (word.rfind(option + "=", 0) == 0) {
        value = word.substr(option.size() + 1);
        return true;
    }
    return false;
}

namespace {

// A decimal number such as 0.5 or -2, from low to high.
double readDecimal(const std::string& option, const std::string& text, double low, double high)
{
    std::ostringstream range;
    range << " (a number from " << low << " to " << high << ")";
    std::smatch parts;
    // The whole text has to match, so "+1", ".5", "5." and "1e3" are refused although std::stod
    // would take them. Group 1 holds the digits before the point, group 3 those after it, empty if
    // there is no point.
    if (!std::regex_match(text, parts, std::regex("-?([0-9]+)(\\.([0-9]+))?")))
        throw std::invalid_argument("not a number for " + option + ": \"" + text + "\"" + range.str());
    if (parts[3].length() > 6)
        throw std::invalid_argument("too many decimals for " + option + ": " + text + " (at most 6)");
    // std::stod throws an exception of its own for a number too large for a double. A whole part
    // of more than 15 digits therefore becomes an infinity of the right sign, which the range
    // check below refuses with the usual message.
    const double number = parts[1].length() > 15 ? (text.front() == '-' ? -HUGE_VAL : HUGE_VAL) : std::stod(text);
    if (number < low || number > high)
        throw std::invalid_argument("out of range for " + option + ": " + text + range.str());
    return number;
}

// Three numbers separated by commas, such as 1,0.5,0.
model::Triple readTriple(const std::string& option, const std::string& text, double low, double high)
{
    std::smatch parts;
    // Only the two commas are checked here, and the pieces may be empty: "1,0" fails at this
    // point, while "1,,0" passes and is refused by readDecimal for its empty second number.
    if (!std::regex_match(text, parts, std::regex("([^,]*),([^,]*),([^,]*)")))
        throw std::invalid_argument("not three numbers for " + option + ": \"" + text + "\" (such as 1,0.5,0)");
    // A braced list is evaluated from left to right, so the first bad number is the one reported.
    return {readDecimal(option, parts[1], low, high), readDecimal(option, parts[2], low, high),
            readDecimal(option, parts[3], low, high)};
}

// One of the named choices, as the value of the option.
template <typename T>
T readChoice(const std::string& option, const std::string& text, const std::vector<std::pair<const char*, T>>& choices)
{
    // Collects the names passed over during the search; when nothing matches it holds them all,
    // such as "none, back, front", for the message.
    std::string names;
    for (const auto& [name, value] : choices) {
        if (text == name)
            return value;
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    throw std::invalid_argument("not a value for " + option + ": \"" + text + "\" (use " + names + ")");
}

const std::vector<std::pair<const char*, bool>> kOnOff{{"off", false}, {"on", true}};

} // namespace

// Each option's field is assigned before the checks that follow it, so after an exception v may
// hold the refused value and should not be used. A new option needs a branch here and a matching
// line in variantOptions.
bool readVariant(int argc, char** argv, int& i, model::Variant& v)
{
    std::string value;
    // A match has already moved i and filled value, so no further name may be tried after it; the
    // else-if chain ensures that. Names are compared whole, which keeps "normals" and "normalize"
    // apart in any order.
    const auto is = [&](const char* name) { return readOption(argc, argv, i, name, value); };
    if (is("normals")) {
        // The type is spelled out because a nested braced list gives the compiler nothing to
        // deduce T from.
        v.normals = readChoice<model::Normals>("--normals", value, {{"45", model::Normals::FortyFive}, {"slant", model::Normals::Slant}});
    } else if (is("shading")) {
        v.shading = readChoice<model::Shading>("--shading", value,
                                               {{"gouraud", model::Shading::Gouraud},
                                                {"flat", model::Shading::Flat},
                                                {"per-pixel", model::Shading::PerPixel}});
    } else if (is("shininess")) {
        // GL takes any shininess from 0 to 128, whole or not.
        v.shininess = readDecimal("--shininess", value, 0.0, 128.0);
    } else if (is("segments")) {
        v.segments = readNumber("--segments", value, 3, 360);
    } else if (is("rim-normals")) {
        v.unitRimNormals = readChoice<bool>("--rim-normals", value, {{"unit", true}, {"raw", false}});
    } else if (is("normalize")) {
        v.normalize = readChoice<bool>("--normalize", value, kOnOff);
    } else if (is("apex-normal")) {
        v.apexNormal = readChoice<model::ApexNormal>(
            "--apex-normal", value, {{"shared", model::ApexNormal::Shared}, {"per-triangle", model::ApexNormal::PerTriangle}});
    } else if (is("interpolation")) {
        v.interpolation = readChoice<model::Interpolation>(
            "--interpolation", value,
            {{"perspective", model::Interpolation::Perspective}, {"screen-linear", model::Interpolation::ScreenLinear}});
    } else if (is("light-w")) {
        v.lightW = readChoice<double>("--light-w", value, {{"1", 1.0}, {"0", 0.0}});
    } else if (is("light-fixed-to")) {
        v.lightFixedTo = readChoice<model::LightFixedTo>(
            "--light-fixed-to", value, {{"cone", model::LightFixedTo::Cone}, {"eye", model::LightFixedTo::Eye}});
    } else if (is("viewer")) {
        v.localViewer = readChoice<bool>("--viewer", value, {{"infinite", false}, {"local", true}});
    } else if (is("step-back")) {
        v.stepBack = readChoice<model::StepBack>(
            "--step-back", value, {{"projection", model::StepBack::Projection}, {"modelview", model::StepBack::Modelview}});
    } else if (is("two-sided")) {
        v.twoSided = readChoice<bool>("--two-sided", value, kOnOff);
    } else if (is("cull")) {
        v.cull = readChoice<model::Cull>("--cull", value,
                                         {{"none", model::Cull::Off}, {"back", model::Cull::Back}, {"front", model::Cull::Front}});
    } else if (is("attenuation")) {
        v.attenuation = readTriple("--attenuation", value, 0.0, 100.0);
        // No factor can be negative after readTriple's range check, so the sum is 0 only if all
        // three are. GL divides the light by a sum of these factors, which would then be 0 at
        // every distance.
        if (v.attenuation[0] + v.attenuation[1] + v.attenuation[2] == 0.0)
            throw std::invalid_argument("--attenuation needs a factor above 0 (1,0,0 is none)");
    } else if (is("spot-direction")) {
        v.spotDirection = readTriple("--spot-direction", value, -100.0, 100.0);
        // Components may be negative here, so a sum would not do as the test: 1,-1,0 adds up to 0
        // and is still a direction.
        if (v.spotDirection == model::Triple{0.0, 0.0, 0.0})
            throw std::invalid_argument("--spot-direction needs a direction, not 0,0,0");
    } else if (is("spot-cutoff")) {
        // GL takes a cutoff from 0 to 90 degrees, or 180 for no spot cone.
        v.spotCutoff = readDecimal("--spot-cutoff", value, 0.0, 180.0);
        // readDecimal has admitted 0 to 180; this cuts out the gap between. 90 and 180 pass, 120
        // is refused.
        if (v.spotCutoff > 90.0 && v.spotCutoff != 180.0)
            throw std::invalid_argument("out of range for --spot-cutoff: " + value + " (0 to 90 degrees, or 180 for none)");
    } else if (is("spot-exponent")) {
        v.spotExponent = readDecimal("--spot-exponent", value, 0.0, 128.0);
    } else if (is("material-ambient")) {
        v.materialAmbient = readTriple("--material-ambient", value, 0.0, 1.0);
    } else if (is("material-diffuse")) {
        v.materialDiffuse = readTriple("--material-diffuse", value, 0.0, 1.0);
    } else if (is("material-specular")) {
        v.materialSpecular = readTriple("--material-specular", value, 0.0, 1.0);
    } else if (is("light-ambient")) {
        v.lightAmbient = readTriple("--light-ambient", value, 0.0, 1.0);
    } else if (is("light-diffuse")) {
        v.lightDiffuse = readTriple("--light-diffuse", value, 0.0, 1.0);
    } else if (is("light-specular")) {
        v.lightSpecular = readTriple("--light-specular", value, 0.0, 1.0);
    } else if (is("color-material")) {
        v.colorMaterial = readChoice<bool>("--color-material", value, kOnOff);
    } else {
        return false;
    }
    return true;
}

model::Variant variantOf(const std::vector<std::string>& options)
{
    // The first word stands where a program's name would, since the loop below starts at 1 as it
    // would for a real command line.
    std::vector<std::string> words{"variant"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must not be changed or resized from here
    // on.
    for (std::string& word : words)
        argv.push_back(word.data());
    const int argc = static_cast<int>(argv.size());
    model::Variant variant;
    // For {"--shading", "flat"} argc is 3: readVariant moves i from 1 to 2, and the loop's step
    // ends it at 3. On a refusal i has not moved, so it still indexes the unknown word.
    for (int i = 1; i < argc; ++i)
        if (!readVariant(argc, argv.data(), i, variant))
            throw std::invalid_argument("not a variant option: \"" + words[static_cast<std::size_t>(i)] + "\"");
    return variant;
}

// Compares values, not what was typed: an option given with its default value still counts as the
// program's scene.
bool isProgramScene(const model::Variant& variant)
{
    return variant == model::Variant{};
}

namespace {

std::string number(double value)
{
    // A stream drops trailing zeros, giving "20" for 20.0 where std::to_string would give
    // "20.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}

// Joins without spaces, the form readTriple expects; variantSetting also relies on it, as it
// separates its words by spaces.
std::string numbers(const model::Triple& t)
{
    return number(t[0]) + "," + number(t[1]) + "," + number(t[2]);
}

} // namespace

std::vector<std::pair<std::string, std::string>> variantOptions(const model::Variant& v)
{
    const model::Variant d;
    std::vector<std::pair<std::string, std::string>> out;
    // The value's text is built before the call even when the field does not differ and it is
    // dropped.
    const auto add = [&](bool differs, const char* name, const std::string& value) {
        if (differs)
            out.emplace_back(name, value);
    };
    // The words here and below have to be spelled as in readVariant's choices, or the result could
    // not be read back. The last arm of each conditional stands for whatever value the others
    // leave.
    add(v.normals != d.normals, "normals", v.normals == model::Normals::Slant ? "slant" : "45");
    add(v.shading != d.shading, "shading",
        v.shading == model::Shading::Flat ? "flat" : v.shading == model::Shading::PerPixel ? "per-pixel" : "gouraud");
    add(v.shininess != d.shininess, "shininess", number(v.shininess));
    add(v.segments != d.segments, "segments", std::to_string(v.segments));
    add(v.unitRimNormals != d.unitRimNormals, "rim-normals", v.unitRimNormals ? "unit" : "raw");
    add(v.normalize != d.normalize, "normalize", v.normalize ? "on" : "off");
    add(v.apexNormal != d.apexNormal, "apex-normal", v.apexNormal == model::ApexNormal::PerTriangle ? "per-triangle" : "shared");
    add(v.interpolation != d.interpolation, "interpolation",
        v.interpolation == model::Interpolation::ScreenLinear ? "screen-linear" : "perspective");
    add(v.lightW != d.lightW, "light-w", number(v.lightW));
    add(v.lightFixedTo != d.lightFixedTo, "light-fixed-to", v.lightFixedTo == model::LightFixedTo::Eye ? "eye" : "cone");
    add(v.localViewer != d.localViewer, "viewer", v.localViewer ? "local" : "infinite");
    add(v.stepBack != d.stepBack, "step-back", v.stepBack == model::StepBack::Modelview ? "modelview" : "projection");
    add(v.twoSided != d.twoSided, "two-sided", v.twoSided ? "on" : "off");
    add(v.cull != d.cull, "cull", v.cull == model::Cull::Back ? "back" : v.cull == model::Cull::Front ? "front" : "none");
    add(v.attenuation != d.attenuation, "attenuation", numbers(v.attenuation));
    add(v.spotDirection != d.spotDirection, "spot-direction", numbers(v.spotDirection));
    add(v.spotCutoff != d.spotCutoff, "spot-cutoff", number(v.spotCutoff));
    add(v.spotExponent != d.spotExponent, "spot-exponent", number(v.spotExponent));
    add(v.materialAmbient != d.materialAmbient, "material-ambient", numbers(v.materialAmbient));
    add(v.materialDiffuse != d.materialDiffuse, "material-diffuse", numbers(v.materialDiffuse));
    add(v.materialSpecular != d.materialSpecular, "material-specular", numbers(v.materialSpecular));
    add(v.lightAmbient != d.lightAmbient, "light-ambient", numbers(v.lightAmbient));
    add(v.lightDiffuse != d.lightDiffuse, "light-diffuse", numbers(v.lightDiffuse));
    add(v.lightSpecular != d.lightSpecular, "light-specular", numbers(v.lightSpecular));
    add(v.colorMaterial != d.colorMaterial, "color-material", v.colorMaterial ? "on" : "off");
    return out;
}

// Gives, for instance, "shading=flat segments=12", and an empty string if nothing differs.
// Per-pixel shading and screen-linear interpolation are written out too, although the reader in
// variant_scene.cpp refuses them.
std::string variantSetting(const model::Variant& variant)
{
    std::string setting;
    for (const auto& [name, value] : variantOptions(variant))
        setting += (setting.empty() ? "" : " ") + name + "=" + value;
    return setting;
}

int readNumber(const std::string& option, const std::string& text, int low, int high)
{
    const std::string range = " (a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ")";
    // Tested first so that 1.5 is told it is not whole, rather than not a number.
    if (std::regex_match(text, std::regex("-?[0-9]+\\.[0-9]+")))
        throw std::invalid_argument("not a whole number for " + option + ": " + text + range);
    if (!std::regex_match(text, std::regex("-?[0-9]+")))
        throw std::invalid_argument("not a number for " + option + ": \"" + text + "\"" + range);
    // Digits beyond any limit are out of range, not a number too big to read.
    const bool negative = text.front() == '-';
    const std::string digits = text.substr(negative ? 1 : 0);
    // Counts the digits after any leading zeros. "0012" has 4 digits with the first non-zero at 2,
    // so 2 count; for "000" the search finds nothing, std::min turns that into 3, and 0 count.
    const std::size_t significant = digits.size() - std::min(digits.size(), digits.find_first_not_of('0'));
    // Nine digits fit a 32-bit int, so std::stoi cannot overflow. Longer numbers become INT_MIN or
    // INT_MAX, which the range check refuses only while low and high lie strictly between those
    // two.
    const int number = significant > 9 ? (negative ? INT_MIN : INT_MAX) : std::stoi(text);
    if (number < low || number > high)
        throw std::invalid_argument("out of range for " + option + ": " + text + range);
    return number;
}

} // namespace tools
