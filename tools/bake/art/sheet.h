// Reads a sheet into its sprites, each a complete SVG document of its own.
#pragma once

#include "bake/art/markup.h"

#include <array>
#include <filesystem>

namespace wf::bake {

// Lengths are design pixels from the top left corner.
struct SpriteSource {
    std::string Name;
    Place Where;
    int Width = 0;
    int Height = 0;
    float PivotX = 0;
    float PivotY = 0;
    std::array<float, 4> Slice = {}; // left, top, right, bottom
    float FinestDensity = 1;
    std::string Svg; // holds only the definitions that the drawing reaches, so it changes only when the picture may

    bool IsSliced() const { return Slice != std::array<float, 4>{}; }
};

std::vector<SpriteSource> ReadSheet(const std::filesystem::path& sheet, const std::filesystem::path& artFolder);

} // namespace wf::bake
