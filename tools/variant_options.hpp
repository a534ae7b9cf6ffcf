// The options that change litcone's scene, read from a command line the
// same way by every tool and by the web page's model: the variants of the
// lesson, and the whole numbers and option values they take.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cone_model.hpp"

namespace tools {

// The value of "--NAME VALUE" or "--NAME=VALUE" at argv[i], moving i past
// it; false if the word is not that option. Throws std::invalid_argument
// if the value is missing.
bool readOption(int argc, char** argv, int& i, const std::string& name, std::string& value);

// Reads the option at argv[i] if it is one of the variant options (kVariantUsage
// lists them), moving i past its value. Returns false for any other word.
// Throws std::invalid_argument naming what is wrong with the value.
bool readVariant(int argc, char** argv, int& i, model::Variant& variant);
bool isProgramScene(const model::Variant& variant);

// The variant that these options give, such as {"--shading", "flat"}.
// Throws std::invalid_argument for a word that is not a variant option.
model::Variant variantOf(const std::vector<std::string>& options);

// The options that give this variant, as names (without "--") and values,
// in the order of kVariantUsage; none for the program's own scene.
std::vector<std::pair<std::string, std::string>> variantOptions(const model::Variant& variant);

// The variant as litcone-variant takes it in LITCONE_VARIANT: NAME=VALUE
// words, one for each option that variantOptions gives.
std::string variantSetting(const model::Variant& variant);

constexpr const char* kVariantUsage =
    "  the variant options change one thing of litcone's scene each, and combine:\n"
    "    --normals 45|slant                  rim normals at 45 degrees, or along the slant\n"
    "    --rim-normals unit|raw              rim normals divided by their length, or left as (cos a, 1, sin a)\n"
    "    --normalize off|on                  GL_NORMALIZE\n"
    "    --apex-normal shared|per-triangle   one apex with the upward normal, or one for each triangle\n"
    "    --shading gouraud|flat|per-pixel    glShadeModel, or lighting every pixel (the model's alone)\n"
    "    --interpolation perspective|screen-linear   how colours run across a triangle (screen-linear: the model's alone)\n"
    "    --shininess S                       GL_SHININESS, 0 to 128 (whole or not)\n"
    "    --segments N                        rim segments, 3 to 360\n"
    "    --light-w 1|0                       a positional light, or a directional one along the same vector\n"
    "    --light-fixed-to cone|eye           the light's position given with the turns, or with none\n"
    "    --viewer infinite|local             GL_LIGHT_MODEL_LOCAL_VIEWER\n"
    "    --step-back projection|modelview    where the viewing distance lives\n"
    "    --two-sided off|on                  GL_LIGHT_MODEL_TWO_SIDE\n"
    "    --cull none|back|front              GL_CULL_FACE\n"
    "    --attenuation K0,K1,K2              constant, linear and quadratic attenuation\n"
    "    --spot-direction X,Y,Z  --spot-cutoff DEGREES  --spot-exponent E   a spot light\n"
    "    --material-ambient|--material-diffuse|--material-specular R,G,B\n"
    "    --light-ambient|--light-diffuse|--light-specular R,G,B\n"
    "    --color-material off|on             GL_COLOR_MATERIAL (the current colour is the marker's red)\n";

// A whole number from low to high, as the value of the named option.
int readNumber(const std::string& option, const std::string& text, int low, int high);

} // namespace tools
