/*
 * Keeps the one recorded online status and runs the checks that change it. Validate makes a single
 * check; the one-off calls, TryConnectAsync and the Track loop all go through it, and results
 * reach the status and its events through UpdateConnectionStatus. Checks draw their tokens from
 * the shared gCancellation, so StopTracking can cancel all that are under way and leave a fresh
 * source for those that follow.
 */
#include "core/network/n_connector.h"

#include "core/network/access_validators.h"
#include "core/network/network_config.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"

namespace wf::NConnector {
namespace {

// Written only by UpdateConnectionStatus, so a change cannot go by without its event.
bool gIsConnected = false;
/// Shared by the tracking and by every check.
std::stop_source gCancellation;
Task<> gTracking;

const NetworkConfigSO& Config() {
    return NetworkConfigSO::Instance();
}

void LogVerbose(std::string_view line) {
    if (Config().IsVerboseLog)
        Log::Info("{}", line);
}

// The types are bit sets: WebCheck is 3, and 3 & 2 finds Http while 3 & 4 finds no Ping.
bool Includes(Type type, Type check) {
    return static_cast<int>(type) & static_cast<int>(check);
}

void UpdateConnectionStatus(bool isConnected) {
    // The new value is stored before the event is raised, so a listener that calls IsConnected
    // already sees it.
    if (std::exchange(gIsConnected, isConnected) != isConnected) {
        NetworkEvent::OnConnectionStatusChanged.Raise(isConnected);
        LogVerbose(
            fmt::format("[NetworkConnectionManager] Connection status changed: {}", isConnected ? "True" : "False"));
    }
    (isConnected ? NetworkEvent::OnConnectionSuccess : NetworkEvent::OnConnectionFailed).Raise();
    LogVerbose(isConnected ? "[NetworkConnectionManager] Connection successful"
                           : "[NetworkConnectionManager] Connection failed");
}

// An empty callback is passed over, which lets callers that only want the result hand in `none`.
void Tell(bool succeeded, const Action& onSucceeded, const Action& onFailed) {
    if (const Action& callback = succeeded ? onSucceeded : onFailed)
        callback();
}

/// The probes run side by side.
Task<bool> RunProbes(Type type, std::stop_token token) {
    std::vector<Task<bool>> probes;
    if (Includes(type, Type::Http))
        probes.push_back(HttpAccessValidator{Config().HttpUrls, Config().HttpTimeout}.ValidateAccessAsync(token));
    if (Includes(type, Type::Ping))
        probes.push_back(PingAccessValidator{Config().PingHosts, Config().PingTimeout}.ValidateAccessAsync(token));
    bool passed = true;
    // Every probe is awaited, even after one has failed, and the answer is true only if all of
    // them passed.
    for (const Task<bool>& probe : probes) {
        co_await probe;
        passed &= probe.Result();
    }
    co_return passed;
}

/// Nothing when an error cut it short.
Task<std::optional<bool>> Validate(Type type, Action onSucceeded, Action onFailed) {
    // Taken once at the start: StopTracking replaces gCancellation, and this check must stay tied
    // to the source it began with.
    const std::stop_token token = gCancellation.get_token();
    const bool isReachable = !Includes(type, Type::Reachability) || ReachabilityAccessValidator().ValidateAccess(token);
    // Settled without probes: either the device is not reachable, which makes probing pointless,
    // or no probe was asked for. Type None lands here too and counts as connected.
    if (!isReachable || !(Includes(type, Type::Http) || Includes(type, Type::Ping))) {
        Tell(isReachable, onSucceeded, onFailed);
        UpdateConnectionStatus(isReachable);
        co_return isReachable;
    }
    const bool passed = co_await RunProbes(type, token);
    UpdateConnectionStatus(passed);
    Tell(passed, onSucceeded, onFailed);
    co_return passed;
}

Task<> Track(Type type, std::stop_token token) {
    const Action none;
    for (int delay = Config().BaseRetryInterval; !token.stop_requested();) {
        const std::optional<bool> isConnected = co_await Validate(type, none, none);
        // A check that ended without a result counts as offline.
        UpdateConnectionStatus(isConnected.value_or(false));
        if (!isConnected) {
            NetworkEvent::OnNetworkError.Raise();
            break;
        }
        // Success returns to the base interval. Each failure in a row applies NextDelay to the
        // previous delay, so the pauses build on one another.
        delay = *isConnected ? Config().BaseRetryInterval : Config().NextDelay(delay);
        co_await RetryHelper::Delay(delay, token);
    }
}

} // namespace

bool IsConnected() {
    return gIsConnected;
}

Task<bool> ValidationConnectionAsync(Type type) {
    const Action none;
    const std::optional<bool> passed = co_await Validate(type, none, none);
    // An error is reported as false, so the caller cannot tell it from a failed check.
    co_return passed.value_or(false);
}

void ValidationConnection(Action onSucceeded, Action onFailed, Type type) {
    // The task is not kept; the outcome reaches the caller through the callbacks, which are moved
    // in so that the check owns them.
    Validate(type, std::move(onSucceeded), std::move(onFailed));
}

Task<bool> TryConnectAsync(float duration, Type type) {
    // This must come before the token is taken. The other way round, the token would belong to the
    // source just cancelled and the loop would never run.
    StopTracking();
    const std::stop_token token = gCancellation.get_token();
    const double end = FrameClock::RealNow() + duration;
    bool isConnected = false;
    // With a duration of 0 no check is made and the answer is false.
    for (int delay = Config().BaseRetryInterval; FrameClock::RealNow() < end && !token.stop_requested();) {
        isConnected = co_await ValidationConnectionAsync(type);
        if (isConnected)
            break;
        // Lengthened before the wait, so even the first pause is NextDelay of the base interval
        // and not the base itself.
        delay = Config().NextDelay(delay);
        co_await RetryHelper::Delay(delay, token);
    }
    // Needed for a loop that made no check: the failure is then still recorded and announced.
    UpdateConnectionStatus(isConnected);
    co_return isConnected;
}

Task<> TryConnect(float duration, Action onSucceeded, Action onFailed, Type type) {
    const bool isConnected = co_await TryConnectAsync(duration, type);
    LogVerbose(isConnected ? "[NetworkManager] Connection successful (callback)"
                           : "[NetworkManager] Connection attempts failed within duration (callback)");
    (isConnected ? NetworkEvent::OnConnectionSuccess : NetworkEvent::OnConnectionFailed).Raise();
    Tell(isConnected, onSucceeded, onFailed);
}

void StartTracking(Type type) {
    // A second call leaves the running tracking as it is, even when it asks for another type.
    if (gTracking.IsRunning())
        return;
    // With no tracking running, this still cancels one-off checks and supplies the fresh source
    // whose token Track receives.
    StopTracking();
    gTracking = Track(type, gCancellation.get_token());
}

void StopTracking() {
    // The new source is in place before the old one is told to stop, so a check started in
    // response gets a token that is not cancelled. This runs even without tracking, for the sake
    // of the other checks.
    std::exchange(gCancellation, std::stop_source()).request_stop();
    // Without tracking the recorded status keeps its last value.
    if (!gTracking.IsRunning())
        return;
    // The loop is stopped before the status is set, so it cannot overwrite the false with a later
    // result.
    gTracking.Stop();
    UpdateConnectionStatus(false);
}

} // namespace wf::NConnector
