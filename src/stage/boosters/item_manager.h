// The boosters of a stage.
#pragma once

#include "core/manager.h"

namespace wf {

// PENDING(stage): the whole manager.
class ItemManager final : public ContentManager {};

} // namespace wf
