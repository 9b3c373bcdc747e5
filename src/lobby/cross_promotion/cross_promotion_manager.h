// Offers our other games.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(lobby): the whole manager.
class CrossPromotionManager final : public ContentManager {};

} // namespace wf
