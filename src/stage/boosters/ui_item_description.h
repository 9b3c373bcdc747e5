// The card of the armed booster, which takes the top bar's place: what it is and what to tap.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/base/ui.h"

namespace wf {

class UI_Image;
class UI_Text;

class UI_ItemDescription final : public UI {
public:
    /// False during a booster's tutorial, when the booster may not be put down.
    static inline bool CanClose = true;

    ItemType Type = ItemType::None;

    void Set(ItemType type);
    /// Disarms the booster and brings the top bar back.
    void Close();

private:
    void Initialize() override;
    void OnDestroy() override;

    UI_Image* _imgIcon = nullptr;
    UI_Text* _txtItemName = nullptr;
    UI_Text* _txtDescription = nullptr;
};

} // namespace wf
