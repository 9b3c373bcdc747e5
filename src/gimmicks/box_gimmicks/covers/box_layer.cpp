/*
 * Peels a layer off in steps: a count at zero only starts the view's coroutine, and that removes
 * the gimmick after the shrinking, which brings control back to OnRemoved.
 */
#include "gimmicks/box_gimmicks/covers/box_layer.h"

#include "board/board_art.h"
#include "board/box/box_manager.h"

namespace wf {
namespace {

constexpr float kShrinkSeconds = 0.25f;

} // namespace

void BoxLayer::GenerateNewObject() {
    _gimmickObject = MakeView<BoxLayerObject>(this);
}

void BoxLayer::OnCountRunOut() {
    if (auto* view = View<BoxLayerObject>())
        view->Peel();
}

void BoxLayer::OnRemoved() {
    BoxGimmickBase::OnRemoved();
    if (Box()->IsSkippingNotify())
        return;
    // The box's own count is the one that matters from now on, so it is announced.
    if (!Box()->IsRemoved())
        Box()->SetCount(Box()->OriginCount());
    // Outside the test above, so the layer counts as cleared even when its box has gone.
    Main::Box().NotifyBoxCleared();
}

void BoxLayerObject::Set(BoxLayer* layer) {
    Bind(layer);
    SetSprite("Layer", BoardArt::Layer(layer->Color(), KatachiKey()));
}

void BoxLayerObject::Peel() {
    // SetCount runs OnCountRunOut each time it is given zero or less, and a second call must not
    // start a second shrinking.
    if (!_peeling.IsRunning())
        _peeling = ShrinkAway();
}

Task<> BoxLayerObject::ShrinkAway() {
    co_await Until([&] { return Box()->CurrentCatCount() == 0; });
    co_await GetNode().TweenScale(0, kShrinkSeconds);
    Box()->RemoveGimmick(Gimmick());
}

} // namespace wf
