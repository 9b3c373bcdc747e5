// Bakes every sheet of the art folder into the packs and index of engine/assets/sprite_format.h.
#pragma once

#include <filesystem>

namespace wf::bake {

struct ArtBakeDef {
    std::filesystem::path Source;
    std::filesystem::path Output;
    std::filesystem::path Cache; // may be shared by builds that run at the same time
};

void BakeArt(const ArtBakeDef& def);

} // namespace wf::bake
