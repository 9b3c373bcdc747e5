/*
 * Moves cats from the queue through two places, next and current. With A, B and C queued, the
 * first SpawnCat makes A current and B next; once A has left, B moves up and C becomes next.
 */
#include "board/block/lift.h"

#include "board/block/lift_object.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

Lift::Lift(wf::Cell* cell, const BlockData& data) : CatSpawner(cell, data), Direction(data.Direction) {}

std::vector<Cat*> Lift::GetRemainingCats() const {
    std::vector<Cat*> cats = CatSpawner::GetRemainingCats();
    // The next cat goes behind the current one, or to the head if there is none.
    if (_nextCat)
        cats.insert(cats.begin() + (_currentCat ? 1 : 0), _nextCat);
    return cats;
}

Cell* Lift::TargetCell() const {
    return GetTargetCell(Direction);
}

void Lift::SpawnCat() {
    if (!_currentCat) {
        AdvanceToMouth();
    } else if (!_nextCat && !IsEmpty()) {
        // The mouth is taken but the place behind it is free, so only that one is refilled.
        _nextCat = SpawnNewCat();
        _nextCat->Object->SpawnFromLift(Direction, BeginSpawning(), true, true);
    }
    RaiseCountChanged();
}

void Lift::AdvanceToMouth() {
    _currentCat = _nextCat ? _nextCat : SpawnNewCat();
    // Must follow the line above, which still needs the old next cat.
    _nextCat = SpawnNewCat();
    if (!_currentCat)
        return;
    _currentCat->SetCell(Cell);
    // A cat that the treat has called is on its way already.
    if (!_currentCat->IsChurued)
        _currentCat->Object->SpawnFromLift(Direction, BeginSpawning(), false, false);
    if (_nextCat)
        _nextCat->Object->SpawnFromLift(Direction, nullptr, true, true);
}

Cat* Lift::SpawnNewCat() {
    Cat* cat = PopQueue();
    // A cat that already has a view keeps it.
    if (cat && !cat->Object)
        cat->GenerateObject();
    return cat;
}

void Lift::PlaySpawn(Cat* cat) {
    cat->GenerateObject();
    cat->Object->SpawnFromLift(Direction, BeginSpawning(), false, true);
}

bool Lift::Vacate(const Cat* cat) {
    if (cat != _nextCat)
        return CatSpawner::Vacate(cat);
    _nextCat = nullptr;
    return true;
}

void Lift::GenerateObject() {
    Main::Object().Instantiate<LiftObject>()->Set(this);
}

BlockData Lift::GetData() const {
    BlockData data = CatSpawner::GetData();
    data.Direction = Direction;
    return data;
}

} // namespace wf
