// Spends a ticket, which stops the stage's clock through every loss and retry until the stage is won.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Popup_UseInfiniteTimeTicket final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
    void OnButtonUse();
};

} // namespace wf
