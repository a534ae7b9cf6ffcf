// The viewer: infinitely far, or local, and where the step back belongs.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// V at every vertex, in each of a few poses: H halves the angle between
// the unit vectors L and V, so V is L mirrored about H, 2 (L·H) H - L.
std::vector<std::vector<model::Triple>> viewerDirections(const model::Variant& variant)
{
    std::vector<std::vector<model::Triple>> poses;
    for (const auto& keys : {std::vector<std::string>{}, kRight15, std::vector<std::string>{"10*Down", "33*Left"}}) {
        poses.emplace_back();
        for (const auto& v : at(keys, variant).vertices) {
            const model::Triple& l = v.terms.toLight;
            const model::Triple& h = v.terms.halfway;
            const double lh = dot(l, h);
            poses.back().push_back({2 * lh * h[0] - l[0], 2 * lh * h[1] - l[1], 2 * lh * h[2] - l[2]});
        }
    }
    return poses;
}

bool sameEverywhere(const std::vector<std::vector<model::Triple>>& poses)
{
    for (const auto& pose : poses)
        for (const auto& v : pose)
            if (distance(v, poses[0][0]) > 1e-9)
                return false;
    return true;
}

// Whether V points from each vertex to eye space's origin.
bool towardsTheOrigin(const model::Variant& variant)
{
    for (const auto& keys : {std::vector<std::string>{}, kRight15}) {
        const model::Explanation e = at(keys, variant);
        for (const auto& v : e.vertices) {
            const model::Triple& l = v.terms.toLight;
            const model::Triple& h = v.terms.halfway;
            const double lh = dot(l, h), d = length(v.position);
            const model::Triple seen{2 * lh * h[0] - l[0], 2 * lh * h[1] - l[1], 2 * lh * h[2] - l[2]};
            if (distance(seen, {-v.position[0] / d, -v.position[1] / d, -v.position[2] / d}) > 1e-9)
                return false;
        }
    }
    return true;
}

model::Variant localAtTheCamera()
{
    return variantOf({"--viewer", "local", "--step-back", "modelview"});
}

}  // namespace

std::vector<Claim> theViewer()
{
    return {
        {"infinite-viewer-v",
         [](Proof& p) {
             const auto seen = viewerDirections({});
             p.proves("every", sameEverywhere(seen), "that V is the same at every vertex and in every pose");
             p.numbers({seen[0][0][0], seen[0][0][1], seen[0][0][2]});
         }},
        {"local-viewer-origin",
         [](Proof& p) {
             p.proves("every", towardsTheOrigin(variantOf({"--viewer", "local"})),
                      "that the local viewer's V points from every vertex to eye space's origin");
         }},
        {"local-viewer-turns",
         [](Proof& p) {
             const auto poses = termsOverATurn("Right", variantOf({"--viewer", "local"}));
             bool turns = true;
             for (const auto& pose : poses)
                 for (std::size_t v = 0; v < pose.size(); ++v)
                     turns = turns && std::abs(pose[v].nDotH - poses[0][v].nDotH) < 1e-9;
             p.proves("therefore", turns,
                      "that with the step back in the projection the local viewer turns with the cone");
         }},
        {"local-viewer-at-centre",
         [](Proof& p) {
             // The turns are about the viewer's place: a turn to the right
             // and one downwards leave n·H as it was.
             const model::Variant local = variantOf({"--viewer", "local"});
             std::vector<double> nh;
             bool dark = true;
             for (const char* key : {"Right", "Down"})
                 for (const auto& pose : termsOverATurn(key, local)) {
                     nh.push_back(pose[5].nDotH);
                     dark = dark && pose[5].specularFactor == 0;
                 }
             p.proves("never", dark, "that the highlight never shows at rim vertex 4");
             const auto [low, high] = std::minmax_element(nh.begin(), nh.end());
             p.proves("every", *high - *low < 1e-9, "that rim vertex 4's n·H is the same in every pose");
             p.numbers({4, nh.front()});
         }},
        {"step-back-same-picture",
         [](Proof& p) {
             bool same = true;
             for (const char* keys : {"15*Right", "10*Down"}) {
                 const model::Matrix t = turnsAfter({keys});
                 same = same
                        && model::render(t, 200, 150, variantOf({"--step-back", "modelview"})).image
                               == model::render(t, 200, 150).image;
             }
             p.proves("same", same,
                      "that moving the step back changes nothing but the lighting (nothing, with the infinite viewer)");
         }},
        {"local-viewer-light",
         [](Proof& p) {
             const model::Triple a = at({}, localAtTheCamera()).light, b = at(kRight15, localAtTheCamera()).light;
             p.numbers({a[0], a[1], a[2], b[0], b[1], b[2], 15});
         }},
        {"local-viewer-v",
         [](Proof& p) {
             p.proves("every", towardsTheOrigin(localAtTheCamera()),
                      "that with the step back in the modelview matrix V points from every vertex to the camera");
             const auto& v = vertex(at(kRight15, localAtTheCamera()), rim(4));
             p.numbers({4, 15, degrees(-v.position[2] / length(v.position)), 0, 0, 1});
         }},
        {"viewer-approximation",
         [](Proof& p) {
             p.proves("every",
                      sameEverywhere(viewerDirections({})) && !sameEverywhere(viewerDirections(localAtTheCamera())),
                      "that the infinite viewer has one V for every vertex, where the local viewer's differs");
         }},
        {"local-viewer-highlight",
         [](Proof& p) {
             const auto near = termsOverATurn("Right", localAtTheCamera()), far = termsOverATurn("Right");
             for (const int i : {4, 5}) {
                 const auto a = factorsOf(near, i), b = factorsOf(far, i);
                 p.proves("same",
                          std::abs(*std::max_element(a.begin(), a.end()) - *std::max_element(b.begin(), b.end()))
                              < 0.005,
                          "that the highlight is about as strong with either viewer");
             }
             const auto a = factorsOf(near, 4);
             p.proves("only", a[15] < 0.5 * *std::max_element(a.begin(), a.end()),
                      "that after 15 presses the local viewer's factor is under half its highest");
             p.numbers({15, 4, a[15], near[15][5].nDotH});
         }},
        {"local-viewer-peaks",
         [](Proof& p) {
             p.numbers({4, 5});
             for (const auto& poses : {termsOverATurn("Right"), termsOverATurn("Right", localAtTheCamera())})
                 for (const int i : {4, 5}) {
                     const auto f = factorsOf(poses, i);
                     const double at = argmax(f);
                     p.numbers({f[static_cast<std::size_t>(at)], at});
                 }
             p.provesByItsNumbers("most", "the factors' largest values over a turn, and the presses they come at");
         }},
    };
}

}  // namespace claims
