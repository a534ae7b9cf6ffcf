// Where the light lives: its w, and whether it turns with the cone.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

std::vector<Claim> whereTheLightLives()
{
    return {
        {"light-w",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             const model::Explanation d = at({}, variantOf({"--light-w", "0"}));
             p.proves("same", d.light == e.light && d.lightW == 0 && e.lightW == 1,
                      "that the directional light has the same three numbers as the positional one");
             bool towards = true;
             for (const auto& v : e.vertices) {
                 const double r = distance(e.light, v.position);
                 const model::Triple l{(e.light[0] - v.position[0]) / r, (e.light[1] - v.position[1]) / r,
                                       (e.light[2] - v.position[2]) / r};
                 towards = towards && distance(l, v.terms.toLight) < 1e-9;
             }
             p.proves("every", towards, "that L points from every vertex to the positional light");
             p.numbers({e.lightW, e.light[0], e.light[1], e.light[2], d.lightW, d.light[0], d.light[1], d.light[2]});
         }},
        {"directional-l",
         [](Proof& p) {
             const model::Explanation e = at({}, variantOf({"--light-w", "0"}));
             bool one = e.marker.placement == model::Placement::OutOfView;
             for (const auto& v : e.vertices)
                 one = one && v.terms.toLight == e.vertices[0].terms.toLight;
             p.proves("every", one, "that a directional light's L is the same at every vertex, its marker out of view");
         }},
        {"directional-light-reach",
         [](Proof& p) {
             const model::Explanation d = at({}, variantOf({"--light-w", "0"}));
             p.proves("more", litRim(d).size() > litRim(firstFrame()).size(),
                      "that the directional light reaches more rim vertices");
             p.numbers({static_cast<double>(litRim(d).size()), 10, nDotL(d, 4), 4, nDotL(firstFrame(), 4),
                        d.vertices[0].terms.nDotL});
         }},
        {"light-turns-with-cone",
         [](Proof& p) {
             // Given after the turns, the light keeps its distance from each
             // vertex in every pose.
             const model::Explanation& e = firstFrame();
             bool turns = true;
             for (const auto& keys : {kRight15, std::vector<std::string>{"10*Down", "33*Left"}}) {
                 const model::Explanation t = at(keys);
                 for (std::size_t v = 0; v < t.vertices.size(); ++v)
                     turns = turns
                             && std::abs(distance(t.light, t.vertices[v].position)
                                         - distance(e.light, e.vertices[v].position))
                                    < 1e-9;
                 turns = turns && distance(t.light, e.light) > 0.1;
             }
             p.proves("therefore", turns, "that the light given after the turns turns with the cone");
         }},
        {"light-fixed-to-eye",
         [](Proof& p) {
             const model::Explanation e = at({"45*Right"}, variantOf({"--light-fixed-to", "eye"}));
             p.numbers({45});
             p.numbers(litRim(e));
             std::vector<double> factors;
             for (int i = 0; i < 10; ++i)
                 factors.push_back(vertex(e, rim(i)).terms.specularFactor);
             p.expects(*std::max_element(factors.begin(), factors.end()) > 0, "that a rim vertex has a highlight");
             p.proves("stays", distance(e.light, firstFrame().light) < 1e-9,
                      "that the light fixed to the eye stays where it is");
             p.numbers({argmax(factors), *std::max_element(factors.begin(), factors.end())});
         }},
    };
}

}  // namespace claims
