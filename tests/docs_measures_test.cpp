// The measurements in the picture that the documents' claims use, on small
// pictures whose answers are known: hand-made regions and colours for the
// counting, and the model's own small pictures where the answer follows
// from the scene (the apex on the turning axis, the clamp at a white
// vertex, a vector straight at the camera).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "measures/measures.hpp"

namespace {

using namespace measures;

// A layer drawn from rows of digits, each digit one pixel's value.
Layer layerOf(const std::vector<std::string>& rows)
{
    Layer layer{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows)
        for (const char c : row)
            layer.values.push_back(c - '0');
    return layer;
}

// A picture of one colour with a cone of triangles drawn from rows of characters: '.' the background, 'm' the
// marker, a digit a triangle; the image takes each pixel's colour from the palette, by the same character.
model::Picture pictureOf(const std::vector<std::string>& rows, const std::map<char, picture::Rgb>& palette)
{
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    model::Picture p{picture::Image(width, height), {}, 10, true};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            p.surface.push_back(c == '.' ? model::kBackground : c == 'm' ? model::kMarker : c - '0');
            const auto colour = palette.find(c);
            p.image.at(x, y) = colour == palette.end() ? picture::Rgb{} : colour->second;
        }
    return p;
}

std::string names(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& name : list)
        text += (text.empty() ? "" : ", ") + name;
    return "{" + text + "}";
}

// Which pixels a threshold keeps, and what the region's area, centroid and
// box are: the threshold itself is kept, nothing at 0 is, and half the peak
// of an odd peak lies between two levels.
TEST(DocsMeasures, RegionsOfALayer)
{
    const Layer layer = layerOf({"00000", "01310", "03930", "01310"});
    struct Case {
        const char* what;
        Region region;
        int area;
        Point centroid;
        Box box;
    };
    const Case cases[] = {
        {"at least 3", atLeast(layer, 3), 5, {2.5, 2.5}, {1, 1, 3, 3}},
        {"at least 9, the peak alone", atLeast(layer, 9), 1, {2.5, 2.5}, {2, 2, 2, 2}},
        {"half the peak of 9: 4.5, so 9 alone", halfPeak(layer), 1, {2.5, 2.5}, {2, 2, 2, 2}},
        {"at least 0: every pixel above 0", atLeast(layer, 0), 9, {2.5, 2.5}, {1, 1, 3, 3}},
        {"at least 1 in a layer with a pixel of 1 in two corners",
         atLeast(layerOf({"1000", "0000", "0001"}), 1),
         2,
         {2.0, 1.5},
         {0, 0, 3, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(area(c.region), c.area) << c.what;
        const Point centre = centroid(c.region);
        EXPECT_DOUBLE_EQ(centre.x, c.centroid.x) << c.what;
        EXPECT_DOUBLE_EQ(centre.y, c.centroid.y) << c.what;
        const Box box = bounds(c.region);
        EXPECT_EQ(std::vector<int>({box.left, box.top, box.right, box.bottom}),
                  std::vector<int>({c.box.left, c.box.top, c.box.right, c.box.bottom}))
            << c.what << ": the box, left, top, right and bottom";
    }
    EXPECT_DOUBLE_EQ(peak(layer), 9.0);
}

// What has no answer says so: the centroid, box and colour of an empty
// region, half the peak of a black layer (empty, not every pixel), the
// brightest pixel of a picture without the cone, a vertex the fan lacks, and
// regions of two sizes.
TEST(DocsMeasures, RefusesWhatHasNoAnswer)
{
    const Region none = atLeast(layerOf({"000", "000"}), 0);
    EXPECT_EQ(area(none), 0);
    EXPECT_EQ(area(halfPeak(layerOf({"000", "000"}))), 0) << "a black layer has no highlight";
    EXPECT_DOUBLE_EQ(peak(layerOf({"000"})), 0.0);
    EXPECT_THROW(centroid(none), std::logic_error);
    EXPECT_THROW(bounds(none), std::logic_error);
    const model::Picture empty = pictureOf({"..m", "..."}, {{'m', {255, 0, 0}}});
    EXPECT_THROW(colourOf(empty.image, none), std::logic_error);
    EXPECT_THROW(uniform(empty.image, none, 0), std::logic_error);
    EXPECT_THROW(brightest(empty), std::logic_error) << "the marker is not the cone";
    EXPECT_THROW(both(none, atLeast(layerOf({"00"}), 0)), std::logic_error);
    const model::Explanation e = explained({{}, {}, 40, 30});
    EXPECT_THROW(screenOf(e, "rim 11"), std::logic_error);
    EXPECT_THROW(explained({{"3*Home"}, {}, 40, 30}), texts::Refusal);
    EXPECT_THROW(conePlace(triangleRegion(e.picture, -5), e), std::logic_error);
}

// The brightest pixel is the cone's, by the sum of its channels, the first
// in reading order among equals; a region's colour has its mean, spread and
// range; it is uniform exactly up to its range.
TEST(DocsMeasures, BrightestPixelAndTheColourOfARegion)
{
    const std::map<char, picture::Rgb> palette{
        {'m', {255, 255, 255}}, {'0', {100, 50, 0}}, {'1', {250, 250, 200}}, {'2', {250, 200, 250}}};
    const model::Picture p = pictureOf({"m0011", "00122", "..222"}, palette);
    const Pixel b = brightest(p);
    EXPECT_EQ(std::vector<int>({b.x, b.y}), std::vector<int>({3, 0}))
        << "the first of the brightest in reading order, not the white marker";
    EXPECT_EQ(b.rgb, (picture::Rgb{250, 250, 200}));

    struct Within {
        Region region;
        int x, y;
    };
    const Within within[] = {
        {rowRegion(5, 3, 1), 2, 1},    // the row's '1' and '2's are equals: the first, the '1'
        {rowRegion(5, 3, 2), 2, 2},    // a row of '2's
        {triangleRegion(p, 0), 1, 0},  // a triangle of one colour: its first pixel
        {both(rowRegion(5, 3, 0), triangleRegion(p, 0)), 1, 0},
    };
    for (const Within& w : within) {
        const Pixel in = brightest(p, w.region);
        EXPECT_EQ(std::vector<int>({in.x, in.y}), std::vector<int>({w.x, w.y})) << "area " << area(w.region);
    }
    EXPECT_THROW(brightest(p, both(rowRegion(5, 3, 2), triangleRegion(p, 0))), std::logic_error);
    EXPECT_EQ(area(rowRegion(5, 3, 0)), 5);

    EXPECT_EQ(area(surfaceRegion(p)), 12);
    EXPECT_EQ(area(triangleRegion(p, 2)), 5);
    const Region mixed = both(surfaceRegion(p), atLeast(layerOf({"00011", "00011", "00000"}), 1));
    const ColourSpread spread = colourOf(p.image, mixed);
    EXPECT_EQ(spread.pixels, 4);
    EXPECT_DOUBLE_EQ(spread.mean[0], 250.0);
    EXPECT_DOUBLE_EQ(spread.mean[1], 225.0);
    EXPECT_DOUBLE_EQ(spread.deviation[0], 0.0);
    EXPECT_DOUBLE_EQ(spread.deviation[1], 25.0);
    EXPECT_EQ(spread.low, (std::array<int, 3>{250, 200, 200}));
    EXPECT_EQ(spread.high, (std::array<int, 3>{250, 250, 250}));

    struct Case {
        Region region;
        int tolerance;
        bool uniform;
    };
    const Case cases[] = {
        {triangleRegion(p, 2), 0, true},  // one colour
        {mixed, 50, true},                // the range is 50 in green and blue
        {mixed, 49, false},
        {triangleRegion(p, 0), 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uniform(p.image, c.region, c.tolerance), c.uniform)
            << "area " << area(c.region) << ", tolerance " << c.tolerance;
}

// A band between two vertices holds the cone's pixels near the stretch
// between them and no farther: in the first frame the rim lies on one row
// (the view is level with it), so a band one pixel wide along rim vertices
// 1 to 4 is the cone's last rows there.
TEST(DocsMeasures, ABandAlongTheRim)
{
    const model::Explanation e = explained({{}, {}, 80, 60});
    const model::ScreenPoint a = screenOf(e, "rim 1"), b = screenOf(e, "rim 4");
    ASSERT_DOUBLE_EQ(a.y, b.y) << "the rim seen edge-on in the first frame";
    const Region band = bandRegion(e, "rim 1", "rim 4", 1.0);
    ASSERT_GT(area(band), 0);
    const Box box = bounds(band);
    EXPECT_GE(box.top, static_cast<int>(a.y) - 2);
    EXPECT_GE(box.left, static_cast<int>(std::floor(b.x)) - 1);
    EXPECT_LE(box.right, static_cast<int>(std::ceil(a.x)));
    EXPECT_EQ(area(both(band, surfaceRegion(e.picture))), area(band)) << "only the cone's pixels";
}

// The specular part that the student sees is the model's specular term
// wherever the colour is not clamped, less where it is: after 15 presses of
// Right rim vertex 4 is white, its sum 1.31 in red, so next to it the red
// channel rises by what was left under 1, while the term is the whole
// 0.687; in the blue channel, with more room, the two are nearer. Without a
// specular colour there is no specular part, and the marker, red in the
// term's own picture, is not part of the term.
TEST(DocsMeasures, TheSpecularPartIsTheTermUnderTheClamp)
{
    const Setting s{{"15*Right"}, {}, 400, 300};
    const model::Explanation e = explained(s);
    const model::ScreenPoint rim4 = screenOf(e, "rim 4");
    const int x = static_cast<int>(rim4.x) + 3, y = static_cast<int>(rim4.y) - 2;
    ASSERT_EQ(e.picture.surfaceAt(x, y), 3) << "a pixel of rim vertex 4's triangle 3, next to it";
    const double termRed = specularTerm(s, Channel::Red).at(x, y), partRed = specularPart(s, Channel::Red).at(x, y);
    const double termBlue = specularTerm(s).at(x, y), partBlue = specularPart(s).at(x, y);
    EXPECT_NEAR(termRed, 0.687 * 255, 12) << "the term next to rim vertex 4";
    EXPECT_LT(partRed, termRed - 60) << "the red part is cut by the clamp";
    EXPECT_GT(partBlue, partRed + 60) << "blue has more room under the clamp than red";
    EXPECT_LT(partBlue, termBlue + 1);

    // Where no vertex is clamped (rim vertex 4 seen from 20 degrees above,
    // where its factor is 0.009, and at shininess 80, where its red sum is
    // 0.84) the two agree to the rounding of both pictures.
    for (const Setting& unclamped :
         {Setting{{"10*Down"}, {}, 200, 150}, Setting{{"15*Right"}, {"--shininess", "80"}, 200, 150}}) {
        const Layer part = specularPart(unclamped), term = specularTerm(unclamped);
        const model::Picture whole = pictured(unclamped);
        int compared = 0;
        for (int py = 0; py < unclamped.height; ++py)
            for (int px = 0; px < unclamped.width; ++px) {
                const picture::Rgb c = whole.image.at(px, py);
                if (whole.surfaceAt(px, py) < 0 || c.r == 255 || c.g == 255 || c.b == 255)
                    continue;
                ++compared;
                ASSERT_NEAR(part.at(px, py), term.at(px, py), 1.0) << "at " << px << ", " << py;
            }
        EXPECT_GT(compared, 1000);
    }

    const Setting dull{{"15*Right"}, {"--material-specular", "0,0,0"}, 400, 300};
    EXPECT_DOUBLE_EQ(peak(specularPart(dull)), 0.0);
    EXPECT_DOUBLE_EQ(peak(specularTerm(dull)), 0.0) << "the marker's red is not the specular term";
    // The marker, drawn in red in the term's picture, is not the term: a
    // faint highlight (shininess 128, 22/255 at rim vertex 4) would be
    // outshone by it.
    const Setting faint{{"15*Right"}, {"--shininess", "128"}, 400, 300};
    const model::Picture term = pictured(faint, model::Term::Specular);
    const Layer faintTerm = specularTerm(faint, Channel::Red);
    int marker = 0;
    for (int py = 0; py < faint.height; ++py)
        for (int px = 0; px < faint.width; ++px)
            if (term.surfaceAt(px, py) == model::kMarker) {
                ++marker;
                EXPECT_EQ(term.image.at(px, py).r, 255);
                EXPECT_DOUBLE_EQ(faintTerm.at(px, py), 0.0);
            }
    EXPECT_EQ(marker, 16);
    EXPECT_LT(peak(faintTerm), 30.0);
}

// Where things are: the apex lies on the axis that Right turns about, so it
// stays where it is on the screen while rim vertex 4 moves to the right;
// the place on the cone of a region next to a vertex is that vertex's, in
// any pose; and a highlight region covers the vertex whose triangles it is
// on, not another that lands on the same pixels.
TEST(DocsMeasures, PlacesOnTheScreenAndOnTheCone)
{
    const model::Explanation at15 = explained({{"15*Right"}}), at20 = explained({{"20*Right"}});
    EXPECT_NEAR(screenOf(at20, "apex").x, screenOf(at15, "apex").x, 1e-9);
    EXPECT_NEAR(screenOf(at20, "apex").y, screenOf(at15, "apex").y, 1e-9);
    EXPECT_GT(screenOf(at20, "rim 4").x, screenOf(at15, "rim 4").x + 30);

    struct Case {
        Setting setting;
        const char* vertex;
        double degrees;
    };
    const Case cases[] = {
        {{{"15*Right"}}, "rim 4", 144.0},
        {{{"20*Right"}}, "rim 4", 144.0},
        {{{"10*Down"}}, "rim 3", 108.0},
        {{{"59*Right"}}, "rim 5", 180.0},
        {{{"15*Right"}, {"--segments", "40"}}, "rim 16", 144.0},
        {{{"15*Right"}, {"--scale", "1,0.5,1"}}, "rim 4", 144.0},
    };
    for (const Case& c : cases) {
        const model::Explanation e = explained(c.setting);
        const model::ScreenPoint v = screenOf(e, c.vertex);
        const Region near = bandRegion(e, c.vertex, c.vertex, 3.0);
        ASSERT_GT(area(near), 0) << c.vertex;
        const ConePlace place = conePlace(near, e);
        EXPECT_NEAR(place.degrees, c.degrees, 4.0) << c.vertex << " at " << v.x << ", " << v.y;
        EXPECT_LT(place.height, 0.05) << c.vertex << " lies on the rim";
        EXPECT_EQ(names(verticesCovered(near, e)).find(c.vertex) != std::string::npos, true)
            << c.vertex << " is covered: " << names(verticesCovered(near, e));
    }

    // In the first frame the view is level with the rim, and rim vertices 6
    // to 9 of the far side land on the same row as those of the near side.
    const model::Explanation first = explained({{}});
    const Region triangle3 = triangleRegion(first.picture, 3);
    EXPECT_EQ(names(verticesCovered(triangle3, first)), "{rim 3, rim 4}")
        << "the triangle's own rim vertices (its tip at the apex is thinner than a pixel)";
    EXPECT_EQ(names(verticesCovered(triangle3, first, 5.0)), "{apex, rim 3, rim 4}");
    EXPECT_EQ(trianglesCovered(triangle3, first.picture), (std::map<int, int>{{3, area(triangle3)}}));
    EXPECT_NEAR(conePlace(triangleRegion(first.picture, 3), first).degrees, 126.0, 6.0)
        << "triangle 3 lies between rim vertices 3 and 4";
}

// The place on the cone of a single pixel is the point that the pixel shows:
// found here the other way, where the ray from the camera through the pixel
// meets the plane of the triangle it shows, taken back through the turns. Pixels spread over the
// triangles of a pose that looks at the cone from above and at a slant, so
// that the triangles recede in depth and screen-linear weights would miss.
TEST(DocsMeasures, TheConePlaceOfAPixelIsThePointItShows)
{
    const Setting s{{"10*Down", "15*Right"}, {}, 400, 300};
    const model::Explanation e = explained(s);
    const model::Matrix turns = model::turnsAfter([] {
        std::vector<std::string> keys(10, "Down");
        keys.insert(keys.end(), 15, "Right");
        return keys;
    }());
    const double f = 1.0 / std::tan(30.0 * std::acos(-1.0) / 180.0), aspect = 400.0 / 300.0;
    int checked = 0;
    for (int y = 5; y < s.height; y += 23)
        for (int x = 3; x < s.width; x += 29) {
            if (e.picture.surfaceAt(x, y) < 0 || model::isEdge(e.picture, x, y))
                continue;
            // The ray from the camera through the pixel, in GL's eye coordinates: the camera stands 2 in front of
            // their origin, the perspective of 60 degrees puts the pixel at (nx aspect / f, ny / f, -1) from it.
            const double nx = 2.0 * (x + 0.5) / s.width - 1.0, ny = 1.0 - 2.0 * (y + 0.5) / s.height;
            const model::Triple from{0, 0, 2}, along{nx * aspect / f, ny / f, -1};
            const auto& corners = e.triangles[static_cast<std::size_t>(e.picture.surfaceAt(x, y))];
            const model::Triple a = e.vertices[corners[0]].position, b = e.vertices[corners[1]].position,
                                c = e.vertices[corners[2]].position;
            const model::Triple u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            const model::Triple n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            const double t = (n[0] * (a[0] - from[0]) + n[1] * (a[1] - from[1]) + n[2] * (a[2] - from[2]))
                             / (n[0] * along[0] + n[1] * along[1] + n[2] * along[2]);
            const double eye[3] = {from[0] + t * along[0], from[1] + t * along[1], from[2] + t * along[2]};
            // The turns are a rotation: their transpose takes the point back onto the cone.
            double cone[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k)
                    cone[i] += turns[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] * eye[k];
            double degrees = std::atan2(cone[2], cone[0]) * 180.0 / std::acos(-1.0);
            degrees += degrees < 0 ? 360.0 : 0.0;
            Region one{s.width, s.height, std::vector<char>(static_cast<std::size_t>(s.width * s.height), 0)};
            one.in[static_cast<std::size_t>(y * s.width + x)] = 1;
            const ConePlace place = conePlace(one, e);
            EXPECT_NEAR(place.degrees, degrees, 0.5) << "the pixel " << x << ", " << y;
            EXPECT_NEAR(place.height, cone[1], 0.005) << "the pixel " << x << ", " << y;
            ++checked;
        }
    EXPECT_GT(checked, 30);
}

// The figure's arrows: one laid across the view is 1 of itself; one pointing
// at the camera from the apex, on the camera's axis in its height, shrinks
// by perspective alone to a third (its ends 2 and 1.5 from the camera); one
// whose tip lies nearer than the near plane is not drawn.
TEST(DocsMeasures, TheFiguresArrows)
{
    const model::Explanation e = explained({{}});
    const Arrow across = arrowOnScreen(e, "apex", {1.0, 0.0, 0.0});
    EXPECT_TRUE(across.drawn);
    EXPECT_DOUBLE_EQ(across.share, 1.0);
    const Arrow atCamera = arrowOnScreen(e, "apex", {0.0, 0.0, 1.0});
    EXPECT_TRUE(atCamera.drawn);
    EXPECT_NEAR(atCamera.share, 1.0 / 3.0, 1e-9) << "0.5 / 1.5 - 0.5 / 2 against 0.5 / 2";
    EXPECT_NEAR(atCamera.pixels, across.pixels / 3.0, 1e-9);
    // Rim vertex 3 after 10 presses of Down is 0.89 in front of the cone's
    // centre, and its normal points towards the camera: the tip passes the
    // near plane, 1 in front of the centre.
    const model::Explanation above = explained({{"10*Down"}});
    const model::ExplainedVertex& rim3 = above.vertices[4];
    ASSERT_EQ(rim3.name, "rim 3");
    const double n =
        std::sqrt(rim3.normal[0] * rim3.normal[0] + rim3.normal[1] * rim3.normal[1] + rim3.normal[2] * rim3.normal[2]);
    EXPECT_FALSE(arrowOnScreen(above, "rim 3", {rim3.normal[0] / n, rim3.normal[1] / n, rim3.normal[2] / n}).drawn);
    EXPECT_TRUE(arrowOnScreen(above, "rim 3", rim3.terms.toLight).drawn);
}

// Presses and options added to a setting come after its own.
TEST(DocsMeasures, SettingsGrow)
{
    const Setting s =
        moreOptions(morePresses({{"10*Down"}, {"--shininess", "5"}}, {"15*Right"}), {"--shininess", "80"});
    EXPECT_EQ(s.keys, (std::vector<std::string>{"10*Down", "15*Right"}));
    const model::Explanation e = explained(s);
    EXPECT_EQ(e.picture.image.width(), 400);
    const model::Explanation direct = explained({{"10*Down", "15*Right"}, {"--shininess", "80"}});
    EXPECT_EQ(e.vertices[5].terms.specularFactor, direct.vertices[5].terms.specularFactor) << "the later shininess";
}

}  // namespace
