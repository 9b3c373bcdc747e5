/*
 * Turns a stage record into models and later makes their views. Cells are built first because
 * obstacles and walls look positions up through operator[], which knows only the cells added so
 * far. The list keeps the record's order and the map answers lookups by position, so both must
 * change together. Boxes, groups and obstacles are not kept here: GenerateObject fetches them from
 * their managers, so they must be registered before it runs.
 */
#include "board/board.h"

#include "board/block/wall.h"
#include "board/board_manager.h"
#include "board/board_object.h"
#include "board/box/box_manager.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "board/group/box_group.h"
#include "board/obstacles/arrow_craft.h"
#include "board/obstacles/barricade.h"
#include "board/obstacles/rocat.h"
#include "board/obstacles/scratcher.h"
#include "gimmicks/rope/rope.h"

namespace wf {
namespace {

constexpr Vec2i kNeighbours[] = {{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};

void GenerateObjects(const auto& models) {
    for (auto* model : models)
        model->GenerateObject();
}

} // namespace

Board::Board(const StageData& data, bool createWall) {
    // A scratcher hides what it finds on its cells, so obstacles come last.
    BuildCells(data.Cells);
    BuildBoxes(data);
    BuildObstacles(data);
    if (createWall)
        GenerateWall();
}

// The first record at a position wins; later ones and wall markers are skipped. The bounds are set
// before push_back, since an empty list marks the first cell, whose index replaces the initial
// zeros: cells at {2, 3} and {4, 1} give _min {2, 1} and _max {4, 3}.
void Board::BuildCells(const std::vector<CellData>& records) {
    for (const CellData& record : records) {
        const Vec2i index = record.Index;
        if (record.IsWallMarker() || (*this)[index])
            continue;
        _min = _cells.empty() ? index : glm::min(_min, index);
        _max = _cells.empty() ? index : glm::max(_max, index);
        _cells.push_back(Main::Board().Create<Cell>(this, record));
        _cellAt[{index.x, index.y}] = _cells.back();
    }
}

void Board::BuildBoxes(const StageData& data) {
    std::vector<Box*> boxes;
    for (const BoxData& record : data.Boxes)
        boxes.push_back(Main::Board().Create<Box>(this, record));
    for (const BoxGroupData& record : data.Groups) {
        // Each record starts from all of the stage's boxes and drops those that already have a
        // group or are not listed. A record left with no boxes makes no group.
        std::vector<Box*> members = boxes;
        std::erase_if(
            members, [&](const Box* box) { return box->Group || std::ranges::count(record.Indexes, box->Index) == 0; });
        if (!members.empty())
            Main::Board().Create<BoxGroup>(members);
    }
}

void Board::BuildObstacles(const StageData& data) {
    BoardManager& manager = Main::Board();
    for (const ScratcherData& record : data.Scratchers)
        manager.Create<Scratcher>(GetCells(record.Cells), record.Count);
    for (const RopeData& record : data.Ropes)
        manager.Create<Rope>(GetCells(record.Cells), record);
    for (const BarricadeData& record : data.Barricades) {
        if (Cell* cell = (*this)[record.CellPosition])
            manager.Create<Barricade>(cell, record);
    }
    for (const ArrowCrafData& record : data.ArrowCrafts)
        manager.Create<ArrowCraft>(GetCells(record.Cells), record.Orientation);
    for (const RocatData& record : data.Rocats) {
        if (Cell* cell = (*this)[record.Cell])
            manager.Create<Rocat>(cell, record.Color);
    }
}

Cell* Board::operator[](Vec2i index) const {
    const auto found = _cellAt.find({index.x, index.y});
    return found == _cellAt.end() ? nullptr : found->second;
}

Cell* Board::GetCellAtPosition(Vec2 position) const {
    // Adding 0.5 before the floor rounds to the nearest cell centre on both sides of zero: 1.4
    // gives 1, 1.5 gives 2, and -0.6 gives -1.
    return (*this)[{FloorToInt(position.x + 0.5f), FloorToInt(position.y + 0.5f)}];
}

std::vector<Cell*> Board::GetCells(const std::vector<Vec2i>& indexes) const {
    std::vector<Cell*> cells;
    for (const Vec2i index : indexes) {
        if (Cell* cell = (*this)[index]; cell && std::ranges::count(cells, cell) == 0)
            cells.push_back(cell);
    }
    return cells;
}

std::vector<CellData> Board::GetCellsData() const {
    return RecordsOf(_cells);
}

void Board::RemoveCell(Cell* cell) {
    std::erase(_cells, cell);
    _cellAt.erase({cell->Index.x, cell->Index.y});
    Main::Object().Destroy(cell->Object);
}

// Existing walls seed the set, so a repeated call adds only what is new. The emplace reports true
// once per position, which gives a gap shared by several cells a single wall: one lone floor cell
// gets eight walls, two side by side get ten.
void Board::GenerateWall() {
    std::set<std::pair<int, int>> walled;
    for (const Wall* wall : _walls)
        walled.emplace(wall->Index.x, wall->Index.y);
    for (const Cell* cell : _cells) {
        if (cell->Block && cell->Block->Type == BlockType::Lift)
            continue;
        for (const Vec2i offset : kNeighbours) {
            const Vec2i index = cell->Index + offset;
            if (!(*this)[index] && walled.emplace(index.x, index.y).second)
                _walls.push_back(Main::Board().Create<Wall>(this, index));
        }
    }
}

void Board::GenerateObject() {
    Object = Main::Object().Instantiate<BoardObject>();
    Object->Set(this);
    GenerateObjects(_cells);
    GenerateObjects(Main::Box().Boxes());
    GenerateObjects(Main::Box().Groups());
    GenerateObjects(Main::Board().Scratchers());
    GenerateObjects(Main::Board().Ropes());
    GenerateObjects(Main::Board().Barricades());
    GenerateObjects(Main::Board().ArrowCrafts());
    GenerateObjects(Main::Board().Rocats());
    GenerateWallObject();
}

void Board::GenerateWallObject() {
    GenerateObjects(_walls);
}

} // namespace wf
