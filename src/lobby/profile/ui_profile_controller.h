// The body of the profile: a page of statistics and two grids, of avatars and of frames. A tap on one that is open
// puts it on; one that is locked is dimmed and, tapped, says in a bubble how it is won.
#pragma once

#include "lobby/profile/profile_manager.h"
#include "ui/base/ui_button.h"

#include <map>

namespace wf {

class UI_Message_Box;
class UI_ProfileAvatar;
class UI_Text;

enum class ProfileItemType { Avatar, Frame };

/// One cell of a grid.
class UI_ProfileItem final : public UI_Button {
public:
    static constexpr float NATIVE_SIZE = 256;
    static constexpr Color DimColor{0, 0, 0, 0.6f};

    Event<ProfileAvatarType> OnAvatarItemClicked;
    Event<ProfileFrameType> OnFrameItemClicked;

    void Set(ProfileAvatarType avatar);
    void Set(ProfileFrameType frame);
    ProfileAvatarType AvatarType() const { return _avatarType; }
    ProfileFrameType FrameType() const { return _frameType; }
    ProfileItemType ItemType() const { return _itemType; }
    bool IsDimmed() const;

    /// Another avatar or frame was tapped: its bubble closes.
    void OnOtherAvatarClicked(ProfileAvatarType avatar);
    void OnOtherFrameClicked(ProfileFrameType frame);
    void OnChangeFrame(ProfileFrameType frame);

private:
    void Initialize() override;
    void OnLateUpdate() override { _hadBubbleLastFrame = static_cast<bool>(_bubble); }
    void Reset();
    void ShowVisuals();
    void ShowLockState();
    void OnTap();
    void CloseBubble();

    ProfileAvatarType _avatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType _frameType = ProfileFrameType::Frame_Yellow;
    ProfileItemType _itemType = ProfileItemType::Avatar;
    const ProfileMetadata* _entry = nullptr;
    UI_Image* _imgFrame = nullptr;
    UI_Image* _imgDim = nullptr;
    Node* _imgLocker = nullptr;
    Handle<UI_Message_Box> _bubble;
    bool _hadBubbleLastFrame = false;
    bool _wasBubbleOpen = false;
    std::string _lockDescription;
};

class UI_ProfileController final : public UI {
public:
    static constexpr int COLUMNS = 3;
    static constexpr float ITEM_SPACING = 10;

    Event<ProfileAvatarType> OnAvatarClicked;
    Event<ProfileFrameType> OnFrameClicked;

    void Set();
    void TabStatButtonSetup();
    void TabAvatarButtonSetup();
    void TabFrameButtonSetup();

    /// Lays a grid's cells out in rows of three that fill its width.
    static void LayoutGrid(Node& content, float width);

private:
    void Initialize() override;
    void OnDisable() override;
    void ShowStatistics();
    void UnlockPurchased();
    void CreateItems();
    void BindItems();
    void ShowPage(Node* page);
    void PlaceSelectors();
    void PlaceSelector(Node* selector, UI_ProfileItem* item);
    void OnAvatarTapped(ProfileAvatarType avatar);
    void OnFrameTapped(ProfileFrameType frame);
    static bool IsPurchasedForPicker(const ProfileMetadata& entry);

    const ProfileDataSO* _data = nullptr;
    std::map<ProfileAvatarType, UI_ProfileItem*> _avatarItems;
    std::map<ProfileFrameType, UI_ProfileItem*> _frameItems;
    Node* _statRoot = nullptr;
    Node* _avatarRoot = nullptr;
    Node* _frameRoot = nullptr;
    Node* _avatarSelector = nullptr;
    Node* _frameSelector = nullptr;
    Node* _avatarContent = nullptr;
    Node* _frameContent = nullptr;
    UI_ProfileAvatar* _preview = nullptr;
};

} // namespace wf
