/*
 * Covers cells and keeps the boxes and cats found on them hidden until the count runs out. What
 * lies beneath is collected once, in the constructor, and the same lists serve to hide it and to
 * bring it back, so pieces that arrive later are not included.
 */
#include "board/obstacles/scratcher.h"

#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/cell/cell.h"
#include "board/group/box_group.h"
#include "board/nanno_katachi.h"
#include "board/obstacles/scratcher_object.h"
#include "gimmicks/cat/cat.h"

namespace wf {

Scratcher::Scratcher(std::vector<Cell*> cells, int count) : _count(count), _cells(std::move(cells)) {
    for (Cell* cell : _cells) {
        cell->Scratcher = this;
        // A box can lie on several of the cells but is listed once.
        if (cell->Box && std::ranges::count(_boxes, cell->Box) == 0)
            _boxes.push_back(cell->Box);
        if (cell->Cat)
            _cats.push_back(cell->Cat);
    }
    ShowCatAndBox(false);
    Main::Board().Add(this);
}

void Scratcher::GenerateObject() {
    Object = Main::Object().Instantiate<ScratcherObject>();
    Object->Set(this);
}

ScratcherData Scratcher::GetData() const {
    return {.Cells = NannoKatachi::GetIndexes(_cells), .Count = _count};
}

void Scratcher::SetCount(int count) {
    if (!Object)
        return;
    _count = count;
    if (count <= 0)
        Destroy();
    // Told last: by now a worn-out scratcher has left the board, and its boxes and cats are back.
    OnCountChanged(count);
}

void Scratcher::Destroy() {
    Main::Board().Remove(this, false);
    if (Object)
        Object->Destroy();
    ShowCatAndBox(true);
}

void Scratcher::SetActive(bool active) {
    // The exchange stores the new state and compares the old one, so a repeated call changes
    // nothing.
    if (std::exchange(_isActive, active) == active)
        return;
    if (Object)
        Object->Show(active);
    ShowCatAndBox(!active);
}

void Scratcher::ShowCatAndBox(bool show) const {
    for (Box* box : _boxes) {
        box->SetActive(show);
        if (box->Group)
            box->Group->ShowKeshas(show);
    }
    for (Cat* cat : _cats)
        cat->SetActive(show);
}

} // namespace wf
