// The player's own avatar at the top of the lobby. A tap opens their profile.
#pragma once

#include "lobby/root/lobby_icon.h"
#include "ui/widgets/ui_profile_avatar.h"

namespace wf {

class UI_ProfileInfo final : public UI_ProfileAvatar, public ILobbyIcon {
public:
    void Set() override { UI_ProfileAvatar::Set(); }
    bool ShouldShow() const override;

protected:
    void UpdateFrame(ProfileFrameType frameType) override;

private:
    void Initialize() override;
    void OnEnable() override;
    void RefreshEffect();

    Node* _premiumGlow = nullptr;
    bool _isPremiumFrame = false;
};

} // namespace wf
