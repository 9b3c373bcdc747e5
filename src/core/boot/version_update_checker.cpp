#include "core/boot/version_update_checker.h"

#include "core/def.h"
#include "platform/settings.h"

namespace wf {

void VersionUpdateChecker::SetUpdate(bool force) {
    if (!_type)
        _type = force ? UpdateType::Force : UpdateType::Optional;
}

void VersionUpdateChecker::OpenUpdatePanel() {
    if (Settings::GetInt(Def::PREFSKEY_UPDATEBONUSCOIN) > 0) {
        Settings::SetInt(Def::PREFSKEY_UPDATEBONUSCOIN, 0);
        OnBonus.Raise(kBonusCoins);
    }
    if (!_type || Version.empty())
        return;
    if (_type == UpdateType::Optional && Settings::GetString(Def::PREFSKEY_UPDATEALERTVERSION) == Version)
        return;
    Settings::SetString(Def::PREFSKEY_UPDATEALERTVERSION, Version);
    OnAlert.Raise(*_type);
}

} // namespace wf
