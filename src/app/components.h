// Makes every folder's components and screens known to the templates.
#pragma once

namespace wf {

void RegisterComponents();

} // namespace wf
