/*
 * Counts seconds down and tells listeners. Changes go through SetCurrent, except in Clear, which
 * must stay silent: it raises OnChangeTime, then at zero OnTimeEnd, and then restarts a looping
 * timer or raises OnDestroy for an auto-destroying one.
 */
#include "core/time/nyo_timer.h"

#include "core/time/pellu_time.h"

#include <algorithm>
#include <cmath>

namespace wf {
namespace {

/// A timer may be set to more seconds than an int holds, by a stage file for one.
int WholeSeconds(float seconds) {
    // Casting a float beyond the range of int is undefined; a billion still fits.
    constexpr float kMost = 1e9f;
    return static_cast<int>(std::clamp(seconds, -kMost, kMost));
}

} // namespace

NyoTimer::NyoTimer(std::string key, float time, bool isAutoDestroy, bool start, bool loop)
    : Key(std::move(key)), Time(time), Pause(!start), _current(time), _loop(loop), _isAutoDestroy(isAutoDestroy),
      _secondOffset(std::fmod(time, 1.0f)) {}

void NyoTimer::SetCurrent(float seconds) {
    _current = seconds;
    OnChangeTime.Raise(*this);
    if (_current > 0)
        return;
    OnTimeEnd.Raise(*this);
    // Without the check on Time, a looping timer of zero seconds would call itself without end.
    if (_loop && Time > 0)
        SetCurrent(Time);
    else if (_isAutoDestroy)
        OnDestroy.Raise(*this);
}

void NyoTimer::Add(float seconds) {
    SetCurrent(_current + seconds);
    OnSecond.Raise(*this);
}

void NyoTimer::Owari() {
    // Cleared first, or SetCurrent would start a looping timer again.
    _loop = false;
    SetCurrent(0);
}

void NyoTimer::Clear() {
    _loop = false;
    _current = 0;
}

void NyoTimer::OnUpdate(float deltaTime) {
    if (Pause || IsUnlimited || _current <= 0)
        return;
    SetCurrent(_current - deltaTime);
    // Begins as the fraction of the starting time, so 2.5 seconds raise the first OnSecond after
    // about 0.5.
    _secondOffset -= deltaTime;
    if (_secondOffset <= 0) {
        OnSecond.Raise(*this);
        _secondOffset = 1;
    }
}

std::string NyoTimer::GetTimeString() const {
    return PelluTime(WholeSeconds(_current)).FormatTime();
}

std::string NyoTimer::GetSecondString() const {
    return std::to_string(WholeSeconds(_current));
}

} // namespace wf
