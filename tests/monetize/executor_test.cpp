// Delayed calls on the monetisation kit's runner.
#include "engine/world_test.h"
#include "monetize/framework/executor.h"

#include <stdexcept>

namespace wf {
namespace {

class ExecutorTest : public WorldTest {};

TEST_F(ExecutorTest, RunsOnlyAfterItsDelayAndNeverInsideTheCall) {
    std::vector<std::string> ran;
    // A delay of zero still goes through the queue, so the caller can finish its own work before
    // the function runs.
    Executor::CallDelayExecute(0, [&] { ran.push_back("now"); });
    Executor::CallDelayExecute(0.5f, [&] { ran.push_back("later"); });
    EXPECT_THAT(ran, testing::IsEmpty());
    RunFrames(1);
    EXPECT_THAT(ran, testing::ElementsAre("now"));
    RunSeconds(0.5f);
    EXPECT_THAT(ran, testing::ElementsAre("now", "later"));
}

TEST_F(ExecutorTest, ACancelledRunNeverComesAndAThrowingOneStopsNoOther) {
    int runs = 0;
    // The cancelled run would add 100 and the finished one adds 1, so a total of 1 proves both
    // halves of the test.
    const Executor::Run cancelled = Executor::CallDelayExecute(0.2f, [&] { runs += 100; });
    // This has the same delay as the counting run and is queued before it, so an escaping
    // exception would cost that run its turn.
    Executor::CallDelayExecute(0.1f, [] { throw std::runtime_error("broken"); });
    const Executor::Run finished = Executor::CallDelayExecute(0.1f, [&] { ++runs; });
    Executor::CancelDelayExecute(cancelled);
    RunSeconds(0.5f);
    Executor::CancelDelayExecute(finished); // over already: only forgotten
    EXPECT_EQ(runs, 1);
    // An empty function is not queued, and 0 is the answer that stands for no run.
    EXPECT_EQ(Executor::CallDelayExecute(1, nullptr), 0u);
    EXPECT_EQ(std::ranges::count_if(Log::TakeLines(),
                                    [](const std::string& line) { return line.find("broken") != line.npos; }),
              1);
}

} // namespace
} // namespace wf
