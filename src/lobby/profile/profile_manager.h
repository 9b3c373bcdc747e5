// The player's avatar and frame. A few are free; the others come in sets (ProfileGroup) that a pass, a pack, an
// achievement or a reward unlocks. The file "ProfileData" lists every one with its rule, in the order of the screens.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/manager.h"
#include "save/records/profile_types.h"

#include <optional>
#include <string>
#include <vector>

namespace wf {

enum class UnlockMethod { Free, LuckyPass, IAP, Achievement };
WF_ENUM_NAMES(UnlockMethod, Free, LuckyPass, IAP, Achievement);

/// An avatar and a frame that are unlocked together; either may be absent.
struct ProfileMetadata {
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_None;
    wf::UnlockMethod UnlockMethod = UnlockMethod::Free;
    ProfileGroup Group = ProfileGroup::None;
    /// The store product whose purchase unlocks it.
    std::string ProductId;
    /// The window, in UTC, in which that purchase must have been made; both empty for none.
    std::string StartDate;
    std::string EndDate;

    bool IsPremium() const { return UnlockMethod != UnlockMethod::Free; }
};

struct ProfileDataSO {
    std::vector<ProfileMetadata> ProfileList;

    const ProfileMetadata* GetMetadata(ProfileAvatarType type) const;
    /// Frame_Yellow never has an entry: it is everybody's.
    const ProfileMetadata* GetMetadata(ProfileFrameType type) const;
};

class ProfileManager final : public ContentManager {
public:
    bool Initialize() override;
    /// Null when the file is missing.
    const ProfileDataSO* ProfileData() const { return _profileData ? &*_profileData : nullptr; }

private:
    std::optional<ProfileDataSO> _profileData;
};

namespace ProfileExtensions {

const ProfileMetadata* GetMetadataByGroup(ProfileGroup group);
ProfileAvatarType GetAvatarType(ProfileGroup group);
ProfileFrameType GetFrameType(ProfileGroup group);
bool IsPremium(ProfileAvatarType type);
bool IsPremium(ProfileFrameType type);
bool IsUnlocked(ProfileAvatarType type);
bool IsUnlocked(ProfileFrameType type);
bool CheckUnlockCondition(const ProfileMetadata& entry);
bool ValidatePurchase(const ProfileMetadata& entry);
/// start <= last purchase < end, all in UTC. False when a text is empty or unreadable.
bool IsPurchasedInRange(std::string_view lastPurchaseDate, std::string_view startStr, std::string_view endStr);
bool ValidateAchievement(const ProfileMetadata& entry);
ProfileGroup ToProfileGroup(LuckyPassType passType);
std::optional<PackageType> ToPackageType(ProfileGroup group);

} // namespace ProfileExtensions

namespace ProfileRandom {

/// Any frame but none, premium ones too: for the players that the events make up.
ProfileFrameType GetRandomFrame();

} // namespace ProfileRandom

} // namespace wf
