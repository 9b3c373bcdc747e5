/*
 * Writes the amount behind a plus sign, then lifts and fades the node in one joined tween. The end
 * of that tween destroys the component, so a caller has nothing to clean up after Set.
 */
#include "stage/hud/ui_increase_time.h"

#include "core/main.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

constexpr float kRise = 60;

} // namespace

void UI_IncreaseTime::Set(int amount, Vec2 position) {
    Need<UI_Text>("txtValue")->SetText(fmt::format("+{}", amount));
    Node& node = GetNode();
    node.SetPosition(position);
    node.SetOpacity(1);
    Tween::Sequence(this)
        .Append(node.TweenMoveY(position.y + kRise, FADE_DURATION))
        .Join(node.TweenOpacity(0, FADE_DURATION).SetEase(Ease::InQuad))
        .OnComplete([this] { Main::UI().Destroy(this); });
}

} // namespace wf
