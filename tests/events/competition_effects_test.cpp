// The themed platforms of the streak race and the win page's trophy, driven frame by frame.
#include "engine/particles/particles.h"
#include "engine/scene/templates.h"
#include "engine/widgets/image.h"
#include "events/competitive/competition/competition_effects.h"
#include "scenarios/scenario.h"
#include "ui/base/ui_image.h"

namespace wf {
namespace {

// Gives each test a canvas to hang effects on, the shipped bridge and cushion templates, and two
// small templates of its own: a bridge with too few glows and a trophy light. Progress is read
// from material properties, since that is where these effects put their result.
class CompetitionEffectsTest : public Scenario {
protected:
    void SetUp() override {
        StartAtStage(40);
        Templates::Load(R"(<T>
  <Canvas name="Track" order="300"/>
  <Submersion name="ThreeGlows" size="300 110">
    <UI_Image name="Bridge" anchor="fill" sprite="Bridge01" material="LavaSink"/>
    <Particles sprites="Fx_Sparkle" rate="10" duration="2" autoplay="false"/>
    <Particles sprites="Fx_Sparkle" rate="10" duration="2" autoplay="false"/>
    <Particles sprites="Fx_Sparkle" rate="10" duration="2" autoplay="false"/>
  </Submersion>
  <Node name="TrophyLight" size="600" add="LightOn">
    <Image name="DimLight" sprite="Competition_Glow" size="700" material="RaceGlow"/>
    <Image name="Trophy" sprite="Competition_Trophy" size="360" material="RaceShine"/>
  </Node>
</T>)",
                        "effects.xml");
        _track = Templates::Instantiate("Track");
    }

    // Each call makes a new instance under the track, so a test can compare two bridges. SetUp has
    // to have created the track before.
    Submersion& Bridge(std::string_view name = "ConceptSprites/LavaChase/New/Lava_Bridge") {
        return Templates::Instantiate(name, _track)->Need<Submersion>();
    }
    // The share of the bridge that has sunk, from 0 for untouched to 1 for gone.
    static float Sunk(Submersion& bridge) {
        return bridge.GetNode().Need<UI_Image>("Bridge").GetImage().GetMaterial()->GetFloat("_Float");
    }

    Node* _track = nullptr;
};

TEST_F(CompetitionEffectsTest, APlatformWearsThePictureAndTheMaskOfItsIndex) {
    Submersion& bridge = Bridge();
    const UI_Image& image = bridge.GetNode().Need<UI_Image>("Bridge");
    // The index picks both the picture and the mask, written with two digits in their names: 3
    // gives Bridge03 and Mask_Bridge03.
    bridge.SetStepIndex(3);
    EXPECT_TRUE(image.GetSprite()->name.ends_with("Bridge03")) << image.GetSprite()->name;
    EXPECT_EQ(image.GetImage().GetMaterial()->GetMaskTexture()->name,
              "ConceptSprites/LavaChase/New/MaskedBridge/Mask_Bridge03");
    // There is no picture for 42, so picture and mask both stay at 3 and still belong together.
    bridge.SetStepIndex(42);
    EXPECT_TRUE(image.GetSprite()->name.ends_with("Bridge03")) << "a missing picture leaves the last";
    EXPECT_TRUE(image.GetImage().GetMaterial()->GetMaskTexture()->name.ends_with("Mask_Bridge03"));

    MaskedCushion& cushion =
        Templates::Instantiate("ConceptSprites/HeavenChase/New/Cushion", _track)->Need<MaskedCushion>();
    cushion.SetStepIndex(5);
    // A cushion is made of two images, and both have to change with the index.
    EXPECT_TRUE(cushion.GetNode().Need<UI_Image>("Cushion").GetSprite()->name.ends_with("Bridge05"));
    EXPECT_TRUE(cushion.GetNode().Need<UI_Image>("Masked").GetSprite()->name.ends_with("Bridge05"));
}

TEST_F(CompetitionEffectsTest, APassedBridgeSwingsThenSinksOnItsOwnAndStartsOverWhenPassedAgain) {
    Submersion& passed = Bridge();
    Submersion& other = Bridge();
    const std::vector<Particles*> glows = passed.GetNode().FindAll<Particles>();
    // The test reads glows[0] below, and four is the number with which the glows light up.
    ASSERT_EQ(glows.size(), 4u);
    passed.StartMove();
    Wait(0.5);
    EXPECT_EQ(Sunk(passed), 0) << "the first half only swings";
    EXPECT_TRUE(std::ranges::all_of(glows, &Particles::IsEmitting));
    // Taken while the bridge only swings, as the full radius that later values are measured
    // against.
    const float wide = glows[0]->Radius();
    Wait(1.0);
    // At 1.5 s the bridge is sinking and its glow shrinks with it.
    EXPECT_GT(Sunk(passed), 0);
    EXPECT_EQ(Sunk(other), 0) << "each bridge has a material of its own";
    EXPECT_LT(glows[0]->Radius(), wide);

    // Called in the middle of sinking: the running animation has to give way, and both the
    // material and the radius go back to their starting values.
    passed.StartMove();
    Wait(0.2);
    EXPECT_EQ(Sunk(passed), 0) << "passed again, it starts from the beginning";
    EXPECT_EQ(glows[0]->Radius(), wide);
    // Together with the 0.2 s before, this is 2.2 s after the restart, enough for the whole
    // course.
    Wait(2.0);
    EXPECT_EQ(Sunk(passed), 1);
    EXPECT_LT(glows[0]->Radius(), 0.1f);
}

TEST_F(CompetitionEffectsTest, ABridgeWithTooFewGlowsSinksInTheDark) {
    Submersion& bridge = Bridge("ThreeGlows");
    bridge.StartMove();
    Wait(2.2);
    // This template has three glows where the shipped bridge has four. The sinking must still run
    // to its end, with none of the three lit.
    EXPECT_EQ(Sunk(bridge), 1);
    EXPECT_TRUE(std::ranges::none_of(bridge.GetNode().FindAll<Particles>(), &Particles::IsEmitting));
}

TEST_F(CompetitionEffectsTest, TheTrophyLightsUpFromRestAndAtOnceWithoutADuration) {
    LightOn& light = Templates::Instantiate("TrophyLight", _track)->Need<LightOn>();
    const auto value = [&](std::string_view child, std::string_view property) {
        return light.GetNode().Need<Image>(child).GetMaterial()->GetFloat(property);
    };
    // Sets the values from which the light starts, so that the change to 0.2 and 0.6 below is the
    // work of DimLightOn.
    light.DimReset();
    EXPECT_EQ(value("DimLight", "_Float"), 1);
    EXPECT_FLOAT_EQ(value("Trophy", "_Leak"), -0.1f);
    light.DimLightOn();
    Wait(2.1);
    EXPECT_FLOAT_EQ(value("DimLight", "_Float"), 0.2f);
    EXPECT_FLOAT_EQ(value("Trophy", "_Leak"), 0.6f);

    // Without this reset the values would still be those of the first run, and the check below
    // would pass even if nothing happened.
    light.DimReset();
    light.Duration = 0;
    // No Wait follows: with a duration of 0 the end values have to be there when the call returns.
    light.DimLightOn();
    EXPECT_FLOAT_EQ(value("DimLight", "_Float"), 0.2f) << "the end at once";
}

} // namespace
} // namespace wf
