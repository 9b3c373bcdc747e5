// An avatar in its frame: the player's own, or somebody else's.
#pragma once

#include "save/records/profile_types.h"
#include "ui/base/ui_image.h"

namespace wf {

/// Its template may have "imgProfileFrame" and "txtProfileName".
class UI_ProfileAvatar : public UI_Image {
public:
    /// The size of avatar that the frames are drawn for.
    static constexpr float NativeSize = 256;

    /// Shows the player's profile, and follows it from now on.
    virtual void Set();
    void Set(ProfileAvatarType avatarType, ProfileFrameType frameType, std::string_view profileName = {});

    /// Shows a frame on an image that lies over its avatar, at the avatar's scale, by the frame's own pivot.
    static void FitFrame(UI_Image& image, const Sprite& frame);

protected:
    void UpdateAvatar(ProfileAvatarType avatarType);
    virtual void UpdateFrame(ProfileFrameType frameType);

    void OnEnable() override;
    void OnDisable() override { _following.Reset(); }

private:
    void FollowPlayer();

    Scope _following;
    bool _isLocalBound = false;
};

} // namespace wf
