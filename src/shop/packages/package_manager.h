// The shop's seasonal and exclusive packs. It is locked: no pack is ever on sale. What it does offer is the starter
// pack, which the lobby puts before a player once.
#pragma once

#include "core/manager.h"

namespace wf {

class PackageManager final : public ContentManager {
public:
    /// Marks as bought every pack that has a purchase date, as it may after a save has been restored.
    void ValidatePurchase();
    /// The starter pack from stage 14 until it has been shown once, or is owned.
    void EnqueueAnnoying() override;
    void EnqueueMeowChefPackPopupIfReady() {}
};

} // namespace wf
