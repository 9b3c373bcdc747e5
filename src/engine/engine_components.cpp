/*
 * Makes the engine's component classes known to Templates in one call, leaving the widgets to a
 * function of their own. A new engine component is added to one of these lists, along with its
 * header.
 */
#include "engine/engine_components.h"

#include "engine/animation/rig.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/widgets/widget_components.h"

namespace wf {

void RegisterEngineComponents() {
    Templates::Register<Collider>();
    Templates::Register<Camera, Canvas, RectMask, SortingGroup, SpriteMask, SpriteRenderer>();
    RegisterWidgetComponents();
    Templates::Register<Particles, Rig>();
}

} // namespace wf
