/*
 * Gathers the save records into one snapshot that can be turned into JSON, read back, compared and
 * applied to the device. A local snapshot points at the live records, while FromJson builds
 * records of its own for what the text holds. ApplyToPrefs copies each record into its live
 * counterpart by way of JSON and then saves them all. IsLocalLatest decides between two snapshots
 * by save tick, then by stage.
 */
#include "save/account/account_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/untrusted_json.h"
#include "save/format/field_json.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/record_list.h"

namespace wf {
namespace {

// The position of a key is also its index in _records, and the first kOriginalRecordCount entries
// are treated differently in FromJson, so a new key belongs at the end.
constexpr std::array kCloudKeys = {"PlayPrefs",  "CurrencyPrefs",  "LuckyPassPrefs",  "MetaPrefs",
                                   "GuidePrefs", "PackagePrefs",   "AdditionalPrefs", "ProfilePrefs",
                                   "StatPrefs",  "PiggyBankPrefs", "CardPrefs"};
/// A copy that lacks one of the first eight is given the device's. The others came later, and stay missing.
constexpr std::size_t kOriginalRecordCount = 8;
constexpr int kIndent = 2;

/// Refers to the live record without owning it.
std::shared_ptr<PrefData> LiveRecord(std::string_view key) {
    // A shared_ptr with an empty owner: it tests as true and can be followed, but never deletes
    // the record. What is changed through it changes the live record.
    return {std::shared_ptr<void>(), Prefs::Get(key)};
}

Json RecordToJson(PrefData& record) {
    Json json = ToJson(FieldOfRecord(record));
    json["Key"] = record.Key();
    return json;
}

std::shared_ptr<PrefData> RecordFromJson(std::string_view key, const Json& json) {
    std::shared_ptr<PrefData> record = FindRecordType(key)->create();
    FillFromJson(FieldOfRecord(*record), json, Fill::Replace);
    record->OnAfterRead();
    return record;
}

void Overwrite(PrefData& from, PrefData& to) {
    try {
        FillFromJson(FieldOfRecord(to), RecordToJson(from), Fill::Merge);
        to.OnAfterRead();
        to.OnChanged();
    } catch (const std::exception& error) {
        // A failure stays with its record: ApplyToPrefs goes on to the next one.
        Log::Error("[AccountData] Overwrite<{}> exception: {}", to.Key(), error.what());
    }
}

} // namespace

AccountData::AccountData(bool isLocal) {
    static_assert(kCloudKeys.size() == kRecordCount);
    if (isLocal)
        LoadAll();
}

AccountData AccountData::FromJson(std::string_view text) {
    try {
        const Json json = text.empty() ? Json() : ParseUntrustedJson(text);
        if (json.is_null())
            return AccountData(true);
        if (!json.is_object())
            throw FormatError("An object was expected.");

        AccountData data(false);
        for (std::size_t i = 0; i < kRecordCount; ++i) {
            // A null member counts as missing. Without "MetaPrefs", index 3, the live record steps
            // in; without "CardPrefs", index 10, the slot stays empty, and ToJson writes it as
            // null again.
            const Json* record = FindMember(json, kCloudKeys[i]);
            if (record && !record->is_null())
                data._records[i] = RecordFromJson(kCloudKeys[i], *record);
            else if (i < kOriginalRecordCount)
                data._records[i] = LiveRecord(kCloudKeys[i]);
        }
        return data;
    } catch (const std::exception& error) {
        Log::Error("[AccountData] FromJson exception: {}", error.what());
        return AccountData(true);
    }
}

std::string AccountData::ToJson() const {
    Json json;
    for (std::size_t i = 0; i < kRecordCount; ++i)
        json[kCloudKeys[i]] = _records[i] ? RecordToJson(*_records[i]) : Json();
    return ToText(json, kIndent);
}

PrefData* AccountData::Find(std::string_view key) const {
    const auto found = std::ranges::find(kCloudKeys, key);
    return found == kCloudKeys.end() ? nullptr : _records[found - kCloudKeys.begin()].get();
}

int AccountData::Stage() const {
    const PlayPrefs* play = Get<PlayPrefs>();
    return play ? play->Stage.Value() : 0;
}

int64_t AccountData::SaveTick() const {
    const PlayPrefs* play = Get<PlayPrefs>();
    return play ? play->SaveTick() : 0;
}

void AccountData::LoadAll() {
    std::ranges::transform(kCloudKeys, _records.begin(), LiveRecord);
}

void AccountData::ClearAll() {
    // On a local snapshot this clears the live records themselves, as it does for any live record
    // that FromJson filled in.
    for (const std::shared_ptr<PrefData>& record : _records) {
        if (record)
            record->Clear();
    }
}

void AccountData::Save(const AccountData* other) {
    if (other)
        other->ApplyToPrefs();
    else
        Log::Warning("[AccountData] Save: other is null");
}

void AccountData::ApplyToPrefs() const {
    for (const std::shared_ptr<PrefData>& record : _records) {
        if (record)
            Overwrite(*record, *Prefs::Get(record->Key()));
    }
    Prefs::SaveAll();
}

bool AccountData::AreIdentical(const AccountData* a, const AccountData* b) {
    return a && b && a->ToJson() == b->ToJson();
}

bool AccountData::IsLocalLatest(const AccountData* local, const AccountData* cloud) {
    if (!local || !cloud)
        return true;
    if (local->SaveTick() != cloud->SaveTick())
        return local->SaveTick() > cloud->SaveTick();
    // The ticks are equal here. Any tick but 0 settles it for the local side; with both at 0 the
    // stage decides, so local stage 5 against cloud stage 7 gives false, and 7 against 7 true.
    return local->SaveTick() != 0 || local->Stage() >= cloud->Stage();
}

} // namespace wf
