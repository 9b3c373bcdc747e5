// Every panel and popup opens in every language and at both ends of the range of window shapes, with nothing missing
// and no text too large for its place.
#include "core/main.h"
#include "scenarios/scenario.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

class EveryScreen : public Scenario, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(EveryScreen, OpensWholeAndFits) {
    const auto& [language, height] = GetParam();
    StartAtStage(30, {.lang = language, .size = Vec2i(540, height)});
    Wait(5);
    const std::vector<std::string> screens = Do("screens")["screens"];
    for (const std::string& name : screens) {
        SCOPED_TRACE(name);
        Main::UI().Clear();
        Do("open " + name);
        Wait(1.5);
        const Json widgets = Do("ui")["nodes"];
        for (const Json& widget : widgets)
            EXPECT_FALSE(widget.value("overflow", false)) << widget;
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenario, EveryScreen,
                         testing::Combine(testing::Values("en", "ko", "ja"), testing::Values(960, 1200)));

} // namespace
} // namespace wf
