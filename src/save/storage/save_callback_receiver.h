// The unseen, lasting node through which a preference system learns that it is time to save.
#pragma once

#include "engine/base/event.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace wf {

class SaveCallbackReceiver final : public Component {
public:
    static SaveCallbackReceiver& Create(Action onFocusLost);

    /// Calls `save` every so many seconds of game time; never, when that is 0 or less.
    Task<> StartAutoSave(float interval, Action save);
};

} // namespace wf
