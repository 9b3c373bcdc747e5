// The countdowns of the stage, by name. They run only while the stage is being played and no screen covers it.
#pragma once

#include "core/manager.h"
#include "core/time/nyo_timer.h"

#include <initializer_list>
#include <string_view>

namespace wf {

namespace TimerKey {
inline constexpr char GameTime[] = "GameTime";
inline constexpr char Freeze[] = "Freeze";
/// Followed by the cat's index.
inline constexpr char AngryTimer[] = "AngryTimer";
} // namespace TimerKey

class TimeManager : public ContentManager {
public:
    bool Initialize() override;
    void Clear() override;

    /// Null when there is no such timer.
    NyoTimer* operator[](std::string_view key) const;
    /// A timer that already has this key ends without a word.
    NyoTimer* NewTimer(std::string key, float time, bool isAutoDestroy = false, bool start = true, bool loop = false);
    /// Adds to every timer whose key begins with none of `excludes`.
    void AddAllTime(float time, std::initializer_list<std::string_view> excludes = {});
    /// The game scene calls this once a frame.
    void OnUpdate(float deltaTime);

    float MinuteTimer() const { return _minuteTimer; }
    void SetMinuteTimer(float seconds);

    bool Pause = false;
    /// The device has lost its connection, and with it the board its input: the clock waits for both to come back.
    bool IsOffline = false;
    /// Extra time is on its way to the stage's clock, so running out of time does not lose the stage yet.
    bool IsTimerFlying = false;
    /// Every minute spent in the game scene, paused or not.
    Event<> OnMinute;

private:
    static constexpr float kMinute = 60;

    void Remove(std::string_view key);
    std::vector<NyoTimer*> Snapshot() const;

    float _minuteTimer = kMinute;
    std::vector<std::unique_ptr<NyoTimer>> _timers;
    /// A timer may be dropped from inside one of its own events, so it is freed only in the next update.
    std::vector<std::unique_ptr<NyoTimer>> _dropped;
};

} // namespace wf
