// The cloud save in the whole game.
#include "core/main.h"
#include "platform/files.h"
#include "save/account/account_manager.h"
#include "scenarios/scenario.h"

namespace wf {
namespace {

// Lays a copy of a fresh save, raised to stage 57 and 1200 coins, in another folder and points
// CloudFolder there. ProcessLoad is started and left running: the stage stays 1 until btnConfirm
// is tapped, and only then does the task yield true.
TEST_F(Scenario, AFreshGameTakesTheProgressInAnotherCloudFolderOnceThePlayerAgrees) {
    Start();
    Json copy = Json::parse(AccountData(true).ToJson());
    copy["PlayPrefs"]["Stage"]["Value"] = 57;
    copy["CurrencyPrefs"]["Currency"]["Value"] = 1200;
    Files::WriteAtomic(Files::DataPath("shared/account_save.json"), copy.dump());
    Do("setting CloudFolder " + Json(Files::DataPath("shared")).dump());

    const Task<bool> restore = Main::Account().ProcessLoad();
    Wait(2);
    EXPECT_EQ(Get("PlayPrefs.Stage"), 1);
    Tap("btnConfirm");
    Wait(2);
    EXPECT_TRUE(restore.Result());
    EXPECT_EQ(Get("PlayPrefs.Stage"), 57);
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 1200);
}

} // namespace
} // namespace wf
