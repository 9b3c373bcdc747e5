/*
 * Lists the bank's fields for the save format and empties the bank for another filling.
 */
#include "save/records/piggy_bank_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void PiggyBankPrefs::ListMembers(MemberList& list) {
    list.Add("_gold", Gold, "Gold");
    list.Add("_purchaseCount", PurchaseCount, "PurchaseCount");
    list.Add("_countdownStartTime", CountdownStartTime, "CountdownStartTime");
    list.Add("shownPopup1", _shownPopup1, "ShownPopup1");
    list.Add("shownPopup2", _shownPopup2, "ShownPopup2");
    list.Add("shownPopup3", _shownPopup3, "ShownPopup3");
}

void PiggyBankPrefs::ResetBank() {
    Gold.SetValue(0);
    CountdownStartTime.SetValue(0);
    // These two marks belong to one filling, so their flags go with the gold; PurchaseCount and
    // the first popup's flag are kept.
    SetShownPopup2(false);
    SetShownPopup3(false);
}

} // namespace wf
