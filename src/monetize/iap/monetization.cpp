/*
 * Loads the monetisation settings, keeps them for the rest of the game, and runs actions after a
 * delay. Each delayed action is a task started with a hidden component in the persistent world as
 * its owner; the list of runs lets them be stopped together, while the returned handle stops a
 * single one.
 */
#include "monetize/iap/monetization.h"

#include "core/data/config.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

constexpr char kRunnerName[] = "[MONETIZATION EXECUTOR]";

/// The hidden object whose life bounds the delayed calls. Its end forgets them all.
class ExecuteRunner final : public Component {};

ExecuteRunner* Runner() {
    // A node already doomed counts as absent, so Initialize creates a fresh one.
    Node* node = World::Persistent().FindDirect(kRunnerName);
    return node && !node->IsDoomed() ? node->Get<ExecuteRunner>() : nullptr;
}

Task<> RunAfter(const ExecuteRunner* /*owner*/, float delaySeconds, Action process) {
    co_await Seconds(delaySeconds);
    try {
        process();
    } catch (const std::exception& error) {
        Log::Warning("[Executor] {}", error.what());
    }
}

} // namespace

void from_json(const Json& json, MonetizationSettingSO& setting) {
    if (json.contains("AdsSetting"))
        setting.AdsSetting = ReadAdsSetting(json["AdsSetting"]);
    Config::Read(json, "UseNetworkValidate", setting.UseNetworkValidate);
    Config::Read(json, "IsActivate", setting.IsActivate);
}

std::optional<MonetizationSettingSO> LoadMonetizationSetting() {
    return Config::Load<MonetizationSettingSO>("MonetizationSetting");
}

void Monetization::Configure(MonetizationSettingSO setting) {
    _useNetworkValidate = setting.UseNetworkValidate;
    _isActivate = setting.IsActivate;
    _settings = std::move(setting);
}

void Executor::Initialize() {
    if (Runner())
        return;
    // These runs belonged to a runner that is gone.
    _runs.clear();
    Node::Create(kRunnerName, &World::Persistent()).Add<ExecuteRunner>();
}

Executor::RunHandle Executor::CallDelayExecute(float delaySeconds, Action process) {
    Initialize();
    if (!process)
        return std::nullopt;
    // Finished runs are dropped at each new call, which keeps the list from growing.
    std::erase_if(_runs, [](const Task<>& run) { return !run.IsRunning(); });
    // A delay of 0 still waits for the next frame: the action never runs inside this call.
    Task<> run = RunAfter(Runner(), std::max(delaySeconds, 0.0f), std::move(process));
    _runs.push_back(run);
    return run;
}

// Takes the empty handle that an empty action gets, and does nothing.
void Executor::CancelDelayExecute(const RunHandle& handle) {
    if (handle)
        handle->Stop();
}

void Executor::CancelAllDelayExecute() {
    // The list is emptied before the first Stop, so the loop walks its own copy.
    for (const Task<>& run : std::exchange(_runs, {}))
        run.Stop();
}

} // namespace wf
