// One square of floor, and the single record of what stands on it. Each link is kept by the piece that it names.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"

namespace wf {

class Cell final : public StageModel {
public:
    /// Builds the cat, lift or tower that the record puts here.
    Cell(wf::Board* board, const CellData& data);

    /// Null for a record of no known type.
    wf::Block* GenerateBlock(const BlockData& data);
    /// Makes the views of the cell, its cat and its block.
    void GenerateObject();
    CellData GetData() const;

    /// Whether a part of this box may rest here; with null, whether any piece may. Scratchers, landing blocks and
    /// colour paths are not asked: their colliders keep pieces out.
    bool CanPlace(const wf::Box* box) const;

    /// A colour path lets boxes of its colour pass and stops every other piece. None is plain floor.
    ColorType ColorPathType() const { return _colorPathType; }
    void SetColorPathType(ColorType color);
    void SetActiveCollisionForColorPath(const IBoxHandler& handler, bool active) const;

    /// The box part that is over this cell, which lights the floor in its colour.
    BoxPart* TargetedBoxPart() const { return _targetedBoxPart; }
    void SetTargetedBoxPart(BoxPart* part);

    wf::Board* const Board;
    const Vec2i Index;
    const Vec2 Position;
    Handle<CellObject> Object;

    wf::Cat* Cat = nullptr;
    wf::Box* Box = nullptr;
    wf::Block* Block = nullptr;
    wf::Scratcher* Scratcher = nullptr;
    wf::ArrowCraft* ArrowCraft = nullptr;
    wf::Rocat* Rocat = nullptr;
    wf::Rope* Rope = nullptr;
    wf::Barricade* Barricade = nullptr;

private:
    ColorType _colorPathType;
    BoxPart* _targetedBoxPart = nullptr;
};

} // namespace wf
