// How the card collection works, shown once to a player who reaches it and again from the card tab's info button.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_InfoPage;

class UI_Panel_Card_InfoPage final : public UI_Panel {
public:
    void Set();

private:
    void Initialize() override;
    void OnInfoClose();

    UI_InfoPage* _infoPage = nullptr;
};

} // namespace wf
