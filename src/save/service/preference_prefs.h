// The general preference service, for modules that want to keep objects of their own. The game's progress is not
// here: that is in the save records (save/prefs.h).
//
// Objects are grouped into the files that the setting lists, and addressed within a file by a key. Marked files are
// written when the game loses focus, and periodically if the setting asks for it.
#pragma once

#include "engine/base/event.h"
#include "save/service/preference_object.h"
#include "save/service/preference_setting.h"

namespace wf::Preference {

class Prefs {
public:
    /// Once, before anything else.
    static void Initialize(const PreferenceSettingSO& preferenceSetting);
    static bool Initialized();

    /// The live object, with its defaults when the key is new. Null for a file that is not registered, and for a key
    /// that is in use by another class.
    template <class T>
    static T* Get(std::string_view fileName, std::string_view uniqueKey) {
        const ObjectFactory create = []() -> std::unique_ptr<IPreferenceObject> { return std::make_unique<T>(); };
        return dynamic_cast<T*>(GetObject(fileName, uniqueKey, create));
    }
    /// From the file that the class names.
    template <class T>
    static T* Get(std::string_view uniqueKey) {
        static const std::string fileName = T().AssociatedPreferenceKey();
        return Get<T>(fileName, uniqueKey);
    }

    static void MarkForSave(std::string_view fileName);
    static void Save(std::string_view fileName, bool forceSave = false);
    static void SaveAll(bool forceSave = false);
    static void Load(std::string_view fileName);
    static void LoadAll();

    /// Raised just before the save on losing focus.
    static inline Event<> OnPreviousSaveAction;
    /// Told the name of each file the moment it has been loaded.
    static inline Event<std::string_view> OnDataLoaded;

private:
    static IPreferenceObject* GetObject(std::string_view fileName, std::string_view uniqueKey, ObjectFactory create);
};

} // namespace wf::Preference
