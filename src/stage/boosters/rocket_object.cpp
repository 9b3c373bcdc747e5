/*
 * Flies a rocket sprite along an arc to a cell or a cat and changes the board where it lands. Both
 * `Set` overloads fix the target and hand over to `Launch`, a coroutine that waits for the flight,
 * calls `Impact`, lingers and then destroys the rocket. `Impact` chooses by two flags between
 * taking a gimmick off a cat, blowing the cat away and hitting a cell. A hit cell either sends a
 * further rocket for a key or goes to the static cutting methods, which replace the old box with
 * new ones built from its data. `ReleaseInput` outlives the rocket and gives the pointer back.
 */
#include "stage/boosters/rocket_object.h"

#include "board/block/block_object.h"
#include "board/block/cat_spawner.h"
#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "board/input/input_controller.h"
#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/box_gimmicks/box_gimmick.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat/cat_object.h"
#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"
#include "stage/boosters/booster_effect.h"
#include "stage/boosters/item_manager.h"

namespace wf {
namespace {

// `height` is added above the midpoint between start and target, and `seconds` is the time for the
// whole path.
struct Flight {
    float height;
    float seconds;
};
constexpr Flight kCellFlight{2.5f, 0.7f};
// Shorter than the cell flight: rockets fired together reach their cats about 0.3 s before the box
// is cut.
constexpr Flight kCatFlight{1.5f, 0.4f};
/// The smoke and the blast are left to clear before the rocket goes back to its pool.
constexpr float kLingerSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
/// The sprite points up.
constexpr float kSpriteHeading = 90;

/// Among the cats that a rocket may blow away, one that will do; null when none does.
Cat* ChooseCat(const std::function<bool(const Cat&)>& wanted) {
    std::vector<Cat*> cats;
    for (Cat* cat : Main::Cat().Cats()) {
        // An empty choice must be caught below, before `Pick`, and callers have to expect null.
        if (cat->IsActive() && ItemManager::IsAvailableForRocket(*cat) && wanted(*cat))
            cats.push_back(cat);
    }
    return cats.empty() ? nullptr : Random::Game().Pick(cats);
}

/// The cats that the box itself takes, by its own colour or by what shows.
std::function<bool(const Cat&)> TakenBy(const Box& box, ColorType color) {
    const bool butterfly = box.Has(BoxGimmickType::Butterfly);
    // A mice box goes by the colour of the mouse that the cat carries and ignores the cat's own
    // colour. The colours are captured by value, so the test keeps no hold on the box or its
    // gimmick.
    if (const IBoxGimmick* cheese = box.TryGet(BoxGimmickType::Mice)) {
        const ColorType mouse = cheese->Color();
        return [mouse](const Cat& cat) {
            const ICatGimmick* carried = cat.TryGet(CatGimmickType::Mice);
            return carried && carried->Color() == mouse;
        };
    }
    return [color, butterfly](const Cat& cat) {
        // Butterfly must agree both ways: a butterfly box takes butterfly cats alone, and a plain
        // box takes none of them.
        return !cat.Has(CatGimmickType::Mice) && cat.Color == color && cat.Has(CatGimmickType::Butterfly) == butterfly;
    };
}

/// After the impact, and after any cat that went in meanwhile, the board takes the pointer again.
Task<> ReleaseInput(StagePlay play, Cell* cell) {
    SetItemButtonActive(ItemType::Rocket, true);
    co_await Seconds(kSettleSeconds);
    // The stage may have been left or restarted during the wait, and then neither the cell nor the
    // input flag is this routine's business.
    if (!play.IsCurrent())
        co_return;
    // Read after the wait, so this is the box that covers the cell now, such as the replacement of
    // an iced one. A cell that was cut free has no box, and the pointer comes back without a
    // further wait.
    if (const Box* box = cell->Box)
        co_await Until([&] { return !play.IsCurrent() || box->CurrentCatCount() == 0; });
    if (play.IsCurrent())
        InputController::UsingItem = false;
}

bool IsUncuttable(const Box& box) {
    return box.Has(BoxGimmickType::Lock) || box.Has(BoxGimmickType::SandLock) || box.Has(BoxGimmickType::Sand) ||
           box.Has(BoxGimmickType::Ice);
}

} // namespace

void RocketObject::FindChildren() {
    _spriteRenderer = &GetNode().Need<SpriteRenderer>("View");
    _smokeParticle = &GetNode().Need<Particles>("Smoke");
    _explosionParticle = &GetNode().Need<Particles>("Explosion");
}

void RocketObject::Set(Cell* targetCell, Vec2 start) {
    // The button stays off until `ReleaseInput` turns it on after the impact.
    SetItemButtonActive(ItemType::Rocket, false);
    // Rockets are pooled, so what an earlier flight left in these fields has to be overwritten
    // before the launch.
    _targetCat = nullptr;
    _targetCell = targetCell;
    _isCat = _isCountGimmick = false;
    _targetPosition = targetCell->Object ? targetCell->Object->GetNode().WorldPosition() : targetCell->Position;
    // The cats are picked now, at the launch, while the box still has its old count and gimmicks.
    if (targetCell->Box)
        LaunchCatRockets(*targetCell->Box, start);
    Launch(start, kCellFlight.height, kCellFlight.seconds);
}

void RocketObject::Set(Cat* targetCat, Vec2 start, bool isKey) {
    _targetCat = targetCat;
    _targetCell = nullptr;
    _isCat = true;
    // `Impact` tests this flag before `_isCat`, so a rocket sent for a key leaves its cat on the
    // board.
    _isCountGimmick = isKey;
    // The aim falls back from the key's view to the cat's view and then to the block of the
    // spawner that still holds the cat. With none of them there is nowhere to fly, and the rocket
    // goes back without a hit.
    const ICatGimmick* key = isKey ? targetCat->TryGet(CatGimmickType::Key) : nullptr;
    if (key && key->GimmickObject())
        _targetPosition = key->GimmickObject()->GetNode().WorldPosition();
    else if (targetCat->Object)
        _targetPosition = targetCat->Object->GetNode().WorldPosition();
    else if (targetCat->Spawner && targetCat->Spawner->BlockObject)
        _targetPosition = targetCat->Spawner->BlockObject->GetNode().WorldPosition();
    else
        return Main::Object().Destroy(this);
    Launch(start, kCatFlight.height, kCatFlight.seconds);
}

void RocketObject::LaunchCatRockets(const Box& box, Vec2 start) {
    if (IsUncuttable(box))
        return;
    std::vector<Cat*> targets;
    // The cut lowers the count of the layer and of the box beneath alike, so one cat of each
    // colour has to go. Without a layer, one cat is enough.
    if (const IBoxGimmick* layer = box.TryGet(BoxGimmickType::Layer)) {
        const ColorType shown = layer->Color();
        targets.push_back(ChooseCat([shown](const Cat& cat) {
            return !cat.Has(CatGimmickType::Mice) && cat.Color == shown && !cat.Has(CatGimmickType::Butterfly);
        }));
        // Both layers may want the same colour, so the second choice leaves out the first cat;
        // otherwise two rockets could share one target. When the first is null, this excludes
        // nobody.
        const Cat* first = targets.back();
        const auto beneath = TakenBy(box, box.Color());
        targets.push_back(ChooseCat([&](const Cat& cat) { return &cat != first && beneath(cat); }));
    } else {
        targets.push_back(ChooseCat(TakenBy(box, box.CurrentColor())));
    }
    for (Cat* cat : targets) {
        // No fitting cat means no rocket, and the other target still gets its own.
        if (cat)
            Main::Object().Instantiate<RocketObject>()->Set(cat, start);
    }
}

Task<> RocketObject::Launch(Vec2 start, float height, float seconds) {
    // Remembers the play in which the rocket started, so that a flight ending in a later one does
    // no harm to the board.
    _play = StagePlay();
    PlaceOnBoard(start);
    _lastPosition = start;
    // `Impact` hides the sprite, so a reused rocket has to show it again.
    _spriteRenderer->SetEnabled(true);
    _smokeParticle->Play();
    // From (0, 0) to (4, 2) with height 2.5, the midpoint is (2, 1) and the path goes through (2,
    // 3.5).
    const Vec2 summit = (start + _targetPosition) / 2.0f + Vec2(0, height);
    _flySequence.Kill();
    _flySequence = GetNode()
                       .TweenPath({summit, _targetPosition}, seconds, PathType::CatmullRom, Space::World)
                       .SetEase(Ease::InQuad)
                       .OnUpdate([this] { FaceForwards(); });
    co_await _flySequence;
    // Without an impact the rocket still runs on to its destruction below.
    if (_play.IsCurrent())
        Impact();
    co_await RealSeconds(kLingerSeconds);
    Main::Object().Destroy(this);
}

void RocketObject::FaceForwards() {
    const Vec2 position = GetNode().WorldPosition();
    const Vec2 motion = position - _lastPosition;
    // A step shorter than about 0.00001 units has no usable direction. `_lastPosition` then stays
    // put, so tiny steps add up until they give one.
    if (glm::dot(motion, motion) >= 1e-10f) {
        // Flight straight to the right has angle 0 and turns the upward sprite to -90.
        GetNode().SetRotation(AngleOf(motion) - kSpriteHeading);
        _lastPosition = position;
    }
}

void RocketObject::Impact() {
    _spriteRenderer->SetEnabled(false);
    _smokeParticle->Stop();
    _explosionParticle->Play();
    if (_isCountGimmick) {
        // The cat may have been deactivated while the rocket was on its way.
        if (_targetCat->IsActive()) {
            if (_targetCat->Has(CatGimmickType::Key))
                _targetCat->RemoveGimmick(CatGimmickType::Key);
            else
                _targetCat->RemoveGimmick(CatGimmickType::ScratcherHand);
        }
    } else if (_isCat) {
        BlowAway(_targetCat);
    } else {
        HitCell();
    }
    Main::Audio().PlaySFX(SFX::Rocat02);
}

void RocketObject::BlowAway(Cat* cat) {
    // The cat may have left during the flight. Its pointer is compared with the list before
    // anything is read through it.
    if (std::ranges::count(Main::Cat().Cats(), cat) == 0)
        return;
    cat->LeaveCarrier();
    // Its gimmicks go off first, while their views are still there to carry a key or scissors away.
    Main::Cat().Remove(cat, false);
    if (CatSpawner* spawner = cat->Spawner)
        spawner->OnCatLeft(cat);
    cat->SetActive(false);
    if (cat->Object) {
        // Running tweens are ended before the view is given up, so they don't go on moving it.
        Tweens::Kill(cat->Object.Get());
        Main::Object().Destroy(cat->Object);
    }
}

void RocketObject::HitCell() {
    Cell* cell = _targetCell;
    // Started before the box is checked, so the pointer comes back even when the cell is empty. It
    // runs through `Main` with its own copies of the play and the cell, because this rocket is
    // gone after 0.2 s and the routine waits at least 0.5 s.
    Main::StartRoutine(ReleaseInput(_play, cell));
    Box* box = cell->Box;
    if (!box)
        return;
    // A locked box loses no cell; the hit is spent on its lock.
    if (IBoxGimmick* lock = box->TryGet(BoxGimmickType::Lock))
        FireKeyRocket(*lock);
    else
        DayBreakFrontLine(cell);
}

void RocketObject::FireKeyRocket(IBoxGimmick& lock) {
    std::vector<Cat*> holders;
    for (Cat* cat : Main::Cat().Cats()) {
        const ICatGimmick* key = cat->TryGet(CatGimmickType::Key);
        if (cat->IsActive() && key && key->Color() == lock.Color())
            holders.push_back(cat);
    }
    // No active cat holds a matching key, so the count drops here instead of through a second
    // flight.
    if (holders.empty()) {
        lock.SetCount(lock.Count() - 1);
        return;
    }
    // Starts where this rocket landed, and the final `true` makes it take the key and spare the
    // cat.
    Main::Object().Instantiate<RocketObject>()->Set(Random::Game().Pick(holders), GetNode().WorldPosition(), true);
}

void RocketObject::OnRelease() {
    // The tween's update callback holds `this`, so it must not run on into the rocket's next use.
    _flySequence.Kill();
    PieceView::OnRelease();
}

// ---- The cut

void RocketObject::DayBreakFrontLine(Cell* targetCell) {
    Box* box = targetCell->Box;
    if (!box) {
        InputController::UsingItem = false;
        return;
    }
    // Such a box keeps all its cells and its count. It is rebuilt because `CreateBoxData` takes
    // one off the ice and leaves the mice out.
    if (box->Has(BoxGimmickType::Ice) || box->Has(BoxGimmickType::Mice))
        return UpdateSingleBox(box, box->GetCells(), box->Count());

    const int count = (box->Has(BoxGimmickType::Layer) ? box->OriginCount() : box->Count()) - 1;
    // A box that wanted its last cat has nothing to share out, so all of it goes, whatever cells
    // remain.
    if (count <= 0)
        return box->RemoveBox(true, false);
    std::vector<Cell*> cells = box->GetCells();
    std::erase(cells, targetCell);
    // The cell is let go before the rest is regrouped, so no new box contains it.
    targetCell->Box = nullptr;
    targetCell->SetTargetedBoxPart(nullptr);
    const std::vector<std::vector<Cell*>> pieces = FindConnectedCells(cells, *box->Board);
    // No piece means that the box was this one cell. A row of three cut at its end leaves one
    // piece; cut in the middle, it leaves two.
    if (pieces.empty())
        box->RemoveBox(false, false);
    else if (pieces.size() == 1)
        UpdateSingleBox(box, pieces.front(), count);
    else
        SplitConnectedBox(box, pieces, count, targetCell->Index);
}

std::vector<std::vector<Cell*>> RocketObject::FindConnectedCells(const std::vector<Cell*>& cells, const Board& board) {
    static constexpr std::array<Vec2i, 4> kNeighbours{Vec2i(0, 1), Vec2i(0, -1), Vec2i(-1, 0), Vec2i(1, 0)};
    std::vector<std::vector<Cell*>> pieces;
    std::vector<const Cell*> visited;
    // The board may give null beyond its edge, and a neighbour counts only if it belongs to the
    // given cells.
    const auto isNew = [&](const Cell* cell) {
        return cell && std::ranges::count(cells, cell) > 0 && std::ranges::count(visited, cell) == 0;
    };
    for (Cell* first : cells) {
        if (!isNew(first))
            continue;
        std::vector<Cell*>& piece = pieces.emplace_back();
        std::deque<Cell*> queue{first};
        visited.push_back(first);
        while (!queue.empty()) {
            Cell* cell = queue.front();
            queue.pop_front();
            piece.push_back(cell);
            for (const Vec2i step : kNeighbours) {
                if (Cell* next = board[cell->Index + step]; isNew(next)) {
                    // Marked when queued and not when taken out, so a cell reached from two sides
                    // enters the queue once. Diagonal contact doesn't join: (0, 0) and (1, 1)
                    // alone make two pieces.
                    visited.push_back(next);
                    queue.push_back(next);
                }
            }
        }
    }
    return pieces;
}

int RocketObject::GetClockwisePriority(const BoxSplitInfo& piece, Vec2i center) {
    double sumX = 0;
    double sumY = 0;
    for (const Cell* cell : piece.Cells) {
        sumX += cell->Index.x;
        sumY += cell->Index.y;
    }
    // The piece is placed by the mean of its cells, so it must have at least one. Cells (3, 4) and
    // (3, 5) around a centre of (3, 3) give dx 0 and dy 1.5, which is 0, above.
    const auto n = static_cast<double>(piece.Cells.size());
    const float dx = static_cast<float>(sumX / n) - static_cast<float>(center.x);
    const float dy = static_cast<float>(sumY / n) - static_cast<float>(center.y);
    if (dy > 0 && std::abs(dy) >= std::abs(dx))
        return 0;
    if (dx > 0 && std::abs(dx) >= std::abs(dy))
        return 1;
    if (dy < 0 && std::abs(dy) >= std::abs(dx))
        return 2;
    // Also the answer when the mean falls exactly on the centre. On exact diagonals the earlier
    // test wins: up-right is 0, down-right is 1.
    return 3;
}

void RocketObject::ShareCount(std::vector<BoxSplitInfo>& pieces, int totalCount, Vec2i center) {
    const int k = static_cast<int>(pieces.size());
    int cellCount = 0;
    for (const BoxSplitInfo& piece : pieces)
        cellCount += piece.CellCount();
    int shared = 0;
    for (BoxSplitInfo& piece : pieces) {
        // Seven cats over pieces of 3 and 1 cells: 5 × 3/4 floors to 3 and 5 × 1/4 to 1, so with
        // the extra one they get 4 and 2. The seventh goes to the larger piece below, for 5 and 2.
        // With fewer cats than pieces the first factor is negative: one cat over three single
        // cells gives 0 each, and the leftover goes to one of them.
        piece.Count =
            static_cast<int>(std::floor(static_cast<float>(totalCount - k) * static_cast<float>(piece.CellCount()) /
                                        static_cast<float>(cellCount))) +
            1;
        shared += piece.Count;
    }
    // What is left goes round, the largest piece first, and of equals the one most to the left.
    std::vector<BoxSplitInfo*> order;
    for (BoxSplitInfo& piece : pieces)
        order.push_back(&piece);
    std::ranges::stable_sort(order, [center](const BoxSplitInfo* a, const BoxSplitInfo* b) {
        if (a->CellCount() != b->CellCount())
            return a->CellCount() > b->CellCount();
        // Higher numbers come first, so equals are served left, below, right, above. The stable
        // sort keeps the found order for what is still tied.
        return GetClockwisePriority(*a, center) > GetClockwisePriority(*b, center);
    });
    for (int i = 0; i < totalCount - shared; ++i)
        ++order[i % k]->Count;
}

void RocketObject::SplitConnectedBox(Box* oldBox, const std::vector<std::vector<Cell*>>& pieces, int totalCount,
                                     Vec2i center) {
    std::vector<BoxSplitInfo> shares;
    for (const std::vector<Cell*>& cells : pieces)
        shares.push_back({cells, 0});
    ShareCount(shares, totalCount, center);
    // With fewer cats than pieces, some pieces want none: their cells are simply freed.
    std::erase_if(shares, [](const BoxSplitInfo& share) { return share.Count <= 0; });
    if (shares.empty())
        return oldBox->RemoveBox(true, false);

    // The new boxes are created while the old one still exists, since their data is read from it
    // and its gimmicks. Their views wait until it has gone.
    std::vector<Box*> newBoxes;
    for (const BoxSplitInfo& share : shares)
        newBoxes.push_back(Main::Board().Create<Box>(oldBox->Board, CreateBoxData(*oldBox, share.Cells, share.Count)));
    if (oldBox->Object)
        oldBox->Object->OnDeselect();
    // Its count is not zero, so its leaving neither counts down the other boxes nor wins the stage.
    oldBox->RemoveBox(true, true);
    for (Box* box : newBoxes)
        PutNewBox(*box);
}

void RocketObject::UpdateSingleBox(Box* box, const std::vector<Cell*>& newCells, int count) {
    // Same order as in a split: copy from the old box, remove it, then show the new one.
    Box* replacement = Main::Board().Create<Box>(box->Board, CreateBoxData(*box, newCells, count));
    box->RemoveBox(true, true);
    PutNewBox(*replacement);
}

void RocketObject::PutNewBox(Box& box) {
    // The steps below use `box.Object`, so the view has to be made first.
    box.GenerateObject();
    if (!box.Group)
        box.Object->AddController();
    box.Object->OpenColorPaths();
}

BoxData RocketObject::CreateBoxData(const Box& oldBox, const std::vector<Cell*>& newCells, int newCount) {
    const std::vector<Box*>& boxes = Main::Box().Boxes();
    // One above the highest index on the board: with 12 as the highest, the new box gets 13.
    BoxData record{.Index = boxes.empty() ? 100 : std::ranges::max(boxes, {}, &Box::Index)->Index + 1,
                   .Color = oldBox.Color(),
                   .Count = newCount};
    for (const Cell* cell : newCells)
        record.Cells.push_back(cell->Index);
    for (const IBoxGimmick* gimmick : oldBox.Gimmicks()) {
        // A copy, so counting it down below leaves the old box's gimmick as it was.
        BoxGimmickData data = gimmick->GetData();
        switch (data.Type) {
        case BoxGimmickType::AxisLock:
        case BoxGimmickType::CatGate:
        case BoxGimmickType::Hidden:
        case BoxGimmickType::Dynamite:
        case BoxGimmickType::PermanentHole:
        case BoxGimmickType::Carrier:
        case BoxGimmickType::Mice:
        case BoxGimmickType::CountAxisLock:
            continue;
        case BoxGimmickType::Lock:
        case BoxGimmickType::Ice:
            // Ice of 3 becomes 2, and ice of 1 is not carried over at all.
            if (--data.Count <= 0)
                continue;
            break;
        case BoxGimmickType::Layer:
            // The layer wants as many cats as the new box beneath it.
            data.Count = newCount;
            break;
        default:
            break;
        }
        record.Gimmicks.push_back(std::move(data));
    }
    return record;
}

} // namespace wf
