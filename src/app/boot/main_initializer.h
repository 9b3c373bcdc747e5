// The controller of the boot scene, which is the first to open and stays for the whole run. It shows the splash until
// start-up has come far enough, loads the first play scene, and warns the player whenever the device is offline.
#pragma once

#include "engine/routine/task.h"
#include "engine/scene/node.h"

namespace wf {

class IAccountAlert;
class UI_AccountAlert;
class UI_ApologizeAlert;
class UI_Loader;

class MainInitializer final : public Component {
public:
    /// Null where there is no boot scene.
    static IAccountAlert* ShowAccountAlert();

private:
    void OnCreate() override;
    void OnStart() override { Boot(); }
    void OnDestroy() override;

    Task<> Boot();
    Task<> CheckNetwork();
    Task<> RepairSave();
    void SetNetworkWarning(bool warning);

    UI_Loader* _loader = nullptr;
    Node* _networkWarning = nullptr;
    UI_ApologizeAlert* _apologizeAlert = nullptr;
    static inline Handle<UI_AccountAlert> _accountAlert;
};

} // namespace wf
