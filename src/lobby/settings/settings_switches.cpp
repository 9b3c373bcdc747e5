/*
 * Ties a settings screen's toggles to the audio manager in both directions: a flip writes the new
 * state to it, and Show reads the states back. Bind has to come before Show, which uses the three
 * stored toggles without checking them. The two buttons call static functions and need nothing
 * from this object.
 */
#include "lobby/settings/settings_switches.h"

#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "lobby/settings/support_config.h"
#include "lobby/settings/support_mail.h"
#include "platform/device/link_opener.h"
#include "platform/device/system_info.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_toggle.h"

namespace wf {

void SettingsSwitches::Bind(UI& screen) {
    // SetEvent gives back the toggle itself, so one statement both binds it and keeps its address.
    _tgBGM = &screen.GetNode().Need<UI_Toggle>("tgBGM").SetEvent(&screen, [](bool on) { Main::Audio().SetOnBGM(on); });
    _tgSFX = &screen.GetNode().Need<UI_Toggle>("tgSFX").SetEvent(&screen, [](bool on) { Main::Audio().SetOnSFX(on); });
    _tgHaptic =
        &screen.GetNode().Need<UI_Toggle>("tgHaptic").SetEvent(&screen, [](bool on) { Main::Audio().SetOnHaptic(on); });
    screen.GetNode().Need<UI_Button>("btnPrivacyPolicy").SetEvent(&screen, &SettingsSwitches::OnButtonPrivacyPolicy);
    screen.GetNode().Need<UI_Button>("btnSupport").SetEvent(&screen, &SupportMail::Contact);
}

void SettingsSwitches::Show() const {
    _tgBGM->Set(Main::Audio().OnBGM());
    _tgSFX->Set(Main::Audio().OnSFX());
    _tgHaptic->Set(Main::Audio().OnHaptic());
}

std::string SettingsSwitches::PrivacyPolicyUrl() {
    const std::string& language = SystemInfo::Language();
    // Any language but Korean and Japanese gets the English page: "fr" ends in "-en".
    const std::string_view suffix = language == "ko" ? "-kr" : language == "ja" ? "-jp" : "-en";
    return SupportConfig::Get().PrivacyPolicyUrl + std::string(suffix);
}

void SettingsSwitches::OnButtonPrivacyPolicy() {
    Services::Get<LinkOpener>().Open(PrivacyPolicyUrl());
}

} // namespace wf
