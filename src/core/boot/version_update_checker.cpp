#include "core/boot/version_update_checker.h"

#include "core/def.h"
#include "platform/settings.h"

#include <utility>

namespace wf {

void VersionUpdateChecker::SetUpdate(bool force) {
    if (!_type)
        _type = force ? UpdateType::Force : UpdateType::Optional;
}

void VersionUpdateChecker::OpenUpdatePanel() {
    PayPendingBonus();
    if (!_type || Version.empty())
        return;
    if (_type == UpdateType::Optional && Settings::GetString(Def::PREFSKEY_UPDATEALERTVERSION) == Version)
        return;
    Settings::SetString(Def::PREFSKEY_UPDATEALERTVERSION, Version);
    OnAlert.Raise(*_type);
}

// The bonus is crossed off only once its coins are on the disk: a kill in between pays it twice, never not at all.
// Coins that the disk would not take are not paid again in this run; the next scene tries to write them once more.
void VersionUpdateChecker::PayPendingBonus() {
    if (Settings::GetInt(Def::PREFSKEY_UPDATEBONUSCOIN) <= 0)
        return;
    if (!std::exchange(_isBonusPaid, true))
        OnBonus.Raise(kBonusCoins);
    if (SaveAndWait && !SaveAndWait())
        return;
    Settings::SetInt(Def::PREFSKEY_UPDATEBONUSCOIN, 0);
    Settings::Save();
    _isBonusPaid = false;
}

} // namespace wf
