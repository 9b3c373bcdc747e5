// The shapes of boards: a rectangle with pieces carved out of it, most often symmetrically.
#pragma once

#include "engine/base/random.h"
#include "stagegen/model/grid.h"

namespace wf::stagegen {

/// A connected floor that spans the size exactly, in the lower left corner of the frame.
Bits DrawOutline(Random& random, Vec2i size);

} // namespace wf::stagegen
