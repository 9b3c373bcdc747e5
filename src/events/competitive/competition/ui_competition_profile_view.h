// One racer's token: an avatar in its frame, small, with the little motions that a race is told in. The streak race
// stands its racers on a track, gathers them at the start and lines up the survivors on its win page; the kitty fish
// quest moves the player's token along its steps. The token knows nothing of either.
//
//     auto* view = Main::UI().CreateComponent<UI_CompetitionProfileView>(parent);
//     view->Set(1.0f);
//     co_await view->PlayJumpToTargetAnimation(platform.WorldPosition(), 0.3f, 0);
#pragma once

#include "ui/widgets/ui_profile_avatar.h"

namespace wf {

/// Pooled: make it with UIManager::CreateComponent and give it back with UIManager::Destroy.
class UI_CompetitionProfileView final : public UI_ProfileAvatar {
public:
    /// How high a jump rises: one world unit, which is 120 design pixels on any canvas.
    static constexpr float JumpHeight = 1.0f;
    static constexpr float NiseScale = 0.7f;
    static constexpr float PlayerScale = 0.7f;

    /// The player, as the profile stands now; the token does not follow later changes.
    void Set(float alpha);
    /// An opponent.
    void Set(ProfileAvatarType avatar, ProfileFrameType frame, float alpha);

    // Each animation stops the one that runs, where it is, and starts from there.

    /// A squash and a bounce on the spot.
    void PlayRevealAnimation();
    /// A hop to a point of the world, after `delay` seconds.
    Tween PlayJumpToTargetAnimation(Vec2 worldTarget, float jumpDuration, float delay);
    /// Knocked out: it shrinks, fades and tips over to a side, and stays invisible until it appears again.
    Tween PlayFailedAnimation();
    /// Pops in from nothing.
    Tween PlayAppearAnimation(float duration);

    void OnRelease() override;

private:
    void Initialize() override;
    void UpdateFrame(ProfileFrameType frameType) override;
    void Show(ProfileAvatarType avatar, ProfileFrameType frame, float scale, float alpha);
    /// Stops the running animation and starts an empty one.
    Tween Restart();

    UI_Image* _frame = nullptr;
    Tween _sequence;
};

} // namespace wf
