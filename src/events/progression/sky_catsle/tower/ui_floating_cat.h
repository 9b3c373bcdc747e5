// The cat that floats up the tower on a balloon, marking the climb. On a fall its balloon pops and it drops to the
// checkpoint.
#pragma once

#include "engine/base/event.h"
#include "engine/routine/task.h"
#include "ui/base/ui.h"

namespace wf {

class SpineController;
class UI_SkyCatsleFloor;
class UI_Text;

class UI_FloatingCat final : public UI {
public:
    /// Between the stand under it and its feet.
    static constexpr float YOffset = 100;

    /// Takes the rig of the present concept.
    void Set();
    /// From the shown climb to the stored one: up within the floor's span, or down to the floor `nextFloor`.
    Task<> MoveToFloor(UI_SkyCatsleFloor* currentFloor, UI_SkyCatsleFloor* nextFloor, int change, int maxValue,
                       Action onComplete);

private:
    void Initialize() override;
    float HeightOffset() const;
    /// A stand's height in the space that the cat moves in.
    float StandY(const UI_SkyCatsleFloor& floor) const;

    SpineController* _cat = nullptr;
    /// The balloon that it hangs from; it may have none.
    SpineController* _animator = nullptr;
};

/// The tower's themed title, with the time left. Each concept has its own template.
class UI_SkyCatsle_Title final : public UI {
public:
    void Set() { OnUpdate(); }

private:
    void Initialize() override;
    /// The run may end while the tower is open.
    void OnUpdate() override;

    UI_Text* _txtRemainTime = nullptr;
};

} // namespace wf
