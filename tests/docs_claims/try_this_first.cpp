// The lesson's opening animation and its first steps to try, and the
// README's full turn.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

std::vector<Claim> tryThisFirst()
{
    return {
        {"full-turn",
         [](Proof& p) {
             std::vector<std::string> keys{"Right"};
             while (keys.size() < 1000 && std::abs(model::turnsAfter(keys)[0][0] - 1.0) > 1e-9)
                 keys.push_back("Right");
             p.numbers({static_cast<double>(keys.size())});
         }},
        {"gif-every",
         [](Proof& p) {
             p.numbers(
                 {commandNumber("script/snapshot docs/full-turn.gif --size 400x300 --every ([0-9]+) 180\\*Right")});
         }},
        {"highlight-flares",
         [](Proof& p) {
             const std::vector<double> four = specularOverATurn(4), five = specularOverATurn(5);
             const double peak4 = argmax(four), peak5 = argmax(five);
             int dark = 0;  // presses between the two peaks with no highlight anywhere
             for (auto press = static_cast<std::size_t>(peak4); press < static_cast<std::size_t>(peak5); ++press)
                 dark += four[press] < 0.01 && five[press] < 0.01;
             p.proves("later", peak4 < peak5 && dark >= 3,
                      "that the highlight fades out at rim vertex 4 and flares up much later at rim vertex 5");
         }},
        {"five-more-presses",
         [](Proof& p) {
             const std::vector<double> f = specularOverATurn(4);
             const double opened = commandNumber("web/index.html#keys=([0-9]+)\\*Right");
             const auto from = static_cast<std::size_t>(opened), to = from + 5;
             for (std::size_t press = from + 1; press <= to; ++press)
                 p.expects(f[press] < f[press - 1],
                           "that rim vertex 4's highlight fades with each of the five presses");
             for (const int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
                 p.expects(specularOverATurn(i)[to] < 0.01,
                           "that no other vertex has a highlight after the five presses: the highlight does not move");
             p.numbers({opened, 4, f[from], f[to]});
         }},
        {"first-table",
         [](Proof& p) {
             const model::Terms t = vertex(at(kRight15), rim(4)).terms;
             p.expects(white(t.rgb), "that rim vertex 4 is white after 15 presses");
             p.numbers({4, t.nDotH, t.nDotH, 20, t.specularFactor});
         }},
        {"shininess-80",
         [](Proof& p) {
             const model::Variant sharp = variantOf({"--shininess", "80"});
             const SpecularSpot a = specularSpot({}), b = specularSpot(sharp);
             p.expects(b.area < a.area, "that the highlight of shininess 80 shrinks");
             p.proves("dimmer", b.brightest < a.brightest, "that the highlight of shininess 80 dims");
             p.numbers({commandNumber("script/explain --shininess ([0-9]+) 15\\*Right`"),
                        vertex(at(kRight15, sharp), rim(4)).terms.specularFactor});
         }},
        {"try-per-pixel-80",
         [](Proof& p) {
             const model::Picture picture = model::render(
                 turnsAfter(kRight15), 400, 300, variantOf({"--shininess", "80", "--shading", "per-pixel"}));
             p.numbers({80, double(whitePixels(picture.image)), 400, 300});
         }},
    };
}

}  // namespace claims
