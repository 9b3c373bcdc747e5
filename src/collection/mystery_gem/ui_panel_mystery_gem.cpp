/*
 * Shows the hunt's state and hands out its rewards. Opening the panel through Set subscribes it to
 * the manager's OnDataUpdated, and Refresh then redraws statues, stage buttons and mission box
 * from the manager and ends by offering a reward that is due. Claiming it calls
 * ProceedToNextStage, which raises the event again and so brings the next stage into view.
 * OnDisable ends the subscription. The lobby icon opens the panel and shows the same time left.
 */
#include "collection/mystery_gem/ui_panel_mystery_gem.h"

#include "collection/mystery_gem/mystery_gem_manager.h"
#include "collection/mystery_gem/mystery_gem_sprite.h"
#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/scene/attributes.h"
#include "engine/widgets/controls/slider.h"
#include "save/prefs.h"
#include "save/records/events/mystery_gem_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/concept/concept_widgets.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"

#include <fmt/format.h>

namespace wf {

// ---- A gem

void UI_MysteryGem_Gem::Configure(const Attributes& attributes) {
    UI_Button_Message::Configure(attributes);
    attributes.Read("type", _type);
}

void UI_MysteryGem_Gem::Initialize() {
    _imgStatue = Need<UI_Image>("imgStatue");
    _imgBackEffect = Find("imgBackEffect");
}

// The gem knows its type from its attributes, and the stage is looked up from that. A type that no
// stage uses gets an empty reward list; the table is touched only once a stage was found, which
// proves that it is loaded.
void UI_MysteryGem_Gem::Set(int progress) {
    _progress = progress;
    const MysteryGemManager& gem = Main::MysteryGem();
    const int stage = gem.GetGemIndex(_type);
    UI_Button_Message::Set(stage >= 0 ? gem.Table()->Stages[static_cast<size_t>(stage)].rewardItems
                                      : std::vector<CollectorItem>{},
                           std::nullopt);
    Refresh();
}

void UI_MysteryGem_Gem::Refresh() {
    _imgStatue->SetSprite(MysteryGemSprite::GetGemSpriteKey(_type, _progress));
    // The glow behind the statue is optional in the layout and shows when all four missions are
    // done.
    if (_imgBackEffect)
        _imgBackEffect->SetActive(_progress == 4);
}

// ---- The missions

void UI_MystryGem_Mission_Item::Initialize() {
    _imgIcon = Need<UI_Image>("imgIcon");
    _txtButton = Need<UI_Text>("txtButton");
    _txtValue = Need<UI_Text>("txtValue");
    _imgGem = Need<UI_Image>("imgGem");
    _slider = Need<Slider>("Slider");
}

// The index is a slot of today's layout, and the mission's name picks both the icon and the text.
// Here progress is the player's count and count is the target, which also fills the number in the
// description.
void UI_MystryGem_Mission_Item::Set(int stageIndex, int index, int progress, int count) {
    const MysteryGemManager& gem = Main::MysteryGem();
    const std::string_view mission = NameOf(gem.GetMissionTypeAtSlot(index));
    _imgIcon->SetSprite(fmt::format("Mystery_Mission_{}", mission));
    _txtButton->SetText(Main::Locale().Get("General", fmt::format("MysteryGemDesc_{}", mission), "count", count));
    // At least 1, so that a target of 0 does not leave the bar with an empty range.
    _slider->SetRange(0, static_cast<float>(std::max(count, 1)));
    _slider->SetValue(static_cast<float>(progress));
    _txtValue->SetText(fmt::format("{}/{}", progress, count));
    // Done is a count that stands at its target: one above a lowered weekend target still shows open.
    SetSprite(MysteryGemSprite::GetMysteryBoxSpriteKey(progress == count));
    _imgGem->SetSprite(MysteryGemSprite::GetGemItemSpriteKey(gem.GetGemType(stageIndex)));
}

void UI_MysteryGem_MissionBox::Initialize() {
    _items = GetNode().FindAll<UI_MystryGem_Mission_Item>();
}

// An item's position in the node tree is its mission slot. Items beyond the targets are hidden,
// and a stage without a record shows counts of 0.
void UI_MysteryGem_MissionBox::Set(int stageIndex) {
    const MysteryGemManager& gem = Main::MysteryGem();
    const auto& progress = gem.Record().MissionProgress();
    const auto entry = progress.find(stageIndex);
    const std::vector<int> targets = gem.GetCurrentTargetCount(stageIndex);
    for (size_t i = 0; i < _items.size(); ++i) {
        const bool isShown = i < targets.size();
        _items[i]->SetShown(isShown);
        if (!isShown)
            continue;
        const int count = entry != progress.end() && i < entry->second.size() ? entry->second[i] : 0;
        _items[i]->Set(stageIndex, static_cast<int>(i), count, targets[i]);
    }
}

// ---- The stage buttons

void UI_MysteryGem_StageSelector::Initialize() {
    _buttons = GetNode().FindAll<UI_Button>();
    // The index is captured by value, so each button keeps its own stage; the buttons must stand
    // in stage order.
    for (size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->SetEvent(this, [this, i] { OnStageSelect(static_cast<int>(i)); });
}

// Reached by a tap and by Set alike, so a caller that wants no callback has to clear
// OnStageSelected first, as the panel's Refresh does.
void UI_MysteryGem_StageSelector::OnStageSelect(int index) {
    _currentIndex = index;
    for (size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->SetSprite(MysteryGemSprite::GetStageSelectorSpriteKey(static_cast<int>(i) == index));
    if (OnStageSelected)
        OnStageSelected(index);
}

// ---- The panel

void UI_Panel_MysteryGem::Initialize() {
    Need<UI_Button>("btnInfo")->SetEvent(this, &UI_Panel_MysteryGem::OpenInfoPage);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_MysteryGem::Close);
    _gems = GetNode().FindAll<UI_MysteryGem_Gem>();
    _selector = Find<UI_MysteryGem_StageSelector>();
    _missionBox = Find<UI_MysteryGem_MissionBox>();
    _infoPage = Find<UI_InfoPage>();
    _txtRemainTime = Find<UI_Text>("txtRemainTime");
}

void UI_Panel_MysteryGem::Set() {
    // While it is shown only: a closed page in its pool offers nothing over other screens.
    Main::MysteryGem().OnDataUpdated.Add(this, &UI_Panel_MysteryGem::Refresh);
    // Forgets the earlier offer, so a reward left unclaimed is offered again when the panel is
    // next opened.
    _offeredStage = -1;
    if (_infoPage) {
        GuidePrefs& guides = Prefs::Get<GuidePrefs>();
        // Read before the flag is set on the next line, or the how-to page would never open by
        // itself. The same flag is what IsParticipated asks for, so missions start to count from
        // this first opening.
        const bool isFirst = !guides.GetGuide(Def::GUIDE_NAME_MYSTERYGEM);
        guides.SetGuide(Def::GUIDE_NAME_MYSTERYGEM, true);
        _infoPage->SetShown(isFirst);
    }
    UI_ConceptText::ApplyAll(GetNode(), Main::MysteryGem().CurrentConcept());
    UI_ConceptSprite::ApplyAll(GetNode());
    Refresh();
}

void UI_Panel_MysteryGem::OpenInfoPage() {
    if (_infoPage)
        _infoPage->SetShown(true);
}

void UI_Panel_MysteryGem::OnUpdate() {
    if (_txtRemainTime)
        _txtRemainTime->SetText(Main::MysteryGem().GetRemainTimeText());
}

// Runs on opening and after every change of data. It also puts the selector back on the present
// stage, even if the player was looking at another.
void UI_Panel_MysteryGem::Refresh() {
    MysteryGemManager& gem = Main::MysteryGem();
    for (int stage = 0; stage < gem.StageCount(); ++stage) {
        // Statues are matched by gem type, not by position, so their order in the layout is free.
        // A stage without a statue is skipped.
        const auto widget = std::ranges::find(_gems, gem.GetGemType(stage), &UI_MysteryGem_Gem::Type);
        if (widget != _gems.end())
            (*widget)->Set(gem.GetGemProgress(stage));
    }
    if (_selector && gem.StageCount() > 0) {
        // With every reward claimed, CurrentStage is one past the end; of 5 stages, 5 becomes 4,
        // and the last one stays in view.
        const int index = std::min(gem.Record().CurrentStage.Value(), gem.StageCount() - 1);
        // Set runs the same path as a tap. With the callback cleared it only marks the button, the
        // box is filled directly, and the callback is then put back for real taps.
        _selector->OnStageSelected = nullptr;
        _selector->Set(index);
        if (_missionBox)
            _missionBox->Set(index);
        _selector->OnStageSelected = [this](int stage) {
            if (_missionBox)
                _missionBox->Set(stage);
        };
    }
    OfferReward();
    if (_txtRemainTime)
        _txtRemainTime->SetText(gem.GetRemainTimeText());
}

// A stage is offered once: a coin reward counts towards the coin missions as it is claimed, and that refresh must not
// fill the page with the same reward again.
void UI_Panel_MysteryGem::OfferReward() {
    MysteryGemManager& gem = Main::MysteryGem();
    const int current = gem.Record().CurrentStage.Value();
    if (!gem.IsCurrentStageClear() || _offeredStage == current)
        return;
    // Noted before the page is filled, so a refresh that arrives in the meantime already finds
    // this stage offered.
    _offeredStage = current;
    // A reward page that is already there is filled anew; one is opened only when GetPanel finds
    // none.
    auto* page = Main::UI().GetPanel<UI_Panel_RewardPage>();
    if (!page)
        page = Main::UI().OpenPanel<UI_Panel_RewardPage>();
    // The claim goes through Main and holds no pointer to this panel, so it works even if the
    // panel was closed first. If the next stage is done as well, the refresh that follows offers
    // it at once, as its index differs from the one noted.
    page->Set([] { Main::MysteryGem().ProceedToNextStage(); },
              gem.Table()->Stages[static_cast<size_t>(current)].rewardItems);
}

void UI_Panel_MysteryGem::OnDisable() {
    Main::MysteryGem().OnDataUpdated.Remove(this);
    UI_Panel::OnDisable();
}

// ---- The lobby icon

void UI_MysteryGemIcon::Initialize() {
    UI_LockableIcon::Initialize();
    SetEvent(this, &UI_MysteryGemIcon::OnButton);
}

bool UI_MysteryGemIcon::ShouldShow() const {
    // The same as reaching stage 100: 99 is not enough, 100 is.
    return Prefs::Get<PlayPrefs>().Stage.Value() > MysteryGemManager::kUnlockStage - 1;
}

int UI_MysteryGemIcon::GetUnlockLevel() const {
    return MysteryGemManager::kUnlockStage;
}

void UI_MysteryGemIcon::Set() {
    UI_ConceptSprite::ApplyAll(GetNode());
    if (!IsLocked())
        ShowRemainTime(TimeLeft());
    ShowSprite();
}

// A locked icon gets an empty time, since the level to reach matters there and not the run's end.
void UI_MysteryGemIcon::SetLocked(bool locked) {
    ShowLock(locked, GetUnlockLevel(), locked ? "" : TimeLeft());
}

std::string UI_MysteryGemIcon::TimeLeft() {
    return Main::MysteryGem().GetRemainTimeText();
}

void UI_MysteryGemIcon::OnButton() {
    // Set has to follow OpenPanel: it fills the page and subscribes it to changes.
    if (!IsLocked())
        Main::UI().OpenPanel<UI_Panel_MysteryGem>()->Set();
}

} // namespace wf
