/*
 * Turns a text file of hand-drawn stages into stages that are known to be winnable. Lines are
 * sorted by stage into layouts, each a picture of tokens with a legend. Building a layout gathers
 * the cells of each token, makes the puzzle's parts from them, and only then fills in what depends
 * on other parts. The solver must find a win, which goes into the finished stage; one bad stage
 * ends the whole reading.
 */
#include "stagegen/files/hand_laid.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <stdexcept>

#include "stagegen/files/text_file.h"
#include "stagegen/generate/solver.h"

namespace wf::stagegen {
namespace {

using Words = std::vector<std::string>;

// A letter's position is cast to ColorType, so the order here must follow that enum.
constexpr std::string_view kColorLetters = "wryboupgsl";

// Only the first character counts, in either case, so "R", "r" and "r2" are different tokens of
// one colour.
ColorType ColorOf(const std::string& token) {
    const size_t index = kColorLetters.find(static_cast<char>(std::tolower(token.at(0))));
    if (index == std::string_view::npos)
        throw std::runtime_error(fmt::format("\"{}\" is no colour", token));
    return static_cast<ColorType>(index);
}

template <NamedEnum E>
E Parse(const std::string& word) {
    if (const auto value = ParseEnum<E>(word))
        return *value;
    throw std::runtime_error(fmt::format("\"{}\" means nothing here", word));
}

/// One stage's picture and legend.
class Layout {
public:
    // "R1: Lock b" files "Lock" and "b" under "R1": the first word loses its last character,
    // whatever that is. The line must hold at least one word.
    void AddLine(const std::string& line) {
        const Words words = Split(line, ' ');
        const Words rest(words.begin() + 1, words.end());
        if (words[0] == "|")
            _rows.push_back(rest);
        else
            _legend[words[0].substr(0, words[0].size() - 1)] = rest;
    }

    // For one call only, since a second would append the pieces and cats again.
    Puzzle Build() {
        ReadPicture();
        for (const std::string& token : _tokens)
            AddToken(token, _cells[token], _legend[token]);
        // A second pass, as a box may depend on a mate, passenger or key that comes later in the
        // picture.
        for (const std::string& token : _tokens) {
            if (std::isupper(token[0]))
                DressBox(BoxOf(token), _legend[token]);
        }
        // Added before the counting below, so that this barrier gets its count as well.
        if (_covered)
            AddBarrier(CatGimmickType::ScratcherHand, _covered, ColorType::White);
        for (Barrier& barrier : _puzzle.Barriers)
            barrier.Count = CountTools(barrier.Tool, barrier.Color);
        return _puzzle;
    }

private:
    // Rows are read from the top while y grows upwards: of three rows, the first gets y = 2 and
    // the last y = 0.
    void ReadPicture() {
        int y = static_cast<int>(_rows.size());
        for (const Words& row : _rows) {
            --y;
            for (int x = 0; std::string token : row) {
                const Bits cell = Bit(CellAt(Vec2i{x++, y}));
                // "r!" is the token "r" on a covered cell, so the mark must go before the token is
                // looked up.
                if (token.ends_with('!')) {
                    token.pop_back();
                    _covered |= cell;
                }
                // Must precede the line below, which creates the entry; otherwise no token would
                // ever be listed.
                if (!_cells.contains(token))
                    _tokens.push_back(token);
                _cells[token] |= cell;
                _puzzle.Floor |= token == "#" ? 0 : cell;
            }
        }
    }

    // The first letter's case decides: "R" on three cells is one box, "r" on three cells is three
    // cats.
    void AddToken(const std::string& token, Bits cells, const Words& legend) {
        if (std::isupper(token[0]))
            _puzzle.Pieces.push_back({cells, ColorOf(token), Size(cells)});
        else if (std::islower(token[0]))
            AddCats(cells, ColorOf(token), legend);
        else if (token != "#" && token != "." && token != "-")
            AddThing(cells, legend);
    }

    void AddCats(Bits cells, ColorType color, const Words& legend) {
        Cat cat{.Color = color};
        if (!legend.empty())
            cat.Gimmick = Parse<CatGimmickType>(legend[0]);
        // The second word is a count if it starts with a digit and a colour otherwise; every cat
        // of the token gets the same.
        if (legend.size() > 1 && std::isdigit(legend[1][0]))
            cat.GimmickCount = std::stoi(legend[1]);
        else if (legend.size() > 1)
            cat.GimmickColor = ColorOf(legend[1]);
        for (int cell : Each(cells)) {
            cat.Cell = cell;
            _puzzle.Cats.push_back(cat);
        }
    }

    void AddThing(Bits cells, const Words& legend) {
        // What matches no name below must be a BoxGimmickType and becomes a piece without a colour
        // of its own; a misspelt kind throws in Parse.
        const std::string& kind = legend.at(0);
        if (kind == "Lift" || kind == "Tower")
            AddSpawner(Lowest(cells), legend);
        else if (kind == "Rope")
            AddBarrier(CatGimmickType::Scissors, cells, ColorOf(legend.at(1)));
        else if (kind == "Blocks")
            AddBarrier(CatGimmickType::Rocat, cells, ColorOf(legend.at(1)));
        else if (kind == "Path")
            _puzzle.Paths[static_cast<int>(ColorOf(legend.at(1)))] |= cells;
        else if (kind == "Barricade")
            _puzzle.Barricades.push_back({Lowest(cells), Parse<Direction>(legend.at(1)), std::stoi(legend.at(2))});
        else
            _puzzle.Pieces.push_back({.Cells = cells, .Gimmick = Parse<BoxGimmickType>(kind)});
    }

    void AddSpawner(int cell, const Words& legend) {
        // Cleared first, so that SideTowards is given a floor without the spawner's own cell.
        _puzzle.Floor &= ~Bit(cell);
        Spawner spawner{cell, legend[0] == "Lift" ? SideTowards(cell, _puzzle.Floor) : Direction::None};
        // The colours go in backwards: "Lift r b y" queues y, b, r, with the first one named at
        // the back.
        for (const std::string& cat : legend | std::views::drop(1) | std::views::reverse)
            spawner.Queue.push_back(ColorOf(cat));
        _puzzle.Spawners.push_back(spawner);
    }

    void AddBarrier(CatGimmickType tool, Bits cells, ColorType color) {
        // The count waits for Build, as cats further on in the picture may still carry the tool.
        _puzzle.Barriers.push_back({tool, cells, color});
    }

    void DressBox(int index, const Words& legend) {
        if (legend.empty())
            return;
        Piece& box = _puzzle.Pieces[index];
        // Ties both boxes to each other, so one legend line is enough for the pair.
        if (legend[0] == "Clasp") {
            box.Mate = BoxOf(legend.at(1));
            _puzzle.Pieces.at(box.Mate).Mate = index;
            return;
        }
        box.Gimmick = Parse<BoxGimmickType>(legend[0]);
        for (const std::string& word : legend | std::views::drop(1))
            AddDetail(box, word);
        // Comes after the details, so it overrides any number that the legend gave a wrapped box.
        if (box.IsWrapped())
            box.GimmickCount = box.Gimmick == BoxGimmickType::Layer ? box.Count : 1;
        // Needs the colour that AddDetail has just set: "Lock b" with two "Key b" cats on the
        // board gives 2.
        if (box.Gimmick == BoxGimmickType::Lock)
            box.GimmickCount = CountTools(CatGimmickType::Key, box.GimmickColor);
    }

    void AddDetail(Piece& box, const std::string& word) {
        const std::vector<Cat>& cats = _puzzle.Cats;
        // The gimmick is asked before the word's shape, since a carrier's "r" names a cat's token
        // and not a colour.
        if (box.Gimmick == BoxGimmickType::Carrier)
            box.Passenger =
                static_cast<int>(std::ranges::find(cats, Lowest(_cells.at(word)), &Cat::Cell) - cats.begin());
        else if (box.Gimmick == BoxGimmickType::CatGate)
            box.Gates |= 1 << static_cast<int>(Parse<Direction>(word));
        else if (std::isdigit(word[0]))
            box.GimmickCount = std::stoi(word);
        else if (std::isupper(word[0]))
            box.Axis = Parse<Orientation>(word);
        else
            box.GimmickColor = ColorOf(word);
    }

    // Each cell of the picture holds one token, so equal cells mean the same piece. A token that
    // is no piece gives Pieces.size(), on which at() in DressBox throws.
    int BoxOf(const std::string& token) const {
        const auto& pieces = _puzzle.Pieces;
        return static_cast<int>(std::ranges::find(pieces, _cells.at(token), &Piece::Cells) - pieces.begin());
    }

    // Cats in a spawner's queue are bare colours and are not counted.
    int CountTools(CatGimmickType tool, ColorType color) const {
        return static_cast<int>(std::ranges::count_if(
            _puzzle.Cats, [&](const Cat& cat) { return cat.Gimmick == tool && cat.GimmickColor == color; }));
    }

    std::vector<Words> _rows;
    std::map<std::string, Words> _legend;
    Words _tokens; // in reading order, which numbers the boxes
    std::map<std::string, Bits> _cells;
    Bits _covered = 0;
    Puzzle _puzzle;
};

} // namespace

std::map<int, Stage> ReadHandLaid(const std::string& path) {
    std::map<int, Layout> layouts;
    int number = 0;
    for (const std::string& line : ReadLines(path)) {
        // Lines above the first heading fall to stage 0, and a heading with no lines under it
        // yields no stage.
        if (line.starts_with("stage "))
            number = std::stoi(Split(line, ' ').at(1));
        else
            layouts[number].AddLine(line);
    }

    std::map<int, Stage> stages;
    for (auto& [stage, layout] : layouts) {
        try {
            const Puzzle start = layout.Build();
            const auto win = Solve(start);
            // No win counts as an error like a bad legend, and the handler below adds the path and
            // stage to either.
            if (!win)
                throw std::runtime_error("found no way to win it");
            stages[stage] = MakeStage(stage, Difficulty::Normal, start, *win);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: stage {}: {}", path, stage, error.what()));
        }
    }
    return stages;
}

} // namespace wf::stagegen
