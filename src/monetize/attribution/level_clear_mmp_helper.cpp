/*
 * Reports cleared milestone stages to the attribution service, one event name for each stage.
 * SendIfTarget handles a stage as it is cleared; BackfillIfNeeded walks through the stages a save
 * has already passed and then marks the save as done. Both rely on IsTargetLevel for the choice
 * and on SendInternal for the sending, and both stop early while the service is not up.
 */
#include "monetize/attribution/level_clear_mmp_helper.h"

#include "engine/base/log.h"
#include "monetize/analytics/direct_events.h"
#include "monetize/platform/platform_services.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

#include <fmt/format.h>

namespace wf::LevelClearMmpHelper {
namespace {

void SendInternal(int level) {
    const std::string name = fmt::format("bpw_levelclear_{}", level);
    SendAttributionEvent(name, {{"level", level}});
    Log::Info("[LevelClearMmp] Sent → {}", name);
}

} // namespace

bool IsTargetLevel(int level) {
    // The milestones thin out as stages rise: 3 and 5, then every 5th to 50, every 10th to 200 and
    // every 50th from 250 to MAX_TARGET_LEVEL. Numbers between the bands, such as 55 or 210, fail
    // every test.
    if (level == 3 || level == 5)
        return true;
    if (level >= 10 && level <= 50)
        return level % 5 == 0;
    if (level >= 60 && level <= 200)
        return level % 10 == 0;
    return level >= 250 && level <= MAX_TARGET_LEVEL && level % 50 == 0;
}

void SendIfTarget(int level) {
    if (!IsTargetLevel(level))
        return;
    // SendAttributionEvent would drop the event anyway; testing here keeps SendInternal from
    // logging it as sent.
    if (!PlatformSingular::Initialized()) {
        Log::Warning("[LevelClearMmp] Send skip — Singular not initialized, level={}", level);
        return;
    }
    SendInternal(level);
}

void BackfillIfNeeded() {
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    Log::Info("[LevelClearMmp] Backfill — initialized={}, done={}, stage={}", PlatformSingular::Initialized(),
              play.IsLevelClearMmpBackfilled(), play.Stage.Value());
    // Returns without touching the flag, so a later call can still do the backfill once the
    // service is up.
    if (!PlatformSingular::Initialized()) {
        Log::Info("[LevelClearMmp] Backfill skip — Singular not initialized");
        return;
    }
    if (play.IsLevelClearMmpBackfilled()) {
        Log::Info("[LevelClearMmp] Backfill skip — already done");
        return;
    }
    // Stage is one ahead of the last cleared stage. With Stage at 13, upTo is 12 and stages 3, 5
    // and 10 are sent; with Stage at 1 the loop does not run, but the save is still marked.
    const int upTo = std::min(play.Stage.Value() - 1, MAX_TARGET_LEVEL);
    int sent = 0;
    for (int level = 1; level <= upTo; ++level) {
        if (IsTargetLevel(level)) {
            SendInternal(level);
            ++sent;
        }
    }
    play.SetIsLevelClearMmpBackfilled(true);
    Log::Info("[LevelClearMmp] Backfill done — sent={}, upTo={}", sent, upTo);
}

void ForceBackfillForDebug() {
    // The reset stays in force if the service is down, so the next backfill sends all passed
    // milestones again.
    Prefs::Get<PlayPrefs>().SetIsLevelClearMmpBackfilled(false);
    Log::Info("[LevelClearMmp] ForceBackfillForDebug — flag reset, retrying");
    BackfillIfNeeded();
}

} // namespace wf::LevelClearMmpHelper
