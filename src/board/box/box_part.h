// One cell's worth of a box.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_enums.h"
#include "engine/base/math.h"

namespace wf {

class BoxPart final : public StageModel {
public:
    BoxPart(wf::Box* box, wf::Cell* cell, bool isBottomPart);

    void GenerateObject();
    /// Null without a view.
    wf::Collider* Collider() const;
    /// Whether a gate keeps cats out on this side of the part.
    bool IsBarred(Direction side) const;

    /// The cell that the part is over, which in a drag runs ahead of the cell that it holds.
    wf::Cell* TargetCell() const { return _targetCell; }
    void SetTargetCell(wf::Cell* cell);
    /// Aims at the cell under the view.
    void UpdateTargetCell();
    void CheckCatOnTargetCell();

    wf::Box* const Box;
    /// Where the part stood when its box was made. Gates are recorded by this position, wherever the box goes.
    const Vec2i HomeIndex;
    /// No other part lies directly below, so this one shows the front of the box.
    const bool IsBottomPart;
    /// The cell that the part holds; null once the box has left the board.
    wf::Cell* Cell;
    Handle<BoxPartObject> Object;

private:
    wf::Cell* _targetCell = nullptr;
};

} // namespace wf
