// The player's next stages as a column of plates: the next one at full strength, up to five after it fading out, and
// a short drop of the next one's label. The home tab shows it in a popup of its own.
#pragma once

#include "ui/base/ui.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Image;
class UI_Text;
struct StageData;

class UI_LobbyStageInfo final : public UI {
public:
    bool IsCurrentStage = false;

    void Set(const StageData& stageData);
    void PlayTextAnimation(Action onCompleted);

private:
    void Initialize() override;
    void OnDisable() override { _sequence.Kill(); }

    UI_Image* _imgButton = nullptr;
    UI_Text* _txtStage = nullptr;
    Tween _sequence;
};

class UI_LobbyStageList final : public UI {
public:
    static constexpr int ShowCount = 6;
    static constexpr float VerticalSpacing = 425;

    void Set();
    void PlayTextAnimation(Action onCompleted);

private:
    void Initialize() override;

    Node* _stageInfoParent = nullptr;
    std::vector<Handle<UI_LobbyStageInfo>> _infoes;
};

/// Where the list is seen: opened from the home tab.
class UI_Popup_StageList final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
    void OnButtonClose();

    bool _isClosing = false;
};

} // namespace wf
