/*
 * Lists the four device id strings for the save format, each under two names.
 */
#include "save/records/device/id_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void IDPrefs::ListMembers(MemberList& list) {
    list.Add("_gaid", _gaid, "GAID");
    list.Add("_asid", _asid, "ASID");
    list.Add("_idfa", _idfa, "IDFA");
    list.Add("_idfv", _idfv, "IDFV");
}

} // namespace wf
