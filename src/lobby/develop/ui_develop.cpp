/*
 * Opens the cheat panel after a run of taps, keeps its content behind a pad, and lets it change
 * save records and jump between stages. The hidden button decides whether the pad is needed and
 * hands that to Open; the pad panel sets DevModeFlags::SimpleDevelopOpen on the right code, which
 * the button and the stage loader read afterwards. Every stage change, from the field, the arrows,
 * the auto scroll or the loader, goes through UI_Develop::JumpTo, which alone checks the number.
 * InitializePad has to run before any Bind, since Bind searches the content node that it finds.
 */
#include "lobby/develop/ui_develop.h"

#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "engine/widgets/controls/input_field.h"
#include "events/progression/meow_chef/ui_popup_meow_chef.h"
#include "lobby/develop/dev_mode_flags.h"
#include "lobby/settings/support_config.h"
#include "save/account/account_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/events/sky_catsle_prefs.h"
#include "save/records/events/smelt_festival_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/play_prefs.h"
#include "stage/game_scene.h"
#include "ui/base/ui_toggle.h"
#include "ui/screens/ui_manager.h"

#include <charconv>

namespace wf {
namespace {

// Accepts a text only if all of it is one number that fits an int: "12" gives 12, while "12a", "
// 12", an empty text and 99999999999 give nothing. "-3" does parse, and is left for JumpTo to
// refuse.
std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

PlayPrefs& Play() {
    return Prefs::Get<PlayPrefs>();
}

} // namespace

// ---- UI_HiddenDevButton

void UI_HiddenDevButton::Initialize() {
    TabEffect = false;
    _clickCount = 0;
    SetEvent(this, &UI_HiddenDevButton::OnTap);
}

void UI_HiddenDevButton::OnTap() {
    if (DevModeFlags::SimpleDevelopOpen) {
        Open(true);
        return;
    }
    ++_clickCount;
    // The timer starts afresh with each tap; an older one left running would wipe the count in the
    // middle of a run.
    _coReset.Stop();
    _coReset = ResetLater();
    if (_clickCount < RequiredCount)
        return;
    // The 19th tap still returns above and the 20th gets here. Starting again from zero makes the
    // next opening without the code take a full run too.
    _clickCount = 0;
    _coReset.Stop();
    Open(false);
}

Task<> UI_HiddenDevButton::ResetLater() {
    co_await Seconds(ResetTime);
    _clickCount = 0;
}

void UI_HiddenDevButton::OnDisable() {
    _coReset.Stop();
    UI_Button::OnDisable();
}

void UI_OpenDevButton::Open(bool noPassword) {
    Main::UI().CreateComponent<UI_Develop>()->Set(noPassword);
}

// ---- UI_DevPadPanel

void UI_DevPadPanel::InitializePad() {
    _panel = Need("Panel");
    _passPad = Need("PassPassPassFass");
    _fieldPassword = _passPad->Find<InputField>();
    // The field is used without a test, so the pad must contain one.
    _fieldPassword->OnEndEdit.Add(this, &UI_DevPadPanel::OnPasswordChanged);
    // Without it, a tap that was not meant for the pad would leave the screen behind a pad that nobody can open.
    _passPad->Need<UI_Button>("btnClosePad").SetEvent(this, [this] { Main::UI().Destroy(this); });
}

void UI_DevPadPanel::ShowPad(bool noPassword) {
    _panel->SetActive(noPassword);
    _passPad->SetActive(!noPassword);
}

void UI_DevPadPanel::OnPasswordChanged(const std::string& text) {
    if (text.empty() || text != SupportConfig::Get().DeveloperAccessCode)
        return;
    DevModeFlags::SimpleDevelopOpen = true;
    ShowPad(true);
    _fieldPassword->SetTextSilently("");
    // Comes last, so that an override finds the content visible and the flag set.
    OnUnlocked();
}

// ---- UI_StageLoader

void UI_StageLoader::Initialize() {
    _inputField = &GetNode().Need<InputField>("InputField");
    _loader = Need("Loader");
    _toggle = Need<UI_Toggle>();
    _toggle->SetEvent(this, [this](bool on) { _loader->SetActive(on); });
    Need<UI_Button>("btnLoad")->SetEvent(this, [this] {
        // A text that is no whole number is ignored and stays in the field.
        if (const std::optional<int> stage = ParseInteger(_inputField->Text()))
            Load(*stage);
    });
    // Both arrows count from the current stage, not from the number typed in the field. From stage
    // 1 this asks for 0, which JumpTo refuses.
    Need<UI_Button>("Loader/btnPrev")->SetEvent(this, [this] { Load(UI_Develop::CurrentStageIndex() - 1); });
    Need<UI_Button>("Loader/btnNext")->SetEvent(this, [this] { Load(UI_Develop::CurrentStageIndex() + 1); });
}

void UI_StageLoader::Set() {
    _inputField->SetTextSilently(std::to_string(UI_Develop::CurrentStageIndex()));
    _toggle->SetIsOn(true);
}

void UI_StageLoader::Load(int stage) {
    // It has no pad of its own.
    if (DevModeFlags::SimpleDevelopOpen && UI_Develop::JumpTo(stage))
        _inputField->SetTextSilently(std::to_string(stage));
}

// ---- UI_Develop

void UI_Develop::Initialize() {
    // Has to come first: it finds the content node that the lines below search.
    InitializePad();
    _fieldStage = _panel->Find<InputField>();
    _fieldStage->SetContentType(ContentType::Integer);
    _stageLoader = Find<UI_StageLoader>();
    _fieldStage->OnEndEdit.Add(this, &UI_Develop::OnStageChanged);

    Bind("btnClear", [] { StageState::SetState(GameState::Success); });
    Bind("btnOver", [] {
        // The reason is stored before the state changes, so that whatever reacts to the failure
        // can already read it.
        StageState::FailureType = GameFailureType::TimeOver;
        StageState::SetState(GameState::Failed);
    });
    Bind("btnPrev", [this] { Jump(-1); });
    Bind("btnNext", [this] { Jump(+1); });
    Bind("btnAutoPrev", [this] { ToggleAutoScroll(-1); });
    Bind("btnAutoNext", [this] { ToggleAutoScroll(+1); });
    Bind("btnAddGold", [] {
        CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
        currency.AddCurrency(5000);
        currency.Currency.DisplayValueSync();
    });
    Bind("btnAddPassLevel", [] {
        auto& level = Prefs::Get<LuckyPassPrefs>().Level;
        level.SetValue(static_cast<uint8_t>(level.Value() + 1));
    });
    Bind("btnAddPassBonus", [] {
        LuckyPassPrefs& pass = Prefs::Get<LuckyPassPrefs>();
        pass.SetBonusStoredPoint(static_cast<uint16_t>(pass.BonusStoredPoint() + 1000));
    });
    Bind("btnAddMeta", [] { Prefs::Get<MetaPrefs>().MetaCurrency.Add(1000); });
    Bind("btnAddRocket", [] { Prefs::Get<CurrencyPrefs>().Rocket.Add(100); });
    Bind("btnAddWeekly", [] { Prefs::Get<LeaderboardPrefs>().MyScore.Add(5); });
    Bind("btnSkyCatsleProgress", [] {
        auto& level = Prefs::Get<SkyCatslePrefs>().Level;
        level.SetValue(static_cast<uint8_t>(level.Value() + 1));
    });
    // Bind demands its button, so one that the layout may lack is looked up beforehand.
    if (Find("btnSmeltFestivalLevel"))
        Bind("btnSmeltFestivalLevel", [] {
            SmeltFestivalPrefs& festival = Prefs::Get<SmeltFestivalPrefs>();
            festival.CurrentStep.Add(1);
            festival.CurrentXP.SetValue(0);
        });
    if (Find("btnSmeltFestivalStreak"))
        Bind("btnSmeltFestivalStreak", [] { Prefs::Get<SmeltFestivalPrefs>().StreakCount.Add(1); });
    Bind("btnClearData", [] { Main::Account().ClearCloudData(); });
    // Nothing else opens the hidden chef. The cheat panel lies over every screen, so it goes first.
    Bind("btnMeowChef", [this] {
        Main::UI().Destroy(this);
        UI_MeowChefIcon::OpenChef();
    });
    Bind("btnClose", [this] { Main::UI().Destroy(this); });
}

void UI_Develop::Bind(std::string_view button, Action action) {
    _panel->Need<UI_Button>(button).SetEvent(this, std::move(action));
}

// The stage field and the loader are filled even while the pad is up, so they are ready when it
// goes.
void UI_Develop::Set(bool noPassword) {
    ShowPad(noPassword);
    ShowStage();
    if (_stageLoader)
        _stageLoader->Set();
}

int UI_Develop::CurrentStageIndex() {
    // Between two stages there is none on the board: the saved one is next.
    return StageState::CurrentStage ? StageState::CurrentStage->Index : Play().Stage.Value();
}

// A refused number returns false before anything is written. Otherwise the saved stage is set
// first and the game started second, so that a start that reads the record gets the new number.
// With no game scene only the record changes, and the result is still true.
bool UI_Develop::JumpTo(int stage) {
    if (stage < 1 || !Main::Data().GetStageData(stage))
        return false;
    Play().Stage.SetValue(stage);
    Play().Stage.DisplayValueSync();
    if (GameScene* scene = GameScene::Current())
        scene->StartGame();
    return true;
}

void UI_Develop::ShowStage() {
    _fieldStage->SetTextSilently(std::to_string(CurrentStageIndex()));
}

void UI_Develop::Jump(int step) {
    JumpTo(CurrentStageIndex() + step);
    // Runs after a refused jump as well: on stage 1, a step of -1 asks for 0 and the field shows 1
    // again.
    ShowStage();
}

// Either auto button stops a running scroll, whatever its direction. To turn round, it takes one
// tap to stop and another to start.
void UI_Develop::ToggleAutoScroll(int step) {
    if (_autoScrollCoroutine.IsRunning()) {
        _autoScrollCoroutine.Stop();
        return;
    }
    _autoScrollCoroutine = AutoScroll(step);
}

Task<> UI_Develop::AutoScroll(int step) {
    while (true) {
        Jump(step);
        co_await Seconds(0.1f);
    }
}

void UI_Develop::OnStageChanged(const std::string& text) {
    if (const std::optional<int> stage = ParseInteger(text))
        JumpTo(*stage);
    // Puts the real stage back over an entry that was no number or had no stage.
    ShowStage();
}

void UI_Develop::OnDisable() {
    // Otherwise the scroll could go on changing stages after the panel has closed.
    _autoScrollCoroutine.Stop();
    UI_Canvas::OnDisable();
}

} // namespace wf
