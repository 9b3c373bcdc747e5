/*
 * Lays a lit copy of a button's picture over the dimmed lobby, with a bobbing hand and an optional
 * hint. Set stores the target and starts a short routine that waits for the layout, places
 * everything and decides which way the hand points; from then on each late update follows the
 * target.
 */
#include "lobby/guides/ui_lobby_dim.h"

#include "engine/render/screen.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

constexpr float kBobDistance = 100;
constexpr float kBobSeconds = 0.5f;
/// From the target's centre to the hint's, past the hand.
constexpr float kHintDistance = 400;

} // namespace

void UI_LobbyDim::Initialize() {
    _spotlight = Need("Spotlight");
    _mask = Need<UI_Image>("Mask");
    _point = Need("Point");
    _hand = Need("imgHand");
    _hint = Need("Hint");
}

void UI_LobbyDim::Set(UI_Image& target, std::string_view hintKey) {
    _target = &target;
    if (const auto* canvas = target.GetNode().FindInParents<Canvas>())
        GetCanvas().SetSortingOrder(canvas->SortingOrder() + 1);
    _mask->SetSprite(target.GetSprite());
    _hint->SetActive(!hintKey.empty());
    if (!hintKey.empty())
        _hint->Need<UI_Text>().SetKey(hintKey);
    _pointing.Stop();
    _pointing = PointOnceLaidOut();
}

void UI_LobbyDim::OnDisable() {
    _pointing.Stop();
    _sequence.Kill();
    _target = nullptr;
}

Task<> UI_LobbyDim::PointOnceLaidOut() {
    // Hidden for the frame that the layout needs, so the hand is not seen in a wrong place.
    _point->SetActive(false);
    co_await NextFrame();
    _point->SetActive(true);
    FollowTarget();
    // Measures the pointer where it now stands, so it has to follow the placing.
    KeepPointerOnScreen();
    _sequence.Kill();
    // A killed tween leaves the hand part of the way down, and the new one should start from rest.
    _hand->SetAnchoredPosition(Vec2(0));
    _sequence = _hand->TweenAnchoredY(-kBobDistance, kBobSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UI_LobbyDim::FollowTarget() {
    if (!_target)
        return;
    const Rect target = _target->GetNode().WorldRect();
    _spotlight->SetWorldPosition(target.Center());
    _spotlight->SetSize(target.Size());
    _point->SetWorldPosition(target.Center());
    // The flip moves the hint too: 400 below the target at scale 1, 400 above it at -1.
    _hint->SetWorldPosition({Screen::Bounds().Center().x, target.Center().y - kHintDistance * _point->Scale().y});
}

void UI_LobbyDim::KeepPointerOnScreen() {
    // An earlier flip would distort the measurement.
    _point->SetScale(1);
    const Rect reach = _point->WorldRect();
    const bool isCutAtSide = reach.min.x < 0 || reach.max.x > Screen::Size().x;
    // The hand dips 100 further than its resting place: a lower edge at 80 flips it, one at 120
    // does not.
    const bool isCutBelow = reach.min.y < kBobDistance;
    _point->SetScale({isCutAtSide ? -1 : 1, isCutBelow ? -1 : 1});
}

} // namespace wf
