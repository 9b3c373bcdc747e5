/*
 * Ties the save records to the game by events: Connect merely subscribes, and the work happens
 * when the data manager, the scene manager or the stage raises them. PrefsInitialize loads the
 * records, settles the streak and begins to listen for rewards. Many values have a stored side and
 * a displayed side; PrefsSync levels the two, while OnItemReceived moves only the displayed one.
 */
#include "app/save_bootstrap.h"

#include "core/data/data_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"
#include "platform/settings.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "ui/rewards/item_display.h"

namespace wf::SaveBootstrap {
namespace {

void PrefsInitialize(bool startAfresh) {
    if (startAfresh)
        Prefs::DeleteAll();
    Prefs::Initialize();

    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    // TimeMin stands for a time that was never set, so the first session is stamped once and later
    // runs leave it alone.
    if (play.FirstSessionTime() == Def::TimeMin)
        play.SetFirstSessionTime(Def::TimeCurrent());
    CheckStreak();
    play.SetLastSessionTime(Def::TimeCurrent());
    ItemDisplay::OnItemReceived.Add(OnItemReceived);
}

void PrefsSync() {
    // The fold calls DisplayValueSync on the arguments from left to right, whatever their types.
    const auto sync = [](auto&... values) { (values.DisplayValueSync(), ...); };
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    sync(currency.Currency, currency.Lives, currency.LivesUnlimitedRemainTime, currency.Clock, currency.Balloon,
         currency.Churu);
    sync(Prefs::Get<PlayPrefs>().Stage, Prefs::Get<LuckyPassPrefs>().IsPurchased, profile.ProfileAvatarType,
         profile.ProfileFrameType);
}

/// A phone goes to the background before it dies. A desktop may play for hours and then lose power.
void SaveProgress() {
    Prefs::SaveAll();
    Settings::Save();
}

} // namespace

void Connect(bool startAfresh) {
    // The flag is captured by value, since the event is raised after Connect has returned.
    Main::Data().OnPrefsInitialize.Add([startAfresh] { PrefsInitialize(startAfresh); });
    Main::Data().OnPrefsSync.Add(PrefsSync);
    Main::Scene().OnLeavingScene.Add(SaveProgress);
    GameEvents::OnPlayReady.Add(SaveProgress);
    StageState::OnPlayStarted.Add(SaveProgress);
}

void CheckStreak() {
    AdditionalPrefs& additional = Prefs::Get<AdditionalPrefs>();
    // An unset or unreadable time lies long ago.
    const DateTime last = DateTime::FromBinary(Prefs::Get<PlayPrefs>().LastSessionTime()).value_or(DateTime{});
    // Calendar dates are compared, not hours. From 23:50 to 00:10 is one day, and a streak of 4
    // becomes 5; three days away starts again at 1, and so does a clock set back. A second start
    // on the same day gives 0 and changes nothing.
    const int days = (DateTime::Now().Date() - last.ToLocalTime().Date()).Days();
    if (days != 0)
        additional.SetConsecutiveLoginDays(days == 1 ? additional.ConsecutiveLoginDays() + 1 : 1);
}

void OnItemReceived(CollectorItemType type, int amount) {
    // Works on the displayed value alone: with 3 shown and an amount of 2, the counter goes to 5
    // and the stored value stays as it is.
    const auto raise = [amount](auto& value) { value.SetDisplayValue(value.DisplayValue() + amount); };
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    // clang-format off
    switch (type) {
    // Currency jumps to its stored total whatever the amount, while the cases below climb by the
    // amount that arrived.
    case CollectorItemType::Currency:       return currency.Currency.DisplayValueSync();
    case CollectorItemType::Lives:          return raise(currency.Lives);
    case CollectorItemType::UnlimitedLives: return raise(currency.LivesUnlimitedRemainTime);
    case CollectorItemType::Clock:          return raise(currency.Clock);
    case CollectorItemType::Balloon:        return raise(currency.Balloon);
    case CollectorItemType::Churu:          return raise(currency.Churu);
    case CollectorItemType::Rocket:         return raise(currency.Rocket);
    default:                                return;
    }
    // clang-format on
}

} // namespace wf::SaveBootstrap
