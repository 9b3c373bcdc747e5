/*
 * Sends the hand from its cat to a random scratcher and lowers that one's count by one. If the
 * scratcher has gone by then, another is drawn.
 */
#include "gimmicks/cat_gimmicks/tools/cat_scratcher_hand.h"

#include "board/board_manager.h"
#include "board/obstacles/scratcher.h"
#include "board/obstacles/scratcher_object.h"

namespace wf {

void CatScratcherHand::GenerateNewObject() {
    _gimmickObject = MakeView<CatScratcherHandObject>(this);
}

void CatScratcherHand::OnRemoved() {
    CatGimmickBase::OnRemoved();
    if (auto* view = View<CatScratcherHandObject>())
        view->MoveToScratcher(Main::Board().GetRandomScratcher());
}

void CatScratcherHandObject::MoveToScratcher(Scratcher* scratcher) {
    if (scratcher && scratcher->Object)
        FlyTo(scratcher->Object->GetNode().WorldPosition()).OnComplete([this, scratcher] { Scratch(scratcher); });
    else
        Main::Object().Destroy(this);
}

void CatScratcherHandObject::Scratch(Scratcher* scratcher) {
    // The pointer is only compared with those on the board, not followed, since the scratcher may
    // have broken during the flight. Its count is read once it has been found in the list.
    if (std::ranges::count(Main::Board().Scratchers(), scratcher) == 0)
        return MoveToScratcher(Main::Board().GetRandomScratcher());
    scratcher->SetCount(scratcher->Count() - 1);
    Main::Object().Destroy(this);
}

} // namespace wf
