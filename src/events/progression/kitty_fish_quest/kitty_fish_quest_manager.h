// The kitty fish quest: from stage 30, on the days of its schedule, a few quest stages, each asking for a number of
// stage clears in a row. A lost stage sets the count back to 0. When the count is reached a tile game follows: twelve
// tiles face down hide five coins, four bags and three fish, and the first tier of which three are turned pays its
// coins. Then the next quest stage starts; after the last the quest rests until its next period begins it afresh.
#pragma once

#include "core/manager.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_config.h"

namespace wf {

class PlayPrefs;

class KittyFishQuestManager final : public ContentManager {
public:
    static constexpr int UNLOCK_STAGE = 30;
    /// The concept that a started quest wears.
    static constexpr std::string_view CONCEPT = "KittyFishQuest";

    bool IsContentUnlocked() const override;
    /// On the days that its schedule entry names, counted from the entry's reset hour.
    bool IsScheduleActive() const override;
    /// A quest under way shows on any day.
    bool ShouldShowInLobby() const override;
    bool Initialize() override;
    void OnForeground() override;
    /// A stage being played while the quest runs counts as lost if the game never comes back.
    void OnBackground() override;
    /// Opens the quest where the player left it, or tells of it once.
    void EnqueueAnnoying() override;

    const KittyFishQuestConfigSO& Config() const { return _config; }
    KittyFishQuestState State() const;
    bool IsPlaying() const { return State() == KittyFishQuestState::Playing; }
    bool IsInMiniGame() const { return State() == KittyFishQuestState::MiniGame; }
    bool IsCompleted() const;
    uint8_t GetCurrentStage() const;
    int GetCurrentLevelProgress() const;
    int GetRequiredLevels() const;
    bool IsLastStage() const;
    /// Whether the lobby should open the quest's panel or its tile game.
    bool ShouldShowPanelAfterValidation() const;
    std::string GetRemainTimeText() const;
    std::string CurrentConcept() const;

    /// Starts the quest, or its next quest stage.
    void StartAdventure();
    /// Every won stage.
    void OnLevelClear();
    /// A loss that the player has confirmed.
    void OnLevelFail();

    // The tile game.
    /// The stored layout, or a new one, shuffled and stored.
    const std::vector<MiniGameRewardTier>& GenerateTileLayout();
    /// Records the turn and saves it.
    MiniGameRewardTier FlipTile(int tileIndex);
    /// Whether a tier has been turned three times; if so, which, and the coins it pays.
    bool CheckMiniGameComplete(MiniGameRewardTier& tier, int& rewardAmount);
    /// After the reward screen has paid the coins: on to the next quest stage, or the end.
    void OnRewardClaimed();

private:
    KittyFishQuestPrefs& Record() const;
    void ConfigureTimer();
    void ResetForNewPeriod();
    void LoadConceptResources() const;
    void SyncStateWithTime();
    void SetState(KittyFishQuestState state);
    void AccumulateAllCoin(int amount);
    void TryFireAllCoin();

    KittyFishQuestConfigSO _config;
    /// Its remaining time works out the next period once this one is over.
    mutable BiWeeklyCooldownTimer _timer;
    std::vector<MiniGameRewardTier> _tileLayout;
};

} // namespace wf
