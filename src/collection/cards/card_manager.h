// The card collection. It is locked: no season is running, so a pack holds no cards.
#pragma once

#include "core/enums/content_enums.h"
#include "core/manager.h"
#include "engine/base/event.h"

namespace wf {

class CardManager final : public ContentManager {
public:
    CardSeasonVersion CurrentVersion() const { return CardSeasonVersion::V1; }
    CardSeasonStatus GetSeasonStatus() const { return CardSeasonStatus::After; }
    /// What the closed card tab says.
    std::string GetSeasonRemainTimeText() const;
    bool IsAllSetsComplete(CardSeasonVersion) const { return false; }
    void GetCardPack(CardPackType) {}

    Event<> OnVersionTransitionCommitted;
};

} // namespace wf
