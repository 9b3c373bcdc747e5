/*
 * Finds out whether the device is online, either by asking the platform or by probing a list of
 * targets. The HTTP and ping checks differ only in the probe they start and in the unit of their
 * time-out; both go through ProbeWithRetry, which repeats whole rounds of TryEach with growing
 * pauses.
 */
#include "core/network/access_validators.h"

#include "core/network/network_config.h"
#include "engine/base/frame_clock.h"
#include "engine/base/math.h"
#include "platform/network/connectivity.h"

namespace wf {
namespace {

using StartProbe = std::function<std::shared_ptr<const Probe>(const std::string& target)>;

// Goes through the targets one at a time, and the first success ends the round. The parameters are
// values because the coroutine can outlive the caller's variables.
Task<bool> TryEach(std::vector<std::string> targets, StartProbe start, std::stop_token token) {
    for (const std::string& target : targets) {
        const std::shared_ptr<const Probe> probe = start(target);
        // Cancellation also ends the wait, so a probe that stays pending cannot hold up a
        // cancelled check.
        co_await Until([&] { return probe->status != Probe::Status::Pending || token.stop_requested(); });
        if (token.stop_requested())
            break;
        if (probe->status == Probe::Status::Succeeded)
            co_return true;
    }
    co_return false;
}

Task<bool> ProbeWithRetry(const std::vector<std::string>& targets, StartProbe start, float timeoutSeconds,
                          std::stop_token token) {
    // The lambda must own copies: it is called again on later attempts, when the validator behind
    // the `targets` reference may be gone.
    return RetryHelper::RetryWithBackoff([=] { return TryEach(targets, start, token); }, timeoutSeconds, token);
}

} // namespace

bool ReachabilityAccessValidator::ValidateAccess(const std::stop_token& token) const {
    return !token.stop_requested() && Services::Get<Connectivity>().IsReachable();
}

Task<bool> HttpAccessValidator::ValidateAccessAsync(std::stop_token token) const {
    // Rounded up to whole seconds: 2.5 becomes 3. The retry window below keeps the exact value.
    const auto head = [timeout = CeilToInt(timeoutSeconds)](const std::string& url) {
        return Services::Get<Connectivity>().Head(url, timeout);
    };
    return ProbeWithRetry(urls, head, timeoutSeconds, token);
}

Task<bool> PingAccessValidator::ValidateAccessAsync(std::stop_token token) const {
    const auto ping = [timeout = timeoutMilliseconds](const std::string& host) {
        return Services::Get<Connectivity>().Ping(host, timeout);
    };
    // One setting limits both a single ping and the whole retry window: 1500 gives each ping 1500
    // ms and the retries 1.5 s.
    return ProbeWithRetry(hosts, ping, static_cast<float>(timeoutMilliseconds) / 1000, token);
}

Task<> RetryHelper::Delay(int milliseconds, std::stop_token token) {
    const double end = FrameClock::RealNow() + milliseconds / 1000.0;
    co_await Wait([&] { return FrameClock::RealNow() >= end || token.stop_requested(); });
}

Task<bool> RetryHelper::RetryWithBackoff(std::function<Task<bool>()> operation, float timeoutSeconds,
                                         std::stop_token token) {
    const NetworkConfigSO& config = NetworkConfigSO::Instance();
    const double end = FrameClock::RealNow() + timeoutSeconds;
    // Time is checked only before an attempt, so a time-out of 0 answers false without trying at
    // all.
    for (int delay = config.BaseRetryInterval; FrameClock::RealNow() < end && !token.stop_requested();
         delay = config.NextDelay(delay)) {
        const bool succeeded = co_await operation();
        if (succeeded)
            co_return true;
        // The pause is not shortened to the time left, so the answer can come after the time-out
        // has passed.
        co_await Delay(delay, token);
    }
    co_return false;
}

} // namespace wf
