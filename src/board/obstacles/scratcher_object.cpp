/*
 * Draws the mat and its counter, and plays the sounds and particles of its wear. Set fills the
 * view from the model and subscribes to its count, while the model calls Show and Destroy
 * directly. OnRelease ends the subscription and gives the tiles back, so that the next Set can lay
 * new ones.
 */
#include "board/obstacles/scratcher_object.h"

#include "board/board_art.h"
#include "board/obstacles/scratcher.h"
#include "board/obstacles/tile_part_object.h"
#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/widgets/label.h"

namespace wf {
namespace {

constexpr SFX kScratchSounds[] = {SFX::ScratcherBreak00, SFX::ScratcherBreak01, SFX::ScratcherBreak02,
                                  SFX::ScratcherBreak03};

} // namespace

void ScratcherObject::FindChildren() {
    _countCanvas = &GetNode().Need("Canvas");
    _txtCount = &_countCanvas->Need<Label>("txtCount");
}

void ScratcherObject::Set(wf::Scratcher* scratcher) {
    _scratcher = scratcher;
    const std::vector<Vec2i> cells = NannoKatachi::GetIndexes(scratcher->Cells());
    PlaceOnBoard(NannoKatachi::GetCenter(cells));
    _countCanvas->SetWorldPosition(NannoKatachi::GetObjectPosition(cells));
    _txtCount->SetText(std::to_string(scratcher->Count()));
    scratcher->OnCountChanged.Add(this, &ScratcherObject::OnCountChanged);
    TilePartObject::Tile(BoardArt::kScratcher, cells, GetNode().Need("View"));
    // Comes after Tile, because Show switches the parts that exist at that moment.
    Show(scratcher->IsActive());
}

void ScratcherObject::Show(bool show) {
    for (TilePartObject* part : GetNode().FindAll<TilePartObject>())
        part->Show(show);
    // With no cells there is nothing for the number to sit on, so it stays hidden whatever is
    // asked.
    _countCanvas->SetActive(show && !_scratcher->Cells().empty());
}

void ScratcherObject::OnCountChanged(int count) {
    Main::Audio().PlaySFX(Random::Effects().Pick(kScratchSounds));
    Main::Object().InstantiateParticle(BoardArt::kScratcherCrack, GetNode().WorldPosition());
    _txtCount->SetText(std::to_string(count));
}

void ScratcherObject::Destroy() {
    Main::Audio().PlaySFX(SFX::ScratcherBreak03);
    Main::Object().InstantiateParticle(BoardArt::kScratcherShatter, GetNode().WorldPosition());
    Main::Object().Destroy(this);
}

void ScratcherObject::OnRelease() {
    // The model outlives its view, so a listener left behind would be called on a released one.
    _scratcher->OnCountChanged.Remove(this);
    ReleaseAll<TilePartObject>();
}

} // namespace wf
