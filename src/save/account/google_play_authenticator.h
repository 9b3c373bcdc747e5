// The cloud save's back end on the games service: one saved game that holds the snapshot's JSON text and nothing else.
// Reading and writing have a time limit. Signing in and clearing take as long as the service takes.
#pragma once

#include "save/account/account_authenticator.h"

#include <string>

namespace wf {

class AccountManager;

class GooglePlayAuthenticator final : public IAccountAuthenticator {
public:
    explicit GooglePlayAuthenticator(AccountManager& account) : _account(account) {}

    bool IsAuthenticated() const override { return _isAuthenticated; }
    Task<bool> AuthenticateAsync() override;
    Task<bool> Save() override;
    Task<CloudRead> LoadCloudData() override;
    Task<bool> SyncLocalFromCloud() override;
    Task<bool> ClearCloudData() override;
    bool Activate() override;
    bool CheckLocalDataLatest() const override;

private:
    Task<CloudRead> Download();
    Task<bool> Upload(std::string bytes);
    void RaiseSaveTick();

    AccountManager& _account;
    bool _isAuthenticated = false;
};

} // namespace wf
