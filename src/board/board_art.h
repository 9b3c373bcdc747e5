// The names of the puzzle's pictures, effects and character clips, each put together in one place. The views ask for
// them by these functions alone, so that a test can ask for every one, in every colour, shape and difficulty, and a
// name that is spelt wrong fails before any stage meets it. A shape is a key of the shape table, such as "L3".
//
// A colour is one of the ten coats. The editor lets a designer leave the colour of a layer, a lock, a cheese cover, a
// key or scissors at None, and a stage file may keep it: those pictures, the lock's chains and shatter, and the badge
// that such a layer gives its box come in None too, a plain grey.
#pragma once

#include "core/stage/stage_enums.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace wf::BoardArt {

// ---- Boxes and what covers them

/// "Block_Red_L3": the box itself.
std::string Box(ColorType color, std::string_view shape);
/// A box of sand, which has no colour.
std::string SandBox(std::string_view shape);
/// The outline of a picked box.
std::string BoxStroke(std::string_view shape);
/// The badge that holds a box's count.
std::string CountBadge(ColorType color);
/// A layer's cover, in its own colour.
std::string Layer(ColorType color, std::string_view shape);
/// The cheese that a mouse of that colour is after.
std::string CheeseCover(ColorType color, std::string_view shape);
std::string Ice(std::string_view shape);
std::string HiddenCover(std::string_view shape);
/// A permanent hole's rim while it is open, and its lid once it is shut.
std::string PermanentHoleFrame(std::string_view shape, bool isShut);
std::string PermanentHoleLight(std::string_view shape);
std::string PermanentHoleInner(std::string_view shape);

/// A kennel's padlock, and the chain across it: long, wide or crossed, as the box is.
std::string KennelLock(ColorType color);
enum class Chain { Length, Width, Cross };
std::string KennelChain(ColorType color, Chain chain);
/// The key that opens the kennel of its colour.
std::string Key(ColorType color);
std::string Scissors(ColorType color);
std::string Carrier(ColorType color);
/// The clasp between two boxes, and its hitch on a carrier.
std::string Clasp(Orientation orientation);
/// A cat gate's bar, across its box or along it.
inline constexpr std::string_view kCatGateAcross = "Catgate_Width";
inline constexpr std::string_view kCatGateAlong = "Catgate_Height";
/// The mark on each cell of a box that the booster in hand may take.
inline constexpr std::string_view kAimed = "Aimed";
/// The prefixes of the two fishbones that show a box's rails.
inline constexpr std::string_view kFishbone = "Fishbone";
inline constexpr std::string_view kCountFishbone = "CountFishbone";

// ---- The board

/// The floor's two tiles, in a chequer.
inline constexpr std::string_view kFloor = "Floor_Sit";
inline constexpr std::string_view kFloorAlt = "Floor_Sit_Alt";
std::string ColorPath(ColorType color);
/// A barricade's bar, cell by cell out to its far end; its post, and the post once the bar has gone.
std::string BarricadeBar(bool isEnd);
inline constexpr std::string_view kBarricadePost = "Barricade_Post";
inline constexpr std::string_view kBarricadeOpen = "Barricade_G";
/// Barricade and rope cells take turns of two tiles.
std::string RopeTile(int cell);
/// A rope of that colour: a straight run, the knot where it turns round a peg or ends, and the peg itself, which
/// faces up or down.
std::string RopeLine(ColorType color, bool isHorizontal);
std::string RopeTurn(ColorType color);
std::string RopeKnot(ColorType color);
inline constexpr std::string_view kRopePegUp = "Curve-pillar-up";
inline constexpr std::string_view kRopePegDown = "Curve-pillar-down";
/// The kinds of piece that are tiled like a box.
inline constexpr std::string_view kScratcher = "Scratcher";
inline constexpr std::string_view kArrowCraft = "ArrowCraft";
/// A tile of one of those, of the fifteen that a cell can show; its mask, where that tile has one of its own; and the
/// mask of all the others.
std::string Tile(std::string_view kind, int viewIndex);
std::string TileMask(std::string_view kind, int viewIndex);
std::string TileMask(std::string_view kind);
std::string RocatBlock(ColorType color);
std::string Rocat(ColorType color);

/// The frame's wood shows how hard the stage is. Quarters and sides are numbered clockwise from the top.
std::string WallCorner(Difficulty difficulty, bool isOuter, int quarter);
/// A straight rim, and one that curls in where it meets a lift.
std::string WallEdge(Difficulty difficulty, bool isVertical, int quarter, bool meetsLift);
/// Where a wall is one cell thick: towards a neighbouring wall, or where the rails part.
std::string WallJoin(Difficulty difficulty, bool isBridge, int side);
std::string WallCore(Difficulty difficulty);
/// The shadow below a wall with floor above it: straight above, above and right, above and left.
std::string WallShadow(Difficulty difficulty, int index);

/// The basket of a lift that faces that way, behind the cats and in front of them.
std::string LiftBack(Direction direction);
std::string LiftFront(Direction direction);
/// The ball that tells a lift's next cat, and the mark on it for that cat's gimmick.
std::string FurBall(ColorType color);
inline constexpr std::string_view kFurBallStar = "FurBall_Star";
inline constexpr std::string_view kFurBallAngry = "FurBall_Angry";
inline constexpr std::string_view kScratcherHand = "Scratcher_Hand";

inline constexpr std::string_view kSandMaterial = "M_Sand";

// ---- Sorting layers that the pieces move between

/// Where the cats sit, and the cats of a lift, among its baskets.
inline constexpr std::string_view kCatLayer = "Cat";
inline constexpr std::string_view kLiftCatLayer = "LiftCat";
/// While a booster waits for its target: the cats that a balloon can lift, over the dim; and every cat, under the dim
/// that the treat and the rocket leave their boxes above.
inline constexpr std::string_view kOverCatLayer = "OverCat";
inline constexpr std::string_view kOverBoardLayer = "OverBoard";

// ---- Effects: templates

std::string ClaspParticles(Orientation orientation);
std::string KennelShatter(ColorType color);
inline constexpr std::string_view kIceCrack = "IceShatterParticles_Lite";
inline constexpr std::string_view kIceShatter = "IceShatterParticles";
inline constexpr std::string_view kScratcherCrack = "ScratcherShatterParticles_Lite";
inline constexpr std::string_view kScratcherShatter = "ScratcherShatterParticles";
inline constexpr std::string_view kCoverPuff = "CoverPuff";
inline constexpr std::string_view kCheeseCrumbs = "CheeseCrumbs";
inline constexpr std::string_view kStarEffect = "StarEffect";

// ---- The cat's clips and skins

inline constexpr std::string_view kStandClip = "A_stand_idle1";
inline constexpr std::string_view kSitClip = "C_sit_idle1";
inline constexpr std::array<std::string_view, 3> kFidgetClips{"A_stand_idle2", "A_stand_idle3", "A_stand_idle4"};
inline constexpr std::array<std::string_view, 3> kJumpClips{"B_Jump_01", "B_Jump_02", "B_Jump_03"};
/// By the direction of the lift. Left is Right, mirrored.
inline constexpr std::array<std::string_view, 4> kLiftClips{"E_sit_back", "F_stand_idle1", "A_stand_idle1",
                                                            "F_stand_idle1"};
/// A cat wakes in a lift before it jumps.
inline constexpr std::string_view kWakeClip = "D_sit_wake";
/// A cat that carries a mouse is drawn by a rig of its own; it takes off, then hangs on.
inline constexpr std::string_view kMouseCatRig = "CatMiceSpineData";
inline constexpr std::string_view kMouseTakeOffClip = "A_Jump2";
inline constexpr std::string_view kMouseHangClip = "A_Jump1";
/// The skins that a gimmick dresses a cat in, over its coat (a skin named after its colour).
inline constexpr std::array<std::pair<CatGimmickType, std::string_view>, 3> kGimmickSkins{
    {{CatGimmickType::Butterfly, "A01_Butterfly"},
     {CatGimmickType::Angry, "A02_Angry"},
     {CatGimmickType::Hidden, "Hidden"}}};

} // namespace wf::BoardArt
