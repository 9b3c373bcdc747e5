/*
 * Turns the configured list of modules into start-up actions. ConfigureInitialize walks the list
 * and Configure picks the action by name; an entry that throws is logged and the next one still
 * gets its turn. One module gathers the workflows and another starts them, as a coroutine kept in
 * the static _entryPoint, which the boot scene polls through AreWorkflowsRunning.
 */
#include "app/startup/project_modules.h"

#include "app/startup/workflows.h"
#include "core/audio/haptic.h"
#include "core/data/config.h"
#include "engine/runtime/runtime.h"
#include "monetize/ads/ads.h"
#include "monetize/analytics/analysis.h"
#include "monetize/framework/monetization.h"
#include "monetize/iap/iap.h"
#include "save/service/preference_prefs.h"

namespace wf {

std::unique_ptr<ProjectModules> ProjectModules::Load() {
    // A failed load becomes a null value, for which contains answers false, so an unreadable file
    // and one without "Modules" take the same path.
    const Json file = Config::Load<Json>("ProjectModules").value_or(nullptr);
    if (file.contains("Modules"))
        return std::make_unique<ProjectModules>(file["Modules"]);
    Log::Error("Project Modules 에셋을 Resources 폴더에서 찾을 수 없습니다. 패키지나 어셈블리 내의 Resources 폴더도 "
               "확인하세요.");
    return std::make_unique<ProjectModules>(Json::array());
}

ProjectModules::ProjectModules(const Json& modules) : _modules(std::make_unique<Json>(modules)) {}

// Defined here because the header knows Json only by a forward declaration, and destroying the
// pointer needs the whole type.
ProjectModules::~ProjectModules() = default;

void ProjectModules::ConfigureInitialize() {
    for (const Json& module : *_modules) {
        try {
            if (!module.is_null())
                Configure(module);
        } catch (const std::exception& error) {
            Log::Error("[ProjectModules] {}: {}", module.dump(), error.what());
        }
    }
}

void ProjectModules::Configure(const Json& module) {
    // A missing key makes at() throw, and ConfigureInitialize then logs the entry and moves on.
    const std::string name = module.at("Module");
    if (name == "Analysis Event") {
        Analysis::Initialize({module.value("autoSendADSRevenue", true), module.value("autoSendIAPRevenue", true)});
    } else if (name == "Monetization") {
        const MonetizationSettingSO setting = MonetizationSettingSO::Load();
        Monetization::Configure(setting);
        ADS::Configure(setting);
        IAP::Configure(setting);
    } else if (name == "Haptic") {
        Haptic::Initialize();
    } else if (name == "Device") {
        // Without a configured rate the present one is set again, which changes nothing.
        Runtime::SetTargetFrameRate(module.value("targetFrameRate", Runtime::TargetFrameRate()));
    } else if (name == "Preference") {
        Preference::Prefs::Initialize(module.at("setting").get<Preference::PreferenceSettingSO>());
    } else if (name == "Workflow") {
        CollectWorkflows(module.at("workflows"));
    } else if (name == "Initializer") {
        // With this setting off the task is never started, so AreWorkflowsRunning stays false and
        // the boot scene does not wait.
        if (module.value("autoInitialize", true))
            _entryPoint = StartAsync();
    } else {
        throw std::invalid_argument("There is no such module");
    }
}

void ProjectModules::CollectWorkflows(const Json& names) {
    const std::vector<ProjectWorkflow> known = GameWorkflows();
    // Even an empty list now counts as present, which StartAsync tells apart from no Workflow
    // module at all. An unknown name throws half-way and keeps what was found before it: of A, X
    // and B with X unknown, only A remains to be run.
    _workflows.emplace();
    for (const Json& name : names) {
        const auto found = std::ranges::find(known, name.get<std::string>(), &ProjectWorkflow::name);
        if (found == known.end())
            throw std::invalid_argument("There is no workflow " + name.dump());
        _workflows->push_back(*found);
    }
}

Task<> ProjectModules::StartAsync() {
    // By then the other modules and the managers are set up.
    co_await NextFrame();
    if (!_workflows) {
        Log::Error("Project Workflow Module is Null");
        co_return;
    }
    const bool succeeded = co_await ExecuteWorkflows(*_workflows);
    if (!succeeded)
        Log::Error("Project Workflow Execute Fail");
}

} // namespace wf
