/*
 * Checks who is called when an Event is raised: one listener per owner, also when listeners are
 * changed or the event is destroyed during the raise.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(Event, AnOwnerHasOneListenerWhichEndsWithItsLife) {
    Event<int> event;
    Scope first, second;
    std::string calls;
    event.Add(&first, [&] { calls += "stale "; });
    event.Add(&second, [&](int value) { calls += std::to_string(value) + " "; });
    // Replaces "stale" and moves to the end, behind the second owner.
    event.Add(&first, [&] { calls += "first "; });
    event(1);
    first.Reset();
    event(2);
    EXPECT_EQ(calls, "1 first 2 ");
}

TEST(Event, MayBeChangedOrDestroyedWhileRaised) {
    auto event = std::make_unique<Event<>>();
    Scope a, b, c;
    std::string calls;
    event->Add(&a, [&] {
        // Changes made here count at once for removal, but added listeners wait for the next
        // raise.
        calls += "a";
        event->Remove(&b);
        event->Add(&c, [&] { calls += "c"; });
        event->Add(&a, [&] { calls += "never"; });
    });
    event->Add(&b, [&] { calls += "b"; });
    event->Raise();
    EXPECT_EQ(calls, "a");

    event->Add(&c, [&] {
        // The running closure still needs its capture after this.
        event.reset();
        calls += "!";
    });
    event->Add(&a, [&] { calls += "never"; });
    event->Raise();
    EXPECT_EQ(calls, "a!");
}

} // namespace
} // namespace wf
