// The keys: each arrow turns the scene by 2 degrees the way its arrow
// points, turns accumulate about the viewer's axes, and no other key
// changes the picture. The turns are checked by the outline of what is
// shown, which depends on the geometry alone, so that a fault of the
// lighting fails the picture tests and not these.
#include <gtest/gtest.h>

#include <ostream>

#include "check/picture_check.hpp"
#include "harness/keys.hpp"
#include "harness/litcone.hpp"
#include "model/cone_model.hpp"

namespace {

// The model's matrix product: model::Matrix is a std::array, whose own
// namespace lookup does not search (clang-tidy takes the declaration for
// unused).
using model::operator*;  // NOLINT(misc-unused-using-decls)

class Keys : public ::testing::Test {
protected:
    harness::VirtualDisplay display;
    harness::Litcone litcone{display};
    picture::Image start = litcone.capture();

    // The picture is the start picture again, up to rounding.
    void expectStartPicture(const std::string& what)
    {
        const check::PictureCheck check = check::checkPicture(
            litcone.capture(), start, model::render(model::identity(), 800, 600), "the start picture", what);
        EXPECT_TRUE(check.matches) << check.report;
    }

    // The picture is exactly the start picture.
    void expectUnchanged(const std::string& what)
    {
        const check::PictureCheck check = check::checkIdentical(litcone.capture(), start, "the start picture", what);
        EXPECT_TRUE(check.matches) << check.report;
    }
};

// Each arrow turns by 2 degrees about the screen's vertical (y) or
// horizontal (x) axis. In GL's right-handed frame, with the viewer looking
// down -z, +2 degrees about y carries the near side (+z) to the right and
// +2 degrees about x carries it down.
struct Arrow {
    const char* key;
    double degrees;
    double x, y, z;
    const char* nearSide;
};

void PrintTo(const Arrow& arrow, std::ostream* out)
{
    *out << arrow.key;
}

class ArrowTurn : public Keys, public ::testing::WithParamInterface<Arrow> {};

TEST_P(ArrowTurn, TurnsTheNearSideTheWayTheArrowPoints)
{
    const Arrow& arrow = GetParam();
    litcone.pressAll({std::string("10*") + arrow.key});
    const picture::Image captured = litcone.capture();
    const std::string name = std::string("ten_presses_of_") + arrow.key;

    const model::Matrix named = model::rotation(10 * arrow.degrees, arrow.x, arrow.y, arrow.z);
    const check::PictureCheck turned = check::checkOutline(captured, model::render(named, 800, 600), name);
    EXPECT_TRUE(turned.matches) << "expected 10 presses of " << arrow.key << " to move the near side "
                                << arrow.nearSide << " by 20 degrees; " << turned.report;

    const model::Matrix opposite = model::rotation(-10 * arrow.degrees, arrow.x, arrow.y, arrow.z);
    EXPECT_FALSE(check::outlineResembles(captured, model::render(opposite, 800, 600)))
        << "10 presses of " << arrow.key << " turned the scene the opposite way";
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowTurn,
                         ::testing::Values(Arrow{"Right", +2.0, 0, 1, 0, "to the right"},
                                           Arrow{"Left", -2.0, 0, 1, 0, "to the left"},
                                           Arrow{"Down", +2.0, 1, 0, 0, "downwards"},
                                           Arrow{"Up", -2.0, 1, 0, 0, "upwards"}),
                         [](const auto& test) { return std::string(test.param.key); });

// After 45 presses of Up the cone's axis points away from the viewer; Right
// then still turns about the screen's vertical axis, not the cone's own.
TEST_F(Keys, TurnsAccumulateAboutTheViewersAxes)
{
    litcone.pressAll({"45*Up", "10*Right"});
    const picture::Image captured = litcone.capture();

    const model::Matrix aboutScreen = model::turnsAfter(harness::expandKeyPresses({"45*Up", "10*Right"}));
    const check::PictureCheck screen =
        check::checkOutline(captured, model::render(aboutScreen, 800, 600), "about_the_screen_axis");
    EXPECT_TRUE(screen.matches) << "expected the turn about the screen's vertical axis; " << screen.report;

    const model::Matrix aboutCone = model::rotation(-90.0, 1, 0, 0) * model::rotation(20.0, 0, 1, 0);
    EXPECT_FALSE(check::outlineResembles(captured, model::render(aboutCone, 800, 600)))
        << "the picture is that of a turn about the cone's own axis";
}

TEST_F(Keys, OppositeArrowsCancel)
{
    litcone.pressAll({"Left", "Right"});
    expectStartPicture("left_then_right");
    litcone.pressAll({"Up", "Down"});
    expectStartPicture("up_then_down");
    litcone.pressAll({"7*Down", "7*Up"});
    expectStartPicture("down_then_up");
}

TEST_F(Keys, OneHundredAndEightyPressesMakeAFullTurn)
{
    litcone.pressAll({"180*Right"});
    expectStartPicture("full_turn_right");
    litcone.pressAll({"180*Up"});
    expectStartPicture("full_turn_up");
}

// Other special keys still redraw (each press waits for its frame), but the
// picture stays as it was.
TEST_F(Keys, OtherSpecialKeysOnlyRedraw)
{
    for (const char* key : {"F1", "Home", "Prior", "F12", "End"}) {
        litcone.press(key);
        expectUnchanged(std::string("after_") + key);
    }
}

// Character keys have no callback. The F1 that follows them shows that they
// have been handled before the picture is looked at.
TEST_F(Keys, CharacterKeysChangeNothing)
{
    for (const char* key : {"a", "q", "Escape", "space", "Return", "plus"})
        litcone.pressWithoutFrame(key);
    litcone.press("F1");
    expectUnchanged("after_character_keys");
}

} // namespace
