/*
 * Adds to the base avatar a tap that opens the profile panel and a glow for premium frames:
 * UpdateFrame records whether the frame is premium, and RefreshEffect applies that flag, again at
 * every enable.
 */
#include "lobby/profile/ui_profile_info.h"

#include "core/main.h"
#include "lobby/profile/profile_manager.h"
#include "lobby/profile/ui_panel_profile_selector.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_ProfileInfo::Initialize() {
    _premiumGlow = Find("PremiumGlow");
    if (auto* button = GetNode().Get<UI_Button>())
        button->SetEvent(this, [] { Main::UI().OpenPanel<UI_Panel_ProfileSelector>()->Set(); });
}

bool UI_ProfileInfo::ShouldShow() const {
    return Prefs::Get<PlayPrefs>().Stage.Value() > 0;
}

void UI_ProfileInfo::UpdateFrame(ProfileFrameType frameType) {
    UI_ProfileAvatar::UpdateFrame(frameType);
    _isPremiumFrame = ProfileExtensions::IsPremium(frameType);
    RefreshEffect();
}

void UI_ProfileInfo::OnEnable() {
    UI_ProfileAvatar::OnEnable();
    RefreshEffect();
}

void UI_ProfileInfo::RefreshEffect() {
    // The glow node is optional: without it the flag is still kept and nothing is drawn.
    if (_premiumGlow)
        _premiumGlow->SetActive(_isPremiumFrame);
}

} // namespace wf
