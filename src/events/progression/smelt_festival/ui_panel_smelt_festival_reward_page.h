// The lobby's replay of what the last clears earned in the festival: a flame with the points flies into a token, the
// token into the lobby's festival widget, whose gauge fills; a raised multiplier slides out on its strip; and the
// rewards of completed steps are handed out. The page resumes the lobby's queue when it is done.
#pragma once

#include "engine/routine/task.h"
#include "events/progression/smelt_festival/ui_smelt_festival_progress.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class Particles;

class SmeltFestivalPrefs;
class UI_CollectorItem;
class UI_Image;
class UI_SmeltFestivalProgress;
class UI_Text;

class UI_Panel_SmeltFestival_RewardPage final : public UI_Panel {
public:
    static constexpr float PARABOLA_MOVE_DURATION = 0.6f;
    static constexpr float PARABOLA_MOVE_PEAK_UP = 150;
    static constexpr float PARABOLA_MOVE_PEAK_DOWN = 100;
    static constexpr float ARRIVE_PUNCH_DURATION = 0.2f;
    static constexpr float ARRIVE_PUNCH_SCALE = 1.15f;
    static constexpr float SLIDER_DURATION = 0.8f;
    static constexpr int DIM_BOOST_SORTING_BUFFER = 5;

    /// Everything it shows comes from the festival's record when it opens.
    void Set() {}

private:
    /// What the widget's canvas was before the page lifted it above its dim.
    struct LiftedSorting {
        bool hadCanvas = false;
        bool overrides = false;
        int order = 0;
    };

    void Initialize() override;
    void OnBeforeOpen() override;
    void OnOpenComplete() override;
    void OnDisable() override;

    /// What one clear earns at the streak that the lobby showed last.
    int EarnedXP() const;
    int ShownMultiplier() const;
    Task<> Play();
    Task<> MoveAlongParabola(Node& node, Vec2 end, float peak, std::optional<Vec2> endScale);
    void LiftWidget();
    void LowerWidget();
    void HideVisuals();
    void SyncDisplayValues();

    Node* _dim = nullptr;
    Particles* _starBurst = nullptr;
    UI_CollectorItem* _token = nullptr;
    UI_Text* _txtItemAmount = nullptr;
    UI_Image* _imgFire = nullptr;
    UI_Text* _txtFire = nullptr;
    Vec2 _fireStart{0};
    Vec2 _tokenStart{0};
    Vec2 _tokenScale{1};

    Handle<UI_SmeltFestivalProgress> _widget;
    std::optional<LiftedSorting> _lifted;
    Task<> _sequence;
};

} // namespace wf
