/*
 * Closes chosen sides of a box's parts to cats. The sides are kept as one bit mask for each home
 * cell; IsBlocked answers from the masks, and the view asks IsBlocked where to build its bars. An
 * edit changes the masks first and then rebuilds the bars, so that the two agree.
 */
#include "gimmicks/box_gimmicks/fittings/box_cat_gate.h"

#include "board/box/box.h"
#include "board/box/box_part.h"
#include "engine/physics/collider.h"
#include "gimmicks/box_gimmicks/fittings/box_cat_gate_part_object.h"

namespace wf {
namespace {

/// No bit for what is not one of the four sides.
int BitOf(Direction side) {
    // A side numbered 2 gives 1 << 2, or 4. Together with side 0 the mask is 5.
    return std::ranges::count(kDirections, side) > 0 ? 1 << static_cast<int>(side) : 0;
}

} // namespace

void BoxCatGate::GenerateNewObject() {
    _gimmickObject = MakeView<BoxCatGateObject>(this);
}

BoxGimmickData BoxCatGate::GetData() const {
    return {.Type = Type(), .CatGates = MovedWithBox(_data.CatGates)};
}

bool BoxCatGate::IsBlocked(const BoxPart& part, Direction side) const {
    // Looked up by home cell, which does not change as the box moves, so the masks need no update.
    const auto mask = std::ranges::find(_data.CatGates, part.HomeIndex, &CellValue::Cell);
    return mask != _data.CatGates.end() && (mask->Value & BitOf(side)) != 0;
}

std::vector<Collider*> BoxCatGate::GetColliders() const {
    const auto* view = View<BoxCatGateObject>();
    return view ? view->GetColliders() : std::vector<Collider*>{};
}

void BoxCatGate::DataAdd(Vec2i cell, Direction side) {
    const auto mask = std::ranges::find(_data.CatGates, cell, &CellValue::Cell);
    // A cell keeps a single mask, because IsBlocked reads only the first entry it finds.
    if (mask == _data.CatGates.end())
        _data.CatGates.push_back({cell, BitOf(side)});
    else
        mask->Value |= BitOf(side);
    RebuildBars();
}

void BoxCatGate::RemoveData(Vec2i cell) {
    // Opens all the sides of that cell at once.
    std::erase_if(_data.CatGates, [cell](const CellValue& mask) { return mask.Cell == cell; });
    RebuildBars();
}

void BoxCatGate::RebuildBars() {
    // With no view there are no bars to rebuild, and the masks alone still answer IsBlocked.
    if (auto* view = View<BoxCatGateObject>())
        view->Set(this);
}

void BoxCatGateObject::Set(BoxCatGate* gate) {
    // Set also runs on a view in use, after an edit, so the old bars go before new ones are made.
    ReleaseAll<BoxCatGatePartObject>();
    Bind(gate);
    for (const BoxPart* part : Box()->GetParts()) {
        for (const Direction side : kDirections) {
            if (gate->IsBlocked(*part, side))
                Main::Object().Instantiate<BoxCatGatePartObject>()->Set(GetNode(), *part, side);
        }
    }
    // Bind has already called Show, but before these bars existed.
    Show(Box()->IsActive());
}

// The bars are not under "View": out of sight, they still stop cats.
void BoxCatGateObject::Show(bool show) {
    // The base Show is not called here, so the ice has to be checked for each bar.
    for (BoxCatGatePartObject* bar : GetNode().FindAll<BoxCatGatePartObject>())
        bar->Show(show && !IsUnderIce());
}

std::vector<Collider*> BoxCatGateObject::GetColliders() const {
    return GetNode().FindAll<Collider>();
}

void BoxCatGateObject::OnRelease() {
    BoxGimmickObject::OnRelease();
    ReleaseAll<BoxCatGatePartObject>();
}

} // namespace wf
