/*
 * Checks the texts and sprite names that the game puts on screen. Placeholders are filled by
 * FormatText, and strings come from a LocalizationManager, which has to be added and initialized
 * before it is asked. Part of the outcome shows only in the log, so some tests take its lines and
 * examine them. The last tests walk amounts, keys and categories across the points where the
 * result changes.
 */
#include "collection/cards/card_sprite.h"
#include "core/core_test.h"
#include "core/locale/localization_manager.h"
#include "core/resources/resource_util.h"
#include "core/utilities.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/sky_catsle_sprite.h"
#include "platform/device/system_info.h"

#include <regex>

namespace wf {
namespace {

using CoreText = CoreTest;

TEST_F(CoreText, AKoreanParticleFollowsTheLastLetter) {
    // A name that ends in a consonant, such as 지민, takes the first form, and one that ends in a
    // vowel, such as 철수, the second. Marks after the last letter are passed over, so "하늘! ♥" is
    // still judged by 늘. In "민a" the Latin letter decides and takes the second form, as do a digit
    // and a text without letters. An empty name gets no particle at all.
    for (const auto& [name, expected] : std::vector<std::pair<std::string, std::string>>{{"지민", "지민이"},
                                                                                         {"철수", "철수가"},
                                                                                         {"3", "3가"},
                                                                                         {"하늘! ♥", "하늘! ♥이"},
                                                                                         {"하늘。", "하늘。이"},
                                                                                         {"민a", "민a가"},
                                                                                         {"?", "?가"},
                                                                                         {"", ""}})
        EXPECT_EQ(FormatText("{name}{name:josa(이, 가)}", {{"name", name}}), expected);
    // 조사 works like josa. A particle with an empty form and a name without a value both stay in
    // the text as written. Doubled braces are no escape: the inner pair is filled and the outer
    // pair stays.
    EXPECT_EQ(FormatText("{n:조사(을,를)} {n:josa(,가)} {other} }{{n}}", {{"n", "공"}}),
              "을 {n:josa(,가)} {other} }{공}");
    // A filled-in value is not searched again, otherwise the "{b}" that came from a would turn
    // into 2.
    EXPECT_EQ(FormatText("{a}{b}", {{"a", "{b}"}, {"b", 2}}), "{b}2");
}

TEST_F(CoreText, TheSystemsLanguageChoosesTheLocale) {
    // This has to come before Main::Initialize, where the locale is chosen. French is not among
    // the languages, so English is used.
    SystemInfo::SetLanguage("fr_FR.UTF-8");
    LocalizationManager& locale = Main::Add<LocalizationManager>();
    Main::Initialize();
    EXPECT_EQ(locale.Get("Boot", "UpdateSkip"), "Later");
    locale.ChangeLocale("ko");
    // An unknown language leaves the current one in place, so Korean stays.
    locale.ChangeLocale("de");
    EXPECT_EQ(locale.Get("Boot", "UpdateSkip"), "나중에");
    // A key that does not exist serves as its own text, still filled in and coloured, and leaves a
    // single problem in the log.
    EXPECT_EQ(locale.Get("Boot", "{n}", "n", 5, "FF0000"), "<color=#FF0000>5</color>");
    EXPECT_THAT(Log::TakeProblems(), testing::ElementsAre(testing::HasSubstr("Boot/{n}")));
}

TEST_F(CoreText, EveryStringIsDefinedOnceInEveryLanguageWithTheSamePlaceholdersAndEveryGlyph) {
    // Only the name after the brace is captured, and the names go into a set. A Korean text may
    // therefore repeat {name} with a particle and still match the English one.
    const std::regex placeholder(R"(\{(\w+))");
    const auto placeholdersOf = [&](const std::string& text) {
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder, 1), {});
    };
    for (const std::string& path : ListAssetFiles("strings", ".json")) {
        const Json file = LoadJsonFile(path).value();
        for (const auto& [key, texts] : file.items()) {
            for (const char* language : {"en", "ko", "ja"}) {
                // A missing language reads as an empty text and so fails the next check.
                const std::string text = texts.value(language, "");
                EXPECT_NE(text, "") << key << " in " << language;
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(texts.value("en", ""))) << key << " in " << language;
                for (const char32_t character : DecodeUtf8(text))
                    for (const FontWeight weight : EnumValues<FontWeight>())
                        FindGlyph(character, weight);
            }
        }
    }
    // The loop above sees one file at a time, so a key defined in two files can be noticed only
    // here, by the line the manager logs.
    Main::Add<LocalizationManager>().Initialize();
    EXPECT_THAT(Log::TakeLines(), testing::Not(testing::Contains(testing::HasSubstr("already defined"))));
}

TEST_F(CoreText, EveryTextOfTheSkyCatsleCallsItByItsOwnName) {
    LocalizationManager& locale = Main::Add<LocalizationManager>();
    Main::Initialize();
    for (const char* language : {"en", "ko", "ja"}) {
        locale.ChangeLocale(language);
        // The name is read from the strings themselves, so renaming the castle in one language
        // fails here until its other texts follow.
        const std::string castle = locale.Get("General", "SkyCatsle");
        for (const std::string_view path : {"General/MysteryGemDesc_SkyCatsleFloor", "Profile/SBS"})
            EXPECT_THAT(locale.Get(path), testing::HasSubstr(castle)) << path << " in " << language;
        // Its warning names whichever castle is up, the moon's on its days.
        for (const char* conceptKey : {"SkyCatsle", "MoonCatsle"}) {
            const std::string name = locale.Get("General", conceptKey);
            EXPECT_THAT(locale.Get("Stage", "SkyCatsleWarning", "Concept", name), testing::HasSubstr(name))
                << conceptKey << " in " << language;
        }
    }
}

TEST_F(CoreText, CoinsAreCutOffNeverRoundedUp) {
    // Three digits are kept and the rest is dropped: rounding would turn 1239 into 1.24K and 9999
    // into 10.0K, more than the player owns. Amounts below 1000, negative ones too, are written
    // out, and a billion gives an empty text.
    for (const auto& [coins, text] : std::map<int, std::string>{{-5, "-5"},
                                                                {999, "999"},
                                                                {1000, "1.00K"},
                                                                {1239, "1.23K"},
                                                                {9999, "9.99K"},
                                                                {10'000, "10.0K"},
                                                                {999'999, "999K"},
                                                                {1'500'000, "1.50M"},
                                                                {1'000'000'000, ""}})
        EXPECT_EQ(Utilities::GetFormattedCurrency(coins), text);
}

TEST_F(CoreText, SpriteNamesChangeAtTheirThresholds) {
    using namespace ResourceUtil;
    for (const auto& [coins, suffix] :
         std::map<int, std::string>{{999, ""}, {1000, "2"}, {24'999, "4"}, {25'000, "5"}, {100'000, "7"}})
        EXPECT_EQ(GetSpriteKeyFromItemType(CollectorItemType::Currency, coins), "Icon_Currency" + suffix);
    // For this type the amount does not choose the picture: 5000 gives the plain icon, without a
    // number.
    EXPECT_EQ(GetSpriteKeyFromItemType({CollectorItemType::PiggyBankGold, 5000}), "Icon_Currency");
    EXPECT_EQ(GetSpriteKeyFromItemType({CollectorItemType::CardPackNavy, 1}), "Card_pack_navy");
    EXPECT_EQ(GetSpriteKeyFromStageDifficulty(-1), "Icon_Lives");
    // Normal has no sprite of this kind, and asking for one throws instead of returning an empty
    // name.
    EXPECT_THROW(GetLavelSpriteKeyFromStageDifficulty(Difficulty::Normal), std::out_of_range);
    EXPECT_EQ(ContentSpriteTheme::Apply("Box", ContentPeriod::B, ContentScheduleEntry{.UseThemeBInPeriodB = true}),
              "Box_B");

    Main::Add<SkyCatsleManager>();
    for (const auto& [key, box] : std::map<int, std::string>{
             {0, "Box01"}, {3, "Box01"}, {4, "Box02"}, {9, "Box03"}, {10, "Box04"}, {255, "Box04"}})
        EXPECT_EQ(SkyCatsleSprite::GetBoxSpriteKey(key), box);

    // Category 5 is listed twice and the first name, Sea, is used. Category 1 is not listed, so
    // its key carries no name. Card numbers are padded to two digits.
    CardSprite::Initialize(
        std::vector<std::string_view>{"Card_category_05_Sea", "Card_category_05_Sky", "Card_category_X1"});
    EXPECT_EQ(CardSprite::GetCardFrontSpriteKey(5, 6), "Card_front_05_Sea_06");
    EXPECT_EQ(CardSprite::GetCardFrontSpriteKey(1, 6), "Card_front_01_06");
}

} // namespace
} // namespace wf
