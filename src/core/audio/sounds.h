// The game's music and sound effects. A clip is named "BGM_" or "SFX_" followed by the enumerator's name.
#pragma once

#include "engine/base/enum_names.h"

namespace wf {

// None is -1, so the tracks count from 0. The names matter as well: GameHard plays the clip
// BGM_GameHard, so renaming a track means renaming its clip.
enum class BGM { None = -1, Lobby, GameNormal, GameHard };
// Repeats the enumerators in their order; a new track has to be added in both places.
WF_ENUM_NAMES(BGM, None, Lobby, GameNormal, GameHard);

// clang-format off
enum class SFX {
    // None asks for no sound, and PlaySFX returns on it at once. An effect added here also needs
    // its name in the list below and a clip to match, as Coin has SFX_Coin.
    None = -1, Button, SelectBox, DeselectBox, DropCat00, DropCat01, DropCat02, Coin, GameClear, GameFail,
    IceBreak00, IceBreak01, IceBreak02, KeyUnlock00, KeyUnlock01, KashaBreak, ScratcherBreak00, ScratcherBreak01,
    ScratcherBreak02, ScratcherBreak03, CatPop, ExtraTime, Barricade, Dynamite, Buy01, Buy02, Carrier, HiddenCat,
    Rocat01, Rocat02, Permanent, CardMove, CardOpen, CountAxisLock, Mice, AngryCat, BalloonBoom, BalloonCatch,
    BalloonDrop, Bomb, Churu, Freeze, MovePlayer, ProgressDown, ProgressUp, RewardBox, Scissors, CoinSpawn
};
// clang-format on
WF_ENUM_NAMES(SFX, None, Button, SelectBox, DeselectBox, DropCat00, DropCat01, DropCat02, Coin, GameClear, GameFail,
              IceBreak00, IceBreak01, IceBreak02, KeyUnlock00, KeyUnlock01, KashaBreak, ScratcherBreak00,
              ScratcherBreak01, ScratcherBreak02, ScratcherBreak03, CatPop, ExtraTime, Barricade, Dynamite, Buy01,
              Buy02, Carrier, HiddenCat, Rocat01, Rocat02, Permanent, CardMove, CardOpen, CountAxisLock, Mice, AngryCat,
              BalloonBoom, BalloonCatch, BalloonDrop, Bomb, Churu, Freeze, MovePlayer, ProgressDown, ProgressUp,
              RewardBox, Scissors, CoinSpawn);

} // namespace wf
