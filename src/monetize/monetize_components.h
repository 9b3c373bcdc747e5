// The components of ads, offer walls and the rest of the money-making side, by the names that templates use.
#pragma once

namespace wf {

void RegisterMonetizeComponents();

} // namespace wf
