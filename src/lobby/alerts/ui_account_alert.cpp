#include "lobby/alerts/ui_account_alert.h"

#include "core/main.h"
#include "engine/base/log.h"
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
    Answer(true);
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
