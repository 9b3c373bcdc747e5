/*
 * Gives gimmick views their shared display: showing and hiding, the count label, sprites on named
 * children, and the ice effects. FollowCount ties the label to the gimmick's event, and OnRelease
 * cuts that tie when the view is given up.
 */
#include "gimmicks/gimmick_view.h"

#include "board/board_art.h"
#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/label.h"

namespace wf {

void GimmickView::Show(bool show) {
    if (Node* view = GetNode().FindDirect("View"))
        view->SetActive(show);
}

void GimmickView::OnRelease() {
    // Ends what FollowCount began; a pooled view would otherwise go on showing its old gimmick's
    // count.
    _listening.Reset();
}

void GimmickView::FollowCount(int count, Event<int>& onChanged) {
    // The event tells only of changes, so the first count is written here.
    ShowCount(count);
    onChanged.Add(&_listening, [this](int changed) {
        ShowCount(changed);
        OnCountChanged(changed);
    });
}

void GimmickView::ShowCount(int count) const {
    // The label is optional, so a view without one just skips this; SetSprite, by contrast, needs
    // its child.
    if (auto* label = GetNode().Find<Label>("txtCount"))
        label->SetText(FormatCount(count));
}

Node& GimmickView::SetSprite(std::string_view child, std::string_view sprite) const {
    auto& renderer = GetNode().Need<SpriteRenderer>(child);
    renderer.SetSprite(SpriteNamed(sprite));
    return renderer.GetNode();
}

void GimmickView::Burst(std::string_view effect) const {
    Main::Object().InstantiateParticle(effect, GetNode().WorldPosition());
}

void GimmickView::CrackIce() const {
    static constexpr SFX kCracks[] = {SFX::IceBreak00, SFX::IceBreak01, SFX::IceBreak02};
    // One of three sounds at random; the third is also the one that ShatterIce plays.
    Main::Audio().PlaySFX(Random::Effects().Pick(kCracks));
    Burst(BoardArt::kIceCrack);
}

void GimmickView::ShatterIce() const {
    Main::Audio().PlaySFX(SFX::IceBreak02);
    Burst(BoardArt::kIceShatter);
}

} // namespace wf
