#include "stagegen/generate/solver.h"

#include <map>
#include <set>

#include "stagegen/model/mobility.h"

namespace wf::stagegen {
namespace {

constexpr size_t kPatience = 200'000; // positions

/// Tells positions apart. Everything else on the board follows from what has been taken.
std::vector<int> KeyOf(const Puzzle& board) {
    std::vector<int> key;
    for (const Piece& piece : board.Pieces)
        key.insert(key.end(), {piece.Anchor(), piece.Room()});
    for (const Cat& cat : board.Cats)
        key.push_back(cat.Cell);
    return key;
}

/// Lowest first: few cats left, with few drags and steps spent on the others.
int CostOf(const Playthrough& play) {
    int wanted = 0;
    for (const Piece& piece : play.Board().Pieces)
        wanted += piece.Count + (piece.IsWrapped() ? piece.GimmickCount : 0);
    return 24 * wanted + 12 * play.Total().Drags + play.Total().Steps;
}

} // namespace

std::optional<Playthrough> Solve(const Puzzle& start) {
    std::multimap<int, Playthrough> open{{0, Playthrough(start)}};
    std::set<std::vector<int>> seen{KeyOf(start)};
    while (!open.empty() && seen.size() < kPatience) {
        const Playthrough play = std::move(open.extract(open.begin()).mapped());
        if (play.Board().IsWon())
            return play;
        for (int piece = 0; piece < start.PieceCount(); ++piece) {
            if (!play.Board().Pieces[piece].Cells)
                continue;
            const Routes routes(play.Board(), piece);
            for (int anchor : routes.Anchors()) {
                Playthrough next = play;
                if (next.Move(piece, routes.To(anchor)) && seen.insert(KeyOf(next.Board())).second)
                    open.emplace(CostOf(next), std::move(next));
            }
        }
    }
    return std::nullopt;
}

} // namespace wf::stagegen
