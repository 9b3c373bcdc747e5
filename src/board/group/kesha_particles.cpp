/*
 * Drops all the sprites at once, each on its own random path, and removes the node when the
 * slowest is done.
 */
#include "board/group/kesha_particles.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"

namespace wf {

Task<> KeshaParticles::Play() {
    Random& random = Random::Effects();
    const Tween fall = Tween::Sequence(this);
    for (SpriteRenderer* piece : GetNode().FindAll<SpriteRenderer>()) {
        Node& node = piece->GetNode();
        const Vec2 way{random.Range(-0.4f, 0.4f), -random.Range(0.6f, 1.2f)};
        const float seconds = random.Range(0.6f, 1.1f);
        // Everything starts at 0, so the pieces fall side by side and the sequence lasts as long
        // as its longest piece, 1.1 seconds at most.
        fall.Insert(0, node.TweenMove(node.Position() + way, seconds).SetEase(Ease::InQuad))
            .Insert(0, node.TweenSpin(random.Range(-180.0f, 180.0f), seconds))
            .Insert(0, piece->TweenAlpha(0, seconds).SetEase(Ease::InQuad));
    }
    co_await fall;
    GetNode().Destroy();
}

} // namespace wf
