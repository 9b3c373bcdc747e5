// What a scene that has just been built can show, asked of the atlas ahead of its showing, so that a face that a
// character first makes in the middle of a drag, or the outline that a box shows while it is dragged, is on the
// graphics card by then.
#pragma once

#include <string>
#include <vector>

namespace wf {

class Atlas;
class DrawOrder;

/// Every rig's wardrobe, at the density of the most finely drawn rig of its kind: one that is still growing into its
/// place gets what it will wear there, and a finer picture stands in for a coarser one. Then, in the world, the masks,
/// which are drawn only when something reaches them, and the sprites of hidden nodes right under shown ones. Last, the
/// particles of these templates of effects, at the size to which they grow when set off in the world.
void LoadAhead(const DrawOrder& order, const std::vector<std::string>& effects, Atlas& atlas);

} // namespace wf
