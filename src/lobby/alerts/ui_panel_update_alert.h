// Says that the store has a newer version. A forced update leaves no way to close it.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Button;

class UI_Panel_UpdateAlert final : public UI_Panel {
public:
    void Set(bool force);

private:
    void Initialize() override;
    void OnButtonUpdate();

    UI_Button* _btnSkip = nullptr;
};

} // namespace wf
