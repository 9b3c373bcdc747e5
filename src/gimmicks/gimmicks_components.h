// Makes the views of cats, gimmicks and ropes known to the templates.
#pragma once

namespace wf {

void RegisterGimmicksComponents();

} // namespace wf
