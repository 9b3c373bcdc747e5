#include "app/components.h"

#include "app/boot/main_initializer.h"
#include "board/board_components.h"
#include "engine/engine_components.h"
#include "engine/scene/templates.h"
#include "lobby/lobby_components.h"
#include "ui/ui_components.h"

namespace wf {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterUiComponents();
    RegisterBoardComponents();
    RegisterLobbyComponents();
    Templates::Register<MainInitializer>();
}

} // namespace wf
