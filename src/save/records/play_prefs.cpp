/*
 * Lists the player's progress and identity for the save format, and handles a rename that tells
 * listeners, an id drawn on first use and a Clear that spares two flags.
 */
#include "save/records/play_prefs.h"

#include "platform/uuid.h"
#include "save/format/member_list.h"

namespace wf {

void PlayPrefs::ListMembers(MemberList& list) {
    // Setting goes through SetProfileName, so a name set by way of the list can raise the event
    // too.
    const auto name =
        Property([this] { return _profileName; }, [this](std::string value) { SetProfileName(std::move(value)); });
    // The getter is ZazeID(), so reading this property draws an id if there is none yet.
    const auto id = Property([this] { return ZazeID(); }, [this](std::string value) { _zazeID = std::move(value); });
    list.Add("_profileName", Field(name), "ProfileName", 2);
    list.Add("_firstSessionTime", _firstSessionTime, "FirstSessionTime", 3);
    list.Add("_lastSessionTime", _lastSessionTime, "LastSessionTime", 4);
    list.Add("_isAcceptedRating", _isAcceptedRating, "IsAcceptedRating", 1);
    list.Add("_retryCount", _retryCount, "RetryCount", 6);
    list.Add("_zazeID", Field(id), "ZazeID", 7);
    list.Add("_isInfiniteTime", Nullable(_isInfiniteTime), "IsInfiniteTime", 8);
    list.Add("_stage", Stage, "Stage", 9);
    list.Add("_isFirstClear", Nullable(_isFirstClear), "IsFirstClear", 5);
    list.Add("_saveTick", _saveTick, "SaveTick", 10);
    list.Add("_isLevelClearMmpBackfilled", _isLevelClearMmpBackfilled, "IsLevelClearMmpBackfilled", 11);
}

void PlayPrefs::SetProfileName(std::string name) {
    // Change stands first, so the name is stored even when the record is not live; only the event
    // depends on IsLive().
    if (Change(_profileName, std::move(name)) && IsLive())
        OnProfileNameChanged.Raise(_profileName);
}

const std::string& PlayPrefs::ZazeID() {
    if (_zazeID.empty())
        _zazeID = NewUuid();
    return _zazeID;
}

void PlayPrefs::Clear() {
    // Copied before the base class clears the record and put back afterwards; in another order the
    // flags would be lost.
    const std::pair kept(_isAcceptedRating, _isLevelClearMmpBackfilled);
    PrefRecord::Clear();
    std::tie(_isAcceptedRating, _isLevelClearMmpBackfilled) = kept;
}

} // namespace wf
