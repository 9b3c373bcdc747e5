/*
 * Fills the bar from the stage's state and the saved records, then keeps it current through
 * events. Set does the whole dressing and calls Listen, which subscribes to the game timer, the
 * scene and the time bonus. All those subscriptions belong to _listening, and OnDisable drops them
 * together. From then on the timer's seconds drive the clock text and the warnings, while the
 * scene's events switch the retry button. The ticket button stops the game's time while its popup
 * is open.
 */
#include "stage/hud/ui_stage_hud.h"

#include "core/audio/audio_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "engine/render/material.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat_gimmicks/traits/cat_angry.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/play_prefs.h"
#include "stage/game_scene.h"
#include "stage/hud/hud_art.h"
#include "stage/hud/timer_warnings.h"
#include "stage/hud/ui_increase_time.h"
#include "stage/hud/ui_infinite_time_ticket_fx.h"
#include "stage/quit/ui_popup_retry.h"
#include "stage/ticket/ui_popup_purchase_infinite_time_ticket.h"
#include "stage/ticket/ui_popup_use_infinite_time_ticket.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"
#include "ui/ui_art.h"
#include "ui/ui_links.h"

namespace wf {
namespace {

constexpr Color kInertTint{0.2f, 0.2f, 0.2f, 1};

// Any difficulty without a case of its own gets the normal outline.
TMPMaterialType OutlineOf(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Hard:
        return TMPMaterialType::StageHard;
    case Difficulty::SuperHard:
        return TMPMaterialType::StageVeryHard;
    default:
        return TMPMaterialType::StageNormal;
    }
}

// Returns the base type, because the two popups that OnButtonInfiniteTimeTicket chooses between
// must have one type in its conditional expression.
template <class Popup>
UI_Popup* OpenAndSet() {
    Popup* popup = Main::UI().OpenPopup<Popup>();
    popup->Set();
    return popup;
}

} // namespace

void UI_StageHUD::Initialize() {
    TimerEffect = Need("TimerEffect");
    _imgPanel = Need<UI_Image>("Panel");
    _imgLevelInfo = Need<UI_Image>("LevelInfo");
    _imgTimerTitle = Need<UI_Image>("TimerTitle");
    _imgTime = Need<UI_Image>("Time");
    _imgInfinite = Need<UI_Image>("imgInfinite");
    _txtTime = Need<UI_Text>("txtTime");
    _txtLevel = Need<UI_Text>("txtLevel");
    _txtLevelLabel = Need<UI_Text>("txtLevelLabel");
    _warnings = Need<TimerWarnings>();
    _btnRetry = &Need<UI_Button>("btnRetry")->SetEvent(this, &UI_StageHUD::OnButtonRetry);
    _btnInfiniteTimeTicket =
        &Need<UI_Button>("btnInfiniteTimeTicket")->SetEvent(this, &UI_StageHUD::OnButtonInfiniteTimeTicket);
}

// Effects of an earlier stage are cleared first. Infinite time is read once and handed on, so that
// the art, the clock and the ticket button agree with each other. The ticket button shows only
// while time is finite and from the reveal level on.
void UI_StageHUD::Set() {
    TimerEffect->SetActive(false);
    _warnings->StopAll();
    const bool isInfinite = Prefs::Get<PlayPrefs>().IsInfiniteTime();
    Dress(isInfinite);
    ShowLevel();
    Listen();
    ShowInfinite(isInfinite);
    _btnInfiniteTimeTicket->SetShown(!isInfinite &&
                                     StageState::CurrentStage->Index >= Def::LEVEL_INFINITETIMETICKET_REVEAL);
}

Vec2 UI_StageHUD::GetTimerPosition() const {
    return _imgTime->GetNode().WorldPosition();
}

// While time is frozen the ice stays on the clock, so that disabling the bar does not end the look
// of a booster that still works.
void UI_StageHUD::OnDisable() {
    _listening.Reset();
    if (!StageState::IsFrozen)
        TimerEffect->SetActive(false);
}

// The level plate and the outlines follow the difficulty alone; the other sprites follow infinite
// time too. Both arms of the material choice are needed, since the bar can be dressed again after
// infinite time has run out.
void UI_StageHUD::Dress(bool isInfinite) {
    const Difficulty difficulty = StageState::CurrentStage->Difficulty;
    _imgPanel->SetSprite(HudArt::TimerBar(difficulty, isInfinite));
    _imgTimerTitle->SetSprite(HudArt::TimerClock(difficulty, isInfinite));
    _imgTime->SetSprite(HudArt::TimerPanel(difficulty, isInfinite));
    _btnRetry->GetImage().SetSprite(HudArt::RetryButton(difficulty, isInfinite));
    _imgLevelInfo->SetSprite(HudArt::LevelPlate(difficulty));
    _txtLevel->SetMaterial(OutlineOf(difficulty));
    _txtLevelLabel->SetMaterial(OutlineOf(difficulty));

    for (UI_Image* gilded : std::array<UI_Image*, 3>{_btnRetry, _imgPanel, _imgTimerTitle})
        gilded->GetImage().SetMaterial(isInfinite ? Material::Get(HudArt::kGoldenMaterial) : std::optional<Material>());
}

void UI_StageHUD::ShowLevel() {
    const bool isArena = StageState::IsEndlessMode;
    _txtLevelLabel->SetKey(isArena ? HudArt::kRoundLabel : UiArt::kLevel);
    // The score counts from zero and the label from one: a score of 4 shows round 5.
    _txtLevel->SetText(isArena ? Prefs::Get<EndlessLeaguePrefs>().ArenaScore.Value() + 1
                               : StageState::CurrentStage->Index);
}

// The icon and the clock text take turns in the same bar. The icon is shown first and then handed
// to the effect, which hides it until the badge lands. A live effect is not created twice, so
// calling Set again does not replay the flight. When time is finite, the exchange empties the
// handle as the effect is destroyed, and a later infinite stage can make a new one.
void UI_StageHUD::ShowInfinite(bool isInfinite) {
    _imgInfinite->SetShown(isInfinite);
    _txtTime->SetShown(!isInfinite);
    if (!isInfinite) {
        Main::UI().Destroy(std::exchange(_infiniteFx, nullptr));
    } else if (!_infiniteFx) {
        _infiniteFx = Main::UI().CreateComponent<UI_InfiniteTimeTicket_Fx>();
        _infiniteFx->Set(_imgInfinite->GetNode());
    }
}

void UI_StageHUD::Listen() {
    if (NyoTimer* timer = Main::Time()[TimerKey::GameTime]) {
        timer->OnSecond.Add(&_listening, [this](const NyoTimer& ticked) { OnTimerSecond(ticked); });
        // Called once by hand, so that the clock is right at once and not only after the next
        // tick.
        OnTimerSecond(*timer);
    }
    if (GameScene* scene = GameScene::Current()) {
        // Retry is inert from the moment the game is ready until it starts.
        scene->OnGameReady.Add(&_listening, [this] { SetRetryActive(false); });
        scene->OnGameStart.Add(&_listening, [this] { SetRetryActive(true); });
        UiLinks::OnShowTimeIncrease.Add(&_listening, [this](int seconds) { ShowTimeIncrease(seconds); });
        GameEvents::OnGameClear.Add(&_listening, [this] { _warnings->StopAll(); });
    }
}

void UI_StageHUD::OnTimerSecond(const NyoTimer& timer) {
    _txtTime->SetText(timer.IsUnlimited ? "∞" : timer.GetTimeString());
    // The fraction is cut off, not rounded: 10.9 seconds reach the warnings as 10.
    _warnings->UpdateTimerEffects(static_cast<int>(timer.Current()));
}

// The floating text is made under the parent of the clock's text, because the position passed to
// Set is measured in that parent. Zero and negative amounts make neither sound nor text.
void UI_StageHUD::ShowTimeIncrease(int seconds) {
    if (seconds <= 0)
        return;
    Main::Audio().PlaySFX(SFX::ExtraTime);
    const Node& time = _txtTime->GetNode();
    Main::UI().CreateComponent<UI_IncreaseTime>(time.Parent())->Set(seconds, time.Position());
}

void UI_StageHUD::SetRetryActive(bool isActive) {
    _btnRetry->SetActive(isActive, false).SetColor(isActive ? Color::White() : kInertTint);
}

void UI_StageHUD::OnButtonRetry() {
    // A stage that is over has its result panel on the way.
    if (StageState::State() != GameState::Failed && StageState::State() != GameState::Success)
        Main::UI().OpenPopup<UI_Popup_Retry>()->Set(false);
}

// Freezes the stage and pauses time before either popup opens; a player who owns a ticket is asked
// to use it, any other to buy one. Closing puts back the earlier freeze: if the clock booster had
// set it, wasFrozen is true and the stage stays frozen.
void UI_StageHUD::OnButtonInfiniteTimeTicket() {
    if (Prefs::Get<PlayPrefs>().IsInfiniteTime())
        return;
    // The clock booster may be holding the time already, and goes on doing so afterwards.
    const bool wasFrozen = std::exchange(StageState::IsFrozen, true);
    Main::Time().Pause = true;
    UI_Popup* popup = Prefs::Get<CurrencyPrefs>().InfiniteTimeTicket.Value() > 0
                          ? OpenAndSet<UI_Popup_UseInfiniteTimeTicket>()
                          : OpenAndSet<UI_Popup_PurchaseInfiniteTimeTicket>();
    popup->OnClosed.Add(this, [wasFrozen] {
        StageState::IsFrozen = wasFrozen;
        Main::Time().Pause = false;
        // Comes last, after the freeze and the pause have their new values, so that the angry cats
        // refresh against the state that now holds.
        for (const CatAngry* angry : Main::Cat().GetCatGimmicks<CatAngry>())
            angry->RefreshPause();
    });
}

} // namespace wf
