// What the lucky pass is made of: the table of its levels with the free and premium reward of each, the theme of each
// month's pass (its pictures), and the calendar that picks between the two generations of pass screens.
//
// The level table is assets/config/LuckyPassDataTable.json; a theme is a delivered asset named after its pass type
// ("MaplePass"), fetched when the month begins.
#pragma once

#include "collection/rewards/phased_reward_container.h"
#include "core/enums/content_enums.h"
#include "core/time/date_time.h"
#include "ui/characters/spine_controller.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wf {

/// One level of the pass.
struct LuckyPassData {
    /// Keys that complete it.
    uint8_t RequiredExp = 0;
    PhasedRewardContainer RewardNormal;
    PhasedRewardContainer RewardPremium;
    /// A box picture of its own in place of the one numbered by the reward's item count.
    bool UseCustomBoxNormal = false;
    int CustomBoxIndexNormal = 0;
    bool UseCustomBoxPremium = false;
    int CustomBoxIndexPremium = 0;
};

using LuckyPassTable = std::map<uint8_t, LuckyPassData>;

/// A table that stands for the base table from a date on.
struct LuckyPassTableOverride {
    std::string ApplyFromDate;
    /// For the designers.
    std::string Label;
    LuckyPassTable OverrideTable;
};

struct LuckyPassDataTableSO {
    /// The theme of the running season; the manager keeps it in step with the month.
    wf::LuckyPassType PassType = wf::LuckyPassType::LuckyPass;
    /// Level keys run from 0 without gaps; the highest is the last level.
    LuckyPassTable Table;
    std::vector<LuckyPassTableOverride> TableOverrides;

    /// The table in force now: that of the latest override whose date has come, or else the base table.
    const LuckyPassTable& GetActiveTable() const;
};

/// A picture of a theme: the key of a sprite that the delivery service brings. Empty for none.
using SpriteReference = std::string;

/// The pictures of one month's pass, on every screen that shows it. "Resurce" is the asset's own spelling.
struct LuckyPassResurceSO {
    struct PassLobbyGroup {
        SpriteReference imgInfoIcon, imgStoreIcon, imgRefillIcon;
    } Lobby;
    struct PassPanelGroup {
        SpriteReference imgTop, imgReward, imgPassInfo, imgMiddle, imgSliderBackground, imgSliderFill, imgIconKey,
            imgCatBox, imgDivideBar, imgPurchased, imgBottomBackGround, imgBonusBox;
        std::vector<SpriteReference> BackDecos, FrontDecos;
    } Panel;
    struct PassPurchaseGroup {
        SpriteReference imgPopup, imgCat, imgContents, imgProfile;
    } Purchase;
    struct PassInfoGroup {
        SpriteReference imgTitle, imgCollectKeys, imgUnlockRewards;
    } Info;
    struct PassSpineGroup {
        std::vector<SpineSelection> Entries;
    } Spine;

    /// Every picture it names, each once, in the order of its groups.
    std::vector<SpriteReference> AllSpriteReferences() const;
};

enum class LuckyPassUIVersion { V1, V2 };
WF_ENUM_NAMES(LuckyPassUIVersion, V1, V2);

/// Which generation of the pass screens runs when: the first until 2026-05-01 08:00 UTC, the second from then on.
class LuckyPassSeasonSchedule {
public:
    struct Entry {
        LuckyPassUIVersion Version;
        DateTime Start; ///< included
        DateTime End;   ///< excluded
    };
    static const std::vector<Entry>& Entries();

    /// For the developer panels; kept in memory only.
    static inline std::optional<LuckyPassUIVersion> Override;

    static LuckyPassUIVersion CurrentVersion();
    static LuckyPassUIVersion GetVersionAt(DateTime utc);
};

void from_json(const Json& json, LuckyPassData& data);
void from_json(const Json& json, LuckyPassTableOverride& tableOverride);
void from_json(const Json& json, LuckyPassDataTableSO& table);
void from_json(const Json& json, LuckyPassResurceSO& resource);

} // namespace wf
