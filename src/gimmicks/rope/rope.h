// A rope runs over some cells and closes them to boxes, until scissors of its colour have cut every strand.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"

namespace wf {

class Rope final : public StageModel {
public:
    /// Claims the cells and registers with the board manager.
    Rope(std::vector<Cell*> cells, const RopeData& data);

    void GenerateObject();
    RopeData GetData() const;
    const std::vector<Cell*>& Cells() const { return _cells; }
    /// The strands still uncut.
    int Count() const { return _count; }

    const ColorType Color;
    // PENDING(gimmicks): make this a Handle<RopeObject>.
    Handle<class Entity> Object;

private:
    int _count;
    std::vector<Cell*> _cells;
};

} // namespace wf
