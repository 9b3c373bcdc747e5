/*
 * Holds the rules of one box: which cats it takes, how many it still wants, where it stands and
 * how it leaves. A part has the cell it holds (`Cell`) and the one it aims at (`TargetCell`): a
 * drag moves the aim, UpdateCurrentCells then moves all parts or none, and Settle brings the aim
 * back to the cells held. Colour, count and entry ask the gimmicks before the box's own fields.
 * RemoveBox undoes all this in a set order, and the model itself stays in memory until the stage
 * is cleared.
 */
#include "board/box/box.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/cell/cell.h"
#include "board/group/box_group.h"
#include "board/input/box_controller.h"
#include "board/input/input_controller.h"
#include "board/nanno_katachi.h"
#include "core/utilities.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat/cat_object.h"

#include <ranges>

namespace wf {
namespace {

/// How near a part of a gated box must come to a cat's cell to take the cat. A cat that blocks the box keeps it
/// farther.
constexpr float kGateReach = 0.8f;
// The order matters when more cats are in reach than there is room for: the earlier side is tried
// first.
constexpr Direction kGateScanOrder[] = {Direction::Top, Direction::Bottom, Direction::Left, Direction::Right};

} // namespace

Box::Box(wf::Board* board, const BoxData& data)
    : Board(board), Index(data.Index), _color(data.Color), _count(data.Count) {
    for (Cell* cell : board->GetCells(data.Cells)) {
        // A bottom part has no cell of the box right below it. Of the cells (0,0), (0,1) and
        // (1,1), the first and the last are bottom parts, so a shape can have several.
        const bool isBottomPart = std::ranges::count(data.Cells, cell->Index - Vec2i(0, 1)) == 0;
        _parts.push_back(Main::Board().Create<BoxPart>(this, cell, isBottomPart));
        cell->Box = this;
    }
    Main::Box().Add(this);
    for (const BoxGimmickData& record : data.Gimmicks) {
        if (IBoxGimmick* gimmick = CreateBoxGimmick(this, record))
            AddGimmick(gimmick);
    }
    for (BoxPart* part : _parts)
        part->SetTargetCell(part->Cell);
}

void Box::GenerateObject() {
    // The box's view is set up before its parts have theirs, so nothing that runs from Set may
    // read a part's Object.
    Object = Main::Object().Instantiate<BoxObject>();
    Object->Set(this);
    for (BoxPart* part : _parts)
        part->GenerateObject();
}

BoxData Box::GetData() const {
    return {.Index = Index, .Color = _color, .Cells = GetIndexes(), .Count = _count, .Gimmicks = RecordsOf(_gimmicks)};
}

ColorType Box::CurrentColor() const {
    if (IsSand() || Has(BoxGimmickType::Hidden))
        return ColorType::None;
    const IBoxGimmick* layer = TryGet(BoxGimmickType::Layer);
    return layer ? layer->Color() : _color;
}

ColorType Box::EffectiveColor() const {
    const IBoxGimmick* cheese = TryGet(BoxGimmickType::Mice);
    return cheese ? cheese->Color() : CurrentColor();
}

bool Box::Takes(const Cat& cat) const {
    const IBoxGimmick* cheese = TryGet(BoxGimmickType::Mice);
    const ICatGimmick* mouse = cat.TryGet(CatGimmickType::Mice);
    // One mouse on either side is enough to leave the colour rule below: a plain box refuses a cat
    // of its own colour that carries a mouse, and a cheese cover refuses a plain cat.
    if (cheese || mouse)
        return cheese && mouse && cheese->Color() == mouse->Color();
    return cat.Color == CurrentColor() && cat.Has(CatGimmickType::Butterfly) == Has(BoxGimmickType::Butterfly);
}

int Box::Count() const {
    const IBoxGimmick* layer = TryGet(BoxGimmickType::Layer);
    return layer ? layer->Count() : _count;
}

void Box::SetCount(int count) {
    if (IBoxGimmick* layer = TryGet(BoxGimmickType::Layer)) {
        layer->SetCount(count);
        // Asked anew instead of passing `count`: should the layer have come off in its own
        // SetCount, listeners get the number of what lies beneath.
        OnCountChanged(Count());
    } else {
        _count = count;
        OnCountChanged(count);
        // Walks a copy, as a gimmick may take itself off the list in the call. The first to answer
        // true keeps the box; with no gimmicks at all the box goes.
        if (_count <= 0 && std::ranges::none_of(std::vector(_gimmicks), &IBoxGimmick::OnBoxCountZero))
            RemoveBox(false, false);
    }
    // A box with no room must not glide over cats that it cannot take.
    if (Count() <= 0 && InputController::IsDragging(*this))
        InputController::RefreshSelection();
}

void Box::SetActive(bool active) {
    if (std::exchange(_isActive, active) != active && Object) {
        Object->ShowView(active);
        Object->ShowGimmicks(active);
    }
}

void Box::RemoveGimmick(IBoxGimmick* gimmick) {
    // Also covers the null that the overload by type passes on when the box has no such gimmick.
    if (std::erase(_gimmicks, gimmick) == 0)
        return;
    // The gimmick is off the list by now, so Has and TryGet already answer without it while this
    // runs.
    gimmick->OnRemoved();
    // The box may have another colour now, or be after other cats.
    if (Object && !_isRemoving)
        Object->OnGimmicksChanged();
}

std::vector<Cell*> Box::GetCells() const {
    std::vector<Cell*> cells;
    for (const BoxPart* part : _parts) {
        if (part->Cell)
            cells.push_back(part->Cell);
    }
    return cells;
}

std::vector<Vec2i> Box::GetIndexes() const {
    return NannoKatachi::GetIndexes(GetCells());
}

BoxPart* Box::GetBbottomPart(const BoxPart* part) const {
    BoxPart* lowest = nullptr;
    for (BoxPart* other : _parts) {
        if (other->HomeIndex.x == part->HomeIndex.x && (!lowest || other->HomeIndex.y < lowest->HomeIndex.y))
            lowest = other;
    }
    return lowest;
}

Vec2 Box::GetCurrentSnappedPosition() const {
    return NannoKatachi::GetCenter(GetIndexes());
}

void Box::UpdateTargetCells() {
    for (BoxPart* part : _parts)
        part->UpdateTargetCell();
}

void Box::UpdateCurrentCells() {
    const auto isFree = [this](const BoxPart* part) {
        return part->TargetCell() && part->TargetCell()->CanPlace(this);
    };
    if (!std::ranges::all_of(_parts, isFree))
        return;
    // All old cells are left before any new one is claimed. When a box on (0,0) and (1,0) steps
    // right, its first part takes the (1,0) that its second part held; done part by part, the
    // second would then wipe the claim just made there.
    LeaveCells();
    for (BoxPart* part : _parts) {
        part->Cell = part->TargetCell();
        part->Cell->Box = this;
    }
}

void Box::LeaveCells() {
    for (BoxPart* part : _parts) {
        if (Cell* cell = std::exchange(part->Cell, nullptr); cell && cell->Box == this)
            cell->Box = nullptr;
    }
}

void Box::Settle() {
    for (BoxPart* part : _parts)
        part->SetTargetCell(part->Cell);
    MoveCarriedCat();
}

void Box::OfferCat(Cat* cat, BoxPart* part, bool skipGateCheck) {
    if (!cat || !cat->Object || cat == GetCarriedCat() || Count() <= 0 || !Takes(*cat))
        return;
    if (!cat->CanEnter(*part, skipGateCheck))
        return;
    // The carrier lets go only after all checks have passed, so a refused cat stays aboard.
    cat->LeaveCarrier();
    cat->EnterBox(part, skipGateCheck);
}

void Box::CheckCatOnTargetCells() {
    for (BoxPart* part : _parts)
        part->CheckCatOnTargetCell();
}

void Box::CheckGateAdjacentEntry() {
    if (!Has(BoxGimmickType::CatGate))
        return;
    for (BoxPart* part : _parts) {
        for (const Direction side : kGateScanOrder) {
            // The cell is checked again for every side: a cat taken in may complete the box, and
            // RemoveBox clears the cells of its parts.
            if (!part->Cell || !part->Object || part->IsBarred(side))
                continue;
            // The distance is taken from the view's live position, not from the part's cell. With
            // cells one unit apart, a part at rest is 1.0 from its neighbour, so it must be pushed
            // at least 0.2 towards the cat to come within 0.8.
            const Cell* neighbour = (*Board)[part->Cell->Index + Utilities::GetIndex(side)];
            if (neighbour && neighbour->Box != this &&
                glm::distance(part->Object->GetNode().WorldPosition(), neighbour->Position) <= kGateReach)
                OfferCat(neighbour->Cat, part, true);
        }
    }
}

Cat* Box::GetCarriedCat() const {
    const IBoxGimmick* carrier = TryGet(BoxGimmickType::Carrier);
    return carrier ? carrier->GetCarriedCat() : nullptr;
}

void Box::MoveCarriedCat() {
    Cat* cat = GetCarriedCat();
    if (!cat || !cat->Object)
        return;
    // Over no cell at all the cat keeps the last one it had.
    if (Cell* cell = Board->GetCellAtPosition(cat->Object->GetNode().WorldPosition()); cell && cell != cat->Cell())
        cat->SetCell(cell);
}

void Box::CheckCarrierCatEntry() {
    // The held cat may have gone into a box since the last call, and must then stop ignoring
    // collisions. A cat that comes aboard during the drag is not held until the next
    // OnBoxSelected.
    if (_heldCat != GetCarriedCat())
        SetHeldCat(nullptr);
    if (!_heldCat)
        return;
    MoveCarriedCat();
    BoxPart* part = _heldCat->Cell() ? _heldCat->Cell()->TargetedBoxPart() : nullptr;
    if (part && part->Box != this)
        part->Box->OfferCat(_heldCat, part, false);
}

void Box::SetHeldCat(Cat* cat) {
    if (_heldCat && _heldCat->Object)
        _heldCat->Object->ClearIgnoredCollisions();
    _heldCat = cat;
    if (!cat)
        return;
    // The boxes to pass over are picked once, here. When a box changes what it takes or fills up,
    // the selection has to be refreshed for the held cat to follow.
    for (const Box* other : Main::Box().Boxes()) {
        if (other != this && other->Object && other->Count() > 0 && other->Takes(*cat))
            cat->SetActiveCollision(*other->Object, false);
    }
}

void Box::OnBoxSelected() {
    SetHeldCat(GetCarriedCat());
    Main::Cat().SetActiveCollision(*this, false);
}

void Box::OnBoxDeselected() {
    Main::Cat().SetActiveCollision(*this, true);
    SetHeldCat(nullptr);
}

void Box::RemoveBox(bool isItem, bool ignoreNotify) {
    // The steps below call into views, gimmicks and the group, any of which may lead back here;
    // the second call then does nothing.
    if (std::exchange(_isRemoving, true))
        return;
    // Goes by the box's own count, not the layer's: with `ignoreNotify`, a box that still wants 2
    // is not counted, while one at 0 is.
    _isSkippingNotify = ignoreNotify && _count != 0;
    if (Object) {
        if (InputController::CurrentObject == Object)
            InputController::DetachCurrentBox();
        if (Object->Controller())
            Object->Controller()->ResetInput();
        // Snapping needs the cells, so it comes before LeaveCells.
        Object->SnapToCells();
        Object->OnDeselect();
    }

    // Takes the gimmicks off last to first, from a copy, since OnRemoved may change the list.
    // Unlike in RemoveGimmick, they are still listed while it runs.
    const std::vector<IBoxGimmick*> gimmicks = _gimmicks;
    for (auto gimmick = gimmicks.rbegin(); gimmick != gimmicks.rend(); ++gimmick)
        (*gimmick)->OnRemoved();
    _gimmicks.clear();

    LeaveCells();
    for (BoxPart* part : _parts)
        part->SetTargetCell(nullptr);
    if (Group)
        Group->Split(this);
    if (Object)
        Object->Destroy(isItem);
    // The view is not removed here, because Object->Destroy above returns it to the pool in its
    // own time.
    Main::Box().Remove(this, false, _isSkippingNotify);
}

} // namespace wf
