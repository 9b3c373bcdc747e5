/*
 * Picks the outline colour that belongs to a named title material and puts it into a text style
 * that is otherwise left at its defaults.
 */
#include "core/resources/tmp_material.h"

namespace wf {
namespace {

// Black, both faded variants and the fallback all derive from this colour, so a change here
// reaches them together.
constexpr Color kInk = Color::Hex(0x4A2630);

// The switch has no default, so that a compiler can warn of a material left out. A value outside
// the enum ends at the last return.
Color OutlineOf(TMPMaterialType type) {
    using enum TMPMaterialType;
    // clang-format off
    switch (type) {
    case Black:                         return kInk;
    case OP30:                          return kInk.WithAlpha(0.3f);
    case OP60:                          return kInk.WithAlpha(0.6f);
    case Blue:                          return Color::Hex(0x153B6E);
    case BlueGreen:                     return Color::Hex(0x0E4453);
    case Brown:                         return Color::Hex(0x5E3220);
    case Cyan:                          return Color::Hex(0x157C8B);
    // The stage names share a case with a plain colour, so changing one changes both.
    case Green: case StageNormal:       return Color::Hex(0x1C5418);
    case Pink:                          return Color::Hex(0x7B1C58);
    case Purple: case StageHard:        return Color::Hex(0x391C6E);
    case RedVelvet: case StageVeryHard: return Color::Hex(0x671629);
    case Sky:                           return Color::Hex(0x2C78C0);
    case White:                         return Color::White();
    case WhiteBlue:                     return Color::Hex(0xC2E8FF);
    case Yellow:                        return Color::Hex(0x743A0E);
    }
    // clang-format on
    return kInk;
}

} // namespace

TextStyle TMPMaterial::Get(TMPMaterialType type) {
    TextStyle style;
    style.outline = OutlineOf(type);
    return style;
}

} // namespace wf
