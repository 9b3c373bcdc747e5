/*
 * Fills a bank by a fixed step for a cleared stage, times how long a full one waits, and turns its
 * gold into coins when the store reports a sale. Gold, purchase count and countdown start live in
 * PiggyBankPrefs, so the marks, the state and the product on offer are worked out anew from that
 * record. Initialize must run first, since the record is read without a null check. Widgets learn
 * of changes through OnGoldChanged, raised after the record has been written.
 */
#include "collection/piggy_bank/piggy_bank_manager.h"

#include "collection/piggy_bank/ui_popup_piggy_bank.h"
#include "core/def.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "monetize/iap/iap.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/piggy_bank_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/rewards/item_collector.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

#include <fmt/format.h>

namespace wf {
namespace {

/// The bank opens to players who have come past stage 14.
constexpr int kUnlockStage = 15;

} // namespace

bool PiggyBankManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _piggyBankPrefs = &Prefs::Get<PiggyBankPrefs>();
    _playPrefs = &Prefs::Get<PlayPrefs>();
    IAPCallback::OnPurchaseCompleted.Add(this, &PiggyBankManager::OnStorePurchase);
    // Needs the record fetched above. A countdown that ran out while the game was closed empties
    // the bank here.
    CheckCountdownExpiry();
    return true;
}

bool PiggyBankManager::IsContentUnlocked() const {
    // Answers false while the play record has not been fetched, rather than reading through null.
    return _playPrefs && _playPrefs->Stage.Value() >= kUnlockStage;
}

bool PiggyBankManager::HasPurchasedBefore() const {
    return _piggyBankPrefs->PurchaseCount.Value() > 0;
}

int PiggyBankManager::CurrentGold() const {
    return _piggyBankPrefs->Gold.Value();
}

bool PiggyBankManager::IsCountdownActive() const {
    // A start time of 0 stands for no countdown.
    return _piggyBankPrefs->CountdownStartTime.Value() > 0;
}

PiggyBankState PiggyBankManager::GetState() const {
    // Full is tested first, because a full bank is purchasable too. Before any sale, 900 gold is
    // Accumulating, 1000 Purchasable and 1500 Full.
    if (CurrentGold() >= MaxGold())
        return PiggyBankState::Full;
    return IsPurchasable() ? PiggyBankState::Purchasable : PiggyBankState::Accumulating;
}

void PiggyBankManager::OnLevelClear() {
    // Cleared ahead of the early returns, so a stage that adds nothing does not keep the answer of
    // the one before.
    _didAccumulateThisRound = false;
    if (!ShouldShowInLobby())
        return;
    const int cap = MaxGold();
    const int gold = CurrentGold();
    if (gold >= cap)
        return;
    _piggyBankPrefs->Gold.SetValue(std::min(gold + GOLD_PER_WIN, cap));
    _didAccumulateThisRound = true;
    // With 1400 of 1500 in the bank, this clear reaches the cap and starts the clock. Later clears
    // return above, so they cannot push the start time on.
    if (gold + GOLD_PER_WIN >= cap && !IsCountdownActive())
        StartCountdown();
    OnGoldChanged();
}

void PiggyBankManager::StartCountdown() {
    _piggyBankPrefs->CountdownStartTime.SetValue(WallClock::UnixSeconds());
}

void PiggyBankManager::CheckCountdownExpiry() {
    // The bank empties once the difference reaches 86400 seconds. A clock set back makes it
    // smaller, even negative, and the bank goes on waiting.
    if (!IsCountdownActive() ||
        WallClock::UnixSeconds() - _piggyBankPrefs->CountdownStartTime.Value() < COUNTDOWN_DURATION)
        return;
    _piggyBankPrefs->ResetBank();
    // Written at once: the bank is emptied at a start, long before the next save, and a crash between must not bring
    // it back full for a clock that is then set back.
    Prefs::Save(PiggyBankPrefs::kKey);
    OnCountdownExpired();
    OnGoldChanged();
}

int64_t PiggyBankManager::GetCountdownRemainSeconds() const {
    if (!IsCountdownActive())
        return -1;
    return std::max<int64_t>(0, _piggyBankPrefs->CountdownStartTime.Value() + COUNTDOWN_DURATION -
                                    WallClock::UnixSeconds());
}

std::string PiggyBankManager::GetCountdownRemainTimeText() const {
    const int64_t seconds = GetCountdownRemainSeconds();
    if (seconds <= 0)
        return "00:00:00";
    // Whole days are left out: a clock set back shows the hours past them.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

Sku PiggyBankManager::GetPurchaseSkuId() const {
    return Sku(HasPurchasedBefore() ? "PiggyBank02" : "PiggyBank01");
}

bool PiggyBankManager::IsBankProduct(const Sku& sku) {
    // Both products count, whichever is on offer now: a late delivery may carry PiggyBank01 when
    // the offer has already moved to PiggyBank02.
    return sku == Sku("PiggyBank01") || sku == Sku("PiggyBank02");
}

int PiggyBankManager::OnPurchaseComplete() {
    const int amount = CurrentGold();
    if (amount <= 0)
        return 0;
    Prefs::Get<CurrencyPrefs>().AddCurrency(amount);
    // The first sale moves the marks from 1000 and 1500 to 2000 and 3000. The amount was read
    // before the reset, and listeners are told after it, so they draw the new marks.
    _piggyBankPrefs->PurchaseCount.SetValue(_piggyBankPrefs->PurchaseCount.Value() + 1);
    _piggyBankPrefs->ResetBank();
    OnGoldChanged();
    return amount;
}

void PiggyBankManager::OnStorePurchase(const Sku& sku) {
    if (!IsBankProduct(sku))
        return;
    const int amount = OnPurchaseComplete();
    Log::Info("[PiggyBank] {} paid {} coins.", sku.Value(), amount);
    if (amount <= 0)
        return;
    // The popup plays the coins from its button; without it they fly from the middle of the screen.
    if (Main::UI().GetPopup<UI_Popup_PiggyBank>())
        OnPurchasePaid(amount);
    else
        ItemCollector::Collect({CollectorItemType::Currency, amount}, Screen::Bounds().Center(),
                               {.direction = CollectorMoveDirection::Top});
}

PiggyBankPopupType PiggyBankManager::CheckPopupTrigger() {
    if (!ShouldShowInLobby())
        return PiggyBankPopupType::None;
    // First comes back on each call until the popup's Set marks the guide as seen; nothing is
    // noted here.
    if (!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_PIGGYBANK))
        return PiggyBankPopupType::First;
    // One call gives one popup: a bank already at its cap with neither flag set yields Mid now and
    // Max on the next call.
    if (!_piggyBankPrefs->ShownPopup2() && CurrentGold() >= MinGold()) {
        _piggyBankPrefs->SetShownPopup2(true);
        return PiggyBankPopupType::Mid;
    }
    if (!_piggyBankPrefs->ShownPopup3() && CurrentGold() >= MaxGold()) {
        _piggyBankPrefs->SetShownPopup3(true);
        return PiggyBankPopupType::Max;
    }
    return PiggyBankPopupType::None;
}

void PiggyBankManager::EnqueueAnnoying() {
    if (CheckPopupTrigger() != PiggyBankPopupType::None)
        Main::Annoy().EnqueuePopup<UI_Popup_PiggyBank>();
}

} // namespace wf
