/*
 * Exercises the screens, the queue that plays rewards and screens in turn, and the loading overlay
 * inside the running game. A test opens or enqueues something, lets game time pass with Wait or
 * WaitForScreen, and then compares the events, open screens or callback counts. The callbacks
 * write into locals of the test, captured by reference. Timing matters: some checks come straight
 * after a call, others once an opening or closing has had time to finish.
 */
#include "core/boot/loading.h"
#include "core/stage/game_events.h"
#include "ui/rewards/item_display.h"
#include "ui/screens/annoy_manager.h"
#include "ui/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(UiTest, ScreensStackAndHoldTheStageUntilTheLastHasClosed) {
    std::string events;
    Scope listener;
    GameEvents::OnGamePause.Add(&listener, [&] { events += "pause "; });
    GameEvents::OnGameResume.Add(&listener, [&] { events += "resume "; });
    UIManager& ui = Main::UI();
    UI_Screen* popup = ui.OpenPopup<PopupP>();
    UI_Panel* a = ui.OpenPanel<PanelA>();
    UI_Panel* b = ui.OpenPanel<PanelB>();
    // A panel that is already open is handed back, whereas a popup gets a second instance, so five
    // calls leave four screens and raise four pauses.
    EXPECT_EQ(ui.OpenPanel<PanelA>(), a);
    EXPECT_NE(ui.OpenPopup<PopupP>(), popup);
    // Both panels come before the popups although a popup was opened first, and asking for PanelA
    // again has not moved it ahead of PanelB.
    EXPECT_THAT(OpenScreens(), ElementsAre("PanelB", "PanelA", "PopupP", "PopupP"));

    ui.ClosePanel(b);
    EXPECT_EQ(a->GetCanvas().SortingOrder(), UIManager::INIT_ORDER_PANEL);
    ui.ClosePopups<PopupP>();
    // Three of the four screens are closed by now, yet no resume has been raised, because PanelA
    // still holds the stage.
    EXPECT_EQ(events, "pause pause pause pause ");
    ui.ClosePanel(a);
    EXPECT_EQ(events, "pause pause pause pause resume ");
}

TEST_F(UiTest, TheStageClockStandsWhileAScreenIsOpen) {
    const auto timeLeft = [this] { return State()["time_left"].get<double>(); };
    Drag({{0, 0}, {0, 1}}); // The clock starts with the first move.
    Wait(1);
    const double atOpening = timeLeft();
    Main::UI().OpenPopup<PopupP>();
    WaitForScreen("PopupP");
    Wait(2);
    // Exact equality works because atOpening was read directly before the popup was opened, so not
    // even one frame may be counted.
    EXPECT_EQ(timeLeft(), atOpening);
    Tap("PopupP/Popup/btnClose");
    WaitForScreenToClose("PopupP");
    Wait(1);
    EXPECT_LT(timeLeft(), atOpening - 0.5);
}

TEST_F(UiTest, ADoubleTapClosesOnceAndAClosingInTheOpeningFrameNotAtAll) {
    int closings = 0;
    for (int opening = 1; opening <= 2; ++opening) { // The second comes from the pool.
        PopupP* popup = Main::UI().OpenPopup<PopupP>();
        popup->OnClosed.Add([&] { ++closings; });
        // This comes before a frame has passed since the opening and has no effect, so
        // WaitForScreen still finds the popup.
        popup->Close();
        WaitForScreen("PopupP");
        Tap("PopupP/Popup/btnClose");
        Game().Tap("PopupP/Popup/btnClose");
        popup->Close();
        EXPECT_TRUE(IsOpen("PopupP"));
        Wait(0.6);
        EXPECT_FALSE(IsOpen("PopupP"));
        // A listener that survived in the pooled popup would add a second count on the second
        // pass, giving 3 instead of 2.
        EXPECT_EQ(closings, opening);
    }
}

TEST_F(UiTest, AScreenReleasedWhileOpeningComesBackWholeAndWithoutItsListeners) {
    bool wasTold = false;
    Main::UI().OpenPopup<PopupP>()->OnClosed.Add([&] { wasTold = true; });
    Wait(0.1);
    Main::UI().CloseAllPopups();
    PopupP* again = Main::UI().OpenPopup<PopupP>();
    Wait(1);
    // The popup was released 0.1 seconds into its opening, so a scale left over from that moment
    // would show here.
    EXPECT_EQ(again->GetRect().Scale(), Vec2(1));
    again->Close();
    EXPECT_FALSE(wasTold);
}

TEST_F(UiTest, ASilentCloseHandsItsListenersOn) {
    int closings = 0;
    UI_Screen* first = Main::UI().OpenPanel<PanelA>();
    UI_Screen* second = Main::UI().OpenPanel<PanelB>();
    first->OnClosed.Add([&] { ++closings; });
    Wait(1);
    first->CloseSilently(second);
    Wait(1);
    EXPECT_EQ(closings, 0);
    second->Close();
    // OnClosed is raised within Close itself, so no wait is needed before the count is read.
    EXPECT_EQ(closings, 1);
}

TEST_F(UiTest, TheQueuePlaysRewardsThenScreensOneAtATime) {
    Templates::Instantiate("Counters");
    AnnoyManager& queue = Main::Annoy();
    std::string events;
    Scope listener;
    ItemDisplay::OnItemReceived.Add(&listener, [&] { events += "landed "; });
    queue.OnCompleted.Add(&listener, [&] { events += "completed"; });
    queue.EnqueuePanelDeferred<PanelB>();
    queue.EnqueuePopup<PopupWithoutTemplate>();
    queue.EnqueuePopup<PopupP>();
    queue.EnqueuePopup<PopupP>();
    queue.EnqueuePanelPriority<PanelA>();
    queue.EnqueueInterlude([&](Action done) {
        events += "interlude ";
        done();
    });
    queue.EnqueueItem(CollectorItemType::Clock, 1);
    queue.EnqueueItem(CollectorItemType::SkyCatsle, 1); // Nothing receives it.
    queue.Annoy();
    EXPECT_THAT(OpenScreens(), IsEmpty());

    // The priority panel comes first and the deferred one last, whatever the order of enqueuing.
    // The two PopupP requests lead to one showing, and the popup that fails to load is passed
    // over.
    for (const char* screen : {"PanelA", "PopupP", "PanelB"}) {
        WaitForScreen(screen);
        Wait(1);
        EXPECT_THAT(OpenScreens(), ElementsAre(screen));
        Tap("btnClose");
    }
    // Two items were queued but one landed, as the Counters canvas has no receiver for the other.
    EXPECT_EQ(events, "landed interlude completed");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Instantiate<PopupWithoutTemplate>(): Failed to load prefab.")));
}

TEST_F(UiTest, APanelQueuedAgainWhileItShowsOpensAfreshAsItClosesAndTheQueueGoesOn) {
    AnnoyManager& queue = Main::Annoy();
    bool isCompleted = false;
    Scope listener;
    queue.OnCompleted.Add(&listener, [&] { isCompleted = true; });
    queue.EnqueuePanel<PanelA>();
    queue.Annoy();
    WaitForScreen("PanelA");
    queue.EnqueuePanel<PanelA>(); // Its step opens it in the frame in which the first begins to close.
    Wait(1);
    Tap("btnClose");
    Wait(1);
    EXPECT_THAT(OpenScreens(), ElementsAre("PanelA"));
    Tap("btnClose");
    WaitForScreenToClose("PanelA");
    EXPECT_TRUE(isCompleted);
}

TEST_F(UiTest, TheLoaderStaysForItsMinimumTimeAndATapSkipsTheWaitForAnAd) {
    LoadingOverlay& loader = *Main::Loader();
    int calls = 0;
    loader.Show(LoadingType::Transition, false, [&] { ++calls; });
    Wait(0.3);
    loader.Hide();
    Wait(0.8);
    // Show was 1.1 seconds ago and Hide 0.8, and the callback is still due; it comes before 1.3
    // seconds have passed since Show.
    EXPECT_EQ(calls, 0);
    Wait(0.2);
    EXPECT_EQ(calls, 1);

    loader.Show(LoadingType::ShowAds, true, [&] { ++calls; });
    Wait(0.5);
    Do("press 100 100");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(loader.CurrentLoadingType(), LoadingType::ShowAds);
}

} // namespace
} // namespace wf
