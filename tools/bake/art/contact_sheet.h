// Draws the sprites of some sheets side by side, each with its outline and name, for an artist to look over; or one
// sprite by itself, for use outside the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wf::bake {

struct ContactSheetDef {
    std::vector<std::filesystem::path> Sheets;
    std::filesystem::path Output;
    std::string Match;
    std::string Background = "#8E8399";
    double Zoom = 1;
    int Width = 1600;
};

void DrawContactSheet(const ContactSheetDef& def);

/// One sprite alone, at its own size on a clear ground: the desktop's icon is one.
struct SpriteExportDef {
    std::filesystem::path Sheet;
    std::string Name;
    std::filesystem::path Output;
};

void ExportSprite(const SpriteExportDef& def);

} // namespace wf::bake
