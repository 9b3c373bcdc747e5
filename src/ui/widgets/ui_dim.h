// The dimmed backdrop of a screen, as a button that closes it.
#pragma once

#include "ui/base/ui_button.h"

namespace wf {

class UI_Dim final : public UI_Button {
public:
    /// Does something else in place of closing.
    void Set(Action action) { SetEvent(this, std::move(action)); }

private:
    void Initialize() override;
    void OnButtonClose();
};

} // namespace wf
