// The pointer on the board. A press picks the piece underneath, or the target of the booster that is armed; the release
// lets the piece go. There is one for each play of a stage, but what is in hand is static, for everyone to consult.
#pragma once

#include "board/board_fwd.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace wf {

class InputController final : public Object {
public:
    InputController();

    /// Where the pointer is in the world.
    static Vec2 GetWorldPosition();
    /// Neither paused nor waiting for a booster. A drag ends when this stops being so.
    static bool IsAccepting() { return AllowInput && !IsOffline && !UsingItem; }
    /// Whether the box is in hand, alone or in its group.
    static bool IsDragging(const Box& box);

    /// Lets go of the piece in hand, which snaps to the grid.
    static void ResetCurrentBox();
    /// The box under the finger is no more.
    static void DetachCurrentBox() { CurrentObject = nullptr; }
    /// Carries the drag on with this box, or with its group, held where it was first taken hold of.
    static void ChangeSelectBox(const Box& box);
    /// For when a cat thaws or a box changes colour in mid-drag: the piece in hand looks afresh at which cats it takes.
    static void RefreshSelection();
    /// A booster has been used, which ends its tutorial.
    static void OnSucceededTutorialCallback();

    /// False while the stage is paused.
    static inline bool AllowInput = true;
    /// True while the device is offline. The no-connection warning holds the board, whatever lets go of it meanwhile.
    static inline bool IsOffline = false;
    /// True while a booster does its work.
    static inline bool UsingItem = false;
    /// The controller of the piece picked last.
    static inline Handle<BoxController> Current;
    /// The box under the finger.
    static inline Handle<BoxObject> CurrentObject;

    /// After each pick of a piece, even of one that will not move.
    static inline Event<> OnTouched;
    /// The player has pointed the armed booster at something: the balloon at a cat, the treat at a box, the rocket at a
    /// box and one of its cells. The rest are null.
    static inline Event<Cat*, Box*, Cell*> OnItemAimed;

private:
    static void OnSelected();
    static void PickPiece(Vec2 point);
    static void SetCurrentBox(Vec2 point);

    /// From the pointer to the centre of the box under it, at the pick.
    static inline Vec2 _grabOffset{0};
};

} // namespace wf
