#include "engine/engine_components.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"

namespace wf {

void RegisterEngineComponents() {
    Templates::Register<Camera, Canvas, RectMask, SortingGroup, SpriteMask, SpriteRenderer>();
}

} // namespace wf
