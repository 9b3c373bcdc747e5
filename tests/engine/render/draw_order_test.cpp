// The drawing order that is kept from frame to frame, against one listed afresh.

#include "engine/engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/world_test.h"

#include <functional>

namespace wf {

// Googletest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it has to stand out here beside the type's own namespace members.
void PrintTo(const DrawItem& item, std::ostream* out) {
    *out << item.node->Name() << " at " << item.opacity;
}

namespace {

// Holds one scene and one order that lives through all the changes made to it. Each check compares
// that order with one made from nothing, so a list that was wrongly kept shows up as a difference
// even when the gather itself claims that nothing changed.
class KeptOrder : public WorldTest {
protected:
    void SetUp() override {
        RegisterEngineComponents();
        // A mask's range leaves out its back order and takes in its front one. So Mask, from 0 to
        // 2, reaches Front at 2 but not Floor at 0, and Rug, from -1 to -1, reaches nothing until
        // a case below moves its front to 0. Stencil, from 3 to 6, takes in the orders of both Cup
        // and Plate, though they sit under different parents.
        Templates::Load(R"(<Templates><Style name="red" mode="Stretched" size="4 4" color="#FF0000"/><Node name="Scene">
            <SpriteRenderer name="Back" style="red" layer="Box" order="1"/>
            <SpriteRenderer name="Front" style="red" layer="Box" order="2" masking="VisibleInsideMask"/>
            <SpriteMask name="Mask" layer="Box" back="0" front="2"/>
            <SpriteRenderer name="Floor" style="red" layer="Box" order="0" masking="VisibleInsideMask"/>
            <SpriteMask name="Rug" layer="Box" back="-1" front="-1"/>
            <SortingGroup name="Group" layer="Cat" order="1">
              <SpriteRenderer name="Inside" style="red" masking="VisibleInsideMask"/>
              <SpriteRenderer name="Beside" style="red"/>
            </SortingGroup>
            <Canvas name="Sheet">
              <RectMask name="Clip" size="200 200">
                <SpriteRenderer name="Widget" style="red" size="100 100"/>
                <SpriteMask name="Pane"><SpriteRenderer name="Glass" style="red" size="50 50"/></SpriteMask>
                <Canvas name="Nested" order="1"><SpriteRenderer name="Aside" style="red" size="50 50"/></Canvas>
              </RectMask>
            </Canvas>
            <Canvas name="Board" space="World"><RectMask name="Tray" size="200 200"/></Canvas>
            <Camera name="Eye"/>
            <Node name="Shelf">
              <Node name="Left">
                <SpriteRenderer name="Cup" style="red" layer="Box" order="4"/>
                <SpriteMask name="Stencil" layer="Box" back="3" front="6"/>
              </Node>
              <Node name="Right"><SpriteRenderer name="Plate" style="red" layer="Box" order="5"/></Node>
            </Node>
          </Node></Templates>)",
                        "test.xml");
        _scene = Templates::Instantiate("Scene");
        // The first gather has nothing to keep and must list. It also uses up the changes made by
        // building the scene, so that the first case can expect none.
        ASSERT_TRUE(_kept.Gather());
    }

    /// Lists the scene again, in both orders, and says whether the kept one did so afresh.
    bool Regather() {
        // Gather once for each change: a second call would find nothing new and return false.
        const bool listed = _kept.Gather();
        const DrawOrder fresh = DrawOrder::Fresh();
        EXPECT_EQ(_kept.Items(), fresh.Items());
        // Masks are looked up through the order that an item came from, so each order is asked for
        // its own.
        EXPECT_EQ(Masks(_kept), Masks(fresh));
        return listed;
    }

    // The masks of all items in one row, in drawing order; a mask that reaches several items
    // appears once for each of them.
    static std::vector<const SpriteMask*> Masks(const DrawOrder& order) {
        std::vector<const SpriteMask*> masks;
        for (const DrawItem& item : order.Items())
            std::ranges::copy(order.MasksOf(item), std::back_inserter(masks));
        return masks;
    }

    Node* _scene = nullptr;
    DrawOrder _kept;
};

// The cases run in order on one scene, and many build on what earlier ones left behind: "Added" is
// created, given a second component and then destroyed. Moving or removing a case can change what
// a later one means.
TEST_F(KeptOrder, StandsThroughPosesAndLooksAndFollowsEveryChangeToWhatItIsMadeOf) {
    // The flag is what Gather has to return after the change: true where the order had to be
    // listed again, false where the kept one may stand. Setting a value to what it already was
    // counts as no change.
    const struct {
        const char* change;
        bool lists;
        std::function<void(Node&)> make;
    } cases[] = {
        {"nothing", false, [](Node&) {}},
        {"a visual moves", false,
         [](Node& scene) {
             // Where a visual stands is not part of the order, so a scene in which things only
             // move costs no new listing.
             scene.Need("Back").SetPosition({3, 1});
         }},
        {"a visual turns and grows", false,
         [](Node& scene) { scene.Need("Inside").SetRotation(30), scene.Need("Inside").SetScale(2); }},
        {"a colour", false, [](Node& scene) { scene.Need("Front").Need<SpriteRenderer>().SetColor(Color::White()); }},
        {"the same opacity again", false, [](Node& scene) { scene.Need("Back").SetOpacity(1); }},
        {"the same order again", false,
         [](Node& scene) { scene.Need("Back").Need<SpriteRenderer>().SetSortingOrder(1); }},
        {"a node goes out", true, [](Node& scene) { scene.Need("Back").SetActive(false); }},
        {"and comes back", true, [](Node& scene) { scene.Need("Back").SetActive(true); }},
        {"a visual is disabled", true,
         [](Node& scene) { scene.Need("Inside").Need<SpriteRenderer>().SetEnabled(false); }},
        {"and enabled", true, [](Node& scene) { scene.Need("Inside").Need<SpriteRenderer>().SetEnabled(true); }},
        {"opacity", true, [](Node& scene) { scene.Need("Group").SetOpacity(0.5f); }},
        {"opacity tweened", true, [](Node& scene) { scene.Need("Sheet").TweenOpacity(0.25f, 1), RunFrames(2); }},
        {"a sort order", true, [](Node& scene) { scene.Need("Back").Need<SpriteRenderer>().SetSortingOrder(3); }},
        {"a sort layer", true, [](Node& scene) { scene.Need("Group").Need<SortingGroup>().SetSortingLayer("Box"); }},
        {"a mask's range", true, [](Node& scene) { scene.Need("Mask").Need<SpriteMask>().SetFrontSortingOrder(3); }},
        {"a mask's layer", true, [](Node& scene) { scene.Need("Mask").Need<SpriteMask>().SetSortingLayer("Cat"); }},
        {"masking", true,
         [](Node& scene) {
             // Back is at order 3 by now and Mask has left for another layer. No mask in Box
             // reaches order 3, as Stencil begins above it, and still the change of setting alone
             // has to list.
             scene.Need("Back").Need<SpriteRenderer>().SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
         }},
        {"a new parent", true, [](Node& scene) { scene.Need("Back").SetParent(&scene.Need("Group")); }},
        {"a new place among siblings", true, [](Node& scene) { scene.Need("Widget").SetAsLastSibling(); }},
        {"a new node", true, [](Node& scene) { Node::Create("Added", &scene.Need("Clip")).Add<SpriteRenderer>(); }},
        {"a new component", true, [](Node& scene) { scene.Need("Added").Add<SpriteRenderer>(); }},
        {"a node destroyed", true, [](Node& scene) { scene.Need("Added").Destroy(), RunFrames(1); }},
        // What did not change is taken from the last list, each part from where it was then.
        {"deep in one part, beside parts that did not change", true,
         [](Node& scene) { scene.Need("Cup").Need<SpriteRenderer>().SetSortingOrder(7); }},
        {"in the part beside it, taken whole the last time", true,
         [](Node& scene) { scene.Need("Plate").Need<SpriteRenderer>().SetSortingOrder(2); }},
        {"a part that did not change goes after its sibling", true,
         [](Node& scene) { scene.Need("Left").SetAsLastSibling(); }},
        {"what a mask in an unchanged part reaches", true,
         [](Node& scene) {
             scene.Need("Plate").Need<SpriteRenderer>().SetMaskInteraction(MaskInteraction::VisibleInsideMask);
         }},
        {"opacity above parts that did not change", true, [](Node& scene) { scene.Need("Shelf").SetOpacity(0.5f); }},
        {"a node from one part into another", true,
         [](Node& scene) { scene.Need("Cup").SetParent(&scene.Need("Right")); }},
        {"a mask comes to reach what is drawn just before a group that did not change", true,
         [](Node& scene) { scene.Need("Rug").Need<SpriteMask>().SetFrontSortingOrder(0); }},
        {"a part goes out", true, [](Node& scene) { scene.Need("Shelf").SetActive(false); }},
        {"something in it changes while it is out", true,
         [](Node& scene) { scene.Need("Plate").Need<SpriteRenderer>().SetSortingOrder(6); }},
        {"and it comes back", true, [](Node& scene) { scene.Need("Shelf").SetActive(true); }},
        {"a canvas that no longer sorts itself", true,
         [](Node& scene) { scene.Need("Nested").Need<Canvas>().SetOverrideSorting(false); }},
        {"the clip moves", true,
         [](Node& scene) {
             // A clip's rectangle is part of what is kept, unlike the place of a visual, so moving
             // or resizing it lists again.
             scene.Need("Clip").SetPosition({40, 0});
         }},
        {"the clip grows", true,
         [](Node& scene) {
             scene.Need("Clip").SetSize({300, 100});
         }},
        {"what is clipped moves", false,
         [](Node& scene) {
             // The counterpart of the two cases above: the clip stays and only its content moves,
             // so the order stands.
             scene.Need("Widget").SetPosition({40, 0});
         }},
        {"a dent", true, [](Node& scene) { scene.Need("Widget").Add<Dent>(); }},
        {"the dent deepens", true, [](Node& scene) { scene.Need("Widget").Need<Dent>().scale = 0.9f; }},
        {"and darkens", true, [](Node& scene) { scene.Need("Widget").Need<Dent>().brightness = 0.8f; }},
        // A part whose nodes noted nothing still lists again when a clip or a dent in it moved.
        {"the clip moves as something beside it changes", true,
         [](Node& scene) {
             // Back lies outside the sheet. Its change starts a new listing in which the sheet
             // could be taken over whole, with the clip where it used to be.
             scene.Need("Clip").SetPosition({10, 5});
             scene.Need("Back").Need<SpriteRenderer>().SetSortingOrder(8);
         }},
        {"the dent deepens as something beside it changes", true,
         [](Node& scene) {
             // The dent's scale is assigned directly, and the change that is noted is in Back. The
             // sheet's part may be taken over only after the dent itself has been looked at.
             scene.Need("Widget").Need<Dent>().scale = 0.8f;
             scene.Need("Back").Need<SpriteRenderer>().SetSortingOrder(9);
         }},
        {"the camera, which a clip in the world is seen through", true,
         [](Node& scene) {
             // Tray is that clip, on a canvas in the world. It holds nothing to draw, and a camera
             // move still lists.
             scene.Need("Eye").SetPosition({2, 1});
         }},
        {"another scene in place of this one", true,
         [](Node& scene) {
             // The new scene is made active before the old one goes, and the frame that follows
             // belongs to the change.
             Node& other = Node::Create("Other", &World::Root());
             Node::Create("Far", &other).Add<SpriteRenderer>();
             World::SetActiveScene(other);
             scene.Destroy(), RunFrames(1);
         }},
        {"the screen", true,
         [](Node&) {
             // The scene passed in was destroyed by the case before, so this case, and any added
             // after it, must leave its argument alone.
             Screen::Resize({800, 480}, true);
         }},
    };
    for (const auto& each : cases) {
        // The cases share the same few expectations, so a failure can be told apart only by this
        // trace.
        SCOPED_TRACE(each.change);
        each.make(*_scene);
        // Regather compares the contents as well, so a case that expects false also proves that
        // the order left standing is still right.
        EXPECT_EQ(Regather(), each.lists);
    }
}

} // namespace
} // namespace wf
