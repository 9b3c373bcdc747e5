/*
 * Lists the pass's fields for the save format and keeps the claims, one entry per level with a
 * flag for each track. Reading a level creates its entry, so even a query can change the record.
 */
#include "save/records/lucky_pass_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void LuckyPassReceiveReward::ListMembers(MemberList& list) {
    list.Add("NormalReceived", NormalReceived, "NormalReceived");
    list.Add("PremiumReceived", PremiumReceived, "PremiumReceived");
}

void LuckyPassPrefs::ListMembers(MemberList& list) {
    list.Add("_level", Level, "Level");
    list.Add("_progress", Progress, "Progress");
    list.Add("_isPurchased", IsPurchased, "IsPurchased");
    list.Add("_isGetBonus", IsGetBonus, "IsGetBonus");
    list.Add("_progressPoint", _progressPoint, "ProgressPoint");
    list.Add("_lastMonthTime", _lastMonthTime, "LastMonthTime");
    list.Add("_bonusPoint", _bonusPoint, "BonusPoint");
    list.Add("_bonusStoredPoint", _bonusStoredPoint, "BonusStoredPoint");
    list.Add("_bonusKeyPoint", _bonusKeyPoint);
    list.Add("_shownPurchasePopup", _shownPurchasePopup, "ShownPurchasePopup");
    list.Add("_receiveRewards", _receiveRewards, "ReceiveRewards");
}

const LuckyPassReceiveReward& LuckyPassPrefs::GetRewardInfo(uint8_t level) {
    // An existing entry is left alone by try_emplace; only a new level, with both flags false,
    // counts as a change.
    const auto [claim, isNew] = _receiveRewards.try_emplace(level);
    if (isNew)
        OnChanged();
    return claim->second;
}

void LuckyPassPrefs::SetRewardReceived(uint8_t level, bool received, bool isPremium) {
    LuckyPassReceiveReward& claim = _receiveRewards[level];
    // The conditional picks a reference to one of the two flags, so the other track's claim on
    // this level stays as it was.
    Store(isPremium ? claim.PremiumReceived : claim.NormalReceived, received);
}

} // namespace wf
