// Asks before the player walks out of a stage, which costs the life that the attempt took.
#pragma once

#include "stage/quit/ui_popup_content_confirm.h"

namespace wf {

class UI_Popup_LeaveGame final : public UI_Popup_Question {
public:
    void Set(Action onConfirm, Action onCancel) { Ask(std::move(onConfirm), std::move(onCancel)); }

private:
    void Initialize() override;
    void OnButtonLeave();
};

} // namespace wf
