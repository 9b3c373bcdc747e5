// The statistics that the profile shows.
#pragma once

#include "save/pref_value.h"

namespace wf {

class StatPrefs final : public PrefRecord<StatPrefs> {
public:
    static constexpr std::string_view kKey = "StatPrefs";

    PrefValue<int> FTW{0, this}; ///< first-try wins
    PrefValue<int> WCW{0, this}; ///< weekly leaderboards finished in first place
    PrefValue<int> HCW{0, this}; ///< wins of hard and very hard stages
    PrefValue<int> SBS{0, this}; ///< the sky castle's best streak
    PrefValue<int> URW{0, this}; ///< UFO races won
    PrefValue<int> TotalPlays{0, this};
    PrefValue<int> TotalClears{0, this};

    void AddFTW() { FTW.Add(1); }
    void AddWCW() { WCW.Add(1); }
    void AddHCW() { HCW.Add(1); }
    void AddURW() { URW.Add(1); }
    void AddTotalPlay() { TotalPlays.Add(1); }
    void AddTotalClear() { TotalClears.Add(1); }
    void UpdateSkycastleBestStreak(int currentStreak);

    /// Attempts for each stage cleared; 0 before the first clear.
    float AverageAttempts() const;

private:
    void ListMembers(MemberList& list) override;
};

} // namespace wf
