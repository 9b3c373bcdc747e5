// One floor of the sky castle's tower: its piece of tower, the stand on top, a checkpoint's flags and the reward box,
// which opens, and pays once, when the climb has been shown reaching the floor.
#pragma once

#include "core/enums/reward_enums.h"
#include "engine/tween/tween.h"
#include "ui/base/ui.h"

#include <optional>

namespace wf {

class Particles;
class SpineController;
class UI_Button_Message;
class UI_Image;
enum class SkyCastleFloorType : uint8_t;

class UI_SkyCatsleFloor final : public UI {
public:
    /// How much wider a checkpoint's stand grows once the climb has reached it.
    static constexpr float kReachedStandWidth = 1.8f;

    /// `index` is the floor's place in the tower from the ground, which picks its box.
    void Set(uint8_t key, uint8_t index);
    uint8_t Level() const { return _level; }
    Node& StandTransform() const;
    float TowerHeight() const;

    /// With `update`, a checkpoint that the climb now stands on stretches its stand.
    void LevelUp(bool update);
    /// Opens the box, and pays what it holds when that was not paid yet.
    void PlayBoxOpenAnimation(bool effect, bool isImmediate);

private:
    void Initialize() override;
    void OnDisable() override;
    SkyCastleFloorType TypeOf() const;
    void ApplyType(SkyCastleFloorType type);
    Vec2 DefaultStandSize();

    SpineController* _boxBack = nullptr;
    SpineController* _boxFront = nullptr;
    Particles* _boxOpen = nullptr;
    UI_Button_Message* _rewardMessage = nullptr;
    UI_Image* _tower = nullptr;
    UI_Image* _stand = nullptr;
    UI_Image* _imgUnderFlag = nullptr;
    UI_Image* _imgOverFlag = nullptr;

    /// None once paid.
    std::optional<std::vector<CollectorItem>> _collectorItems;
    uint8_t _key = 0;
    uint8_t _level = 0;
    bool _isCheckPoint = false;
    bool _isAnimating = false;
    Vec2 _defaultStandSize{0};
    Tween _standTween;
};

} // namespace wf
