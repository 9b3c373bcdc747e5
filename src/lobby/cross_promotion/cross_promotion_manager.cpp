/*
 * Decides where each promoted game stands between first press and paid reward. The state is not
 * stored but worked out on each request from the saved claims and the start times in memory.
 * StartTimer and ClaimReward act only in the state that allows them, and the daily popup is queued
 * while some listed game is still unpaid.
 */
#include "lobby/cross_promotion/cross_promotion_manager.h"

#include "core/data/config.h"
#include "core/def.h"
#include "core/main.h"
#include "lobby/cross_promotion/ui_popup_cross_promotion.h"
#include "save/prefs.h"
#include "save/records/device/cross_promotion_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/annoy_manager.h"

#include <algorithm>

namespace wf {

// The JSON library finds this by argument-dependent lookup, so name and namespace must stay.
// Reading the list below relies on it.
void from_json(const Json& json, PromotionData& data) {
    Config::Read(json, "id", data.id);
    Config::Read(json, "url", data.url);
    Config::Read(json, "reward", data.reward);
    Config::Read(json, "icon", data.icon);
}

void from_json(const Json& json, CrossPromotionConfigSO& config) {
    Config::Read(json, "List", config.List);
}

// The pointer refers into List and holds only while List is unchanged.
const PromotionData* CrossPromotionConfigSO::GetData(std::string_view id) const {
    const auto found = std::ranges::find(List, id, &PromotionData::id);
    return found == List.end() ? nullptr : &*found;
}

bool CrossPromotionManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _prefs = &Prefs::Get<CrossPromotionPrefs>();
    _config = Config::Load<CrossPromotionConfigSO>("CrossPromotionConfig");
    return true;
}

PromoState CrossPromotionManager::GetState(const std::string& id) const {
    // A saved claim outranks a timer, so a paid game stays Received whatever the map holds.
    if (IsRewardClaimed(id))
        return PromoState::Received;
    const auto timer = _runningTimers.find(id);
    if (timer == _runningTimers.end())
        return PromoState::Ready;
    const double waited = (DateTime::UtcNow() - timer->second).TotalSeconds();
    // After 59 seconds the game is still Pending, from 60 on Claimable.
    return waited >= REWARD_WAIT_SECONDS ? PromoState::Claimable : PromoState::Pending;
}

bool CrossPromotionManager::HasAnyClaimableReward() const {
    return _config && std::ranges::any_of(_config->List, [this](const PromotionData& data) {
               return GetState(data.id) != PromoState::Received;
           });
}

void CrossPromotionManager::StartTimer(const std::string& id) {
    // A wait under way is not started afresh by another press.
    if (GetState(id) == PromoState::Ready && !_runningTimers.contains(id))
        _runningTimers[id] = DateTime::UtcNow();
}

bool CrossPromotionManager::ClaimReward(const std::string& id, int reward, Vec2 startPosition) {
    if (GetState(id) != PromoState::Claimable)
        return false;
    ItemUtil::SaveWithItemsData({CollectorItemType::Currency, reward, ProfileGroup::None}, startPosition);
    _prefs->SetRewardClaimed(id);
    _runningTimers.erase(id);
    // Raised once the claim is recorded, so a listener that asks for the state gets Received.
    OnRewardClaimed();
    return true;
}

bool CrossPromotionManager::IsRewardClaimed(const std::string& id) const {
    return _prefs && _prefs->IsRewardClaimed(id);
}

bool CrossPromotionManager::CheckDailyAutoPopup(int currentStage) {
    // This check also covers _prefs below: it passes only with a config loaded, and Initialize
    // sets _prefs before that.
    if (currentStage < Def::LEVEL_CROSSPROMOTION_REVEAL || !HasAnyClaimableReward())
        return false;
    const DateTime today = DateTime::Now();
    // The padding keeps days apart: month 1, day 11 gives 0111 and month 11, day 1 gives 1101,
    // where both would be 111 without it.
    const std::string date = fmt::format("{:04}{:02}{:02}", today.Year(), today.Month(), today.Day());
    if (date == _prefs->LastPopupDate())
        return false;
    // A true answer uses up the day, so ask only when the popup will be queued.
    _prefs->SetLastPopupDate(date);
    return true;
}

void CrossPromotionManager::EnqueueAnnoying() {
    if (CheckDailyAutoPopup(Prefs::Get<PlayPrefs>().Stage.Value()))
        Main::Annoy().EnqueuePopup<UI_Popup_CrossPromotion>();
}

} // namespace wf
