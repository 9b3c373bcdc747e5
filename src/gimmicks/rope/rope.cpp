/*
 * Ties a rope's cells, colour and count to a view that is made separately. The constructor points
 * each cell at the rope; GenerateObject then builds the view from the count as it stands.
 */
#include "gimmicks/rope/rope.h"

#include "board/board_manager.h"
#include "board/cell/cell.h"
#include "board/nanno_katachi.h"
#include "gimmicks/rope/rope_object.h"

namespace wf {

Rope::Rope(std::vector<Cell*> cells, const RopeData& data)
    : Color(data.Color), _count(data.Count), _cells(std::move(cells)) {
    Main::Board().Add(this);
    for (Cell* cell : _cells)
        cell->Rope = this;
}

void Rope::GenerateObject() {
    Object = Main::Object().Instantiate<RopeObject>();
    Object->Set(this);
}

RopeData Rope::GetData() const {
    return {.Cells = GetIndexes(), .Color = Color, .Count = _count};
}

std::vector<Vec2i> Rope::GetIndexes() const {
    return NannoKatachi::GetIndexes(_cells);
}

void Rope::SetCount(int count) {
    if (!Object)
        return;
    _count = count;
    if (count <= 0)
        RemoveRope();
    // At zero, listeners are called after the view is destroyed and the cells are freed.
    OnCountChanged(count);
}

bool Rope::CanBeCut() const {
    return Object && Object->CountRopes() > 0;
}

void Rope::RemoveRope() {
    Main::Object().Destroy(Object);
    // A cell that has since passed to another rope keeps that one.
    for (Cell* cell : _cells) {
        if (cell->Rope == this)
            cell->Rope = nullptr;
    }
}

void Rope::SetActive(bool active) {
    _isActive = active;
    if (Object)
        Object->Show(active);
}

} // namespace wf
