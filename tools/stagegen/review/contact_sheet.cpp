/*
 * Draws stages as SVG panels, ten to a row, in the order given. For each stage a Panel appends
 * shapes and text to one string, and the sheet wraps that string in a group moved to its place in
 * the grid. SVG paints later elements over earlier ones, so the order of the drawing calls decides
 * what stays visible: backdrop, pieces, cats, then fixtures. Panel's drawing goes through Centre,
 * which maps a board cell to pixels.
 */
#include "stagegen/review/contact_sheet.h"

#include <algorithm>
#include <cctype>

#include "stagegen/model/depth.h"

namespace wf::stagegen {
namespace {

constexpr int kColumns = 10;
constexpr int kCell = 20; // pixels
constexpr int kPanelWidth = kMaxWidth * kCell + 10;
constexpr int kPanelHeight = kMaxHeight * kCell + 24;

// Indexed by the value of ColorType, so the order must follow that enum.
constexpr std::string_view kCoats[] = {"#F9FEFE", "#F66E75", "#FCF046", "#7374DA", "#F79D37",
                                       "#D78BFB", "#F7AED7", "#6F8080", "#51A7E3", "#BAED13"};
constexpr std::string_view kBackdrops[] = {"#74C4B8", "#B58AD6", "#D9707A"}; // by difficulty
constexpr std::string_view kInk = "#4A2630";
constexpr std::string_view kTile = "#F3E4CB";
constexpr std::string_view kWood = "#B98F5E";

std::string_view Coat(ColorType color) {
    return kCoats[static_cast<int>(color)];
}

// Later capitals tell apart names that begin alike: Scissors gives "Sc", ScratcherHand "ScH". A
// count of 5 makes ExtraTime "ExT5", and a count of zero is left off. Names need two letters or
// more, since substr(2) throws on a shorter one.
std::string Badge(NamedEnum auto gimmick, int count) {
    if (gimmick == decltype(gimmick)::None)
        return "";
    const std::string_view name = NameOf(gimmick);
    std::string badge(name.substr(0, 2));
    std::ranges::copy_if(name.substr(2), std::back_inserter(badge), [](char letter) { return std::isupper(letter); });
    return count ? badge + std::to_string(count) : badge;
}

// Keeps references to the stage, which must outlive it. Draw() adds to _svg without clearing it,
// so a panel is good for one call.
class Panel {
public:
    explicit Panel(const Stage& stage) : _stage(stage), _puzzle(stage.Start) {}

    std::string Draw() {
        DrawBackdrop();
        for (const Piece& piece : _puzzle.Pieces)
            DrawPiece(piece);
        for (const Cat& cat : _puzzle.Cats) {
            Disc(cat.Cell, Coat(cat.Color));
            Label(cat.Cell, Badge(cat.Gimmick, cat.GimmickCount));
        }
        DrawFixtures();
        return _svg;
    }

private:
    Vec2i Centre(int cell) const {
        // Shifts the occupied area to the middle of the panel. The division is whole, so three
        // spare columns leave one on the left and two on the right.
        const Vec2i position = PositionOf(cell) + (Vec2i{kMaxWidth, kMaxHeight} - _bounds.Size) / 2 - _bounds.Min;
        // Board rows count upwards and SVG's y downwards, hence the flip. The offset leaves 5
        // pixels at the left and 20 at the top for the caption.
        return Vec2i{position.x, kMaxHeight - 1 - position.y} * kCell + Vec2i{5, 20} + kCell / 2;
    }

    /// The cells as one shape, drawn in from their edges.
    void Tiles(Bits cells, std::string_view color, int inset, float opacity = 1) {
        std::string path;
        const auto block = [&](Bits corners, Vec2i size) {
            for (int cell : Each(corners)) {
                const Vec2i corner = Centre(cell) - kCell / 2 + inset;
                const Vec2i extent = size * kCell - 2 * inset;
                path += fmt::format("M{} {}h{}v{}h-{}z", corner.x, corner.y, extent.x, extent.y, extent.x);
            }
        };
        // Inset squares alone would leave gaps between neighbours. With an inset of 2 a cell is 16
        // wide and a pair 36, which bridges the gap of 4; the 2 by 2 blocks close the hole where
        // four cells meet. A pair is marked by its left cell, a column by its upper one, as blocks
        // grow right and down.
        const Bits pairs = cells & cells >> 1;
        block(cells, {1, 1});
        block(pairs, {2, 1});
        block(cells & cells << kStride, {1, 2});
        block(pairs & pairs << kStride, {2, 2});
        // One path for the whole shape lets the overlapping blocks share a single opacity instead
        // of darkening each other.
        if (cells)
            _svg += fmt::format(R"(<path d="{}" fill="{}" opacity="{}"/>)", path, color, opacity);
    }

    void Disc(int cell, std::string_view color) {
        const Vec2i at = Centre(cell);
        _svg += fmt::format(R"(<circle cx="{}" cy="{}" r="7.5" fill="{}" stroke="{}"/>)", at.x, at.y, color, kInk);
    }

    void Label(int cell, std::string_view text) {
        const Vec2i at = Centre(cell);
        if (!text.empty())
            _svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle">{}</text>)", at.x, at.y + 3, text);
    }

    void DrawBackdrop() {
        const Depth depth = MeasureDepth(_puzzle);
        _svg += fmt::format(R"(<rect x="1" y="1" width="{}" height="{}" fill="{}"/>)", kPanelWidth - 2,
                            kPanelHeight - 2, kBackdrops[static_cast<int>(_stage.Difficulty)]);
        _svg += fmt::format(R"(<text x="5" y="14" font-size="10">{}: {} rounds{} {:.0f}% {}s</text>)", _stage.Number,
                            depth.Rounds, depth.Jams ? "+jam" : "", 100 * _puzzle.Fill(), _stage.TimeLimit);
        Tiles(_puzzle.Floor, kTile, 0);
        for (int color = 0; color < kColorCount; ++color)
            Tiles(_puzzle.Paths[color], kCoats[color], 0, 0.6f);
    }

    void DrawPiece(const Piece& piece) {
        // Ink at inset 1 under the colour at inset 2 leaves an outline one pixel wide.
        Tiles(piece.Cells, kInk, 1);
        Tiles(piece.Cells, piece.Count == 0 ? kWood : Coat(piece.WantedColor()), 2);
        if (piece.IsWrapped())
            Tiles(piece.Cells, Coat(piece.Color), 6);
        // A mate's sign takes the place of the gimmick's badge. It is escaped because labels go
        // into the SVG as they are.
        std::string label = piece.Mate != kNone ? "&amp;" : Badge(piece.Gimmick, piece.GimmickCount);
        if (piece.Axis != Orientation::None)
            label += piece.Axis == Orientation::Vertical ? "↕" : "↔";
        Label(piece.Anchor(), label);
    }

    void DrawFixtures() {
        for (const Spawner& spawner : _puzzle.Spawners) {
            Tiles(Bit(spawner.Cell), kInk, 0);
            Disc(spawner.Cell, Coat(spawner.Queue.back()));
            Label(spawner.Cell, std::to_string(spawner.Queue.size()));
        }
        for (const Barrier& barrier : _puzzle.Barriers) {
            // Half transparent, so that what lies under the barrier still shows.
            Tiles(barrier.Cells, kInk, 0, 0.45f);
            if (barrier.Tool != CatGimmickType::ScratcherHand)
                Tiles(barrier.Cells, Coat(barrier.Color), 6);
            Label(Lowest(barrier.Cells), Badge(barrier.Tool, barrier.Count));
        }
        for (const Barricade& barricade : _puzzle.Barricades) {
            // The inset of 7 leaves a bar 6 pixels wide, running out of the broader post.
            Tiles(Bit(barricade.Post), kInk, 2);
            Tiles(Bit(barricade.Post) | barricade.Bar(), kInk, 7);
        }
    }

    const Stage& _stage;
    const Puzzle& _puzzle;
    const Bounds _bounds = BoundsOf(_puzzle.AllCells());
    std::string _svg;
};

} // namespace

std::string DrawContactSheet(std::span<const Stage> stages) {
    const int count = static_cast<int>(stages.size());
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(font-family="sans-serif" font-size="9" font-weight="bold">)",
                                  kColumns * kPanelWidth, (count + kColumns - 1) / kColumns * kPanelHeight);
    for (int i = 0; i < count; ++i) {
        svg += fmt::format("\n<g transform=\"translate({} {})\">{}</g>", i % kColumns * kPanelWidth,
                           i / kColumns * kPanelHeight, Panel(stages[i]).Draw());
    }
    return svg + "\n</svg>\n";
}

} // namespace wf::stagegen
