#include "platform/services/stand_in.h"

#include "platform/main_thread_queue.h"
#include "platform/services/call_log.h"

#include <map>

namespace wf {
namespace {

auto& Behaviours() {
    // Each StandIn keeps a reference to its entry. A std::map does not move its entries when
    // others are added, so those references stay valid.
    static std::map<std::string, ServiceBehaviour, std::less<>> behaviours;
    return behaviours;
}

} // namespace

bool Services::SetBehaviour(std::string_view name, ServiceBehaviour behaviour) {
    InstallStandIns();
    const auto found = Behaviours().find(name);
    if (found == Behaviours().end())
        return false;
    found->second = behaviour;
    return true;
}

std::vector<std::string> Services::Names() {
    InstallStandIns();
    std::vector<std::string> names;
    for (const auto& [name, behaviour] : Behaviours())
        names.push_back(name);
    return names;
}

// _name is declared before _behaviour, so it is already set when it serves as the key.
StandIn::StandIn(std::string name) : _name(std::move(name)), _behaviour(Behaviours()[_name]) {}

void StandIn::Record(std::string_view call) const {
    CallLog::Record(_name, call);
}

void StandIn::Record(std::string_view call, const Json& args) const {
    CallLog::Record(_name, call, args);
}

void StandIn::Answer(std::function<void(bool ok)> callback) const {
    // Mode and delay are read when the question is asked; a later SetBehaviour does not change an
    // answer already under way.
    if (Mode() != ServiceMode::Never)
        MainThreadQueue::PostAfter(_behaviour.delay, std::bind_front(std::move(callback), IsWorking()));
}

} // namespace wf
