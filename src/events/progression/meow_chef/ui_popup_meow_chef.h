// The screens around the meow chef's kitchen: the popup that starts the chef or, once it is over, lets the player put
// it away; the list of what each stage pays; the question before leaving with elixir that would be lost; a notice for
// a player out of elixir; and the lobby icon, which the hidden chef never shows.
#pragma once

#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/ui_reward_step.h"

namespace wf {

class ScrollView;
class UI_RemainTime;
class UI_Text;
struct CollectorItem;

class UI_Popup_MeowChef final : public UI_Popup {
public:
    /// At the end, the popup only lets the player dismiss the chef. Set before Set.
    void SetEndMode(bool isEndMode) { _isEndMode = isEndMode; }
    void Set();
    /// From the pool, it is the start's popup again: the lobby's queue opens it without a mode.
    void OnRelease() override;

private:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnContinue();

    /// The template's `backgrounds`: the first for the start, the second for the end.
    std::vector<std::string> _backgroundSprites;
    UI_Image* _imgBackground = nullptr;
    UI_Text* _txtTitle = nullptr;
    UI_Text* _txtDesc = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    bool _isEndMode = false;
};

/// One stage of the reward list: its number, whether it is done, and what it pays.
class UI_MeowChef_Item final : public UI_RewardStep {
public:
    void Set(int stage, int current, int total, const std::optional<std::vector<CollectorItem>>& rewards);

private:
    void Initialize() override;

    Node* _rewardField = nullptr;
};

/// Every stage, the last at the top, scrolled to the one solved last.
class UI_Popup_MeowChef_Reward final : public UI_Popup {
public:
    Action OnClaimed;

    void Set();

private:
    void Initialize() override;
    void OnBeforeOpen() override { Set(); }
    Task<> CentreLastCleared();
    void OnClose();

    Node* _content = nullptr;
    ScrollView* _scrollView = nullptr;
    Task<> _centre;
};

/// Asked on leaving after the chef's days, while elixir is left: it would be thrown away.
class UI_Popup_MeowChef_ExitConfirm final : public UI_Popup {
public:
    /// The player leaves: the panel closes.
    Action OnConfirmLeave;

    void Set();

private:
    void Initialize() override;
    void OnQuit();

    UI_RemainTime* _remainTime = nullptr;
    UI_Text* _txtRemainElixir = nullptr;
};

/// Says that elixir comes from clearing stages. Nothing opens it yet.
class UI_Popup_MeowChef_NoElixir final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
};

class UI_MeowChefIcon final : public UI_Button, public ILockableLobbyIcon {
public:
    /// What a tap on the icon does: the kitchen while the chef is played, else its popup.
    static void OpenChef();

    int GetUnlockLevel() const override;
    /// Whatever it is told, it hides: the chef never shows as a locked preview.
    void SetLocked(bool locked) override;
    void Set() override;
    bool ShouldShow() const override;

private:
    void Initialize() override;
    /// Keeps the time left running, as the other events' icons do.
    void OnUpdate() override;
    void ShowRemainTime();
    void OnTap();

    UI_Text* _txtRemainTime = nullptr;
    /// Nothing sets it: the icon hides instead of showing locked.
    bool _isLocked = false;
};

} // namespace wf
