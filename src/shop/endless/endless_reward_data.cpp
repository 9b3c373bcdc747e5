/*
 * Reads the chain's steps from a config file, checks them, and answers where the player stands,
 * which step follows and how long the cycle still lasts. The position and the last-open stamp live
 * in Main::Data(), so the const methods that move the chain change stored settings, not this
 * object. The cycle's bounds are the object's own state, set by UpdateWeekBounds and read by
 * RemainingTime, while CheckAndResetEndlessReward works from the stamp alone.
 */
#include "shop/endless/endless_reward_data.h"

#include "core/data/config.h"
#include "core/data/data_manager.h"
#include "core/main.h"

#include <fmt/format.h>

namespace wf {

void from_json(const Json& json, EndlessRewardItems& reward) {
    if (json.contains("ItemType")) {
        reward.ItemType.clear();
        for (const Json& type : json["ItemType"])
            reward.ItemType.push_back(Config::ToEnum<CollectorItemType>(type));
    }
    Config::Read(json, "RewardValue", reward.RewardValue);
    Config::Read(json, "RewardIcon", reward.RewardIcon);
}

void from_json(const Json& json, EndlessRewardItemsConfig& step) {
    Config::Read(json, "Items", step.Items);
    Config::Read(json, "IsIAP", step.IsIAP);
    std::string sku;
    Config::Read(json, "SkuID", sku);
    step.SkuID = Sku(std::move(sku));
}

void from_json(const Json& json, EndlessRewardDataConfigSO& config) {
    Config::Read(json, "remainingWeekValue", config.remainingWeekValue);
    Config::Read(json, "returnIndex", config.returnIndex);
    Config::Read(json, "ItemConfigs", config.ItemConfigs);
}

EndlessRewardDataConfigSO* EndlessRewardDataConfigSO::Loaded() {
    // The result is kept for the whole run, failures included: a config that was rejected once
    // stays null until the game restarts.
    static std::optional<EndlessRewardDataConfigSO> config = [] {
        std::optional<EndlessRewardDataConfigSO> read =
            Config::Load<EndlessRewardDataConfigSO>("EndlessRewardDataConfig");
        if (read && !read->Problem().empty()) {
            Log::Error("[EndlessReward] EndlessRewardDataConfig: {}", read->Problem());
            read.reset();
        }
        return read;
    }();
    return config ? &*config : nullptr;
}

// The other methods rely on these checks: a cycle of 0 weeks would divide by zero, a bad
// returnIndex would make Step throw, and granting uses one index for both ItemType and
// RewardValue. The default returnIndex of 30 passes only with at least 31 steps.
std::string EndlessRewardDataConfigSO::Problem() const {
    if (remainingWeekValue < 1)
        return fmt::format("a cycle of {} weeks", remainingWeekValue);
    if (ItemConfigs.empty())
        return "no steps";
    if (returnIndex < 0 || returnIndex >= Count())
        return fmt::format("returnIndex {} names none of the {} steps", returnIndex, Count());
    for (int index = 0; index < Count(); ++index) {
        const EndlessRewardItemsConfig& step = Step(index);
        if (step.Items.empty())
            return fmt::format("step {} has no rewards", index);
        if (step.IsIAP && step.SkuID.IsEmpty())
            return fmt::format("paid step {} has no product", index);
        for (const EndlessRewardItems& reward : step.Items) {
            if (reward.ItemType.empty() || reward.ItemType.size() != reward.RewardValue.size())
                return fmt::format("step {} has a reward whose kinds and amounts do not pair up", index);
        }
    }
    return {};
}

// With 40 steps and returnIndex 30, step 38 leads to 39, and 39 leads back to 30.
int EndlessRewardDataConfigSO::NextIndex(int index) const {
    return index + 1 == Count() ? returnIndex : index + 1;
}

int EndlessRewardDataConfigSO::IndexAfter(int index, int moves) const {
    for (int move = 0; move < moves; ++move)
        index = NextIndex(index);
    return index;
}

int EndlessRewardDataConfigSO::ChainIndex() const {
    const int index = Main::Data().EndlessRewardIndex();
    return index >= 0 && index < Count() ? index : 0;
}

void EndlessRewardDataConfigSO::SetChainIndex(int index) const {
    Main::Data().SetEndlessRewardIndex(index);
}

// Starts from the checked index, so a stored 50 in a list of 40 steps counts as 0 and becomes 1.
void EndlessRewardDataConfigSO::Advance() const {
    SetChainIndex(NextIndex(ChainIndex()));
}

int EndlessRewardDataConfigSO::StepPaidBy(const Sku& sku) const {
    const auto sells = [&](int index) { return Step(index).IsIAP && Step(index).SkuID == sku; };
    // Several steps may sell the same product, so the current one is tried first; a search from
    // the start alone could return an earlier step, and the claim would then not move the chain.
    if (sells(ChainIndex()))
        return ChainIndex();
    for (int index = 0; index < Count(); ++index) {
        if (sells(index))
            return index;
    }
    return -1;
}

int EndlessRewardDataConfigSO::DaysSinceBase(DateTime time) {
    return (time.Date() - BaseDate()).Days();
}

void EndlessRewardDataConfigSO::UpdateWeekBounds(DateTime now) {
    // With one-week cycles, day 6 falls in cycle 0, days -1 and -7 in cycle -1, and day -8 in
    // cycle -2.
    const int days = DaysSinceBase(now);
    // Rounded down, so that a clock set before the base date still lies inside a cycle.
    const int cycle = days >= 0 ? days / CycleDays() : -((-days + CycleDays() - 1) / CycleDays());
    _cycleStart = BaseDate().AddDays(static_cast<int64_t>(cycle) * CycleDays());
    _cycleEnd = _cycleStart.AddDays(CycleDays());
}

TimeSpan EndlessRewardDataConfigSO::RemainingTime(DateTime now) const {
    return now < _cycleEnd ? _cycleEnd - now : TimeSpan{};
}

std::string EndlessRewardDataConfigSO::GetFormattedRemainingTime(std::string_view format, DateTime now) const {
    return FormatRemainingTime(RemainingTime(now), format);
}

std::string EndlessRewardDataConfigSO::FormatRemainingTime(TimeSpan left, std::string_view format) {
    const int d = left.Days();
    const int h = left.Hours();
    const int m = left.Minutes();
    const int s = left.Seconds();
    // The switch to HM must come before the formats are compared: 5 hours and 7 minutes asked for
    // as DHM then gives "05H 07M".
    if (d <= 0 && (format == "DHM" || format == "DH"))
        format = "HM";
    if (format == "DH")
        return fmt::format("{:02}D {:02}H", d, h);
    if (format == "HM")
        return fmt::format("{:02}H {:02}M", h, m);
    if (format == "MS")
        return fmt::format("{:02}M {:02}S", m, s);
    if (format == "DHM")
        return fmt::format("{:02}D {:02}H {:02}M", d, h, m);
    return fmt::format("{:02}D {:02}H {:02}M {:02}S", d, h, m, s);
}

void EndlessRewardDataConfigSO::CheckAndResetEndlessReward(DateTime now) const {
    // Truncated toward zero, both: the earliest date, which a missing stamp reads as, lies in an earlier cycle than
    // any date from the base date on.
    const DateTime last = DateTime::Parse(Main::Data().EndlessRewardLastOpen()).value_or(DateTime{});
    // With one-week cycles, a stamp from day 6 and a start on day 7 compare as 0 < 1 and reset the
    // chain. A clock set back to an earlier cycle leaves the position alone.
    if (DaysSinceBase(last) / CycleDays() < DaysSinceBase(now) / CycleDays())
        SetChainIndex(0);
    // Stamped after the comparison, since a fresh stamp would put both dates in the same cycle and
    // the chain would never reset.
    Main::Data().SetEndlessRewardLastOpen(fmt::format("{}T{}", now.ToDateString(), now.ToString().substr(11)));
}

} // namespace wf
