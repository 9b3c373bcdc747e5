// The rocket. One is fired at a box part that the player taps: it cuts that cell out of its box, which wants one cat
// fewer, or it frees a locked box by one key. So that the stage stays solvable, up to two more rockets fly at the same
// moment and blow away cats that the box would have wanted. The same object serves all three kinds.
#pragma once

#include "board/piece_view.h"
#include "core/stage/stage_data.h"
#include "engine/tween/tween.h"
#include "stage/boosters/booster_effect.h"

namespace wf {

class Particles;

/// One piece of a box that a rocket has cut.
struct BoxSplitInfo {
    std::vector<Cell*> Cells;
    /// The cats that this piece will still want.
    int Count = 0;

    int CellCount() const { return static_cast<int>(Cells.size()); }
};

class RocketObject final : public PieceView {
public:
    /// The rocket of the booster, at a cell of a box that it will do for.
    void Set(Cell* targetCell, Vec2 start);
    /// A rocket at a cat, which leaves the board. `isKey`: at the cat's key, which goes to its lock.
    void Set(Cat* targetCat, Vec2 start, bool isKey = false);

    void OnRelease() override;

    // The cut. What is left of the box falls apart into its 4-connected pieces, each a new box of the same colour,
    // and the cats still wanted are shared out among them by size.

    /// Cuts the cell out of its box, which has no lock.
    static void DayBreakFrontLine(Cell* targetCell);
    /// In the order in which their first cells come in `cells`.
    static std::vector<std::vector<Cell*>> FindConnectedCells(const std::vector<Cell*>& cells, const Board& board);
    /// Each piece's count: one, and a share of what is left by its size, and the rest to the largest, leftmost first.
    static void ShareCount(std::vector<BoxSplitInfo>& pieces, int totalCount, Vec2i center);
    /// 0 above, 1 right, 2 below, 3 left of the hit cell.
    static int GetClockwisePriority(const BoxSplitInfo& piece, Vec2i center);
    static BoxData CreateBoxData(const Box& oldBox, const std::vector<Cell*>& newCells, int newCount);

private:
    void FindChildren() override;

    Task<> Launch(Vec2 start, float height, float seconds);
    void FaceForwards();
    void Impact();
    void BlowAway(Cat* cat);
    void HitCell();
    /// At a cat with a key of the lock's colour; with none left, the lock opens by one at once.
    void FireKeyRocket(IBoxGimmick& lock);
    void LaunchCatRockets(const Box& box, Vec2 start);

    static void SplitConnectedBox(Box* oldBox, const std::vector<std::vector<Cell*>>& pieces, int totalCount,
                                  Vec2i center);
    static void UpdateSingleBox(Box* box, const std::vector<Cell*>& newCells, int count);
    static void PutNewBox(Box& box);

    /// What it does after its flight is for this play of the stage only.
    StagePlay _play;
    Cell* _targetCell = nullptr;
    Cat* _targetCat = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    Particles* _smokeParticle = nullptr;
    Particles* _explosionParticle = nullptr;
    Vec2 _targetPosition{0};
    Vec2 _lastPosition{0};
    bool _isCat = false;
    bool _isCountGimmick = false;
    Tween _flySequence;
};

} // namespace wf
