// The player's avatar and frame.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(journey): the whole manager.
class ProfileManager final : public ContentManager {};

} // namespace wf
