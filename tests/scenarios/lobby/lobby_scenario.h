// A fixture for the tests that play the lobby: a player past the stage that opens the journey, and a few moves that
// only the lobby needs.
#pragma once

#include "scenarios/scenario.h"

namespace wf {

class LobbyScenario : public Scenario {
protected:
    /// In the lobby, at that stage, with no popup in the way.
    void StartInLobby(int stage, DriverOptions options = {});
    /// Closes, as a player would, every screen that the game opens by itself until that one is open.
    void CloseAllBut(std::string_view screen);
    /// Holds the pointer down on a widget for a while, as a player holds the feed button.
    void Hold(std::string_view widget, double seconds);
    /// Taps the info page's close until its panel has gone.
    void CloseJourneyInfo();
    /// The journey tab, with its guide already seen.
    void OpenJourney();
    /// Has the cloud keep the progress as it is now.
    void SaveToTheCloud();
    /// Restores from the home tab's settings, as a player who confirms it; the settings stay open.
    void RestoreFromTheSettings();
    int Coins() { return Get("CurrencyPrefs.Currency").get<int>(); }
};

} // namespace wf
