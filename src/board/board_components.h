// Makes the views of the board known to the templates.
#pragma once

namespace wf {

void RegisterBoardComponents();

} // namespace wf
