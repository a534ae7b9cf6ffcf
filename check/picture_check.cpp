/*
 * Judges a captured frame against an expected picture and puts the outcome into words. Each check
 * hands compare a rule for a single pixel; compare walks the picture, counts the mismatches and
 * paints a difference image, and verdict turns that result into a report and, on a mismatch, three
 * saved images. The functions that only answer yes or no stop after the comparison and so write
 * nothing. Sizes are compared before any pixel is judged, which lets the rules read both pictures
 * at the same coordinates.
 */
#include "check/picture_check.hpp"
#include "files/png.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

namespace check {

namespace {

// The largest of the three channel gaps, not their sum: (10, 20, 30) against (12, 17, 30) gives 3,
// which kTolerance still accepts.
int channelDifference(picture::Rgb a, picture::Rgb b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string describe(picture::Rgb c)
{
    std::ostringstream text;
    // Without the casts an eight-bit channel would be streamed as a character instead of a number.
    text << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
    return text.str();
}

std::string fileName(const std::string& name)
{
    std::string safe = name;
    // A slash or space in a check's name must not change the path: "start/up 30" becomes
    // "start_up_30". The cast matters because std::isalnum is undefined for negative char values.
    std::replace_if(
        safe.begin(), safe.end(), [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '-'); },
        '_');
    return safe;
}

// Whether the model shows both the background and something else around a
// pixel: the outline's edge.
bool isOutlineEdge(const model::Picture& expected, int x, int y)
{
    bool background = false, surface = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // Neighbours beyond the border are left out, so a corner pixel is judged from four
            // pixels, itself included.
            if (nx < 0 || ny < 0 || nx >= expected.image.width() || ny >= expected.image.height())
                continue;
            (expected.surfaceAt(nx, ny) < 0 ? background : surface) = true;
        }
    }
    // The centre counts as well, so the pixels on both sides of a boundary are edges: a straight
    // one gives a band two pixels wide.
    return background && surface;
}

picture::Image coverageImage(const model::Picture& expected)
{
    picture::Image image(expected.image.width(), expected.image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (expected.surfaceAt(x, y) >= 0)
                image.at(x, y) = {255, 255, 255};
    return image;
}

// One pixel's verdict: skipped (an edge), or how far it is off and whether
// that is too far.
struct Pixel {
    bool skip = false;
    int delta = 0;
    bool bad = false;
};

struct Comparison {
    // When this is false, the other fields keep their initial values and say nothing about the
    // pictures.
    bool sameSize = true;
    long compared = 0;
    long mismatched = 0;
    // Starting at -1 lets the first compared pixel set the position even if its delta is 0.
    int worst = -1, worstX = 0, worstY = 0;
    picture::Image difference;
};

// The difference image: mismatches in magenta over a dimmed copy of the
// expected picture, edge pixels (not compared) in dark blue.
Comparison compare(const picture::Image& captured, const picture::Image& expected,
                   const std::function<Pixel(int, int)>& judge)
{
    Comparison result;
    // This has to come before the loop: the rules index the captured picture with the expected
    // one's coordinates.
    if (captured.width() != expected.width() || captured.height() != expected.height()) {
        result.sameSize = false;
        return result;
    }
    result.difference = picture::Image(expected.width(), expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const Pixel pixel = judge(x, y);
            if (pixel.skip) {
                // Skipped pixels do not enter the count, so the report's "of N compared pixels"
                // covers judged pixels only.
                result.difference.at(x, y) = {0, 0, 96};
                continue;
            }
            ++result.compared;
            const picture::Rgb want = expected.at(x, y);
            // A quarter of the brightness, 200 becoming 50, keeps the shape visible and lets the
            // magenta stand out.
            result.difference.at(x, y) = {static_cast<std::uint8_t>(want.r / 4),
                                          static_cast<std::uint8_t>(want.g / 4),
                                          static_cast<std::uint8_t>(want.b / 4)};
            if (pixel.bad) {
                ++result.mismatched;
                result.difference.at(x, y) = {255, 0, 255};
            }
            // Strictly greater, so among equally bad pixels the first in row order, from the top
            // left, is the one reported.
            if (pixel.delta > result.worst) {
                result.worst = pixel.delta;
                result.worstX = x;
                result.worstY = y;
            }
        }
    }
    return result;
}

// The report of a failed comparison, with the images saved.
PictureCheck verdict(const Comparison& comparison, const picture::Image& captured, const picture::Image& expected,
                     const std::string& differ, const std::string& name)
{
    std::ostringstream report;
    // Pictures of different size have no worst pixel to read and no difference image, so the
    // report gives the two sizes and nothing is saved.
    if (!comparison.sameSize) {
        report << name << ": expected a " << expected.width() << "x" << expected.height() << " picture, captured "
               << captured.width() << "x" << captured.height();
        return {false, report.str()};
    }
    if (comparison.mismatched == 0)
        return {true, ""};

    const int x = comparison.worstX, y = comparison.worstY;
    report << name << ": " << comparison.mismatched << " of " << comparison.compared << " compared pixels "
           << differ << "; the worst, at (" << x << ", " << y << ") from the top left, expected "
           << describe(expected.at(x, y)) << " and captured " << describe(captured.at(x, y)) << ".";
    // Trouble with saving must not hide the mismatch: a std::exception thrown here becomes a note
    // in the report, and the check still fails.
    try {
        const std::filesystem::path directory = failureDirectory();
        std::filesystem::create_directories(directory);
        const std::string stem = (directory / fileName(name)).string();
        files::writePng(stem + "-captured.png", captured);
        files::writePng(stem + "-expected.png", expected);
        files::writePng(stem + "-difference.png", comparison.difference);
        report << "\n  captured:   " << stem << "-captured.png\n  expected:   " << stem
               << "-expected.png\n  difference: " << stem << "-difference.png (magenta: over tolerance)";
    } catch (const std::exception& error) {
        report << "\n  (the images could not be saved: " << error.what() << ")";
    }
    return {false, report.str()};
}

// The edges come as a separate model picture because a plain image does not record which surface
// each pixel shows.
Comparison withinTolerance(const picture::Image& captured, const picture::Image& expected, const model::Picture& edges)
{
    return compare(captured, expected, [&](int x, int y) {
        if (model::isEdge(edges, x, y))
            return Pixel{true};
        const int delta = channelDifference(captured.at(x, y), expected.at(x, y));
        // The tolerance itself still passes: a delta of 3 is accepted, 4 is not.
        return Pixel{false, delta, delta > kTolerance};
    });
}

// The rule asks expected for its surfaces directly; coverage only supplies the size and the dimmed
// backdrop of the difference image.
Comparison outline(const picture::Image& captured, const model::Picture& expected, const picture::Image& coverage)
{
    // The cone alone: the marker, and any pixel of its pure red in the
    // capture (which the lit cone never shows), count as background, so that
    // a light in the wrong place is not taken for a wrong turn.
    return compare(captured, coverage, [&](int x, int y) {
        if (isOutlineEdge(expected, x, y))
            return Pixel{true};
        const picture::Rgb c = captured.at(x, y);
        // Both colours are matched exactly, so (254, 0, 0) already counts as something shown.
        const bool shown = c != picture::Rgb{0, 0, 0} && c != picture::Rgb{255, 0, 0};
        const bool bad = shown != (expected.surfaceAt(x, y) >= 0);
        // Every bad pixel has the same delta of 1, so the worst one in the report is simply the
        // first in row order.
        return Pixel{false, bad ? 1 : 0, bad};
    });
}

} // namespace

std::string failureDirectory()
{
    // A variable that is set but empty counts as unset, and the compiled-in directory of the same
    // name is used.
    const char* configured = std::getenv("LITCONE_FAILURE_DIR");
    return configured && *configured ? configured : LITCONE_FAILURE_DIR;
}


PictureCheck checkPicture(const picture::Image& captured, const model::Picture& expected, const std::string& name)
{
    return verdict(withinTolerance(captured, expected.image, expected), captured, expected.image,
                   "differ from the model by more than " + std::to_string(kTolerance) + "/255", name);
}

PictureCheck checkPicture(const picture::Image& captured, const picture::Image& expected, const model::Picture& edges,
                          const std::string& description, const std::string& name)
{
    return verdict(withinTolerance(captured, expected, edges), captured, expected,
                   "differ from " + description + " by more than " + std::to_string(kTolerance) + "/255", name);
}

PictureCheck checkIdentical(const picture::Image& captured, const picture::Image& expected,
                            const std::string& description, const std::string& name)
{
    // No edges are skipped and a delta of 1 is already bad, since two captures of one frame leave
    // no room for differing rasterisation.
    const Comparison comparison = compare(captured, expected, [&](int x, int y) {
        const int delta = channelDifference(captured.at(x, y), expected.at(x, y));
        return Pixel{false, delta, delta > 0};
    });
    return verdict(comparison, captured, expected, "differ from " + description, name);
}

bool resembles(const picture::Image& captured, const model::Picture& expected)
{
    const Comparison comparison = withinTolerance(captured, expected.image, expected);
    // The size must be tested too: pictures of different size leave the mismatch count at 0.
    return comparison.sameSize && comparison.mismatched == 0;
}

PictureCheck checkOutline(const picture::Image& captured, const model::Picture& expected, const std::string& name)
{
    const picture::Image coverage = coverageImage(expected);
    // The coverage image stands in as the expected picture, so the report's expected value is that
    // of the coverage mask and not a lit colour.
    return verdict(outline(captured, expected, coverage), captured, coverage,
                   "lie on the wrong side of the model's outline (white: the cone or the marker)", name);
}

bool outlineResembles(const picture::Image& captured, const model::Picture& expected)
{
    // The temporary coverage image lives until this statement ends, and the Comparison holds its
    // own difference image, so nothing refers to it afterwards.
    const Comparison comparison = outline(captured, expected, coverageImage(expected));
    return comparison.sameSize && comparison.mismatched == 0;
}

}  // namespace check
