/*
 * Lists the claimed flags by game id and the last popup date for saving.
 */
#include "save/records/device/cross_promotion_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void CrossPromotionPrefs::ListMembers(MemberList& list) {
    list.Add("_claimedStatus", _claimedStatus);
    list.Add("_lastPopupDate", _lastPopupDate, "LastPopupDate");
}

} // namespace wf
