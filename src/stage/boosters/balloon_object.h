// The balloon: it floats to the chosen cat, lifts it, and drops it into the nearest box that takes it.
#pragma once

#include "board/piece_view.h"
#include "engine/tween/tween.h"
#include "stage/boosters/booster_effect.h"

namespace wf {

class BalloonObject final : public PieceView {
public:
    /// The cat has a view and some box takes it: the booster has been accepted and spent.
    void Set(Cat* cat);

    void OnRelease() override;

private:
    Task<> Fly(Cat* cat);
    /// A gate can still turn the cat away at the last moment: it goes home, as it came.
    void SendHome(Cat* cat);

    /// What it does after each wait is for this play of the stage only.
    StagePlay _play;
    Vec2 _targetPosition{0};
    /// Where the cat's view hung before the balloon took it.
    Handle<Node> _home;
    Tween _sequence;
};

} // namespace wf
