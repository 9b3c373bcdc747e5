// Tells the player of a newer version in the store, once the remote configuration has reported one.
#pragma once

#include "engine/base/event.h"

#include <functional>
#include <optional>
#include <string>

namespace wf {

enum class UpdateType { Force, Optional };

class VersionUpdateChecker {
public:
    /// The coins for having gone to the store.
    static constexpr int kBonusCoins = 10;

    /// The newest version in the store.
    static inline std::string Version;

    /// Notes that there is an update. The first call decides its kind.
    static void SetUpdate(bool force);
    /// For the start of the game and lobby scenes: pays a pending bonus, then shows a forced update every time and an
    /// optional one once for each version.
    static void OpenUpdatePanel();

    // The app connects these to the player's coins, to the saving of them (true when they are all on the disk), and
    // to the alert's panel.
    static inline Event<int> OnBonus;
    static inline std::function<bool()> SaveAndWait;
    static inline Event<UpdateType> OnAlert;

private:
    static void PayPendingBonus();

    static inline std::optional<UpdateType> _type;
    /// Paid in this run, but not yet crossed off in the settings.
    static inline bool _isBonusPaid = false;
};

} // namespace wf
