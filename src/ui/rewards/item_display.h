// The flying icon of a reward.
#pragma once

#include "core/objects/entity.h"
#include "ui/rewards/item_collector.h"

namespace wf {

class UI_Image;
class UI_Text;

class ItemDisplay : public Entity {
public:
    /// An icon has arrived with this amount. One that is taken off the screen in mid-air counts as arrived too, so that
    /// no counter is left behind its record.
    static inline Event<CollectorItemType, int> OnItemReceived;

    CollectorItem Item{CollectorItemType::None};

    /// Back to its pool.
    void Destroy();

private:
    void OnDisable() override;
};

class ItemDisplayUI final : public ItemDisplay {
public:
    void Set(const CollectorItem& item, Vec2 position);
    /// Pops out of nothing, `offset` aside and away from its counter.
    Tween Appear(Vec2 offset, CollectorMoveDirection direction);
    /// Squashes, stretches and is off to where its counter is now. Its amount stays behind and floats away.
    Tween FlyToReceiver(float curveHeight, CollectorMoveDirection direction);

private:
    void FadeOutText();

    UI_Text* _txtAmount = nullptr;
};

} // namespace wf
