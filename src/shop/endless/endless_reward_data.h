// The endless reward chain's data: a list of steps that the player claims one after another, free ones with a tap and
// paid ones by buying their product. The chain starts again from its first step at the start of every cycle of a few
// weeks, counted on the device's own clock from a fixed Monday; after its last step it goes on from a step of the
// list, so it never runs out. Where the player stands is kept in the settings store, not in a save record, so it is
// neither cloud-saved nor part of the account.
#pragma once

#include "core/enums/reward_enums.h"
#include "core/time/date_time.h"
#include "monetize/iap/product_ids.h"

#include <string>
#include <vector>

namespace wf {

/// One reward of a step: pairs of a kind and an amount, and the picture that shows them.
struct EndlessRewardItems {
    std::vector<CollectorItemType> ItemType;
    std::vector<int> RewardValue;
    std::string RewardIcon;
};

/// One step of the chain.
struct EndlessRewardItemsConfig {
    std::vector<EndlessRewardItems> Items;
    bool IsIAP = false;
    /// The product that a paid step is bought with; its catalogue entry carries nothing, the step grants.
    Sku SkuID;
};

/// The file "EndlessRewardDataConfig". One instance is shared by the entry button and the panel.
class EndlessRewardDataConfigSO {
public:
    /// The cycles are counted from this Monday, midnight on the device's clock.
    static DateTime BaseDate() { return DateTime::FromDate(2025, 10, 20); }

    /// The cycle's length in weeks, at least 1.
    int remainingWeekValue = 1;
    /// The step that the chain goes on from after its last one.
    int returnIndex = 30;
    std::vector<EndlessRewardItemsConfig> ItemConfigs;

    /// Null when the file is missing, broken, or describes a chain that cannot be walked.
    static EndlessRewardDataConfigSO* Loaded();
    /// Empty when it is sound, else what is wrong with it.
    std::string Problem() const;

    int Count() const { return static_cast<int>(ItemConfigs.size()); }
    const EndlessRewardItemsConfig& Step(int index) const { return ItemConfigs.at(static_cast<size_t>(index)); }
    /// The step after `index`: the next one, or returnIndex after the last.
    int NextIndex(int index) const;
    /// The step reached from `index` after `moves` claims.
    int IndexAfter(int index, int moves) const;

    /// The step to claim next. A stored index that names no step (the list has become shorter) reads as 0.
    int ChainIndex() const;
    void SetChainIndex(int index) const;
    /// Moves the chain on by one claim.
    void Advance() const;
    /// The paid step that a purchase of `sku` pays for: the step to claim when it sells that product, else the first
    /// step that does (a purchase delivered again after the chain had moved on past it); -1 when none does.
    int StepPaidBy(const Sku& sku) const;

    /// Works out the current cycle's start and end, for RemainingTime.
    void UpdateWeekBounds(DateTime now = DateTime::Now());
    DateTime CycleStart() const { return _cycleStart; }
    DateTime CycleEnd() const { return _cycleEnd; }
    /// Until the end of the cycle that UpdateWeekBounds found; zero once that is past.
    TimeSpan RemainingTime(DateTime now = DateTime::Now()) const;
    /// "DH", "HM", "MS", "DHM", or anything else for days to seconds. With less than a day left, "DH" and "DHM" show
    /// hours and minutes.
    std::string GetFormattedRemainingTime(std::string_view format, DateTime now = DateTime::Now()) const;
    static std::string FormatRemainingTime(TimeSpan left, std::string_view format);

    /// Starts the chain again when a new cycle has begun since the last build, then stamps this one.
    void CheckAndResetEndlessReward(DateTime now = DateTime::Now()) const;

private:
    int CycleDays() const { return 7 * remainingWeekValue; }
    /// Whole days from the base date to the calendar date of `time`; negative before it.
    static int DaysSinceBase(DateTime time);

    DateTime _cycleStart;
    DateTime _cycleEnd;
};

} // namespace wf
