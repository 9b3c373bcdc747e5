// What the effects of the boosters share: a booster's button rests while its effect plays, and the routine that gives
// the pointer back outlives the effect, but must not reach into the next stage.
#pragma once

#include "board/board_fwd.h"
#include "core/enums/reward_enums.h"
#include "engine/base/handle.h"

#include <memory>

namespace wf {

struct StageData;

/// The play of a stage during which it was made. A stage that is restarted is another play, and so is one that has
/// been left: its models are freed then, though its record stays the current one until the next stage.
class StagePlay {
public:
    StagePlay();
    bool IsCurrent() const;

private:
    std::weak_ptr<const StageData> _stage;
    /// Retired with the rest of the stage's models.
    Handle<Board> _board;
};

/// Greys the booster's button on the bar, or makes it usable again.
void SetItemButtonActive(ItemType type, bool active);

} // namespace wf
