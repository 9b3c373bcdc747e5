// The kitty fish quest.
#pragma once

#include "save/pref_value.h"

namespace wf {

enum class KittyFishQuestState { None, Ready, Playing, MiniGame, Completed };

class KittyFishQuestPrefs final : public PrefRecord<KittyFishQuestPrefs> {
public:
    static constexpr std::string_view kKey = "KittyFishQuestPrefs";

    PrefValue<KittyFishQuestState> State{KittyFishQuestState::None, this};
    /// The step of the quest, from 0.
    PrefValue<uint8_t> CurrentStage{0, this};
    /// Stages cleared in this step.
    PrefValue<int> CurrentLevelProgress{0, this};
    void ResetStageProgress() { CurrentLevelProgress.SetValue(0); }

    bool IsEventCompleted() const { return _isEventCompleted; }
    void SetIsEventCompleted(bool value) { Store(_isEventCompleted, value); }

private:
    void ListMembers(MemberList& list) override;

    bool _isEventCompleted = false;
};

} // namespace wf
