// Probes that really go out: HTTP HEAD through libcurl, and a ping from an unprivileged socket (which the system
// allows to the groups in net.ipv4.ping_group_range). Each runs on a thread of its own.
#pragma once

#include "platform/network/connectivity.h"

#include <future>

namespace wf {

class RealConnectivity : public Connectivity {
public:
    RealConnectivity();
    /// Gives up the probes that are still out.
    ~RealConnectivity() override;

    bool IsReachable() override;
    std::shared_ptr<const Probe> Head(const std::string& url, int timeoutSeconds) override;
    std::shared_ptr<const Probe> Ping(const std::string& host, int timeoutMilliseconds) override;

    /// Asked now and then during a request: is nobody waiting for it any more?
    using IsAbandoned = std::function<bool()>;

private:
    std::shared_ptr<const Probe> Start(std::function<bool(const IsAbandoned&)> request);

    std::atomic<bool> _isClosing = false;
    std::vector<std::future<void>> _requests;
};

} // namespace wf
