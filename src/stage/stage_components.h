// Makes the stage scene and its screens known to the templates.
#pragma once

namespace wf {

void RegisterStageComponents();

} // namespace wf
