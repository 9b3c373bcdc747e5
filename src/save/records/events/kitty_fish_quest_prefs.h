// The kitty fish quest: which of its quest stages the player is on, the clears counted in it, and the tile game that
// follows each quest stage, kept tile by tile so that a game cut short comes back as it was left.
#pragma once

#include "engine/base/enum_names.h"
#include "save/pref_value.h"

#include <string>
#include <vector>

namespace wf {

enum class KittyFishQuestState {
    None,      ///< locked, or reset for a new period and not yet looked at
    Ready,     ///< open, and not started in this period (or between two quest stages)
    Playing,   ///< counting clears
    MiniGame,  ///< the quest stage's clears are done and its tile game waits
    Completed, ///< the last quest stage is done for this period
};
WF_ENUM_NAMES(KittyFishQuestState, None, Ready, Playing, MiniGame, Completed);

/// What the quest panel has still to show of the clear count.
enum class KittyFishQuestPendingAnimType { None, StepForward, StageClear, Failed };
WF_ENUM_NAMES(KittyFishQuestPendingAnimType, None, StepForward, StageClear, Failed);

/// The tiles of the tile game, the lowest first.
enum class MiniGameRewardTier { Coin, Bag, Fish };
WF_ENUM_NAMES(MiniGameRewardTier, Coin, Bag, Fish);

/// The newest change of the clear count that the panel has not played yet. Type None means there is none.
struct KittyFishQuestPendingAnimData {
    KittyFishQuestPendingAnimType Type = KittyFishQuestPendingAnimType::None;
    int FromStep = 0;
    int ToStep = 0;

    void ListMembers(MemberList& list);
};

class KittyFishQuestPrefs final : public PrefRecord<KittyFishQuestPrefs> {
public:
    static constexpr std::string_view kKey = "KittyFishQuestPrefs";

    PrefValue<KittyFishQuestState> State{KittyFishQuestState::None, this};
    /// The quest stage, from 0.
    PrefValue<uint8_t> CurrentStage{0, this};
    /// Stages cleared in a row in this quest stage.
    PrefValue<int> CurrentLevelProgress{0, this};
    /// The start of the period that this record belongs to, in Unix seconds.
    PrefValue<int64_t> LastStartTime{0, this};

    const std::string& ActiveConcept() const { return _activeConcept; }
    void SetActiveConcept(std::string value) { Store(_activeConcept, std::move(value)); }

    /// The tier of each tile turned so far, in the order they were turned.
    const std::vector<int>& FlippedTiles() const { return _flippedTiles; }
    /// The tier under each tile.
    const std::vector<int>& TileLayout() const { return _tileLayout; }
    /// Which tiles were turned, in the same order as FlippedTiles.
    const std::vector<int>& FlippedTileIndexes() const { return _flippedTileIndexes; }

    /// The tier that won the tile game; -1 while none has.
    int MiniGameResult() const { return _miniGameResult; }
    void SetMiniGameResult(int value) { Store(_miniGameResult, value); }
    bool IsEventCompleted() const { return _isEventCompleted; }
    void SetIsEventCompleted(bool value) { Store(_isEventCompleted, value); }
    /// The game went to the background in the middle of a stage while the quest ran; a start that finds it set
    /// counts that stage as lost.
    bool PendingAbort() const { return _pendingAbort; }
    void SetPendingAbort(bool value) { Store(_pendingAbort, value); }
    const KittyFishQuestPendingAnimData& PendingAnimData() const { return _pendingAnimData; }

    /// The tile game's coins claimed in the period that begins at AllCoinPeriodStart (0 for none).
    int AccumulatedAllCoin() const { return _accumulatedAllCoin; }
    void SetAccumulatedAllCoin(int value) { Store(_accumulatedAllCoin, value); }
    int64_t AllCoinPeriodStart() const { return _allCoinPeriodStart; }
    void SetAllCoinPeriodStart(int64_t value) { Store(_allCoinPeriodStart, value); }

    void ResetStageProgress() { CurrentLevelProgress.SetValue(0); }
    void ResetMiniGame();
    void SetTileLayout(const std::vector<MiniGameRewardTier>& layout);
    /// On to the next quest stage, with no clears and no tile game.
    void AdvanceToNextStage();
    void AddFlippedTile(int tileIndex, MiniGameRewardTier tier);
    void SetPendingAnimation(KittyFishQuestPendingAnimType type, int fromStep, int toStep);
    void ClearPendingAnimation() { SetPendingAnimation(KittyFishQuestPendingAnimType::None, 0, 0); }
    /// The highest tier turned three times, or -1.
    int CheckMatchedTier() const;

private:
    void ListMembers(MemberList& list) override;

    std::string _activeConcept;
    std::vector<int> _flippedTiles;
    std::vector<int> _tileLayout;
    std::vector<int> _flippedTileIndexes;
    int _miniGameResult = -1;
    bool _isEventCompleted = false;
    bool _pendingAbort = false;
    KittyFishQuestPendingAnimData _pendingAnimData;
    int _accumulatedAllCoin = 0;
    int64_t _allCoinPeriodStart = 0;
};

} // namespace wf
