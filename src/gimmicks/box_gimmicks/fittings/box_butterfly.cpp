/*
 * Seats the butterflies of the view on the perches that the box's shape offers.
 */
#include "gimmicks/box_gimmicks/fittings/box_butterfly.h"

#include "board/nanno_katachi.h"
#include "engine/animation/rig.h"
#include "engine/base/random.h"

namespace wf {

void BoxButterfly::GenerateNewObject() {
    _gimmickObject = MakeView<BoxButterflyObject>(this);
}

void BoxButterflyObject::Set(BoxButterfly* butterfly) {
    Bind(butterfly);
    const std::vector<Vec2> perches = NannoKatachi::GetButterflyPositions(KatachiKey());
    const std::vector<Rig*> rigs = GetNode().FindAll<Rig>();
    for (size_t i = 0; i < rigs.size(); ++i) {
        // Set both ways, as the view may have served another shape: with 5 rigs and 3 perches, the
        // last two are switched off.
        rigs[i]->GetNode().SetActive(i < perches.size());
        if (i < perches.size()) {
            rigs[i]->GetNode().SetPosition(perches[i]);
            // Random starts keep the butterflies from moving in step.
            rigs[i]->SkipAhead(Random::Effects().Range(0.0f, 1.0f));
        }
    }
}

} // namespace wf
