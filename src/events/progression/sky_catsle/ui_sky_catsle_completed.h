// The sky castle outside its tower: its block on the stage-completed panel, which fills the climb's gauge by the level
// just won, and its lobby icon. Both mark floors with progress boxes.
#pragma once

#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "lobby/root/lobby_icon.h"
#include "ui/widgets/ui_lockable_icon.h"

namespace wf {

class Particles;

class Slider;
class UI_FloatingCat;
class UI_Text;

/// A floor's marker, its reward box, and a gauge towards the next floor.
class UI_ProgressBox final : public UI {
public:
    void Set(uint8_t level);
    uint8_t Level() const { return _level; }
    Slider& GetSlider() const { return *_slider; }
    void LevelUpEffect();

private:
    void Initialize() override;

    UI_Image* _imgProgressBox = nullptr;
    UI_Image* _imgBox = nullptr;
    UI_Text* _txtLevel = nullptr;
    Slider* _slider = nullptr;
    UI_Image* _sliderBackground = nullptr;
    UI_Image* _sliderFill = nullptr;
    Particles* _starBurst = nullptr;
    uint8_t _level = 0;
    bool _isCheckPoint = false;
};

/// Shown while the climb stands above its last checkpoint: the floor it stands on, the next, and the level won.
class UI_SkyCatsleCompleted final : public UI_Image {
public:
    static constexpr float kFillSeconds = 1.5f;

    /// Calls `onComplete` once the gauge has filled.
    void Set(Action onComplete);

private:
    void Initialize() override;
    /// The next run may begin while this is in view.
    void OnUpdate() override;
    void OnDisable() override;

    UI_Text* _txtRemainTime = nullptr;
    UI_Text* _txtTitle = nullptr;
    /// The floor below the one it stands on, that one, and the next.
    std::vector<UI_ProgressBox*> _boxes;
    UI_FloatingCat* _floatingCat = nullptr;
    bool _isProgressUp = false;
    Tween _fill;
    Action _onComplete;
};

/// "catsle": a castle of cats.
class UI_SkyCatsleIcon final : public UI_LockableIcon, public ILockableLobbyIcon {
public:
    void Set() override;
    bool ShouldShow() const override;
    int GetUnlockLevel() const override;
    void SetLocked(bool locked) override;

private:
    void Initialize() override;
    std::string TimeLeft() override;
    void OnButton();
};

} // namespace wf
