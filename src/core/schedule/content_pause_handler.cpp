/*
 * Orders the steps of the penalty for leaving and of its undoing, with one flag that pairs them.
 */
#include "core/schedule/content_pause_handler.h"

#include "engine/base/log.h"

namespace wf {

void ContentPauseHandler::HandleToBackground() {
    if (_isTempFailed || !CanPause())
        return;
    Log::Info("[{}] Pausing... Saving Snapshot and applying Penalty.", _name);
    // Must come before the penalty, or coming back would restore the penalised state.
    SaveSnapshot();
    ApplyPenalty();
    _isTempFailed = true;
}

void ContentPauseHandler::HandleToForeground() {
    if (!_isTempFailed)
        return;
    Log::Info("[{}] Resuming... Restoring from Snapshot.", _name);
    RestoreSnapshot();
    _isTempFailed = false;
    ClearSnapshot();
}

} // namespace wf
