// The mystery gem hunt of the present run: the count of each gem stage's four missions, which gems are found and which
// reward comes next. Kept on the device only.
#pragma once

#include "save/pref_value.h"

#include <map>
#include <vector>

namespace wf {

class MysteryGemPrefs final : public PrefRecord<MysteryGemPrefs> {
public:
    static constexpr std::string_view kKey = "MysteryGemPrefs";
    /// A gem stage's counts, one for each of the four mission slots.
    using Progress = std::map<int, std::vector<int>>;

    /// Where the run that this progress belongs to began, in Unix seconds.
    PrefValue<int64_t> LastResetTime{0, this};
    /// The gem stage whose reward comes next; the number of rewards collected in this run.
    PrefValue<int> CurrentStage{0, this};

    const Progress& MissionProgress() const { return _missionProgress; }
    void SetMissionProgress(Progress progress) { Store(_missionProgress, std::move(progress)); }
    /// The gem stages whose four missions are done, in the order they were done.
    const std::vector<int>& CollectGems() const { return _collectGems; }
    void SetCollectGems(std::vector<int> gems) { Store(_collectGems, std::move(gems)); }

    /// Gives a gem stage its four counts of 0, unless it has them.
    void AddMissionProgressEntry(int stageIndex);
    void SetMissionCount(int stageIndex, int missionIndex, int count);
    void AddCollectedGem(int stageIndex);
    /// Everything back to the start of a run.
    void ResetRun(int64_t startTime);

private:
    void ListMembers(MemberList& list) override;

    Progress _missionProgress;
    std::vector<int> _collectGems;
};

} // namespace wf
