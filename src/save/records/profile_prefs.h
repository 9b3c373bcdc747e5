// The avatar and frame that the player wears, and the premium ones earned.
#pragma once

#include "save/pref_value.h"
#include "save/records/profile_types.h"

#include <vector>

namespace wf {

// What is worn and what is unlocked are independent here: setting one neither checks nor changes
// the other.
class ProfilePrefs final : public PrefRecord<ProfilePrefs> {
public:
    static constexpr std::string_view kKey = "ProfilePrefs";

    // The member has the same name as its enum and hides it inside the class, hence the wf::
    // before the type throughout.
    PrefValue<wf::ProfileAvatarType> ProfileAvatarType{wf::ProfileAvatarType::Avatar_Black, this};
    PrefValue<wf::ProfileFrameType> ProfileFrameType{wf::ProfileFrameType::Frame_Yellow, this};

    // In the order of unlocking.
    const std::vector<wf::ProfileAvatarType>& UnlockedAvatars() const { return _unlockedAvatars; }
    // Takes the list as given, duplicates included; only the Unlock methods check for them.
    void SetUnlockedAvatars(std::vector<wf::ProfileAvatarType> value) { Store(_unlockedAvatars, std::move(value)); }
    const std::vector<wf::ProfileFrameType>& UnlockedFrames() const { return _unlockedFrames; }
    void SetUnlockedFrames(std::vector<wf::ProfileFrameType> value) { Store(_unlockedFrames, std::move(value)); }

    void UnlockPremiumAvatar(wf::ProfileAvatarType type);
    void UnlockPremiumFrame(wf::ProfileFrameType type);

private:
    void ListMembers(MemberList& list) override;

    // Starts empty: the black avatar worn by default is not entered here.
    std::vector<wf::ProfileAvatarType> _unlockedAvatars;
    std::vector<wf::ProfileFrameType> _unlockedFrames;
};

} // namespace wf
