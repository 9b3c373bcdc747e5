/*
 * Runs the start-up steps as one coroutine that awaits each before it begins the next. The orders
 * are checked first, which only logs, and then the list is sorted. The list is taken by value, so
 * the sorting leaves the caller's order alone.
 */
#include "app/startup/project_workflow.h"

#include "engine/base/log.h"

#include <algorithm>
#include <map>

namespace wf {
namespace {

/// A missing or shared order is a mistake, but one that start-up survives.
void CheckOrders(const std::vector<ProjectWorkflow>& workflows) {
    std::map<uint8_t, std::string> registered;
    for (const ProjectWorkflow& workflow : workflows) {
        if (!workflow.order) {
            Log::Error("[{}] WorkflowAttribute가 클래스에 정의되어 있지 않습니다.", workflow.name);
            continue;
        }
        // emplace keeps an entry that is already there and returns it. If two steps have order 3,
        // the second gets the first one's name as holder, and the clash is logged.
        const auto& [order, holder] = *registered.emplace(*workflow.order, workflow.name).first;
        if (holder == workflow.name)
            Log::Info("[{}] Order {} 등록 완료", workflow.name, order);
        else
            Log::Error("[{}] Order {}는 이미 {}에서 사용 중입니다. 중복된 Order 값은 허용되지 않습니다.", workflow.name,
                       order, holder);
    }
}

uint8_t OrderOf(const ProjectWorkflow& workflow) {
    return workflow.order.value_or(ProjectWorkflow::kLast);
}

} // namespace

Task<bool> ExecuteWorkflows(std::vector<ProjectWorkflow> workflows) {
    if (workflows.empty())
        Log::Warning("[Workflow] Workflow이 정의되어 있지 않습니다.");
    CheckOrders(workflows);
    // A step without an order counts as 255: orders 2, none and 1 run as 1, 2, none.
    std::ranges::stable_sort(workflows, {}, OrderOf);
    for (const ProjectWorkflow& workflow : workflows) {
        const FlowResult result = co_await workflow.FlowAsync();
        if (result == FlowResult::Failed)
            Log::Error("[Workflow] 워크플로우 실행 실패: {}", workflow.name);
        if (result == FlowResult::Threw)
            Log::Error("[Workflow] 워크플로우 실행 중 예외 발생: {}", workflow.name);
        if (result != FlowResult::Succeeded)
            co_return false;
        co_await NextFrame();
    }
    co_return true;
}

} // namespace wf
