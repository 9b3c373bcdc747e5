/*
 * Takes the next cat off the queue, reports the new count, then puts the cat on the tower's cell
 * and starts its spawn.
 */
#include "board/block/tower.h"

#include "board/block/tower_object.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

Tower::Tower(wf::Cell* cell, const BlockData& data) : CatSpawner(cell, data) {}

void Tower::SpawnCat() {
    _currentCat = PopQueue();
    // Raised before the null check, so listeners are called even when no cat came.
    RaiseCountChanged();
    if (_currentCat) {
        _currentCat->SetCell(Cell);
        PlaySpawn(_currentCat);
    }
}

void Tower::PlaySpawn(Cat* cat) {
    cat->GenerateObject();
    cat->Object->SpawnFromTower(BeginSpawning());
}

void Tower::GenerateObject() {
    Main::Object().Instantiate<TowerObject>()->Set(this);
}

} // namespace wf
