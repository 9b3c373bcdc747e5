/*
 * Checks sprite lookup, the measures kept with each sprite and the pixels it loads. Measures run
 * upward from the lower left, while bitmap rows run down from the top, so the two must not be
 * mixed.
 */
#include "engine/assets/sprite.h"
#include "engine/base/log.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

TEST(Sprites, OnlyGetReportsAMissingName) {
    EXPECT_EQ(Sprite::Find("Kit_Whit"), nullptr);
    EXPECT_THAT(Log::TakeProblems(), testing::IsEmpty());
    EXPECT_EQ(Sprite::Get("Kit_Whit"), nullptr);
    EXPECT_THAT(Log::TakeProblems(), testing::ElementsAre(testing::HasSubstr("Kit_Whit")));
}

TEST(Sprites, AreMeasuredFromTheLowerLeft) {
    EXPECT_GT(Sprite::Get("Kit_Hand")->pivot.y, 0.8f) << "the fingertip is at the top";
    const Sprite& tail = *Sprite::Get("Kit_BubbleTail_Down");
    EXPECT_GT(tail.trim.min.y, 0);
    // The drawing touches the top edge and leaves a gap below, which would be reversed if y ran
    // downward.
    EXPECT_EQ(tail.trim.max.y, tail.size.y);
    const Insets frame = Sprite::Get("Kit_Frame_Teal")->border;
    EXPECT_GT(frame.bottom, frame.top);
}

TEST(Sprites, PixelsArePremultipliedRgbaFromTheTop) {
    const Bitmap fade = Sprite::Get("Kit_Fade")->LoadPixels(1);
    EXPECT_GT(fade.At(0, 0)[3], 250);
    const uint8_t* middle = fade.At(0, fade.height / 2);
    EXPECT_NEAR(middle[3], 128, 4);
    // Half-transparent white has its colour scaled by alpha, so red equals alpha here; without
    // premultiplying it would stay near 255.
    EXPECT_EQ(middle[0], middle[3]);

    const Bitmap red = Sprite::Get("Kit_Fill_Red")->LoadPixels(0.5f);
    const uint8_t* pixel = red.At(red.width / 2, red.height * 3 / 4);
    EXPECT_GT(pixel[0], 2 * pixel[2]);
}

TEST(Sprites, EveryOneIsFoundAndHoldsADrawing) {
    for (const Sprite* sprite : Sprite::All()) {
        SCOPED_TRACE(sprite->name);
        EXPECT_EQ(Sprite::Find(sprite->name), sprite);
        const Bitmap bitmap = sprite->LoadPixels(0.5f);
        // The bitmap covers the trimmed part of the sprite, with partial pixels rounded up.
        EXPECT_EQ(Vec2(bitmap.width, bitmap.height), glm::ceil(sprite->trim.Size() / 2.0f));
        // One byte other than zero is enough to count as a drawing.
        EXPECT_TRUE(std::ranges::any_of(bitmap.rgba, std::identity()));
    }
    EXPECT_THAT(Log::TakeProblems(), testing::IsEmpty());
}

} // namespace
} // namespace wf
