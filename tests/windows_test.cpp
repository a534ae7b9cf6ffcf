// The Windows build, litcone.exe (cross-built with mingw-w64 and a static
// freeglut, packaging/windows/build.sh), run under Wine on the test's own
// virtual display, where Wine's opengl32 draws with the host's Mesa: its
// first frame, the poses after arrow keys and a resized window must be the
// model's pictures, and the marker exactly the model's pixels. One run of
// the program for all of them: the Wine prefix, made once for the suite,
// has one wine server, which the test ends however it ends. The program is
// a Windows GUI program: started from Explorer, it opens no console.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "check/picture_check.hpp"
#include "harness/keys.hpp"
#include "harness/litcone.hpp"
#include "lifetime/lifetime.hpp"
#include "model/cone_model.hpp"

namespace {

using namespace std::chrono_literals;

// The red marker's pixels: where the model puts the marker, the capture
// must have exactly its pure red, and nowhere else.
std::string markerDifference(const picture::Image& captured, const model::Picture& expected)
{
    int missing = 0, extra = 0;
    for (int y = 0; y < captured.height(); ++y) {
        for (int x = 0; x < captured.width(); ++x) {
            const bool red = captured.at(x, y) == picture::Rgb{255, 0, 0};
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

// The subsystem in the PE header: 2 for a GUI program, 3 for a console one
// (which Windows gives a console window of its own; Wine does not show it).
TEST(Windows, TheExeIsAGuiProgram)
{
    std::ifstream in(LITCONE_WINDOWS_EXE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto little = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
        return value;
    };
    ASSERT_GT(bytes.size(), 0x40u) << "expected a program at " << LITCONE_WINDOWS_EXE;
    const std::size_t pe = little(0x3c, 4);
    ASSERT_EQ(bytes.substr(pe, 4), std::string("PE\0\0", 4)) << "expected a PE header at " << pe;
    // After the signature and the 20-byte file header, the optional header
    // holds the subsystem at offset 68.
    EXPECT_EQ(little(pe + 4 + 20 + 68, 2), 2u) << "expected the Windows GUI subsystem (2); 3 is a console program";
}

TEST(Windows, TheExeShowsTheModelsPictures)
{
    harness::VirtualDisplay display;
    const std::string wineTemporary = lifetime::endWineServerOnExit(LITCONE_WINESERVER, LITCONE_WINE_PREFIX);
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
        const picture::Image captured = exe.capture();
        const model::Picture expected = model::render(model::turnsAfter(presses), width, height);
        const check::PictureCheck check = check::checkPicture(captured, expected, step.name);
        EXPECT_TRUE(check.matches) << "litcone.exe under Wine, " << step.name << ": " << check.report;
        const std::string marker = markerDifference(captured, expected);
        EXPECT_EQ(marker, "") << "litcone.exe under Wine, " << step.name << ": the marker differs from the model's";
    }
}

} // namespace
