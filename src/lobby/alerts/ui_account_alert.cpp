#include "lobby/alerts/ui_account_alert.h"

#include "core/main.h"
#include "engine/base/log.h"
#include "save/account/account_manager.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_button.h"

namespace wf {

void UI_AccountAlert::Initialize() {
    Need<UI_Button>("btnConfirm")->SetEvent(this, &UI_AccountAlert::Confirm);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_AccountAlert::Close);
}

void UI_AccountAlert::Set() {
    if (!Main::Account().LocalData() || !Main::Account().CloudData())
        Log::Info("No data");
}

Task<> UI_AccountAlert::Confirm() {
    if (std::exchange(_isProcessing, true))
        co_return;
    const bool synced = co_await Main::Account().SyncLocalFromCloud();
    Log::Info("[UI_AccountAlert] Sync {}.", synced ? "completed" : "failed");
    _isProcessing = false;
    // A copy that is on this device counts as taken even when it could not be sent up again; one that never arrived
    // must not be reported as restored.
    Answer(synced || IsCloudCopyApplied());
}

bool UI_AccountAlert::IsCloudCopyApplied() {
    // The alert only asks when the cloud is ahead, so the stages agree once its copy has been taken.
    const AccountData* cloud = Main::Account().CloudData();
    return cloud && cloud->Stage() == Prefs::Get<PlayPrefs>().Stage.Value();
}

void UI_AccountAlert::Close() {
    if (!_isProcessing)
        Answer(false);
}

void UI_AccountAlert::Answer(bool confirmed) {
    if (const auto onComplete = std::exchange(OnComplete, nullptr))
        onComplete(confirmed);
    SetShown(false);
}

} // namespace wf
