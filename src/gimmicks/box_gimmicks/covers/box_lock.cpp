/*
 * Hangs a padlock on a box, with a chain that suits the box's shape. Set derives an orientation
 * from the extent of the cells, places the lock by it and hands both to SetLine, which picks the
 * chain and stretches it.
 */
#include "gimmicks/box_gimmicks/covers/box_lock.h"

#include "board/board_art.h"
#include "board/box/box.h"
#include "board/nanno_katachi.h"

namespace wf {
namespace {

/// The chains are drawn for a box of this many cells across, and stretched to fit.
constexpr float kChainCells = 2;

} // namespace

void BoxLock::GenerateNewObject() {
    _gimmickObject = MakeView<BoxLockObject>(this);
}

void BoxLockObject::Set(BoxLock* lock) {
    Bind(lock);
    const std::vector<Vec2i> cells = Box()->GetIndexes();
    const Vec2i extent = NannoKatachi::GetExtent(cells);
    // The test is strict, so equal sides count as vertical: (3, 2) is horizontal, (2, 2) vertical.
    const Orientation orientation = extent.y < extent.x ? Orientation::Horizontal : Orientation::Vertical;
    GetNode().SetWorldPosition(NannoKatachi::GetArrowPosition(cells, orientation));
    SetSprite("Lock", BoardArt::KennelLock(lock->Color()));
    SetLine(orientation, extent);
}

void BoxLockObject::SetLine(Orientation orientation, Vec2i extent) const {
    const size_t parts = Box()->GetParts().size();
    // An extent of (3, 1) gives (1.5, 0.5). The horizontal chain takes only the x of it and is
    // scaled by (1.5, 1).
    const Vec2 stretch = Vec2(extent) / kChainCells;
    const auto chain = [&](BoardArt::Chain kind, Vec2 scale) {
        Node& line = SetSprite("LockLock", BoardArt::KennelChain(Gimmick()->Color(), kind));
        line.SetScale(scale);
        // A box of a single part has the lock but no chain.
        line.SetActive(parts > 1);
    };
    // The extent alone does not tell the shape: three parts within 2 by 2 are no square, and get
    // the vertical chain at scale (1, 1).
    const bool isSquare = extent == Vec2i(2) && parts == 4;
    const bool isPlus = extent == Vec2i(3) && parts == 5;
    if (isSquare || isPlus)
        chain(BoardArt::Chain::Cross, stretch);
    else if (orientation == Orientation::Horizontal)
        chain(BoardArt::Chain::Width, {stretch.x, 1});
    else
        chain(BoardArt::Chain::Length, {1, stretch.y});
}

void BoxLockObject::OnCountChanged(int) {
    GetNode().TweenPunchScale(Vec2(0.15f), 0.25f);
}

void BoxLockObject::Destroy() {
    Burst(BoardArt::KennelShatter(Gimmick()->Color()));
    BoxGimmickObject::Destroy();
}

} // namespace wf
