// The live events' and offers' config files: the first byte chooses one of them (config_files.h), and the rest takes
// its place in a copy of the asset folder. The game runs on that copy. For each input, every feature that reads these
// files is started afresh, as the game starts it: the event managers, the packs' tables, the schedule and the pass's
// themes.
//
// A damaged file costs only its own feature: every other feature starts as it does from the shipped files, and at
// most one error is logged, which names the file. Nothing may crash or hang.
#include "fuzz/config_files.h"
#include "fuzz/fuzz_target.h"

#include "collection/cards/card_manager.h"
#include "collection/lucky_pass/lucky_pass_data.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/mystery_gem/mystery_gem_manager.h"
#include "collection/piggy_bank/piggy_bank_manager.h"
#include "core/data/data_manager.h"
#include "core/resources/resource_paths.h"
#include "core/schedule/schedule_config.h"
#include "drive/driver.h"
#include "engine/base/asset_files.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace wf {
namespace {

namespace fs = std::filesystem;

/// Far enough on for every event to be open, on a Thursday of a card season, when the kitty fish quest runs too.
constexpr std::string_view kStage = "PlayPrefs.Stage=600";
constexpr std::string_view kNow = "2026-06-04T09:00:00Z";
constexpr int kFramesToStart = 120;

/// What each feature made of its files: whether they loaded and what the feature shows. The keys are the features.
using Outcome = std::map<std::string, std::string>;

/// A feature and the files that it reads, below config/.
struct Feature {
    std::string name;
    std::vector<std::string_view> files;
};

std::vector<Feature> Features() {
    std::vector<Feature> features{
        {"schedule", {"ContentsScheduleConfig.json"}},
        {"lucky pass", {"LuckyPassDataTable.json"}},
        {"cards", {"Card/V1/CardDatabase.json", "Card/V1/CardSetDatabase.json", "Card/V2/CardDatabaseV2.json"}},
        {"mystery gem", {"MysteryGemDataTableSO.json"}},
        {"sky castle", {"SkyCatsleDataTable.json"}},
        {"UFO race", {"UFORaceConfig.json"}},
        {"smelt festival", {"SmeltFestivalConfig.json"}},
        {"kitty fish quest", {"KittyFishQuestConfig.json"}},
        {"meow chef", {"MeowChefConfig.json"}},
        {"race", {}},
        {"leaderboard", {}},
        {"endless league", {}},
        {"piggy bank", {}},
    };
    for (const std::string_view file : fuzz::kConfigFiles) {
        if (file.starts_with("Delivered/") || file.starts_with("Package/"))
            features.push_back({fs::path(file).stem().string(), {file}});
    }
    return features;
}

std::string_view Yes(bool is) {
    return is ? "yes" : "no";
}

/// Started afresh, beside the game's own: a manager's constructor touches nothing, and its start reads its files.
/// `loaded` tells what it holds of its files.
template <class Manager>
std::unique_ptr<ContentManager> Start(Outcome& outcome, const std::string& feature,
                                      const std::function<std::string(Manager&)>& loaded) {
    auto manager = std::make_unique<Manager>();
    const bool started = manager->Initialize();
    outcome[feature] = fmt::format("started {}, {}, unlocked {}, running {}, shown {}", Yes(started), loaded(*manager),
                                   Yes(manager->IsContentUnlocked()), Yes(manager->IsScheduleActive()),
                                   Yes(manager->ShouldShowInLobby()));
    return manager;
}

template <class Config>
std::string Holds(const Config* config) {
    return config ? "its config" : "no config";
}

std::string DescribePack(const DataManager& data, PackageType type) {
    if (const PackageDataTableSO* table = data.GetPackageDataTable(type))
        return fmt::format("a pack of {} rewards", table->Rewards.size());
    if (const ExclusivePackDataSO* pack = data.GetExclusivePackData(type))
        return fmt::format("an offer of {} products", pack->Products.size());
    return "none";
}

/// A pass's theme, as the pass reads it once the delivery service hands it over.
std::string DescribeTheme(std::string_view file) {
    const std::optional<std::string> text = ReadAssetFile(AssetPath(fmt::format("config/{}", file)));
    try {
        const LuckyPassResurceSO theme = Json::parse(text.value_or("")).get<LuckyPassResurceSO>();
        return fmt::format("{} pictures", theme.AllSpriteReferences().size());
    } catch (const std::exception&) {
        return "unreadable";
    }
}

class Game {
public:
    Game() {
        MakeAssetCopy();
        _driver.emplace(
            DriverOptions{.dataDir = fuzz::TemporaryFolder(), .now = std::string(kNow), .sets = {std::string(kStage)}});
        _driver->RunFrames(kFramesToStart);
        fuzz::ForgetLog();
    }

    /// Every feature started from the files as they are now. The managers stay until the next call, since what they
    /// registered on starting may still be called.
    Outcome StartAll() {
        Outcome outcome;
        const ContentsScheduleConfigSO* live = ContentManager::ScheduleConfig();
        const std::optional<ContentsScheduleConfigSO> schedule = ContentsScheduleConfigSO::Load();
        outcome["schedule"] = fmt::format("loaded {}, as the game's {}", Yes(schedule.has_value()), Yes(live));

        DataManager data;
        data.LoadPackageDataTables(AssetPath(ResourcePath::PACKAGE));
        for (const PackageType type : EnumValues<PackageType>())
            outcome[fmt::format("{}PackageDataTable", type)] = DescribePack(data, type);
        for (const std::string_view file : fuzz::kConfigFiles) {
            if (file.starts_with("Delivered/"))
                outcome[fs::path(file).stem().string()] = DescribeTheme(file);
        }

        const auto none = [](auto&) { return std::string("no config"); };
        std::vector<std::unique_ptr<ContentManager>> managers;
        managers.push_back(
            Start<LuckyPassManager>(outcome, "lucky pass", [](auto& m) { return Holds(m.LuckyPassDataTable()); }));
        managers.push_back(Start<CompetitionManager>(outcome, "race", none));
        managers.push_back(
            Start<SkyCatsleManager>(outcome, "sky castle", [](auto& m) { return Holds(m.SkyCatsleDataTable()); }));
        managers.push_back(Start<UFORaceManager>(outcome, "UFO race", [](auto& m) { return Holds(m.Config()); }));
        managers.push_back(Start<LeaderboardManager>(outcome, "leaderboard", none));
        managers.push_back(Start<CardManager>(outcome, "cards", [](auto& m) {
            return fmt::format("{}, {}, {}", Holds(m.GetCardDatabase()), Holds(m.GetCardSetDatabase()),
                               Holds(m.GetCardDatabaseV2()));
        }));
        managers.push_back(Start<MysteryGemManager>(outcome, "mystery gem", [](auto& m) { return Holds(m.Table()); }));
        managers.push_back(Start<EndlessLeagueManager>(outcome, "endless league", none));
        managers.push_back(Start<PiggyBankManager>(outcome, "piggy bank", none));
        managers.push_back(Start<KittyFishQuestManager>(outcome, "kitty fish quest", [](auto& m) {
            return fmt::format("{} stages of {}", m.Config().Stages.size(), m.Config().MaxStage);
        }));
        managers.push_back(
            Start<SmeltFestivalManager>(outcome, "smelt festival", [](auto& m) { return Holds(m.Config()); }));
        managers.push_back(Start<MeowChefManager>(outcome, "meow chef", [](auto& m) { return Holds(m.Config()); }));
        _managers = std::move(managers);
        return outcome;
    }

    /// Puts the bytes in the place of the file, and gives the shipped file back after.
    void Damage(std::string_view file, std::string_view bytes) {
        const fs::path path = _copy / "config" / file;
        fs::remove(path);
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    }
    void Mend(std::string_view file) {
        const fs::path path = _copy / "config" / file;
        fs::remove(path);
        fs::create_symlink(_shipped / "config" / file, path);
    }

private:
    /// Links to the shipped assets, and within config/ to each file, so that one file at a time can be changed.
    void MakeAssetCopy() {
        _shipped = AssetFolder();
        _copy = fuzz::TemporaryFolder();
        for (const fs::directory_entry& entry : fs::directory_iterator(_shipped)) {
            if (entry.path().filename() != "config")
                fs::create_symlink(entry.path(), _copy / entry.path().filename());
        }
        const fs::path config = fs::path(_shipped) / "config";
        fs::create_directory(_copy / "config");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(config)) {
            const fs::path mirrored = _copy / "config" / fs::relative(entry.path(), config);
            if (entry.is_directory())
                fs::create_directories(mirrored);
            else
                fs::create_symlink(entry.path(), mirrored);
        }
        SetAssetFolder(_copy.string());
    }

    fs::path _shipped;
    fs::path _copy;
    std::optional<Driver> _driver;
    std::vector<std::unique_ptr<ContentManager>> _managers;
};

Game* game = nullptr;
std::vector<Feature>* features = nullptr;

bool Reads(const Feature& feature, std::string_view file) {
    return std::ranges::find(feature.files, file) != feature.files.end();
}

} // namespace
} // namespace wf

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace wf;
    fuzz::ForgetLog();
    features = new std::vector<Feature>(Features());
    game = new Game;
    const Outcome first = game->StartAll();
    fuzz::Require(game->StartAll() == first, "the features start alike from the shipped files, time after time");
    for (const Feature& feature : *features)
        fuzz::Require(first.contains(feature.name), "every feature is started");
    const std::vector<std::string> problems = Log::TakeProblems();
    for (const std::string& problem : problems)
        std::fprintf(stderr, "Logged from the shipped files: %s\n", problem.c_str());
    fuzz::Require(problems.empty(), "the shipped files start every feature without an error");
    fuzz::ForgetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wf;
    constexpr size_t npos = std::string::npos;
    if (size == 0)
        return 0;
    const std::string_view file = fuzz::kConfigFiles[data[0] % fuzz::kConfigFiles.size()];
    // From the shipped files first, as the save stands after the inputs before.
    const Outcome shipped = game->StartAll();
    fuzz::ForgetLog();

    game->Damage(file, fuzz::AsText(data + 1, size - 1));
    const Outcome damaged = game->StartAll();
    game->Mend(file);

    for (const Feature& feature : *features) {
        if (!Reads(feature, file) && damaged.at(feature.name) != shipped.at(feature.name)) {
            std::fprintf(stderr, "%s: '%s' became '%s'\n", feature.name.c_str(), shipped.at(feature.name).c_str(),
                         damaged.at(feature.name).c_str());
            fuzz::Require(false, "a damaged file changes no other feature");
        }
    }
    const std::vector<std::string> problems = Log::TakeProblems();
    const bool isOneClearLine = problems.empty() || (problems.size() == 1 && problems.front().find(file) != npos);
    for (const std::string& problem : isOneClearLine ? std::vector<std::string>() : problems)
        std::fprintf(stderr, "Logged for %.*s: %s\n", static_cast<int>(file.size()), file.data(), problem.c_str());
    fuzz::Require(isOneClearLine, "a damaged file is logged in one line, which names it");
    fuzz::ForgetLog();
    return 0;
}
