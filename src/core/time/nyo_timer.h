// One countdown of a stage: its time limit, the clock booster's freeze, or an angry cat's patience.
#pragma once

#include "engine/base/event.h"

#include <string>

namespace wf {

/// "Nyo" is a cat's noise. Keep one as a Handle: the time manager drops it when it is replaced or the stage ends.
class NyoTimer : public Object {
public:
    NyoTimer(std::string key, float time, bool isAutoDestroy, bool start, bool loop);

    /// Seconds left; 0 or a little less once the time has run out.
    float Current() const { return _current; }
    void SetCurrent(float seconds);
    void Add(float seconds);
    /// Ends the timer now, with its events ("owari" is Japanese for the end).
    void Owari();
    /// Ends the timer without any event.
    void Clear();
    void OnUpdate(float deltaTime);

    std::string GetTimeString() const;   ///< "01:23"
    std::string GetSecondString() const; ///< "83"

    const std::string Key;
    /// The seconds that it starts from, and a looping timer starts again from.
    float Time;
    bool Pause;
    bool IsUnlimited = false;

    Event<NyoTimer&> OnChangeTime;
    /// About once a second while it runs, and whenever time is added.
    Event<NyoTimer&> OnSecond;
    Event<NyoTimer&> OnTimeEnd;
    /// After the end of an auto-destroying timer.
    Event<NyoTimer&> OnDestroy;

private:
    float _current;
    bool _loop;
    bool _isAutoDestroy;
    float _secondOffset;
};

} // namespace wf
