// The card tab's content: the season's progress and time left, the bonus chest with its points, the grand reward, and a
// row for each set.
#pragma once

#include "ui/base/ui.h"

namespace wf {

class AutoGridSize;
class Slider;
class UI_Button;
class UI_Button_Message;
class UI_Card_Set;
class UI_Text;

class UI_Card final : public UI {
public:
    void Set();
    void RefreshUI();

private:
    void Initialize() override;
    /// The season may end while the tab is in view.
    void OnUpdate() override;
    /// The chest's mark and the season's count, which every pack and chest may change; the rows keep themselves.
    void RefreshProgress();
    void RebuildRows();
    void OnBonusChest();
    void OpenInfoPage();

    UI_Button* _btnInfo = nullptr;
    UI_Button* _btnBonusChest = nullptr;
    Node* _imgRedDot = nullptr;
    UI_Text* _txtSliderValue = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    Slider* _slider = nullptr;
    std::vector<UI_Card_Set*> _categories;
    Node* _contentTransform = nullptr;
    AutoGridSize* _autoGridSize = nullptr;
    UI_Button_Message* _btnMessage = nullptr;
};

} // namespace wf
