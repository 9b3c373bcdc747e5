// The gauge beside a floor of the tower: how far the climb has come from this floor towards the next.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui.h"

namespace wf {

class Particles;

class Slider;
class UI_Image;
class UI_Text;

class UI_SkyCatsleProgress final : public UI {
public:
    void Set(uint8_t key);
    /// Levels from this floor to the next, and those climbed in between.
    uint8_t MaxValue() const { return _maxValue; }
    uint8_t CurrentProgress() const { return _progress; }

    /// Fills to the stored climb, then lets the climb's display catch up.
    Task<> LevelUp();
    /// Empties, then lets the climb's display catch up.
    Task<> LevelDown();
    void UpdateUI(bool isLevelUp);

private:
    void Initialize() override;

    UI_Text* _txtLevel = nullptr;
    UI_Text* _txtProgress = nullptr;
    Slider* _slider = nullptr;
    UI_Image* _imgLevelBox = nullptr;
    UI_Image* _imgCurrentProgress = nullptr;
    UI_Image* _sliderBackground = nullptr;
    UI_Image* _sliderFill = nullptr;
    Particles* _starBurst = nullptr;

    uint8_t _key = 0;
    uint8_t _level = 0;
    uint8_t _nextLevel = 0;
    uint8_t _maxValue = 0;
    uint8_t _progress = 0;
    bool _isCheckPoint = false;
};

} // namespace wf
