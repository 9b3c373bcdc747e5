#include "gimmicks/gimmicks_components.h"

#include "engine/scene/templates.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

void RegisterGimmicksComponents() {
    Templates::Register<CatObject>();
}

} // namespace wf
