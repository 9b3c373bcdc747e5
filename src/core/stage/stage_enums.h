// The vocabulary of a stage. Stage files hold these by number, and sprites are named after their names.
#pragma once

#include "engine/base/enum_names.h"

namespace wf {

enum class ColorType { None = -1, White, Red, Yellow, Blue, Orange, Purple, Pink, Green, Sky, Lime };
WF_ENUM_NAMES(ColorType, None, White, Red, Yellow, Blue, Orange, Purple, Pink, Green, Sky, Lime);

/// In clockwise order.
enum class Direction { None = -1, Top, Right, Bottom, Left };
WF_ENUM_NAMES(Direction, None, Top, Right, Bottom, Left);
inline constexpr std::array kDirections{Direction::Top, Direction::Right, Direction::Bottom, Direction::Left};

enum class Orientation { None = -1, Vertical, Horizontal };
WF_ENUM_NAMES(Orientation, None, Vertical, Horizontal);

enum class BlockType { None = -1, Wall, Lift, Tower };
WF_ENUM_NAMES(BlockType, None, Wall, Lift, Tower);

enum class Difficulty { Normal, Hard, SuperHard };
WF_ENUM_NAMES(Difficulty, Normal, Hard, SuperHard);

enum class CatGimmickType {
    None = -1,
    Key,
    Butterfly,
    Angry,
    ScratcherHand,
    Scissors,
    Frozen,
    ExtraTime,
    Hidden,
    Rocat, ///< a rocket cat
    Mice,  ///< a cat that carries a mouse
};
WF_ENUM_NAMES(CatGimmickType, None, Key, Butterfly, Angry, ScratcherHand, Scissors, Frozen, ExtraTime, Hidden, Rocat,
              Mice);

enum class BoxGimmickType {
    None = -1,
    AxisLock,
    Layer,
    Lock,
    Butterfly,
    Ice,
    Sand,
    CatGate,
    Hidden,
    Dynamite,
    SandLock,
    PermanentHole,
    Carrier,
    Mice,
    CountAxisLock,
};
WF_ENUM_NAMES(BoxGimmickType, None, AxisLock, Layer, Lock, Butterfly, Ice, Sand, CatGate, Hidden, Dynamite, SandLock,
              PermanentHole, Carrier, Mice, CountAxisLock);

} // namespace wf
