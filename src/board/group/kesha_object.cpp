/*
 * Dresses a clasp with the sprite for its orientation, places it by way of BoxA's node, and trades
 * it for particles and a sound when it breaks.
 */
#include "board/group/kesha_object.h"

#include "board/board_art.h"
#include "board/box/box.h"
#include "board/box/box_object.h"
#include "board/group/box_group.h"
#include "core/audio/audio_manager.h"
#include "engine/render/sprite_renderer.h"

namespace wf {

void KeshaObject::Set(const Kesha& kesha) {
    // Kept because Destroy() needs it to choose the matching particles.
    _orientation = kesha.Orientation;
    GetNode().Need<SpriteRenderer>().SetSprite(SpriteNamed(BoardArt::Clasp(_orientation)));
    PlaceAt(kesha.BoxA->Object->GetNode(), kesha.InitPosition);
}

void KeshaObject::Show(bool show) {
    GetNode().Need<SpriteRenderer>().SetEnabled(show);
}

void KeshaObject::Destroy() {
    // Reads the position while the node is still there.
    Main::Object().InstantiateParticle(BoardArt::ClaspParticles(_orientation), GetNode().WorldPosition());
    Main::Audio().PlaySFX(SFX::KashaBreak);
    Main::Object().Destroy(this);
}

} // namespace wf
