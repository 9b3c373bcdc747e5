#include "app/startup/workflows.h"

#include "app/startup/remote_config.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/boot/loading.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/network/n_connector.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/attribution/attribution_cache.h"
#include "monetize/iap/iap.h"
#include "monetize/platform/platform_services.h"
#include "platform/analytics/analytics_services.h"
#include "platform/device/device_ids.h"
#include "save/prefs.h"
#include "save/records/device/id_prefs.h"

namespace wf {
namespace {

constexpr int kSdkAttempts = 3;
constexpr float kSdkAttemptSeconds = 4;
constexpr float kDeviceIdSeconds = 12;
/// The first scene is being built just then, and the store can wait.
constexpr float kStoreDelaySeconds = 1.5f;
constexpr float kStoreSeconds = 10;
/// How long the start waits for the month's pass theme.
constexpr float kPassThemeSeconds = 8;

Task<bool> AwaitReady(std::function<bool()> initialized, std::string_view sdkName) {
    for (int attempt = 1; attempt <= kSdkAttempts && !initialized(); ++attempt) {
        const double end = FrameClock::Now() + kSdkAttemptSeconds;
        co_await Until([&] { return initialized() || FrameClock::Now() > end; });
        if (FrameClock::Now() > end)
            Log::Warning("[{}] Attempt {} timed out. (Waiting...)", sdkName, attempt);
    }
    co_return initialized();
}

/// Starts the service once, if it is not up, and waits for it through three attempts. A start that throws is no
/// service that is slow to come up but a fault of the game's own, so it cuts the caller short.
Task<bool> WaitUntilWithRetry(const Action& initAction, std::function<bool()> initialized, std::string_view sdkName) {
    if (!initialized()) {
        Log::Info("[{}] Initializing...", sdkName);
        if (initAction)
            initAction();
    }
    return AwaitReady(std::move(initialized), sdkName);
}

Task<> WarnIfFailed(Task<bool> started, std::string_view sdkName) {
    co_await started;
    if (!started.Result())
        Log::Warning("{} failed.", sdkName);
}

Task<> StartSdk(const Action& initAction, std::function<bool()> initialized, std::string_view sdkName) {
    return WarnIfFailed(WaitUntilWithRetry(initAction, std::move(initialized), sdkName), sdkName);
}

template <class Platform>
Task<> StartSdk(std::string_view sdkName) {
    return StartSdk([] { Platform::Initialize(); }, Platform::Initialized, sdkName);
}

/// The attribution knows the player by the second analytics client's id, when that client is up.
Task<> StartAttribution(const std::string& distinctId) {
    const auto start = [&distinctId] {
        if (!distinctId.empty())
            Services::Get<Attribution>().SetCustomUserId(distinctId);
        PlatformSingular::Initialize();
    };
    return StartSdk(start, PlatformSingular::Initialized, "PlatformSingular");
}

Task<> StartRemoteConfig() {
    // It lives on, for an answer that comes after start-up has stopped waiting.
    RemoteConfig& remoteConfig = Main::Instance().GetOrAdd<RemoteConfig>();
    co_await remoteConfig.FireBaseInit();
    if (!remoteConfig.abInitialized())
        co_return;
    remoteConfig.Initialize();
    const Task<bool> checked = WaitUntilWithRetry(
        nullptr, [&] { return remoteConfig.Initialized(); }, "remoteConfig");
    co_await checked;
}

Task<FlowResult> SDKInitializer() {
    try {
        co_await StartSdk<PlatformMax>("PlatformMax");
        LoadingProgress::Advance();
        co_await StartSdk<PlatformFirebase>("PlatformFirebase");
        LoadingProgress::Advance();

        ThinkingDataInitializer::Initialize();
        Main::Event().LateInitialize();
        const std::string distinctId = ThinkingDataInitializer::GetDistinctId();
        co_await StartAttribution(distinctId);
        AttributionCache::Load();
        LoadingProgress::Advance();
        co_await StartSdk<PlatformGameAnalytics>("PlatformGameAnalytics");
        LoadingProgress::Advance();

        if (PlatformFirebase::Initialized())
            co_await StartRemoteConfig();
        LoadingProgress::Advance();
    } catch (const std::exception& error) {
        Log::Error("SDKInitializer Exception: {}", error.what());
        co_return FlowResult::Failed;
    }
    co_return FlowResult::Succeeded;
}

Task<FlowResult> LocalizationInitializer() {
    co_await Until([] { return Main::Locale().IsInitialized(); });
    LoadingProgress::Advance();
    co_return FlowResult::Succeeded;
}

struct IdAnswer {
    DeviceIds::Reply reply;
    /// The request could not even be made.
    bool isBroken = false;
};

/// Every way in which an id cannot be had ends in an empty one, with the reason.
Task<IdAnswer> RequestId(void (DeviceIds::*request)(DeviceIds::Callback)) {
    const Promise<DeviceIds::Reply> promise;
    try {
        (Services::Get<DeviceIds>().*request)(promise.Resolver());
    } catch (const std::exception& error) {
        co_return IdAnswer{{"", error.what()}, /*isBroken=*/true};
    }
    const std::optional<DeviceIds::Reply> reply = co_await promise.Within(kDeviceIdSeconds);
    co_return IdAnswer{reply.value_or(DeviceIds::Reply{"", "Timed out"})};
}

Task<FlowResult> IDInitializer() {
    IDPrefs& ids = Prefs::Get<IDPrefs>();
    const IdAnswer appSetAnswer = co_await RequestId(&DeviceIds::RequestAppSetId);
    const DeviceIds::Reply& appSet = appSetAnswer.reply;
    if (appSetAnswer.isBroken)
        Log::Error("[IDInitializer] Error setup ASID JNI: {}", appSet.error);
    else if (!appSet.error.empty())
        Log::Warning("[IDInitializer] Failed to get ASID: {}", appSet.error);
    ids.SetASID(appSet.id);

    const IdAnswer advertisingAnswer = co_await RequestId(&DeviceIds::RequestAdvertisingId);
    const DeviceIds::Reply& advertising = advertisingAnswer.reply;
    if (advertising.error.empty())
        Log::Info("[IDInitializer] AOS GAID (JNI): {}", advertising.id);
    else
        Log::Error("[IDInitializer] GAID JNI Error: {}", advertising.error);
    ids.SetGAID(advertising.id);

    Log::Info("[IDInitializer] AOS Result - GAID: '{}', ASID: '{}'", ids.GAID(), ids.ASID());
    LoadingProgress::Advance();
    co_return FlowResult::Succeeded;
}

// A theme that is slow to come goes on loading behind the start, and its screens take it when it is there.
Task<FlowResult> LuckyPassLoadInitializer() {
    const Task<bool> load = Main::Lucky().LoadResourceSOAsync();
    co_await UntilWithin(kPassThemeSeconds, [&] { return !load.IsRunning(); });
    LoadingProgress::Advance();
    co_return FlowResult::Succeeded;
}

Task<FlowResult> IAPInitializeAndValidate() {
    co_await RealSeconds(kStoreDelaySeconds);
    const bool isOnline = co_await NConnector::ValidationConnectionAsync(NetworkValidationType::All);
    if (isOnline) {
        IAP::ManuallyInitialize();
        const bool isUp = co_await UntilWithin(kStoreSeconds, IAP::IsInitialized);
        if (!isUp)
            Log::Warning("[IAPInitializeAndValidate] IAP initialization timed out.");
    }
    LoadingProgress::Advance();
    co_return FlowResult::Succeeded;
}

} // namespace

std::vector<ProjectWorkflow> GameWorkflows() {
    return {
        {"SDKInitializer", 0, SDKInitializer},
        {"LocalizationInitializer", 5, LocalizationInitializer},
        {"IDInitializer", 6, IDInitializer},
        {"LuckyPassLoadInitializer", 7, LuckyPassLoadInitializer},
        {"IAPInitializeAndValidate", 50, IAPInitializeAndValidate},
    };
}

} // namespace wf
