// An arrow craft takes no cats and is only in the way. The player slides it along its one axis to make room.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"

namespace wf {

class ArrowCraft final : public StageModel {
public:
    ArrowCraft(std::vector<Cell*> cells, wf::Orientation orientation);

    void GenerateObject();
    ArrowCrafData GetData() const;
    const std::vector<Cell*>& Cells() const { return _cells; }
    std::vector<Vec2i> GetIndexes() const;

    /// The cells that it would cover with its centre there. Empty when it would hang over the edge of the board.
    std::vector<Cell*> GetTargetCells(Vec2 center) const;
    bool CanPlace(const std::vector<Cell*>& targets) const;
    void UpdateCells(std::vector<Cell*> cells);
    /// For the level editor.
    void Destroy();

    wf::Orientation Orientation;
    Handle<ArrowCraftObject> Object;

private:
    std::vector<Cell*> _cells;
};

} // namespace wf
