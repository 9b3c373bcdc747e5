// Brings work to the main thread, where all of the game runs. The answers of outside services come the same way.
#pragma once

#include "engine/base/event.h"

namespace wf::TolviDispatcher {

/// Takes the calling thread for the main one, and from then on runs what is queued at the start of every frame.
void Initialize();
bool IsMainThread();
/// At once on the main thread; from any other, in the next frame.
void Run(Action action);
void RunNextFrame(Action action);

} // namespace wf::TolviDispatcher
