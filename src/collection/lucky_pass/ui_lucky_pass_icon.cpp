/*
 * Draws the pass's lobby button, with its picture from the loaded theme and its count from the
 * save record. The picture is set on enabling and again when a theme finishes loading. The count
 * and text are worked out anew on each OnUpdate, which does nothing until Set has run once.
 */
#include "collection/lucky_pass/ui_lucky_pass_icon.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/lucky_pass/ui_panel_lucky_pass.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "save/prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_LuckyPassIcon::Initialize() {
    UI_Button::Initialize();
    _claim = Find("UI_Claim");
    _txtValue = Need<UI_Text>("txtValue");
    _txtRewardValue = Find<UI_Text>("txtRewardValue");
    _rewardCount = Find("UI_RewardCount");
    SetEvent(this, &UI_LuckyPassIcon::OnButton);
}

void UI_LuckyPassIcon::OnEnable() {
    ApplyIcon();
    // The theme may still be loading when the icon appears, and the event then brings the picture
    // later. OnDisable has to take the subscription back.
    Main::Lucky().OnLuckyResourceLoaded.Add(this, &UI_LuckyPassIcon::ApplyIcon);
}

void UI_LuckyPassIcon::OnDisable() {
    Main::Lucky().OnLuckyResourceLoaded.Remove(this);
    UI_Button::OnDisable();
}

void UI_LuckyPassIcon::ApplyIcon() {
    LuckyPassManager& pass = Main::Lucky();
    if (const LuckyPassResurceSO* theme = pass.LuckyPassResurce()) {
        if (const Sprite* icon = pass.GetSprite(theme->Lobby.imgInfoIcon))
            SetSprite(icon);
    }
}

bool UI_LuckyPassIcon::ShouldShow() const {
    return Main::Lucky().ValidateStageLevel();
}

void UI_LuckyPassIcon::Set() {
    _isSet = true;
    OnUpdate();
}

int UI_LuckyPassIcon::GetUnclaimedRewardCount() {
    LuckyPassPrefs& pass = Prefs::Get<LuckyPassPrefs>();
    const int level = pass.Level.Value();
    const bool premium = pass.IsPurchased.Value();
    int waiting = 0;
    // Level is the one in progress, so 0 to Level - 1 are done: at level 3 with the premium and
    // nothing taken, 3 free and 3 premium rewards make 6.
    for (int k = 0; k < level; ++k) {
        const auto key = static_cast<uint8_t>(k);
        waiting += pass.IsNormalRewardReceived(key) ? 0 : 1;
        waiting += premium && !pass.IsPremiumRewardReceived(key) ? 1 : 0;
    }
    return waiting;
}

void UI_LuckyPassIcon::OnUpdate() {
    if (!_isSet)
        return;
    const int waiting = GetUnclaimedRewardCount();
    if (_rewardCount)
        _rewardCount->SetActive(waiting > 0);
    if (_claim)
        _claim->SetActive(waiting > 0);
    if (_txtRewardValue)
        _txtRewardValue->SetText(waiting);
    _txtValue->SetText(waiting > 0 ? Main::Locale().Get("General", "CLAIM") : LuckyPassManager::GetRemainTimerText());
}

void UI_LuckyPassIcon::OnButton() {
    if (auto* panel = Main::UI().OpenPanelByName<UI_Panel_LuckyPass>(LuckyPassManager::PanelPrefabName()))
        panel->Set(false);
}

} // namespace wf
