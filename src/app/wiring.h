// Includes only point down. What a lower floor needs from a higher one is connected here.
#pragma once

namespace wf {

/// Between the making of the managers and their initialisation.
void ConnectFloors();

} // namespace wf
