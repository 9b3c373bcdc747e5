#include "stage/stage_components.h"

#include "engine/scene/templates.h"
#include "stage/game_scene.h"

namespace wf {

void RegisterStageComponents() {
    Templates::Register<GameScene>();
}

} // namespace wf
