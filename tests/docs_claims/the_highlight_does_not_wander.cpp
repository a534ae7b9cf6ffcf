// The highlight that does not wander: it lives at the vertices that face
// the light, brightens and fades where it is on the surface, and only lit at
// every pixel glides across it.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// The first press from `from` on at which the value is above (or, with
// below, under) the threshold; a disagreement that says so if there is none.
double firstPress(Proof& p, const std::vector<double>& values, std::size_t from, double threshold, bool below)
{
    // The comparison is strict both ways, so a value equal to the threshold does not count. The
    // index is the answer because entry i belongs to the pose after i presses: with {0.5, 0.2,
    // 0.005}, a search from 0 for a value below 0.01 gives 2.
    for (std::size_t i = from; i < values.size(); ++i)
        if (below ? values[i] < threshold : values[i] > threshold)
            return static_cast<double>(i);
    // Reached only when no value passed the test. The NaN returned below cannot be mistaken for a
    // press among the claim's numbers.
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
    // Both factor series come from the same poses, so their argmax positions are comparable
    // presses. Equal positions would put 5 first.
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
    // Vertices are collected in the order the poses light them, so they are sorted to be
    // comparable with facingIndices() by ==.
    std::sort(out.begin(), out.end());
    return out;
}

// The vertex indices of the rim vertices facing the light in the first
// frame (the apex is vertex 0, rim vertex i is i + 1).
std::vector<std::size_t> facingIndices()
{
    std::vector<std::size_t> out;
    // The shift by one turns rim numbers into vertex indices, rim vertex 4 into index 5. Index 0
    // can never appear, so equality with everHighlighted() also demands that the apex stays
    // without a highlight.
    for (const double i : litRim(firstFrame()))
        out.push_back(static_cast<std::size_t>(i) + 1);
    return out;
}

}  // namespace

std::vector<Claim> theHighlightDoesNotWander()
{
    return {
        {"readme-highlight",
         [](Proof& p) {
             const std::vector<double> lit = litRim(firstFrame());
             const std::vector<std::size_t> ever = everHighlighted("Right");
             // The size limit keeps "only" from being empty: if the whole rim faced the light, the
             // two lists could be equal and yet single out nothing.
             p.proves("only", ever == facingIndices() && lit.size() < 10,
                      "that the rim vertices facing the light are the only ones that ever have a highlight");
             const std::vector<double> right = peaksInOrder("Right"), left = peaksInOrder("Left");
             p.provesByItsNumbers("later", "the two vertices in the order their factors peak, turning to the right");
             p.provesByItsNumbers("first", "the vertex whose factor peaks first, turning to the left");
             p.expects(left[0] != right[0], "that turning to the left the other vertex comes first");
             const std::vector<double> four = specularOverATurn(4);
             // Ten presses after the peak the factor must be under half of it, so a peak of 0.8
             // needs less than 0.4 there. The index holds only while the peak comes at least ten
             // entries before the end of the series.
             p.proves("dimmer",
                      four[static_cast<std::size_t>(argmax(four)) + 10]
                          < 0.5 * *std::max_element(four.begin(), four.end()),
                      "that rim vertex 4's highlight fades after its peak");
             p.numbers(lit);
             p.numbers({right[0], right[1], left[0]});
         }},
        {"n-dot-l-never-changes",
         [](Proof& p) {
             bool same = true;
             for (const char* key : {"Right", "Down"}) {
                 const auto poses = termsOverATurn(key);
                 // Every pose is measured against pose 0 and not against its neighbour, so a slow
                 // drift would add up and show.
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
             // Equality works both ways: it fails if a vertex facing away is ever highlighted and
             // also if a facing one never is.
             p.proves("only", everHighlighted("Right") == facingIndices() && everHighlighted("Down") == facingIndices(),
                      "that over a turn to the right and one downwards only the rim vertices facing the light have a "
                      "highlight");
             // The infinite viewer stays where it is: V is (0, 0, 1) in every pose.
             bool still = true;
             for (const auto& keys : {std::vector<std::string>{}, kRight15, std::vector<std::string>{"10*Down"}})
                 for (const auto& v : at(keys).vertices) {
                     const model::Triple& l = v.terms.toLight;
                     const model::Triple& h = v.terms.halfway;
                     // V is recovered from L and H: H lies half-way between L and V, so mirroring
                     // L about H, 2(L·H)H - L, gives V. With L = (1, 0, 0) and H = (0.707, 0,
                     // 0.707), L·H is 0.707 and the result is (0, 0, 1). The formula needs both
                     // vectors at unit length.
                     const double lh = dot(l, h);
                     still = still
                             && distance({2 * lh * h[0] - l[0], 2 * lh * h[1] - l[1], 2 * lh * h[2] - l[2]}, {0, 0, 1})
                                    < 1e-9;
                 }
             p.proves("stays", still, "that the viewer stays where it is: V is (0, 0, 1) in every pose");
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
             p.expects(four[0] > 0.01, "that rim vertex 4's factor is above 0.01 from the first frame on");
             // For each vertex the search for a value below 0.01 starts at its peak. Started at 0,
             // it could stop at a press before the highlight has appeared.
             p.numbers({0.01, 0.01, 4, four[0], four[at4], peak4, firstPress(p, four, at4, 0.01, true), 5, five[0],
                        firstPress(p, five, 0, 0.01, false), five[at5], peak5, firstPress(p, five, at5, 0.01, true)});
         }},
        {"highlight-dark-rest-of-turn",
         [](Proof& p) {
             const auto four = specularOverATurn(4), five = specularOverATurn(5);
             const auto faded =
                 static_cast<std::size_t>(firstPress(p, five, static_cast<std::size_t>(argmax(five)), 0.01, true));
             const auto reached = [&](std::size_t i) { return four[i] >= 0.01 || five[i] >= 0.01; };
             // The scan starts where rim vertex 5 has faded. If rim vertex 4 were still at 0.01 or
             // more there, again would equal faded; if neither factor came back, it would end at
             // four.size(), which the next check rejects.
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
             // The step first adds 10 to press and then resizes keys to it, so the body sees
             // exactly press entries of "Right": none at 0, ten at 10, up to 180. That makes 19
             // poses.
             for (int press = 0; press <= 180; press += 10, keys.resize(static_cast<std::size_t>(press), "Right")) {
                 // Both calls get the same turns and picture size, so a triangle number read from
                 // the picture is valid in e.triangles.
                 const model::Explanation e = model::explain(model::turnsAfter(keys), 400, 300);
                 const model::Picture s = model::render(model::turnsAfter(keys), 400, 300, {}, model::Term::Specular);
                 for (int y = 0; y < 300; ++y)
                     for (int x = 0; x < 400; ++x) {
                         const int t = s.surfaceAt(x, y);
                         // A negative number marks a pixel without a surface. Red alone can decide
                         // here because the light's and the material's specular colours are white.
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
             // What the student sees: it brightens and fades at its vertex's place on the surface, while its
             // brightest pixel is carried across the screen beside the vertex.
             const Track& track = highlightTrack(false);
             // Entry 0 is both the baseline and the fallback. Only poses whose highlight belongs
             // to rim vertex 4 alone can replace it, so top stays 0 if none is brighter, and the
             // check for top > 0 fails.
             std::size_t top = 0;
             for (std::size_t i = 0; i < track.seen.size(); ++i)
                 if (track.seen[i].rims == std::vector<double>{4} && track.seen[i].peak > track.seen[top].peak)
                     top = i;
             p.proves("brighter", top > 0 && track.seen[0].peak < track.seen[top].peak,
                      "that rim vertex 4's highlight brightens");
             p.proves("dimmer", top + 1 < track.seen.size() && track.seen[top + 1].peak < track.seen[top].peak,
                      "that it fades after its brightest");
             p.proves("stays", staysAtItsVertex(track), "that it stays at its vertex's place on the surface");
             bool carried = true;
             double travelled = 0;
             for (std::size_t i = 0; i < track.seen.size(); ++i) {
                 const Setting s{{std::to_string(int(track.presses[i])) + "*Right"}};
                 const int holder = int(track.seen[i].rims.at(0));
                 const model::ScreenPoint v = measures::screenOf(measures::explained(s), rim(holder));
                 // Adding 0.5 gives the pixel's centre: pixel 200 is at 200.5, so a vertex at x =
                 // 203 is 2.5 away and passes. Only the horizontal distance counts.
                 carried = carried && std::abs(track.seen[i].brightest.x + 0.5 - v.x) <= 3.0;
                 // Steps where the highlight changes vertex are left out. With x at 100 and 110
                 // for one vertex, then 60 and 75 for the next, the sum is 10 + 15 = 25, without
                 // the jump of 50.
                 if (i > 0 && int(track.seen[i - 1].rims.at(0)) == holder)
                     travelled += std::abs(track.seen[i].brightest.x - track.seen[i - 1].brightest.x);
             }
             p.proves("moves", carried && travelled > 100,
                      "that the brightest pixel is carried across the screen beside the vertex that holds it");
         }},
        {"highlight-first-then",
         [](Proof& p) {
             const std::vector<double> order = peaksInOrder("Right");
             p.provesByItsNumbers("first", "the two vertices in the order their factors peak, turning to the right");
             p.provesByItsNumbers("then", "the two vertices in the order their factors peak, turning to the right");
             p.numbers(order);
         }},
        {"per-pixel-glides-across",
         [](Proof& p) {
             const Track& track = highlightTrack(true);
             p.proves("moves", glidesAcross(track),
                      "that lit at every pixel the highlight glides across the surface from rim vertex 4 to 5");
             p.expects(track.presses.front() == 0, "that lit at every pixel the highlight shows from the first frame");
             p.numbers({track.presses.back(), track.seen.front().place, track.seen.back().place});
         }},
        {"facing-viewer-not-enough",
         [](Proof& p) {
             std::vector<double> nv, nh;
             std::vector<std::string> keys;
             // keys grows at the end of the body, so the vector index equals the press. That lets
             // a press found in nv look up the factors below.
             for (int press = 0; press <= 180; ++press) {
                 const model::ExplainedVertex v = vertex(model::explain(model::turnsAfter(keys), 160, 120), rim(4));
                 // With V at (0, 0, 1), n·V is simply the z component of the normal.
                 nv.push_back(v.normal[2]);
                 nh.push_back(v.terms.nDotH);
                 keys.push_back("Right");
             }
             const std::vector<double> factors = specularOverATurn(4);
             const double facing = argmax(nv);
             const double factor = factors[static_cast<std::size_t>(facing)];
             p.provesByItsNumbers("most", "the press at which n·V is at its highest");
             // n·L stays the same through the turn, so where it is above 0 the factor follows n·H
             // alone, and a power with a positive exponent peaks where its base does.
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
             // Compared with 0 exactly: without n·L above 0 the factor is set to 0 and is not
             // merely small.
             p.proves("none", v.terms.specularFactor == 0 && v.terms.specular == model::Triple{0, 0, 0},
                      "that the vertex with the highest n·H has no specular light");
             // The vertex index goes back to a rim number, so index 5 is reported as 4; the apex
             // would come out as -1.
             p.numbers({static_cast<double>(best) - 1, v.terms.nDotH, v.terms.nDotL, v.terms.specularFactor});
         }},
    };
}

}  // namespace claims
