/*
 * Fills the game's read-only stores from the asset folders and answers lookups from them.
 * Initialize runs the three loaders in turn and then raises the event that lets the save be
 * loaded. Tables and packs are parsed at once, but of the stages only the paths are indexed, and
 * each is parsed at its first request. An exception from parsing a table, a pack or a stage is
 * logged where it is caught, and the other files are still read.
 */
#include "core/data/data_manager.h"

#include "core/resources/resource_paths.h"
#include "core/stage/box_katachi_data.h"
#include "core/stage/stage_json.h"
#include "core/text.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "platform/files.h"
#include "platform/gzip.h"
#include "platform/settings.h"

namespace wf {
namespace {

constexpr std::string_view kExtension = ".json";
constexpr std::string_view kStagePrefix = "Stage";
/// Hundreds of times the largest stage.
constexpr size_t kMaxStageSize = 4 * 1024 * 1024;
constexpr char kEndlessRewardLastOpen[] = "EndlessRewardLastOpen";
constexpr char kEndlessRewardIndex[] = "EndlessRewardIndex";

/// The kinds of record that tables can hold.
std::unique_ptr<DataTableBase> MakeTable(std::string_view type) {
    // The type is matched by its exact name, so a new kind of record needs a branch here. Without
    // one, LoadTable logs the type and skips the file.
    if (type == TypeName<BoxKatachiData>())
        return std::make_unique<DataTable<BoxKatachiData>>();
    return nullptr;
}

struct JsonFile {
    std::string name;
    std::string path;
};

/// In the order of their names without the extension, so that "Table" comes before "Table-2".
std::vector<JsonFile> ListJsonFiles(const std::string& folder) {
    std::vector<JsonFile> files;
    for (const std::string& file : Files::List(folder)) {
        if (file.ends_with(kExtension))
            files.push_back({file.substr(0, file.size() - kExtension.size()), Files::Join(folder, file)});
    }
    // With the extension kept, "Table-2.json" would come before "Table.json", as '-' sorts ahead
    // of '.', and the base file would then overwrite the records meant to replace its own.
    std::ranges::sort(files, {}, &JsonFile::name);
    return files;
}

StageData ReadStage(const std::string& path) {
    const std::string bytes = Files::Read(path, kMaxStageSize);
    // Compression is told from the bytes, not from the file's name. The limit is passed a second
    // time because a small gzip can unpack to something far larger.
    StageData stage = ParseStage(Gzip::IsCompressed(bytes) ? Gzip::Decompress(bytes, kMaxStageSize) : bytes);
    // A stage can parse well and still not be buildable. Throwing here makes both cases one
    // failure for GetStageData to log.
    if (const std::optional<std::string> fault = FindBuildFault(stage))
        throw std::invalid_argument(*fault);
    return stage;
}

// Points into the map itself, so the result holds until that entry is erased. Adding other entries
// does not move it.
template <class Map>
auto* FindValue(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace

bool DataManager::Initialize() {
    if (!CoreManager::Initialize())
        return false;
    LoadData(AssetPath(VormellPath::RESOURCES_DATA));
    LoadStageData(AssetPath(VormellPath::RESOURCES_STAGEDATA));
    LoadPackageDataTables(AssetPath(ResourcePath::PACKAGE));
    // Raised last, so that listeners find the tables, stages and packs already loaded.
    OnPrefsInitialize.Raise();
    return true;
}

void DataManager::LoadData(const std::string& folder) {
    for (const auto& [name, path] : ListJsonFiles(folder)) {
        try {
            // "BoxKatachiData-2" gives the type "BoxKatachiData", as does the name without a
            // suffix.
            LoadTable(path, Split(name, '-').front());
        } catch (const std::exception& error) {
            Log::Error("[DataManager] {}: {}", path, error.what());
        }
    }
}

void DataManager::LoadTable(const std::string& path, std::string_view type) {
    std::unique_ptr<DataTableBase> fresh = MakeTable(type);
    if (!fresh)
        return Log::Error("[DataManager] Initialize(): The type({}) was not found.", type);
    // When the type already has a table, try_emplace keeps it and `fresh` goes unused, so a second
    // file adds to the first one's records.
    DataTableBase& table = *_tables.try_emplace(std::string(type), std::move(fresh)).first->second;

    // A file that gives nothing becomes a JSON null, over which the loop makes no pass. The table
    // then stays registered without new records.
    const Json records = LoadJsonFile(path).value_or(nullptr);
    if (!records.is_null() && !records.is_array())
        throw std::invalid_argument("Not a list of records");
    // Filled afresh for each file: a key repeated within a file is an error, while one known from
    // an earlier file replaces that record. With the keys a, b, a the third record throws, and the
    // first two stay in the table.
    std::set<std::string> keys;
    for (const Json& record : records) {
        if (!keys.insert(record.at("Key").get<std::string>()).second)
            throw std::invalid_argument("Two records have the key " + record["Key"].dump());
        table.Put(record);
    }
}

// `call` and `key` serve only the log. Table<T>() casts the result to DataTable<T>, which is right
// because MakeTable pairs each type name with the table of that type.
const DataTableBase* DataManager::FindTable(std::string_view type, std::string_view call, std::string_view key) const {
    if (const auto found = _tables.find(type); found != _tables.end())
        return found->second.get();
    Log::Error("[DataManager] {}<{}>({}): Failed to get data. Not found the type.", call, type, key);
    return nullptr;
}

void DataManager::LoadStageData(const std::string& folder) {
    for (const auto& [name, path] : ListJsonFiles(folder)) {
        // "Stage12" and "12" both give 12. If a folder holds both, "Stage12" wins, since digits
        // sort before letters and the later file takes the place.
        const std::optional<int> stage =
            ParseInt(name.starts_with(kStagePrefix) ? name.substr(kStagePrefix.size()) : name);
        if (!stage) {
            Log::Error("[DataManager] Failed to index {}: The name holds no stage number.", name);
            continue;
        }
        _stageFiles[*stage] = path;
        // Drops the parsed copy, so that the next request reads the new file. Pointers that
        // GetStageData gave out for this stage end here, as the map is the owner.
        _stages.erase(*stage);
    }
}

const StageData* DataManager::GetStageData(int stage) {
    if (const auto* cached = FindValue(_stages, stage))
        return cached->get();
    const std::string* path = FindValue(_stageFiles, stage);
    if (!path)
        return nullptr;
    try {
        // The entry is added only once the stage has been read whole. A failure is not remembered,
        // so the next request tries the file again and logs again.
        return _stages.emplace(stage, std::make_shared<StageData>(ReadStage(*path))).first->second.get();
    } catch (const std::exception& error) {
        Log::Error("[DataManager] GetStageData({}): Failed to deserialize: {}", stage, error.what());
        return nullptr;
    }
}

void DataManager::LoadPackageDataTables(const std::string& folder) {
    for (const PackageType type : EnumValues<PackageType>()) {
        // The enumerator's name is part of the file's name: Tiger looks for
        // "TigerPackageDataTable.json".
        const std::string path = Files::Join(folder, fmt::format("{}PackageDataTable.json", type));
        const std::optional<Json> json = Files::Exists(path) ? LoadJsonFile(path) : std::nullopt;
        try {
            // The entry is filed under the type from the loop, not the one written in the file.
            // The right side is evaluated before the map is touched, so a throw leaves no blank
            // pack behind.
            if (json && json->contains("Products"))
                _exclusivePackDataTables[type] = json->get<ExclusivePackDataSO>();
            else if (json)
                _packageDataTables[type] = json->get<PackageDataTableSO>();
        } catch (const std::exception& error) {
            Log::Error("[DataManager] Exception occurred while loading {} PackageDataTable: {}: {}", type, path,
                       error.what());
        }
    }
}

const PackageDataTableSO* DataManager::GetPackageDataTable(PackageType type) const {
    // Logs only when no pack at all was read. If others are there and this one is not, the answer
    // is a silent null.
    if (_packageDataTables.empty())
        Log::Error("[DataManager] GetTigerPackageDataTable(): PackageDataTables is null. Check if "
                   "LoadPackageDataTables() was called properly.");
    return FindValue(_packageDataTables, type);
}

const ExclusivePackDataSO* DataManager::GetExclusivePackData(PackageType type) const {
    return FindValue(_exclusivePackDataTables, type);
}

std::string DataManager::EndlessRewardLastOpen() const {
    return Settings::GetString(kEndlessRewardLastOpen);
}

void DataManager::SetEndlessRewardLastOpen(std::string_view date) {
    Settings::SetString(kEndlessRewardLastOpen, date);
    Settings::Save();
}

int DataManager::EndlessRewardIndex() const {
    return Settings::GetInt(kEndlessRewardIndex);
}

void DataManager::SetEndlessRewardIndex(int index) {
    Settings::SetInt(kEndlessRewardIndex, index);
    Settings::Save();
}

} // namespace wf
