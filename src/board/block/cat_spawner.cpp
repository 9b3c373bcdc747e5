/*
 * Holds the queue that lifts and towers share, and the cat on offer. Subclasses take cats from the
 * queue and choose which becomes current. When a cat leaves, OnCatLeft asks Vacate whether it had
 * come out: if so the next is spawned, otherwise it is just taken from the queue.
 */
#include "board/block/cat_spawner.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_part.h"
#include "core/main.h"
#include "core/utilities.h"
#include "gimmicks/cat/cat_manager.h"

namespace wf {

CatSpawner::CatSpawner(wf::Cell* cell, const BlockData& data) : Block(cell, data.Type) {
    for (const CatData& record : data.Cats) {
        _cats.push_back(Main::Board().Create<Cat>(nullptr, record));
        _cats.back()->Spawner = this;
    }
}

int CatSpawner::GetIndex(const Cat* cat) const {
    const auto found = std::ranges::find(_cats, cat);
    return found == _cats.end() ? -1 : static_cast<int>(found - _cats.begin());
}

std::vector<Cat*> CatSpawner::GetRemainingCats() const {
    // Works on a copy, so the queue stays as it is: current A with B and C queued gives A, B, C.
    std::vector<Cat*> cats = _cats;
    if (_currentCat)
        cats.insert(cats.begin(), _currentCat);
    return cats;
}

Cell* CatSpawner::GetTargetCell(wf::Direction side) const {
    const Vec2i step = Utilities::GetIndex(side);
    // A side without a step would lead back to the spawner's own cell, so it gives null.
    return step == Vec2i(0) ? nullptr : (*Board)[Index + step];
}

void CatSpawner::SpawnCat(Cat* cat) {
    // A cat that is no longer queued is ignored, so it cannot be brought out twice this way.
    if (GetIndex(cat) < 0)
        return;
    RemoveFromQueue(cat);
    PlaySpawn(cat);
}

void CatSpawner::RemoveFromQueue(Cat* cat) {
    if (std::erase(_cats, cat) > 0)
        RaiseCountChanged();
}

void CatSpawner::OnCatLeft(Cat* cat) {
    cat->Spawner = nullptr;
    if (Vacate(cat))
        SpawnCat();
    else
        RemoveFromQueue(cat);
}

void CatSpawner::SayonaraCat(BoxPart* part) {
    if (part->Box->Count() > 0)
        SayonaraCat(_currentCat, part, false);
}

void CatSpawner::SayonaraCat(Cat* cat, BoxPart* part, bool skipGateCheck) {
    // A cat without a view cannot be handed over yet.
    if (cat && cat->Object)
        cat->EnterBox(part, skipGateCheck);
}

BlockData CatSpawner::GetData() const {
    return {.Type = Type, .Cats = RecordsOf(GetRemainingCats())};
}

void CatSpawner::OnRemoved() {
    for (Cat* cat : GetRemainingCats())
        Main::Cat().Remove(cat, true);
}

Cat* CatSpawner::PopQueue() {
    if (_cats.empty())
        return nullptr;
    Cat* head = _cats.front();
    _cats.erase(_cats.begin());
    return head;
}

Action CatSpawner::BeginSpawning() {
    _isSpawning = true;
    // The action holds a plain pointer to this spawner, which must still exist when it is called.
    return [this] { _isSpawning = false; };
}

bool CatSpawner::Vacate(const Cat* cat) {
    if (cat != _currentCat)
        return false;
    _currentCat = nullptr;
    return true;
}

} // namespace wf
