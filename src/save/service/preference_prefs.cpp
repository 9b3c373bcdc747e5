#include "save/service/preference_prefs.h"

#include "engine/base/log.h"
#include "save/service/preference_controller.h"
#include "save/storage/save_callback_receiver.h"

namespace wf::Preference {
namespace {

std::optional<PreferenceController> controller;

void SaveOnFocusLoss() {
    Prefs::OnPreviousSaveAction.Raise();
    Prefs::SaveAll();
    controller->WaitForWrites();
}

} // namespace

void PreferenceObjectBase::OnChanged() {
    Prefs::MarkForSave(_associatedPreferenceKey);
}

void Prefs::Initialize(const PreferenceSettingSO& preferenceSetting) {
    if (Initialized())
        return Log::Warning("PreferenceService is already initialized.");
    controller.emplace(preferenceSetting, [](std::string_view fileName) { OnDataLoaded.Raise(fileName); }).Initialize();
    SaveCallbackReceiver::Create(SaveOnFocusLoss).StartAutoSave(preferenceSetting.AutoSaveInterval, [] { SaveAll(); });
}

bool Prefs::Initialized() {
    return controller.has_value();
}

IPreferenceObject* Prefs::GetObject(std::string_view fileName, std::string_view uniqueKey, ObjectFactory create) {
    return controller.value().GetPreferenceObject(fileName, uniqueKey, create);
}

void Prefs::MarkForSave(std::string_view fileName) {
    if (controller)
        controller->MarkAsSaveIsRequired(fileName);
}

void Prefs::Save(std::string_view fileName, bool forceSave) {
    controller.value().Save(fileName, forceSave);
}

void Prefs::SaveAll(bool forceSave) {
    controller.value().SaveAll(forceSave);
}

void Prefs::Load(std::string_view fileName) {
    controller.value().Load(fileName);
}

void Prefs::LoadAll() {
    controller.value().LoadAll();
}

} // namespace wf::Preference
