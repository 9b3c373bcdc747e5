/*
 * Fills the home tab from the player's saved stage and answers its buttons. Set is the refill: it
 * dresses the cat for the next stage's difficulty, fills the counters and lets ShowStartButtons
 * choose between the ordinary start button and the endless league's. A press on either one has to
 * pass TakesStartPress and RequireLife before StartStage switches to the game scene. Set raises
 * _isActivatedStartButton and StartStage lowers it, so a further press does nothing until the tab
 * is filled again.
 */
#include "lobby/home/ui_lobby_panel_home.h"

#include "core/data/data_manager.h"
#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/resources/resource_util.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "lobby/cross_promotion/cross_promotion_manager.h"
#include "lobby/cross_promotion/ui_popup_cross_promotion.h"
#include "lobby/home/ui_lobby_cat.h"
#include "lobby/home/ui_lobby_stage_list.h"
#include "lobby/lobby_art.h"
#include "lobby/settings/ui_popup_settings.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/packages/package_manager.h"
#include "stage/lives/lives_manager.h"
#include "stage/lives/ui_popup_lives_refill.h"
#include "ui/base/ui_text.h"
#include "ui/screens/annoy_manager.h"
#include "ui/ui_art.h"
#include "ui/widgets/ui_currency_info.h"
#include "ui/widgets/ui_lives_info.h"

namespace wf {
namespace {

/// The start button's lettering, by difficulty.
constexpr std::array kMaterials{TMPMaterialType::Green, TMPMaterialType::Purple, TMPMaterialType::RedVelvet};

int PlayerStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

/// Null for a player who has cleared them all.
const StageData* NextStage() {
    return Main::Data().GetStageData(PlayerStage());
}

} // namespace

void UI_LobbyPanel_Home::Initialize() {
    using Home = UI_LobbyPanel_Home;
    _cat = Need<UI_LobbyCat>();
    _btnGameStart = &Need<UI_Button>("btnGameStart")->SetEvent(this, &Home::OnButtonGameStart);
    _btnEndlessLeagueStart =
        &Need<UI_Button>("btnEndlessLeagueStart")->SetEvent(this, &Home::OnButtonEndlessLeagueStart);
    _btnCrossPromotion = &Need<UI_Button>("btnCrossPromotion")->SetEvent(this, &Home::OnButtonCrossPromotion);
    Need<UI_Button>("btnSetting")->SetEvent(this, &Home::OnButtonSetting);
    Need<UI_Button>("btnStageList")->SetEvent(this, &Home::OnButtonStageList);
    // The red dot goes out as the last game pays, in whichever of the popups it was claimed.
    Main::CrossPromotion().OnRewardClaimed.Add(this, &Home::SetCrossPromotionButton);
}

void UI_LobbyPanel_Home::OnEnable() {
    // Tied to the tab being enabled rather than to Set, which may run several times on one entry.
    Main::Package().EnqueueMeowChefPackPopupIfReady();
}

void UI_LobbyPanel_Home::Set() {
    _isActivatedStartButton = true;
    // With no next stage the cat falls back to Normal.
    const Difficulty difficulty = NextStage() ? NextStage()->Difficulty : Difficulty::Normal;
    _cat->Set(difficulty);
    Need<UI_LivesInfo>()->Set();
    Need<UI_CurrencyInfo>()->Set();
    ShowArenaIfEntered();
    ShowStartButtons();
    SetCrossPromotionButton();
    // The order of the two conditions matters: while the tab is hidden the flag stays raised, and
    // it is lowered only as the entrance plays. One raised flag thus gives one entrance.
    if (GetNode().IsActiveInHierarchy() && std::exchange(PlayEnterAnimation, false))
        _cat->EnterAfterGreetings();
}

void UI_LobbyPanel_Home::ShowStartButtons() {
    const bool isEndless = Main::EndlessLeague().IsContentUnlocked();
    const StageData* stage = NextStage();
    _btnGameStart->SetShown(!isEndless);
    _btnEndlessLeagueStart->SetShown(isEndless);
    Need("btnStageList")->SetActive(stage != nullptr);
    // The league takes precedence over a next stage. A player with neither keeps the ordinary
    // button with the "coming soon" text, and OnButtonGameStart ignores the press because
    // NextStage is null.
    if (isEndless)
        SetEndlessButton();
    else if (stage)
        SetStartButton(stage->Difficulty);
    else
        Need<UI_Text>("txtGameStart")->SetKey(UiArt::kComingSoon);
}

void UI_LobbyPanel_Home::SetStartButton(Difficulty difficulty) {
    // The enum's value is the index, so kMaterials must keep the order of Difficulty. A value past
    // its end throws instead of reading beyond the array.
    const TMPMaterialType material = kMaterials.at(static_cast<size_t>(difficulty));
    _btnGameStart->SetSprite(ResourceUtil::GetSpriteKeyFromStageDifficulty(difficulty));
    Need<UI_Text>("txtGameStart")
        ->SetMaterial(material)
        .SetText(Main::Locale().Get("General", UiArt::kLevelNumber, "level", PlayerStage()));

    // Normal has no difficulty plate: the field is hidden and its contents are left as they were.
    // Any other difficulty shows the field and rewrites it below.
    Need("LavelField")->SetActive(difficulty != Difficulty::Normal);
    if (difficulty == Difficulty::Normal)
        return;
    Need("imgSkeleton")->SetActive(difficulty == Difficulty::SuperHard);
    Need<UI_Image>("imgLavelBox")->SetSprite(ResourceUtil::GetLavelSpriteKeyFromStageDifficulty(difficulty));
    Need<UI_Text>("txtLavel")->SetMaterial(material).SetKey(NameOf(difficulty));
}

void UI_LobbyPanel_Home::SetCrossPromotionButton() {
    const bool isOpen = PlayerStage() >= Def::LEVEL_CROSSPROMOTION_REVEAL;
    // Below the reveal stage the button turns transparent. Opacity alone would leave an unseen
    // button that still takes taps, so it stops catching the pointer as well, and the red dot
    // stays off whatever rewards wait.
    _btnCrossPromotion->GetNode().SetOpacity(isOpen ? 1 : 0);
    _btnCrossPromotion->SetActive(isOpen, false);
    _btnCrossPromotion->GetImage().SetCatchesPointer(isOpen);
    Need("imgRedDot")->SetActive(isOpen && Main::CrossPromotion().HasAnyClaimableReward());
}

bool UI_LobbyPanel_Home::TakesStartPress() const {
    return _isActivatedStartButton && Main::Annoy().IsEmpty();
}

// This is a check with a side effect, as a refusal opens the refill popup. Callers therefore ask
// it last, once nothing else can turn the press away.
bool UI_LobbyPanel_Home::RequireLife() {
    if (Main::Lives().CanPlay())
        return true;
    Main::UI().OpenPopup<UI_Popup_LivesRefill>()->Set();
    return false;
}

void UI_LobbyPanel_Home::OnButtonGameStart() {
    if (TakesStartPress() && NextStage() && RequireLife())
        StartStage(false);
}

// The mode is written before the switch is requested, so that the game scene finds it already set.
void UI_LobbyPanel_Home::StartStage(bool isEndless) {
    _isActivatedStartButton = false;
    StageState::IsEndlessMode = isEndless;
    Main::Scene().SwitchAsync(SceneName::Game);
}

void UI_LobbyPanel_Home::OnButtonSetting() {
    Main::UI().OpenPopup<UI_Popup_Settings>()->Set(!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_SAVE));
}

void UI_LobbyPanel_Home::OnButtonCrossPromotion() {
    Main::UI().OpenPopup<UI_Popup_CrossPromotion>()->Set();
}

void UI_LobbyPanel_Home::OnButtonStageList() {
    Main::UI().OpenPopup<UI_Popup_StageList>()->Set();
}

} // namespace wf
