#include "save/service/preference_service.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/untrusted_json.h"
#include "save/format/field_json.h"
#include "save/format/member_list.h"

namespace wf::Preference {

IPreferenceObject& PreferenceContainer::Restore(ObjectFactory create) {
    if (_prefObject)
        return *_prefObject;
    _prefObject = create();
    try {
        if (!_stored.json.empty())
            FillFromJson(MemberList::Of(*_prefObject, {}), ParseUntrustedJson(_stored.json), Fill::Merge);
    } catch (const std::exception& error) {
        Log::Error("[PreferenceContainer] 객체 JSON 역직렬화 실패: {}", error.what());
        _prefObject = create();
    }
    return *_prefObject;
}

const StoredContainer& PreferenceContainer::Flush() {
    if (_prefObject) {
        _prefObject->Flush();
        _stored.json = ToText(ToJson(MemberList::Of(*_prefObject, {})));
    }
    return _stored;
}

PreferenceService::PreferenceService(std::vector<StoredContainer> stored) {
    for (StoredContainer& container : stored)
        _prefContainerList.emplace_back(std::move(container));
}

IPreferenceObject& PreferenceService::GetPreferenceObject(int32_t hash, ObjectFactory create) {
    const auto found = std::ranges::find(_prefContainerList, hash, &PreferenceContainer::Hash);
    if (found != _prefContainerList.end())
        return found->Restore(create);
    return _prefContainerList.emplace_back(StoredContainer{hash, ""}).Restore(create);
}

std::vector<StoredContainer> PreferenceService::Flush() {
    std::vector<StoredContainer> snapshot;
    for (PreferenceContainer& container : _prefContainerList)
        snapshot.push_back(container.Flush());
    return snapshot;
}

} // namespace wf::Preference
