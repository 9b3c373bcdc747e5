// The modules that are set up before anything else, as assets/config/ProjectModules.json lists them. Each has one
// start-up action; the last two collect the workflows and set them going.
#pragma once

#include "app/startup/project_workflow.h"
#include "engine/base/json_fwd.h"

namespace wf {

class ProjectModules final : public Object {
public:
    /// A file that cannot be read is logged, and gives no modules.
    static std::unique_ptr<ProjectModules> Load();
    /// `modules` is an array of objects, each with the name of its "Module" and its settings. Nulls are skipped.
    explicit ProjectModules(const Json& modules);
    ~ProjectModules() override;

    /// Runs every module's action, in the order of the list.
    void ConfigureInitialize();
    /// False once the workflows have ended, for better or worse, and when there was nothing to start them.
    static bool AreWorkflowsRunning() { return _entryPoint.IsRunning(); }

private:
    void Configure(const Json& module);
    void CollectWorkflows(const Json& names);
    Task<> StartAsync();

    std::unique_ptr<const Json> _modules;
    std::optional<std::vector<ProjectWorkflow>> _workflows;
    static inline Task<> _entryPoint;
};

} // namespace wf
