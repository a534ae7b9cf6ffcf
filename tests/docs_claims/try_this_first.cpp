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
             p.proves("dimmer",
                      four[static_cast<std::size_t>(peak4) + 10] < 0.5 * four[static_cast<std::size_t>(peak4)],
                      "that rim vertex 4's highlight fades after its peak");
             p.proves("stays", staysAtItsVertex(highlightTrack(false)),
                      "that with Gouraud shading the highlight stays at its vertex's place on the surface");
             p.proves(
                 "moves", glidesAcross(highlightTrack(true)),
                 "that lit at every pixel the highlight glides across the surface from the one vertex to the other");
         }},
        {"five-more-presses",
         [](Proof& p) {
             const std::vector<double> f = specularOverATurn(4);
             const double opened = commandNumber("web/index.html#keys=([0-9]+)\\*Right");
             const auto from = static_cast<std::size_t>(opened), to = from + 5;
             for (std::size_t press = from + 1; press <= to; ++press)
                 p.expects(f[press] < f[press - 1], "that rim vertex 4's factor falls with each of the five presses");
             const Setting before{{std::to_string(from) + "*Right"}}, after{{std::to_string(to) + "*Right"}};
             const Highlight a = highlightOf(before), b = highlightOf(after);
             p.proves("dimmer", b.peak < a.peak, "that the highlight the student sees fades");
             // The vertex, and the brightest pixel beside it, travel together.
             const model::ScreenPoint va = measures::screenOf(measures::explained(before), rim(4)),
                                      vb = measures::screenOf(measures::explained(after), rim(4));
             const auto beside = [](const measures::Pixel& pixel, const model::ScreenPoint& v) {
                 return std::hypot(pixel.x + 0.5 - v.x, pixel.y + 0.5 - v.y) <= 2.0;
             };
             p.proves("brightest", beside(a.brightest, va) && beside(b.brightest, vb),
                      "that the cone's brightest pixel lies beside rim vertex 4 in both pictures");
             p.proves("moves", vb.x - va.x > 20 && b.brightest.x - a.brightest.x > 20,
                      "that the highlight travels to the right with rim vertex 4");
             // On the surface it stays: its place round the cone hardly changes, where lit at every pixel it
             // slides on by more.
             Setting litBefore = before, litAfter = after;
             litBefore.options = litAfter.options = {"--shading", "per-pixel"};
             const double slid = highlightOf(litAfter).place - highlightOf(litBefore).place;
             const bool onTheSurface = a.rims == std::vector<double>{4} && b.rims == std::vector<double>{4}
                                       && std::abs(b.place - a.place) < 2.0 && slid > 2 * std::abs(b.place - a.place);
             p.proves("stays", onTheSurface, "that the highlight keeps its place on the surface, at rim vertex 4");
             for (const int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
                 p.expects(specularOverATurn(i)[to] < 0.01,
                           "that no other vertex has a highlight after the five presses");
             p.numbers({opened, 4, f[from], f[to], vb.x - va.x, 4});
         }},
        {"first-table",
         [](Proof& p) {
             const model::Terms t = vertex(at(kRight15), rim(4)).terms;
             p.expects(white(t.rgb), "that rim vertex 4 is white after 15 presses");
             p.numbers({4, t.nDotH, t.nDotH, 20, t.specularFactor});
         }},
        {"shininess-80",
         [](Proof& p) {
             const Highlight twenty = highlightOf(Setting{kRight15}),
                             eighty = highlightOf(Setting{kRight15, {"--shininess", "80"}});
             p.proves("dimmer", eighty.peak < 0.5 * twenty.peak && looksWhite(twenty.brightest.rgb),
                      "that the highlight of shininess 80 dims from white");
             p.provesByItsNumbers("brightest", "the cone's brightest pixel");
             p.proves("keeps-size", std::abs(double(eighty.area) / twenty.area - 1.0) < 0.1,
                      "that with Gouraud shading its area at half its peak stays within a tenth");
             p.proves("same",
                      eighty.rims == twenty.rims && eighty.rims == std::vector<double>{4}
                          && eighty.triangles.size() == 2 && eighty.triangles.count(3) && eighty.triangles.count(4),
                      "that it is the wedge over rim vertex 4's two triangles, as at shininess 20");
             const picture::Rgb c = eighty.brightest.rgb;
             p.numbers({commandNumber("script/explain --shininess ([0-9]+) 15\\*Right`"),
                        vertex(at(kRight15, variantOf({"--shininess", "80"})), rim(4)).terms.specularFactor,
                        double(c.r), double(c.g), double(c.b), 4, double(eighty.area), double(twenty.area),
                        model::Variant{}.shininess});
         }},
        {"try-per-pixel-80",
         [](Proof& p) {
             const Setting lit{kRight15, {"--shading", "per-pixel"}};
             const model::Picture picture = measures::pictured(measures::moreOptions(lit, {"--shininess", "80"}));
             const Highlight twenty = highlightOf(lit),
                             eighty = highlightOf(measures::moreOptions(lit, {"--shininess", "80"}));
             p.proves("narrower", eighty.area < twenty.area / 2,
                      "that lit at every pixel the highlight of shininess 80 covers less than half the area");
             p.numbers({80, double(whitePixels(picture.image)), 400, 300, double(eighty.area), double(twenty.area),
                        model::Variant{}.shininess});
         }},
    };
}

}  // namespace claims
