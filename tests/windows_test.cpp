// The Windows build, litcone.exe (cross-built with mingw-w64 and a static
// freeglut, packaging/windows/build.sh), run under Wine on the test's own
// virtual display, where Wine's opengl32 draws with the host's Mesa: its
// first frame, the poses after arrow keys and a resized window must be the
// model's pictures, and the marker exactly the model's pixels. One run of
// the program for all of them: the Wine prefix, made once for the suite,
// has one wine server, which the test ends however it ends.
#include <gtest/gtest.h>

#include <chrono>

#include "cone_model.hpp"
#include "keys.hpp"
#include "lifetime.hpp"
#include "litcone.hpp"
#include "picture_check.hpp"

namespace {

using namespace std::chrono_literals;

// The red marker's pixels: where the model puts the marker, the capture
// must have exactly its pure red, and nowhere else.
std::string markerDifference(const harness::Image& captured, const model::Picture& expected)
{
    int missing = 0, extra = 0;
    for (int y = 0; y < captured.height(); ++y) {
        for (int x = 0; x < captured.width(); ++x) {
            const bool red = captured.at(x, y) == harness::Rgb{255, 0, 0};
            const bool marker = expected.surfaceAt(x, y) == model::kMarker;
            missing += marker && !red;
            extra += red && !marker;
        }
    }
    if (missing == 0 && extra == 0)
        return "";
    return std::to_string(missing) + " of the marker's pixels are not red, " + std::to_string(extra)
           + " red pixels lie outside it";
}

TEST(Windows, TheExeShowsTheModelsPictures)
{
    harness::VirtualDisplay display;
    const std::string wineTemporary = harness::endWineServerOnExit(LITCONE_WINESERVER, LITCONE_WINE_PREFIX);
    harness::Launch launch;
    launch.executable = LITCONE_WINE;
    launch.arguments = {LITCONE_WINDOWS_EXE};
    launch.title = "Normalen, Phong-Glanz, Gouraud-Interpolation";
    // No menu entries or file associations in the user's home.
    launch.environment = {{"WINEPREFIX", LITCONE_WINE_PREFIX}, {"WINEDEBUG", "-all"},
                          {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"}, {"TMPDIR", wineTemporary}};
    launch.patience = 60s;
    harness::Litcone exe(display, launch);

    const struct {
        const char* name;
        std::vector<std::string> keys;  // pressed after those before
        int width = 0, height = 0;      // a resize first, if given
    } steps[] = {
        {"windows_first_frame", {}},
        {"windows_turned_right", {"20*Right"}},
        {"windows_from_above", {"30*Down"}},
        {"windows_light_in_front", {"20*Up", "35*Right", "20*Down"}},
        {"windows_resized", {}, 640, 400},
    };
    std::vector<std::string> presses;
    int width = 800, height = 600;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.width > 0) {
            exe.resize(step.width, step.height);
            width = step.width;
            height = step.height;
        }
        const auto keys = harness::expandKeyPresses(step.keys);
        exe.pressAll(keys);
        presses.insert(presses.end(), keys.begin(), keys.end());
        const harness::Image captured = exe.capture();
        const model::Picture expected = model::render(model::turnsAfter(presses), width, height);
        const model::PictureCheck check = model::checkPicture(captured, expected, step.name);
        EXPECT_TRUE(check.matches) << "litcone.exe under Wine, " << step.name << ": " << check.report;
        const std::string marker = markerDifference(captured, expected);
        EXPECT_EQ(marker, "") << "litcone.exe under Wine, " << step.name << ": the marker differs from the model's";
    }
}

} // namespace
