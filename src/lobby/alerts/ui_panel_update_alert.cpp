/*
 * Offers the store page and, when Update is pressed, notes the bonus coins in the settings; the
 * panel stays open.
 */
#include "lobby/alerts/ui_panel_update_alert.h"

#include "core/boot/version_update_checker.h"
#include "core/def.h"
#include "platform/device/link_opener.h"
#include "platform/device/system_info.h"
#include "platform/settings.h"
#include "ui/base/ui_button.h"

namespace wf {

void UI_Panel_UpdateAlert::Initialize() {
    _btnSkip = &Need<UI_Button>("btnSkip")->SetEvent(this, [this] { Close(); });
    Need<UI_Button>("btnUpdate")->SetEvent(this, &UI_Panel_UpdateAlert::OnButtonUpdate);
}

void UI_Panel_UpdateAlert::Set(bool force) {
    // Set in both cases, so a panel used again after a forced update gets its button back.
    _btnSkip->SetShown(!force);
}

void UI_Panel_UpdateAlert::OnButtonUpdate() {
    Services::Get<LinkOpener>().Open(fmt::format("market://details?id={}", SystemInfo::kAppIdentifier));
    // Only the amount is stored; no balance changes here.
    Settings::SetInt(Def::PREFSKEY_UPDATEBONUSCOIN, VersionUpdateChecker::kBonusCoins);
}

} // namespace wf
