// A fixture for tests of the engine alone: frames without a game, a clean world afterwards, and no problem unseen.
#pragma once

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"

#include <gmock/gmock.h>

namespace wf {

class WorldTest : public testing::Test {
protected:
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Step(1 / 60.0f);
    }
    static void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * 60)); }

    void TearDown() override {
        World::Shutdown();
        EXPECT_EQ(World::NodeCount(), 0u);
        EXPECT_THAT(Log::TakeProblems(), testing::IsEmpty());
    }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

} // namespace wf
