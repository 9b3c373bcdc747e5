/*
 * Keeps the player's campaign in the settings and derives from it when interstitials may begin.
 * Load restores the stored campaign at startup; Set and SetOrganic replace it when a report comes,
 * through Store. Both ways end in UpdatePolicy, which picks one of three fixed policies by a
 * marker in the campaign's name and reports a campaign that has not been logged yet. CanShowAd
 * then judges by the chosen policy and the stored install time. All state is static, so there is
 * one campaign for the whole program.
 */
#include "monetize/attribution/attribution_cache.h"

#include "core/main.h"
#include "core/time/date_time.h"
#include "engine/base/log.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/platform/platform_services.h"
#include "platform/analytics/analytics_services.h"
#include "platform/settings.h"

#include <fmt/format.h>

namespace wf {
namespace {

constexpr char KEY_CAMPAIGN[] = "ATTR_CAMPAIGN";
constexpr char KEY_INSTALL_TIME[] = "FIRST_INSTALL_TIME";
constexpr char KEY_LOGGED_CAMPAIGN[] = "ATTR_LOGGED_CAMPAIGN";
constexpr char kOrganic[] = "Organic";

/// The round-trip form: "2026-03-02T09:00:00.0000000Z".
std::string RoundTrip(DateTime time) {
    std::string text = time.ToString();
    // Position 10 is the blank between date and time. The fraction is the ticks left over from
    // whole seconds, padded to seven digits: 42 ticks give ".0000042".
    text[10] = 'T';
    return fmt::format("{}.{:07}Z", text, time.Ticks % TimeSpan::kTicksPerSecond);
}

std::optional<DateTime> ParseRoundTrip(std::string_view text) {
    // 19 characters are the date and time without a fraction; anything shorter, or without the
    // 'T', is refused.
    if (text.size() < 19 || text[10] != 'T')
        return std::nullopt;
    std::string plain(text.substr(0, 19));
    plain[10] = ' ';
    std::optional<DateTime> time = DateTime::Parse(plain);
    // The fraction counts only when a dot and seven digits are there: 19 + 1 + 7 = 27. A shorter
    // one is ignored, but a character that is no digit among the seven rejects the whole text.
    // What follows the fraction is not looked at.
    if (time && text.size() >= 27 && text[19] == '.') {
        int64_t fraction = 0;
        for (const char digit : text.substr(20, 7)) {
            if (digit < '0' || digit > '9')
                return std::nullopt;
            fraction = fraction * 10 + (digit - '0');
        }
        time->Ticks += fraction;
    }
    return time;
}

} // namespace

void AttributionCache::Load() {
    _campaign = Settings::GetString(KEY_CAMPAIGN, kOrganic);
    // Must be set before UpdatePolicy, which may send the flag along with the campaign.
    _isOrganic = _campaign == kOrganic;
    UpdatePolicy();
    // Written only when absent, so later launches do not move the start of the ad delay.
    if (!Settings::HasKey(KEY_INSTALL_TIME)) {
        Settings::SetString(KEY_INSTALL_TIME, RoundTrip(DateTime::UtcNow()));
        Settings::Save();
    } else {
        Log::Info("[Attribution] First install time: {}", Settings::GetString(KEY_INSTALL_TIME));
    }
    Log::Info("[Attribution] Loaded campaign {} (organic: {})", _campaign, _isOrganic);
}

void AttributionCache::Set(const std::optional<AttributionMap>& data) {
    if (!data)
        return SetOrganic();
    std::string campaign = "Unknown";
    // The first key that is present wins, in this order: with both "campaign" and "adgroup" in the
    // report, "campaign" is taken. With none of them the name stays "Unknown", which leads to
    // kForOthers.
    for (const char* key : {"campaign_name", "campaign", "adgroup"}) {
        if (const auto found = data->find(key); found != data->end()) {
            campaign = found->second;
            break;
        }
    }
    Log::Info("[Attribution][TEST] Campaign Incoming: {}", campaign);
    if (PlatformSingular::Initialized()) {
        EventParams attributes;
        for (const auto& [key, value] : *data)
            attributes.emplace_back(key, std::string_view(value));
        Services::Get<Attribution>().SendEvent("attribution_callback_info", attributes);
    }
    Store(std::move(campaign));
}

void AttributionCache::SetOrganic() {
    // Set ahead of Store, because the event sent from there reports this flag.
    _isOrganic = true;
    Store(kOrganic);
}

void AttributionCache::Store(std::string campaign) {
    _campaign = std::move(campaign);
    Settings::SetString(KEY_CAMPAIGN, _campaign);
    UpdatePolicy();
    Settings::Save();
}

bool AttributionCache::IsPurchaseCampaign() {
    return _campaign.find("D28IAPROAS") != std::string::npos;
}

void AttributionCache::UpdatePolicy() {
    // The buyers' marker is looked for first, so a name that contains both markers gets
    // kForBuyers. The match is a case-sensitive search anywhere in the name.
    if (IsPurchaseCampaign())
        _policy = kForBuyers;
    else if (_campaign.find("D28AdROAS") != std::string::npos)
        _policy = kForWatchers;
    else
        _policy = kForOthers;
    Log::Info("[Attribution] Policy for {}: from stage {}, after {} hours", _campaign, _policy.minLevel,
              _policy.initialDelayHours);
    CheckFirstCondition();
}

void AttributionCache::CheckFirstCondition() {
    // Compares with the campaign last logged, so the event goes out when the campaign changes and
    // not at every launch.
    if (Settings::GetString(KEY_LOGGED_CAMPAIGN) == _campaign)
        return;
    try {
        Main::Event().SendFirebaseEvent("attribution_policy_applied",
                                        {{"campaign_name", std::string_view(_campaign)},
                                         {"is_organic", std::string_view(_isOrganic ? "true" : "false")},
                                         {"min_level", _policy.minLevel},
                                         {"delay_hours", _policy.initialDelayHours}});
    } catch (const std::exception& error) {
        Log::Warning("[Attribution] {}", error.what());
    }
    // Reached after an exception too, so a failing send is not tried again for the same campaign.
    Settings::SetString(KEY_LOGGED_CAMPAIGN, _campaign);
    Settings::Save();
}

bool AttributionCache::CanShowAd(int currentLevel) {
    if (currentLevel < _policy.minLevel)
        return false;
    if (_policy.initialDelayHours <= 0)
        return true;
    // Without a stored time the player counts as installed just now, so a delay above zero still
    // holds ads back. A stored text that cannot be parsed lifts the delay instead. With
    // kForBuyers, stage 25 is refused 10 hours after the install and allowed from 24 hours on.
    const std::string stored = Settings::GetString(KEY_INSTALL_TIME, RoundTrip(DateTime::UtcNow()));
    const std::optional<DateTime> installed = ParseRoundTrip(stored);
    return !installed || (DateTime::UtcNow() - *installed).TotalHours() >= _policy.initialDelayHours;
}

} // namespace wf
