/*
 * Runs tweens for a counted time and compares where the node then stands with a value that can be
 * worked out by hand. The cases on the fixture share its one node; tweens are started from it or
 * gathered into a sequence, and RunSeconds steps them at sixty frames a second. A case that goes
 * through several settings puts the node back at the origin each round, and stops a tween that
 * loops forever before the next round begins.
 */
#include "engine/world_test.h"

namespace wf {
namespace {

class TweenTest : public WorldTest {
protected:
    Node& node = Node::Create("Mover");
};

TEST(Ease, EveryCurveIsUnbrokenFromStartToEnd) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring samples lie 0.0005 apart, so the tolerance of 0.04 lets a curve be as steep
        // as 80 but catches a jump, also in the last step from 0.9995 to 1.
        for (int i = 0; i < 2000; ++i)
            ASSERT_NEAR(Evaluate(ease, i / 2000.0f), Evaluate(ease, (i + 1) / 2000.0f), 0.04f) << NameOf(ease) << i;
    }
}

TEST_F(TweenTest, IsOutQuadByDefaultAndRunsOnInactiveNodes) {
    node.SetActive(false);
    node.TweenMove({8, 0}, 1).SetDelay(1);
    RunSeconds(0.5f);
    // The node is moved during the delay, and the tween must start from there. Half a second into
    // the move OutQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 4 + 4 * 0.75 = 7; a start taken at
    // creation would give 6.
    node.SetPosition({4, 0});
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(7, 0));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWhenJumpedToItsEnd) {
    for (const bool jump : {false, true}) {
        node.SetPosition({0, 0});
        std::string seen;
        const auto look = [&] { seen += fmt::format("({},{})", node.Position().x, node.Position().y); };
        const Tween sequence = Tween::Sequence(&node)
                                   .AppendCallback(look)
                                   .Append(node.TweenMoveX(2, 0.3f))
                                   .Join(node.TweenMoveY(3, 0.1f))
                                   .AppendInterval(0.2f)
                                   .AppendCallback(look)
                                   .Append(node.TweenMoveX(1, 0.5f))
                                   .OnComplete(look);
        // The joined move of 0.1 s runs beside the one of 0.3 s and adds no time: 0.3 + 0.2 + 0.5
        // = 1.
        EXPECT_FLOAT_EQ(sequence.Duration(), 1);
        jump ? sequence.Complete() : RunSeconds(1);
        EXPECT_EQ(seen, "(0,0)(2,3)(1,3)");
    }
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
    // After 1.25 s each tween is a quarter into its second round. Restart is at 0 + 1, Yoyo on its
    // way back at 4 - 1, and Incremental goes on from the first end at 4 + 1.
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, x] : cases) {
        node.SetPosition({0, 0});
        node.TweenMoveX(4, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, type);
        RunSeconds(1.25f);
        EXPECT_NEAR(node.Position().x, x, 1e-3f);
        // A tween that loops forever would still be moving x when the next type is tried.
        node.KillTweens();
    }
}

TEST_F(TweenTest, ALoopingSequencePlaysTheSameEachTime) {
    for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        node.SetPosition({0, 0});
        const Tween sequence = Tween::Sequence(&node)
                                   .Append(node.TweenMoveX(4, 0.5f).SetEase(Ease::Linear))
                                   .Append(node.TweenMoveX(2, 0.5f).SetEase(Ease::Linear))
                                   .SetLoops(Tween::kForever, type);
        RunSeconds(1.25f);
        // Restart is halfway from 0 to 4 again, which needs the first move to remember its start
        // of 0: taken anew from 2 it would give 3. Yoyo plays backwards from the end and is
        // halfway between 2 and 4.
        EXPECT_NEAR(node.Position().x, type == LoopType::Restart ? 2 : 3, 1e-3f);
        RunSeconds(1.5f);
        // At 2.75 s both types are in a forward round at 0.75, halfway from 4 to 2.
        EXPECT_NEAR(node.Position().x, 3, 1e-3f);
        sequence.Kill();
    }
}

TEST_F(TweenTest, AShakeThatDoesNotFadeOutTremblesAsHardAtItsEndAsAtItsStart) {
    for (const bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut);
        node.SetAnchoredPosition({0, 0});
        node.TweenShakePosition({10, 0}, 1, 10, fadeOut);
        float early = 0, late = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunSeconds(1.0f / 60);
            // Frames 40 to 54 count as late and all others as early. The last five are kept out of
            // late because the shake has to be back at rest by its end.
            float& widest = frame < 20 ? early : frame >= 40 && frame < 55 ? late : early;
            widest = std::max(widest, std::abs(node.AnchoredPosition().x));
        }
        EXPECT_NEAR(node.AnchoredPosition().x, 0, 1e-3f);
        if (fadeOut)
            EXPECT_LT(late, 0.6f * early);
        else
            EXPECT_GT(late, 0.8f * early);
    }
}

TEST_F(TweenTest, FlourishesEndWhereTheyShould) {
    node.TweenPath({{1, 5}, {6, 2}}, 1, PathType::CatmullRom);
    node.TweenPunchScale({0.5f, 0.5f}, 1);
    node.TweenShakeRotation(20, 1);
    RunSeconds(0.1f);
    // The punch swings out from scale 1 and has to be plainly visible early on, or the checks at
    // the end would also pass if nothing had moved.
    EXPECT_GT(node.Scale().x, 1.2f);
    RunSeconds(0.9f);
    EXPECT_THAT(node.Position(), IsNear(6, 2));
    EXPECT_THAT(node.Scale(), IsNear(1, 1));
    EXPECT_NEAR(node.Rotation(), 0, 1e-3f);
}

} // namespace
} // namespace wf
