// Offers to play the stage again: from the top bar in mid-play, or after a loss, when saying no leads to the lobby.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Popup_Retry final : public UI_Popup {
public:
    void Set(bool isFailed);
    void Close() override;

private:
    void Initialize() override;
    void OnButtonRetry();

    bool _isFailed = false;
};

} // namespace wf
