/*
 * Builds a rope's view, tiles below and strands above, and plays the cutting. A cut strand leaves
 * the uncut list at once, while the rope's own count follows when the animation is over, so the
 * two differ in between.
 */
#include "gimmicks/rope/rope_object.h"

#include "board/board_art.h"
#include "board/cell/cell.h"
#include "board/nanno_katachi.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/rope/rope.h"
#include "gimmicks/rope/rope_element_object.h"

namespace wf {

void RopeColliderObject::Set(Node& parent, const Cell& cell, int place) {
    PlaceAt(parent, cell.Position);
    GetNode().Need<SpriteRenderer>("View").SetSprite(SpriteNamed(BoardArt::RopeTile(place)));
}

void RopeObject::Set(Rope* rope) {
    _rope = rope;
    PlaceOnBoard(NannoKatachi::GetCenter(rope->GetIndexes()));
    Node& tiles = GetNode().Need("RopeColliders");
    // While editing, no tiles are made.
    for (int place = 0; place < std::ssize(rope->Cells()) && !IsEditing(); ++place)
        Main::Object().Instantiate<RopeColliderObject>()->Set(tiles, *rope->Cells()[place], place);

    Node& view = *GetNode().FindDirect("View");
    for (const RopeStrand& elements : LayOutRope(rope->GetIndexes(), rope->Count())) {
        Strand& strand = _uncut.emplace_back();
        for (const RopeElement& element : elements) {
            strand.push_back(Main::Object().Instantiate<RopeElementObject>());
            strand.back()->Set(view, element, rope->Color);
        }
    }
    Show(rope->IsActive());
}

void RopeObject::Show(bool show) {
    GetNode().FindDirect("View")->SetActive(show);
}

void RopeObject::RemoveOneRope() {
    if (_uncut.empty())
        return;
    // Snap takes the strand by value, because its entry is erased here while the animation still
    // runs.
    Snap(_uncut.front());
    _uncut.erase(_uncut.begin());
}

Task<> RopeObject::Snap(Strand strand) {
    std::ranges::for_each(strand, &RopeElementObject::LineDestroy);
    co_await Seconds(RopeElementObject::kCutSeconds);
    for (RopeElementObject* piece : strand)
        Main::Object().Destroy(piece);
    // The count is read after the wait, so overlapping cuts each take one off: 3, 2, 1. The last
    // one makes the rope destroy this view, so nothing may follow this line.
    _rope->SetCount(_rope->Count() - 1);
}

void RopeObject::OnRelease() {
    _uncut.clear();
    ReleaseAll<RopeElementObject>();
    ReleaseAll<RopeColliderObject>();
}

} // namespace wf
