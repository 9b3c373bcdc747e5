#include "save/storage/pref_system.h"

#include "engine/base/log.h"
#include "save/records/additional_prefs.h"

#include <algorithm>

namespace wf {
namespace {

// A purchase that the history holds is never granted again, so whatever was bought must reach the disk first. The
// history is therefore written last, and not at all while the write of another record has failed. And nothing may be
// granted twice or lost after a kill between two records of one save: the goods and the history of a purchase, the
// coins of a reward and the mark that it was claimed. So a save of several records goes into a journal first, which
// the next start completes, and which is kept until every record in it has been written.
constexpr std::string_view kPurchaseHistory = AdditionalPrefs::kKey;

} // namespace

const PrefIO& PrefSystem::IO() {
    return _io ? *_io : _io.emplace();
}

void PrefSystem::Load(std::string_view key) {
    if (Find(key))
        return;
    const RecordType* type = FindRecordType(key);
    if (!type)
        return Log::Error("[PrefSystem] Load<{}>(): Type is not found", key);

    // A record that the journal holds newer than its file is read from there, and is written again at the next save.
    const auto journaled = std::ranges::find(_journal, type->key, &PrefIO::Journaled::key);
    std::unique_ptr<PrefData> record;
    if (journaled != _journal.end())
        record = IO().FromContent(*type, journaled->content);
    Entry& entry = _entries[type->key];
    entry.isDirty = record != nullptr;
    entry.record = record ? std::move(record) : IO().Deserialize(*type);
    if (_onDataLoaded)
        _onDataLoaded(type->key);
}

void PrefSystem::LoadAll() {
    if (_entries.empty()) {
        PrefIO::LeftJournal left = IO().CompleteJournal();
        _journal = std::move(left.unwritten);
        _isJournalOnDisk = left.isOnDisk;
    }
    for (const RecordType& type : RecordTypes())
        Load(type.key);
}

PrefData* PrefSystem::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : entry->second.record.get();
}

PrefData* PrefSystem::Get(std::string_view key) {
    if (!Find(key))
        LoadAll();
    PrefData* record = Find(key);
    if (!record)
        Log::Error("[PrefSystem] Get<{}>(): PrefData is not registered.", key);
    return record;
}

void PrefSystem::OnChanged(std::string_view key) {
    if (const auto entry = _entries.find(key); entry != _entries.end())
        entry->second.isDirty = true;
}

bool PrefSystem::IsDirty(std::string_view key) const {
    return Find(key) && _entries.at(key).isDirty;
}

void PrefSystem::ClearAll() {
    for (auto& [key, entry] : _entries) {
        entry.record->Clear();
        entry.isDirty = true;
        Log::Info("[PrefSystem] PrefData({}) is cleared.", key);
    }
}

void PrefSystem::Save(std::string_view key, bool forceSave) {
    if (std::optional<Snapshot> snapshot = TakeSnapshot(key, forceSave))
        Write({std::move(*snapshot)});
}

void PrefSystem::SaveAll(bool forceSave) {
    std::vector<Snapshot> batch;
    for (const RecordType& type : RecordTypes()) {
        if (type.key == kPurchaseHistory)
            continue;
        if (std::optional<Snapshot> snapshot = TakeSnapshot(type.key, forceSave))
            batch.push_back(std::move(*snapshot));
    }
    if (std::optional<Snapshot> snapshot = TakeSnapshot(kPurchaseHistory, forceSave))
        batch.push_back(std::move(*snapshot));
    Write(std::move(batch));
}

std::optional<PrefSystem::Snapshot> PrefSystem::TakeSnapshot(std::string_view key, bool forceSave) {
    if (!Find(key)) {
        Log::Error("[PrefSystem] Save({}): Data is not loaded.", key);
        return std::nullopt;
    }
    Entry& entry = _entries.at(key);
    if (!entry.isDirty && !forceSave)
        return std::nullopt;
    entry.record->Flush();
    entry.isDirty = false;
    return Snapshot{entry.record->Key(), PrefIO::SerializeToBytes(*entry.record)};
}

void PrefSystem::Write(std::vector<Snapshot> batch) {
    if (!batch.empty())
        _writer.Post([this, batch = std::move(batch)] { WriteNow(batch); });
}

void PrefSystem::WriteNow(const std::vector<Snapshot>& batch) {
    std::vector<PrefIO::Journaled> files;
    for (const Snapshot& snapshot : batch) {
        if (std::optional<std::string> content = _io->FileContent(snapshot.key, snapshot.bytes))
            files.push_back({snapshot.key, std::move(*content)});
        else
            Unwritten(snapshot.key);
    }
    const auto isInBatch = [&files](std::string_view key) {
        return std::ranges::find(files, key, &PrefIO::Journaled::key) != files.end();
    };
    // The journal holds the newest file of each of its records, so that the next start never writes an older one:
    // once there is a journal, every batch goes through it until all that it holds is written.
    std::vector<PrefIO::Journaled> journal;
    for (const PrefIO::Journaled& left : _journal) {
        if (!isInBatch(left.key))
            journal.push_back(left);
    }
    journal.insert(journal.end(), files.begin(), files.end());
    const bool isOfSeveral = files.size() > 1 && std::ranges::all_of(_unwritten, isInBatch);
    bool isJournaled = false;
    if (isOfSeveral || _isJournalOnDisk) {
        isJournaled = _io->WriteJournal(journal);
        if (!isJournaled && _isJournalOnDisk) {
            // The next start would write the older journal over this batch. What it holds is dirty, so it is
            // written again.
            if (!_io->RemoveJournal()) {
                for (const PrefIO::Journaled& file : files)
                    Unwritten(file.key);
                return;
            }
            _isJournalOnDisk = false;
            _journal.clear();
        }
    }
    // Without a journal, a kill may cost a second grant of a purchase, never the purchase.
    for (const auto& [key, content] : files) {
        const bool holdsHistoryBack = key == kPurchaseHistory && _unwritten.size() > _unwritten.count(key);
        if (!holdsHistoryBack && _io->WriteFile(key, content))
            _unwritten.erase(key);
        else
            Unwritten(key);
    }
    if (!isJournaled)
        return;
    _isJournalOnDisk = true;
    _journal.clear();
    for (PrefIO::Journaled& file : journal) {
        if (!isInBatch(file.key) || _unwritten.contains(file.key))
            _journal.push_back(std::move(file));
    }
    if (_journal.empty())
        _isJournalOnDisk = !_io->RemoveJournal();
}

void PrefSystem::Unwritten(std::string_view key) {
    _unwritten.insert(key);
    _entries.at(key).isDirty = true;
}

bool PrefSystem::SaveAllAndWait() {
    WaitForWrites(); // a write still under way may fail, and then needs repeating
    SaveAll(false);
    WaitForWrites();
    return std::ranges::none_of(_entries, [](const auto& entry) { return entry.second.isDirty.load(); });
}

void PrefSystem::DeleteAll() {
    WaitForWrites();
    for (const RecordType& type : RecordTypes())
        IO().DeleteFile(type.key);
    IO().RemoveJournal();
    _journal.clear();
    _isJournalOnDisk = false;
}

} // namespace wf
