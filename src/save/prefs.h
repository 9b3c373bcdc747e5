// The player's saved state, as the whole game sees it:
//
//     Prefs::Get<CurrencyPrefs>().AddCurrency(40);
//     const int stage = Prefs::Get<PlayPrefs>().Stage.Value();
//
// Every record is read once at start-up and lives as long as the process. A change marks its record dirty, and dirty
// records are written when the game loses focus or ends, when a stage starts and when the scene is switched.
#pragma once

#include "engine/base/event.h"
#include "save/pref_data.h"

namespace wf {

class Prefs {
public:
    /// Loads every record from the data folder. Later calls do nothing.
    static void Initialize();
    static bool IsInitialized();

    /// The live record: the same object every time.
    template <class Record>
    static Record& Get() {
        static Record& record = static_cast<Record&>(Require(Record::kKey));
        return record;
    }
    /// A key that no record has is logged and gives null.
    static PrefData* Get(std::string_view key);

    /// Marks a record dirty.
    static void OnChanged(std::string_view key);
    static bool IsDirty(std::string_view key);

    /// These take a snapshot and return; the files are written in the background.
    static void Save(std::string_view key, bool forceSave = false);
    static void SaveAll(bool forceSave = false);
    /// Writes the dirty records and waits. True only when every change so far is safely on the disk.
    static bool SaveAllAndWait();
    static void WaitForWrites();

    static void Load(std::string_view key);
    static void LoadAll();
    /// Deletes the files. The records in memory stay as they are.
    static void DeleteAll();

    /// Raised before the save on losing focus, and before no other.
    static inline Event<> OnBeforeSave;
    /// Told the key of each record the moment it has been loaded.
    static inline Event<std::string_view> OnDataLoaded;

private:
    static PrefData& Require(std::string_view key);
};

} // namespace wf
