// The lobby's queue of reward animations and popups.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(ui): the whole manager.
class AnnoyManager final : public ContentManager {};

} // namespace wf
