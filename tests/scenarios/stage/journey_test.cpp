// A new player's first twenty-five stages, by pointer alone: the swipe guide, the introductions, the four boosters'
// reveals and tutorials, the completed panel, the store rating, the lobby and the first interstitial, with the coins,
// lives and boosters counted at every step.
#include "scenarios/scenario.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/box/box_part.h"
#include "board/cell/cell.h"
#include "core/main.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "gimmicks/cat/cat_manager.h"
#include "stage/boosters/item_manager.h"
#include "ui/screens/annoy_manager.h"

namespace wf {
namespace {

constexpr int kLastStage = 25;
constexpr int kFirstCoins = 400;
constexpr int kCoinsPerWin = 40;
constexpr int kLives = 5;

struct Boosters {
    int clock = 0, balloon = 0, churu = 0, rocket = 0;
    bool operator==(const Boosters&) const = default;
    friend void PrintTo(const Boosters& b, std::ostream* out) {
        *out << b.clock << " clocks, " << b.balloon << " balloons, " << b.churu << " treats, " << b.rocket
             << " rockets";
    }
};

class Journey : public Scenario {
protected:
    Boosters Held() {
        return {Get("CurrencyPrefs.Clock").get<int>(), Get("CurrencyPrefs.Balloon").get<int>(),
                Get("CurrencyPrefs.Churu").get<int>(), Get("CurrencyPrefs.Rocket").get<int>()};
    }

    void CloseIfOpen(std::string_view screen) {
        if (!IsOpen(screen))
            return;
        WaitForScreen(screen);
        Tap("btnClose");
        WaitForScreenToClose(screen);
    }

    /// Where the first move of the stored solution takes hold of a box.
    Vec2 FirstMove() {
        for (const std::string& command : Game().Solution()) {
            float x = 0, y = 0;
            if (std::sscanf(command.c_str(), "drag %f,%f", &x, &y) == 2)
                return {x, y};
        }
        return {};
    }

    /// Where the player taps to use the booster in its tutorial: a cell of something it will do for. Of the boxes,
    /// the one that the solution moves first: the treat does its work, and the rest of the solution still wins.
    Vec2 TutorialTarget(ItemType type) {
        if (type == ItemType::Balloon)
            return Main::Cat().GetFlyableCats().at(0)->Cell()->Index;
        const auto isTarget = [type](const Box* box) {
            return box && (type == ItemType::Churu ? ItemManager::IsValidBoxForChuru(box)
                                                   : ItemManager::IsValidBoxForRocket(box));
        };
        const Vec2 first = FirstMove();
        const Vec2i under(std::lround(first.x), std::lround(first.y));
        if (const Cell* cell = (*Main::Board().Current())[under]; cell && isTarget(cell->Box))
            return first;
        for (const Box* box : Main::Box().Boxes()) {
            if (isTarget(box))
                return box->GetParts().front()->Cell->Index;
        }
        ADD_FAILURE() << "nothing to use it on";
        return {};
    }

    /// The reveal, the two that it gives, and for all but the clock the tutorial that spends one.
    void MeetBooster(ItemType type) {
        WaitForScreen("UI_Panel_RevealItem");
        Tap("btnClose");
        WaitForScreenToClose("UI_Panel_RevealItem");
        Wait(0.5);
        if (type == ItemType::Clock)
            return;
        EXPECT_EQ(StageState::State(), GameState::InTutorial);
        Tap(fmt::format("ItemButton-{}", type));
        Drag({TutorialTarget(type)});
        Wait(2.5);
        EXPECT_EQ(StageState::State(), GameState::Playing) << "using it ends the tutorial";
    }

    /// During play, from the top bar: the attempt is given up and the stage starts again.
    void Retry() {
        Tap("btnRetry");
        WaitForScreen("UI_Popup_Retry");
        Tap("btnRetry");
        WaitForScreenToClose("UI_Popup_Retry");
        WaitUntil("the stage to be ready again", [] { return StageState::State() == GameState::Ready; });
    }

    void EnterFromLobby() {
        WaitForScene("LobbyScene");
        // Whatever the lobby greets the player with is put aside.
        Wait(1.5);
        for (int i = 0; i < 12 && !(OpenScreens().empty() && Main::Annoy().IsEmpty()); ++i) {
            WaitForWidget("btnClose");
            Tap("btnClose"); // the topmost
            Wait(1);
        }
        Tap("btnGameStart");
        WaitForScene("GameScene");
    }
};

TEST_F(Journey, AFreshPlayerPlaysTheFirstTwentyFiveStagesByPointerAlone) {
    Start();
    int coins = kFirstCoins;
    int lives = kLives;
    Boosters held;
    for (int stage = 1; stage <= kLastStage; ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        WaitUntil("the stage to be ready", [] { return StageState::State() == GameState::Ready; });
        ASSERT_EQ(StageState::CurrentStage->Index, stage);
        EXPECT_EQ(IsVisible("UI_Guide/Pointer"), stage <= 3) << "the swipe guide";
        CloseIfOpen("UI_Panel_RevealGimmick");
        switch (stage) {
        case 8:
            MeetBooster(ItemType::Clock);
            held.clock += 2;
            break;
        case 12:
            MeetBooster(ItemType::Balloon);
            held.balloon += 1;
            break;
        case 16:
            MeetBooster(ItemType::Churu);
            held.churu += 1;
            break;
        case 20:
            MeetBooster(ItemType::Rocket);
            held.rocket += 1;
            // The rocket has cut a box that the solution needs whole: the player starts again, and that attempt's
            // life is lost.
            Retry();
            lives -= 1;
            break;
        default:
            EXPECT_FALSE(IsOpen("UI_Panel_RevealItem"));
        }
        EXPECT_EQ(Held(), held);

        PlaySolution();
        Wait(1);
        ASSERT_EQ(State()["state"], "Success") << State()["stage"].value("Boxes", Json()).dump();
        WaitForScreen("UI_Panel_StageCompleted");
        Wait(2.5); // for the stars, the cat and the buttons to come in
        EXPECT_EQ(Get("PlayPrefs.Stage"), stage + 1);
        EXPECT_EQ(Get("CurrencyPrefs.Lives"), lives) << "a win gives back the life that it cost";
        EXPECT_EQ(IsVisible("btnAdReward"), stage > 12);
        EXPECT_EQ(IsOpen("UI_Popup_Review"), stage == 15) << "the store rating is asked for once";
        CloseIfOpen("UI_Popup_Review");
        Tap("btnContinue");
        if (stage == 24) {
            // The first interstitial, on the way to the lobby; the player closes it early.
            WaitUntil("the ad card", [this] { return IsVisible("btnCloseAd"); });
            Tap("btnCloseAd");
        }
        coins += kCoinsPerWin;
        Wait(2);
        EXPECT_EQ(Get("CurrencyPrefs.Currency"), coins);
        if (stage >= 13 && stage < kLastStage) {
            ASSERT_NO_FATAL_FAILURE(EnterFromLobby());
        }
    }
    WaitForScene("LobbyScene");
    EXPECT_EQ(Held(), held);
}

} // namespace
} // namespace wf
