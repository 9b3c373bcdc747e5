/*
 * Keeps the list of uncollected cats and works out from it which ones a box may pass over, a
 * balloon may lift or a treat may call. Removing a cat is also what drives the ice and the
 * barricades, which count down once for each cat that leaves during play. The queries return fresh
 * vectors, so callers may change them freely.
 */
#include "gimmicks/cat/cat_manager.h"

#include "board/block/cat_spawner.h"
#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/cell/cell.h"
#include "board/obstacles/barricade.h"
#include "core/stage/stage_state.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

int CatManager::GetIndex() const {
    // With n cats there are n + 1 slots, so one is always free, and an index above n cannot
    // matter. Cats numbered 0, 1 and 3 give 2.
    std::vector<bool> isTaken(_cats.size() + 1);
    for (const Cat* cat : _cats) {
        if (cat->Index <= Count())
            isTaken[cat->Index] = true;
    }
    return static_cast<int>(std::ranges::find(isTaken, false) - isTaken.begin());
}

void CatManager::Remove(Cat* cat, bool removeObject) {
    cat->ClearAllGimmicks();
    if (cat->Cell() && cat->Cell()->Cat == cat)
        cat->Cell()->Cat = nullptr;
    std::erase(_cats, cat);
    if (removeObject)
        Main::Object().Destroy(cat->Object);
    if (!StageState::IsPlaying())
        return;
    // This loops over a copy, so ice may leave its cat on the way without breaking the loop.
    for (ICatGimmick* ice : GetCatGimmicks(CatGimmickType::Frozen))
        ice->SetCount(ice->Count() - 1);
    for (Barricade* barricade : Main::Board().Barricades())
        barricade->SetCount(barricade->Count() - 1);
}

void CatManager::Clear() {
    _cats.clear();
    _catOrder = kRestingOrder;
}

void CatManager::SetActiveCollision(const Box& box, bool active) const {
    // A box that wants no more cats passes over none.
    const bool isOpen = !active && box.Count() > 0;
    for (const Cat* cat : _cats) {
        const bool passes = isOpen && box.Takes(*cat) && !cat->Has(CatGimmickType::Frozen);
        cat->SetActiveCollision(*box.Object, !passes);
    }
}

std::vector<Cat*> CatManager::GetFlyableCats() const {
    std::vector<Cat*> cats = _cats;
    std::erase_if(cats, [](const Cat* cat) {
        return cat->Has(CatGimmickType::Frozen) ||
               std::ranges::none_of(Main::Box().Boxes(), [cat](const Box* box) { return box->Takes(*cat); });
    });
    return cats;
}

std::vector<Cat*> CatManager::GetClosestCats(Vec2 position, int count, const Box& targetBox) const {
    std::vector<Cat*> cats = _cats;
    // A cat with neither view nor spawner is dropped, since the sort key below needs one of them.
    std::erase_if(cats, [&](const Cat* cat) { return !targetBox.Takes(*cat) || (!cat->Object && !cat->Spawner); });
    std::ranges::stable_sort(cats, {}, [position](const Cat* cat) {
        // Pairs compare by their first number: a cat in view at distance 7.5 has (0, 7.5) and
        // comes before a queued one with index 0, which has (1, 0). Equal keys keep the order of
        // the list.
        return cat->Object ? std::pair(0, glm::distance(cat->Object->GetNode().WorldPosition(), position))
                           : std::pair(1 + cat->Spawner->GetIndex(cat), 0.0f);
    });
    // A negative count gives an empty list, and one too large gives every candidate.
    cats.resize(std::clamp<int>(count, 0, cats.size()));
    return cats;
}

std::vector<ICatGimmick*> CatManager::GetCatGimmicks(CatGimmickType type) const {
    std::vector<ICatGimmick*> gimmicks;
    for (const Cat* cat : _cats) {
        if (ICatGimmick* gimmick = cat->TryGet(type))
            gimmicks.push_back(gimmick);
    }
    return gimmicks;
}

} // namespace wf
