// The UFO race: up to three race stages, in each of which the player and a few simulated opponents collect wins, and
// whoever first reaches the stage's target decides it.
#pragma once

#include "core/enums/content_enums.h"
#include "save/pref_value.h"
#include "save/records/profile_types.h"

#include <string>
#include <vector>

namespace wf {

/// A simulated opponent of the race ("dummy").
struct RaceDummy {
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_None;
    std::string ProfileName;
    PrefValue<int> CurrentWinCount{0, nullptr};

    RaceDummy() = default;
    RaceDummy(ProfileAvatarType avatar, ProfileFrameType frame, std::string name)
        : AvatarType(avatar), FrameType(frame), ProfileName(std::move(name)) {}
    RaceDummy(const RaceDummy& other);
    RaceDummy& operator=(const RaceDummy& other) = default;

    void ListMembers(MemberList& list);
    const std::string& MergeKey() const { return ProfileName; }
};

class UFORacePrefs final : public PrefRecord<UFORacePrefs> {
public:
    static constexpr std::string_view kKey = "UFORacePrefs";

    PrefValue<UFORaceState> State{UFORaceState::Waiting, this};
    /// The race stage, from 0.
    PrefValue<uint8_t> CurrentStageLevel{0, this};
    /// The player's wins in this race stage.
    PrefValue<int> CurrentWinCount{0, this};
    /// The start of the schedule period that the race belongs to, in Unix seconds.
    PrefValue<int64_t> LastStartTime{0, this};
    /// When the opponents were last moved on or the game last left the foreground, in Unix seconds.
    PrefValue<int64_t> LastActiveTime{0, this};

    const std::vector<RaceDummy>& RaceDummies() const { return _raceDummy; }
    std::vector<RaceDummy>& RaceDummies() { return _raceDummy; }
    /// Replaces the opponents, without marking the record dirty.
    void SetDummies(std::vector<RaceDummy> dummies);

    /// The theme fixed when the race started; empty before.
    const std::string& ActiveConcept() const { return _activeConcept; }
    void SetActiveConcept(std::string conceptKey) { Store(_activeConcept, std::move(conceptKey)); }

    /// The race stage afresh: waiting, no wins, no opponents.
    void ResetStageProgress();
    /// Lets every opponent's shown wins catch up, so that a screen animates only what follows.
    void SyncDummies();

private:
    void ListMembers(MemberList& list) override;
    void OnAfterRead() override;
    void AdoptDummies();

    std::vector<RaceDummy> _raceDummy;
    std::string _activeConcept;
    // The state as files kept it before there was one.
    bool _isWaiting = true;
    bool _isWin = false;
    bool _isLose = false;
    // What the file that was read held, for converting an older one.
    bool _isStateRead = false;
    bool _areFlagsRead = false;
};

} // namespace wf
