/*
 * Lists the statistics for the save format, with the average worked out at that moment from plays
 * and clears.
 */
#include "save/records/stat_prefs.h"

#include "save/format/member_list.h"

namespace wf {

void StatPrefs::ListMembers(MemberList& list) {
    list.Add("_ftw", FTW, "FTW");
    list.Add("_wcw", WCW, "WCW");
    list.Add("_hcw", HCW, "HCW");
    list.Add("_sbs", SBS, "SBS");
    list.Add("_urw", URW, "URW");
    list.Add("_totalPlays", TotalPlays, "TotalPlays");
    list.Add("_totalClears", TotalClears, "TotalClears");
    list.AddComputed("AverageAttempts", AverageAttempts());
}

void StatPrefs::UpdateSkycastleBestStreak(int currentStreak) {
    // The best can only rise: with 7 stored, a streak of 5 leaves it at 7 and one of 9 makes it 9.
    SBS.SetValue(std::max(SBS.Value(), currentStreak));
}

float StatPrefs::AverageAttempts() const {
    const int clears = TotalClears.Value();
    // The casts keep the fraction: 7 plays and 2 clears give 3.5.
    return clears == 0 ? 0 : static_cast<float>(TotalPlays.Value()) / static_cast<float>(clears);
}

} // namespace wf
