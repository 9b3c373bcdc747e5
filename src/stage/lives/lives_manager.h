// The player's lives.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(stage): the whole manager.
class LivesManager final : public ContentManager {};

} // namespace wf
