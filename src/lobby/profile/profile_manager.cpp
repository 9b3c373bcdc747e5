/*
 * Loads the list of avatars and frames, stores the free ones as unlocked, and answers whether a
 * given avatar or frame may be used. The manager holds the list and the free functions reach it
 * through Main::Profile(). An unlock question goes first to the saved lists in ProfilePrefs and
 * only then to the entry's rule, which looks at purchase records, card sets or a reward flag.
 * These checks store nothing; apart from the free entries added in Initialize, saving an unlock is
 * left to the caller.
 */
#include "lobby/profile/profile_manager.h"

#include "collection/cards/card_manager.h"
#include "core/data/config.h"
#include "core/main.h"
#include "core/time/date_time.h"
#include "engine/base/random.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/device/almedia_prefs.h"
#include "save/records/profile_prefs.h"

#include <algorithm>

namespace wf {

void from_json(const Json& json, ProfileMetadata& entry) {
    Config::Read(json, "AvatarType", entry.AvatarType);
    Config::Read(json, "FrameType", entry.FrameType);
    Config::Read(json, "UnlockMethod", entry.UnlockMethod);
    Config::Read(json, "Group", entry.Group);
    Config::Read(json, "ProductId", entry.ProductId);
    Config::Read(json, "StartDate", entry.StartDate);
    Config::Read(json, "EndDate", entry.EndDate);
}

void from_json(const Json& json, ProfileDataSO& data) {
    Config::Read(json, "ProfileList", data.ProfileList);
}

// Entries that hold only a frame carry Avatar_Empty, so they are passed over, and asking for
// Avatar_Empty itself gives null. The pointer leads into ProfileList and lives only as long as
// that list is left unchanged.
const ProfileMetadata* ProfileDataSO::GetMetadata(ProfileAvatarType type) const {
    const auto found = std::ranges::find_if(ProfileList, [type](const ProfileMetadata& entry) {
        return entry.AvatarType != ProfileAvatarType::Avatar_Empty && entry.AvatarType == type;
    });
    return found == ProfileList.end() ? nullptr : &*found;
}

const ProfileMetadata* ProfileDataSO::GetMetadata(ProfileFrameType type) const {
    const auto found = std::ranges::find_if(ProfileList, [type](const ProfileMetadata& entry) {
        return entry.FrameType != ProfileFrameType::Frame_Yellow && entry.FrameType == type;
    });
    return found == ProfileList.end() ? nullptr : &*found;
}

bool ProfileManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _profileData = Config::Load<ProfileDataSO>("ProfileData");
    // A missing file does not fail the start. ProfileData() then gives null, EntryOf finds
    // nothing, and IsUnlocked answers true for whatever it is asked.
    if (!_profileData)
        return true;
    ProfilePrefs& prefs = Prefs::Get<ProfilePrefs>();
    // Working copies: the saved lists are replaced further down, and only if something was added.
    std::vector<ProfileAvatarType> avatars = prefs.UnlockedAvatars();
    std::vector<ProfileFrameType> frames = prefs.UnlockedFrames();
    for (const ProfileMetadata& entry : _profileData->ProfileList) {
        if (entry.UnlockMethod != UnlockMethod::Free)
            continue;
        if (std::ranges::find(avatars, entry.AvatarType) == avatars.end())
            avatars.push_back(entry.AvatarType);
        if (std::ranges::find(frames, entry.FrameType) == frames.end())
            frames.push_back(entry.FrameType);
    }
    // The copies only ever grow, so an equal size means that nothing was added and the write can
    // be skipped. With 5 saved avatars and 2 new free ones, 7 differs from 5 and the list is
    // saved.
    if (avatars.size() != prefs.UnlockedAvatars().size())
        prefs.SetUnlockedAvatars(std::move(avatars));
    if (frames.size() != prefs.UnlockedFrames().size())
        prefs.SetUnlockedFrames(std::move(frames));
    return true;
}

namespace ProfileExtensions {
namespace {

const ProfileDataSO* Data() {
    return Main::Profile().ProfileData();
}

template <class T>
const ProfileMetadata* EntryOf(T type) {
    return Data() ? Data()->GetMetadata(type) : nullptr;
}

// True without a look at the rule when the type has no entry, is free, or is in the saved list.
// Only a premium type that is not saved yet is tested against its purchase or achievement, so the
// answer can turn true before anything is stored.
template <class T>
bool IsUnlockedBy(T type, const std::vector<T>& unlocked) {
    const ProfileMetadata* entry = EntryOf(type);
    if (!entry || !entry->IsPremium() || std::ranges::find(unlocked, type) != unlocked.end())
        return true;
    return CheckUnlockCondition(*entry);
}

} // namespace

const ProfileMetadata* GetMetadataByGroup(ProfileGroup group) {
    if (!Data())
        return nullptr;
    // Takes the first entry of the group in list order. If a group has several entries,
    // GetAvatarType and GetFrameType both read that first one.
    const auto found = std::ranges::find(Data()->ProfileList, group, &ProfileMetadata::Group);
    return found == Data()->ProfileList.end() ? nullptr : &*found;
}

ProfileAvatarType GetAvatarType(ProfileGroup group) {
    const ProfileMetadata* entry = GetMetadataByGroup(group);
    return entry ? entry->AvatarType : ProfileAvatarType::Avatar_Empty;
}

ProfileFrameType GetFrameType(ProfileGroup group) {
    const ProfileMetadata* entry = GetMetadataByGroup(group);
    return entry ? entry->FrameType : ProfileFrameType::Frame_None;
}

bool IsPremium(ProfileAvatarType type) {
    const ProfileMetadata* entry = EntryOf(type);
    return entry && entry->IsPremium();
}

bool IsPremium(ProfileFrameType type) {
    const ProfileMetadata* entry = EntryOf(type);
    return entry && entry->IsPremium();
}

bool IsUnlocked(ProfileAvatarType type) {
    return IsUnlockedBy(type, Prefs::Get<ProfilePrefs>().UnlockedAvatars());
}

bool IsUnlocked(ProfileFrameType type) {
    return IsUnlockedBy(type, Prefs::Get<ProfilePrefs>().UnlockedFrames());
}

// Free lands in the default and gives false, so callers must deal with free entries beforehand, as
// IsUnlockedBy does through IsPremium.
bool CheckUnlockCondition(const ProfileMetadata& entry) {
    switch (entry.UnlockMethod) {
    case UnlockMethod::LuckyPass:
    case UnlockMethod::IAP:
        return ValidatePurchase(entry);
    case UnlockMethod::Achievement:
        return ValidateAchievement(entry);
    default:
        return false;
    }
}

bool ValidatePurchase(const ProfileMetadata& entry) {
    const PurchaseInfo* purchase =
        entry.ProductId.empty() ? nullptr : Prefs::Get<AdditionalPrefs>().GetPurchaseInfo(entry.ProductId);
    if (!purchase || purchase->PurchaseCount == 0)
        return false;
    // Without a window, one recorded purchase is enough, whatever its date. A window with just one
    // end goes on to the range test, which fails on the empty text.
    if (entry.StartDate.empty() && entry.EndDate.empty())
        return true;
    return IsPurchasedInRange(purchase->LastPurchaseDate, entry.StartDate, entry.EndDate);
}

bool IsPurchasedInRange(std::string_view lastPurchaseDate, std::string_view startStr, std::string_view endStr) {
    if (lastPurchaseDate.empty())
        return false;
    const std::optional<DateTime> last = DateTime::Parse(lastPurchaseDate);
    const std::optional<DateTime> start = DateTime::Parse(startStr);
    const std::optional<DateTime> end = DateTime::Parse(endStr);
    // The end is exclusive, so back-to-back windows never both claim a purchase. For a window from
    // 1 March to 8 March, both at midnight, a purchase at the very start counts and one at
    // midnight on the 8th does not.
    return last && start && end && *start <= *last && *last < *end;
}

// The rule hangs on the group, not on the entry's other fields: a new achievement group needs a
// case here or it stays locked until it is stored as unlocked.
bool ValidateAchievement(const ProfileMetadata& entry) {
    switch (entry.Group) {
    case ProfileGroup::TravelCollection:
        return Main::Card().IsAllSetsComplete(CardSeasonVersion::V1);
    case ProfileGroup::AnimalFriendsCollection:
        return Main::Card().IsAllSetsComplete(CardSeasonVersion::V2);
    case ProfileGroup::FreeCash:
        return Prefs::Get<AlmediaPrefs>().HadReward();
    default:
        return false;
    }
}

// The Halloween pass is the odd one out: its group is named a pack, while the other passes share
// their name with their group. A pass type without a case gives None.
ProfileGroup ToProfileGroup(LuckyPassType passType) {
    switch (passType) {
    case LuckyPassType::LuckyPass:
        return ProfileGroup::LuckyPass;
    case LuckyPassType::HalloweenPass:
        return ProfileGroup::HalloweenPack;
    case LuckyPassType::ChristmasPass:
        return ProfileGroup::ChristmasPass;
    case LuckyPassType::ValentinePass:
        return ProfileGroup::ValentinePass;
    case LuckyPassType::SaintPatrickPass:
        return ProfileGroup::SaintPatrickPass;
    case LuckyPassType::AprilFoolsPass:
        return ProfileGroup::AprilFoolsPass;
    case LuckyPassType::MotherPass:
        return ProfileGroup::MotherPass;
    default:
        return ProfileGroup::None;
    }
}

// Only these four groups have a package type. The others, the passes' groups and HalloweenPack
// among them, give nullopt, which the caller has to handle.
std::optional<PackageType> ToPackageType(ProfileGroup group) {
    switch (group) {
    case ProfileGroup::TigerPack:
        return PackageType::Tiger;
    case ProfileGroup::ValentinePack:
        return PackageType::Valentine;
    case ProfileGroup::SpringPack:
        return PackageType::Spring;
    case ProfileGroup::AprilFoolsPack:
        return PackageType::AprilFools;
    default:
        return std::nullopt;
    }
}

} // namespace ProfileExtensions

ProfileFrameType ProfileRandom::GetRandomFrame() {
    // Built once, on the first call, and shared by later calls.
    static const std::vector<ProfileFrameType> frames = [] {
        std::vector<ProfileFrameType> all;
        for (const ProfileFrameType frame : EnumValues<ProfileFrameType>()) {
            if (frame != ProfileFrameType::Frame_None)
                all.push_back(frame);
        }
        return all;
    }();
    return Random::Game().Pick(frames);
}

} // namespace wf
