// The competition's look in its present period and concept.
#pragma once

#include "core/resources/tmp_material.h"

#include <optional>
#include <string>

namespace wf::CompetitionSprite {

std::string Themed(std::string baseKey);
/// The outline of its titles; nothing for a concept that keeps the usual one.
std::optional<TMPMaterialType> GetConceptMaterialKey();

} // namespace wf::CompetitionSprite
