// This month's lucky pass: the level reached, and the rewards claimed on its free and premium tracks.
#pragma once

#include "core/time/date_time.h"
#include "save/pref_value.h"

#include <map>

namespace wf {

struct LuckyPassReceiveReward {
    bool NormalReceived = false;
    bool PremiumReceived = false;

    void ListMembers(MemberList& list);
};

class LuckyPassPrefs final : public PrefRecord<LuckyPassPrefs> {
public:
    static constexpr std::string_view kKey = "LuckyPassPrefs";
    using Claims = std::map<uint8_t, LuckyPassReceiveReward>;

    PrefValue<uint8_t> Level{0, this};
    PrefValue<uint8_t> Progress{0, this};
    /// The premium track has been bought.
    PrefValue<bool> IsPurchased{false, this};
    /// The premium bonus has been collected.
    PrefValue<bool> IsGetBonus{false, this};

    uint8_t ProgressPoint() const { return _progressPoint; }
    void SetProgressPoint(uint8_t value) { Change(_progressPoint, value); }
    /// When this pass began, as a binary date-time.
    int64_t LastMonthTime() const { return _lastMonthTime; }
    void SetLastMonthTime(int64_t value) { Change(_lastMonthTime, value); }
    uint8_t BonusPoint() const { return _bonusPoint; }
    void SetBonusPoint(uint8_t value) { Change(_bonusPoint, value); }
    uint16_t BonusStoredPoint() const { return _bonusStoredPoint; }
    void SetBonusStoredPoint(uint16_t value) { Change(_bonusStoredPoint, value); }
    bool ShownPurchasePopup() const { return _shownPurchasePopup; }
    void SetShownPurchasePopup(bool value) { Change(_shownPurchasePopup, value); }

    const Claims& ReceiveRewards() const { return _receiveRewards; }
    void SetReceiveRewards(Claims claims) { Store(_receiveRewards, std::move(claims)); }
    /// A level that was never asked about is given an entry with nothing claimed.
    const LuckyPassReceiveReward& GetRewardInfo(uint8_t level);
    bool IsNormalRewardReceived(uint8_t level) { return GetRewardInfo(level).NormalReceived; }
    bool IsPremiumRewardReceived(uint8_t level) { return GetRewardInfo(level).PremiumReceived; }
    void SetRewardReceived(uint8_t level, bool received, bool isPremium);

private:
    void ListMembers(MemberList& list) override;

    uint8_t _progressPoint = 0;
    int64_t _lastMonthTime = DateTime::UtcNow().ToBinary();
    uint8_t _bonusPoint = 0;
    uint16_t _bonusStoredPoint = 0;
    uint16_t _bonusKeyPoint = 0; ///< only kept in the file
    bool _shownPurchasePopup = false;
    Claims _receiveRewards;
};

} // namespace wf
