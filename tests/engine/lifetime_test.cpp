// The hard cases: owners that are destroyed or pooled from inside their own callbacks.
#include "engine/scene/templates.h"
#include "engine/world_test.h"

namespace wf {
namespace {

enum class Fate { Destroyed, Pooled };
// The names also become the suffixes of the parameterised tests below.
WF_ENUM_NAMES(Fate, Destroyed, Pooled);
void PrintTo(Fate fate, std::ostream* out) {
    *out << NameOf(fate);
}

struct Actor : Component {
    Event<> OnPoke;

    void Meet(Fate fate) { fate == Fate::Destroyed ? GetNode().Destroy() : GetNode().Retire(); }
    // The shared pointer is taken by value, so the routine's frame holds a reference to it, and
    // its use count tells whether that frame was freed.
    Task<int> MeetBetweenWaits(Fate fate, std::shared_ptr<int> steps) {
        co_await NextFrame();
        Meet(fate);
        ++*steps;
        co_await NextFrame();
        ++*steps;
        co_return 7;
    }
};

class Lifetime : public WorldTest, public testing::WithParamInterface<Fate> {
protected:
    // A handle turns false once its actor is destroyed or retired, so the tests can ask after it
    // without touching a dead object.
    Handle<Actor> actor = &Node::Create("Actor").Add<Actor>();
};
INSTANTIATE_TEST_SUITE_P(Engine, Lifetime, testing::Values(Fate::Destroyed, Fate::Pooled),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_P(Lifetime, EndsInsideItsOwnEvent) {
    Event<> tick;
    int calls = 0;
    tick.Add(actor.Get(), [&] { actor->OnPoke(); });
    // The actor ends while two of its own callbacks are on the stack, the tick's and this one.
    // Running frames from in here gives any cleanup put off to a later frame the chance to happen
    // before they return.
    actor->OnPoke.Add(actor.Get(), [&] {
        ++calls;
        actor->Meet(GetParam());
        RunFrames(2);
    });
    tick();
    // The tick's listener belonged to the actor and went with it, so this second call reaches
    // nobody.
    tick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(actor);
}

TEST_P(Lifetime, EndsInsideItsOwnTween) {
    bool ranOn = false;
    const Tween tween = Tween::Sequence(actor)
                            .AppendCallback([&] { actor->Meet(GetParam()); })
                            .Append(actor->GetNode().TweenScale(2, 0.5f))
                            .OnComplete([&] { ranOn = true; });
    RunSeconds(1);
    EXPECT_FALSE(ranOn);
    EXPECT_FALSE(tween.IsActive());
}

TEST_P(Lifetime, EndsInsideItsOwnRoutineAndLetsWaitersGo) {
    const auto steps = std::make_shared<int>(0);
    // The lambda captures nothing, so its coroutine does not depend on the lambda object staying
    // alive.
    const auto watch = [](Task<int> task) -> Task<int> { co_return 1 + co_await task; };
    const Task<int> watcher = watch(actor->MeetBetweenWaits(GetParam(), steps));
    RunFrames(4);
    // Ending the actor does not cut the routine off mid-step: the first increment still runs, and
    // the next wait is never resumed.
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1) << "the routine's frame was not freed";
    EXPECT_FALSE(watcher.IsRunning());
    // The waiter is let go with a default 0 in place of the 7, which gives 1 + 0.
    EXPECT_EQ(watcher.Result(), 1);
}

using Pooling = WorldTest;

TEST_F(Pooling, TheNextUserKeepsListenersButNoHandleTweenOrRoutine) {
    Node& node = Node::Create("Pooled");
    Actor& actor = node.Add<Actor>();
    Actor& child = Node::Create("Child", &node).Add<Actor>();
    const Handle<Actor> firstUse = &actor, toChild = &child;
    int pokes = 0;
    bool lateCall = false;
    child.OnPoke.Add(&actor, [&] { ++pokes; });
    node.TweenMove({5, 0}, 0.1f);
    After(&child, 0.1f, [&] { lateCall = true; });

    node.Retire();
    // Poked while its owner is retired, the listener stays silent. The poke after SetActive is the
    // one that counts.
    child.OnPoke();
    node.SetActive(true);
    child.OnPoke();
    // Well past the 0.1 seconds of the move and the delayed call, so either would have shown by
    // now had it survived.
    RunSeconds(0.5f);

    EXPECT_EQ(pokes, 1);
    EXPECT_FALSE(firstUse);
    // Only the retired node's own handles end. Those to its children stay good, even though the
    // child's delayed call was dropped.
    EXPECT_TRUE(toChild);
    EXPECT_FALSE(lateCall);
    EXPECT_THAT(node.Position(), IsNear(0, 0));
}

using Scenes = WorldTest;

TEST_F(Scenes, OneIsReplacedFromInsideItsOwnCallback) {
    Templates::Register<Actor>();
    Templates::Load(R"(<T><Actor name="First"><Actor/></Actor><Actor name="Second"/></T>)", "scenes.xml");
    const Handle<Node> first = &World::AddScene("First");
    const Handle<Node> kept = &Node::Create("Kept", &World::Persistent());
    const Handle<Node> loose = &Node::Create("Loose");
    bool outlivedTheCall = false;
    Tween::Delay(first, 0, [&] {
        World::ReplaceScenes("Second");
        // Read right after the replacement, still inside a callback owned by the old scene: its
        // nodes must last until the call is over.
        outlivedTheCall = first && loose;
    });
    RunFrames(1);

    EXPECT_TRUE(outlivedTheCall);
    EXPECT_FALSE(first || loose);
    EXPECT_TRUE(kept);
    EXPECT_EQ(World::ActiveScene().Name(), "Second");
}

} // namespace
} // namespace wf
