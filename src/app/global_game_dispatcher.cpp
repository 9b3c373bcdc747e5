/*
 * Passes changes of focus, minimising and saving on to five event managers through
 * HandleAppStatus, and steps the UFO race on a timer. The component sits on a persistent node;
 * creating it syncs the competition and the race once, while the save and stage handlers come and
 * go with enabling. The signals overlap, so a manager can hear OnBackground several times in a
 * row. A save made while the game is in front sends it too, with no OnForeground to follow.
 */
#include "app/global_game_dispatcher.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/main.h"
#include "engine/base/frame_clock.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "save/prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/records/play_prefs.h"

namespace wf {
namespace {

constexpr char kNodeName[] = "@GlobalGameDispatcher";
constexpr float kUFORaceStepSeconds = 300;

} // namespace

void GlobalGameDispatcher::Create() {
    // The node's name is the guard: finding it under the persistent node is how a second call is
    // recognised.
    if (!World::Persistent().FindDirect(kNodeName))
        Node::Create(kNodeName, &World::Persistent()).Add<GlobalGameDispatcher>();
}

void GlobalGameDispatcher::OnCreate() {
    Main::Competition().SyncOnLaunch();
    UFORacePrefs& race = Prefs::Get<UFORacePrefs>();
    race.CurrentWinCount.DisplayValueSync();
    race.SyncDummies();
    Runtime::OnFocusChanged.Add(this, HandleAppStatus);
    Runtime::OnMinimizedChanged.Add(this, [](bool isMinimized) { HandleAppStatus(!isMinimized); });
}

void GlobalGameDispatcher::OnEnable() {
    // The records hear of a lost focus before we do, and what an event does on leaving must be in what they write.
    Prefs::OnBeforeSave.Add(this, [] { HandleAppStatus(false); });
    Prefs::Get<PlayPrefs>().Stage.OnValueChanged.Add(this,
                                                     [](int stage) { Main::Competition().OnStageChanged(stage); });
}

void GlobalGameDispatcher::OnDisable() {
    Prefs::OnBeforeSave.Remove(this);
    Prefs::Get<PlayPrefs>().Stage.OnValueChanged.Remove(this);
}

void GlobalGameDispatcher::OnUpdate() {
    UFORaceManager& race = Main::UFORace();
    if (race.State() != UFORaceState::Racing)
        return;
    // Time counts only while the race is in the Racing state.
    _ufoRaceElapsedTime += FrameClock::Delta();
    if (_ufoRaceElapsedTime < kUFORaceStepSeconds)
        return;
    // Set to zero, not lowered by 300, so a surplus is dropped: a frame that brings the sum to 310
    // gives one step, and the next is again 300 seconds away.
    _ufoRaceElapsedTime = 0;
    race.SaveLastActiveTime();
    if (race.SimulateDummies())
        race.CheckAndProcessRaceResult(/*checkPlaying=*/true);
}

void GlobalGameDispatcher::HandleAppStatus(bool isForeground) {
    const std::array<ContentManager*, 5> listeners{&Main::Competition(), &Main::UFORace(), &Main::SkyCatsle(),
                                                   &Main::KittyFishQuest(), &Main::Lucky()};
    for (ContentManager* manager : listeners) {
        if (isForeground)
            manager->OnForeground();
        else
            manager->OnBackground();
    }
}

} // namespace wf
