/*
 * Checks when coroutine tasks run, stop and finish, by counting how often a loop comes round and
 * by reading the results of promises.
 */
#include "engine/base/frame_clock.h"
#include "engine/world_test.h"

namespace wf {
namespace {

using RoutineTest = WorldTest;

Task<> Count(Scope&, int& count) {
    for (;;) {
        ++count;
        co_await Seconds(1);
    }
}

TEST_F(RoutineTest, StartsInsideTheCallerAndFollowsScaledTime) {
    Scope scope;
    int count = 0;
    Count(scope, count);
    EXPECT_EQ(count, 1);
    // Sixty frames make a second, so 59 fall one short of the next count.
    RunFrames(59);
    EXPECT_EQ(count, 1);
    RunFrames(1);
    EXPECT_EQ(count, 2);
    FrameClock::SetScale(0);
    RunSeconds(3);
    FrameClock::SetScale(1);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, StoppingOneStopsWhatItAwaitsUnlessThatHasAnotherOwner) {
    Scope mine, theirs;
    int own = 0, foreign = 0;
    const auto await = [](Task<> task) -> Task<> { co_await task; };
    await(Count(mine, own)).OwnedBy(&mine).Stop();
    await(Count(theirs, foreign)).OwnedBy(&mine).Stop();
    // The stopped waiter takes the first count with it. The second belongs to `theirs` and goes
    // on: 1 at its start, then one more at each of two seconds.
    RunSeconds(2);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(foreign, 3);
}

TEST_F(RoutineTest, APromiseKeepsItsFirstAnswerOrTimesOut) {
    const Promise<std::string> answered, silent;
    const auto first = answered.Within(2), second = silent.Within(2);
    answered.Resolver()("yes");
    // The first answer stands and this one is dropped without effect.
    answered.Resolve("too late");
    RunSeconds(1.9f);
    EXPECT_EQ(first.Result(), "yes");
    EXPECT_TRUE(second.IsRunning());
    RunSeconds(0.1f);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(second.Result(), std::nullopt);
}

} // namespace
} // namespace wf
