// The cloud snapshot and the flows around it, with the games service working, failing, late and silent.
#include "engine/base/json.h"
#include "platform/cloud/anonymous_auth.h"
#include "platform/cloud/saved_games.h"
#include "save/account/account_manager.h"
#include "save/account/firebase_auth_manager.h"
#include "save/account/gpgs_force_reset.h"
#include "save/pref_tools.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/stat_prefs.h"
#include "save/save_test.h"

namespace wf {
namespace {

using testing::HasSubstr;

// The smallest copy that the comparison needs. For a one-digit stage the digit is at position 34,
// which the test of unreadable texts relies on to put a huge number there.
std::string CopyAt(int stage, int64_t tick) {
    return fmt::format(R"({{"PlayPrefs": {{"Stage": {{"Value": {}}}, "SaveTick": {}}}}})", stage, tick);
}

/// The stand-in, but with reads that go wrong as a test wishes.
struct FlakyCloud : SavedGamesStandIn {
    // Empty means that reads work as usual; a value makes each read answer with that status.
    std::optional<SavedGameStatus> readStatus;

    void Read(const SavedGame& game, std::function<void(Content)> callback) override {
        // The failing answer comes inside the call, without content and without a look at the
        // stored file.
        readStatus ? callback({*readStatus}) : SavedGamesStandIn::Read(game, std::move(callback));
    }
};

class Cloud : public SaveTest, protected IAccountAlert {
protected:
    Cloud() {
        Services::Provide<SavedGames>(std::make_unique<FlakyCloud>());
        // The fixture plays the alert itself. Set only counts that the question came up, and the
        // test gives the player's answer later through OnComplete.
        _account.ShowAccountAlert = [this]() -> IAccountAlert* { return this; };
        _account.Initialize();
    }

    void Set() override { ++_alertsShown; }

    static std::string Path() { return Files::DataPath("cloud/account_save.json"); }
    // Reads the stored file and not the manager's copy, so it shows what was really uploaded.
    static int64_t CloudTick() { return Json::parse(Files::Read(Path()))["PlayPrefs"]["SaveTick"]; }
    static void FailReads(std::optional<SavedGameStatus> status) {
        // The cast is valid only because the constructor provided a FlakyCloud; a test that
        // provides another service must not call this.
        static_cast<FlakyCloud&>(Services::Get<SavedGames>()).readStatus = status;
    }
    static bool Finish(const Task<bool>& flow, float seconds = 1) {
        // Flows go on only while frames run, so the time given has to cover the delays and
        // timeouts that the test expects.
        RunSeconds(seconds);
        EXPECT_FALSE(flow.IsRunning());
        return flow.Result();
    }

    AccountManager& _account = Main::Add<AccountManager>();
    PlayPrefs& _play = Prefs::Get<PlayPrefs>();
    int _alertsShown = 0;
};

TEST_F(Cloud, TheTextListsThePublicPropertiesInTheirOrder) {
    Prefs::Get<StatPrefs>().TotalPlays.SetValue(11);
    Prefs::Get<StatPrefs>().TotalClears.SetValue(10);
    const Json json = Json::parse(AccountData(true).ToJson());
    // The parsed object keeps the order of the text, so the list shows the order in which the
    // properties were written.
    const auto names = [](const Json& object) {
        std::string list;
        for (const auto& member : object.items())
            list += member.key() + " ";
        return list;
    };
    EXPECT_EQ(names(json), "PlayPrefs CurrencyPrefs LuckyPassPrefs MetaPrefs GuidePrefs PackagePrefs AdditionalPrefs "
                           "ProfilePrefs StatPrefs PiggyBankPrefs CardPrefs ");
    EXPECT_EQ(names(json["PlayPrefs"]),
              "IsAcceptedRating ProfileName FirstSessionTime LastSessionTime IsFirstClear RetryCount ZazeID "
              "IsInfiniteTime Stage SaveTick IsLevelClearMmpBackfilled Key ");
    EXPECT_EQ(names(json["CurrencyPrefs"]), "Clock Balloon Churu Rocket Currency InfiniteTimeTicket LatestExitTime "
                                            "LivesUseTime LivesUnlimitedRemainTime Lives Key ");
    EXPECT_EQ(names(json["PackagePrefs"]), "TravelDealTier TravelDealLastSettleDate TravelDealVariantIndex Key ");
    EXPECT_EQ(json["CurrencyPrefs"]["Currency"].dump(), R"({"Value":400})");
    // A derived value is written as well: 11 plays over 10 clears are 1.1.
    EXPECT_EQ(json["StatPrefs"]["AverageAttempts"].dump(), "1.1");

    const AccountData local(true);
    const AccountData copy = AccountData::FromJson(local.ToJson());
    // Reading makes records of its own, so changes to the copy do not reach the device, although
    // the contents are equal.
    EXPECT_NE(copy.Get<PlayPrefs>(), &_play);
    EXPECT_TRUE(AccountData::AreIdentical(&local, &copy));
}

TEST_F(Cloud, TicksDecideAndStagesOnlyBetweenCopiesNeverSaved) {
    // Local stage and tick, cloud stage and tick, then whether the local copy is the latest. Tick
    // 7 loses to 9 even with stage 90 against 1. Stages count only when both ticks are 0, where 40
    // against 40 goes to the device and 39 against 40 to the cloud. One tick above 0 is enough to
    // decide, so stage 900 at tick 0 loses.
    const std::tuple<int, int, int, int, bool> cases[] = {{90, 7, 1, 9, false},  {1, 9, 90, 9, true},
                                                          {40, 0, 40, 0, true},  {39, 0, 40, 0, false},
                                                          {900, 0, 1, 1, false}, {1, 2, 90, 1, true}};
    for (const auto& [localStage, localTick, cloudStage, cloudTick, isLocalLatest] : cases) {
        const AccountData local = AccountData::FromJson(CopyAt(localStage, localTick));
        const AccountData cloud = AccountData::FromJson(CopyAt(cloudStage, cloudTick));
        EXPECT_EQ(AccountData::IsLocalLatest(&local, &cloud), isLocalLatest) << localStage << " " << localTick;
    }
}

TEST_F(Cloud, UnreadableTextStandsForTheDevicesOwnRecords) {
    // Valid JSON, but with more than 200,000 members, which is refused like broken text.
    std::string wide = "{";
    for (int i = 0; i < 200'000; ++i)
        wide += fmt::format("\"{}\":0,", i);
    // Each text comes with the number of problems it should log. An empty text, null and an empty
    // object simply mean that there is no copy and log none; the others are broken or too large
    // and log one each.
    const std::pair<std::string, size_t> cases[] = {
        {"", 0},
        {"null", 0},
        {"{}", 0},
        {"{", 1},
        {"[]", 1},
        {"\xFF\xFE", 1},
        {R"({"PlayPrefs": 5})", 1},
        {CopyAt(1, 0).replace(34, 1, "1e99"), 1},
        {"{\"a\":" + std::string(500'000, '[') + std::string(500'000, ']') + ",\"b\":1}", 1},
        {wide + "\"end\":0}", 1}};
    for (const auto& [text, errors] : cases) {
        // The same address proves that these are the live records and not a fresh set with default
        // values.
        EXPECT_EQ(AccountData::FromJson(text).Get<PlayPrefs>(), &_play) << text.substr(0, 50);
        EXPECT_EQ(Log::TakeProblems().size(), errors) << text.substr(0, 50);
    }
}

TEST_F(Cloud, ACopyDoesNothingUntilItIsAppliedAndThenMergesByKey) {
    PrefTools::Set("MetaPrefs.ProgressInfoes",
                   Json::parse(R"([{"Index": 0, "Progress": 5}, {"Index": 1, "Progress": 6}])"));
    PrefTools::Set("ProfilePrefs.UnlockedAvatars", {13, 14});
    PrefTools::Set("GuidePrefs.Guide", {{"Mine", true}, {"Both", true}});
    Prefs::Get<StatPrefs>().AddFTW();
    // Setting up the records marks them as changed. Saving clears that, so the check below can
    // tell whether reading the copy changed anything.
    Prefs::SaveAllAndWait();
    Scope scope;
    std::string heard;
    PlayPrefs::OnProfileNameChanged.Add(&scope, [&](const std::string& name) { heard += name; });
    AdditionalPrefs::OnAdWatchMilestone.Add(&scope, [&](int count) { heard += std::to_string(count); });
    // This handler should stay silent: applying a copy sets the coins to 1200 without raising
    // their change event, while the name and the ad milestone are announced.
    Prefs::Get<CurrencyPrefs>().Currency.OnValueChanged.Add(&scope, [&] { heard += "coins"; });

    // Two names are in lower case to show that case is ignored, and one property is unknown and is
    // skipped.
    const AccountData cloud = AccountData::FromJson(R"({
        "playprefs": {"profilename": "Mochi", "Key": "Other", "Unknown": [1]}, "CurrencyPrefs": {"Currency": {"Value": 1200}},
        "MetaPrefs": {"ProgressInfoes": [{"Index": 1, "Progress": 60}, {"Index": 2, "Progress": 70}]},
        "ProfilePrefs": {"UnlockedAvatars": [14, 15]}, "GuidePrefs": {"Guide": {"Both": false}},
        "AdditionalPrefs": {"IsDayWatchInterstitial": 10}})");
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(Prefs::IsDirty("PlayPrefs") || Prefs::IsDirty("AdditionalPrefs"));

    AccountData::Save(&cloud);
    Prefs::WaitForWrites();
    EXPECT_EQ(heard, "Mochi10");
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 1200);
    // Entries are matched by Index: 0 exists only on the device and stays, 1 takes the cloud's 60,
    // and 2 is added. The avatars below become the union without duplicates, and the guide takes
    // the cloud's value for the key that both have.
    EXPECT_EQ(PrefTools::Get("MetaPrefs.ProgressInfoes").dump(),
              R"([{"Index":0,"Progress":5},{"Index":1,"Progress":60},{"Index":2,"Progress":70}])");
    EXPECT_EQ(PrefTools::Get("ProfilePrefs.UnlockedAvatars").dump(), "[13,14,15]");
    EXPECT_EQ(PrefTools::Get("GuidePrefs.Guide").dump(), R"({"Both":false,"Mine":true})");
    // The copy does not mention this record, so the device's value survives.
    EXPECT_EQ(PrefTools::Get("StatPrefs.FTW"), 1);
}

TEST_F(Cloud, ASaveRaisesTheTickAndNeverOverwritesANewerCopy) {
    EXPECT_TRUE(Finish(_account.ProcessSave()));
    EXPECT_EQ(CloudTick(), 1);
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<PlayPrefs>()->SaveTick(), 1);

    // A copy with tick 6 is put in place while the device is at 1. The refused save must leave the
    // device's tick alone as well.
    Files::WriteAtomic(Path(), CopyAt(1, 6));
    EXPECT_FALSE(Finish(_account.ProcessSave()));
    EXPECT_EQ(TimesLogged("[Account] Cloud is newer than Local; cannot overwrite."), 1);
    EXPECT_EQ(_play.SaveTick(), 1);

    // The forced reset skips that comparison, so the stored tick goes down from 6 to 1.
    EXPECT_TRUE(Finish(GPGSForceReset::ResetCloudWithLocalData()));
    EXPECT_EQ(CloudTick(), 1);
    EXPECT_TRUE(Finish(_account.ClearCloudData()));
    EXPECT_FALSE(Files::Exists(Path()));
}

TEST_F(Cloud, ASaveGoesOnOnlyWhenItKnowsWhatTheCloudHolds) {
    Services::SetBehaviour("cloud", {ServiceMode::Fail});
    EXPECT_FALSE(Finish(_account.ProcessSave()));
    EXPECT_EQ(TimesLogged("[Account] Authentication failed."), 1);

    // Signed in after 6 s; the read would be done 12 s later.
    Services::SetBehaviour("cloud", {ServiceMode::Ok, 6});
    // Signing in takes 6 s and the read is given up 10 s later, so the flow is over after 16 s.
    EXPECT_FALSE(Finish(_account.ProcessSave(), 16.5f));
    EXPECT_EQ(TimesLogged("[GPGS] LoadCloudData timed out after 10s."), 1);
    // The read's answer, due at 18 s, arrives in this stretch. It belongs to a flow that has ended
    // and must not become the manager's copy.
    RunSeconds(10);
    EXPECT_EQ(_account.CloudData(), nullptr);

    Services::SetBehaviour("cloud", {});
    // After this error the cloud may still hold a newer copy, so nothing is written.
    FailReads(SavedGameStatus::InternalError);
    EXPECT_FALSE(Finish(_account.ProcessSave()));
    EXPECT_FALSE(Files::Exists(Path()));

    // This status counts as having no copy, so the save goes on. The tick is 1, which shows that
    // the failed saves before it did not raise it.
    FailReads(SavedGameStatus::BadInputError);
    EXPECT_TRUE(Finish(_account.ProcessSave()));
    EXPECT_EQ(CloudTick(), 1);
}

TEST_F(Cloud, ARestoreNeedsAHigherStageAndThePlayersWord) {
    _play.Stage.SetValue(20);
    // The copy has the newer tick but no higher stage, so the player is not even asked.
    Files::WriteAtomic(Path(), CopyAt(20, 8));
    EXPECT_FALSE(Finish(_account.ProcessLoad()));
    EXPECT_EQ(_alertsShown, 0);

    Files::WriteAtomic(Path(), CopyAt(300, 8));
    const Task<bool> declined = _account.ProcessLoad();
    // The question has to be up before it can be answered.
    RunSeconds(1);
    OnComplete(false);
    EXPECT_FALSE(Finish(declined));
    EXPECT_EQ(_play.Stage.Value(), 20);

    // A save that is asked for meanwhile waits until the restore is over.
    int restores = 0;
    _account.OnRestored.Add([&] { ++restores; });
    const Task<bool> restore = _account.ProcessLoad();
    const Task<bool> save = _account.ProcessSave();
    // The restore waits for the player without a timeout, and the save waits behind it.
    RunSeconds(30);
    EXPECT_TRUE(Finish(_account.SyncLocalFromCloud()));
    // Applying the copy uploads it again with its tick raised from 8 to 9. The waiting save has
    // not run yet, or the tick would be higher.
    EXPECT_EQ(CloudTick(), 9);
    OnComplete(true);
    EXPECT_TRUE(Finish(restore));
    EXPECT_TRUE(Finish(save));
    // Once the restore has ended the save gets its turn and raises the tick from 9 to 10. The
    // restore is announced once.
    EXPECT_EQ(std::tuple(_play.Stage.Value(), CloudTick(), restores), std::tuple(300, 10, 1));
}

TEST_F(Cloud, TheDeviceKeepsARestoreWhoseUploadIsNeverAnswered) {
    Files::WriteAtomic(Path(), CopyAt(300, 8));
    // This reads the copy that the sync below applies. The service falls silent only afterwards,
    // so the upload alone goes unanswered.
    _account.ProcessLoad();
    RunSeconds(1);
    Services::SetBehaviour("cloud", {ServiceMode::Never});
    // Half a second more than the upload's timeout of 10 s. The flow reports failure, yet the
    // restored stage is already on the device.
    EXPECT_FALSE(Finish(_account.SyncLocalFromCloud(), 10.5f));
    EXPECT_EQ(TimesLogged("[GPGS] Save timed out after 10s."), 1);
    Prefs::WaitForWrites();
    EXPECT_EQ(OnDisk<PlayPrefs>()->Stage.Value(), 300);
}

TEST_F(Cloud, AGuestIsSignedInAndKnownAgain) {
    const auto signIn = [](FirebaseAuthManager& auth) {
        const Task<> task = auth.AuthInitialized();
        RunSeconds(1);
        EXPECT_FALSE(task.IsRunning());
        return auth.GetUserInfo();
    };
    FirebaseAuthManager first;
    const auto guest = signIn(first);
    ASSERT_NE(guest, nullptr);
    // Drops the first sign-in's lines, so the count below is about the second manager only.
    Log::TakeLines();

    // A new service object replaces the first, so the guest must be known from something that
    // outlives the object. The id is logged again although the sign-in itself fails and leaves no
    // user info.
    Services::Provide<AnonymousAuth>(std::make_unique<AnonymousAuthStandIn>());
    Services::SetBehaviour("auth", {ServiceMode::Fail});
    FirebaseAuthManager second;
    EXPECT_EQ(signIn(second), nullptr);
    EXPECT_EQ(TimesLogged("Signed in " + guest->id), 1);
    EXPECT_THAT(TakeProblemText(), HasSubstr("Anonymous sign-in failed: "));
}

} // namespace
} // namespace wf
