/*
 * Calls the registration function of each area in turn, and App does so before it creates the
 * managers or adds a scene.
 */
#include "app/components.h"

#include "app/boot/main_initializer.h"
#include "board/board_components.h"
#include "collection/collection_components.h"
#include "editor/editor_components.h"
#include "engine/engine_components.h"
#include "engine/scene/templates.h"
#include "events/events_components.h"
#include "gimmicks/gimmicks_components.h"
#include "lobby/lobby_components.h"
#include "monetize/monetize_components.h"
#include "shop/shop_components.h"
#include "stage/stage_components.h"
#include "ui/ui_components.h"

namespace wf {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterUiComponents();
    RegisterBoardComponents();
    RegisterGimmicksComponents();
    RegisterStageComponents();
    RegisterLobbyComponents();
    RegisterMonetizeComponents();
    RegisterEditorComponents();
    RegisterShopComponents();
    RegisterCollectionComponents();
    RegisterEventsComponents();
    // The boot scene's controller belongs to this folder, which has no registration function
    // besides this one, so it is registered by hand.
    Templates::Register<MainInitializer>();
}

} // namespace wf
