// The work behind Prefs: keeps the loaded records with their dirty flags, and hands snapshots to the writer.
#pragma once

#include "save/storage/pref_io.h"
#include "save/storage/save_writer.h"

#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace wf {

class PrefSystem {
public:
    static constexpr bool SaveUseThread = true;
    /// For development: start every record from its defaults.
    static constexpr bool ClearOnSaves = false;
    /// Seconds between periodic saves; 0 for none.
    static constexpr float AutoSaveInterval = 0;

    explicit PrefSystem(std::function<void(std::string_view key)> onDataLoaded = {})
        : _onDataLoaded(std::move(onDataLoaded)) {}

    void Load(std::string_view key);
    void LoadAll();
    /// Null while the record is not loaded.
    PrefData* Find(std::string_view key) const;
    /// Loads the records when they are not loaded yet.
    PrefData* Get(std::string_view key);

    void OnChanged(std::string_view key);
    bool IsDirty(std::string_view key) const;
    void ClearAll();

    void Save(std::string_view key, bool forceSave);
    void SaveAll(bool forceSave);
    bool SaveAllAndWait();
    void WaitForWrites() { _writer.WaitUntilIdle(); }
    /// Runs a job on the records' writer, after the writes asked for so far.
    void Post(std::function<void()> job) { _writer.Post(std::move(job)); }
    void DeleteAll();

private:
    struct Entry {
        std::unique_ptr<PrefData> record;
        std::atomic<bool> isDirty = false; ///< the writer sets it again when a write fails
    };
    struct Snapshot {
        std::string_view key;
        std::string bytes;
    };

    const PrefIO& IO();
    std::optional<Snapshot> TakeSnapshot(std::string_view key, bool forceSave);
    void Write(std::vector<Snapshot> batch);
    /// On the writer's thread.
    void WriteNow(const std::vector<Snapshot>& batch);
    void Unwritten(std::string_view key);

    std::function<void(std::string_view)> _onDataLoaded;
    std::map<std::string_view, Entry> _entries;
    std::set<std::string_view> _unwritten; ///< the records whose latest write failed; only the writer touches it
    /// Records of the journal on disk that their own files do not hold yet. The writer's, once loading is done.
    std::vector<PrefIO::Journaled> _journal;
    bool _isJournalOnDisk = false;
    std::optional<PrefIO> _io;         ///< made on first use, by when the data folder has been chosen
    SaveWriter _writer{SaveUseThread}; ///< last, so that it finishes while the rest still exists
};

} // namespace wf
