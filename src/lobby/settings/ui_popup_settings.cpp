#include "lobby/settings/ui_popup_settings.h"

#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "lobby/lobby_art.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/account/account_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

void RemoveGuide() {
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->SetDim(nullptr);
}

} // namespace

void UI_Popup_Settings::CloudButton::ShowBusy(bool busy) {
    isBusy = busy;
    loading->SetActive(busy);
    button->ContextText()->SetShown(!busy);
}

void UI_Popup_Settings::Initialize() {
    _switches.Bind(*this);
    _save = {Need<UI_Button>("btnSave"), Need("LoadingSave"), "Save"};
    _restore = {Need<UI_Button>("btnRestore"), Need("LoadingRestore"), "Restore"};
    _save.button->SetEvent(this, &UI_Popup_Settings::OnButtonSave);
    _restore.button->SetEvent(this, &UI_Popup_Settings::OnButtonRestore);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_Settings::Close);
}

void UI_Popup_Settings::Set(bool showGuide) {
    _switches.Show();
    _showGuide = showGuide;
    // A popup closed while the cloud was busy comes back from the pool with its spinner still turning.
    for (CloudButton* cloud : {&_save, &_restore}) {
        cloud->ShowBusy(false);
        cloud->button->SetSprite(LobbyArt::kCloudButton);
    }
}

void UI_Popup_Settings::OnOpenComplete() {
    if (!_showGuide)
        return;
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current()) {
        lobby->SetDim(_save.button, LobbyArt::kSaveButtonHint);
        Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_SAVE, true);
    }
}

// The guide that pointed into the popup goes with it, and the lobby points at what is due now: the guide that the popup
// covered, or the next one once this one is seen.
void UI_Popup_Settings::Close() {
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->RefreshGuideState();
    UI_Popup::Close();
}

Task<> UI_Popup_Settings::OnButtonSave() {
    if (_save.isBusy)
        co_return;
    RemoveGuide();
    co_await RunCloud(_save, Main::Account().ProcessSave(), LobbyArt::kSaved);
}

Task<> UI_Popup_Settings::OnButtonRestore() {
    if (_restore.isBusy || !co_await RunCloud(_restore, Main::Account().ProcessLoad(), LobbyArt::kRestored))
        co_return;
    // The home tab and the side bars would go on showing the lobby of the stage from before the restore.
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current()) {
        lobby->RefreshCurrentTab();
        lobby->IconViewValidate();
    }
}

// The routine ends with the popup: one that closes meanwhile is put right by its next Set.
Task<bool> UI_Popup_Settings::RunCloud(CloudButton& cloud, Task<bool> operation, std::string_view doneKey) {
    cloud.ShowBusy(true);
    const bool succeeded = co_await operation;
    // The label and the colour go together: a failure after a success must not go on reading "Saved".
    cloud.button->ContextText()->SetText(succeeded ? Main::Locale().Get("General", doneKey)
                                                   : Main::Locale().Get("Settings", cloud.key));
    cloud.button->SetSprite(succeeded ? LobbyArt::kCloudButton : LobbyArt::kFailedCloudButton);
    cloud.ShowBusy(false);
    co_return succeeded;
}

} // namespace wf
