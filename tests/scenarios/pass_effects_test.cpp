// The pass's theme effects: which month shows what, in which look, and that a holder plays only while it is shown.
#include "core/main.h"
#include "engine/base/type_name.h"
#include "scenarios/scenario.h"
#include "shop/packages/lucky_pass_effects.h"
#include "shop/packages/tiger_package.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

using PassEffects = Scenario;
using enum LuckyPassType;

// An empty effect name stands for Create giving null, which the table expects both for months
// without effects and for looks a month does not use. ChristmasPass shows both sides: look 0 is
// snow, look 1 is stars, look 2 is nothing. MaplePass gives one effect for looks 0 and 5.
TEST_F(PassEffects, TheMonthChoosesTheEffectAndTheScreenItsLook) {
    Start();
    UI_Popup_TigerPackage* host = Main::UI().OpenPopup<UI_Popup_TigerPackage>();
    struct Case {
        LuckyPassType month;
        int look;
        std::string_view effect;
    };
    for (const Case& each : std::vector<Case>{
             {LuckyPass, 0, ""},
             {HalloweenPass, 1, ""},
             {AprilFoolsPass, 0, ""},
             {MaplePass, 0, "MaplePassEffect"},
             {MaplePass, 5, "MaplePassEffect"},
             {ChristmasPass, 0, "SnowEffect"},
             {ChristmasPass, 1, "ShakeStarEffect"},
             {ChristmasPass, 2, ""},
             {ValentinePass, 0, "HeartEmptyEffect"},
             {ValentinePass, 1, "HeartFillEffect"},
             {SaintPatrickPass, 0, "CherryBlossomEffect"},
             {SaintPatrickPass, 1, "ShakeCloverEffect"},
             {MotherPass, 1, "CherryBlossomEffect"},
             {MotherPass, 2, ""},
         }) {
        Node& parent = host->GetRect();
        ILuckyPassEffect* effect = LuckyPassEffectFactory::Create(each.month, parent, each.look);
        // Null is turned into an empty string, so a single comparison checks both the name and the
        // absence of an effect.
        const std::string made = effect ? std::string(effect->Root().GetNode().Name()) : std::string();
        EXPECT_EQ(made, each.effect) << NameOf(each.month) << " " << each.look;
        if (effect) {
            EXPECT_EQ(effect->Root().GetNode().Parent(), &parent);
            // Every case hangs its effect on the same host rect, so each is destroyed through its
            // root before the next one is made.
            Main::UI().Destroy(&effect->Root());
        }
    }
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

} // namespace
} // namespace wf
