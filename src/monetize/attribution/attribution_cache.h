// The campaign that brought the player to the game, and the interstitial policy that follows from it.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace wf {

class AttributionCache {
public:
    using AttributionMap = std::map<std::string, std::string>;

    /// Reads the stored campaign, and at the first launch notes the time.
    static void Load();
    /// Takes the campaign from what the attribution service reports; with no report the player came by themselves.
    static void Set(const std::optional<AttributionMap>& data);
    static void SetOrganic();

    /// Whether a player whose next stage this is may be shown interstitials.
    static bool CanShowAd(int currentLevel);

    static const std::string& Campaign() { return _campaign; }
    static bool IsOrganic() { return _isOrganic; }
    /// The campaign looks for players who buy, and spares them ads for a while.
    static bool IsPurchaseCampaign();
    static int MinLevel() { return _policy.minLevel; }
    static float InitialDelayHours() { return _policy.initialDelayHours; }
    /// Seconds between two interstitials after cleared stages, and between two after failed ones.
    static float CooldownSuccess() { return _policy.cooldownSuccess; }
    static float CooldownFail() { return _policy.cooldownFail; }

private:
    struct Policy {
        int minLevel;
        float initialDelayHours;
        float cooldownSuccess;
        float cooldownFail;
    };
    static constexpr Policy kForBuyers{25, 24, 300, 300};
    static constexpr Policy kForWatchers{15, 0, 30, 180};
    static constexpr Policy kForOthers{25, 0, 30, 240};

    static void Store(std::string campaign);
    static void UpdatePolicy();
    static void CheckFirstCondition();

    static inline std::string _campaign = "Organic";
    static inline bool _isOrganic = true;
    static inline Policy _policy = kForBuyers;
};

} // namespace wf
