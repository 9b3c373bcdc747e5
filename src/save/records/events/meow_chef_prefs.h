// The meow chef: the elixir held, the row of fish being guessed, and what the earlier guesses of it showed.
#pragma once

#include "engine/base/enum_names.h"
#include "save/pref_value.h"

#include <vector>

namespace wf {

enum class MeowChefState { None, Ready, Playing, Completed };
WF_ENUM_NAMES(MeowChefState, None, Ready, Playing, Completed);

/// The fish colours. None marks an empty place. `SvukRed` is the game's own name for its deep red.
enum class MeowChefColor {
    None,
    White,
    Red,
    Yellow,
    Blue,
    Orange,
    Purple,
    Pink,
    Green,
    Sky,
    Lime,
    Brown,
    Lavender,
    Ivory,
    RealGreen,
    SvukRed
};
WF_ENUM_NAMES(MeowChefColor, None, White, Red, Yellow, Blue, Orange, Purple, Pink, Green, Sky, Lime, Brown, Lavender,
              Ivory, RealGreen, SvukRed);

/// One judged guess: a colour per slot.
struct MeowChefAttemptEntry {
    std::vector<int> Colors;

    void ListMembers(MemberList& list);
    bool operator==(const MeowChefAttemptEntry&) const = default;
    auto operator<=>(const MeowChefAttemptEntry&) const = default;
};

class MeowChefPrefs final : public PrefRecord<MeowChefPrefs> {
public:
    static constexpr std::string_view kKey = "MeowChefPrefs";

    PrefValue<MeowChefState> State{MeowChefState::None, this};
    PrefValue<int> Elixir{0, this};
    /// From 0.
    PrefValue<uint8_t> CurrentStageIndex{0, this};
    /// Guesses judged on the present row.
    PrefValue<int> AttemptCount{0, this};
    /// The start of the cycle that this record belongs to, in Unix seconds.
    PrefValue<int64_t> LastStartTime{0, this};
    /// The stage whose solved row's reward waits on its page, or -1: a save while the page is up keeps it owed.
    PrefValue<int> UnclaimedStageReward{-1, this};

    /// The secret colour of each slot; its length is the row's.
    const std::vector<int>& CurrentSolution() const { return _currentSolution; }
    /// The same colours, as the waiting area lays them out.
    const std::vector<int>& CurrentWaitingArea() const { return _currentWaitingArea; }
    /// Per slot, the colour found there, or None.
    const std::vector<int>& ConfirmedColors() const { return _confirmedColors; }
    /// Per slot, the colour last judged wrong there, or None.
    const std::vector<int>& LastWrongColors() const { return _lastWrongColors; }
    /// The guesses at this row that did not solve it, the oldest first.
    const std::vector<MeowChefAttemptEntry>& AttemptHistory() const { return _attemptHistory; }

    bool IsEventCompleted() const { return _isEventCompleted; }
    void SetIsEventCompleted(bool value) { Store(_isEventCompleted, value); }
    bool IsEndDismissed() const { return _isEndDismissed; }
    void SetIsEndDismissed(bool value) { Store(_isEndDismissed, value); }
    /// Once per record: a new cycle leaves it.
    bool IsFinalRewardClaimed() const { return _isFinalRewardClaimed; }
    void SetIsFinalRewardClaimed(bool value) { Store(_isFinalRewardClaimed, value); }

    /// A new row: nothing confirmed, nothing wrong, no history. The attempt count stays.
    void SetCurrentPuzzle(const std::vector<MeowChefColor>& solution, const std::vector<MeowChefColor>& waitingArea);
    void RecordAttempt(const std::vector<MeowChefColor>& arrangement);
    void SetConfirmedColor(int slot, MeowChefColor color);
    void SetLastWrongColor(int slot, MeowChefColor color);

    MeowChefColor GetConfirmedColor(int slot) const { return At(_confirmedColors, slot); }
    MeowChefColor GetSolutionColor(int slot) const { return At(_currentSolution, slot); }
    int CurrentSlotCount() const { return static_cast<int>(_currentSolution.size()); }
    bool IsAllConfirmed() const;

private:
    void ListMembers(MemberList& list) override;
    static MeowChefColor At(const std::vector<int>& colors, int slot);

    std::vector<int> _currentSolution;
    std::vector<int> _currentWaitingArea;
    std::vector<int> _confirmedColors;
    std::vector<int> _lastWrongColors;
    std::vector<MeowChefAttemptEntry> _attemptHistory;
    bool _isEventCompleted = false;
    bool _isEndDismissed = false;
    bool _isFinalRewardClaimed = false;
};

} // namespace wf
