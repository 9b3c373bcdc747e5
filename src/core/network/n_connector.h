// Whether the device is online. Every check, whoever asked for it, updates the one recorded status.
//
//     if (co_await NConnector::ValidationConnectionAsync(NetworkValidationType::All)) ...
#pragma once

#include "engine/base/event.h"
#include "engine/routine/task.h"

namespace wf {

/// Which checks must pass.
enum class NetworkValidationType {
    None = 0,
    Reachability = 1,
    Http = 2,
    Ping = 4,
    Default = Reachability,
    WebCheck = Reachability | Http,
    PingCheck = Reachability | Ping,
    All = Reachability | Http | Ping,
};

struct NetworkEvent {
    /// The status starts false, so a game that starts offline hears nothing until it comes online.
    static inline Event<bool> OnConnectionStatusChanged;
    /// After every check.
    static inline Event<> OnConnectionSuccess;
    static inline Event<> OnConnectionFailed;
    /// Tracking has ended with an error, which is in the log.
    static inline Event<> OnNetworkError;
};

namespace NConnector {

using Type = NetworkValidationType;

bool IsConnected();

Task<bool> ValidationConnectionAsync(Type type = Type::Default);
void ValidationConnection(Action onSucceeded, Action onFailed, Type type = Type::Default);

/// Checks again and again, for at most `duration` seconds. It first cancels the tracking and every check under way.
Task<bool> TryConnectAsync(float duration, Type type = Type::Default);
Task<> TryConnect(float duration, Action onSucceeded, Action onFailed, Type type = Type::Default);

/// Keeps checking: ten times a second while online, and ever less often while offline.
void StartTracking(Type type = Type::Default);
/// Leaves the status false, and cancels every check under way.
void StopTracking();

} // namespace NConnector
} // namespace wf
