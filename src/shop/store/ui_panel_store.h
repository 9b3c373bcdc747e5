// The shop as a page of its own, over whatever the player was doing when the coins ran short.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Store;

class UI_Panel_Store final : public UI_Panel {
public:
    void Set();

protected:
    void Initialize() override;

private:
    UI_Store* _store = nullptr;
};

} // namespace wf
