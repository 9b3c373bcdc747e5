// The general preference service, its files and its observable properties.
#include "core/text_hash.h"
#include "save/save_test.h"
#include "save/service/ob_prop.h"
#include "save/service/preference_controller.h"
#include "save/service/preference_prefs.h"

namespace wf::Preference {
namespace {

using namespace bytes;
using PreferenceServiceTest = SaveTest;
using testing::ElementsAre;
using testing::HasSubstr;

struct Score : PreferenceObjectBase {
    Score() : PreferenceObjectBase("scores") {}
    void ListMembers(MemberList& list) override { list.Add({}, Best, "Best"); }

    ObProp<int> Best{1, this};
};

const PreferenceFileInfo kPlain{"scores", false};
const PreferenceFileInfo kEncrypted{"scores", true};

// Containers are stored under the hash of their name, not the name itself. A different hash would
// put every saved object out of reach, so the results are pinned as numbers.
TEST_F(PreferenceServiceTest, TheKeyHashNeverChanges) {
    EXPECT_EQ(TextHash(""), 371857150);
    EXPECT_EQ(TextHash("a"), 372029373);
    EXPECT_EQ(TextHash("abc"), 1099313834);
    EXPECT_EQ(TextHash(std::string_view("a\0b", 3)), TextHash("a"));
}

TEST_F(PreferenceServiceTest, ObjectsAreReadWhenAskedForAndTheOthersAreCarriedAlong) {
    PreferenceIO().Serialize(
        kEncrypted, {{TextHash("mine"), R"({"Best":{"Value":7}})"}, {5, "never parsed"}, {TextHash("bad"), "{"}});
    Prefs::Initialize({.PreferenceFileInfos = {kEncrypted, kPlain}});
    EXPECT_EQ(TimesLogged("Preference file name is duplicated: scores"), 1);
    // This must not replace the file with an empty set: the 7 is still read from it further down.
    Prefs::Save("scores", true); // before anything has loaded it

    EXPECT_EQ(Prefs::Get<Score>("bad")->Best.Value(), 1);
    EXPECT_EQ(Prefs::Get<Score>("unknown", "mine"), nullptr);
    EXPECT_EQ(Log::TakeProblems().size(), 2u);
    Score* score = Prefs::Get<Score>("mine");
    EXPECT_EQ(score->Best.VisualValue(), 7);
    score->Best.SetValue(8);
    Runtime::SetFocus(false);
    Runtime::SetFocus(true);

    std::vector<std::string> texts;
    for (const StoredContainer& container : PreferenceIO().Deserialize(kEncrypted))
        texts.push_back(container.json);
    // The stored order stays. The 8 replaces the 7, the entry that nobody asked for is copied
    // although it is no JSON, and the broken one, having been asked for, is written with its
    // default.
    EXPECT_THAT(texts, ElementsAre(R"({"Best":{"Value":8}})", "never parsed", R"({"Best":{"Value":1}})"));
}

TEST_F(PreferenceServiceTest, TheStreamIsLaidOutAsTheReferenceSerialiserDoes) {
    const std::string library = "Fernwoodkit.Preference, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string container = "Fernwoodkit.Preference.PreferenceContainer";
    const std::string info = "Fernwoodkit.Preference.PreferenceSettingSO+PreferenceFileInfo";
    const std::string list = "System.Collections.Generic.List`1[[" + container + ", " + library + "]]";
    const std::string arrayType = Text(container + "[]") + Int(2);
    const auto array = [&](int id) {
        return B({7}) + Int(id) + B({0}) + Int(1) + Int(1) + B({4}) + Text(container) + Int(2) + Ref(6);
    };
    // References come before what they point to: the root names 3, 4 and 5, which follow in that
    // order, then container 6 and the list's own array 7. Both arrays refer to the same container
    // 6. The strings take the ids 8 and 9 where they occur.
    EXPECT_EQ(PreferenceIO::SerializeToBytes(kPlain, {{-3, "{}"}}),
              Header() + Library(library) +
                  Class(1, "Fernwoodkit.Preference.PreferenceService",
                        {"_prefContainers", "_prefContainerList", "<Info>k__BackingField"},
                        B({4, 3, 4}) + arrayType + Text(list) + Text(info) + Int(2)) +
                  Ref(3) + Ref(4) + Ref(5) + array(3) +
                  Class(4, list, {"_items", "_size", "_version"}, B({4, 0, 0}) + arrayType + B({8, 8}), true) + Ref(7) +
                  Int(1) + Int(1) + Class(5, info, {"PreferenceFileName", "IsEncrypt"}, B({1, 0, 1})) + B({6}) +
                  Int(8) + Text("scores") + B({0}) + Class(6, container, {"_hash", "_json"}, B({0, 1, 8})) + Int(-3) +
                  B({6}) + Int(9) + Text("{}") + array(7) + End());
}

TEST_F(PreferenceServiceTest, AFileDoesNotChooseWhereItIsWrittenAndAnUnreadableOneIsKept) {
    // The stream claims another name and encryption. The controller must go by its configured
    // entry, so the save stays in "scores" and stays plain.
    Files::WriteAtomic(Files::DataPath("scores"), PreferenceIO::SerializeToBytes({"elsewhere", true}, {{1, "{}"}}));
    PreferenceController controller({.SaveUseThread = false, .PreferenceFileInfos = {kPlain}});
    controller.Initialize();
    controller.SaveAll(true);
    EXPECT_THAT(SavedFiles(), ElementsAre("scores"));
    EXPECT_EQ(PreferenceIO().Deserialize(kPlain).size(), 1u);

    EXPECT_TRUE(PreferenceIO().Deserialize(kEncrypted).empty());
    EXPECT_THAT(TakeProblemText(), HasSubstr("[PreferenceFileIO] Failed to decrypt file: "));
    EXPECT_THAT(SavedFiles(), ElementsAre("scores.unreadable"));
}

TEST_F(PreferenceServiceTest, ABatchIsOneChangeAndATemporaryValueHidesTheSavedOne) {
    ObProp<int> property(5, nullptr);
    std::vector<int> heard;
    property.OnValueDecreased.Add([&](int value) { heard.push_back(-value); });
    property.OnValueChanged.Add([&](int value) { heard.push_back(value); });
    // Listeners hear only the way from 5 to 3, with the decrease first. The step from 1 up to 3
    // inside the batch is not told.
    property.BatchUpdate([](ObProp<int>& batch) {
        batch.SetValue(1);
        batch.SetValue(3);
    });
    property.SetMaxValue(4);
    // Above the maximum of 4 the 7 is only temporary and the 3 is kept beneath it. Setting 0 ends
    // it, so listeners hear 3 again, not 0. The visual value was never synchronised and is still
    // 5.
    property.SetValue(7);
    property.SetValue(0);
    EXPECT_THAT(heard, ElementsAre(-3, 3, 7, -3, 3));
    EXPECT_EQ(property.VisualValue(), 5);
}

} // namespace
} // namespace wf::Preference
