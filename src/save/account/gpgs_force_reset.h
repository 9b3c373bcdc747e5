// A developer's way out of a cloud copy that is in the way. No screen offers it.
#pragma once

#include "engine/routine/task.h"

namespace wf::GPGSForceReset {

/// Deletes the saved game and writes the account manager's local snapshot afresh, with its save tick as it is.
Task<bool> ResetCloudWithLocalData();

} // namespace wf::GPGSForceReset
