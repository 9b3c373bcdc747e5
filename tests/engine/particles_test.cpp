/*
 * Runs emitters built from template text for set stretches of time, then checks how many particles
 * live, whether the effect is still there and where its sprites are painted. The expected numbers
 * follow from the attributes in each test.
 */
#include "engine/particles/particles.h"

#include "engine/base/frame_clock.h"
#include "engine/engine_components.h"
#include "engine/recording_painter.h"
#include "engine/scene/templates.h"
#include "engine/world_test.h"

namespace wf {
namespace {

class ParticlesTest : public WorldTest {
protected:
    static Particles& Make(std::string_view attributes, std::string_view children = "") {
        // The counter gives each call a template name of its own, so one test's emitter is not
        // mixed up with another's.
        static int made = 0;
        const std::string name = fmt::format("Test{}", ++made);
        RegisterEngineComponents();
        Templates::Load(fmt::format(R"(<Templates><Particles name="{}" sprites="Fx_Dot" {}>{}</Particles></Templates>)",
                                    name, attributes, children),
                        "test.xml");
        return *Templates::Instantiate(name)->Get<Particles>();
    }
};

TEST_F(ParticlesTest, APassEmitsItsBurstAndItsRateAfterTheDelay) {
    Particles& emitter = Make(R"(burst="3" rate="21" duration="0.5" delay="0.5" life="2")");
    RunSeconds(0.4f);
    EXPECT_EQ(emitter.Count(), 0);
    RunSeconds(1);
    // The burst of 3 plus 21 * 0.5 = 10.5, of which 10 are whole particles. A life of 2 keeps them
    // all alive at 1.4 seconds.
    EXPECT_EQ(emitter.Count(), 13);
    EXPECT_FALSE(emitter.IsEmitting());
}

TEST_F(ParticlesTest, AnEffectRemovesItselfOnlyWhenItsChildrenAreDoneToo) {
    const size_t nodes = World::NodeCount();
    const Handle<Particles> effect =
        &Make(R"(burst="1" life="0.2" destroy="true")", R"(<Particles sprites="Fx_Dot" burst="1" life="1"/>)");
    // The effect's own particle died at 0.2 seconds, but the child's lives until 1, so the node
    // must still be there.
    RunSeconds(0.9f);
    ASSERT_TRUE(effect);
    EXPECT_GT(World::NodeCount(), nodes);
    RunSeconds(0.3f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, StoppingALoopLetsItsParticlesLiveOut) {
    Particles& emitter = Make(R"(rate="30" loop="true" life="0.5" autoplay="false" realTime="true")");
    // With the clock stopped, only realTime lets the emitter move on.
    FrameClock::SetScale(0);
    RunSeconds(1);
    EXPECT_FALSE(emitter.IsAlive());
    emitter.Play();
    RunSeconds(2);
    emitter.Stop();
    RunSeconds(0.3f);
    EXPECT_TRUE(emitter.IsAlive());
    RunSeconds(0.3f);
    EXPECT_FALSE(emitter.IsAlive());
    // The scale is shared state, so it is put back.
    FrameClock::SetScale(1);
}

TEST_F(ParticlesTest, ATrailStaysWhereItWasEmitted) {
    Particles& emitter = Make(R"(burst="1" trail="true" speed="60" direction="0" spread="0" fade="1 0")");
    RunFrames(31);
    emitter.GetNode().SetPosition({0, 100});
    const PaintedSprite dot = Painted(emitter).at(0);
    // One frame for the birth and 30 of movement make half a second, or 30 units at speed 60.
    // Placement is relative to the node, so moving the node up by 100 shows the dot at -100.
    EXPECT_THAT(dot.placement.origin, IsNear(30, -100));
    EXPECT_NEAR(dot.color.a, 0.5f, 1e-3f);
}

TEST_F(ParticlesTest, ARadiusSetWhilePlayingPlacesOnlyTheParticlesBornAfterIt) {
    Particles& emitter = Make(R"(rate="10" duration="2" life="5" direction="0" spread="0" radius="50")");
    RunSeconds(0.15f);
    emitter.SetRadius(5);
    RunSeconds(0.2f);
    const std::vector<PaintedSprite> dots = Painted(emitter);
    ASSERT_GE(dots.size(), 2);
    // The oldest particle comes first and keeps the radius it was born with.
    EXPECT_NEAR(dots.front().placement.origin.x, 50, 1e-3f);
    EXPECT_NEAR(dots.back().placement.origin.x, 5, 1e-3f);
}

} // namespace
} // namespace wf
