// The grid of one stage: its cells, the walls around them, and the pieces that the stage record puts on them.
// A cell is one world unit across, and its centre lies at its grid position.
#pragma once

#include "board/stage_model.h"
#include "core/stage/stage_data.h"

#include <map>

namespace wf {

class Board final : public StageModel {
public:
    /// Builds every cell and piece. Each registers with its manager.
    Board(const StageData& data, bool createWall);

    Vec2i Size() const { return _max - _min + 1; }
    Vec2i Min() const { return _min; }
    Vec2i Max() const { return _max; }
    Vec2 Center() const { return Vec2(_min + _max) / 2.0f; }

    /// Null off the board.
    Cell* operator[](Vec2i index) const;
    Cell* GetCellAtPosition(Vec2 position) const;
    /// In the order of the stage record.
    const std::vector<Cell*>& GetAllCells() const { return _cells; }
    /// The cells at these positions. Positions off the board are left out.
    std::vector<Cell*> GetCells(const std::vector<Vec2i>& indexes) const;
    std::vector<CellData> GetCellsData() const;
    /// For the level editor. The pieces on the cell are not touched.
    void RemoveCell(Cell* cell);

    /// Rings the floor with walls, corners included. A lift needs none: it is part of the wall itself.
    void GenerateWall();
    /// Makes the views of the board and of everything on it.
    void GenerateObject();
    void GenerateWallObject();

    Handle<BoardObject> Object;

private:
    void BuildCells(const std::vector<CellData>& records);
    void BuildBoxes(const StageData& data);
    void BuildObstacles(const StageData& data);

    Vec2i _min{0};
    Vec2i _max{0};
    std::vector<Cell*> _cells;
    std::map<std::pair<int, int>, Cell*> _cellAt;
    std::vector<Wall*> _walls;
};

} // namespace wf
