/*
 * Turns key words into a pose's key presses, and runs a program on a virtual display to take
 * pictures as those keys go in. captureEvery does the work: it starts the display and then the
 * program, sets the size, presses one key at a time and hands pictures to a callback. capture is
 * its case with a single picture at the end.
 */
#include "tools/capture.hpp"

#include <algorithm>
#include <stdexcept>

#include "harness/keys.hpp"
#include "harness/litcone.hpp"
#include "options/variant_options.hpp"
#include "pose/pose.hpp"
#include "texts/texts.hpp"

namespace tools {

void readKeys(const std::vector<std::string>& words, pose::Pose& pose)
{
    for (const std::string& word : words) {
        if (word.rfind("--", 0) == 0)
            throw texts::Refusal(texts::Message("option.unknown", {word}));
    }
    // The expansion comes first, so if it throws, the pose keeps its old keys and words.
    pose.keys = harness::expandKeyPresses(words);
    pose.words = words;
}

picture::Image capture(const pose::Pose& pose, const model::Variant& variant)
{
    picture::Image picture;
    // With presses at 0 the callback runs exactly once, after the last key.
    captureEvery(pose, 0, variant, [&](const picture::Image& taken) { picture = taken; });
    return picture;
}

void captureEvery(const pose::Pose& pose, int presses, const model::Variant& variant,
                  const std::function<void(const picture::Image&)>& take)
{
    if (!model::glCanDraw(variant))
        throw std::logic_error("GL 1.x cannot draw this variant");
    // The screen leaves room for the window at its place (30, 30).
    harness::VirtualDisplay display(std::max(1280, pose.width + 64), std::max(1024, pose.height + 64));
    harness::Launch launch;
    if (!options::isProgramScene(variant)) {
        launch.executable = LITCONE_VARIANT_EXECUTABLE;
        launch.environment["LITCONE_VARIANT"] = options::variantSetting(variant);
    }
    harness::Litcone litcone(display, launch);
    if (pose.width != 800 || pose.height != 600)
        litcone.resize(pose.width, pose.height);
    if (presses > 0)
        take(litcone.capture());
    std::size_t pressed = 0;
    for (const std::string& key : pose.keys) {
        litcone.pressAll({key});
        ++pressed;
        if (presses > 0 && pressed % static_cast<std::size_t>(presses) == 0)
            take(litcone.capture());
    }
    // Seven keys with presses at 3 give pictures after 0, 3, 6 and, here, 7; with six keys the
    // last is already taken. Testing for 0 first avoids a division by zero.
    if (presses == 0 || pressed % static_cast<std::size_t>(presses) != 0)
        take(litcone.capture());
}

} // namespace tools
