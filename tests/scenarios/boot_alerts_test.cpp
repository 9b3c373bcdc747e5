/*
 * Plays two alerts through the running game, one offering progress saved in the cloud and one
 * demanding an update, and checks what each button leads to.
 */
#include "core/main.h"
#include "engine/widgets/widget_list.h"
#include "save/account/account_manager.h"
#include "scenarios/scenario.h"

namespace wf {
namespace {

TEST_F(Scenario, TheCloudsProgressIsTakenOnlyWhenThePlayerSaysSo) {
    StartAtStage(5);
    Do("service cloud ok");
    const Task<bool> saved = Main::Account().ProcessSave();
    Wait(2);
    ASSERT_TRUE(saved.Result());
    Set("PlayPrefs.Stage", 2);

    // Closing comes first because it must leave the local 2 in place; confirming then has a
    // visible change to make, from 2 to 5.
    for (const auto& [button, stage] :
         {std::pair("AccountAlert/Notice/btnClose", 2), {"AccountAlert/Notice/Buttons/btnConfirm", 5}}) {
        const Task<bool> restored = Main::Account().ProcessLoad();
        WaitForWidget(button);
        Tap(button);
        Wait(2);
        EXPECT_FALSE(restored.IsRunning() || IsVisible(button));
        EXPECT_EQ(Get("PlayPrefs.Stage"), stage);
    }
}

TEST_F(Scenario, AForcedUpdateCannotBeSkipped) {
    Launch();
    Do(R"(setting RemoteConfig.AOS_Version "99.0.0")");
    Do("setting RemoteConfig.ForceUpdate true");
    WaitForScreen("UI_Panel_UpdateAlert");
    EXPECT_FALSE(IsVisible("btnSkip"));
    // Its one button stands in the middle of the row that it shares with the skip button of an optional update.
    std::map<std::string, float, std::less<>> middles;
    for (const WidgetInfo& widget : ListWidgets())
        middles[widget.node->Name()] = widget.rect.Center().x;
    // Without this check, operator[] would add a missing name with the value 0, and two missing
    // widgets would pass as aligned.
    ASSERT_TRUE(middles.contains("btnUpdate") && middles.contains("Buttons"));
    EXPECT_NEAR(middles["btnUpdate"], middles["Buttons"], 1);
    Tap("btnUpdate");
    Wait(1);
    EXPECT_EQ(Calls("links").size(), 1u);
    EXPECT_TRUE(IsOpen("UI_Panel_UpdateAlert"));
}

} // namespace
} // namespace wf
