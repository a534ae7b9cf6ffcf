// The figures: the rim's numbering, where the arrows start, and the view from
// the left.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"
#include "tools/figure.hpp"

namespace claims {

std::vector<Claim> thePoseAtAGlance()
{
    return {
        {"rim-numbering",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             const int last = model::Variant{}.segments;
             p.expects(distance(vertex(e, rim(last)).position, vertex(e, rim(0)).position) < 1e-9,
                       "that the last rim vertex repeats the first");
             p.expects(e.vertices.size() == static_cast<std::size_t>(last) + 2,
                       "that the rim vertices are 0 to the last");
             p.numbers({0, double(last)});
         }},
        {"fan-closes",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             p.proves("first",
                      distance(vertex(e, rim(10)).position, vertex(e, rim(0)).position) < 1e-9
                          && e.triangles.back()[2] == e.vertices.size() - 1,
                      "that the last rim vertex is the first one again and closes the fan");
         }},
        // The figures' poses: the arrows start at the vertices facing the
        // light and, if it does not face the light, at the vertex whose n·H
        // is highest.
        {"figure-arrows",
         [](Proof& p) {
             for (const auto& keys :
                  {std::vector<std::string>{"10*Down"}, std::vector<std::string>{"10*Down", "17*Right"}}) {
                 const model::Explanation e = at(keys);
                 std::vector<std::size_t> expected;
                 std::size_t nearest = 0;
                 for (std::size_t i = 0; i < e.vertices.size(); ++i) {
                     if (e.vertices[i].terms.nDotL > 0)
                         expected.push_back(i);
                     if (e.vertices[i].terms.nDotH > e.vertices[nearest].terms.nDotH)
                         nearest = i;
                 }
                 if (e.vertices[nearest].terms.nDotL <= 0)
                     expected.push_back(nearest);
                 std::vector<std::size_t> drawn = tools::verticesThatMatter(e);
                 std::sort(drawn.begin(), drawn.end());
                 std::sort(expected.begin(), expected.end());
                 p.proves("nearest", drawn == expected,
                          "that the figure's arrows start at the vertices facing the light and at the one whose normal "
                          "is nearest the halfway vector");
             }
         }},
        {"figure-side-view",
         [](Proof& p) {
             const model::ExplainedVertex& v = vertex(at({"10*Down", "17*Right"}), rim(4));
             const double n = length(v.normal);
             const auto side = [](const model::Triple& d) { return std::hypot(d[1], d[2]); };
             p.expects(side(v.normal) / n > 0.95 && side(v.terms.halfway) > 0.95,
                       "that seen from the left n and H show at nearly their full length");
             p.expects(v.terms.nDotH > 0.9, "that at the highlight n lies close to H");
         }},
    };
}

}  // namespace claims
