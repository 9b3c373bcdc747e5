/*
 * Loops a steady slide at 50 pixels a second: a strip 1000 wide takes 20 seconds for each round.
 */
#include "lobby/home/outside_scroll.h"

#include "engine/scene/node.h"

namespace wf {
namespace {

constexpr float kPixelsPerSecond = 50;

} // namespace

void OutSideScroll::OnStart() {
    Node& strip = GetNode();
    const float width = strip.Size().x;
    strip.TweenAnchoredX(strip.AnchoredPosition().x - width, width / kPixelsPerSecond)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

} // namespace wf
