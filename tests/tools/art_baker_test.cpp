/*
 * Writes small SVG sheets into a temporary folder and checks what the baker makes of them. Reading
 * alone shows how macros, tables and loops unfold into named sprites; baking shows which faults
 * are reported and how the cache is reused. The tests share one layout of source, output and cache
 * folders, removed again after each test.
 */
#include "bake/art/art_baker.h"
#include "bake/art/sheet.h"
#include "bake/files.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace wf::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class ArtBaker : public testing::Test {
protected:
    // Sheets can walk table t without including it. The members are initialised before this body
    // runs, so Write() already has its folders.
    ArtBaker() { Write("shared/palette.svg", R"(<table name="t"><row A="x" w="10"/><row A="y" w="20"/></table>)"); }
    ~ArtBaker() override { fs::remove_all(_folder); }

    void Write(const std::string& sheet, const std::string& content) {
        WriteFile(_def.Source / sheet, "<svg>\n" + content + "</svg>");
    }
    ptrdiff_t CachedSprites() const { return std::distance(fs::directory_iterator(_def.Cache), {}); }

    const fs::path _folder = fs::temp_directory_path() / ("whiskfall-art-" + std::to_string(getpid()));
    const ArtBakeDef _def = {_folder / "art", _folder / "out", _folder / "cache"};
};

// Two rows times two values of i make four sprites, and the one for x and 2 is left out. For the
// last, w is 20: the width is (20 + 2) * -2 = -44 and h is 10. Its pivot is the centre of 20 by 8
// plus the offset 1 -2 doubled by the scale, so 10 + 2 = 12 and 4 - 4 = 0.
TEST_F(ArtBaker, UnfoldsFamiliesAndKeepsOnlyTheDefinitionsInUse) {
    Write("a.svg", R"(<defs><path id="far"/><use id="near" href="#far"/><path id="idle"/></defs>
        <macro name="box" h="${w/2}"><rect width="${(w+2)*-2}" height="${h}"><slot/></rect></macro>
        <each in="t"><each i="1..2"><unless A="x" i="2">
          <sprite name="${A} &amp; ${i}" size="${w} 8" origin="center" scale="2" pivot="1 -2">
            <box><use href="#near"/></box>
          </sprite>
        </unless></each></each>)");

    const std::vector<SpriteSource> sprites = ReadSheet(_def.Source / "a.svg", _def.Source);

    ASSERT_EQ(sprites.size(), 3u);
    const SpriteSource& last = sprites[2];
    EXPECT_EQ(last.Name, "y & 2");
    EXPECT_EQ(std::pair(last.PivotX, last.PivotY), std::pair(12.0f, 0.0f));
    EXPECT_THAT(last.Svg, HasSubstr(R"(<rect width="-44" height="10"><use href="#near">)"));
    // The sprite uses only near, but near refers to far, so both have to stay.
    EXPECT_THAT(last.Svg, HasSubstr(R"(id="far")"));
    EXPECT_THAT(last.Svg, Not(HasSubstr("idle")));
}

TEST_F(ArtBaker, WalksSeveralTablesOneAfterTheOther) {
    Write("a.svg", R"(<table name="u"><row A="z" w="4"/></table>
        <each in="u t" only="z y"><sprite name="${A}" size="${w}"/></each>)");

    const std::vector<SpriteSource> sprites = ReadSheet(_def.Source / "a.svg", _def.Source);

    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].Name, "z");
    EXPECT_EQ(sprites[1].Name, "y");
}

TEST_F(ArtBaker, ReportsFaultsWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<g></a>", "mismatch"},
        {R"(<sprite name="s"/>)", "needs a size"},
        {R"(<sprite name="s" size="8" slice="5"/>)", "does not fit"},
        {R"(<sprite name="s" size="${w}"/>)", "no variable 'w'"},
        {R"(<sprite name="s" size="${1/0}"/>)", "cannot work out"},
        {R"(<sprite name="s" size="8"><use href="#lost"/></sprite>)", "nothing has the id 'lost'"},
        {R"(<sprite name="s" size="8"><boxx/></sprite>)", "neither SVG nor a macro"},
        {R"(<macro name="m"><m/></macro><m/>)", "calls itself"},
        {R"(<each in="t"><sprite name="s" size="8"/></each>)", "the name 's' is taken"},
        {R"(<include href="shared/lost.svg"/>)", "no file"},
    };
    for (const auto& [content, message] : cases) {
        Write("a.svg", "\n" + content);
        EXPECT_THAT([&] { BakeArt(_def); },
                    testing::ThrowsMessage<ArtError>(AllOf(HasSubstr("a.svg:3:"), HasSubstr(message))));
    }
}

TEST_F(ArtBaker, BakesAgainOnlyWhatAnEditReaches) {
    Write("a.svg", R"(<include href="shared/dot.svg"/><sprite name="dot" size="8"><use href="#dot"/></sprite>
        <sprite name="square" size="8"><rect width="4" height="4"/></sprite>)");
    Write("shared/dot.svg", R"(<circle id="dot" r="3"/>)");
    BakeArt(_def);
    const std::string before = ReadFile(_def.Output / "a.pack");
    EXPECT_EQ(CachedSprites(), 2);

    Write("shared/dot.svg", R"(<circle id="dot" r="6"/>)");
    BakeArt(_def);

    // Only the dot changed, so one new entry joins the two and the square is not baked again; the
    // old dot stays in the cache.
    EXPECT_EQ(CachedSprites(), 3);
    EXPECT_NE(ReadFile(_def.Output / "a.pack"), before);
}

} // namespace
} // namespace wf::bake
