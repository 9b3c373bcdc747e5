#pragma once

namespace wf {

/// Makes the level editor's components known to the templates.
void RegisterEditorComponents();

} // namespace wf
