// What the weekly leaderboard and the endless league keep alike: a period's simulated opponents, whose scores mark the
// record dirty as they move, and the last period's place and coins until they are collected.
//
// Each record still lists every member itself, in the order of its own file.
#pragma once

#include "save/pref_value.h"
#include "save/records/profile_types.h"

#include <string>
#include <vector>

namespace wf {

/// A simulated opponent of a period ("dummy"). Its record adopts it, so that a change of its score marks the record
/// dirty.
struct RankingDummy {
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_None;
    std::string ProfileName;
    /// Eight lower-case hexadecimal digits.
    std::string UserId;
    PrefValue<int> Score{0, nullptr};

    RankingDummy() = default;
    /// Takes the score's record and its display value too.
    RankingDummy(const RankingDummy& other)
        : AvatarType(other.AvatarType), FrameType(other.FrameType), ProfileName(other.ProfileName),
          UserId(other.UserId), Score(other.Score.Value(), other.Score.Parent()) {
        Score.SetDisplayValue(other.Score.DisplayValue());
    }
    RankingDummy& operator=(const RankingDummy& other) = default;

    const std::string& MergeKey() const { return UserId; }
};

template <class Record, class Dummy>
class RankingPrefs : public PrefRecord<Record> {
public:
    /// The place of the last period that ended.
    PrefValue<int> LastRank{0, this};
    /// Coins won by that period, not yet collected.
    PrefValue<int> PendingRewardAmount{0, this};
    /// The start of the period that the opponents belong to, in Unix seconds; 0 before the first.
    PrefValue<int64_t> LastResetTime{0, this};
    /// When the ranking was last brought up to date, in Unix seconds; 0 for never.
    PrefValue<int64_t> LastActiveTime{0, this};

    /// False while the last period's result waits to be collected.
    bool IsClaimed() const { return _isClaimed; }
    void SetIsClaimed(bool value) { this->Store(_isClaimed, value); }

    const std::vector<Dummy>& WeeklyDummies() const { return _weeklyDummies; }
    std::vector<Dummy>& WeeklyDummies() { return _weeklyDummies; }
    void SetWeeklyDummies(std::vector<Dummy> dummies) {
        _weeklyDummies = std::move(dummies);
        AdoptDummies();
        this->OnChanged();
    }

protected:
    void OnAfterRead() override { AdoptDummies(); }

    bool _isClaimed = false;
    std::vector<Dummy> _weeklyDummies;

private:
    void AdoptDummies() {
        for (Dummy& dummy : _weeklyDummies)
            dummy.Score.SetParent(this);
    }
};

} // namespace wf
