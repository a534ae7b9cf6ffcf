// The picture: for each pose, the captured frame is what the fixed-function
// pipeline must show according to the model.
#include <gtest/gtest.h>

#include "cone_model.hpp"
#include "keys.hpp"
#include "litcone.hpp"
#include "picture_check.hpp"

namespace {

struct Pose {
    const char* name;
    std::vector<std::string> keys;
    int width = 800;
    int height = 600;
};

class Picture : public ::testing::TestWithParam<Pose> {};

TEST_P(Picture, MatchesTheLightingModel)
{
    const Pose& pose = GetParam();
    harness::VirtualDisplay display;
    harness::Litcone litcone(display);
    if (pose.width != 800 || pose.height != 600)
        litcone.resize(pose.width, pose.height);
    litcone.pressAll(pose.keys);

    const model::Picture expected =
        model::render(model::turnsAfter(harness::expandKeyPresses(pose.keys)), pose.width, pose.height);
    const model::PictureCheck check = model::checkPicture(litcone.capture(), expected, pose.name);
    EXPECT_TRUE(check.matches) << check.report;
}

INSTANTIATE_TEST_SUITE_P(Poses, Picture,
                         ::testing::Values(Pose{"start", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
