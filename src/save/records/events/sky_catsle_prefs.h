// The climb of the sky castle ("catsle": a castle of cats).
#pragma once

#include "engine/base/enum_names.h"
#include "save/pref_value.h"

#include <map>
#include <string>

namespace wf {

/// `None` while locked or not yet introduced; `Ready` on the last checkpoint, where a loss costs nothing; `Playing`
/// above it; `Completed` once the climb has been shown at the top.
enum class SkyCatsleState { None, Ready, Playing, Completed };
WF_ENUM_NAMES(SkyCatsleState, None, Ready, Playing, Completed);

class SkyCatslePrefs final : public PrefRecord<SkyCatslePrefs> {
public:
    static constexpr std::string_view kKey = "SkyCatslePrefs";

    PrefValue<SkyCatsleState> State{SkyCatsleState::None, this};
    /// The climb, 0 to 60. Its display value is the level that the tower panel last showed.
    PrefValue<uint8_t> Level{0, this};
    /// Unix seconds: the start of the period that this climb belongs to.
    PrefValue<int64_t> LastStartTime{0, this};
    /// Stages cleared since the last loss that reached the castle.
    PrefValue<int> WinStreak{0, this};

    /// Whether the floor's rewards were paid. A floor not asked about before is stored as unpaid.
    bool GetRewardInfo(uint8_t key);
    void SetRewardReceived(uint8_t key, bool received);

    /// The theme of the present climb; empty while none is under way.
    const std::string& ActiveConcept() const { return _activeConcept; }
    void SetActiveConcept(std::string conceptKey) { Store(_activeConcept, std::move(conceptKey)); }

private:
    void ListMembers(MemberList& list) override;

    std::map<uint8_t, bool> _receiveRewards;
    std::string _activeConcept;
};

} // namespace wf
