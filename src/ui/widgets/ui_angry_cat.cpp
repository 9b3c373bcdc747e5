/*
 * Plays one sequence each time the node is enabled: the cat rises from below, PlayAngry sounds as
 * it starts to grow and shake, then it drops out while the fury fades. The end of the sequence
 * fires Nyaaang, which calls what Set was given.
 */
#include "ui/widgets/ui_angry_cat.h"

#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "engine/render/screen.h"

namespace wf {

void UI_AngryCat::Set(Action onAnimationEnd) {
    Nyaaang.Clear();
    Nyaaang.Add(std::move(onAnimationEnd));
}

void UI_AngryCat::OnEnable() {
    Node& cat = *Need("imgCat");
    Node& fury = *Need("Fury");
    cat.SetPosition({0, -Screen::Size().y});
    cat.SetScale(0.7f);
    fury.SetOpacity(0);
    // A sequence left from an earlier showing would otherwise move the same nodes as the new one.
    _animation.Kill();
    _animation = Tween::Sequence(this)
                     .Append(cat.TweenMove({0, 0}, 0.35f).SetEase(Ease::OutBack))
                     .Join(fury.TweenOpacity(1, 0.25f))
                     .AppendCallback([this] { PlayAngry(); })
                     .Append(cat.TweenScale(1, 0.18f).SetEase(Ease::OutBack))
                     .Join(cat.TweenShakeRotation(9, 0.9f, 22))
                     .Join(cat.TweenShakePosition({26, 14}, 0.9f, 28))
                     .Append(cat.TweenMoveY(-Screen::Size().y, 0.3f).SetEase(Ease::InBack))
                     .Join(fury.TweenOpacity(0, 0.3f))
                     .SetUnscaled()
                     .OnComplete([this] { OnAnimationEnd(); });
}

void UI_AngryCat::PlayAngry() {
    Main::Audio().PlaySFX(SFX::AngryCat);
}

} // namespace wf
