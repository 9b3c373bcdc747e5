// The records' files: their format, what happens to bad ones, and that a failed or killed write loses nothing.
#include "engine/base/random.h"
#include "platform/crypto.h"
#include "platform/settings.h"
#include "save/format/field_json.h"
#include "save/pref_tools.h"
#include "save/records/additional_prefs.h"
#include "save/records/card_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/piggy_bank_prefs.h"
#include "save/records/play_prefs.h"
#include "save/save_test.h"
#include "save/storage/pref_system.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace wf {
namespace {

using namespace bytes;
using RecordFile = SaveTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds files by hand the way the game stores them, with the same 16 characters as key and as
// initialisation vector.
std::string Encrypted(const std::string& plain) {
    return Crypto::AesEncrypt(plain, "whiskfallsave001", "whiskfallsave001");
}

/// Every member, those that never leave the device too.
Json Everything(PrefData& record) {
    // The members come from the record's own field description, so a member added there is
    // compared without a change to the tests.
    Json json = Json::object();
    for (const Member& member : FieldOfRecord(record).members)
        json[std::string(member.storedName)] = ToJson(member.field);
    return json;
}

/// Puts a value of every kind into the live records.
void PlayALot() {
    // The numbers sit at the edges of their types. -9007199254740993 is one beyond what a double
    // holds exactly, so a detour through floating point would show; 255 and 65535 fill one and two
    // bytes. Empty maps and a missing cancel date are covered too.
    const Json values = Json::parse(R"({
        "PlayPrefs.ProfileName": "나비 🐈", "PlayPrefs.IsFirstClear": false, "PlayPrefs.SaveTick": -9007199254740993,
        "CurrencyPrefs.LivesUnlimitedRemainTime": 5250000000000000001, "GuidePrefs.Guide": {"Save": true, "Card": false},
        "LuckyPassPrefs.Level": 255, "LuckyPassPrefs.BonusStoredPoint": 65535, "CardPrefs.ClaimedSetRewards": [3, -1],
        "LuckyPassPrefs.ReceiveRewards": {"0": {"PremiumReceived": true}, "200": {"NormalReceived": true}},
        "ProfilePrefs.ProfileFrameType": -1, "ProfilePrefs.UnlockedAvatars": [24, 13],
        "AdditionalPrefs.PurchaseInfoes": [{"ProductID": "a", "CancelDate": "then"}, {"ProductID": "b", "PurchaseCount": 2}],
        "PackagePrefs._rewardReceiveStatus": {"7": {"1": true, "4": false}, "2": {}},
        "PackagePrefs._purchasedPackages": {"0": {"IsPurchased": true, "PurchaseDate": 5250000000000000000}}})");
    for (const auto& [path, value] : values.items())
        PrefTools::Set(path, value);
    // Each byte of a length carries seven bits, so two bytes reach 16383 and 20000 needs the
    // third.
    Prefs::Get<PlayPrefs>().SetZazeID(std::string(20'000, 'x')); // its length takes three bytes
}

TEST_F(RecordFile, EveryRecordComesBackAsItWasSaved) {
    PlayALot();
    // The argument has records written that nothing has changed, so the loop below finds a file
    // for each type.
    Prefs::SaveAll(true);
    // SaveAll may return before the files are written, so they can be read only after this wait.
    Prefs::WaitForWrites();
    EXPECT_EQ(SavedFiles().size(), 23u);
    for (const RecordType& type : RecordTypes())
        EXPECT_EQ(Everything(*PrefIO().Deserialize(type)), Everything(*Prefs::Get(type.key))) << type.key;
}

// Decrypting with a foreign tool and comparing every byte catches a mistake that the game's own
// writer and reader would share, which a round trip cannot show.
TEST_F(RecordFile, OpensslFindsTheBytesThatTheFormatPrescribes) {
    if (std::system("openssl version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "The openssl command is not installed.";
    PiggyBankPrefs& bank = Prefs::Get<PiggyBankPrefs>();
    bank.Gold.SetValue(1200);
    bank.CountdownStartTime.SetValue(7);
    bank.SetShownPopup2(true);
    ASSERT_TRUE(Prefs::SaveAllAndWait());
    // The command works inside the data directory, so its output lands there as "plain". The
    // second argument serves as both key and initialisation vector, in hexadecimal.
    const std::string command =
        fmt::format("cd '{0}' && openssl enc -d -aes-128-cbc -K {1} -iv {1} -in PiggyBankPrefs.dat -out plain",
                    Files::DataDir(), "776869736b66616c6c73617665303031");
    ASSERT_EQ(std::system(command.c_str()), 0);

    const auto valueOf = [](const std::string& type) {
        return "Vormell.Preference.PrefValue`1[[System." + type +
               ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    };
    const std::string int32 = Text(valueOf("Int32")) + Int(2);
    // The three values are objects 3, 4 and 5. The second has the class of the first and so only
    // points back to it with SameClass. Only the value itself is stored, not what is displayed.
    // The 64-bit 7 is written as its low half, 7, and its high half, 0.
    EXPECT_EQ(Files::Read(Files::DataPath("plain")),
              Header() + Library("Whiskfall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") +
                  Class(1, "PiggyBankPrefs",
                        {"_gold", "_purchaseCount", "_countdownStartTime", "shownPopup1", "shownPopup2", "shownPopup3"},
                        B({4, 4, 4, 0, 0, 0}) + int32 + int32 + Text(valueOf("Int64")) + Int(2) + B({1, 1, 1})) +
                  Ref(3) + Ref(4) + Ref(5) + B({0, 1, 0}) + Class(3, valueOf("Int32"), {"_value"}, B({0, 8})) +
                  Int(1200) + SameClass(4, 3) + Int(0) + Class(5, valueOf("Int64"), {"_value"}, B({0, 9})) + Int(7) +
                  Int(0) + End());
}

// The array, object 8, stands before the list, object 9, that uses it, and its entry, object 7,
// comes last, so references must be resolved after the whole stream is read. The array has four
// places: one reference and three empty ones.
TEST_F(RecordFile, AnotherWritersArrangementIsRead) {
    // An unknown member that refers to the root, a list with spare room, and an entry that comes after its list.
    const std::string stream =
        Header() + Library("Any") +
        Class(1, "MetaPrefs", {"_gone", "_progressInfoes", "_ratio", "_openedIndex"}, B({2, 2, 0, 0, 11, 8})) + Ref(1) +
        Ref(9) + Int(0) + Int(4) + B({16}) + Int(8) + Int(4) + Ref(7) + B({13, 3}) +
        Class(9, "System.Collections.Generic.List`1[[MetaProgressInfo, Any]]", {"_items", "_size", "_version"},
              B({5, 0, 0, 8, 8}), true) +
        Ref(8) + Int(1) + Int(1) + Class(7, "MetaProgressInfo", {"_index", "_progress"}, B({0, 0, 8, 8})) + Int(2) +
        Int(30) + End();
    Files::WriteAtomic(Files::DataPath("MetaPrefs.dat"), Encrypted(stream));
    EXPECT_EQ(OnDisk<MetaPrefs>()->OpenedIndex(), 4);
    EXPECT_EQ(OnDisk<MetaPrefs>()->GetProgress(2), 30);
    // The list's own size of 1 counts, not the four places of its array.
    EXPECT_EQ(OnDisk<MetaPrefs>()->ProgressInfoes().size(), 1u);
}

// The streams hold the root class without a single member, as if every field had been added since.
// The files have to be there before Prefs::Get is first asked for the records.
TEST_F(RecordFile, WhatAnOlderFileLacksGetsItsDefaultButPlainNumbersStayZero) {
    for (const std::string key : {"PlayPrefs", "CardPrefs", "AdditionalPrefs"})
        Files::WriteAtomic(Files::DataPath(key + ".dat"),
                           Encrypted(Header() + Library("Any") + Class(1, key, {}, "") + End()));
    PlayPrefs& play = Prefs::Get<PlayPrefs>();
    EXPECT_EQ(play.Stage.Value(), 1);
    EXPECT_EQ(play.ProfileName(), "Player");
    EXPECT_TRUE(play.IsFirstClear());
    // The id is made anew when it is missing, so only its length can be checked: 36 characters.
    EXPECT_EQ(play.ZazeID().size(), 36u);
    EXPECT_EQ(play.RetryCount(), 0);
    EXPECT_EQ(Prefs::Get<AdditionalPrefs>().ConsecutiveLoginDays(), 0);
    EXPECT_EQ(Prefs::Get<CardPrefs>().LastActiveVersion.Value(), -1);
    // Filling in defaults while loading is no change and must not cause a save.
    EXPECT_FALSE(Prefs::IsDirty("PlayPrefs"));
}

TEST_F(RecordFile, ABadFileIsLoggedAndSetAside) {
    const std::string root = Header() + Library("Any") + Class(1, "MetaPrefs", {"_progressInfoes"}, B({2}));
    const std::string list = Class(3, "System.Collections.Generic.List`1", {"_items", "_size"}, B({2, 0, 8}), true);
    // Each object's only member is the next object, nearly 100000 levels down. A reader that
    // followed them by unlimited recursion would run out of stack instead of reporting an error.
    std::string deep = root;
    for (int id = 2; id < 100'000; ++id)
        deep += SameClass(id, 1);
    CurrencyPrefs other;

    constexpr char kUndecryptable[] = "[PrefIO] Failed to decrypt file: ";
    constexpr char kUnreadable[] = "[PrefIO] DeserializeFromBytes<MetaPrefs> Exception: ";
    // In order: an empty file, one cut inside a cipher block, another record's stream, a stream
    // that ends too early, the deep chain, a root that is its own list, a reference to nothing, a
    // list that is its own array, a size of 5 over an array of 0, and two that announce far more
    // than they hold.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", kUndecryptable},
        {Encrypted(root).substr(0, 20), "[PrefEncrypt] DecryptBinary Error: "},
        {Encrypted(PrefIO::SerializeToBytes(other)), kUnreadable},
        {Encrypted(root), kUnreadable},
        {Encrypted(deep), kUnreadable},
        {Encrypted(root + Ref(1) + End()), kUnreadable},
        {Encrypted(root + Ref(99) + End()), kUnreadable},
        {Encrypted(root + list + Ref(3) + Int(1) + End()), kUnreadable},
        {Encrypted(root + list + B({16}) + Int(4) + Int(0) + Int(5) + End()), kUnreadable},
        {Encrypted(root + B({16}) + Int(3) + Int(INT32_MAX) + B({14}) + Int(INT32_MAX) + End()), kUnreadable},
        {Encrypted(root + B({6}) + Int(3) + B({0xFF, 0xFF, 0xFF, 0xFF, 0x07}) + End()), kUnreadable},
    };
    for (const auto& [content, line] : cases) {
        Files::WriteAtomic(Files::DataPath("MetaPrefs.dat"), content);
        // A record whose file was refused starts from its defaults, so its list is empty.
        EXPECT_TRUE(OnDisk<MetaPrefs>()->ProgressInfoes().empty());
        EXPECT_THAT(TakeProblemText(), HasSubstr(line));
        // The bad file has left its name, so the next save cannot overwrite it.
        EXPECT_FALSE(Files::Exists(Files::DataPath("MetaPrefs.dat")));
    }
    // All the bad files came from the same name, yet each is still there: a later one does not
    // replace an earlier one.
    EXPECT_EQ(SavedFiles().size(), cases.size());
}

TEST_F(RecordFile, ADamagedStreamIsRefusedOrGivesARecordThatCanBeSavedAgain) {
    PlayALot();
    // The 20000 characters from PlayALot would take nearly all the hits in this record, and
    // changes inside a text seldom upset the reader.
    Prefs::Get<PlayPrefs>().SetZazeID("short");
    // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
    Random random(1);
    int refused = 0;
    for (const RecordType& type : RecordTypes()) {
        const std::string sound = PrefIO::SerializeToBytes(*Prefs::Get(type.key));
        for (int round = 0; round < 60; ++round) {
            std::string stream = sound;
            // Half of the hits write a small number, like those the streams are built from, which
            // gets further into the reader than an arbitrary byte.
            for (int hit = 0; hit < 3; ++hit)
                random.Pick(stream) = static_cast<char>(random.Range(0, random.Chance(0.5f) ? 19 : 256));
            const auto record = PrefIO::DeserializeFromBytes(type, stream);
            refused += !record;
            // Damage that goes unnoticed is acceptable only if the resulting record can be written
            // and read again; otherwise the next save would produce a file that is lost.
            EXPECT_TRUE(!record || PrefIO::DeserializeFromBytes(type, PrefIO::SerializeToBytes(*record)));
        }
    }
    // Without a single refusal the damage would have tested nothing.
    EXPECT_GT(refused, 0);
    Log::TakeProblems();
}

TEST_F(RecordFile, TheKeyIsASetting) {
    Settings::SetString(SaveCipher::kKeySetting, "0123456789abcdef");
    Prefs::Get<PlayPrefs>().Stage.SetValue(2);
    Prefs::SaveAllAndWait();
    // Finding the stream's header shows that the configured key was used, again for both key and
    // initialisation vector.
    EXPECT_THAT(
        Crypto::AesDecrypt(Files::Read(Files::DataPath("PlayPrefs.dat")), "0123456789abcdef", "0123456789abcdef"),
        testing::StartsWith(Header()));
}

TEST_F(RecordFile, AFullDiskHarmsNoOlderSaveAndTheRecordIsWrittenLater) {
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    currency.AddCurrency(100);
    ASSERT_TRUE(Prefs::SaveAllAndWait());

    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit is lowered, to 64 bytes, less than the record's file needs. The hard
    // limit stays as it is, because an ordinary process could not raise it again.
    const rlimit full{64, room.rlim_max};
    // Writing past the limit raises this signal, which would end the process by default. Ignored,
    // it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    currency.AddCurrency(100);
    const bool saved = Prefs::SaveAllAndWait();
    // The limit holds for every file of the process, so it is lifted before the results are
    // checked and anything else is written.
    setrlimit(RLIMIT_FSIZE, &room);

    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeProblemText(), HasSubstr("[PrefIO] Serialize Error: "));
    EXPECT_THAT(SavedFiles(), ElementsAre("CurrencyPrefs.dat"));
    // A new record has 400 coins. The first 100 are in the file, the failed second 100 are not.
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 500);
    // No value has changed since the failure, so this works only because the record is still
    // marked as unsaved.
    EXPECT_TRUE(Prefs::SaveAllAndWait());
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 600);
}

TEST_F(RecordFile, APurchaseIsNotRecordedWhileItsGoodsCannotBeSaved) {
    // Files are first written under this temporary name. A directory in its place makes that fail
    // for this one record while the others could still be written.
    std::filesystem::create_directory(Files::DataPath("CurrencyPrefs.dat.tmp"));
    Prefs::Get<CurrencyPrefs>().AddCurrency(1000);
    Prefs::Get<AdditionalPrefs>().AddPurchase("coins", "1");
    EXPECT_FALSE(Prefs::SaveAllAndWait());
    // A history on disk without its coins would count the purchase as delivered, and the player
    // would never get them.
    EXPECT_EQ(OnDisk<AdditionalPrefs>()->GetPurchaseCount("coins"), 0);
    Log::TakeProblems();

    std::filesystem::remove(Files::DataPath("CurrencyPrefs.dat.tmp"));
    EXPECT_TRUE(Prefs::SaveAllAndWait());
    EXPECT_EQ(OnDisk<AdditionalPrefs>()->GetPurchaseCount("coins"), 1);
}

TEST_F(RecordFile, SettingsThatCouldNotBeWrittenAreWrittenAtTheNextSave) {
    Prefs::Initialize(); // from here on the settings are written on the records' thread
    const std::string blocked = Files::DataPath("settings.json.tmp");
    std::filesystem::create_directory(blocked);
    Settings::SetInt("Sound", 0);
    EXPECT_FALSE(Settings::SaveAndWait());
    EXPECT_THAT(TakeProblemText(), HasSubstr("[Settings] "));

    std::filesystem::remove(blocked);
    // The failed write must leave the settings marked as unsaved, or this call would find nothing
    // to do.
    EXPECT_TRUE(Settings::SaveAndWait()); // with nothing changed since
    EXPECT_EQ(Json::parse(Files::Read(Files::DataPath("settings.json")))["Sound"], 0);
}

/// A record of the given kind as a save would write it, detached from the live ones.
template <class Record>
PrefIO::Journaled FileOf(const std::function<void(Record&)>& change) {
    // The record starts from its defaults, not from the live values: adding 1000 coins gives 1400
    // even when the live record holds 500. The key must belong to Record, as the cast below relies
    // on it.
    std::unique_ptr<PrefData> record = FindRecordType(Record::kKey)->create();
    change(static_cast<Record&>(*record));
    return {Record::kKey, *PrefIO().FileContent(Record::kKey, PrefIO::SerializeToBytes(*record))};
}

TEST_F(RecordFile, ASaveThatAKillCutShortIsCompletedFromItsJournalAtTheNextStart) {
    Prefs::Get<CurrencyPrefs>().AddCurrency(100);
    ASSERT_TRUE(Prefs::SaveAllAndWait());
    // The kill came after the journal of a purchase, and after its coins had reached their file, not the history.
    const std::vector<PrefIO::Journaled> purchase = {
        FileOf<CurrencyPrefs>([](CurrencyPrefs& currency) { currency.AddCurrency(1000); }),
        FileOf<AdditionalPrefs>([](AdditionalPrefs& history) { history.AddPurchase("coins", "GPA.1"); })};
    ASSERT_TRUE(PrefIO().WriteJournal(purchase));
    ASSERT_TRUE(PrefIO().WriteFile(purchase[0].key, purchase[0].content));

    // A second system with nothing loaded stands for the restarted game.
    PrefSystem nextStart;
    nextStart.LoadAll();
    // The file held 500 before the purchase; 1400 is what the journal carries for this record.
    EXPECT_EQ(static_cast<CurrencyPrefs*>(nextStart.Find("CurrencyPrefs"))->Currency.Value(), 1400);
    // The history never reached its own file, so this count can only come from the journal.
    EXPECT_EQ(static_cast<AdditionalPrefs*>(nextStart.Find("AdditionalPrefs"))->GetPurchaseCount("coins"), 1);
    EXPECT_THAT(SavedFiles(), testing::Not(testing::Contains(PrefIO::kJournalFile)));

    // A journal that is not whole is kept aside, and the records are what their own files hold.
    ASSERT_TRUE(PrefIO().WriteJournal(purchase));
    const std::string journal = Files::DataPath(PrefIO::kJournalFile);
    Files::WriteAtomic(journal, Files::Read(journal).substr(0, 100));
    PrefSystem startAfterThat;
    startAfterThat.LoadAll();
    EXPECT_EQ(static_cast<CurrencyPrefs*>(startAfterThat.Find("CurrencyPrefs"))->Currency.Value(), 1400);
    EXPECT_THAT(TakeProblemText(), HasSubstr("[PrefIO] Journal Error: "));
    EXPECT_TRUE(Files::Exists(journal + ".unreadable"));

    // Nor does anything under the journal's name that is no file at all stop the saving.
    std::filesystem::create_directory(journal);
    PrefSystem startOverAFolder;
    startOverAFolder.LoadAll();
    static_cast<CurrencyPrefs*>(startOverAFolder.Find("CurrencyPrefs"))->AddCurrency(1);
    startOverAFolder.OnChanged("CurrencyPrefs"); // it is not the game's own system, which its records would tell
    // Without a usable journal the records are still written directly, and the failure is only
    // logged.
    EXPECT_TRUE(startOverAFolder.SaveAllAndWait());
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 1401);
    EXPECT_THAT(TakeProblemText(), HasSubstr("[PrefIO] Journal Error: "));
}

TEST_F(RecordFile, AJournalsEntryThatIsNoRecordReplacesNothingAndIsKeptAside) {
    Prefs::Get<CurrencyPrefs>().AddCurrency(100);
    Prefs::Get<MetaPrefs>().MetaCurrency.SetValue(77);
    ASSERT_TRUE(Prefs::SaveAllAndWait());
    const std::string coins = Files::Read(Files::DataPath("CurrencyPrefs.dat"));
    // Well formed as a journal: an entry that decrypts to no record, one that does not decrypt, and a good one.
    const std::vector<PrefIO::Journaled> journal = {
        {CurrencyPrefs::kKey, Encrypted("no stream of a record")},
        {MetaPrefs::kKey, std::string(48, 'x')},
        FileOf<AdditionalPrefs>([](AdditionalPrefs& history) { history.AddPurchase("coins", "GPA.1"); })};
    ASSERT_TRUE(PrefIO().WriteJournal(journal));

    PrefSystem nextStart;
    nextStart.LoadAll();
    // 400 coins at the start and 100 added: the file's own value, untouched by the bad entry. The
    // good entry after the two bad ones is still applied.
    EXPECT_EQ(static_cast<CurrencyPrefs*>(nextStart.Find("CurrencyPrefs"))->Currency.Value(), 500);
    EXPECT_EQ(static_cast<MetaPrefs*>(nextStart.Find("MetaPrefs"))->MetaCurrency.Value(), 77);
    EXPECT_EQ(static_cast<AdditionalPrefs*>(nextStart.Find("AdditionalPrefs"))->GetPurchaseCount("coins"), 1);
    EXPECT_EQ(Files::Read(Files::DataPath("CurrencyPrefs.dat")), coins);
    const std::vector<std::string> problems = Log::TakeProblems();
    ASSERT_EQ(problems.size(), 2u) << TakeProblemText();
    EXPECT_THAT(problems[0], HasSubstr("[PrefIO] Journal Error: its CurrencyPrefs is no record"));
    EXPECT_THAT(problems[1], HasSubstr("[PrefIO] Journal Error: its MetaPrefs is no record ("));
    // What is set aside here is the journal's entry, not the record's file, which keeps its name
    // and its bytes.
    EXPECT_EQ(Files::Read(Files::DataPath("CurrencyPrefs.dat.unreadable")), journal[0].content);
    EXPECT_EQ(Files::Read(Files::DataPath("MetaPrefs.dat.unreadable")), journal[1].content);
    // The journal goes although two entries were not applied. They are kept aside, and every later
    // start would otherwise stumble over them again.
    EXPECT_FALSE(Files::Exists(Files::DataPath(PrefIO::kJournalFile)));
}

TEST_F(RecordFile, AJournalIsKeptUntilAllItHoldsIsWrittenAndNeverUndoesALaterSave) {
    const std::string blocked = Files::DataPath("AdditionalPrefs.dat.tmp");
    std::filesystem::create_directory(blocked); // the history's file cannot be written
    Prefs::Get<CurrencyPrefs>().AddCurrency(1000);
    Prefs::Get<AdditionalPrefs>().AddPurchase("coins", "GPA.1");
    EXPECT_FALSE(Prefs::SaveAllAndWait());
    EXPECT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), 1400);
    Prefs::Get<CurrencyPrefs>().AddCurrency(5); // saved on its own, and through the journal
    EXPECT_FALSE(Prefs::SaveAllAndWait());
    Log::TakeProblems();

    // Killed here, the game comes back with the coins and the purchase together, even where the history's file still
    // cannot be written; and it writes that once it can.
    const auto nextStart = std::make_unique<PrefSystem>();
    nextStart->LoadAll();
    // 400 + 1000 + 5. A journal left from the first attempt would bring back 1400 and lose the
    // later 5.
    EXPECT_EQ(static_cast<CurrencyPrefs*>(nextStart->Find("CurrencyPrefs"))->Currency.Value(), 1405);
    EXPECT_EQ(static_cast<AdditionalPrefs*>(nextStart->Find("AdditionalPrefs"))->GetPurchaseCount("coins"), 1);
    EXPECT_TRUE(Files::Exists(Files::DataPath(PrefIO::kJournalFile)));
    Log::TakeProblems();
    std::filesystem::remove(blocked);
    // Nothing was changed in this system. The history is still due because it came from the
    // journal and could not be written at the start.
    EXPECT_TRUE(nextStart->SaveAllAndWait());
    EXPECT_EQ(OnDisk<AdditionalPrefs>()->GetPurchaseCount("coins"), 1);
    EXPECT_FALSE(Files::Exists(Files::DataPath(PrefIO::kJournalFile)));
}

/// Starts a game in a process of its own, which is handed the writing end of a pipe and writes a byte as it goes; waits
/// for the first byte and returns the reading end.
int StartGame(void (*play)(int), pid_t& game) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    game = fork();
    EXPECT_GE(game, 0);
    // The functions passed here never return, so the child cannot run on into the rest of the
    // test.
    if (game == 0)
        play(channel[1]);
    // While this process held a writing end itself, reading would never report the end of the pipe
    // after the kill, and the loop that counts confirmations would hang.
    close(channel[1]);
    char mark;
    EXPECT_EQ(read(channel[0], &mark, 1), 1);
    return channel[0];
}

/// After a while of `least` to `most` microseconds.
void Kill(pid_t game, Random& random, int least, int most) {
    usleep(random.Range(least, most));
    kill(game, SIGKILL);
    // Waiting makes sure that the process is gone, and its writes with it, before the test looks
    // at the files.
    waitpid(game, nullptr, 0);
}

/// Buys for ever, and writes a byte for each purchase that it would confirm.
[[noreturn]] void KeepBuying(int confirmations) {
    for (;;) {
        Prefs::Get<PiggyBankPrefs>().PurchaseCount.Add(1);
        Prefs::Get<AdditionalPrefs>().AddPurchase("bank", "1");
        // The byte is sent only after the save has succeeded, so each byte read stands for a
        // purchase that must be on disk. _exit skips the exit handlers and buffered output
        // inherited from the test process.
        if (!Prefs::SaveAllAndWait() || write(confirmations, "!", 1) != 1)
            _exit(1);
    }
}

// For a longer trial, have CTest repeat this test.
TEST_F(RecordFile, AKillAtAnyMomentLosesNoConfirmedPurchase) {
    // The process id as seed gives every run other moments for the kill.
    Random random(static_cast<uint64_t>(getpid()));
    int confirmed = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t game = 0;
        const int confirmations = StartGame(KeepBuying, game);
        // StartGame can only note a failure. Going on after a failed fork would pass -1 to kill,
        // which addresses every process that may be signalled.
        ASSERT_FALSE(HasFailure());
        Kill(game, random, 0, 10'000);
        char mark;
        // The first increment counts the byte that StartGame has already read. Bytes sent before
        // the kill stay in the pipe, and the loop ends when it is empty.
        for (++confirmed; read(confirmations, &mark, 1) == 1;)
            ++confirmed;
        close(confirmations);

        ASSERT_FALSE(PrefIO().CompleteJournal().isOnDisk); // as the next start would
        const int recorded = OnDisk<AdditionalPrefs>()->GetPurchaseCount("bank");
        // There may be one more than confirmed, when the kill falls between the save and its byte.
        ASSERT_GE(recorded, confirmed);
        ASSERT_EQ(OnDisk<PiggyBankPrefs>()->PurchaseCount.Value(), recorded);
        // The files carry over to the next round, so counting goes on from what they hold,
        // including a purchase that was saved but not confirmed.
        confirmed = recorded;
    }
}

/// Claims a reward for ever: its coins, and the mark that it was claimed, in a record that is written after them.
[[noreturn]] void KeepClaiming(int started) {
    Prefs::Initialize();
    if (write(started, "!", 1) != 1)
        _exit(1);
    for (;;) {
        // Two records change for one claim and are saved without waiting, so the kill can fall
        // anywhere between their two files.
        Prefs::Get<CurrencyPrefs>().AddCurrency(50);
        Prefs::Get<PiggyBankPrefs>().PurchaseCount.Add(1);
        Prefs::SaveAll();
    }
}

TEST_F(RecordFile, AKillAtAnyMomentFindsAClaimsCoinsAndItsMarkTogether) {
    Random random(static_cast<uint64_t>(getpid()));
    const int coins = Prefs::Get<CurrencyPrefs>().Currency.Value();
    for (int round = 0; round < 25; ++round) {
        pid_t game = 0;
        close(StartGame(KeepClaiming, game));
        ASSERT_FALSE(HasFailure());
        Kill(game, random, 0, 10'000);

        ASSERT_FALSE(PrefIO().CompleteJournal().isOnDisk); // as the next start would
        const int claims = OnDisk<PiggyBankPrefs>()->PurchaseCount.Value();
        // With 400 coins at first and three claims on disk, exactly 550 must be there. Claims add
        // up over the rounds because the files are kept.
        ASSERT_EQ(OnDisk<CurrencyPrefs>()->Currency.Value(), coins + 50 * claims) << "after " << claims << " claims";
    }
}

/// Saves for ever: the coins, then a setting, each with the number of the save.
[[noreturn]] void KeepSaving(int started) {
    Prefs::Initialize();
    if (write(started, "!", 1) != 1)
        _exit(1);
    for (int save = 1;; ++save) {
        Prefs::Get<CurrencyPrefs>().Currency.SetValue(save);
        // The order of these two saves is what the test is about: neither is waited for, yet the
        // setting must not reach the disk before the coins of the same number.
        Prefs::SaveAll();
        Settings::SetInt("Save", save);
        Settings::Save();
    }
}

TEST_F(RecordFile, AKillNeverFindsTheSettingsAheadOfTheRecordsSavedBeforeThem) {
    Random random(static_cast<uint64_t>(getpid()));
    for (int round = 0; round < 25; ++round) {
        // Every game counts from 1 again. A setting of 40 left by the last round would seem to be
        // ahead of the new coins.
        for (const std::string& file : SavedFiles())
            Files::Remove(Files::DataPath(file));
        pid_t game = 0;
        close(StartGame(KeepSaving, game));
        ASSERT_FALSE(HasFailure());
        Kill(game, random, 1'000, 20'000);

        const std::string settings = Files::DataPath("settings.json");
        const int setting = Files::Exists(settings) ? Json::parse(Files::Read(settings)).value("Save", 0) : 0;
        // Coins ahead of the setting are fine, since the kill may fall between the two. A settings
        // file that does not exist yet counts as 0.
        ASSERT_LE(setting, OnDisk<CurrencyPrefs>()->Currency.Value()) << "round " << round;
    }
}

} // namespace
} // namespace wf
