/*
 * Starts five outside services, and for four of them first looks up their part of one shared
 * configuration. Starting and being up are separate steps: ad mediation, attribution and game
 * analytics are polled by a routine on Main until they report themselves started, the cloud
 * back-end answers through a callback, and the second analytics client counts as up once its start
 * call returns. The completion action runs after that point, so it may rely on the service. Static
 * flags and the BackgroundStart records keep a repeated call from starting the same service twice.
 */
#include "monetize/platform/platform_services.h"

#include "core/data/config.h"
#include "core/main.h"
#include "engine/routine/task.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_services.h"
#include "platform/sdk/backend.h"
#include "platform/settings.h"

namespace wf {
namespace {

constexpr char kConfigName[] = "PlatformServices";
// The account's own, supplied with the deployment.
constexpr char kAttributionKeySetting[] = "Attribution.ApiKey";
constexpr char kAttributionSecretSetting[] = "Attribution.ApiSecret";

/// The part of the configuration that sets up one service, or nothing when it is missing.
std::optional<Json> ConfigOf(std::string_view service) {
    // Loaded on the first call and kept for the run. A failed load is kept too, so a file that
    // appears later is not picked up.
    static const std::optional<Json> file = Config::Load<Json>(kConfigName);
    if (!file || !file->contains(service))
        return std::nullopt;
    return file->at(service);
}

// Fills a settings struct through the reader it is given. The struct starts from its own default
// values, and nothing comes back when the service has no part in the file.
template <class T>
std::optional<T> AssetOf(std::string_view service, void (*read)(const Json&, T&)) {
    const std::optional<Json> json = ConfigOf(service);
    if (!json)
        return std::nullopt;
    T asset;
    read(*json, asset);
    return asset;
}

void ReadMax(const Json& json, PlatformMaxSO& asset) {
    Config::Read(json, "isVerboseLog", asset.isVerboseLog);
    Config::Read(json, "isInitGdpr", asset.isInitGdpr);
    Config::Read(json, "testDeviceMap", asset.testDeviceMap);
}

void ReadFirebase(const Json& json, PlatformFirebaseSO& asset) {
    Config::Read(json, "useCrashlytics", asset.useCrashlytics);
    Config::Read(json, "useAnalytics", asset.useAnalytics);
}

void ReadSingular(const Json& json, PlatformSingularSO& asset) {
    Config::Read(json, "isVerboseLog", asset.isVerboseLog);
    Config::Read(json, "logLevel", asset.logLevel);
    Config::Read(json, "enableODMWithTimeoutInterval", asset.enableODMWithTimeoutInterval);
}

// Empties the action before running it, so an action that leads back here finds nothing left to
// run. An empty action is skipped.
void RunOnce(Action& action) {
    if (Action run = std::exchange(action, nullptr))
        run();
}

// Takes the settings by value because the routine outlives the call that started it. The flag is
// private to PlatformMax, so it is set through an action made inside that class.
Task<> WhenMaxStarted(PlatformMaxSO asset, Action onComplete, Action markInitialized) {
    AdMediation& sdk = Services::Get<AdMediation>();
    co_await Until([&] { return sdk.IsStarted(); });
    // The region is asked for only after the start, since the country is unknown before. The
    // player's answer is not awaited: the service counts as initialized while the dialog may still
    // be open.
    if (asset.isInitGdpr && sdk.IsGdprRegion()) {
        sdk.ShowConsentDialog([](const std::string& error) {
            if (error.empty())
                Log::Info("CMP dialog shown successfully.");
            else
                Log::Info("Failed to show CMP dialog: {}", error);
        });
    }
    markInitialized();
    RunOnce(onComplete);
}

/// Waits until the service is up, unless a later attempt has cancelled this one.
Task<> WhenSdkStarted(Sdk& sdk, BackgroundStart& start, Action onComplete, std::string_view name) {
    // Remembers which attempt this is. If it began as attempt 0 and Cancel raises the counter to
    // 1, the wait ends and the action is not run.
    const int attempt = start.attempt;
    co_await Until([&] { return sdk.IsStarted() || start.attempt != attempt; });
    // Leaves isInitializing alone here: Cancel has already cleared it, and a newer attempt may
    // have set it again.
    if (start.attempt != attempt) {
        Log::Info("[{}] Initialization was cancelled.", name);
        co_return;
    }
    start.isInitializing = false;
    RunOnce(onComplete);
}

} // namespace

void PlatformMax::Initialize(Action onInitializeComplete) {
    // A call that returns here does not keep its action, whether the service is up or still
    // starting.
    if (_isInitialized || _isStarting)
        return;
    const std::optional<PlatformMaxSO> asset = AssetOf<PlatformMaxSO>("PlatformMax", ReadMax);
    if (!asset) {
        Log::Error("PlatformMaxSO instance cannot be found or created.");
        return;
    }
    _isStarting = true;
    AdMediation& sdk = Services::Get<AdMediation>();
    // Logging, the extra parameter and the test ids have to be set before Start, because the
    // service reads them only then.
    sdk.SetVerboseLogging(asset->isVerboseLog);
    if (!asset->isVerboseLog)
        sdk.SetExtraParameter(PlatformMaxSO::MaxParameterName, PlatformMaxSO::MaxParameterValue);
    std::vector<std::string> testIds;
    for (const auto& [name, id] : asset->testDeviceMap)
        testIds.push_back(id);
    sdk.SetTestDeviceAdvertisingIds(std::move(testIds));
    sdk.Start();
    Main::StartRoutine(WhenMaxStarted(*asset, std::move(onInitializeComplete), [] { _isInitialized = true; }));
}

void PlatformFirebase::Initialize(Action onInitializeComplete) {
    if (_isInitialized)
        return;
    const std::optional<PlatformFirebaseSO> asset = AssetOf<PlatformFirebaseSO>("PlatformFirebase", ReadFirebase);
    if (!asset) {
        Log::Error("PlatformFirebaseSO instance cannot be found or created.");
        return;
    }
    // The answer can come after this function has returned, so the lambda holds its own copies. It
    // is mutable because RunOnce empties the captured action.
    Services::Get<Backend>().CheckDependencies([asset = *asset, onInitializeComplete](DependencyStatus status) mutable {
        if (status != DependencyStatus::Available) {
            Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
            return;
        }
        CloudAnalytics& analytics = Services::Get<CloudAnalytics>();
        if (asset.useAnalytics)
            analytics.SetCollectionEnabled(true);
        // Crash reports are collected, and uncaught errors reported as fatal, only where they are wanted.
        analytics.SetCrashCollectionEnabled(asset.useCrashlytics);
        _isInitialized = true;
        RunOnce(onInitializeComplete);
    });
}

bool PlatformSingular::Initialized() {
    return Services::Get<Attribution>().IsStarted();
}

void PlatformSingular::Initialize(Action onInitializeComplete) {
    // When the service is already up the action still runs, within this call. The other Initialize
    // functions return without running it.
    if (Initialized()) {
        if (onInitializeComplete)
            onInitializeComplete();
        return;
    }
    const std::optional<PlatformSingularSO> asset = AssetOf<PlatformSingularSO>("PlatformSingular", ReadSingular);
    if (!asset) {
        Log::Error("PlatformSingularSO instance cannot be found or created.");
        return;
    }
    // Sets the flag and tests its old value in one step. It comes after the settings check, so
    // missing settings do not leave the flag set and block later calls.
    if (std::exchange(_start.isInitializing, true))
        return;
    Attribution& sdk = Services::Get<Attribution>();
    Log::Info("[singular] SingularSDKObject");
    sdk.Configure({.apiKey = Settings::GetString(kAttributionKeySetting),
                   .apiSecret = Settings::GetString(kAttributionSecretSetting),
                   .isVerboseLog = asset->isVerboseLog,
                   .logLevel = asset->logLevel,
                   .trackingAuthorizationWaitSeconds = 30,
                   .onDeviceMeasurementTimeoutSeconds = asset->enableODMWithTimeoutInterval});
    sdk.Start();
    Main::StartRoutine(WhenSdkStarted(sdk, _start, std::move(onInitializeComplete), "PlatformSingular"));
}

bool PlatformGameAnalytics::Initialized() {
    return Services::Get<GameAnalytics>().IsStarted();
}

void PlatformGameAnalytics::Initialize(Action onInitializeComplete) {
    if (Initialized())
        return;
    // Only the presence of the part matters; nothing in it is read.
    if (!ConfigOf("PlatformGameAnalytics")) {
        Log::Error("PlatformGameAnalyticsSO instance cannot be found or created.");
        return;
    }
    if (std::exchange(_start.isInitializing, true))
        return;
    GameAnalytics& sdk = Services::Get<GameAnalytics>();
    sdk.Start();
    Main::StartRoutine(WhenSdkStarted(sdk, _start, std::move(onInitializeComplete), "PlatformGameAnalytics"));
}

void ThinkingDataInitializer::Initialize() {
    if (_initialized)
        return;
    if (!Settings::GetBool(kEnabledSetting)) {
        Log::Info("[ThinkingData] Initialization skipped: Platform is not iOS.");
        return;
    }
    Services::Get<SecondAnalytics>().Start(Settings::GetString(kAppIdSetting), Settings::GetString(kServerSetting));
    // Set without waiting for the client to report back. GetDistinctId depends on it to leave a
    // client alone that was not started.
    _initialized = true;
}

std::string ThinkingDataInitializer::GetDistinctId() {
    return _initialized ? Services::Get<SecondAnalytics>().DistinctId() : "";
}

} // namespace wf
