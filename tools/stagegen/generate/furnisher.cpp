/*
 * Sets out the fixtures of a stage on the bare floor of its won board, from which the puzzle is
 * then built backwards. Run goes through the recipe's features and places one or two copies of
 * most of those it handles, at random spots that Free still allows. Things that are present when
 * the game is won go onto the board itself; barriers and the bars of barricades, gone by then, are
 * listed in the result and only reserve their cells. If one fixture finds no room, the whole
 * attempt yields nothing.
 */
#include "stagegen/generate/furnisher.h"

#include "stagegen/generate/dice.h"

namespace wf::stagegen {
namespace {

constexpr int kLargeFloor = 56; // from here on a board has room for two of a kind

class Furnisher {
public:
    Furnisher(Random& random, const Recipe& recipe, const Shapes& shapes, std::span<const ColorType> palette)
        : _random(random), _recipe(recipe), _shapes(shapes), _palette(palette) {
        // Has to come before Run, since Free looks for room on the board's floor.
        _board.Floor = recipe.Floor;
    }

    std::optional<Furnishing> Run() {
        for (Feature feature : _recipe.Features) {
            // A floor below 56 cells gets one copy and draws no random number for a second.
            const int copies = 1 + (Size(_recipe.Floor) >= kLargeFloor && _random.Chance(0.6f));
            for (int copy = 0; copy < copies; ++copy) {
                if (!Add(feature, copy))
                    return std::nullopt;
            }
        }
        return _result;
    }

private:
    bool Add(Feature feature, int copy) {
        using enum BoxGimmickType;
        switch (feature) {
        case Feature::Lift:
            // The first copy puts up one lift in four cases out of ten and two otherwise; a second
            // copy adds one more, so there are never more than three.
            return AddLift() && (copy > 0 || _random.Chance(0.4f) || AddLift());
        case Feature::Tower:
            return AddTower();
        case Feature::Sand:
            return AddPiece({.Gimmick = Sand}, Roll(_random, 1, 3));
        case Feature::SandLock:
            return AddPiece({.Gimmick = SandLock}, Roll(_random, 1, 3));
        case Feature::Craft: {
            const Piece craft{.Axis = PickAxis(_random), .IsCraft = true};
            return AddPiece(craft, Roll(_random, 2, 3));
        }
        case Feature::PermanentHole:
            // Holes take palette entries 2 and 3, while paths and ropes take 0 and 1, so two
            // copies need a palette of at least four.
            return AddPiece({.Color = _palette[2 + copy], .Gimmick = PermanentHole}, Roll(_random, 2, 4));
        case Feature::ColorPath:
            return AddPath(_palette[copy]);
        case Feature::Rope:
            return AddRope(_palette[copy]);
        case Feature::Rocat:
            // A second copy adds nothing, as the first already lays up to two bars.
            return copy > 0 || AddLandingBlocks();
        case Feature::Barricade:
            return AddBarricade();
        default:
            return true;
        }
    }

    Bits Free() const {
        // Worked out afresh at each call, so that it leaves out what was placed or reserved
        // before. Cells served by a lift or tower are kept clear as well, or a fixture could block
        // it.
        Bits free = _result.Won.Vacant() & ~_board.PathCells();
        for (const Spawner& spawner : _board.Spawners)
            free &= ~spawner.Served();
        return free;
    }

    /// A shape on free floor, or nothing.
    Bits Place(Bits shape) {
        const Footprint footprint{shape, Lowest(shape)};
        const Bits anchors = footprint.Inside(Free());
        return anchors ? footprint.At(PickCell(_random, anchors)) : 0;
    }

    Bits Bar(int length) { return _random.Chance(0.5f) ? Rectangle(0, 0, length, 1) : Rectangle(0, 0, 1, length); }

    /// In a straight stretch of the outer wall.
    bool AddLift() {
        const Bits floor = _recipe.Floor;
        const Bits cells = _board.AllCells();
        std::vector<Spawner> places;
        for (int cell : Each(Neighbours(floor) & ~cells)) {
            const Direction facing = SideTowards(cell, floor);
            const Bits served = Neighbours(Bit(cell)) & cells;
            // A quarter turn from `facing` gives the line of the wall, which relies on kDirections
            // going round in order. The served cell needs floor on both sides along that line.
            const Bits beside = Neighbours(served, AxisOf(kDirections[(static_cast<int>(facing) + 1) % 4]));
            const Bits behind = Neighbours(Shift(Bit(cell), -StepOf(facing)) & kFrame);
            if (Size(served) == 1 && Size(beside & floor) == 2 && !(behind & cells) && (served & Free()))
                places.push_back({.Cell = cell, .Facing = facing});
        }
        if (places.empty())
            return false;
        _board.Spawners.push_back(_random.Pick(places));
        return true;
    }

    bool AddTower() {
        const Bits cross = Place(Rectangle(1, 0, 1, 3) | Rectangle(0, 1, 3, 1));
        if (!cross)
            return false;
        // The lowest cell of the cross is the foot of its upright, so the centre lies one row
        // further on. Only the centre stops being floor; the arms had to be free so that there is
        // room around the tower.
        const int centre = Lowest(cross) + kStride;
        _board.Floor &= ~Bit(centre);
        _board.Spawners.push_back({.Cell = centre});
        return true;
    }

    bool AddPiece(Piece piece, int size) {
        piece.Cells = Place(_shapes.Pick(_random, size));
        // The piece goes in even if no room was found, but the result is then false and Run drops
        // the whole board.
        _board.Pieces.push_back(piece);
        return piece.Cells;
    }

    bool AddPath(ColorType color) {
        const Bits cells = Place(_random.Chance(0.3f) ? Rectangle(0, 0, 2, 2) : Bar(Roll(_random, 2, 4)));
        _board.Paths[static_cast<int>(color)] |= cells;
        return cells;
    }

    bool AddBarrier(const Barrier& barrier) {
        _result.Barriers.push_back(barrier);
        // The won board does not show the barrier. Reserving its cells lets pieces pass but keeps
        // anything from resting where it has yet to appear.
        _result.Won.Reserved |= barrier.Cells;
        return barrier.Cells;
    }

    bool AddRope(ColorType color) {
        Bits shape = Bar(Roll(_random, 2, 4));
        // Three ropes in ten are bent: a row of two or three cells with one more at an end, turned
        // one of four ways by the two flips.
        if (_random.Chance(0.3f)) {
            const int width = Roll(_random, 2, 3);
            shape = Rectangle(0, 0, width, 1) | Rectangle(0, 0, 1, 2);
            shape = _random.Chance(0.5f) ? shape : Mirrored(shape, width);
            shape = _random.Chance(0.5f) ? shape : Upended(shape, 2);
        }
        const Bits cells = Place(shape);
        return AddBarrier({CatGimmickType::Scissors, cells, color, Roll(_random, 1, 3)});
    }

    bool AddLandingBlocks() {
        static constexpr ColorType kRocketColors[] = {ColorType::Red, ColorType::Blue, ColorType::Green};
        const Bits row = Place(Bar(Roll(_random, 1, 3)));
        // The first bar is not reserved yet, so the two may touch or overlap, and one is enough if
        // the other finds no room.
        const Bits cells = row | Place(Bar(Roll(_random, 1, 2)));
        return AddBarrier({CatGimmickType::Rocat, cells, _random.Pick(kRocketColors), 1});
    }

    /// The post stands against a wall, where it is least in the way.
    bool AddBarricade() {
        const Direction facing = _random.Pick(kDirections);
        const int length = Roll(_random, 2, 4);
        std::vector<Barricade> places;
        // The shifted floor marks the cells that have floor behind them as seen from `facing`. A
        // post takes one of the other free cells, so its back is to a wall, and its bar must lie
        // wholly on free cells.
        for (int post : Each(Free() & ~Shift(_board.Floor, StepOf(facing)))) {
            const Barricade barricade{post, facing, length};
            if (Size(barricade.Bar() & Free()) == length)
                places.push_back(barricade);
        }
        if (places.empty())
            return false;
        const Barricade& barricade = _result.Barricades.emplace_back(_random.Pick(places));
        // On the won board the bar has length 0; its full length is kept in the result.
        _board.Barricades.push_back({barricade.Post, facing, 0});
        _result.Won.Reserved |= barricade.Bar();
        return true;
    }

    Random& _random;
    const Recipe& _recipe;
    const Shapes& _shapes;
    std::span<const ColorType> _palette;
    Furnishing _result;
    // Refers into _result and must be declared after it. A copied Furnisher would still write to
    // the board of the first.
    Puzzle& _board = _result.Won.Board;
};

} // namespace

std::optional<Furnishing> Furnish(Random& random, const Recipe& recipe, const Shapes& shapes,
                                  std::span<const ColorType> palette) {
    return Furnisher(random, recipe, shapes, palette).Run();
}

} // namespace wf::stagegen
