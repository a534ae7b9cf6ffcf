/*
 * Measures pictures of a lit cone, so that statements about highlights, triangles and vertices can
 * be checked as numbers. A Setting's keys become turns and its options a variant, from which the
 * model renders a picture or explains it with its vertices. Differences between pictures become a
 * Layer of values for each pixel; thresholds and geometry turn layers and pictures into a Region,
 * a mask that the later functions reduce to places, counts and colours. A region and the picture
 * it is used with must have the same size. Pixel (x, y) has its centre at (x + 0.5, y + 0.5).
 */
#include "measures/measures.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "options/variant_options.hpp"
#include "pose/key_words.hpp"

namespace measures {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Only the four arrow names pass the check given to expandPresses; it throws a Refusal that names
// the offending key.
model::Matrix turnsOf(const Setting& setting)
{
    const auto arrowKey = [](const std::string& key) {
        if (key != "Left" && key != "Right" && key != "Up" && key != "Down")
            throw texts::Refusal(texts::Message("keys.not-an-arrow", {key}));
    };
    return model::turnsAfter(pose::expandPresses(setting.keys, arrowKey));
}

// How much each pixel's channel rises from one picture to the other.
Layer rise(const picture::Image& to, const picture::Image& from, Channel channel)
{
    const auto pick = [channel](picture::Rgb c) {
        switch (channel) {
        case Channel::Red:
            return double(c.r);
        case Channel::Green:
            return double(c.g);
        case Channel::Blue:
            return double(c.b);
        case Channel::Mean:
            break;
        }
        // Mean leaves the switch to arrive here. Dividing by 3.0 keeps the fraction: 10, 11 and 11
        // give 10.67, not 10.
        return (c.r + c.g + c.b) / 3.0;
    };
    // The size is that of `to`, and `from` is read at the same places, so it must be no smaller. A
    // value is negative where the channel falls.
    Layer layer{to.width(), to.height(), {}};
    layer.values.reserve(static_cast<std::size_t>(to.width() * to.height()));
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            layer.values.push_back(pick(to.at(x, y)) - pick(from.at(x, y)));
    return layer;
}

// The mask is stored row by row and holds exactly 0 or 1, which area() relies on when it counts
// the ones.
template <typename Keep>
Region pixelsWhere(int width, int height, Keep keep)
{
    Region region{width, height, std::vector<char>(static_cast<std::size_t>(width * height), 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            region.in[static_cast<std::size_t>(y * width + x)] = keep(x, y) ? 1 : 0;
    return region;
}

// Each pixel of the region, in reading order.
template <typename Visit>
void eachPixel(const Region& region, Visit visit)
{
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            if (region.contains(x, y))
                visit(x, y);
}

// Callers use this before they divide by the pixel count or return limits that no pixel has set.
void refuseEmpty(const Region& region, const char* what)
{
    if (area(region) == 0)
        throw std::logic_error(std::string("an empty region has no ") + what);
}

std::size_t vertexIndex(const model::Explanation& explanation, const std::string& name)
{
    for (std::size_t i = 0; i < explanation.vertices.size(); ++i)
        if (explanation.vertices[i].name == name)
            return i;
    throw std::logic_error("the fan has no vertex \"" + name + "\"");
}

// A vertex's place on the cone before any turn or scale, from its name: the apex above the centre, rim vertex i
// on the unit circle at i segments round.
model::Triple conePoint(const std::string& name, int segments)
{
    // Any name without the "rim " prefix is taken as the apex. With 12 segments, "rim 3" is at 2
    // pi * 3 / 12, a quarter turn, which gives (0, 0, 1).
    if (name.rfind("rim ", 0) != 0)
        return {0.0, 0.5, 0.0};
    const double a = 2.0 * kPi * std::stoi(name.substr(4)) / segments;
    return {std::cos(a), 0.0, std::sin(a)};
}

// The clip coordinates' w of a point in eye coordinates: what perspective divides by.
double clipW(const model::Explanation& explanation, const model::Triple& eye)
{
    // The matrix's last row times the point, whose own fourth coordinate is taken as 1.
    const auto& row = explanation.projection[3];
    return row[0] * eye[0] + row[1] * eye[1] + row[2] * eye[2] + row[3];
}

}  // namespace

// The setting is taken by value, so the caller's own stays as it was and can serve as the base of
// several variations.
Setting morePresses(Setting setting, const std::vector<std::string>& keys)
{
    setting.keys.insert(setting.keys.end(), keys.begin(), keys.end());
    return setting;
}

Setting moreOptions(Setting setting, const std::vector<std::string>& options)
{
    setting.options.insert(setting.options.end(), options.begin(), options.end());
    return setting;
}

model::Explanation explained(const Setting& setting)
{
    return model::explain(turnsOf(setting), setting.width, setting.height, options::variantOf(setting.options));
}

model::Picture pictured(const Setting& setting, model::Term term)
{
    return model::render(turnsOf(setting), setting.width, setting.height, options::variantOf(setting.options), term);
}

// The reference points into the explanation, which must outlive it; screenOf returns a copy
// instead.
const model::ExplainedVertex& vertexNamed(const model::Explanation& explanation, const std::string& vertex)
{
    return explanation.vertices[vertexIndex(explanation, vertex)];
}

model::ScreenPoint screenOf(const model::Explanation& explanation, const std::string& vertex)
{
    return vertexNamed(explanation, vertex).screen;
}

// Renders the same scene twice, the second time with the material's specular colour set to zero,
// so the rise is what the highlight adds to the finished picture. specularTerm reads the picture
// of the term by itself instead.
Layer specularPart(const Setting& setting, Channel channel)
{
    model::Variant dull = options::variantOf(setting.options);
    dull.materialSpecular = {0.0, 0.0, 0.0};
    const model::Matrix turns = turnsOf(setting);
    return rise(pictured(setting).image, model::render(turns, setting.width, setting.height, dull).image, channel);
}

Layer specularTerm(const Setting& setting, Channel channel)
{
    // The term's picture draws the light's marker in its own red: only the cone's pixels count.
    const model::Picture term = pictured(setting, model::Term::Specular);
    Layer layer = rise(term.image, picture::Image(term.image.width(), term.image.height()), channel);
    // One index serves both arrays, as both run row by row over the same picture. A negative
    // surface means that the pixel shows no triangle of the cone.
    for (std::size_t i = 0; i < layer.values.size(); ++i)
        if (term.surface[i] < 0)
            layer.values[i] = 0.0;
    return layer;
}

double peak(const Layer& layer)
{
    // An empty layer has no greatest element to read, and one that only falls has its peak at 0,
    // so the result is not negative.
    return layer.values.empty() ? 0.0 : std::max(0.0, *std::max_element(layer.values.begin(), layer.values.end()));
}

Region atLeast(const Layer& layer, double value)
{
    return pixelsWhere(layer.width, layer.height, [&](int x, int y) {
        const double v = layer.at(x, y);
        // Without the test against zero, a layer with no rise would have a half peak of 0 and
        // every unchanged pixel would pass; with it the region is empty. For a peak of 80, a pixel
        // of 40 is in and one of 39 is out.
        return v > 0.0 && v >= value;
    });
}

Region halfPeak(const Layer& layer)
{
    return atLeast(layer, peak(layer) / 2.0);
}

Region triangleRegion(const model::Picture& picture, int triangle)
{
    return pixelsWhere(picture.image.width(), picture.image.height(),
                       [&](int x, int y) { return picture.surfaceAt(x, y) == triangle; });
}

Region surfaceRegion(const model::Picture& picture)
{
    return pixelsWhere(picture.image.width(), picture.image.height(),
                       [&](int x, int y) { return picture.surfaceAt(x, y) >= 0; });
}

// Keeps the cone's pixels whose centres lie within the given distance of the segment between two
// vertices on the screen. With ends (10, 10) and (20, 10) and a distance of 2, pixel (14, 11) is
// 1.5 away and in; pixel (22, 10) is measured from the end, about 2.55 away, and out.
Region bandRegion(const model::Explanation& explanation, const std::string& from, const std::string& to, double within)
{
    const model::ScreenPoint a = screenOf(explanation, from), b = screenOf(explanation, to);
    const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
    const model::Picture& picture = explanation.picture;
    return pixelsWhere(picture.image.width(), picture.image.height(), [&](int x, int y) {
        const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
        // The clamp keeps the nearest point between the two ends. If both vertices land on one
        // point there is no direction to divide by, and the distance is taken from that point.
        const double along = squared > 0 ? std::clamp((px * dx + py * dy) / squared, 0.0, 1.0) : 0.0;
        return picture.surfaceAt(x, y) >= 0 && std::hypot(px - along * dx, py - along * dy) <= within;
    });
}

// Takes in the background as well as the cone; a row outside the picture gives an empty region.
Region rowRegion(int width, int height, int row)
{
    return pixelsWhere(width, height, [row](int, int y) { return y == row; });
}

Region both(const Region& a, const Region& b)
{
    // The same index would mean different pixels in masks of different widths.
    if (a.width != b.width || a.height != b.height)
        throw std::logic_error("the regions are of pictures of different sizes");
    return pixelsWhere(a.width, a.height, [&](int x, int y) { return a.contains(x, y) && b.contains(x, y); });
}

int area(const Region& region)
{
    return static_cast<int>(std::count(region.in.begin(), region.in.end(), 1));
}

// The mean of the pixel centres: a region of pixel (3, 4) alone gives (3.5, 4.5). For a curved or
// split region the point may lie outside it.
Point centroid(const Region& region)
{
    refuseEmpty(region, "centroid");
    double sx = 0, sy = 0;
    eachPixel(region, [&](int x, int y) {
        sx += x + 0.5;
        sy += y + 0.5;
    });
    const int n = area(region);
    return {sx / n, sy / n};
}

Box bounds(const Region& region)
{
    refuseEmpty(region, "bounds");
    // The limits start beyond the opposite edges, so the first pixel replaces all four. Right and
    // bottom are the last pixels inside, so the width is right - left + 1.
    Box box{region.width, region.height, -1, -1};
    eachPixel(region, [&](int x, int y) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
    });
    return box;
}

// Maps each triangle seen in the region to its number of pixels; a triangle with none has no
// entry, and the background is left out.
std::map<int, int> trianglesCovered(const Region& region, const model::Picture& picture)
{
    std::map<int, int> covered;
    eachPixel(region, [&](int x, int y) {
        const int t = picture.surfaceAt(x, y);
        if (t >= 0)
            ++covered[t];
    });
    return covered;
}

std::vector<std::string> verticesCovered(const Region& region, const model::Explanation& explanation, double within)
{
    // A pixel near a vertex counts only if it shows one of the vertex's own triangles: another vertex that lands on
    // the same place of the screen (the far side of the rim, seen edge-on) is not covered by it.
    std::vector<std::string> names;
    const model::Picture& picture = explanation.picture;
    // Rounded up so that the square searched holds the whole circle; the hypot test below then
    // cuts off the corners. A distance of 1.5 searches 2 pixels each way.
    const int reach = static_cast<int>(std::ceil(within));
    for (const auto& v : explanation.vertices) {
        if (v.screen.placement != model::Placement::Shown)
            continue;
        bool near = false;
        const int cx = static_cast<int>(std::floor(v.screen.x)), cy = static_cast<int>(std::floor(v.screen.y));
        // The search stays inside the region, also for a vertex near its edge, and both loops stop
        // at the first pixel that counts.
        for (int y = std::max(0, cy - reach); y <= std::min(region.height - 1, cy + reach) && !near; ++y)
            for (int x = std::max(0, cx - reach); x <= std::min(region.width - 1, cx + reach) && !near; ++x)
                near = region.contains(x, y) && std::hypot(x + 0.5 - v.screen.x, y + 0.5 - v.screen.y) <= within
                       && std::count(v.triangles.begin(), v.triangles.end(), picture.surfaceAt(x, y)) > 0;
        if (near)
            names.push_back(v.name);
    }
    return names;
}

// Finds where on the unturned cone the region lies: each pixel is traced back to its point on the
// cone, and the points are averaged into an angle round the axis and a height. The turns change
// which pixels show a point, not the point's own coordinates.
ConePlace conePlace(const Region& region, const model::Explanation& explanation)
{
    const model::Picture& picture = explanation.picture;
    double sx = 0, sy = 0, sz = 0;
    int shown = 0;
    eachPixel(region, [&](int x, int y) {
        const int t = picture.surfaceAt(x, y);
        // Leaves only this pixel's visit; background pixels add nothing to the sums or to the
        // count.
        if (t < 0)
            return;
        const auto& corners = explanation.triangles[static_cast<std::size_t>(t)];
        // The pixel centre's weights on the screen, made perspective-correct by each corner's 1/w, weigh the
        // corners' places on the cone.
        std::array<double, 3> weight{};
        const auto& a = explanation.vertices[corners[0]].screen;
        const auto& b = explanation.vertices[corners[1]].screen;
        const auto& c = explanation.vertices[corners[2]].screen;
        const double px = x + 0.5, py = y + 0.5;
        // Twice the triangle's signed area. The weights below carry the same sign, so the order of
        // the corners round the triangle cancels out. For corners (0, 0), (4, 0), (0, 4) it is 16,
        // and the point (1.5, 1.5) gets the weights 0.25, 0.375 and 0.375.
        const double whole = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        weight[0] = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / whole;
        weight[1] = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / whole;
        weight[2] = 1.0 - weight[0] - weight[1];
        double sum = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Equal steps on the screen are not equal steps on a slanted surface. Weights of 0.5
            // and 0.5 at w of 1 and 3 become 0.75 and 0.25 once divided by their sum, in favour of
            // the nearer corner.
            weight[k] /= clipW(explanation, explanation.vertices[corners[k]].position);
            sum += weight[k];
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const model::Triple p = conePoint(explanation.vertices[corners[k]].name, picture.segments);
            sx += weight[k] / sum * p[0];
            sy += weight[k] / sum * p[1];
            sz += weight[k] / sum * p[2];
        }
        ++shown;
    });
    // A region may have pixels and still show only background, so counting its area would not be
    // enough here.
    if (shown == 0)
        throw std::logic_error("the region shows none of the cone");
    // The angle comes from the summed points and not from averaged angles: points at 350 and 10
    // degrees give 0, not 180. The sums need no division by the count, which would not change
    // their direction.
    const double degrees = std::atan2(sz, sx) * 180.0 / kPi;
    // atan2 gives negative angles for half the circle; adding a full turn makes -90 into 270.
    return {degrees < 0 ? degrees + 360.0 : degrees, sy / shown};
}

Pixel brightest(const model::Picture& picture)
{
    return brightest(picture, surfaceRegion(picture));
}

Pixel brightest(const model::Picture& picture, const Region& region)
{
    Pixel best;
    // Below the sum of a black pixel, so that one can be chosen too; still negative afterwards
    // means that no cone pixel was found. The strict comparison keeps the first of equally bright
    // pixels in reading order.
    int most = -1;
    eachPixel(region, [&](int x, int y) {
        const picture::Rgb c = picture.image.at(x, y);
        if (picture.surfaceAt(x, y) >= 0 && c.r + c.g + c.b > most) {
            most = c.r + c.g + c.b;
            best = {x, y, c};
        }
    });
    if (most < 0)
        throw std::logic_error("no pixel of the region shows the cone");
    return best;
}

// Gathers sums, squares and extremes in one pass; `mean` holds plain sums until the division at
// the end.
ColourSpread colourOf(const picture::Image& image, const Region& region)
{
    refuseEmpty(region, "colour");
    ColourSpread spread;
    spread.low = {255, 255, 255};
    std::array<double, 3> squares{};
    eachPixel(region, [&](int x, int y) {
        const picture::Rgb c = image.at(x, y);
        const std::array<int, 3> channels{c.r, c.g, c.b};
        for (std::size_t k = 0; k < 3; ++k) {
            spread.mean[k] += channels[k];
            squares[k] += double(channels[k]) * channels[k];
            spread.low[k] = std::min(spread.low[k], channels[k]);
            spread.high[k] = std::max(spread.high[k], channels[k]);
        }
        ++spread.pixels;
    });
    for (std::size_t k = 0; k < 3; ++k) {
        spread.mean[k] /= spread.pixels;
        // The mean of the squares less the square of the mean: values 10 and 20 give 250 - 225, a
        // deviation of 5. Rounding can bring the difference just below zero for an even colour,
        // and the square root would then not be a number.
        spread.deviation[k] = std::sqrt(std::max(0.0, squares[k] / spread.pixels - spread.mean[k] * spread.mean[k]));
    }
    return spread;
}

// Compares the extremes of each channel separately, so one stray pixel is enough to fail; with a
// tolerance of 0 all pixels must be equal. An empty region throws in colourOf.
bool uniform(const picture::Image& image, const Region& region, int tolerance)
{
    const ColourSpread spread = colourOf(image, region);
    for (std::size_t k = 0; k < 3; ++k)
        if (spread.high[k] - spread.low[k] > tolerance)
            return false;
    return true;
}

Arrow arrowOnScreen(const model::Explanation& explanation, const std::string& vertex, const model::Triple& direction)
{
    const model::ExplainedVertex& v = vertexNamed(explanation, vertex);
    const auto from = model::toScreen(explanation, v.position);
    // Steps half the direction's length from the vertex in eye coordinates and then projects. The
    // direction is not normalised, so a longer one gives a longer arrow.
    const auto tip = [&](const model::Triple& d) {
        return model::toScreen(explanation,
                               {v.position[0] + 0.5 * d[0], v.position[1] + 0.5 * d[1], v.position[2] + 0.5 * d[2]});
    };
    const model::ScreenPoint to = tip(direction), across = tip({1.0, 0.0, 0.0});
    const double pixels = std::hypot(to.x - from.x, to.y - from.y);
    // The last figure compares the arrow with a unit direction straight across the view from the
    // same vertex: 30 pixels against 60 give 0.5. It falls towards 0 as the direction turns along
    // the line of sight.
    return {to.placement == model::Placement::Shown, pixels, pixels / std::hypot(across.x - from.x, across.y - from.y)};
}

}  // namespace measures
