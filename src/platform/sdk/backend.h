// The cloud back-end, as far as start-up needs it: its dependency check, remote configuration and push messages.
// Every callback comes on the main thread.
#pragma once

#include "engine/base/event.h"
#include "platform/services/stand_in.h"

#include <map>

namespace wf {

enum class DependencyStatus { Available, UnavailableOther };
WF_ENUM_NAMES(DependencyStatus, Available, UnavailableOther);

enum class FetchResult {
    Fetched,
    /// The request went through, but the service gave no values.
    Throttled,
    Failed,
    Canceled,
};

class Backend {
public:
    using RemoteValues = std::map<std::string, std::string>;

    virtual ~Backend() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> callback) = 0;

    /// The values that hold where nothing has been fetched.
    virtual void SetRemoteDefaults(RemoteValues defaults) = 0;
    /// Fetches past any cache. The new values hold once they are activated.
    virtual void FetchRemoteValues(std::function<void(FetchResult)> callback) = 0;
    virtual void ActivateRemoteValues() = 0;
    virtual std::string GetRemoteValue(const std::string& key) const = 0;

    /// Answers whether the device is registered for push messages; the token itself stays with the service.
    virtual void RequestPushToken(std::function<void(bool ok)> callback) = 0;
    Event<> OnPushTokenReceived;
    /// Takes the sender.
    Event<const std::string&> OnPushMessageReceived;
};

/// Serves the game's own version as the newest. The settings "RemoteConfig.<key>" take the place of what it serves.
class BackendStandIn : public Backend, StandIn {
public:
    BackendStandIn() : StandIn("backend") {}

    void CheckDependencies(std::function<void(DependencyStatus)> callback) override;
    void SetRemoteDefaults(RemoteValues defaults) override { _defaults = std::move(defaults); }
    void FetchRemoteValues(std::function<void(FetchResult)> callback) override;
    void ActivateRemoteValues() override { _active = _fetched; }
    std::string GetRemoteValue(const std::string& key) const override;
    void RequestPushToken(std::function<void(bool ok)> callback) override;

private:
    RemoteValues _defaults;
    RemoteValues _fetched;
    RemoteValues _active;
};

} // namespace wf
