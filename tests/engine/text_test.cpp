/*
 * Checks text from its bytes to its glyphs: decoding, line breaking, shrinking, alignment, colour
 * tags, rasterizing and the filtering of typed input. Layouts are compared as strings in which a
 * bar marks each new line. A box side of 0 sets no limit, which is how the natural size of a text
 * is found.
 */
#include "engine/base/log.h"
#include "engine/text/editable_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Lines(const TextLayout& layout) {
    std::u32string text;
    int line = 0;
    for (const PlacedCharacter& character : layout.characters) {
        // Adds one bar for each line passed since the last character, so an empty line shows as
        // two in a row.
        text.append(character.line - std::exchange(line, character.line), U'|');
        if (character.code != U'\n')
            text += character.code;
    }
    return EncodeUtf8(text);
}

TEST(Text, BreaksLinesByTheRulesOfEachLanguage) {
    const struct {
        const char* text;
        float ems;
        const char* lines;
    } cases[] = {
        {"Drag a box onto cats", 6, "Drag a box |onto cats"},
        {"one\n\ntwo", 20, "one||two"},
        {"WWWWW", 3.5f, "WWW|WW"},
        {"고양이를 상자에 담아요", 5.5f, "고양이를 |상자에 |담아요"},
        {"ねこを箱に入れよう", 4, "ねこを|箱に入|れよう"},
        {"다 채우면 아래 상자의 색이 나타나요", 12, "다 채우면 아래 |상자의 색이 나타나요"},
        {"Tap the box, then the cat\nand off it goes", 12, "Tap the box, |then the cat|and off it goes"},
        {"Boxes move together. When one is full, the others go free.", 12,
         "Boxes move together. |When one is full, |the others go free."},
        {"時間切れ。次へ", 4, "時間切|れ。次へ"},
        {"さあ、「箱」だ", 4, "さあ、|「箱」だ"},
        {"あとで30秒", 4.6f, "あとで|30秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(LayOutText(c.text, {.size = 40, .shrinkToFit = false}, {c.ems * 40, 0})), c.lines);
    EXPECT_THAT(Log::TakeProblems(), testing::IsEmpty());
}

TEST(Text, ShrinksBeforeItSplitsAWordOrOverflows) {
    const TextFormat format{.size = 60};
    const Vec2 natural = LayOutText("Continue", format, Vec2(0)).extent;
    EXPECT_EQ(LayOutText("Continue", format, natural).size, 60);

    const TextLayout squeezed = LayOutText("Continue", format, {natural.x * 0.7f, 500});
    EXPECT_EQ(Lines(squeezed), "Continue");
    // 0.7 of the natural width calls for 0.7 of 60, which is 42. The box is high enough for a
    // second line, yet the word is not split.
    EXPECT_NEAR(squeezed.size, 42, 2);
    EXPECT_FALSE(squeezed.overflows);

    const TextLayout hopeless = LayOutText("Continue", format, {natural.x * 0.3f, 40});
    // Fitting would take a size of 18, but shrinking ends at half the format's size and the rest
    // overflows.
    EXPECT_EQ(hopeless.size, 30);
    EXPECT_TRUE(hopeless.overflows);
}

TEST(Text, AlignsWithoutItsTrailingBlanks) {
    const TextLayout layout = LayOutText("ab  ", {.alignment = {1, 1}}, {400, 300});
    // The end of "b" meets the right edge, so the two blanks after it do not count towards the
    // width.
    EXPECT_NEAR(layout.characters[1].pen.x + layout.characters[1].advance, 400, 0.01f);
    EXPECT_GT(layout.characters[1].pen.y, 250);
}

TEST(Text, TagsNestAndAnythingElseIsText) {
    const TextLayout layout = LayOutText("<color=#00F>a[color=#0F0]b[/color]c</color></color>d<e>[", {}, Vec2(0));
    // Both kinds of bracket make tags, and a closing tag with nothing left to close vanishes. The
    // unknown <e> and the lone bracket stay as text.
    EXPECT_EQ(Lines(layout), "abcd<e>[");
    EXPECT_EQ(layout.characters[1].tint, Color::Hex(0x00FF00));
    EXPECT_EQ(layout.characters[2].tint, Color::Hex(0x0000FF));
    EXPECT_EQ(layout.characters[3].tint, std::nullopt);
}

TEST(Text, AMissingGlyphIsAProblemAndBrokenBytesAreNoCrash) {
    LayOutText("aก", {}, Vec2(0));
    EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("U+0E01")));
    // A stray continuation byte and a character cut short each become one replacement character,
    // and the z between them survives.
    EXPECT_EQ(DecodeUtf8("\x80z\xE3\x81"), U"\uFFFDz\uFFFD");
}

TEST(Text, AScaleTweenReusesAFewGlyphImages) {
    const Glyph glyph = FindGlyph(U'猫', FontWeight::Title);
    std::set<const GlyphImage*> images;
    // About 400 shown sizes must share five images at most. Their addresses are compared, so a
    // repeated request has to return the same image.
    for (float shown = 0; shown < 40; shown += 0.1f)
        images.insert(&RasterizeGlyph(glyph, RasterSizeFor(shown), 0.1f));
    EXPECT_LE(images.size(), 5u);
    // The last argument thickens the glyph by 0.1 on either side, 0.2 in all.
    EXPECT_NEAR(RasterizeGlyph(glyph, 60, 0.1f).bounds.Width() - RasterizeGlyph(glyph, 60, 0).bounds.Width(), 0.2f,
                0.04f);
}

TEST(Text, OnlyWhatTheContentTypeAllowsIsTyped) {
    const struct {
        ContentType content;
        int limit;
        const char* typed;
        // A limit of 0 means none. Refused characters do not use it up: "-12a345" with a limit of
        // 4 still yields four digits.
        const char32_t* kept;
    } cases[] = {
        {ContentType::Text, 3, "냥\nねこcat", U"냥ねこ"}, {ContentType::Integer, 0, "-1-2.5x", U"-125"},
        {ContentType::Decimal, 0, "1.2.5-", U"1.25"},     {ContentType::Alphanumeric, 0, "a ね_1", U"a1"},
        {ContentType::Pin, 4, "-12a345", U"1234"},
    };
    for (const auto& c : cases) {
        EditableText text;
        text.content = c.content;
        text.limit = c.limit;
        text.Insert(c.typed);
        EXPECT_EQ(text.Characters(), c.kept) << c.typed;
    }
}

} // namespace
} // namespace wf
