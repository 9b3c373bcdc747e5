/*
 * Builds the stage's board, keeps its models alive, and turns them back into a record. `Create`
 * puts each model into `_models`; `_current` and the obstacle lists are plain pointers into that
 * store, so Clear empties them before it lets the models go. GenerateBoard has to run before
 * GenerateBoardObject, which works on `_current`. An obstacle taken out through Remove stays in
 * `_models` until the stage is cleared.
 */
#include "board/board_manager.h"

#include "board/board.h"
#include "board/box/box_manager.h"
#include "board/box/box_part.h"
#include "board/cell/cell.h"
#include "board/group/box_group.h"
#include "board/obstacles/arrow_craft.h"
#include "board/obstacles/arrow_craft_object.h"
#include "board/obstacles/barricade.h"
#include "board/obstacles/barricade_object.h"
#include "board/obstacles/rocat.h"
#include "board/obstacles/rocat_object.h"
#include "board/obstacles/scratcher.h"
#include "board/obstacles/scratcher_object.h"
#include "engine/base/random.h"
#include "gimmicks/rope/rope.h"
#include "gimmicks/rope/rope_object.h"

namespace wf {
namespace {

/// The stage may be torn down from inside a model's own call, and its views last until the end of the frame.
Task<> FreeAfterThisFrame([[maybe_unused]] std::vector<std::unique_ptr<StageModel>> models) {
    // The vector is a parameter of the coroutine and so lives in its frame: the models last at
    // least until this wait is over.
    co_await NextFrame();
}

template <class Obstacle>
void Unlist(Obstacle* obstacle, std::vector<Obstacle*>& list, const std::vector<Cell*>& cells, Obstacle* Cell::*link,
            bool removeObject) {
    // Compares before it clears, because a cell may by now name another obstacle of the same kind.
    for (Cell* cell : cells) {
        if (cell->*link == obstacle)
            cell->*link = nullptr;
    }
    std::erase(list, obstacle);
    if (removeObject)
        Main::Object().Destroy(obstacle->Object);
}

} // namespace

void BoardManager::GenerateBoard(const StageData& data, bool createWall) {
    // The constructor has returned before `_current` is assigned, so whatever runs inside it must
    // be handed the board and cannot ask Current() for it.
    _current = Create<Board>(data, createWall);
}

void BoardManager::GenerateBoardObject() {
    _current->GenerateObject();
}

void BoardManager::Clear() {
    _current = nullptr;
    _scratchers.clear();
    _rocats.clear();
    _arrowCrafts.clear();
    _ropes.clear();
    _barricades.clear();
    // Every model still exists while Retire runs, so one may still reach another. The exchange
    // below then leaves `_models` empty at once, ready for the next stage.
    for (const auto& model : _models)
        model->Retire();
    FreeAfterThisFrame(std::exchange(_models, {}));
}

StageData BoardManager::GetStageData() const {
    return {.Cells = _current ? _current->GetCellsData() : std::vector<CellData>{},
            .Boxes = Main::Box().GetBoxesData(),
            .Groups = RecordsOf(Main::Box().Groups()),
            .Scratchers = RecordsOf(_scratchers),
            .Ropes = RecordsOf(_ropes),
            .Barricades = RecordsOf(_barricades),
            .ArrowCrafts = RecordsOf(_arrowCrafts),
            .Rocats = RecordsOf(_rocats)};
}

void BoardManager::Remove(Scratcher* scratcher, bool removeObject) {
    Unlist(scratcher, _scratchers, scratcher->Cells(), &Cell::Scratcher, removeObject);
}

void BoardManager::Remove(Rocat* rocat, bool removeObject) {
    // A rocat stands on a single cell, passed here as a list of one. It must not be null, since
    // Unlist reads through it.
    Unlist(rocat, _rocats, {rocat->Cell}, &Cell::Rocat, removeObject);
}

void BoardManager::Remove(ArrowCraft* craft, bool removeObject) {
    Unlist(craft, _arrowCrafts, craft->Cells(), &Cell::ArrowCraft, removeObject);
}

void BoardManager::Remove(Rope* rope, bool removeObject) {
    Unlist(rope, _ropes, rope->Cells(), &Cell::Rope, removeObject);
}

void BoardManager::Remove(Barricade* barricade, bool removeObject) {
    Unlist(barricade, _barricades, {barricade->Cell}, &Cell::Barricade, removeObject);
}

Scratcher* BoardManager::GetRandomScratcher() const {
    return _scratchers.empty() ? nullptr : Random::Game().Pick(_scratchers);
}

Rope* BoardManager::GetRope(ColorType color) const {
    // A rope of the right colour that cannot be cut is passed over, and a later one may still be
    // found.
    const auto found =
        std::ranges::find_if(_ropes, [color](const Rope* rope) { return rope->Color == color && rope->CanBeCut(); });
    return found == _ropes.end() ? nullptr : *found;
}

std::vector<Rocat*> BoardManager::GetRocats(ColorType color) const {
    std::vector<Rocat*> rocats = _rocats;
    std::erase_if(rocats, [color](const Rocat* rocat) { return rocat->Color != color; });
    return rocats;
}

void BoardManager::SetActiveCollision(const IBoxHandler& handler, ColorType color, bool active) const {
    for (const Cell* cell : _current->GetAllCells()) {
        if (cell->ColorPathType() == color)
            cell->SetActiveCollisionForColorPath(handler, active);
    }
}

void BoardManager::OnRemovedBox(const Box* box) const {
    // The two links are cleared separately because a box in motion can be aimed at cells other
    // than those it holds.
    for (Cell* cell : box->Board->GetAllCells()) {
        if (cell->Box == box)
            cell->Box = nullptr;
        if (cell->TargetedBoxPart() && cell->TargetedBoxPart()->Box == box)
            cell->SetTargetedBoxPart(nullptr);
    }
}

} // namespace wf
