/*
 * Keeps the guest's sign-in state in _user and _isLogin, fed from two sides: the back-end's state
 * event and the answer to the sign-in call.
 */
#include "save/account/firebase_auth_manager.h"

#include "engine/base/log.h"
#include "platform/cloud/anonymous_auth.h"

namespace wf {

Task<> FirebaseAuthManager::AuthInitialized() {
    Services::Get<AnonymousAuth>().OnStateChanged.Add(this, &FirebaseAuthManager::AuthStateChanged);
    // Called once directly, so that a user who is already present is taken up without waiting for
    // a change.
    AuthStateChanged();
    co_await SignInAnonymously();
}

std::shared_ptr<const BackendUser> FirebaseAuthManager::GetUserInfo() const {
    return _isLogin ? Services::Get<AnonymousAuth>().CurrentUser() : nullptr;
}

void FirebaseAuthManager::AuthStateChanged() {
    const std::shared_ptr<const BackendUser> current = Services::Get<AnonymousAuth>().CurrentUser();
    // Compares the pointers, so a repeated event for the same user object neither logs nor changes
    // anything.
    if (current == _user)
        return;
    if (current && current->IsValid()) {
        Log::Info("Signed in {}", current->id);
        _isLogin = true;
    } else if (_user) {
        Log::Info("Signed out {}", _user->id);
        _isLogin = false;
    }
    _user = current;
}

Task<> FirebaseAuthManager::SignInAnonymously() {
    const Promise<AnonymousAuth::Failure> answer;
    Services::Get<AnonymousAuth>().SignInAnonymously(answer.Resolver());
    const AnonymousAuth::Failure failure = co_await answer.Answer();
    // The answer has the last word over AuthStateChanged: after a failure GetUserInfo gives null.
    _isLogin = !failure;
    if (failure)
        Log::Error("Anonymous sign-in failed: {}", *failure);
    else
        Log::Info("Signed in anonymously as guest.");
}

} // namespace wf
