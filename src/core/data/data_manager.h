// The game's read-only data: record tables, stages by number, and the shop's packs. Its start is also the moment at
// which the player's save is loaded, before any feature looks at it.
#pragma once

#include "core/data/data_table.h"
#include "core/data/package_data.h"
#include "core/manager.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/string_map.h"
#include "engine/base/type_name.h"

#include <map>
#include <span>

namespace wf {

struct StageData;

class DataManager : public CoreManager {
public:
    bool Initialize() override;

    // ---- Tables. A missing table or key is logged.

    template <class T>
    const T* Get(std::string_view key) const {
        const DataTable<T>* table = Table<T>("Get", key);
        const T* record = table ? table->Find(key) : nullptr;
        if (table && !record)
            Log::Error("[DataManager] Get<{}>({}): Failed to get data. Not found the key.", TypeName<T>(), key);
        return record;
    }
    template <class T>
    std::span<const T> GetAll() const {
        const DataTable<T>* table = Table<T>("GetAll", "");
        return table ? std::span(table->Records()) : std::span<const T>();
    }
    template <class T>
    bool ContainsKey(std::string_view key) const {
        const DataTable<T>* table = Table<T>("Get", key);
        return table && table->Find(key);
    }
    /// Reads the tables in a folder: "BoxKatachiData.json" and "BoxKatachiData-2.json" both feed one table.
    void LoadData(const std::string& folder);

    // ---- Stages

    /// Read at the first request, and the same object ever after. Null when there is no such stage or it is damaged.
    const StageData* GetStageData(int stage);
    int GetMaxStageIndex() const { return _stageFiles.empty() ? 0 : _stageFiles.rbegin()->first; }
    int GetStageCount() const { return static_cast<int>(_stageFiles.size()); }
    /// Indexes the "Stage<N>.json" files of a folder, plain or gzipped. They take the place of those known so far.
    void LoadStageData(const std::string& folder);

    /// What the level editor hands to the game scene for a play test.
    std::shared_ptr<StageData> EditorStageData;

    // ---- The shop

    const PackageDataTableSO* GetPackageDataTable(PackageType type) const;
    /// Whether any pack's file was read; before that, asking for a pack is an error.
    bool HasPackageDataTables() const { return !_packageDataTables.empty(); }
    const ExclusivePackDataSO* GetExclusivePackData(PackageType type) const;
    /// Reads the packs' files; those that are not there are left out.
    void LoadPackageDataTables(const std::string& folder);

    // These two are kept in the settings store, not in a save record.
    std::string EndlessRewardLastOpen() const;
    void SetEndlessRewardLastOpen(std::string_view date);
    int EndlessRewardIndex() const;
    void SetEndlessRewardIndex(int index);

    // ---- The save records, which live a floor above: the app listens (see app/save_bootstrap.h).

    /// Brings what the main counters show level with what is saved.
    void PrefsSync() const { OnPrefsSync.Raise(); }
    Event<> OnPrefsInitialize;
    Event<> OnPrefsSync;

private:
    template <class T>
    const DataTable<T>* Table(std::string_view call, std::string_view key) const {
        return static_cast<const DataTable<T>*>(FindTable(TypeName<T>(), call, key));
    }
    const DataTableBase* FindTable(std::string_view type, std::string_view call, std::string_view key) const;
    void LoadTable(const std::string& path, std::string_view type);

    StringMap<std::unique_ptr<DataTableBase>> _tables;
    std::map<int, std::string> _stageFiles;
    std::map<int, std::shared_ptr<const StageData>> _stages;
    std::map<PackageType, PackageDataTableSO> _packageDataTables;
    std::map<PackageType, ExclusivePackDataSO> _exclusivePackDataTables;
};

} // namespace wf
