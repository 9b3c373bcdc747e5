// The named outlines ("materials") of titles.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace wf {

/// OP30 and OP60 are black at 30% and 60% opacity.
enum class TMPMaterialType {
    Black,
    Blue,
    BlueGreen,
    Brown,
    Cyan,
    Green,
    OP30,
    OP60,
    Pink,
    Purple,
    RedVelvet,
    Sky,
    StageHard,
    StageNormal,
    StageVeryHard,
    White,
    WhiteBlue,
    Yellow
};
WF_ENUM_NAMES(TMPMaterialType, Black, Blue, BlueGreen, Brown, Cyan, Green, OP30, OP60, Pink, Purple, RedVelvet, Sky,
              StageHard, StageNormal, StageVeryHard, White, WhiteBlue, Yellow);

namespace TMPMaterial {

/// The colour of the outline.
constexpr Color Get(TMPMaterialType type) {
    constexpr uint32_t kColors[] = {0x4A2630, 0x153B6E, 0x0E4453, 0x5E3220, 0x157C8B, 0x1C5418,
                                    0x000000, 0x000000, 0x7B1C58, 0x391C6E, 0x671629, 0x2C78C0,
                                    0x391C6E, 0x0E4453, 0x671629, 0xFFFFFF, 0xC2E8FF, 0x743A0E};
    const float opacity = type == TMPMaterialType::OP30 ? 0.3f : type == TMPMaterialType::OP60 ? 0.6f : 1;
    return Color::Hex(kColors[static_cast<int>(type)]).WithAlpha(opacity);
}

} // namespace TMPMaterial
} // namespace wf
