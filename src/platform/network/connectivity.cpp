#include "platform/network/connectivity.h"

#include "engine/base/json.h"
#include "platform/main_thread_queue.h"

namespace wf {

std::shared_ptr<const Probe> ConnectivityStandIn::Head(const std::string& url, int timeoutSeconds) {
    Record("Head", {{"url", url}});
    return StartProbe(static_cast<float>(timeoutSeconds));
}

std::shared_ptr<const Probe> ConnectivityStandIn::Ping(const std::string& host, int timeoutMilliseconds) {
    Record("Ping", {{"host", host}});
    return StartProbe(static_cast<float>(timeoutMilliseconds) / 1000);
}

std::shared_ptr<const Probe> ConnectivityStandIn::StartProbe(float timeoutSeconds) {
    const auto probe = std::make_shared<Probe>();
    // Only a pending probe changes, so a time-out after a success has no effect. Both callbacks
    // share ownership, which keeps the probe alive when the caller lets go.
    const auto settle = [probe](bool ok) {
        if (probe->status == Probe::Status::Pending)
            probe->status = ok ? Probe::Status::Succeeded : Probe::Status::Failed;
    };
    Answer(settle);
    MainThreadQueue::PostAfter(timeoutSeconds, [settle] { settle(false); });
    return probe;
}

} // namespace wf
