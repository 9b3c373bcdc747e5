// The coin counter. A tap opens the store.
#pragma once

#include "ui/base/ui_button.h"

namespace wf {

class UI_CurrencyInfo final : public UI_Button {
public:
    /// Shows the coins, and follows them from now on.
    void Set();
    void ShowInfo(bool show);

private:
    void Initialize() override;
    void OnEnable() override { Set(); }
    void OnDisable() override;
    void ShowValue();

    UI_Text* _txtValue = nullptr;
};

} // namespace wf
