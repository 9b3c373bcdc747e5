// The outlines of titles, by name, for code that changes one: `label.style = TMPMaterial::Get(TMPMaterialType::Purple)`.
#pragma once

#include "engine/widgets/label.h"

namespace wf {

/// OP30 and OP60 are ink at 30% and 60% opacity.
enum class TMPMaterialType { Black, Blue, BlueGreen, Brown, Cyan, Green, OP30, OP60, Pink, Purple, RedVelvet, Sky, StageHard, StageNormal, StageVeryHard, White, WhiteBlue, Yellow };
WF_ENUM_NAMES(TMPMaterialType, Black, Blue, BlueGreen, Brown, Cyan, Green, OP30, OP60, Pink, Purple, RedVelvet, Sky, StageHard, StageNormal, StageVeryHard, White, WhiteBlue, Yellow);

namespace TMPMaterial {
TextStyle Get(TMPMaterialType type);
} // namespace TMPMaterial

} // namespace wf
