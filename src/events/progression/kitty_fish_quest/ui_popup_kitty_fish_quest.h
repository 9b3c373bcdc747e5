// The kitty fish quest's doors: the popup that tells the quest and starts each quest stage, a paged how-to that
// nothing opens yet, and the lobby icon, which opens whichever of the quest's screens fits its state.
#pragma once

#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Text;

class UI_Popup_KittyFishQuest final : public UI_Popup {
public:
    static constexpr uint8_t NoStage = 255;

    void Set();

private:
    void Initialize() override;
    void OnOpenComplete() override;
    /// The time left counts down while the popup is open, as the icon's does.
    void OnUpdate() override;
    void OnStageTap(uint8_t stage);
    void OnContinue();

    UI_Text* _txtTitle = nullptr;
    UI_Text* _txtDesc = nullptr;
    UI_Text* _txtStageDesc = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    UI_Button* _btnContinue = nullptr;
    Node* _completeField = nullptr;
    Node* _textBox = nullptr;
    Node* _textBoxPoint = nullptr;
    std::array<Node*, 3> _stageButtons{};
    uint8_t _openStage = NoStage;
};

/// Pages that pile up, one a tap; after the last the quest starts.
class UI_Popup_KittyFishQuestTutorial final : public UI_Popup {
public:
    static constexpr std::array<std::string_view, 3> TutorialLocaleKeys{
        "KittyFishQuestTutorial01", "KittyFishQuestTutorial02", "KittyFishQuestTutorial03"};

    void Set();

private:
    void Initialize() override;
    void OnOpenComplete() override;
    void ShowPage(int page);
    void OnContinue();

    UI_Text* _txtDesc = nullptr;
    std::vector<Node*> _pages;
    int _page = 0;
};

class UI_KittyFishQuestIcon final : public UI_Button, public ILockableLobbyIcon {
public:
    int GetUnlockLevel() const override;
    void SetLocked(bool locked) override;
    void Set() override;
    bool ShouldShow() const override;

private:
    void Initialize() override;
    /// The lobby stays open for hours: the time left counts down with the clock, so that it reads as the popup's.
    void OnUpdate() override;
    void OnTap();

    Node* _imgLock = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    bool _isLocked = false;
    std::string _baseSprite;
};

} // namespace wf
