// Rewards, before they are granted.
#pragma once

#include "engine/widgets/layout/layout.h"
#include "ui/rewards/ui_button_message.h"

namespace wf {

/// One reward's icon and amount. Several rewards show as a gift box, which lists them when it is tapped.
class UI_CollectorItem : public UI_Button_Message {
public:
    /// It hides when there is nothing to show.
    void Set(const CollectorItem& item);
    void Set(const std::vector<CollectorItem>& items, int boxIndex);
    UI_CollectorItem& SetAspectRatio(AspectFitter::Mode mode, std::optional<float> width = {},
                                     std::optional<float> height = {});

protected:
    void Initialize() override;

private:
    UI_Text* _txtAmount = nullptr;
};

/// The journey's gift box.
class UI_SeasonBox final : public UI_Button_Message {
public:
    void Set(std::vector<CollectorItem> items, std::optional<MessageBoxDirection> direction, int boxIndex);
};

} // namespace wf
