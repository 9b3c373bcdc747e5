// The outside world. Each service is an interface, and is served by its local stand-in unless another is provided:
//
//     Services::Get<Vibrator>().Vibrate(30);
//
// The stand-ins are listed in stand_ins.cpp. Main thread only.
#pragma once

#include "engine/base/enum_names.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

/// How a stand-in answers.
enum class ServiceMode {
    Ask,   ///< as for a player: it asks where there is a choice, and otherwise succeeds
    Ok,    ///< with success, asking nobody
    Fail,  ///< with failure
    Never, ///< not at all
};
WF_ENUM_NAMES(ServiceMode, Ask, Ok, Fail, Never);

struct ServiceBehaviour {
    ServiceMode mode = ServiceMode::Ask;
    /// Real seconds before each answer.
    float delay = 0;
};

class Services {
public:
    template <class Interface>
    static Interface& Get() {
        InstallStandIns();
        return *Slot<Interface>();
    }

    /// Replaces a service, before the game has begun to use it.
    template <class Interface>
    static void Provide(std::unique_ptr<Interface> service) {
        InstallStandIns();
        Slot<Interface>() = std::move(service);
    }

    /// Tells the stand-ins of that name ("store", "network") how to answer from now on. False for an unknown name.
    static bool SetBehaviour(std::string_view name, ServiceBehaviour behaviour);
    static std::vector<std::string> Names();

private:
    static void InstallStandIns();

    template <class Interface>
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> service;
        return service;
    }
};

} // namespace wf
