// The gimmicks and obstacles as a player meets them: a lock comes with its keys, a rope with its scissors.
#pragma once

#include <set>

#include "stagegen/model/puzzle.h"

namespace wf::stagegen {

// clang-format off
enum class Feature {
    Lift, AxisLock, Layer, Group, Lock, Tower, Butterfly, Ice, Sand, Angry, Scratcher, Gate, Rope, ColorPath, HiddenBox,
    Frozen, ExtraTime, Barricade, Dynamite, Craft, SandLock, Rocat, HiddenCat, Carrier, PermanentHole, Mice,
    CountAxisLock,
};
// clang-format on
WF_ENUM_NAMES(Feature, Lift, AxisLock, Layer, Group, Lock, Tower, Butterfly, Ice, Sand, Angry, Scratcher, Gate, Rope,
              ColorPath, HiddenBox, Frozen, ExtraTime, Barricade, Dynamite, Craft, SandLock, Rocat, HiddenCat, Carrier,
              PermanentHole, Mice, CountAxisLock);

using Features = std::set<Feature>;

/// The stage on which it first appears.
int DebutOf(Feature feature);
Features FeaturesOf(const Puzzle& puzzle);

} // namespace wf::stagegen
