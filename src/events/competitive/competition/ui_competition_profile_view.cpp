/*
 * Shows a racer's avatar and frame and plays its motions. Both Set overloads go through Show,
 * which puts a token back to a known place, scale and tint. The animations share one sequence:
 * each calls Restart, which kills the running one, so two motions do not pull at the same node.
 * OnRelease undoes what a pooled token must not carry to its next user.
 */
#include "events/competitive/competition/ui_competition_profile_view.h"

#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "save/prefs.h"
#include "save/records/profile_prefs.h"
#include "ui/base/ui_text.h"

namespace wf {

namespace {

/// Design pixels in a world unit, which is how the board measures a cell too.
constexpr float kPixelsPerWorldUnit = 120;

/// A world unit in the world space of a node: on an overlay canvas that space is the screen's.
float WorldUnitAt(const Node& node) {
    // The root canvas scale turns design pixels into the node's world space: at a scale of 0.5 a
    // unit is 120 * 0.5 = 60, and a jump rises by that much.
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? kPixelsPerWorldUnit * canvas->GetNode().WorldScale().y : 1.0f;
}

} // namespace

void UI_CompetitionProfileView::Initialize() {
    _frame = Find<UI_Image>("imgProfileFrame");
    if (!_frame)
        _frame = Find<UI_Image>("imgFrame");
}

void UI_CompetitionProfileView::Set(float alpha) {
    const ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    Show(profile.ProfileAvatarType.Value(), profile.ProfileFrameType.Value(), PlayerScale, alpha);
}

void UI_CompetitionProfileView::Set(ProfileAvatarType avatar, ProfileFrameType frame, float alpha) {
    Show(avatar, frame, NiseScale, alpha);
}

void UI_CompetitionProfileView::Show(ProfileAvatarType avatar, ProfileFrameType frame, float scale, float alpha) {
    Node& rect = GetRect();
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetScale(scale);
    UI_ProfileAvatar::Set(avatar, frame);
    if (auto* name = Find<UI_Text>("txtProfileName"))
        name->SetText("");
    // White leaves the picture's colours as they are, so only the transparency changes.
    const Color tint{1, 1, 1, alpha};
    SetColor(tint);
    if (_frame)
        _frame->SetColor(tint);
}

void UI_CompetitionProfileView::UpdateFrame(ProfileFrameType frameType) {
    if (!_frame)
        return;
    // A frame type without a sprite hides the image, so a reused token does not keep its last
    // frame.
    const Sprite* sprite = Sprite::Find(NameOf(frameType));
    _frame->SetShown(sprite != nullptr);
    if (sprite)
        FitFrame(*_frame, *sprite);
}

Tween UI_CompetitionProfileView::Restart() {
    _sequence.Kill();
    // The member and the caller hold the same sequence, so what the caller appends can still be
    // stopped from here.
    _sequence = Tween::Sequence(this);
    return _sequence;
}

void UI_CompetitionProfileView::PlayRevealAnimation() {
    Node& rect = GetRect();
    // Scale and height are read at the start and are also the end values, so the token finishes
    // where it stood after 0.6 seconds.
    const Vec2 scale = rect.Scale();
    const float y = rect.AnchoredPosition().y;
    Restart()
        .Append(rect.TweenScale(Vec2(0.8f * scale.x, 1.2f * scale.y), 0.15f))
        .Append(rect.TweenScale(scale, 0.15f))
        .Join(rect.TweenAnchoredY(y + 10, 0.15f))
        .Append(rect.TweenAnchoredY(y, 0.1f))
        .Append(rect.TweenAnchoredY(y + 10, 0.1f))
        .Append(rect.TweenAnchoredY(y, 0.1f));
}

Tween UI_CompetitionProfileView::PlayJumpToTargetAnimation(Vec2 worldTarget, float jumpDuration, float delay) {
    Node& rect = GetRect();
    const float angle = rect.Rotation();
    const Vec2 scale = rect.Scale();
    const float height = JumpHeight * WorldUnitAt(rect);
    Tween sequence = Restart();
    if (delay > 0)
        sequence.AppendInterval(delay);
    sequence.AppendCallback([] { Main::Audio().PlaySFX(SFX::MovePlayer, 1); });
    // Insert takes times from the start of the sequence, so the delay is added to each. The tilt
    // and the squash last 0.5 seconds, so a 0.3 second jump is over before the sequence completes.
    const float start = std::max(delay, 0.0f);
    sequence.Insert(start, rect.TweenJump(worldTarget, height, 1, jumpDuration, Space::World).SetEase(Ease::InOutQuad))
        .Insert(start, rect.TweenRotation(15, 0.25f))
        .Insert(start + 0.25f, rect.TweenRotation(angle, 0.25f))
        .Insert(start, rect.TweenScale(scale, 0.1f))
        .Insert(start + 0.2f, rect.TweenScale(0.9f * scale, 0.1f))
        .Insert(start + 0.4f, rect.TweenScale(scale, 0.1f));
    return sequence;
}

Tween UI_CompetitionProfileView::PlayFailedAnimation() {
    Node& rect = GetRect();
    Random& random = Random::Effects();
    const float side = random.Chance(0.5f) ? 1.0f : -1.0f;
    const float angle = side * random.Range(5.0f, 15.0f);
    return Restart()
        .Append(rect.TweenScale(0, 0.5f).SetEase(Ease::InQuad))
        .Join(GetNode().TweenOpacity(0, 0.5f).SetEase(Ease::InQuad))
        .Join(rect.TweenRotation(angle, 0.25f));
}

Tween UI_CompetitionProfileView::PlayAppearAnimation(float duration) {
    Node& rect = GetRect();
    // The target scale and angle must be read before they are set to zero below, or the token
    // would grow to nothing.
    const Vec2 scale = rect.Scale();
    const float angle = rect.Rotation();
    rect.SetScale(0);
    rect.SetRotation(0);
    GetNode().SetOpacity(0);
    return Restart()
        .Append(rect.TweenScale(scale, duration).SetEase(Ease::OutBack))
        .Join(GetNode().TweenOpacity(1, 0.6f * duration))
        .Join(rect.TweenRotation(angle, duration));
}

void UI_CompetitionProfileView::OnRelease() {
    UI_ProfileAvatar::OnRelease();
    _sequence.Kill();
    // A knocked-out token has faded to 0 and would come back from the pool invisible.
    GetNode().SetOpacity(1);
}

} // namespace wf
