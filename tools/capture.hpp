// The picture that litcone shows in a pose, taken on a private virtual
// display: the pose's keys read as X key names, as both tools take them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "picture/image.hpp"
#include "pose/pose.hpp"

namespace tools {

// Takes the key words (X key names, N*KEY for N presses) into the pose as
// one press each. Throws texts::Refusal naming the word that is not a key,
// and any word that looks like an option.
void readKeys(const std::vector<std::string>& words, pose::Pose& pose);

// Runs litcone on a private virtual display, brings it into the pose and
// returns its settled picture. For a variant that GL can draw, it runs
// litcone-variant instead: litcone's frame with the variant's calls.
picture::Image capture(const pose::Pose& pose, const model::Variant& variant = {});

// The same, with a picture before the first press, after every so many
// presses, and after the last, each handed on as soon as it is taken.
void captureEvery(const pose::Pose& pose, int presses, const model::Variant& variant,
                  const std::function<void(const picture::Image&)>& take);

} // namespace tools
