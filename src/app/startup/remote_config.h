// Brings up the back-end's remote configuration, sign-in and push messages, and learns from it whether the store has a
// newer version of the game ("AOS_Version") that must or may be installed ("ForceUpdate").
#pragma once

#include "engine/routine/task.h"
#include "engine/scene/component.h"

#include <string>

namespace wf {

class RemoteConfig final : public Component {
public:
    /// Ends in every case: each of its waits is limited.
    Task<> FireBaseInit();
    /// FireBaseInit has been through all its steps.
    bool abInitialized() const { return _abInitialized; }

    /// Fetches the values, trying up to six times, and checks the version.
    Task<> Initialize();
    /// The version has been checked.
    bool Initialized() const { return _initialized; }

    /// Compares major, minor and patch as numbers. A remote part that is no number counts as 0; a version that lacks a
    /// part is logged and asks for no update.
    static bool NeedUpdate(std::string_view remoteVersion, std::string_view localVersion);

private:
    Task<> RemoteConfigInit();
    void CheckAppVersion();

    bool _abInitialized = false;
    bool _initialized = false;
};

} // namespace wf
