/*
 * Serves remote configuration in two stages. A successful fetch fills _fetched, and GetRemoteValue
 * sees those values only after ActivateRemoteValues has copied them to _active; until then, the
 * defaults hold.
 */
#include "platform/sdk/backend.h"

#include "engine/base/json.h"
#include "platform/device/system_info.h"
#include "platform/settings.h"

namespace wf {
namespace {

Backend::RemoteValues ServedValues() {
    Backend::RemoteValues values{{"AOS_Version", std::string(SystemInfo::AppVersion())}, {"ForceUpdate", "false"}};
    // Only the keys listed above can be replaced by a setting. A setting that is not a string is
    // served as its JSON text, so false becomes "false".
    for (auto& [key, value] : values) {
        if (const Json setting = Settings::GetJson("RemoteConfig." + key); !setting.is_null())
            value = setting.is_string() ? setting.get<std::string>() : setting.dump();
    }
    return values;
}

} // namespace

void BackendStandIn::CheckDependencies(std::function<void(DependencyStatus)> callback) {
    Record("CheckDependencies");
    Answer([callback](bool ok) { callback(ok ? DependencyStatus::Available : DependencyStatus::UnavailableOther); });
}

void BackendStandIn::FetchRemoteValues(std::function<void(FetchResult)> callback) {
    Record("FetchRemoteValues");
    Answer([this, callback](bool ok) {
        // Stored before the callback runs, so the callback may activate the values at once. A
        // failed fetch keeps the earlier ones.
        if (ok)
            _fetched = ServedValues();
        callback(ok ? FetchResult::Fetched : FetchResult::Failed);
    });
}

std::string BackendStandIn::GetRemoteValue(const std::string& key) const {
    const RemoteValues& values = _active.contains(key) ? _active : _defaults;
    return values.contains(key) ? values.at(key) : "";
}

void BackendStandIn::RequestPushToken(std::function<void(bool ok)> callback) {
    Record("RequestPushToken");
    Answer([this, callback](bool ok) {
        if (ok)
            OnPushTokenReceived.Raise();
        callback(ok);
    });
}

} // namespace wf
