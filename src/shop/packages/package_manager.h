// The shop's seasonal and exclusive packs. It is locked: no pack is ever on sale.
#pragma once

#include "core/manager.h"

namespace wf {

class PackageManager final : public ContentManager {
public:
    /// Marks as bought every pack that has a purchase date, as it may after a save has been restored.
    void ValidatePurchase();
    void EnqueueMeowChefPackPopupIfReady() {}
};

} // namespace wf
