// Three ways to ask whether the device is online.
#pragma once

#include "platform/services/stand_in.h"

#include <atomic>

namespace wf {

/// One request on its way. The caller polls it, and abandons it by letting go of it.
struct Probe {
    enum class Status { Pending, Succeeded, Failed };
    std::atomic<Status> status = Status::Pending;
};

class Connectivity {
public:
    virtual ~Connectivity() = default;
    /// Whether the device is attached to any network.
    virtual bool IsReachable() = 0;
    /// Fails on a status of 400 or more, on a connection error and after the time-out.
    virtual std::shared_ptr<const Probe> Head(const std::string& url, int timeoutSeconds) = 0;
    /// Pings an IPv4 address.
    virtual std::shared_ptr<const Probe> Ping(const std::string& host, int timeoutMilliseconds) = 0;
};

/// Sends nothing, and is online unless told to fail: the game plays on a machine without a network. Told never to
/// answer, it is a network that is attached but leads nowhere.
class ConnectivityStandIn : public Connectivity, StandIn {
public:
    ConnectivityStandIn() : StandIn("network") {}
    bool IsReachable() override { return Mode() != ServiceMode::Fail; }
    std::shared_ptr<const Probe> Head(const std::string& url, int timeoutSeconds) override;
    std::shared_ptr<const Probe> Ping(const std::string& host, int timeoutMilliseconds) override;

private:
    std::shared_ptr<const Probe> StartProbe(float timeoutSeconds);
};

} // namespace wf
