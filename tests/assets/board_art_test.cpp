// Every name that the board, its gimmicks and the bars around it put together in code is found: each sprite in every
// colour, shape and difficulty, each effect, clip and skin.
#include "board/board_art.h"
#include "board/nanno_katachi.h"
#include "core/core_test.h"
#include "core/locale/localization_manager.h"
#include "engine/animation/rig_data.h"
#include "engine/assets/sprite.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/render/material.h"
#include "engine/render/sorting.h"
#include "engine/scene/blueprint.h"
#include "stage/boosters/item_manager.h"
#include "stage/hud/hud_art.h"
#include "ui/ui_art.h"

namespace wf {
namespace {

using BoardArtNames = CoreTest;

// Most sprite names are built from the key; the fishbones' are worked out from the cells.
struct Shape {
    std::string key;
    std::vector<Vec2i> cells;
};

/// The shape table as the game reads it.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    const Json table = LoadJsonFile(AssetPath("data/BoxKatachiData.json")).value();
    for (const Json& record : table) {
        // The reference points into the vector and is good only until the next emplace_back, so
        // the cells are filled in before the loop goes on.
        Shape& shape = shapes.emplace_back(Shape{record["Key"], {}});
        for (const Json& part : record["Parts"])
            shape.cells.emplace_back(part["X"].get<int>(), part["Y"].get<int>());
    }
    return shapes;
}

/// The ten coats, without None.
std::span<const ColorType> Colors() {
    // Drops the first enumerator, so None has to stay first in ColorType.
    return std::span(EnumValues<ColorType>()).subspan(1);
}

/// The ten coats and None: the editor's lists offer None for a layer, a lock, a cheese cover, a key and scissors, and
/// a stage file may keep it.
std::span<const ColorType> ColorsOrNone() {
    return EnumValues<ColorType>();
}

// Looks the effect up without creating it. The expectation is not fatal, so one run names every
// missing effect.
void ExpectEffect(std::string_view name) {
    EXPECT_TRUE(Blueprints::Exists(name)) << "no effect " << name;
}

TEST_F(BoardArtNames, EveryBoxAndCoverIsDrawnInEveryColourAndShape) {
    const std::vector<Shape> shapes = Shapes();
    // Fixes the size of the table, so that an empty or shortened one cannot pass by giving the
    // loop less to do. Adding a shape means changing this number.
    ASSERT_EQ(shapes.size(), 23u);
    for (const Shape& shape : shapes) {
        // Puts the shape's key into the message of a failure below, where the sprite's name alone
        // may not tell which shape asked for it.
        SCOPED_TRACE(shape.key);
        // The sprite itself is not used: asking for it is the check, which counts on Sprite::Get
        // to report a name that it cannot find.
        for (const ColorType color : Colors())
            Sprite::Get(BoardArt::Box(color, shape.key));
        for (const ColorType color : ColorsOrNone()) {
            Sprite::Get(BoardArt::Layer(color, shape.key));
            Sprite::Get(BoardArt::CheeseCover(color, shape.key));
        }
        // These names depend on the shape alone, so they are asked for once and not again for each
        // colour. The hole's frame comes in two versions, chosen by the flag.
        for (const auto& name : {BoardArt::SandBox(shape.key), BoardArt::BoxStroke(shape.key), BoardArt::Ice(shape.key),
                                 BoardArt::HiddenCover(shape.key), BoardArt::PermanentHoleFrame(shape.key, false),
                                 BoardArt::PermanentHoleFrame(shape.key, true), BoardArt::PermanentHoleLight(shape.key),
                                 BoardArt::PermanentHoleInner(shape.key)})
            Sprite::Get(name);
        // Two prefixes in two orientations make four names for a shape, or 92 for the 23 shapes.
        // The key is computed from the cells, so a new shape in the table may need fishbone
        // sprites that its own key does not suggest.
        for (const std::string_view prefix : {BoardArt::kFishbone, BoardArt::kCountFishbone})
            for (const Orientation orientation : {Orientation::Vertical, Orientation::Horizontal})
                Sprite::Get(NannoKatachi::GetFishboneKey(prefix, shape.cells, orientation));
    }
}

TEST_F(BoardArtNames, EveryPieceOfTheBoardIsDrawnInEveryColourAndDifficulty) {
    // These pieces are asked for in the ten coats only; those that may also be None have a loop of
    // their own below.
    for (const ColorType color : Colors()) {
        SCOPED_TRACE(NameOf(color));
        for (const auto& name : {BoardArt::Carrier(color), BoardArt::ColorPath(color), BoardArt::RocatBlock(color),
                                 BoardArt::Rocat(color), BoardArt::FurBall(color)})
            Sprite::Get(name);
        // A straight piece of rope has a sprite for each direction, while the turn and the knot
        // have one for each colour.
        for (const bool isHorizontal : {false, true})
            Sprite::Get(BoardArt::RopeLine(color, isHorizontal));
        Sprite::Get(BoardArt::RopeTurn(color));
        Sprite::Get(BoardArt::RopeKnot(color));
    }
    for (const ColorType color : ColorsOrNone()) {
        SCOPED_TRACE(NameOf(color));
        for (const auto& name : {BoardArt::CountBadge(color), BoardArt::KennelLock(color), BoardArt::Key(color),
                                 BoardArt::Scissors(color)})
            Sprite::Get(name);
        // A kennel's chain is put together from three parts, each with its own sprite in each
        // colour.
        for (const auto chain : {BoardArt::Chain::Length, BoardArt::Chain::Width, BoardArt::Chain::Cross})
            Sprite::Get(BoardArt::KennelChain(color, chain));
        // The shatter is an effect, found among the blueprints and not among the sprites.
        ExpectEffect(BoardArt::KennelShatter(color));
    }
    for (const Orientation orientation : {Orientation::Vertical, Orientation::Horizontal}) {
        Sprite::Get(BoardArt::Clasp(orientation));
        ExpectEffect(BoardArt::ClaspParticles(orientation));
    }
    // These names are constants and take no colour, shape or difficulty, so one request for each
    // is enough.
    for (const std::string_view name :
         {BoardArt::kFurBallStar, BoardArt::kFurBallAngry, BoardArt::kScratcherHand, BoardArt::kFloor,
          BoardArt::kFloorAlt, BoardArt::kRopePegUp, BoardArt::kRopePegDown, BoardArt::kAimed, BoardArt::kBarricadePost,
          BoardArt::kBarricadeOpen})
        Sprite::Get(name);
    for (const bool isEnd : {false, true})
        Sprite::Get(BoardArt::BarricadeBar(isEnd));
    for (const int cell : {0, 1})
        Sprite::Get(BoardArt::RopeTile(cell));
    // Of the tiles that a cell can show, a few have a mask of their own; the others share one.
    for (const std::string_view kind : {BoardArt::kScratcher, BoardArt::kArrowCraft}) {
        // The mask is asked for by kind and the tiles by kind and number, 0 to 14, which makes 30
        // tiles for the two kinds.
        Sprite::Get(BoardArt::TileMask(kind));
        for (int tile = 0; tile < 15; ++tile)
            Sprite::Get(BoardArt::Tile(kind, tile));
    }
    // A lift is drawn in two halves, back and front, so each direction needs both.
    for (const Direction direction : kDirections) {
        Sprite::Get(BoardArt::LiftBack(direction));
        Sprite::Get(BoardArt::LiftFront(direction));
    }
    // Each difficulty needs 36 wall sprites. Four quarters with the flag off and on give 8
    // corners, 8 joins and, with or without a lift beside them, 16 edges; the core and three
    // shadows are added to these.
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        SCOPED_TRACE(NameOf(difficulty));
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (const bool flag : {false, true}) {
                Sprite::Get(BoardArt::WallCorner(difficulty, flag, quarter));
                Sprite::Get(BoardArt::WallJoin(difficulty, flag, quarter));
                for (const bool meetsLift : {false, true})
                    Sprite::Get(BoardArt::WallEdge(difficulty, flag, quarter, meetsLift));
            }
        }
        Sprite::Get(BoardArt::WallCore(difficulty));
        for (int shadow = 0; shadow < 3; ++shadow)
            Sprite::Get(BoardArt::WallShadow(difficulty, shadow));
    }
    // Materials have a lookup of their own, so a missing one is not noticed by the sprite requests
    // above.
    EXPECT_TRUE(Material::Find(BoardArt::kSandMaterial));
    for (const std::string_view effect :
         {BoardArt::kIceCrack, BoardArt::kIceShatter, BoardArt::kScratcherCrack, BoardArt::kScratcherShatter,
          BoardArt::kCoverPuff, BoardArt::kCheeseCrumbs, BoardArt::kStarEffect})
        ExpectEffect(effect);
}

TEST_F(BoardArtNames, EveryClipAndSkinThatTheCatIsGivenIsInItsRig) {
    const RigData* cat = RigData::Get("Cat");
    // Fatal, because the rig is dereferenced in all the checks that follow.
    ASSERT_TRUE(cat);
    std::vector<std::string_view> clips{BoardArt::kStandClip, BoardArt::kSitClip, BoardArt::kWakeClip};
    // Each list is turned into a span of the same type, so that lists of different lengths can
    // stand in one initializer list.
    for (const auto& list : {std::span<const std::string_view>(BoardArt::kFidgetClips),
                             std::span<const std::string_view>(BoardArt::kJumpClips),
                             std::span<const std::string_view>(BoardArt::kLiftClips)})
        clips.insert(clips.end(), list.begin(), list.end());
    for (const std::string_view clip : clips)
        EXPECT_TRUE(cat->FindClip(clip)) << "the cat has no clip " << clip;
    // The skins are looked up by the enumerators' names, so renaming a colour in ColorType means
    // renaming the skin in the rig too.
    for (const ColorType color : Colors())
        EXPECT_TRUE(cat->FindSkin(NameOf(color))) << "the cat has no skin " << NameOf(color);
    // Only the skin of each pair is checked; the gimmick is not needed for it.
    for (const auto& [gimmick, skin] : BoardArt::kGimmickSkins)
        EXPECT_TRUE(cat->FindSkin(skin)) << "the cat has no skin " << skin;
    // A cat that carries a mouse is dressed as one.
    const RigData* mouseCat = RigData::Get(BoardArt::kMouseCatRig);
    ASSERT_TRUE(mouseCat);
    // These two clips are looked for in the mouse cat's rig, not in the ordinary cat's, which is
    // why they are missing from the list above.
    for (const std::string_view clip : {BoardArt::kMouseTakeOffClip, BoardArt::kMouseHangClip})
        EXPECT_TRUE(mouseCat->FindClip(clip)) << "the mouse cat has no clip " << clip;
}

TEST_F(BoardArtNames, TheLayersThatTheCatsMoveBetweenAreThereAndInOrder) {
    for (const std::string_view name :
         {BoardArt::kCatLayer, BoardArt::kLiftCatLayer, BoardArt::kOverCatLayer, BoardArt::kOverBoardLayer}) {
        // The names are parsed first, because the comparisons below make layers straight from them
        // and mean something only if each name is known.
        SortingLayer layer;
        EXPECT_TRUE(ParseValue(name, layer)) << "no sorting layer " << name;
    }
    // The treat's and the rocket's dim lies over every cat but under the boxes that they can be used on; the
    // balloon's lies over the cats, but under those that it can lift.
    EXPECT_LT(SortingLayer(BoardArt::kOverBoardLayer), SortingLayer("Box"));
    // Both layers have to lie below the over-cat layer. Nothing is asked about the order of these
    // two between themselves.
    EXPECT_LT(SortingLayer(BoardArt::kLiftCatLayer), SortingLayer(BoardArt::kOverCatLayer));
    EXPECT_LT(SortingLayer(BoardArt::kCatLayer), SortingLayer(BoardArt::kOverCatLayer));
}

TEST_F(BoardArtNames, TheBarsAroundTheBoardAreDrawnInEveryDifficulty) {
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        SCOPED_TRACE(NameOf(difficulty));
        // The timer's parts and the retry button also change with the infinite mode and the three
        // below do not, which makes 4 x 2 + 3 = 11 sprites for each difficulty.
        for (const bool isInfinite : {false, true})
            for (const auto& name :
                 {HudArt::TimerBar(difficulty, isInfinite), HudArt::TimerClock(difficulty, isInfinite),
                  HudArt::TimerPanel(difficulty, isInfinite), HudArt::RetryButton(difficulty, isInfinite)})
                Sprite::Get(name);
        for (const auto& name :
             {HudArt::LevelPlate(difficulty), HudArt::PauseButton(difficulty), HudArt::BoosterBar(difficulty)})
            Sprite::Get(name);
    }
    EXPECT_TRUE(Material::Find(HudArt::kGoldenMaterial));
    for (const std::string_view tile : {HudArt::kBoosterTile, HudArt::kLockedBoosterTile})
        Sprite::Get(tile);
    // Skips the first enumerator, None, which has no booster to show. The sprite is fetched
    // through ItemManager, so its own choice of name is what is tested.
    for (const ItemType booster : std::span(EnumValues<ItemType>()).subspan(1))
        EXPECT_TRUE(ItemManager::GetSprite(booster)) << NameOf(booster);
    // The strings need the manager, which has to be added before Main is initialized. The sprites
    // and materials above are looked up without it.
    Main::Add<LocalizationManager>();
    Main::Initialize();
    for (const std::string_view label : {UiArt::kLevel, HudArt::kRoundLabel})
        Main::Locale().Get(label);
}

} // namespace
} // namespace wf
