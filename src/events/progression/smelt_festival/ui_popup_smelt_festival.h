// The festival's step list: every step with its rewards, the completed ones ticked, and the streak's flame. Its first
// showing introduces the festival, and that is what starts it.
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/routine/task.h"
#include "ui/base/ui_image.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/ui_reward_step.h"

namespace wf {

class GuidePrefs;
class ScrollView;
class UI_CollectorItem;
class UI_InfoPage;
class UI_RemainTime;
class UI_Text;

/// One step. The top row is the last step.
class UI_SmeltFestival_Item final : public UI_RewardStep {
public:
    void Set(int stepIndex, int currentStep, int totalSteps, const std::vector<CollectorItem>* rewards);

private:
    void Initialize() override;

    UI_CollectorItem* _reward = nullptr;
};

class UI_Popup_SmeltFestival final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
    void OnBeforeOpen() override { Set(); }
    /// The run may end while the popup is open.
    void OnUpdate() override;
    void OnDisable() override;

    void ApplyConcept();
    void ShowIntroduction();
    void ShowRows();
    void ShowStreak();
    /// Brings the present step's row to the middle, once the list has been laid out.
    Task<> CenterOnCurrentStep();

    Node* _content = nullptr;
    ScrollView* _scrollView = nullptr;
    UI_Image* _imgCurrentStreak = nullptr;
    UI_InfoPage* _infoPage = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    GuidePrefs* _guide = nullptr;
    /// This opening introduced the festival, so its page stays for as long as the popup does.
    bool _isIntroducing = false;
    Task<> _centering;
};

} // namespace wf
