// What the claims of several sections ask of the model: a pose's vertices,
// the factors over a turn, whole pictures compared.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "options/variant_options.hpp"
#include "tests/docs_claims/claims.hpp"
#include "measures/measures.hpp"

namespace claims {

// The sections' claims name the variants they compute by their options.
using options::variantOf;

inline const std::vector<std::string> kRight15{"15*Right"};

// The colour of a vertex that faces away from the light: emission and the
// light's ambient term alone.
inline const picture::Rgb kFloor{77, 51, 51};

// The pose's explanation, with presses of one key and an optional variant,
// in a small window: the numbers of n, L and H do not depend on its size.
model::Explanation at(const std::vector<std::string>& keyWords, const model::Variant& variant = {});
const model::Explanation& firstFrame();
model::Matrix turnsAfter(const std::vector<std::string>& keyWords);

const model::ExplainedVertex& vertex(const model::Explanation& e, const std::string& name);
std::string rim(int i);
double nDotL(const model::Explanation& e, int i);

// The angle whose cosine this is, in degrees.
double degrees(double cosine);
double dot(const model::Triple& a, const model::Triple& b);
double length(const model::Triple& a);
double distance(const model::Triple& a, const model::Triple& b);
// The index of the largest value (the first of equal ones).
double argmax(const std::vector<double>& values);
bool white(picture::Rgb c);
// Whether a pixel looks white: no channel below 250.
bool looksWhite(picture::Rgb c);

// The rim vertices (of the first ten: the eleventh repeats the first) whose
// n·L is above 0.
std::vector<double> litRim(const model::Explanation& e);

// Every vertex's terms before the first press of a key and after each, over
// a full turn, for a variant.
std::vector<std::vector<model::Terms>> termsOverATurn(const std::string& key, const model::Variant& variant = {});

// One vertex's specular factors (the apex is vertex 0, rim vertex i is i + 1).
std::vector<double> factorsOf(const std::vector<std::vector<model::Terms>>& poses, int rimIndex);

// A rim vertex's specular factor after each press of Right, over a full turn.
std::vector<double> specularOverATurn(int rimIndex);

// The number in a command of the lesson, the first group of the pattern:
// what a sentence says of the command beside it.
double commandNumber(const std::string& pattern);

// Whether a variant draws litcone's own picture in a few poses, to the level.
bool samePictures(const std::vector<std::string>& options);

// The pixels of a picture that are white.
int whitePixels(const picture::Image& image);

// How far above the base's plane the viewer looks from, in degrees: the
// angle between the view axis and the base, whose normal is the apex's.
double elevation(const model::Explanation& e);

// The specular term of a variant's picture after 15 presses, 400x300: how
// many pixels of the cone it lights (by more than 5/255 in red) and its
// brightest red.
struct SpecularSpot {
    int area = 0, brightest = 0;
};
SpecularSpot specularSpot(const model::Variant& variant);

// What the claims about the picture measure in it (measures/measures.hpp):
// the highlight as the student sees it.
using measures::Setting;

// A highlight shows where the specular part the student sees reaches this
// much (of 255): below it, it is out of sight.
constexpr double kSeen = 16;

// The highlight of a setting's picture: its extent, the part of the cone
// where the specular part is at least half its peak, and where that lies.
struct Highlight {
    bool shows = false;        // the peak reaches kSeen
    double peak = 0;           // of the specular part, in blue
    int area = 0;              // of the half-peak region, in pixels
    std::vector<double> rims;  // the rim vertices it covers, by number (the fan's closing vertex as the first)
    std::map<int, int> triangles;
    double place = 0;       // round the cone, in degrees (rim vertex i at 36 i)
    measures::Pixel brightest;  // the cone's brightest pixel
};
Highlight highlightOf(const Setting& setting);

// The highlight every 5 presses of Right from the first frame to the 75th,
// with Gouraud shading or lit at every pixel: the presses at which it shows,
// and where it is then.
struct Track {
    std::vector<double> presses;
    std::vector<Highlight> seen;
};
const Track& highlightTrack(bool perPixel);

// Whether each place of the track lies within a quarter segment (9 degrees)
// of rim vertex 4's or 5's angle: the highlight stays on the surface at its
// vertex as the cone turns.
bool staysAtItsVertex(const Track& track);
// Whether the track's places rise at every step and run from short of rim
// vertex 4's angle to past rim vertex 5's: the highlight glides across the
// surface.
bool glidesAcross(const Track& track);

// Another claim's proof, computed once: a summary's word stands on the
// conclusion its section's claim proves.
const Proof& proofOf(const std::string& claim);
// Whether that proof draws the conclusion and finds nothing false.
bool backs(const std::string& claim, const std::string& conclusion);

}  // namespace claims
