// The tile game that follows each quest stage of the kitty fish quest: twelve tiles face down, turned one at a time,
// until three of one tier lie face up and that tier's coins are paid. Every turn is saved as it is made, so a game cut
// short comes back with the same tiles face up.
#pragma once

#include "save/records/events/kitty_fish_quest_prefs.h"
#include "ui/base/ui.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class AutoGridSize;
class UI_Button;
class UI_Image;
class UI_Text;

/// One tile. It turns over once, and takes no more taps.
class UI_KittyFishQuest_Tile final : public UI {
public:
    static constexpr std::string_view SPRITE_BACK = "FishQuest_Mini_Btn_00";
    static constexpr std::string_view SPRITE_FRONT_COIN = "FishQuest_Mini_Btn_01";
    static constexpr std::string_view SPRITE_FRONT_BAG = "FishQuest_Mini_Btn_02";
    static constexpr std::string_view SPRITE_FRONT_FISH = "FishQuest_Mini_Btn_03";
    static constexpr float FLIP_HALF_DURATION = 0.15f;

    void Set(int tileIndex, Action onFlipCallback, std::function<bool()> canFlipCheck);
    /// Face up at once, as a restored game shows it.
    void FlipInstant(MiniGameRewardTier tier);
    void Flip(MiniGameRewardTier tier, Action onComplete);
    bool IsFlipped() const { return _isFlipped; }
    void OnRelease() override;

private:
    void Initialize() override;
    void OnTap();
    static std::string_view FrontSprite(MiniGameRewardTier tier);

    UI_Button* _btnTile = nullptr;
    Node* _shine = nullptr;
    int _tileIndex = -1;
    bool _isFlipped = false;
    Action _onFlip;
    std::function<bool()> _canFlip;
    Tween _flipSequence;
};

/// The count of one tier's turned tiles, as lamps that light one by one, and the coins that the tier pays.
class UI_KittyFishQuest_RewardIcon final : public UI {
public:
    static constexpr std::string_view SPRITE_OFF_FMT = "FishQuest_Mini_UI{:02}_reward_off";
    static constexpr std::string_view SPRITE_ON_FMT = "FishQuest_Mini_UI{:02}_reward_on";
    static constexpr float FLIP_HALF_DURATION = 0.15f;

    void Set(MiniGameRewardTier tier, int initialCount);
    /// Lights the lamps up to `count`; a lower count changes nothing on screen.
    void UpdateCount(int count);

private:
    void Initialize() override;
    std::string SpriteName(bool isOn) const;

    std::vector<UI_Image*> _indicators;
    UI_Text* _txtValue = nullptr;
    MiniGameRewardTier _tier = MiniGameRewardTier::Coin;
    int _count = 0;
};

class UI_Panel_KittyFishQuestMiniGame final : public UI_Panel {
public:
    /// Builds the game, or restores it from the record.
    void Set();

private:
    void Initialize() override;
    void BuildTiles();
    void OnTileFlipped(int tileIndex);
    void CountTier(MiniGameRewardTier tier);
    void UpdateCounters(bool isInstant);
    void FinishGame(int amount);
    void OnRewardClaimed();

    /// Fish, bag, coin.
    std::array<UI_KittyFishQuest_RewardIcon*, 3> _counters{};
    Node* _buttonLayout = nullptr;
    AutoGridSize* _gridSize = nullptr;
    std::vector<UI_KittyFishQuest_Tile*> _tiles;
    std::vector<MiniGameRewardTier> _layout;
    int _coinCount = 0;
    int _bagCount = 0;
    int _fishCount = 0;
    bool _isInputLocked = false;
};

} // namespace wf
