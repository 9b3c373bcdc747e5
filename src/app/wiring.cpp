/*
 * Joins lower modules to higher ones by filling callback slots, adding event handlers and storing
 * one plain pointer, so the lower ones need not include the higher. ConnectFloors runs three
 * groups: core, save and interface. Most handlers look up their manager through Main only when
 * they are called, but some lines take a manager's address at once, so those managers must exist
 * before ConnectFloors runs. An assignment replaces what a slot held, while Add puts a handler on
 * an event.
 */
#include "app/wiring.h"

#include "app/boot/main_initializer.h"
#include "board/board.h"
#include "board/board_manager.h"
#include "board/input/input_controller.h"
#include "collection/cards/card_manager.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/boot/version_update_checker.h"
#include "core/main.h"
#include "core/resources/resource_util.h"
#include "core/scenes/screen_manager.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "events/competitive/competition/competition_sprite.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "lobby/alerts/ui_panel_update_alert.h"
#include "lobby/profile/profile_manager.h"
#include "lobby/profile/ui_panel_profile_selector.h"
#include "monetize/analytics/direct_events.h"
#include "monetize/analytics/event_manager.h"
#include "save/account/account_manager.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "shop/packages/package_manager.h"
#include "shop/store/ui_panel_store.h"
#include "stage/lives/lives_manager.h"
#include "stage/lives/ui_popup_lives_refill.h"
#include "ui/screens/ui_manager.h"
#include "ui/ui_links.h"

namespace wf {
namespace {

// Looks the board up at each call, so a change of stage needs no new wiring. With no current board
// the answer is empty, not an extent of zero.
std::optional<BoardExtent> ExtentOfBoard() {
    const Board* board = Main::Board().Current();
    return board ? std::optional(BoardExtent{board->Size(), board->Center()}) : std::nullopt;
}

void PayUpdateBonus(int coins) {
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    currency.AddCurrency(coins);
    currency.Currency.DisplayValueSync();
}

// The panel only learns whether the update is forced: each type other than Force arrives as false.
// If no panel opens, the alert is dropped.
void ShowUpdateAlert(UpdateType type) {
    if (auto* panel = Main::UI().OpenPanel<UI_Panel_UpdateAlert>())
        panel->Set(type == UpdateType::Force);
}

// An empty answer means there is nothing to tell, because the season is active.
std::optional<std::string> CardSeasonNotice() {
    if (Main::Card().GetSeasonStatus() == CardSeasonStatus::Active)
        return std::nullopt;
    return Main::Card().GetSeasonRemainTimeText();
}

void ConnectCore() {
    Runtime::OnFocusChanged.Add([](bool hasFocus) { AudioDevice::SetPaused(!hasFocus); });
    Main::Screen().CurrentBoard = ExtentOfBoard;
    // Wrapped in a lambda so that the pass type is read at each call, not fixed at start-up.
    ResourceUtil::CurrentPassType = [] { return Main::Lucky().LuckyPassType(); };
    VersionUpdateChecker::OnBonus.Add(PayUpdateBonus);
    VersionUpdateChecker::SaveAndWait = Prefs::SaveAllAndWait;
    VersionUpdateChecker::OnAlert.Add(ShowUpdateAlert);
}

void ConnectSave() {
    Main::Account().ShowAccountAlert = MainInitializer::ShowAccountAlert;
    // The package manager's address is taken here, so it must outlive its use by the event.
    Main::Account().OnRestored.Add(&Main::Package(), &PackageManager::ValidatePurchase);
    AdditionalPrefs::OnAdWatchMilestone.Add([](int count) {
        SendAttributionEvent("bpw_ad_watch", {{"count", count}});
    });
}

void ConnectInterface() {
    Main::UI().OnOpening.Add(InputController::ResetCurrentBox);
    UiLinks::CardSeasonNotice = CardSeasonNotice;
    UiLinks::OnCardPackWon.Add(&Main::Card(), &CardManager::GetCardPack);
    UiLinks::OnElixirWon.Add(&Main::MeowChef(), &MeowChefManager::AddElixir);
    // A plain pointer, not a lookup: it must be set again if the lives manager is ever made anew.
    UiLinks::Lives = &Main::Lives();
    UiLinks::OnLivesRefillWanted.Add([] { Main::UI().OpenPopup<UI_Popup_LivesRefill>()->Set(); });
    UiLinks::HasFrame = [](ProfileGroup group) {
        return ProfileExtensions::GetFrameType(group) != ProfileFrameType::Frame_None;
    };
    UiLinks::ConceptMaterial = CompetitionSprite::GetConceptMaterialKey;
    UiLinks::OnProfileWon.Add(
        [](ProfileGroup group) { Main::UI().OpenPanel<UI_Panel_GetProfile_InfoPage>()->Set(group); });
    UiLinks::OnStoreWanted.Add([] {
        if (UI_Panel_Store* store = Main::UI().OpenPanel<UI_Panel_Store>())
            store->Set();
    });
    UiLinks::OnLoadingScreenShown.Add(
        [](std::string_view page) { Main::Event().SendEvent("te_view_loading_screen", "loading_step", page); });
}

} // namespace

void ConnectFloors() {
    ConnectCore();
    ConnectSave();
    ConnectInterface();
}

} // namespace wf
