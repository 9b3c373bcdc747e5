/*
 * Keeps the guide flags in a map that fills itself: asking about an unknown name adds it as false
 * and reports the change.
 */
#include "save/records/guide_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void GuidePrefs::ListMembers(MemberList& list) {
    list.Add("_guide", _guide, "Guide");
}

bool GuidePrefs::GetGuide(std::string_view key) {
    const auto [flag, isNew] = _guide.try_emplace(std::string(key), false);
    if (isNew)
        OnChanged();
    return flag->second;
}

void GuidePrefs::SetGuide(std::string_view key, bool value) {
    // GetGuide has already added a missing name, so setting a new one to false needs no further
    // store.
    if (GetGuide(key) != value)
        Store(_guide[std::string(key)], value);
}

} // namespace wf
