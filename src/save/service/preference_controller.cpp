#include "save/service/preference_controller.h"

#include "core/text_hash.h"
#include "engine/base/log.h"

namespace wf::Preference {

PreferenceController::PreferenceController(const PreferenceSettingSO& setting, Listener onDataLoaded)
    : _setting(setting), _onDataLoaded(std::move(onDataLoaded)), _writer(setting.SaveUseThread) {}

void PreferenceController::Initialize() {
    for (const PreferenceFileInfo& info : _setting.PreferenceFileInfos) {
        if (Find(info.PreferenceFileName)) {
            Log::Warning("Preference file name is duplicated: {}", info.PreferenceFileName);
            continue;
        }
        _files.emplace_back().info = info;
        if (_setting.ClearOnSaves)
            ClearAll();
        else if (_setting.AutoLoad)
            LoadAll();
    }
}

PreferenceController::File* PreferenceController::Find(std::string_view fileName) {
    const auto found = std::ranges::find(
        _files, fileName, [](const File& file) -> auto& { return file.info.PreferenceFileName; });
    return found == _files.end() ? nullptr : &*found;
}

PreferenceController::File* PreferenceController::Need(std::string_view fileName) {
    File* file = Find(fileName);
    if (!file)
        Log::Error("Preference file name is not found: {}", fileName);
    return file;
}

void PreferenceController::ClearAll() {
    for (File& file : _files) {
        file.service.emplace();
        Log::Info("[PreferenceController]: Preference file is cleared: {}", file.info.PreferenceFileName);
    }
}

IPreferenceObject* PreferenceController::GetPreferenceObject(std::string_view fileName, std::string_view uniqueKey,
                                                             ObjectFactory create) {
    File* file = Find(fileName);
    if (!file) {
        Log::Error("Preference file '{}' is not registered.", fileName);
        return nullptr;
    }
    Load(fileName);
    return &file->service->GetPreferenceObject(TextHash(uniqueKey), create);
}

void PreferenceController::MarkAsSaveIsRequired(std::string_view fileName) {
    if (File* file = Find(fileName))
        file->isSaveRequired = true;
}

void PreferenceController::Load(std::string_view fileName) {
    File* file = Need(fileName);
    if (!file || file->service)
        return;
    file->service.emplace(_io.Deserialize(file->info));
    if (_onDataLoaded)
        _onDataLoaded(fileName);
}

void PreferenceController::LoadAll() {
    for (const File& file : _files)
        Load(file.info.PreferenceFileName);
}

void PreferenceController::Save(std::string_view fileName, bool forceSave) {
    File* file = Need(fileName);
    if (!file || (!forceSave && !file->isSaveRequired))
        return;
    Load(fileName); // or an empty file would replace the stored one

    PreferenceIO::Containers snapshot = file->service->Flush();
    file->isSaveRequired = false;
    _writer.Post([this, file, snapshot = std::move(snapshot)] {
        if (!_io.Serialize(file->info, snapshot))
            file->isSaveRequired = true;
    });
}

void PreferenceController::SaveAll(bool forceSave) {
    for (const File& file : _files)
        Save(file.info.PreferenceFileName, forceSave);
}

} // namespace wf::Preference
