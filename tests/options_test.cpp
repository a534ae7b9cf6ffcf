// The readers every tool and the page's model share, without X: the
// variant options (each value refused with its message in English and
// German, each edge value taken, what one option needs of another, in
// pairs), numbers printed so that reading them back gives the same value
// everywhere they are printed, the usage by notion, the schema's words and
// WebGL uses, key words and window sizes, and litcone-variant's setting,
// which it checks before it opens a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

#include "lifetime/process.hpp"
#include "options/variant_options.hpp"
#include "pose/key_words.hpp"
#include "pose/pose.hpp"
#include "texts/texts.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using texts::Language;

// A value of 40,000 digits, past any reader's limits.
const std::string kEndless(40000, '2');

// The options as the tools print them: "--name value ...".
std::string printed(const model::Variant& variant)
{
    // variantOptions gives pairs of name and value only for what differs from litcone's own scene,
    // so the untouched scene prints as an empty text. Shininess 20 given with leading zeros prints
    // nothing, 12.5 prints "--shininess 12.5".
    std::string text;
    for (const auto& [name, value] : options::variantOptions(variant))
        text += (text.empty() ? "--" : " --") + name + " " + value;
    return text;
}

// Splits at white space alone and knows no quoting. That is enough for the printed options, whose
// values hold no blanks, but a value that is empty or has a blank in it cannot pass through here.
// Such cases give their words as a list instead.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// One row of the refusal table: the words as a command line would hand them over, and what the
// refusal must say. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores and must differ from every other row's.
struct Refused {
    const char* name;
    std::vector<std::string> words;
    // Compared for equality, so a changed word in the English texts fails the row.
    std::string english;  // the whole message
    // Only searched for, so it should be a part that tells this refusal from the others, such as
    // the range or the reason.
    std::string german;   // a part of the German one
};

// GoogleTest finds this overload through the argument's namespace and uses it wherever it shows
// the parameter. Without it the rows would be dumped as raw bytes, so it must stay in the same
// namespace as the struct.
void PrintTo(const Refused& r, std::ostream* out)
{
    *out << r.name;
}

class VariantRefusal : public ::testing::TestWithParam<Refused> { };

// Refused, the message says why in both languages; nothing is read.
TEST_P(VariantRefusal, NamesTheFaultInBothLanguages)
{
    const Refused& r = GetParam();
    // Only a texts::Refusal is caught. An exception of another type leaves the test body, and
    // GoogleTest reports it as a failure of this row.
    try {
        const model::Variant taken = options::variantOf(r.words);
        // Reached only when nothing was thrown. The options printed here show what the reader made
        // of the words, which tells a value taken wrongly from a value dropped.
        ADD_FAILURE() << "took the variant " << printed(taken);
    } catch (const texts::Refusal& refusal) {
        // One refusal carries its message for both languages, so a single throw serves both
        // checks.
        EXPECT_EQ(refusal.message().english(), r.english);
        EXPECT_NE(refusal.message().in(Language::German).find(r.german), std::string::npos)
            << "expected \"" << r.german << "\" in the German, saw: " << refusal.message().in(Language::German);
    }
}

// Follows the range in a message when the value is one GL itself would refuse. Words that are no
// number at all get the range without this rule, since there is no value GL could have judged.
const std::string kShininessRule = "GL refuses any other shininess with GL_INVALID_VALUE and keeps the one it had";
// Belongs to negative factors only: -1 is refused with it, while 100.000001, which is past the
// tools' own limit of 100, is refused without it.
const std::string kAttenuationRule =
    "GL refuses a negative attenuation factor with GL_INVALID_VALUE and keeps the one it had";

// A value of 40000 digits is quoted by its first 64 characters, an ellipsis and its length, while
// the 116 characters of 100 zeros, a 1 and 15 zeros are quoted whole. Both are out of range, not
// "not a number": digits too many to hold still make a number. In a triple the message quotes the
// one part at fault, as "" for the middle of 1,,1. The last rows give the same fault in both
// orders, since what options need of each other is judged on the whole list: a later
// --second-light off undoes an earlier on.
INSTANTIATE_TEST_SUITE_P(
    Values, VariantRefusal,
    ::testing::Values(
        Refused{"shininess_not_a_number",
                {"--shininess", "shiny"},
                "not a number for --shininess: \"shiny\" (a number from 0 to 128)",
                "keine Zahl für --shininess: „shiny“"},
        Refused{"shininess_above_gl",
                {"--shininess", "128.5"},
                "out of range for --shininess: 128.5 (a number from 0 to 128): " + kShininessRule,
                "(eine Zahl von 0 bis 128): GL lehnt jeden anderen Glanzexponenten"},
        Refused{"shininess_below_gl",
                {"--shininess", "-0.000001"},
                "out of range for --shininess: -0.000001 (a number from 0 to 128): " + kShininessRule,
                "Glanzexponenten"},
        Refused{"shininess_endless",
                {"--shininess", kEndless},
                "out of range for --shininess: " + kEndless.substr(0, 64)
                    + "… (40000 characters) (a number from 0 to 128): " + kShininessRule,
                "(40\u202F000 Zeichen)"},
        Refused{"shininess_endless_zeros_then_digits",
                {"--shininess", std::string(100, '0') + "1" + std::string(15, '0')},
                "out of range for --shininess: " + std::string(100, '0') + "1" + std::string(15, '0')
                    + " (a number from 0 to 128): " + kShininessRule,
                "außerhalb des Bereichs"},
        Refused{"decimal_without_digits",
                {"--shininess", "-"},
                "not a number for --shininess: \"-\" (a number from 0 to 128)",
                "keine Zahl"},
        Refused{"decimal_point_alone",
                {"--shininess", "20."},
                "not a number for --shininess: \"20.\" (a number from 0 to 128)",
                "keine Zahl"},
        Refused{"decimal_comma",
                {"--shininess", "4,5"},
                "not a number for --shininess: \"4,5\" (a number from 0 to 128)",
                "keine Zahl"},
        Refused{"decimal_with_a_plus",
                {"--shininess", "+5"},
                "not a number for --shininess: \"+5\" (a number from 0 to 128)",
                "keine Zahl"},
        Refused{"decimal_with_an_exponent",
                {"--shininess", "1e-06"},
                "not a number for --shininess: \"1e-06\" (a number from 0 to 128)",
                "keine Zahl"},
        Refused{"too_many_decimals",
                {"--spot-exponent", "1.0000001"},
                "too many decimals for --spot-exponent: 1.0000001 (at most 6)",
                "zu viele Nachkommastellen"},
        Refused{"cutoff_between",
                {"--spot-cutoff", "179.9"},
                "out of range for --spot-cutoff: 179.9 (a number from 0 to 90, or 180): GL refuses any other cutoff "
                "with GL_INVALID_VALUE and keeps the one it had",
                "(eine Zahl von 0 bis 90 oder 180): GL lehnt jeden anderen halben Öffnungswinkel"},
        Refused{"negative_attenuation",
                {"--attenuation", "1,-1,0"},
                "out of range for --attenuation: -1 (a number from 0 to 100): " + kAttenuationRule,
                "GL lehnt einen negativen Abschwächungsfaktor mit GL_INVALID_VALUE ab"},
        // Beyond the tools' limit, but not GL's: no rule of GL's.
        Refused{"attenuation_beyond_the_tools",
                {"--attenuation", "1,0,100.000001"},
                "out of range for --attenuation: 100.000001 (a number from 0 to 100)",
                "(eine Zahl von 0 bis 100)"},
        Refused{"no_attenuation",
                {"--attenuation", "0,0,0"},
                "--attenuation needs a factor above 0 (1,0,0 is none)",
                "keine Abschwächung"},
        Refused{"two_numbers",
                {"--light-diffuse", "1,1"},
                "not three numbers for --light-diffuse: \"1,1\" (such as 1,0.5,0)",
                "keine drei Zahlen"},
        Refused{"four_numbers",
                {"--light-diffuse", "1,1,1,1"},
                "not three numbers for --light-diffuse: \"1,1,1,1\" (such as 1,0.5,0)",
                "keine drei Zahlen"},
        Refused{"empty_number_in_a_triple",
                {"--scale", "1,,1"},
                "not a number for --scale: \"\" (a number from -10 to 10)",
                "keine Zahl für --scale"},
        Refused{"endless_triple",
                {"--light-position", "1,1," + kEndless},
                "out of range for --light-position: " + kEndless.substr(0, 64)
                    + "… (40000 characters) (a number from -100 to 100)",
                "Zeichen"},
        Refused{"zero_scale",
                {"--scale", "1,0,1"},
                "--scale needs factors other than 0, which would flatten the cone and leave its normals undefined",
                "Faktoren ungleich 0"},
        Refused{"colour_above_one",
                {"--scene-ambient", "0.2,0.2,1.2"},
                "out of range for --scene-ambient: 1.2 (a number from 0 to 1)",
                "(eine Zahl von 0 bis 1)"},
        Refused{"segments_not_whole",
                {"--segments", "4.5"},
                "not a whole number for --segments: 4.5 (a whole number from 3 to 360)",
                "keine ganze Zahl"},
        Refused{"segments_ten_digits",
                {"--segments", "9999999999"},
                "out of range for --segments: 9999999999 (a whole number from 3 to 360)",
                "außerhalb des Bereichs"},
        Refused{"segments_ten_digits_below",
                {"--segments", "-9999999999"},
                "out of range for --segments: -9999999999 (a whole number from 3 to 360)",
                "außerhalb des Bereichs"},
        Refused{"segments_endless",
                {"--segments", kEndless},
                "out of range for --segments: " + kEndless.substr(0, 64)
                    + "… (40000 characters) (a whole number from 3 to 360)",
                "Zeichen"},
        Refused{"segments_empty",
                {"--segments="},
                "not a number for --segments: \"\" (a whole number from 3 to 360)",
                "keine Zahl"},
        Refused{"unknown_choice",
                {"--highlight", "gouraud"},
                "not a value for --highlight: \"gouraud\" (use blinn, phong)",
                "kein Wert für --highlight: „gouraud“ (möglich sind blinn, phong)"},
        Refused{"choice_as_the_page_words_it",
                {"--cull", "Rückseiten"},
                "not a value for --cull: \"Rückseiten\" (use none, back, front)",
                "möglich sind none, back, front"},
        Refused{"missing_value", {"--shininess"}, "--shininess needs a value", "--shininess braucht einen Wert"},
        Refused{"not_an_option", {"--colour", "red"}, "not a variant option: \"--colour\"", "keine Variantenoption"},
        // What one option needs of another, in either order.
        Refused{"second_light_position_without_the_light",
                {"--second-light-position", "1,1,1"},
                "--second-light-position changes the second light, which is off: give --second-light on too",
                "Geben Sie auch --second-light on an"},
        Refused{"second_light_colour_with_the_light_off",
                {"--second-light-color", "1,1,1", "--second-light", "off"},
                "--second-light-color changes the second light, which is off: give --second-light on too",
                "die zweite Lichtquelle, die aus ist"},
        Refused{"second_light_turned_off_again",
                {"--second-light", "on", "--second-light-position", "1,1,1", "--second-light", "off"},
                "--second-light-position changes the second light, which is off: give --second-light on too",
                "aus ist"},
        Refused{"directional_light_from_the_origin",
                {"--light-position", "0,0,0", "--light-w", "0"},
                "--light-position needs a point other than 0,0,0, which a directional light could not point from",
                "keine Richtung"},
        Refused{"directional_light_from_the_origin_w_first",
                {"--light-w", "0", "--light-position", "0,0,0"},
                "--light-position needs a point other than 0,0,0, which a directional light could not point from",
                "gerichtetes Licht"}),
    [](const auto& test) { return std::string(test.param.name); });

// One row of the accepted values: the words given and the one spelling the tools must print for
// them. The two differ where the input has leading or trailing zeros, a minus zero, another order
// or a default.
struct Taken {
    const char* name;
    std::vector<std::string> words;
    // Empty when the words only restate litcone's own scene, because defaults are not printed.
    const char* printed;  // the options as the tools print the variant
};

void PrintTo(const Taken& t, std::ostream* out)
{
    *out << t.name;
}

class VariantEdge : public ::testing::TestWithParam<Taken> { };

// Taken, and printed as the tools print it; the printed options give the
// same variant, on the command line and in LITCONE_VARIANT.
TEST_P(VariantEdge, IsTakenAndReadsBack)
{
    const Taken& t = GetParam();
    // Declared outside the macro, which runs its statement in a block of its own, so that the
    // checks below can use the result.
    model::Variant variant;
    // Fatal, unlike the checks after it: after a refusal the variant would still be litcone's own,
    // and comparing that would only add misleading failures.
    ASSERT_NO_THROW(variant = options::variantOf(t.words)) << "refused " << t.name;
    EXPECT_EQ(printed(variant), t.printed);
    // The printed text is split and read again, and the whole variant is compared, not just the
    // option the row is about. This catches a printed option that changes a second one or that is
    // refused without its partner.
    EXPECT_TRUE(options::variantOf(wordsOf(printed(variant))) == variant) << "printed as " << printed(variant);
    // The setting is the same variant written as NAME=VALUE words for the environment, and it has
    // a reader of its own. Checking both ways keeps the two notations from drifting apart.
    const std::string setting = options::variantSetting(variant);
    EXPECT_TRUE(options::variantOfSetting(setting) == variant) << "LITCONE_VARIANT=\"" << setting << "\"";
}

// A stream's usual six significant digits would turn 20.000001 into 20, which is the default and
// would vanish, and 0.00001 into 1e-05, which the reader refuses. Printing must therefore give
// plain decimals without trailing zeros: 90.000000 comes out as 90 and -0.000 as 0. The order
// printed is the tools' own, so --light-w 0 given first still comes after --light-position. A
// light at 0,0,0 is fine while w is 1, and that w, being the default, is left out.
INSTANTIATE_TEST_SUITE_P(
    Values, VariantEdge,
    ::testing::Values(
        // Leading zeros are not significant, for whole numbers and decimals.
        Taken{"shininess_with_leading_zeros", {"--shininess", "00000000000000000020"}, ""},
        Taken{"shininess_zeros_and_decimals", {"--shininess", std::string(200, '0') + "12.5"}, "--shininess 12.5"},
        Taken{"segments_with_leading_zeros", {"--segments", "0000000000000020"}, "--segments 20"},
        Taken{"segments_endless_zeros", {"--segments", std::string(40000, '0') + "360"}, "--segments 360"},
        // Values that a rounding printer loses or writes with an exponent.
        Taken{"shininess_just_off_litcones", {"--shininess", "20.000001"}, "--shininess 20.000001"},
        Taken{"shininess_of_six_decimals", {"--shininess", "12.345678"}, "--shininess 12.345678"},
        Taken{"shininess_just_below_gls_limit", {"--shininess", "127.999999"}, "--shininess 127.999999"},
        Taken{"light_a_millionth_off_the_axis",
              {"--light-position", "1,0.5,0.000001"},
              "--light-position 1,0.5,0.000001"},
        Taken{"scale_a_millionth", {"--scale", "0.000001,1,1"}, "--scale 0.000001,1,1"},
        Taken{"attenuation_tiny", {"--attenuation", "1,0.00001,0"}, "--attenuation 1,0.00001,0"},
        Taken{"material_diffuse_tiny", {"--material-diffuse", "0.00005,1,1"}, "--material-diffuse 0.00005,1,1"},
        Taken{"spot_exponent_tiny", {"--spot-exponent", "0.00001"}, "--spot-exponent 0.00001"},
        Taken{"minus_zero", {"--light-position", "-0,1,-0.000"}, "--light-position 0,1,0"},
        // The edges of each range.
        Taken{"shininess_0", {"--shininess", "0"}, "--shininess 0"},
        Taken{"shininess_128", {"--shininess=128"}, "--shininess 128"},
        Taken{"cutoff_180_is_litcones", {"--spot-cutoff", "180"}, ""},
        Taken{"cutoff_90", {"--spot-cutoff", "90.000000"}, "--spot-cutoff 90"},
        Taken{"attenuation_at_the_limits", {"--attenuation", "0,0,100"}, "--attenuation 0,0,100"},
        Taken{
            "light_at_the_limits", {"--light-position", "-100,100,-99.999999"}, "--light-position -100,100,-99.999999"},
        Taken{"segments_3", {"--segments", "3"}, "--segments 3"},
        // What one option needs of another, given: in either order.
        Taken{"positional_light_at_the_origin", {"--light-position", "0,0,0"}, "--light-position 0,0,0"},
        Taken{"positional_light_at_the_origin_w_1",
              {"--light-w", "1", "--light-position", "0,0,0"},
              "--light-position 0,0,0"},
        Taken{
            "directional_light", {"--light-w", "0", "--light-position", "0,1,0"}, "--light-position 0,1,0 --light-w 0"},
        Taken{"second_light_position_first",
              {"--second-light-position", "1,1,1", "--second-light", "on"},
              "--second-light on --second-light-position 1,1,1"},
        Taken{"second_light_colour_after",
              {"--second-light", "on", "--second-light-color", "0,0,0"},
              "--second-light on --second-light-color 0,0,0"}),
    [](const auto& test) { return std::string(test.param.name); });

// Every option's default, as the usage and the schema print it, reads back
// as litcone's own value (the second light's with the second light on).
TEST(Options, DefaultsReadBackAsLitconesScene)
{
    // A default-constructed variant is litcone's own scene, the reference for each comparison in
    // this test.
    const model::Variant litcone;
    for (const options::VariantOption& o : options::variantOptionTable()) {
        const std::string value = o.print(litcone);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. The hyphen at the end keeps --second-light itself out: it must read back as off,
        // not be switched on by this test.
        const bool second = o.name.rfind("second-light-", 0) == 0;
        model::Variant expected = litcone;
        // Sets the light on for its dependent options and leaves it off, as in litcone's scene,
        // for the others. Everything else in the variant must stay as it was.
        expected.secondLight = second;
        std::vector<std::string> words{"--" + o.name, value};
        // The options of the second light are refused while it is off, even with their default
        // values. Adding the switch after them is enough, as the order of the words does not
        // matter.
        if (second)
            words.insert(words.end(), {"--second-light", "on"});
        EXPECT_TRUE(options::variantOf(words) == expected) << "--" << o.name << " " << value;
        const std::string entry = "\"name\":\"" + o.name + "\"";
        const std::string schema = options::variantSchema();
        // The place of the option's entry is kept so that the search for its default starts there
        // and cannot be satisfied by an entry further up.
        const std::size_t at = schema.find(entry);
        ASSERT_NE(at, std::string::npos) << "the schema has no --" << o.name;
        EXPECT_NE(schema.find("\"default\":\"" + value + "\"", at), std::string::npos)
            << "the schema's default for --" << o.name;
    }
}

// The usage lists each option once, under its own notion's heading.
TEST(Options, TheUsageListsEachOptionOnceUnderItsNotion)
{
    // Maps an English title to its notion's id: the usage shows titles, while the option table
    // refers to notions by id.
    std::map<std::string, std::string> titles;
    for (const options::Notion& n : options::notions())
        titles[n.title.en] = n.id;
    // Holds one heading for each line on which an option was found, so an option printed twice has
    // two entries and shows up as such, even when both are under the right heading.
    std::map<std::string, std::vector<std::string>> listed;
    std::istringstream usage(options::variantUsage());
    // The id of the notion whose heading was read last. It stays empty until the first heading, so
    // an option printed above all headings fails the comparison below.
    std::string heading;
    // These two patterns fix the layout of the usage: a heading is indented by three spaces,
    // starts with a capital and ends with its only colon; an option is indented by four and ends
    // with a part in square brackets. A change of layout in variantUsage has to be followed here,
    // or the options are no longer found.
    static const std::regex headingLine("^   ([A-Z][^:]*):$"), optionLine("^    --([a-z0-9-]+) .*\\[[^\\]]*\\]$");
    // Lines that fit neither pattern, such as introductory text, are passed over.
    for (std::string line; std::getline(usage, line);) {
        std::smatch parts;
        if (std::regex_match(line, parts, headingLine)) {
            // The title is checked with count first because the subscript on the next line would
            // add an unknown title to the map with an empty id.
            ASSERT_TRUE(titles.count(parts[1])) << "a heading that is no notion's: " << line;
            heading = titles[parts[1]];
        } else if (std::regex_match(line, parts, optionLine)) {
            listed[parts[1]].push_back(heading);
        }
    }
    // An option the usage lacks is added here by the subscript with no headings, and an empty list
    // is not equal to a list of its one notion, so it fails.
    for (const options::VariantOption& o : options::variantOptionTable())
        EXPECT_EQ(listed[o.name], std::vector<std::string>{o.notion})
            << "--" << o.name << " is listed under these notions";
    // Has to come after the loop. By then each option of the table has an entry, if only an empty
    // one, so any surplus in the size comes from names that the usage lists and the table lacks.
    // Before the loop, one missing and one unknown option would cancel out.
    EXPECT_EQ(listed.size(), options::variantOptionTable().size()) << "the usage lists options the table has not";
}

// A file that cannot be opened gives an empty string and no error of its own. The callers notice
// because none of the headings they look for is found.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each notion's title is its section's heading in the lesson of its
// language; each option has its words, its choices' words and its WebGL
// uses, which name what it has.
TEST(Options, TheSchemaHasEveryWordAndWebGlUse)
{
    const std::string english = readFile(fs::path(LITCONE_SOURCE_DIR) / "docs/lesson.md");
    const std::string german = readFile(fs::path(LITCONE_SOURCE_DIR) / "docs/lesson.de.md");
    for (const options::Notion& n : options::notions()) {
        // The line breaks on both sides make this match a whole heading of the second level, not a
        // mention in the text or a longer title. The heading therefore cannot be the very first
        // line of the lesson.
        EXPECT_NE(english.find("\n## " + std::string(n.title.en) + "\n"), std::string::npos)
            << n.id << ": the English lesson has no section " << n.title.en;
        // The German heading also carries an explicit anchor with the notion's section, so
        // renaming a section means changing the table and the German lesson together.
        EXPECT_NE(german.find("\n## " + std::string(n.title.de) + " {#" + n.section + "}\n"), std::string::npos)
            << n.id << ": the German lesson has no section " << n.title.de << " {#" << n.section << "}";
    }
    const std::string schema = options::variantSchema();
    for (const options::VariantOption& o : options::variantOptionTable()) {
        // Holds both ways: an option of the kind Choice must list its values, and an option of
        // another kind must list none.
        EXPECT_EQ(o.choices.empty(), o.kind != options::OptionKind::Choice) << "--" << o.name;
        EXPECT_EQ(o.webgl.empty(), o.name == "interpolation")
            << "--" << o.name << ": WebGL draws every option but screen-linear interpolation";
        for (const options::WebGl& use : o.webgl) {
            // These ways of use depend on one particular value of the option, so they must name it
            // in choice. The other ways must leave it empty. A new way that depends on a value has
            // to be added to this list, or its rows fail the next check.
            const bool named = use.way == options::WebGlWay::When || use.way == options::WebGlWay::MarkerRedWhen
                               || use.way == options::WebGlWay::RescaleFactor || use.way == options::WebGlWay::GlCall
                               || use.way == options::WebGlWay::EnabledUnless
                               || use.way == options::WebGlWay::LightMatrix || use.way == options::WebGlWay::StepBack;
            EXPECT_EQ(std::string(use.choice).empty(), !named) << "--" << o.name << " " << use.target;
            // Starts as true for a use that names no value, which has nothing to look up. A use
            // that names one must find it among the option's choices, so such a use on an option
            // without choices fails.
            bool among = !named;
            for (const options::Choice& c : o.choices)
                among = among || c.token == use.choice;
            EXPECT_TRUE(among) << "--" << o.name << " sets " << use.target << " for " << use.choice
                               << ", which is not one of its values";
        }
        // The label is looked for in its JSON form, with the quotes and escapes jsonString gives
        // it, so that umlauts and quotation marks are compared as the schema writes them.
        for (const texts::Language language : texts::languages())
            EXPECT_NE(schema.find("\"label\":" + texts::jsonString(o.label.in(language))), std::string::npos)
                << "--" << o.name << ": the schema has no label in " << texts::codeOf(language);
        // What an option needs of another names an option and one of its
        // values; in litcone's scene it is not there, and the option is
        // refused, where the row says so.
        if (o.needs) {
            const auto& table = options::variantOptionTable();
            const auto other = std::find_if(table.begin(), table.end(),
                                            [&](const options::VariantOption& x) { return x.name == o.needs->option; });
            // Fatal, because the checks below dereference the iterator and the end of the table
            // must not be dereferenced.
            ASSERT_NE(other, table.end()) << "--" << o.name << " needs --" << o.needs->option << ", no option";
            // Only an option with choices has a list to check the needed value against; for the
            // other kinds this passes at once.
            EXPECT_TRUE(other->kind != options::OptionKind::Choice
                        || std::any_of(other->choices.begin(), other->choices.end(),
                                       [&](const options::Choice& c) { return c.token == o.needs->value; }))
                << "--" << o.name << " needs --" << o.needs->option << " " << o.needs->value
                << ", not one of its values";
            // equal tells whether the other option must have the value or must not have it. The
            // two sides have to differ, which means the need is unmet in litcone's scene. For a
            // need that --second-light be on, the default off makes the left side false while
            // equal is true, and the check passes.
            EXPECT_NE(other->print(model::Variant{}) == o.needs->value, o.needs->equal) << "--" << o.name;
            // The option is given by itself with its default value. The check above has shown that
            // its need is unmet then, so the outcome depends only on what the row says about
            // refusing.
            const std::vector<std::string> alone{"--" + o.name, o.print(model::Variant{})};
            // An unmet need is either an error or harmless. With refusal set, the option alone
            // must throw; without it, the option must be taken although the other one is not
            // there.
            if (o.needs->refusal)
                EXPECT_THROW(options::variantOf(alone), texts::Refusal) << "--" << o.name << " alone";
            else
                EXPECT_NO_THROW(options::variantOf(alone)) << "--" << o.name << " alone";
        }
    }
}

// One row for two readers: the key words as typed, the refusal expected of the tools and the
// number of presses.
struct KeyWords {
    const char* name;
    std::string words;
    std::string refused;  // the English message, or "" when the words are taken
    // When the words are taken, the presses after expanding the counts: 15 and 10 give 25. When a
    // word is refused, the presses the page's reader still gets from the other words.
    std::size_t presses = 0;
};

void PrintTo(const KeyWords& k, std::ostream* out)
{
    *out << k.name;
}

// The check of key names that the tests hand to both readers. It reports a bad key by throwing,
// and the readers differ in what they do with that: expandPresses lets the refusal through,
// readPresses keeps its message and goes on.
void arrowsOnly(const std::string& key)
{
    if (key != "Left" && key != "Right" && key != "Up" && key != "Down")
        throw texts::Refusal(texts::Message("keys.not-an-arrow", {key}));
}

class Keys : public ::testing::TestWithParam<KeyWords> { };

// The tools refuse the first word they cannot take; the page's reader
// takes the others and leaves that one out with the same message.
TEST_P(Keys, AreReadAsTheToolsReadThem)
{
    const KeyWords& k = GetParam();
    const std::vector<std::string> words = wordsOf(k.words);
    // Outside the try block on purpose of the test: this reader must not throw for bad words but
    // collect their messages in dropped.
    const pose::Presses page = pose::readPresses(words, arrowsOnly);
    try {
        const std::vector<std::string> presses = pose::expandPresses(words, arrowsOnly);
        // Reached only if the tools took the words, so a row that expects a refusal fails here
        // with its text.
        EXPECT_EQ(k.refused, "") << "took " << k.words;
        EXPECT_EQ(presses.size(), k.presses);
        // For good words both readers must give the same presses in the same order, not merely the
        // same number.
        EXPECT_EQ(page.presses, presses);
        EXPECT_TRUE(page.dropped.empty());
    } catch (const texts::Refusal& refusal) {
        EXPECT_EQ(refusal.message().english(), k.refused);
        // Fatal, since the next line reads the first dropped message. Exactly one is expected, so
        // a row may hold only one bad word.
        ASSERT_EQ(page.dropped.size(), 1u) << "the page's reader dropped other words";
        EXPECT_EQ(page.dropped[0].english(), k.refused);
        EXPECT_EQ(page.presses.size(), k.presses) << "the page's reader did not take the other words";
    }
}

// Begins with the quotation mark that closes the quoted word, so the rows append it directly to
// the word.
const std::string kTooMany = "\": more than 20000 in all (over 111 full turns) would take too long";

// The limit is on the sum: 19999 and 1 make 20000 and are taken. In 15000, 5001 and 1 the second
// word would bring the sum to 20001, so it is dropped whole and adds nothing, and the last still
// fits, leaving 15001. A count of 0 is refused as no count, not read as no presses. The endless
// count is quoted with 40006 characters, its 40000 digits and the six of "*Right".
INSTANTIATE_TEST_SUITE_P(
    Words, Keys,
    ::testing::Values(
        KeyWords{"one_press", "Right", "", 1}, KeyWords{"a_count", "15*Right 10*Down", "", 25},
        KeyWords{"leading_zeros", "007*Left", "", 7},
        KeyWords{"endless_zeros", std::string(40000, '0') + "3*Up", "", 3},
        KeyWords{"the_most", "19999*Right Left", "", 20000},
        KeyWords{"not_a_count", "x*Down 2*Up", "not a press count in \"x*Down\": use N*KEY with N from 1", 2},
        KeyWords{"zero", "0*Down", "not a press count in \"0*Down\": use N*KEY with N from 1", 0},
        KeyWords{"negative", "3*Up -5*Left", "not a press count in \"-5*Left\": use N*KEY with N from 1", 3},
        KeyWords{"no_count", "*Right", "not a press count in \"*Right\": use N*KEY with N from 1", 0},
        KeyWords{"not_an_arrow", "Foo 3*Up", "not an arrow key: \"Foo\" (use Left, Right, Up or Down)", 3},
        // Too many presses is too many, not a bad count: at once, in all, or
        // with a count too long to read.
        KeyWords{"a_million", "1000000*Right", "too many presses at \"1000000*Right" + kTooMany, 0},
        KeyWords{"one_too_many", "20001*Left 3*Up", "too many presses at \"20001*Left" + kTooMany, 3},
        KeyWords{"too_many_in_all", "15000*Right 5001*Down Up", "too many presses at \"5001*Down" + kTooMany, 15001},
        KeyWords{"endless_count", kEndless + "*Right",
                 "too many presses at \"" + kEndless.substr(0, 64) + "… (40006 characters)" + kTooMany, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// A suite apart from the parameterised one, which is registered as Words/Keys. A filter of Keys.*
// therefore runs only this test.
TEST(Keys, TooManyInGerman)
{
    try {
        pose::expandPresses({"20001*Right"}, arrowsOnly);
        ADD_FAILURE() << "took 20001 presses";
    } catch (const texts::Refusal& refusal) {
        // Compared as a whole. The limit in the German text has a narrow no-break space between
        // the thousands, while the word typed is quoted unchanged as 20001*Right.
        EXPECT_EQ(
            refusal.message().in(Language::German),
            "zu viele Tastendrücke bei „20001*Right“: mehr als 20\u202F000 insgesamt (über 111 volle Umdrehungen) "
            "dauerten zu lange");
    }
}

TEST(Sizes, AreReadAsTheToolsReadThem)
{
    // A side of 0 makes the text no size at all, while a side above 4000 makes it too large, even
    // if it has too many digits to be held in an int. Leading zeros are allowed and the digits
    // stay decimal: 0800 is 800. Blanks, signs, a capital X or a third part are not allowed.
    const struct {
        std::string text;
        int width, height;
        std::string refused;  // the English message
    } rows[] = {
        {"8x8", 8, 8, ""},  // the page made it 16x16 once
        {"1x1", 1, 1, ""},
        {"4000x4000", 4000, 4000, ""},
        {"4000x1", 4000, 1, ""},
        {"0800x0600", 800, 600, ""},
        {"", 0, 0, "not a window size: \"\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"800by600", 0, 0, "not a window size: \"800by600\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"0x600", 0, 0, "not a window size: \"0x600\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"800x0", 0, 0, "not a window size: \"800x0\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"-1x5", 0, 0, "not a window size: \"-1x5\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"800x", 0, 0, "not a window size: \"800x\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"800x600x1", 0, 0, "not a window size: \"800x600x1\" (use WIDTHxHEIGHT, such as 640x480)"},
        {" 800x600", 0, 0, "not a window size: \" 800x600\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"800X600", 0, 0, "not a window size: \"800X600\" (use WIDTHxHEIGHT, such as 640x480)"},
        {"4001x1", 0, 0, "window size too large: \"4001x1\" (at most 4000x4000)"},
        {"1x4001", 0, 0, "window size too large: \"1x4001\" (at most 4000x4000)"},
        {"100000x100000", 0, 0, "window size too large: \"100000x100000\" (at most 4000x4000)"},
        {kEndless + "x1", 0, 0,
         "window size too large: \"" + kEndless.substr(0, 64) + "… (40002 characters)\" (at most 4000x4000)"},
    };
    // The checks in the loop are not fatal, so one bad row does not hide the ones after it.
    for (const auto& row : rows) {
        try {
            const pose::Size size = pose::sizeOf(row.text);
            // A row that expects a refusal must not get here; the empty text marks the rows that
            // are to be taken.
            EXPECT_EQ(row.refused, "") << "took \"" << row.text << "\"";
            EXPECT_EQ(size.width, row.width) << row.text;
            EXPECT_EQ(size.height, row.height) << row.text;
        } catch (const texts::Refusal& refusal) {
            EXPECT_EQ(refusal.message().english(), row.refused);
        }
    }
}

// One row for a run of the real program, with the value of LITCONE_VARIANT and how the run must
// end.
struct Setting {
    const char* name;
    std::string setting;
    int status;           // 2: refused before the display; 1: taken, then no display to open
    std::string message;  // on standard error
};

void PrintTo(const Setting& s, std::ostream* out)
{
    *out << s.name;
}

class SettingBeforeTheDisplay : public ::testing::TestWithParam<Setting> { };

// litcone-variant reads and checks its setting before anything else: with
// no display at all, a bad one is refused with its message (exit status
// 2), a good one gets as far as opening the display (freeglut's message,
// exit status 1), also with a stack of 512 KiB.
TEST_P(SettingBeforeTheDisplay, IsCheckedBeforeTheDisplay)
{
    const Setting& s = GetParam();
    // The word after the script becomes $0, and its quotes keep a path with blanks in one piece.
    // exec replaces the shell, so the status awaited is the program's own and the lowered stack
    // limit stays in force. The setting travels in the environment, where the shell does not split
    // it. On Linux the arguments and environment may take a quarter of the stack limit, 128 KiB
    // here, so a much longer setting would make the exec itself fail.
    lifetime::Process variant("sh", {"-c", "ulimit -s 512; exec \"$0\"", LITCONE_VARIANT_EXECUTABLE},
                              {{"LITCONE_VARIANT", s.setting}, {"DISPLAY", std::nullopt}});
    const lifetime::ExitStatus status = variant.waitForExit(30s);
    // The code alone would not do: a run ended by a signal has no exit code to compare. A reader
    // that recursed once for each character could exhaust the small stack on 40000 digits and end
    // that way.
    EXPECT_TRUE(status.exited && status.code == s.status)
        << "expected exit status " << s.status << ", got " << status.describe() << ": " << variant.standardError();
    // Only a part is looked for, as standard error may hold more, such as the program's name
    // before the message.
    EXPECT_NE(variant.standardError().find(s.message), std::string::npos)
        << "expected \"" << s.message << "\", got: " << variant.standardError();
}

// Refusals from the setting say where the value came from, with "in LITCONE_VARIANT" at the end. A
// word that is not known is quoted exactly as given, so ----shading=flat keeps its four hyphens.
// highlight=phong is a valid value for the shared reader, yet this program refuses it because GL
// 1.x cannot draw it. The last two rows are good settings and must get as far as the missing
// display, one of them with a value of a millionth.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingBeforeTheDisplay,
    ::testing::Values(
        Setting{"named_as_given", "----shading=flat", 2,
                "litcone-variant: \"----shading=flat\" names no variant option (NAME=VALUE, such as shading=flat) in "
                "LITCONE_VARIANT\n"},
        Setting{"not_name_value", "flat", 2, "not NAME=VALUE: \"flat\" in LITCONE_VARIANT"},
        Setting{"endless_shininess", "shininess=" + kEndless, 2,
                "out of range for --shininess: " + kEndless.substr(0, 64) + "… (40000 characters)"},
        Setting{"refused_value_named_as_given", "shading=flat segments=2", 2,
                "out of range for --segments: 2 (a whole number from 3 to 360) in LITCONE_VARIANT"},
        Setting{"model_only", "highlight=phong", 2, "not a variant GL 1.x can draw: \"highlight=phong\""},
        Setting{"second_light_off", "second-light-color=1,1,1", 2,
                "--second-light-color changes the second light, which is off"},
        Setting{"taken", "shading=flat light-position=1,0.5,0.000001", 1, "failed to open display"},
        Setting{"taken_with_the_light", "second-light=on second-light-color=1,1,1", 1, "failed to open display"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
