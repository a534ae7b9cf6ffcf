/*
 * Works out the directions, angles and wording of a figure that explains the lighting at one
 * vertex. vertexNamed picks the vertex, by request or by its closeness to the highlight; vectorsAt
 * derives unit directions from it and chooses a plane to draw them in; inPlane projects a
 * direction onto that plane's axes, and legendOf writes out the numbers in the chosen language.
 * The functions share no changing state, but the angle computations read dot products as cosines
 * and therefore need unit vectors.
 */
#include "figure/vectors.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "options/variant_options.hpp"

namespace figure {

namespace {

using model::Triple;
using texts::Language;

// Words of the figure that a row holds as they are written, however long:
// the pose's keys, the options.
texts::Argument written(const std::string& words)
{
    return texts::Argument::whole(words);
}

// The shininess as written on the command line, without trailing zeros.
std::string exponent(double value, Language language)
{
    // Six decimals guarantee a separator, where the loop stops, so zeros of the whole part
    // survive: 20 goes from "20.000000" through "20." to "20", and 12.5 ends as "12.5", or "12,5"
    // in German.
    std::string out = number(value, 6, language);
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.' || out.back() == ',')
        out.pop_back();
    return out;
}

// A vector's coordinates: (−0.288, 0.707, 0.646), in German with
// semicolons between numbers with decimals, (−0,288; 0,707; 0,646).
std::string coordinates(const Triple& t, Language language)
{
    const char* between = language == Language::German ? "; " : ", ";
    return "(" + number(t[0], 3, language) + between + number(t[1], 3, language) + between + number(t[2], 3, language)
           + ")";
}

double dot(const Triple& a, const Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The order of the arguments sets the sign: x cross y is +z. For unit vectors the length is the
// sine of the angle between them, so it vanishes for parallel and for opposite ones, which
// vectorsAt tests for.
Triple cross(const Triple& a, const Triple& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// a + k b
Triple plus(const Triple& a, const Triple& b, double k)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}

Triple scaled(const Triple& a, double k)
{
    return {k * a[0], k * a[1], k * a[2]};
}

double length(const Triple& a)
{
    return std::sqrt(dot(a, a));
}

// The length must not be zero, as the division would then yield no finite direction; vectorsAt
// checks its cross products before passing them here.
Triple unit(const Triple& a)
{
    const double l = length(a);
    return {a[0] / l, a[1] / l, a[2] / l};
}

constexpr double kPi = 3.14159265358979323846;

// How far a unit vector stands off a plane, in degrees, given the plane's
// unit normal.
double offPlane(const Triple& a, const Triple& across)
{
    // The sine of the angle off the plane is the cosine of the angle to its normal, so a dot
    // product of 0.5 means 30 degrees. Rounding can push the product just above 1, where asin
    // would return NaN.
    return std::asin(std::min(1.0, std::abs(dot(a, across)))) * 180.0 / kPi;
}

// The vertex as the figure's title names it: rim vertex 4, the apex.
texts::Message vertexTitle(const model::ExplainedVertex& v)
{
    const auto named = [&] {
        // The prefix is cut off and the rest goes into the message: "rim 4" passes on "4". A name
        // with neither prefix is taken for the single apex.
        if (v.name.rfind("rim ", 0) == 0)
            return texts::Message("vectors.rim-vertex", {v.name.substr(4)});
        if (v.name.rfind("apex ", 0) == 0)
            return texts::Message("vectors.apex-of-triangle", {v.name.substr(5)});
        return texts::Message("vectors.apex");
    };
    return v.screen.placement == model::Placement::Hidden ? texts::Message("vectors.hidden", {named()}) : named();
}

bool allDigits(const std::string& text)
{
    // At most four digits, so that std::stoi on such a text cannot overflow.
    return !text.empty() && text.size() <= 4
           && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string number(double value, int decimals, Language language)
{
    char digits[64];
    // Half a unit of the last decimal: with three decimals, -0.0004 lies below 0.0005 and is
    // printed as 0.000, not as a zero with a minus sign.
    const double limit = 0.5 * std::pow(10.0, -decimals);
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::abs(value) < limit ? 0.0 : value);
    std::string out;
    // Pieces are appended as strings because the typographic minus is not a single char. In
    // German, -0.288 becomes "−0,288".
    for (const char* c = digits; *c; ++c)
        out += *c == '-' ? "−" : *c == '.' && language == Language::German ? "," : std::string(1, *c);
    return out;
}

std::string degrees(double value, Language language)
{
    return number(value, 1, language) + "°";
}

double angle(const Triple& a, const Triple& b)
{
    // Rounding can carry the product of two unit vectors just past 1 or -1, where acos would
    // return NaN.
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * 180.0 / kPi;
}

InPlane inPlane(const Vectors& d, const Triple& a)
{
    // The part along d.across is dropped, so a unit vector standing 60 degrees off the plane is
    // drawn at half its length.
    return {dot(a, d.right), dot(a, d.up)};
}

Vectors vectorsAt(const model::ExplainedVertex& v, const model::Variant& variant)
{
    Vectors out;
    // Kept before the normal is scaled to unit length, so that legendOf can still tell when it was
    // not 1.
    out.normalLength = length(v.normal);
    out.n = unit(v.normal);
    out.toLight = v.terms.toLight;
    out.halfway = v.terms.halfway;
    // The model's viewer: infinitely far along +z, or local, at eye space's
    // origin.
    out.toViewer = variant.localViewer ? unit(scaled(v.position, -1)) : Triple{0, 0, 1};
    // R = 2(n·L)n − L: n = (0, 1, 0) and L = (0.6, 0.8, 0) give (−0.6, 0.8, 0). It has unit length
    // as long as n and L do.
    out.mirrored = plus(scaled(out.n, 2 * dot(out.n, out.toLight)), out.toLight, -1);

    // The plane of L and V, which holds H too; but where n stands more than
    // 15 degrees off it, the plane of incidence, n and L, which holds R,
    // if that keeps V and H nearer than the other keeps n and R. Where all
    // are parallel, any plane through V.
    const Triple lv = cross(out.toLight, out.toViewer), nl = cross(out.n, out.toLight);
    // A shorter cross product is little more than rounding noise and its direction means nothing,
    // so that plane counts as missing.
    const bool lvHolds = length(lv) >= 1e-6, nlHolds = length(nl) >= 1e-6;
    // A missing plane gets 90 degrees, the worst possible, and the condition also keeps unit from
    // being called on a near-zero vector.
    const double nOff = lvHolds ? offPlane(out.n, unit(lv)) : 90,
                 rOff = lvHolds ? offPlane(out.mirrored, unit(lv)) : 90;
    const double vOff = nlHolds ? offPlane(out.toViewer, unit(nl)) : 90;
    const double hOff = nlHolds ? offPlane(out.halfway, unit(nl)) : 90;
    // Each plane is judged by the worse of the two vectors it does not hold. With n 40 and R 30
    // degrees off this plane, against V 14 and H 7 off the other, 40 exceeds 14 and the plane of n
    // and L is taken; a tie stays here.
    if (lvHolds && (!nlHolds || nOff <= 15 || std::max(nOff, rOff) <= std::max(vOff, hOff))) {
        out.across = unit(lv);
        out.offBy[0] = nOff;
        out.offBy[1] = rOff;
    } else if (nlHolds) {
        out.across = unit(nl);
        out.plane = texts::Message("vectors.plane-of-n-and-l");
        // The names in off and the angles in offBy go together by index, and legendOf prints them
        // in pairs, so they have to change together.
        out.off[0] = "V";
        out.off[1] = "H";
        out.offBy[0] = vOff;
        out.offBy[1] = hOff;
    } else {
        // The helper axis must not be nearly parallel to V: x serves unless V leans strongly along
        // it, then y. V = (0, 0, 1) gives (0, 1, 0).
        out.across = unit(cross(out.toViewer, std::abs(out.toViewer[0]) < 0.9 ? Triple{1, 0, 0} : Triple{0, 1, 0}));
        out.plane = texts::Message("vectors.all-parallel");
    }
    // Taking away the part of n along the plane's normal leaves its projection, so n points up in
    // the figure.
    const Triple up = plus(out.n, out.across, -dot(out.n, out.across));
    // A normal straight across the plane has no projection: H, which lies in
    // it, stands up instead.
    out.up = length(up) > 1e-6 ? unit(up) : out.halfway;
    // Both factors are unit vectors at right angles, so the result needs no scaling.
    out.right = cross(out.up, out.across);
    const double side = dot(out.right, out.toViewer);
    // Flips the horizontal axis so that V never points left. Where V runs straight up or down, L
    // decides instead and is put on the left.
    if (side < -1e-9 || (std::abs(side) <= 1e-9 && dot(out.right, out.toLight) > 0))
        out.right = scaled(out.right, -1);
    return out;
}

Legend legendOf(const model::ExplainedVertex& v, const Vectors& d, const model::Variant& variant,
                const std::vector<std::string>& poseWords, Language language)
{
    std::string pose;
    for (const std::string& word : poseWords)
        pose += (pose.empty() ? "" : " ") + word;
    const texts::Message when =
        pose.empty() ? texts::Message("vectors.first-frame") : texts::Message("vectors.after", {written(pose)});
    Legend legend;
    legend.title = vertexTitle(v).in(language) + ", " + when.in(language);
    std::string options;
    // Joins the pairs into command-line form, "--name value --name value"; with no pairs the title
    // says nothing of options.
    for (const auto& [name, value] : options::variantOptions(variant))
        options += (options.empty() ? "--" : " --") + name + " " + value;
    if (!options.empty())
        legend.title += ", " + texts::Message("vectors.with", {written(options)}).in(language);

    const model::Terms& t = v.terms;
    const bool phong = variant.highlight == model::Highlight::Phong;
    // Three groups: the vectors, the angles with the plane, and the products. The angles are
    // computed here from the unit vectors in d, while the products are the ones stored in v.terms.
    legend.groups = {
        {"n = " + coordinates(d.n, language) + "   " + texts::Message("vectors.normal").in(language),
         "L = " + coordinates(d.toLight, language) + "   " + texts::Message("vectors.to-light").in(language),
         "V = " + coordinates(d.toViewer, language) + "   " + texts::Message("vectors.to-viewer").in(language),
         "H = " + coordinates(d.halfway, language) + "   " + texts::Message("vectors.halfway").in(language),
         "R = " + coordinates(d.mirrored, language) + "   " + texts::Message("vectors.mirrored").in(language),
         std::string("(") + texts::Message("vectors.in-eye-coordinates").in(language) + ")"},
        {"θi = ∠(n, L) = " + degrees(angle(d.n, d.toLight), language) + "   "
             + texts::Message("vectors.incidence").in(language),
         "∠(n, H) = " + degrees(angle(d.n, d.halfway), language),
         "∠(R, V) = " + degrees(angle(d.mirrored, d.toViewer), language),
         "∠(L, V) = " + degrees(angle(d.toLight, d.toViewer), language),
         "∠(n, V) = " + degrees(angle(d.n, d.toViewer), language), d.plane.in(language),
         texts::Message("vectors.off-the-plane",
                        {d.off[0], degrees(d.offBy[0], language), d.off[1], degrees(d.offBy[1], language)})
             .in(language)},
        {"n·L = " + number(t.nDotL, 3, language) + "   n·H = " + number(t.nDotH, 3, language)
             + "   R·V = " + number(t.rDotV, 3, language),
         texts::Message("vectors.specular-factor").in(language) + " " + (phong ? "(R·V)^" : "(n·H)^")
             + exponent(variant.shininess, language) + " = " + number(t.specularFactor, 3, language)},
    };
    // Below this the length would print as 1.000 anyway: 1.0004 adds no lines, 0.894 does.
    if (std::abs(d.normalLength - 1) >= 5e-4)
        legend.groups.back().insert(
            legend.groups.back().end(),
            {texts::Message("vectors.length", {number(d.normalLength, 3, language)}).in(language),
             texts::Message("vectors.unit-arrows").in(language)});
    // Zero counts as facing away, so light that just grazes the surface gets these lines too.
    if (t.nDotL <= 0) {
        legend.groups.back().push_back(texts::Message("vectors.faces-away").in(language));
        legend.groups.back().push_back(texts::Message("vectors.no-light").in(language));
    }
    return legend;
}

// Turns what the user typed into an index into explanation.vertices, or throws a Refusal that
// lists the choices. It does not ask whether the vertex is in view; vertexNamed does that.
std::size_t vertexCalled(const model::Explanation& explanation, const std::string& asked)
{
    const auto& vertices = explanation.vertices;
    std::size_t chosen = vertices.size();
    std::string name = asked;
    // A bare number means a rim vertex, and the trip through an integer drops leading zeros: "04"
    // becomes "rim 4".
    if (allDigits(name))
        name = "rim " + std::to_string(std::stoi(name));
    for (const char* prefix : {"rim ", "apex "}) {
        const std::string p = prefix;
        // The length test keeps substr within the string; an empty rest fails allDigits, so a bare
        // prefix stays as typed.
        const std::string rest = name.size() > p.size() ? name.substr(p.size()) : "";
        if (name.rfind(p, 0) == 0 && allDigits(rest))
            name = p + std::to_string(std::stoi(rest));
    }
    // chosen equal to the size means not found yet, which also ends the loop at the first match.
    for (std::size_t i = 0; i < vertices.size() && chosen == vertices.size(); ++i)
        if (vertices[i].name == name)
            chosen = i;
    if (chosen == vertices.size()) {
        const auto apexes =
            static_cast<std::size_t>(std::count_if(vertices.begin(), vertices.end(), [](const auto& vertex) {
                return vertex.name.rfind("apex", 0) == 0;
            }));
        // The numbers passed on are the last ones when counting from zero: one apex and eight rim
        // vertices make nine, and 9 - 1 - 1 gives 7.
        throw texts::Refusal(texts::Message(
            "vectors.no-such-vertex",
            {asked, apexes == 1 ? texts::Message("vectors.apex") : texts::Message("vectors.apexes", {apexes - 1}),
             vertices.size() - apexes - 1,
             apexes == 1 ? texts::Message("vectors.give-the-apex") : texts::Message("vectors.give-an-apex")}));
    }
    return chosen;
}

// A null asked leaves the choice to this function. Either way, the index returned belongs to a
// vertex that is not out of view and has a finite H, which the figure's computations rely on.
std::size_t vertexNamed(const model::Explanation& explanation, const std::string* asked)
{
    const auto& vertices = explanation.vertices;
    std::size_t chosen = vertices.size();
    if (!asked) {
        // Among the vertices in view, the nearest to H of those that face
        // the light, else of all.
        for (const bool facing : {true, false}) {
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                const model::Terms& t = vertices[i].terms;
                // Only OutOfView is passed over, so a hidden vertex can still be chosen. The
                // negated comparison also rejects a NaN nDotL in the first round.
                if (vertices[i].screen.placement == model::Placement::OutOfView || (facing && !(t.nDotL > 0)))
                    continue;
                // A larger n·H means n lies nearer to H; among equals the earlier vertex stays.
                if (chosen == vertices.size() || t.nDotH > vertices[chosen].terms.nDotH)
                    chosen = i;
            }
            // The second round, which also admits vertices facing away from the light, runs only
            // if the first found none.
            if (chosen < vertices.size())
                break;
        }
        if (chosen == vertices.size())
            throw texts::Refusal(texts::Message("vectors.none-in-view"));
    } else {
        chosen = vertexCalled(explanation, *asked);
        if (vertices[chosen].screen.placement == model::Placement::OutOfView)
            throw texts::Refusal(
                texts::Message("vectors.out-of-view", {*asked, model::vertexLabel(vertices[chosen].name)}));
    }
    // H is undefined where L and V point in exactly opposite directions, as their sum is zero.
    // Refusing here keeps NaN out of the axes and the legend.
    const Triple& h = vertices[chosen].terms.halfway;
    if (!std::isfinite(h[0]) || !std::isfinite(h[1]) || !std::isfinite(h[2]))
        throw texts::Refusal(
            texts::Message("vectors.halfway-undefined", {model::vertexLabel(vertices[chosen].name)}));
    return chosen;
}

}  // namespace figure
