// A rope runs over some cells and closes them to boxes, until scissors of its colour have cut every strand.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"
#include "engine/base/event.h"

namespace wf {

class Rope final : public StageModel {
public:
    /// Claims the cells and registers with the board manager.
    Rope(std::vector<Cell*> cells, const RopeData& data);

    void GenerateObject();
    RopeData GetData() const;
    const std::vector<Cell*>& Cells() const { return _cells; }
    std::vector<Vec2i> GetIndexes() const;

    /// The strands that still stand, one that is snapping among them.
    int Count() const { return _count; }
    /// At zero the rope is gone, though it stays on the board manager's list. Without a view nothing happens.
    void SetCount(int count);
    /// Whether it has a strand that no scissors have been at.
    bool CanBeCut() const;
    /// Takes the view away and frees the cells.
    void RemoveRope();

    /// The level editor hides the strands to show what lies beneath.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    const ColorType Color;
    Handle<RopeObject> Object;
    Event<int> OnCountChanged;

private:
    int _count;
    bool _isActive = true;
    std::vector<Cell*> _cells;
};

} // namespace wf
