/*
 * Hangs a component on a persistent node that runs one action whenever focus is lost and, through
 * a separate coroutine, another at a fixed interval, waiting before the first call as well.
 */
#include "save/storage/save_callback_receiver.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"

namespace wf {

SaveCallbackReceiver& SaveCallbackReceiver::Create(Action onFocusLost) {
    auto& receiver = Node::Create("[SAVE CALLBACK RECEIVER]", &World::Persistent()).Add<SaveCallbackReceiver>();
    Runtime::OnFocusChanged.Add(&receiver, [onFocusLost = std::move(onFocusLost)](bool hasFocus) {
        if (!hasFocus)
            onFocusLost();
    });
    return receiver;
}

Task<> SaveCallbackReceiver::StartAutoSave(float interval, Action save) {
    while (interval > 0) {
        co_await Seconds(interval);
        save();
    }
}

} // namespace wf
