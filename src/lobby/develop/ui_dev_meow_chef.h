// The meow chef's developer panel: what the chef's record holds, and more elixir. It is opened from the chef's own
// panel, whose button for it shows only once the developer code has been given.
#pragma once

#include "ui/base/ui_canvas.h"

namespace wf {

class UI_Text;

class UI_DevMeowChef final : public UI_Canvas {
public:
    static constexpr int ELIXIR_ADD_AMOUNT = 10;

    void Set() { RefreshStateText(); }
    void RefreshStateText();

private:
    void Initialize() override;
    void AddElixir();

    UI_Text* _txtState = nullptr;
};

} // namespace wf
