// Which of the promoted games have paid their reward.
#pragma once

#include "save/pref_data.h"

#include <map>
#include <string>

namespace wf {

class CrossPromotionPrefs final : public PrefRecord<CrossPromotionPrefs> {
public:
    static constexpr std::string_view kKey = "CrossPromotionPrefs";

    bool IsRewardClaimed(const std::string& id) const { return _claimedStatus.contains(id) && _claimedStatus.at(id); }
    void SetRewardClaimed(const std::string& id) { Change(_claimedStatus[id], true); }

    /// The local date, as "yyyyMMdd", on which the popup last opened by itself.
    const std::string& LastPopupDate() const { return _lastPopupDate; }
    void SetLastPopupDate(std::string value) { Change(_lastPopupDate, std::move(value)); }

private:
    void ListMembers(MemberList& list) override;

    std::map<std::string, bool> _claimedStatus;
    std::string _lastPopupDate;
};

} // namespace wf
