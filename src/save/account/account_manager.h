// The cloud save, as the settings screen's two buttons run it. Nothing goes to the cloud by itself.
//
// The device may overwrite the cloud only when its copy is not older by save tick. A cloud copy replaces the device's
// progress only when its stage is higher and the player confirms it.
#pragma once

#include "core/manager.h"
#include "engine/base/event.h"
#include "save/account/account_authenticator.h"
#include "save/account/account_data.h"

namespace wf {

/// The alert that asks whether to take the cloud's progress. To say yes, it runs SyncLocalFromCloud first.
class IAccountAlert {
public:
    virtual void Set() = 0;
    /// Set by whoever waits for the answer, and called once for each opening.
    std::function<void(bool confirmed)> OnComplete;

protected:
    ~IAccountAlert() = default;
};

class AccountManager final : public ContentManager {
public:
    /// The name of the saved game.
    static constexpr char SaveKey[] = "account_save.json";

    bool Initialize() override;

    // The flows. One that is asked for while another runs waits for its turn.

    /// True when the device's progress has reached the cloud.
    Task<bool> ProcessSave();
    /// True when the cloud's progress was further on and the player took it.
    Task<bool> ProcessLoad();
    /// Signs in, and then uploads or asks the player, depending on which copy is newer.
    Task<bool> ProcessAuthentication();
    /// Asks the player if the cloud copy that was read last is the newer one.
    Task<bool> OpenSyncUI();
    Task<bool> ClearCloudData();

    // Single steps.

    Task<bool> Save();
    Task<bool> SyncLocalFromCloud();

    IAccountAuthenticator* Authenticator() const { return _authenticator.get(); }
    /// Null until a flow has made it.
    const AccountData* LocalData() const { return _localData ? &*_localData : nullptr; }
    /// Null until a flow has read it.
    const AccountData* CloudData() const { return _cloudData ? &*_cloudData : nullptr; }
    void SetLocalData(std::optional<AccountData> data) { _localData = std::move(data); }
    void SetCloudData(std::optional<AccountData> data) { _cloudData = std::move(data); }

    // For the app to connect.

    /// Shows the alert; null when there is none to show.
    std::function<IAccountAlert*()> ShowAccountAlert;
    /// The player has taken the cloud's progress: the time to check the packs' purchases.
    Event<> OnRestored;

private:
    using Flow = Task<bool> (AccountManager::*)();

    Task<bool> Enqueue(Flow flow);
    Task<bool> RunAfter(Task<bool> earlier, Flow flow);

    Task<bool> SaveFlow();
    Task<bool> LoadFlow();
    Task<bool> AuthenticationFlow();
    Task<bool> SyncFlow();
    Task<bool> ClearFlow();

    Task<CloudRead> TryConnectAndFetch();
    Task<bool> Authenticate();
    Task<CloudRead> LoadCloudData();
    Task<bool> ProcessResolveConflict();
    static Task<bool> WaitForUIConfirm(IAccountAlert& alert);

    std::unique_ptr<IAccountAuthenticator> _authenticator;
    std::optional<AccountData> _localData;
    std::optional<AccountData> _cloudData;
    Task<bool> _lastFlow;
};

} // namespace wf
