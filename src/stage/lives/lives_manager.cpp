/*
 * Keeps the count, the start of the running refill period and the end of unlimited lives in
 * CurrencyPrefs, with TimeMin standing for "none" in both times. Nothing counts down here: Update
 * compares the stored times with the present and hands out what is due. Use and Add change the
 * count and then call UpdateRefillTime, which starts or clears the period.
 */
#include "stage/lives/lives_manager.h"

#include "core/main.h"
#include "core/time/time_utilities.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "stage/lives/ui_popup_lives_refill.h"
#include "ui/screens/annoy_manager.h"

namespace wf {
namespace {

using TimeUtilities::TimeMin;

/// What the first premium reward of the lucky pass adds to the maximum.
constexpr int kBonusLives = 3;

CurrencyPrefs& Wallet() {
    return Prefs::Get<CurrencyPrefs>();
}

} // namespace

bool LivesManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // Lives that grew back while the game was closed are handed out first; the refill clock is
    // then set to suit the new count.
    Update();
    UpdateRefillTime();
    return true;
}

void LivesManager::EnqueueAnnoying() {
    if (!CanPlay())
        Main::Annoy().EnqueuePopup<UI_Popup_LivesRefill>();
}

int LivesManager::Max() const {
    return CurrencyPrefs::MaxLives + (Prefs::Get<LuckyPassPrefs>().IsPremiumRewardReceived(0) ? kBonusLives : 0);
}

int LivesManager::Current() const {
    return Wallet().Lives.Value();
}

bool LivesManager::IsUnlimited() const {
    return Wallet().LivesUnlimitedRemainTime.Value() != TimeMin;
}

// Ten minutes into a period, 30 - 10 leaves 20 minutes, or 1200 seconds. fmod keeps the sign of a
// negative time: -70 becomes -10 and gives 40 minutes, so the answer stays under an hour however
// far the clock went back.
PelluTime LivesManager::RemainTime() const {
    if (Wallet().LivesUseTime() == TimeMin || IsFull())
        return {};
    const float elapsed = TimeUtilities::GetElapsedTime(Wallet().LivesUseTime());
    if (elapsed >= RefillInterval)
        return {};
    // After the device's clock was set back, the elapsed time is negative.
    return PelluTime(static_cast<int>((RefillInterval - std::fmod(elapsed, float{RefillInterval})) * 60));
}

PelluTime LivesManager::UnlimitedRemainTime() const {
    return PelluTime(TimeUtilities::GetRemaingSeconds(Wallet().LivesUnlimitedRemainTime.Value()));
}

void LivesManager::Update() {
    UpdateUnlimited();
    UpdateLives();
}

bool LivesManager::Use(int amount) {
    if (IsUnlimited())
        return true;
    if (Current() < amount)
        return false;
    Wallet().Lives.Add(-amount);
    UpdateRefillTime();
    return true;
}

void LivesManager::Add(int amount) {
    if (amount <= 0)
        return;
    // The amount is capped before the addition as well, so a huge one cannot overflow the sum.
    Wallet().Lives.SetValue(std::min(Max(), Current() + std::min(amount, Max())));
    UpdateRefillTime();
}

void LivesManager::AddBonusLives() {
    Add(kBonusLives);
}

void LivesManager::AddUnlimitedTime(int minutes) {
    if (minutes <= 0)
        return;
    UpdateUnlimited(); // Minutes added to an end that has passed would be lost.
    PrefValue<int64_t>& end = Wallet().LivesUnlimitedRemainTime;
    end.SetValue(IsUnlimited() ? TimeUtilities::GetLaterTime(end.Value(), minutes)
                               : TimeUtilities::GetLaterTime(minutes));
}

void LivesManager::UpdateLives() {
    const int64_t periodStart = Wallet().LivesUseTime();
    // Whole periods only: after 95 minutes 3 lives are due, the start moves on by 90 minutes, and
    // 5 minutes remain counted.
    const int due = static_cast<int>(TimeUtilities::GetElapsedTime(periodStart) / RefillInterval);
    if (due <= 0 || IsFull())
        return;
    // What has run of the next period counts towards the next life.
    Wallet().SetLivesUseTime(TimeUtilities::GetLaterTime(periodStart, std::min(due, Max()) * RefillInterval));
    // Must follow the new start time. If this fills the lives, Add clears that time, and setting
    // it afterwards would leave the clock running with nothing missing.
    Add(due);
}

void LivesManager::UpdateUnlimited() {
    if (IsUnlimited() && UnlimitedRemainTime().IsPellu())
        Wallet().LivesUnlimitedRemainTime.SetValue(TimeMin);
}

// A period that already runs keeps its start, so losing a second life does not delay the first
// one's return.
void LivesManager::UpdateRefillTime() {
    if (IsFull())
        Wallet().SetLivesUseTime(TimeMin);
    else if (Wallet().LivesUseTime() == TimeMin)
        Wallet().SetLivesUseTime(TimeUtilities::TimeCurrent());
}

} // namespace wf
