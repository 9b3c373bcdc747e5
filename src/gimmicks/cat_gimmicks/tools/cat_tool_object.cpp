/*
 * Moves a tool across the board while it swells and shrinks again.
 */
#include "gimmicks/cat_gimmicks/tools/cat_tool_object.h"

namespace wf {
namespace {

constexpr float kFlightSeconds = 0.5f;
/// Half way it is nearest to the player.
constexpr float kMidAirScale = 1.5f;

} // namespace

Tween CatToolObject::FlyTo(Vec2 position) {
    Node& node = GetNode();
    PlaceOnBoard(node.WorldPosition());
    Show(true);
    // A tool that goes on to a second target drops its first flight here.
    _flight.Kill();
    // The scale takes 0.25 seconds up and 0.25 back, and so ends together with the move of 0.5.
    _flight = Tween::Sequence(this)
                  .Append(node.TweenMove(position, kFlightSeconds, Space::World))
                  .Join(node.TweenScale(kMidAirScale, kFlightSeconds / 2).SetLoops(2, LoopType::Yoyo));
    return _flight;
}

} // namespace wf
