// Decides when an ad is shown.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(monetize): the whole manager.
class AdsManager final : public ContentManager {};

} // namespace wf
