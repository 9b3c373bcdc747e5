/*
 * Keeps the lists of boxes and groups in play and judges whether the stage is won. A removal that
 * counts goes from Remove to NotifyBoxCleared, which runs the countdowns and only then asks
 * CheckSuccess. The look-ups for cats, locks and colours walk the same list of boxes. The pointers
 * are plain ones to models that the board manager owns.
 */
#include "board/box/box_manager.h"

#include "board/board_manager.h"
#include "board/box/box_object.h"
#include "board/box/box_part.h"
#include "board/box/box_part_object.h"
#include "board/group/box_group.h"
#include "board/group/box_group_object.h"
#include "board/input/input_controller.h"
#include "core/stage/stage_state.h"

namespace wf {
namespace {

constexpr BoxGimmickType kCountdowns[] = {BoxGimmickType::Ice, BoxGimmickType::Hidden, BoxGimmickType::Dynamite,
                                          BoxGimmickType::CountAxisLock};

// A permanent hole can stay in the list after it is filled, so at count 0 it no longer holds up
// the win, while at 1 it still does.
bool StandsBetweenPlayerAndWin(const Box* box) {
    return !box->IsSand() && !(box->Has(BoxGimmickType::PermanentHole) && box->Count() <= 0);
}

} // namespace

Box* BoxManager::operator[](int index) const {
    const auto found = std::ranges::find(_boxes, index, &Box::Index);
    return found == _boxes.end() ? nullptr : *found;
}

void BoxManager::Remove(Box* box, bool removeObject, bool ignoreNotify) {
    // Off the list first, so that listeners and the win check see the board without this box.
    std::erase(_boxes, box);
    if (removeObject)
        Main::Object().Destroy(box->Object);
    Main::Board().OnRemovedBox(box);
    // A removal that counts raises this twice, here and in NotifyBoxCleared, so listeners must
    // bear a repeat.
    BlockRemoved();
    if (!ignoreNotify)
        NotifyBoxCleared();
}

void BoxManager::Remove(BoxGroup* group, bool removeObject) {
    std::erase(_boxGroups, group);
    if (removeObject)
        Main::Object().Destroy(group->Object);
}

void BoxManager::OnReadyBoard() const {
    for (const BoxGroup* group : _boxGroups)
        group->Object->AddController();
    for (const Box* box : _boxes) {
        // A box in a group gets no controller of its own, since the group is dragged as one.
        if (!box->Group)
            box->Object->AddController();
        box->Object->OpenColorPaths();
    }
}

void BoxManager::Clear() {
    _boxes.clear();
    _boxGroups.clear();
}

void BoxManager::NotifyBoxCleared() {
    if (StageState::IsPlaying()) {
        for (const BoxGimmickType type : kCountdowns) {
            // GetBoxGimmicks returns a fresh list, so a gimmick or box that goes when its count
            // falls does not upset this loop.
            for (IBoxGimmick* gimmick : GetBoxGimmicks(type))
                gimmick->SetCount(gimmick->Count() - 1);
        }
    }
    BlockRemoved();
    CheckSuccess();
    if (StageState::State() == GameState::Success)
        InputController::DetachCurrentBox();
}

void BoxManager::CheckSuccess() const {
    // An empty list counts as won too, except in the editor.
    if (!IsEditing() && std::ranges::none_of(_boxes, StandsBetweenPlayerAndWin))
        StageState::SetState(GameState::Success);
}

std::vector<std::pair<ColorType, int>> BoxManager::GetCountColors() const {
    std::vector<std::pair<ColorType, int>> counts;
    const auto add = [&counts](ColorType color, int count) {
        const auto found = std::ranges::find(counts, color, &std::pair<ColorType, int>::first);
        if (found == counts.end())
            counts.emplace_back(color, count);
        else
            found->second += count;
    };
    for (const Box* box : _boxes) {
        // A layered box is counted twice: a red layer wanting 3 over a blue box wanting 5 adds 3
        // to red and 5 to blue. Sand and hidden boxes go under None.
        add(box->CurrentColor(), box->Count());
        if (box->Has(BoxGimmickType::Layer))
            add(box->Color(), box->OriginCount());
    }
    return counts;
}

BoxPart* BoxManager::GetClosestBoxPart(Vec2 position, const Cat& cat) const {
    BoxPart* closest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Box* box : _boxes) {
        // A full box takes no more: a filled hole would swallow the cat for nothing.
        if (!box->Object || box->Count() <= 0 || !box->Takes(cat))
            continue;
        for (BoxPart* part : box->GetParts()) {
            if (!part->Object)
                continue;
            const float distance = glm::distance(part->Object->GetNode().WorldPosition(), position);
            // On equal distances the earlier part stays. If no part qualifies, the result is still
            // null.
            if (distance < least) {
                least = distance;
                closest = part;
            }
        }
    }
    return closest;
}

IBoxGimmick* BoxManager::GetLock(ColorType color) const {
    const std::vector<IBoxGimmick*> locks = GetBoxGimmicks(BoxGimmickType::Lock);
    const auto found = std::ranges::find(locks, color, &IBoxGimmick::Color);
    return found == locks.end() ? nullptr : *found;
}

std::vector<IBoxGimmick*> BoxManager::GetBoxGimmicks(BoxGimmickType type) const {
    std::vector<IBoxGimmick*> gimmicks;
    for (const Box* box : _boxes) {
        if (IBoxGimmick* gimmick = box->TryGet(type))
            gimmicks.push_back(gimmick);
    }
    return gimmicks;
}

} // namespace wf
