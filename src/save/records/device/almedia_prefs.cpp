/*
 * Lists the offer wall's flags and version, and lifts an older record to a newer version.
 */
#include "save/records/device/almedia_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void AlmediaPrefs::ListMembers(MemberList& list) {
    list.Add("_hadReward", _hadReward, "HadReward");
    list.Add("_hasClickedLink", _hasClickedLink, "HasClickedLink");
    list.Add("_dataVersion", _dataVersion, "DataVersion");
    list.Add("_v2BonusRewarded", _v2BonusRewarded, "V2BonusRewarded");
}

void AlmediaPrefs::Migrate(int targetVersion) {
    if (_dataVersion >= targetVersion)
        return;
    // Version 0 loses both flags; a move from 1 to 2 keeps them.
    if (_dataVersion <= 0)
        _hadReward = _hasClickedLink = false;
    Store(_dataVersion, targetVersion);
}

} // namespace wf
