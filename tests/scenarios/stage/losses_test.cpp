// How a stage is lost, and what follows: the failed panel, continues at their rising prices, the retry, and a player
// without lives who waits for them to come back.
#include "scenarios/stage/booster_scenario.h"

#include "board/box/box_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/time/time_manager.h"
#include "drive/inspection.h"
#include "engine/render/screen.h"
#include "engine/widgets/widget_list.h"
#include "shop/widgets/ui_iap_button.h"
#include "stage/game_scene.h"
#include "stage/lives/lives_manager.h"
#include "stage/stage_art.h"

namespace wf {
namespace {

using enum ColorType;
using BoxType = BoxGimmickType;
using CatType = CatGimmickType;

// A fifth is added and the result rounded to the nearest ten: 60 becomes 72 and then 70, 205
// becomes 246 and then 250. The two extreme inputs show that the result is held within 1,200,000
// either way instead of overflowing.
TEST(StageTime, IsAFifthMoreThanTheFileSaysInTensOfSecondsWhateverItSays) {
    const std::pair<int, int> cases[] = {
        {60, 70}, {205, 250}, {25, 30}, {125, 150}, {INT32_MAX, 1'200'000}, {INT32_MIN, -1'200'000}};
    for (const auto& [file, played] : cases)
        EXPECT_EQ(GameScene::AdjustTimeLimit(file), played) << file;
}

// Shares the steps by which these tests lose a stage and leave or continue it. The usual course is
// PlayWith with a short stage, a wait longer than its limit, WaitForFailedPanel, and then the
// panel's buttons.
class Losses : public BoosterScenario {
protected:
    /// Two boxes, each a drag away from its cat, played with so many seconds.
    static StageData Quick(int seconds) {
        StageData stage = Draw({"R.r", "B.b"});
        // Ten seconds, the usual choice, also stay ten under AdjustTimeLimit: a fifth more is 12,
        // which rounds back to 10. A wait of 11 s therefore outlasts them.
        stage.TimeLimit = seconds;
        return stage;
    }

    void WaitForFailedPanel() {
        WaitForScreen("UI_Panel_StageFailed");
        // The panel counts as open before its buttons have settled, so taps wait another half
        // second.
        Wait(0.5);
    }

    /// Loses on time with a coin short of the first continue, and taps it: the store opens over the failed panel.
    void LoseShortOfTheContinuesPrice() {
        PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
        Set("CurrencyPrefs.Currency", 899);
        Wait(11);
        WaitForFailedPanel();
        Tap("btnContinue");
        WaitForScreen("UI_Panel_Store");
    }

    /// Two quick taps where the widget is: the second is taken by whatever has come there by then.
    void DoubleTap(std::string_view widget) {
        // The place is looked up once, before the first press. Looking the widget up again for the
        // second would follow it or fail, and would not show what a finger resting on the same
        // spot hits.
        const std::optional<WidgetInfo> found = FindWidget(widget);
        // A failed ASSERT leaves only this helper, and the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(found) << widget;
        const Vec2 pixel = Screen::ToWindow(found->rect.Center());
        for (int i = 0; i < 2; ++i) {
            Do(fmt::format("press {} {}", pixel.x, pixel.y));
            Do("release");
        }
    }

    // Expects the failed panel to be open and the coins to cover the price. The price is read off
    // the panel before the tap, and the sum afterwards must be lower by just that, so both the
    // label and the charge are checked.
    void ContinueFor(int price) {
        EXPECT_EQ(Text("txtCurrency"), std::to_string(price));
        const int coins = Get("CurrencyPrefs.Currency").get<int>();
        Tap("btnContinue");
        WaitForScreenToClose("UI_Panel_StageFailed");
        EXPECT_EQ(Get("CurrencyPrefs.Currency"), coins - price);
        EXPECT_TRUE(StageState::IsPlaying());
    }
};

// One way to lose. The picture, boxes and cats go to Draw as they are.
struct Loss {
    const char* name;
    std::vector<std::string> picture;
    GimmickScenario::Boxes boxes;
    GimmickScenario::Cats cats;
    // Short only where time itself is the reason. The other cases get 1000 s, so the clock cannot
    // run out first and hide their reason.
    int timeLimit;
    /// A drag that sets it off, if one is needed.
    std::vector<Vec2> trigger;
    GameFailureType reason;

    // GoogleTest finds this function by the argument's type and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }
};

class LossReasons : public Losses, public testing::WithParamInterface<Loss> {};

// clang-format off
const Loss kLosses[] = {
    {"Time", {"R.r", "B.b"}, {}, {}, 10, {}, GameFailureType::TimeOver},
    {"AngryCat", {"R.r", "B.b"}, {}, {{{2, 1}, {.Type = CatType::Angry, .Count = 3}}}, 1000, {}, GameFailureType::AngryOver},
    {"Dynamite", {"R.r", "B.b", "Yy."}, {{Red, {.Type = BoxType::Dynamite, .Count = 1}}}, {}, 1000, {{0, 0}, {1, 0}},
     GameFailureType::DynamiteOver},
};
// clang-format on

TEST_P(LossReasons, OpenTheFailedPanelTitledOutOfTimeAndAContinueRemovesAllDynamite) {
    const Loss& loss = GetParam();
    StageData stage = Draw(loss.picture, loss.boxes, loss.cats);
    stage.TimeLimit = loss.timeLimit;
    PlayWith(stage, ItemType::Clock, 0, {0, 1});
    Set("CurrencyPrefs.Currency", 900);
    // The trigger is either empty or a start and an end, and with an empty one nothing is dragged.
    if (loss.trigger.size() == 2)
        Drag({loss.trigger[0], loss.trigger[1]});
    // One wait serves all cases: it outlasts the 10 s of the first, and the angry cat and the
    // dynamite have gone off by then too.
    Wait(11);
    WaitForFailedPanel();
    EXPECT_EQ(StageState::FailureType, loss.reason);
    EXPECT_EQ(Text("txtTitle"), Main::Locale().Get("General", "OutOfTime")) << "whatever the reason";
    ContinueFor(900);
    // This tells something in the dynamite case only. In the others there was none on the board,
    // and the list is empty anyway.
    EXPECT_TRUE(Main::Box().GetBoxGimmicks(BoxType::Dynamite).empty());
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 4) << "a continue costs no life";
}

// The name becomes the end of the test's full name, as in /AngryCat, so it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stage, LossReasons, testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Losses, ContinuesCost900Then1400Then1900AndEachAddsTwentySeconds) {
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    Set("CurrencyPrefs.Currency", 7000);
    // The last price stands twice to show that it stops rising. The four add up to 6100, which the
    // 7000 coins cover.
    for (const int price : {900, 1400, 1900, 1900}) {
        SCOPED_TRACE(price);
        // Long enough for both kinds of round: the first has 10 s, and those after a continue have
        // 20.
        Wait(25);
        WaitForFailedPanel();
        ContinueFor(price);
        EXPECT_NEAR(Main::Time()[TimerKey::GameTime]->Current(), 20, 0.5);
    }
}

TEST_F(Losses, AFailOfferBoughtContinuesTheStageWithItsSecondsAndItsGoods) {
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    Do("service store ok");
    // Starting from nothing, whatever is held at the end came from the offer.
    Set("CurrencyPrefs.Currency", 0);
    Wait(11);
    WaitForFailedPanel();
    Tap("btnFailOffer");
    WaitForScreenToClose("UI_Panel_StageFailed");
    EXPECT_TRUE(StageState::IsPlaying());
    EXPECT_NEAR(Main::Time()[TimerKey::GameTime]->Current(), 20, 0.5);
    Wait(3);
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 2400);
    EXPECT_EQ(CountOf(ItemType::Rocket), 1);
}

TEST_F(Losses, ADoubleTapOnTheFailedPanelPaysOnceAndGivesUpOnce) {
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    Set("CurrencyPrefs.Currency", 5000);
    Wait(11);
    WaitForFailedPanel();
    // Of 5000 coins, one payment of 900 leaves 4100. The price of 1400 in the next round confirms
    // that the second tap was not counted as a continue either.
    DoubleTap("btnContinue");
    WaitForScreenToClose("UI_Panel_StageFailed");
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 4100);

    Wait(21);
    WaitForFailedPanel();
    EXPECT_EQ(Text("txtCurrency"), "1400") << "one continue was counted";
    // The first close only turns the panel to its confirmation. The double tap then falls on the
    // close button of that confirmation, which is the one that gives up.
    Tap("btnClose");
    Wait(0.3);
    DoubleTap("btnClose");
    WaitForScreen("UI_Popup_Retry");
    EXPECT_EQ(std::ranges::count(OpenScreens(), "UI_Popup_Retry"), 1) << "the way out is walked once";
    EXPECT_TRUE(IsOpen("UI_Popup_Retry")) << "and the second tap did not close what it opened";
}

TEST_F(Losses, WithoutEnoughCoinsAContinueOpensTheStoreInstead) {
    LoseShortOfTheContinuesPrice();
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), 899);
    // Opening the store settles nothing: the stage stays lost, and the failed panel waits beneath
    // for the store to close.
    EXPECT_EQ(StageState::State(), GameState::Failed);
    Tap("btnClose");
    WaitForScreen("UI_Panel_StageFailed");
    Tap("btnContinue");
    WaitForScreen("UI_Panel_Store"); // back from the store, the panel works as before
}

TEST_F(Losses, AStageWonWhileTheStoreIsOpenOverTheFailedPanelEndsOnTheCompletedPanelAlone) {
    LoseShortOfTheContinuesPrice();
    StageState::SetState(GameState::Success); // as a cat that a treat was still bringing wins it
    Tap("btnClose");
    WaitForScreen("UI_Panel_StageCompleted");
    Wait(1);
    // Comparing the whole list also proves that the store and the failed panel have both gone, not
    // just that the completed panel is there.
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Panel_StageCompleted"});
}

// One screen that can stand in the way when a stage is won late, and how the test gets to it.
struct LateWin {
    const char* name;
    Difficulty difficulty;
    /// Tapped in play. Without one, the stage is lost and given up on the failed panel.
    const char* tapInPlay;
    // The screen that is open at the moment of the win.
    const char* stop;

    friend void PrintTo(const LateWin& win, std::ostream* out) { *out << win.name; }
};

// The first two rows take the same way through a loss and differ only in difficulty, which decides
// whether the pack or the retry comes up. The other two stop the stage in play.
const LateWin kLateWins[] = {
    {"BehindTheRetryAfterALoss", Difficulty::Normal, nullptr, "UI_Popup_Retry"},
    {"BehindTheHardStagePack", Difficulty::Hard, nullptr, "UI_Popup_PurchaseHardLevelPack"},
    {"BehindAStartOverAskedInPlay", Difficulty::Normal, "btnRetry", "UI_Popup_Retry"},
    {"BehindThePauseMenu", Difficulty::Normal, "btnPause", "UI_Panel_Settings"},
};

class LateWins : public Losses, public testing::WithParamInterface<LateWin> {};

TEST_P(LateWins, PutWhatStoppedTheStageAwayAndLeaveAWorkingCompletedPanel) {
    const LateWin& win = GetParam();
    StageData stage = Quick(10);
    stage.Difficulty = win.difficulty;
    PlayWith(stage, ItemType::Clock, 0, {0, 1});
    // A null pointer picks the way through the loss: wait out the 10 s, then close the panel and
    // its confirmation.
    if (win.tapInPlay) {
        Tap(win.tapInPlay);
    } else {
        Wait(11);
        WaitForFailedPanel();
        Tap("btnClose");
        Wait(0.3);
        Tap("btnClose");
    }
    WaitForScreen(win.stop);
    // Read after the stop and before the win, so the 40 coins checked at the end can only be the
    // reward for the win.
    const int coins = Get("CurrencyPrefs.Currency").get<int>();
    StageState::SetState(GameState::Success); // as a cat that a treat was still bringing wins it
    WaitForScreen("UI_Panel_StageCompleted");
    Wait(3);
    // Checked before the tap on continue: a screen left open above the panel would otherwise take
    // that tap.
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Panel_StageCompleted"});
    Tap("btnContinue");
    WaitForScreenToClose("UI_Panel_StageCompleted");
    EXPECT_EQ(Get("CurrencyPrefs.Currency"), coins + 40);
}

INSTANTIATE_TEST_SUITE_P(Stage, LateWins, testing::ValuesIn(kLateWins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Losses, TheFreeCoinsButtonOpensTheOfferWallAndItsDotFollowsTheLink) {
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    Set("PlayPrefs.Stage", kLateStage); // the wall is offered from the lobby's stages on
    Wait(11);
    WaitForFailedPanel();
    EXPECT_TRUE(IsVisible("btnFreeCash"));
    EXPECT_FALSE(IsVisible("btnFreeCash/imgRedDot"));
    Tap("btnFreeCash");
    WaitForScreen("UI_Popup_FreeCash");
    Tap("btnLink");
    WaitForScreenToClose("UI_Popup_FreeCash");
    EXPECT_TRUE(IsVisible("btnFreeCash/imgRedDot")) << "the link is followed, and nothing paid yet";
    EXPECT_EQ(StageState::State(), GameState::Failed);
}

TEST_F(Losses, TheFailOffersWordsKeepClearOfTheirPrices) {
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    Wait(11);
    WaitForFailedPanel();
    // The list is taken once and serves both loops, the outer one over the words and the search
    // for each price, so all rectangles belong to the same moment.
    const std::vector<WidgetInfo> widgets = ListWidgets();
    int words = 0;
    for (const WidgetInfo& widget : widgets) {
        const UI_IAPButton* offer = widget.node->FindInParents<UI_IAPButton>();
        // Leaves out widgets without words and those that are not part of an offer.
        if (!widget.text || widget.text->empty() || !offer)
            continue;
        // The parent of the cost text is taken as the price's area, so the words must keep clear
        // of the whole of it and not only of the digits.
        const Node* price = offer->GetNode().Need("txtCost").Parent();
        const auto found = std::ranges::find(widgets, price, &WidgetInfo::node);
        // The price's own text lies inside that area by nature and is skipped. So is an offer
        // whose price is not among the listed widgets, as there is nothing to compare it with.
        if (widget.node->Parent() == price || found == widgets.end())
            continue;
        EXPECT_TRUE(widget.rect.Intersection(found->rect).IsEmpty()) << *widget.text;
        ++words;
    }
    // Without this count the test would pass even if every widget had been skipped.
    EXPECT_GE(words, 2) << "the heading and the line of the offer in sight";
}

TEST_F(Losses, ARetryAfterALossStartsAgainAndTheNextContinueCosts900Again) {
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    Set("CurrencyPrefs.Currency", 5000);
    Wait(11);
    WaitForFailedPanel();
    // This raises the next price to 1400. The 900 asked at the end therefore shows that the retry
    // has set the count of continues back.
    ContinueFor(900);
    Wait(21);
    WaitForFailedPanel();
    Tap("btnClose");
    Wait(0.3);
    Tap("btnClose");
    WaitForScreen("UI_Popup_Retry");
    Tap("btnRetry");
    WaitUntil("the stage to start again", [] { return StageState::State() == GameState::Ready; });
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 4) << "the lost attempt's life is gone";
    // The life is taken by the first move and not by the retry: the count is still 4 before this
    // touch and 3 after it.
    Drag({{0, 1}});
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 3);
    Wait(11);
    WaitForFailedPanel();
    ContinueFor(900);
}

class LivesAtStake : public Losses, public testing::WithParamInterface<bool> {
protected:
    static bool Shows(std::string_view key) {
        const std::string words = Main::Locale().Get(key);
        // The whole text must match. A widget without text holds an empty optional, which equals
        // no string.
        return std::ranges::any_of(ListWidgets(), [&](const WidgetInfo& each) { return each.text == words; });
    }
};

TEST_P(LivesAtStake, StartingOverWarnsOfALostLifeOnlyWhenOneIsLost) {
    const bool unlimited = GetParam();
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    if (unlimited)
        Main::Lives().AddUnlimitedTime(60);
    Tap("btnRetry");
    WaitForScreen("UI_Popup_Retry");
    // The same popup opens in both cases, and only its text depends on whether a life is at stake.
    EXPECT_EQ(Text("txtDesc"), Main::Locale().Get(unlimited ? StageArt::kRetryFree : StageArt::kRetryWarning));
    Tap("UI_Popup_Retry/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_Retry");
    Wait(11);
    WaitForFailedPanel();
    Tap("btnClose");
    Wait(0.5);
    // The confirmation's first page says what giving up costs; the carousel turns it only after 4 s.
    EXPECT_EQ(Shows("Stage/LoseLife"), !unlimited);
    EXPECT_EQ(Shows("Stage/LoseProgress"), unlimited);
}

INSTANTIATE_TEST_SUITE_P(Stage, LivesAtStake, testing::Bool(),
                         [](const auto& info) { return info.param ? "Unlimited" : "Counted"; });

TEST_F(Losses, LeavingAHardStageOffersTheHardStagePackBeforeTheRetry) {
    StageData stage = Quick(10);
    stage.Difficulty = Difficulty::Hard;
    PlayWith(stage, ItemType::Clock, 0, {0, 1});
    Wait(11);
    WaitForFailedPanel();
    Tap("btnClose");
    Wait(0.3);
    Tap("btnClose");
    // The pack comes up in place of the retry, and closing it goes on to the retry, so the
    // player's way out is delayed but not lost.
    WaitForScreen("UI_Popup_PurchaseHardLevelPack");
    EXPECT_FALSE(IsOpen("UI_Popup_Retry"));
    Tap("btnClose");
    WaitForScreen("UI_Popup_Retry");
}

TEST_F(Losses, APlayerWhoLosesTheLastLifeWaitsInTheLobbyUntilTheClockBringsOneBack) {
    DriverOptions options;
    options.sets.push_back("CurrencyPrefs.Lives=1");
    // Without the greetings of the web offer wall and the starter pack, which would come first.
    options.sets.push_back(
        R"(GuidePrefs.Guide={"PiggyBank": true, "LuckyPass": true, "Competition": true, "FreeCash": true, "StarterPack": true})");
    StartAtStage(20, options);
    Do("setting GuideRocket 6262"); // the rocket's reveal, due at this stage, is not what is played here
    Tap("btnGameStart");
    WaitForScene("GameScene");
    // The first touch of this stage spends the only life, which the next line makes sure of before
    // the loss is played.
    PlayWith(Quick(10), ItemType::Clock, 0, {0, 1});
    ASSERT_EQ(Get("CurrencyPrefs.Lives"), 0);
    Wait(11);
    WaitForFailedPanel();
    Tap("btnClose");
    Wait(0.3);
    Tap("btnClose");
    // With no life left there is nothing to retry with, so giving up leads straight to the lobby
    // instead of the retry popup.
    WaitForScene("LobbyScene");
    // The lobby offers the lives at once.
    WaitForScreen("UI_Popup_LivesRefill");
    Tap("btnClose");
    WaitForScreenToClose("UI_Popup_LivesRefill");
    // Without a life the start button opens the refill again and the stage is not entered. The
    // same button works at the end, once a life is back.
    Tap("btnGameStart");
    WaitForScreen("UI_Popup_LivesRefill");
    Tap("btnClose");
    WaitForScreenToClose("UI_Popup_LivesRefill");
    // One second more than the half hour that a life takes. The wait after it lets the lobby take
    // note of the new time.
    Do("clock 1801");
    Wait(1.5);
    EXPECT_EQ(Get("CurrencyPrefs.Lives"), 1) << "the clock brings one back";
    Tap("btnGameStart");
    WaitForScene("GameScene");
}

} // namespace
} // namespace wf
