// Three small pieces of the streak race: its lobby icon, a countdown that keeps itself up to date, and the win page
// that shows the prize and the fellow survivors and hands the prize out.
#pragma once

#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {

class UI_CompetitionProfileView;

/// On the lobby's left side bar. Its template has "imgLock" and "txtRemainTime".
class UI_CompetitionIcon final : public UI_Button, public ILockableLobbyIcon {
public:
    static constexpr int UnlockLevel = 30;

    int GetUnlockLevel() const override { return UnlockLevel; }
    void SetLocked(bool locked) override;
    void Set() override;
    bool ShouldShow() const override;

private:
    void OnUpdate() override;
    void Initialize() override;
    void RefreshTime();
    void OnButton();

    Node* _imgLock = nullptr;
    /// The unlocked picture, known from the first change of the lock.
    std::string _spriteName;
    bool _isLocked = false;
    UI_Text* _txtRemainTime = nullptr;
};

/// Counts down to the next race after a lost run; "Won!" once won; else the time left of the cycle.
class UI_CompetitionTimerText final : public UI_Text {
private:
    void OnUpdate() override;
};

/// A page-wide button on the race panel, shown while a prize waits.
class UI_CompetitionWinPage final : public UI_Button {
public:
    void Set();
    void OnRelease() override;

private:
    void Initialize() override;
    void OnButton();
    void OnRewardClaimed();
    void ClearViews();

    Tween _sequence;
    std::vector<Node*> _sequenceObjects;
    std::vector<UI_CompetitionProfileView*> _views;
    UI_Text* _txtCurrency = nullptr;
    UI_Text* _txtWinDescription = nullptr;
    Node* _playerParent = nullptr;
    Node* _othersParent = nullptr;
    Node* _lightOn = nullptr;
};

} // namespace wf
