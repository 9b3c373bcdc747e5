// The player's avatar and frame.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(lobby): the whole manager.
class ProfileManager final : public ContentManager {};

} // namespace wf
