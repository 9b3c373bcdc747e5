/*
 * Leads the player into the quest through a popup, a paged tutorial and a lobby icon, all of which
 * read their state from the one quest manager. The popup and the tutorial both start the adventure
 * and then open the quest page, while the icon chooses a screen from the pending animation and the
 * manager's state. Each screen has to be given its contents through Set after it is opened. The
 * remaining time is written again on every update, except on a locked icon, which shows the unlock
 * level in its place.
 */
#include "events/progression/kitty_fish_quest/ui_popup_kitty_fish_quest.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest_mini_game.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

KittyFishQuestManager& Quest() {
    return Main::KittyFishQuest();
}

std::string General(std::string_view key) {
    return Main::Locale().Get("General", key);
}

/// Opens the quest's page in place of `from`, which hands it whoever waits for it to close.
void OpenQuestPanelInstead(UI_Screen& from) {
    // The page is opened and filled before the old screen closes, because CloseSilently needs the
    // page as its argument.
    UI_Panel_KittyFishQuest* panel = Main::UI().OpenPanel<UI_Panel_KittyFishQuest>();
    panel->Set();
    from.CloseSilently(panel);
}

} // namespace

// ---- UI_Popup_KittyFishQuest

void UI_Popup_KittyFishQuest::Initialize() {
    _txtTitle = Need<UI_Text>("txtTitle");
    _txtDesc = Need<UI_Text>("txtDesc");
    _txtStageDesc = Need<UI_Text>("txtStageDesc");
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    _btnContinue = Need<UI_Button>("btnContinue");
    _completeField = Need("CompleteField");
    _textBox = Need("imgTextBox");
    _textBoxPoint = Find("imgTextBoxPoint");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_KittyFishQuest::Close);
    // Index 0 is the node "Stage01", index 2 is "Stage03". Either the stage node or its inner
    // "btnStage" may carry the button, so both are wired when present. The index is captured by
    // value because the handler outlives the loop.
    for (uint8_t i = 0; i < _stageButtons.size(); ++i) {
        Node& stage = GetNode().Need(fmt::format("Stage{:02}", i + 1));
        _stageButtons[i] = &stage;
        const auto tap = [this, i] { OnStageTap(i); };
        if (auto* button = stage.Get<UI_Button>())
            button->SetEvent(this, tap);
        if (auto* inner = stage.Find<UI_Button>("btnStage"))
            inner->SetEvent(this, tap);
    }
}

void UI_Popup_KittyFishQuest::Set() {
    const bool isCompleted = Quest().IsCompleted();
    _txtTitle->SetText(General("KittyFishQuest"));
    _txtDesc->SetText(
        isCompleted ? General("KittyFishQuestDesc06")
                    : Main::Locale().Get("General", "KittyFishQuestDesc01", "level", Quest().GetRequiredLevels()));
    _txtRemainTime->SetText(Quest().GetRemainTimeText());
    // The box and _openStage are reset together, so the next tap on a stage opens the box instead
    // of being taken for a second tap on the same one.
    _textBox->SetActive(false);
    _openStage = NoStage;
    _btnContinue->SetShown(!isCompleted);
    _completeField->SetActive(isCompleted);
}

void UI_Popup_KittyFishQuest::OnOpenComplete() {
    // The button gets its handler here and not in Initialize, so a tap made before opening is
    // complete does not start the adventure.
    _btnContinue->SetEvent(this, &UI_Popup_KittyFishQuest::OnContinue);
}

void UI_Popup_KittyFishQuest::OnUpdate() {
    _txtRemainTime->SetText(Quest().GetRemainTimeText());
}

// A second tap on the same stage closes the box; a tap on another stage keeps it open and changes
// its text and pointer. The amount quoted is the fish tier's reward for the tapped stage.
void UI_Popup_KittyFishQuest::OnStageTap(uint8_t stage) {
    if (_textBox->IsActive() && stage == _openStage) {
        _textBox->SetActive(false);
        _openStage = NoStage;
        return;
    }
    _openStage = stage;
    _txtStageDesc->SetText(Main::Locale().Get("General", "KittyFishQuestDesc02", "amount",
                                              Quest().Config().GetReward(stage, MiniGameRewardTier::Fish)));
    _textBox->SetActive(true);
    Node* button = _stageButtons[stage]->Find("btnStage");
    // The pointer and the button may have different parents, so the button's world position is
    // turned into the space of the pointer's parent. Only x is taken from it; the pointer keeps
    // its own height.
    if (button && _textBoxPoint && _textBoxPoint->Parent()) {
        // The pointer stands under the stage that it speaks of.
        const float x = _textBoxPoint->Parent()->WorldToLocal(button->WorldPosition()).x;
        _textBoxPoint->SetPosition({x, _textBoxPoint->Position().y});
    }
}

void UI_Popup_KittyFishQuest::OnContinue() {
    Quest().StartAdventure();
    OpenQuestPanelInstead(*this);
}

// ---- UI_Popup_KittyFishQuestTutorial

void UI_Popup_KittyFishQuestTutorial::Initialize() {
    _txtDesc = Need<UI_Text>("txtDesc");
    _pages = GetNode().Need("pageRoot").Children();
}

void UI_Popup_KittyFishQuestTutorial::Set() {
    Need<UI_Text>("txtContinue")->SetText(General("KittyFishQuestTapToContinue"));
    ShowPage(0);
}

void UI_Popup_KittyFishQuestTutorial::OnOpenComplete() {
    Need<UI_Button>("btnContinue")->SetEvent(this, &UI_Popup_KittyFishQuestTutorial::OnContinue);
}

// Earlier pages stay visible: page 1 shows pages 0 and 1. The number of pages comes from the scene
// and may exceed the number of texts, in which case the last text stays.
void UI_Popup_KittyFishQuestTutorial::ShowPage(int page) {
    _page = page;
    for (int i = 0; i < static_cast<int>(_pages.size()); ++i)
        _pages[i]->SetActive(i <= page);
    if (page < static_cast<int>(TutorialLocaleKeys.size()))
        _txtDesc->SetText(General(TutorialLocaleKeys[page]));
}

void UI_Popup_KittyFishQuestTutorial::OnContinue() {
    if (_page + 1 < static_cast<int>(_pages.size())) {
        ShowPage(_page + 1);
        return;
    }
    // The guide is marked as seen only after the last page, so a tutorial left earlier does not
    // count.
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_KITTYFISHQUEST, true);
    Quest().StartAdventure();
    Main::UI().OpenPanel<UI_Panel_KittyFishQuest>()->Set();
    Close();
}

// ---- UI_KittyFishQuestIcon

void UI_KittyFishQuestIcon::Initialize() {
    UI_Button::Initialize();
    _imgLock = Need("imgLock");
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    SetEvent(this, &UI_KittyFishQuestIcon::OnTap);
}

int UI_KittyFishQuestIcon::GetUnlockLevel() const {
    return KittyFishQuestManager::UNLOCK_STAGE;
}

bool UI_KittyFishQuestIcon::ShouldShow() const {
    return Quest().ShouldShowInLobby();
}

void UI_KittyFishQuestIcon::Set() {
    if (!_isLocked)
        _txtRemainTime->SetText(Quest().GetRemainTimeText());
}

void UI_KittyFishQuestIcon::OnUpdate() {
    if (!_isLocked)
        _txtRemainTime->SetText(Quest().GetRemainTimeText());
}

// The first sprite seen here is remembered as the base, so this must first be called while the
// icon wears its unlocked drawing. Without the stored name, locking twice would add "_Lock" to a
// name that already has it. If no sprite of the wanted name exists, the present one is kept.
void UI_KittyFishQuestIcon::SetLocked(bool locked) {
    _isLocked = locked;
    _imgLock->SetActive(locked);
    _txtRemainTime->SetText(locked ? Main::Locale().Get("General", "Level_", "level", GetUnlockLevel())
                                   : Quest().GetRemainTimeText());
    if (const Sprite* sprite = GetSprite()) {
        if (_baseSprite.empty())
            _baseSprite = sprite->name;
        const std::string shown = locked ? _baseSprite + "_Lock" : _baseSprite;
        if (Main::Resource().TryGet<Sprite>(shown))
            SetSprite(shown);
    }
}

// A pending stage-clear animation goes before the tile game, even when the manager is already in
// it, because the quest page has to play that animation first. Without one, a running tile game
// opens directly, a quest in play opens its page, and any other state opens the popup.
void UI_KittyFishQuestIcon::OnTap() {
    if (_isLocked)
        return;
    const bool isStageClearPending =
        Prefs::Get<KittyFishQuestPrefs>().PendingAnimData().Type == KittyFishQuestPendingAnimType::StageClear;
    if (Quest().IsInMiniGame() && !isStageClearPending)
        Main::UI().OpenPanel<UI_Panel_KittyFishQuestMiniGame>()->Set();
    else if (isStageClearPending || Quest().IsPlaying())
        Main::UI().OpenPanel<UI_Panel_KittyFishQuest>()->Set();
    else
        Main::UI().OpenPopup<UI_Popup_KittyFishQuest>()->Set();
}

} // namespace wf
