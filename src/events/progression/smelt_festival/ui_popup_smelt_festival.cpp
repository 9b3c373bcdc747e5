/*
 * Draws the festival's steps, streak and theme, and starts the festival when its guide has not
 * been shown yet. Set redraws everything from the manager: first the introduction, since it may
 * call Start, then the theme, the time, the rows and the streak, and last the centring, which
 * waits for the layout. ShowRows builds the rows from the last step down to the first, and
 * CenterOnCurrentStep relies on that order.
 */
#include "events/progression/smelt_festival/ui_popup_smelt_festival.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/layout/layout.h"
#include "events/progression/smelt_festival/smelt_festival_art.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_remain_time.h"

#include <algorithm>

namespace wf {

void UI_SmeltFestival_Item::Initialize() {
    UI_RewardStep::Initialize();
    _reward = Need<UI_CollectorItem>();
}

void UI_SmeltFestival_Item::Set(int stepIndex, int currentStep, int totalSteps,
                                const std::vector<CollectorItem>* rewards) {
    SetStep(stepIndex, currentStep, totalSteps,
            {.row = SmeltFestivalArt::kRowBlue, .level = SmeltFestivalArt::kLevelBlue});
    // A step without rewards is given an empty list.
    _reward->Set(rewards ? *rewards : std::vector<CollectorItem>{}, 1);
}

void UI_Popup_SmeltFestival::Initialize() {
    // The list's own "Content": the dialog around it has one too.
    _scrollView = Need<ScrollView>();
    _content = &_scrollView->Content();
    _imgCurrentStreak = Need<UI_Image>("imgCurrentStreak");
    _infoPage = Need<UI_InfoPage>();
    _remainTime = Need<UI_RemainTime>();
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_SmeltFestival::Close);
    Need<UI_Button>("btnInfo")->SetEvent(this, [this] { _infoPage->SetShown(true); });
}

void UI_Popup_SmeltFestival::OnDisable() {
    // The next opening then hides the information page, unless it introduces the festival itself.
    _isIntroducing = false;
    _centering.Stop();
    UI_Popup::OnDisable();
}

void UI_Popup_SmeltFestival::OnUpdate() {
    _remainTime->Set(Main::SmeltFestival().GetRemainingTime());
}

void UI_Popup_SmeltFestival::Set() {
    ShowIntroduction();
    ApplyConcept();
    _remainTime->Set(Main::SmeltFestival().GetRemainingTime());
    ShowRows();
    ShowStreak();
    // An earlier centring would go on with rows that ShowRows has just replaced.
    _centering.Stop();
    _centering = CenterOnCurrentStep();
}

// The run's theme: its banner, and its name as the title (the night festival after Thursday).
void UI_Popup_SmeltFestival::ApplyConcept() {
    const std::string conceptKey = Main::SmeltFestival().CurrentConcept();
    UI_ConceptSprite::ApplyAll(GetNode());
    UI_ConceptText::ApplyAll(GetNode(), conceptKey);
    if (!conceptKey.empty())
        Need<UI_Text>("txtTitle")->SetText(Main::Locale().Get("General", conceptKey));
}

// Set can run twice for one opening, from OnBeforeOpen and from the lobby widget's button after
// OpenPopup. The second run finds the guide already set, and _isIntroducing keeps it from hiding
// the page that the first one showed.
void UI_Popup_SmeltFestival::ShowIntroduction() {
    _guide = &Prefs::Get<GuidePrefs>();
    if (!_guide->GetGuide(Def::GUIDE_NAME_SMELTFESTIVAL)) {
        _isIntroducing = true;
        _infoPage->SetShown(true);
        _guide->SetGuide(Def::GUIDE_NAME_SMELTFESTIVAL, true);
        Main::SmeltFestival().Start();
        if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
            lobby->IconViewValidate();
    } else if (!_isIntroducing) {
        _infoPage->SetShown(false);
    }
}

void UI_Popup_SmeltFestival::ShowRows() {
    const SmeltFestivalManager& festival = Main::SmeltFestival();
    const SmeltFestivalConfigSO* config = festival.Config();
    if (!config)
        return;
    Main::UI().DestroyChildren(*_content);
    const int total = std::max(config->StepCount, 1);
    // A stored step past the end counts as the last one: with 10 steps, 10 becomes 9.
    const int current = std::clamp(festival.CurrentStep(), 0, total - 1);
    for (int step = total - 1; step >= 0; --step)
        Main::UI().CreateComponent<UI_SmeltFestival_Item>(_content)->Set(step, current, total,
                                                                         config->GetStepRewards(step));
}

void UI_Popup_SmeltFestival::ShowStreak() {
    constexpr int kLastSprite = static_cast<int>(SmeltFestivalArt::kStreakSprites.size()) - 1;
    // Streaks 0 and 1 share the first sprite, a streak of 3 takes index 2, and streaks beyond the
    // list keep the last.
    const int index = std::clamp(Main::SmeltFestival().StreakCount() - 1, 0, kLastSprite);
    _imgCurrentStreak->SetSprite(SmeltFestivalArt::kStreakSprites[index]);
}

Task<> UI_Popup_SmeltFestival::CenterOnCurrentStep() {
    co_await Frames(2);
    const SmeltFestivalConfigSO* config = Main::SmeltFestival().Config();
    if (!config)
        co_return;
    Layout::Rebuild(*_content);
    const int last = config->StepCount < 2 ? 0 : config->StepCount - 1;
    // Row 0 holds the last step, so with 10 steps, step 3 is in row 9 - 3 = 6.
    const int row = last - std::clamp(Main::SmeltFestival().CurrentStep(), 0, last);
    if (row >= static_cast<int>(_content->Children().size()))
        co_return;
    const Node& child = *_content->Children()[row];
    const float contentHeight = _content->Size().y;
    const float viewportHeight = _scrollView->Viewport().Size().y;
    const float scrollable = contentHeight - viewportHeight;
    // With nothing to scroll the list rests at its top, and the division by scrollable below is
    // avoided.
    if (scrollable <= 0) {
        _scrollView->SetVerticalPosition(1);
        co_return;
    }
    // The child's centre, measured down from the content's top.
    const float childCenter = _content->WorldToLocal(child.WorldRect().Center()).y;
    const float fromTop = _content->LocalRect().max.y - childCenter;
    // Position 1 is the top and 0 the bottom. With a content of 1000, a viewport of 400 and a row
    // centre 650 from the top, the offset is 450 of a scrollable 600, so the position is 0.25. The
    // clamp keeps rows near either end from asking for space beyond the list.
    const float offset = fromTop - viewportHeight / 2;
    _scrollView->SetVerticalPosition(1 - std::clamp(offset, 0.0f, scrollable) / scrollable);
}

} // namespace wf
