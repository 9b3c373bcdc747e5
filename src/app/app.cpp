#include "app/app.h"

#include "app/components.h"
#include "app/global_game_dispatcher.h"
#include "app/managers.h"
#include "app/save_bootstrap.h"
#include "app/startup/project_modules.h"
#include "app/wiring.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/tolvi_dispatcher.h"
#include "engine/base/random.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "platform/device/system_info.h"
#include "platform/files.h"
#include "platform/network/real_connectivity.h"
#include "platform/settings.h"
#include "save/prefs.h"

#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wf {
namespace {

/// Unless this setting is on, the connectivity checks are answered locally and nothing leaves the machine.
constexpr char kRealProbesSetting[] = "Network.RealProbes";

void SetUpPlatform(const AppOptions& options) {
#ifdef __GLIBC__
    // Large blocks go to the system and back. Left to itself, the allocator raises this bar whenever a large block is
    // given back (a faded title's picture, say), and then keeps blocks below it in its heap, which fragments and grows
    // stage after stage.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Past a file size limit a write fails as on a full disk, and is handled as such, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!options.dataDir.empty())
        Files::SetDataDir(options.dataDir);
    if (options.editor)
        Files::SetDataDir(Files::DataPath("editor"));
    if (!options.language.empty())
        SystemInfo::SetLanguage(options.language);
    if (Settings::GetBool(kRealProbesSetting))
        Services::Provide<Connectivity>(std::make_unique<RealConnectivity>());
    Random::Seed(options.seed);
}

} // namespace

App::App(const AppOptions& options) {
    SetUpPlatform(options);
    TolviDispatcher::Initialize();
    RegisterComponents();
    CreateManagers();
    SaveBootstrap::Connect(/*startAfresh=*/options.editor);
    ConnectFloors();

    _modules = ProjectModules::Load();
    _modules->ConfigureInitialize();
    Main::Initialize();
    if (!options.stagesDir.empty())
        Main::Data().LoadStageData(options.stagesDir);
    // PENDING(monetize): Main::Soooooooo = Templates::Instantiate("Sosososo", &Main::Instance())->Get<Sosososo>();
    GlobalGameDispatcher::Create();

    World::AddScene(options.editor ? SceneName::Editor : SceneName::Boot);
}

App::~App() {
    Runtime::SetFocus(false);
    // The game may have been in the background already, with a write that has failed since.
    Prefs::SaveAllAndWait();
    Settings::Save();
    Main::Clear();
    World::Shutdown();
    // What the closing screens put right as they go (fish still in flight, a guide left half-way) is written too.
    Prefs::SaveAllAndWait();
    Main::Shutdown();
}

} // namespace wf
