/*
 * Exercises pools, scene switches, the camera and themed resources together, on a small set of
 * templates declared in XML. The test entities and the loading overlay append to one shared
 * history, which lets a test compare the order of events across managers. The managers live in
 * Main, and time moves only when a test runs frames or seconds.
 */
#include "core/boot/loading.h"
#include "core/core_test.h"
#include "core/data/data_manager.h"
#include "core/objects/object_manager.h"
#include "core/objects/pool_manager.h"
#include "core/resources/resource_manager.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/scenes/screen_manager.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "engine/engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global because the entities that write to it are created from templates and have no way to reach
// the fixture. The fixture's constructor clears it, or entries would leak from one test into the
// next.
std::vector<std::string> gHistory;

struct Pebble : Entity {
    void OnRelease() override { gHistory.push_back("released"); }
};

struct Room : SceneBase {
    bool Initialize() override {
        // The number is how many scenes exist at the moment this one initialises, which shows
        // whether an old scene was already gone.
        gHistory.push_back(fmt::format("{} of {}", SceneNode().Name(), World::Scenes().size()));
        return SceneBase::Initialize();
    }
};

// Neither method runs the Action it is given, and the switch below still completes, so a switch
// cannot depend on that callback.
struct Curtain : LoadingOverlay {
    void Show(LoadingType, bool, Action) override { gHistory.push_back("covered"); }
    void Hide(bool, Action) override { gHistory.push_back("uncovered"); }
    LoadingType CurrentLoadingType() const override { return {}; }
};

class CoreScenes : public CoreTest {
protected:
    // The member initialisers below run before this body, so their managers are already in Main
    // when the last two join. Main::Initialize() has to come after all of them, and templates must
    // be registered before XML that names them is loaded.
    CoreScenes() {
        gHistory.clear();
        RegisterEngineComponents();
        Templates::Register<Pebble, Room>();
        Templates::Load(
            R"(<Templates><Pebble/><Room name="Hall"/><Room name="Attic"><Use template="MainCamera"/></Room></Templates>)",
            "test");
        Main::Add<ResourceManager>();
        Main::Add<DataManager>();
        Main::Initialize();
    }

    // Added out of order: the core managers are cleared first all the same.
    ObjectManager& objects = Main::Add<ObjectManager>();
    PoolManager& pools = Main::Add<PoolManager>();
    ScreenManager& screen = Main::Add<ScreenManager>();
    SceneManagerEx& scenes = Main::Add<SceneManagerEx>();
};

TEST_F(CoreScenes, PoolsHandOutTheLatestIdleNodeUnderANewLife) {
    Pebble* first = objects.Instantiate<Pebble>();
    Pebble* second = objects.Instantiate<Pebble>();
    const Handle<Pebble> handle = first;
    objects.Destroy(second);
    objects.Destroy(first);
    // Destroying an idle object again is ignored: no third "released", and the node does not enter
    // the pool twice.
    objects.Destroy(first);
    EXPECT_THAT(gHistory, ElementsAre("released", "released"));

    Node& shelf = Node::Create("Shelf");
    // The first pebble was returned last, so it is handed out first, now active and under the new
    // parent.
    EXPECT_EQ(objects.Instantiate<Pebble>({}, &shelf), first);
    EXPECT_TRUE(first->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(first->GetNode().Parent(), &shelf);
    // The address is the same as when the handle was made, but the handle belongs to the earlier
    // life and must not come back to life with the node.
    EXPECT_FALSE(handle);

    pools.RegisterPool("Copies", first->GetNode());
    EXPECT_TRUE(pools.Pop("Copies")->Get<Pebble>());
    EXPECT_EQ(objects.Instantiate<Pebble>("Boulder"), nullptr);
    EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("Boulder")));
}

TEST_F(CoreScenes, NothingPooledOutlivesAStage) {
    // Called before counting so that a node it may create on first use is already in the baseline.
    World::Persistent();
    const size_t nodes = World::NodeCount();
    objects.Instantiate<Pebble>();
    // Three states are covered: in use, switched off, and idle in the pool. The destroyed pebble
    // accounts for one "released", so Main::Clear() adds just one more, yet all their nodes must
    // go.
    objects.Instantiate<Pebble>()->GetNode().SetActive(false);
    objects.Destroy(objects.Instantiate<Pebble>());
    Main::Clear();
    RunFrames(1);
    EXPECT_THAT(gHistory, ElementsAre("released", "released"));
    EXPECT_EQ(World::NodeCount(), nodes);
}

TEST_F(CoreScenes, ASwitchHappensOnceAndBehindTheOverlay) {
    Curtain curtain;
    Main::SetLoader(&curtain);
    Node::Create(SceneName::Boot, &World::Root());
    scenes.LoadSceneAsync("Hall");
    RunFrames(1);
    objects.Instantiate<Pebble>();

    scenes.SwitchAsync("Attic");
    // A request during a switch is dropped and not queued: the history goes on to Attic and never
    // returns to Hall by itself.
    scenes.SwitchAsync("Hall");
    EXPECT_EQ(TimesLogged("[SceneManagerEx] Already switching. Ignored: Hall"), 1);
    // After 0.45 seconds the old scene is still current; by 0.65 the new one is up and uncovered.
    // The live pebble is released in between, behind the overlay and before Attic initialises.
    RunSeconds(0.45f);
    EXPECT_TRUE(scenes.IsCurrent("Hall"));
    RunSeconds(0.2f);
    EXPECT_THAT(gHistory, ElementsAre("Hall of 2", "covered", "released", "Attic of 2", "uncovered"));

    // Without a loader the switch must still finish, just with nothing to cover it.
    Main::SetLoader(nullptr);
    scenes.SwitchAsync("Hall");
    RunSeconds(1);
    EXPECT_TRUE(scenes.IsCurrent("Hall"));
    EXPECT_FALSE(scenes.IsSwitching());

    scenes.Reload();
    RunFrames(2);
    EXPECT_EQ(gHistory.back(), "Hall of 1");
}

TEST_F(CoreScenes, TheCameraFitsTheBoardAndFollowsTheWindow) {
    Node& scene = World::AddScene("Attic");
    scene.SetName(SceneName::Game);
    RunFrames(1);
    StageState::CurrentStage = std::make_shared<StageData>(StageData{.Difficulty = Difficulty::Hard});
    BoardExtent board{{7, 9}, {3, 4}};
    // Captures the board by reference, so changing it later is enough for the next SetCamera() to
    // see the new size.
    screen.CurrentBoard = [&] { return board; };

    screen.SetCamera();
    // Height decides here: the width of 7 and half a cell on each side would need only 4 * 16 / 9
    // = 7.11. The dimmer then covers the whole view, 2 * 9.5 = 19 high and 19 * 9 / 16 = 10.6875
    // wide.
    EXPECT_EQ(screen.Camera()->OrthographicSize(), 9.5f);
    EXPECT_THAT(screen.Camera()->GetNode().Position(), IsNear(3, 3.5f));
    EXPECT_THAT(scene.Need("Dim_OverCat").Size(), IsNear(10.6875f, 19));
    EXPECT_THAT(scene.Need("Background").Scale(), IsNear(1.9f, 1.9f));
    EXPECT_EQ(scene.Need<SpriteRenderer>("Background").GetSprite()->name, "Background_Hard");

    board.size.x = 11;
    screen.SetCamera();
    // Now width decides: (11 + 1) / 2 = 6 is half the view's width, and 6 * 16 / 9 = 10.6667 half
    // its height.
    EXPECT_THAT(screen.CameraSize(), IsNear(6, 10.6667f));
    Screen::Resize({500, 1000});
    // No SetCamera() call is needed after a resize, only a frame. The window is now twice as high
    // as wide, so half the height becomes 6 * 2 = 12.
    RunFrames(1);
    EXPECT_THAT(screen.CameraSize(), IsNear(6, 12));

    // The editor keeps 600 design pixels at the top and 400 at the bottom for its tools: the board and half a cell
    // round it fill the 1080 x 1160 between them, 90 pixels a cell, and stand in their middle.
    scene.SetName(SceneName::Editor);
    screen.SetClearance(Insets{.top = 600, .bottom = 400});
    EXPECT_THAT(Screen::Size(), IsNear(1080, 2160));
    EXPECT_THAT(screen.CameraSize(), IsNear(6, 12));
    // The free band's middle lies (600 - 400) / 2 = 100 pixels below the screen's, so the camera
    // stands 100 / 90 cells above the board's centre at 4.
    EXPECT_THAT(screen.CameraPosition(), IsNear(3, 4 + 100.0f / 90));
    // The stage is still Hard, but the editor shows the normal background whatever the stage says.
    EXPECT_EQ(scene.Need<SpriteRenderer>("Background").GetSprite()->name, "Background_Normal");

    // Before the editor has a board, the room fills the view the camera has.
    screen.CurrentBoard = [] { return std::nullopt; };
    screen.SetCamera();
    const float scale = 0.2f * screen.Camera()->OrthographicSize();
    EXPECT_TRUE(scene.Need("Background").IsActive());
    EXPECT_THAT(scene.Need("Background").Scale(), IsNear(scale, scale));
}

TEST_F(CoreScenes, AThemeCoversOnlyTheAssetsThatItHas) {
    Templates::Load(R"(<Templates><Node name="Night/Hall"/></Templates>)", "theme");
    ResourceManager& resources = Main::Resource();
    // Fetched before the merge, to prove afterwards that a name the theme lacks still leads to the
    // very same blueprint.
    const Blueprint* attic = resources.Get<Blueprint>("Attic");
    resources.LoadMerge<Blueprint>("Night");
    EXPECT_EQ(resources.Get<Blueprint>("Hall"), resources.Get<Blueprint>("Night/Hall"));
    EXPECT_EQ(resources.Get<Blueprint>("Attic"), attic);
    // Names are separate for each type: Hall exists as a blueprint but not as a sprite. IsExist()
    // asks silently, while Get() logs the one problem expected below.
    EXPECT_FALSE(resources.IsExist<Sprite>("Hall"));
    EXPECT_FALSE(resources.Get<Sprite>("Hall"));
    EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("Get<Sprite>(Hall): Failed to get resource.")));
}

TEST_F(CoreScenes, AThemesMaterialsStandInForTheirNamesAndEachThemeReplacesTheLast) {
    ResourceManager& resources = Main::Resource();
    EXPECT_EQ(resources.TryGetMaterial("Scroll")->Name(), "Scroll");
    resources.LoadMerge<Material>("ConceptMaterials/MoonCatsle");
    EXPECT_EQ(resources.TryGetMaterial("SkyCatsle_Sky")->Name(), "ConceptMaterials/MoonCatsle/SkyCatsle_Sky");
    // Both themes have a material of this short name, and the theme merged last wins.
    resources.LoadMerge<Material>("ConceptMaterials/SkyCatsle");
    EXPECT_EQ(resources.TryGetMaterial("SkyCatsle_Sky")->Name(), "ConceptMaterials/SkyCatsle/SkyCatsle_Sky");
    EXPECT_EQ(resources.TryGetMaterial("Scroll")->Name(), "Scroll") << "what a theme lacks stays as it was";
    // Unlike Get(), a miss here is not logged, as the empty problem list confirms.
    EXPECT_FALSE(resources.TryGetMaterial("Nothing"));
    EXPECT_THAT(Log::TakeProblems(), testing::IsEmpty());
}

} // namespace
} // namespace wf
