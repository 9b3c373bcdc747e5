/*
 * Runs small scenes of square colliders and checks where a body ends up. The fixture puts a body
 * with a collider of its own at the origin; tests add obstacles, send the body off at a velocity
 * for some seconds, and read how far it got along x. The squares are one unit wide, so against a
 * wall at 5 the body rests at 4.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigidbody.h"
#include "engine/world_test.h"

namespace wf {
namespace {

class PhysicsTest : public WorldTest {
protected:
    static Collider& Square(Vec2 position, Node* parent = nullptr) {
        Node& node = Node::Create("Square", parent);
        node.SetWorldPosition(position);
        return node.Add<Collider>();
    }

    void Push(Vec2 velocity, float seconds = 1) {
        _body.SetDynamic(true);
        _body.SetVelocity(velocity);
        RunSeconds(seconds);
    }
    float X() const { return _node.WorldPosition().x; }

    static constexpr float kSkin = 0.03f;
    // These three are initialised in this order: the body is added to the node, and the collider
    // becomes the node's child.
    Node& _node = Node::Create("Body");
    Rigidbody& _body = _node.Add<Rigidbody>();
    Collider& _own = Square({0, 0}, &_node);
};

TEST_F(PhysicsTest, SolidCollidersStopABodyAtAnySpeedAndTriggersDoNot) {
    Square({2, 0}).SetTrigger(true);
    Collider& wall = Square({5, 0});
    Push({1000, 0});
    EXPECT_NEAR(X(), 4, kSkin);
    EXPECT_THAT(Physics::OverlapPoint({5.4f, 0.4f}), testing::ElementsAre(&wall));
}

TEST_F(PhysicsTest, IgnoringAPairEndsItsPresentContact) {
    Collider& wall = Square({2, 0});
    int begun = 0;
    int ended = 0;
    // Each listener gets the normal that points towards itself: +x for the wall, -x for the body
    // on its left.
    wall.OnContactBegin.Add([&](const Contact& contact) { begun += contact.normal.x > 0.99f; });
    _body.OnContactEnd.Add([&](const Contact& contact) { ended += contact.normal.x < -0.99f; });
    Push({3, 0});
    wall.IgnoreCollision(_own, true);
    Push({3, 0});
    EXPECT_GT(X(), 3.5f);
    EXPECT_EQ(std::pair(begun, ended), std::pair(1, 1));

    _own.ClearIgnored();
    Push({-3, 0});
    EXPECT_NEAR(X(), 3, kSkin);
}

TEST_F(PhysicsTest, AColliderJoinsAndLeavesABodyWithItsNode) {
    Collider& load = Square({1.5f, 0});
    Square({5, 0});
    load.GetNode().SetParent(&_node, Space::World);
    Push({9, 0});
    // The load keeps its place 1.5 ahead of the body and stops at 4, which holds the body at 2.5.
    EXPECT_NEAR(X(), 2.5f, kSkin);

    load.GetNode().SetParent(nullptr, Space::World);
    Push({9, 0});
    // The load stayed near 4, itself up to a skin off, so two gaps add up here.
    EXPECT_NEAR(X(), 3, 2 * kSkin);
}

TEST_F(PhysicsTest, ABodyTakesItsCollidersAlongAfterAnotherHasMoved) {
    Square({5, 0});
    Node& other = Node::Create("Other");
    Rigidbody& otherBody = other.Add<Rigidbody>();
    Square({-5, 0}, &other);
    otherBody.SetDynamic(true);
    RunSeconds(0.1f);
    otherBody.SetDynamic(false);
    Push({9, 0});
    EXPECT_NEAR(X(), 4, kSkin);
}

TEST_F(PhysicsTest, TheNodeMovesEvenlyBetweenStepsAndMayBeMovedByHand) {
    Push({6, 0}, 0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = X();
        RunFrames(1);
        EXPECT_NEAR(X() - before, 0.1f, 0.002f);
    }
    _node.SetWorldPosition({-9, 0});
    Push({0, 0});
    EXPECT_EQ(X(), -9);
}

TEST_F(PhysicsTest, AContactMayTakeTheBodyAway) {
    Square({2, 0.6f});
    Square({2, -0.6f});
    _body.OnContactStay.Add([&] { _node.Retire(); });
    // The body meets both squares at once, so its node is retired while the other contact may
    // still be due.
    Push({9, 0});
    EXPECT_FALSE(_body.IsDynamic());
}

} // namespace
} // namespace wf
