// The piggy bank: every stage cleared from stage 15 on drops 100 gold into it, and the player can buy the bank out for
// its gold, paid as coins. A bank bought once fills to higher marks ever after. A full bank waits 24 hours for its
// buyer and then empties itself.
//
// The bank pays for a purchase itself, whether or not its popup is open: a purchase delivered again at start, or one
// that completes after the popup was closed, is paid for like any other.
#pragma once

#include "core/manager.h"
#include "engine/base/event.h"
#include "monetize/iap/product_ids.h"

#include <string>

namespace wf {

class PiggyBankPrefs;
class PlayPrefs;

enum class PiggyBankState { Accumulating, Purchasable, Full };
enum class PiggyBankPopupType { None, First, Mid, Max };

class PiggyBankManager final : public ContentManager {
public:
    static constexpr int GOLD_PER_WIN = 100;
    static constexpr int MIN_GOLD_FIRST = 1000;
    static constexpr int MAX_GOLD_FIRST = 1500;
    static constexpr int MIN_GOLD_REPEAT = 2000;
    static constexpr int MAX_GOLD_REPEAT = 3000;
    /// Seconds from the bank's filling up until it empties.
    static constexpr int64_t COUNTDOWN_DURATION = 86400;

    Event<> OnGoldChanged;
    Event<> OnCountdownExpired;
    /// A purchase was paid out, with the coins that it brought.
    Event<int> OnPurchasePaid;

    bool Initialize() override;
    bool IsContentUnlocked() const override;
    void OnForeground() override { CheckCountdownExpiry(); }
    void EnqueueAnnoying() override;

    bool HasPurchasedBefore() const;
    /// From here the bank can be bought.
    int MinGold() const { return HasPurchasedBefore() ? MIN_GOLD_REPEAT : MIN_GOLD_FIRST; }
    /// The bank takes no more than this.
    int MaxGold() const { return HasPurchasedBefore() ? MAX_GOLD_REPEAT : MAX_GOLD_FIRST; }
    int CurrentGold() const;
    bool IsPurchasable() const { return CurrentGold() >= MinGold(); }
    bool IsCountdownActive() const;
    bool CanAccumulate() const { return ShouldShowInLobby() && CurrentGold() < MaxGold(); }
    PiggyBankState GetState() const;

    /// Credits a cleared stage.
    void OnLevelClear();
    /// The last clear added gold.
    bool DidAccumulateThisRound() const { return _didAccumulateThisRound; }

    void StartCountdown();
    void CheckCountdownExpiry();
    /// -1 without a countdown.
    int64_t GetCountdownRemainSeconds() const;
    /// "hh:mm:ss", whole days left out.
    std::string GetCountdownRemainTimeText() const;

    /// The product that buys the bank now.
    Sku GetPurchaseSkuId() const;
    static bool IsBankProduct(const Sku& sku);
    /// Turns the gold into coins and empties the bank; the coins paid, 0 for an empty bank, which counts as no sale.
    int OnPurchaseComplete();

    /// Which of the bank's popups the lobby shows now, if any. Noting the middle and full popups as shown.
    PiggyBankPopupType CheckPopupTrigger();

    PiggyBankPrefs& Record() const { return *_piggyBankPrefs; }

private:
    void OnStorePurchase(const Sku& sku);

    PiggyBankPrefs* _piggyBankPrefs = nullptr;
    PlayPrefs* _playPrefs = nullptr;
    bool _didAccumulateThisRound = false;
};

} // namespace wf
