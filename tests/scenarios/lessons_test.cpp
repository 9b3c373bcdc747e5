// Every lesson reads well in every language: what each gimmick and booster does fits the panel that introduces it, and
// a sentence that wraps never leaves a word or two alone on a line of its own.
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "scenarios/scenario.h"
#include "stage/guide/ui_panel_reveal_gimmick.h"
#include "stage/stage_art.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

/// A wrapped line may be this much shorter than the longest of its paragraph, and no more.
constexpr float kShortestLine = 0.5f;

/// The width of each line, paragraph by paragraph.
std::vector<std::vector<float>> ParagraphLines(const TextLayout& layout) {
    std::vector<std::vector<float>> paragraphs;
    int line = -1;
    bool paragraphEnded = true;
    float left = 0, right = 0;
    for (const PlacedCharacter& character : layout.characters) {
        if (character.line != line) {
            if (paragraphEnded)
                paragraphs.emplace_back();
            paragraphs.back().push_back(0);
            line = character.line;
            paragraphEnded = false;
            left = std::numeric_limits<float>::max();
            right = std::numeric_limits<float>::lowest();
        }
        if (character.IsVisible()) {
            left = std::min(left, character.pen.x);
            right = std::max(right, character.pen.x + character.advance);
            paragraphs.back().back() = right - left;
        }
        paragraphEnded |= character.code == U'\n';
    }
    return paragraphs;
}

class Lessons : public Scenario, public testing::WithParamInterface<std::string> {};

TEST_P(Lessons, FitTheirPanelAndWrapIntoEvenLines) {
    StartAtStage(30, {.lang = GetParam()});
    Wait(5);
    Do("open UI_Panel_RevealGimmick");
    Wait(1.5);
    Label& text = Main::UI().GetLatestPanel()->GetNode().Find("txtGimmick")->Need<UI_Text>().GetLabel();

    std::vector<std::string> names;
    for (const auto& gimmick : UI_Panel_RevealGimmick::Config().GimmicksInfo)
        names.push_back(gimmick.Name);
    for (const ItemType booster : std::span(EnumValues<ItemType>()).subspan(1))
        names.push_back(StageArt::BoosterName(booster));
    for (const std::string& name : names) {
        text.SetText(Main::Locale().Get("Guide", name + "Desc"));
        SCOPED_TRACE(text.Text());
        const TextLayout& layout = text.GetLayout();
        EXPECT_FALSE(layout.overflows);
        for (const std::vector<float>& lines : ParagraphLines(layout))
            EXPECT_GE(std::ranges::min(lines), kShortestLine * std::ranges::max(lines));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenario, Lessons, testing::Values("en", "ko", "ja"));

} // namespace
} // namespace wf
