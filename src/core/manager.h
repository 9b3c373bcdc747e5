// The bases of the managers that Main holds. A manager lives as long as the game; its constructor touches no other.
#pragma once

#include "engine/base/handle.h"

#include <utility>

namespace wf {

struct ContentsScheduleConfigSO;

class Manager : public Object {
public:
    Manager() = default;
    Manager(const Manager&) = delete;

    /// True on the first call only. An override calls this first, and sets itself up only when it answers true.
    virtual bool Initialize() { return !std::exchange(_initialized, true); }
    /// Forgets what belongs to a scene or a stage. Runs at every scene switch and at every stage start.
    virtual void Clear() {}

private:
    bool _initialized = false;
};

/// The infrastructure. These are initialised and cleared before any content manager.
class CoreManager : public Manager {};

/// Everything else, with the hooks through which the lobby and the app's life cycle reach a feature.
class ContentManager : public Manager {
public:
    /// When the live events run; null when that file cannot be read.
    static const ContentsScheduleConfigSO* ScheduleConfig();

    virtual bool IsContentUnlocked() const { return false; }
    virtual bool IsScheduleActive() const { return true; }
    virtual bool ShouldShowInLobby() const { return IsContentUnlocked() && IsScheduleActive(); }

    /// One trip to the background can call each of these several times.
    virtual void OnForeground() {}
    virtual void OnBackground() {}

    /// Queues the popups and reward animations with which the feature greets ("annoys") a player entering the lobby.
    virtual void EnqueueAnnoying() {}
};

} // namespace wf
