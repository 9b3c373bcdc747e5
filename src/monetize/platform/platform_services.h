// Starts the outside services that the game reports to, and answers whether each is up. Everything else only reads
// Initialized() before it uses a service, and skips the service while it is down.
//
// Each service is set up from its part of assets/config/PlatformServices.json; the account's keys are settings of the
// deployment. Without its part a service logs why and stays down.
#pragma once

#include "engine/base/event.h"

#include <map>
#include <string>

namespace wf {

struct PlatformMaxSO {
    bool isVerboseLog = false;
    /// Asks for consent where the law wants it.
    bool isInitGdpr = true;
    /// Names of test phones, with their advertising ids.
    std::map<std::string, std::string> testDeviceMap;

    static constexpr char MaxParameterName[] = "disable_all_logs";
    static constexpr char MaxParameterValue[] = "true";
};

struct PlatformFirebaseSO {
    bool useCrashlytics = true;
    bool useAnalytics = true;
};

struct PlatformSingularSO {
    bool isVerboseLog = true;
    int logLevel = 3;
    int enableODMWithTimeoutInterval = 5;
};

/// The ad mediation service.
class PlatformMax {
public:
    static void Initialize(Action onInitializeComplete = nullptr);
    static bool Initialized() { return _isInitialized; }

private:
    static inline bool _isInitialized = false;
    static inline bool _isStarting = false;
};

/// The cloud back-end.
class PlatformFirebase {
public:
    static void Initialize(Action onInitializeComplete = nullptr);
    static bool Initialized() { return _isInitialized; }

private:
    static inline bool _isInitialized = false;
};

/// The start of a service that comes up in the background: one at a time, and a later one cancels it.
struct BackgroundStart {
    bool isInitializing = false;
    int attempt = 0;

    void Cancel() {
        ++attempt;
        isInitializing = false;
    }
};

/// The attribution service.
class PlatformSingular {
public:
    /// Once it is up, runs the action at once.
    static void Initialize(Action onInitializeComplete = nullptr);
    static bool Initialized();
    static void CancelInitialization() { _start.Cancel(); }

private:
    static inline BackgroundStart _start;
};

/// The game-analytics service.
class PlatformGameAnalytics {
public:
    static void Initialize(Action onInitializeComplete = nullptr);
    static bool Initialized();
    static void CancelInitialization() { _start.Cancel(); }

private:
    static inline BackgroundStart _start;
};

/// The second analytics client. It starts only where its setting asks for it; everything meant for it alone is
/// dropped otherwise.
class ThinkingDataInitializer {
public:
    static constexpr char kEnabledSetting[] = "SecondAnalytics.Enabled";
    static constexpr char kAppIdSetting[] = "SecondAnalytics.AppId";
    static constexpr char kServerSetting[] = "SecondAnalytics.Server";

    static void Initialize();
    static bool Initialized() { return _initialized; }
    /// Empty while it is down.
    static std::string GetDistinctId();

private:
    static inline bool _initialized = false;
};

} // namespace wf
