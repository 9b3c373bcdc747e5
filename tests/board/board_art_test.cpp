// Every name that the board can put together has its art.
#include "core/stage/box_katachi_data.h"
#include "core/stage/stage_enums.h"
#include "engine/animation/rig.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/engine_components.h"
#include "engine/particles/particles.h"
#include "engine/recording_painter.h"
#include "engine/scene/templates.h"
#include "engine/world_test.h"

namespace wf {
namespace {

using BoardArt = WorldTest;

// Leaves out the first ColorType, so the tests below ask for coloured art only for the values
// after it.
const auto kColors = std::span(EnumValues<ColorType>()).subspan(1);

/// Asks for each of the blank-separated patterns, filled in; the fixture fails on any that is missing.
void Ask(std::string_view patterns, const auto&... values) {
    // Every pattern gets the same values in the same order, so "Block_{}_{}" with Red and T3
    // becomes "Block_Red_T3". The patterns are only known at run time, hence fmt::runtime, and a
    // pattern with more gaps than values throws.
    for (const std::string_view pattern : SplitWords(patterns))
        Sprite::Get(fmt::format(fmt::runtime(pattern), values...));
}

TEST_F(BoardArt, EveryShapeHasItsBoxesAndCovers) {
    const std::vector<BoxKatachiData> shapes = Json::parse(*ReadAssetFile(AssetPath("data/BoxKatachiData.json")));
    // The number of shapes is pinned, so a shape added to or lost from the data file fails here
    // until the number is changed as well.
    ASSERT_EQ(shapes.size(), 23u);
    for (const BoxKatachiData& shape : shapes) {
        Ask("Block_stroke_{} Sand_{} Ice_{} Hidden_{} Permanent_Hole_{} Permanent_Hole_Frame_{} Permanent_Mask_{}",
            shape.Key);
        for (const ColorType color : kColors)
            Ask("Block_{}_{} Tunnel_{}_{} Cheesecover_{}_{}", color, shape.Key);
        // The picture must cover the shape's cells exactly: one of 3 by 2 cells has to be 3 by 2
        // times kPixelsPerUnit. Only the red block is measured.
        EXPECT_EQ(Sprite::Get("Block_Red_" + shape.Key)->size, Vec2(shape.Width, shape.Height) * kPixelsPerUnit);
    }
}

TEST_F(BoardArt, EveryColourTileAndWallIsDrawn) {
    for (const ColorType color : kColors)
        Ask("Count_{} ColorPath_{} Box_FurBall_{} Kennel_{}_Key Kennel_{}_Lock Kennel_{}_Cross Kennel_{}_Width "
            "Kennel_{}_Length CatScissor_{} Rocat_{} Rocat_Block_{} Carrier_{} {}_pillar-2 {}_curve {}_line-1 "
            "{}_line-2",
            color);
    // The numbers are padded to two digits, so the names run from _00 to _14.
    for (int tile = 0; tile < 15; ++tile)
        Ask("Scratcher_{:02} Scratcher_Mask_{:02} ArrowCraft_{:02} ArrowCraft_Mask_{:02}", tile);
    for (const std::string_view axis : {"Horizontal", "Vertical"})
        Ask("Kesha_{} Fishbone_{}_01 Fishbone_{}_02 CountFishbone_{}_01 CountFishbone_{}_02", axis);
    for (const std::string_view skin : {"Wall_", "Wall_H_", "Wall_VH_"}) {
        // These four have no side in their names, so they are asked for once per skin, outside the
        // loop over the sides.
        Ask("{}Under_00 {}Under_01 {}Under_02 {}Core", skin);
        // Each pattern takes the skin first and then the side, so the last wall cap is
        // "Wall_VH_Cap_03".
        for (int side = 0; side < 4; ++side)
            Ask("{}OutCorner_0{} {}InCorner_0{} {}Horizontal_0{} {}Vertical_0{} {}Horizontal_0{}_Curve "
                "{}Vertical_0{}_Curve {}Bridge_0{} {}Cap_0{}",
                skin, side);
    }
    Ask("Background_Normal Background_Hard Background_SuperHard");
    Ask("Aimed Floor_Sit Barricade_Start Barricade_End Barricade_G Box_Back_00 Box_Back_01 Box_Back_02 Box_Front_00 "
        "Box_Front_01 FurBall_Star FurBall_Angry Scratcher_Hand Scratcher_Mask ArrowCraft_Mask Catgate_Width "
        "Catgate_Height Curve-pillar-up Curve-pillar-down Rope_tile_0 Rope_tile_1");
}

TEST_F(BoardArt, TheRigsWearEverySkinAndKnowEveryClip) {
    // One rig is used throughout and is given new data for each name. The clips and shadows below
    // are tried on the data set last, so "Cat" must stay at the end of the list.
    Rig& rig = Node::Create("Rig").Add<Rig>();
    for (const std::string_view name : {"Butterfly", "CatMiceSpineData", "Cat"}) {
        rig.SetData(RigData::Get(name));
        // The cat and the mice must have a skin for each colour, and the butterfly must have none:
        // the comparison fails in either direction.
        for (const ColorType color : kColors)
            EXPECT_EQ(rig.HasSkin(NameOf(color)), name != "Butterfly");
        for (const RigData::Skin& skin : rig.Data()->skins)
            rig.SetSkins({"Red", skin.name, "A01_Butterfly", "A02_Angry"});
    }
    for (const std::string_view clip :
         SplitWords("A_stand_idle1 A_stand_idle2 A_stand_idle3 A_stand_idle4 B_Jump_01 B_Jump_02 B_Jump_03 C_sit_idle1 "
                    "D_sit_wake E_sit_back E_sit_sideL E_sit_sideR F_stand_idle1 F_Jump_01 F_Jump_02 F_Jump_03 "
                    "F_eat_1start F_eat_2eating F_eat_3end G_Land_01 G_Land_02 G_Land_03 Angry"))
        EXPECT_TRUE(rig.Play(clip));
    // The same rig is painted with 1 and then with 9 as the second argument, and its shadow has to
    // change from the plain picture to the large one.
    EXPECT_THAT(PaintedNames(rig, 1), testing::Contains("Cat_shadow"));
    EXPECT_THAT(PaintedNames(rig, 9), testing::Contains("Cat_shadow_Large"));
}

TEST_F(BoardArt, EffectsThatAreSetOffClearUpAfterThemselves) {
    // The component types are registered before the first template is instantiated, since the
    // effects are built from them.
    RegisterEngineComponents();
    std::vector<std::string> names{"StarEffect", "IceShatterParticles", "IceShatterParticles_Lite",
                                   "ScratcherShatterParticles", "ScratcherShatterParticles_Lite"};
    for (const ColorType color : kColors)
        names.push_back(fmt::format("KennelShatterParticles_{}", color));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The handle turns false once the effect is gone, which is what the last check reads; a
        // plain pointer would dangle by then.
        const Handle<Particles> effect = Templates::Instantiate(name)->Get<Particles>();
        // Two frames are enough for particles to appear. After another one and a half seconds the
        // effect must have removed itself, so a longer-lived effect fails here.
        RunFrames(2);
        EXPECT_GT(effect->Count(), 0);
        RunSeconds(1.5f);
        EXPECT_FALSE(effect);
    }
}

} // namespace
} // namespace wf
