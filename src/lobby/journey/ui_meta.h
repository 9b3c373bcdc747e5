// A country of the journey as the tab shows it: its scenery, its cat, which grows as it eats, and a drifting balloon.
// A country that is not open yet is shown grey, without its cat.
#pragma once

#include "ui/base/ui.h"
#include "ui/characters/spine_controller.h"

namespace wf {

class MetaPrefs;
class UI_Image;
struct MetaInfo;

/// The country's cat. Fish fly to its child "Kumorin".
class UI_Meta_Cat final : public SpineController {
public:
    /// From a kitten to a cat that fills the scene; the scenery leaves it room at its largest.
    static constexpr float MinScale = 1.8f;
    static constexpr float MaxScale = 9.0f;
    static constexpr std::array<std::string_view, 4> AnimKeys{"A_stand_idle1", "F_eat_1start", "F_eat_2eating",
                                                              "F_eat_3end"};

    void Set(const MetaInfo& info);
    /// Grows to the share of its fish that it has eaten.
    void Refresh();
    float GetScale(float progress) const;
    void SetEatAnimation();
    void SetIdleAnimation();
    Node* Kumorin() const { return _kumorin; }

private:
    void Initialize() override;

    Node* _kumorin = nullptr;
    /// Where the template stands its feet.
    Vec2 _feet{0};
    const MetaInfo* _info = nullptr;
};

class UI_Meta final : public UI {
public:
    static constexpr Color ActivatedColor = Color::White();
    static constexpr Color DeactivatedColor{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1};

    void Set(const MetaInfo* info, bool isUnlock);
    const MetaInfo* Info() const { return _info; }
    bool IsUnlock() const { return _isUnlock; }
    /// Null while the country has no scenery.
    UI_Meta_Cat* Cat() const { return _cat; }

private:
    void OnDisable() override { _balloonSequence.Kill(); }
    void OnRelease() override;
    void Redraw();
    void StartBalloon();

    const MetaInfo* _info = nullptr;
    bool _isUnlock = false;
    Node* _scenery = nullptr;
    UI_Meta_Cat* _cat = nullptr;
    std::vector<UI_Image*> _images;
    Node* _balloon = nullptr;
    Vec2 _balloonHome;
    Tween _balloonSequence;
};

} // namespace wf
