/*
 * Holds a barricade's place and remaining count, and tells its view when the count changes.
 */
#include "board/obstacles/barricade.h"

#include "board/board_manager.h"
#include "board/cell/cell.h"
#include "board/obstacles/barricade_object.h"

namespace wf {

Barricade::Barricade(wf::Cell* cell, const BarricadeData& data)
    : Cell(cell), Direction(data.Direction), _count(data.Count) {
    Main::Board().Add(this);
    cell->Barricade = this;
}

void Barricade::GenerateObject() {
    Object = Main::Object().Instantiate<BarricadeObject>();
    Object->Set(this);
}

BarricadeData Barricade::GetData() const {
    return {.CellPosition = Cell->Index, .Direction = Direction, .Count = _count};
}

void Barricade::SetCount(int count) {
    if (!Object)
        return;
    // Stored before the event, because the view's sliding loop reads Count() rather than the
    // number it is handed. At -1 the value is kept but no listener is told.
    _count = count;
    if (count >= 0)
        OnCountChanged(count);
}

} // namespace wf
