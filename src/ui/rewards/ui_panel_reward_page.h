// The congratulations page: it shows some rewards, and a tap anywhere claims them.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class AutoGridSize;
class UI_Image;

class UI_Panel_RewardPage final : public UI_Panel {
public:
    /// `onClaim` runs once the items are granted. It may fill the page again, which then stays open.
    void Set(Action onClaim, std::vector<CollectorItem> items);

private:
    void Initialize() override;
    void CreateItemIcon(const std::vector<CollectorItem>& items);
    void OnButtonClaim();

    UI_Image* _imgTitle = nullptr;
    Node* _rewardItemTransform = nullptr;
    AutoGridSize* _autoGridSize = nullptr;
    Action _onClaim;
    /// Nothing once they are claimed.
    std::optional<std::vector<CollectorItem>> _rewardsToClaim;
};

} // namespace wf
