// The player's progress and identity. Times are binary date-times, 0 while unset.
#pragma once

#include "save/pref_value.h"

#include <string>

namespace wf {

class PlayPrefs final : public PrefRecord<PlayPrefs> {
public:
    static constexpr std::string_view kKey = "PlayPrefs";

    /// The next stage to play; during an attempt, the one being played.
    PrefValue<int> Stage{1, this};

    const std::string& ProfileName() const { return _profileName; }
    void SetProfileName(std::string name);
    static inline Event<const std::string&> OnProfileNameChanged;

    /// The player's id, a random UUID.
    const std::string& ZazeID();
    void SetZazeID(std::string value) { Store(_zazeID, std::move(value)); }

    int64_t FirstSessionTime() const { return _firstSessionTime; }
    void SetFirstSessionTime(int64_t value) { Store(_firstSessionTime, value); }
    int64_t LastSessionTime() const { return _lastSessionTime; }
    void SetLastSessionTime(int64_t value) { Store(_lastSessionTime, value); }

    /// Attempts started on this stage, less one: -1 before the first, 0 during it.
    int RetryCount() const { return _retryCount; }
    void SetRetryCount(int value) { Store(_retryCount, value); }
    /// This attempt is the first on its stage.
    bool IsFirstClear() const { return _isFirstClear; }
    void SetIsFirstClear(bool value) { Change(_isFirstClear, value); }
    /// A ticket has lifted this stage's time limit.
    bool IsInfiniteTime() const { return _isInfiniteTime; }
    void SetIsInfiniteTime(bool value) { Change(_isInfiniteTime, value); }

    /// Goes up with every save to the cloud, so the higher tick is the newer copy.
    int64_t SaveTick() const { return _saveTick; }
    void SetSaveTick(int64_t value) { Store(_saveTick, value); }

    bool IsAcceptedRating() const { return _isAcceptedRating; }
    void SetIsAcceptedRating(bool value) { Store(_isAcceptedRating, value); }
    /// The milestones of stages cleared long ago have been reported to the attribution service ("MMP"), once.
    bool IsLevelClearMmpBackfilled() const { return _isLevelClearMmpBackfilled; }
    void SetIsLevelClearMmpBackfilled(bool value) { Store(_isLevelClearMmpBackfilled, value); }

    /// Keeps the two flags for what must happen only once: the rating and the backfill.
    void Clear() override;

private:
    void ListMembers(MemberList& list) override;

    std::string _profileName = "Player";
    int64_t _firstSessionTime = 0;
    int64_t _lastSessionTime = 0;
    bool _isAcceptedRating = false;
    int _retryCount = -1;
    std::string _zazeID; ///< drawn when first needed
    bool _isInfiniteTime = false;
    bool _isFirstClear = true;
    int64_t _saveTick = 0;
    bool _isLevelClearMmpBackfilled = false;
};

} // namespace wf
