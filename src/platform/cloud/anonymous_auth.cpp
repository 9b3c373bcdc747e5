/*
 * Signs an installation in as a guest whose id is kept in the settings, and builds the user object
 * from that id when first asked.
 */
#include "platform/cloud/anonymous_auth.h"

#include "platform/settings.h"
#include "platform/uuid.h"

namespace wf {
namespace {

constexpr std::string_view kUserSetting = "AnonymousUserId";

} // namespace

std::shared_ptr<const BackendUser> AnonymousAuthStandIn::CurrentUser() {
    // An object already made is kept, so callers get the same pointer each time.
    if (const std::string id = Settings::GetString(kUserSetting); !_user && !id.empty())
        _user = std::make_shared<BackendUser>(BackendUser{id});
    return _user;
}

void AnonymousAuthStandIn::SignInAnonymously(std::function<void(Failure)> callback) {
    Record("SignInAnonymously");
    Answer([this, callback](bool ok) {
        if (!ok)
            return callback("The service cannot be reached.");
        // CurrentUser also picks up an id saved by an earlier run, so a new one is drawn only when
        // there is none. It is stored before the event is raised, so that handlers already find
        // the user.
        if (!CurrentUser()) {
            Settings::SetString(kUserSetting, NewUuid());
            OnStateChanged.Raise();
        }
        callback(std::nullopt);
    });
}

} // namespace wf
