/*
 * Fills the three contents of the fail panel. The main one passes taps on as events and leaves the
 * decisions to the panel. The other two show what giving up costs, on turning pages or on a slider
 * that runs down from the streak's multiplier.
 */
#include "stage/results/ui_stage_failed_contents.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/controls/slider.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "monetize/offerwall/almedia_manager.h"
#include "save/prefs.h"
#include "save/records/device/almedia_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/widgets/ui_horizontal_scroll_view.h"
#include "stage/flow/game_continue_handler.h"
#include "stage/lives/lives_manager.h"
#include "stage/results/ui_fail_page_view.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/ui_currency_info.h"
#include "ui/widgets/ui_price.h"

namespace wf {
namespace {

constexpr float kSliderDelay = 1.5f;

} // namespace

void UI_StageFailed_MainContent::Initialize() {
    // The price, buttons and offers are looked up from the panel, not below this content, so it
    // must sit inside a UI_Panel.
    _panel = &GetNode().FindInParents<UI_Panel>()->GetNode();
    _txtCurrency = &_panel->Need<UI_Price>("txtCurrency");
    _btnContinue = &_panel->Need<UI_Button>("btnContinue");
    _offers = &_panel->Need<UI_HorizontalScrollView>();
    _btnFreeCash = &_panel->Need<UI_Button>("btnFreeCash").SetEvent(this, [this] { OnFreeCashRequested(); });

    UI_Button& holdToSee = _panel->Need<UI_Button>("btnHoldToSee");
    holdToSee.OnButtonDown.Add(this, [this] { OnHoldDown(); });
    holdToSee.OnButtonUp.Add(this, [this] { OnHoldUp(); });
}

void UI_StageFailed_MainContent::Set() {
    SetShown(true);
    _offers->Set(1);
    _offers->EnableButtons();
    _panel->Need<UI_CurrencyInfo>().Set();
    _txtCurrency->Set(GameContinueHandler::ContinueCurrency());
    UpdateFreeCash();
    // OnDisable takes this listener off again.
    UI_Popup_FreeCash::OnRedDotChanged.Add(this, &UI_StageFailed_MainContent::UpdateFreeCash);
}

void UI_StageFailed_MainContent::OnDisable() {
    UI_Popup_FreeCash::OnRedDotChanged.Remove(this);
}

// The continue button gets its action here, not in Initialize, so it does nothing until the panel
// calls this.
void UI_StageFailed_MainContent::EnableButtons() {
    _btnContinue->SetEvent(this, [this] { OnContinueRequested(); });
    _offers->EnableButtons();
}

void UI_StageFailed_MainContent::DisableButtons() {
    _btnContinue->RemoveEvent(this);
    _offers->DisableButtons();
}

void UI_StageFailed_MainContent::UpdateFreeCash() {
    const AlmediaPrefs& offerWall = Prefs::Get<AlmediaPrefs>();
    const bool isUnlocked = Prefs::Get<PlayPrefs>().Stage.Value() >= Def::LEVEL_FREECASH_REVEAL;
    _btnFreeCash->SetShown(isUnlocked && !offerWall.HadReward());
    // The dot marks the time between the click on the link and the reward.
    _btnFreeCash->GetNode().Need("imgRedDot").SetActive(offerWall.HasClickedLink() && !offerWall.HadReward());
}

void UI_StageFailed_RetryContent::Set() {
    SetShown(true);
    // While unlimited lives run, giving up costs no life, so that page of what is at stake is left out.
    GetNode().Need("LoseLifePage").SetActive(!Main::Lives().IsUnlimited());
    // This comes after the switch above, since Set makes its markers from the page count of that
    // moment.
    Need<UI_FailPageView>()->Set();
}

void UI_StageFailed_SmeltFestivalContent::Set() {
    SetShown(true);
    // The loop finds its stop by exact match: 24.99 rounds to 25, at stop 3, while 24 would fall
    // back to stop 0.
    const int multiplier = RoundToInt(Main::SmeltFestival().XPMultiplier());
    Need<UI_Text>("txtFailed")
        ->SetText(Main::Locale().Get("General", StageArt::kSmeltFestivalLoss, "amount", multiplier));
    _sliderLoop.Play(this, *Need<Slider>("Slider"), *Need<UI_Text>("txtHandle"), multiplier, kSliderDelay);
}

} // namespace wf
