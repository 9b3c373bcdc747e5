/*
 * Moves the lobby tests share, built from pointer commands, screen queries and waits. StartInLobby
 * enters the lobby and lets CloseAllBut clear whatever opened by itself, so that later taps reach
 * the lobby and not a popup. The journey and account helpers expect that cleared state.
 */
#include "scenarios/lobby/lobby_scenario.h"

#include "core/main.h"
#include "save/account/account_manager.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_screen.h"

namespace wf {

void LobbyScenario::StartInLobby(int stage, DriverOptions options) {
    StartAtStage(stage, std::move(options));
    WaitForScene("LobbyScene");
    // The offers that greet a player are another feature's: they are closed as a player would.
    CloseAllBut("");
}

void LobbyScenario::CloseAllBut(std::string_view wanted) {
    Wait(1);
    WaitUntil(wanted.empty() ? "the screens to close" : wanted, [this, wanted] {
        if (!wanted.empty() && IsOpen(wanted))
            return true;
        // Closing one greeting lets a queued one open, so this repeats until the wanted screen
        // shows or, with none wanted, the queue is empty too.
        for (UI_Screen* screen : Main::UI().OpenScreens())
            screen->Close();
        return wanted.empty() && Main::Annoy().IsEmpty() && !Main::UI().UIOpened();
    });
}

void LobbyScenario::Hold(std::string_view widget, double seconds) {
    const Json nodes = Do("ui")["nodes"];
    for (const Json& node : nodes) {
        const std::string path = node["path"];
        // The slash makes the whole last part of the path match, not just its ending.
        if (!path.ends_with("/" + std::string(widget)))
            continue;
        const Json& rect = node["rect"];
        // The rect is x, y, width, height: 100, 200, 40, 20 is pressed at 120, 210.
        Do(fmt::format("press {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                       rect[1].get<float>() + rect[3].get<float>() / 2));
        Wait(seconds);
        Do("release");
        return;
    }
    FAIL() << widget << " is not on the screen";
}

void LobbyScenario::CloseJourneyInfo() {
    WaitForScreen("UI_Panel_MettaInfo");
    while (IsOpen("UI_Panel_MettaInfo")) {
        Tap("UI_Panel_MettaInfo/Panel/UI_InfoPage/btnClose");
        Wait(0.5);
    }
}

void LobbyScenario::OpenJourney() {
    // Set before the tap, or the guide could cover the tab.
    Prefs::Get<MetaPrefs>().SetShownMetaGuide(true);
    Tap("btnTabJourney");
    Wait(0.5);
}

void LobbyScenario::SaveToTheCloud() {
    Do("service cloud ok");
    const Task<bool> saved = Main::Account().ProcessSave();
    Wait(2);
    ASSERT_TRUE(saved.Result());
}

void LobbyScenario::RestoreFromTheSettings() {
    Tap("btnSetting");
    WaitForScreen("UI_Popup_Settings");
    Tap("btnRestore");
    WaitForWidget("AccountAlert/Notice/Buttons/btnConfirm");
    Tap("AccountAlert/Notice/Buttons/btnConfirm");
    Wait(2);
}

} // namespace wf
