// The web offer wall.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(monetize): the whole manager.
class AlmediaManager final : public ContentManager {};

} // namespace wf
