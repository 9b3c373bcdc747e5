#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_test.h"

namespace wf {
namespace {

using WidgetLabel = WidgetTest;

/// A half faded painter at a given scale of the screen, that keeps which pictures it was given.
struct FadedPainter final : Painter {
    float UnitsPerPixel() const override { return 1; }
    float WindowPixelsPerUnit() const override { return scale * Screen::Density(); }
    // Below 1, so that the label takes the way of a fading text, which ends in DrawBitmap.
    float Opacity() const override { return 0.5f; }
    bool Shows(const Rect&) const override { return inSight; }
    void Mirror(bool, bool) override {}
    void Draw(const Sprite*, const Rect&, Color) override {}
    void Draw(const Sprite&, const Transform&, Color, Blend) override {}
    void DrawSliced(const Sprite&, const Rect&, Color, float) override {}
    void DrawTiled(const Sprite&, const Rect&, Color, float) override {}
    void DrawPolygon(const Sprite*, std::span<const PaintVertex>) override {}
    // Keeps only the address, which is read right after painting; the painter does not own the
    // bitmap.
    void DrawBitmap(const Bitmap& bitmap, const Rect&, Color, Color) override { drawn = &bitmap; }
    void DrawCoverage(const Coverage&, const Rect&, Color, Color) override {}

    float scale = 1;
    bool inSight = true;
    // Stays as it was when a Paint hands over no bitmap, so null means that none has come since
    // the painter was made.
    const Bitmap* drawn = nullptr;
};

TEST_F(WidgetLabel, AFadingTitleKeepsItsPictureWhileItGrowsToRestAndMakesItAnewOnlyWhenItWouldBlur) {
    Build(R"(<Label text="Piggy" fontSize="58" outline="#1C5418" size="400 100"/>)");
    const Label& label = The<Label>();
    FadedPainter painter;
    // Returns copies of stamp and width, so that earlier results can still be compared after the
    // label has replaced its bitmap.
    const auto pictureAt = [&](float scale) {
        painter.scale = scale;
        label.Paint(painter);
        return std::pair(painter.drawn->stamp, painter.drawn->width);
    };

    // A popup pops in from nothing as it fades in.
    const auto atRest = pictureAt(1);
    // The picture made at scale 1 serves all smaller scales. An equal stamp shows that it was not
    // made again, which an equal width alone would not prove.
    for (const float scale : {0.01f, 0.1f, 0.3f, 0.6f, 0.9f, 1.0f})
        EXPECT_EQ(pictureAt(scale), atRest) << scale;

    const auto larger = pictureAt(3);
    EXPECT_NE(larger.first, atRest.first);
    EXPECT_GT(larger.second, atRest.second) << "a text shown larger than at rest is drawn finer";
    // The larger picture is kept in turn, so painting again at the same scale costs nothing new.
    EXPECT_EQ(pictureAt(3), larger);

    The<Label>().SetText("Piggy!");
    EXPECT_NE(pictureAt(1).first, atRest.first) << "a new text is a new picture";
}

TEST_F(WidgetLabel, AFadingTitleOutOfSightIsNotBlendedUntilItComesIntoSight) {
    Build(R"(<Label text="Piggy" fontSize="58" outline="#1C5418" size="400 100"/>)");
    FadedPainter painter;
    painter.inSight = false;
    // The label has to ask Shows before it makes the bitmap.
    The<Label>().Paint(painter);
    EXPECT_EQ(painter.drawn, nullptr) << "a row scrolled out of its list costs no picture";

    painter.inSight = true;
    The<Label>().Paint(painter);
    // Stops the test here if nothing was drawn, because the next line follows the pointer.
    ASSERT_NE(painter.drawn, nullptr);
    EXPECT_GT(painter.drawn->width, 0);
}

} // namespace
} // namespace wf
