#include "save/prefs.h"

#include "platform/settings.h"
#include "save/storage/pref_system.h"
#include "save/storage/save_callback_receiver.h"

#include <stdexcept>

namespace wf {
namespace {

bool isInitialized = false;

PrefSystem& System() {
    static PrefSystem system([](std::string_view key) { Prefs::OnDataLoaded.Raise(key); });
    return system;
}

/// The game stands still from here on and may never wake again, so it might as well wait for the disk.
void SaveOnFocusLoss() {
    Prefs::OnBeforeSave.Raise();
    Prefs::SaveAllAndWait();
    Settings::SaveAndWait();
}

} // namespace

void PrefData::OnChanged() {
    if (IsLive())
        Prefs::OnChanged(Key());
}

bool PrefData::IsLive() const {
    return System().Find(Key()) == this;
}

void Prefs::Initialize() {
    if (std::exchange(isInitialized, true))
        return;
    LoadAll();
    // The settings are written on the same thread as the records, so that each lands in the order asked for.
    Settings::WriteOn([](std::function<void()> job) { System().Post(std::move(job)); },
                      [] { System().WaitForWrites(); });
    if (PrefSystem::ClearOnSaves)
        System().ClearAll();
    SaveCallbackReceiver::Create(SaveOnFocusLoss).StartAutoSave(PrefSystem::AutoSaveInterval, [] { SaveAll(); });
}

bool Prefs::IsInitialized() {
    return isInitialized;
}

PrefData* Prefs::Get(std::string_view key) {
    return System().Get(key);
}

PrefData& Prefs::Require(std::string_view key) {
    PrefData* record = Get(key);
    if (!record)
        throw std::logic_error(std::string(key) + " is missing from the list of save records");
    return *record;
}

void Prefs::OnChanged(std::string_view key) {
    System().OnChanged(key);
}

bool Prefs::IsDirty(std::string_view key) {
    return System().IsDirty(key);
}

void Prefs::Save(std::string_view key, bool forceSave) {
    System().Save(key, forceSave);
}

void Prefs::SaveAll(bool forceSave) {
    System().SaveAll(forceSave);
}

bool Prefs::SaveAllAndWait() {
    return System().SaveAllAndWait();
}

void Prefs::WaitForWrites() {
    System().WaitForWrites();
}

void Prefs::Load(std::string_view key) {
    System().Load(key);
}

void Prefs::LoadAll() {
    System().LoadAll();
}

void Prefs::DeleteAll() {
    System().DeleteAll();
}

} // namespace wf
