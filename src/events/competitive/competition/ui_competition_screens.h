// The screens of the streak race: the entry popup, the gathering of the hundred racers, the race panel with its
// track, and the popup that counts down to the next race after a lost run.
#pragma once

#include "engine/routine/task.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_CompetitionProfileView;
class UI_CompetitionRoster;
class UI_CompetitionTimerText;
class UI_CompetitionWinPage;
class UI_Image;
class UI_InfoPage;
class UI_Text;

/// Enter the race plainly, or for coins with the prize doubled.
class UI_Popup_Competition final : public UI_Popup {
public:
    static constexpr int DOUBLE_REWARD_COST = 300;

    void Set();

private:
    void Initialize() override;
    void OnButtonStart();
    void OnButtonStartDouble();

    UI_Text* _txtDesc = nullptr;
};

/// The racers gather, a token a moment, until the count reads 100/100; then a tap starts the race.
class UI_Popup_CompetitionProcess final : public UI_Popup {
public:
    void Set(bool isDouble);
    void SetCountUI(int count);
    void OnRelease() override;

private:
    void Initialize() override;
    void OnButtonContinue();
    Task<> ShowRacers();

    std::vector<Node*> _profileViewSlots;
    std::vector<Node*> _sequences;
    std::vector<UI_CompetitionProfileView*> _views;
    UI_Text* _txtCount = nullptr;
    Node* _txtContinue = nullptr;
    UI_Image* _imgReward = nullptr;
    bool _isDouble = false;
    bool _animationCompleted = false;
    Tween _sequence;
    Task<> _showing;
};

/// The race track, with how far the player has come, how many are left, the how-to page and the win page.
class UI_Panel_Competition final : public UI_Panel {
public:
    /// As the lobby queue opens it.
    void Set() { Set(false); }
    /// Just entered: a double race's badge spirals in.
    void Set(bool isFirstEntry);
    void SetUI();
    /// Only while a prize waits.
    void OpenWinPage();
    void OnRelease() override;

private:
    void Initialize() override;
    void OnBeforeOpen() override;
    void OnOpenComplete() override;
    void OnButtonInfo();
    void OnInfoPageClosed();
    void PlayDoubleAnimation();

    Node* _normalDescription = nullptr;
    Node* _failDescription = nullptr;
    UI_Text* _txtDescription = nullptr;
    UI_Text* _txtLevel = nullptr;
    UI_Text* _txtSurvivor = nullptr;
    UI_Image* _imgRewardInfo = nullptr;
    UI_Image* _imgDouble = nullptr;
    Tween _doubleSequence;
    bool _needsDoubleAnim = false;
    UI_InfoPage* _infoPage = nullptr;
    UI_CompetitionWinPage* _winPage = nullptr;
    UI_CompetitionRoster* _roster = nullptr;
};

/// After a lost run: how long until the next race.
class UI_Popup_CompetitionFailed final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;

    UI_Text* _txtDesc = nullptr;
};

} // namespace wf
