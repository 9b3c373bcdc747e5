// One preference file in memory. Each object in it stays JSON text until somebody asks for it.
#pragma once

#include "save/service/preference_object.h"

#include <cstdint>
#include <vector>

namespace wf::Preference {

/// What the file holds of one object. Its key is not stored, only the key's hash.
struct StoredContainer {
    int32_t hash = 0;
    std::string json;
};

class PreferenceContainer {
public:
    explicit PreferenceContainer(StoredContainer stored) : _stored(std::move(stored)) {}

    int32_t Hash() const { return _stored.hash; }
    /// The live object, made on the first call. Text that cannot be read is logged and gives the defaults.
    IPreferenceObject& Restore(ObjectFactory create);
    /// Brings the text up to date with the object, if there is one.
    const StoredContainer& Flush();

private:
    StoredContainer _stored;
    std::unique_ptr<IPreferenceObject> _prefObject;
};

class PreferenceService {
public:
    explicit PreferenceService(std::vector<StoredContainer> stored = {});

    /// Finds the object, or adds one with its defaults.
    IPreferenceObject& GetPreferenceObject(int32_t hash, ObjectFactory create);
    /// A snapshot to write.
    std::vector<StoredContainer> Flush();

private:
    std::vector<PreferenceContainer> _prefContainerList;
};

} // namespace wf::Preference
