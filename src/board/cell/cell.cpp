/*
 * Builds a square of floor from its stage record, answers whether a piece may rest there, and
 * writes the record back out. The model works with or without a view: changes are stored here
 * first and passed on to the view only if there is one.
 */
#include "board/cell/cell.h"

#include "board/block/lift.h"
#include "board/block/tower.h"
#include "board/block/wall.h"
#include "board/board_manager.h"
#include "board/box/box_part.h"
#include "board/cell/cell_object.h"
#include "gimmicks/cat/cat.h"

namespace wf {

Cell::Cell(wf::Board* board, const CellData& data)
    : Board(board), Index(data.Index), Position(data.Index), _colorPathType(data.ColorPath) {
    // The result is dropped because the new cat enters itself in this cell's Cat link.
    if (data.Cat)
        Main::Board().Create<wf::Cat>(this, *data.Cat);
    if (data.Block)
        GenerateBlock(*data.Block);
}

Block* Cell::GenerateBlock(const BlockData& data) {
    switch (data.Type) {
    case BlockType::Wall:
        return Block = Main::Board().Create<Wall>(this);
    case BlockType::Lift:
        return Block = Main::Board().Create<Lift>(this, data);
    case BlockType::Tower:
        return Block = Main::Board().Create<Tower>(this, data);
    default:
        return Block = nullptr;
    }
}

void Cell::GenerateObject() {
    Object = Main::Object().Instantiate<CellObject>();
    Object->Set(this);
    if (Cat)
        Cat->GenerateObject();
    if (Block)
        Block->GenerateObject();
}

CellData Cell::GetData() const {
    CellData data{.Index = Index, .ColorPath = _colorPathType};
    // The cat on offer at a lift or tower is in that block's record.
    if (Cat && !Cat->Spawner)
        data.Cat = Cat->GetData();
    // The level editor's placeholder block has no type yet, and is no part of the stage.
    if (Block && Block->Type != BlockType::None)
        data.Block = Block->GetData();
    return data;
}

bool Cell::CanPlace(const wf::Box* box) const {
    // A box's own cells do not stand in its way, so it can shift by one cell onto squares that it
    // partly holds. With null, any box here is a refusal.
    return !Cat && !Block && !Rope && !Barricade && !ArrowCraft && (!Box || Box == box);
}

void Cell::SetColorPathType(ColorType color) {
    _colorPathType = color;
    if (Object)
        Object->SetColorPath();
}

void Cell::SetActiveCollisionForColorPath(const IBoxHandler& handler, bool active) const {
    // Plain floor has no barrier, so there is nothing to open or close.
    if (Object && Object->ColorPath())
        Object->ColorPath()->SetActiveCollision(handler, active);
}

void Cell::SetTargetedBoxPart(BoxPart* part) {
    // Acts only on a change of part. When another part of the same box takes over, the view is
    // told again, with the same box.
    if (std::exchange(_targetedBoxPart, part) != part && Object)
        Object->SetOnBox(part ? part->Box : nullptr);
}

} // namespace wf
