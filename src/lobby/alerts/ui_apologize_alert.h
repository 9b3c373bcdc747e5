// The boot scene's apology to the players whose stage has to be set back. It waits until they have read it.
#pragma once

#include "ui/base/ui_button.h"

namespace wf {

class UI_ApologizeAlert final : public UI {
private:
    void Initialize() override { Need<UI_Button>("btnConfirm")->SetEvent(this, &UI_ApologizeAlert::OnConfirm); }
    void OnConfirm() { SetShown(false); }
};

} // namespace wf
