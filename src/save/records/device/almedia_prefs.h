// How far the player has come with the web offer wall, which pays one reward.
#pragma once

#include "save/pref_data.h"

namespace wf {

class AlmediaPrefs final : public PrefRecord<AlmediaPrefs> {
public:
    static constexpr std::string_view kKey = "AlmediaPrefs";

    bool HadReward() const { return _hadReward; }
    void SetHadReward(bool value) { Change(_hadReward, value); }
    bool HasClickedLink() const { return _hasClickedLink; }
    void SetHasClickedLink(bool value) { Change(_hasClickedLink, value); }
    /// The reward that came with version 2 of this record has been given.
    bool V2BonusRewarded() const { return _v2BonusRewarded; }
    void SetV2BonusRewarded(bool value) { Change(_v2BonusRewarded, value); }

    int DataVersion() const { return _dataVersion; }
    /// Raises the version. What was stored before there were versions is forgotten.
    void Migrate(int targetVersion);

private:
    void ListMembers(MemberList& list) override;

    bool _hadReward = false;
    bool _hasClickedLink = false;
    int _dataVersion = 0;
    bool _v2BonusRewarded = false;
};

} // namespace wf
