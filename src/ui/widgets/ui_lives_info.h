// The lives counter, with the time to the next life. A tap offers a refill; its plus mark shows only while it
// would, so that full or unlimited lives do not promise one.
#pragma once

#include "ui/base/ui_button.h"

namespace wf {

class UI_LivesInfo final : public UI_Button {
public:
    void Set();
    void ShowInfo(bool show);

private:
    void Initialize() override;
    void OnUpdate() override;
    void UpdateUI();
    void OnButton();

    UI_Text* _txtTimer = nullptr;
    UI_Text* _txtCount = nullptr;
    UI_Text* _txtUnlimitedCount = nullptr;
    UI_Image* _imgIconLives = nullptr;
    UI_Image* _imgUnlimitedLiveCount = nullptr;
    Node* _imgAdd = nullptr; ///< The plus mark; null where the screen that places the counter hides it for good.
    float _accumulatedTime = 0;
};

} // namespace wf
