// Signs the installation in to the back-end as a guest, and follows the sign-in state. The cloud save does not depend
// on it: that goes through the games service.
#pragma once

#include "core/manager.h"
#include "engine/routine/task.h"

namespace wf {

struct BackendUser;

class FirebaseAuthManager final : public CoreManager {
public:
    /// Takes over the user of an earlier run, and signs in. Ends when the back-end has answered, whatever it said.
    Task<> AuthInitialized();
    /// Null while nobody is signed in.
    std::shared_ptr<const BackendUser> GetUserInfo() const;

private:
    void AuthStateChanged();
    Task<> SignInAnonymously();

    std::shared_ptr<const BackendUser> _user;
    bool _isLogin = false;
};

} // namespace wf
