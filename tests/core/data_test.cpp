/*
 * Checks how DataManager copes with bad, duplicate and oddly named JSON files, and how far the
 * damage of one file reaches. The tests write files into the fixture's temporary data folder, run
 * a loader over that folder, then read rows back. Log::TakeProblems() is matched as a whole list,
 * so one problem too many or too few fails a test just as wrong data does.
 */
#include "core/core_test.h"
#include "core/data/data_manager.h"
#include "core/stage/box_katachi_data.h"
#include "core/stage/stage_json.h"
#include "platform/gzip.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CoreData : public CoreTest {
protected:
    static void Write(std::string_view name, std::string_view content) {
        Files::WriteAtomic(Files::DataPath(name), content);
    }

    // Not added to Main, so a test decides itself which loaders run and when.
    DataManager data;
};

TEST_F(CoreData, ALaterTableFileWinsAndABadOneCostsOnlyItself) {
    const auto shape = [](const char* key, int width) {
        return fmt::format(R"({{"Key": "{}", "Width": {}, "Height": 1, "Parts": []}})", key, width);
    };
    Write("BoxKatachiData.json", fmt::format("[{}, {}]", shape("r4", 1), shape("r1", 1)));
    Write("BoxKatachiData-A.json", R"({"Key": "r9"})");
    // This r4 takes the place of the one in the base file: r4 and r1 remain, two rows, and front()
    // now has width 4 instead of 1.
    Write("BoxKatachiData-B.json", fmt::format("[{}]", shape("r4", 4)));
    Write("Unknown-1.json", "[]");
    data.LoadData(Files::DataDir());

    ASSERT_EQ(data.GetAll<BoxKatachiData>().size(), 2u);
    EXPECT_EQ(data.GetAll<BoxKatachiData>().front().Width, 4);
    // This lookup logs the third problem expected below, so it must run before TakeProblems().
    EXPECT_FALSE(data.Get<BoxKatachiData>("r9"));
    EXPECT_THAT(Log::TakeProblems(),
                ElementsAre(HasSubstr("BoxKatachiData-A"), HasSubstr("The type(Unknown) was not found."),
                            HasSubstr("Not found the key.")));
}

TEST_F(CoreData, ADamagedStageCostsOnlyThatStage) {
    data.Initialize();
    const std::string good = WriteStage(*data.GetStageData(2));
    const std::string packed = Gzip::Compress(good);
    const std::vector<std::string> damaged{"",
                                           "\x1F",
                                           good.substr(0, good.size() / 2),
                                           packed.substr(0, packed.size() / 2),
                                           Gzip::Compress("no JSON"),
                                           Gzip::Compress(std::string(8'000'000, ' ')),
                                           std::string(1'000'000, '['),
                                           R"({"Boxes": 7})"};
    for (const std::string& content : damaged) {
        // Each pass overwrites the same file and loads again. The expected message names
        // GetStageData(7), so the stage has to be asked for before the log is taken.
        Write("Stage7.json", content);
        data.LoadStageData(Files::DataDir());
        EXPECT_FALSE(data.GetStageData(7));
        EXPECT_THAT(Log::TakeProblems(),
                    ElementsAre(HasSubstr("[DataManager] GetStageData(7): Failed to deserialize: ")));
    }

    // The digits are read as a number, leading zero and all: 09000 is stage 9000. Stage7.json
    // still holds the last damaged content, yet this load complains of StageX alone.
    Write("Stage09000.json", packed);
    Write("StageX.json", good);
    data.LoadStageData(Files::DataDir());
    EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("Failed to index StageX")));
    // The maximum is the highest index and not a count, so the gap at 8999 is allowed.
    EXPECT_EQ(data.GetMaxStageIndex(), 9000);
    ASSERT_TRUE(data.GetStageData(9000));
    EXPECT_EQ(*data.GetStageData(9000), *data.GetStageData(2));
    EXPECT_FALSE(data.GetStageData(8999));
}

TEST_F(CoreData, APacksFileDecidesItsKind) {
    Write(
        "TigerPackageDataTable.json",
        R"({"PackageType": "Tiger", "EndDate": "2027-01-01", "Rewards": [{"Type": "Clock", "Amount": 2, "Level": 3}]})");
    // The file name says Spring but the content decides, and Autumn is no known kind, so nothing
    // is stored under Spring.
    Write("SpringPackageDataTable.json", R"({"PackageType": "Autumn"})");
    Write("WeekendPackageDataTable.json", R"({"PackageType": "Weekend", "Products": [{"SkuId": "Weekend01"}]})");
    data.LoadPackageDataTables(Files::DataDir());

    EXPECT_THAT(Log::TakeProblems(), ElementsAre(HasSubstr("SpringPackageDataTable.json: Unknown name")));
    const PackageRewardData& row = data.GetPackageDataTable(PackageType::Tiger)->Rewards.at(0);
    EXPECT_EQ(std::tuple(row.Type, row.Amount, row.Level), std::tuple(CollectorItemType::Clock, 2, 3));
    EXPECT_FALSE(data.GetPackageDataTable(PackageType::Spring));
    // A Weekend pack is kept apart from the reward tables: only GetExclusivePackData() finds it.
    EXPECT_FALSE(data.GetPackageDataTable(PackageType::Weekend));
    EXPECT_EQ(data.GetExclusivePackData(PackageType::Weekend)->Products.at(0).SkuId, "Weekend01");
}

} // namespace
} // namespace wf
