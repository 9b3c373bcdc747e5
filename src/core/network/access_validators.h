// The three checks of whether the device is online. A check never fails with an error: it answers false, as it also
// does once its token has been cancelled.
#pragma once

#include "engine/routine/task.h"

#include <stop_token>
#include <string>

namespace wf {

/// Whether the device is attached to any network.
struct ReachabilityAccessValidator {
    bool ValidateAccess(const std::stop_token& token) const;
};

/// Whether one of the addresses answers a HEAD request, trying again for as long as the time-out lasts.
struct HttpAccessValidator {
    std::vector<std::string> urls;
    float timeoutSeconds = 0;

    Task<bool> ValidateAccessAsync(std::stop_token token) const;
};

/// The same with pings.
struct PingAccessValidator {
    std::vector<std::string> hosts;
    int timeoutMilliseconds = 0;

    Task<bool> ValidateAccessAsync(std::stop_token token) const;
};

namespace RetryHelper {
/// Ends early when the token is cancelled.
Task<> Delay(int milliseconds, std::stop_token token);
/// Tries until the operation succeeds, with ever longer pauses. An attempt that starts in time runs to its end.
Task<bool> RetryWithBackoff(std::function<Task<bool>()> operation, float timeoutSeconds, std::stop_token token);
} // namespace RetryHelper

} // namespace wf
