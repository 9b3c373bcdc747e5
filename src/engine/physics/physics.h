// Questions to the physical world. Its inhabitants are Collider and Rigidbody.
#pragma once

#include "engine/physics/collider.h"

namespace wf::Physics {

/// Every running collider whose bounds hold this world point, triggers too, in the order of their enabling.
std::vector<Collider*> OverlapPoint(Vec2 point);

} // namespace wf::Physics
