// The unit of the cloud save: the eleven records that travel, as one JSON text.
//
// A local snapshot refers to the live records, and so is always current. One read from JSON has detached records of
// its own, which change nothing in the game until the snapshot is applied with Save.
#pragma once

#include "save/pref_data.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace wf {

class AccountData {
public:
    /// A local snapshot, or one without any record.
    explicit AccountData(bool isLocal);
    /// Text that is empty or unreadable gives a local snapshot, which never counts as newer than the device.
    static AccountData FromJson(std::string_view text);
    std::string ToJson() const;

    /// Null for a record that the snapshot lacks.
    template <class Record>
    Record* Get() const {
        return static_cast<Record*>(Find(Record::kKey));
    }
    /// Both are 0 without a play record.
    int Stage() const;
    int64_t SaveTick() const;

    /// Makes this a local snapshot.
    void LoadAll();
    /// Resets the records that it holds, live or not.
    void ClearAll();

    /// Copies another snapshot into the live records, without their change events, and saves them. In lists and maps
    /// the other's entries win, and those that only the device has stay.
    static void Save(const AccountData* other);

    static bool AreIdentical(const AccountData* a, const AccountData* b);
    /// The higher save tick is the newer copy. The stage decides only when neither was ever saved to the cloud, and
    /// every tie goes to the device.
    static bool IsLocalLatest(const AccountData* local, const AccountData* cloud);

private:
    static constexpr std::size_t kRecordCount = 11;

    PrefData* Find(std::string_view key) const;
    void ApplyToPrefs() const;

    std::array<std::shared_ptr<PrefData>, kRecordCount> _records;
};

} // namespace wf
