/*
 * Lists the profile for the save format and unlocks avatars and frames, reporting a change only
 * when a list has grown.
 */
#include "save/records/profile_prefs.h"

#include "save/format/member_list.h"

namespace wf {
namespace {

// Appends the value unless it is already there, and tells whether it did. A plain vector is
// searched because its order, that of unlocking, has to be kept.
template <class T>
bool AddOnce(std::vector<T>& list, T value) {
    if (std::ranges::count(list, value) > 0)
        return false;
    list.push_back(value);
    return true;
}

} // namespace

void ProfilePrefs::ListMembers(MemberList& list) {
    list.Add("_profileAvatarType", ProfileAvatarType, "ProfileAvatarType");
    list.Add("_profileFrameType", ProfileFrameType, "ProfileFrameType");
    list.Add("_unlockedAvatars", _unlockedAvatars, "UnlockedAvatars");
    list.Add("_unlockedFrames", _unlockedFrames, "UnlockedFrames");
}

void ProfilePrefs::UnlockPremiumAvatar(wf::ProfileAvatarType type) {
    if (AddOnce(_unlockedAvatars, type))
        OnChanged();
}

void ProfilePrefs::UnlockPremiumFrame(wf::ProfileFrameType type) {
    if (AddOnce(_unlockedFrames, type))
        OnChanged();
}

} // namespace wf
