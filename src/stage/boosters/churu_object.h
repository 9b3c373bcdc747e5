// The treat ("churu"): dropped into the box that the player tapped, it calls in the cats that the box still wants,
// those still waiting in lifts and towers too, or else calls the keys of a locked box's colour to its lock.
#pragma once

#include "board/piece_view.h"
#include "engine/tween/tween.h"
#include "stage/boosters/booster_effect.h"

namespace wf {

class ChuruObject final : public PieceView {
public:
    /// The box will do for a treat: the booster has been accepted and spent.
    void Set(Box* box);

    void OnRelease() override;

private:
    void FindChildren() override;

    Task<> Drop(Box* box);
    Task<> PullCats(Box* box, BoxPart* part);
    Task<> RunCat(Cat* cat, BoxPart* part);
    Task<> CallKeys(Box* box);
    void Finish(Box* box);

    /// The treat hangs in the box's view, and so outlives a stage that ends under it: what it does after each wait is
    /// for this play only.
    StagePlay _play;
    SpriteRenderer* _spriter = nullptr;
    Vec2 _targetPosition{0};
    /// The cats on their way into the box.
    std::vector<Cat*> _processingCats;
    Tween _sequence;
};

} // namespace wf
