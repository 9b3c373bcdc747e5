/*
 * Owns the timers, at most one for each key, and drives them from OnUpdate. Handlers may add or
 * drop timers on the way, so the loops that can set them off run over a Snapshot. Remove silences
 * a timer and parks it in _dropped, which the next OnUpdate empties before any timer runs; a
 * pointer to a removed timer is good only until then.
 */
#include "core/time/time_manager.h"

#include "core/stage/game_events.h"
#include "core/stage/stage_state.h"

#include <algorithm>

namespace wf {

bool TimeManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    GameEvents::OnGamePause.Add(this, [this] { Pause = true; });
    GameEvents::OnGameResume.Add(this, [this] { Pause = false; });
    return true;
}

void TimeManager::Clear() {
    for (const NyoTimer* timer : Snapshot())
        Remove(timer->Key);
    Pause = false;
    IsTimerFlying = false;
}

NyoTimer* TimeManager::operator[](std::string_view key) const {
    const auto found = std::ranges::find(_timers, key, &NyoTimer::Key);
    return found == _timers.end() ? nullptr : found->get();
}

NyoTimer* TimeManager::NewTimer(std::string key, float time, bool isAutoDestroy, bool start, bool loop) {
    Remove(key);
    NyoTimer* timer =
        _timers.emplace_back(std::make_unique<NyoTimer>(std::move(key), time, isAutoDestroy, start, loop)).get();
    timer->OnDestroy.Add(this, [this](NyoTimer& ended) {
        // A handler of the timer's end may already have put a new timer under this key, and that
        // one must stay.
        if ((*this)[ended.Key] == &ended)
            Remove(ended.Key);
    });
    return timer;
}

void TimeManager::AddAllTime(float time, std::initializer_list<std::string_view> excludes) {
    for (NyoTimer* timer : Snapshot()) {
        // Matching by prefix lets "AngryTimer" leave out "AngryTimer3" as well.
        if (std::ranges::none_of(excludes, [&](std::string_view prefix) { return timer->Key.starts_with(prefix); }))
            timer->Add(time);
    }
}

void TimeManager::OnUpdate(float deltaTime) {
    _dropped.clear();
    SetMinuteTimer(_minuteTimer - deltaTime);
    if (Pause || IsOffline || !StageState::IsPlaying())
        return;
    // A timer dropped by an earlier one's handler is still in this snapshot, but Clear left it at
    // zero, so its update returns at once.
    for (NyoTimer* timer : Snapshot())
        timer->OnUpdate(deltaTime);
}

void TimeManager::SetMinuteTimer(float seconds) {
    _minuteTimer = seconds;
    if (_minuteTimer <= 0) {
        OnMinute.Raise();
        _minuteTimer = kMinute;
    }
}

void TimeManager::Remove(std::string_view key) {
    const auto found = std::ranges::find(_timers, key, &NyoTimer::Key);
    if (found == _timers.end())
        return;
    (*found)->Clear();
    _dropped.push_back(std::move(*found));
    _timers.erase(found);
}

std::vector<NyoTimer*> TimeManager::Snapshot() const {
    std::vector<NyoTimer*> timers;
    for (const auto& timer : _timers)
        timers.push_back(timer.get());
    return timers;
}

} // namespace wf
