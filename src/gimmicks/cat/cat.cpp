/*
 * Keeps one cat's place, colour and gimmicks from its registration with the manager to its leap
 * into a box. A cat may have no view, so several steps test Object first. SetCell keeps cat and
 * cell pointing at each other, and EnterBox ties the rest together: it frees the cell, hands the
 * cat to the box, starts the jump, takes the cat off the manager's list and tells the spawner. The
 * view outlives that call and ends the jump by itself.
 */
#include "gimmicks/cat/cat.h"

#include "board/block/lift.h"
#include "board/block/tower.h"
#include "board/box/box_manager.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat/cat_object.h"
#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {
namespace {

/// The side on which something at this offset lies. A true diagonal counts as above or below.
Direction SideOf(Vec2 offset) {
    // An offset of (0.5, -0.2) gives Right; (0.3, -0.3) is a tie and gives Bottom.
    if (std::abs(offset.x) > std::abs(offset.y))
        return offset.x > 0 ? Direction::Right : Direction::Left;
    return offset.y > 0 ? Direction::Top : Direction::Bottom;
}

} // namespace

// The index is drawn before Add, so the search for a free number does not meet this cat.
Cat::Cat(wf::Cell* cell, const CatData& data) : Index(Main::Cat().GetIndex()), Color(data.Color) {
    Main::Cat().Add(this);
    SetCell(cell);
    SetGimmicks(data.Gimmicks);
}

void Cat::SetGimmicks(const std::vector<CatGimmickData>& records) {
    for (const CatGimmickData& record : records) {
        if (ICatGimmick* gimmick = CreateCatGimmick(this, record))
            AddGimmick(gimmick);
    }
}

void Cat::GenerateObject() {
    Object = Main::Object().Instantiate<CatObject>();
    Object->Set(this);
}

CatData Cat::GetData() const {
    return {.Color = Color, .Gimmicks = RecordsOf(_gimmicks)};
}

void Cat::Reset(const CatData& data) {
    const bool hadView = Object;
    // The view goes while the list still holds the gimmicks, since its release walks that list to
    // destroy their views.
    Main::Object().Destroy(Object);
    Color = data.Color;
    _gimmicks.clear();
    SetGimmicks(data.Gimmicks);
    if (hadView)
        GenerateObject();
}

bool Cat::CanEnter(const BoxPart& part, bool skipGateCheck) const {
    if (!skipGateCheck &&
        part.IsBarred(SideOf(Object->GetNode().WorldPosition() - part.Object->GetNode().WorldPosition())))
        return false;
    // Only a box with the Mice gimmick is asked whether it takes the cat.
    return !part.Box->Has(BoxGimmickType::Mice) || part.Box->Takes(*this);
}

bool Cat::EnterBox(BoxPart* part, bool skipGateCheck) {
    if (!part->Object || !CanEnter(*part, skipGateCheck))
        return false;
    Box* box = part->Box;
    SetCell(nullptr);
    box->RemoveGimmick(BoxGimmickType::Mice);
    box->AddCat(this);
    Object->EnterBox(*part);
    // A mouse only eats the cheese.
    if (!Has(CatGimmickType::Mice))
        box->SetCount(box->Count() - 1);
    // Remove clears the gimmicks, so the mouse test has to come before it. The view is kept
    // because it is still jumping.
    Main::Cat().Remove(this, false);
    if (Spawner)
        Spawner->OnCatLeft(this);
    return true;
}

void Cat::SetCell(wf::Cell* cell) {
    // The old cell may already hold another cat, which must not be wiped out.
    if (_cell && _cell->Cat == this)
        _cell->Cat = nullptr;
    _cell = cell;
    if (cell)
        cell->Cat = this;
    // A lift and a carrier keep hold of the view.
    if (Object && !Lift() && !Carrier())
        Object->GetNode().SetParent(cell ? &cell->Object->GetNode() : nullptr, Space::World);
}

Lift* Cat::Lift() const {
    return dynamic_cast<wf::Lift*>(Spawner);
}

Tower* Cat::Tower() const {
    return dynamic_cast<wf::Tower*>(Spawner);
}

IBoxGimmick* Cat::Carrier() const {
    const std::vector<IBoxGimmick*> carriers = Main::Box().GetBoxGimmicks(BoxGimmickType::Carrier);
    const auto found = std::ranges::find(carriers, this, &IBoxGimmick::GetCarriedCat);
    return found == carriers.end() ? nullptr : *found;
}

void Cat::LeaveCarrier() const {
    if (IBoxGimmick* carrier = Carrier())
        carrier->Box()->RemoveGimmick(carrier);
}

void Cat::SetActive(bool active) {
    if (std::exchange(_isActive, active) == active)
        return;
    if (Object) {
        Object->ShowView(active);
        Object->ShowGimmicks(active);
    }
    for (ICatGimmick* gimmick : _gimmicks)
        gimmick->OnCatActiveChanged();
}

void Cat::SetActiveCollision(const IBoxHandler& handler, bool active) const {
    if (Object)
        Object->SetActiveCollision(handler, active);
}

ICatGimmick* Cat::TryGet(CatGimmickType type) const {
    const auto found = std::ranges::find(_gimmicks, type, &ICatGimmick::Type);
    return found == _gimmicks.end() ? nullptr : *found;
}

void Cat::RemoveGimmick(ICatGimmick* gimmick) {
    // RemoveGimmick by type passes null when the cat has none of that type; nothing is erased
    // then, and the call ends here.
    if (std::erase(_gimmicks, gimmick) == 0)
        return;
    if (IsEditing())
        Main::Object().Destroy(gimmick->GimmickObject());
    else
        gimmick->OnRemoved();
}

void Cat::ClearAllGimmicks() {
    // The list is read afresh in each round, so an effect that changes it cannot upset an
    // iterator.
    while (!_gimmicks.empty())
        RemoveGimmick(_gimmicks.back());
}

} // namespace wf
