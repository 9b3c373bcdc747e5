/*
 * Checks what the frame loop tells its listeners, and in which order: fixed steps, pointer events,
 * and changes of focus and minimising. Pointer input is posted to a queue that the next frame
 * works through, whereas focus and minimising are announced during the call itself.
 */
#include "engine/base/frame_clock.h"
#include "engine/input/input.h"
#include "engine/world_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using FrameLoop = WorldTest;

TEST_F(FrameLoop, FixedStepsFollowScaledTime) {
    Scope scope;
    int steps = 0;
    Runtime::OnFixedStep.Add(&scope, [&] { ++steps; });
    // Ten seconds at 50 steps a second give 500. The extra frame lasts a sixtieth of a second,
    // less than a step, so it cannot add another.
    RunFrames(601);
    EXPECT_EQ(steps, 500);
    FrameClock::SetScale(0);
    RunFrames(60);
    EXPECT_EQ(steps, 500);
}

TEST_F(FrameLoop, ATapWithinOneFrameIsHeardWhereItHappened) {
    Scope scope;
    std::vector<Vec2> places;
    // The position is read inside the handler, so it must be that of the event being handled and
    // not the frame's last, (5, 6).
    const auto note = [&] { places.push_back(Input::PointerPosition()); };
    Input::OnPointerDown.Add(&scope, note);
    Input::OnPointerUp.Add(&scope, note);
    Input::Post(Input::Move{{1, 2}});
    Input::Post(Input::Button{PointerButton::Left, true});
    Input::Post(Input::Move{{3, 4}});
    Input::Post(Input::Button{PointerButton::Left, false});
    Input::Post(Input::Move{{5, 6}});

    RunFrames(1);
    EXPECT_THAT(places, ElementsAre(IsNear(1, 2), IsNear(3, 4)));
    EXPECT_TRUE(Input::WasPressed() && Input::WasReleased() && !Input::IsDown());
    RunFrames(1);
    EXPECT_FALSE(Input::WasPressed());
}

TEST_F(FrameLoop, MinimisingLetsGoOfThePointerBeforeTheGameIsTold) {
    Scope scope;
    std::vector<std::string> heard;
    Input::OnPointerUp.Add(&scope, [&] { heard.push_back(Input::IsCancelling() ? "cancelled" : "released"); });
    Runtime::OnFocusChanged.Add(&scope, [&](bool has) { heard.push_back(has ? "focused" : "unfocused"); });
    Runtime::OnMinimizedChanged.Add(&scope, [&](bool is) { heard.push_back(is ? "minimised" : "restored"); });
    Input::Post(Input::Button{PointerButton::Left, true});
    RunFrames(1);

    Runtime::SetMinimized(true);
    Runtime::SetFocus(false);
    Runtime::SetFocus(true);
    // Minimising alone brings the first three entries, so losing focus afterwards adds nothing.
    // Regaining focus also restores, and says so first.
    EXPECT_THAT(heard, ElementsAre("cancelled", "unfocused", "minimised", "restored", "focused"));
}

} // namespace
} // namespace wf
