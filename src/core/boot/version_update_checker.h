// Tells the player of a newer version in the store, once the remote configuration has reported one.
#pragma once

#include "engine/base/event.h"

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

    // The app connects these to the player's coins and to the alert's panel.
    static inline Event<int> OnBonus;
    static inline Event<UpdateType> OnAlert;

private:
    static inline std::optional<UpdateType> _type;
};

} // namespace wf
