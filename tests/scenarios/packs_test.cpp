// The packs in the whole game, by pointer: the offers that come by themselves in their windows, buying them from their
// popups, icons and store tiles, claiming their rows and days, and a purchase that no popup was there to grant.
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "monetize/iap/iap.h"
#include "platform/files.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/package_prefs.h"
#include "save/records/profile_prefs.h"
#include "scenarios/scenario.h"

#include <filesystem>
#include <unistd.h>

#include <fmt/format.h>

namespace wf {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The greetings that every lobby would otherwise open with, seen.
constexpr std::string_view kGreetingsSeen =
    R"(GuidePrefs.Guide={"FreeCash": true, "StarterPack": true, "RemoveAds": true, "InfiniteTimeTicket": true, "Save": true, )"
    R"("Tapjoy": true, "SkyCatsle": true, "Competition": true, "UFORace": true, "KittyFishQuest": true, "Leaderboard": true, )"
    R"("Card": true, "MysteryGem": true, "LuckyPass": true, "PiggyBank": true, "CrossPromotion": true, "Profile": true, )"
    R"("SmeltFestival": true)";

class Packs : public Scenario {
protected:
    /// In the lobby at that time and stage, buying without being asked.
    void StartAt(std::string_view now, int stage, std::string_view moreGuides = "") {
        // kGreetingsSeen is JSON without its closing brace, so that further guides can be
        // appended. They must begin with a comma, as in `, "TigerPack": true`, and the "}}" of the
        // format then writes the one brace that closes the object. Tests that call StartAtStage
        // themselves have to add that brace on their own.
        StartAtStage(stage,
                     {.now = std::string(now),
                      .sets = {fmt::format("{}{}}}", kGreetingsSeen, moreGuides), "MetaPrefs.ShownMetaGuide=true"},
                      .services = {"store=ok"}});
        Wait(1);
    }
    /// Back to the lobby, as from a stage, with the wall clock moved by so many hours: the lobby greets anew.
    void ReenterLobbyAfter(double hours) {
        // The command takes seconds, so 24 hours are sent as 86400. A negative number sets the
        // clock back.
        Do(fmt::format("clock {}", hours * 3600));
        Main::Scene().SwitchAsync("LobbyScene");
        // The lobby left and the lobby entered have the same name. Without this pause the wait
        // below could be satisfied by the old one.
        Wait(0.5);
        WaitForScene("LobbyScene");
        Wait(1.5);
    }
    /// Rolls the store's page until the widget is in sight.
    void ScrollTo(std::string_view widget) {
        // Forty notches bound the search, so a widget that never shows ends the loop after about
        // eight seconds. The function reports nothing in that case: the tap that follows has to
        // find the widget.
        for (int notches = 0; notches < 40 && !IsVisible(widget); ++notches) {
            Game().Move({270, 500});
            Game().Wheel(-1);
            Wait(0.2);
        }
    }
    void OpenStoreTab() {
        WaitUntil("the store", IAP::IsInitialized);
        Tap("btnTabStore");
        Wait(1);
    }
    /// Closes every screen that the lobby has queued, by its own button, and says which they were.
    std::vector<std::string> CloseGreetings() {
        std::vector<std::string> seen;
        // Greetings come one after another with gaps between them, so a single empty look is not
        // the end. Six empty looks in a row, half a second apart, are, and each screen found
        // starts that count again. The limit of twelve screens stops a greeting that keeps coming
        // back.
        for (int idle = 0; idle < 6 && seen.size() < 12;) {
            const std::vector<std::string> open = OpenScreens();
            if (open.empty()) {
                Wait(0.5);
                ++idle;
                continue;
            }
            idle = 0;
            WaitForScreen(open.back());
            seen.push_back(open.back());
            const std::optional<std::string> button = CloseButtonOf(open.back());
            // A screen without a known button stays open, but it is already in the list, so the
            // caller still learns its name.
            if (!button)
                break;
            Tap(*button);
            Wait(1.5);
        }
        return seen;
    }
    /// The button that closes a screen: its close, or else what takes its reward or says yes.
    std::optional<std::string> CloseButtonOf(std::string_view screen) {
        // The order is one of preference. An info page is tried first, as it can lie over the rest
        // of its screen, then a plain close before the buttons that claim or confirm. Invisible
        // buttons are passed over, so a screen may hold several of these names.
        for (const std::string_view part : {"Popup", "Panel"}) {
            if (const std::string page = fmt::format("{}/{}/UI_InfoPage/btnClose", screen, part); IsVisible(page))
                return page;
            for (const std::string_view name : {"btnClose", "btnClaim", "btnClaimButton", "btnOk", "btnConfirm"}) {
                const std::string path = fmt::format("{}/{}/{}", screen, part, name);
                if (IsVisible(path))
                    return path;
                const std::string inContent = fmt::format("{}/{}/Content/{}", screen, part, name);
                if (IsVisible(inContent))
                    return inContent;
            }
        }
        return std::nullopt;
    }
    static int Coins() { return Prefs::Get<CurrencyPrefs>().Currency.Value(); }
    static int Clocks() { return Prefs::Get<CurrencyPrefs>().Clock.Value(); }
};

TEST_F(Packs, TheWeekendPackComesOnceAWeekendAndSellsOneProduct) {
    StartAt("2027-01-02T09:30:00Z", 15);
    WaitForScreen("UI_Popup_PurchaseWeekendPack");
    // From Saturday 09:30 to Monday 08:00 are 46 hours and 30 minutes. A few seconds have passed
    // by now, so the timer reads 46:29 and something.
    EXPECT_THAT(Text("UI_Popup_PurchaseWeekendPack/Popup/Content/Image/txtRemainTime"), StartsWith("46:2"));
    const int clocks = Clocks();
    const int balloons = Prefs::Get<CurrencyPrefs>().Balloon.Value();
    Tap("WeekendClock/btnPurchase");
    WaitForScreenToClose("UI_Popup_PurchaseWeekendPack");
    // The popup sells several products, and the clock's must not bring the balloons along.
    EXPECT_EQ(Clocks(), clocks + 3);
    EXPECT_EQ(Prefs::Get<CurrencyPrefs>().Balloon.Value(), balloons);
    EXPECT_FALSE(IsVisible("UI_PurchaseWeekendPackIcon"));

    // This is Sunday 09:30, still inside the window: the purchase, not the time, keeps popup and
    // icon away. From here 6 * 24 - 1.5 = 142.5 hours lead to the next Saturday at 08:00.
    ReenterLobbyAfter(24);
    EXPECT_THAT(OpenScreens(), IsEmpty());
    EXPECT_FALSE(IsVisible("UI_PurchaseWeekendPackIcon"));
    // The next Saturday, at 08:00.
    ReenterLobbyAfter(6 * 24 - 1.5);
    EXPECT_THAT(CloseGreetings(), Contains("UI_Popup_PurchaseWeekendPack"));
    EXPECT_TRUE(IsVisible("UI_PurchaseWeekendPackIcon"));
    // 47.99 hours stop 36 seconds short of Monday 08:00, which leaves the test that much time of
    // its own before the window closes. The 0.01 hours after it cross the edge.
    ReenterLobbyAfter(47.99);
    EXPECT_TRUE(IsVisible("UI_PurchaseWeekendPackIcon"));
    ReenterLobbyAfter(0.01); // Monday 08:00
    EXPECT_FALSE(IsVisible("UI_PurchaseWeekendPackIcon"));
    // The clock set back into the weekend finds its popup shown already.
    ReenterLobbyAfter(-2);
    EXPECT_THAT(OpenScreens(), IsEmpty());
    // The icon is back since nothing was bought on this second weekend. Having been shown holds
    // back the popup alone.
    EXPECT_TRUE(IsVisible("UI_PurchaseWeekendPackIcon"));
}

TEST_F(Packs, NoWeekendPackBeforeStage15) {
    // The same moment as in the test above, one stage lower, so the stage is the one thing that
    // can keep the pack away.
    StartAt("2027-01-02T09:30:00Z", 14);
    EXPECT_THAT(CloseGreetings(), IsEmpty());
    EXPECT_FALSE(IsVisible("UI_PurchaseWeekendPackIcon"));
}

TEST_F(Packs, NoWeekendPackFromMondayEight) {
    // The window excludes its end: at 08:00:00 on Monday it is already closed. Stage 60 is far
    // past 15, so the stage cannot be the cause, but other greetings may come, hence Not(Contains)
    // and not IsEmpty.
    StartAt("2027-01-04T08:00:00Z", 60);
    EXPECT_THAT(CloseGreetings(), Not(Contains("UI_Popup_PurchaseWeekendPack")));
    EXPECT_FALSE(IsVisible("UI_PurchaseWeekendPackIcon"));
}

struct SeasonCase {
    const char* now;
    const char* popup;
    int stage;
};

class SeasonalPacks : public Packs, public testing::WithParamInterface<SeasonCase> {};

// Each pack offers itself in its window from stage 18 until its popup has been seen; the tiger's guide is taken as seen
// but for its own case.
TEST_P(SeasonalPacks, OfferThemselvesFromStage18UntilSeen) {
    const SeasonCase& season = GetParam();
    const std::string tigerSeen =
        std::string_view(season.popup) == "UI_Popup_TigerPackage" ? "" : R"(, "TigerPack": true)";
    StartAt(season.now, season.stage, tigerSeen);
    // Below stage 18 there is no first showing, so the second visit has nothing to prove.
    if (season.stage < 18) {
        EXPECT_THAT(CloseGreetings(), Not(Contains(season.popup)));
        return;
    }
    EXPECT_THAT(CloseGreetings(), Contains(season.popup));
    // One hour later the window is still open, so the popup stays away because it has been seen
    // and not because its time is over.
    ReenterLobbyAfter(1);
    EXPECT_THAT(CloseGreetings(), Not(Contains(season.popup)));
}

// Each season appears twice at one moment, at stages 17 and 18, so the two cases differ in nothing
// but the stage.
INSTANTIATE_TEST_SUITE_P(Packs, SeasonalPacks,
                         testing::Values(SeasonCase{"2027-01-05T10:00:00Z", "UI_Popup_TigerPackage", 17},
                                         SeasonCase{"2027-01-05T10:00:00Z", "UI_Popup_TigerPackage", 18},
                                         SeasonCase{"2027-02-10T10:00:00Z", "UI_Popup_PurchaseValentinePack", 17},
                                         SeasonCase{"2027-02-10T10:00:00Z", "UI_Popup_PurchaseValentinePack", 18},
                                         SeasonCase{"2027-03-02T10:00:00Z", "UI_Popup_PurchaseSpringPack", 17},
                                         SeasonCase{"2027-03-02T10:00:00Z", "UI_Popup_PurchaseSpringPack", 18},
                                         SeasonCase{"2027-04-01T10:00:00Z", "UI_Popup_PurchaseAprilFoolsPack", 17},
                                         SeasonCase{"2027-04-01T10:00:00Z", "UI_Popup_PurchaseAprilFoolsPack", 18},
                                         SeasonCase{"2027-05-05T10:00:00Z", "UI_Popup_PurchaseFamilyPack", 17},
                                         SeasonCase{"2027-05-05T10:00:00Z", "UI_Popup_PurchaseFamilyPack", 18}));

TEST_F(Packs, TheChuseokPackOffersItselfNever) {
    // The test of the package's days buys it from its store tile at this same moment, so it is on
    // sale here and merely does not announce itself.
    StartAt("2027-09-10T10:00:00Z", 60);
    EXPECT_THAT(CloseGreetings(), Not(Contains("UI_Popup_ChuseokPackage")));
}

TEST_F(Packs, TheSpringPackShowsThreeDaysInFourAndOnceBoughtGivesEverythingAtOnce) {
    // The pack's own guide is taken as seen, so its popup does not come up and the icon can be
    // watched alone.
    StartAt("2027-03-02T10:00:00Z", 18, R"(, "SpringPack": true)");
    EXPECT_TRUE(IsVisible("UI_PurchaseSpringPack"));
    ReenterLobbyAfter(3 * 24 + 1); // day 3 of its first cycle
    EXPECT_FALSE(IsVisible("UI_PurchaseSpringPack"));
    // 6 March, day 4, opens the next cycle and the icon returns. It is also a Saturday, so the
    // weekend pack greets the player and has to be closed before the icon can be tapped.
    ReenterLobbyAfter(24);
    EXPECT_THAT(CloseGreetings(), Contains("UI_Popup_PurchaseWeekendPack"));
    ASSERT_TRUE(IsVisible("UI_PurchaseSpringPack"));

    const int coins = Coins();
    const CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    const int rockets = currency.Rocket.Value();
    Tap("UI_PurchaseSpringPack");
    WaitForScreen("UI_Popup_PurchaseSpringPack");
    // The popup wears the month's theme, as the pass does.
    EXPECT_NE(Widgets().dump().find("LuckyPassMainEffect/"), std::string::npos);
    Tap("UI_Popup_PurchaseSpringPack/Popup/Content/btnPurchase");
    // The page of the new avatar opens after the purchase. Coins, rockets and avatar are already
    // in the records at this point, with no tap to claim them.
    WaitForScreen("UI_Panel_GetProfile_InfoPage");
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(currency.Rocket.Value(), rockets + 3);
    EXPECT_THAT(Prefs::Get<ProfilePrefs>().UnlockedAvatars(), Contains(ProfileAvatarType::Avatar_SpringPack));
    EXPECT_FALSE(IsOpen("UI_Popup_PurchaseSpringPack"));
    EXPECT_FALSE(IsVisible("UI_PurchaseSpringPack"));

    // A day later the cycle is at its second day, when the icon would show: it is the purchase
    // that hides it. The coins are compared again to catch a second payment.
    ReenterLobbyAfter(24);
    EXPECT_FALSE(IsVisible("UI_PurchaseSpringPack"));
    EXPECT_THAT(CloseGreetings(), Not(Contains("UI_Popup_PurchaseSpringPack")));
    EXPECT_EQ(Coins(), coins + 3000);
}

// The store knows the family pack's product: buying it logs no problem, which would fail this test.
TEST_F(Packs, TheFamilyPackIsBoughtFromItsIcon) {
    StartAt("2027-05-05T10:00:00Z", 18, R"(, "FamilyPack": true)");
    const int coins = Coins();
    Tap("UI_PurchaseFamilyPackIcon");
    WaitForScreen("UI_Popup_PurchaseFamilyPack");
    Tap("UI_Popup_PurchaseFamilyPack/Popup/Content/btnPurchase");
    WaitForScreen("UI_Panel_GetProfile_InfoPage");
    EXPECT_EQ(Coins(), coins + 6000);
}

TEST_F(Packs, TheTigerPackagesRowsAreClaimedOnceEach) {
    // Stage 13 is below the 18 at which the pack offers itself, so the store tile is the way to
    // it.
    StartAt("2027-01-05T10:00:00Z", 13);
    OpenStoreTab();
    ScrollTo("UI_TigerPackageInfo");
    Tap("UI_TigerPackageInfo");
    WaitForScreen("UI_Popup_TigerPackage");
    Tap("UI_Popup_TigerPackage/Popup/Content/btnPurchase");
    WaitForWidget("UI_TigerPackage_InfoPage/btnClose");
    Wait(2);
    // The reward page comes in parts that are closed one by one. The loop stops when no close
    // button is left, and after four parts in any case.
    for (int part = 0; part < 4 && IsVisible("UI_TigerPackage_InfoPage/btnClose"); ++part) {
        Tap("UI_TigerPackage_InfoPage/btnClose");
        Wait(0.3);
    }
    // Read after the purchase has paid, so that the difference below comes from the rows alone.
    const int coins = Coins();
    // The three at the bottom, 3,000, 5,000 and 10,000 coins; a second press of a claimed row does nothing.
    for (int row = 0; row < 3; ++row) {
        Tap("Rows/UI_TigerPackageItem/btnClaim");
        Wait(0.3);
    }
    // The three taps share one path, so the sum 3,000 + 5,000 + 10,000 = 18,000 is what shows that
    // each row paid, and paid once.
    EXPECT_EQ(Coins(), coins + 18000);
    EXPECT_EQ(Text("UI_TigerPackageItem/Slider/txtSliderValue"), "5/5");
    Tap("UI_Popup_TigerPackage/Popup/btnClose");
    WaitForScreenToClose("UI_Popup_TigerPackage");
    EXPECT_TRUE(IsVisible("UI_TigerPackageInfo/imgAlert"));
    EXPECT_THAT(Text("txtTimeValue"), StartsWith("29d"));
}

TEST_F(Packs, TheChuseokPackagesDaysAreClaimedOnceEachInAnyOrder) {
    StartAt("2027-09-10T10:00:00Z", 13);
    OpenStoreTab();
    ScrollTo("UI_ChuseokPackageBtn");
    Tap("UI_ChuseokPackageBtn");
    WaitForScreen("UI_Popup_ChuseokPackage");
    Tap("btnBuy");
    WaitForWidget("UI_ChuseokPackage_InfoPage/btnClose");
    Wait(2);
    for (int part = 0; part < 4 && IsVisible("UI_ChuseokPackage_InfoPage/btnClose"); ++part) {
        Tap("UI_ChuseokPackage_InfoPage/btnClose");
        Wait(0.3);
    }
    const int coins = Coins();
    const int clocks = Clocks();
    // The days are taken out of order, all on the day of the purchase. Day7 comes up twice, and
    // the totals below leave no room for a second payment.
    for (const char* day : {"Day7", "Day2", "Day7", "Day1"}) {
        Tap(day);
        Wait(0.3);
    }
    EXPECT_EQ(Coins(), coins + 3000 + 500);
    EXPECT_EQ(Clocks(), clocks + 1);
    EXPECT_THAT(Text("Timer_Text"), StartsWith("29d"));
}

/// A first session so long ago that the travel deal is open to the player.
std::string FirstSessionWeeksAgo(const char* now) {
    // Only the first ten characters are parsed, so a bare date and a full time both work.
    // 2027-01-01 gives 2026-12-24, eight days earlier, which is stored in its binary form. A text
    // that is no date makes value() throw.
    const DateTime first = DateTime::Parse(std::string_view(now).substr(0, 10)).value().AddDays(-8);
    return fmt::format("PlayPrefs.FirstSessionTime={}", first.ToBinary());
}

TEST_F(Packs, TheOneChoicePackComesOnFriday) {
    StartAt("2027-01-01T09:00:00Z", 24);
    EXPECT_THAT(CloseGreetings(), Contains("UI_Popup_PurchaseOneChoicePack"));
    EXPECT_TRUE(IsVisible("UI_PurchaseOneChoicePackIcon"));
    // This player is at stage 24 and was given no early first session. The travel deal test runs
    // at the same moment with stage 50 and such a session, and there the icon shows.
    EXPECT_FALSE(IsVisible("UI_PurchaseTravelDealPackIcon"));
}

TEST_F(Packs, TheTravelDealSellsTheTiersProductInTheWeeksLook) {
    // Started without StartAt, which has no place for the first session's date. The text with the
    // guides therefore closes its own brace.
    StartAtStage(50, {.now = "2027-01-01T09:00:00Z",
                      .sets = {std::string(kGreetingsSeen) + R"(, "OneChoicePack": true})",
                               "MetaPrefs.ShownMetaGuide=true", FirstSessionWeeksAgo("2027-01-01")},
                      .services = {"store=ok"}});
    Wait(1);
    ASSERT_THAT(CloseGreetings(), Contains("UI_Popup_PurchaseTravelDealPack"));
    // The look is read from the record and not fixed here. The board's sprite takes it with two
    // digits, so 3 would need TravelDeal_Board03.
    const int look = Prefs::Get<PackagePrefs>().TravelDealVariantIndex();
    Tap("UI_PurchaseTravelDealPackIcon");
    WaitForScreen("UI_Popup_PurchaseTravelDealPack");
    EXPECT_EQ(Text("UI_OFF"), "90% OFF");
    for (const Json& node : Widgets()) {
        if (node["path"].get<std::string>().ends_with("/Popup/Background")) {
            EXPECT_EQ(node["sprite"], fmt::format("TravelDeal_Board{:02}", look));
        }
    }
    const int coins = Coins();
    Tap("UI_Popup_PurchaseTravelDealPack/Popup/btnPurchase");
    WaitForScreenToClose("UI_Popup_PurchaseTravelDealPack");
    EXPECT_EQ(Coins(), coins + 1000); // the first tier's product
    EXPECT_FALSE(IsVisible("UI_PurchaseTravelDealPackIcon"));
}

TEST_F(Packs, APackBoughtAndKilledBeforeTheStoreWasToldIsGrantedAtTheNextStartWithNoPopup) {
    // The process id keeps test runs in parallel out of each other's folder, and the removal
    // clears what an earlier run with the same id may have left.
    const std::string data = std::filesystem::temp_directory_path() / fmt::format("whiskfall-packs-{}", ::getpid());
    std::filesystem::remove_all(data);
    // Written before the game starts, so that the store finds two purchases paid for but never
    // confirmed, each an order with its product.
    Files::WriteAtomic(Files::Join(data, "store/purchases.json"),
                       Json{{"pending", {{"GPA.lost-1", "bpw_valentine_pack"}, {"GPA.lost-2", "bpw_weekend_clock"}}},
                            {"owned", Json::array()}}
                           .dump());
    StartAtStage(20, {.dataDir = data,
                      .now = "2027-02-12T10:00:00Z",
                      .sets = {std::string(kGreetingsSeen) + R"(, "TigerPack": true, "ValentinePack": true})",
                               "MetaPrefs.ShownMetaGuide=true"},
                      .services = {"store=ok"}});
    WaitUntil("the store", IAP::IsInitialized);
    Wait(1);
    const PackagePrefs& record = Prefs::Get<PackagePrefs>();
    // No popup was opened in this run, so the grant must come from the purchase itself: the pack
    // is marked as bought, its rewards as received and the avatar is unlocked. The weekend product
    // shows by a purchase time that is no longer the default one.
    EXPECT_TRUE(record.IsPurchased(PackageType::Valentine));
    EXPECT_TRUE(record.IsRewardReceived(PackageType::Valentine, 3));
    EXPECT_THAT(Prefs::Get<ProfilePrefs>().UnlockedAvatars(), Contains(ProfileAvatarType::Avatar_ValentinePack));
    EXPECT_NE(record.GetLastPurchaseTime(PackageType::Weekend), DateTime{});
    EXPECT_THAT(OpenScreens(), IsEmpty());
    // Both confirmed to the store, which hands neither over again.
    EXPECT_TRUE(Json::parse(Files::Read(Files::DataPath("store/purchases.json")))["pending"].empty());
    // The game is ended before its data folder is deleted, as it could still write there.
    Quit();
    std::filesystem::remove_all(data);
}

TEST_F(Packs, EveryStoreTileOpensItsPopupAndEveryPopupClosesByItsOwnButton) {
    // At the end of December the Valentine and Halloween tiles must open as well: the store does
    // not follow the windows in which packs offer themselves.
    StartAt("2026-12-29T10:00:00Z", 13);
    OpenStoreTab();
    for (const auto& [tile, popup] : std::vector<std::pair<const char*, const char*>>{
             {"UI_TigerPackageInfo", "UI_Popup_TigerPackage"},
             {"UI_ChuseokPackageBtn", "UI_Popup_ChuseokPackage"},
             {"UI_PurchaseValentinePack", "UI_Popup_PurchaseValentinePack"},
             {"UI_PurchaseChristmasPack", "UI_Popup_PurchaseChristmasPack"},
             {"UI_PurchaseChristmasParty", "UI_Popup_PurchaseChristmasParty"},
             {"UI_PurchaseHalloweenPack", "UI_Popup_PurchaseHalloweenPack"},
             {"UI_PurchaseNewYearPack", "UI_Popup_PurchaseNewYearPack"},
             {"UI_PurchaseCheerUpPack", "UI_Popup_PurchaseCheerUpPack"},
         }) {
        ScrollTo(tile);
        Tap(tile);
        WaitForScreen(popup);
        Tap(std::string(popup) + "/Popup/btnClose");
        WaitForScreenToClose(popup);
    }
    for (const char* popup :
         {"UI_Popup_PurchaseWeekendPack", "UI_Popup_PurchaseOneChoicePack", "UI_Popup_PurchaseTravelDealPack",
          "UI_Popup_PurchaseMeowChefPack", "UI_Popup_PurchaseSpringPack", "UI_Popup_PurchaseAprilFoolsPack",
          "UI_Popup_PurchaseFamilyPack", "UI_Popup_TigerPackageReveal"}) {
        // These popups are opened by command, as the list of tiles above does not lead to them.
        // The reveal has no close button at the usual path and is left by its claim button.
        Do(fmt::format("open {}", popup));
        WaitForScreen(popup);
        Tap(std::string(popup) + (std::string_view(popup) == "UI_Popup_TigerPackageReveal"
                                      ? "/Popup/Content/btnClaimButton"
                                      : "/Popup/btnClose"));
        WaitForScreenToClose(popup);
    }
}

} // namespace
} // namespace wf
