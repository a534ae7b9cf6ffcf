// Phong gloss: the shininess, Phong's own highlight beside Blinn's, the
// values GL refuses, and the highlight that does not wander over a turn.
#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// The first press from `from` on at which the value is above (or, with
// below, under) the threshold; a disagreement that says so if there is none.
double firstPress(Proof& p, const std::vector<double>& values, std::size_t from, double threshold, bool below)
{
    for (std::size_t i = from; i < values.size(); ++i)
        if (below ? values[i] < threshold : values[i] > threshold)
            return static_cast<double>(i);
    std::ostringstream what;
    what << "that a press from " << from << " on brings the value " << (below ? "below " : "above ") << threshold;
    p.expects(false, what.str());
    return std::nan("");
}

// Which of rim vertices 4 and 5 has its highest factor first, turning with
// the key.
std::vector<double> peaksInOrder(const std::string& key)
{
    const auto poses = termsOverATurn(key);
    return argmax(factorsOf(poses, 4)) < argmax(factorsOf(poses, 5)) ? std::vector<double>{4, 5}
                                                                     : std::vector<double>{5, 4};
}

// The vertices (by index: the apex is 0) that have a specular factor above 0
// in some pose of a turn with the key.
std::vector<std::size_t> everHighlighted(const std::string& key)
{
    std::vector<std::size_t> out;
    for (const auto& pose : termsOverATurn(key))
        for (std::size_t v = 0; v < pose.size(); ++v)
            if (pose[v].specularFactor > 0 && std::find(out.begin(), out.end(), v) == out.end())
                out.push_back(v);
    std::sort(out.begin(), out.end());
    return out;
}

// The vertex indices of the rim vertices facing the light in the first
// frame (the apex is vertex 0, rim vertex i is i + 1).
std::vector<std::size_t> facingIndices()
{
    std::vector<std::size_t> out;
    for (const double i : litRim(firstFrame()))
        out.push_back(static_cast<std::size_t>(i) + 1);
    return out;
}

// How many pixels of the picture's specular term reach half strength.
int halfStrength(const model::Variant& v)
{
    const model::Picture p = model::render(turnsAfter(kRight15), 400, 300, v, model::Term::Specular);
    int count = 0;
    for (int y = 0; y < p.image.height(); ++y)
        for (int x = 0; x < p.image.width(); ++x)
            count += p.image.at(x, y).r >= 128;
    return count;
}

}  // namespace

std::vector<Claim> phongGloss()
{
    return {
        {"readme-shininess", [](Proof& p) { p.numbers({model::Variant{}.shininess}); }},
        {"readme-highlight",
         [](Proof& p) {
             const std::vector<double> lit = litRim(firstFrame());
             const std::vector<std::size_t> ever = everHighlighted("Right");
             p.proves("only", ever == facingIndices() && lit.size() < 10,
                      "that the rim vertices facing the light are the only ones that ever have a highlight");
             const std::vector<double> right = peaksInOrder("Right"), left = peaksInOrder("Left");
             p.provesByItsNumbers("later", "the two vertices in the order their factors peak, turning to the right");
             p.provesByItsNumbers("first", "the vertex whose factor peaks first, turning to the left");
             p.expects(left[0] != right[0], "that turning to the left the other vertex comes first");
             p.numbers(lit);
             p.numbers({right[0], right[1], left[0]});
         }},
        {"shininess-factors",
         [](Proof& p) {
             std::vector<double> nh;
             for (const auto& pose : termsOverATurn("Right"))
                 nh.push_back(pose[5].nDotH);
             const double h = nh[static_cast<std::size_t>(argmax(nh))];
             p.numbers({2 * argmax(nh), 4, h});
             for (const double s : {5.0, 20.0, 80.0})
                 p.numbers({h, s, std::pow(h, s)});
         }},
        {"exponent-narrows",
         [](Proof& p) {
             SpecularSpot previous{INT_MAX, 256};
             bool narrower = true, weaker = true;
             for (const char* s : {"5", "20", "80"}) {
                 const SpecularSpot spot = specularSpot(variantOf({"--shininess", s}));
                 narrower = narrower && spot.area < previous.area;
                 weaker = weaker && spot.brightest < previous.brightest;
                 previous = spot;
             }
             p.proves("higher", narrower, "that the higher the shininess, the narrower the highlight");
             p.proves("narrower", narrower, "that the higher the shininess, the narrower the highlight");
             p.proves("weaker", weaker, "that the higher the shininess, the weaker the highlight with Gouraud shading");
             // The cause: no vertex's n·H is 1, where lit at every pixel the
             // term is whole.
             double most = 0;
             for (const auto& v : at(kRight15).vertices)
                 most = std::max(most, v.terms.nDotH);
             const int whole =
                 specularSpot(variantOf({"--shininess", "80", "--shading", "per-pixel"})).brightest;
             p.proves("none", most < 0.99, "that no vertex lies at the mirror direction");
             p.proves("because", most < 0.99 && whole >= 250,
                      "that no vertex lies at the mirror direction, while lit at every pixel the term is whole");
             p.proves("only", whole >= 250, "that lit at every pixel the highlight of shininess 80 is not weaker");
         }},
        {"per-pixel-shininess-80",
         [](Proof& p) {
             const model::Picture picture = model::render(
                 turnsAfter(kRight15), 400, 300, variantOf({"--shininess", "80", "--shading", "per-pixel"}));
             p.numbers({80, static_cast<double>(whitePixels(picture.image))});
         }},
        // Phong's own highlight.
        {"phong-at-rim-4",
         [](Proof& p) {
             const model::Terms phong = vertex(at(kRight15, variantOf({"--highlight", "phong"})), rim(4)).terms;
             const model::Terms blinn = vertex(at(kRight15), rim(4)).terms;
             p.proves("therefore",
                      std::abs(phong.specularFactor - std::pow(phong.rDotV, 20)) < 1e-12
                          && std::abs(blinn.specularFactor - std::pow(blinn.nDotH, 20)) < 1e-12,
                      "that Phong's factor is R·V to the shininess, and Blinn's n·H");
             p.numbers({4, 15, phong.rDotV, phong.nDotH, phong.specularFactor, blinn.specularFactor});
         }},
        {"blinn-four-times",
         [](Proof& p) {
             // n a small angle d off the mirror direction, in the plane of L
             // and V: H is d off n, R 2d off V, and cos(d)^(k s) = cos(2d)^s.
             const double d = 1e-3, ratio = std::log(std::cos(2 * d)) / std::log(std::cos(d));
             p.proves("same", std::abs(std::pow(std::cos(d), ratio * 20) - std::pow(std::cos(2 * d), 20)) < 1e-12,
                      "that Blinn's factor with the exponent times the ratio is Phong's");
             p.numbers({ratio});
         }},
        {"phong-blinn-match",
         [](Proof& p) {
             const int phong = halfStrength(variantOf({"--shading", "per-pixel", "--highlight", "phong"}));
             model::Variant blinn = variantOf({"--shading", "per-pixel"});
             const int blinn20 = halfStrength(blinn);
             double match = 0;
             int closest = INT_MAX;
             for (double s = 20; s <= 128; s += 0.5) {
                 blinn.shininess = s;
                 if (std::abs(halfStrength(blinn) - phong) < closest) {
                     closest = std::abs(halfStrength(blinn) - phong);
                     match = s;
                 }
             }
             p.proves("smaller", match / 20 < 4.0, "that the ratio on this cone is smaller than the rule of thumb's");
             p.numbers({20, double(phong), 128, 20, double(blinn20), match, match / 20});
         }},
        // The values GL refuses, as the option table has them (which the
        // test of GL's rules holds against GL itself).
        {"values-gl-refuses",
         [](Proof& p) {
             const auto option = [](const std::string& name) {
                 for (const options::VariantOption& o : options::variantOptionTable())
                     if (o.name == name)
                         return o;
                 throw std::invalid_argument("no option " + name);
             };
             const auto s = option("shininess"), e = option("spot-exponent"), c = option("spot-cutoff");
             bool refused = false;
             try {
                 variantOf({"--shininess", "200"});
             } catch (const std::invalid_argument&) {
                 refused = true;
             }
             p.expects(refused, "that the tools refuse a shininess of 200");
             p.numbers({s.low, s.high, e.low, e.high, c.low, c.high, c.alsoAllowed.at(0), 200});
         }},
        // The highlight does not wander.
        {"n-dot-l-never-changes",
         [](Proof& p) {
             bool same = true;
             for (const char* key : {"Right", "Down"}) {
                 const auto poses = termsOverATurn(key);
                 for (const auto& pose : poses)
                     for (std::size_t v = 0; v < pose.size(); ++v)
                         same = same && std::abs(pose[v].nDotL - poses[0][v].nDotL) < 1e-9;
             }
             p.proves("never", same, "that no vertex's n·L changes as the scene turns");
             p.proves("therefore", same, "that the light turns with the cone, and each vertex's n·L with it");
         }},
        {"specular-needs-facing",
         [](Proof& p) {
             const std::vector<double> lit = litRim(firstFrame());
             p.proves("only", everHighlighted("Right") == facingIndices() && everHighlighted("Down") == facingIndices(),
                      "that over a turn to the right and one downwards only the rim vertices facing the light have a "
                      "highlight");
             p.numbers({0});
             p.numbers(lit);
         }},
        {"highlight-track",
         [](Proof& p) {
             const auto four = specularOverATurn(4), five = specularOverATurn(5);
             const double peak4 = argmax(four), peak5 = argmax(five);
             const auto at4 = static_cast<std::size_t>(peak4), at5 = static_cast<std::size_t>(peak5);
             p.proves("most", four[at4] > four[0] && five[at5] > 0.01,
                      "that each factor rises to its highest within the turn");
             p.provesByItsNumbers("most", "the factors' largest values over the turn, and the presses they come at");
             p.numbers({4, four[0], four[at4], peak4, 0.01, firstPress(p, four, at4, 0.01, true), 5, 0.01,
                        firstPress(p, five, 0, 0.01, false), five[at5], peak5, 0.01,
                        firstPress(p, five, at5, 0.01, true)});
         }},
        {"highlight-dark-rest-of-turn",
         [](Proof& p) {
             const auto four = specularOverATurn(4), five = specularOverATurn(5);
             const auto faded =
                 static_cast<std::size_t>(firstPress(p, five, static_cast<std::size_t>(argmax(five)), 0.01, true));
             const auto reached = [&](std::size_t i) { return four[i] >= 0.01 || five[i] >= 0.01; };
             std::size_t again = faded;
             while (again < four.size() && !reached(again))
                 ++again;
             p.expects(again < four.size(), "that rim vertex 4 or 5 reaches 0.01 again within the turn");
             p.proves("then", faded > static_cast<std::size_t>(argmax(five)),
                      "that rim vertex 5's factor falls below 0.01 after its highest");
             p.provesByItsNumbers("none", "the first press after that at which either factor reaches 0.01");
             p.numbers({0.01, double(again), 4, four.back()});
         }},
        {"highlight-lives-at-vertices",
         [](Proof& p) {
             // In every tenth pose of a turn, the specular term shows only on
             // triangles with a corner that has one.
             bool atVertices = true;
             std::vector<std::string> keys;
             for (int press = 0; press <= 180; press += 10, keys.resize(static_cast<std::size_t>(press), "Right")) {
                 const model::Explanation e = model::explain(model::turnsAfter(keys), 400, 300);
                 const model::Picture s = model::render(model::turnsAfter(keys), 400, 300, {}, model::Term::Specular);
                 for (int y = 0; y < 300; ++y)
                     for (int x = 0; x < 400; ++x) {
                         const int t = s.surfaceAt(x, y);
                         if (t < 0 || s.image.at(x, y).r == 0)
                             continue;
                         const auto& corners = e.triangles[static_cast<std::size_t>(t)];
                         atVertices = atVertices && std::any_of(corners.begin(), corners.end(), [&](std::size_t c) {
                                          return e.vertices[c].terms.specularFactor > 0;
                                      });
                     }
             }
             p.proves("only", atVertices,
                      "that Gouraud shading spreads the highlight only over its vertices' triangles");
         }},
        {"highlight-first-then",
         [](Proof& p) {
             const std::vector<double> order = peaksInOrder("Right");
             p.provesByItsNumbers("first", "the two vertices in the order their factors peak, turning to the right");
             p.provesByItsNumbers("then", "the two vertices in the order their factors peak, turning to the right");
             p.numbers(order);
         }},
        {"facing-viewer-not-enough",
         [](Proof& p) {
             std::vector<double> nv, nh;
             std::vector<std::string> keys;
             for (int press = 0; press <= 180; ++press) {
                 const model::ExplainedVertex v = vertex(model::explain(model::turnsAfter(keys), 160, 120), rim(4));
                 nv.push_back(v.normal[2]);
                 nh.push_back(v.terms.nDotH);
                 keys.push_back("Right");
             }
             const std::vector<double> factors = specularOverATurn(4);
             const double facing = argmax(nv);
             const double factor = factors[static_cast<std::size_t>(facing)];
             p.provesByItsNumbers("most", "the press at which n·V is at its highest");
             p.proves("most", argmax(factors) == argmax(nh), "that the factor is highest where n·H is");
             p.proves("only", factor < 0.5 * factors[static_cast<std::size_t>(argmax(factors))],
                      "that facing the viewer most nearly gives less than half the highest factor");
             p.numbers({4, nv[static_cast<std::size_t>(facing)], facing, factor, argmax(nh)});
         }},
        {"n-dot-h-not-enough",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             std::size_t best = 0;
             for (std::size_t i = 0; i < e.vertices.size(); ++i)
                 if (e.vertices[i].terms.nDotH > e.vertices[best].terms.nDotH)
                     best = i;
             const auto& v = e.vertices[best];
             p.provesByItsNumbers("most", "the vertex with the highest n·H");
             p.provesByItsNumbers("every", "the highest n·H of all the vertices");
             p.proves("none", v.terms.specularFactor == 0 && v.terms.specular == model::Triple{0, 0, 0},
                      "that the vertex with the highest n·H has no specular light");
             p.numbers({static_cast<double>(best) - 1, v.terms.nDotH, v.terms.nDotL, v.terms.specularFactor});
         }},
    };
}

}  // namespace claims
