/*
 * Keeps the saved progress of a staged quest and of the tile game that belongs to each stage. A
 * layout is dealt first, turned tiles are then appended one by one, and the match check looks at
 * the turned tiles alone, not at the layout. Tiers are stored as plain ints, so they are cast on
 * the way in.
 */
#include "save/records/events/kitty_fish_quest_prefs.h"

#include "save/format/member_list.h"

#include <algorithm>

namespace wf {
namespace {

/// Three tiles of one tier win it.
constexpr int kMatchCount = 3;

} // namespace

void KittyFishQuestPendingAnimData::ListMembers(MemberList& list) {
    list.Add("Type", Type, "Type");
    list.Add("FromStep", FromStep, "FromStep");
    list.Add("ToStep", ToStep, "ToStep");
}

void KittyFishQuestPrefs::ListMembers(MemberList& list) {
    list.Add("_state", State, "State");
    list.Add("_currentStage", CurrentStage, "CurrentStage");
    list.Add("_currentLevelProgress", CurrentLevelProgress, "CurrentLevelProgress");
    list.Add("_lastStartTime", LastStartTime, "LastStartTime");
    list.Add("_activeConcept", _activeConcept, "ActiveConcept");
    list.Add("_flippedTiles", _flippedTiles, "FlippedTiles");
    list.Add("_tileLayout", _tileLayout, "TileLayout");
    list.Add("_flippedTileIndexes", _flippedTileIndexes, "FlippedTileIndexes");
    list.Add("_miniGameResult", _miniGameResult, "MiniGameResult");
    list.Add("_isEventCompleted", _isEventCompleted, "IsEventCompleted");
    list.Add("_pendingAbort", _pendingAbort, "PendingAbort");
    list.Add("_pendingAnimData", _pendingAnimData, "PendingAnimData");
    list.Add("_accumulatedAllCoin", _accumulatedAllCoin, "AccumulatedAllCoin");
    list.Add("_allCoinPeriodStart", _allCoinPeriodStart, "AllCoinPeriodStart");
}

void KittyFishQuestPrefs::ResetMiniGame() {
    _flippedTiles.clear();
    _tileLayout.clear();
    _flippedTileIndexes.clear();
    // No result is -1 and not 0, because 0 is the number of the Coin tier.
    Store(_miniGameResult, -1);
}

// Stores the tier numbers, so Fish, Coin, Bag becomes 2, 0, 1. Tiles already turned are not
// cleared here; a fresh game needs ResetMiniGame first.
void KittyFishQuestPrefs::SetTileLayout(const std::vector<MiniGameRewardTier>& layout) {
    // The vector must have its full length before the transform, which overwrites elements and
    // does not append.
    _tileLayout.assign(layout.size(), 0);
    std::ranges::transform(layout, _tileLayout.begin(), [](MiniGameRewardTier tier) { return static_cast<int>(tier); });
    OnChanged();
}

// Sets no upper limit, so the caller has to know which stage is the last. State and the pending
// animation stay as they are.
void KittyFishQuestPrefs::AdvanceToNextStage() {
    CurrentStage.Add(1);
    ResetStageProgress();
    ResetMiniGame();
}

// Both vectors grow together, so one position in them describes one turn. A tile passed twice is
// counted twice.
void KittyFishQuestPrefs::AddFlippedTile(int tileIndex, MiniGameRewardTier tier) {
    _flippedTiles.push_back(static_cast<int>(tier));
    _flippedTileIndexes.push_back(tileIndex);
    OnChanged();
}

void KittyFishQuestPrefs::SetPendingAnimation(KittyFishQuestPendingAnimType type, int fromStep, int toStep) {
    Store(_pendingAnimData, {type, fromStep, toStep});
}

int KittyFishQuestPrefs::CheckMatchedTier() const {
    // Goes from the highest tier down, since more than one can reach three: with 0, 2, 0, 2, 2, 0
    // turned, Fish and Coin both have three and the result is 2.
    for (const MiniGameRewardTier tier : {MiniGameRewardTier::Fish, MiniGameRewardTier::Bag, MiniGameRewardTier::Coin})
        if (std::ranges::count(_flippedTiles, static_cast<int>(tier)) >= kMatchCount)
            return static_cast<int>(tier);
    return -1;
}

} // namespace wf
