/*
 * Brings up the backend's services and finds out whether a newer version of the game is asked for.
 * FireBaseInit takes dependencies, remote values, sign-in and push token one after another, each
 * with a time limit, so a silent service cannot hold it for good. Initialize fetches the remote
 * values with retries and passes the outcome to VersionUpdateChecker. The backend answers by
 * callback, and Promise turns those answers into something a coroutine can await.
 */
#include "app/startup/remote_config.h"

#include "core/boot/version_update_checker.h"
#include "core/main.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "platform/device/system_info.h"
#include "platform/sdk/backend.h"
#include "save/account/firebase_auth_manager.h"

namespace wf {
namespace {

constexpr char kForceUpdate[] = "ForceUpdate";
constexpr char kVersion[] = "AOS_Version";
constexpr float kPatienceSeconds = 12;
// Half a second passes after each failed fetch, so six failures add 3 seconds to the time of the
// fetches themselves.
constexpr int kMaxFetches = 6;
constexpr float kRetrySeconds = 0.5f;

Backend& TheBackend() {
    return Services::Get<Backend>();
}

// Returns while the fetch is still under way and sets no time limit; FireBaseInit gets its limit
// from WaitFor.
Task<FetchResult> Fetch() {
    const Promise<FetchResult> result;
    TheBackend().FetchRemoteValues(result.Resolver());
    return result.Answer();
}

/// The step goes on in the background when start-up stops waiting for it.
Task<> WaitFor(Task<> step, std::string_view warning) {
    // The step is watched, not awaited, because awaiting it would leave no way to give up after
    // the time limit.
    const bool isDone = co_await UntilWithin(kPatienceSeconds, [&] { return !step.IsRunning(); });
    if (!isDone)
        Log::Warning("[RemoteConfig] {}", warning);
}

/// These two answer whether start-up may go on.
Task<bool> CheckDependencies() {
    const Promise<DependencyStatus> promise;
    TheBackend().CheckDependencies(promise.Resolver());
    const std::optional<DependencyStatus> answer = co_await promise.Within(kPatienceSeconds);
    // Silence counts as UnavailableOther, so a backend that never answers stops FireBaseInit just
    // as a refusal does.
    const DependencyStatus status = answer.value_or(DependencyStatus::UnavailableOther);
    if (status != DependencyStatus::Available)
        Log::Error("Firebase dependencies not available: {}", status);
    co_return status == DependencyStatus::Available;
}

Task<bool> RequestPushToken() {
    const Promise<bool> promise;
    TheBackend().RequestPushToken(promise.Resolver());
    const std::optional<bool> isRegistered = co_await promise.Within(kPatienceSeconds);
    if (!isRegistered)
        Log::Warning("[RemoteConfig] The push token timed out. Proceeding without it.");
    else if (!*isRegistered)
        Log::Warning("[RemoteConfig] FireBaseInit Exception (Ignored): The push token was refused.");
    // No answer in time counts as true and a refusal as false. FireBaseInit keeps this in
    // _abInitialized, so after a refusal a later call goes through the steps again.
    co_return isRegistered.value_or(true);
}

using Version = std::array<int, 3>;

std::optional<Version> ParseVersion(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '.');
    Version version{};
    if (parts.size() < version.size())
        return std::nullopt;
    for (size_t i = 0; i < version.size(); ++i)
        version[i] = ParseInt(parts[i]).value_or(0);
    return version;
}

} // namespace

Task<> RemoteConfig::FireBaseInit() {
    if (_abInitialized)
        co_return;
    const bool isAvailable = co_await CheckDependencies();
    // _abInitialized is still false here, so a later call can try again.
    if (!isAvailable)
        co_return;
    TheBackend().OnPushTokenReceived.Add(this, [] { Log::Info("Received a registration token."); });
    TheBackend().OnPushMessageReceived.Add(
        this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });

    co_await WaitFor(RemoteConfigInit(), "Init timed out. Proceeding with defaults.");
    co_await WaitFor(Main::Auth().AuthInitialized(), "Sign-in timed out. Proceeding without it.");
    _abInitialized = co_await RequestPushToken();
}

Task<> RemoteConfig::RemoteConfigInit() {
    co_await Fetch();
    // Activates whatever the fetch answered, since its result is not looked at here.
    TheBackend().ActivateRemoteValues();
}

Task<> RemoteConfig::Initialize() {
    TheBackend().SetRemoteDefaults({{kForceUpdate, "false"}, {kVersion, ""}});
    for (int fetches = 0; fetches < kMaxFetches; ++fetches) {
        const FetchResult result = co_await Fetch();
        if (result == FetchResult::Fetched)
            CheckAppVersion();
        // Throttling ends the loop as well, but without CheckAppVersion having run.
        if (result == FetchResult::Fetched || result == FetchResult::Throttled)
            break;
        Log::Error("[RemoteConfig] OnFetched(): Fetch {}.",
                   result == FetchResult::Canceled ? "canceled" : "encountered an error");
        co_await Seconds(kRetrySeconds);
    }
}

void RemoteConfig::CheckAppVersion() {
    // Fetched values take effect only once they are activated, so this comes before the reads
    // below.
    TheBackend().ActivateRemoteValues();
    // The inner Trim takes the blanks off the ends and the outer one the quotes, so a value sent
    // as "1.4.2" in quotes becomes plain 1.4.2.
    VersionUpdateChecker::Version = Trim(Trim(TheBackend().GetRemoteValue(kVersion)), "\"");
    // Just the exact texts "true" and "1" force an update; "True" would not. The flag matters only
    // when the remote version is newer.
    const std::string force = TheBackend().GetRemoteValue(kForceUpdate);
    if (NeedUpdate(VersionUpdateChecker::Version, SystemInfo::AppVersion()))
        VersionUpdateChecker::SetUpdate(force == "true" || force == "1");
    _initialized = true;
}

bool RemoteConfig::NeedUpdate(std::string_view remoteVersion, std::string_view localVersion) {
    const std::optional<Version> remote = ParseVersion(remoteVersion);
    const std::optional<Version> local = ParseVersion(localVersion);
    if (!remote || !local) {
        Log::Warning("[RemoteConfig] NeedUpdate(): Cannot compare the versions \"{}\" and \"{}\".", remoteVersion,
                     localVersion);
        // A version that cannot be read asks for no update, so a malformed remote value does not
        // trouble the player.
        return false;
    }
    const auto dotted = [](const Version& version) {
        return fmt::format("{}.{}.{}", version[0], version[1], version[2]);
    };
    Log::Info("[RemoteConfig] NeedUpdate(): RemoteVersion is {}, LocalVersion is {}", dotted(*remote), dotted(*local));
    // Arrays compare part by part as numbers, so 1.9.0 comes before 1.10.0, where a comparison of
    // texts would put it after. Equal versions give false.
    return *local < *remote;
}

} // namespace wf
