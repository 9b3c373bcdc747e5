#include "gimmicks/rope/rope.h"

#include "board/board_manager.h"
#include "board/cell/cell.h"
#include "board/nanno_katachi.h"
#include "core/main.h"

namespace wf {

Rope::Rope(std::vector<Cell*> cells, const RopeData& data)
    : Color(data.Color), _count(data.Count), _cells(std::move(cells)) {
    Main::Board().Add(this);
    for (Cell* cell : _cells)
        cell->Rope = this;
}

void Rope::GenerateObject() {
    // PENDING(gimmicks): the view with its tiles and strands, SetCount and the rest of the rope.
}

RopeData Rope::GetData() const {
    return {.Cells = NannoKatachi::GetIndexes(_cells), .Color = Color, .Count = _count};
}

} // namespace wf
