/*
 * Judges a captured frame against an expected picture and saves images of both when they differ.
 * The shorter checkPicture passes the model's own image and surfaces to the longer one, which does
 * the work. isEdge picks the pixels to skip from the model's surface numbers alone, so the
 * captured colours have no say in what is compared. A match writes nothing to disk.
 */
#include "picture_check.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace model {

namespace {

bool continuous(int a, int b)
{
    if (a == b)
        return true;
    // Background and marker are ruled out before the subtraction, since background (-1) and
    // triangle 0 are also 1 apart.
    if (a < 0 || b < 0 || a == kMarker || b == kMarker)
        return false;
    const int apart = std::abs(a - b);
    // The fan closes on itself, so triangles 9 and 0 are neighbours with a difference of 9; 3 and
    // 5 differ by 2 and form an edge.
    return apart == 1 || apart == 9;
}

int channelDifference(harness::Rgb a, harness::Rgb b)
{
    // The channels promote to int before the subtraction, so 3 - 5 gives -2 and not 254. The
    // largest channel difference counts, not the sum.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string describe(harness::Rgb c)
{
    std::ostringstream text;
    // Without the casts the stream would print 8-bit channels as characters.
    text << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
    return text.str();
}

std::string fileName(const std::string& name)
{
    std::string safe = name;
    // Slashes and dots become underscores too, so a name cannot add a directory level: a/b.c gives
    // a_b_c. Names that differ only in replaced characters share their files.
    std::replace_if(
        safe.begin(), safe.end(), [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '-'); },
        '_');
    return safe;
}

} // namespace

std::string failureDirectory()
{
    const char* configured = std::getenv("LITCONE_FAILURE_DIR");
    // A variable that is set but empty counts as not set.
    return configured && *configured ? configured : LITCONE_FAILURE_DIR;
}

bool isEdge(const Picture& expected, int x, int y)
{
    const int here = expected.surfaceAt(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // Neighbours outside the picture are skipped, so the window's border alone does not
            // make a pixel an edge.
            if (nx < 0 || ny < 0 || nx >= expected.image.width() || ny >= expected.image.height())
                continue;
            if (!continuous(here, expected.surfaceAt(nx, ny)))
                return true;
        }
    }
    return false;
}

PictureCheck checkPicture(const harness::Image& captured, const Picture& expected, const std::string& name)
{
    return checkPicture(captured, expected.image, expected, name);
}

PictureCheck checkPicture(const harness::Image& captured, const harness::Image& expected, const Picture& edges,
                          const std::string& name)
{
    std::ostringstream report;
    if (captured.width() != expected.width() || captured.height() != expected.height()) {
        report << name << ": expected a " << expected.width() << "x" << expected.height() << " picture, captured "
               << captured.width() << "x" << captured.height();
        return {false, report.str()};
    }

    // The difference image: mismatches in magenta over a dimmed copy of the
    // expected picture, edge pixels (not compared) in dark blue.
    harness::Image difference(expected.width(), expected.height());
    long compared = 0, mismatched = 0;
    // Starting below 0 lets the first compared pixel set the position even if it matches exactly;
    // after that, ties keep the earlier pixel in row order.
    int worst = -1, worstX = 0, worstY = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const harness::Rgb want = expected.at(x, y);
            // The edge lookup uses the expected picture's coordinates, so edges must have the same
            // size as expected.
            if (isEdge(edges, x, y)) {
                difference.at(x, y) = {0, 0, 96};
                continue;
            }
            ++compared;
            const int delta = channelDifference(captured.at(x, y), want);
            difference.at(x, y) = {static_cast<std::uint8_t>(want.r / 4), static_cast<std::uint8_t>(want.g / 4),
                                   static_cast<std::uint8_t>(want.b / 4)};
            // A difference of 3 still passes and 4 is the first to count; magenta then replaces
            // the dimmed colour set just above.
            if (delta > kTolerance) {
                ++mismatched;
                difference.at(x, y) = {255, 0, 255};
            }
            if (delta > worst) {
                worst = delta;
                worstX = x;
                worstY = y;
            }
        }
    }
    if (mismatched == 0)
        return {true, ""};

    report << name << ": " << mismatched << " of " << compared
           << " compared pixels differ from the model by more than " << kTolerance << "/255; the worst, at (" << worstX
           << ", " << worstY << ") from the top left, expected " << describe(expected.at(worstX, worstY))
           << " and captured " << describe(captured.at(worstX, worstY)) << ".";
    // A full disk or an unwritable directory must not hide the mismatch: the error joins the
    // report and the result stays a failure.
    try {
        const std::filesystem::path directory = failureDirectory();
        std::filesystem::create_directories(directory);
        const std::string stem = (directory / fileName(name)).string();
        harness::writePng(stem + "-captured.png", captured);
        harness::writePng(stem + "-expected.png", expected);
        harness::writePng(stem + "-difference.png", difference);
        report << "\n  captured:   " << stem << "-captured.png\n  expected:   " << stem
               << "-expected.png\n  difference: " << stem << "-difference.png (magenta: over tolerance)";
    } catch (const std::exception& error) {
        report << "\n  (the images could not be saved: " << error.what() << ")";
    }
    return {false, report.str()};
}

} // namespace model
