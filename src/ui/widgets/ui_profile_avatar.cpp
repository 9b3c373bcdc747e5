/*
 * Shows an avatar and its frame in one of two modes, kept in _isLocalBound. Bound to the player,
 * it copies the profile and listens for changes through _following; otherwise it shows the values
 * given and listens to nothing.
 */
#include "ui/widgets/ui_profile_avatar.h"

#include "save/prefs.h"
#include "save/records/profile_prefs.h"
#include "ui/base/ui_text.h"

namespace wf {

void UI_ProfileAvatar::Set() {
    _isLocalBound = true;
    FollowPlayer();
}

void UI_ProfileAvatar::Set(ProfileAvatarType avatarType, ProfileFrameType frameType, std::string_view profileName) {
    _isLocalBound = false;
    // Without this, a change to the player's own profile would replace the avatar just given.
    _following.Reset();
    UpdateAvatar(avatarType);
    UpdateFrame(frameType);
    if (auto* name = Find<UI_Text>("txtProfileName"); name && !profileName.empty())
        name->SetText(profileName);
}

void UI_ProfileAvatar::OnEnable() {
    // OnDisable dropped the listeners, so they are added again and any change missed meanwhile is
    // read.
    if (_isLocalBound)
        FollowPlayer();
}

void UI_ProfileAvatar::FollowPlayer() {
    ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    UpdateAvatar(profile.ProfileAvatarType.Value());
    UpdateFrame(profile.ProfileFrameType.Value());
    profile.ProfileAvatarType.OnValueChanged.Add(&_following, [this](ProfileAvatarType type) { UpdateAvatar(type); });
    profile.ProfileFrameType.OnValueChanged.Add(&_following, [this](ProfileFrameType type) { UpdateFrame(type); });
}

void UI_ProfileAvatar::UpdateAvatar(ProfileAvatarType avatarType) {
    // An avatar without a sprite leaves the present picture, whereas a missing frame hides the
    // frame's image.
    if (const Sprite* sprite = Sprite::Find(NameOf(avatarType)))
        SetSprite(sprite);
}

void UI_ProfileAvatar::UpdateFrame(ProfileFrameType frameType) {
    auto* frame = Find<UI_Image>("imgProfileFrame");
    if (!frame)
        return;
    const Sprite* sprite = Sprite::Find(NameOf(frameType));
    frame->SetShown(sprite != nullptr);
    if (!sprite)
        return;
    FitFrame(*frame, *sprite);
}

void UI_ProfileAvatar::FitFrame(UI_Image& image, const Sprite& frame) {
    // A frame is placed by its own pivot, as its ornaments need not sit evenly round it. Anchors make it keep its
    // proportion to the avatar at whatever size a layout gives that.
    const Rect bounds = frame.Bounds();
    image.SetSprite(&frame);
    // Bounds from -160 to 160 give anchors of -0.125 and 1.125, so on an avatar 128 wide the frame
    // spans 160.
    image.SetRectAnchor(0.5f + bounds.min / NativeSize, 0.5f + bounds.max / NativeSize).SetOffset(Vec2(0), Vec2(0));
}

} // namespace wf
