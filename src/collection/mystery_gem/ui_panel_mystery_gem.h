// The mystery gem's page: every gem stage's gem as a statue that fills up mission by mission, a button for each
// stage to look at its four missions, the box of those missions, the time left in the run and a how-to page. When
// the stage whose reward comes next is done, the reward page offers it; collecting it moves on to the next.
#pragma once

#include "core/enums/content_enums.h"
#include "lobby/root/lobby_icon.h"
#include "ui/rewards/ui_button_message.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/ui_lockable_icon.h"

#include <functional>
#include <vector>

namespace wf {

class Slider;
class UI_InfoPage;
class UI_Text;

/// One gem's statue; a tap lists the rewards of its stage. Attribute: type.
class UI_MysteryGem_Gem final : public UI_Button_Message {
public:
    MysteryGemType Type() const { return _type; }
    /// With the number of its stage's missions done.
    void Set(int progress);
    void Refresh();

private:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;

    MysteryGemType _type = MysteryGemType::Orange;
    int _progress = 0;
    UI_Image* _imgStatue = nullptr;
    Node* _imgBackEffect = nullptr;
};

/// "Mystry" is the game's own spelling.
class UI_MystryGem_Mission_Item final : public UI_Button {
public:
    void Set(int stageIndex, int index, int progress, int count);

private:
    void Initialize() override;

    UI_Image* _imgIcon = nullptr;
    UI_Text* _txtButton = nullptr;
    UI_Text* _txtValue = nullptr;
    UI_Image* _imgGem = nullptr;
    Slider* _slider = nullptr;
};

class UI_MysteryGem_MissionBox final : public UI {
public:
    void Set(int stageIndex);

private:
    void Initialize() override;

    std::vector<UI_MystryGem_Mission_Item*> _items;
};

class UI_MysteryGem_StageSelector final : public UI {
public:
    std::function<void(int)> OnStageSelected;

    void Set(int currentStage) { OnStageSelect(currentStage); }
    void OnStageSelect(int index);

private:
    void Initialize() override;

    std::vector<UI_Button*> _buttons;
    int _currentIndex = -1;
};

class UI_Panel_MysteryGem final : public UI_Panel {
public:
    void Set();
    void OpenInfoPage();
    void Refresh();

private:
    void Initialize() override;
    /// The run may end while the panel is open.
    void OnUpdate() override;
    void OnDisable() override;
    /// Offers the reward of the stage that comes next, once.
    void OfferReward();

    std::vector<UI_MysteryGem_Gem*> _gems;
    UI_MysteryGem_StageSelector* _selector = nullptr;
    UI_MysteryGem_MissionBox* _missionBox = nullptr;
    UI_InfoPage* _infoPage = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    /// The stage whose reward the reward page holds, while it does.
    int _offeredStage = -1;
};

/// The gem on the lobby's side bar, locked until stage 100.
class UI_MysteryGemIcon final : public UI_LockableIcon, public ILockableLobbyIcon {
public:
    void Set() override;
    bool ShouldShow() const override;
    int GetUnlockLevel() const override;
    void SetLocked(bool locked) override;

private:
    void Initialize() override;
    std::string TimeLeft() override;
    void OnButton();
};

} // namespace wf
