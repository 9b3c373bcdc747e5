// One level of the pass on its panel: the milestone box with the level's number, a bar towards the next level, and
// the two claim widgets, free and premium. A claim widget takes its reward when the level is done, its track is open
// to the player and the reward was not taken yet; otherwise a tap lists what it holds.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/base/ui_button.h"

#include <array>
#include <vector>

namespace wf {

class Slider;
class UI_CollectorItem;
class UI_Text;
struct LuckyPassData;

class UI_LuckyPassProvide final : public UI_Button {
public:
    void Set(uint8_t levelIndex, std::vector<CollectorItem> collectorItemsData, bool isPremium);
    /// Taken, claimable or locked, by the pass record as the panel shows it.
    void UpdateUIState();
    void ClaimReward();
    bool IsPurchased() const;
    /// Whether this track's reward of the level was taken.
    bool GetReceivedCheck() const;

private:
    void Initialize() override;
    void OnButton();
    void SetupIcon();

    UI_CollectorItem* _icon = nullptr;
    UI_Image* _imgFrame = nullptr;
    Node* _imgBlock = nullptr;
    Node* _checkMarker = nullptr;
    Node* _claimView = nullptr;
    Node* _lockMarker = nullptr;
    std::vector<CollectorItem> _collectorItemsData;
    uint8_t _levelIndex = 0;
    bool _isPremium = false;
};

class UI_LuckyPassItem final : public UI {
public:
    enum class LevelState {
        FirstCompleted,
        NormalCompleted,
        FirstIncomplete,
        NormalIncomplete,
        LastCompleted,
        LastIncomplete,
        /// The level done last, whose bar shows the way to the next.
        Current,
    };
    static constexpr std::string_view SPRITE_FIRST_INACTIVE = "Box_Inactive_01";
    static constexpr std::string_view SPRITE_NORMAL_INACTIVE = "Box_Inactive_02";

    void Set(uint8_t levelIndex, const LuckyPassData& luckyPassData);
    /// Fills the bar to a fraction; with `isCompleted`, a level that is done takes its completed look.
    void SetProgressAnimated(float normalizedProgress, bool isCompleted);
    void PlayLevelCompleteEffect(float duration);
    /// Both claim widgets.
    void RefreshUI();
    /// Takes the look of the level, done or not, as the panel shows the pass.
    void ShowLevel();
    UI_LuckyPassProvide& GetPremiumButton() const { return *_premium; }
    uint8_t LevelIndex() const { return _levelIndex; }

private:
    void Initialize() override;
    void LoadSprites();
    void ApplyLevelState(int shownLevel);
    bool IsFirst() const { return _levelIndex == 0; }
    bool IsBarShown() const;
    /// With the plate that it stands on, when the row has one.
    void ShowLevelText(bool isShown);
    void SetBar(float fraction);

    Slider* _progressBar = nullptr;
    UI_Text* _txtLevel = nullptr;
    Node* _levelBadge = nullptr;
    UI_Image* _icon = nullptr;
    Node* _background = nullptr;
    UI_LuckyPassProvide* _free = nullptr;
    UI_LuckyPassProvide* _premium = nullptr;
    LevelState _levelState = LevelState::NormalIncomplete;
    uint8_t _levelIndex = 0;
    bool _isLast = false;

    /// First row active, normal row active, normal row inactive, first row inactive: for the month of the first row.
    static inline std::array<const Sprite*, 4> _sprites{};
};

} // namespace wf
