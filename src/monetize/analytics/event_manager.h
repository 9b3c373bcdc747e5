// The bridge from the game to analytics.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(monetize): the whole manager.
class EventManager final : public ContentManager {};

} // namespace wf
