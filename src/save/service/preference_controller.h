// The work behind Preference::Prefs: the registered files, each loaded on first use and written when marked.
#pragma once

#include "save/service/preference_io.h"
#include "save/storage/save_writer.h"

#include <atomic>
#include <list>

namespace wf::Preference {

class PreferenceController {
public:
    using Listener = std::function<void(std::string_view fileName)>;

    explicit PreferenceController(const PreferenceSettingSO& setting, Listener onDataLoaded = {});
    /// Registers the files of the setting, and clears or loads them if it says so.
    void Initialize();

    /// Null for a file that is not registered.
    IPreferenceObject* GetPreferenceObject(std::string_view fileName, std::string_view uniqueKey, ObjectFactory create);
    void MarkAsSaveIsRequired(std::string_view fileName);

    void Load(std::string_view fileName);
    void LoadAll();
    void Save(std::string_view fileName, bool forceSave);
    void SaveAll(bool forceSave);
    void WaitForWrites() { _writer.WaitUntilIdle(); }

private:
    struct File {
        PreferenceFileInfo info;
        std::optional<PreferenceService> service; ///< once it is loaded
        std::atomic<bool> isSaveRequired = false; ///< the writer sets it again when a write fails
    };

    File* Find(std::string_view fileName);
    /// The same, but a name that is not registered is logged.
    File* Need(std::string_view fileName);
    void ClearAll();

    PreferenceSettingSO _setting;
    Listener _onDataLoaded;
    std::list<File> _files;
    PreferenceIO _io;
    SaveWriter _writer; ///< last, so that it finishes while the rest still exists
};

} // namespace wf::Preference
