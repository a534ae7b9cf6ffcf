/*
 * Builds the images and the gnuplot chart that the explain tool writes out. The picture functions
 * share one route: the model renders the pose, pictureOf puts GL's capture in its place where GL
 * can draw the variant and throws if the two disagree, and the result is pasted with 8-pixel gaps
 * onto a dark grey ground or annotated. The plot takes another route, from the track of specular
 * factors through a temporary script to a gnuplot child process whose standard output is the PNG.
 * Failures leave as texts::Failure, so a caller gets either a finished picture or an exception.
 */
#include "tools/explain/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "check/picture_check.hpp"
#include "lifetime/lifetime.hpp"
#include "lifetime/process.hpp"
#include "texts/texts.hpp"
#include "tools/capture.hpp"
#include "tools/explain/tables.hpp"
#include "tools/figure.hpp"

namespace explain {

// The vertices that ever have a specular factor, over the presses, drawn by
// gnuplot as a PNG picture of the pose's size.
std::string plot(const Request& request)
{
    // Row 0 of the factors is the pose before the first press, so the last press is the row count
    // less one, which ends the x range.
    const Track t = track(request);
    std::ostringstream script;
    script << "set terminal pngcairo size " << request.pose.width << "," << request.pose.height
           << " font 'DejaVu Sans,10' background rgb '#303030'\n"
              "set border lc rgb '#d0d0d0'\nset key tc rgb '#e0e0e0' top right\n"
              "set xlabel 'presses' tc rgb '#e0e0e0'\nset ylabel 'specular factor' tc rgb '#e0e0e0'\n"
              "set xtics tc rgb '#d0d0d0'\nset ytics tc rgb '#d0d0d0'\nset yrange [0:1]\nset grid lc rgb '#505050'\n"
              "set xrange [0:"
           << t.factors.size() - 1 << "]\n$track << EOD\n";
    // Vertices whose factor exceeds 0.0005 after at least one press. The find keeps a vertex from
    // being added again for each further row that passes, and the outer loop leaves them in vertex
    // order.
    std::vector<std::size_t> columns;
    for (std::size_t v = 0; v < t.names.size(); ++v)
        for (const auto& row : t.factors)
            if (row[v] > 0.0005 && std::find(columns.begin(), columns.end(), v) == columns.end())
                columns.push_back(v);
    // Without a column the plot command would have no curve to draw, so this is refused before
    // gnuplot is started.
    if (columns.empty())
        throw texts::Failure(texts::Message("explain.nothing-to-plot"));
    // Each data line is the press followed by one factor per chosen vertex, in the order of
    // columns. The plot command relies on that order: entry c stands in gnuplot's column c + 2, as
    // gnuplot counts from 1 and column 1 holds the press.
    for (std::size_t press = 0; press < t.factors.size(); ++press) {
        script << press;
        for (const std::size_t v : columns)
            script << " " << fixed(t.factors[press][v], 4);
        script << "\n";
    }
    script << "EOD\nplot";
    // The colours repeat after six curves: the seventh takes the first colour again and is told
    // apart by its title only.
    const char* colours[] = {"#ffd24d", "#5cd1ff", "#ff7f7f", "#9dff8a", "#d9a3ff", "#ffffff"};
    for (std::size_t c = 0; c < columns.size(); ++c)
        script << (c ? "," : "") << " $track using 1:" << c + 2 << " with lines lw 2 lc rgb '" << colours[c % 6]
               << "' title '" << t.names[columns[c]] << "'";
    script << "\n";
    const std::string path = lifetime::privateDirectory() + "/plot.gp";
    {
        // The inner block closes the file before gnuplot opens it, and the flush brings a write
        // error to light here, not as a puzzling message from gnuplot.
        std::ofstream file(path);
        file << script.str();
        if (!file.flush())
            throw texts::Failure(texts::Message("explain.cannot-write-plot-script", {texts::Argument::whole(path)}));
    }
    lifetime::Process gnuplot("gnuplot", {path}, {});
    const lifetime::ExitStatus status = gnuplot.waitForExit(std::chrono::seconds(60));
    // Removed before the status is judged, so that neither of the failures below leaves the script
    // behind.
    std::remove(path.c_str());
    // 127 is the customary exit status for a command that was not found. It is tested first
    // because the general failure below would otherwise hide the cause.
    if (status.exited && status.code == 127)
        throw texts::Failure(texts::Message("explain.needs-gnuplot"));
    // The script names no output file, so the picture arrives on standard output. A clean exit
    // alone is not enough: the bytes must also begin with the PNG signature.
    if (!status.cleanExit() || gnuplot.standardOutput().rfind("\x89PNG", 0) != 0)
        throw texts::Failure(texts::Message("explain.gnuplot-failed",
                                            {status.description(), texts::Argument::whole(gnuplot.standardError())}));
    return gnuplot.standardOutput();
}

// GL's picture of the pose (litcone's, or litcone-variant's for a variant),
// checked against the model; the model's own where GL cannot draw it.
picture::Image pictureOf(const Request& request, const pose::Pose& pose, const model::Picture& expected)
{
    // Here expected is returned unchecked, there being no second picture to hold it against. In
    // the other case it must be of the same pose, size and variant as the capture, or the check
    // fails.
    if (!model::glCanDraw(request.variant))
        return expected.image;
    picture::Image captured = tools::capture(pose, request.variant);
    const check::PictureCheck check = check::checkPicture(captured, expected, "explain");
    if (!check.matches)
        throw texts::Failure(texts::Message("explain.pictures-differ", {texts::Argument::whole(check.report)}));
    return captured;
}

// Six panels in two rows, on a dark grey ground: GL's frame (or, for a
// variant that GL cannot draw, the model's), the model's, their difference
// (for a variant GL cannot draw: its difference from what GL draws in its
// place); emission and ambient, diffuse, specular.
picture::Image sheet(const Request& request, const model::Matrix& turns)
{
    const pose::Pose& pose = request.pose;
    const int w = pose.width, h = pose.height, gap = 8;
    picture::Image out(3 * w + 4 * gap, 2 * h + 3 * gap, {48, 48, 48});
    // Cells count from 0. With w = 100 and h = 80 the sheet is 332 by 184, and the panel in column
    // 1, row 1 starts at x = 116, y = 96.
    const auto paste = [&](const picture::Image& panel, int column, int row) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.at(gap + column * (w + gap) + x, gap + row * (h + gap) + y) = panel.at(x, y);
    };
    const model::Variant& v = request.variant;
    const model::Picture full = model::render(turns, w, h, v);
    const picture::Image first = pictureOf(request, pose, full);
    // The nearest scene that GL can draw: lighting at every pixel becomes Gouraud shading and the
    // interpolation becomes perspective, while all else in the variant stays. Where GL can draw v
    // itself, this copy is not rendered.
    model::Variant drawable = v;
    drawable.shading = v.shading == model::Shading::PerPixel ? model::Shading::Gouraud : v.shading;
    drawable.interpolation = model::Interpolation::Perspective;
    const picture::Image other = model::glCanDraw(v) ? full.image : model::render(turns, w, h, drawable).image;
    picture::Image difference(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The product is capped before it is narrowed to eight bits. At a gain of 16, a
            // difference of 3 shows as 48 and one of 16 as 255; uncapped, 256 would wrap to 0 and
            // look like no difference.
            const auto amplify = [](int a, int b) {
                return static_cast<std::uint8_t>(std::min(255, tools::kSheetDifferenceGain * std::abs(a - b)));
            };
            const picture::Rgb c = first.at(x, y), m = other.at(x, y);
            difference.at(x, y) = {amplify(c.r, m.r), amplify(c.g, m.g), amplify(c.b, m.b)};
        }
    }
    paste(first, 0, 0);
    paste(other, 1, 0);
    paste(difference, 2, 0);
    // The term panels come from the model alone and use v, not drawable, so they show the
    // requested variant even where GL cannot.
    paste(model::render(turns, w, h, v, model::Term::EmissionAndAmbient).image, 0, 1);
    paste(model::render(turns, w, h, v, model::Term::Diffuse).image, 1, 1);
    paste(model::render(turns, w, h, v, model::Term::Specular).image, 2, 1);
    return out;
}

// Three panels in a row, on the sheet's ground: litcone's picture of the
// pose, the variant's (each GL's where it can draw it, checked against the
// model), and their difference amplified as on the sheet.
picture::Image difference(const Request& request, const model::Matrix& turns)
{
    const pose::Pose& pose = request.pose;
    const int w = pose.width, h = pose.height, gap = 8;
    // A copy of the request with the default variant makes pictureOf capture litcone itself. The
    // pose stays the same, so the two pictures differ by the variant alone.
    Request litcone = request;
    litcone.variant = model::Variant{};
    const picture::Image own = pictureOf(litcone, pose, model::render(turns, w, h));
    const picture::Image varied = pictureOf(request, pose, model::render(turns, w, h, request.variant));
    picture::Image out(3 * w + 4 * gap, h + 2 * gap, {48, 48, 48});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto amplify = [](int a, int b) {
                return static_cast<std::uint8_t>(std::min(255, tools::kSheetDifferenceGain * std::abs(a - b)));
            };
            const picture::Rgb a = own.at(x, y), b = varied.at(x, y);
            // With w = 100 the three panels start at x = 8, 116 and 224.
            out.at(gap + x, gap + y) = a;
            out.at(2 * gap + w + x, gap + y) = b;
            out.at(3 * gap + 2 * w + x, gap + y) = {amplify(a.r, b.r), amplify(a.g, b.g), amplify(a.b, b.b)};
        }
    }
    return out;
}

// Pictures every so many presses, in a row, each captioned with its presses.
picture::Image row(const Request& request)
{
    const pose::Pose& pose = request.pose;
    std::vector<picture::Image> pictures;
    std::vector<std::string> captions;
    std::vector<std::size_t> counts;
    // The step must be above zero or this loop would not end; main comes here only when it is.
    for (std::size_t press = 0; press <= pose.keys.size(); press += static_cast<std::size_t>(request.every))
        counts.push_back(press);
    // The last pose is shown even when the step misses it: 7 presses by threes give 0, 3, 6 and 7,
    // while 6 presses give 0, 3 and 6 with nothing added. parse counts the pictures by the same
    // rule.
    if (counts.back() != pose.keys.size())
        counts.push_back(pose.keys.size());
    // Pictures are matched to counts by index below, so the capture must deliver them in the same
    // order and number, the odd last one included. An empty list means that GL cannot draw the
    // variant.
    std::vector<picture::Image> captured;
    if (model::glCanDraw(request.variant))
        tools::captureEvery(pose, request.every, request.variant,
                            [&](const picture::Image& picture) { captured.push_back(picture); });
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // The model starts afresh from the first key for each picture, so an error in one pose is
        // not carried into the next.
        const std::vector<std::string> keys(pose.keys.begin(),
                                            pose.keys.begin() + static_cast<std::ptrdiff_t>(counts[i]));
        const model::Picture expected =
            model::render(model::turnsAfter(keys), pose.width, pose.height, request.variant);
        if (captured.empty()) {
            pictures.push_back(expected.image);
        } else {
            const check::PictureCheck check = check::checkPicture(captured[i], expected, "explain-row");
            if (!check.matches)
                throw texts::Failure(
                    texts::Message("explain.pictures-differ", {texts::Argument::whole(check.report)}));
            pictures.push_back(captured[i]);
        }
        captions.push_back((counts[i] == 1 ? texts::Message("explain.one-press")
                                           : texts::Message("explain.presses", {counts[i]}))
                               .english());
    }
    return tools::captionedRow(pictures, captions);
}

// Both halves are drawn from one explanation, so the vectors on the left and in the side view
// belong to the same vertices. Its picture also serves as the model's side of the check on GL's
// capture, which is done before any labels are drawn over it.
picture::Image figure(const Request& request, const model::Matrix& turns)
{
    const pose::Pose& pose = request.pose;
    const model::Explanation explanation = model::explain(turns, pose.width, pose.height, request.variant);
    const picture::Image front = tools::annotatedFigure(pictureOf(request, pose, explanation.picture), explanation);
    const picture::Image side = tools::sideView(explanation, pose.width, pose.height);
    constexpr int gap = 8;
    picture::Image both(2 * pose.width + 3 * gap, pose.height + 2 * gap, {48, 48, 48});
    for (int y = 0; y < pose.height; ++y)
        for (int x = 0; x < pose.width; ++x) {
            // Both images are read over the pose's full size, the side view having been asked for
            // at that size.
            both.at(gap + x, gap + y) = front.at(x, y);
            both.at(2 * gap + pose.width + x, gap + y) = side.at(x, y);
        }
    return both;
}

}  // namespace explain
