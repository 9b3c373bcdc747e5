// The race track on the race panel: a row of platforms, one a step, with the player's token on the platform of the
// step reached and up to 25 opponents scattered round it. It plays what the last stage left owed: the player hops
// on, the field hops after, the platforms passed sink away, and the knocked-out fall off the track, the player too
// after a lost run.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui.h"

#include <vector>

namespace wf {

class UI_CompetitionProfileView;
class UI_Panel_Competition;

/// A theme's own way of making a passed platform go, in place of the plain shake and drop.
class ICompetitionStepEffect {
public:
    virtual ~ICompetitionStepEffect() = default;
    virtual void SetStepIndex(int index) = 0;
    virtual void StartMove() = 0;
};

/// Its template has "Profiles", for the tokens, and "Steps": one anchor "Step_<n>" a step, each inside its platform.
class UI_CompetitionRoster final : public UI {
public:
    static constexpr int NisemonoSlotCount = 25;
    static constexpr float NisemonoYOffset = 0;

    /// Scatters points over the half-rectangle above a platform's centre, none nearer to another than it need be.
    struct PointSampler {
        static constexpr float Width = 200;
        static constexpr float Height = 120;
        static constexpr float StartMinDist = 15;
        static constexpr float MinDistLowerBound = 2;
        static constexpr int CandidatePerPoint = 30;
        static constexpr int MaxRelaxAttempts = 40;

        static std::vector<Vec2> Generate(int count);
    };

    /// Builds the track as the record stands, before the panel shows.
    void Set(UI_Panel_Competition& panel);
    /// Plays the owed animation once the panel is open, or opens the win page when a prize waits.
    void PlayPendingAnimation();
    void ClearView();
    void OnRelease() override;

    /// In the world; (0, 0) for a step that the track lacks.
    Vec2 GetPlayerPosition(int stepIndex) const;
    Vec2 GetNisemonoPosition(int stepIndex, int slotIndex) const;
    int StepCount() const { return static_cast<int>(_stepAnchors.size()); }

private:
    struct Racer {
        int index; ///< in the record's list of opponents
        UI_CompetitionProfileView* view;
    };

    void Initialize() override;
    void SpawnStepEffects();
    void PlaceTokens(int step);
    void ShowPlatformsFrom(int step);
    void DropPlatform(int index);
    Task<> PlayTrack(bool isWin);

    Node* _profileParent = nullptr;
    Node* _steps = nullptr;
    UI_Panel_Competition* _panel = nullptr;
    Task<> _track;
    std::vector<Vec2> _slots;
    std::vector<Node*> _stepAnchors;
    std::vector<Node*> _stepPoints;
    std::vector<ICompetitionStepEffect*> _stepEffects;
    std::vector<Node*> _effectNodes;
    UI_CompetitionProfileView* _playerView = nullptr;
    std::vector<Racer> _nisemonotachi;
};

} // namespace wf
