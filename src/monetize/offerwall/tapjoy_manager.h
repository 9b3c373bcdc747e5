// The in-app offer wall.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(monetize): the whole manager.
class TapjoyManager final : public ContentManager {};

} // namespace wf
