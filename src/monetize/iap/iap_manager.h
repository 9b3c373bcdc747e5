// The purchase catalogue, and the granting of what was bought.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(monetize): the whole manager.
class IAPManager final : public ContentManager {};

} // namespace wf
