/*
 * Translates between a Puzzle, which keeps cells as bit sets and joins pieces by index, and the
 * game's record, which lists positions and numbers its boxes from 1. FromRecord rebuilds things in
 * an order that matters: cells come before boxes, because a box finds its passenger among the cats
 * already read. The two directions mirror each other, and FromRecord relies on that by writing its
 * result again and comparing, so a rule changed on one side alone can make loading throw.
 */
#include "stagegen/files/stage_record.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace wf::stagegen {
namespace {

bool IsSand(BoxGimmickType gimmick) {
    return gimmick == BoxGimmickType::Sand || gimmick == BoxGimmickType::SandLock;
}

CatData WriteCat(const Cat& cat) {
    CatData record{cat.Color};
    if (cat.Gimmick != CatGimmickType::None)
        record.Gimmicks.push_back({cat.Gimmick, cat.GimmickColor, cat.GimmickCount});
    return record;
}

BlockData WriteSpawner(const Spawner& spawner) {
    BlockData record = spawner.IsTower() ? BlockData{BlockType::Tower} : BlockData{BlockType::Lift, spawner.Facing};
    // The queue is stored back to front, and ReadCell turns it round again.
    for (ColorType color : spawner.Queue | std::views::reverse)
        record.Cats.push_back({color});
    return record;
}

CellData WriteCell(const Puzzle& puzzle, int cell) {
    CellData record{PositionOf(cell)};
    if (const auto cat = std::ranges::find(puzzle.Cats, cell, &Cat::Cell); cat != puzzle.Cats.end())
        record.Cat = WriteCat(*cat);
    if (const auto block = std::ranges::find(puzzle.Spawners, cell, &Spawner::Cell); block != puzzle.Spawners.end())
        record.Block = WriteSpawner(*block);
    // The record has room for one colour per cell, so where paths overlap the highest colour
    // number wins.
    for (int color = 0; color < kColorCount; ++color) {
        if (Has(puzzle.Paths[color], cell))
            record.ColorPath = static_cast<ColorType>(color);
    }
    return record;
}

CellValues WriteGates(const Piece& box) {
    CellValues gates;
    for (int cell : Each(box.Cells)) {
        int sides = 0;
        // Bit n stands for the direction whose number is n. A side counts only where the box ends:
        // for two cells side by side, a bar on Top marks both, and a bar on Right marks the right
        // one alone.
        for (Direction side : kDirections)
            sides |= (box.IsBarred(side) && !Has(box.Cells, cell + StepOf(side))) << static_cast<int>(side);
        if (sides)
            gates.push_back({PositionOf(cell), sides});
    }
    return gates;
}

BoxData WriteBox(const Puzzle& puzzle, const Piece& box, int index) {
    BoxData record{index, box.Color, PositionsOf(box.Cells), IsSand(box.Gimmick) ? 1 : box.Count};
    if (box.Gimmick == BoxGimmickType::None)
        return record;
    // A box without an axis is written as Vertical, and ReadBox takes the orientation from axis
    // locks only. Mice are written with a count of 0, which is read as 1.
    BoxGimmickData gimmick{.Type = box.Gimmick,
                           .Orientation = box.Axis == Orientation::None ? Orientation::Vertical : box.Axis,
                           .Color = box.GimmickColor,
                           .Count = box.Gimmick == BoxGimmickType::Mice ? 0 : box.GimmickCount,
                           .CatGates = WriteGates(box)};
    // The record knows the passenger by the position of its cat, not by an index.
    if (box.Passenger != kNone) {
        const int seat = puzzle.Cats[box.Passenger].Cell;
        gimmick.Color = box.Color;
        gimmick.Carriers.push_back({PositionOf(seat), static_cast<int>(SideTowards(seat, box.Cells))});
    }
    record.Gimmicks.push_back(gimmick);
    return record;
}

void WritePieces(const Puzzle& puzzle, StageData& record) {
    std::vector<int> indexes(puzzle.Pieces.size());
    for (int i = 0; i < puzzle.PieceCount(); ++i) {
        const Piece& piece = puzzle.Pieces[i];
        if (piece.IsCraft) {
            record.ArrowCrafts.push_back({PositionsOf(piece.Cells), piece.Axis});
            continue;
        }
        // Crafts use up no number: in the order box, craft, box, the boxes are numbered 1 and 2.
        indexes[i] = static_cast<int>(record.Boxes.size()) + 1;
        record.Boxes.push_back(WriteBox(puzzle, piece, indexes[i]));
        // A pair is written when its later member comes up, since only then do both have their
        // numbers.
        if (piece.Mate != kNone && piece.Mate < i)
            record.Groups.push_back({{indexes[piece.Mate], indexes[i]}});
    }
}

/// From one end to the other.
std::vector<Vec2i> RopeRun(Bits cells) {
    std::vector<Vec2i> run;
    Bits next = 0;
    // An end is a cell with exactly one neighbour in the rope. A ring or a lone cell has none, and
    // its run stays empty.
    for (int cell : Each(cells)) {
        if (!next && Size(Neighbours(Bit(cell)) & cells) == 1)
            next = Bit(cell);
    }
    // Each cell leaves the set once it is visited, so the walk goes on to the next one and cannot
    // turn back.
    for (; next; next = Neighbours(next) & cells) {
        run.push_back(PositionOf(Lowest(next)));
        cells &= ~next;
    }
    return run;
}

void WriteBarrier(const Barrier& barrier, StageData& record) {
    if (barrier.Tool == CatGimmickType::Scissors) {
        record.Ropes.push_back({RopeRun(barrier.Cells), barrier.Color, barrier.Count});
    } else if (barrier.Tool == CatGimmickType::ScratcherHand) {
        record.Scratchers.push_back({PositionsOf(barrier.Cells), barrier.Count});
    } else {
        for (Vec2i position : PositionsOf(barrier.Cells))
            record.Rocats.push_back({position, barrier.Color});
    }
}

void ReadCell(const CellData& record, Puzzle& puzzle) {
    const int cell = CellAt(record.Index);
    // A spawner's cell is not added to the floor. Whatever else the record says of it is passed
    // over here, and then shows up in the comparison in FromRecord.
    if (record.Block) {
        const bool isLift = record.Block->Type == BlockType::Lift;
        Spawner spawner{cell, isLift ? record.Block->Direction : Direction::None};
        for (const CatData& cat : record.Block->Cats | std::views::reverse)
            spawner.Queue.push_back(cat.Color);
        puzzle.Spawners.push_back(spawner);
        return;
    }
    puzzle.Floor |= Bit(cell);
    if (record.ColorPath != ColorType::None)
        puzzle.Paths.at(static_cast<size_t>(record.ColorPath)) |= Bit(cell);
    if (!record.Cat)
        return;
    puzzle.Cats.push_back({cell, record.Cat->Color});
    for (const CatGimmickData& gimmick : record.Cat->Gimmicks)
        puzzle.Cats.back() = {cell, record.Cat->Color, gimmick.Type, gimmick.Color, gimmick.Count};
}

Piece ReadBox(const BoxData& record, const Puzzle& puzzle) {
    using enum BoxGimmickType;
    Piece box{CellsAt(record.Cells), record.Color, record.Count};
    if (record.Gimmicks.empty())
        return box;
    const BoxGimmickData& gimmick = record.Gimmicks.front();
    box.Count = IsSand(gimmick.Type) ? 0 : record.Count;
    box.Gimmick = gimmick.Type;
    box.GimmickColor = gimmick.Color;
    box.GimmickCount = gimmick.Type == Mice ? 1 : gimmick.Count;
    if (gimmick.Type == AxisLock || gimmick.Type == CountAxisLock)
        box.Axis = gimmick.Orientation;
    // The sides of all cells merge into one mask for the box. If the record bars Top on only one
    // of two cells side by side, WriteGates will mark both, and FromRecord throws.
    for (const CellValue& gate : gimmick.CatGates)
        box.Gates |= gate.Value;
    for (int cat = 0; cat < puzzle.CatCount(); ++cat) {
        if (std::ranges::count(gimmick.Carriers, PositionOf(puzzle.Cats[cat].Cell), &CellValue::Cell))
            box.Passenger = cat;
    }
    return box;
}

void ReadObstacles(const StageData& record, Puzzle& puzzle) {
    for (const RopeData& rope : record.Ropes)
        puzzle.Barriers.push_back({CatGimmickType::Scissors, CellsAt(rope.Cells), rope.Color, rope.Count});
    for (const ScratcherData& cover : record.Scratchers)
        puzzle.Barriers.push_back({CatGimmickType::ScratcherHand, CellsAt(cover.Cells), ColorType::White, cover.Count});
    // All rocats become one barrier in the first one's colour. The loop below can use back()
    // because it has something to do only when that barrier has just been added.
    if (!record.Rocats.empty())
        puzzle.Barriers.push_back({CatGimmickType::Rocat, 0, record.Rocats.front().Color, 1});
    for (const RocatData& block : record.Rocats)
        puzzle.Barriers.back().Cells |= Bit(CellAt(block.Cell));
    for (const BarricadeData& barricade : record.Barricades)
        puzzle.Barricades.push_back({CellAt(barricade.CellPosition), barricade.Direction, barricade.Count});
}

} // namespace

StageData ToRecord(const Stage& stage) {
    const Puzzle& puzzle = stage.Start;
    StageData record{stage.Number, stage.Difficulty, stage.TimeLimit};
    for (int cell : Each(puzzle.AllCells()))
        record.Cells.push_back(WriteCell(puzzle, cell));
    WritePieces(puzzle, record);
    for (const Barrier& barrier : puzzle.Barriers)
        WriteBarrier(barrier, record);
    for (const Barricade& barricade : puzzle.Barricades)
        record.Barricades.push_back({PositionOf(barricade.Post), barricade.Facing, barricade.Length});
    return record;
}

Stage FromRecord(const StageData& record) {
    Stage stage{record.Index, record.Difficulty, record.TimeLimit};
    Puzzle& puzzle = stage.Start;
    for (const CellData& cell : record.Cells)
        ReadCell(cell, puzzle);
    for (const BoxData& box : record.Boxes)
        puzzle.Pieces.push_back(ReadBox(box, puzzle));
    for (const BoxGroupData& group : record.Groups) {
        // Box number 1 is piece 0, which holds only while the boxes are the first pieces and the
        // crafts are added after them.
        const int first = group.Indexes.at(0) - 1;
        const int second = group.Indexes.at(1) - 1;
        puzzle.Pieces.at(first).Mate = second;
        puzzle.Pieces.at(second).Mate = first;
    }
    for (const ArrowCrafData& craft : record.ArrowCrafts)
        puzzle.Pieces.push_back({.Cells = CellsAt(craft.Cells), .Axis = craft.Orientation, .IsCraft = true});
    ReadObstacles(record, puzzle);
    // Whatever the reading dropped or replaced, even a different order of cells, shows up as a
    // difference here.
    if (ToRecord(stage) != record)
        throw std::runtime_error(fmt::format("stage {} is not of the kind that this tool writes", record.Index));
    return stage;
}

} // namespace wf::stagegen
