// The back-end's sign-in, which gives an installation an identity as a nameless guest.
#pragma once

#include "engine/base/event.h"
#include "platform/services/stand_in.h"

#include <optional>

namespace wf {

struct BackendUser {
    std::string id;

    bool IsValid() const { return !id.empty(); }
};

class AnonymousAuth {
public:
    /// What went wrong; nothing on success.
    using Failure = std::optional<std::string>;

    virtual ~AnonymousAuth() = default;

    /// The same object for as long as the same user is signed in, and null when nobody is.
    virtual std::shared_ptr<const BackendUser> CurrentUser() = 0;
    /// Answers once, on the main thread.
    virtual void SignInAnonymously(std::function<void(Failure)> callback) = 0;

    Event<> OnStateChanged;
};

/// Draws a guest's id once and keeps it in the settings.
class AnonymousAuthStandIn : public AnonymousAuth, StandIn {
public:
    AnonymousAuthStandIn() : StandIn("auth") {}

    std::shared_ptr<const BackendUser> CurrentUser() override;
    void SignInAnonymously(std::function<void(Failure)> callback) override;

private:
    std::shared_ptr<const BackendUser> _user;
};

} // namespace wf
