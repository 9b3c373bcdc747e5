/*
 * Shows a box: its shape, stroke, count badge and gimmick views, and passes the steps of a drag on
 * to the model, which decides them. Set dresses a pooled view for one box, and OnRelease undoes
 * what would outlast that use, such as the count subscription and the changed sort keys. When
 * gimmicks change, OnGimmicksChanged brings badge, paths and floor up to date. Destroy starts the
 * leave, at whose end the view returns itself to the pool.
 */
#include "board/box/box_object.h"

#include "board/board.h"
#include "board/board_art.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "board/input/input_controller.h"
#include "board/nanno_katachi.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {
namespace {

constexpr float kShrinkSeconds = 0.25f;
constexpr float kBadgeInset = 0.25f;

/// Where a badge goes: into that corner of the cell that lies farthest towards it.
Vec2 FindCorner(const std::vector<Vec2i>& cells, Vec2i corner) {
    // Ranks the cells by how far they lie along the diagonal, then sideways. For the corner
    // (1,-1), the cells (0,0), (1,0) and (1,1) score 0, 1 and 0, so (1,0) wins and the badge goes
    // to (1.25,-0.25). There must be at least one cell, as std::ranges::max has no answer for an
    // empty list.
    const Vec2i cell = std::ranges::max(cells, {}, [corner](Vec2i index) {
        return std::pair(index.x * corner.x + index.y * corner.y, index.x * corner.x);
    });
    return Vec2(cell) + Vec2(corner) * kBadgeInset;
}

} // namespace

void BoxObject::FindChildren() {
    _boxPartParent = &GetNode().Need("BoxParts");
    _spriter = &GetNode().Need<SpriteRenderer>("View");
    _stroke = &GetNode().Need<SpriteRenderer>("Stroke");
    _countCanvas = &GetNode().Need<Canvas>("CountCanvas");
}

void BoxObject::Set(wf::Box* box) {
    _box = box;
    GetNode().SetName(fmt::format("Box[{}] ({})", box->Index, box->Color()));
    PlaceOnBoard(box->GetCurrentSnappedPosition());
    SetKatachi();
    SetCountTextImage();
    SetCountText(true);
    SetIndexText();
    ShowStroke(false);
    box->OnCountChanged.Add(this, &BoxObject::OnBoxCountChanged);
    for (IBoxGimmick* gimmick : box->Gimmicks())
        gimmick->GenerateNewObject();
    // Comes after the gimmick views are made, so that a box hidden from the start hides those as
    // well.
    ShowView(box->IsActive());
    ShowGimmicks(box->IsActive());
}

void BoxObject::SetKatachi() {
    _katachiKey = NannoKatachi::GetKatachiKey(_box->GetIndexes());
    // A pooled view may still wear the sand material from its last use.
    _spriter->SetMaterial(std::nullopt);
    _spriter->SetSprite(
        SpriteNamed(_box->IsSand() ? BoardArt::SandBox(_katachiKey) : BoardArt::Box(_box->Color(), _katachiKey)));
    _stroke->SetSprite(SpriteNamed(BoardArt::BoxStroke(_katachiKey)));
}

void BoxObject::SetCountTextImage() {
    // Sand and hidden boxes, whose colour is None, show no badge. A layer whose colour is not chosen yet shows the
    // grey one, not whichever badge the pooled view was last given.
    _countCanvas->GetNode().Need<Image>("imgCount").SetSprite(SpriteNamed(BoardArt::CountBadge(_box->CurrentColor())));
}

void BoxObject::SetCountText(bool show) {
    _wantsCountText = show;
    // A gate's bars would hide the usual corner. The parts' home cells serve, since the badge travels with the box.
    std::vector<Vec2i> shape;
    for (const BoxPart* part : _box->GetParts())
        shape.push_back(part->HomeIndex);
    if (!shape.empty()) {
        const Vec2i corner{1, _box->Has(BoxGimmickType::CatGate) ? 1 : -1};
        // Taking away the shape's centre turns the corner into an offset from the box's node. For
        // home cells (2,3) and (3,3) without a gate, the corner is (3.25,2.75) and the centre
        // (2.5,3), which puts the badge at (0.75,-0.25).
        _countCanvas->GetNode().SetPosition(FindCorner(shape, corner) - NannoKatachi::GetCenter(shape));
    }
    OnBoxCountChanged(_box->Count());
    RefreshCountCanvas();
}

void BoxObject::RefreshCountCanvas() {
    // All the conditions for the badge meet here, and the caller's last wish is kept in
    // `_wantsCountText`, so ShowView and SetCountText may come in any order without one undoing
    // the other.
    const bool isCovered =
        _box->Has(BoxGimmickType::Ice) || _box->Has(BoxGimmickType::Hidden) || _box->Has(BoxGimmickType::Mice);
    _countCanvas->GetNode().SetActive(_wantsCountText && _spriter->IsEnabled() && !_box->IsSand() && !isCovered);
}

void BoxObject::OnBoxCountChanged(int count) {
    _countCanvas->GetNode().Need<Label>("txtCount").SetText(std::to_string(count));
}

void BoxObject::SetIndexText() {
    Node& canvas = GetNode().Need("IndexCanvas");
    canvas.SetActive(IsEditing() && !_box->GetParts().empty());
    if (!canvas.IsActive())
        return;
    // The upper left corner, as the count badge keeps to the right side.
    canvas.SetWorldPosition(FindCorner(_box->GetIndexes(), {-1, 1}));
    canvas.Need<Image>("imgIndex").SetSprite(SpriteNamed(BoardArt::CountBadge(_box->Color())));
    canvas.Need<Label>("txtIndex").SetText(std::to_string(_box->Index));
}

void BoxObject::ShowView(bool show) {
    _spriter->SetEnabled(show);
    RefreshCountCanvas();
}

void BoxObject::ShowGimmicks(bool show) const {
    for (const IBoxGimmick* gimmick : _box->Gimmicks()) {
        // The box's own state is asked as well, because OnGimmicksChanged passes true even for a
        // box that is hidden at the time.
        if (BoxGimmickObject* view = gimmick->GimmickObject())
            view->Show(show && _box->IsActive());
    }
}

void BoxObject::ShowStroke(bool show) {
    _stroke->GetNode().SetActive(show);
}

void BoxObject::SetCollider(bool active) const {
    for (const BoxPart* part : _box->GetParts())
        part->Object->SetCollider(active);
}

void BoxObject::OpenColorPaths() const {
    // Does not use CurrentColor, which is None for a hidden box: the paths open for its real
    // colour even under the cover.
    const IBoxGimmick* layer = _box->TryGet(BoxGimmickType::Layer);
    if (!_box->IsSand())
        Main::Board().SetActiveCollision(*this, layer ? layer->Color() : _box->Color(), false);
}

void BoxObject::OnGimmicksChanged() {
    SetCountTextImage();
    // Hands back the last wish, so only the place and visibility of the badge can change: with a
    // gate gone it returns to the lower corner.
    SetCountText(_wantsCountText);
    ShowGimmicks(true);
    OpenColorPaths();
    for (const BoxPart* part : _box->GetParts()) {
        // A floor cell that names another part by now is left alone.
        if (const Cell* floor = part->TargetCell(); floor && floor->TargetedBoxPart() == part)
            floor->Object->SetOnBox(_box);
    }
    // Another box in hand may be carrying a cat that this one takes now.
    InputController::RefreshSelection();
}

void BoxObject::ReturnToBoard() {
    PlaceOnBoard(GetNode().WorldPosition());
}

void BoxObject::Destroy(bool isItem) {
    // The colliders go off at once, so the box blocks nothing while it waits for its last cats and
    // shrinks.
    SetCollider(false);
    ShowStroke(false);
    _removal.Stop();
    _removal = Leave(isItem);
}

Task<> BoxObject::Leave(bool isItem) {
    // Waits even when a booster removes the box, since cats may be halfway in. Box::RemoveCat is
    // what brings the number down.
    co_await Until([&] { return _box->CurrentCatCount() == 0; });
    if (!isItem)
        co_await GetNode().TweenScale(0, kShrinkSeconds);
    _box->SetActive(false);
    Main::Object().Destroy(this);
}

void BoxObject::PutUnderDim(Sorted& sorted, int order) {
    // Only the first key is saved. Otherwise a second call while dimmed would store the dimmed key
    // as the one to go back to.
    if (std::ranges::none_of(_dimmed, [&](const auto& entry) { return entry.first == &sorted; }))
        _dimmed.emplace_back(&sorted, sorted.GetSortKey());
    sorted.SetSortKey({SortingLayer("Box"), order});
}

void BoxObject::UnderDimView(bool underDim) {
    if (!underDim) {
        // The exchange empties the list, so that the next dimming saves fresh keys. An entry reads
        // as null if what it drew has gone in the meantime.
        for (const auto& [sorted, key] : std::exchange(_dimmed, {})) {
            if (sorted)
                sorted->SetSortKey(key);
        }
        return;
    }
    // Keeps the pieces stacked among themselves: stroke at -3, body at -2, gimmick drawings at -1
    // and their canvases on top at 0, all counted from UNDER_DIM.
    PutUnderDim(*_stroke, UNDER_DIM - 3);
    PutUnderDim(*_spriter, UNDER_DIM - 2);
    // Whatever a gimmick draws goes too, and the count that some show on top of it: a lock's, a cover's.
    for (const IBoxGimmick* gimmick : _box->Gimmicks()) {
        if (const BoxGimmickObject* view = gimmick->GimmickObject()) {
            for (Sorted* sorted : view->GetNode().FindAll<Sorted>())
                PutUnderDim(*sorted, dynamic_cast<const Canvas*>(sorted) ? UNDER_DIM : UNDER_DIM - 1);
        }
    }
}

void BoxObject::SetCountCanvasUnderDim(bool underDim) {
    // Goes back to the default key, not to a saved one as in UnderDimView.
    _countCanvas->SetSortKey(underDim ? SortKey{SortingLayer("Box"), UNDER_DIM - 2} : SortKey{});
}

void BoxObject::ShowAimedViews(bool active) const {
    for (const BoxPart* part : _box->GetParts()) {
        if (active)
            part->Object->SetItemView(BoardArt::kAimed);
        else
            part->Object->HideItemView();
    }
}

void BoxObject::SetMaterialForSandLock() {
    _spriter->SetMaterial(Material::Get(BoardArt::kSandMaterial));
}

Task<> BoxObject::ShakeState(float power, float duration) {
    // A box has a material only if one was set, as SetMaterialForSandLock does; without it there
    // is nothing to shake.
    if (!_spriter->GetMaterial())
        co_return;
    _spriter->GetMaterial()->SetFloat("_Active", power);
    co_await Seconds(duration);
    _spriter->GetMaterial()->SetFloat("_Active", 0);
}

bool BoxObject::IsActive() const {
    return _box->IsActive();
}

const IGimmickInfo* BoxObject::GimmickInfo() const {
    return _box;
}

std::vector<Collider*> BoxObject::GetColliders() const {
    std::vector<Collider*> colliders;
    for (const BoxPart* part : _box->GetParts()) {
        if (Collider* collider = part->Collider())
            colliders.push_back(collider);
    }
    return colliders;
}

void BoxObject::SnapToCells() {
    // A box that has left its cells has no place to snap to and stays where it is.
    if (_box->GetCells().empty())
        return;
    // The position is read only after the move has been tried. If every aimed cell is free the box
    // lands there; if one is blocked it keeps its old cells and jumps back to them. Settle then
    // drops an aim that failed.
    _box->UpdateCurrentCells();
    GetNode().SetWorldPosition(_box->GetCurrentSnappedPosition());
    _box->Settle();
}

void BoxObject::UpdateTargetCells() {
    // The aim comes first, since the check for cats on the aimed cells goes by it.
    _box->UpdateTargetCells();
    _box->CheckCarrierCatEntry();
    _box->CheckCatOnTargetCells();
}

void BoxObject::UpdateCurrentCells() {
    _box->UpdateCurrentCells();
}

void BoxObject::CheckGateAdjacentEntry() {
    _box->CheckGateAdjacentEntry();
}

void BoxObject::OnSelect() {
    ShowStroke(true);
    _box->OnBoxSelected();
}

void BoxObject::OnDeselect() {
    ShowStroke(false);
    _box->OnBoxDeselected();
}

void BoxObject::OnRelease() {
    DraggableObject::OnRelease();
    // The model outlives its view, and would go on sending its count to a view that may show
    // another box by then.
    _box->OnCountChanged.Remove(this);
    UnderDimView(false);
    SetCountCanvasUnderDim(false);
    // In the level editor a box goes with its gimmicks still on, and a carrier must not take its cat along.
    if (const IBoxGimmick* carrier = _box->TryGet(BoxGimmickType::Carrier); carrier && IsEditing())
        _box->RemoveGimmick(BoxGimmickType::Carrier);
    // RemoveBox has already emptied this list when it destroys the view, so the loop serves boxes
    // whose view goes in another way, such as in the editor.
    for (const IBoxGimmick* gimmick : _box->Gimmicks())
        Main::Object().Destroy(gimmick->GimmickObject());
    ReleaseAll<BoxPartObject>();
}

} // namespace wf
