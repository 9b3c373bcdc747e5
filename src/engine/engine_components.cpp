#include "engine/engine_components.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/widgets/widget_components.h"

namespace wf {

void RegisterEngineComponents() {
    Templates::Register<Camera, Canvas, RectMask, SortingGroup, SpriteMask, SpriteRenderer>();
    RegisterWidgetComponents();
}

} // namespace wf
