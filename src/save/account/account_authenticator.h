// The back end of the cloud save: the single steps from which AccountManager builds its flows. They work on the
// manager's two snapshots.
#pragma once

#include "engine/routine/task.h"

namespace wf {

enum class CloudRead {
    /// Nobody knows what the cloud holds.
    Failed,
    Loaded,
    /// The service says that it has no content to hand over.
    NoContent,
};

class IAccountAuthenticator : public Object {
public:
    virtual bool IsAuthenticated() const = 0;
    virtual Task<bool> AuthenticateAsync() = 0;
    /// Raises the save tick past the cloud's, and uploads the local snapshot.
    virtual Task<bool> Save() = 0;
    /// Reads the cloud snapshot.
    virtual Task<CloudRead> LoadCloudData() = 0;
    /// Applies the cloud snapshot to the device, and uploads the result.
    virtual Task<bool> SyncLocalFromCloud() = 0;
    virtual Task<bool> ClearCloudData() = 0;
    /// Starts the service, and makes the local snapshot if there is none.
    virtual bool Activate() = 0;
    virtual bool CheckLocalDataLatest() const = 0;
};

} // namespace wf
