// Pictures taken with the real GL renderer, and read back pixel by pixel.

#include "engine/animation/rig.h"
#include "engine/engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/widgets/label.h"
#include "engine/window/offscreen.h"
#include "engine/world_test.h"

namespace wf {
namespace {

// Packed as AtPixel packs them, red in the highest byte and no alpha. Black is also what a pixel
// reads where nothing was drawn and no camera sets a background.
constexpr uint32_t kBlack = 0, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// A disc is about 3.5 units across.
constexpr const char* kStyles = R"(
    <Style name="square" mode="Stretched" size="4 4"/>
    <Style name="red" style="square" color="#FF0000"/>
    <Style name="green" style="square" color="#00FF00"/>
    <Style name="blue" style="square" color="#0000FF"/>
    <Style name="disc" sprite="Kit_Close" scale="4"/>)";

// Builds a scene from a few lines of markup and reads single pixels of it back. Points can be
// given in window pixels, in the screen's design pixels or in world units; each kind is turned
// into the one before it.
class Rendering : public WorldTest {
protected:
    // The component types are registered first, since the markup names them as tags. The children
    // go under one node, which is returned live, so a test can change the scene between pictures.
    static Node& Build(std::string_view children) {
        RegisterEngineComponents();
        Templates::Load(fmt::format(R"(<Templates>{}<Node name="Subject">{}</Node></Templates>)", kStyles, children),
                        "test.xml");
        return *Templates::Instantiate("Subject");
    }

    // Made at the first picture and then kept, so what it has loaded carries over from one picture
    // to the next. A test that makes a Renderer of its own calls this first, as the offscreen
    // window brings the GL context.
    Renderer& GetRenderer() { return (_offscreen ? *_offscreen : _offscreen.emplace()).renderer; }

    // Takes a whole new picture for each pixel asked for, so a change to the scene shows in the
    // very next call. Row 0 is the top of the window.
    uint32_t AtPixel(Vec2i pixel) {
        const Bitmap picture = GetRenderer().Capture();
        const uint8_t* rgba = picture.At(pixel.x, pixel.y);
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }
    // Design pixels count upwards from the bottom, window pixels downwards from the top; ToWindow
    // turns one into the other.
    uint32_t OnScreen(Vec2 point) { return AtPixel(Screen::ToWindow(point)); }
    uint32_t InWorld(Vec2 point) { return OnScreen(Camera::MainView().Point(point)); }

private:
    std::optional<Offscreen> _offscreen;
};

TEST_F(Rendering, SortsByLayerThenOrderThenHierarchyAndGroupsTakeOnePlace) {
    Node& scene = Build(R"(
        <SpriteRenderer name="A" style="red" layer="Cat" order="-5"/>
        <SpriteRenderer name="B" style="green" layer="Box" order="9"/>
        <SortingGroup name="Group" layer="Box" order="8"><SpriteRenderer style="blue" layer="UI" order="99"/></SortingGroup>)");
    // The layer decides before the order: A at -5 on Cat covers B at 9 on Box.
    EXPECT_EQ(InWorld({0, 0}), kRed);
    scene.Need<SpriteRenderer>("A").SetSortingLayer("Box");
    EXPECT_EQ(InWorld({0, 0}), kGreen);
    scene.Need<SortingGroup>("Group").SetSortingOrder(9);
    // At 9 the group ties with B and wins by coming later in the hierarchy. The UI layer and the
    // order 99 inside it count only within the group, or blue would have been on top from the
    // start.
    EXPECT_EQ(InWorld({0, 0}), kBlue);
    scene.Need("Group").SetActive(false);
    scene.Need<SpriteRenderer>("B").SetEnabled(false);
    EXPECT_EQ(InWorld({0, 0}), kRed);
}

TEST_F(Rendering, AMaskActsByItsShapeAndOnlyWithinItsRange) {
    Node& scene = Build(R"(
        <SpriteMask style="disc" layer="Cat" back="2" front="3"/>
        <SortingGroup name="Cat" layer="Cat"><SpriteRenderer name="Body" style="red"/></SortingGroup>)");
    using enum MaskInteraction;
    // The middle lies inside the disc. The corner at 1.6, 1.6 is about 2.26 from the centre,
    // outside the disc's radius of some 1.75 but still on the square, which reaches to 2. With a
    // range from 2 to 3, order 3 is masked while 2 and 4 are not.
    const struct {
        MaskInteraction interaction;
        const char* layer;
        int order;
        uint32_t middle, corner;
    } cases[] = {
        {None, "Cat", 3, kRed, kRed},
        {VisibleOutsideMask, "Cat", 3, kBlack, kRed},
        {VisibleOutsideMask, "Cat", 2, kRed, kRed},
        {VisibleOutsideMask, "Cat", 4, kRed, kRed},
        {VisibleOutsideMask, "Box", 3, kRed, kRed},
        {VisibleInsideMask, "Cat", 3, kRed, kBlack},
        {VisibleInsideMask, "Cat", 4, kBlack, kBlack},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} on {} at {}", each.interaction, each.layer, each.order));
        scene.Need<SpriteRenderer>("Body").SetMaskInteraction(each.interaction);
        // The mask is outside the group, so the group's layer and order, not those of Body, decide
        // whether it reaches Body.
        scene.Need<SortingGroup>("Cat").SetSortKey({SortingLayer(each.layer), each.order});
        EXPECT_EQ(InWorld({0, 0}), each.middle);
        EXPECT_EQ(InWorld({1.6f, 1.6f}), each.corner);
    }
}

TEST_F(Rendering, MoreMasksThanTheStencilHasValuesStayApart) {
    // Only the first mask lies over the middle. Its value comes round again, for a square that must show nowhere.
    std::string scene = R"(<SpriteMask style="disc" back="-1" front="0"/>
                           <SpriteRenderer style="green" masking="VisibleInsideMask"/>)";
    // Each mask's range holds a single order, that of the square added with it. Those squares
    // cover the middle while their masks lie six units up, so they should show nowhere. A stencil
    // value used again with the first mask's shape still in it would let red through in the
    // middle.
    for (int order = 1; order < 300; ++order) {
        scene += fmt::format(R"(<SpriteMask style="disc" pos="0 6" back="{}" front="{}"/>
                                <SpriteRenderer style="red" order="{}" masking="VisibleInsideMask"/>)",
                             order - 1, order, order);
    }
    Build(scene);
    EXPECT_EQ(InWorld({0, 0}), kGreen);
}

TEST_F(Rendering, CanvasesDrawInHierarchyOrderOverTheWorldAndClip) {
    Node& scene = Build(R"(
        <Canvas name="Front" order="2">
          <RectMask size="200 200">
            <SpriteRenderer style="green" size="900 900" order="50"/>
            <SpriteRenderer style="blue" size="100 100"/>
            <Canvas name="Nested" order="1"><SpriteRenderer style="red" size="400 400"/></Canvas>
          </RectMask>
        </Canvas>
        <SpriteRenderer style="blue" size="20 20" layer="UI" order="999"/>)");
    // Measured from the centre, blue reaches 50, the clip 100 and red 200. So 80 is past blue but
    // inside the clip, 150 is past the clip but on red, and 300 shows only the world's square.
    // Blue covers green despite green's order of 50, as hierarchy decides within a canvas.
    const Vec2 center = Screen::Size() / 2.0f;
    EXPECT_EQ(OnScreen(center), kBlue);
    EXPECT_EQ(OnScreen(center + 80.0f), kGreen);
    EXPECT_EQ(OnScreen(center + 150.0f), kRed) << "a canvas that sorts itself escapes the clip";
    EXPECT_EQ(OnScreen(center + 300.0f), kBlue);

    // Nested now draws in its place in the hierarchy, which is last and so on top, and the clip
    // cuts it off at 100.
    scene.Need<Canvas>("Nested").SetOverrideSorting(false);
    EXPECT_EQ(OnScreen(center), kRed);
    EXPECT_EQ(OnScreen(center + 150.0f), kBlue);
}

TEST_F(Rendering, TheCameraMovesTheWorldAndItsCanvasesButNoOverlay) {
    Node& scene = Build(R"(
        <Camera pos="10 20" halfHeight="4" background="#0000FF"/>
        <Canvas space="World" pos="11 22"><SpriteRenderer style="red" pos="0 120" size="60 60"/></Canvas>
        <Canvas><SpriteRenderer style="green" anchor="top-left" size="40 40"/></Canvas>)");
    const Camera& camera = scene.Need<Camera>();
    // Half the height is 4 units for 960 design pixels, so a unit is 240 of them. The point is 1
    // right of the camera and 3 above it: 540 + 240 = 780 and 960 + 720 = 1680.
    EXPECT_THAT(camera.WorldToScreen({11, 23}), IsNear(780, 1680));
    EXPECT_THAT(camera.ScreenToWorld({780, 1680}), IsNear(11, 23));
    // The window has half as many pixels as the design, with rows counted from the top: 780 / 2 =
    // 390 and (1920 - 1680) / 2 = 120. The red square is 60 window pixels wide, so 35 to the side
    // is just past its edge.
    EXPECT_EQ(AtPixel({390, 120}), kRed);
    EXPECT_EQ(AtPixel({390 + 35, 120}), kBlue);
    EXPECT_EQ(AtPixel({2, 2}), kGreen);
}

TEST_F(Rendering, OpacityMultipliesAndAdditiveBlendingAddsInOneBatch) {
    Build(R"(
        <SpriteRenderer style="red"/>
        <SpriteRenderer style="green" pos="-2 0" size="2 2" blend="Additive"/>
        <Node opacity="0.4"><SpriteRenderer style="blue" pos="2 0" size="2 2" opacity="0.5"/></Node>
        <SpriteRenderer style="disc" pos="0 6"/>)");
    EXPECT_EQ(InWorld({-1.5f, 0}), 0xFFFF00u);
    // The opacities multiply to 0.4 * 0.5 = 0.2, so red keeps 0.8 * 255 = 204, or CC, and blue
    // adds 0.2 * 255 = 51, or 33.
    EXPECT_EQ(InWorld({1.5f, 0}), 0xCC0033u);
    // Neither the additive blend, the opacity nor the disc's own picture may split the batch.
    EXPECT_EQ(GetRenderer().Prepare().drawCalls, 1u);
}

TEST_F(Rendering, AWidgetAtRestShowsItsBakedPixelsExactlyEvenOffThePixelGrid) {
    Build(R"(<Canvas><SpriteRenderer sprite="Kit_Close" mode="Stretched" anchor="top-left" pivot="top-left"
                                     pos="20.7 -20.7" size="112 112"/></Canvas>)");
    const Sprite& sprite = *Sprite::Get("Kit_Close");
    const Bitmap baked = sprite.LoadPixels(0.5f);
    // The widget is drawn from 20, not 20.7. The baked picture holds only the trimmed part of the
    // sprite, and its trim counts upwards, so the gap above it is the size less the top of the
    // trim. Halving turns design pixels into window pixels.
    const Vec2i corner = Vec2(20 + sprite.trim.min.x, 20 + sprite.size.y - sprite.trim.max.y) / 2.0f;
    const Bitmap picture = GetRenderer().Capture();
    int worst = 0;
    for (int y = 0; y < baked.height; ++y) {
        for (int x = 0; x < baked.width; ++x)
            worst = std::max(worst, std::abs(picture.At(corner.x + x, corner.y + y)[0] - baked.At(x, y)[0]));
    }
    EXPECT_LE(worst, 1);
}

TEST_F(Rendering, AFadedTitleFadesAsOnePictureSoItsOutlineDoesNotShowThroughItsLetters) {
    Node& scene = Build(R"(<Canvas><Node name="Title">
        <Label text="Hi" fontSize="160" color="#FF0000" outline="#0000FF" size="1000 500"/></Node></Canvas>)");
    const Vec2 stem = Screen::Size() / 2.0f + Vec2(-67, 9); // inside the H's left stem
    const Bitmap opaque = GetRenderer().Capture();
    ASSERT_EQ(OnScreen(stem), kRed);
    scene.Need("Title").SetOpacity(0.5f);
    // Half of red over black. Had the glyphs faded one by one, the blue outline beneath the letter
    // would show in it.
    EXPECT_EQ(OnScreen(stem), 0x800000u);

    // Over black, the whole label at half its strength is every pixel of the opaque one halved, but for the edges: laid
    // into one picture and then drawn, the glyphs are filtered twice.
    const Bitmap faded = GetRenderer().Capture();
    int worst = 0;
    for (size_t i = 0; i < faded.rgba.size(); ++i) {
        // Every fourth byte is alpha, which is not part of the comparison.
        if (i % Bitmap::kChannels != 3)
            worst = std::max(worst, std::abs(2 * faded.rgba[i] - opaque.rgba[i]));
    }
    EXPECT_LE(worst, 64);

    // As the text changes, the picture is made anew, and no older one that the graphics card has stands in for it.
    for (const char* text : {"Hey", "Ho", "Ha"}) {
        scene.Need<Label>().SetText(text);
        // The second renderer is new and holds no earlier picture of the label, so any leftover in
        // the first one shows up as a difference.
        EXPECT_TRUE(GetRenderer().Capture().rgba == Renderer().Capture().rgba) << text;
    }
}

TEST_F(Rendering, SlicingKeepsTheCornersAndFlippingMirrors) {
    Node& scene = Build(R"(<SpriteRenderer sprite="Kit_Button_Green" mode="Sliced" size="8 4"/>)");
    // The button's corner is at 4, 2. A point 0.3 inside it must be covered, while one 0.02 inside
    // must be empty, as the corner is still slightly round.
    EXPECT_NE(InWorld({3.7f, 1.7f}), kBlack) << "a stretched corner would be far rounder";
    EXPECT_EQ(InWorld({3.98f, 1.98f}), kBlack);
    const uint32_t lip = InWorld({0, -1.85f});
    EXPECT_NE(InWorld({0, 1.85f}), lip);
    scene.Need<SpriteRenderer>().SetFlipY(true);
    // Shifting by 8 and masking picks out the green channel, which has to come close to that of
    // the lip once the lip is at the top.
    EXPECT_NEAR(InWorld({0, 1.86f}) >> 8 & 255, lip >> 8 & 255, 8);
}

TEST_F(Rendering, EveryMaterialCompilesAndEachVisualHasItsOwnFloats) {
    Node& scene = Build(R"(
        <SpriteRenderer name="Hidden" style="disc" pos="0 4" material="Reveal _Progress=0"/>
        <SpriteRenderer name="Shown" style="disc" material="Reveal"/>)");
    const uint32_t shown = InWorld({0, 0});
    EXPECT_NE(shown, kBlack);
    EXPECT_EQ(InWorld({0, 4}), kBlack);
    // Both visuals use the same material by name. Hidden's progress of 0 must not have reached
    // Shown, and raising it here must bring Hidden to the very same colour.
    scene.Need<SpriteRenderer>("Hidden").GetMaterial()->SetFloat("_Progress", 1);
    EXPECT_EQ(InWorld({0, 4}), shown);

    for (const std::string& name : Material::Names()) {
        scene.Need<SpriteRenderer>("Shown").SetMaterial(Material::Get(name));
        GetRenderer().Draw(); // a shader that does not compile is a problem, which fails the test
    }
}

TEST_F(Rendering, AMaterialReadsItsSecondSpriteAtTheSamePlaceAsItsFirst) {
    // The lava's bridge melts from below, and further where its mask is light.
    Node& scene = Build(R"(<SpriteRenderer style="disc" material="LavaSink _Float=0.25"/>)");
    Material& material = *scene.Need<SpriteRenderer>().GetMaterial();
    // A point just below the middle, which the melting reaches only with the help of a light mask.
    // The point higher up, checked last, stays even then, so the mask moves the edge and does not
    // wipe out the sprite.
    const Vec2 lowerMiddle{0, -0.3f};
    EXPECT_NE(InWorld(lowerMiddle), kBlack);
    material.SetMaskTexture(Sprite::Get("Kit_White"));
    EXPECT_EQ(InWorld(lowerMiddle), kBlack);
    EXPECT_NE(InWorld({0, 1.2f}), kBlack);
}

TEST_F(Rendering, WhatIsOnShowSurvivesTheAtlasOverflowing) {
    Node& scene =
        Build(R"(<SpriteRenderer style="disc"/><SpriteRenderer name="Slide" pos="0 6" scale="2" order="-1"/>)");
    const uint32_t before = InWorld({0, 0});
    int shown = 0;
    for (const Sprite* sprite : Sprite::All()) {
        // The count goes up only for sprites of a fitting size, since the tests before it end the
        // condition early. Beyond 200 they are counted but no longer shown, so a count above 200
        // means that 200 were shown.
        if (std::max(sprite->size.x, sprite->size.y) > 420 || sprite->size.x < 200 || ++shown > 200)
            continue;
        scene.Need<SpriteRenderer>("Slide").SetSprite(sprite);
        // Preparing a frame is enough to load its pictures. The disc is part of each of these
        // frames, so its own picture has to stay in place as the others come and go.
        GetRenderer().Prepare();
    }
    ASSERT_GT(shown, 200) << "too few large sprites to fill a page";
    EXPECT_EQ(InWorld({0, 0}), before);
}

TEST_F(Rendering, PicturesFirstShownTogetherLookAsWhenShownOneByOne) {
    // A small sprite goes onto its page at once; the large room, and all that comes after it, are unpacked together.
    constexpr std::array kNames{"Red", "Room", "Close", "Button"};
    Node& scene = Build(R"(<Canvas>
        <SpriteRenderer name="Red" sprite="Kit_Fill_Red" mode="Stretched" size="200 200" pos="0 600"/>
        <SpriteRenderer name="Room" sprite="Lobby_Room" mode="Stretched" size="540 1200"/>
        <SpriteRenderer name="Close" sprite="Kit_Close" mode="Stretched" size="200 200" pos="-300 0"/>
        <SpriteRenderer name="Button" sprite="Kit_Button_Green" mode="Sliced" size="300 150" pos="300 0"/></Canvas>)");
    const Bitmap together = GetRenderer().Capture();

    // A second renderer starts with nothing loaded, so the order in which its pictures arrive is
    // set by the loop below alone.
    Renderer oneByOne;
    for (const char* name : kNames)
        scene.Need(name).SetActive(false);
    for (const char* name : kNames) {
        // Sprites stay active once shown, so the last frame is the full scene again and both
        // captures must match byte for byte.
        scene.Need(name).SetActive(true);
        oneByOne.Prepare();
    }
    EXPECT_TRUE(oneByOne.Capture().rgba == together.rgba);
}

TEST_F(Rendering, LookingAheadLoadsTheFacesThatARigCanMakeAndTheHiddenPartsOfWhatIsShown) {
    Node& scene = Build(R"(<Rig name="Cat" data="Cat" skin="Red" clip="Breathe"/>
        <Node pos="0 3"><SpriteRenderer name="Stroke" sprite="Block_stroke_N2" active="false"/>
            <SpriteRenderer sprite="Block_Red_N2"/></Node>)");
    // Two renderers see the same scene. The plain one takes its picture before looking ahead is
    // asked for, and so holds only what was on show.
    Renderer& ahead = GetRenderer();
    Renderer plain;
    plain.Capture();
    Renderer::LookAhead();
    ahead.Capture(); // which waits for what it asked for
    EXPECT_EQ(ahead.Prepare().picturesLoaded, 0u);

    // The cheer brings up parts of the cat that breathing did not show, and the stroke was
    // inactive until now.
    scene.Need<Rig>("Cat").Play("Cheer");
    RunSeconds(0.3f);
    scene.Need("Stroke").SetActive(true);
    // Shows that the change really needs new pictures; without this, the zero below would prove
    // nothing.
    EXPECT_GE(plain.Prepare().picturesLoaded, 5u) << "the eyes, the mouth, the raised paws and the stroke";
    EXPECT_EQ(ahead.Prepare().picturesLoaded, 0u);
}

TEST_F(Rendering, AWideWindowHasBarsAndATallOneALongerScreen) {
    Node& scene = Build(R"(<Canvas name="Sheet"><SpriteRenderer style="red" anchor="fill" size="900 0"/></Canvas>)");
    Screen::Resize({270, 600});
    // The width stays at 1080, which makes 4 design pixels to each window pixel, and the height
    // follows: 600 * 4 = 2400.
    EXPECT_THAT(scene.Need("Sheet").Size(), IsNear(1080, 2400));
    Screen::Resize({800, 480}, true);
    // With the second argument the canvas takes the whole wide window: 1920 / 480 = 4 design
    // pixels to each, so it is 800 * 4 = 3200 wide.
    EXPECT_THAT(scene.Need("Sheet").Size(), IsNear(3200, 1920));

    Screen::Resize({800, 480});
    // Without it the screen is 1080 / 4 = 270 window pixels wide, with bars of (800 - 270) / 2 =
    // 265 on either side. Its columns run from 265 to 534, and the sprite is wider than the
    // canvas, so red in a bar would mean that it had spilled over.
    EXPECT_THAT(Screen::FromWindow({265, 0}), IsNear(0, 1920));
    EXPECT_NE(AtPixel({264, 100}), kRed);
    EXPECT_EQ(AtPixel({265, 100}), kRed);
    EXPECT_EQ(AtPixel({534, 479}), kRed);
    EXPECT_NE(AtPixel({535, 100}), kRed);
}

} // namespace
} // namespace wf
