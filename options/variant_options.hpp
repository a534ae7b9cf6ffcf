// The options that change litcone's scene, read from a command line the
// same way by every tool and by the web page's model: the variants of the
// lesson, and the whole numbers and option values they take. One table
// holds them all: the parser, the usage text, the printer and the web
// page's controls are made from it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/cone_model.hpp"
#include "options/command_line.hpp"

namespace options {

// A notion of the lesson that a group of options changes: its title, a
// sentence of what to look for, and the lesson's section on it.
struct Notion {
    const char* id;
    const char* title;
    const char* sentence;
    const char* section;  // the anchor of the lesson's section
};

// What an option takes: one of named choices, a whole number, a decimal
// number, three numbers, or a colour (three numbers from 0 to 1).
enum class OptionKind { Choice, Whole, Decimal, Triple, Colour };

struct VariantOption {
    std::string name;  // without "--"
    const char* notion;
    const char* label;  // a few words for a control
    const char* call;   // the GL call it changes
    const char* help;   // one line
    OptionKind kind;
    std::vector<std::string> choices;  // for a choice
    double low = 0, high = 0;          // for numbers, each of a triple's
    std::vector<double> alsoAllowed;   // values beyond the range that are taken
    // Reads the value into the variant; throws std::invalid_argument naming
    // what is wrong with it.
    std::function<void(model::Variant&, const std::string&)> read;
    // The variant's value, as the option takes it.
    std::function<std::string(const model::Variant&)> print;
};

// The lesson's notions in the lesson's order, and the options, each in
// one of them, in the same order.
const std::vector<Notion>& notions();
const std::vector<VariantOption>& variantOptionTable();

// Reads the option at argv[i] if it is one of the variant options (the
// usage lists them), moving i past its value. Returns false for any other
// word. Throws std::invalid_argument naming what is wrong with the value.
bool readVariant(int argc, char** argv, int& i, model::Variant& variant);
bool isProgramScene(const model::Variant& variant);

// The variant that these options give, such as {"--shading", "flat"}.
// Throws std::invalid_argument for a word that is not a variant option.
model::Variant variantOf(const std::vector<std::string>& options);

// The options that give this variant, as names (without "--") and values,
// in the table's order; none for the program's own scene.
std::vector<std::pair<std::string, std::string>> variantOptions(const model::Variant& variant);

// The variant as litcone-variant takes it in LITCONE_VARIANT: NAME=VALUE
// words, one for each option that variantOptions gives.
std::string variantSetting(const model::Variant& variant);

// The variant options' part of a tool's --help: each option with its
// values, what it changes and litcone's own value, by notion.
std::string variantUsage();

// The table as JSON, for the web page's controls.
std::string variantSchema();

}  // namespace options
