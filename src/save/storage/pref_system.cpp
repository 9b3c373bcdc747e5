#include "save/storage/pref_system.h"

#include "engine/base/log.h"
#include "save/records/additional_prefs.h"

#include <algorithm>

namespace wf {
namespace {

// A purchase that the history holds is never granted again, so whatever was bought must reach the disk first. The
// history is therefore written last, and not at all while the write of another record has failed.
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

    std::unique_ptr<PrefData> record = IO().Deserialize(*type);
    _entries[type->key].record = std::move(record);
    if (_onDataLoaded)
        _onDataLoaded(type->key);
}

void PrefSystem::LoadAll() {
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
    if (!Find(key))
        return Log::Error("[PrefSystem] Save({}): Data is not loaded.", key);
    Entry& entry = _entries.at(key);
    if (!entry.isDirty && !forceSave)
        return;

    entry.record->Flush();
    entry.isDirty = false;
    _writer.Post([this, &entry, key = entry.record->Key(), snapshot = PrefIO::SerializeToBytes(*entry.record)] {
        const bool mustWait = key == kPurchaseHistory && _unwritten.size() > _unwritten.count(key);
        if (!mustWait && _io->Serialize(key, snapshot)) {
            _unwritten.erase(key);
        } else {
            _unwritten.insert(key);
            entry.isDirty = true;
        }
    });
}

void PrefSystem::SaveAll(bool forceSave) {
    for (const RecordType& type : RecordTypes()) {
        if (type.key != kPurchaseHistory)
            Save(type.key, forceSave);
    }
    Save(kPurchaseHistory, forceSave);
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
}

} // namespace wf
