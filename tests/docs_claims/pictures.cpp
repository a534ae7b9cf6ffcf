// The pictures' alternative texts: each says what its picture shows, where
// the highlight is and which vertices are lit, measured in the picture that
// the command beside it makes (measures/measures.hpp). A row names what
// the text says, in the order it says it; the model gives the numbers.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "tests/docs_claims/common.hpp"
#include "tests/docs_support.hpp"
#include "tools/figure.hpp"
#include "tools/vectors.hpp"

namespace claims {

namespace {

// What an alternative text says of its picture.
enum class Says {
    Presses,            // how many presses of the key the pose has
    Every,              // every how many presses a row has a panel
    Elevation,          // from how many degrees above the view looks
    Segments,           // the variant's rim segments
    Shininess,          // the variant's shininess
    Scale,              // the variant's scale along x
    LightAngle,         // the light's angle round the cone's axis, in degrees
    Highlight,          // the rim vertices the highlight covers; none, if it is out of sight
    Band,               // that the highlight is a band of one colour along the rim between its two vertices
    Triangles,          // the triangles the highlight covers
    Lit,                // the rim vertices in view that a light reaches
    LitAlone,           // the one rim vertex in view that a light reaches
    SecondLit,          // the rim vertices in view that the second light reaches
    ApexLit,            // that a light reaches the apex (of some triangle)
    White,              // the rim vertices in view that are white
    Brightest,          // the cone's brightest pixel, its colour
    BrightestWhite,     // that the cone's brightest pixel is white
    BrightestAt,        // the rim vertex in view nearest to the cone's brightest pixel
    BrightestTriangle,  // the triangle of the cone's brightest pixel
    Figured,            // the rim vertices the figure draws vectors at
    VectorsVertex,      // the rim vertex the figure of the vectors is drawn at
    Peaks,              // the rim vertices in the order their factors peak over the pose's presses
    Panels,             // the rim vertices in the order the highlight covers them in a row's panels
    PanelsStay,         // that in a row's panels the highlight stays at its vertex's place on the surface
    PanelsGlide,        // that in a row's panels the highlight glides across the surface
};

struct Item {
    Says says;
    std::string key = "";                     // for Presses
    std::vector<std::string> concludes = {};  // the lexicon's words its text draws from it
};

struct Row {
    const char* claim;
    const char* image;
    std::vector<Item> items;
};

// The setting of a picture's command: its presses, its size and its variant options.
Setting settingOf(const docs::Command& c)
{
    Setting s;
    s.width = c.pose.width;
    s.height = c.pose.height;
    s.keys = c.pose.keys;
    static const std::vector<std::string> kOwn{"--picture", "--sheet", "--figure", "--difference", "--plot",
                                               "--vectors", "--size",  "--every",  "--language",   "--vertex"};
    for (std::size_t i = 0; i + 1 < c.words.size(); ++i) {
        const std::string& w = c.words[i];
        if (w.rfind("--", 0) != 0 || w == "--markdown" || w == "--facing")
            continue;
        if (std::find(kOwn.begin(), kOwn.end(), w) == kOwn.end())
            s.options.insert(s.options.end(), {w, c.words[i + 1]});
        ++i;
    }
    return s;
}

double rimNumber(const std::string& name)
{
    return std::stod(name.substr(4));
}

bool shownRim(const model::ExplainedVertex& v)
{
    return v.name.rfind("rim ", 0) == 0 && v.name != "rim 10" && v.screen.placement == model::Placement::Shown;
}

double sum(const model::Triple& t)
{
    return t[0] + t[1] + t[2];
}

std::vector<double> rimsWhere(const model::Explanation& e, const std::function<bool(const model::Terms&)>& keep)
{
    std::vector<double> out;
    for (const auto& v : e.vertices)
        if (shownRim(v) && keep(v.terms))
            out.push_back(rimNumber(v.name));
    return out;
}

// The poses of a row's panels: the first frame and every so many presses, and the last.
std::vector<Setting> panels(const docs::Command& c, const Setting& s)
{
    std::vector<Setting> out;
    for (std::size_t press = 0;; press += static_cast<std::size_t>(c.every)) {
        press = std::min(press, s.keys.size());
        Setting p = s;
        p.keys.assign(s.keys.begin(), s.keys.begin() + static_cast<std::ptrdiff_t>(press));
        out.push_back(p);
        if (press == s.keys.size())
            return out;
    }
}

// Each distinct value in the order it first comes.
std::vector<double> inOrder(const std::vector<std::vector<double>>& seen)
{
    std::vector<double> out;
    for (const auto& some : seen)
        for (const double v : some)
            if (std::find(out.begin(), out.end(), v) == out.end())
                out.push_back(v);
    return out;
}

void say(Proof& p, const Item& item, const docs::Command& c)
{
    const Setting s = settingOf(c);
    const model::Explanation e = measures::explained(s);
    const auto conclude = [&](bool holds, const std::string& that) {
        for (const std::string& word : item.concludes)
            p.proves(word, holds, that);
        p.expects(holds, that);
    };
    switch (item.says) {
    case Says::Presses:
        p.numbers({double(std::count(s.keys.begin(), s.keys.end(), item.key))});
        return;
    case Says::Every:
        p.numbers({double(c.every)});
        return;
    case Says::Elevation:
        // Of litcone's cone in the pose: a variant may give the apex other normals.
        p.numbers({elevation(measures::explained(Setting{s.keys}))});
        return;
    case Says::Segments:
        p.numbers({double(c.variant.segments)});
        return;
    case Says::Shininess:
        p.numbers({c.variant.shininess});
        return;
    case Says::Scale:
        p.numbers({c.variant.scale[0]});
        return;
    case Says::LightAngle: {
        const model::Triple& l = c.variant.lightPosition;
        p.numbers({std::atan2(l[2], l[0]) * 180.0 / 3.14159265358979323846});
        return;
    }
    case Says::Highlight: {
        const Highlight h = highlightOf(s);
        if (h.shows)
            p.numbers(h.rims);
        conclude(h.shows == item.concludes.empty(), h.shows ? "that the highlight shows" : "that no highlight shows");
        return;
    }
    case Says::Band: {
        // The rim between two neighbouring vertices that share the highlight: on the triangle they share, one
        // colour to 2/255, and along it the cone's brightest pixel.
        const Highlight h = highlightOf(s);
        bool band = h.shows && h.rims.size() == 2 && h.rims[1] == h.rims[0] + 1;
        if (band) {
            const int first = static_cast<int>(h.rims[0]);
            const measures::Region along = measures::bandRegion(e, rim(first), rim(first + 1), 4),
                                   stretch = measures::both(along, measures::triangleRegion(e.picture, first));
            const measures::Pixel top = measures::brightest(e.picture);
            band = measures::colourOf(e.picture.image, stretch).pixels > 200
                   && measures::uniform(e.picture.image, stretch, 2) && along.contains(top.x, top.y);
        }
        conclude(band, "that the highlight is a band of one colour along the rim between its two vertices");
        return;
    }
    case Says::Triangles: {
        std::vector<double> out;
        for (const auto& [t, n] : highlightOf(s).triangles)
            out.push_back(t);
        p.numbers(out);
        return;
    }
    case Says::Lit:
    case Says::LitAlone: {
        const auto lit = rimsWhere(e, [](const model::Terms& t) { return sum(t.diffuse) + sum(t.secondDiffuse) > 0; });
        p.numbers(lit);
        conclude(item.says == Says::Lit || lit.size() == 1, "that one rim vertex in view is lit, and no other");
        return;
    }
    case Says::SecondLit:
        p.numbers(rimsWhere(e, [](const model::Terms& t) { return sum(t.secondDiffuse) > 0; }));
        return;
    case Says::ApexLit: {
        bool lit = false;
        for (const auto& v : e.vertices)
            lit = lit || (v.name.rfind("apex", 0) == 0 && sum(v.terms.diffuse) + sum(v.terms.secondDiffuse) > 0);
        conclude(lit, "that a light reaches the apex");
        return;
    }
    case Says::White:
        p.numbers(rimsWhere(e, [](const model::Terms& t) { return white(t.rgb); }));
        return;
    case Says::Brightest: {
        const picture::Rgb b = measures::brightest(e.picture).rgb;
        p.numbers({double(b.r), double(b.g), double(b.b)});
        conclude(true, "the cone's brightest pixel");
        return;
    }
    case Says::BrightestWhite: {
        const picture::Rgb b = measures::brightest(e.picture).rgb;
        conclude(looksWhite(b), "that the cone's brightest pixel is white");
        return;
    }
    case Says::BrightestAt: {
        const measures::Pixel b = measures::brightest(e.picture);
        const model::ExplainedVertex* nearest = nullptr;
        double d = 1e9;
        for (const auto& v : e.vertices)
            if (shownRim(v) && std::hypot(b.x + 0.5 - v.screen.x, b.y + 0.5 - v.screen.y) < d) {
                d = std::hypot(b.x + 0.5 - v.screen.x, b.y + 0.5 - v.screen.y);
                nearest = &v;
            }
        conclude(nearest && d <= 12.0, "that the cone's brightest pixel lies beside a rim vertex");
        if (nearest)
            p.numbers({rimNumber(nearest->name)});
        return;
    }
    case Says::BrightestTriangle: {
        const measures::Pixel b = measures::brightest(e.picture);
        conclude(true, "the cone's brightest pixel");
        p.numbers({double(e.picture.surfaceAt(b.x, b.y))});
        return;
    }
    case Says::Figured: {
        std::vector<double> out;
        for (const std::size_t i : tools::verticesThatMatter(e))
            if (e.vertices[i].name.rfind("rim ", 0) == 0)
                out.push_back(rimNumber(e.vertices[i].name));
        std::sort(out.begin(), out.end());
        p.numbers(out);
        return;
    }
    case Says::VectorsVertex: {
        // The vertex that holds the highlight, which the figure chooses.
        const model::Explanation small = model::explain(docs::turns(c), 400, 300, c.variant);
        std::size_t best = 0;
        for (std::size_t i = 0; i < small.vertices.size(); ++i)
            if (small.vertices[i].terms.specularFactor > small.vertices[best].terms.specularFactor)
                best = i;
        p.expects(tools::figureVertex(small, nullptr) == best,
                  "that the figure is drawn at the vertex with the highlight");
        p.numbers({rimNumber(small.vertices[best].name)});
        return;
    }
    case Says::Peaks: {
        std::vector<std::pair<double, double>> peaks;  // press, rim vertex
        for (int i = 0; i < 10; ++i) {
            std::vector<double> f = specularOverATurn(i);
            f.resize(std::min(f.size(), s.keys.size() + 1));
            if (*std::max_element(f.begin(), f.end()) > 0.01)
                peaks.emplace_back(argmax(f), i);
        }
        std::sort(peaks.begin(), peaks.end());
        for (const auto& [press, i] : peaks)
            p.numbers({i});
        conclude(peaks.size() >= 2, "that the highlight peaks at one vertex after the other");
        return;
    }
    case Says::Panels:
    case Says::PanelsStay:
    case Says::PanelsGlide: {
        Track track;
        std::vector<std::vector<double>> covered;
        for (const Setting& panel : panels(c, s)) {
            const Highlight h = highlightOf(panel);
            if (!h.shows)
                continue;
            track.presses.push_back(double(panel.keys.size()));
            track.seen.push_back(h);
            covered.push_back(h.rims);
        }
        if (item.says == Says::Panels) {
            const std::vector<double> order = inOrder(covered);
            p.numbers(order);
            conclude(order.size() >= 2, "that the highlight is at one vertex after the other");
        } else {
            conclude(item.says == Says::PanelsStay ? staysAtItsVertex(track) : glidesAcross(track),
                     item.says == Says::PanelsStay ? "that the highlight stays at its vertex's place on the surface"
                                                   : "that the highlight glides across the surface");
        }
        return;
    }
    }
}

const std::vector<Row> kRows{
    {"picture-full-turn", "docs/full-turn.gif", {{Says::Peaks, "", {"then"}}}},
    {"picture-vectors", "docs/vectors-rim-4.png", {{Says::VectorsVertex}, {Says::Presses, "Right"}}},
    {"picture-figure-above",
     "docs/figure-above.png",
     {{Says::Elevation}, {Says::Figured}, {Says::Highlight, "", {"none"}}}},
    {"picture-figure-highlight",
     "docs/figure-highlight.png",
     {{Says::Presses, "Down"}, {Says::Presses, "Right"}, {Says::Figured}, {Says::Highlight}}},
    {"picture-plot", "docs/highlight-plot.png", {{Says::Peaks}, {Says::Peaks, "", {"first", "then"}}}},
    {"picture-row-gouraud",
     "docs/highlight-gouraud.png",
     {{Says::Every}, {Says::Panels, "", {"then"}}, {Says::PanelsStay, "", {"stays"}}}},
    {"picture-row-per-pixel",
     "docs/highlight-per-pixel.png",
     {{Says::Every}, {Says::Panels, "", {"then"}}, {Says::PanelsGlide, "", {"moves"}}}},
    {"picture-flat", "docs/shading-flat.png", {{Says::BrightestTriangle, "", {"brightest"}}}},
    {"picture-gouraud", "docs/shininess-20.png", {{Says::Highlight}, {Says::Triangles}}},
    {"picture-per-pixel", "docs/shading-per-pixel.png", {{Says::Highlight}, {Says::BrightestWhite, "", {"brightest"}}}},
    {"picture-segments-40", "docs/segments-40.png", {{Says::Segments}, {Says::Highlight}}},
    {"picture-screen-linear", "docs/screen-linear.png", {{Says::Highlight}}},
    {"picture-light-72", "docs/light-72.png", {{Says::LightAngle}, {Says::Highlight}}},
    {"picture-light-90", "docs/light-90.png", {{Says::LightAngle}, {Says::Band, "", {"band"}}, {Says::Highlight}}},
    {"picture-light-108", "docs/light-108.png", {{Says::LightAngle}, {Says::Highlight}}},
    {"picture-light-72-per-pixel", "docs/light-72-per-pixel.png", {{Says::LightAngle}, {Says::Highlight}}},
    {"picture-light-90-per-pixel", "docs/light-90-per-pixel.png", {{Says::LightAngle}, {Says::Highlight}}},
    {"picture-light-108-per-pixel", "docs/light-108-per-pixel.png", {{Says::LightAngle}, {Says::Highlight}}},
    {"picture-shininess-5", "docs/shininess-5.png", {{Says::Shininess}, {Says::Highlight}}},
    {"picture-shininess-20",
     "docs/shininess-20.png",
     {{Says::Shininess}, {Says::Highlight}, {Says::BrightestWhite, "", {"brightest"}}}},
    {"picture-shininess-80",
     "docs/shininess-80.png",
     {{Says::Shininess}, {Says::Highlight}, {Says::Brightest, "", {"brightest"}}}},
    {"picture-shininess-80-per-pixel",
     "docs/shininess-80-per-pixel.png",
     {{Says::Shininess}, {Says::Highlight}, {Says::BrightestWhite, "", {"brightest"}}}},
    {"picture-blinn-20", "docs/highlight-blinn-20-per-pixel.png", {{Says::Highlight}}},
    {"picture-phong-20", "docs/highlight-phong-20-per-pixel.png", {{Says::Highlight}}},
    {"picture-blinn-47", "docs/highlight-blinn-47-per-pixel.png", {{Says::Highlight}}},
    {"picture-normals-45", "docs/normals-45.png", {{Says::Lit}, {Says::Highlight, "", {"none"}}}},
    {"picture-normals-slant", "docs/normals-slant.png", {{Says::Lit}}},
    {"picture-normals-raw", "docs/normals-raw.png", {{Says::Presses, "Right"}, {Says::Highlight}}},
    {"picture-normals-raw-normalized", "docs/normals-raw-normalized.png", {{Says::Highlight}}},
    {"picture-apex-per-triangle", "docs/apex-per-triangle.png", {{Says::Elevation}, {Says::ApexLit}}},
    {"picture-normals-raw-difference", "docs/normals-raw-difference.png", {{Says::Presses, "Right"}}},
    {"picture-scale-uniform", "docs/scale-uniform.png", {{Says::Scale}, {Says::White}}},
    {"picture-scale-uniform-rescaled", "docs/scale-uniform-rescaled.png", {{Says::Scale}, {Says::White}}},
    {"picture-scale-flat-rescaled", "docs/scale-flat-rescaled.png", {{Says::White}}},
    {"picture-scale-flat-normalized", "docs/scale-flat-normalized.png", {{Says::White}}},
    {"picture-first-frame", "docs/normals-45.png", {{Says::Lit}}},
    {"picture-light-directional", "docs/light-directional.png", {{Says::ApexLit}, {Says::Lit}}},
    {"picture-light-fixed-to-eye",
     "docs/light-fixed-to-eye.png",
     {{Says::Presses, "Right"}, {Says::Lit}, {Says::Highlight}}},
    {"picture-from-above-40", "docs/from-above-40.png", {{Says::Elevation}, {Says::Lit}}},
    {"picture-second-light", "docs/second-light.png", {{Says::SecondLit}, {Says::ApexLit}}},
    {"picture-second-light-highlight",
     "docs/second-light-highlight.png",
     {{Says::Presses, "Right"}, {Says::Highlight}}},
    {"picture-infinite-viewer", "docs/shininess-20.png", {{Says::Highlight}}},
    {"picture-local-viewer-projection", "docs/local-viewer-projection.png", {{Says::Highlight, "", {"none"}}}},
    {"picture-local-viewer-modelview", "docs/local-viewer-modelview.png", {{Says::Highlight}}},
    {"picture-two-sided", "docs/two-sided.png", {{Says::BrightestAt, "", {"brightest"}}}},
    {"picture-cull-back", "docs/cull-back.png", {{Says::Elevation}, {Says::BrightestAt, "", {"brightest"}}}},
    {"picture-from-below", "docs/from-below.png", {{Says::Lit}}},
    {"picture-front-face-cw", "docs/front-face-cw.png", {{Says::Lit}}},
    {"picture-front-face-cw-below", "docs/front-face-cw-below.png", {{Says::BrightestAt, "", {"brightest"}}}},
    {"picture-attenuation", "docs/attenuation.png", {{Says::Highlight}}},
    {"picture-spot", "docs/spot.png", {{Says::LitAlone, "", {"only"}}}},
    {"picture-colour-material", "docs/colour-material.png", {{Says::Highlight}, {Says::Brightest, "", {"brightest"}}}},
    {"picture-colour-specular", "docs/colour-specular.png", {{Says::Highlight}, {Says::Brightest, "", {"brightest"}}}},
    {"picture-color-material", "docs/color-material.png", {{Says::Highlight}, {Says::Brightest, "", {"brightest"}}}},
    {"picture-scene-ambient", "docs/scene-ambient.png", {{Says::Presses, "Down"}, {Says::Presses, "Right"}}},
    {"picture-separate-specular", "docs/separate-specular.png", {{Says::Presses, "Right"}}},
    {"picture-sheet", "docs/sheet-highlight.png", {{Says::Presses, "Right"}}},
};

}  // namespace

std::vector<Claim> pictures()
{
    std::vector<Claim> out;
    for (const Row& row : kRows)
        out.push_back({row.claim, [row](Proof& p) {
                           static const std::map<std::string, docs::Command> commands = docs::pictureCommands();
                           const auto found = commands.find(row.image);
                           if (found == commands.end())
                               throw std::invalid_argument(std::string("no command makes ") + row.image);
                           for (const Item& item : row.items)
                               say(p, item, found->second);
                       }});
    return out;
}

}  // namespace claims
