// The screens and widgets of the live events; each feature keeps its own list.
#pragma once

namespace wf {

void RegisterCompetitionComponents();
void RegisterLeaderboardComponents();
void RegisterEndlessLeagueComponents();
void RegisterUFORaceComponents();
void RegisterSkyCatsleComponents();
void RegisterSmeltFestivalComponents();
void RegisterKittyFishQuestComponents();
void RegisterMeowChefComponents();

inline void RegisterEventsComponents() {
    RegisterCompetitionComponents();
    RegisterLeaderboardComponents();
    RegisterEndlessLeagueComponents();
    RegisterUFORaceComponents();
    RegisterSkyCatsleComponents();
    RegisterSmeltFestivalComponents();
    RegisterKittyFishQuestComponents();
    RegisterMeowChefComponents();
}

} // namespace wf
