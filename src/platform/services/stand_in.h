// The base of every stand-in: it records what it is asked, and answers as it has been told to (see ServiceMode).
#pragma once

#include "engine/base/json_fwd.h"
#include "platform/services/services.h"

#include <functional>

namespace wf {

class StandIn {
protected:
    /// Stand-ins that share a name are switched together.
    explicit StandIn(std::string name);
    ~StandIn() = default;

    ServiceMode Mode() const { return _behaviour.mode; }
    /// Real seconds before each answer.
    float Delay() const { return _behaviour.delay; }
    /// In the modes Ask and Ok.
    bool IsWorking() const { return Mode() == ServiceMode::Ask || Mode() == ServiceMode::Ok; }

    void Record(std::string_view call) const;
    void Record(std::string_view call, const Json& args) const;
    /// Calls back on the main thread, in a later frame and after the delay: with false in the mode Fail, and not at
    /// all in the mode Never.
    void Answer(std::function<void(bool ok)> callback) const;

private:
    std::string _name;
    const ServiceBehaviour& _behaviour;
};

} // namespace wf
